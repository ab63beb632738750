// Internal forces and tangent of the total-Lagrangian element: the linear
// element at zero displacement, a homogeneous stretch, rigid rotations, the
// derivatives of the strain energy on a skewed element, and the patch test on
// a distorted mesh in a finite homogeneous deformation.
#include "Element.h"
#include "Elementmatrizen.h"
#include "Material.h"
#include "NlTestumgebung.h"

#include <random>

namespace {

using ElementTest = NlTest;

constexpr double k_Pi = 3.141592653589793;

struct SGeometrie {
    double X[5], Y[5];
};

const SGeometrie k_F1 = {{0, 0, 2, 2, 0}, {0, 0, 0, 1, 1}};
const SGeometrie k_Schief = {{0, 0.0, 2.2, 2.6, 0.4}, {0, 0.0, 0.3, 1.9, 1.2}};

// Strain energy of the element with 2 x 2 Gauss points, formed independently
// of the element: F from the current corner positions, E = (F^T F - I) / 2,
// in long double.
long double Energie(const SGeometrie& g, const double d[9], const double (&D)[4][4], double t)
{
    const long double q = 1.0L / std::sqrt(3.0L);
    const long double xi[4] = {-q, q, -q, q}, eta[4] = {-q, -q, q, q};
    const long double sx[5] = {0, -1, 1, 1, -1}, sy[5] = {0, -1, -1, 1, 1};
    long double W = 0.0L;
    for (int p = 0; p < 4; ++p) {
        long double Nxi[5], Neta[5];
        for (int k = 1; k <= 4; ++k) {
            Nxi[k] = sx[k] * (1 + sy[k] * eta[p]) / 4;
            Neta[k] = sy[k] * (1 + sx[k] * xi[p]) / 4;
        }
        // reference and current Jacobians over (xi, eta)
        long double J[2][2] = {}, j[2][2] = {};
        for (int k = 1; k <= 4; ++k) {
            const long double X = g.X[k], Y = g.Y[k], x = X + d[2 * k - 1], y = Y + d[2 * k];
            J[0][0] += X * Nxi[k];
            J[0][1] += X * Neta[k];
            J[1][0] += Y * Nxi[k];
            J[1][1] += Y * Neta[k];
            j[0][0] += x * Nxi[k];
            j[0][1] += x * Neta[k];
            j[1][0] += y * Nxi[k];
            j[1][1] += y * Neta[k];
        }
        const long double detJ = J[0][0] * J[1][1] - J[0][1] * J[1][0];
        const long double Ji[2][2] = {{J[1][1] / detJ, -J[0][1] / detJ}, {-J[1][0] / detJ, J[0][0] / detJ}};
        long double F[2][2] = {};
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                for (int c = 0; c < 2; ++c)
                    F[a][b] += j[a][c] * Ji[c][b];
        long double C[2][2] = {};
        for (int a = 0; a < 2; ++a)
            for (int b = 0; b < 2; ++b)
                for (int c = 0; c < 2; ++c)
                    C[a][b] += F[c][a] * F[c][b];
        const long double eps[4] = {0, (C[0][0] - 1) / 2, (C[1][1] - 1) / 2, C[0][1]};
        long double eDe = 0.0L;
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b)
                eDe += eps[a] * D[a][b] * eps[b];
        W += eDe / 2 * t * detJ;
    }
    return W;
}

void Kraefte(const SGeometrie& g, const double d[9], const double (&D)[4][4], double t, double (&f)[9],
             double (*K)[9] = nullptr)
{
    NlElement(g.X, g.Y, d, D, t, f, K);
}

double Betrag(const double* v, int n)
{
    double s = 0.0;
    for (int i = 1; i <= n; ++i)
        s += v[i] * v[i];
    return std::sqrt(s);
}

