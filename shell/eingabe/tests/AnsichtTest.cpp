// The ground plan on the recording surface.

#include "Shelltest.h"

#include "AufzeichnendeZeichenflaeche.h"
#include "Grundriss.h"
#include "Primitive.h"
#include "Umrissdateien.h"
#include "Welt.h"

#include <algorithm>

using namespace zel;

namespace {

// Fixture of the drawing tests: positions are written as real files and read back, then painted on
// a surface that records the commands with their logical and device points, pens and brushes.
// client is a window of 1000 x 600, so the drawing area on the screen is 900 x 540.
class AnsichtTest : public CShellTest {
protected:
    // Writes the mesh into the position folder below daten and makes the position current.
    // GrundrissAn is set last, so the plan is on whatever the reading did to it.
    void Netz(const CPositionsbau& p, const std::string& name = "BEISPIEL")
    {
        p.Schreibe(daten + "ZOZEVAV" + name + "/");
        Aktuell(name, daten);
        GrundrissAn = 1;
    }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> t;
        for (const auto& b : dc.Befehle(Befehlsart::Text))
            t.push_back(b.text);
        return t;
    }
    int GrauePolygone() const
    {
        const auto p = dc.Befehle(Befehlsart::Polygon);
        // Matches colour and fill style, so the background polygon of LoescheHintergrund is not
        // counted as an element.
        return static_cast<int>(std::count_if(p.begin(), p.end(), [](const SZeichenbefehl& b) {
            return b.pinsel.farbe == Rgb(192, 192, 192) && b.pinsel.art == Pinselart::Voll;
        }));
    }
    CAufzeichnendeZeichenflaeche dc;
    SRechteck client{0, 0, 1000, 600};
};

TEST_F(AnsichtTest, BeispielAchtMalVierMeter)
{
    Netz(CPositionsbau::Rechtecknetz(32, 16, 8.0, 4.0, 3e7, 0.2, 0.25));
    LoescheHintergrund(dc, client);
    ZeichneAnsicht(dc, client);
    EXPECT_EQ(ZoomFactor, 100);
    // 32 x 16 elements give 512 grey polygons; the background is painted as well but has another
    // colour.
    EXPECT_EQ(GrauePolygone(), 512);
    const auto texte = Texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), "8.00"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "4.00"), texte.end());
    EXPECT_EQ(Ansichtstitel(), "Wandscheibe Position BEISPIEL");
    // The flag file is written by ZeichneElemente after its loop, so finding it shows that the
    // element drawing ran to its end.
    EXPECT_EQ(Text(prog.Pfad() + "IO"), "OKAY");
    // the erase: the clip box filled with RGB(250, 250, 250), no outline
    const auto erstes = dc.Befehle(Befehlsart::Polygon).front();
    EXPECT_EQ(erstes.pinsel.farbe, Rgb(250, 250, 250));
    EXPECT_EQ(erstes.stift.stil, Linienstil::Unsichtbar);
    // The surface still has its first mapping during the erase, so the logical corners equal the
    // client rectangle.
    EXPECT_EQ(erstes.logisch, (std::vector<SPunkt>{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}));
}

TEST_F(AnsichtTest, DieBoxFuelltDasZentrierteFeld)
{
    // 8 x 4 m in 900 x 540 pixels: 900 / 800 > 540 / 400, so the height
    // limits: 1.35 pixels per unit, width 1080 > 900 -> width limits at 1.125
    Netz(CPositionsbau::Rechtecknetz(2, 1, 8.0, 4.0, 3e7, 0.2, 0.25));
    ZeichneAnsicht(dc, client);
    const auto p = dc.Befehle(Befehlsart::Polygon);
    ASSERT_EQ(p.size(), 2U);
    // corner (0, 0) at the lower left of the centred area of 900 x 450
    EXPECT_EQ(p[0].geraet[0], (SPunkt{50, 525}));
    // Corner index 2 lies opposite index 0, so for the right element it is the upper right of the
    // box. 900 x 450 centred in 1000 x 600 leaves 50 at the sides and 75 above and below.
    EXPECT_EQ(p[1].geraet[2], (SPunkt{950, 75}));
}

