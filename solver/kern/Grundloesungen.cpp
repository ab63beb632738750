/*
 * Evaluates the closed-form singular solutions with their source at the goal point, their line
 * forces on element sides and the side integrands of constant area loads. A kernel reads the
 * material of element 1 afresh, forms distance and direction cosines from source to field point,
 * adds the side normal where a side is involved, and puts these into one index formula.
 * GrundloesungszielAus turns a goal code into a selector by which the last three functions pick
 * the displacement or the stress variant. The Gauss rules are separate table lookups sharing one
 * range check. No table is written, but element 1 must be filled beforehand.
 */
#include "Grundloesungen.h"

#include "Plattform.h"
#include "Tabellen.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr double pi = std::numbers::pi;

// Abscissae on [0, 1] and weights of the 4- and 8-point Gauss-Legendre rules,
// to the last digit of a double.
constexpr double k_Punkt4[5] = {0.0, 0.06943184420297371238803, 0.3300094782075718675987,
                                0.6699905217924281324013, 0.9305681557970262876120};
// The weights add up to 1, so scaled with L they add up to the side length; entry 0 just fills the
// place before the 1-based index.
constexpr double k_Gewicht4[5] = {0.0, 0.1739274225687269286865, 0.3260725774312730713135,
                                  0.3260725774312730713135, 0.1739274225687269286865};
constexpr double k_Punkt8[9] = {0.0,
                                0.01985507175123188415822,
                                0.1016667612931866302042,
                                0.2372337950418355070911,
                                0.4082826787521750975303,
                                0.5917173212478249024697,
                                0.7627662049581644929089,
                                0.8983332387068133697958,
                                0.9801449282487681158418};
constexpr double k_Gewicht8[9] = {0.0,
                                  0.05061426814518812957627,
                                  0.1111905172266872352722,
                                  0.1568533229389436436690,
                                  0.1813418916891809914826,
                                  0.1813418916891809914826,
                                  0.1568533229389436436690,
                                  0.1111905172266872352722,
                                  0.05061426814518812957627};

// Entry q (1..n) of a table of the n-point rule, scaled to the length L; a
// q outside the rule gives a message and 0.
double Gausswert(const double* tabelle, int n, int q, double L)
{
    // Entry 0 is a filler and entry n + 1 lies beyond the array, so both are refused before the
    // lookup.
    if (q < 1 || q > n) {
        Meldung("Gausspunkt muß zwischen 1 und " + std::to_string(n) + " liegen!");
        return 0.0;
    }
    return tabelle[q] * L;
}

// Material of element 1 as the kernels use it.
struct SMaterial {
    double nu;  // nu' of the equivalent plane strain
    double mu;
    double t;
};

// With nue = 0.25 and emodul = 2.5 this gives nu' = 0.25 / 1.25 = 0.2 and mu = 2.5 / 2.5 = 1.
SMaterial Material()
{
    const Elementsatz& e = g_Elemente[1];
    return {e.nue / (1.0 + e.nue), e.emodul / (2.0 * (1.0 + e.nue)), e.t};
}

double d(int i, int j)
{
    return i == j ? 1.0 : 0.0;
}

// r and the direction cosines r,1 and r,2 (index 0 unused).
struct SRichtung {
    double r;
    double c[3];
};

// When source and field point coincide, the cosines become 0 / 0 = NaN. Every kernel uses them, so
// its result is NaN too, which the isfinite tests in Grundloesungslast.cpp detect.
SRichtung Richtung(double x0, double y0, double x, double y)
{
    return {BerechneAbstand(x0, y0, x, y),
            {0.0, BerechneRichtungX(x0, y0, x, y), BerechneRichtungY(x0, y0, x, y)}};
}

struct SNormale {
    double n[3];
    double drdn;
};

// drdn is the cosine between the ray from the source and the side normal: source (0, 0), field
// point (3, 4) and side 2 give 0.6. It is 0 when the source lies on the line through the side. An
// invalid s produces two messages, one per component, and a zero normal.
SNormale Normale(const SRichtung& g, int s)
{
    SNormale n{{0.0, static_cast<double>(BerechneNormaleX(s)), static_cast<double>(BerechneNormaleY(s))}, 0.0};
    n.drdn = n.n[1] * g.c[1] + n.n[2] * g.c[2];
    return n;
}

} // namespace

