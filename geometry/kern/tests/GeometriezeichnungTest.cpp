// The drawing of a position on the recording surface: pens and labels of the
// supported lines, the filled plate, the axes symbol in device units, the
// dimensions after a fit, the marked point, and the assignment of a support.
#include "Geometrietest.h"

#include "AufzeichnendeZeichenflaeche.h"
#include "Fenster.h"
#include "Geometriezeichnung.h"
#include "Linien.h"
#include "Oeffnungen.h"
#include "Randverfolgung.h"

#include <algorithm>
#include <filesystem>

using namespace geo;

// The tests draw onto the recording surface dc and then query its command list. A recorded command
// holds its kind, its logical and device points, and the pen, brush, font or text it was drawn
// with, so a test can check both what was drawn and where.
class ZeichnungTest : public GeometrieTest {
protected:
    ZeichnungTest()
    {
        SetzeStandardFenster();
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    }
    // A drawing area of 500 by 400 pixels, 90 % of it for the drawing.
    std::int16_t Zeichne(std::int16_t zoom = 0, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0)
    {
        // The record is emptied first, so a query after this call sees the commands of this one
        // drawing and a test can draw twice and compare.
        dc.Leeren();
        return ZeichneGeometrie(dc, 0, {0, 0, 500, 400}, 450, 360, zoom, 80, 0, x1, y1, x2, y2);
    }
    // The text has to match as a whole, and the hits keep the drawing order, so index 0 is the one
    // drawn first.
    std::vector<SZeichenbefehl> Texte(const std::string& text) const
    {
        std::vector<SZeichenbefehl> t;
        for (const auto& b : dc.Befehle(Befehlsart::Text))
            if (b.text == text)
                t.push_back(b);
        return t;
    }
    // The lines drawn between two logical points.
    std::vector<SZeichenbefehl> Strecken(SPunkt a, SPunkt b) const
    {
        // The direction counts: a line drawn from b to a is not found. The points are logical
        // units, which at a ZoomFactor of 100 means 100 units for one metre.
        std::vector<SZeichenbefehl> s;
        for (const auto& c : dc.Befehle(Befehlsart::Linie))
            if (c.logisch[0] == a && c.logisch[1] == b)
                s.push_back(c);
        return s;
    }
    // Works like Strecken, direction included, but on device pixels, for parts whose size must not
    // follow the zoom.
    bool GeraeteStrecke(SPunkt a, SPunkt b) const
    {
        for (const auto& c : dc.Befehle(Befehlsart::Linie))
            if (c.geraet[0] == a && c.geraet[1] == b)
                return true;
        return false;
    }
    CAufzeichnendeZeichenflaeche dc;
};

TEST_F(ZeichnungTest, FesteLinieMitUndOhneGesetztesLager)
{
    Linie(0, 0, 10, 0);
    Liniensatz& l = Linientabelle[1];
    l.Lagerart = CodeStarr;
    l.LagerGesetzt = 1;
    SetzeBuchstabe(l, "S");
    l.Stiftart = 1;
    ASSERT_EQ(Zeichne(), 1);
    EXPECT_EQ(::ZoomFactor, 100);
    const auto mit = Strecken({0, 0}, {1000, 0});
    // An empty result has to stop the test here, because the loop below would otherwise pass
    // without checking a single pen.
    ASSERT_FALSE(mit.empty());
    for (const auto& s : mit) {
        EXPECT_EQ(s.stift.breite, 4);
        EXPECT_EQ(s.stift.farbe, Rgb(150, 0, 0));
    }
    const auto s = Texte("S");
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].schrift.escapement, 0);  // along the horizontal line
    EXPECT_EQ(s[0].textfarbe, Rgb(0, 0, 0));
    EXPECT_EQ(Buchstabe(l), "S");

    // Only the flag changes; support code, letter and pen kind stay in the record. The flag alone
    // must therefore decide between the wide red strokes with letters and one plain stroke without
    // text.
    l.LagerGesetzt = 0;
    Zeichne();
    const auto ohne = Strecken({0, 0}, {1000, 0});
    ASSERT_EQ(ohne.size(), 1u);
    EXPECT_EQ(ohne[0].stift, ::SolidPen);
    EXPECT_TRUE(dc.Befehle(Befehlsart::Text).empty());
}

