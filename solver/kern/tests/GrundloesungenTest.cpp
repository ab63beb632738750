// Fundamental solutions of the infinite plate and the Gauss rules along
// element sides: printed values, the equilibrium of the line-force kernels
// over closed contours, the kernels as stresses and stress vectors of each
// other (central differences), and the boundary form of area-load integrals.
#include "Grundloesungen.h"

#include "Testumgebung.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Tests the kernels U, T, D and S, the area-load integrands and the Gauss rules by playing them
// against each other. Material() puts the constants into element 1 of the global model, where the
// kernels read them, so it has to run before a kernel is evaluated. Linienintegral applies the
// 8-point rule under test, UeberDieSeiten and Flaechenintegral build contour and area integrals
// from it, and Spannung turns a displacement field into stresses. An error in that Gauss rule can
// therefore also surface in the contour tests. Directions, sides and Gauss points count from 1.
class GrundloesungenTest : public SolverTest {
protected:
    // Fills element 1 and sets the element count to 1. The global model keeps these values until
    // they are set again, so a test may change a single one later, as MaterialVonElementEins does
    // with the thickness.
    void Material(double E, double nu, double t)
    {
        g_Info.AnzElemente = 1;
        g_Elemente[1].emodul = E;
        g_Elemente[1].nue = nu;
        g_Elemente[1].t = t;
    }
};

// The tolerance scales with the expected value and shrinks to zero when that is 0. Where zero is
// expected, the tests use EXPECT_NEAR with an absolute bound instead.
void ErwarteRelativ(double ist, double soll, double rel, const char* was)
{
    EXPECT_NEAR(ist, soll, rel * std::fabs(soll)) << was;
}

// Composite Gauss rule: the 8-point rule on m equal parts of [a, b].
double Linienintegral(const std::function<double(double)>& f, double a, double b, int m = 64)
{
    double summe = 0.0;
    // Points and weights are requested for the length h and come back scaled, so no further factor
    // is needed: for f = 1 the weights of a part add up to h, and the m parts to b - a.
    const double h = (b - a) / m;
    for (int k = 0; k < m; ++k)
        for (int q = 1; q <= 8; ++q)
            summe += BerechneGaussgewicht8(q, h) * f(a + k * h + BerechneGausspunkt8(q, h));
    return summe;
}

// Integrals over the four sides of [x1, x2] x [y1, y2] of f(x, y, side),
// each side with its own outward normal; per side on its own too.
struct SSeitenintegrale {
    // The index is the side number; slot 0 is not used.
    double seite[5] = {};
    double Summe() const { return seite[1] + seite[2] + seite[3] + seite[4]; }
};

// Sides 1 to 4 are bottom, right, top and left. Each is integrated towards rising x or y, not
// around the contour, so lengths count as positive and the orientation enters through the side
// number passed to f. This needs x1 < x2 and y1 < y2.
SSeitenintegrale UeberDieSeiten(const std::function<double(double, double, int)>& f, double x1, double y1,
                                double x2, double y2)
{
    SSeitenintegrale s;
    s.seite[1] = Linienintegral([&](double x) { return f(x, y1, 1); }, x1, x2);
    s.seite[2] = Linienintegral([&](double y) { return f(x2, y, 2); }, y1, y2);
    s.seite[3] = Linienintegral([&](double x) { return f(x, y2, 3); }, x1, x2);
    s.seite[4] = Linienintegral([&](double y) { return f(x1, y, 4); }, y1, y2);
    return s;
}

// Nests the line rule with 16 parts in each direction, 128 x 128 points in all. The kernels are
// singular at their source, so the callers keep the source outside the rectangle.
double Flaechenintegral(const std::function<double(double, double)>& f, double x1, double y1, double x2,
                        double y2)
{
    return Linienintegral(
        [&](double y) { return Linienintegral([&](double x) { return f(x, y); }, x1, x2, 16); }, y1, y2, 16);
}

// Plane-stress stresses (index [j][k], 1-based) of the displacement field
// u_c = feld(c, x, y) at (x, y), by central differences.
struct SSpannung2 {
    // Index 0 is padding, so that s[j][k] takes the same direction numbers as the kernels.
    double s[3][3] = {};
};

