// World windows: DefineWorld, SelectWorld, SelectExtentsWorld and FitWorld in
// the load editor's and the geometry editor's variants, on the recording
// surface.

#include "Aufzeichnung.h"
#include "AufzeichnendeZeichenflaeche.h"
#include "Primitive.h"
#include "Welt.h"

#include <gtest/gtest.h>

namespace {

// Checks how a world window in metres becomes a mapping on a drawing surface, and what happens to
// bad windows, with numbers that can be worked out by hand. A test sets a window through
// DefineWorld, FitWorld or ModelExtents, selects it on the recording surface and reads back
// extents, origin, font and shared values such as WorldWindow, CurrentWorld and WorldDefined.
// Because those values are shared, the fixture calls ZeichnungZuruecksetzen before and after each
// test. GeometrieWelt further down reuses the fixture under the geometry editor's rules, where
// refusals are reported and the y axis can point down.
class Welt : public ::testing::Test {
protected:
    void SetUp() override { ZeichnungZuruecksetzen(); }
    void TearDown() override { ZeichnungZuruecksetzen(); }

    // The screen of the examples: 600 by 600 pixels at 96 dpi.
    CAufzeichnendeZeichenflaeche Bildschirm()
    {
        CAufzeichnendeZeichenflaeche dc;
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        return dc;
    }

