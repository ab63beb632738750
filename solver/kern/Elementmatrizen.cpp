/*
 * Computes the 8x8 stiffness matrix and the nodal loads of a rectangular four-node plane-stress
 * element and stores them in the global element tables. Indices count from 1, and node i owns the
 * degrees of freedom 2i-1 (x) and 2i (y). Material, thickness and loads must be in the tables
 * beforehand.
 */
#include "Elementmatrizen.h"

#include "Tabellen.h"
#include "Topologie.h"

namespace {

// Corner signs (xi, eta) of the local nodes 1..4.
constexpr double k_Xi[5] = {0.0, -1.0, 1.0, 1.0, -1.0};
constexpr double k_Eta[5] = {0.0, -1.0, -1.0, 1.0, 1.0};

} // namespace

void BerechneElementsteifigkeit(int e, int variante)
{
    Elementsatz& el = g_Elemente[e];
    const double a = BerechneKantenlaenge(1, e);
    const double b = BerechneKantenlaenge(2, e);
    const double nu = el.nue;
    const double c = el.emodul * el.t / (1.0 - nu * nu);
    // Factor of the products of corner signs: exact integration gives 1 + s/3,
    // the centre point 1.
    auto f = [variante](double s) { return variante == KonformesElement ? 1.0 + s / 3.0 : 1.0; };

    for (int i = 1; i <= 4; ++i) {
        for (int j = i; j <= 4; ++j) {
            const double xx = k_Xi[i] * k_Xi[j];
            const double ee = k_Eta[i] * k_Eta[j];
            // For a square with nu = 0.2 and i = j, the conforming variant gives c * (1/3 + 0.8/6)
            // = 0.467 c, the centre point 0.35 c.
            const double uu = c * (xx * b / (4.0 * a) * f(ee) + ee * (1.0 - nu) * a / (8.0 * b) * f(xx));
            const double vv = c * (ee * a / (4.0 * b) * f(xx) + xx * (1.0 - nu) * b / (8.0 * a) * f(ee));
            el.esm[2 * i - 1][2 * j - 1] = uu;
            el.esm[2 * i][2 * j] = vv;
        }
        for (int j = 1; j <= 4; ++j) {
            // u of i with v of j
            const double uv = c / 4.0 * (nu * k_Xi[i] * k_Eta[j] + (1.0 - nu) / 2.0 * k_Eta[i] * k_Xi[j]);
            // Keeps to the upper triangle: i = 2, j = 1 belongs to row 3, column 2 and is stored
            // at [2][3].
            if (2 * i - 1 < 2 * j)
                el.esm[2 * i - 1][2 * j] = uv;
            else
                el.esm[2 * j][2 * i - 1] = uv;
        }
    }
    for (int r = 1; r <= 8; ++r)
        for (int s = 1; s < r; ++s)
            el.esm[r][s] = el.esm[s][r];
}

void BerechneElementlasten(int e, double a, double b)
{
    Elementlastsatz& last = g_Elementlast[e];
    double L[5];
    for (int k = 1; k <= 4; ++k)
        L[k] = BerechneKantenlaenge(k, e);
    const double fx = last.flaechenlast[1] * a * b / 4.0;
    const double fy = last.flaechenlast[2] * a * b / 4.0;
    // Node i lies on sides i-1 (4 for node 1) and i.
    for (int i = 1; i <= 4; ++i) {
        const int vor = i == 1 ? 4 : i - 1;
        // Each side gives half its load to either end: -50 on a 0.25 side adds -6.25 per node.
        const double kx = (L[vor] * last.kantenlast[vor][1] + L[i] * last.kantenlast[i][1]) / 2.0;
        const double ky = (L[vor] * last.kantenlast[vor][2] + L[i] * last.kantenlast[i][2]) / 2.0;
        last.knotenkraft[2 * i - 1] = fx + kx;
        last.knotenkraft[2 * i] = fy + ky;
    }
}
