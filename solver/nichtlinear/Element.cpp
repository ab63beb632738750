/*
 * Turns the displacements of one element into internal forces and, on request, its tangent
 * stiffness. The global routines gather corners, displacements and material matrix from the tables
 * and pass them to NlElement, which at each Gauss point goes from displacement gradient to strain
 * to stress. Forces accumulate in InnereKraefte from call to call, so that vector must be zeroed
 * before a pass over the elements, whereas esm is overwritten.
 */
#include "Element.h"

#include "Laufzustand.h"
#include "Material.h"
#include "Tabellen.h"

#include <cmath>

namespace {

// Signs of the corners in natural coordinates; entry 0 is padding so that the index equals the
// corner number.
constexpr double k_Xi[5] = {0.0, -1.0, 1.0, 1.0, -1.0};
constexpr double k_Eta[5] = {0.0, -1.0, -1.0, 1.0, 1.0};

// The flag only decides whether esm is handed on, so the forces are the same with and without the
// tangent. They are added because neighbouring elements share nodes.
void ElementKraefte(int e, const int* fhg, bool mitTangente)
{
    double X[5] = {}, Y[5] = {}, d[9];
    ElementDaten(e, X, Y, d);
    double D[4][4] = {};
    SetzeMaterialmatrix(D, e);
    double f[9];
    Elementsatz& el = g_Elemente[e];
    NlElement(X, Y, d, D, el.t, f, mitTangente ? el.esm : nullptr);
    for (int a = 1; a <= 8; ++a)
        InnereKraefte[static_cast<std::size_t>(fhg[a])] += f[a];
}

} // namespace

SPunktkinematik Punktkinematik(const double X[5], const double Y[5], const double d[9], double xi,
                               double eta)
{
    double Nxi[5], Neta[5];
    for (int k = 1; k <= 4; ++k) {
        // Derivatives of N_k = (1 + xi_k xi)(1 + eta_k eta) / 4; at the centre corner 1 gives
        // -0.25 for both.
        Nxi[k] = k_Xi[k] * (1.0 + k_Eta[k] * eta) / 4.0;
        Neta[k] = k_Eta[k] * (1.0 + k_Xi[k] * xi) / 4.0;
    }
    double xXi = 0.0, xEta = 0.0, yXi = 0.0, yEta = 0.0;
    for (int k = 1; k <= 4; ++k) {
        xXi += X[k] * Nxi[k];
        xEta += X[k] * Neta[k];
        yXi += Y[k] * Nxi[k];
        yEta += Y[k] * Neta[k];
    }
    SPunktkinematik p;
    // Must not be zero, as the gradients are divided by it. An upright rectangle of 2 by 4 has xXi
    // = 1, yEta = 2 and mixed terms 0, hence detJ = 2, a quarter of its area.
    p.detJ = xXi * yEta - yXi * xEta;
    for (int k = 1; k <= 4; ++k) {
        p.NX[k] = (yEta * Nxi[k] - yXi * Neta[k]) / p.detJ;
        p.NY[k] = (-xEta * Nxi[k] + xXi * Neta[k]) / p.detJ;
        p.ux += d[2 * k - 1] * p.NX[k];
        p.uy += d[2 * k - 1] * p.NY[k];
        p.vx += d[2 * k] * p.NX[k];
        p.vy += d[2 * k] * p.NY[k];
    }
    return p;
}

void Verzerrung(const SPunktkinematik& k, double (&eps)[4])
{
    eps[0] = 0.0;
    // The quadratic terms make this valid for large rotations: ux = 0.1 alone gives 0.1 + 0.01 / 2
    // = 0.105.
    eps[1] = k.ux + (k.ux * k.ux + k.vx * k.vx) / 2.0;
    eps[2] = k.vy + (k.uy * k.uy + k.vy * k.vy) / 2.0;
    eps[3] = k.uy + k.vx + k.ux * k.uy + k.vx * k.vy;
}

