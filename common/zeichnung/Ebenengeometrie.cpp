/*
 * Stateless helpers: a scale picked from a ladder of window sizes, a check of a window's bounds,
 * and a line tested against the four sides of a rectangle.
 */
#include "Ebenengeometrie.h"

#include "Primitive.h"

#include <cmath>

int BerechneMassstab(float x1, float y1, float x2, float y2)
{
    const float w = std::fabs(x2 - x1);
    const float h = std::fabs(y2 - y1);
    if (w > 100.0f || h > 100.0f)
        return 10;
    if (w > 50.0f && h > 50.0f)
        return 20;
    if (w > 40.0f && h > 40.0f)
        return 25;
    if (w > 30.0f && h > 30.0f)
        return 30;
    if (w > 20.0f && h > 20.0f)
        return 50;
    if (w > 10.0f && h > 10.0f)
        return 100;
    if (w > 5.0f && h > 5.0f)
        return 250;
    // Reached when a side is at most 5 m: 2 by 2 gives 500, but 4 by 4 falls through to 100, less
    // than the 250 of 6 by 6.
    if (w <= 2.0f && h <= 2.0f)
        return 500;
    return 100;
}

bool FensterBrauchbar(double x1, double y1, double x2, double y2)
{
    for (double w : {x1, y1, x2, y2})
        if (!(std::fabs(w) <= MaxKoordinate))
            return false;
    // Bounds that differ only as doubles, such as 999999.0 and 999999.01, become equal floats and
    // are refused.
    return static_cast<float>(x1) < static_cast<float>(x2) && static_cast<float>(y1) < static_cast<float>(y2);
}

std::int16_t SchneidetRechteck(double xlo, double ylo, double xhi, double yhi, double x1, double y1, double x2,
                               double y2)
{
    float x = 0.0f, y = 0.0f;
    // bottom
    IntersectLines(xlo, ylo, xhi, ylo, x1, y1, x2, y2, x, y);
    if (x >= xlo && x <= xhi)
        return 1;
    // right
    IntersectLines(xhi, ylo, xhi, yhi, x1, y1, x2, y2, x, y);
    if (y >= ylo && y <= yhi)
        return 1;
    // top
    IntersectLines(xlo, yhi, xhi, yhi, x1, y1, x2, y2, x, y);
    if (x >= xlo && x <= xhi)
        return 1;
    // left
    IntersectLines(xlo, yhi, xlo, ylo, x1, y1, x2, y2, x, y);
    if (y >= ylo && y <= yhi)
        return 1;
    return 0;
}