SSpannung2 Spannung(const std::function<double(int, double, double)>& feld, double x, double y, double E,
                    double nu)
{
    // The step balances two errors: truncation falls with h^2, about 1e-10 here, while rounding
    // grows with 1/h, about 1e-16 / 1e-5 = 1e-11. Both stay well below the 1e-6 the callers allow.
    const double h = 1e-5;
    const double dux = (feld(1, x + h, y) - feld(1, x - h, y)) / (2 * h);
    const double duy = (feld(1, x, y + h) - feld(1, x, y - h)) / (2 * h);
    const double dvx = (feld(2, x + h, y) - feld(2, x - h, y)) / (2 * h);
    const double dvy = (feld(2, x, y + h) - feld(2, x, y - h)) / (2 * h);
    // Hooke's law for plane stress. With E = 3e7 and nu = 0.25, c is 3e7 / 0.9375 = 3.2e7 and the
    // shear factor 3e7 / 2.5 = 1.2e7.
    const double c = E / (1 - nu * nu);
    SSpannung2 s;
    s.s[1][1] = c * (dux + nu * dvy);
    s.s[2][2] = c * (dvy + nu * dux);
    // Both off-diagonal entries are set because callers form stress vectors from s[j][1] and
    // s[j][2] for j = 1 and 2.
    s.s[1][2] = s.s[2][1] = E / (2 * (1 + nu)) * (duy + dvx);
    return s;
}

