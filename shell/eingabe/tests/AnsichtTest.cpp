// The ground plan on the recording surface.

#include "Shelltest.h"

#include "AufzeichnendeZeichenflaeche.h"
#include "Grundriss.h"
#include "Primitive.h"
#include "Welt.h"

#include <algorithm>

using namespace zel;

namespace {

class AnsichtTest : public CShellTest {
protected:
    void Netz(const CTestposition& p, const std::string& name = "BEISPIEL")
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
        return static_cast<int>(std::count_if(p.begin(), p.end(), [](const SZeichenbefehl& b) {
            return b.pinsel.farbe == Rgb(192, 192, 192) && b.pinsel.art == Pinselart::Voll;
        }));
    }
    CAufzeichnendeZeichenflaeche dc;
    SRechteck client{0, 0, 1000, 600};
};

TEST_F(AnsichtTest, BeispielAchtMalVierMeter)
{
    Netz(CTestposition::Rechtecknetz(32, 16, 8.0, 4.0, 3e7, 0.2, 0.25));
    LoescheHintergrund(dc, client);
    ZeichneAnsicht(dc, client);
    EXPECT_EQ(ZoomFactor, 100);
    EXPECT_EQ(GrauePolygone(), 512);
    const auto texte = Texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), "8.00"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "4.00"), texte.end());
    EXPECT_EQ(Ansichtstitel(), "Wandscheibe Position BEISPIEL");
    EXPECT_EQ(Text(prog.Pfad() + "IO"), "OKAY");
    // the erase: the clip box filled with RGB(250, 250, 250), no outline
    const auto erstes = dc.Befehle(Befehlsart::Polygon).front();
    EXPECT_EQ(erstes.pinsel.farbe, Rgb(250, 250, 250));
    EXPECT_EQ(erstes.stift.stil, Linienstil::Unsichtbar);
    EXPECT_EQ(erstes.logisch, (std::vector<SPunkt>{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}}));
}

TEST_F(AnsichtTest, DieBoxFuelltDasZentrierteFeld)
{
    // 8 x 4 m in 900 x 540 pixels: 900 / 800 > 540 / 400, so the height
    // limits: 1.35 pixels per unit, width 1080 > 900 -> width limits at 1.125
    Netz(CTestposition::Rechtecknetz(2, 1, 8.0, 4.0, 3e7, 0.2, 0.25));
    ZeichneAnsicht(dc, client);
    const auto p = dc.Befehle(Befehlsart::Polygon);
    ASSERT_EQ(p.size(), 2U);
    // corner (0, 0) at the lower left of the centred area of 900 x 450
    EXPECT_EQ(p[0].geraet[0], (SPunkt{50, 525}));
    EXPECT_EQ(p[1].geraet[2], (SPunkt{950, 75}));
}

TEST_F(AnsichtTest, BreiteZwoelfEinhalbMeter)
{
    Netz(CTestposition::Gitternetz({0.0, 12.5}, {0.0, 3.0}, 3e7, 0.2, 0.25));
    ZeichneAnsicht(dc, client);
    const auto texte = Texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), "12.50"), texte.end());
    EXPECT_NE(std::find(texte.begin(), texte.end(), "3.00"), texte.end());
}

TEST_F(AnsichtTest, EckenWerdenGerundet)
{
    Netz(CTestposition::Gitternetz({0.0, 0.126, 8.0}, {0.0, 4.0}, 3e7, 0.2, 0.25));
    ASSERT_EQ(ZoomFactor, 100);
    ZeichneAnsicht(dc, client);
    const auto p = dc.Befehle(Befehlsart::Polygon);
    ASSERT_EQ(p.size(), 2U);
    EXPECT_EQ(p[0].logisch[1].x, 13);  // 0.126 m * 100, rounded
}

TEST_F(AnsichtTest, OhneKnoten1KeinPolygon)
{
    auto netz = CTestposition::Rechtecknetz(2, 2, 2.0, 2.0, 3e7, 0.2, 0.25);
    netz.schreibeKnoten = false;
    Netz(netz);
    ZeichneAnsicht(dc, client);
    EXPECT_TRUE(dc.Befehle(Befehlsart::Polygon).empty());
}

TEST_F(AnsichtTest, GleicheGrenzenSchaltenDenGrundrissAus)
{
    // before any mesh the box is all 0
    LesePosition();
    GrundrissAn = 1;
    ZeichneAnsicht(dc, client);
    EXPECT_EQ(GrundrissAn, 0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(AnsichtTest, WeltfensterDreiUndVierGibtEsNurInDerShell)
{
    EXPECT_EQ(DefineWorld(4, 0.0F, 0.0F, 1.0F, 1.0F), 1);
    EXPECT_EQ(DefineWorld(5, 0.0F, 0.0F, 1.0F, 1.0F), 0);
    GrundrissAn = 1;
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
    EXPECT_EQ(Welttextrechtecke.size(), 2U);
    // a quarter turn: escapement -900
    DrawWorldText(dc, 9.0, 9.0, "GEDREHT", Pi / 2);
    EXPECT_EQ(dc.Befehle(Befehlsart::Text).back().schrift.escapement, -900);
}

TEST_F(AnsichtTest, StifteUndGrenzenDerShell)
{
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

    std::vector<Punktpaar> punkte(1002);
    for (int i = 1; i <= 1001; ++i)
        punkte[static_cast<std::size_t>(i)] = {static_cast<float>(i), 0.0F};
    DrawTypedPolyline(dc, punkte.data(), 1001, 1, 0, 1);
    EXPECT_TRUE(dc.Befehle(Befehlsart::Linie).empty());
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
    Netz(CTestposition::Rechtecknetz(1, 1, 1.0, 1.0, 3e7, 0.2, 0.25));
    Bytes p;
    CBinaerSchreiber s(p);
    s.I32(3001);
    s.I32(1);
    ASSERT_TRUE(SchreibeDateiAtomar(Positionsverzeichnis + "PARAMETER", p));
    LesePositionsdaten();
    ZeichneAnsicht(dc, client);
    LesePositionsdaten();
    EXPECT_EQ(plattform.meldungen.size(), 1U);
}

} // namespace