TEST_F(ElementTest, NullzustandIstDasLineareElement)
{
    LadeInTabellen(EinzelelementF1());
    BerechneElementsteifigkeit(1, KonformesElement);
    double D[4][4] = {};
    SetzeMaterialmatrix(D, 1000.0, 0.25, 0);
    const double d[9] = {};
    double f[9], K[9][9];
    Kraefte(k_F1, d, D, 0.1, f, K);
    for (int a = 1; a <= 8; ++a) {
        EXPECT_EQ(f[a], 0.0);
        for (int b = 1; b <= 8; ++b)
            EXPECT_NEAR(K[a][b], g_Elemente[1].esm[a][b], 1e-12) << a << " " << b;
    }
    // hand values of the exactly integrated rectangle
    EXPECT_NEAR(K[1][1], 400.0 / 9.0, 1e-12);
    EXPECT_NEAR(K[1][2], 50.0 / 3.0, 1e-12);
    EXPECT_NEAR(K[1][3], -40.0 / 9.0, 1e-12);
}

TEST_F(ElementTest, HomogeneStreckungE1)
{
    // Pi11 = F11 S11 = 1.1 * 105 = 115.5; the right side (b = 1, t = 0.1)
    // carries Pi11 t b = 11.55, half at each node.
    double D[4][4] = {};
    SetzeMaterialmatrix(D, 1000.0, 0.3, 0);
    double d[9] = {};
    for (int k = 1; k <= 4; ++k) {
        d[2 * k - 1] = 0.1 * k_F1.X[k];
        d[2 * k] = (k_MuE1 - 1.0) * k_F1.Y[k];
    }
    double f[9];
    Kraefte(k_F1, d, D, 0.1, f);
    const double soll[9] = {0, -5.775, 0, 5.775, 0, 5.775, 0, -5.775, 0};
    for (int a = 1; a <= 8; ++a)
        EXPECT_NEAR(f[a], soll[a], 1e-12) << a;
}

TEST_F(ElementTest, StarreDrehung)
{
    double D[4][4] = {};
    SetzeMaterialmatrix(D, 1000.0, 0.25, 0);
    for (double grad : {30.0, 90.0}) {
        const double c = std::cos(grad * k_Pi / 180.0), s = std::sin(grad * k_Pi / 180.0);
        double d[9] = {}, wNeu[9] = {}, wAlt[9] = {};
        for (int k = 1; k <= 4; ++k) {
            const double X = k_F1.X[k], Y = k_F1.Y[k];
            const double x = c * X - s * Y, y = s * X + c * Y;
            d[2 * k - 1] = x - X;
            d[2 * k] = y - Y;
            wNeu[2 * k - 1] = -y;  // infinitesimal rotation of the rotated nodes
            wNeu[2 * k] = x;
            wAlt[2 * k - 1] = -Y;  // ... and of the reference nodes
            wAlt[2 * k] = X;
        }
        double f[9], K[9][9];
        Kraefte(k_F1, d, D, 0.1, f, K);
        EXPECT_LT(Betrag(f, 8), 1e-12) << grad;
        double kwNeu[9] = {}, kwAlt[9] = {};
        for (int a = 1; a <= 8; ++a)
            for (int b = 1; b <= 8; ++b) {
                kwNeu[a] += K[a][b] * wNeu[b];
                kwAlt[a] += K[a][b] * wAlt[b];
            }
        EXPECT_LT(Betrag(kwNeu, 8), 1e-11) << grad;
        EXPECT_GT(Betrag(kwAlt, 8), 1.0) << grad;
    }
}

