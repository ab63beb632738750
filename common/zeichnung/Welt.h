#pragma once
// World windows: rectangles of the world in metres bound to a drawing
// surface.
//
// SelectWorld maps a stored window (x1, y1)-(x2, y2) onto a surface in the
// isotropic mode: the window extent is the world size times ZoomFactor,
// truncated; the requested viewport (cx, -cy) with y up, (cx, cy) with y
// down, is shrunk by the surface to the window's aspect, giving (ex, ey);
// the area of ex by |ey| pixels is centred in the drawing rectangle (on a
// printed page: in the printable area), its origin at
//   ox = trunc((W - ex) / 2), oy = trunc((H + YSign * ey) / 2),
// moved by -ey with y up, so that (x1, y1) lies at the lower left corner of
// the area (y up) or the upper left one (y down). The window origin is
// trunc(ZoomFactor * (x1, y1)). Then an "ARIAL" font of the given size is
// selected (CreateScaledFont; escapement 1 when printing, 0 on the screen).
//
// The routines follow the library variant the program chose: the geometry
// editor derives YSign from YAchseNachOben, replaces a zero window extent by
// 1000, sets the marker radius after the font, and reports a refused window
// in DefineWorld.

#include "Weltzustand.h"
#include "Zeichenflaeche.h"

#include <cstdint>

// Stores window 1 or 2 and sets WorldDefined; 0 (nothing stored) for equal
// bounds (exact comparison) or another index. The geometry editor's variant
// reports the refusal in a message box and goes on with the former window.
std::int32_t DefineWorld(std::int16_t index, float x1, float y1, float x2, float y2);

// Maps WorldWindow[index] onto dc, centred in the rectangle (its size, not
// its offset), and selects a new "ARIAL" font of groesse tenths of a point.
// The font stays selected; the caller selects another one when done. An
// index other than 1 or 2 shows "Index-Fehler in SelectWorld" and changes
// nothing but WorldDefined.
void SelectWorld(std::int16_t index, CZeichenflaeche& dc, std::int32_t unbenutzt, SRechteck rechteck,
                 std::int32_t cx, std::int32_t cy, std::int32_t groesse);

// As SelectWorld for ModelExtents, always centred in the rectangle; leaves
// WorldDefined alone. The index is only checked.
void SelectExtentsWorld(std::int16_t index, CZeichenflaeche& dc, std::int32_t unbenutzt,
                        SRechteck rechteck, std::int32_t cx, std::int32_t cy, std::int32_t groesse);

// Bounding box of the points 1..|n|, its bounds multiplied by fx and fy (by
// 1.1 both when rand > 0), then DefineWorld and SelectWorld of that window.
// 0 when |n| < 2 or the index is not 1 or 2, else 1 (also when DefineWorld
// refused the box: the former window is then selected).
std::int32_t FitWorld(std::int16_t index, const Punktpaar* punkte, std::int16_t n, double fx, double fy,
                      std::int16_t rand, CZeichenflaeche& dc, std::int32_t unbenutzt, SRechteck rechteck,
                      std::int32_t cx, std::int32_t cy, std::int32_t groesse);

// Scale for a window from the drawing area's size in metres; the default
// when the window is smaller than 1 cm both ways or the area is unset.
std::int32_t ZoomFromExtent(float x1, float y1, float x2, float y2, std::int32_t vorgabe);

// trunc(x * ZoomFactor), trunc(y * ZoomFactor), cut to 16 bits.
void WorldToLogical(const float& x, const float& y, std::int16_t& lx, std::int16_t& ly);

// The logical value of a world value: trunc(v * ZoomFactor). Inline: a
// redraw converts hundreds of thousands of values.
inline int Logisch(double wert)
{
    return CAbbildung::Abschneiden(wert * ZoomFactor);
}