TEST_F(ZeichnungTest, StifteDerLagerarten)
{
    struct SFall {
        std::uint8_t code;
        const SStift* stift;
    };
    const SFall faelle[] = {
        {CodeElastisch, &OrangePen}, {CodeFrei, &GreenPen}, {CodeStarr, &DarkRedPen},
        {CodeRolle, &::RedPen},      {CodeWand, &::SolidPen}, {CodeKeins, &::SolidPen},
    };
    for (const auto& f : faelle) {
        // The reset empties the line table, so the line of the next case becomes record 1 again,
        // which the assignments below rely on. The window is then set anew, as in the fixture's
        // constructor.
        GeometrieUndZeichnungZuruecksetzen();
        SetzeStandardFenster();
        Linie(0, 1, 2, 1);
        Linientabelle[1].Lagerart = f.code;
        Linientabelle[1].LagerGesetzt = 1;
        Zeichne();
        const auto s = Strecken({0, 100}, {200, 100});
        ASSERT_FALSE(s.empty()) << int(f.code);
        EXPECT_EQ(s[0].stift, *f.stift) << int(f.code);
    }
    // The loop compares with the pen objects only and would not notice a changed pen, so width and
    // colour are pinned here as well.
    EXPECT_EQ(OrangePen, (SStift{Linienstil::Durchgezogen, 4, Rgb(255, 180, 0)}));
    EXPECT_EQ(GreenPen, (SStift{Linienstil::Durchgezogen, 4, Rgb(0, 130, 0)}));
    EXPECT_EQ(::RedPen.breite, 0);
}

TEST_F(ZeichnungTest, GefuellteScheibe)
{
    ASSERT_EQ(Netz(2, 1), 1);
    ScheibeFarbig = 1;
    Zeichne();
    const auto& b = dc.befehle;
    // An index in the command list is a position in the drawing order. With no polygon recorded,
    // erstesElement would stay at b.size() and pass the order check below, which is why the
    // elements are counted too.
    std::size_t letzteLinie = 0, erstesElement = b.size();
    int elemente = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Only lines that start at non-negative logical x and y take part in the order check. The
        // end point is not looked at.
        if (b[i].art == Befehlsart::Linie && b[i].logisch[0].y >= 0 && b[i].logisch[0].x >= 0)
            letzteLinie = std::max(letzteLinie, i);
        if (b[i].art == Befehlsart::Polygon) {
            ++elemente;
            erstesElement = std::min(erstesElement, i);
            EXPECT_EQ(b[i].pinsel, (SPinsel{Pinselart::Voll, Rgb(192, 192, 192)}));
            EXPECT_EQ(b[i].stift, ::SolidPen);
            EXPECT_EQ(b[i].fuellmodus, Fuellmodus::Alternierend);
        }
    }
    EXPECT_EQ(elemente, 2);
    EXPECT_GT(erstesElement, letzteLinie);  // the elements cover the lines
    EXPECT_EQ(dc.Pinsel(), WeisserPinsel());  // the brush lived for the drawing only

    // The mesh is unchanged, so the polygons can only vanish because of this flag.
    ScheibeFarbig = 0;
    Zeichne();
    EXPECT_TRUE(dc.Befehle(Befehlsart::Polygon).empty());
}

