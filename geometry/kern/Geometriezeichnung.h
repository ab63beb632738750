#pragma once
// The drawing of a position on the screen or a printed page: the scale and
// the world window, the filled outline, the axes symbol with the dimensions
// of the drawing window, the pick square for the next input, every line in
// the pen of its support with its label, the elements of a filled plate and
// a point marked in a table. Everything is drawn through the drawing
// library's surface in the geometry editor's variant; world values become
// logical units by trunc(value * ZoomFactor).
//
// Pens by support code: 1 elastic orange, 2 free green and 3 fixed dark red
// (4 units wide), 5 roller red (one pixel); a line without a set support and
// every other code thin black. Brushes live for one call: the element fill
// RGB 192, 192, 192, the outline records in greys 203, 191, ... (215 minus
// 12 for each, 0 from the eighteenth on), the marker discs red or black.
//
// The axes symbol sits at the world origin in device units (r = 1 on the
// screen, the printer's horizontal resolution / 680 on paper): a circle of
// radius 5r, the x shaft 35r and the y shaft 25r long with open arrowheads;
// after a fit to the mesh or a window read from file, the width and height
// of the drawing window as dimensions 17r outside its lower and left edges
// (the height written along the edge, starting 6r left of it on the screen,
// where it reads downward and extends to the left, and 17r left of it on
// paper, where it reads upward).

#include "Geometrietabellen.h"
#include "Zeichenflaeche.h"

#include <cstdint>
#include <string>

namespace geo {

// The pens of the geometry drawing beside the library's SolidPen and RedPen.
extern const SStift GreenPen;    // 4 units, RGB 0, 130, 0
extern const SStift DarkRedPen;  // 4 units, RGB 150, 0, 0
extern const SStift OrangePen;   // 4 units, RGB 255, 180, 0
// The pen of a line with that support code.
const SStift& Lagerstift(std::uint8_t code);

// Draws the whole position; 0 (nothing drawn) when a zoom window is in
// force and narrower or lower than Eps, else 1. The caller has put the
// surface into the isotropic mapping mode.
std::int16_t ZeichneGeometrie(CZeichenflaeche& dc, std::int32_t unbenutzt, SRechteck clientbereich,
                              std::int32_t zeichenbreite, std::int32_t zeichenhoehe, std::int16_t zoomAktiv,
                              std::int32_t texthoehe, std::int16_t unbenutzt2, float zx1, float zy1, float zx2,
                              float zy2);
// Gives the line the support code with its letter and pen kind and draws it
// with the pen selected on entry, its former label and its new one.
void WeiseLagerZu(CZeichenflaeche& dc, std::int16_t linie, std::int16_t code);
// A disc of MarkerRadius at the point: kind 4 red, kind 0 black, other kinds
// with the pen and brush already selected.
void ZeichnePunktscheibe(CZeichenflaeche& dc, float x, float y, std::int16_t art);

// ---- older routines the editor keeps
void ZeichnePartnerlinien(CZeichenflaeche& dc);
// The line's first point as "%.2f %.2f" at that point.
void ZeichneKoordinaten(CZeichenflaeche& dc, std::int16_t linie);
// Appends the text to CTRACE in the working folder while SpurAn is set.
void SchreibeSpur(const std::string& text);
int ZeichneNichts();   // 0
int NachFuellung();    // 1

} // namespace geo
