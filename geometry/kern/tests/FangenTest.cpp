// Picking and snapping: the pick square, the line under a click, snapping
// onto lines, line ends, the origin, helper-line crossings and corner
// constructions, and the older searches.
#include "Geometrietest.h"

#include "Fangen.h"

#include <cmath>

using namespace geo;

TEST_F(GeometrieTest, FangquadratAusDemMassstab)
{
    struct SFall {
        SModellausdehnung fenster;
        int breite, hoehe;
        std::int16_t zoom;
        float zx1, zy1, zx2, zy2;
        float erwartet;
    };
    const SFall faelle[] = {
        // default window: max(5/500 * 50, 5/400 * 30)
        {{-3, -2, 50, 30}, 500, 400, 0, 0, 0, 0, 0, 0.5f},
        {{-3, -2, 50, 30}, 1000, 400, 0, 0, 0, 0, 0, 0.375f},
        // a zoom window counts with its extents
        {{-3, -2, 50, 30}, 500, 400, 1, 2, 1, 12, 9, 0.1f},
        {{-3, -2, 50, 30}, 500, 400, 1, 12, 9, 2, 1, 0.1f},
        // upper bounds not both positive
        {{-10, -10, -1, 30}, 500, 400, 0, 0, 0, 0, 0, 0.1f},
        {{-10, -10, 5, 0}, 500, 400, 0, 0, 0, 0, 0, 0.1f},
        // a drawing area of no size counts as one pixel
        {{0, 0, 1, 1}, 0, 0, 0, 0, 0, 0, 0, 5.0f},
    };
    for (const auto& f : faelle) {
        ::ModelExtents = f.fenster;
        SetzeFangquadrat(f.breite, f.hoehe, f.zoom, f.zx1, f.zy1, f.zx2, f.zy2);
        EXPECT_FLOAT_EQ(Fangquadrat, f.erwartet) << f.breite << " " << f.zoom;
    }
}

TEST_F(GeometrieTest, ZweiSichKreuzendeLinien)
{
    Linie(0, 0, 4, 4);
    Linie(0, 4, 4, 0);
    Fangquadrat = 0.5f;
    float x = 2.1f, y = 2.0f;
    std::int16_t a = 9, gefunden = 9, c = 9, d = 9;
    EXPECT_EQ(SucheLinieBeiPunkt(x, y, a, gefunden, c, d), 2);  // the higher one
    EXPECT_EQ(gefunden, 1);
    EXPECT_EQ(a + c + d, 0);
    EXPECT_FLOAT_EQ(x, 2.1f);  // not moved

    gefunden = 0;
    EXPECT_EQ(FangeAufLinie(x, y, gefunden), 1);  // the lower one, the point onto it
    EXPECT_EQ(gefunden, 1);
    EXPECT_NEAR(x, 2.05f, 1e-5);
    EXPECT_NEAR(y, 2.05f, 1e-5);

    x = 9.0f;
    y = 9.0f;
    EXPECT_EQ(SucheLinieBeiPunkt(x, y, a, gefunden, c, d), 0);
    EXPECT_EQ(gefunden, 0);
    gefunden = 0;
    EXPECT_EQ(FangeAufLinie(x, y, gefunden), 0);
    EXPECT_EQ(gefunden, 0);
}

TEST_F(GeometrieTest, WaagerechtBisDreiZentimeter)
{
    Fangquadrat = 0.25f;  // catch radius sqrt(2) * 0.25 = 0.354
    struct SFall {
        double y2;
        int linie;
        float y;
    };
    const SFall faelle[] = {
        {0.029, 1, 0.0145f},  // counts as horizontal: caught 0.3 m above
        {0.03, 0, 0.3f},      // oblique: the pick square misses it
    };
    for (const auto& f : faelle) {
        GeometrieUndZeichnungZuruecksetzen();
        Fangquadrat = 0.25f;
        Linie(0, 0, 10, f.y2);
        float x = 5.0f, y = 0.3f;
        std::int16_t gefunden = 0;
        EXPECT_EQ(FangeAufLinie(x, y, gefunden), f.linie) << f.y2;
        EXPECT_NEAR(y, f.y, 1e-4) << f.y2;
    }
    // vertical within 0.03 in the same way
    GeometrieUndZeichnungZuruecksetzen();
    Fangquadrat = 0.25f;
    Linie(2, 0, 2.02, 10);
    float x = 2.3f, y = 4.0f;
    std::int16_t gefunden = 0;
    EXPECT_EQ(FangeAufLinie(x, y, gefunden), 1);
}