TEST_F(AnsichtTest, BreiteZwoelfEinhalbMeter)
{
    // The two lists are the grid lines in x and y, so this is one element of 12.5 x 3 m; the
    // labels show both sizes with two decimals.
    Netz(CPositionsbau::Gitternetz({0.0, 12.5}, {0.0, 3.0}, 3e7, 0.2, 0.25));
    ZeichneAnsicht(dc, client);
    const auto texte = Texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), "12.50"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "3.00"), texte.end());
}

TEST_F(AnsichtTest, EckenWerdenGerundet)
{
    Netz(CPositionsbau::Gitternetz({0.0, 0.126, 8.0}, {0.0, 4.0}, 3e7, 0.2, 0.25));
    // Asserted first because the expected 13 holds only at this factor. Truncation would give 12,
    // so the value tells the two conversions apart.
    ASSERT_EQ(ZoomFactor, 100);
    ZeichneAnsicht(dc, client);
    const auto p = dc.Befehle(Befehlsart::Polygon);
    ASSERT_EQ(p.size(), 2U);
    EXPECT_EQ(p[0].logisch[1].x, 13);  // 0.126 m * 100, rounded
}

TEST_F(AnsichtTest, OhneKnoten1KeinPolygon)
{
    auto netz = CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 3e7, 0.2, 0.25);
    // PARAMETER may still announce nodes, but without the node file no element may be drawn.
    netz.schreibeKnoten = false;
    Netz(netz);
    ZeichneAnsicht(dc, client);
    EXPECT_TRUE(dc.Befehle(Befehlsart::Polygon).empty());
}

TEST_F(AnsichtTest, OhneNetzDerPositionWederUrsprungNochMasse)
{
    // before any mesh, with a position without a mesh, and with a data path
    // that holds no position yet: nothing of a plan, no "0.00" and no sizes
    // of the position read before
    const std::pair<const char*, std::function<void()>> faelle[] = {
        {"vor jedem Netz", [&] { LeerePosition("LEER"); }},
        {"Position ohne Netz nach einer mit Netz",
         [&] {
             Netz(CPositionsbau::Rechtecknetz(2, 1, 8.0, 4.0, 3e7, 0.2, 0.25));
             LeerePosition("LEER");
         }},
        {"Datenpfad ohne Position",
         [&] {
             Netz(CPositionsbau::Rechtecknetz(2, 1, 8.0, 4.0, 3e7, 0.2, 0.25));
             UebernimmDatenpfad(daten + "NEU");
         }},
    };
    for (const auto& [fall, vorbereiten] : faelle) {
        SCOPED_TRACE(fall);
        // Each case starts from reset globals, so none depends on what the one before left behind;
        // the shell variant with its refusal hook is then chosen again.
        ZustandZuruecksetzen();
        ZeichnungZuruecksetzen();
        WaehleShellVariante();
        // the state files in the test's program folder, not the working one
        SetzeProgrammverzeichnis(prog.Pfad());
        vorbereiten();
        // Switched on by force after the preparation, so an empty picture has to come from the
        // checks in ZeichneGrundriss and not from a flag that was already off.
        GrundrissAn = 1;
        // A surface of its own for each case, so commands recorded earlier cannot hide or cause a
        // failure.
        CAufzeichnendeZeichenflaeche flaeche;
        ZeichneAnsicht(flaeche, client);
        for (Befehlsart art : {Befehlsart::Text, Befehlsart::Polygon, Befehlsart::Linie, Befehlsart::Ellipse})
            EXPECT_TRUE(flaeche.Befehle(art).empty()) << static_cast<int>(art);
    }
}

