#pragma once
// Test positions of the error estimators, each with a solution known by hand.

#include "Netze.h"
#include "Testposition.h"

namespace Schaetzproben {

// A bar of 4 squares of side L under the area load px (E 1000, nu 0,
// thickness t), held in x on the left (node 1 also in y):
// Sxx = px (4L - x) / t, and u = px (4L x - x^2/2) / (1000 t) is exact at the
// nodes, so the element stresses are (3.5, 2.5, 1.5, 0.5) px L / t. Long
// sides free (code 2), the right end free, the left end a roller (code 5).
inline CPositionsbau Stab(double px = 1.0, double t = 1.0, double laenge = 1.0)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 1, 4.0 * laenge, laenge, 1000.0, 0.0, t);
    for (int e = 1; e <= 4; ++e) {
        p.elemente[e].bcond[1] = LagerFrei;
        p.elemente[e].bcond[3] = LagerFrei;
        p.Flaechenlast(1, e, px, 0.0);
    }
    p.elemente[1].bcond[4] = LagerRolle;
    p.elemente[4].bcond[2] = LagerFrei;
    p.Lager(1, true, true);
    p.Lager(6, true, false);
    return p;
}

// The single element of EinzelelementF1, (0,0) (2,0) (2,1) (0,1), E 1000,
// nu 0.25, t 0.1, node 1 held, node 4 held in x, tx = 5 on side 2: uniform
// Sxx = 50, u_ENorm = 0.5. Sides 1 to 3 have code 0, side 4 the code given.
inline CPositionsbau Zugprobe(std::uint8_t codeSeite4)
{
    CPositionsbau p = EinzelelementF1();
    p.elemente[1].bcond[4] = codeSeite4;
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Kantenlast(1, 1, 2, 5.0, 0.0);
    return p;
}

// Patch: a 2 x 1 plate in 4 x 2 squares, E 1000, nu 0.3, t 0.2, tx = 2 on the
// right, the left nodes held in x (the lower left also in y), left sides
// rollers (code 5), the other outer sides free (code 2): uniform Sxx = 10,
// u_ENorm = 10^2 / 1000 * 2 * 1 * 0.2 = 0.04. With nx x ny squares of 0.5 m
// the same plate is nx / 2 x ny / 2 m, the same stress.
inline CPositionsbau Flickenprobe(int nx = 4, int ny = 2)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, 0.5 * nx, 0.5 * ny, 1000.0, 0.3, 0.2);
    for (int zeile = 0; zeile <= ny; ++zeile)
        p.Lager(zeile * (nx + 1) + 1, true, zeile == 0);
    for (int e = 1; e <= nx * ny; ++e) {
        const int spalte = (e - 1) % nx, zeile = (e - 1) / nx;
        if (zeile == 0)
            p.elemente[e].bcond[1] = LagerFrei;
        if (zeile == ny - 1)
            p.elemente[e].bcond[3] = LagerFrei;
        if (spalte == 0)
            p.elemente[e].bcond[4] = LagerRolle;
        if (spalte == nx - 1) {
            p.elemente[e].bcond[2] = LagerFrei;
            p.Kantenlast(1, e, 2, 2.0, 0.0);
        }
    }
    p.Lastfall(1);
    return p;
}

} // namespace Schaetzproben
