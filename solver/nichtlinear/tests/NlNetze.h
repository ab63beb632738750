#pragma once
// Small positions of the nonlinear tests whose exact nonlinear solutions are
// known, shared by the tests of the iteration and of the run drivers.

#include "Netze.h"

#include <cmath>

// F1 held at node 1 (both) and node 4 (x), pulled by tx = 5 on side 2. Exact:
// the stretch l with l^3 - l = 0.1 (E t b / 2 = 50), l = 1.0466805318.
inline CPositionsbau F1Rollenlager()
{
    CPositionsbau p = EinzelelementF1();
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Kantenlast(1, 1, 2, 5.0, 0.0);
    return p;
}

// F1 with u2 = u3 = 0.01 prescribed, no load: the stretch 1.005.
inline CPositionsbau F1Vorgabe()
{
    CPositionsbau p = EinzelelementF1();
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Lager(2, true, false);
    p.Lager(3, true, false);
    p.Verschiebung(1, 2, 0.01, 0.0);
    p.Verschiebung(1, 3, 0.01, 0.0);
    return p;
}

// F1 held everywhere but u3, which has a spring of 60 and a load of 10.
inline CPositionsbau F1Feder(double last = 10.0)
{
    CPositionsbau p = EinzelelementF1();
    p.Lager(1, true, true);
    p.Lager(2, true, true);
    p.Lager(4, true, true);
    p.Lager(3, false, true);
    p.Feder(3, 60.0f, 0.0f);
    p.Knotenlast(1, 3, last, 0.0);
    return p;
}

// A 2 x 2 element beside two 1 x 1 elements; node 8 hangs on the side from
// node 2 to node 3. Held at node 1 (both) and node 4 (x); node 3 held in x
// and settled by 0.02; the right side pulled by tx = 5.
inline CPositionsbau HaengendMitSetzung()
{
    CPositionsbau p = NetzMitEinemHaengendenKnoten(1000.0, 0.25, 0.1);
    p.Lastfall(1);
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Lager(3, true, false);
    p.Verschiebung(1, 3, 0.02, 0.0);
    p.Kantenlast(1, 2, 2, 5.0, 0.0);
    p.Kantenlast(1, 3, 2, 5.0, 0.0);
    return p;
}

// The bar: 4 x 1 unit squares (nodes 1..5 at y = 0, 6..10 at y = 1), E =
// 1000, t = 1, the left nodes held in x, (0, 0) also in y, tx on side 2 of
// element 4. Under tx = 115.5 (plane stress, nu = 0.3) it is stretched
// homogeneously by 1.1: E11 = 0.105, S11 = 105, T11 = 1.1 S11 = 115.5, the
// lateral stretch sqrt(1 - 2 nu E11) = sqrt(0.937); in plane strain the same
// stretch needs tx = 115.5 / 0.91 and gives the lateral stretch sqrt(0.91).
inline CPositionsbau Stab(double tx, double nue = 0.3)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 1, 4.0, 1.0, 1000.0, nue, 1.0);
    p.Lastfall(1);
    p.Lager(1, true, true);
    p.Lager(6, true, false);
    p.Kantenlast(1, 4, 2, tx, 0.0);
    return p;
}

// The bar with its left side coded as a roller support (held in x), as the
// estimators of an adaptive run must know it.
inline CPositionsbau StabMitRollen(double tx = 115.5, double nue = 0.3)
{
    CPositionsbau p = Stab(tx, nue);
    p.elemente[1].bcond[4] = LagerRolle;
    return p;
}