// A node further than 1000 km from the origin (a damaged KNOTEN1): the plan
// is not taken, nothing is drawn; at 1000 km it is drawn.
TEST_F(AnsichtTest, FerneKnotenWerdenNichtGezeichnet)
{
    // The limit of 1e6 m is inclusive and holds for both signs. The huge values and infinity must
    // be refused before they reach the conversion to int.
    const struct {
        double y;
        bool gezeichnet;
    } faelle[] = {{1e6, true}, {-1e6, true}, {1.000001e6, false}, {-3e9, false}, {1e300, false},
                  {-1e300, false}, {INFINITY, false}};
    for (const auto& f : faelle) {
        auto netz = CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25);
        // A mesh of 2 x 1 elements has 3 x 2 = 6 nodes counted from 1, so this moves the last one.
        netz.knoten[6].y = f.y;
        Netz(netz);
        // The surface is shared by the cases; without clearing, the polygons would add up.
        dc.befehle.clear();
        ZeichneAnsicht(dc, client);
        // One node that is too far away drops the whole mesh, not just the elements that touch it.
        EXPECT_EQ(AnzKnoten, f.gezeichnet ? 6 : 0) << f.y;
        EXPECT_EQ(GrauePolygone(), f.gezeichnet ? 2 : 0) << f.y;
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(AnsichtTest, GleicheGrenzenSchaltenDenGrundrissAus)
{
    // before any mesh the box is all 0
    LesePosition();
    GrundrissAn = 1;
    // All limits are 0, so DefineWorld refuses the window and the hook clears GrundrissAn. This
    // happens without a message, unlike a wrong window number in SelectWorld.
    ZeichneAnsicht(dc, client);
    EXPECT_EQ(GrundrissAn, 0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(AnsichtTest, WeltfensterDreiUndVierGibtEsNurInDerShell)
{
    // Window 4 is the highest number the shell variant accepts: 1 stands for accepted, 0 for
    // refused.
    EXPECT_EQ(DefineWorld(4, 0.0F, 0.0F, 1.0F, 1.0F), 1);
    EXPECT_EQ(DefineWorld(5, 0.0F, 0.0F, 1.0F, 1.0F), 0);
    GrundrissAn = 1;
    // A wrong number both reports the error and switches the plan off.
    SelectWorld(5, dc, 0, client, 100, 100, 80);
    EXPECT_EQ(GrundrissAn, 0);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Index-Fehler in SelectWorld");
}

TEST_F(AnsichtTest, WelttexteUeberdeckenSichNicht)
{
    ASSERT_EQ(DefineWorld(1, 0.0F, 0.0F, 10.0F, 10.0F), 1);
    SelectWorld(1, dc, 0, client, 500, 500, 80);
    DrawWorldText(dc, 5.0, 5.0, "ERSTER", 0.0);
    DrawWorldText(dc, 5.0, 5.0, "ZWEITER", 0.0);   // on the first: left out
    DrawWorldText(dc, 1.0, 1.0, "DRITTER", 0.0);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"ERSTER", "DRITTER"}));
    // The text that was left out adds no rectangle either, so it cannot block later texts.
    EXPECT_EQ(Welttextrechtecke.size(), 2U);
    // a quarter turn: escapement -900
    DrawWorldText(dc, 9.0, 9.0, "GEDREHT", Pi / 2);
    // The angle is given in radians and the font's escapement in tenths of a degree: Pi / 2
    // becomes -900.
    EXPECT_EQ(dc.Befehle(Befehlsart::Text).back().schrift.escapement, -900);
}

