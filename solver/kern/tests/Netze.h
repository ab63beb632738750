#pragma once
// Small meshes shared by several tests and measurement programs: a single
// element, a plate of two elements, a slender cantilever, and meshes with
// hanging nodes.

#include "Testposition.h"

// One element (0,0) (2,0) (2,1) (0,1) with E = 1000, nu = 0.25, t = 0.1 and
// an empty load case 1.
inline CPositionsbau EinzelelementF1()
{
    CPositionsbau p;
    p.NeuerKnoten(0, 0);
    p.NeuerKnoten(2, 0);
    p.NeuerKnoten(2, 1);
    p.NeuerKnoten(0, 1);
    p.NeuesElement(1, 2, 3, 4, 1000.0, 0.25, 0.1);
    p.Lastfall(1);
    return p;
}

// A 4 m x 2 m plate of 2 x 1 elements (E = 1000, nu = 0.25, t = 0.1), held
// in x along x = 0 and in y along y = 0, tx = 5 kN/m on the right side:
// uniaxial stress 50 kN/m², u = 0.2 m along the right side.
inline CPositionsbau Zweierplatte()
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(2, 1, 4.0, 2.0, 1000.0, 0.25, 0.1);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        p.Lager(k, p.knoten[k].x == 0.0, p.knoten[k].y == 0.0);
    p.Kantenlast(1, 2, 2, 5.0, 0.0);
    return p;
}

// A slender cantilever: height H, length s H, nx x ny elements, clamped at
// x = 0, the shear load P on its free end as an edge load.
struct SKragarm {
    static constexpr double H = 0.25, E = 3.0e7, Nue = 0.2, T = 0.25, P = 10.0;

    static CPositionsbau Modell(int s, int nx, int ny)
    {
        CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, s * H, H, E, Nue, T);
        p.Lastfall(1);
        for (int k = 1; k <= p.AnzKnoten(); ++k)
            if (p.knoten[k].x == 0.0)
                p.Lager(k, true, true);
        for (int j = 0; j < ny; ++j)
            p.Kantenlast(1, nx * j + nx, 2, 0.0, -P / H);
        return p;
    }

    // Tip deflection of beam theory with shear for the length L = s H:
    // P L^3 / (3 E I) + P L / (5/6 G A).
    static double Balkentheorie(int s)
    {
        const double L = s * H;
        const double I = T * H * H * H / 12.0;
        const double G = E / (2.0 * (1.0 + Nue));
        return P * L * L * L / (3.0 * E * I) + P * L / (5.0 / 6.0 * G * T * H);
    }
};

// Plates at the edge of what the pivot test must tell apart: rounding leaves
// singular systems small positive pivots, slender or softly held sound ones
// small genuine pivots.

// nx x ny elements of 0.5 m x 0.3 m (E = 3e7, nu = 0.2, t = 0.25) with a node
// load at the last node and no support.
inline CPositionsbau UngelagerteScheibe(int nx, int ny)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, 0.5 * nx, 0.3 * ny, 3.0e7, 0.2, 0.25);
    p.Knotenlast(1, p.AnzKnoten(), 1.0, 1.0);
    return p;
}

// A column of 1 x 1000 elements held at its lower left corner only: it can
// turn about that point.
inline CPositionsbau DrehbareStuetze()
{
    CPositionsbau p = UngelagerteScheibe(1, 1000);
    p.Lager(1, true, true);
    return p;
}

// A column of 1 x n elements held at its foot: sound, but as slender as n.
inline CPositionsbau GehalteneStuetze(int n)
{
    CPositionsbau p = UngelagerteScheibe(1, n);
    p.Lager(1, true, true);
    p.Lager(2, false, true);
    return p;
}

// 4 m x 2 m plate of 8 x 4 elements held only by springs c = 1e-6 E t in x
// and y at every node of its lower edge, pulled sideways and up at the top.
inline CPositionsbau Federplatte()
{
    const double E = 3.0e7, t = 0.25;
    CPositionsbau p = CPositionsbau::Rechtecknetz(8, 4, 4.0, 2.0, E, 0.2, t);
    p.Lastfall(1);
    const float c = static_cast<float>(1e-6 * E * t);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].y == 0.0)
            p.Feder(k, c, c);
    for (int e = 29; e <= 32; ++e)
        p.Kantenlast(1, e, 3, 1.0, 2.0);
    return p;
}

// A 2 x 2 element E (element 1) beside two 1 x 1 elements on its right;
// node 8 at (2, 1) hangs on side 2 of E.
//   4-----3----7
//   |     | e3 |
//   | e1  8----6
//   |     | e2 |
//   1-----2----5
inline CPositionsbau NetzMitEinemHaengendenKnoten(double E = 1000.0, double nu = 0.25, double t = 0.1)
{
    CPositionsbau p;
    p.NeuerKnoten(0, 0);
    p.NeuerKnoten(2, 0);
    p.NeuerKnoten(2, 2);
    p.NeuerKnoten(0, 2);
    p.NeuerKnoten(3, 0);
    p.NeuerKnoten(3, 1);
    p.NeuerKnoten(3, 2);
    p.NeuerKnoten(2, 1);
    p.NeuesElement(1, 2, 3, 4, E, nu, t);
    p.NeuesElement(2, 5, 6, 8, E, nu, t);
    p.NeuesElement(8, 6, 7, 3, E, nu, t);
    p.Haengend(8, 1, 2);
    return p;
}

