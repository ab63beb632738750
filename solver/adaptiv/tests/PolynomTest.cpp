// The bivariate polynomial, the full Cholesky solver and the element
// quantities of the recovery estimator.
#include "Aufzeichnung.h"
#include "Schaetzerdaten.h"
#include "ZZSchaetzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

// 1 + 2x + 3y + 4xy
Polynom Beispiel()
{
    Polynom p;
    p.SetzeKonstante(1);
    p.SetzeKoeffX(1, 2);
    p.SetzeKoeffY(1, 3);
    p.SetzeKoeff(1, 1, 4);
    return p;
}

void ErwarteKoeffizienten(const Polynom& p, const std::vector<std::vector<double>>& k)
{
    ASSERT_EQ(p.GibGradX() + 1, k.size());
    for (unsigned i = 0; i < k.size(); ++i) {
        ASSERT_EQ(p.GibGradY() + 1, k[i].size());
        for (unsigned j = 0; j < k[i].size(); ++j)
            EXPECT_NEAR(p.GibKoeff(i, j), k[i][j], 1e-12 * std::max(1.0, std::fabs(k[i][j]))) << i << " " << j;
    }
}

TEST(Polynom, StandardpolynomUndZugriffAusserhalb)
{
    Polynom p;
    EXPECT_EQ(p.GibGradX(), 1u);
    EXPECT_EQ(p.GibGradY(), 1u);
    ErwarteKoeffizienten(p, {{0, 0}, {0, 0}});
    EXPECT_EQ(p.GibKoeff(2, 0), 0.0);
    p.AddiereKoeff(2, 0, 5.0);
    p.SetzeKoeff(0, 2, 5.0);
    p.SetzeKoeffX(2, 5.0);
    p.SetzeKoeffY(2, 5.0);
    ErwarteKoeffizienten(p, {{0, 0}, {0, 0}});
    p.AddiereKoeff(1, 1, 2.5);
    p.AddiereKoeff(1, 1, 2.5);
    EXPECT_EQ(p.GibKoeff(1, 1), 5.0);
    EXPECT_EQ(Polynom(3, 0).GibKoeff(3, 0), 0.0);
    EXPECT_EQ(Polynom(3, 0).GibGradX(), 3u);
}

TEST(Polynom, SummeDifferenzUndSkalierung)
{
    const Polynom a = Beispiel();
    Polynom b(2, 0);  // 5 + 6x + 7x^2
    b.SetzeKonstante(5);
    b.SetzeKoeffX(1, 6);
    b.SetzeKoeffX(2, 7);
    const Polynom s = a + b;
    EXPECT_EQ(s.GibGradX(), 2u);
    EXPECT_EQ(s.GibGradY(), 1u);
    ErwarteKoeffizienten(s, {{6, 3}, {8, 4}, {7, 0}});
    ErwarteKoeffizienten(a - b, {{-4, 3}, {-4, 4}, {-7, 0}});
    ErwarteKoeffizienten(b - a, {{4, -3}, {4, -4}, {7, 0}});
    // operands unchanged
    ErwarteKoeffizienten(a, {{1, 3}, {2, 4}});
    ErwarteKoeffizienten(b, {{5}, {6}, {7}});

    ErwarteKoeffizienten(2.0 * a, {{2, 6}, {4, 8}});
    ErwarteKoeffizienten(a * -1.0, {{-1, -3}, {-2, -4}});
    Polynom c = a;
    Polynom& r = (c *= 0.5);
    EXPECT_EQ(&r, &c);
    ErwarteKoeffizienten(c, {{0.5, 1.5}, {1, 2}});
}

TEST(Polynom, KopienSindTiefUndSelbstzuweisungAendertNichts)
{
    Polynom a = Beispiel();
    Polynom kopie(a);
    kopie.SetzeKonstante(9);
    EXPECT_EQ(a.GibKoeff(0, 0), 1.0);
    Polynom& selbst = a;
    a = selbst;
    ErwarteKoeffizienten(a, {{1, 3}, {2, 4}});
    Polynom b(2, 3);
    b = a;
    ErwarteKoeffizienten(b, {{1, 3}, {2, 4}});
    b.SetzeKoeff(1, 1, 0);
    EXPECT_EQ(a.GibKoeff(1, 1), 4.0);
}

