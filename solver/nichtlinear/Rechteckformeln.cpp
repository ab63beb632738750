/*
 * Evaluates stresses, residuals, side forces and energy of one deformed element. Most functions
 * first gather the element's data with Rechteck and then let Piola evaluate a point; stresses,
 * forces and energy take the values, the residual takes the derivatives carried along. The Cauchy
 * stress goes its own way through the isoparametric kinematics. Nothing is kept between calls, so
 * each result follows the displacements in the tables at that moment.
 */
#include "Rechteckformeln.h"

#include "Ableitung.h"
#include "Element.h"
#include "Material.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <cmath>

namespace {

// First Piola-Kirchhoff stress and displacement gradient at a local point,
// with their derivatives with respect to x and y.
struct SPiola {
    // Each SAbl holds the value w and the derivatives dx and dy.
    SAbl P11, P12, P21, P22;
    SAbl ux, uy, vx, vy;
};

// What does not depend on the point, so that one gathering serves several points. Index 0 of d and
// of D is unused.
struct SRechteck {
    double a = 0.0, b = 0.0;
    double d[9] = {};  // u1, v1, ..., u4, v4
    double D[4][4] = {};
};

SRechteck Rechteck(int e)
{
    SRechteck r;
    r.a = BerechneKantenlaenge(1, e);
    r.b = BerechneKantenlaenge(2, e);
    for (int k = 1; k <= 4; ++k) {
        // Node k fills d[2k-1] and d[2k]; node 3, for example, fills d[5] and d[6].
        const int n = g_Elemente[e].knoten[k];
        r.d[2 * k - 1] = g_Knotenergebnis[n].verformung[1];
        r.d[2 * k] = g_Knotenergebnis[n].verformung[2];
    }
    SetzeMaterialmatrix(r.D, e);
    return r;
}

SPiola Piola(const SRechteck& r, double xp, double yp)
{
    const double a = r.a, b = r.b, ab = a * b;
    // The seeds dx = 1 for x and dy = 1 for y make every expression below carry its exact
    // derivatives; a plain double in their place would lose them for the residual.
    const SAbl x(xp, 1.0, 0.0), y(yp, 0.0, 1.0);
    const double* d = r.d;
    SPiola p;
    // Blends the slopes of the sides y = 0 and y = b. With a = 2, b = 1, u2 - u1 = 0.2 and y = 0
    // this gives 0.2 * 1 / 2 = 0.1.
    p.ux = ((d[3] - d[1]) * (b - y) + (d[5] - d[7]) * y) / ab;
    p.uy = ((d[7] - d[1]) * (a - x) + (d[5] - d[3]) * x) / ab;
    p.vx = ((d[4] - d[2]) * (b - y) + (d[6] - d[8]) * y) / ab;
    p.vy = ((d[8] - d[2]) * (a - x) + (d[6] - d[4]) * x) / ab;
    // The quadratic terms make the strain nonlinear: ux = 0.1 and vx = 0 give 0.1 + 0.005 = 0.105.
    const SAbl e11 = p.ux + (p.ux * p.ux + p.vx * p.vx) * 0.5;
    const SAbl e22 = p.vy + (p.uy * p.uy + p.vy * p.vy) * 0.5;
    // This is twice the tensor shear strain, as the third column of D expects.
    const SAbl g12 = p.uy + p.vx + p.ux * p.uy + p.vx * p.vy;
    const auto& D = r.D;
    const SAbl s11 = D[1][1] * e11 + D[1][2] * e22 + D[1][3] * g12;
    const SAbl s22 = D[2][1] * e11 + D[2][2] * e22 + D[2][3] * g12;
    const SAbl s12 = D[3][1] * e11 + D[3][2] * e22 + D[3][3] * g12;
    const SAbl f11 = 1.0 + p.ux, f22 = 1.0 + p.vy;
    // F S written out. s12 serves both off-diagonal places because S is symmetric, while P12 and
    // P21 differ in general.
    p.P11 = f11 * s11 + p.uy * s12;
    p.P12 = f11 * s12 + p.uy * s22;
    p.P21 = p.vx * s11 + f22 * s12;
    p.P22 = p.vx * s12 + f22 * s22;
    return p;
}

// Mean over the four corners of -t div of row 1 (x) or row 2 (y) of Pi.
double Residuum(int e, bool inX)
{
    // Gathered once ahead of the loop, as the four corners share the same data.
    const SRechteck r = Rechteck(e);
    const double ecken[4][2] = {{0.0, 0.0}, {r.a, 0.0}, {r.a, r.b}, {0.0, r.b}};
    double summe = 0.0;
    for (const auto& p : ecken) {
        const SPiola s = Piola(r, p[0], p[1]);
        summe += inX ? s.P11.dx + s.P12.dy : s.P21.dx + s.P22.dy;
    }
    return -g_Elemente[e].t * summe / 4.0;
}

} // namespace