TEST_F(GrundloesungenTest, WerteAusDerBeschreibung)
{
    Material(30000000.0, 0.2, 0.25);
    // Six significant digits leave a rounding error of at most 5e-6 of the value, so 1e-5 accepts
    // the printed numbers and little more.
    const double r = 1e-5;  // the values are printed with six digits
    ErwarteRelativ(BerechneGrundloesungU(1, 1, 0, 0, 1, 2), -6.89232e-08, r, "U11");
    ErwarteRelativ(BerechneGrundloesungU(1, 2, 0, 0, 1, 2), 6.11155e-09, r, "U12");
    ErwarteRelativ(BerechneGrundloesungU(2, 2, 0, 0, 1, 2), -5.97558e-08, r, "U22");
    ErwarteRelativ(BerechneGrundloesungT(1, 1, 0, 0, 1, 2, 2), -0.0203718, r, "T11");
    ErwarteRelativ(BerechneGrundloesungT(1, 2, 0, 0, 1, 2, 2), -0.0407437, r, "T12");
    ErwarteRelativ(BerechneGrundloesungD(1, 1, 1, 0, 0, 1, 2), 0.0814873, r, "D1,11");
    ErwarteRelativ(BerechneGrundloesungD(2, 1, 2, 0, 0, 1, 2), 0.173161, r, "D2,12");
    ErwarteRelativ(BerechneGrundloesungS(1, 1, 1, 0, 0, 1, 2, 3), 7.63944e+04, r, "S1,11");
    ErwarteRelativ(BerechneFlaechenlastintegrandU(1, 0, 0, 1, 2, 1, 1, 0), 6.64488e-08, r, "FU1");
    ErwarteRelativ(BerechneFlaechenlastintegrandD(1, 1, 0, 0, 1, 2, 1, 1, 0), -0.280113, r, "FD11");
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(GrundloesungenTest, VerschiebungskernAufDerAchse)
{
    Material(30000000.0, 0.2, 0.25);
    // Plane stress is put into the plane-strain formula through nu / (1 + nu) = 0.2 / 1.2 = 1/6.
    // The shear modulus keeps the real ratio: 3e7 / (2 * 1.2) = 1.25e7.
    const double nu = 0.2 / 1.2;
    const double mu = 30000000.0 / 2.4;
    const double c = 8 * std::numbers::pi * mu * (1 - nu) * 0.25;
    const double r = 1.7;
    // On the x axis through the source the y part of the distance is zero, and with it the mixed
    // term of U12 and U21. The bound 1e-20 is tiny beside typical kernel values of about 1e-8.
    EXPECT_NEAR(BerechneGrundloesungU(1, 2, 0.5, 1.0, 0.5 + r, 1.0), 0.0, 1e-20);
    EXPECT_NEAR(BerechneGrundloesungU(2, 1, 0.5, 1.0, 0.5 - r, 1.0), 0.0, 1e-20);
    // With the direction cosine 1 the formula reduces to a logarithm, 1/c and a constant. The last
    // term does not depend on r: it is a rigid shift that causes no stress but must match the
    // kernel's own.
    ErwarteRelativ(BerechneGrundloesungU(1, 1, 0.5, 1.0, 0.5 + r, 1.0),
                   (3 - 4 * nu) * std::log(1 / r) / c + 1 / c - (7 - 8 * nu) / (2 * c), 1e-13, "U11");
    // symmetric in i and j
    EXPECT_DOUBLE_EQ(BerechneGrundloesungU(1, 2, 0.1, 0.2, 1.3, -0.9), BerechneGrundloesungU(2, 1, 0.1, 0.2, 1.3, -0.9));
}

TEST_F(GrundloesungenTest, GaussregelnAufVolleGenauigkeit)
{
    // digits printed for the rules
    EXPECT_NEAR(BerechneGausspunkt4(1, 1.0), 0.06943184420297371, 2e-15);
    EXPECT_NEAR(BerechneGaussgewicht4(1, 1.0), 0.17392742256872704, 2e-15);
    EXPECT_NEAR(BerechneGaussgewicht4(4, 1.0), 0.17392742256872704, 2e-15);
    EXPECT_NEAR(BerechneGaussgewicht4(2, 1.0), 0.326072577431273, 2e-15);
    EXPECT_NEAR(BerechneGaussgewicht4(3, 1.0), 0.326072577431273, 2e-15);
    EXPECT_NEAR(BerechneGausspunkt8(1, 1.0), 0.019855071751231856, 2e-15);
    EXPECT_NEAR(BerechneGaussgewicht8(1, 1.0), 0.050614268145189385, 2e-15);
    EXPECT_NEAR(BerechneGaussgewicht8(8, 1.0), 0.050614268145189385, 2e-15);

    // Function pointers let one loop test the 4-point and the 8-point rule.
    struct SRegel {
        int n;
        double (*punkt)(int, double);
        double (*gewicht)(int, double);
    };
    for (const SRegel& r : {SRegel{4, BerechneGausspunkt4, BerechneGaussgewicht4},
                            SRegel{8, BerechneGausspunkt8, BerechneGaussgewicht8}}) {
        const int grad = 2 * r.n - 1;
        for (int q = 1; q <= r.n; ++q) {
            // Points lie symmetrically about the middle. The bound is just above one machine
            // epsilon, 2.22e-16, the room that a subtraction from 1 needs.
            EXPECT_NEAR(r.punkt(r.n + 1 - q, 1.0), 1.0 - r.punkt(q, 1.0), 2.3e-16) << r.n << " " << q;
            EXPECT_EQ(r.gewicht(r.n + 1 - q, 1.0), r.gewicht(q, 1.0));
            if (q > 1) {
                EXPECT_LT(r.punkt(q - 1, 1.0), r.punkt(q, 1.0));
            }
            // Points and weights must grow in proportion to the length, which Linienintegral
            // relies on when it passes h.
            EXPECT_DOUBLE_EQ(r.punkt(q, 2.5), 2.5 * r.punkt(q, 1.0));
            EXPECT_DOUBLE_EQ(r.gewicht(q, 2.5), 2.5 * r.gewicht(q, 1.0));
        }
        // integral of (2x - 1)^m over [0, 1] is 1/(m + 1) for even m, 0 for
        // odd m: exact up to degree 2n - 1, not beyond
        for (int m = 0; m <= grad + 1; ++m) {
            double summe = 0.0;
            for (int q = 1; q <= r.n; ++q)
                summe += r.gewicht(q, 1.0) * std::pow(2.0 * r.punkt(q, 1.0) - 1.0, m);
            const double exakt = m % 2 == 0 ? 1.0 / (m + 1) : 0.0;
            if (m <= grad) {
                EXPECT_NEAR(summe, exakt, 4e-16) << "n " << r.n << " Grad " << m;
            } else {
                // The rule has to miss this degree noticeably. That shows the bound in the test is
                // tight enough to tell an exact result from an inexact one.
                EXPECT_GT(std::fabs(summe - exakt), 1e-6) << "n " << r.n << " Grad " << m;
            }
        }
    }
    EXPECT_TRUE(plattform.meldungen.empty());

    // An index on either side of the range, 0 or n + 1, gives 0.0 and one message per call. The
    // list was checked to be empty just before, so the four texts stem from these four calls.
    EXPECT_EQ(BerechneGausspunkt4(0, 1.0), 0.0);
    EXPECT_EQ(BerechneGaussgewicht4(5, 1.0), 0.0);
    EXPECT_EQ(BerechneGausspunkt8(9, 1.0), 0.0);
    EXPECT_EQ(BerechneGaussgewicht8(0, 1.0), 0.0);
    EXPECT_EQ(plattform.Texte(),
              (std::vector<std::string>{"Gausspunkt muß zwischen 1 und 4 liegen!", "Gausspunkt muß zwischen 1 und 4 liegen!",
                                        "Gausspunkt muß zwischen 1 und 8 liegen!", "Gausspunkt muß zwischen 1 und 8 liegen!"}));
}

TEST_F(GrundloesungenTest, NormalenUndFalscheSeite)
{
    // Outward normals of bottom, right, top and left, matching the order in UeberDieSeiten. Slot 0
    // is a filler.
    const int nx[5] = {0, 0, 1, 0, -1};
    const int ny[5] = {0, -1, 0, 1, 0};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(BerechneNormaleX(s), nx[s]);
        EXPECT_EQ(BerechneNormaleY(s), ny[s]);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
    Material(1000.0, 0.25, 0.1);
    // side 5: normal (0, 0) after one message per component
    const double T = BerechneGrundloesungT(1, 1, 0, 0, 1, 2, 5);
    EXPECT_EQ(plattform.Texte(),
              (std::vector<std::string>{"Kante muß zwischen 1 und 4 liegen!", "Kante muß zwischen 1 und 4 liegen!"}));
    // with n = 0 nothing of T is left
    EXPECT_EQ(T, 0.0);
}

TEST_F(GrundloesungenTest, LinienkraefteUmEinRechteckImGleichgewicht)
{
    Material(30000000.0, 0.25, 0.3);
    // source inside [0, 1] x [0, 0.8] and outside it
    for (const auto& [x0, y0, innen] : {std::tuple{0.35, 0.3, true}, std::tuple{0.5, 0.5, true},
                                        std::tuple{1.4, 0.3, false}, std::tuple{-0.5, -0.2, false}}) {
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                const double summe = UeberDieSeiten(
                    [&](double x, double y, int s) { return BerechneGrundloesungT(i, j, x0, y0, x, y, s); },
                    0.0, 0.0, 1.0, 0.8)
                                         .Summe();
                // A source inside the rectangle carries a unit force, and the line forces on the
                // contour balance it with -1 in the same direction. Across directions, or with the
                // source outside, nothing is left.
                EXPECT_NEAR(summe, innen && i == j ? -1.0 : 0.0, 1e-9) << x0 << " " << i << j;
            }
        for (const auto& [j, k] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 2}})
            for (int a = 1; a <= 2; ++a) {
                const SSeitenintegrale s = UeberDieSeiten(
                    [&](double x, double y, int sd) { return BerechneGrundloesungS(a, j, k, x0, y0, x, y, sd); },
                    0.0, 0.0, 1.0, 0.8);
                // S belongs to a stress at the source and its contour sum vanishes even with the
                // source inside. Single sides can be large, so the sum is measured against the
                // largest of them. That one must exceed 1, or a kernel that returned zero would
                // pass.
                double groesste = 0.0;
                for (int sd = 1; sd <= 4; ++sd)
                    groesste = std::max(groesste, std::fabs(s.seite[sd]));
                EXPECT_GT(groesste, 1.0);
                EXPECT_NEAR(s.Summe(), 0.0, 1e-12 * groesste) << x0 << " " << a << j << k;
            }
    }
}

