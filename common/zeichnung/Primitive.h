#pragma once
// Drawing primitives in world coordinates: pens by line type, lines, circle
// and cross markers, texts centred on a logical point or on a world point
// along an angle, a polyline coloured by a sign table, value bars and value
// curves coloured by the sign of the value, the intersection of two lines,
// a diagram with axes and labels, dimension labels, filled ellipses and the
// fill of the openings.
//
// The logical point of a world point (x, y) is (trunc(x * ZoomFactor),
// trunc(y * ZoomFactor)); the surface maps it onto the device with the
// mapping SelectWorld set. A line is drawn by moving to its first point and
// drawing to the second, which leaves out the last pixel. Texts are placed by
// the top left corner of their box.
//
// The geometry editor's variant differs in the line-type pens (seven types),
// marks line ends, makes its own rotated font for world texts and labels
// dimensions differently (see the routines).

#include "Weltzustand.h"
#include "Zeichenflaeche.h"

#include <cstdint>
#include <string>

// Load editor: 2 DashPen, 3 DotPen, 4 DashDotPen, else SolidPen.
// Geometry editor: 0 RedPen, 1 SolidPen, 2 DashPen, 3 DotPen, 4 DashDotPen,
// 5 GreyPen, 6 DashDotDotPen, else SolidPen.
// Shell: 2 DashPen, 3 DotPen, 4 DashDotPen, -1 RedPen, -2 white, -3 and -4
// keep the selected pen, else SolidPen.
void SelectLinePen(CZeichenflaeche& dc, std::int16_t linientyp);

// Line between two world points with the selected pen. Geometry editor: the
// coordinates are taken as float32, and while EndpunkteMarkieren is set each
// end gets an ellipse of MarkerRadius with the selected pen and brush.
void DrawWorldLine(CZeichenflaeche& dc, double x1, double y1, double x2, double y2);

// Marker radius: the logical size of 3 device pixels, the larger of x and y
// compared with their signs; stored in both MarkerRadius values and returned.
std::int32_t SetMarkerRadius(CZeichenflaeche& dc);

// Ellipse of MarkerRadius about the world point.
void DrawMarkerCircle(CZeichenflaeche& dc, float x, float y);

// Upright cross at the world point; arm h = trunc(0.4 * average character
// width), 2 when that is 0; each arm line runs from -h to h + 1.
void DrawCrossMarker(CZeichenflaeche& dc, float x, float y);

// Text with its top at y and its middle at x (x - w / 2, truncated).
// farbart 1: red for this text, then black; 2: dark brown RGB 97, 49, 10,
// then black; else the current text colour.
void DrawCenteredText(CZeichenflaeche& dc, std::int32_t x, std::int32_t y, const std::string& text,
                      std::int32_t unbenutzt1 = 0, std::int32_t unbenutzt2 = 1, std::int16_t farbart = 0);

// Text along the angle (radians) with its middle on the world point; the
// background mode becomes transparent. Load editor: in the selected font.
// Geometry editor: the angle is brought into -pi/2..pi/2, and the routine
// selects its own "ARIAL" font of trunc(Textfaktor * 80) turned by the angle
// (escapement e = trunc(angle * 180 / Pi * 10), printed e or 1 for 0, on the
// screen -e), writes in black with SolidPen and selects the former font again.
// Shell: turned by the angle (escapement round(-angle / (2 pi) * 3600)) in an
// "ARIAL" of round(Textfaktor * 80); its device rectangle is kept (at most
// MaxWelttextrechtecke), and a text that would overlap a kept one is left out.
void DrawWorldText(CZeichenflaeche& dc, double x, double y, const std::string& text, double winkel);

// 1 when a and b have opposite signs; a zero on either side is no change.
std::int16_t SignChanges(float a, float b);

// Segments of the points 1..n in 16-bit logical coordinates; each with
// NegativePen when the sign of point i + 1 (or, when that is 0, of point i)
// is negative, else PositivePen. The last pen stays selected.
void DrawSignedPolyline(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n);

// Bar of length |wert| metres centred on (x, y) along the angle; NegativePen
// for a negative value, else PositivePen; then the stock black pen.
void DrawValueBar(CZeichenflaeche& dc, double x, double y, double winkel, double wert);

// Intersection of the line through points 1 and 2 with the line through
// points 3 and 4 from slopes and intercepts; a line with |dx| <= Eps gets the
// slope 1e6; parallel lines (equal slopes) give point 1.
void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    float& x, float& y);

// Ellipse in a logical rectangle filled with the stock white (flag 0) or
// light grey brush, alternate fill; then the stock white brush.
void DrawEllipseFilled(CZeichenflaeche& dc, std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom, std::int16_t flag);

// Fills the openings of the outline table (polygons 2 and up) white; 1.
std::int16_t FillOpenings(CZeichenflaeche& dc);

// A curve of values (x, v): logical points (trunc(s x), trunc(s v)), the
// value axis at logical y = 0; segments by the signs of their values, split
// at a zero crossing; optionally markers only, no signs, or verticals down
// to the axis. Ends with the stock black pen.
void DrawValueCurveTyped(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t linientyp,
                         std::int16_t nurMarken, std::int16_t ohneVorzeichen, std::int16_t senkrechte,
                         std::int32_t massstab);
// As DrawValueCurveTyped starting with PositivePen instead of a line type.
void DrawValueCurve(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t nurMarken,
                    std::int16_t ohneVorzeichen, std::int16_t senkrechte, std::int32_t massstab);

// Diagram of values over x at 30 logical units per unit: axes and labels.
// beschriftung -1 writes negative value labels without their sign.
void DrawDiagramAxes(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t beschriftung);

// Label of a segment beside its middle: "%d.%d", "%d", "W%d" or the text by
// number and sub-number (the variants differ), offset away from the segment.
void DrawDimensionLabel(CZeichenflaeche& dc, const std::string& text, float x1, float y1, float x2, float y2,
                        std::int16_t nummer, std::int16_t unternummer, std::int16_t flag);

// Geometry editor: polyline of the points 1..|n| in the line type at
// trunc(scale * value), or crosses only; then the stock black pen. The shell
// draws at most 1000 points (a longer list: only the pen changes).
void DrawTypedPolyline(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t linientyp,
                       std::int16_t nurMarken, std::int32_t massstab);

// Geometry editor: maps window 2 (a rectangle, or ModelExtents after the
// WORLD<n> file of the position was found) and draws the outline files
// PGRAND and POLYGON of the position; fills the outline table on the screen.
// 0 when no window could be mapped, else 1.
std::int16_t DrawOutlineFiles(std::int16_t umrisse, std::int16_t fensternummer, std::int16_t rechteckFlag,
                              float x1, float y1, float x2, float y2, std::int16_t fuellen, CZeichenflaeche& dc,
                              std::int32_t unbenutzt, SRechteck rechteck, std::int32_t cx, std::int32_t cy,
                              std::int32_t groesse);
