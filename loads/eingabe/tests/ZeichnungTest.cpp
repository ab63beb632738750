// The drawing of a load case on the recording surface, scales 1 and the
// drawing scale of P (100 logical units per metre): the arrow of a node
// force, the diagram of an edge load, the uniform load's text and the fill
// of loaded elements against Eps.
#include "Lastansichttest.h"

#include "Lastzeichnung.h"
#include "Speichern.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The logical points of the lines drawn one after the other, as a path.
std::vector<SPunkt> Linienzug(const CAufzeichnendeZeichenflaeche& dc)
{
    std::vector<SPunkt> p;
    for (const auto& b : dc.Befehle(Befehlsart::Linie)) {
        if (p.empty() || !(p.back() == b.logisch[0]))
            p.push_back(b.logisch[0]);
        p.push_back(b.logisch[1]);
    }
    return p;
}

bool EnthaeltFolge(const std::vector<SPunkt>& zug, const std::vector<SPunkt>& folge)
{
    return std::search(zug.begin(), zug.end(), folge.begin(), folge.end()) != zug.end();
}

int L(double v)
{
    return static_cast<int>(std::trunc(100.0 * v));
}

class ZeichnungTest : public AnsichtTest {
protected:
    void SetUp() override
    {
        StartePositionP();
        last::Massstaebe[0] = last::Massstaebe[1] = last::Massstaebe[2] = 1.0f;
    }
    void Zeichne(CAufzeichnendeZeichenflaeche& dc, bool messen = false)
    {
        const float zoom[4] = {};
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        if (!messen) {
            last::ZeichneBelastung(dc, {0, 0, 500, 400}, 450, 360, 0, zoom, 80, 1);
            return;
        }
    }
    // Only the load routines, in world window 2 as the drawing maps it.
    CAufzeichnendeZeichenflaeche NurLasten()
    {
        CAufzeichnendeZeichenflaeche dc;
        const float zoom[4] = {};
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        last::ZeichneNetz(0, dc, {0, 0, 500, 400}, 450, 360, 0, zoom, 80);
        dc.Leeren();
        float x1 = 0, y1 = 0, x2 = 4, y2 = 2;
        last::ZeichneKantenlasten(dc, 0, 0.025, 0, x1, y1, x2, y2);
        last::ZeichneKnotenlasten(dc, 0, 0.025, 0, x1, y1, x2, y2, 1);
        return dc;
    }
};

TEST_F(ZeichnungTest, KnotenkraftIstEinPfeilMitDerSpitzeImKnoten)
{
    // F = 10 kN, s F = 0.025: h = 0.125, the tail ends 3h = 0.375 above
    last::Knotenlasten[15].knotenlast[2] = -10.0;
    const auto dc = NurLasten();
    const std::vector<SPunkt> pfeil = {{L(4), L(2)},           {L(4.125), L(2.125)}, {L(4.0625), L(2.125)},
                                       {L(4.0625), L(2.375)},  {L(3.9375), L(2.375)}, {L(3.9375), L(2.125)},
                                       {L(3.875), L(2.125)},   {L(4), L(2)}};
    EXPECT_TRUE(EnthaeltFolge(Linienzug(dc), pfeil));
    bool beschriftet = false;
    for (const auto& t : dc.Befehle(Befehlsart::Text))
        beschriftet |= t.text == "K15  10 kN";
    EXPECT_TRUE(beschriftet);
}

TEST_F(ZeichnungTest, GrosseKraefteSindSoLangWie1000kN)
{
    auto laenge = [&](double f) {
        last::Knotenlasten[15].knotenlast[2] = -f;
        const auto zug = Linienzug(NurLasten());
        int ymax = 0;
        for (const SPunkt& p : zug)
            ymax = std::max(ymax, p.y);
        return ymax;
    };
    EXPECT_EQ(laenge(5000.0), laenge(1000.0));
    EXPECT_GT(laenge(1000.0), laenge(500.0));
}

TEST_F(ZeichnungTest, KantenlastStehtAlsRechteckAufIhrerSeite)
{
    last::Elementlasten[4].kantenlast[2][1] = 5.0;  // tx, side 2 of element 4: x = 4, y 0..1
    const auto dc = NurLasten();
    const auto zug = Linienzug(dc);
    EXPECT_TRUE(EnthaeltFolge(zug, {{L(4), L(0)}, {L(4.125), L(0)}, {L(4.125), L(1)}, {L(4), L(1)}}));
    // the arrowheads: both tips at x = 4.125 (the load points away from the side)
    int spitzen = 0;
    for (const auto& b : dc.Befehle(Befehlsart::Linie))
        if (b.logisch[0].x == L(4.125) && b.logisch[1].x < L(4.125) && b.logisch[1].x > L(4))
            ++spitzen;
    EXPECT_EQ(spitzen, 4);
}

TEST_F(ZeichnungTest, GleichlastAlleinIstEinTextInDerMitte)
{
    last::Lastfallkopf.GleichlastVorhanden = 1;
    last::Lastfallkopf.gy = -2.5;
    for (int e = 1; e <= 8; ++e)
        last::Elementlasten[e].flaechenlast[2] = -2.5;
    CAufzeichnendeZeichenflaeche dc;
    Zeichne(dc);
    int texte = 0;
    for (const auto& t : dc.Befehle(Befehlsart::Text)) {
        if (t.text != "Flächenlast 0.00/-2.50 kN/m2")
            continue;
        ++texte;
        const int w = dc.Textausdehnung(t.text).cx;
        EXPECT_EQ(t.logisch[0].x, L(2) - w / 2);
    }
    EXPECT_EQ(texte, 1);
    for (const auto& p : dc.Befehle(Befehlsart::Polygon))
        EXPECT_NE(p.pinsel.farbe, Rgb(142, 142, 142));
}