TEST_F(GrundloesungenTest, KerneAlsSpannungenUndSpannungsvektoren)
{
    const double E = 30000000.0, nu = 0.25, t = 0.3;
    Material(E, nu, t);
    const double x0 = 0.3, y0 = -0.2;
    for (const auto& [x, y] : {std::pair{1.1, 0.7}, std::pair{-0.4, 0.1}, std::pair{0.3, 1.5}}) {
        for (int a = 1; a <= 2; ++a) {
            // D_a,jk is minus the stress jk of the field U_a.
            const SSpannung2 sU = Spannung(
                [&](int c, double X, double Y) { return BerechneGrundloesungU(a, c, x0, y0, X, Y); }, x, y, E, nu);
            for (const auto& [j, k] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 2}})
                ErwarteRelativ(BerechneGrundloesungD(a, j, k, x0, y0, x, y), -sU.s[j][k], 1e-6, "D");
        }
        for (int s = 1; s <= 4; ++s) {
            // Padded at index 0, so n[1] and n[2] pair with the stress columns 1 and 2.
            const double n[3] = {0.0, double(BerechneNormaleX(s)), double(BerechneNormaleY(s))};
            // T_ij: t times the stress vector j of U_i.
            for (int i = 1; i <= 2; ++i) {
                const SSpannung2 sU = Spannung(
                    [&](int c, double X, double Y) { return BerechneGrundloesungU(i, c, x0, y0, X, Y); }, x, y, E,
                    nu);
                for (int j = 1; j <= 2; ++j) {
                    const double soll = t * (sU.s[j][1] * n[1] + sU.s[j][2] * n[2]);
                    // The absolute part covers expected values near zero, where the relative part
                    // vanishes. At (0.3, 1.5), straight above the source, some components are zero
                    // by symmetry.
                    EXPECT_NEAR(BerechneGrundloesungT(i, j, x0, y0, x, y, s), soll, 1e-6 * std::fabs(soll) + 1e-12);
                }
            }
            // S_a,jk: t times the stress vector a of the field D_.,jk.
            for (const auto& [j, k] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 2}}) {
                const SSpannung2 sD = Spannung(
                    [&](int c, double X, double Y) { return BerechneGrundloesungD(c, j, k, x0, y0, X, Y); }, x, y, E,
                    nu);
                for (int a = 1; a <= 2; ++a) {
                    const double soll = t * (sD.s[a][1] * n[1] + sD.s[a][2] * n[2]);
                    // Same bound as for T, but with 1e-3 as the absolute part, because S is many
                    // orders larger: values around 1e4 to 1e5 are usual with this stiffness.
                    EXPECT_NEAR(BerechneGrundloesungS(a, j, k, x0, y0, x, y, s), soll, 1e-6 * std::fabs(soll) + 1e-3);
                }
                // sides 1 and 3, 2 and 4 at the same point: equal and opposite
                const int gegen = s <= 2 ? s + 2 : s - 2;
                for (int a = 1; a <= 2; ++a)
                    EXPECT_DOUBLE_EQ(BerechneGrundloesungS(a, j, k, x0, y0, x, y, s),
                                     -BerechneGrundloesungS(a, j, k, x0, y0, x, y, gegen));
            }
        }
    }
}

