/*
 * Checks the stiffness matrix and the equivalent nodal loads of a single rectangular element
 * against values found independently: hand calculation, rigid-body conditions and a numerical
 * integration. Each test loads the element into the global tables with EinElement, runs the
 * calculation for element 1 and reads the result back from g_Elemente or g_Elementlast. Matrix and
 * load vector are 1-based, with u of node i at 2i-1 and v at 2i.
 */
#include "Elementmatrizen.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"

#include <cmath>

namespace {

using ElementTest = SolverTest;

// One element over [0, a] x [0, b].
void EinElement(double a, double b, double E, double nu, double t)
{
    // The corners are entered counter-clockwise from the lower left, so side 1 is the lower and
    // side 2 the right one, as the load test expects.
    CPositionsbau p;
    p.NeuerKnoten(0, 0);
    p.NeuerKnoten(a, 0);
    p.NeuerKnoten(a, b);
    p.NeuerKnoten(0, b);
    p.NeuesElement(1, 2, 3, 4, E, nu, t);
    LadeInTabellen(p);
}

// With c = E t/(1-nu²) = 106.67, the conforming k11 is c (b/(3a) + (1-nu) a/(6b)) = 106.67 * (1/6
// + 1/4) = 400/9. The nonconforming one has 4 and 8 in place of 3 and 6: 106.67 * (1/8 + 3/16) =
// 100/3. k12 = c (1+nu)/8 = 50/3 in both.
TEST_F(ElementTest, HandgerechneteEintraege)
{
    struct Fall {
        int variante;
        double k11, k13, k12;
    } faelle[] = {
        {KonformesElement, 400.0 / 9.0, -40.0 / 9.0, 50.0 / 3.0},
        {NichtkonformesElement, 100.0 / 3.0, 20.0 / 3.0, 50.0 / 3.0},
    };
    for (const auto& f : faelle) {
        EinElement(2.0, 1.0, 1000.0, 0.25, 0.1);
        BerechneElementsteifigkeit(1, f.variante);
        const auto& k = g_Elemente[1].esm;
        EXPECT_NEAR(k[1][1], f.k11, 1e-12) << f.variante;
        EXPECT_NEAR(k[1][3], f.k13, 1e-12) << f.variante;
        EXPECT_NEAR(k[1][2], f.k12, 1e-12) << f.variante;
        // the diagonal of the v degrees of freedom: c (a/(3b) + (1-nu) b/(6a)) for variant 1
        const double c = 1000.0 * 0.1 / (1.0 - 0.0625);
        const double k22 = f.variante == 1 ? c * (2.0 / 3.0 + 0.75 / 12.0) : c * (2.0 / 4.0 + 0.75 / 16.0);
        EXPECT_NEAR(k[2][2], k22, 1e-12);
    }
}

// For a square with nu = 0 the side length cancels out. k11 is E t (1/3 + 1/6) = 300 for the
// conforming and E t (1/4 + 1/8) = 225 for the nonconforming element, and k12 is E t/8 = 75.
TEST_F(ElementTest, QuadratOhneQuerdehnung)
{
    const double E = 2000.0, t = 0.3;
    EinElement(1.5, 1.5, E, 0.0, t);
    BerechneElementsteifigkeit(1, KonformesElement);
    EXPECT_NEAR(g_Elemente[1].esm[1][1], E * t / 2.0, 1e-12);
    EXPECT_NEAR(g_Elemente[1].esm[1][2], E * t / 8.0, 1e-12);
    BerechneElementsteifigkeit(1, NichtkonformesElement);
    EXPECT_NEAR(g_Elemente[1].esm[1][1], 3.0 * E * t / 8.0, 1e-12);
}

TEST_F(ElementTest, SymmetrischUndStarrkoerperfrei)
{
    for (int variante : {KonformesElement, NichtkonformesElement}) {
        EinElement(2.0, 1.0, 1000.0, 0.25, 0.1);
        BerechneElementsteifigkeit(1, variante);
        const auto& k = g_Elemente[1].esm;
        for (int i = 1; i <= 8; ++i) {
            // Moving all nodes by the same amount in x or y must cause no force, so in each row
            // the u columns and the v columns must each add up to zero.
            double uSumme = 0.0, vSumme = 0.0;
            for (int j = 1; j <= 8; ++j) {
                EXPECT_EQ(k[i][j], k[j][i]);  // exactly symmetric
                (j % 2 ? uSumme : vSumme) += k[i][j];
            }
            EXPECT_NEAR(uSumme, 0.0, 1e-12) << variante << " Zeile " << i;
            EXPECT_NEAR(vSumme, 0.0, 1e-12) << variante << " Zeile " << i;
        }
        // Row and column 0 are unused and have to stay zero.
        for (int i = 0; i <= 8; ++i) {
            EXPECT_EQ(k[0][i], 0.0);
            EXPECT_EQ(k[i][0], 0.0);
        }
    }
    // u-v couplings agree between the variants
    EinElement(2.0, 1.0, 1000.0, 0.25, 0.1);
    BerechneElementsteifigkeit(1, KonformesElement);
    auto k1 = g_Elemente[1].esm;
    BerechneElementsteifigkeit(1, NichtkonformesElement);
    for (int i = 1; i <= 8; i += 2)
        for (int j = 2; j <= 8; j += 2)
            EXPECT_EQ(k1[i][j], g_Elemente[1].esm[i][j]);
}

// Two points per direction integrate the products of the bilinear derivatives exactly on a
// rectangle, so the reference differs from the conforming matrix by rounding only.
TEST_F(ElementTest, KonformeMatrixIstDieGaussintegrierte)
{
    // 2 x 2 Gauss integration of B^T D B for the bilinear rectangle.
    const double a = 2.0, b = 1.0, E = 1000.0, nu = 0.25, t = 0.1;
    EinElement(a, b, E, nu, t);
    BerechneElementsteifigkeit(1, KonformesElement);
    const double xi[5] = {0, -1, 1, 1, -1}, eta[5] = {0, -1, -1, 1, 1};
    const double g = 1.0 / std::sqrt(3.0);
    double ref[9][9] = {};
    const double D = E / (1 - nu * nu);
    for (double gx : {-g, g}) {
        for (double gy : {-g, g}) {
            double B[4][9] = {};
            for (int i = 1; i <= 4; ++i) {
                // Derivatives of the shape function (1 + xi_i xi)(1 + eta_i eta)/4; the factors
                // 2/a and 2/b from the mapping to the unit square turn the 4 into 2a and 2b.
                const double dx = xi[i] * (1 + eta[i] * gy) / (2 * a);
                const double dy = eta[i] * (1 + xi[i] * gx) / (2 * b);
                B[1][2 * i - 1] = dx;
                B[2][2 * i] = dy;
                B[3][2 * i - 1] = dy;
                B[3][2 * i] = dx;
            }
            // Plane stress law: the shear term D (1-nu)/2 is 400 here, equal to E/(2(1+nu)). The
            // thickness enters only with the integration weight.
            const double Dm[4][4] = {{0, 0, 0, 0}, {0, D, D * nu, 0}, {0, D * nu, D, 0}, {0, 0, 0, D * (1 - nu) / 2}};
            for (int r = 1; r <= 8; ++r)
                for (int s = 1; s <= 8; ++s) {
                    double w = 0.0;
                    for (int p = 1; p <= 3; ++p)
                        for (int q = 1; q <= 3; ++q)
                            w += B[p][r] * Dm[p][q] * B[q][s];
                    // The Gauss weights are 1, which leaves the area ratio a b/4 = 0.5.
                    ref[r][s] += w * t * a * b / 4.0;
                }
        }
    }
    for (int r = 1; r <= 8; ++r)
        for (int s = 1; s <= 8; ++s)
            EXPECT_NEAR(g_Elemente[1].esm[r][s], ref[r][s], 1e-10) << r << "," << s;
}

// The area load of 10 on 2 m² gives 20, a quarter of it per node. The edge loads go half to each
// end: 4 * 2 m / 2 = 4 in x at nodes 1 and 2, and -6 * 1 m / 2 = -3 in y at nodes 2 and 3.
TEST_F(ElementTest, AequivalenteKnotenlasten)
{
    EinElement(2.0, 1.0, 1000.0, 0.25, 0.1);
    g_Elementlast[1].flaechenlast[1] = 10.0;
    BerechneElementlasten(1, 2.0, 1.0);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(g_Elementlast[1].knotenkraft[2 * i - 1], 5.0);
        EXPECT_DOUBLE_EQ(g_Elementlast[1].knotenkraft[2 * i], 0.0);
    }
    // Clears the area load, which would otherwise add 5 to each x component.
    g_Elementlast[1] = Elementlastsatz{};
    g_Elementlast[1].kantenlast[1][1] = 4.0;   // along the lower side, 2 m
    g_Elementlast[1].kantenlast[2][2] = -6.0;  // right side, 1 m
    BerechneElementlasten(1, 2.0, 1.0);
    const double erwartet[9] = {0, 4.0, 0.0, 4.0, -3.0, 0.0, -3.0, 0.0, 0.0};
    for (int k = 1; k <= 8; ++k)
        EXPECT_DOUBLE_EQ(g_Elementlast[1].knotenkraft[k], erwartet[k]) << k;

    g_Elementlast[1] = Elementlastsatz{};
    g_Elementlast[1].knotenkraft[3] = 77.0;  // stale work values are overwritten
    BerechneElementlasten(1, 2.0, 1.0);
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(g_Elementlast[1].knotenkraft[k], 0.0);
}

} // namespace
