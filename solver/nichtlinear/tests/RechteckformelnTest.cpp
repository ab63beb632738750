// Stresses, residuals, line forces and energy product of the deformed
// rectangle, and the dual-problem formulas, against exact states: the finite
// stretch E1, rigid rotations, F1 with one corner moved, the zero primal state
// and differences of the element's own stress fields.
#include "Auswertung.h"
#include "Dualformeln.h"
#include "Elementmatrizen.h"
#include "Material.h"
#include "NlTestumgebung.h"
#include "Rechteckformeln.h"

#include <random>

namespace {

using RechteckformelnTest = NlTest;

constexpr double k_Pi = 3.141592653589793;
// Cauchy stress of E1: F11 S11 F11 / det F = 1.1 * 105 / mu.
const double k_SigmaE1 = 1.1 * 105.0 / k_MuE1;

const double k_Punkte[][2] = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.0}, {0.0, 1.0}, {1.0, 0.5}, {0.3, 0.8}};

// Displacement gradient of the bilinear field of element 1 (a x b rectangle
// from the origin) at (x, y), from the nodal values.
void Gradient(double x, double y, double (&H)[2][2])
{
    const double a = 2.0, b = 1.0;
    double u[5], v[5];
    for (int k = 1; k <= 4; ++k) {
        u[k] = U(g_Elemente[1].knoten[k]);
        v[k] = V(g_Elemente[1].knoten[k]);
    }
    H[0][0] = ((u[2] - u[1]) * (b - y) + (u[3] - u[4]) * y) / (a * b);
    H[0][1] = ((u[4] - u[1]) * (a - x) + (u[3] - u[2]) * x) / (a * b);
    H[1][0] = ((v[2] - v[1]) * (b - y) + (v[3] - v[4]) * y) / (a * b);
    H[1][1] = ((v[4] - v[1]) * (a - x) + (v[3] - v[2]) * x) / (a * b);
}

// Second Piola-Kirchhoff stress (S11, S22, S12) of the current state at (x, y).
void ZweitePiola(double x, double y, double (&S)[4])
{
    double H[2][2];
    Gradient(x, y, H);
    const double F[2][2] = {{1 + H[0][0], H[0][1]}, {H[1][0], 1 + H[1][1]}};
    const double eps[4] = {0, (F[0][0] * F[0][0] + F[1][0] * F[1][0] - 1) / 2,
                           (F[0][1] * F[0][1] + F[1][1] * F[1][1] - 1) / 2,
                           F[0][0] * F[0][1] + F[1][0] * F[1][1]};
    double D[4][4] = {};
    SetzeMaterialmatrix(D, 1);
    for (int i = 1; i <= 3; ++i)
        S[i] = D[i][1] * eps[1] + D[i][2] * eps[2] + D[i][3] * eps[3];
}

TEST_F(RechteckformelnTest, StreckungE1)
{
    LadeE1();
    for (const auto& p : k_Punkte) {
        const double x = p[0], y = p[1];
        EXPECT_NEAR(BerechneSpannungXXNl(1, x, y), 115.5, 1e-11);
        EXPECT_NEAR(BerechneSpannungXYNl(1, x, y), 0.0, 1e-11);
        EXPECT_NEAR(BerechneSpannungYXNl(1, x, y), 0.0, 1e-11);
        EXPECT_NEAR(BerechneSpannungYYNl(1, x, y), 0.0, 1e-11);
        EXPECT_NEAR(BerechneSpannungNl("Sxx", 1, x, y), 119.3197098961, 1e-9);
        EXPECT_NEAR(BerechneSpannungNl("Sxx", 1, x, y), k_SigmaE1, 1e-11);
        EXPECT_NEAR(BerechneSpannungNl("Syy", 1, x, y), 0.0, 1e-11);
        EXPECT_NEAR(BerechneSpannungNl("Sxy", 1, x, y), 0.0, 1e-11);
        EXPECT_EQ(BerechneSpannungNl("Syx", 1, x, y), 0.0);
        EXPECT_NEAR(BerechneRandkraftXNl(1, 1, 0, 2.0, y), 11.55, 1e-11);
        EXPECT_NEAR(BerechneRandkraftXNl(1, -1, 0, 0.0, y), -11.55, 1e-11);
        EXPECT_NEAR(BerechneRandkraftYNl(1, 1, 0, 2.0, y), 0.0, 1e-11);
        EXPECT_NEAR(BerechneRandkraftXNl(1, 0, 1, x, 1.0), 0.0, 1e-11);
    }
    EXPECT_NEAR(BerechneElementresiduumXNl(1), 0.0, 1e-11);
    EXPECT_NEAR(BerechneElementresiduumYNl(1), 0.0, 1e-11);
    // energy product t a b Pi11 u,x
    EXPECT_NEAR(BerechneEnergienormNl(1), 0.1 * 2.0 * 1.0 * 115.5 * 0.1, 1e-12);
}