TEST_F(AnsichtTest, StifteUndGrenzenDerShell)
{
    // Negative numbers choose coloured pens, 3 a dotted one, and the unknown number 9 falls back
    // to the solid black pen.
    SelectLinePen(dc, -1);
    EXPECT_EQ(dc.Stift().farbe, Rgb(255, 0, 0));
    SelectLinePen(dc, -2);
    EXPECT_EQ(dc.Stift().farbe, Rgb(255, 255, 255));
    SelectLinePen(dc, -3);
    EXPECT_EQ(dc.Stift().farbe, Rgb(255, 255, 255));
    SelectLinePen(dc, 3);
    EXPECT_EQ(dc.Stift().stil, Linienstil::Punkt);
    SelectLinePen(dc, 9);
    EXPECT_EQ(dc.Stift(), SchwarzerStift());

    // The points are read from index 1, so 1001 points need 1002 entries.
    std::vector<Punktpaar> punkte(1002);
    for (int i = 1; i <= 1001; ++i)
        punkte[static_cast<std::size_t>(i)] = {static_cast<float>(i), 0.0F};
    DrawTypedPolyline(dc, punkte.data(), 1001, 1, 0, 1);
    EXPECT_TRUE(dc.Befehle(Befehlsart::Linie).empty());
    // A negative count is taken by its magnitude: 1000 points are within the limit and give 999
    // lines, while the 1001 points before gave none.
    DrawTypedPolyline(dc, punkte.data(), -1000, 1, 0, 1);
    EXPECT_EQ(dc.Befehle(Befehlsart::Linie).size(), 999U);
    // bad input of FitWorld: 1, no window
    EXPECT_EQ(FitWorld(5, punkte.data(), 3, 1.0, 1.0, 0, dc, 0, client, 100, 100, 80), 1);
    EXPECT_EQ(FitWorld(3, punkte.data(), 1, 1.0, 1.0, 0, dc, 0, client, 100, 100, 80), 1);
    EXPECT_EQ(FitWorld(3, punkte.data(), 1001, 1.0, 1.0, 0, dc, 0, client, 100, 100, 80), 1);
    EXPECT_EQ(WorldWindow[3].x2, 0.0F);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(AnsichtTest, DreitausendeinsKnotenWerdenEinmalGemeldet)
{
    Netz(CPositionsbau::Rechtecknetz(1, 1, 1.0, 1.0, 3e7, 0.2, 0.25));
    Bytes p;
    CBinaerSchreiber s(p);
    // 3001 is one node above the limit. The file replaces the PARAMETER of a valid mesh, so the
    // count alone causes the refusal.
    s.I32(3001);
    s.I32(1);
    ASSERT_TRUE(SchreibeDateiAtomar(Positionsverzeichnis + "PARAMETER", p));
    LesePositionsdaten();
    ZeichneAnsicht(dc, client);
    // The same damaged file is read a second time after a painting; the message must still have
    // appeared just once.
    LesePositionsdaten();
    EXPECT_EQ(plattform.meldungen.size(), 1U);
}

// --- the plate outline from PGRAND and POLYGON

class UmrissTest : public AnsichtTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because Netz needs its folders and globals.
        AnsichtTest::SetUp();
        // 8 x 4 m: box (0, 0)..(8, 4), ZoomFactor 100
        Netz(CPositionsbau::Rechtecknetz(2, 1, 8.0, 4.0, 3e7, 0.2, 0.25));
        ASSERT_EQ(ZoomFactor, 100);
        // A copy, since one test empties Positionsverzeichnis while the file helpers still need
        // the folder.
        v = Positionsverzeichnis;
    }
    // One list as the reader expects it: a 16-bit count, then x and y of each point as 32-bit
    // floats. Entry 0 of the lists in memory is not part of the file.
    static void Liste(CBinaerSchreiber& s, const std::vector<Punktpaar>& p)
    {
        s.I16(static_cast<std::int16_t>(p.size()));
        for (const auto& q : p) {
            s.F32(q.x);
            s.F32(q.y);
        }
    }
    void Pgrand() const
    {
        Bytes b;
        CBinaerSchreiber s(b);
        // The first point is repeated at the end, so five points give the four sides.
        Liste(s, {{0, 0}, {8, 0}, {8, 4}, {0, 4}, {0, 0}});
        ASSERT_TRUE(SchreibeDateiAtomar(v + "PGRAND.BEISPIEL", b));
    }
    // Always writes two points for the first piece, whatever ersteZahl claims. A value other than
    // 2 therefore damages the file, while the second piece stays well formed.
    void Polygon(std::int16_t ersteZahl = 2) const
    {
        Bytes b;
        CBinaerSchreiber s(b);
        s.I16(ersteZahl);
        for (const Punktpaar& q : {Punktpaar{1.239F, 1.0F}, Punktpaar{2.567F, 1.0F}}) {
            s.F32(q.x);
            s.F32(q.y);
        }
        Liste(s, {{5, 1}, {6, 1}, {6, 3}});
        ASSERT_TRUE(SchreibeDateiAtomar(v + "POLYGON.BEISPIEL", b));
    }
    // On the surface as the view's painting prepares it (isotropic mapping).
    int Zeichne()
    {
        // DrawPlateOutline does not set the mapping mode itself, so it has to be chosen before the
        // call.
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        return DrawPlateOutline(dc, client, 900, 540, 80);
    }
    std::vector<std::vector<SPunkt>> Linien() const
    {
        std::vector<std::vector<SPunkt>> l;
        for (const auto& b : dc.Befehle(Befehlsart::Linie))
            l.push_back(b.logisch);
        return l;
    }
    std::string v;
};

