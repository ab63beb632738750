// The drawing primitives on the recording surface, logical unit by logical
// unit; the surface is in the text mode, so device and logical points agree.

#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Testposition.h"
#include "AufzeichnendeZeichenflaeche.h"
#include "Primitive.h"
#include "Welt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Punkte = std::vector<SPunkt>;

// The drawing code keeps its settings in globals such as MarkerRadius, SignValues, YSign,
// Textfaktor and the chosen variant, and the tests change them freely. Resetting before and after
// a test keeps one test's settings from reaching the next, whatever the order they run in. The
// surface needs no reset, as googletest builds a new fixture object for each test.
class Primitive : public ::testing::Test {
protected:
    void SetUp() override { ZeichnungZuruecksetzen(); }
    void TearDown() override { ZeichnungZuruecksetzen(); }

    // The two points compare directly with the recorded logical points of a line. For an ellipse
    // the same pair stands for two opposite corners of its bounding box.
    static Punkte Strecke(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}}; }

    CPlattformFuerTest plattform;
    CAufzeichnendeZeichenflaeche dc;
};

TEST_F(Primitive, LinientypenBeiderVarianten)
{
    // The variants differ for the types 0, 5 and 6 only. The rows -1 and 7 lie outside the range 0
    // to 6 and fall back to the solid pen in both variants.
    struct SFall {
        std::int16_t typ;
        const SStift* last;
        const SStift* geometrie;
    } faelle[] = {
        {-1, &SolidPen, &SolidPen},   {0, &SolidPen, &RedPen},        {1, &SolidPen, &SolidPen},
        {2, &DashPen, &DashPen},      {3, &DotPen, &DotPen},          {4, &DashDotPen, &DashDotPen},
        {5, &SolidPen, &GreyPen},     {6, &SolidPen, &DashDotDotPen}, {7, &SolidPen, &SolidPen},
    };
    for (const auto& f : faelle) {
        WaehleVariante(Bibliotheksvariante::Lasteditor);
        SelectLinePen(dc, f.typ);
        EXPECT_EQ(dc.Stift(), *f.last) << f.typ;
        WaehleVariante(Bibliotheksvariante::Geometrieeditor);
        SelectLinePen(dc, f.typ);
        EXPECT_EQ(dc.Stift(), *f.geometrie) << f.typ;
    }
    // the pens the programs create
    EXPECT_EQ(DashPen.stil, Linienstil::Strich);
    EXPECT_EQ(DashDotDotPen.stil, Linienstil::StrichPunktPunkt);
    EXPECT_EQ(GreyPen.farbe, Rgb(205, 205, 205));
    EXPECT_EQ(RedPen.farbe, Rgb(255, 0, 0));
    EXPECT_EQ(NegativePen.farbe, Rgb(255, 0, 0));
    EXPECT_EQ(PositivePen, SolidPen);
    EXPECT_EQ(SolidPen.breite, 0);
}

TEST_F(Primitive, WeltlinieSchneidetAbUndMarkiertImGeometrieeditorDieEnden)
{
    // World coordinates are multiplied by 100 and cut toward zero, not rounded: 0.019 gives 1.9
    // and so 1, 1.239 gives 123.9 and so 123. The negative value tells cutting from flooring, as
    // -1.9 must become -1 and not -2.
    DrawWorldLine(dc, 0.019, -0.019, 1.239, 2.5);
    ASSERT_EQ(dc.befehle.size(), 1u);
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(1, -1, 123, 250));

    dc.Leeren();
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    // The radii are set by hand, in logical units, so that the expected boxes do not depend on the
    // mapping: around (100, 100) a radius of 3 gives 97 to 103.
    MarkerRadius[0] = MarkerRadius[1] = 3;
    DrawWorldLine(dc, 1, 1, 2, 1);
    EXPECT_EQ(dc.befehle.size(), 1u);  // not marked
    EndpunkteMarkieren = 1;
    // The markers are filled with whatever brush is selected on the surface, so a brush other than
    // white is chosen here to be found again in the recorded ellipse.
    dc.WaehlePinsel(HellgrauerPinsel());
    DrawWorldLine(dc, 1, 1, 2, 1);
    // The record was not emptied after the unmarked line, so the four commands are that line, the
    // second line, and one ellipse for each of its ends at the indexes 2 and 3.
    ASSERT_EQ(dc.befehle.size(), 4u);
    EXPECT_EQ(dc.befehle[2].art, Befehlsart::Ellipse);
    EXPECT_EQ(dc.befehle[2].logisch, Strecke(97, 97, 103, 103));
    EXPECT_EQ(dc.befehle[3].logisch, Strecke(197, 97, 203, 103));
    EXPECT_EQ(dc.befehle[3].pinsel, HellgrauerPinsel());
}