TEST_F(RechteckformelnTest, StarreDrehungIstSpannungsfrei)
{
    for (double grad : {30.0, 90.0}) {
        LadeInTabellen(EinzelelementF1());
        const double c = std::cos(grad * k_Pi / 180.0), s = std::sin(grad * k_Pi / 180.0);
        SetzeZustand([&](double x, double y, double& u, double& v) {
            u = c * x - s * y - x + 0.3;
            v = s * x + c * y - y - 0.2;
        });
        for (const auto& p : k_Punkte) {
            const double x = p[0], y = p[1];
            for (double w : {BerechneSpannungXXNl(1, x, y), BerechneSpannungXYNl(1, x, y),
                             BerechneSpannungYXNl(1, x, y), BerechneSpannungYYNl(1, x, y),
                             BerechneSpannungNl("Sxx", 1, x, y), BerechneSpannungNl("Syy", 1, x, y),
                             BerechneSpannungNl("Sxy", 1, x, y), BerechneRandkraftXNl(1, 0.6, 0.8, x, y),
                             BerechneRandkraftYNl(1, 0.6, 0.8, x, y)})
                EXPECT_NEAR(w, 0.0, 1e-11) << grad;
        }
        EXPECT_NEAR(BerechneElementresiduumXNl(1), 0.0, 1e-11);
        EXPECT_NEAR(BerechneElementresiduumYNl(1), 0.0, 1e-11);
        EXPECT_NEAR(BerechneEnergienormNl(1), 0.0, 1e-12);
    }
}

// The Cauchy stress is Pi F^T / det F with Pi of the closed-form operations,
// at random states and points, for both laws.
TEST_F(RechteckformelnTest, CauchyAusErsterPiola)
{
    std::mt19937 zufall(17);
    std::uniform_real_distribution<double> w(-0.2, 0.2);
    for (int gesetz : {0, 1}) {
        Materialgesetz = gesetz;
        for (int fall = 0; fall < 4; ++fall) {
            LadeInTabellen(EinzelelementF1());
            SetzeZustand([&](double, double, double& u, double& v) {
                u = w(zufall);
                v = w(zufall);
            });
            for (const auto& p : k_Punkte) {
                const double x = p[0], y = p[1];
                double H[2][2];
                Gradient(x, y, H);
                const double F[2][2] = {{1 + H[0][0], H[0][1]}, {H[1][0], 1 + H[1][1]}};
                const double detF = F[0][0] * F[1][1] - F[0][1] * F[1][0];
                const double P[2][2] = {{BerechneSpannungXXNl(1, x, y), BerechneSpannungXYNl(1, x, y)},
                                        {BerechneSpannungYXNl(1, x, y), BerechneSpannungYYNl(1, x, y)}};
                auto sigma = [&](int i, int j) { return (P[i][0] * F[j][0] + P[i][1] * F[j][1]) / detF; };
                EXPECT_NEAR(BerechneSpannungNl("Sxx", 1, x, y), sigma(0, 0), 1e-10);
                EXPECT_NEAR(BerechneSpannungNl("Syy", 1, x, y), sigma(1, 1), 1e-10);
                EXPECT_NEAR(BerechneSpannungNl("Sxy", 1, x, y), sigma(0, 1), 1e-10);
                EXPECT_NEAR(sigma(0, 1), sigma(1, 0), 1e-10);  // the Cauchy stress is symmetric
            }
        }
    }
}

// F1 with node 3 moved by (0.1, 0.05): the residuals in closed form.
TEST_F(RechteckformelnTest, ResiduenEinerVerschobenenEcke)
{
    LadeInTabellen(EinzelelementF1());
    g_Knotenergebnis[3].verformung[1] = 0.1;
    g_Knotenergebnis[3].verformung[2] = 0.05;
    EXPECT_NEAR(BerechneElementresiduumXNl(1), -2.35, 1e-12);
    EXPECT_NEAR(BerechneElementresiduumYNl(1), -3.675, 1e-12);
    // the linear element's residuals of the same state
    EXPECT_NEAR(BerechneElementresiduumX(1), -5.0 / 3.0, 1e-12);
    EXPECT_NEAR(BerechneElementresiduumY(1), -10.0 / 3.0, 1e-12);
    // energy product: exact, not the 2 x 2 Gauss value 0.914091435185
    EXPECT_NEAR(BerechneEnergienormNl(1), 0.914189814815, 1e-12);
}

