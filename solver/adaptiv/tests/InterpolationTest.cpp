// Bilinear interpolation of the displacements in an element of the tables.
#include "Interpolation.h"
#include "Tabellen.h"

#include <gtest/gtest.h>

namespace {

class InterpolationTest : public ::testing::Test {
protected:
    // Element 1: corners (1,2) (4,2) (4,4) (1,4); displacement field
    // u = 0.1 + 0.2 s + 0.3 r + 0.4 s r, v = -0.5 + s r (s, r measured from
    // corner 1): bilinear, so interpolation reproduces it everywhere.
    InterpolationTest()
    {
        TabellenZuruecksetzen();
        g_Info.AnzKnoten = 4;
        g_Info.AnzElemente = 1;
        const double xs[5] = {0, 1, 4, 4, 1};
        const double ys[5] = {0, 2, 2, 4, 4};
        for (int k = 1; k <= 4; ++k) {
            g_Knoten[k].x = xs[k];
            g_Knoten[k].y = ys[k];
            g_Knotenergebnis[k].verformung[1] = U(xs[k] - 1, ys[k] - 2);
            g_Knotenergebnis[k].verformung[2] = V(xs[k] - 1, ys[k] - 2);
            g_Elemente[1].knoten[k] = k;
        }
    }
    ~InterpolationTest() override { TabellenZuruecksetzen(); }
    static double U(double s, double r) { return 0.1 + 0.2 * s + 0.3 * r + 0.4 * s * r; }
    static double V(double s, double r) { return -0.5 + s * r; }
};

TEST_F(InterpolationTest, EckenMitteUndAussen)
{
    const struct {
        double x, y;
    } punkte[] = {{1, 2}, {4, 2}, {4, 4}, {1, 4}, {2.5, 3}, {1.75, 3.5}, {6, -1}};
    for (const auto& p : punkte) {
        EXPECT_NEAR(InterpoliereU(1, p.x, p.y), U(p.x - 1, p.y - 2), 1e-12) << p.x << " " << p.y;
        EXPECT_NEAR(InterpoliereV(1, p.x, p.y), V(p.x - 1, p.y - 2), 1e-12) << p.x << " " << p.y;
    }
}

} // namespace
