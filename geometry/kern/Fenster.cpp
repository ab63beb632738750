/*
 * Keeps three pieces of shared state in step: the drawing window ModelExtents, its copy
 * Fensterkopie and the scale ZoomFactor.
 */
#include "Fenster.h"

#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <cmath>

namespace geo {

void SetzeStandardFenster()
{
    ::ModelExtents = {-3.0f, -2.0f, 50.0f, 30.0f};
    Fensterkopie[0] = -3.0f;
    Fensterkopie[1] = -2.0f;
    Fensterkopie[2] = 50.0f;
    Fensterkopie[3] = 30.0f;
    ::ZoomFactor = 100;
}

void SetzeZeichenfenster(float x1, float y1, float x2, float y2)
{
    ::ModelExtents = {x1, y1, x2, y2};
    Fensterkopie[0] = x1;
    Fensterkopie[1] = y1;
    Fensterkopie[2] = x2;
    Fensterkopie[3] = y2;
    ::ZoomFactor = BerechneMassstab(x1, y1, x2, y2);
}

void PasseFensterAnNetz()
{
    // Without nodes the starting bounds of 1e10 and -1e10 would themselves become the window.
    if (AnzKnoten < 1)
        return;
    // The bounds start inverted, so the first node replaces all four: a single node at (2, 3)
    // gives the window (2, 3) to (2, 3).
    float xmin = 1e10f, ymin = 1e10f, xmax = -1e10f, ymax = -1e10f;
    for (int k = 1; k <= AnzKnoten && k <= MaxKnoten; ++k) {
        const float x = static_cast<float>(Knotentabelle[k].x);
        const float y = static_cast<float>(Knotentabelle[k].y);
        xmin = std::fmin(xmin, x);
        ymin = std::fmin(ymin, y);
        xmax = std::fmax(xmax, x);
        ymax = std::fmax(ymax, y);
    }
    SetzeZeichenfenster(xmin, ymin, xmax, ymax);
    FensterAusExtensio = 1;
}

} // namespace geo