TEST_F(RechteckformelnTest, ResiduumIstMinusDivergenz)
{
    // Mean over the corners of -t div Pi, against central differences of the
    // stress members at the corners (the closed form extends past the element).
    std::mt19937 zufall(99);
    std::uniform_real_distribution<double> w(-0.2, 0.2);
    LadeInTabellen(EinzelelementF1());
    SetzeZustand([&](double, double, double& u, double& v) {
        u = w(zufall);
        v = w(zufall);
    });
    const double h = 1e-5;
    double rx = 0.0, ry = 0.0;
    for (int k = 1; k <= 4; ++k) {
        const double x = k_Punkte[k - 1][0], y = k_Punkte[k - 1][1];
        rx += (BerechneSpannungXXNl(1, x + h, y) - BerechneSpannungXXNl(1, x - h, y)) / (2 * h) +
              (BerechneSpannungXYNl(1, x, y + h) - BerechneSpannungXYNl(1, x, y - h)) / (2 * h);
        ry += (BerechneSpannungYXNl(1, x + h, y) - BerechneSpannungYXNl(1, x - h, y)) / (2 * h) +
              (BerechneSpannungYYNl(1, x, y + h) - BerechneSpannungYYNl(1, x, y - h)) / (2 * h);
    }
    EXPECT_NEAR(BerechneElementresiduumXNl(1), -0.1 * rx / 4, 1e-6);
    EXPECT_NEAR(BerechneElementresiduumYNl(1), -0.1 * ry / 4, 1e-6);
}

TEST_F(RechteckformelnTest, EnergieproduktKleinerVerschiebungen)
{
    // d.K.d of the linear element for small displacements; the thickness
    // scales the whole value.
    LadeInTabellen(EinzelelementF1());
    const double d[9] = {0, 1e-4, -2e-4, 3e-4, 1e-4, -1e-4, 4e-4, 2e-4, -3e-4};
    for (int k = 1; k <= 4; ++k) {
        g_Knotenergebnis[k].verformung[1] = d[2 * k - 1];
        g_Knotenergebnis[k].verformung[2] = d[2 * k];
    }
    BerechneElementsteifigkeit(1, KonformesElement);
    double dKd = 0.0;
    for (int a = 1; a <= 8; ++a)
        for (int b = 1; b <= 8; ++b)
            dKd += d[a] * g_Elemente[1].esm[a][b] * d[b];
    const double wert = BerechneEnergienormNl(1);
    EXPECT_NEAR(wert, dKd, 1e-3 * dKd);
    g_Elemente[1].t = 0.2;
    EXPECT_NEAR(BerechneEnergienormNl(1), 2.0 * wert, 1e-15);
}

// Zero primal displacements: the dual stress is the linear stress of the
// dual field, the residuals the constant closed forms.
TEST_F(RechteckformelnTest, DualOhnePrimaleVerschiebung)
{
    std::mt19937 zufall(5);
    std::uniform_real_distribution<double> w(-0.01, 0.01);
    LadeInTabellen(EinzelelementF1());
    SetzeZustand([&](double, double, double& u, double& v) {
        u = w(zufall);
        v = w(zufall);
    });
    for (bool leer : {true, false}) {
        if (leer)
            PrimaleVerschiebungen.clear();
        else
            PrimaleVerschiebungen.assign(9, 0.0);
        double D[4][4] = {};
        SetzeMaterialmatrix(D, 1);
        const double a = 2.0, b = 1.0, t = 0.1;
        const double dv = V(1) - V(2) + V(3) - V(4), du_ = U(1) - U(2) + U(3) - U(4);
        EXPECT_NEAR(BerechneElementresiduumXDual(1), -t * (D[1][2] + D[3][3]) * dv / (a * b), 1e-12);
        EXPECT_NEAR(BerechneElementresiduumYDual(1), -t * (D[2][1] + D[3][3]) * du_ / (a * b), 1e-12);
        for (const auto& p : k_Punkte) {
            const SSpannung s = BerechneSpannungen(1, p[0], p[1]);
            EXPECT_NEAR(BerechneSpannungXXDual(1, p[0], p[1]), s.Sxx, 1e-12);
            EXPECT_NEAR(BerechneSpannungYYDual(1, p[0], p[1]), s.Syy, 1e-12);
            EXPECT_NEAR(BerechneSpannungXYDual(1, p[0], p[1]), s.Sxy, 1e-12);
            EXPECT_NEAR(BerechneRandkraftXDual(1, 0.6, -0.8, p[0], p[1]), BerechneRandkraftX(1, 0.6, -0.8, p[0], p[1]),
                        1e-13);
            EXPECT_NEAR(BerechneRandkraftYDual(1, 0.6, -0.8, p[0], p[1]), BerechneRandkraftY(1, 0.6, -0.8, p[0], p[1]),
                        1e-13);
        }
    }
}