TEST_F(GeometrieTest, FangenAnPunkten)
{
    Linie(1, 1, 3, 1);     // 1
    Linie(1, 1, 1, 3);     // 2: starts at the same point
    Linie(10, 20, 12, 20); // 3
    Linie(15, 25, 15, 27); // 4
    Hilfslinientabelle[3] = {5.0f, 0};  // y = 5
    Hilfslinientabelle[4] = {7.0f, 1};  // x = 7
    AnzHilfslinien = 4;
    Fangquadrat = 0.1f;
    struct SFall {
        float x, y;
        int ecken;
        int ergebnis;
        float fx, fy;
        int linie, erster, zweiter, art;
    };
    const SFall faelle[] = {
        {1.0f, 1.0f, 0, 1, 1, 1, 1, 1, 0, 0},       // first point: the lower line
        {2.95f, 1.04f, 0, 1, 3, 1, 1, 0, 1, 0},     // second point
        {0.03f, -0.02f, 0, 1, 0, 0, 0, 0, 0, 99},   // the origin: kind untouched
        {7.02f, 5.03f, 0, 1, 7, 5, 3, 0, 1, 2},     // helper lines y = 5 and x = 7
        {10.02f, 25.02f, 1, 1, 10, 25, 3, 1, 0, 3}, // corner: x1 of line 3, y1 of line 4
        {10.02f, 25.02f, 0, 0, 10.02f, 25.02f, 99, 0, 0, 99},
    };
    for (const auto& f : faelle) {
        EckenOption = f.ecken;
        float x = f.x, y = f.y;
        std::int16_t frei = 5, linie = 99, erster = 5, zweiter = 5;
        std::int32_t art = 99;
        EXPECT_EQ(FangePunkt(x, y, frei, linie, erster, zweiter, art), f.ergebnis) << f.x << " " << f.y;
        EXPECT_FLOAT_EQ(x, f.fx);
        EXPECT_FLOAT_EQ(y, f.fy);
        EXPECT_EQ(linie, f.linie);
        EXPECT_EQ(frei, 0);
        EXPECT_EQ(erster, f.erster);
        EXPECT_EQ(zweiter, f.zweiter);
        EXPECT_EQ(art, f.art);
    }
}

TEST_F(GeometrieTest, AufDieLinieOderDenHilfslinienschnitt)
{
    Linie(0, 0, 10, 5);
    Hilfslinientabelle[3] = {2.0f, 0};  // y = 2, crosses the line at (4, 2)
    AnzHilfslinien = 3;
    struct SFall {
        float fang;
        float x, y;
    };
    const SFall faelle[] = {
        {0.2f, 4.0f, 2.0f},        // the crossing lies in the pick square
        {0.05f, 4.032f, 2.016f},   // it does not: the foot of the perpendicular
    };
    for (const auto& f : faelle) {
        Fangquadrat = f.fang;
        float x = 4.0f, y = 2.08f;
        ProjiziereAufLinie(x, y, 1);
        EXPECT_NEAR(x, f.x, 1e-5) << f.fang;
        EXPECT_NEAR(y, f.y, 1e-5) << f.fang;
    }
    // a line of no length leaves the point
    Linie(3, 3, 3, 3);
    float x = 3.5f, y = 9.0f;
    ProjiziereAufLinie(x, y, 2);
    EXPECT_FLOAT_EQ(x, 3.5f);
    EXPECT_FLOAT_EQ(y, 9.0f);
}

TEST_F(GeometrieTest, AeltereSuchen)
{
    EXPECT_EQ(PunktInRechteck(1, 2, 1, 0, 3, 2), 1);  // bounds included
    EXPECT_EQ(PunktInRechteck(3.01f, 1, 1, 0, 3, 2), 0);
    double a = 5, b = 2;
    OrdneZwei(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);

    Linie(0, 0, 4, 0);   // 1
    Linie(2, -1, 2, 1);  // 2: supported
    Linientabelle[2].LagerGesetzt = 1;
    std::int16_t aus = 7, gefunden = 0;
    EXPECT_EQ(SucheLinieAmSegment(1.9, -0.5, 2.1, 0.5, aus, gefunden), 1);
    EXPECT_EQ(gefunden, 1);
    EXPECT_EQ(SucheLinieAmSegment(1.9, 0.5, 2.1, 0.8, aus, gefunden), 2);
    Linienfilter = 1;  // supported lines left out
    EXPECT_EQ(SucheLinieAmSegment(1.9, 0.5, 2.1, 0.8, aus, gefunden), 0);
    EXPECT_EQ(gefunden, 0);

    Fangquadrat = 0.1f;
    EXPECT_EQ(SucheHilfslinieBeiPunkt(3.0f, 0.05f), 1);  // y = 0
    EXPECT_EQ(SucheHilfslinieBeiPunkt(-0.05f, 3.0f), 2); // x = 0
    EXPECT_EQ(SucheHilfslinieBeiPunkt(3.0f, 3.0f), 0);

    Linie(3, 0, 6, 0);     // 3: overlaps line 1 from x = 3 to 4
    Linie(4, 0, 5, 0);     // 4: only touches line 1 end to end
    EXPECT_EQ(SucheUeberlappendeLinie(1), 3);
    EXPECT_EQ(SucheUeberlappendeLinie(2), 0);

    AnzPunktlager = 2;
    Punktlagertabelle[1] = {5.0f, 5.0f, {}};
    Punktlagertabelle[2] = {1.0f, 1.0f, {}};
    EXPECT_EQ(SuchePunktlagerImRechteck(0, 2, 2, 0, aus), 2);  // y between the bounds
    EXPECT_EQ(aus, 1);
    EXPECT_EQ(SuchePunktlagerImRechteck(8, 8, 9, 9, aus), 0);

    Punktpaar quadrat[6] = {{}, {0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
    EXPECT_EQ(PunktImPolygon(quadrat, 4, 1, 1), 1);
    EXPECT_EQ(PunktImPolygon(quadrat, 4, 3, 1), 0);
    EXPECT_EQ(PunktImPolygon(quadrat, 4, 2.0005f, 2), 0);  // at a vertex
}
