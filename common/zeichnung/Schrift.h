#pragma once
// Fonts of the drawings and the printed page.
//
// CreateScaledFont makes texts equally large in points on the screen and on
// paper whatever the world scale: a size in tenths of a point becomes device
// pixels through the device's pixels per inch, s = trunc(size * ppi / 72)
// (ten times the size in pixels), then logical units through the surface's
// mapping without its origins; the font height is -trunc(|s| / 10 + 0.5)
// (negative: the character size without internal leading). A requested
// width is scaled the same way and applied relative to the face's natural
// average width. The surface is only measured, never changed.
//
// DrawPageHeader frames the printed page and writes the header line
// "Pos. " + position name + "  " + title. Its geometry is given on a page
// grid of 3383 by 2363 units, scaled separately in x and y onto the printable
// area.
//
// SetPrinterOrientation turns the page about to be printed into portrait (1)
// or landscape (2).

#include "Zeichenflaeche.h"

#include <cstdint>
#include <string>

// Face, height and width in tenths of a point (width 0: the face's natural
// width), style bits SchriftFett etc., escapement in tenths of a degree (also
// the orientation of each character). logischerZoll 1: pixels per inch are
// the device's logical inch; 0: resolution over physical size.
SSchrift CreateScaledFont(const CZeichenflaeche& dc, const std::string& name, std::int32_t hoehe,
                          std::int32_t breite, std::int32_t stil, std::int32_t escapement,
                          std::int32_t logischerZoll);

// Stores the orientation in the job's printer settings when it differs and
// resets the printer, so that the next page comes out turned. The load
// editor's variant does nothing while AutoOrientation is 0; the geometry
// editor's always applies it. Without a print job (drucken null) nothing
// happens.
void SetPrinterOrientation(CZeichenflaeche& dc, CDruckinfo* drucken, std::int16_t ausrichtung);
// As SetPrinterOrientation, without the reset of the printer.
void SetPrintDialogOrientation(CDruckinfo* drucken, std::int16_t ausrichtung);

// Frame, rule and header line of a printed page; nothing while PrintFrame is
// 0. Leaves the surface in the text mapping mode. The text object is work
// space of the callers; its content does not matter and is not changed.
void DrawPageHeader(CZeichenflaeche& dc, const std::string& arbeitstext, std::int32_t groesse);

// The header text of the current position.
std::string Seitenkopftext();
