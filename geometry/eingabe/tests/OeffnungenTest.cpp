// Openings in the mesh through the drawing view: single deletion by click,
// window deletion by a dragged window, the undo by Z to the state saved when
// the mode started, Space, a failed save at the start, and the shrinking of
// the window copy.

#include "Eingabetest.h"

#include "Dateinamen.h"
#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Tastencodes.h"
#include "Weltzustand.h"

#include <filesystem>

using namespace geo;

namespace {

class Oeffnungen : public EingabeTest {
protected:
    void Klicke(float x, float y, int flags = MK_LBUTTON)
    {
        const SPunkt p = ansicht.WeltZuGeraet(x, y);
        ansicht.OnLButtonDown(flags, p);
        ansicht.OnLButtonUp(0, p);
    }
    void Ziehe(float x1, float y1, float x2, float y2, int flags = MK_LBUTTON)
    {
        const SPunkt a = ansicht.WeltZuGeraet(x1, y1);
        const SPunkt b = ansicht.WeltZuGeraet(x2, y2);
        ansicht.OnLButtonDown(MK_LBUTTON, a);
        ansicht.OnMouseMove(flags, b);
        ansicht.OnLButtonUp(0, b);
    }
    std::string Pos() const { return daten + "ZOZEVAVP1/"; }
    Bytes Parameter() const
    {
        Bytes b;
        LeseDatei(Dateipfad(Pos(), Datei::Parameter), b);
        return b;
    }
};

struct SKnotenpunkt {
    double x, y;
    friend bool operator==(const SKnotenpunkt&, const SKnotenpunkt&) = default;
};

std::vector<SKnotenpunkt> Ecken(int element)
{
    std::vector<SKnotenpunkt> p;
    for (int k = 1; k <= 4; ++k) {
        const Knotensatz& n = Knotentabelle[Elementtabelle[element].knoten[k]];
        p.push_back({n.x, n.y});
    }
    return p;
}

Bytes ParameterBytes(int knoten, int elemente)
{
    return {static_cast<std::uint8_t>(knoten), 0, 0, 0, static_cast<std::uint8_t>(elemente), 0, 0, 0};
}

TEST_F(Oeffnungen, EinzelnLoeschenUndZurueck)
{
    Mesh(3, 1);
    std::filesystem::remove(Dateipfad(Pos(), Datei::Parameter));
    ansicht.OnOeffnungenEinzeln();
    EXPECT_EQ(ElementLoeschModus, 1);
    EXPECT_EQ(WerkzeugAktiv, 1);
    EXPECT_EQ(AktuellerBefehl, ID_OEFFNUNGEN_EINZELN);
    EXPECT_EQ(Hinweistext, "Mausklick = Löschen von Elementen      Z = ZURÜCK      Leertaste = Ende der Eingabe");
    // the state Z returns to is on disk
    EXPECT_EQ(Parameter(), ParameterBytes(8, 3));

    // on a node and on a shared side: no element
    EingabeGeaendert = 0;
    Klicke(1.0f, 0.0f);
    Klicke(1.0f, 0.5f);
    EXPECT_EQ(AnzElemente, 3);
    EXPECT_EQ(EingabeGeaendert, 0);

    Klicke(1.5f, 0.5f);
    EXPECT_EQ(EingabeGeaendert, 1);
    ASSERT_EQ(AnzElemente, 2);
    EXPECT_EQ(AnzKnoten, 8);
    EXPECT_EQ(AnzLinien, 8);
    for (int e = 1; e <= 2; ++e)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Elementtabelle[e].knoten[k], 4 * (e - 1) + k);
    EXPECT_EQ(Ecken(1), (std::vector<SKnotenpunkt>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(Ecken(2), (std::vector<SKnotenpunkt>{{2, 0}, {3, 0}, {3, 1}, {2, 1}}));
    EXPECT_EQ(ElementLoeschModus, 1);

    ansicht.OnKeyDown('Z');
    EXPECT_EQ(ElementLoeschModus, 0);
    EXPECT_EQ(WerkzeugAktiv, 0);
    EXPECT_EQ(AnzElemente, 3);
    EXPECT_EQ(AnzKnoten, 8);
    EXPECT_EQ(AnzLinien, 10);

    // Space starts it again, with a new save
    std::filesystem::remove(Dateipfad(Pos(), Datei::Parameter));
    ansicht.OnKeyDown(VK_SPACE);
    EXPECT_EQ(ElementLoeschModus, 1);
    EXPECT_EQ(Parameter(), ParameterBytes(8, 3));
    // a drag with Shift held draws no rectangle: its release is a click
    Male();
    Ziehe(2.5f, 0.5f, 2.6f, 0.9f, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(AnzElemente, 2);
    // Space ends the mode
    ansicht.OnKeyDown(VK_SPACE);
    EXPECT_EQ(ElementLoeschModus, 0);
    EXPECT_EQ(Hinweistext, " ");
}

TEST_F(Oeffnungen, FensterLoeschenUndZurueck)
{
    Mesh(4, 2);
    ansicht.OnOeffnungenMehrere();
    EXPECT_EQ(FensterLoeschModus, 1);
    EXPECT_EQ(AktuellerBefehl, ID_OEFFNUNGEN_MEHRERE);
    EXPECT_EQ(Hinweistext,
              " Ziehen Sie ein Fenster auf! Alle Elemente, die ganz in dem Fenster liegen, werden gelöscht! ");
    EXPECT_EQ(Parameter(), ParameterBytes(15, 8));

    Ziehe(0.9f, 2.1f, 3.1f, 0.9f);
    EXPECT_EQ(AnzElemente, 6);
    EXPECT_EQ(AnzKnoten, 14);
    EXPECT_EQ(AnzLinien, 19);
    EXPECT_EQ(Hinweistext, " Z = Zurück");
    EXPECT_EQ(FensterLoeschModus, 1);
    EXPECT_EQ(ansicht.MausEingabe, 1);
    EXPECT_EQ(ansicht.ZoomAktiv, 0);
    EXPECT_EQ(EingabeGeaendert, 1);
    // the elements left are the bottom row and the two ends of the top row
    EXPECT_EQ(Ecken(5)[0], (SKnotenpunkt{0, 1}));
    EXPECT_EQ(Ecken(6)[0], (SKnotenpunkt{3, 1}));

    // Z: back to all 8; the opposite drag deletes the same two
    ansicht.OnKeyDown('Z');
    EXPECT_EQ(AnzElemente, 8);
    EXPECT_EQ(FensterLoeschModus, 1);
    Male();
    Ziehe(3.1f, 0.9f, 0.9f, 2.1f);
    EXPECT_EQ(AnzElemente, 6);
    EXPECT_EQ(AnzKnoten, 14);

    // a second window, then Z restores both
    Male();
    Ziehe(-0.1f, -0.1f, 1.1f, 1.1f);
    EXPECT_EQ(AnzElemente, 5);
    ansicht.OnKeyDown('Z');
    EXPECT_EQ(AnzElemente, 8);
    EXPECT_EQ(AnzLinien, 22);

    // Space does nothing in window deletion
    ansicht.OnKeyDown(VK_SPACE);
    EXPECT_EQ(FensterLoeschModus, 1);
    // a window holding no whole element deletes nothing
    Male();
    EingabeGeaendert = 0;
    Ziehe(0.2f, 0.2f, 0.8f, 0.8f);
    EXPECT_EQ(AnzElemente, 8);
    EXPECT_EQ(EingabeGeaendert, 0);
    // its command again: off
    ansicht.OnOeffnungenMehrere();
    EXPECT_EQ(FensterLoeschModus, 0);
    EXPECT_EQ(WerkzeugAktiv, 0);
}

// A drawing not yet saved under a name: the start of the mode saves it as
// NEU, and Z goes back to that.
TEST_F(Oeffnungen, ZurueckAuchBeiNeu)
{
    Starte("P1");
    plattform.antworten.push_back(Antwort::Ja);
    ansicht.OnFileNew();
    ASSERT_EQ(Positionsname, "NEU");
    Netz(3, 1, 1.0, 1.0);
    Male();
    ansicht.OnOeffnungenEinzeln();
    ASSERT_EQ(ElementLoeschModus, 1);
    EXPECT_TRUE(std::filesystem::exists(Dateipfad(daten + "ZOZEVAVNEU/", Datei::Parameter)));
    Klicke(1.5f, 0.5f);
    Klicke(0.5f, 0.5f);
    EXPECT_EQ(AnzElemente, 1);
    ansicht.OnKeyDown('Z');
    EXPECT_EQ(AnzElemente, 3);
    EXPECT_EQ(AnzLinien, 10);
    EXPECT_EQ(Positionsname, "NEU");
}

// More elements in one window than the list of the old program held (501):
// 600 go in one deletion.
TEST_F(Oeffnungen, SechshundertElementeInEinemFenster)
{
    Mesh(30, 25);
    ansicht.OnOeffnungenMehrere();
    Ziehe(-0.1f, 4.9f, 30.1f, 25.1f);
    EXPECT_EQ(AnzElemente, 150);
    EXPECT_EQ(AnzKnoten, 186);
    EXPECT_EQ(AnzLinien, 335);
}

// A failed save at the start would let Z load older files: the mode stays off.
TEST_F(Oeffnungen, FehlgeschlagenesSpeichernLaesstDenModusAus)
{
    Mesh(3, 1);
    const std::string parameter = Dateipfad(Pos(), Datei::Parameter);
    std::filesystem::remove(parameter);
    std::filesystem::create_directories(parameter);
    ansicht.OnOeffnungenEinzeln();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + parameter + " kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(ElementLoeschModus, 0);
    EXPECT_EQ(WerkzeugAktiv, 0);
    EXPECT_EQ(ansicht.MausEingabe, 0);
    Klicke(1.5f, 0.5f);
    EXPECT_EQ(AnzElemente, 3);
    ansicht.OnKeyDown('Z');
    EXPECT_EQ(AnzElemente, 3);

    ansicht.OnOeffnungenMehrere();
    EXPECT_EQ(plattform.meldungen.size(), 2u);
    EXPECT_EQ(FensterLoeschModus, 0);
    EXPECT_EQ(WerkzeugAktiv, 0);
}

// The window copy keeps its centre; each side moves out by the centre's own
// coordinate.
TEST_F(Oeffnungen, Verkleinern)
{
    struct SFall {
        float vorher[4];
        float nachher[4];
    } faelle[] = {
        {{-3, -2, 50, 30}, {-26.5f, -16, 73.5f, 44}},
        {{-10, -5, 10, 5}, {-10, -5, 10, 5}},
    };
    for (const auto& f : faelle) {
        std::copy(f.vorher, f.vorher + 4, Fensterkopie);
        const int vorher = fenster.invalidiert;
        ansicht.OnVerkleinern();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Fensterkopie[i], f.nachher[i]) << i;
        EXPECT_EQ(Hinweistext, "Linker Mausklick zum Verkleinern!");
        EXPECT_EQ(fenster.invalidiert, vorher + 1);
    }
}

} // namespace
