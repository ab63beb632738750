// The drawing view without its window: the painting with its title, numbers
// and drawing area, the page orientation, the crosshair and the rubber
// rectangle as inverting figures, the dragged zoom window, the double Esc on
// the monotonic clock, the support input's mode, the degenerate window, and
// the cursor position.

#include "Eingabetest.h"

#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Linien.h"
#include "Tastencodes.h"
#include "Weltzustand.h"

using namespace geo;

namespace {

class Ansicht : public EingabeTest {
protected:
    Ansicht()
    {
        Starte("P1");
        Netz(2, 1, 1.0, 1.0);
    }
    // The view drawn afresh with its crosshair.
    void Male()
    {
        EingabeTest::Male();
        ansicht.ErneuereFadenkreuz(Kreuzposition.x, Kreuzposition.y);
    }
    // The numbers written (the dimensions of the window carry a point).
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> t;
        for (const auto& b : dc.Befehle(Befehlsart::Text))
            if (b.text.find('.') == std::string::npos)
                t.push_back(b.text);
        return t;
    }
};

TEST_F(Ansicht, TitelUndZeichenbereich)
{
    Male();
    EXPECT_EQ(fenster.titel, "Position P1  Wandscheibe");
    EXPECT_EQ(ansicht.Zeichenbreite, 900);
    EXPECT_EQ(ansicht.Zeichenhoehe, 450);
    EXPECT_EQ(WorldDefined, 1);
    dc.drucken = true;
    dc.horzres = 3383;
    dc.vertres = 2363;
    ansicht.OnDraw(dc);
    EXPECT_EQ(ansicht.Zeichenbreite, 2706);
    EXPECT_EQ(ansicht.Zeichenhoehe, 1890);
}