void NlElement(const double X[5], const double Y[5], const double d[9], const double (&D)[4][4],
               double t, double (&f)[9], double (*K)[9])
{
    for (double& w : f)
        w = 0.0;
    if (K)
        for (int a = 0; a <= 8; ++a)
            for (int b = 0; b <= 8; ++b)
                K[a][b] = 0.0;

    // Both weights of the two-point rule are 1, which is why faktor below holds only thickness and
    // detJ.
    const double g = 1.0 / std::sqrt(3.0);
    const double punkte[4][2] = {{-g, -g}, {g, -g}, {-g, g}, {g, g}};
    for (const auto& gp : punkte) {
        const SPunktkinematik k = Punktkinematik(X, Y, d, gp[0], gp[1]);
        double eps[4];
        Verzerrung(k, eps);
        double S[4] = {};
        for (int i = 1; i <= 3; ++i)
            S[i] = D[i][1] * eps[1] + D[i][2] * eps[2] + D[i][3] * eps[3];

        // B = dE/du, column 2m-1 for u_m and 2m for v_m.
        double B[4][9] = {};
        // Moving u_m changes ux by nx and uy by ny, so each entry is the derivative of the
        // matching line in Verzerrung; the two must be changed together. With a zero gradient B
        // becomes the linear strain-displacement matrix.
        for (int m = 1; m <= 4; ++m) {
            const double nx = k.NX[m], ny = k.NY[m];
            B[1][2 * m - 1] = nx * (1.0 + k.ux);
            B[2][2 * m - 1] = ny * k.uy;
            B[3][2 * m - 1] = ny * (1.0 + k.ux) + nx * k.uy;
            B[1][2 * m] = nx * k.vx;
            B[2][2 * m] = ny * (1.0 + k.vy);
            B[3][2 * m] = nx * (1.0 + k.vy) + ny * k.vx;
        }
        const double faktor = t * k.detJ;
        for (int a = 1; a <= 8; ++a)
            f[a] += (B[1][a] * S[1] + B[2][a] * S[2] + B[3][a] * S[3]) * faktor;
        if (!K)
            continue;

        double DB[4][9] = {};
        for (int i = 1; i <= 3; ++i)
            for (int b = 1; b <= 8; ++b)
                DB[i][b] = D[i][1] * B[1][b] + D[i][2] * B[2][b] + D[i][3] * B[3][b];
        // Upper triangle only; it is mirrored at the end, so that K is
        // exactly symmetric.
        for (int a = 1; a <= 8; ++a)
            for (int b = a; b <= 8; ++b)
                K[a][b] += (B[1][a] * DB[1][b] + B[2][a] * DB[2][b] + B[3][a] * DB[3][b]) * faktor;
        // Initial-stress part: grad N_m . S . grad N_n on the u-u and v-v places.
        for (int m = 1; m <= 4; ++m) {
            for (int n = m; n <= 4; ++n) {
                // The same scalar serves both directions because this part never couples u with v.
                // Starting n at m keeps the additions in the upper triangle.
                const double s = (k.NX[m] * (S[1] * k.NX[n] + S[3] * k.NY[n]) +
                                  k.NY[m] * (S[3] * k.NX[n] + S[2] * k.NY[n])) *
                                 faktor;
                K[2 * m - 1][2 * n - 1] += s;
                K[2 * m][2 * n] += s;
            }
        }
    }
    // Has to follow the loop over all Gauss points, since it copies finished sums instead of
    // adding.
    if (K)
        for (int a = 1; a <= 8; ++a)
            for (int b = 1; b < a; ++b)
                K[a][b] = K[b][a];
}

void ElementFreiheitsgrade(int e, int (&fhg)[9])
{
    fhg[0] = 0;
    for (int j = 1; j <= 8; ++j) {
        // Integer division sends j = 1, 2 to corner 1 and j = 7, 8 to corner 4; node 5 then yields
        // the freedoms 9 and 10.
        const int knoten = g_Elemente[e].knoten[(j + 1) / 2];
        fhg[j] = j % 2 == 1 ? 2 * knoten - 1 : 2 * knoten;
    }
}

void BerechneInnereKraefte(int e, const int* fhg)
{
    ElementKraefte(e, fhg, false);
}

void BerechneTangentenmatrix(int e, const int* fhg)
{
    ElementKraefte(e, fhg, true);
}

void ElementDaten(int e, double (&X)[5], double (&Y)[5], double (&d)[9])
{
    const Elementsatz& el = g_Elemente[e];
    for (int k = 1; k <= 4; ++k) {
        const int n = el.knoten[k];
        X[k] = g_Knoten[n].x;
        Y[k] = g_Knoten[n].y;
        d[2 * k - 1] = g_Knotenergebnis[n].verformung[1];
        d[2 * k] = g_Knotenergebnis[n].verformung[2];
    }
    d[0] = 0.0;
}