TEST_F(GrundloesungenTest, FlaechenlastAlsIntegralUeberDieSeiten)
{
    Material(30000000.0, 0.2, 0.25);
    // Both components are nonzero and differ in size and sign, so dropping or swapping one of them
    // would change the result.
    const double px = 1.3, py = -0.7;
    // the rectangle [1, 2] x [0.5, 1.5] and sources outside it, near and far
    for (const auto& [x0, y0] : {std::pair{0.3, -0.2}, std::pair{2.3, 1.0}, std::pair{-4.0, 6.0}}) {
        for (int i = 1; i <= 2; ++i) {
            // The integrand must give, summed over the four sides, the same value as the kernel
            // times the load over the whole area. This is what lets an area load be evaluated with
            // line integrals alone.
            const double seiten = UeberDieSeiten(
                [&](double x, double y, int s) {
                    return BerechneFlaechenlastintegrandU(i, x0, y0, x, y, s, px, py);
                },
                1.0, 0.5, 2.0, 1.5)
                                      .Summe();
            const double flaeche = Flaechenintegral(
                [&](double x, double y) {
                    return BerechneGrundloesungU(i, 1, x0, y0, x, y) * px + BerechneGrundloesungU(i, 2, x0, y0, x, y) * py;
                },
                1.0, 0.5, 2.0, 1.5);
            ErwarteRelativ(seiten, flaeche, 1e-9, "F_U");
        }
        for (const auto& [j, k] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 2}}) {
            const double seiten = UeberDieSeiten(
                [&](double x, double y, int s) {
                    return BerechneFlaechenlastintegrandD(j, k, x0, y0, x, y, s, px, py);
                },
                1.0, 0.5, 2.0, 1.5)
                                      .Summe();
            // For stresses the load direction is the first index of D: px goes with D_1,jk and py
            // with D_2,jk.
            const double flaeche = Flaechenintegral(
                [&](double x, double y) {
                    return BerechneGrundloesungD(1, j, k, x0, y0, x, y) * px +
                           BerechneGrundloesungD(2, j, k, x0, y0, x, y) * py;
                },
                1.0, 0.5, 2.0, 1.5);
            ErwarteRelativ(seiten, flaeche, 1e-9, "F_D");
        }
    }
}