// Element numbers at the centres, node numbers at the nodes, a red marker at
// every node held in x or in y.
TEST_F(Ansicht, NummernUndMarken)
{
    ElementNumerierung = 1;
    Male();
    EXPECT_EQ(Texte(), (std::vector<std::string>{"1", "2"}));
    ElementNumerierung = 0;
    KnotenNumerierung = 1;
    Knotentabelle[1].rb[1] = 1;
    Knotentabelle[4].rb[2] = 1;
    Male();
    EXPECT_EQ(Texte(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    std::vector<SZeichenbefehl> marken;
    for (const auto& b : dc.Befehle(Befehlsart::Ellipse))
        if (b.stift.farbe == Rgb(255, 0, 0))
            marken.push_back(b);
    ASSERT_EQ(marken.size(), 2u);
    // centred on node 1 (0, 0) and node 4 (0, 1), MarkerRadius about it
    const int r = MarkerRadius[0];
    EXPECT_EQ(marken[0].logisch[0], (SPunkt{-r, -r}));
    EXPECT_EQ(marken[1].logisch[1], (SPunkt{r, ZoomFactor + r}));
}

TEST_F(Ansicht, SeitenausrichtungFolgtDerZeichnung)
{
    struct SFall {
        float x1, y1, x2, y2;
        int zoom;
        int quer;
    } faelle[] = {
        {0, 0, 10, 3, 0, 1},
        {0, 0, 3, 10, 0, 0},
        {0, 0, 5, 5, 0, 0},
        {0, 0, 3, 10, 1, 1},  // the zoom window (0, 0)-(4, 1) decides
    };
    dc.drucken = true;
    for (const auto& f : faelle) {
        ModelExtents = {f.x1, f.y1, f.x2, f.y2};
        ansicht.ZoomAktiv = f.zoom;
        ansicht.ZoomFenster = {0, 0, 4, 1};
        ansicht.OnPrepareDC(dc, nullptr);
        EXPECT_EQ(LandscapePage, f.quer) << f.x2 << " " << f.y2 << " " << f.zoom;
    }
}

TEST_F(Ansicht, DoppeltesEscAufDerMonotonenUhr)
{
    ansicht.OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(EscGedrueckt, 1);
    stelluhr.Weiter(1000);
    ansicht.OnKeyDown(VK_ESCAPE);  // 1.000 s: only cancels the first
    EXPECT_EQ(fenster.beendet, 0);
    EXPECT_EQ(EscGedrueckt, 0);
    ansicht.OnKeyDown(VK_ESCAPE);
    stelluhr.Weiter(999);
    ansicht.OnKeyDown(VK_ESCAPE);  // 0.999 s: ends
    EXPECT_EQ(fenster.beendet, 1);
}

TEST_F(Ansicht, AndereTasteZwischenDenEscHebtAuf)
{
    ansicht.OnKeyDown(VK_ESCAPE);
    ansicht.OnKeyDown('A');
    ansicht.OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(fenster.beendet, 0);
    EXPECT_EQ(EscGedrueckt, 1);
}

// Esc with a zoom window only drops the window; switching zoom off counts as
// a first Esc.
TEST_F(Ansicht, EscMitZoomfensterUndZoomschalter)
{
    ansicht.ZoomAktiv = 1;
    ansicht.OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(ansicht.ZoomAktiv, 0);
    EXPECT_EQ(EscGedrueckt, 0);
    ansicht.OnZoom();
    EXPECT_EQ(ZoomModus, 1);
    EXPECT_EQ(WerkzeugAktiv, 1);
    EXPECT_EQ(Hinweistext, " Linke Maustaste drücken! Gedrückt lassen! Fenster aufziehen! Loslassen!");
    ansicht.OnZoom();
    EXPECT_EQ(ZoomModus, 0);
    EXPECT_EQ(EscGedrueckt, 1);
    ansicht.OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(fenster.beendet, 1);
}

// A drag of 9 pixels both ways does nothing; 10 pixels one way zooms to the
// ordered window of the two points.
TEST_F(Ansicht, ZiehenZoomtAbZehnPixeln)
{
    Male();
    const SPunkt a{600, 300};
    ansicht.OnLButtonDown(MK_LBUTTON, a);
    ansicht.OnMouseMove(MK_LBUTTON, {609, 309});
    EXPECT_EQ(GummirahmenSichtbar, 1);
    ansicht.OnLButtonUp(0, {609, 309});
    EXPECT_EQ(ansicht.ZoomAktiv, 0);
    EXPECT_EQ(ansicht.MausEingabe, 0);

    fenster.figuren.clear();
    const int vorher = fenster.invalidiert;
    ansicht.OnLButtonDown(MK_LBUTTON, a);
    ansicht.OnMouseMove(MK_LBUTTON, {590, 250});
    ansicht.OnMouseMove(MK_LBUTTON, {610, 250});
    // the rectangle follows: only the last one is on the screen
    std::vector<SFigur> rechtecke;
    for (const SFigur& f : fenster.Sichtbar())
        if (f.art == SFigur::XorRechteck)
            rechtecke.push_back(f);
    EXPECT_EQ(rechtecke, (std::vector<SFigur>{{SFigur::XorRechteck, a, {610, 250}}}));
    ansicht.OnLButtonUp(0, {610, 250});
    EXPECT_EQ(ansicht.ZoomAktiv, 1);
    EXPECT_EQ(fenster.invalidiert, vorher + 1);
    float x1, y1, x2, y2;
    ansicht.GeraetZuWelt(a, x1, y1);
    ansicht.GeraetZuWelt({610, 250}, x2, y2);
    EXPECT_EQ(ansicht.ZoomFenster, (SWeltrechteck{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2),
                                                  std::max(y1, y2)}));
    EXPECT_LT(ansicht.ZoomFenster.x1, ansicht.ZoomFenster.x2);
    EXPECT_LT(ansicht.ZoomFenster.y1, ansicht.ZoomFenster.y2);
    for (const SFigur& f : fenster.Sichtbar())
        EXPECT_NE(f.art, SFigur::XorRechteck);
}

TEST_F(Ansicht, UmschaltOderStrgZiehenIstEinKlick)
{
    Male();
    ansicht.OnLButtonDown(MK_LBUTTON, {100, 100});
    ansicht.OnMouseMove(MK_LBUTTON | MK_SHIFT, {300, 300});
    EXPECT_EQ(GummirahmenSichtbar, 0);
    ansicht.OnLButtonUp(0, {300, 300});
    EXPECT_EQ(ansicht.ZoomAktiv, 0);
}

// Pointer moves: nothing before the first painting; then the cursor in
// logical units, the crosshair moved, and every other painting asks for a
// repaint at the next move.
TEST_F(Ansicht, ZeigerbewegungUndFadenkreuz)
{
    WorldDefined = 0;
    ansicht.OnMouseMove(0, {100, 100});
    EXPECT_EQ(fenster.cursormeldungen, 0);
    EXPECT_TRUE(fenster.figuren.empty());

    fenster.maus = {300, 200};
    // before the pointer was over the drawing the crosshair stands off it,
    // not in the view's corner
    Male();
    EXPECT_EQ(fenster.figuren.back(), (SFigur{SFigur::Kreuz, {-1, -1}, {-1, -1}}));
    EXPECT_EQ(KreuzNachzeichnen, 1);
    fenster.figuren.clear();
    Kreuzposition = {0, 0};
    Male();  // the crosshair at (0, 0), far from the mouse: drawn plainly
    EXPECT_EQ(fenster.figuren.back(), (SFigur{SFigur::Kreuz, {0, 0}, {0, 0}}));
    EXPECT_EQ(KreuzNachzeichnen, 0);
    Male();
    EXPECT_EQ(KreuzNachzeichnen, 1);
    fenster.figuren.clear();
    ansicht.OnMouseMove(0, {300, 200});
    EXPECT_EQ(fenster.cursormeldungen, 1);
    EXPECT_EQ(Cursorposition, ansicht.Abbildung().ZuLogisch({300, 200}));
    EXPECT_EQ(Kreuzposition, (SPunkt{300, 200}));
    EXPECT_EQ(fenster.aufgefrischt, 1);
    Male();  // the crosshair near the mouse: inverting
    EXPECT_EQ(KreuzNachzeichnen, 0);
    fenster.figuren.clear();
    ansicht.OnMouseMove(0, {320, 210});
    EXPECT_EQ(fenster.aufgefrischt, 1);
    EXPECT_EQ(fenster.Sichtbar(), (std::vector<SFigur>{{SFigur::XorKreuz, {300, 200}, {300, 200}},
                                                        {SFigur::XorKreuz, {320, 210}, {320, 210}}}));
    // the pointer leaves the view: the crosshair goes off the drawing
    ansicht.OnMausAusserhalb();
    EXPECT_EQ(Kreuzposition, (SPunkt{-1, -1}));
}

// With ZoomFactor 100 the frame shows the cursor (1234, -50) as 12.34 and
// -0.50 m: the view reports logical units.
TEST_F(Ansicht, CursorpositionInLogischenEinheiten)
{
    Male();
    const SPunkt p = ansicht.WeltZuGeraet(1.5f, 0.5f);
    ansicht.OnMouseMove(0, p);
    float x, y;
    ansicht.GeraetZuWelt(p, x, y);
    EXPECT_NEAR(x, 1.5f, 2.0f / ZoomFactor);
    EXPECT_NEAR(y, 0.5f, 2.0f / ZoomFactor);
    EXPECT_NEAR(Cursorposition.x, 1.5 * ZoomFactor, 2.0);
}

TEST_F(Ansicht, LagereingabeEinAusUndLeertaste)
{
    ansicht.OnLagerSetzen();
    EXPECT_EQ(LagerModus, 1);
    EXPECT_EQ(WerkzeugAktiv, 1);
    EXPECT_EQ(ansicht.MausEingabe, 1);
    EXPECT_EQ(Lagertext, 1);
    EXPECT_TRUE(fenster.lagerfenster);
    EXPECT_EQ(AktuellerBefehl, ID_LAGER_SETZEN);
    EXPECT_EQ(Hinweistext, " Wählen Sie eine Lagerart und klicken Sie auf die ensprechenden Abschnitte!");
    ansicht.OnKeyDown(VK_SPACE);
    EXPECT_EQ(LagerModus, 0);
    EXPECT_EQ(WerkzeugAktiv, 0);
    EXPECT_FALSE(fenster.lagerfenster);
    EXPECT_EQ(Hinweistext, "");
    ansicht.OnKeyDown(VK_SPACE);
    EXPECT_EQ(LagerModus, 1);
    // "E&nde" of the window: off, Space starts it again
    ansicht.OnLagerEnde(1);
    EXPECT_EQ(LagerModus, 0);
    EXPECT_FALSE(fenster.lagerfenster);
    EXPECT_EQ(AktuellerBefehl, ID_LAGER_SETZEN);
    ansicht.OnKeyDown(VK_SPACE);
    EXPECT_EQ(LagerModus, 1);
    // a right click in the view makes the input neutral; the window stays
    ansicht.OnContextMenu({700, 400}, {300, 200}, true);
    EXPECT_EQ(LagerModus, 0);
    EXPECT_EQ(WerkzeugAktiv, 1);
    EXPECT_TRUE(fenster.lagerfenster);
    EXPECT_EQ(AktuellerBefehl, ID_TABELLARISCHE_EINGABE);
    EXPECT_EQ(Kontextklick, 1);
    EXPECT_EQ(Kontextpunkt, (SPunkt{700, 400}));
    EXPECT_EQ(Kreuzposition, (SPunkt{300, 200}));
    // from the keyboard: nothing
    Kontextklick = 0;
    ansicht.OnContextMenu({-1, -1}, {-1, -1}, false);
    EXPECT_EQ(Kontextklick, 0);
}

// A drawing window of no height (nodes on one line) is reported once, not at
// every painting, and reported again only when it changes.
TEST_F(Ansicht, EntartetesFensterEinmalGemeldet)
{
    ModelExtents = {0, 1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        Male();
        if (ansicht.FensterfehlerAusstehend())
            ansicht.MeldeFensterfehler();
    }
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"x1 = 0.00 y1 = 1.00 x2 = 2.00 y2 = 1.00"});
    EXPECT_EQ(plattform.meldungen[0].titel, "Bereichs-Fehler in DefineWorld");
    EXPECT_EQ(fenster.beendet, 0);
    EXPECT_TRUE(dc.Befehle(Befehlsart::Linie).empty());
    ModelExtents = {0, 1, 0, 3};
    Male();
    ansicht.MeldeFensterfehler();
    EXPECT_EQ(plattform.meldungen.size(), 2u);
    ModelExtents = {0, 0, 2, 1};
    Male();
    EXPECT_FALSE(ansicht.FensterfehlerAusstehend());
    ModelExtents = {0, 1, 2, 1};
    Male();
    ansicht.MeldeFensterfehler();
    EXPECT_EQ(plattform.meldungen.size(), 3u);
}

} // namespace