TEST_F(Primitive, MarkerkreisUndKreuz)
{
    MarkerRadius[0] = 4;
    // The radius carries a sign per axis and the box runs from centre minus radius to centre plus
    // radius. With -4 in y the first corner is 200 + 4 = 204 and the second 196, so a mapping with
    // y up can be served by a negative radius.
    MarkerRadius[1] = -4;
    DrawMarkerCircle(dc, 1, 2);
    ASSERT_EQ(dc.befehle.size(), 1u);
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(96, 204, 104, 196));

    // The arm follows the average character width of the selected font. The rows agree with (width
    // - 1) / 2 in whole numbers, with 2 taken when that gives 0: 10 gives 4, 4 gives 1, while 1
    // and 0 both give 2, so a cross never shrinks to a dot.
    struct SFall {
        int mittlereBreite, arm;
    } faelle[] = {{4, 1}, {1, 2}, {10, 4}, {0, 2}};
    for (const auto& f : faelle) {
        dc.Leeren();
        dc.metrik.mittlereBreite = f.mittlereBreite;
        DrawCrossMarker(dc, 1, 2);
        ASSERT_EQ(dc.befehle.size(), 2u);
        const int h = f.arm;
        // The far end lies one unit beyond the arm. With an arm of 1 the upright stroke runs from
        // 199 to 202, so a change to the arm must keep the two ends uneven.
        EXPECT_EQ(dc.befehle[0].logisch, Strecke(100, 200 - h, 100, 200 + h + 1)) << f.mittlereBreite;
        EXPECT_EQ(dc.befehle[1].logisch, Strecke(100 - h, 200, 100 + h + 1, 200)) << f.mittlereBreite;
    }
}

TEST_F(Primitive, MarkerradiusAusDreiGeraetepixeln)
{
    // y up at 0.5 pixel per unit: 3 pixels are 6 units, the y difference -6
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    // A window of 200 on a viewport of 100 gives half a pixel per unit, and the negative viewport
    // height turns y upward.
    dc.SetzeFensterausdehnung(200, 200);
    dc.SetzeViewportausdehnung(100, -100);
    dc.SetzeViewportursprung(0, 100);
    // The sign of the y difference is dropped: both entries and the return value are 6, although y
    // runs against the device here.
    EXPECT_EQ(SetMarkerRadius(dc), 6);
    EXPECT_EQ(MarkerRadius[0], 6);
    EXPECT_EQ(MarkerRadius[1], 6);
}

TEST_F(Primitive, ZentrierterTextUndFarben)
{
    dc.zeichenbreite = 41;
    // The kinds 1 and 2 bring their own colour and leave the text colour black afterwards, not the
    // colour that was set before. The kinds 0 and 7 touch the colour neither during the call nor
    // after it.
    struct SFall {
        std::int16_t art;
        Farbe waehrend;
        Farbe danach;
    } faelle[] = {
        {0, Rgb(0, 128, 0), Rgb(0, 128, 0)},
        {1, Rgb(255, 0, 0), Rgb(0, 0, 0)},
        {2, Rgb(97, 49, 10), Rgb(0, 0, 0)},
        {7, Rgb(0, 128, 0), Rgb(0, 128, 0)},
    };
    for (const auto& f : faelle) {
        dc.Leeren();
        // Set anew for each row, because the kinds 1 and 2 leave black behind and the row for 7
        // would then start from the wrong colour.
        dc.SetzeTextfarbe(Rgb(0, 128, 0));
        DrawCenteredText(dc, 100, 7, "X", 0, 1, f.art);
        ASSERT_EQ(dc.befehle.size(), 1u);
        // 41 units wide: half is 20, the text starts at 80
        EXPECT_EQ(dc.befehle[0].logisch[0], (SPunkt{80, 7}));
        EXPECT_EQ(dc.befehle[0].textfarbe, f.waehrend) << f.art;
        EXPECT_EQ(dc.Textfarbe(), f.danach) << f.art;
    }
    dc.Leeren();
    // Left of the origin the same half of 20 is subtracted: -100 - 20 = -120. The trailing
    // arguments are left to their defaults.
    DrawCenteredText(dc, -100, 0, "X");
    EXPECT_EQ(dc.befehle[0].logisch[0], (SPunkt{-120, 0}));
}

TEST_F(Primitive, WelttextMittigAufDemPunkt)
{
    dc.zeichenbreite = 10;  // "ABCD": 40 units
    // The start is the world point moved back by half the text width along the angle, 20 units
    // here, with the offset cut to whole units: at 45 degrees 14.1 becomes 14, so (100, 200) gives
    // (86, 186). At Pi the text starts on the right and stands upside down, as this variant does
    // not turn the angle.
    struct SFall {
        double winkel;
        SPunkt start;
    } faelle[] = {
        {0, {80, 200}},
        {Pi / 2, {100, 180}},  // half its width below the point (y up)
        {Pi, {120, 200}},
        {Pi / 4, {86, 186}},   // 20 cos 45 = 14.1
    };
    for (const auto& f : faelle) {
        dc.Leeren();
        // DrawWorldText switches to transparent and does not switch back, so the opaque mode has
        // to be set again for each row. Otherwise the checks from the second row on would pass
        // without the call doing anything.
        dc.SetzeHintergrundmodus(Hintergrundmodus::Deckend);
        const SSchrift vorher = dc.Schrift();
        DrawWorldText(dc, 1, 2, "ABCD", f.winkel);
        ASSERT_EQ(dc.befehle.size(), 1u);
        EXPECT_EQ(dc.befehle[0].logisch[0], f.start) << f.winkel;
        EXPECT_EQ(dc.befehle[0].hintergrundmodus, Hintergrundmodus::Transparent);
        // In this variant the text uses the font already selected on the surface, so the caller
        // decides size and rotation. The Geometrieeditor variant creates its own font instead.
        EXPECT_EQ(dc.befehle[0].schrift, vorher);  // the selected font
        EXPECT_EQ(dc.HintergrundmodusAktuell(), Hintergrundmodus::Transparent);
    }
}