TEST_F(UmrissTest, UmrissUndStueckeAufDemGrundrissfenster)
{
    Pgrand();
    Polygon();
    EXPECT_EQ(Zeichne(), 1);
    EXPECT_EQ(GrundrissAn, 1);
    // logical = trunc(100 * metres): 1.239 -> 123, 2.567 -> 256
    EXPECT_EQ(Linien(), (std::vector<std::vector<SPunkt>>{{{0, 0}, {800, 0}},
                                                            {{800, 0}, {800, 400}},
                                                            {{800, 400}, {0, 400}},
                                                            {{0, 400}, {0, 0}},
                                                            {{123, 100}, {256, 100}},
                                                            {{500, 100}, {600, 100}},
                                                            {{600, 100}, {600, 300}}}));
    const auto linien = dc.Befehle(Befehlsart::Linie);
    for (const auto& l : linien)
        EXPECT_EQ(l.stift, SchwarzerStift());
    // window 2 = the box, 900 x 540 centred in 1000 x 600, y up: 1.125 pixels
    // per unit, lower left corner at (50, 525)
    EXPECT_EQ(linien[0].geraet, (std::vector<SPunkt>{{50, 525}, {950, 525}}));
    EXPECT_EQ(linien[2].geraet, (std::vector<SPunkt>{{950, 75}, {50, 75}}));
    // (123, 100): 50 + 138.375 -> 188, 525 - 112.5 -> 413 (rounded)
    EXPECT_EQ(linien[4].geraet, (std::vector<SPunkt>{{188, 413}, {338, 413}}));
    // the outline table is empty: nothing filled
    EXPECT_TRUE(dc.Befehle(Befehlsart::Polygon).empty());
    EXPECT_EQ(dc.Stift(), SchwarzerStift());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(UmrissTest, DieUmrisstabelleWirdGrauUndWeissGefuellt)
{
    Pgrand();
    Polygon();
    // Entry 0 is the unused placeholder, so four points follow in an array of five.
    const Punktpaar platte[5] = {{}, {0, 0}, {8, 0}, {8, 4}, {0, 4}};
    const Punktpaar oeffnung[5] = {{}, {1, 1}, {3.009F, 1}, {3.009F, 2}, {1, 2}};
    std::vector<Punktpaar> zuLang(1002, Punktpaar{2, 2});
    Umrisstabelle.Neu(platte, 4);
    Umrisstabelle.Neu(oeffnung, 4);
    Umrisstabelle.Neu(zuLang.data(), 1001);  // more than 1000 points: left out
    Umrisstabelle.Neu(oeffnung, 0);          // no points
    EXPECT_EQ(Zeichne(), 1);
    const auto p = dc.Befehle(Befehlsart::Polygon);
    // Four polygons are in the table, but the one with 1001 points and the one with none are
    // skipped, which leaves two.
    ASSERT_EQ(p.size(), 2U);
    // Five corners from four points: the filling adds the first point again to close the ring.
    EXPECT_EQ(p[0].logisch, (std::vector<SPunkt>{{0, 0}, {800, 0}, {800, 400}, {0, 400}, {0, 0}}));
    EXPECT_EQ(p[0].pinsel, (SPinsel{Pinselart::Voll, Rgb(192, 192, 192)}));
    // 3.009 m -> 300 (truncated)
    EXPECT_EQ(p[1].logisch, (std::vector<SPunkt>{{100, 100}, {300, 100}, {300, 200}, {100, 200}, {100, 100}}));
    EXPECT_EQ(p[1].pinsel, (SPinsel{Pinselart::Voll, Rgb(255, 255, 255)}));
    for (const auto& b : p) {
        EXPECT_EQ(b.fuellmodus, Fuellmodus::Alternierend);
        EXPECT_EQ(b.stift, SchwarzerStift());
    }
    // the brush of before comes back
    EXPECT_EQ(dc.Pinsel(), WeisserPinsel());
}

TEST_F(UmrissTest, EineFehlendeDateiSchaltetDenGrundrissAus)
{
    Pgrand();
    // POLYGON has not been written yet, so the result is 0 while the outline of PGRAND is still
    // drawn.
    EXPECT_EQ(Zeichne(), 0);
    EXPECT_EQ(GrundrissAn, 0);
    EXPECT_EQ(Linien().size(), 4U);  // the outline is drawn all the same
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_TRUE(plattform.prozessenden.empty());

    // The recorded lines and the cleared flag are set back, so the second half shows the effect of
    // the missing PGRAND alone.
    dc.Leeren();
    GrundrissAn = 1;
    std::filesystem::remove(v + "PGRAND.BEISPIEL");
    Polygon();
    EXPECT_EQ(Zeichne(), 0);
    EXPECT_EQ(GrundrissAn, 0);
    // The two-point piece gives one line and the three-point piece two.
    EXPECT_EQ(Linien().size(), 3U);
}

TEST_F(UmrissTest, EineBeschaedigteDateiWirdGemeldetUndNichtGezeichnet)
{
    Pgrand();
    for (std::int16_t zahl : {std::int16_t{3}, std::int16_t{-2}, std::int16_t{1001}}) {
        // 3: the first piece runs into the second, whose bytes then give a
        // count far beyond the table; -2, 1001: outside the table
        Polygon(zahl);
        dc.Leeren();
        // Cleared in each round, so exactly one message has to come from the file just written.
        plattform.meldungen.clear();
        GrundrissAn = 1;
        EXPECT_EQ(Zeichne(), 0) << zahl;
        EXPECT_EQ(GrundrissAn, 0) << zahl;
        // only the outline of PGRAND; nothing of the refused file
        EXPECT_EQ(Linien().size(), 4U) << zahl;
        ASSERT_EQ(plattform.meldungen.size(), 1U) << zahl;
        EXPECT_EQ(plattform.meldungen[0].titel, "Dateifehler");
    }
    // Checked after the loop, so the text belongs to the last count tried, 1001.
    EXPECT_EQ(plattform.meldungen[0].text,
              "Die Datei " + v + "POLYGON.BEISPIEL enthält eine Punktzahl von 1001; erlaubt sind 0 bis 1000.");
}

TEST_F(UmrissTest, OhnePositionsverzeichnisWirdNichtsGelesen)
{
    // files of the same names in the program folder are not taken
    Bytes b;
    CBinaerSchreiber s(b);
    // The files are well formed: if the empty directory led to the program folder, a line would be
    // drawn and the test would fail.
    Liste(s, {{0, 0}, {8, 0}});
    ASSERT_TRUE(SchreibeDateiAtomar(prog.Pfad() + "PGRAND.BEISPIEL", b));
    ASSERT_TRUE(SchreibeDateiAtomar(prog.Pfad() + "POLYGON.BEISPIEL", b));
    // Without the directory, Umrisslisten returns before it builds a file name, so there is
    // neither a line nor a message about a damaged file.
    Positionsverzeichnis.clear();
    EXPECT_EQ(Zeichne(), 0);
    EXPECT_EQ(GrundrissAn, 0);
    EXPECT_TRUE(Linien().empty());
    EXPECT_TRUE(plattform.meldungen.empty());
}

} // namespace