namespace {

// The line of the mesh between two nodes.
int LinieZwischen(int a, int b)
{
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if ((l.Knoten1 == a && l.Knoten2 == b) || (l.Knoten1 == b && l.Knoten2 == a))
            return i;
    }
    return 0;
}

class Lagerklick : public Ansicht {
protected:
    void Klicke(float x, float y)
    {
        const SPunkt p = ansicht.WeltZuGeraet(x, y);
        ansicht.OnLButtonDown(MK_LBUTTON, p);
        ansicht.OnLButtonUp(0, p);
    }
};

// A click gives the line under the pointer the support chosen in the window,
// with its letter and pen kind, and carries it over to the mesh; an elastic
// support keeps the window's stiffness in the line. Codes 6 and 7, which no
// button of the window offers: an inner wall "W" becomes an inner-wall line
// with the window's wall values (never set: 0, so the stiffness goes) and
// leaves the nodes as the roller before it held them; "T" likewise.
TEST_F(Lagerklick, KlickGibtDerLinieDasLager)
{
    Male();
    ansicht.OnLagerSetzen();
    struct SFall {
        std::uint8_t code;
        const char* buchstabe;
        std::int16_t stift;
    } faelle[] = {{CodeStarr, "S", 1}, {CodeFrei, "F", 3}, {CodeElastisch, "E", 2},
                  {CodeRolle, "R", 6}, {CodeWand, "W", 1}, {CodeX, "T", 6}};
    const int links = LinieZwischen(1, 4);
    ASSERT_GT(links, 0);
    for (const auto& f : faelle) {
        GewaehlteLagerart = f.code;
        Lagersteifigkeit = 5000.0f;
        EingabeGeaendert = 0;
        const int vorher = fenster.invalidiert;
        Klicke(0.0f, 0.5f);
        const Liniensatz& l = Linientabelle[links];
        EXPECT_EQ(l.Lagerart, f.code);
        EXPECT_EQ(Buchstabe(l), f.buchstabe);
        EXPECT_EQ(l.Stiftart, f.stift);
        EXPECT_EQ(l.LagerGesetzt, 1);
        EXPECT_EQ(EingabeGeaendert, 1);
        EXPECT_EQ(fenster.invalidiert, vorher + 1);
        EXPECT_EQ(ansicht.MausEingabe, 1);
        EXPECT_EQ(Elementtabelle[1].bcond[4], f.code);
        if (f.code == CodeElastisch) {
            EXPECT_EQ(Federsteifigkeit(l), 5000.0f);
            EXPECT_EQ(Federtabelle[1].wert[1], 5000.0f);  // across the vertical edge: cx
        }
        if (f.code == CodeWand || f.code == CodeX) {
            EXPECT_EQ(l.Linienart, 6);  // set by the wall, kept by "T"
            EXPECT_EQ(l.Wandwert1, 0);
            EXPECT_EQ(l.Wandwert2, 0);
            EXPECT_EQ(Knotentabelle[1].rb[1], 1);
            EXPECT_EQ(Knotentabelle[1].rb[2], 0);
        }
    }
    EXPECT_TRUE(plattform.meldungen.empty());
    GewaehlteLagerart = CodeStarr;
    Klicke(0.0f, 0.5f);
    EXPECT_EQ(Knotentabelle[1].rb[1], 1);
    EXPECT_EQ(Knotentabelle[4].rb[2], 1);
    EXPECT_EQ(Knotentabelle[2].rb[1], 0);
    // the same support again changes nothing
    EingabeGeaendert = 0;
    Klicke(0.0f, 0.5f);
    EXPECT_EQ(EingabeGeaendert, 0);
    // a click beside every line: nothing but the redraw
    const int vorher = fenster.invalidiert;
    Klicke(0.5f, 0.5f);
    EXPECT_EQ(EingabeGeaendert, 0);
    EXPECT_EQ(fenster.invalidiert, vorher + 1);
}