TEST_F(Primitive, WelttextDesGeometrieeditorsMitEigenerGedrehterSchrift)
{
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    dc.zeichenbreite = 10;
    // An angle outside -pi/2 to pi/2 is turned by pi, so that the text stays readable: 2 becomes 2
    // - pi = -1.1416, or -65.4 degrees. In tenths of a degree, cut to whole numbers, this is -654
    // on paper and 654 on the screen, where the sign is reversed. A level text gets 0 on the
    // screen but 1 on paper.
    struct SFall {
        double winkel;
        int schirm, papier;
        SPunkt start;  // along the angle brought into -pi/2 .. pi/2
    } faelle[] = {
        {Pi, 0, 1, {80, 200}},
        {2, 654, -654, {100 - 8, 200 + 18}},  // 2 - pi: cos 0.416, sin -0.909
        {Pi / 6, -299, 299, {100 - 17, 200 - 9}},  // sin(pi/6) is just below 0.5: trunc(9.99..)
        {-2, -654, 654, {100 - 8, 200 - 18}},
        {0, 0, 1, {80, 200}},
    };
    for (const auto& f : faelle) {
        for (bool drucken : {false, true}) {
            dc.Leeren();
            dc.drucken = drucken;
            // Font and colour are set to values the function does not use itself. The checks can
            // then show that the text was drawn in its own ARIAL and in black, and that the
            // caller's font is selected again afterwards.
            dc.WaehleSchrift(FesteSchrift());
            dc.SetzeTextfarbe(Rgb(1, 2, 3));
            DrawWorldText(dc, 1, 2, "ABCD", f.winkel);
            ASSERT_EQ(dc.befehle.size(), 1u);
            const SZeichenbefehl& t = dc.befehle[0];
            EXPECT_EQ(t.schrift.escapement, drucken ? f.papier : f.schirm) << f.winkel;
            EXPECT_EQ(t.schrift.name, "ARIAL");
            EXPECT_EQ(t.schrift.hoehe, -11);  // 8 points at 96 dpi, one pixel per unit
            EXPECT_EQ(t.logisch[0], f.start) << f.winkel;
            EXPECT_EQ(t.textfarbe, Rgb(0, 0, 0));
            EXPECT_EQ(t.stift, SolidPen);
            EXPECT_EQ(t.hintergrundmodus, Hintergrundmodus::Transparent);
            EXPECT_EQ(dc.Schrift(), FesteSchrift());
        }
    }
    // Textfaktor 2: 16 points
    dc.Leeren();
    // The loop ends with printing switched on, so the screen has to be chosen again before the
    // next drawing.
    dc.drucken = false;
    // The factor enters before the rounding to pixels: 16 points at 96 dpi are 213 tenths of a
    // pixel and give 21. Doubling the rounded 11 would give 22.
    Textfaktor = 2;
    DrawWorldText(dc, 0, 0, "A", 0);
    EXPECT_EQ(dc.befehle[0].schrift.hoehe, -21);
}

TEST_F(Primitive, Vorzeichenwechsel)
{
    // A change needs two values of strictly opposite sign. Zero on either side counts as no
    // change, so a curve that starts or ends on the axis is not split there.
    struct SFall {
        float a, b;
        int wechsel;
    } faelle[] = {{0, -1, 0}, {2, -1, 1}, {-2, 1, 1}, {1, 0, 0}, {-1, -3, 0}, {0, 0, 0}};
    for (const auto& f : faelle)
        EXPECT_EQ(SignChanges(f.a, f.b), f.wechsel) << f.a << " " << f.b;
}

TEST_F(Primitive, PolylinieNachVorzeichentabelle)
{
    // Point lists are counted from 1: the entry 0 is an empty placeholder and the array is one
    // longer than the count passed. Four points give three segments.
    Punktpaar p[5] = {{}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
    DrawSignedPolyline(dc, p, 4);
    ASSERT_EQ(dc.befehle.size(), 3u);
    for (const auto& b : dc.befehle)
        EXPECT_EQ(b.stift, PositivePen);
    EXPECT_EQ(dc.befehle[2].logisch, Strecke(200, 0, 300, 0));

    // segment i takes the sign of point i + 1, or of point i when that is 0
    dc.Leeren();
    // The sign table is counted from 1 like the points, so the points 1 to 4 have the values -1,
    // 0, 1 and -5, and the leading 0 belongs to no point.
    SignValues = {0, -1, 0, 1, -5};
    DrawSignedPolyline(dc, p, 4);
    ASSERT_EQ(dc.befehle.size(), 3u);
    EXPECT_EQ(dc.befehle[0].stift, NegativePen);  // point 2 is 0: point 1's sign
    EXPECT_EQ(dc.befehle[1].stift, PositivePen);
    EXPECT_EQ(dc.befehle[2].stift, NegativePen);
    // The pen of the last segment stays selected; a caller that draws on has to choose its own.
    EXPECT_EQ(dc.Stift(), NegativePen);
    // The table holds entries for the points 1 and 2 only, and a point beyond its end counts as 0.
    // The third segment has both ends beyond it, and a sign of 0 on both sides gives the positive
    // pen.
    SignValues = {0, 0, -1};
    dc.Leeren();
    DrawSignedPolyline(dc, p, 4);
    EXPECT_EQ(dc.befehle[0].stift, NegativePen);
    EXPECT_EQ(dc.befehle[1].stift, NegativePen);  // point 3 beyond the table: 0, point 2 negative
    EXPECT_EQ(dc.befehle[2].stift, PositivePen);
}

TEST_F(Primitive, WertbalkenRotBeiNegativemWert)
{
    // A pen that the function does not use is selected first, so the check below shows that it
    // ends with the black stock pen and does not give the caller's pen back.
    dc.WaehleStift(DashPen);
    // The bar is centred on the point and as long as the absolute value: for -2 it reaches 1 world
    // unit, or 100 logical units, to either side of 500. The sign decides the pen alone, not the
    // direction.
    DrawValueBar(dc, 5, 5, 0, -2);
    ASSERT_EQ(dc.befehle.size(), 1u);
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(400, 500, 600, 500));
    EXPECT_EQ(dc.befehle[0].stift, NegativePen);
    EXPECT_EQ(dc.Stift(), SchwarzerStift());
    dc.Leeren();
    DrawValueBar(dc, 0, 0, Pi / 2, 3);
    EXPECT_EQ(dc.befehle[0].stift, PositivePen);
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(0, -150, 0, 150));
}

