#pragma once
// The wall the solver's benchmarks compute, up to the capacity of 3000 nodes.

#include "Testposition.h"

// A wall of nx x ny squares of 0.25 m (nodes numbered along x, the shorter
// direction of the benchmark walls), nu = 0.2, t = 0.25, the given modulus;
// load case 1: every node of its foot fixed, its own weight of 6.25 kN/m² on
// every element and 100 kN in x at the last node (the top right corner).
inline CPositionsbau Messwand(int nx, int ny, double emodul)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, 0.25 * nx, 0.25 * ny, emodul, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].y == 0.0)
            p.Lager(k, true, true);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, -6.25);
    p.Knotenlast(1, p.AnzKnoten(), 100.0, 0.0);
    return p;
}
