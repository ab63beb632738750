#pragma once
// What of the logical plane shows on a surface: the device rectangle (the
// client area on the screen, the page when printing) mapped back to logical
// units through the surface's mapping, widened by a few pixels. A figure
// whose box lies wholly outside it paints nothing, and drawing code that
// draws thousands of figures leaves such figures out (a zoomed drawing
// shows a small part of them).
//
// The boxes are conservative: a line or polygon by its corner points (the
// one-pixel pen and the rounding of the mapping stay within the widening), a
// text placed by a point by its extent measured in the surface's font, taken
// on every side of the point (measured only when the point does not show).

#include "Zeichenflaeche.h"

#include <string>

class CSichtbereich {
public:
    // The mapping the surface holds now; geraet in device pixels.
    CSichtbereich(const CZeichenflaeche& dc, const SRechteck& geraet);

    // The logical box x0..x1, y0..y1 (any order) lies wholly outside.
    bool Ausserhalb(int x0, int y0, int x1, int y1) const;
    // The same for a box of world points (metres, ZoomFactor).
    bool WeltAusserhalb(double x0, double y0, double x1, double y1) const;
    // A text placed by the world point (x, y), in the selected font.
    bool TextAusserhalb(const CZeichenflaeche& dc, double x, double y, const std::string& text) const;

private:
    int m_X0 = 0, m_Y0 = 0, m_X1 = 0, m_Y1 = 0;
};