TEST_F(ZeichnungTest, UmrissfuellungInGrau)
{
    // 19 outline records with an opening among them
    GeometrieMarke = 1;
    ScheibeFarbig = 1;
    // The outlines are written straight into the table as small triangles, without lines. Record b
    // starts at x = b, so the first logical x of a polygon tells its record: 300 belongs to record
    // 3.
    AnzRaender = 20;
    for (int b = 1; b <= 20; ++b) {
        Randsatz& r = Randtabelle[b];
        r.IstOeffnung = b == 2 ? 1 : 0;
        r.AnzPunkte = 3;
        const float x = static_cast<float>(b);
        r.x[1] = x;
        r.x[2] = x + 0.5f;
        r.x[3] = x;
        r.y[3] = 0.5f;
    }
    Zeichne();
    const auto polygone = dc.Befehle(Befehlsart::Polygon);
    ASSERT_EQ(polygone.size(), 19u);
    for (std::size_t j = 0; j < polygone.size(); ++j) {
        // The shade counts filled polygons, not table records: the first gets 215 - 12 = 203, and
        // record 3, being the second one filled, gets 191. The 17th gets 215 - 204 = 11, while the
        // 18th would be -1 and is held at 0.
        const int grau = std::max(0, 215 - 12 * static_cast<int>(j + 1));
        EXPECT_EQ(polygone[j].pinsel.farbe, Rgb(grau, grau, grau)) << j;
    }
    EXPECT_EQ(polygone[0].pinsel.farbe, Rgb(203, 203, 203));
    EXPECT_EQ(polygone[16].pinsel.farbe, Rgb(11, 11, 11));
    EXPECT_EQ(polygone[17].pinsel.farbe, Rgb(0, 0, 0));
    EXPECT_EQ(polygone[1].logisch[0].x, 300);  // record 3: the opening is not filled

    // no thickness and no marker: nothing filled
    GeometrieMarke = 0;
    Dicke = 0.0;
    Zeichne();
    EXPECT_TRUE(dc.Befehle(Befehlsart::Polygon).empty());
    // The marker is still 0 here, so a thickness above zero is enough by itself to bring back the
    // same 19 fills.
    Dicke = 0.2;
    Zeichne();
    EXPECT_EQ(dc.Befehle(Befehlsart::Polygon).size(), 19u);
}

TEST_F(ZeichnungTest, AchsensymbolInGeraeteeinheiten)
{
    // There are no lines and no mesh, so the single ellipse expected below must belong to the axes
    // symbol.
    Zeichne();
    // The origin is converted after the drawing, when the mapping used for the recorded commands
    // is in force. The second drawing turns the y axis over, so it is converted again there.
    const SPunkt o = dc.LogischZuGeraet({0, 0});
    const auto ellipsen = dc.Befehle(Befehlsart::Ellipse);
    ASSERT_EQ(ellipsen.size(), 1u);
    // The two points are opposite corners of the bounding box: a circle 10 pixels wide around the
    // origin.
    EXPECT_EQ(ellipsen[0].geraet[0], (SPunkt{o.x - 5, o.y - 5}));
    EXPECT_EQ(ellipsen[0].geraet[1], (SPunkt{o.x + 5, o.y + 5}));
    EXPECT_EQ(ellipsen[0].stift, ::SolidPen);
    EXPECT_TRUE(GeraeteStrecke(o, {o.x + 35, o.y}));
    EXPECT_TRUE(GeraeteStrecke(o, {o.x, o.y - 25}));  // y up: toward the top of the device
    // One edge of the arrow head: it starts 5 pixels beside the end of the shaft and runs to the
    // tip. The x shaft is 35 long with the tip at 55, the y shaft 25 with the tip at 45.
    EXPECT_TRUE(GeraeteStrecke({o.x + 35, o.y + 5}, {o.x + 55, o.y}));
    EXPECT_TRUE(GeraeteStrecke({o.x + 5, o.y - 25}, {o.x, o.y - 45}));
    EXPECT_TRUE(dc.Befehle(Befehlsart::Text).empty());  // no dimensions before a fit
    // The snap square is 5 pixels expressed in metres: a window 50 wide on 450 pixels gives 50 * 5
    // / 450 = 0.556.
    EXPECT_FLOAT_EQ(Fangquadrat, 50.0f * 5 / 450);    // set for the next input

    // with the y axis pointing down the y shaft turns over
    geo::YAchseNachOben = 0;
    Zeichne();
    const SPunkt u = dc.LogischZuGeraet({0, 0});
    EXPECT_TRUE(GeraeteStrecke(u, {u.x, u.y + 25}));
    EXPECT_TRUE(GeraeteStrecke({u.x + 5, u.y + 25}, {u.x, u.y + 45}));
    EXPECT_EQ(::YSign, -1);
}

