// The view's inputs that no command switches on, run with their flags set
// by the test: polylines by mouse, typed coordinates with their sounds,
// helper lines, openings by a click, joining lines; and that none of them
// runs while the flags are off.

#include "Eingabetest.h"

#include "Editorzustand.h"
#include "Fenster.h"
#include "Geometrietabellen.h"
#include "Linien.h"
#include "Linieneingabe.h"
#include "Liniennetz.h"
#include "Tastencodes.h"
#include "Weltzustand.h"

using namespace geo;

namespace {

class RuhendeEingabe : public EingabeTest {
protected:
    RuhendeEingabe()
    {
        Starte("P1");
        SetzeZeichenfenster(-1.0f, -1.0f, 11.0f, 11.0f);
        Male();
    }
    SPunkt G(float x, float y) { return ansicht.WeltZuGeraet(x, y); }
    void Klick(SPunkt p)
    {
        ansicht.OnLButtonDown(MK_LBUTTON, p);
        ansicht.OnLButtonUp(0, p);
    }
    void Tippe(const std::string& text)
    {
        for (char c : text)
            ansicht.OnChar(c == '\n' ? '\r' : c);
    }
    void Polylinie()
    {
        LinienModus = 1;
        PolygonModus = 1;
        ansicht.MausEingabe = 1;
    }
    std::vector<std::string> Klaenge() const
    {
        std::vector<std::string> k;
        for (const std::string& pfad : plattform.klaenge)
            k.push_back(pfad.substr(arbeit.size()));
        return k;
    }
};

// Clicked points are known to a pixel (12 m over 450 pixels); snapped ones
// exactly.
void ErwarteLinie(int i, float x1, float y1, float x2, float y2, float genau = 0.03f)
{
    const Liniensatz& l = Linientabelle[i];
    EXPECT_NEAR(X1(l), x1, genau) << "Linie " << i;
    EXPECT_NEAR(Y1(l), y1, genau) << "Linie " << i;
    EXPECT_NEAR(X2(l), x2, genau) << "Linie " << i;
    EXPECT_NEAR(Y2(l), y2, genau) << "Linie " << i;
}

// With every flag off (as in the running editor), typed digits, Enter, S and
// the right arrow give no prompt, no sound and no line.
TEST_F(RuhendeEingabe, OhneSchalterGeschiehtNichts)
{
    const std::string hinweis = Hinweistext;
    for (int taste : {static_cast<int>('1'), static_cast<int>('S'), VK_RIGHT, VK_RETURN})
        ansicht.OnKeyDown(taste);
    Tippe("1,5\n2\n ");
    Klick(G(2.0f, 2.0f));
    EXPECT_TRUE(plattform.klaenge.empty());
    EXPECT_EQ(plattform.signaltoene, 0);
    EXPECT_EQ(Hinweistext, hinweis);
    EXPECT_EQ(Tastaturtext, "");
    EXPECT_EQ(AnzLinien, 0);
    EXPECT_EQ(AnzHilfslinien, 2);
    EXPECT_EQ(Eingabezustand, 0);
}

// Three segments whose last release lies within 5 pixels of the first point:
// three lines, the last one back to the start, a beep, the input ends.
TEST_F(RuhendeEingabe, PolylinieSchliesstAmStartpunkt)
{
    Polylinie();
    const SPunkt a = G(1.0f, 1.0f);
    Klick(a);
    EXPECT_EQ(Eingabezustand, 1);
    EXPECT_EQ(Hinweistext, "LINIE VON: 1.00 1.00  NACH: ");
    Klick(G(5.0f, 1.0f));
    EXPECT_EQ(AnzLinien, 1);
    EXPECT_EQ(Hinweistext, "NACH: 5.00 1.00  NACH: ");
    EXPECT_EQ(Eingabezustand, 1);
    Klick(G(5.0f, 4.0f));
    Klick({a.x + 3, a.y - 2});
    ASSERT_EQ(AnzLinien, 3);
    ErwarteLinie(1, 1, 1, 5, 1);
    ErwarteLinie(2, 5, 1, 5, 4);
    ErwarteLinie(3, 5, 4, 1, 1);
    // the last end snapped onto the first point
    EXPECT_EQ(X2(Linientabelle[3]), X1(Linientabelle[1]));
    EXPECT_EQ(Y2(Linientabelle[3]), Y1(Linientabelle[1]));
    EXPECT_EQ(plattform.signaltoene, 1);
    EXPECT_EQ(Eingabezustand, 0);
    EXPECT_EQ(AnzPolygonseiten, 0);
    EXPECT_EQ(AnzPolygonpunkte, 0);
    EXPECT_EQ(Linienmarke, 3);
    EXPECT_EQ(EingabeGeaendert, 1);
}

// "S" closes a polyline of two segments with a third line to its start.
TEST_F(RuhendeEingabe, TasteSSchliesst)
{
    Polylinie();
    Klick(G(1.0f, 1.0f));
    Klick(G(5.0f, 1.0f));
    Klick(G(5.0f, 4.0f));
    ASSERT_EQ(AnzLinien, 2);
    ansicht.OnKeyDown('S');
    ASSERT_EQ(AnzLinien, 3);
    ErwarteLinie(3, 5, 4, 1, 1);
    EXPECT_EQ(Eingabezustand, 0);
    EXPECT_EQ(Hinweistext, "");
    EXPECT_EQ(Tastaturtext, "");
}

// Z takes back the last segment; the prompt shows the end of the new last
// line, then the start; with no segment left Z ends the input.
TEST_F(RuhendeEingabe, TasteZNimmtDasLetzteSegmentZurueck)
{
    Polylinie();
    Klick(G(1.0f, 1.0f));
    Klick(G(5.0f, 1.0f));
    Klick(G(5.0f, 4.0f));
    ansicht.OnKeyDown('Z');
    EXPECT_EQ(AnzLinien, 1);
    EXPECT_EQ(AnzPolygonseiten, 1);
    EXPECT_EQ(Hinweistext, "NACH: 5.00 1.00  NACH: ");
    ansicht.OnKeyDown('Z');
    EXPECT_EQ(AnzLinien, 0);
    EXPECT_EQ(Hinweistext, "LINIE VON: 1.00 1.00  NACH: ");
    ansicht.OnKeyDown('Z');
    EXPECT_EQ(Eingabezustand, 0);
    EXPECT_EQ(ansicht.MausEingabe, 0);
    EXPECT_EQ(Hinweistext, "LINIE VON: ");
    // the next segment after a take-back starts at the new last end
    Polylinie();
    Klick(G(1.0f, 1.0f));
    Klick(G(5.0f, 1.0f));
    Klick(G(5.0f, 4.0f));
    ansicht.OnKeyDown('Z');
    Klick(G(1.0f, 4.0f));
    ASSERT_EQ(AnzLinien, 2);
    ErwarteLinie(2, 5, 1, 1, 4);
}

// Typed coordinates: each Enter plays W, the complete point U; the first
// point starts the line.
TEST_F(RuhendeEingabe, GetippteKoordinaten)
{
    PolygonModus = 1;
    TastaturZustand = 1;
    Tippe("1,5\n2\n");
    EXPECT_EQ(Klaenge(), (std::vector<std::string>{"W.WAV", "W.WAV", "U.WAV"}));
    EXPECT_EQ(Hinweistext, "LINIE VON: 1.50 2.00  NACH: ");
    EXPECT_FLOAT_EQ(AnfangX, 1.5f);
    EXPECT_FLOAT_EQ(AnfangY, 2.0f);
    EXPECT_EQ(Eingabezustand, 2);
    EXPECT_EQ(LinienModus, 1);
    EXPECT_EQ(TastaturZustand, 1);
    // the next point: a line; Enter without text takes the start's y (V)
    Tippe("6\n\n");
    ASSERT_EQ(AnzLinien, 1);
    ErwarteLinie(1, 1.5f, 2.0f, 6.0f, 2.0f);
    EXPECT_EQ(Klaenge().back(), "U.WAV");
    EXPECT_EQ(Klaenge()[Klaenge().size() - 2], "V.WAV");
    EXPECT_EQ(Hinweistext, "LINIE VON: 6.00 2.00  NACH: ");
    // Backspace takes back a typed character; a blank first is ignored
    Tippe(" 7");
    ansicht.OnChar(8);
    EXPECT_EQ(Tastaturtext, "");
}

// A long typed text is taken whole: no fixed buffer.
TEST_F(RuhendeEingabe, LangerTextOhnePuffergrenze)
{
    HilfslinieHModus = 1;
    const std::string lang(300, '1');
    Tippe(lang);
    EXPECT_EQ(Tastaturtext, lang);
    const SKoordinaten k = ZerlegeKoordinaten(std::string(200, '2') + " 3 4");
    ASSERT_EQ(k.woerter.size(), 3u);
    EXPECT_EQ(k.woerter[0].size(), 200u);
    EXPECT_FLOAT_EQ(k.y, 3.0f);
    Tippe(" 5\n");  // two numbers: no helper line
    EXPECT_EQ(AnzHilfslinien, 2);
}

// Under the vertical helper-line mode "3" and Enter make the helper line
// x = 3 and play U.
TEST_F(RuhendeEingabe, HilfslinieGetippt)
{
    HilfslinieVModus = 1;
    Tippe("3\n");
    ASSERT_EQ(AnzHilfslinien, 3);
    EXPECT_FLOAT_EQ(Hilfslinientabelle[3].wert, 3.0f);
    EXPECT_EQ(Hilfslinientabelle[3].richtung, 1);
    EXPECT_EQ(Klaenge(), (std::vector<std::string>{"U.WAV"}));
    EXPECT_EQ(Hinweistext, " X = ");
    HilfslinieVModus = 0;
    HilfslinieHModus = 1;
    Tippe("2,5\n");
    EXPECT_FLOAT_EQ(Hilfslinientabelle[4].wert, 2.5f);
    EXPECT_EQ(Hilfslinientabelle[4].richtung, 0);
}

// A click inside the inner of two squares registers it as opening 1.
TEST_F(RuhendeEingabe, OeffnungDurchKlick)
{
    const float aussen[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const float innen[5][2] = {{4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}};
    for (int i = 0; i < 4; ++i)
        NeueLinie(aussen[i][0], aussen[i][1], aussen[i + 1][0], aussen[i + 1][1]);
    for (int i = 0; i < 4; ++i)
        NeueLinie(innen[i][0], innen[i][1], innen[i + 1][0], innen[i + 1][1]);
    OeffnungsModus = 1;
    Klick(G(5.0f, 5.0f));
    EXPECT_EQ(AnzOeffnungen, 1);
    EXPECT_EQ(Hinweistext, "Öffnung Nr. 1 generiert. Taste Z = zurück.");
    for (int l = 5; l <= 8; ++l)
        EXPECT_EQ(Buchstabe(Linientabelle[l]), "F") << l;
    EXPECT_EQ(Buchstabe(Linientabelle[1]), " ");
    // the same loop again is the same opening: refused
    Klick(G(5.0f, 5.0f));
    EXPECT_EQ(AnzOeffnungen, 1);
}

// Joining at (1, 0): one line (0, 0)-(3, 0) with the support of the first.
TEST_F(RuhendeEingabe, LinienVerbinden)
{
    NeueLinie(0, 0, 1, 0);
    NeueLinie(1, 0, 3, 0);
    Linientabelle[1].Lagerart = CodeStarr;
    SetzeBuchstabe(Linientabelle[1], "S");
    Linientabelle[1].LagerGesetzt = 1;
    VerbindeModus = 1;
    Klick(G(1.0f, 0.0f));
    ASSERT_EQ(AnzLinien, 1);
    ErwarteLinie(1, 0, 0, 3, 0);
    EXPECT_EQ(Linientabelle[1].Lagerart, CodeStarr);
    EXPECT_EQ(Buchstabe(Linientabelle[1]), "S");
    EXPECT_EQ(Hinweistext, " Z = Zurück");
}

// A right press ends a line under way.
TEST_F(RuhendeEingabe, RechteTasteBeendet)
{
    Polylinie();
    Klick(G(1.0f, 1.0f));
    ansicht.OnRButtonDown(MK_RBUTTON, G(3.0f, 3.0f));
    EXPECT_EQ(Eingabezustand, 0);
    EXPECT_EQ(AnzPolygonpunkte, 0);
    EXPECT_EQ(Hinweistext, " LINIE VON: ");
}

// The hint ticker: with single deletion on, the last character goes in
// front; otherwise nothing.
TEST_F(RuhendeEingabe, TimerDrehtDenHinweis)
{
    Hinweistext = "abc";
    ansicht.OnTimer();
    EXPECT_EQ(Hinweistext, "abc");
    ElementLoeschModus = 1;
    ansicht.OnTimer();
    EXPECT_EQ(Hinweistext, "cab");
}

} // namespace

namespace {

// The point of a selected table row: the marker square (1 percent of the
// drawing's larger extent each side) is repainted, the former one too.
TEST_F(RuhendeEingabe, PunktMarkierenMaltDasMarkerquadrat)
{
    struct CFenster : CAufzeichnendesFenster {
        void InvalidiereRechteck(SRechteck r) override { rechtecke.push_back(r); }
        std::vector<SRechteck> rechtecke;
    } f;
    CMOLTUView v{f};
    v.OnDraw(dc);
    MarkierterPunkt = {5.0f, 5.0f};
    v.OnPunktMarkieren();
    ASSERT_EQ(f.rechtecke.size(), 1u);
    const float h = 0.01f * 12.0f;
    const SPunkt a = v.WeltZuGeraet(5.0f - h, 5.0f + h);
    const SPunkt b = v.WeltZuGeraet(5.0f + h, 5.0f - h);
    EXPECT_EQ(f.rechtecke[0].left, std::min(a.x, b.x));
    EXPECT_EQ(f.rechtecke[0].right, std::max(a.x, b.x));
    EXPECT_GT(f.rechtecke[0].right, f.rechtecke[0].left);
    MarkierterPunkt = {1.0f, 1.0f};
    v.OnPunktMarkieren();
    ASSERT_EQ(f.rechtecke.size(), 3u);
    EXPECT_EQ(f.rechtecke[1].left, f.rechtecke[0].left);  // the former square
}

} // namespace

namespace {

// A click under a helper-line mode opens "Hilfslinie" with the clicked
// coordinate; OK makes the helper line at the value read back.
TEST_F(RuhendeEingabe, HilfslinieDurchKlick)
{
    struct CFenster : CAufzeichnendesFenster {
        bool Hilfsliniendialog(std::string& k) override
        {
            gezeigt.push_back(k);
            k = antwort;
            return ok;
        }
        std::vector<std::string> gezeigt;
        std::string antwort = "4,5";
        bool ok = true;
    } f;
    CMOLTUView v{f};
    v.OnDraw(dc);
    HilfslinieVModus = 1;
    v.OnLButtonDown(MK_LBUTTON, v.WeltZuGeraet(3.0f, 7.0f));
    v.OnLButtonUp(0, v.WeltZuGeraet(3.0f, 7.0f));
    ASSERT_EQ(f.gezeigt.size(), 1u);
    EXPECT_NEAR(std::stof(f.gezeigt[0]), 3.0f, 0.03f);
    ASSERT_EQ(AnzHilfslinien, 3);
    EXPECT_FLOAT_EQ(Hilfslinientabelle[3].wert, 4.5f);
    EXPECT_EQ(Hilfslinientabelle[3].richtung, 1);
    HilfslinieVModus = 0;
    HilfslinieHModus = 1;
    f.ok = false;
    v.OnLButtonDown(MK_LBUTTON, v.WeltZuGeraet(3.0f, 7.0f));
    v.OnLButtonUp(0, v.WeltZuGeraet(3.0f, 7.0f));
    ASSERT_EQ(f.gezeigt.size(), 2u);
    EXPECT_NEAR(std::stof(f.gezeigt[1]), 7.0f, 0.03f);
    EXPECT_EQ(AnzHilfslinien, 3);
    // the right arrow moves the keyboard cursor by 0.01 m (vertical mode)
    HilfslinieHModus = 0;
    HilfslinieVModus = 1;
    v.OnKeyDown(VK_RIGHT);
    v.OnKeyDown(VK_RIGHT);
    EXPECT_FLOAT_EQ(v.TastaturcursorX, 0.02f);
}

// Esc with a segment under way ends the line input: every mode off.
TEST_F(RuhendeEingabe, EscBeendetDieLinie)
{
    Polylinie();
    WerkzeugAktiv = 1;
    Klick(G(1.0f, 1.0f));
    ansicht.OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(LinienModus, 0);
    EXPECT_EQ(PolygonModus, 0);
    EXPECT_EQ(Eingabezustand, 0);
    EXPECT_EQ(WerkzeugAktiv, 0);
    EXPECT_EQ(ansicht.MausEingabe, 0);
    EXPECT_EQ(Kreuzposition, (SPunkt{-1, -1}));
    EXPECT_EQ(AnzLinien, 0);
}

// Single lines: each press and release pair is a line of its own.
TEST_F(RuhendeEingabe, Einzellinien)
{
    LinienModus = 1;
    EinzellinienModus = 1;
    Klick(G(1.0f, 1.0f));
    Klick(G(5.0f, 1.0f));
    EXPECT_EQ(Eingabezustand, 0);
    EXPECT_EQ(Hinweistext, "VON: ");
    Klick(G(1.0f, 3.0f));
    Klick(G(5.0f, 3.0f));
    ASSERT_EQ(AnzLinien, 2);
    ErwarteLinie(2, 1, 3, 5, 3);
}

// With snapping on, a polygon side ending on a line splits that line.
TEST_F(RuhendeEingabe, PolygonzugMitFangenTeiltLinie)
{
    NeueLinie(0.0f, 0.0f, 10.0f, 0.0f);
    FangenEin = 1;
    Polygonpunkt[1] = {5.0f, 0.0f, 5.0f, 5.0f};
    AnzPolygonseiten = 1;
    ansicht.OnPolygonzugEnde(1);
    ASSERT_EQ(AnzLinien, 3);
    ErwarteLinie(1, 0, 0, 5, 0, 1e-4f);
    FangenEin = 0;
    Polygonpunkt[1] = {5.0f, 0.0f, 5.0f, 5.0f};
    AnzPolygonseiten = 1;
    ansicht.OnPolygonzugEnde(1);
    EXPECT_EQ(AnzLinien, 4);  // without snapping: a new line, nothing split
}

} // namespace
