// The mapping from logical units onto device pixels: truncation and rounding,
// the isotropic correction, conversions both ways, the text mode.

#include "Abbildung.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(Abbildung, AbschneidenUndRunden)
{
    struct SFall {
        double wert;
        int abgeschnitten;
        int gerundet;
    } faelle[] = {
        {2.7, 2, 3},
        {-2.7, -2, -3},
        {2.5, 2, 3},
        {-2.5, -2, -2},  // halves upward
        {0.49999, 0, 0},
        {2147483647.9, INT_MAX, INT_MAX},   // the ends of int32, within and beyond
        {-2147483647.9, -2147483647, -2147483648},
        {-2147483648.0, INT_MIN, INT_MIN},
        {-2147483648.9, INT_MIN, INT_MIN},
        {2147483648.0, INT_MAX, INT_MAX},
        {1e20, INT_MAX, INT_MAX},
        {-1e20, INT_MIN, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {std::numeric_limits<double>::infinity(), INT_MAX, INT_MAX},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(CAbbildung::Abschneiden(f.wert), f.abgeschnitten) << f.wert;
        EXPECT_EQ(CAbbildung::Runden(f.wert), f.gerundet) << f.wert;
    }
    // 16 bits: the upper bits are dropped.
    EXPECT_EQ(CAbbildung::Abschneiden16(70000.9), 70000 - 65536);
    EXPECT_EQ(CAbbildung::Abschneiden16(-1.5), -1);
    EXPECT_EQ(CAbbildung::Abschneiden16(32768), -32768);
}

TEST(Abbildung, IsotropeKorrekturGibtDasGroessteHineinpassendeMass)
{
    struct SFall {
        SGroesse fenster, viewport, erwartet;
    } faelle[] = {
        {{1000, 500}, {600, -600}, {600, -300}},   // window wider than high, y up
        {{500, 1000}, {600, 600}, {300, 600}},     // higher than wide
        {{1000, 1000}, {-600, 600}, {-600, 600}},  // same aspect: unchanged, signs kept
        {{3, 1}, {10, 10}, {10, 3}},               // 3.33 does not fit: 3
        {{1, 3}, {-10, -10}, {-3, -10}},
        {{-1000, 500}, {600, 600}, {600, 300}},    // the window's signs do not matter
        {{1000000, 1}, {600, 600}, {600, 1}},      // never below one pixel
    };
    for (const auto& f : faelle) {
        CAbbildung a;
        a.SetzeModus(Abbildungsmodus::Isotrop);
        ASSERT_TRUE(a.SetzeFensterausdehnung(f.fenster.cx, f.fenster.cy));
        ASSERT_TRUE(a.SetzeViewportausdehnung(f.viewport.cx, f.viewport.cy));
        EXPECT_EQ(a.Viewportausdehnung(), f.erwartet) << f.fenster.cx << " " << f.fenster.cy;
        EXPECT_EQ(a.Fensterausdehnung(), f.fenster);
        // equal units in x and y as far as whole pixels allow
        const double sx = std::fabs(a.SkalaX()), sy = std::fabs(a.SkalaY());
        EXPECT_NEAR(sx, sy, 1.0 / std::min(std::abs(f.fenster.cx), std::abs(f.fenster.cy)) + 1e-12);
    }
}

TEST(Abbildung, NullausdehnungWirdAbgelehntUndDieAbbildungBleibt)
{
    CAbbildung a;
    a.SetzeModus(Abbildungsmodus::Isotrop);
    a.SetzeFensterausdehnung(1000, 500);
    a.SetzeViewportausdehnung(600, -600);
    EXPECT_FALSE(a.SetzeFensterausdehnung(0, 500));
    EXPECT_FALSE(a.SetzeFensterausdehnung(1000, 0));
    EXPECT_FALSE(a.SetzeViewportausdehnung(0, 10));
    EXPECT_EQ(a.Fensterausdehnung(), (SGroesse{1000, 500}));
    EXPECT_EQ(a.Viewportausdehnung(), (SGroesse{600, -300}));
    // setting the mode it has keeps the mapping, too
    a.SetzeModus(Abbildungsmodus::Isotrop);
    EXPECT_EQ(a.Fensterausdehnung(), (SGroesse{1000, 500}));
}

TEST(Abbildung, LogischUndGeraetHinUndZurueck)
{
    // Window 0..10 m by 0..5 m at 100 units per metre in 600 by 600 pixels,
    // y up: extents (1000, 500) and (600, -300), origin (0, 450).
    CAbbildung a;
    a.SetzeModus(Abbildungsmodus::Isotrop);
    a.SetzeFensterausdehnung(1000, 500);
    a.SetzeViewportausdehnung(600, -600);
    a.SetzeViewportursprung({0, 450});
    a.SetzeFensterursprung({0, 0});
    EXPECT_EQ(a.ZuGeraet({0, 0}), (SPunkt{0, 450}));
    EXPECT_EQ(a.ZuGeraet({1000, 500}), (SPunkt{600, 150}));
    EXPECT_EQ(a.ZuGeraet({500, 250}), (SPunkt{300, 300}));
    EXPECT_EQ(a.ZuLogisch({600, 150}), (SPunkt{1000, 500}));
    EXPECT_EQ(a.ZuLogisch({3, 447}), (SPunkt{5, 5}));
    EXPECT_EQ(a.GroesseZuLogisch({3, 3}), (SGroesse{5, -5}));
    EXPECT_EQ(a.GroesseZuGeraet({5, 5}), (SGroesse{3, -3}));
    // rounding to the nearest pixel: 1 unit is 0.6 pixels
    EXPECT_EQ(a.ZuGeraet({1, 0}), (SPunkt{1, 450}));
    EXPECT_EQ(a.ZuGeraet({-1, 0}), (SPunkt{-1, 450}));
    // the window origin shifts the logical coordinates
    a.SetzeFensterursprung({-300, 100});
    EXPECT_EQ(a.ZuGeraet({-300, 100}), (SPunkt{0, 450}));
}

TEST(Abbildung, ZuGeraetRundetHalbeAufwaerts)
{
    // half a pixel per unit, y up: odd units fall on halves, which go
    // upward: -0.5 to 0, 0.5 to 1, 1.5 to 2
    CAbbildung a;
    a.SetzeModus(Abbildungsmodus::Isotrop);
    a.SetzeFensterausdehnung(2, 6);
    a.SetzeViewportausdehnung(1, -3);
    EXPECT_EQ(a.Viewportausdehnung(), (SGroesse{1, -3}));
    a.SetzeViewportursprung({10, 20});
    EXPECT_EQ(a.ZuGeraet({-1, 0}), (SPunkt{10, 20}));
    EXPECT_EQ(a.ZuGeraet({1, 0}), (SPunkt{11, 20}));
    EXPECT_EQ(a.ZuGeraet({3, 0}), (SPunkt{12, 20}));
    EXPECT_EQ(a.ZuGeraet({0, 1}), (SPunkt{10, 20}));   // 19.5 up to 20
    EXPECT_EQ(a.ZuGeraet({0, -1}), (SPunkt{10, 21}));  // 20.5 up to 21
    EXPECT_EQ(a.ZuGeraet({0, 3}), (SPunkt{10, 19}));   // 18.5 up to 19
}

TEST(Abbildung, ZuGeraetWieDieDivisionDerDefinition)
{
    // Every point of a range against (logical - window origin) * viewport
    // extent / window extent + viewport origin, rounded halves upward, in
    // mappings with exact halves, odd ratios, y up or down and origins far
    // out (these take the division itself).
    struct SFall {
        SGroesse fenster, viewport;
        SPunkt fensterUrsprung, viewportUrsprung;
    } faelle[] = {
        {{1000, 500}, {600, -600}, {0, 0}, {0, 450}},
        {{20, 20}, {3, 3}, {7, -4}, {100, 100}},
        {{7, 7}, {3, -3}, {-123, 456}, {640, 480}},
        {{5989, 7129}, {1440, -1713}, {-150, -60}, {80, 950}},
        {{2, 2}, {1, 1}, {1, 1}, {0, 0}},
        {{6, 6}, {13, -13}, {0, 0}, {0, 0}},  // 13/6 once: 27 x 13/6 = 58.5 comes out
        {{6, 6}, {29, 29}, {0, 0}, {0, 0}},   // below a half (51 x 29/6)
        {{1, 1}, {4, -4}, {0, 0}, {1 << 26, -(1 << 26)}},
        {{3, 3}, {1000000, 1000000}, {0, 0}, {5, 5}},
    };
    for (const SFall& f : faelle) {
        CAbbildung a;
        a.SetzeModus(Abbildungsmodus::Isotrop);
        a.SetzeFensterausdehnung(f.fenster.cx, f.fenster.cy);
        a.SetzeViewportausdehnung(f.viewport.cx, f.viewport.cy);
        a.SetzeFensterursprung(f.fensterUrsprung);
        a.SetzeViewportursprung(f.viewportUrsprung);
        const SGroesse w = a.Fensterausdehnung(), v = a.Viewportausdehnung();
        auto Definition = [](int p, int wo, int ww, int vv, int vo) {
            return CAbbildung::Runden((static_cast<double>(p) - wo) * vv / ww + vo);
        };
        for (int x = -2000; x <= 9000; ++x)
            for (int y : {-2001, -1, 0, 1, 27, 51, 333, 7131}) {
                const SPunkt g = a.ZuGeraet({x, y});
                ASSERT_EQ(g.x, Definition(x, f.fensterUrsprung.x, w.cx, v.cx, f.viewportUrsprung.x)) << x;
                ASSERT_EQ(g.y, Definition(y, f.fensterUrsprung.y, w.cy, v.cy, f.viewportUrsprung.y)) << y;
            }
    }
}

TEST(Abbildung, TextmodusVerschiebtNur)
{
    CAbbildung a;
    a.SetzeModus(Abbildungsmodus::Isotrop);
    a.SetzeFensterausdehnung(1000, 500);
    a.SetzeViewportausdehnung(600, -600);
    a.SetzeViewportursprung({10, 20});
    a.SetzeModus(Abbildungsmodus::Text);
    EXPECT_TRUE(a.SetzeFensterausdehnung(7, 9));  // ignored
    EXPECT_EQ(a.Fensterausdehnung(), (SGroesse{1, 1}));
    EXPECT_EQ(a.Viewportausdehnung(), (SGroesse{1, 1}));
    EXPECT_EQ(a.ZuGeraet({5, 5}), (SPunkt{15, 25}));
    EXPECT_EQ(a.ZuLogisch({15, 25}), (SPunkt{5, 5}));
    EXPECT_EQ(a.SkalaY(), 1.0);
}

} // namespace
