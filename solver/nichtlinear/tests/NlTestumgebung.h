#pragma once
// Common set-up of the tests of the nonlinear analysis: clean tables and run
// state, the nonlinear formulas entered into the evaluation, and helpers that
// put a displacement field or the linear element F1 into the tables.

#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Netze.h"
#include "Nichtlinear.h"
#include "Tabellen.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"

#include <cmath>
#include <functional>

class NlTest : public SolverTest {
protected:
    // The solver core is reset by SolverTest before and after each test.
    NlTest() { MeldeNichtlineareFormelnAn(); }

    // Node displacements from a field of the reference coordinates.
    static void SetzeZustand(const std::function<void(double x, double y, double& u, double& v)>& feld)
    {
        for (int k = 1; k <= g_Info.AnzKnoten; ++k)
            feld(g_Knoten[k].x, g_Knoten[k].y, g_Knotenergebnis[k].verformung[1],
                 g_Knotenergebnis[k].verformung[2]);
    }
};

// Current displacements of node k.
inline double U(int k) { return g_Knotenergebnis[k].verformung[1]; }
inline double V(int k) { return g_Knotenergebnis[k].verformung[2]; }

// Lateral contraction of the stretch of E1: plane stress with nu = 0.3 and
// stretch 1.1 in x gives S22 = 0 for the y stretch mu = sqrt(0.937).
inline const double k_MuE1 = std::sqrt(0.937);

// E1: the element F1 with nu = 0.3 in the stretch u = 0.1 x, v = (mu - 1) y.
inline void LadeE1()
{
    CPositionsbau p = EinzelelementF1();
    p.elemente[1].nue = 0.3;
    LadeInTabellen(p);
    for (int k = 1; k <= 4; ++k) {
        g_Knotenergebnis[k].verformung[1] = 0.1 * g_Knoten[k].x;
        g_Knotenergebnis[k].verformung[2] = (k_MuE1 - 1.0) * g_Knoten[k].y;
    }
}