double BerechneAbstand(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double BerechneRichtungX(double x1, double y1, double x2, double y2)
{
    return (x2 - x1) / BerechneAbstand(x1, y1, x2, y2);
}

double BerechneRichtungY(double x1, double y1, double x2, double y2)
{
    return (y2 - y1) / BerechneAbstand(x1, y1, x2, y2);
}

int BerechneNormaleX(int s)
{
    switch (s) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 0;
    case 4: return -1;
    default: Meldung("Kante muß zwischen 1 und 4 liegen!"); return 0;
    }
}

int BerechneNormaleY(int s)
{
    switch (s) {
    case 1: return -1;
    case 2: return 0;
    case 3: return 1;
    case 4: return 0;
    default: Meldung("Kante muß zwischen 1 und 4 liegen!"); return 0;
    }
}

double BerechneGrundloesungU(int i, int j, double x0, double y0, double x, double y)
{
    const SMaterial m = Material();
    const SRichtung g = Richtung(x0, y0, x, y);
    const double nenner = 8.0 * pi * m.mu * (1.0 - m.nu);
    // The second term does not depend on the field point, so it is a rigid shift for i = j. With
    // nu' = 0.2, mu = t = 1 and a field point at distance 1 in x the logarithm vanishes and U_11 =
    // (1 - 5.4 / 2) / 20.106 = -0.0846.
    return (((3.0 - 4.0 * m.nu) * std::log(1.0 / g.r) * d(i, j) + g.c[i] * g.c[j]) / nenner -
            (7.0 - 8.0 * m.nu) * d(i, j) / (2.0 * nenner)) /
           m.t;
}

double BerechneGrundloesungT(int i, int j, double x0, double y0, double x, double y, int s)
{
    const SMaterial m = Material();
    const SRichtung g = Richtung(x0, y0, x, y);
    const SNormale n = Normale(g, s);
    // No thickness appears because the line force is stress times t while the field carries 1 / t.
    // The last bracket changes sign when i and j are swapped, so i must be the source direction
    // and j the component of the line force.
    return -1.0 / (4.0 * pi * (1.0 - m.nu) * g.r) *
           (((1.0 - 2.0 * m.nu) * d(i, j) + 2.0 * g.c[i] * g.c[j]) * n.drdn -
            (1.0 - 2.0 * m.nu) * (g.c[i] * n.n[j] - g.c[j] * n.n[i]));
}

double BerechneGrundloesungD(int a, int j, int k, double x0, double y0, double x, double y)
{
    const SMaterial m = Material();
    const SRichtung g = Richtung(x0, y0, x, y);
    const double* r = g.c;
    // Symmetric in j and k; mu has cancelled, so of the material just nu' and t enter.
    return ((1.0 - 2.0 * m.nu) * (d(a, j) * r[k] + d(a, k) * r[j] - d(j, k) * r[a]) + 2.0 * r[a] * r[j] * r[k]) /
           (4.0 * pi * (1.0 - m.nu) * g.r * m.t);
}

double BerechneGrundloesungS(int a, int j, int k, double x0, double y0, double x, double y, int s)
{
    const SMaterial m = Material();
    const SRichtung g = Richtung(x0, y0, x, y);
    const SNormale nn = Normale(g, s);
    const double* r = g.c;
    const double* n = nn.n;
    const double v = m.nu;
    // Grows with 1 / r^2 towards the source, one power faster than D, and has no t for the same
    // reason as T. Swapping j and k changes nothing, but a must stay the component of the line
    // force.
    return m.mu / (2.0 * pi * (1.0 - v) * g.r * g.r) *
           (2.0 * nn.drdn *
                ((1.0 - 2.0 * v) * d(j, k) * r[a] + v * (d(a, j) * r[k] + d(a, k) * r[j]) -
                 4.0 * r[a] * r[j] * r[k]) +
            2.0 * v * (n[j] * r[k] * r[a] + n[k] * r[j] * r[a]) +
            (1.0 - 2.0 * v) * (2.0 * n[a] * r[j] * r[k] + n[k] * d(a, j) + n[j] * d(a, k)) -
            (1.0 - 4.0 * v) * n[a] * d(j, k));
}

