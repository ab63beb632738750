/*
 * Computes stresses of the dual displacements and the stress change along a given nodal direction.
 * Dualspannung shifts the element's corners by the primal displacements, differentiates the dual
 * displacements on that shifted shape and applies the material matrix; point stresses, element
 * residuals and edge forces read its values or derivatives. Spannungsrichtung instead linearises
 * the strain at the state delivered by ElementDaten, for point values and cut integrals. Mesh,
 * node results and PrimaleVerschiebungen are global and must be filled beforehand.
 */
#include "Dualformeln.h"

#include "Ableitung.h"
#include "Element.h"
#include "Laufzustand.h"
#include "Material.h"
#include "Rechteckformeln.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <cmath>

namespace {

// Index 0 is unused; corners 1 to 4 run counterclockwise from (-1, -1), matching the order of
// el.knoten.
constexpr double k_EckeXi[5] = {0.0, -1.0, 1.0, 1.0, -1.0};
constexpr double k_EckeEta[5] = {0.0, -1.0, -1.0, 1.0, 1.0};

double Primal(int knoten, int richtung)
{
    // Two entries per node, with slot 0 unused: node 1 direction 1 gives 1, node 3 direction 2
    // gives 6. Beyond the end the displacement counts as 0, so an empty vector leaves the geometry
    // unshifted.
    const std::size_t i = 2 * static_cast<std::size_t>(knoten) - 2 + static_cast<std::size_t>(richtung);
    return i < PrimaleVerschiebungen.size() ? PrimaleVerschiebungen[i] : 0.0;
}

struct SDualspannung {
    SAbl sxx, syy, sxy;
};

// Dual stress at local point (x, y) with its derivatives with respect to x and y.
SDualspannung Dualspannung(int e, double xp, double yp)
{
    const Elementsatz& el = g_Elemente[e];
    const double a = BerechneKantenlaenge(1, e), b = BerechneKantenlaenge(2, e);
    // Local x runs from 0 to a, and the seed 2/a starts the derivative chain: a = 0.5, x = 0.125
    // gives xi = -0.5 with dx = 4.
    const SAbl xi(2.0 * xp / a - 1.0, 2.0 / a, 0.0);
    const SAbl eta(2.0 * yp / b - 1.0, 0.0, 2.0 / b);

    SAbl Nxi[5], Neta[5];
    SAbl Xxi, Xeta, Yxi, Yeta;
    for (int m = 1; m <= 4; ++m) {
        const int n = el.knoten[m];
        Nxi[m] = k_EckeXi[m] * (1.0 + k_EckeEta[m] * eta) * 0.25;
        Neta[m] = k_EckeEta[m] * (1.0 + k_EckeXi[m] * xi) * 0.25;
        const double X = g_Knoten[n].x + Primal(n, 1);
        const double Y = g_Knoten[n].y + Primal(n, 2);
        Xxi += X * Nxi[m];
        Xeta += X * Neta[m];
        Yxi += Y * Nxi[m];
        Yeta += Y * Neta[m];
    }
    // Varies within a distorted element, so its derivatives must flow into the quotients below. It
    // must not be zero; an unshifted a by b rectangle gives ab/4.
    const SAbl detJ = Xxi * Yeta - Xeta * Yxi;
    SAbl uX, uY, vX, vY;
    for (int m = 1; m <= 4; ++m) {
        const int n = el.knoten[m];
        const SAbl NX = (Yeta * Nxi[m] - Yxi * Neta[m]) / detJ;
        const SAbl NY = (-Xeta * Nxi[m] + Xxi * Neta[m]) / detJ;
        const double uz = g_Knotenergebnis[n].verformung[1];
        const double vz = g_Knotenergebnis[n].verformung[2];
        uX += uz * NX;
        uY += uz * NY;
        vX += vz * NX;
        vY += vz * NY;
    }
    double D[4][4] = {};
    SetzeMaterialmatrix(D, e);
    const SAbl g = uY + vX;
    return {D[1][1] * uX + D[1][2] * vY + D[1][3] * g, D[2][1] * uX + D[2][2] * vY + D[2][3] * g,
            D[3][1] * uX + D[3][2] * vY + D[3][3] * g};
}

// dS = D B q at the natural point (xi, eta) of element e.
void Spannungsrichtung(int e, double xi, double eta, const double* q, double (&dS)[4])
{
    double X[5] = {}, Y[5] = {}, d[9] = {};
    ElementDaten(e, X, Y, d);
    const SPunktkinematik k = Punktkinematik(X, Y, d, xi, eta);
    double dE[4] = {};
    for (int m = 1; m <= 4; ++m) {
        // First variation of the Green-Lagrange strain. q is 1-based with two entries per corner,
        // so corner 2 uses q[3] and q[4]; with zero displacement gradients only the linear strain
        // remains.
        const double nx = k.NX[m], ny = k.NY[m];
        const double qu = q[2 * m - 1], qv = q[2 * m];
        dE[1] += nx * (1.0 + k.ux) * qu + nx * k.vx * qv;
        dE[2] += ny * k.uy * qu + ny * (1.0 + k.vy) * qv;
        dE[3] += (ny * (1.0 + k.ux) + nx * k.uy) * qu + (nx * (1.0 + k.vy) + ny * k.vx) * qv;
    }
    double D[4][4] = {};
    SetzeMaterialmatrix(D, e);
    dS[0] = 0.0;
    for (int i = 1; i <= 3; ++i)
        dS[i] = D[i][1] * dE[1] + D[i][2] * dE[2] + D[i][3] * dE[3];
}

} // namespace