TEST(Polynom, ProduktIntegralUndText)
{
    Polynom x(1, 0), y(0, 1);
    x.SetzeKoeffX(1, 1);
    y.SetzeKoeffY(1, 1);
    const Polynom xy2 = x * y * y;
    EXPECT_EQ(xy2.GibGradX(), 1u);
    EXPECT_EQ(xy2.GibGradY(), 2u);
    EXPECT_EQ(xy2.GibKoeff(1, 2), 1.0);
    // integral of x y^2 over [0,2] x [0,3]: 2 * 9
    EXPECT_DOUBLE_EQ(IntegralUeberRechteck(xy2, 2, 3), 18.0);
    // (1 + 2x + 3y + 4xy)^2 over the unit square: mean of p^2
    // = 1 + 4/3 + 3 + 16/9 + 2 (1 + 3/2 + 1 + 3/2 + 4/3 + 2)
    EXPECT_NEAR(IntegralUeberRechteck(Beispiel() * Beispiel(), 1, 1), 1 + 4.0 / 3 + 3 + 16.0 / 9 + 50.0 / 3, 1e-13);

    EXPECT_EQ(Beispiel().GibText(), "1 + 2*x + 3*y + 4*x*y");
    EXPECT_EQ((xy2 * -0.5 - Polynom()).GibText(), "-0.5*x*y^2");
    EXPECT_EQ(Polynom().GibText(), "0");
    Polynom z(2, 0);
    z.SetzeKoeffX(2, -1);
    z.SetzeKonstante(-3);
    EXPECT_EQ(z.GibText(), "-3 - x^2");
}

// Degrees beyond 2 in x and in y: q = (1 + 2x)(1 + 3y), q^3 has the
// coefficients C(3, i) 2^i C(3, j) 3^j of x^i y^j; its integral over the
// unit square is 10 * 21.25 (the integrals of (1 + 2x)^3 and (1 + 3y)^3).
// Copies and assignments between such large polynomials and small ones are
// deep and take the other's degrees.
TEST(Polynom, GrosseGradeKopienUndZuweisungen)
{
    Polynom q;
    q.SetzeKonstante(1);
    q.SetzeKoeffX(1, 2);
    q.SetzeKoeffY(1, 3);
    q.SetzeKoeff(1, 1, 6);
    const Polynom q3 = q * q * q;
    const double x[4] = {1, 6, 12, 8}, y[4] = {1, 9, 27, 27};
    std::vector<std::vector<double>> koeff(4, std::vector<double>(4));
    for (unsigned i = 0; i < 4; ++i)
        for (unsigned j = 0; j < 4; ++j)
            koeff[i][j] = x[i] * y[j];
    ErwarteKoeffizienten(q3, koeff);
    EXPECT_NEAR(IntegralUeberRechteck(q3, 1, 1), 212.5, 1e-12);

    Polynom kopie(q3);
    kopie.SetzeKoeff(3, 3, 0);
    EXPECT_EQ(q3.GibKoeff(3, 3), 216.0);
    Polynom klein = Beispiel();
    klein = q3;  // small takes large
    ErwarteKoeffizienten(klein, koeff);
    kopie = Beispiel();  // large takes small
    ErwarteKoeffizienten(kopie, {{1, 3}, {2, 4}});
    EXPECT_EQ(kopie.GibKoeff(3, 3), 0.0);
    klein.AddiereKoeff(0, 0, 1);
    EXPECT_EQ(q3.GibKoeff(0, 0), 1.0);

    // sums of the same and of different degrees
    EXPECT_EQ((q3 - q3).GibText(), "0");
    const Polynom s = q3 + q;
    EXPECT_EQ(s.GibKoeff(1, 1), 60.0);
    EXPECT_EQ(s.GibKoeff(3, 2), 216.0);
    EXPECT_EQ(s.GibGradX(), 3u);
    EXPECT_EQ(s.GibGradY(), 3u);
}

class CholeskyVoll : public ::testing::Test {
protected:
    CPlattformFuerTest plattform;
};