TEST_F(Primitive, SchnittpunktZweierGeraden)
{
    float x = 0, y = 0;
    // The second line is vertical and has no finite slope, which the calculation must survive. The
    // crossing at (2, 0) is therefore compared with a tolerance, while the two diagonals of a
    // square below must meet in (2, 2) to float precision.
    IntersectLines(0, 0, 1, 0, 2, -1, 2, 1, x, y);
    EXPECT_NEAR(x, 2, 1e-5);
    EXPECT_NEAR(y, 0, 1e-5);
    IntersectLines(0, 0, 4, 4, 0, 4, 4, 0, x, y);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 2);
    // parallel: the first point
    IntersectLines(1, 1, 2, 2, 0, 1, 1, 2, x, y);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
    // two verticals count as parallel as well
    IntersectLines(3, 0, 3, 1, 5, 0, 5, 1, x, y);
    EXPECT_FLOAT_EQ(x, 3);
    EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(Primitive, GefuellteEllipseUndOeffnungen)
{
    // The corners are logical units and are passed on unscaled, unlike the world coordinates of
    // the line functions. The last argument chooses light grey for 1 and white for 0, and the
    // brush stays selected afterwards.
    DrawEllipseFilled(dc, 1, 2, 3, 4, 1);
    DrawEllipseFilled(dc, 1, 2, 3, 4, 0);
    ASSERT_EQ(dc.befehle.size(), 2u);
    EXPECT_EQ(dc.befehle[0].pinsel, HellgrauerPinsel());
    EXPECT_EQ(dc.befehle[1].pinsel, WeisserPinsel());
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(1, 2, 3, 4));
    EXPECT_EQ(dc.Pinsel(), WeisserPinsel());

    dc.Leeren();
    // An empty outline table is no error: the call reports 1 and draws nothing.
    EXPECT_EQ(FillOpenings(dc), 1);
    EXPECT_TRUE(dc.befehle.empty());
    Punktpaar aussen[5] = {{}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Punktpaar loch[4] = {{}, {4, 4}, {4, 6}, {6, 6}};
    // The first outline in the table is the outer edge and is left out by FillOpenings; the
    // outlines after it are the openings. The three points of the hole are recorded as four
    // because the polygon is closed with its first point.
    Umrisstabelle.Neu(aussen, 4);
    Umrisstabelle.Neu(loch, 3);
    // Fill mode and brush are set to the opposite of what the openings need, to show that the
    // function chooses both itself.
    dc.SetzeFuellmodus(Fuellmodus::Umlauf);
    dc.WaehlePinsel(SchwarzerPinsel());
    FillOpenings(dc);
    ASSERT_EQ(dc.befehle.size(), 1u);
    EXPECT_EQ(dc.befehle[0].art, Befehlsart::Polygon);
    EXPECT_EQ(dc.befehle[0].logisch, (Punkte{{400, 400}, {400, 600}, {600, 600}, {400, 400}}));
    EXPECT_EQ(dc.befehle[0].pinsel, WeisserPinsel());
    EXPECT_EQ(dc.befehle[0].fuellmodus, Fuellmodus::Alternierend);
}