double BerechneSpannungXXDual(int e, double x, double y) { return Dualspannung(e, x, y).sxx.w; }
double BerechneSpannungXYDual(int e, double x, double y) { return Dualspannung(e, x, y).sxy.w; }
double BerechneSpannungYYDual(int e, double x, double y) { return Dualspannung(e, x, y).syy.w; }

double BerechneElementresiduumXDual(int e)
{
    const SDualspannung s = Dualspannung(e, 0.0, 0.0);
    // Minus thickness times the x row of the stress divergence, taken at the corner xi = eta = -1.
    return -g_Elemente[e].t * (s.sxx.dx + s.sxy.dy);
}

double BerechneElementresiduumYDual(int e)
{
    const SDualspannung s = Dualspannung(e, 0.0, 0.0);
    return -g_Elemente[e].t * (s.sxy.dx + s.syy.dy);
}

double BerechneRandkraftXDual(int e, double nx, double ny, double x, double y)
{
    const SDualspannung s = Dualspannung(e, x, y);
    // Stress times normal times thickness: a force per unit edge length if (nx, ny) has length 1.
    return (s.sxx.w * nx + s.sxy.w * ny) * g_Elemente[e].t;
}

double BerechneRandkraftYDual(int e, double nx, double ny, double x, double y)
{
    const SDualspannung s = Dualspannung(e, x, y);
    return (s.sxy.w * nx + s.syy.w * ny) * g_Elemente[e].t;
}

double BerechneDualPunktwert(std::string_view name, int e, double x, double y, const double* q)
{
    const int i = Spannungskomponente(name);
    // Component 0 marks a name without a stress component; q is then not read.
    if (i == 0)
        return 0.0;
    const double a = BerechneKantenlaenge(1, e), b = BerechneKantenlaenge(2, e);
    double dS[4];
    Spannungsrichtung(e, 2.0 * x / a - 1.0, 2.0 * y / b - 1.0, q, dS);
    return dS[i];
}

double BerechneDualSchnittintegral(std::string_view name, int e, double x, double y, const double* q)
{
    bool senkrecht;  // vertical cut at x, integrated over y
    int i;
    if (name == "SxxI") {
        senkrecht = true;
        i = 1;
    } else if (name == "SxyI") {
        senkrecht = true;
        i = 3;
    } else if (name == "SyyI") {
        senkrecht = false;
        i = 2;
    } else if (name == "SyxI") {
        senkrecht = false;
        i = 3;
    } else {
        return 0.0;
    }
    const double a = BerechneKantenlaenge(1, e), b = BerechneKantenlaenge(2, e);
    // Two-point Gauss rule, exact up to cubic polynomials along the cut.
    const double g = 1.0 / std::sqrt(3.0);
    double summe = 0.0;
    for (double s : {-g, g}) {
        double dS[4];
        if (senkrecht)
            Spannungsrichtung(e, 2.0 * x / a - 1.0, s, q, dS);
        else
            Spannungsrichtung(e, s, 2.0 * y / b - 1.0, q, dS);
        summe += dS[i];
    }
    // Both weights are 1 and b/2 or a/2 scales to the real length: a constant 10 over b = 0.5
    // gives 20 * 0.5 / 2 = 5. Thickness is not included.
    return summe * (senkrecht ? b : a) / 2.0;
}