TEST_F(ZeichnungTest, KleineFlaechenlastIstErstNachDemSpeichernGefuellt)
{
    auto gefuellt = [&] {
        CAufzeichnendeZeichenflaeche dc;
        Zeichne(dc);
        int n = 0;
        for (const auto& p : dc.Befehle(Befehlsart::Polygon))
            n += p.pinsel.farbe == Rgb(142, 142, 142) ? 1 : 0;
        return n;
    };
    last::Elementlasten[1].flaechenlast[1] = 0.00001;
    EXPECT_EQ(last::Eps, 1e-5);
    EXPECT_EQ(gefuellt(), 0);
    SetzeNummer(1);
    ASSERT_EQ(last::SpeichereLastfall(), 1);
    EXPECT_EQ(last::Eps, 1e-6);
    EXPECT_EQ(gefuellt(), 1);
}

TEST_F(ZeichnungTest, ImZoomBleibenFigurenGanzAusserhalbAus)
{
    // loads at the near corner (node 1, element 1) and at the far one (node
    // 15, element 8); the zoom window shows element 1 with a little around
    // it (360 pixels a metre: x -0.19..1.19, y -0.06..1.06)
    last::Knotenlasten[1].knotenlast[2] = -10.0;
    last::Knotenlasten[15].knotenlast[2] = -10.0;
    last::Elementlasten[1].flaechenlast[1] = 1.0;
    last::Elementlasten[8].flaechenlast[1] = 2.0;
    last::Elementlasten[1].kantenlast[1][2] = 3.0;  // side 1 of element 1: y = 0, x 0..1
    last::Elementlasten[8].kantenlast[3][2] = 3.0;  // side 3 of element 8: y = 2, x 3..4
    auto Zeichnung = [](int zoomAn) {
        CAufzeichnendeZeichenflaeche dc;
        dc.horzres = 500;
        dc.vertres = 400;
        const float zoom[4] = {0, 0, 1, 1};
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        last::ZeichneBelastung(dc, {0, 0, 500, 400}, 450, 360, zoomAn, zoom, 80, 1);
        return dc;
    };
    auto Hat = [](const CAufzeichnendeZeichenflaeche& dc, const std::string& text) {
        for (const auto& b : dc.Befehle(Befehlsart::Text))
            if (b.text == text)
                return true;
        return false;
    };
    // lines within the box of world points (x0, y0)..(x1, y1)
    auto LinienIn = [](const CAufzeichnendeZeichenflaeche& dc, double x0, double y0, double x1, double y1) {
        int n = 0;
        for (const auto& b : dc.Befehle(Befehlsart::Linie))
            n += b.logisch[0].x >= L(x0) && b.logisch[0].x <= L(x1) && b.logisch[0].y >= L(y0) &&
                 b.logisch[0].y <= L(y1);
        return n;
    };
    auto Gefuellt = [](const CAufzeichnendeZeichenflaeche& dc) {
        int n = 0;
        for (const auto& p : dc.Befehle(Befehlsart::Polygon))
            n += p.pinsel.farbe == Rgb(142, 142, 142) ? 1 : 0;
        return n;
    };
    const auto ganz = Zeichnung(0);
    EXPECT_TRUE(Hat(ganz, "K1  10 kN"));
    EXPECT_TRUE(Hat(ganz, "K15  10 kN"));
    EXPECT_TRUE(Hat(ganz, "2.0/0.0"));
    EXPECT_EQ(Gefuellt(ganz), 2);
    EXPECT_GT(LinienIn(ganz, 3, 2, 4, 2.2), 0);  // the far edge load and arrow

    const auto zoom = Zeichnung(1);
    EXPECT_TRUE(Hat(zoom, "K1  10 kN"));
    EXPECT_TRUE(Hat(zoom, "1.0/0.0"));
    EXPECT_FALSE(Hat(zoom, "K15  10 kN"));
    EXPECT_FALSE(Hat(zoom, "2.0/0.0"));
    EXPECT_EQ(Gefuellt(zoom), 1);
    EXPECT_GT(LinienIn(zoom, 0, -0.2, 1, 0), 0);  // the near edge load
    EXPECT_EQ(LinienIn(zoom, 3, 2, 4, 2.2), 0);
    // the mesh: only the elements that reach into the window (1, 2, 5, 6)
    int netz = 0;
    for (const auto& p : zoom.Befehle(Befehlsart::Polygon))
        netz += p.pinsel.farbe == Rgb(192, 192, 192) ? 1 : 0;
    EXPECT_EQ(netz, 4);
}

TEST_F(ZeichnungTest, DieZeichnungGibtDieAusdehnungZurueck)
{
    last::Knotenlasten[15].knotenlast[2] = -10.0;
    last::Elementlasten[4].kantenlast[2][1] = 5.0;
    CAufzeichnendeZeichenflaeche dc;
    Zeichne(dc);
    EXPECT_EQ(last::xmin, 0.0f);
    EXPECT_EQ(last::ymin, 0.0f);
    EXPECT_EQ(last::xmax, 4.0f);
    EXPECT_EQ(last::ymax, 2.0f);
    // world window 2 holds the widened extents: the arrow's tail 2.375 m high
    EXPECT_FLOAT_EQ(WorldWindow[2].y2, 2.375f);
    EXPECT_FLOAT_EQ(WorldWindow[2].x2, 4.125f);
}

} // namespace