TEST_F(Primitive, WertkurveTeiltAmNulldurchgang)
{
    // The values go from 1 at x = 0 to -1 at x = 2, so the sign changes at x = 1. With the scale
    // of 10 the first segment is split at (10, 0), the part before it drawn with the positive pen
    // and the part after it with the negative one, while the segment from -1 to -2 stays whole.
    Punktpaar p[4] = {{}, {0, 1}, {2, -1}, {3, -2}};
    DrawValueCurveTyped(dc, p, 3, 2, 0, 0, 0, 10);
    ASSERT_EQ(dc.befehle.size(), 3u);
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(0, 10, 10, 0));
    EXPECT_EQ(dc.befehle[0].stift, PositivePen);
    EXPECT_EQ(dc.befehle[1].logisch, Strecke(10, 0, 20, -10));
    EXPECT_EQ(dc.befehle[1].stift, NegativePen);
    EXPECT_EQ(dc.befehle[2].logisch, Strecke(20, -10, 30, -20));
    EXPECT_EQ(dc.befehle[2].stift, NegativePen);
    EXPECT_EQ(dc.Stift(), SchwarzerStift());

    // no signs: the line-type pen; verticals down to the axis
    dc.Leeren();
    Punktpaar q[3] = {{}, {1, 2}, {2, -1}};
    // The count is passed as -2 for two points, and the type 3 picks the dotted pen. The curve
    // crosses the axis but is drawn in one piece here. The verticals follow after it, each with
    // the pen for the sign of its own value.
    DrawValueCurveTyped(dc, q, -2, 3, 0, 1, 1, 10);
    ASSERT_EQ(dc.befehle.size(), 3u);
    EXPECT_EQ(dc.befehle[0].stift, DotPen);
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(10, 20, 20, -10));
    EXPECT_EQ(dc.befehle[1].logisch, Strecke(10, 0, 10, 20));
    EXPECT_EQ(dc.befehle[1].stift, PositivePen);
    EXPECT_EQ(dc.befehle[2].logisch, Strecke(20, 0, 20, -10));
    EXPECT_EQ(dc.befehle[2].stift, NegativePen);

    // markers only: crosses at the world points
    dc.Leeren();
    // A character width of 5 gives the crosses an arm of 2. They are placed at 100 units per world
    // unit and not at the scale of 10 passed in the call, so the point (1, 2) lies at (100, 200)
    // and its upright stroke runs from 198 to 203.
    dc.metrik.mittlereBreite = 5;
    DrawValueCurve(dc, q, 2, 1, 0, 0, 10);
    ASSERT_EQ(dc.befehle.size(), 4u);
    EXPECT_EQ(dc.befehle[0].logisch, Strecke(100, 198, 100, 203));
    EXPECT_EQ(dc.befehle[0].stift, PositivePen);
}

TEST_F(Primitive, DiagrammMitAchsenUndBeschriftung)
{
    dc.metrik.hoehe = 20;
    dc.metrik.mittlereBreite = 6;
    Punktpaar p[4] = {{}, {0, 1}, {1, 3}, {2, 2}};
    DrawDiagramAxes(dc, p, 3, 0);
    const auto linien = dc.Befehle(Befehlsart::Linie);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].logisch, Strecke(0, 0, 90, 0));   // axis to 60 + 60 / 2
    EXPECT_EQ(linien[1].logisch, Strecke(0, 0, 0, 90));   // values 0 .. 3
    const auto texte = dc.Befehle(Befehlsart::Text);
    // Three points give two labels along the x axis, for 1 and 2, and the value axis has 11. The
    // labels from index 2 to 12 therefore climb from the lowest value at y = 0 to the highest at
    // 90.
    ASSERT_EQ(texte.size(), 2u + 11u);
    EXPECT_EQ(texte[0].text, " 1.00");
    EXPECT_EQ(texte[0].logisch[0], (SPunkt{30, 2}));
    EXPECT_EQ(texte[1].text, " 2.00");
    EXPECT_EQ(texte[2].text, "  0.00");
    EXPECT_EQ(texte[2].logisch[0], (SPunkt{6, 0}));
    EXPECT_EQ(texte[12].text, "  3.00");
    EXPECT_EQ(texte[12].logisch[0], (SPunkt{6, 90}));
    EXPECT_EQ(texte[0].hintergrundmodus, Hintergrundmodus::Transparent);
    // The background is opaque again after the call, whereas DrawWorldText leaves it transparent.
    EXPECT_EQ(dc.HintergrundmodusAktuell(), Hintergrundmodus::Deckend);

    // negative values written without sign; a flat curve spans -1 .. 1
    dc.Leeren();
    // Two points give a single label on the x axis, so t[1] is already the lowest label of the
    // value axis and the last text its highest.
    Punktpaar q[3] = {{}, {0, -2}, {1, -2}};
    DrawDiagramAxes(dc, q, 2, -1);
    const auto t = dc.Befehle(Befehlsart::Text);
    EXPECT_EQ(t[1].text, "  2.00");
    EXPECT_EQ(t.back().text, "  0.00");
}

TEST_F(Primitive, MassbeschriftungNachVariante)
{
    // The second number also works as a switch: -1 puts a W before the number, -3 writes the text
    // passed in, and -2 writes nothing. Otherwise the variants differ when one number is 0: the
    // Lasteditor drops a sub-number of 0 but keeps a leading 0, while the Geometrieeditor writes
    // the sub-number alone and nothing at all for 3 and 0.
    struct SFall {
        std::int16_t nummer, unter;
        const char* last;
        const char* geometrie;
    } faelle[] = {
        {3, 2, "3.2", "3.2"}, {3, 0, "3", ""},    {0, 4, "0.4", "4"},
        {5, -1, "W5", "W5"},  {5, -3, "T", "T"}, {5, -2, "", ""},
    };
    for (const auto& f : faelle) {
        for (auto v : {Bibliotheksvariante::Lasteditor, Bibliotheksvariante::Geometrieeditor}) {
            WaehleVariante(v);
            dc.Leeren();
            DrawDimensionLabel(dc, "T", 0, 0, 0.05f, 0, f.nummer, f.unter, 0);
            const char* erwartet = v == Bibliotheksvariante::Lasteditor ? f.last : f.geometrie;
            // An empty expectation means that no text command is recorded at all, not one with an
            // empty text.
            if (*erwartet == '\0') {
                EXPECT_TRUE(dc.befehle.empty());
                continue;
            }
            ASSERT_EQ(dc.befehle.size(), 1u);
            EXPECT_EQ(dc.befehle[0].text, erwartet);
        }
    }
}