// "T", like the elastic support, wants an axis-parallel line: a slope of 1
// is refused with the code's message, the line left as it was and nothing
// redrawn; a slope of 0.005 (below 0.01) is taken.
TEST_F(Lagerklick, EUndTNurAufAchsenparallelenLinien)
{
    Male();
    ansicht.OnLagerSetzen();
    // lines inside element 1; the one drawn last is the one picked
    struct SSchraeg {
        std::uint8_t code;
        float yEnde;
        const char* meldung;  // null: accepted
    } schraeg[] = {{CodeX, 0.8f, "Nur bei achsenparallelen Abschnitten!"},
                   {CodeElastisch, 0.8f, "Diese Lagerbedingung nur bei achsenparallelen Abschnitten!"},
                   {CodeX, 0.203f, nullptr}};
    for (const auto& f : schraeg) {
        const int l = NeueLinie(0.2f, 0.2f, 0.8f, f.yEnde);
        ASSERT_GT(l, 0);
        plattform.meldungen.clear();
        GewaehlteLagerart = f.code;
        const int vorher = fenster.invalidiert;
        Klicke(0.5f, 0.5f * (0.2f + f.yEnde));
        if (f.meldung) {
            ASSERT_EQ(plattform.meldungen.size(), 1u) << f.meldung;
            EXPECT_EQ(plattform.meldungen[0].text, f.meldung);
            EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
            EXPECT_EQ(Linientabelle[l].LagerGesetzt, 0);
            EXPECT_EQ(Linientabelle[l].Lagerart, 0);
            EXPECT_EQ(fenster.invalidiert, vorher);
        } else {
            EXPECT_TRUE(plattform.meldungen.empty());
            EXPECT_EQ(Linientabelle[l].Lagerart, f.code);
            EXPECT_EQ(Buchstabe(Linientabelle[l]), "T");
            EXPECT_EQ(fenster.invalidiert, vorher + 1);
        }
    }
}

