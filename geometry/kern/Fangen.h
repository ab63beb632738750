#pragma once
// Picking and snapping on the drawing: which line or line end lies near a
// clicked point, and where the point goes when it snaps.
//
// Near means inside the pick square, the square of half width Fangquadrat
// about the point. Its half width is set from the drawing scale at every
// drawing, so that it is about five pixels on the screen: with a zoom window
// (x1, y1)-(x2, y2) on a drawing area of width by height pixels, the larger
// of (x2 - x1) 5 / width and (y2 - y1) 5 / height; without one, the larger of
// 5 X2 / width and 5 Y2 / height with the upper bounds X2, Y2 of the drawing
// window when both are positive, else 0.1 m. Tests against line ends work in
// logical units (metres times ZoomFactor, truncated toward zero): the square
// of the four truncated corners includes its lower and excludes its upper
// bounds.
//
// A line passes through the pick square when, after a bounding-box test with
// a margin, the infinite line through its ends crosses a side of the square
// (SchneidetRechteck). A point snapped onto a line goes to the line's
// crossing with a helper line nearby when that crossing lies in the pick
// square, else to the foot of the perpendicular.

#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <cstdint>

namespace geo {

// Sets Fangquadrat for a drawing area of breite by hoehe pixels (a size
// below one pixel counts as one).
void SetzeFangquadrat(int breite, int hoehe, std::int16_t gezoomt, float x1, float y1, float x2, float y2);
void OrdneZwei(double& a, double& b);
int PunktInRechteck(float x, float y, float xmin, float ymin, float xmax, float ymax);
// The highest-numbered line through the pick square of (x, y); gefunden 1
// when one is found; the three other outputs become 0.
std::int16_t SucheLinieBeiPunkt(float& x, float& y, std::int16_t& aus1, std::int16_t& gefunden, std::int16_t& aus3,
                                std::int16_t& aus4);
// The first line near the point; the point is moved onto it.
std::int16_t FangeAufLinie(float& x, float& y, std::int16_t& gefunden);
void ProjiziereAufLinie(float& x, float& y, std::int16_t linie);
// Snaps to the first of: a line end, the origin, a crossing of helper lines,
// a corner construction (with the corner option); 1 when it snapped. Kind 0
// line end, 2 helper crossing, 3 corner construction; not written for the
// origin.
std::int16_t FangePunkt(float& x, float& y, std::int16_t& frei, std::int16_t& linie, std::int16_t& ersterPunkt,
                        std::int16_t& zweiterPunkt, std::int32_t& art);

// ---- older searches the editor keeps

// The first line (of those Linienfilter leaves in) crossing the bounding box
// of the segment with a margin of a tenth of its width.
std::int16_t SucheLinieAmSegment(double xa, double ya, double xb, double yb, std::int16_t& aus,
                                 std::int16_t& gefunden);
// The first helper line through the pick square, 0 when none.
std::int16_t SucheHilfslinieBeiPunkt(float x, float y);
// Another line lying on the line and overlapping it, 0 when none.
std::int16_t SucheUeberlappendeLinie(std::int16_t linie);
// The first point support inside x in [xa, xb], y between ya and yb.
std::int16_t SuchePunktlagerImRechteck(double xa, double ya, double xb, double yb, std::int16_t& aus);
// 1 when the point lies inside the polygon of the points 1..anzahl (closed
// by point anzahl + 1 = point 1): angle sum 2 pi within 0.05; 0 within 0.001
// of a vertex.
int PunktImPolygon(const Punktpaar* punkte, std::int16_t anzahl, float x, float y);

} // namespace geo