TEST_F(Primitive, MassbeschriftungNebenDerStrecke)
{
    dc.metrik.hoehe = 20;
    dc.metrik.mittlereBreite = 10;
    dc.zeichenbreite = 10;  // "1": 10 wide, half 5
    // The label is centred on the middle of the line, here 5 units to either side, and moved off
    // it to a side that depends on the direction. From (0, 0) to (2, 0) it lies at +20, the other
    // way round at -2, and upright lines move it by 12 to the right or left. YSign = -1 mirrors
    // the offset to -20 in the Lasteditor; the Geometrieeditor keeps +20.
    struct SFall {
        Bibliotheksvariante variante;
        std::int16_t ySign;
        float x1, y1, x2, y2;
        SPunkt text;
    } faelle[] = {
        {Bibliotheksvariante::Lasteditor, 1, 0, 0, 2, 0, {100 - 5, 0 + 20}},
        {Bibliotheksvariante::Lasteditor, -1, 0, 0, 2, 0, {100 - 5, -20}},
        {Bibliotheksvariante::Lasteditor, 1, 2, 0, 0, 0, {100 - 5, -2}},
        {Bibliotheksvariante::Lasteditor, 1, 0, 2, 0, 0, {12 - 5, 100 + 10}},
        {Bibliotheksvariante::Lasteditor, 1, 0, 0, 0, 2, {-12 - 5, 100 + 10}},
        {Bibliotheksvariante::Lasteditor, 1, 0, 0, 2, 2, {100 + 5 - 5, 100 - 10}},
        {Bibliotheksvariante::Geometrieeditor, -1, 0, 0, 2, 0, {100 - 5, 20}},
        {Bibliotheksvariante::Geometrieeditor, -1, 0, 0, 0, 2, {-12 - 5, 100 + 10}},
    };
    for (const auto& f : faelle) {
        WaehleVariante(f.variante);
        YSign = f.ySign;
        dc.Leeren();
        DrawDimensionLabel(dc, "", f.x1, f.y1, f.x2, f.y2, 1, 0, 0);
        // The Geometrieeditor writes nothing for the number 1 with the sub-number 0. The call is
        // repeated with 0 and 1, which again gives the one-character label "1", so the expected
        // half width of 5 holds for both variants.
        if (f.variante == Bibliotheksvariante::Geometrieeditor) {
            dc.Leeren();
            DrawDimensionLabel(dc, "", f.x1, f.y1, f.x2, f.y2, 0, 1, 0);
        }
        ASSERT_EQ(dc.befehle.size(), 1u);
        EXPECT_EQ(dc.befehle[0].logisch[0], f.text) << f.x1 << f.y1 << f.x2 << f.y2;
        EXPECT_EQ(dc.befehle[0].hintergrundmodus, Hintergrundmodus::Transparent);
        EXPECT_EQ(dc.HintergrundmodusAktuell(), Hintergrundmodus::Deckend);
    }
}

TEST_F(Primitive, TypisiertePolylinieDesGeometrieeditors)
{
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    Punktpaar p[4] = {{}, {0, 0}, {1, 0}, {1, 1}};
    // As with the value curve, a negative count stands for its magnitude: three points, two
    // segments. Type 0 is the red pen in this variant, and the last argument replaces the usual
    // 100 units per world unit, so 1 becomes 50.
    DrawTypedPolyline(dc, p, -3, 0, 0, 50);
    ASSERT_EQ(dc.befehle.size(), 2u);
    EXPECT_EQ(dc.befehle[0].stift, RedPen);
    EXPECT_EQ(dc.befehle[1].logisch, Strecke(50, 0, 50, 50));
    EXPECT_EQ(dc.Stift(), SchwarzerStift());
}

} // namespace