double BerechneSpannungXXNl(int e, double x, double y) { return Piola(Rechteck(e), x, y).P11.w; }
double BerechneSpannungXYNl(int e, double x, double y) { return Piola(Rechteck(e), x, y).P12.w; }
double BerechneSpannungYXNl(int e, double x, double y) { return Piola(Rechteck(e), x, y).P21.w; }
double BerechneSpannungYYNl(int e, double x, double y) { return Piola(Rechteck(e), x, y).P22.w; }

double BerechneElementresiduumXNl(int e) { return Residuum(e, true); }
double BerechneElementresiduumYNl(int e) { return Residuum(e, false); }

double BerechneRandkraftXNl(int e, double nx, double ny, double x, double y)
{
    const SPiola p = Piola(Rechteck(e), x, y);
    // The normal is used as given, so its length scales the force. P11 = 115.5, t = 0.1 and the
    // normal (1, 0) give 11.55.
    return (p.P11.w * nx + p.P12.w * ny) * g_Elemente[e].t;
}

double BerechneRandkraftYNl(int e, double nx, double ny, double x, double y)
{
    const SPiola p = Piola(Rechteck(e), x, y);
    return (p.P21.w * nx + p.P22.w * ny) * g_Elemente[e].t;
}

int Spannungskomponente(std::string_view name)
{
    if (name == "Sxx")
        return 1;
    if (name == "Syy")
        return 2;
    if (name == "Sxy")
        return 3;
    return 0;
}

double BerechneSpannungNl(std::string_view name, int e, double x, double y)
{
    // An unknown name returns before any element data is read.
    const int komponente = Spannungskomponente(name);
    if (komponente == 0)
        return 0.0;

    double X[5] = {}, Y[5] = {}, d[9] = {};
    ElementDaten(e, X, Y, d);
    const double a = BerechneKantenlaenge(1, e), b = BerechneKantenlaenge(2, e);
    // Maps [0, a] and [0, b] to [-1, 1], the range of the isoparametric coordinates: a = 2 and x =
    // 0.5 give -0.5.
    const SPunktkinematik k = Punktkinematik(X, Y, d, 2.0 * x / a - 1.0, 2.0 * y / b - 1.0);
    double eps[4];
    Verzerrung(k, eps);
    double D[4][4] = {};
    SetzeMaterialmatrix(D, e);
    const double s11 = D[1][1] * eps[1] + D[1][2] * eps[2] + D[1][3] * eps[3];
    const double s22 = D[2][1] * eps[1] + D[2][2] * eps[2] + D[2][3] * eps[3];
    const double s12 = D[3][1] * eps[1] + D[3][2] * eps[2] + D[3][3] * eps[3];
    const double F[2][2] = {{1.0 + k.ux, k.uy}, {k.vx, 1.0 + k.vy}};
    const double S[2][2] = {{s11, s12}, {s12, s22}};
    const double detF = F[0][0] * F[1][1] - F[0][1] * F[1][0];
    // Picks (i, j) from the component number: 1 gives (0, 0), 2 gives (1, 1) and 3 gives (0, 1).
    const int i = komponente == 2 ? 1 : 0;
    const int j = komponente == 1 ? 0 : 1;
    // sigma_ij = F_ik S_kl F_jl / det F
    double summe = 0.0;
    for (int kk = 0; kk < 2; ++kk)
        for (int l = 0; l < 2; ++l)
            summe += F[i][kk] * S[kk][l] * F[j][l];
    // Refers the stress to the deformed area; det F must not be 0 and is 1 in the undeformed
    // state.
    return summe / detF;
}

double BerechneEnergienormNl(int e)
{
    const SRechteck r = Rechteck(e);
    // Gauss-Legendre with three points on [-1, 1].
    const double q = std::sqrt(0.6);
    const double punkte[3] = {-q, 0.0, q};
    const double gewichte[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    double summe = 0.0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Maps the Gauss points from [-1, 1] to the local coordinates: -1 becomes 0 and 1
            // becomes the side length.
            const SPiola p = Piola(r, r.a * (1.0 + punkte[i]) / 2.0, r.b * (1.0 + punkte[j]) / 2.0);
            const double integrand =
                p.P11.w * p.ux.w + p.P12.w * p.uy.w + p.P21.w * p.vx.w + p.P22.w * p.vy.w;
            summe += gewichte[i] * gewichte[j] * integrand;
        }
    }
    // a b / 4 is the area factor of that mapping. The weights sum to 4, so an integrand of 1 gives
    // t a b.
    return g_Elemente[e].t * summe * r.a * r.b / 4.0;
}