TEST_F(RechteckformelnTest, DualAufVerformterKonfiguration)
{
    LadeInTabellen(EinzelelementF1());
    // primal: stretch 1.1 in x, so the deformed element is 2.2 x 1; dual
    // field u = X (spatial x of the deformed element, 1.1 x): du/dX = 1.
    PrimaleVerschiebungen.assign(9, 0.0);
    for (int k = 1; k <= 4; ++k) {
        PrimaleVerschiebungen[2 * k - 1] = 0.1 * g_Knoten[k].x;
        g_Knotenergebnis[k].verformung[1] = 1.1 * g_Knoten[k].x;
    }
    double D[4][4] = {};
    SetzeMaterialmatrix(D, 1);
    EXPECT_NEAR(BerechneSpannungXXDual(1, 0.7, 0.2), D[1][1], 1e-10);
    EXPECT_NEAR(BerechneSpannungYYDual(1, 0.7, 0.2), D[2][1], 1e-10);
    EXPECT_NEAR(BerechneSpannungXYDual(1, 0.7, 0.2), 0.0, 1e-10);
    EXPECT_NEAR(BerechneElementresiduumXDual(1), 0.0, 1e-10);

    // a distorted primal state: the residual at the first node is -t div sigma,
    // against central differences of the dual stress members
    std::mt19937 zufall(8);
    std::uniform_real_distribution<double> w(-0.15, 0.15);
    for (int d = 1; d <= 8; ++d)
        PrimaleVerschiebungen[d] = w(zufall);
    SetzeZustand([&](double, double, double& u, double& v) {
        u = w(zufall);
        v = w(zufall);
    });
    const double h = 1e-5;
    const double dsxx = (BerechneSpannungXXDual(1, h, 0) - BerechneSpannungXXDual(1, -h, 0)) / (2 * h);
    const double dsxyY = (BerechneSpannungXYDual(1, 0, h) - BerechneSpannungXYDual(1, 0, -h)) / (2 * h);
    const double dsxyX = (BerechneSpannungXYDual(1, h, 0) - BerechneSpannungXYDual(1, -h, 0)) / (2 * h);
    const double dsyy = (BerechneSpannungYYDual(1, 0, h) - BerechneSpannungYYDual(1, 0, -h)) / (2 * h);
    EXPECT_NEAR(BerechneElementresiduumXDual(1), -0.1 * (dsxx + dsxyY), 1e-6);
    EXPECT_NEAR(BerechneElementresiduumYDual(1), -0.1 * (dsxyX + dsyy), 1e-6);
}