namespace {

// Adds a temporary directory with outline files to the fixture. The reset after the test is
// inherited, and the directory member outlives it, as members are destroyed after TearDown.
class Umrissdateien : public Primitive {
protected:
    void SetUp() override
    {
        // The base reset has to come first; called later it could overwrite the variant and the
        // file settings made here.
        Primitive::SetUp();
        WaehleVariante(Bibliotheksvariante::Geometrieeditor);
        Positionstexte.verzeichnis = tmp.Pfad();
        Positionstexte.endung = ".P1";
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    }
    // Writes lists in the layout the reader expects: a 16-bit count followed by that many x and y
    // pairs as 32-bit floats, list after list with no header. The last argument cuts bytes off the
    // end to imitate a damaged file and must not exceed the size written, since the subtraction is
    // unsigned and would wrap.
    void Schreibe(const std::string& name, const std::vector<std::vector<Punktpaar>>& listen, int abschneiden = 0)
    {
        Bytes b;
        CBinaerSchreiber s(b);
        for (const auto& l : listen) {
            s.I16(static_cast<std::int16_t>(l.size()));
            for (const Punktpaar& p : l) {
                s.F32(p.x);
                s.F32(p.y);
            }
        }
        b.resize(b.size() - static_cast<std::size_t>(abschneiden));
        // A failed assertion leaves this helper only, and the calling test runs on.
        ASSERT_TRUE(SchreibeDateiAtomar(tmp.Pfad() + name + ".P1", b));
    }
    CTempVerzeichnis tmp;
};

TEST_F(Umrissdateien, RechteckUndUmrisseAusDenDateien)
{
    Schreibe("PGRAND", {{{0, 0}, {4, 0}, {4, 2}}});
    // Two lists of two and three points must give 1 + 2 lines. A third line from (2, 1) to (3, 1)
    // would mean that the lists had been joined.
    Schreibe("POLYGON", {{{1, 1}, {2, 1}}, {{3, 1}, {3, 2}, {2, 2}}});
    // With the third argument 1 the world window comes from the four numbers after it, here 0, 0,
    // 4, 2, and no WORLD file is needed. The edge from PGRAND is drawn first in red, then the
    // lists from POLYGON with the solid pen.
    ASSERT_EQ(DrawOutlineFiles(1, 1, 1, 0, 0, 4, 2, 0, dc, 0, {0, 0, 400, 200}, 400, 200, 80), 1);
    EXPECT_FLOAT_EQ(WorldWindow[2].x2, 4);
    const auto linien = dc.Befehle(Befehlsart::Linie);
    ASSERT_EQ(linien.size(), 2u + 1u + 2u);
    EXPECT_EQ(linien[0].stift, RedPen);
    EXPECT_EQ(linien[0].logisch, Strecke(0, 0, 400, 0));
    EXPECT_EQ(linien[2].stift, SolidPen);
    EXPECT_EQ(linien[2].logisch, Strecke(100, 100, 200, 100));
    EXPECT_EQ(linien[4].logisch, Strecke(300, 200, 200, 200));
    EXPECT_EQ(dc.Stift(), SchwarzerStift());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(Umrissdateien, FehlendeUndKurzeDateienWarnenNur)
{
    // Cutting 3 bytes leaves one byte of the last 32-bit float, so the count of the second list
    // promises more than the file holds.
    Schreibe("POLYGON", {{{1, 1}, {2, 1}}, {{3, 1}, {3, 2}}}, 3);
    // With the third argument 0 the extents are sought in the WORLD file. As that is missing, the
    // values set here stay in force and give the window of 1000 by 500 units checked below.
    ModelExtents = {0, 0, 10, 5};
    ASSERT_EQ(DrawOutlineFiles(1, 7, 0, 0, 0, 0, 0, 1, dc, 0, {0, 0, 400, 200}, 400, 200, 80), 1);
    // WORLD7 and PGRAND are missing, POLYGON is cut short in its second list
    ASSERT_EQ(plattform.meldungen.size(), 3u);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File " + tmp.Pfad() + "WORLD7.P1 fehlt");
    EXPECT_EQ(plattform.meldungen[1].text, "Der File " + tmp.Pfad() + "PGRAND.P1 fehlt");
    EXPECT_EQ(plattform.meldungen[2].text, "Die Datei " + tmp.Pfad() + "POLYGON.P1 ist unvollständig.");
    EXPECT_TRUE(plattform.prozessenden.empty());
    EXPECT_EQ(dc.Befehle(Befehlsart::Linie).size(), 1u);  // the first list
    EXPECT_EQ(dc.Fensterausdehnung(), (SGroesse{1000, 500}));

    // a degenerate rectangle maps no window
    plattform.meldungen.clear();
    // The two sources of the window differ in their result: a rectangle shrunk to a point still
    // returns 1, while model extents without width return 0.
    EXPECT_EQ(DrawOutlineFiles(0, 1, 1, 1, 1, 1, 1, 0, dc, 0, {0, 0, 400, 200}, 400, 200, 80), 1);
    ModelExtents = {0, 0, 0, 5};
    EXPECT_EQ(DrawOutlineFiles(0, 1, 0, 0, 0, 0, 0, 0, dc, 0, {0, 0, 400, 200}, 400, 200, 80), 0);
}

TEST_F(Umrissdateien, FuellungDerUmrisseNurAufDemBildschirm)
{
    Punktpaar aussen[5] = {{}, {0, 0}, {4, 0}, {4, 2}, {0, 2}};
    Punktpaar loch[4] = {{}, {1, 1}, {1, 1.5f}, {1.5f, 1.5f}};
    Umrisstabelle.Neu(aussen, 4);
    Umrisstabelle.Neu(loch, 3);
    // The fill switch is the argument before the surface. The outer edge is filled in light grey
    // first and the opening in white after it; in the reverse order the grey would cover the
    // opening.
    DrawOutlineFiles(0, 1, 1, 0, 0, 4, 2, 1, dc, 0, {0, 0, 400, 200}, 400, 200, 80);
    const auto flaechen = dc.Befehle(Befehlsart::Polygon);
    ASSERT_EQ(flaechen.size(), 2u);
    EXPECT_EQ(flaechen[0].pinsel, HellgrauerPinsel());
    EXPECT_EQ(flaechen[1].pinsel, WeisserPinsel());
    EXPECT_EQ(flaechen[0].logisch.size(), 5u);  // closed
    dc.Leeren();
    dc.drucken = true;
    DrawOutlineFiles(0, 1, 1, 0, 0, 4, 2, 1, dc, 0, {0, 0, 400, 200}, 400, 200, 80);
    EXPECT_TRUE(dc.Befehle(Befehlsart::Polygon).empty());
}

// A line drawn on from a point of the line before takes that point's device
// position anew whenever the mapping changed in between (the surface keeps
// the device points of the last line's ends only while the mapping stays).
TEST_F(Primitive, LinieNachGeaenderterAbbildungNeuAbgebildet)
{
    // The base mapping doubles: (5, 5) lies at device (10, 10). A viewport origin of 100 then
    // gives 110, a window origin of (5, 5) gives 0, and both changes of extent raise the factor to
    // 4 and give 20. An old device point carried over would show up as (10, 10) or (2, 2).
    struct SFall {
        const char* name;
        void (*aendere)(CZeichenflaeche&);
        SPunkt vonEnde, bisEnde;    // going on from the end (5, 5) to (5, 0)
        SPunkt vonStart, bisStart;  // going on from the start (1, 1) to (5, 0)
    };
    const SFall faelle[] = {
        {"Viewportursprung", [](CZeichenflaeche& d) { d.SetzeViewportursprung(100, 0); }, {110, 10}, {110, 0},
         {102, 2}, {110, 0}},
        {"Fensterursprung", [](CZeichenflaeche& d) { d.SetzeFensterursprung(5, 5); }, {0, 0}, {0, -10}, {-8, -8},
         {0, -10}},
        {"Viewportausdehnung", [](CZeichenflaeche& d) { d.SetzeViewportausdehnung(40, 40); }, {20, 20}, {20, 0},
         {4, 4}, {20, 0}},
        {"Fensterausdehnung", [](CZeichenflaeche& d) { d.SetzeFensterausdehnung(5, 5); }, {20, 20}, {20, 0},
         {4, 4}, {20, 0}},
        {"Textmodus", [](CZeichenflaeche& d) { d.SetzeAbbildungsmodus(Abbildungsmodus::Text); }, {5, 5}, {5, 0},
         {1, 1}, {5, 0}},
    };
    for (const SFall& f : faelle) {
        for (const bool vomStart : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (vomStart ? " vom Anfang" : " vom Ende"));
            // A new surface for each case, so that neither a mapping nor a remembered end point
            // comes from the case before.
            CAufzeichnendeZeichenflaeche d;
            d.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
            d.SetzeFensterausdehnung(10, 10);
            d.SetzeViewportausdehnung(20, 20);
            d.GeheZu(1, 1);
            d.LinieZu(5, 5);
            f.aendere(d);
            // Going back to the start happens after the change of mapping, because the start of
            // the last line is the other point whose device position is remembered.
            if (vomStart)
                d.GeheZu(1, 1);
            d.LinieZu(5, 0);
            const auto linien = d.Befehle(Befehlsart::Linie);
            ASSERT_EQ(linien.size(), 2u);
            // The line drawn before the change keeps the device points it was recorded with.
            EXPECT_EQ(linien[0].geraet, Punkte({{2, 2}, {10, 10}}));
            EXPECT_EQ(linien[1].geraet, vomStart ? Punkte({f.vonStart, f.bisStart}) : Punkte({f.vonEnde, f.bisEnde}));
        }
    }
}

} // namespace