// f and K are the first and second derivatives of the strain energy: central
// differences of the energy (for f) and of f (for K) on a skewed element
// with random displacements, for both material laws.
TEST_F(ElementTest, AbleitungenDerEnergie)
{
    std::mt19937 zufall(4711);
    std::uniform_real_distribution<double> verteilung(-0.15, 0.15);
    for (int gesetz : {0, 1}) {
        double D[4][4] = {};
        SetzeMaterialmatrix(D, 1000.0, 0.3, gesetz);
        for (int wiederholung = 0; wiederholung < 3; ++wiederholung) {
            double d[9] = {};
            for (int a = 1; a <= 8; ++a)
                d[a] = verteilung(zufall);
            double f[9], K[9][9];
            Kraefte(k_Schief, d, D, 0.1, f, K);
            const double h = 1e-5;
            for (int a = 1; a <= 8; ++a) {
                double dp[9], dm[9];
                std::copy(d, d + 9, dp);
                std::copy(d, d + 9, dm);
                dp[a] += h;
                dm[a] -= h;
                const double fd = static_cast<double>((Energie(k_Schief, dp, D, 0.1) - Energie(k_Schief, dm, D, 0.1)) /
                                                      (2.0L * h));
                EXPECT_NEAR(f[a], fd, 1e-6 * std::max(1.0, std::fabs(fd))) << gesetz << " f " << a;
                double fp[9], fm[9];
                Kraefte(k_Schief, dp, D, 0.1, fp);
                Kraefte(k_Schief, dm, D, 0.1, fm);
                for (int b = 1; b <= 8; ++b) {
                    const double kd = (fp[b] - fm[b]) / (2.0 * h);
                    EXPECT_NEAR(K[b][a], kd, 1e-6 * std::max(1.0, std::fabs(kd))) << gesetz << " K " << b << a;
                    EXPECT_EQ(K[a][b], K[b][a]);
                }
            }
        }
    }
    // the two laws differ
    double D0[4][4] = {}, D1[4][4] = {};
    SetzeMaterialmatrix(D0, 1000.0, 0.3, 0);
    SetzeMaterialmatrix(D1, 1000.0, 0.3, 1);
    const double d[9] = {0, 0.01, 0.02, 0.1, -0.03, 0.12, 0.05, -0.02, 0.04};
    double f0[9], f1[9];
    Kraefte(k_Schief, d, D0, 0.1, f0);
    Kraefte(k_Schief, d, D1, 0.1, f1);
    EXPECT_GT(std::fabs(f0[3] - f1[3]), 1e-3);
}

// A distorted 3 x 2 mesh in a finite homogeneous deformation u = (F - I) X:
// the strain is the same everywhere, so the forces at the two interior nodes
// cancel; the global routines add into InnereKraefte and fill esm.
TEST_F(ElementTest, PatchtestVerzerrtesNetz)
{
    for (int gesetz : {0, 1}) {
        TabellenZuruecksetzen();
        CPositionsbau p = CPositionsbau::Gitternetz({0.0, 1.0, 2.0, 3.0}, {0.0, 1.0, 2.0}, 1000.0, 0.3, 0.1);
        LadeInTabellen(p);
        g_Knoten[6].x += 0.23;  // interior nodes (1, 1) and (2, 1)
        g_Knoten[6].y -= 0.17;
        g_Knoten[7].x -= 0.19;
        g_Knoten[7].y += 0.21;
        Materialgesetz = gesetz;
        const double F[2][2] = {{1.2, 0.3}, {-0.1, 0.9}};
        SetzeZustand([&](double x, double y, double& u, double& v) {
            u = (F[0][0] - 1.0) * x + F[0][1] * y;
            v = F[1][0] * x + (F[1][1] - 1.0) * y;
        });
        InnereKraefte.assign(2 * 12 + 1, 0.0);
        for (int e = 1; e <= 6; ++e) {
            int fhg[9];
            ElementFreiheitsgrade(e, fhg);
            if (e % 2 == 0)
                BerechneTangentenmatrix(e, fhg);
            else
                BerechneInnereKraefte(e, fhg);
        }
        for (int k : {6, 7}) {
            EXPECT_NEAR(InnereKraefte[2 * k - 1], 0.0, 1e-11) << gesetz << " " << k;
            EXPECT_NEAR(InnereKraefte[2 * k], 0.0, 1e-11) << gesetz << " " << k;
        }
        EXPECT_GT(std::fabs(InnereKraefte[1]), 1.0);
        EXPECT_NE(g_Elemente[2].esm[1][1], 0.0);
        EXPECT_EQ(g_Elemente[1].esm[1][1], 0.0);  // forces only: no tangent written
        // equilibrium of the whole mesh
        double sx = 0.0, sy = 0.0;
        for (int k = 1; k <= 12; ++k) {
            sx += InnereKraefte[2 * k - 1];
            sy += InnereKraefte[2 * k];
        }
        EXPECT_NEAR(sx, 0.0, 1e-11);
        EXPECT_NEAR(sy, 0.0, 1e-11);
    }
}

} // namespace