TEST_F(RechteckformelnTest, DualePunktlast)
{
    LadeInTabellen(EinzelelementF1());
    // zero state: the linear stress of the pattern, D B0 q
    std::mt19937 zufall(3);
    std::uniform_real_distribution<double> w(-1.0, 1.0);
    double q[9] = {};
    for (int a = 1; a <= 8; ++a)
        q[a] = w(zufall);
    double lin[6][3];
    for (int k = 1; k <= 4; ++k) {
        g_Knotenergebnis[k].verformung[1] = q[2 * k - 1];
        g_Knotenergebnis[k].verformung[2] = q[2 * k];
    }
    for (int i = 0; i < 6; ++i) {
        const SSpannung s = BerechneSpannungen(1, k_Punkte[i][0], k_Punkte[i][1]);
        lin[i][0] = s.Sxx;
        lin[i][1] = s.Syy;
        lin[i][2] = s.Sxy;
    }
    SetzeZustand([](double, double, double& u, double& v) { u = v = 0.0; });
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(BerechneDualPunktwert("Sxx", 1, k_Punkte[i][0], k_Punkte[i][1], q), lin[i][0], 1e-11);
        EXPECT_NEAR(BerechneDualPunktwert("Syy", 1, k_Punkte[i][0], k_Punkte[i][1], q), lin[i][1], 1e-11);
        EXPECT_NEAR(BerechneDualPunktwert("Sxy", 1, k_Punkte[i][0], k_Punkte[i][1], q), lin[i][2], 1e-11);
    }

    // a deformed state: the derivative of S in the direction q
    double zustand[9] = {};
    for (int a = 1; a <= 8; ++a)
        zustand[a] = 0.2 * w(zufall);
    auto setze = [&](double s) {
        for (int k = 1; k <= 4; ++k) {
            g_Knotenergebnis[k].verformung[1] = zustand[2 * k - 1] + s * q[2 * k - 1];
            g_Knotenergebnis[k].verformung[2] = zustand[2 * k] + s * q[2 * k];
        }
    };
    const double h = 1e-6;
    const char* namen[4] = {"", "Sxx", "Syy", "Sxy"};
    for (const auto& p : k_Punkte) {
        double Sp[4], Sm[4];
        setze(h);
        ZweitePiola(p[0], p[1], Sp);
        setze(-h);
        ZweitePiola(p[0], p[1], Sm);
        setze(0.0);
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(BerechneDualPunktwert(namen[i], 1, p[0], p[1], q), (Sp[i] - Sm[i]) / (2 * h), 1e-5);
    }
    for (const char* name : {"sxx", "SXX", "Syx", "SxxI", ""})
        EXPECT_EQ(BerechneDualPunktwert(name, 1, 1.0, 0.5, q), 0.0) << name;
}

TEST_F(RechteckformelnTest, DualesSchnittintegral)
{
    LadeInTabellen(EinzelelementF1());
    // zero state, q = e3 (u of node 2): D11 b / (2 a) = 800/3 on every vertical cut
    double e3[9] = {};
    e3[3] = 1.0;
    for (double x : {0.0, 0.5, 1.3, 2.0})
        EXPECT_NEAR(BerechneDualSchnittintegral("SxxI", 1, x, 0.0, e3), 800.0 / 3.0, 1e-11) << x;

    // a deformed state: the integrals of the point values along the cut
    // (Simpson's rule is exact for the quadratic integrand)
    std::mt19937 zufall(21);
    std::uniform_real_distribution<double> w(-0.2, 0.2);
    SetzeZustand([&](double, double, double& u, double& v) {
        u = w(zufall);
        v = w(zufall);
    });
    double q[9] = {};
    for (int a = 1; a <= 8; ++a)
        q[a] = 5.0 * w(zufall);
    auto simpson = [&](const char* name, bool senkrecht, double lage) {
        const double L = senkrecht ? 1.0 : 2.0;
        auto f = [&](double s) {
            return senkrecht ? BerechneDualPunktwert(name, 1, lage, s, q) : BerechneDualPunktwert(name, 1, s, lage, q);
        };
        return L / 6.0 * (f(0.0) + 4.0 * f(L / 2.0) + f(L));
    };
    EXPECT_NEAR(BerechneDualSchnittintegral("SxxI", 1, 0.7, 0.0, q), simpson("Sxx", true, 0.7), 1e-10);
    EXPECT_NEAR(BerechneDualSchnittintegral("SxyI", 1, 0.7, 0.0, q), simpson("Sxy", true, 0.7), 1e-10);
    EXPECT_NEAR(BerechneDualSchnittintegral("SyyI", 1, 0.0, 0.4, q), simpson("Syy", false, 0.4), 1e-10);
    EXPECT_NEAR(BerechneDualSchnittintegral("SyxI", 1, 0.0, 0.4, q), simpson("Sxy", false, 0.4), 1e-10);
    // only the coordinate that fixes the cut is read
    EXPECT_EQ(BerechneDualSchnittintegral("SxxI", 1, 0.7, 0.0, q), BerechneDualSchnittintegral("SxxI", 1, 0.7, 0.9, q));
    for (const char* name : {"sxxI", "SXXI", "Sxx", "SxxI ", ""})
        EXPECT_EQ(BerechneDualSchnittintegral(name, 1, 0.7, 0.4, q), 0.0) << name;
}

} // namespace
