// What of the logical plane shows on a surface: boxes inside, crossing the
// edge, just beyond the widening and far out; texts by their extent.

#include "AufzeichnendeZeichenflaeche.h"
#include "Sichtbereich.h"
#include "Weltzustand.h"

#include <gtest/gtest.h>

namespace {

// 200 by 100 pixels showing logical 0..2000 by 0..1000, y up: ten units a
// pixel; the widening of three pixels is 30 units.
CAufzeichnendeZeichenflaeche Flaeche()
{
    CAufzeichnendeZeichenflaeche dc;
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    dc.SetzeFensterausdehnung(2000, 1000);
    dc.SetzeViewportausdehnung(200, -100);
    dc.SetzeViewportursprung(0, 100);
    return dc;
}

TEST(Sichtbereich, KaestenInnenAmRandUndAussen)
{
    const CAufzeichnendeZeichenflaeche dc = Flaeche();
    const CSichtbereich sicht(dc, {0, 0, 200, 100});
    struct SFall {
        int x0, y0, x1, y1;
        bool aussen;
    } faelle[] = {
        {100, 100, 200, 200, false},    // inside
        {-500, 400, 100, 500, false},   // across the left edge
        {-500, -500, 2500, 1500, false},  // around it all
        {-100, 400, -31, 500, true},    // left beyond the widening
        {-100, 400, -29, 500, false},   // within it
        {2031, 0, 2100, 10, true},      // right
        {500, 1031, 600, 1100, true},   // above
        {500, -100, 600, -31, true},    // below
        {600, -100, 500, -31, true},    // corners in any order
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(sicht.Ausserhalb(f.x0, f.y0, f.x1, f.y1), f.aussen) << f.x0 << " " << f.y0;
}

TEST(Sichtbereich, WeltpunkteUndTexte)
{
    ZeichnungZuruecksetzen();
    ZoomFactor = 100;  // metres to units
    CAufzeichnendeZeichenflaeche dc = Flaeche();
    dc.metrik.hoehe = 20;         // 20 units high
    dc.metrik.mittlereBreite = 10;  // 10 units a character
    const CSichtbereich sicht(dc, {0, 0, 200, 100});
    EXPECT_FALSE(sicht.WeltAusserhalb(5, 5, 6, 6));
    EXPECT_TRUE(sicht.WeltAusserhalb(25, 5, 26, 6));
    // a text placed left of the drawing shows while its width (plus its
    // height) reaches in: ten characters are 100 units
    EXPECT_FALSE(sicht.TextAusserhalb(dc, -1.0, 5.0, "1234567890"));
    EXPECT_TRUE(sicht.TextAusserhalb(dc, -1.6, 5.0, "1234567890"));
    EXPECT_TRUE(sicht.TextAusserhalb(dc, -1.0, 5.0, "1"));
    // below the drawing by more than twice its height
    EXPECT_FALSE(sicht.TextAusserhalb(dc, 5.0, -0.6, "x"));
    EXPECT_TRUE(sicht.TextAusserhalb(dc, 5.0, -0.8, "x"));
    ZeichnungZuruecksetzen();
}

} // namespace