// Word-wrapped text: characters of 7 units, lines of 16 units.
TEST(Umbruchtext, WoerterZeilenTabulatorenUndLangeWoerter)
{
    CAufzeichnendeZeichenflaeche dc;
    // The rectangle has no height. Its width alone governs the wrapping, and its upper left corner
    // places the first line.
    const SRechteck r{10, 20, 10 + 7 * 10, 20};  // ten characters wide
    // "aaaa bbbb" fits (9), "cccc" goes to the next line
    EXPECT_EQ(dc.UmbruchtextZeilen(70, "aaaa bbbb cccc"), (std::vector<std::string>{"aaaa bbbb ", "cccc"}));
    // a tab goes to column 8
    EXPECT_EQ(dc.UmbruchtextZeilen(700, "a\tb"), std::vector<std::string>{"a       b"});
    // line ends start new lines; the last line end adds none
    EXPECT_EQ(dc.UmbruchtextZeilen(700, "x\r\ny\n"), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(dc.UmbruchtextZeilen(700, "x\n\ny"), (std::vector<std::string>{"x", "", "y"}));
    // a word of 25 characters in a width of 10: 10, 10, 5
    EXPECT_EQ(dc.UmbruchtextZeilen(70, std::string(25, 'w')),
              (std::vector<std::string>{std::string(10, 'w'), std::string(10, 'w'), std::string(5, 'w')}));
    EXPECT_EQ(dc.UmbruchtextHoehe(r, "aaaa bbbb cccc"), 32);
    EXPECT_EQ(dc.UmbruchtextHoehe(r, ""), 0);
    // drawn line by line, below the rectangle as well (no clipping)
    EXPECT_EQ(dc.UmbruchtextAusgabe(r, "aaaa bbbb cccc"), 32);
    ASSERT_EQ(dc.befehle.size(), 2U);
    EXPECT_EQ(dc.befehle[1].text, "cccc");
    EXPECT_EQ(dc.befehle[1].logisch[0], (SPunkt{10, 36}));
}