    // Collects the message boxes; the fixture is built anew for each test, so the counts start at
    // zero.
    CPlattformFuerTest plattform;
    const SRechteck rechteck{0, 0, 600, 600};
};

TEST_F(Welt, LasteditorFensterZehnMalFuenfMeter)
{
    auto dc = Bildschirm();
    // 10 m by 5 m are 1000 by 500 units. The width limits the scale to 600 / 1000 = 0.6 pixel a
    // unit, so the height takes 300 pixels. Half of the 300 left over lies above, which puts the
    // lower left origin at 150 + 300 = 450.
    ASSERT_EQ(DefineWorld(2, 0, 0, 10, 5), 1);
    EXPECT_EQ(WorldDefined, 1);
    SelectWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(dc.Fensterausdehnung(), (SGroesse{1000, 500}));
    EXPECT_EQ(dc.Viewportausdehnung(), (SGroesse{600, -300}));
    EXPECT_EQ(dc.Viewportursprung(), (SPunkt{0, 450}));
    EXPECT_EQ(dc.Fensterursprung(), (SPunkt{0, 0}));
    // world (10, 5) at the upper right, world y grows upward
    EXPECT_EQ(dc.LogischZuGeraet({Logisch(10), Logisch(5)}), (SPunkt{600, 150}));
    EXPECT_EQ(dc.LogischZuGeraet({Logisch(0), Logisch(0)}), (SPunkt{0, 450}));
    EXPECT_DOUBLE_EQ(CurrentWorld.x2, 10);
    EXPECT_DOUBLE_EQ(CurrentWorld.y2, 5);
    // 8 points at 96 dpi: 106 tenths of a pixel, 177 units at 0.6 pixel per
    // unit, height -18; no escapement on the screen
    EXPECT_EQ(dc.Schrift().name, "ARIAL");
    EXPECT_EQ(dc.Schrift().hoehe, -18);
    EXPECT_EQ(dc.Schrift().escapement, 0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(Welt, BeimDruckenMittigAufDerSeiteMitEscapementEins)
{
    auto dc = Bildschirm();
    dc.drucken = true;
    // The width allows 3000 / 1000 = 3 pixels a unit, the height 2000 / 500 = 4; the smaller scale
    // holds. The drawing is 1500 pixels high with 250 free above it, so the origin lies at 1750.
    dc.horzres = 3000;
    dc.vertres = 2000;
    dc.logpixelsX = dc.logpixelsY = 300;
    DefineWorld(1, 0, 0, 10, 5);
    // the rectangle passed is not used on paper
    SelectWorld(1, dc, 0, {0, 0, 100, 100}, 3000, 2000, 80);
    EXPECT_EQ(dc.Viewportausdehnung(), (SGroesse{3000, -1500}));
    EXPECT_EQ(dc.Viewportursprung(), (SPunkt{0, 1750}));
    EXPECT_EQ(dc.LogischZuGeraet({1000, 500}), (SPunkt{3000, 250}));
    EXPECT_EQ(dc.Schrift().escapement, 1);
    EXPECT_EQ(dc.Schrift().orientierung, 1);
    // 333 tenths of a pixel are 111 units at 3 pixels per unit
    EXPECT_EQ(dc.Schrift().hoehe, -11);
}

TEST_F(Welt, FalscherIndexMeldetUndLaesstDieFlaecheUnveraendert)
{
    auto dc = Bildschirm();
    dc.SetzeFensterausdehnung(10, 10);
    dc.SetzeViewportausdehnung(10, 10);
    const SSchrift vorher = dc.Schrift();
    // Cleared by hand, so that the check below shows SelectWorld setting it even for an index it
    // refuses.
    WorldDefined = 0;
    SelectWorld(3, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(WorldDefined, 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Index-Fehler in SelectWorld");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(dc.Fensterausdehnung(), (SGroesse{10, 10}));
    EXPECT_EQ(dc.Schrift(), vorher);

    // SelectExtentsWorld differs here: it reports the bad index too but leaves WorldDefined alone.
    // The 2 messages include the one from SelectWorld.
    WorldDefined = 0;
    SelectExtentsWorld(0, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(WorldDefined, 0);
    EXPECT_EQ(plattform.meldungen.size(), 2u);
}

TEST_F(Welt, DefineWorldLehntGleicheGrenzenUndFalscheIndizesStillAb)
{
    // A good window 1 comes first, so that the refused calls have something they could overwrite;
    // it is compared after the loop.
    ASSERT_EQ(DefineWorld(1, 0, 0, 2, 3), 1);
    WorldDefined = 0;
    // Equal x bounds, equal y bounds, then indices outside the valid 1 and 2. The entries with a
    // bad index have good bounds, so only the index can cause the refusal.
    struct SFall {
        std::int16_t index;
        float x1, y1, x2, y2;
    } faelle[] = {{1, 5, 0, 5, 3}, {1, 0, 3, 1, 3}, {0, 0, 0, 1, 1}, {3, 0, 0, 1, 1}, {-1, 0, 0, 1, 1}};
    for (const auto& f : faelle)
        EXPECT_EQ(DefineWorld(f.index, f.x1, f.y1, f.x2, f.y2), 0) << f.index;
    EXPECT_EQ(WorldDefined, 0);
    EXPECT_FLOAT_EQ(WorldWindow[1].x2, 2);
    EXPECT_FLOAT_EQ(WorldWindow[1].y2, 3);
    EXPECT_TRUE(plattform.meldungen.empty());
    // unordered bounds are stored as given (a mirrored mapping)
    ASSERT_EQ(DefineWorld(2, 10, 0, 0, 5), 1);
    EXPECT_FLOAT_EQ(WorldWindow[2].x1, 10);
    EXPECT_FLOAT_EQ(WorldWindow[2].x2, 0);
}

TEST_F(Welt, LasteditorNullausdehnungBehaeltDieAbbildung)
{
    auto dc = Bildschirm();
    DefineWorld(2, 0, 0, 10, 5);
    // Gives the surface a known extent first; without it a kept mapping could not be told from a
    // new one.
    SelectWorld(2, dc, 0, rechteck, 600, 600, 80);
    // 1 mm wide: trunc(0.1) = 0 units; the surface refuses it
    DefineWorld(2, 0, 0, 0.001f, 5);
    SelectWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(dc.Fensterausdehnung(), (SGroesse{1000, 500}));
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(Welt, FitWorldMitRandUndBetragDerAnzahl)
{
    auto dc = Bildschirm();
    // Points count from 1 and element 0 is not read: in q below, a point (0, 0) would pull the
    // lower x bound to 0 instead of 4.
    Punktpaar p[4] = {{}, {0, 0}, {10, 5}, {4, 2}};
    ASSERT_EQ(FitWorld(2, p, 2, 1, 1, 1, dc, 0, rechteck, 600, 600, 80), 1);
    // With the margin switched on, the upper bounds grow by a tenth, 10 to 11 and 5 to 5.5; the
    // lower bounds at 0 stay.
    EXPECT_FLOAT_EQ(WorldWindow[2].x1, 0);
    EXPECT_FLOAT_EQ(WorldWindow[2].y1, 0);
    EXPECT_FLOAT_EQ(WorldWindow[2].x2, 11);
    EXPECT_FLOAT_EQ(WorldWindow[2].y2, 5.5f);
    EXPECT_EQ(dc.Fensterausdehnung(), (SGroesse{1100, 550}));

    // the bounds are scaled, not the extent about its centre
    Punktpaar q[4] = {{}, {2, 2}, {10, 4}, {6, 3}};
    ASSERT_EQ(FitWorld(1, q, -3, 2, 0.5, 0, dc, 0, rechteck, 600, 600, 80), 1);
    // The count -3 works like 3. The x bounds 2 and 10 times 2 give 4 and 20, the y bounds 2 and 4
    // times 0.5 give 1 and 2.
    EXPECT_FLOAT_EQ(WorldWindow[1].x1, 4);
    EXPECT_FLOAT_EQ(WorldWindow[1].x2, 20);
    EXPECT_FLOAT_EQ(WorldWindow[1].y1, 1);
    EXPECT_FLOAT_EQ(WorldWindow[1].y2, 2);

    // A single point, whatever the sign of the count, and the index 3 are refused; window 2 keeps
    // the 11 from the first fit.
    EXPECT_EQ(FitWorld(2, p, 1, 1, 1, 0, dc, 0, rechteck, 600, 600, 80), 0);
    EXPECT_EQ(FitWorld(2, p, -1, 1, 1, 0, dc, 0, rechteck, 600, 600, 80), 0);
    EXPECT_EQ(FitWorld(3, p, 2, 1, 1, 0, dc, 0, rechteck, 600, 600, 80), 0);
    EXPECT_FLOAT_EQ(WorldWindow[2].x2, 11);
}

TEST_F(Welt, SelectExtentsWorldMittigImRechteckAuchBeimDrucken)
{
    auto dc = Bildschirm();
    dc.drucken = true;
    // The page is made much larger than the rectangle: 5000 pixels would give 5 pixels a unit, the
    // rectangle's 800 give 0.8. The viewport of 800 by 400 thus proves which of the two was used.
    dc.horzres = 5000;
    dc.vertres = 5000;
    YAxisUp = 0;  // not consulted: y is always up here
    ModelExtents = {0, 0, 10, 5};
    WorldDefined = 0;
    SelectExtentsWorld(1, dc, 0, {0, 0, 800, 600}, 800, 600, 80);
    EXPECT_EQ(WorldDefined, 0);
    EXPECT_EQ(dc.Viewportausdehnung(), (SGroesse{800, -400}));
    // centred in the 800 by 600 rectangle, not on the page
    EXPECT_EQ(dc.Viewportursprung(), (SPunkt{0, 100 + 400}));
    EXPECT_EQ(dc.LogischZuGeraet({1000, 500}), (SPunkt{800, 100}));
    EXPECT_DOUBLE_EQ(CurrentWorld.x2, 10);
    EXPECT_EQ(dc.Schrift().escapement, 1);
}

TEST_F(Welt, ZoomFromExtentUndWorldToLogical)
{
    // An extent of a few millimetres each way returns the fallback passed last.
    EXPECT_EQ(ZoomFromExtent(0, 0, 0.005f, 0.009f, 77), 77);
    EXPECT_EQ(ZoomFromExtent(0, 0, 10, 5, 77), 77);  // area size unset
    ZeichenbereichBreite = 2;
    ZeichenbereichHoehe = 4;
    // The height would give 100 * 5 / 4 = 125 here, and the width 100 * 1 / 2 = 50 in the next
    // call; both examples return the larger factor.
    EXPECT_EQ(ZoomFromExtent(0, 0, 10, 5, 77), 500);  // 100 * 10 / 2
    EXPECT_EQ(ZoomFromExtent(0, 0, 1, 6, 77), 150);   // 100 * 6 / 4

    ZoomFactor = 100;
    std::int16_t lx = 0, ly = 0;
    WorldToLogical(1.239f, -2.5f, lx, ly);
    // 123.9 is cut, not rounded.
    EXPECT_EQ(lx, 123);
    EXPECT_EQ(ly, -250);
    WorldToLogical(400.0f, 0, lx, ly);  // 40000 cut to 16 bits
    EXPECT_EQ(lx, 40000 - 65536);
}

// --- the geometry editor's variant

class GeometrieWelt : public Welt {
protected:
    void SetUp() override
    {
        Welt::SetUp();
        WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    }
};

TEST_F(GeometrieWelt, YAchseNachUntenLegtDenUrsprungLinksOben)
{
    auto dc = Bildschirm();
    // The axis switch takes effect when a window is selected: window 2 is defined once, and the
    // second SelectWorld alone moves the origin from 150 at the top to 450 at the bottom. With y
    // down the viewport height is positive.
    YAchseNachOben = 0;
    DefineWorld(2, 0, 0, 10, 5);
    SelectWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(YSign, -1);
    EXPECT_EQ(dc.Viewportausdehnung(), (SGroesse{600, 300}));
    EXPECT_EQ(dc.LogischZuGeraet({0, 0}), (SPunkt{0, 150}));
    EXPECT_EQ(dc.LogischZuGeraet({1000, 500}), (SPunkt{600, 450}));

    YAchseNachOben = 1;
    SelectWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(YSign, 1);
    EXPECT_EQ(dc.LogischZuGeraet({0, 0}), (SPunkt{0, 450}));
}

TEST_F(GeometrieWelt, SchmalesFensterBekommtTausendEinheitenUndMarkerradius)
{
    auto dc = Bildschirm();
    // 0.005 m are half a unit. This variant takes 1000 units for such a width, where the load
    // editor's keeps the old mapping.
    DefineWorld(2, 0, 0, 0.005f, 5);
    SelectWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(dc.Fensterausdehnung(), (SGroesse{1000, 500}));
    // 0.6 pixel per unit: 3 pixels are 5 units
    EXPECT_EQ(MarkerRadius[0], 5);
    EXPECT_EQ(MarkerRadius[1], 5);

    // 6 pixels per unit: 3 pixels are less than 3 units; at least 3
    DefineWorld(2, 0, 0, 1, 1);
    SelectWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(MarkerRadius[0], 3);
    EXPECT_EQ(MarkerRadius[1], 3);
}

TEST_F(GeometrieWelt, VerweigertesFensterWirdGemeldetUndDerEditorLaeuftWeiter)
{
    ASSERT_EQ(DefineWorld(2, 0, 0, 10, 5), 1);
    // Equal x bounds are refused as in the load editor, but this variant shows the four bounds in
    // a message; a bad index is reported as well.
    EXPECT_EQ(DefineWorld(2, 1, 1, 1, 4), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "x1 = 1.00 y1 = 1.00 x2 = 1.00 y2 = 4.00");
    EXPECT_EQ(plattform.meldungen[0].titel, "Bereichs-Fehler in DefineWorld");
    EXPECT_EQ(plattform.meldungen[0].knoepfe, Knoepfe::Ok);
    // no end of the program: the drawing stays and the former window too
    EXPECT_TRUE(plattform.prozessenden.empty());
    EXPECT_FLOAT_EQ(WorldWindow[2].x2, 10);

    EXPECT_EQ(DefineWorld(3, 0, 0, 1, 1), 0);
    EXPECT_EQ(plattform.meldungen.size(), 2u);
}

TEST_F(GeometrieWelt, FitWorldAufEinenPunktMeldetUndBehaeltDasFenster)
{
    auto dc = Bildschirm();
    DefineWorld(2, 0, 0, 10, 5);
    // The two counted points coincide, so the fitted window has no extent. FitWorld still returns
    // 1, so its result does not tell that a new window was stored; the mapping comes from the
    // window defined before.
    Punktpaar p[3] = {{}, {3, 3}, {3, 3}};
    EXPECT_EQ(FitWorld(2, p, 2, 1, 1, 0, dc, 0, rechteck, 600, 600, 80), 1);
    EXPECT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(dc.Fensterausdehnung(), (SGroesse{1000, 500}));
}

TEST_F(GeometrieWelt, SelectExtentsWorldFolgtDerYAchse)
{
    auto dc = Bildschirm();
    ModelExtents = {0, 0, 10, 5};
    // Unlike the load editor's variant, this one heeds its axis switch for the model extents too.
    YAchseNachOben = 0;
    SelectExtentsWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(dc.Viewportausdehnung(), (SGroesse{600, 300}));
    EXPECT_EQ(dc.LogischZuGeraet({0, 0}), (SPunkt{0, 150}));
    YAchseNachOben = 1;
    SelectExtentsWorld(2, dc, 0, rechteck, 600, 600, 80);
    EXPECT_EQ(dc.LogischZuGeraet({0, 0}), (SPunkt{0, 450}));
}

} // namespace