TEST_F(GrundloesungenTest, MaterialVonElementEins)
{
    Material(30000000.0, 0.2, 0.25);
    const double u = BerechneGrundloesungU(1, 1, 0, 0, 1, 2);
    const double d = BerechneGrundloesungD(1, 1, 1, 0, 0, 1, 2);
    // The second element gets quite different constants. U and D must stay the same to the last
    // bit, which shows that they read element 1 and do not average.
    g_Info.AnzElemente = 2;
    g_Elemente[2].emodul = 1.0;
    g_Elemente[2].nue = 0.45;
    g_Elemente[2].t = 7.0;
    EXPECT_EQ(BerechneGrundloesungU(1, 1, 0, 0, 1, 2), u);
    EXPECT_EQ(BerechneGrundloesungD(1, 1, 1, 0, 0, 1, 2), d);
    // twice the thickness halves U and D, leaves T and S
    const double T = BerechneGrundloesungT(1, 2, 0, 0, 1, 2, 2);
    // U and D carry 1/t. T is t times a stress formed from U, so the thickness cancels there.
    g_Elemente[1].t = 0.5;
    EXPECT_DOUBLE_EQ(BerechneGrundloesungU(1, 1, 0, 0, 1, 2), u / 2);
    EXPECT_DOUBLE_EQ(BerechneGrundloesungD(1, 1, 1, 0, 0, 1, 2), d / 2);
    EXPECT_DOUBLE_EQ(BerechneGrundloesungT(1, 2, 0, 0, 1, 2, 2), T);
}

TEST_F(GrundloesungenTest, KerneEinerZielgroesse)
{
    Material(30000000.0, 0.2, 0.25);
    for (int g = 0; g <= 4; ++g)
        EXPECT_TRUE(GrundloesungszielAus(g).gueltig) << g;
    // Targets 3 and 4 are the displacements in x and y, 0 to 2 the stresses Sxx, Syy and Sxy. The
    // first group leads to U and T, the second to D and S.
    const SGrundloesungsziel ux = GrundloesungszielAus(3), uy = GrundloesungszielAus(4);
    const SGrundloesungsziel sxx = GrundloesungszielAus(0), syy = GrundloesungszielAus(1),
                             sxy = GrundloesungszielAus(2);
    // For a displacement the target direction is the first index and the argument the second: ux
    // with 2 is U(1, 2). For a stress the argument comes first and the target supplies the pair,
    // so sxx with 2 is D(2, 1, 1).
    EXPECT_EQ(Verschiebungskern(ux, 2, 0, 0, 1, 2), BerechneGrundloesungU(1, 2, 0, 0, 1, 2));
    EXPECT_EQ(Verschiebungskern(uy, 1, 0, 0, 1, 2), BerechneGrundloesungU(2, 1, 0, 0, 1, 2));
    EXPECT_EQ(Linienkraftkern(uy, 1, 0, 0, 1, 2, 3), BerechneGrundloesungT(2, 1, 0, 0, 1, 2, 3));
    EXPECT_EQ(Verschiebungskern(sxx, 2, 0, 0, 1, 2), BerechneGrundloesungD(2, 1, 1, 0, 0, 1, 2));
    EXPECT_EQ(Verschiebungskern(syy, 1, 0, 0, 1, 2), BerechneGrundloesungD(1, 2, 2, 0, 0, 1, 2));
    EXPECT_EQ(Linienkraftkern(sxy, 2, 0, 0, 1, 2, 4), BerechneGrundloesungS(2, 1, 2, 0, 0, 1, 2, 4));
    EXPECT_EQ(Flaechenlastintegrand(sxy, 0, 0, 1, 2, 1, 1, 2), BerechneFlaechenlastintegrandD(1, 2, 0, 0, 1, 2, 1, 1, 2));
    EXPECT_EQ(Flaechenlastintegrand(ux, 0, 0, 1, 2, 1, 1, 2), BerechneFlaechenlastintegrandU(1, 0, 0, 1, 2, 1, 1, 2));
    // Values just below and above the range, and one far off. An invalid target can still be
    // passed on: its kernels return 0 and so add nothing to a sum.
    for (int g : {-1, 5, 99}) {
        const SGrundloesungsziel z = GrundloesungszielAus(g);
        EXPECT_FALSE(z.gueltig);
        EXPECT_EQ(Verschiebungskern(z, 1, 0, 0, 1, 2), 0.0);
        EXPECT_EQ(Linienkraftkern(z, 2, 0, 0, 1, 2, 1), 0.0);
        EXPECT_EQ(Flaechenlastintegrand(z, 0, 0, 1, 2, 1, 1, 1), 0.0);
    }
}

} // namespace