double BerechneFlaechenlastintegrandU(int i, double x0, double y0, double x, double y, int s, double px,
                                     double py)
{
    const SMaterial m = Material();
    const SRichtung g = Richtung(x0, y0, x, y);
    const SNormale n = Normale(g, s);
    const double p[3] = {0.0, px, py};
    const double pr = px * g.c[1] + py * g.c[2];
    // The value of one side has no meaning by itself; the four sides of the rectangle must be
    // summed, each with its own normal. The factor in front tends to 0 with r, yet r = 0 itself
    // still yields NaN through the cosines.
    return g.r * (2.0 * std::log(g.r) + 1.0) / (8.0 * pi * m.mu * m.t) *
           (pr * n.n[i] / (2.0 * (1.0 - m.nu)) - n.drdn * p[i]);
}

double BerechneFlaechenlastintegrandD(int j, int k, double x0, double y0, double x, double y, int s,
                                     double px, double py)
{
    const SMaterial m = Material();
    const SRichtung g = Richtung(x0, y0, x, y);
    const SNormale nn = Normale(g, s);
    const double* r = g.c;
    const double* n = nn.n;
    const double v = m.nu;
    const double p[3] = {0.0, px, py};
    // The unit of length adds a constant to L. It drops out of the sum over the four sides,
    // because L appears only with components of n and the normals of a closed contour, weighted by
    // side length, add up to zero.
    const double L = 2.0 * std::log(g.r) + 1.0;
    const double pr = px * r[1] + py * r[2];
    const double pn = px * n[1] + py * n[2];
    // The division by 1 - nu' covers the first group alone; the last dr/dn term stands outside it.
    return 1.0 / (8.0 * pi * m.t) *
           (((1.0 - 2.0 * v) / 2.0 * L * (n[j] * p[k] + n[k] * p[j]) +
             v * d(j, k) * (L * pn + 2.0 * nn.drdn * pr) - pr * (n[j] * r[k] + n[k] * r[j])) /
                (1.0 - v) +
            2.0 * nn.drdn * (p[j] * r[k] + p[k] * r[j]));
}

double BerechneGausspunkt4(int q, double L)
{
    return Gausswert(k_Punkt4, 4, q, L);
}

double BerechneGaussgewicht4(int q, double L)
{
    return Gausswert(k_Gewicht4, 4, q, L);
}

double BerechneGausspunkt8(int q, double L)
{
    return Gausswert(k_Punkt8, 8, q, L);
}

double BerechneGaussgewicht8(int q, double L)
{
    return Gausswert(k_Gewicht8, 8, q, L);
}

SGrundloesungsziel GrundloesungszielAus(std::int32_t groesse)
{
    SGrundloesungsziel z;
    // The values fill gueltig, spannung, i, j, k in that order. Indices a goal does not use stay
    // 0, and an unknown code leaves gueltig false, so the kernels below return 0 before any index
    // is used.
    switch (groesse) {
    case 0: z = {true, true, 0, 1, 1}; break;
    case 1: z = {true, true, 0, 2, 2}; break;
    case 2: z = {true, true, 0, 1, 2}; break;
    case 3: z = {true, false, 1, 0, 0}; break;
    case 4: z = {true, false, 2, 0, 0}; break;
    default: break;
    }
    return z;
}

double Verschiebungskern(const SGrundloesungsziel& z, int a, double x0, double y0, double x, double y)
{
    if (!z.gueltig)
        return 0.0;
    return z.spannung ? BerechneGrundloesungD(a, z.j, z.k, x0, y0, x, y)
                      : BerechneGrundloesungU(z.i, a, x0, y0, x, y);
}

double Linienkraftkern(const SGrundloesungsziel& z, int a, double x0, double y0, double x, double y, int s)
{
    if (!z.gueltig)
        return 0.0;
    // The component a comes first in S but second in T, where the goal direction z.i is the source
    // force. T is not symmetric, so exchanging the two would give a wrong line force.
    return z.spannung ? BerechneGrundloesungS(a, z.j, z.k, x0, y0, x, y, s)
                      : BerechneGrundloesungT(z.i, a, x0, y0, x, y, s);
}

double Flaechenlastintegrand(const SGrundloesungsziel& z, double x0, double y0, double x, double y, int s,
                             double px, double py)
{
    if (!z.gueltig)
        return 0.0;
    return z.spannung ? BerechneFlaechenlastintegrandD(z.j, z.k, x0, y0, x, y, s, px, py)
                      : BerechneFlaechenlastintegrandU(z.i, x0, y0, x, y, s, px, py);
}