// Three 2 x 2 elements and the upper right quadrant of [0,4]^2 refined into
// four 1 x 1 elements. Node 10 (3, 2) hangs on side 3 of element 2, node 11
// (2, 3) on side 2 of element 3.
//   7-------8---14----9
//   |       | f3 | f4 |
//   |  e3  11---12---13
//   |       | f1 | f2 |
//   4-------5---10----6
//   |  e1   |   e2    |
//   1-------2---------3
inline CPositionsbau NetzMitZweiHaengendenKnoten(double E = 1000.0, double nu = 0.25, double t = 0.1)
{
    CPositionsbau p;
    for (double y : {0.0, 2.0, 4.0})
        for (double x : {0.0, 2.0, 4.0})
            p.NeuerKnoten(x, y);
    p.NeuerKnoten(3, 2);  // 10
    p.NeuerKnoten(2, 3);  // 11
    p.NeuerKnoten(3, 3);  // 12
    p.NeuerKnoten(4, 3);  // 13
    p.NeuerKnoten(3, 4);  // 14
    p.NeuesElement(1, 2, 5, 4, E, nu, t);
    p.NeuesElement(2, 3, 6, 5, E, nu, t);
    p.NeuesElement(4, 5, 8, 7, E, nu, t);
    p.NeuesElement(5, 10, 12, 11, E, nu, t);
    p.NeuesElement(10, 6, 13, 12, E, nu, t);
    p.NeuesElement(11, 12, 14, 8, E, nu, t);
    p.NeuesElement(12, 13, 9, 14, E, nu, t);
    p.Haengend(10, 2, 3);
    p.Haengend(11, 3, 2);
    return p;
}

// A 3 x 3 grid of 2 x 2 elements over [0, 6]^2 whose centre square is
// refined into four 1 x 1 elements: one hanging node on each of the four
// sides of a large element.
//   13------14------15------16
//   |       |       |       |
//   |  e6   |  e7   |  e8   |
//   |       |       |       |
//   9------10--19--11------12
//   |       |e11|e12|       |
//   |  e4  20--21--18  e5   |
//   |       | e9|e10|       |
//   5-------6--17---7-------8
//   |       |       |       |
//   |  e1   |  e2   |  e3   |
//   |       |       |       |
//   1-------2-------3-------4
// Node 17 (3, 2) hangs on side 3 of e2, 18 (4, 3) on side 4 of e5, 19 (3, 4)
// on side 1 of e7 and 20 (2, 3) on side 2 of e4.
inline CPositionsbau NetzMitHaengendenKnotenAufAllenSeiten(double E = 1000.0, double nu = 0.25,
                                                          double t = 0.1)
{
    CPositionsbau p;
    for (double y : {0.0, 2.0, 4.0, 6.0})
        for (double x : {0.0, 2.0, 4.0, 6.0})
            p.NeuerKnoten(x, y);
    p.NeuerKnoten(3, 2);  // 17
    p.NeuerKnoten(4, 3);  // 18
    p.NeuerKnoten(3, 4);  // 19
    p.NeuerKnoten(2, 3);  // 20
    p.NeuerKnoten(3, 3);  // 21
    auto n = [](int i, int j) { return 1 + i + 4 * j; };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (i != 1 || j != 1)
                p.NeuesElement(n(i, j), n(i + 1, j), n(i + 1, j + 1), n(i, j + 1), E, nu, t);
    p.NeuesElement(6, 17, 21, 20, E, nu, t);   // e9
    p.NeuesElement(17, 7, 18, 21, E, nu, t);   // e10
    p.NeuesElement(20, 21, 19, 10, E, nu, t);  // e11
    p.NeuesElement(21, 18, 11, 19, E, nu, t);  // e12
    p.Haengend(17, 2, 3);
    p.Haengend(18, 5, 4);
    p.Haengend(19, 7, 1);
    p.Haengend(20, 4, 2);
    return p;
}

// The mesh above standing on its held bottom edge, with every kind of input:
// a prescribed settlement (v = -1 mm at node 2), a spring at node 16, a node
// load at node 15, edge loads on the top of e6..e8 and area loads on the
// refined square.
inline CPositionsbau WandMitAllenEingaben()
{
    CPositionsbau p = NetzMitHaengendenKnotenAufAllenSeiten();
    p.Lastfall(1);
    for (int k = 1; k <= 4; ++k)
        p.Lager(k, true, true);
    p.Verschiebung(1, 2, 0.0, -0.001);
    p.Feder(16, 50.0f, 50.0f);
    p.Knotenlast(1, 15, 2.0, -3.0);
    for (int e = 6; e <= 8; ++e)
        p.Kantenlast(1, e, 3, 0.0, -1.0);
    for (int e = 9; e <= 12; ++e)
        p.Flaechenlast(1, e, 0.5, 0.0);
    return p;
}
