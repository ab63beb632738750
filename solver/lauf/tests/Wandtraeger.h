#pragma once
// The deep beam that the adaptive runs of the benchmarks and of the solver
// comparison refine.

#include "Testposition.h"

// A deep beam of 8 m x 4 m, t 0.25, on two bearing pads of 0.5 m at its
// bottom corners (the left one held, the right one sliding), under its own
// weight and 50 kN/m on its top edge: the ends of the pads draw the
// refinement.
inline CPositionsbau Wandtraeger(int nx, int ny)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, 8.0, 4.0, 3.0e7, 0.2, 0.25);
    p.Lastfall(1);
    const double dx = 8.0 / nx;
    for (int i = 0; i * dx <= 0.5 + 1e-9; ++i) {
        p.Lager(p.KnotenBei(i * dx, 0.0), true, true);
        p.Lager(p.KnotenBei(8.0 - i * dx, 0.0), false, true);
    }
    for (int i = 1; i * dx <= 0.5 + 1e-9; ++i) {
        p.elemente[i].bcond[1] = LagerStarr;
        p.elemente[nx + 1 - i].bcond[1] = LagerRolle;
    }
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, -6.25);
    for (int i = 1; i <= nx; ++i)
        p.Kantenlast(1, (ny - 1) * nx + i, 3, 0.0, -50.0);
    return p;
}