TEST_F(ZeichnungTest, BemassungNachDerAnpassung)
{
    ASSERT_EQ(Netz(4, 2), 1);
    Zeichne();
    // The mesh alone brings no dimensions; they appear once the window has been fitted to it.
    EXPECT_TRUE(Texte("4.00").empty());
    PasseFensterAnNetz();
    Zeichne();
    EXPECT_EQ(::ZoomFactor, 100);  // 4 m by 2 m
    const auto breite = Texte("4.00");
    const auto hoehe = Texte("2.00");
    ASSERT_EQ(breite.size(), 1u);
    ASSERT_EQ(hoehe.size(), 1u);
    EXPECT_EQ(breite[0].schrift.escapement, 0);
    // The escapement counts tenths of a degree, anticlockwise when positive. -900 is a quarter
    // turn clockwise, so the height reads downward on the screen, and with 900 on paper it reads
    // upward.
    EXPECT_EQ(hoehe[0].schrift.escapement, -900);
    EXPECT_EQ(breite[0].schrift.name, "ARIAL");
    // the width below the lower edge, the height left of the left edge
    const SPunkt ecke = dc.LogischZuGeraet({0, 0});
    EXPECT_GT(breite[0].geraet[0].y, ecke.y);
    EXPECT_EQ(hoehe[0].geraet[0].x, ecke.x - 6);  // reading downward, extending to the left
    // the dimension lines 17 pixels outside: one piece on each side of the text
    int unten = 0, links = 0;
    // Both ends have to lie on the dimension line, so strokes that merely start or end there are
    // not counted.
    for (const auto& c : dc.Befehle(Befehlsart::Linie)) {
        if (c.geraet[0].y == ecke.y + 17 && c.geraet[1].y == ecke.y + 17)
            ++unten;
        if (c.geraet[0].x == ecke.x - 17 && c.geraet[1].x == ecke.x - 17)
            ++links;
    }
    EXPECT_EQ(unten, 2);
    EXPECT_EQ(links, 2);

    // on paper: escapements 1 and 900, everything four times larger
    dc.drucken = true;
    // With this width the 35 pixel shaft of the axes symbol has to measure 4 * 35 = 140, which the
    // last check of this test confirms.
    dc.horzres = 4 * 680;
    Zeichne();
    ASSERT_EQ(Texte("2.00").size(), 1u);
    EXPECT_EQ(Texte("4.00")[0].schrift.escapement, 1);
    EXPECT_EQ(Texte("2.00")[0].schrift.escapement, 900);
    const SPunkt o = dc.LogischZuGeraet({0, 0});
    EXPECT_TRUE(GeraeteStrecke(o, {o.x + 140, o.y}));
}

TEST_F(ZeichnungTest, MarkierterPunktUndLeeresZoomfenster)
{
    PunktMarkiert = 1;
    MarkierterPunkt = {1.0f, 2.0f};
    Zeichne();
    const auto e = dc.Befehle(Befehlsart::Ellipse);
    ASSERT_EQ(e.size(), 2u);  // the axes circle and the disc
    // The radius is read after the drawing and is in logical units. The point (1, 2) lies at (100,
    // 200), and the box reaches r to each side of it.
    const int r = ::MarkerRadius[0];
    EXPECT_GE(r, 3);
    EXPECT_EQ(e[1].logisch[0], (SPunkt{100 - r, 200 - r}));
    EXPECT_EQ(e[1].logisch[1], (SPunkt{100 + r, 200 + r}));
    EXPECT_EQ(e[1].pinsel.farbe, Rgb(255, 0, 0));
    EXPECT_EQ(e[1].stift, ::RedPen);

    // a zoom window narrower than Eps: nothing drawn
    EXPECT_EQ(Zeichne(1, 1, 1, 1, 5), 0);
    EXPECT_TRUE(dc.befehle.empty());
    // a zoom window in force is mapped in place of the drawing window
    EXPECT_EQ(Zeichne(1, 0, 0, 2, 1), 1);
    // Point 3 of the boundary trace list holds the far corner of the mapped window, here (x2, y2)
    // of the zoom window.
    EXPECT_FLOAT_EQ(Randzugpunkte[3].x, 2.0f);
    EXPECT_FLOAT_EQ(Randzugpunkte[3].y, 1.0f);
    // The larger of the two directions counts: 2 * 5 / 450 = 0.0222 against 1 * 5 / 360 = 0.0139.
    EXPECT_FLOAT_EQ(Fangquadrat, std::max(2.0f * 5 / 450, 1.0f * 5 / 360));
}

