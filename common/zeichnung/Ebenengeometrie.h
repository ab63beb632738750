#pragma once
// Plane geometry that the editors and the shell share for their drawings:
// the drawing scale that suits a world window, whether a window read from a
// file can be drawn, and whether a line crosses a rectangle.
//
// Drawing scale (logical units per metre) from the window's width w and
// height h in steps: 10 when either exceeds 100 m; else 20, 25, 30, 50, 100
// or 250 when both exceed 50, 40, 30, 20, 10 or 5 m; 500 when neither
// exceeds 2 m; otherwise 100. All comparisons are strict, so a long narrow
// window (60 m by 3 m) gets 100.
//
// Line against rectangle: the infinite line through two points is cut with
// the line of each side of the rectangle (IntersectLines: slopes and
// intercepts, a line with |dx| <= Eps counts as the slope 1e6, parallel lines
// give the side's first point); the line crosses the rectangle when one of
// the crossings lies on its side, bounds included. Only the side is bounded,
// so callers first compare bounding boxes. The sides are tested bottom,
// right, top, left; the result does not depend on the order.

#include <cstdint>

int BerechneMassstab(float x1, float y1, float x2, float y2);

// The largest magnitude of a coordinate the drawing can show [m]: at the
// largest drawing scale (500 logical units per metre) it is 5e8 logical
// units, a quarter of the int32 range of the drawing's coordinates, so
// that sums and differences of two points stay within it too. The window
// of EXTENSIO keeps within it as well.
constexpr double MaxKoordinate = 1.0e6;

// A drawing window read from a file (EXTENSIO) the drawing can use: every
// side a number within ±MaxKoordinate, and x1 < x2, y1 < y2 also as the
// floats the drawing keeps. Both editors ignore any other window like a
// short file.
bool FensterBrauchbar(double x1, double y1, double x2, double y2);

// 1 when the line through (x1, y1) and (x2, y2) crosses a side of the
// rectangle xlo..xhi by ylo..yhi, else 0.
std::int16_t SchneidetRechteck(double xlo, double ylo, double xhi, double yhi, double x1, double y1, double x2,
                               double y2);