// A = L L^T with L = [[2,0,0],[1,2,0],[1,1,2]]; X = [[1,2],[-1,0],[1,1]].
TEST_F(CholeskyVoll, DreiMalDreiVonHand)
{
    double A[9] = {4, 2, 2, 2, 5, 3, 2, 3, 6};
    const double B[6] = {4, 10, 0, 7, 5, 10};
    double X[6] = {};
    EXPECT_EQ(LoeseCholeskyVoll(3, A, B, 2, X), 1);
    const double x[6] = {1, 2, -1, 0, 1, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(X[i], x[i], 1e-15) << i;
    // lower triangle replaced by the factor, upper left alone
    const double faktor[9] = {2, 2, 2, 1, 2, 3, 1, 1, 2};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(A[i], faktor[i], 1e-15) << i;
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(CholeskyVoll, SingulaerGibtMeldungUndNullen)
{
    const struct {
        const char* fall;
        int n;
        std::vector<double> a;
    } faelle[] = {
        {"Rang 1", 2, {1, 1, 1, 1}},
        {"Pivot unter der Maschinengenauigkeit", 1, {1e-8}},
        {"indefinit", 2, {1, 2, 2, 1}},
        {"keine Zahl", 2, {1, 0, 0, std::numeric_limits<double>::quiet_NaN()}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::vector<double> A = f.a;
        const std::vector<double> B(static_cast<std::size_t>(f.n), 1.0);
        std::vector<double> X(static_cast<std::size_t>(f.n), 7.0);
        plattform.meldungen.clear();
        EXPECT_EQ(LoeseCholeskyVoll(f.n, A.data(), B.data(), 1, X.data()), 0);
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text, "Die Steifigkeitsmatrix ist singulär! Überprüfen Sie "
                                               "die Lagerbedingungen und die Plattendicke!");
        EXPECT_EQ(plattform.meldungen[0].titel, "dravolinek");
        for (double x : X)
            EXPECT_EQ(x, 0.0);
    }
}

// Element 2 x 1 with E 1000, nu 0.25, t 0.1.
class ZZElement : public ::testing::Test {
protected:
    ZZElement()
    {
        d.SetzeAbmessungen(0, 0, 2, 1);
        d.BerechneMassenmatrix();
        d.BildeFormfunktionen();
    }
    // Value of a bilinear polynomial at (x, y).
    static double Wert(const Polynom& p, double x, double y)
    {
        return p.GibKoeff(0, 0) + p.GibKoeff(1, 0) * x + p.GibKoeff(0, 1) * y + p.GibKoeff(1, 1) * x * y;
    }
    ZZDaten d;
    const double E = 1000, nu = 0.25, t = 0.1;
    const double D = E / (1 - nu * nu), G = E / (2 * (1 + nu));
};

TEST_F(ZZElement, MassenmatrixUndFormfunktionen)
{
    const double ecken[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    for (int j = 0; j < 4; ++j) {
        double zeile = 0;
        for (int k = 0; k < 4; ++k) {
            zeile += d.GibAu(j, k);
            EXPECT_NEAR(d.GibAu(j, k), IntegralUeberRechteck(d.phiu[j] * d.phiu[k], 2, 1), 1e-15);
            EXPECT_NEAR(Wert(d.phiu[j], ecken[k][0], ecken[k][1]), j == k ? 1.0 : 0.0, 1e-15);
        }
        EXPECT_NEAR(zeile, 0.5, 1e-15);  // a b / 4
    }
    EXPECT_NEAR(d.GibAu(0, 0), 2.0 * 4 / 36, 1e-15);
    EXPECT_NEAR(d.GibAu(0, 2), 2.0 / 36, 1e-15);
    EXPECT_EQ(d.GibAu(4, 0), 0.0);
    EXPECT_EQ(d.GibAu(0, -1), 0.0);
    EXPECT_EQ(d.GibIinst(0, 3), 0.0);
    EXPECT_EQ(d.GibIinst(-1, 0), 0.0);
    EXPECT_EQ(d.GibPhiuKoeff(4, 0, 0), 0.0);
    EXPECT_EQ(d.GibPhiuKoeff(0, 2, 0), 0.0);
    EXPECT_EQ(d.GibPhiuKoeff(0, 1, 1), 0.5);  // xy / (a b)
}

// u = e0 x + c x y, v = f x y: exx = e0 + c y, eyy = f x, gxy = c x + f y.
TEST_F(ZZElement, SpannungspolynomeDesBilinearenFeldes)
{
    const double e0 = 0.003, c = 0.001, f = 0.002;
    const double u[4] = {0, 2 * e0, 2 * e0 + 2 * c, 0};
    const double v[4] = {0, 0, 2 * f, 0};
    Polynom s[3];
    d.BildeSpannungspolynome(E, nu, u, v, s);
    ErwarteKoeffizienten(s[0], {{D * e0, D * c}, {D * nu * f, 0}});
    ErwarteKoeffizienten(s[1], {{D * nu * e0, D * nu * c}, {D * f, 0}});
    ErwarteKoeffizienten(s[2], {{0, G * f}, {G * c, 0}});
}

// Uniform tension Sxx = 50: right-hand sides a quarter of the area each, the
// stress norm 50^2 a b; a recovered stress off by constants d0, d1, d2 gives
// t a b (d0^2 + d1^2 - 2 nu d0 d1 + 2 (1 + nu) d2^2) / E and a b (d0^2 + d1^2 + d2^2).
TEST_F(ZZElement, RechteSeiteNormenUndFehler)
{
    const double u[4] = {0, 0.1, 0.1, 0};
    const double v[4] = {0, 0, -0.0125, -0.0125};
    d.BerechneRechteSeite(E, nu, t, u, v);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(d.GibIinst(j, 0), 50 * 0.5, 1e-12);
        EXPECT_NEAR(d.GibIinst(j, 1), 0.0, 1e-12);
        EXPECT_NEAR(d.GibIinst(j, 2), 0.0, 1e-12);
    }
    EXPECT_NEAR(d.BerechneSpannungsnorm(E, nu, u, v), 2500.0 * 2, 1e-9);

    // The recovered stresses 50 + d0, d1, d2 as bilinear polynomials, as
    // constants and with degrees (2, 1): the same errors.
    const double d0 = 1.5, d1 = -0.5, d2 = 2.0;
    const double eeE = t * 2 * (d0 * d0 + d1 * d1 - 2 * nu * d0 * d1 + 2 * (1 + nu) * d2 * d2) / E;
    const double eeL2 = 2 * (d0 * d0 + d1 * d1 + d2 * d2);
    for (const auto& [gx, gy] : {std::pair{1u, 1u}, std::pair{0u, 0u}, std::pair{2u, 1u}}) {
        SCOPED_TRACE(std::to_string(gx) + ", " + std::to_string(gy));
        Polynom sigma[3] = {Polynom(gx, gy), Polynom(gx, gy), Polynom(gx, gy)};
        sigma[0].SetzeKonstante(50 + d0);
        sigma[1].SetzeKonstante(d1);
        sigma[2].SetzeKonstante(d2);
        EXPECT_NEAR(d.BerechneEnergiefehler(E, nu, t, u, v, sigma), eeE, 1e-15);
        EXPECT_EQ(d.GibEeENorm(), d.BerechneEnergiefehler(E, nu, t, u, v, sigma));
        EXPECT_NEAR(d.BerechneL2Fehler(E, nu, u, v, sigma), eeL2, 1e-12);
        // both at once: the same numbers
        const double e = d.GibEeENorm(), l = d.GibEeL2Norm();
        d.BerechneFehler(E, nu, t, u, v, sigma);
        EXPECT_EQ(d.GibEeENorm(), e);
        EXPECT_EQ(d.GibEeL2Norm(), l);
    }
    const double l2 = d.GibEeL2Norm();
    EXPECT_NEAR(d.BerechneRelL2Fehler(100.0, 20.0), l2 / 120.0, 1e-15);
    EXPECT_NEAR(d.BerechneXsiL2(0.1, 20.0, 100.0, 3), std::sqrt(l2) / (0.1 * std::sqrt(40.0)), 1e-13);
    // a level without stresses: no relative error and no marking value
    EXPECT_EQ(d.BerechneRelL2Fehler(0.0, 0.0), 0.0);
    EXPECT_EQ(d.BerechneXsiL2(0.1, 0.0, 0.0, 3), 0.0);
    // the element indicator of the residual kind is not formed here
    EXPECT_EQ(d.BerechneIndikator(E, nu, Elementlastsatz{}, Elementresiduensatz{}), 0.0);
}

} // namespace