TEST_F(ZeichnungTest, LagerZugewiesen)
{
    Linie(0, 0, 0, 3);  // vertical
    // The pen is chosen by the caller here, because WeiseLagerZu is called directly and not from
    // within a full drawing.
    dc.WaehleStift(OrangePen);
    WeiseLagerZu(dc, 1, CodeElastisch);
    const Liniensatz& l = Linientabelle[1];
    EXPECT_EQ(l.Lagerart, CodeElastisch);
    EXPECT_EQ(l.LagerGesetzt, 1);
    EXPECT_EQ(l.Stiftart, 2);
    EXPECT_EQ(Buchstabe(l), "E");
    const auto t = dc.Befehle(Befehlsart::Text);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "1");  // the line number before, the letter after
    EXPECT_EQ(t[1].text, "E");
    EXPECT_EQ(t[1].schrift.escapement, -900);  // along the vertical line
    const auto s = dc.Befehle(Befehlsart::Linie);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].stift, OrangePen);  // the pen selected on entry

    struct SFall {
        std::int16_t code;
        const char* buchstabe;
        std::int16_t stift;
    };
    const SFall faelle[] = {
        {CodeFrei, "F", 3}, {CodeStarr, "S", 1}, {CodeT, "S", 1},  // 4 changes neither
        {CodeRolle, "R", 2}, {CodeWand, "W", 2}, {CodeX, "X", 1}, {CodeY, "Y", 2}, {CodeB, "B", 2},
        {12, "B", 2},
    };
    // The cases run in sequence on the same record without a reset. CodeT expects the letter and
    // pen left by CodeStarr, so reordering the table would change its expected values.
    for (const auto& f : faelle) {
        WeiseLagerZu(dc, 1, f.code);
        // The code is stored even where letter and pen stay as they were.
        EXPECT_EQ(Linientabelle[1].Lagerart, static_cast<std::uint8_t>(f.code));
        EXPECT_EQ(Buchstabe(Linientabelle[1]), f.buchstabe) << f.code;
        EXPECT_EQ(Linientabelle[1].Stiftart, f.stift) << f.code;
    }
}

TEST_F(ZeichnungTest, PunktscheibenUndSpur)
{
    ::MarkerRadius[0] = ::MarkerRadius[1] = 4;
    // This brush is visible only in the second disc: a last argument of 0 fills black, while 7
    // keeps the brush that is selected.
    dc.WaehlePinsel(HellgrauerPinsel());
    ZeichnePunktscheibe(dc, 0.5f, 0.5f, 0);
    ZeichnePunktscheibe(dc, 0.5f, 0.5f, 7);
    const auto e = dc.Befehle(Befehlsart::Ellipse);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].pinsel.farbe, Rgb(0, 0, 0));
    EXPECT_EQ(e[1].pinsel, HellgrauerPinsel());
    // 0.5 m is logical 50, less the radius of 4 set above.
    EXPECT_EQ(e[0].logisch[0], (SPunkt{46, 46}));

    SchreibeSpur("a");
    EXPECT_FALSE(std::filesystem::exists(arbeit + "CTRACE"));
    SpurAn = 1;
    SchreibeSpur("a");
    // The trace file is extended and no line break is added by the routine: "a" and "b\n" end up
    // as one line.
    SchreibeSpur("b\n");
    EXPECT_EQ(Text(arbeit + "CTRACE"), "ab\n");
    EXPECT_EQ(ZeichneNichts(), 0);
    EXPECT_EQ(NachFuellung(), 1);

    Linie(1, 2, 3, 2);
    // The line names itself as its partner. Any number above 0 would do for a link, and this one
    // needs no second line.
    Linientabelle[1].Partnerlinie = 1;
    // Removes the two discs and what else was recorded, so that the indexes below start with the
    // partner line and the coordinates of its start point.
    dc.Leeren();
    ZeichnePartnerlinien(dc);
    ZeichneKoordinaten(dc, 1);
    ASSERT_EQ(dc.Befehle(Befehlsart::Linie).size(), 1u);
    EXPECT_EQ(dc.Befehle(Befehlsart::Linie)[0].stift, GreenPen);
    EXPECT_EQ(dc.Befehle(Befehlsart::Text)[0].text, "1.00 2.00");
}