// Without the support input, or after a drag, a click gives no support.
TEST_F(Lagerklick, NurInDerLagereingabe)
{
    Male();
    Klicke(0.0f, 0.5f);
    EXPECT_EQ(Linientabelle[LinieZwischen(1, 4)].LagerGesetzt, 0);
    ansicht.OnLagerSetzen();
    const SPunkt p = ansicht.WeltZuGeraet(0.0f, 0.5f);
    ansicht.OnLButtonDown(MK_LBUTTON, p);
    ansicht.OnMouseMove(MK_LBUTTON, {p.x + 5, p.y + 5});
    ansicht.OnLButtonUp(0, {p.x + 5, p.y + 5});  // a small drag: nothing at all
    EXPECT_EQ(Linientabelle[LinieZwischen(1, 4)].LagerGesetzt, 0);
    EXPECT_EQ(ansicht.ZoomAktiv, 0);
}

// "Ganzer Rand" gives every line of the outline the chosen support; elastic
// lines keep the stiffness of the window.
TEST_F(Lagerklick, GanzerRand)
{
    Male();
    ansicht.OnLagerSetzen();
    GewaehlteLagerart = CodeElastisch;
    Lagersteifigkeit = 2500.0f;
    ansicht.OnGanzerRand();  // not asked for: only a redraw
    EXPECT_EQ(Linientabelle[LinieZwischen(1, 4)].LagerGesetzt, 0);
    GanzerRandAngefordert = 1;
    ansicht.OnGanzerRand();
    EXPECT_EQ(GanzerRandAngefordert, 0);
    EXPECT_EQ(EingabeGeaendert, 1);
    int rand = 0;
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (Elementtabelle[l.Element].lage[l.Seite] != 1) {
            EXPECT_EQ(l.LagerGesetzt, 0) << i;
            continue;
        }
        ++rand;
        EXPECT_EQ(l.Lagerart, CodeElastisch) << i;
        EXPECT_EQ(Federsteifigkeit(l), 2500.0f) << i;
    }
    EXPECT_EQ(rand, 6);
    EXPECT_EQ(Federtabelle[1].wert[1], 2500.0f);
    EXPECT_EQ(Federtabelle[1].wert[2], 2500.0f);
}

// An outline with more sides than a boundary holds: the trace says so and
// nothing is given a support; the request stays.
TEST_F(EingabeTest, GanzerRandZuVieleSeiten)
{
    Starte("P1");
    Netz(140, 19, 0.1, 0.1);
    ansicht.OnLagerSetzen();
    GanzerRandAngefordert = 1;
    const int vorher = fenster.invalidiert;
    ansicht.OnGanzerRand();
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Rand hat zuviele Polygonseiten. Stopp bei 276 > 275 !\n"});
    EXPECT_EQ(GanzerRandAngefordert, 1);
    EXPECT_EQ(fenster.invalidiert, vorher);
    for (int i = 1; i <= AnzLinien; ++i)
        EXPECT_EQ(Linientabelle[i].LagerGesetzt, 0);
}

} // namespace
