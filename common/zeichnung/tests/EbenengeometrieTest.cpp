// Drawing scale of a window and the test of a line against a rectangle.

#include "Ebenengeometrie.h"
#include "Primitive.h"
#include "Weltzustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(Massstab, StufenNachFenstergroesse)
{
    struct SFall {
        float x1, y1, x2, y2;
        int massstab;
    };
    const SFall faelle[] = {
        // the steps as the drawings of the editors meet them
        {0, 0, 12, 8, 250},    {0, 0, 12, 12, 100},  {0, 0, 1.5f, 2, 500}, {0, 0, 3, 1, 100},
        {0, 0, 120, 1, 10},    {0, 0, 53, 53, 20},   {0, 0, 4, 2, 100},
        // each bound, just above and at it
        {0, 0, 1, 100.5f, 10}, {0, 0, 60, 3, 100},   {0, 0, 51, 51, 20},   {0, 0, 50, 51, 25},
        {0, 0, 41, 41, 25},    {0, 0, 31, 31, 30},   {0, 0, 21, 21, 50},   {0, 0, 20, 21, 100},
        {0, 0, 5, 5, 100},     {0, 0, 2, 2, 500},    {0, 0, 100, 100, 20}, {0, 0, 2.01f, 1, 100},
        // corners in any order, the default window of the geometry editor
        {10, 8, -2, 0, 250},   {-3, -2, 50, 30, 30},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BerechneMassstab(f.x1, f.y1, f.x2, f.y2), f.massstab)
            << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2;
}

// The sides in the order the load editor's picking names them: y = ylo and
// y = yhi from xlo to xhi, then x = xhi and x = xlo from ylo to yhi.
int AndereReihenfolge(double xlo, double ylo, double xhi, double yhi, double x1, double y1, double x2, double y2)
{
    float x = 0, y = 0;
    for (double ys : {ylo, yhi}) {
        IntersectLines(xlo, ys, xhi, ys, x1, y1, x2, y2, x, y);
        if (x >= xlo && x <= xhi)
            return 1;
    }
    for (double xs : {xhi, xlo}) {
        IntersectLines(xs, ylo, xs, yhi, x1, y1, x2, y2, x, y);
        if (y >= ylo && y <= yhi)
            return 1;
    }
    return 0;
}

class Rechtecktest : public ::testing::Test {
protected:
    void SetUp() override { ZeichnungZuruecksetzen(); }
    void TearDown() override { ZeichnungZuruecksetzen(); }
};

TEST_F(Rechtecktest, Faelle)
{
    // rectangle 0..2 by 0..1
    struct SFall {
        double x1, y1, x2, y2;
        int erwartet;
        const char* was;
    };
    const SFall faelle[] = {
        {-1, 0.5, 3, 0.5, 1, "horizontal through the middle"},
        {1, -5, 1, 5, 1, "vertical through the middle"},
        {-1, -1, 3, 3, 1, "diagonal through a corner"},
        {3, 0, 1, 2, 1, "touches the corner (2, 1) only: bounds included"},
        {-1, -0.2, 1, 1.8, 1, "crosses the top side only"},
        {0.5, -0.5, 2.5, 0.5, 1, "crosses bottom and right"},
        {0, 5, 1, 6, 0, "oblique, passes above left"},
        {2.5, -1, 3.5, 0, 0, "oblique, passes below right"},
        {3, 0.5, 4, 1.5, 0, "segment away from the rectangle whose line misses it"},
        {0.1, 0.2, 0.3, 0.4, 1, "segment inside: its line counts, it is infinite"},
        // a line parallel to a side gives that side's first point
        {-5, 7, 5, 7, 1, "horizontal far above"},
        {9, -3, 9, 3, 1, "vertical far right"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(SchneidetRechteck(0, 0, 2, 1, f.x1, f.y1, f.x2, f.y2), f.erwartet) << f.was;
        EXPECT_EQ(AndereReihenfolge(0, 0, 2, 1, f.x1, f.y1, f.x2, f.y2), f.erwartet) << f.was;
    }
}

// A line that is not axis-parallel crosses the rectangle exactly when the
// corners do not all lie on one side of it: compared on random lines that
// keep clear of the corners, in both side orders the editors name.
TEST_F(Rechtecktest, WieDieEckenLiegen)
{
    std::mt19937 zufall(17);
    std::uniform_real_distribution<double> w(-10.0, 10.0);
    int getroffen = 0;
    for (int n = 0; n < 2000; ++n) {
        double xlo = w(zufall), xhi = w(zufall), ylo = w(zufall), yhi = w(zufall);
        if (xhi < xlo)
            std::swap(xlo, xhi);
        if (yhi < ylo)
            std::swap(ylo, yhi);
        const double x1 = w(zufall), y1 = w(zufall), x2 = w(zufall), y2 = w(zufall);
        const double dx = x2 - x1, dy = y2 - y1;
        const double l = std::hypot(dx, dy);
        if (std::fabs(dx) < 0.05 * l || std::fabs(dy) < 0.05 * l || xhi - xlo < 0.1 || yhi - ylo < 0.1)
            continue;
        int links = 0, rechts = 0;
        bool nahe = false;
        for (double ex : {xlo, xhi})
            for (double ey : {ylo, yhi}) {
                const double s = (dx * (ey - y1) - dy * (ex - x1)) / l;
                nahe = nahe || std::fabs(s) < 1e-3;
                (s > 0 ? links : rechts)++;
            }
        if (nahe)
            continue;
        const int erwartet = links > 0 && rechts > 0 ? 1 : 0;
        getroffen += erwartet;
        ASSERT_EQ(SchneidetRechteck(xlo, ylo, xhi, yhi, x1, y1, x2, y2), erwartet) << n;
        ASSERT_EQ(SchneidetRechteck(xlo, ylo, xhi, yhi, x2, y2, x1, y1), erwartet) << n;
        ASSERT_EQ(AndereReihenfolge(xlo, ylo, xhi, yhi, x1, y1, x2, y2), erwartet) << n;
    }
    EXPECT_GT(getroffen, 100);
}

} // namespace
