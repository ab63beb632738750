// The element and node tables without their windows: what they show, what
// their OK stores (records moving with their rows, exact values behind
// unedited cells, refusals with row and column), the model files written as
// one set, the two clearing buttons, the row marking and the font size.

#include "Eingabetest.h"

#include "Dateinamen.h"
#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Eingabetabellen.h"
#include "Tabelleneingabe.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

using namespace geo;

namespace {

class Tabellen : public EingabeTest {
protected:
    // A support click in the support input.
    void Lager(std::uint8_t code, float x, float y)
    {
        if (LagerModus == 0)
            ansicht.OnLagerSetzen();
        GewaehlteLagerart = code;
        const SPunkt p = ansicht.WeltZuGeraet(x, y);
        ansicht.OnLButtonDown(MK_LBUTTON, p);
        ansicht.OnLButtonUp(0, p);
    }
    template <typename T>
    std::vector<STabellenzeile> Zeilen(const T& t, int spalten) const
    {
        std::vector<STabellenzeile> z;
        for (int s = 1; s <= t.Anzahl(); ++s) {
            STabellenzeile zeile{s, std::vector<std::string>(static_cast<std::size_t>(spalten))};
            for (int c = 1; c < spalten; ++c)
                zeile.text[static_cast<std::size_t>(c)] = t.Text(s, c);
            z.push_back(zeile);
        }
        return z;
    }
    // An edit OK refuses: the text in one cell, and the message OK answers
    // with at that row and column.
    struct SVerweigerung {
        int zeile, spalte;
        const char* text;
        const char* meldung;
    };
    // Each edit alone on the rows the table shows: OK refuses it with its
    // message, row and column and takes nothing (unveraendert checks the
    // model).
    template <typename T>
    void PruefeVerweigerungen(T& t, int spalten, const std::vector<SVerweigerung>& faelle,
                              const std::function<void()>& unveraendert)
    {
        for (const auto& f : faelle) {
            auto zeilen = Zeilen(t, spalten);
            zeilen[static_cast<std::size_t>(f.zeile - 1)].text[static_cast<std::size_t>(f.spalte)] = f.text;
            EingabeGeaendert = 0;
            STabellenfehler fehler;
            EXPECT_FALSE(t.Uebernimm(zeilen, fehler)) << f.meldung;
            EXPECT_EQ(fehler.text, f.meldung);
            EXPECT_EQ(fehler.zeile, f.zeile);
            EXPECT_EQ(fehler.spalte, f.spalte);
            EXPECT_EQ(EingabeGeaendert, 0);
            unveraendert();
        }
    }
    std::string Pos() const { return daten + "ZOZEVAVP1/"; }
    Bytes Datei_(Datei d) const
    {
        Bytes b;
        LeseDatei(Dateipfad(Pos(), d), b);
        return b;
    }
    std::vector<std::string> EchoLager() const
    {
        std::ifstream f(Dateipfad(Pos(), Datei::EchoG, ".P1"));
        std::vector<std::string> z;
        std::string zeile;
        bool drin = false;
        while (std::getline(f, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            if (drin && !zeile.empty() && zeile[0] >= 'A' && zeile[0] <= 'Z')
                break;
            if (drin)
                z.push_back(zeile);
            if (zeile == "LAGER")
                drin = true;
        }
        return z;
    }
};

// ---------------------------------------------------------------- element table

TEST_F(Tabellen, ElementtabelleZeigtDieElemente)
{
    Mesh(2, 1);
    Elementtabelle[2].emodul = 3.14159e7;
    CElementtabelle t;
    t.Oeffne();
    EXPECT_EQ(Tabellenart, TabelleElemente);
    ASSERT_EQ(t.Anzahl(), 2);
    EXPECT_EQ(Elementkopf(1), "Knoten 1");
    EXPECT_EQ(Elementkopf(5), "E-Modul");
    EXPECT_EQ(Elementkopf(7), "Dicke");
    EXPECT_EQ(t.Text(2, 1), "2");
    EXPECT_EQ(t.Text(2, 5), "3.142E+07");
    EXPECT_EQ(t.Text(2, 6), "0.200");
    EXPECT_EQ(t.Text(2, 7), "0.200");
    // opening wrote the model files from memory
    EXPECT_EQ(Datei_(Datei::Parameter), (Bytes{6, 0, 0, 0, 2, 0, 0, 0}));
    // unedited cells keep the exact values
    STabellenfehler fehler;
    ASSERT_TRUE(t.Uebernimm(Zeilen(t, Elementspalten), fehler));
    EXPECT_EQ(Elementtabelle[2].emodul, 3.14159e7);
    EXPECT_EQ(EingabeGeaendert, 1);
}

// Row 3 of five dropped (no thickness), Ctrl+L in row 3, or an empty row
// inserted by Ctrl+I: each record keeps its side codes, and PARAMETER gets
// the new count with the other files.
TEST_F(Tabellen, DatensaetzeWandernMitIhrenZeilen)
{
    struct SFall {
        const char* name;
        std::vector<int> saetze;  // record of each row, 0 an inserted row
        int leer;                 // a row (1-based) without thickness, 0 none
        int elemente;
    } faelle[] = {
        {"Zeile 3 ohne Dicke", {1, 2, 3, 4, 5}, 3, 4},
        {"Strg+L in Zeile 3", {1, 2, 4, 5, 0}, 0, 4},
        {"Strg+I in Zeile 2", {1, 0, 2, 3, 4, 5}, 0, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EditorUndZeichnungZuruecksetzen();
        Mesh(5, 1);
        Lager(CodeStarr, 3.5f, 0.0f);
        ASSERT_EQ(Elementtabelle[4].bcond[1], CodeStarr);
        CElementtabelle t;
        t.Oeffne();
        std::vector<STabellenzeile> zeilen;
        for (int s : f.saetze) {
            STabellenzeile z{s, std::vector<std::string>(Elementspalten)};
            for (int c = 1; c < Elementspalten; ++c)
                z.text[static_cast<std::size_t>(c)] = t.Text(s, c);
            zeilen.push_back(z);
        }
        if (f.leer)
            zeilen[static_cast<std::size_t>(f.leer - 1)].text[7].clear();
        STabellenfehler fehler;
        ASSERT_TRUE(t.Uebernimm(zeilen, fehler)) << fehler.text;
        ASSERT_EQ(AnzElemente, f.elemente);
        if (f.elemente == 4) {
            EXPECT_EQ(Knotentabelle[Elementtabelle[3].knoten[1]].x, 3.0);
            EXPECT_EQ(Knotentabelle[Elementtabelle[3].knoten[2]].x, 4.0);
            EXPECT_EQ(Elementtabelle[3].bcond[1], CodeStarr);
            EXPECT_EQ(Elementtabelle[4].bcond[1], 0);
            EXPECT_EQ(EchoLager(), (std::vector<std::string>{"n  n  n  n", "n  n  n  n", "s  n  n  n",
                                                             "n  n  n  n"}));
            EXPECT_EQ(Datei_(Datei::Parameter), (Bytes{0x0c, 0, 0, 0, 4, 0, 0, 0}));
            EXPECT_EQ(Datei_(Datei::Elemente1).size(), 4 * Elementsatz::Groesse);
            // the drawing's lines know the new element numbers
            EXPECT_EQ(AnzLinien, 14);
            for (int i = 1; i <= AnzLinien; ++i)
                EXPECT_EQ(Linientabelle[i].Lagerart, Elementtabelle[Linientabelle[i].Element].bcond[Linientabelle[i].Seite]);
        } else {
            EXPECT_EQ(Elementtabelle[4].bcond[1], CodeStarr);
            EXPECT_EQ(Datei_(Datei::Parameter), (Bytes{0x0c, 0, 0, 0, 5, 0, 0, 0}));
        }
    }
}

TEST_F(Tabellen, ElementtabelleVerweigert)
{
    Mesh(2, 1);
    CElementtabelle t;
    t.Oeffne();
    const std::vector<SVerweigerung> faelle = {
        {2, 3, "9999", "Element in Zeile 2 verweist auf Knoten 9999, den es nicht gibt."},
        {1, 1, "0", "Element in Zeile 1 verweist auf Knoten 0, den es nicht gibt."},
        {2, 4, "99999999999999999999", "Element in Zeile 2 verweist auf Knoten 99999999999999999999, den es nicht gibt."},
        {1, 5, "1E999", "Zeile 1: 1E999 ist keine gültige Zahl."},
    };
    PruefeVerweigerungen(t, Elementspalten, faelle, [] {
        EXPECT_EQ(AnzElemente, 2);
        EXPECT_EQ(Elementtabelle[2].knoten[3], 6);
    });
}

TEST_F(Tabellen, ElementtabelleLiestEditierteZahlen)
{
    Mesh(2, 1);
    CElementtabelle t;
    t.Oeffne();
    auto zeilen = Zeilen(t, Elementspalten);
    zeilen[0].text[6] = "0.25";   // "0,25" as the cell stores it after its edit
    zeilen[1].text[6] = "0,25";   // a comma read as a point all the same
    zeilen[0].text[5] = "3.000E+07";
    zeilen[1].text[7] = "0.3";
    STabellenfehler fehler;
    ASSERT_TRUE(t.Uebernimm(zeilen, fehler));
    EXPECT_EQ(Elementtabelle[1].nue, 0.25);
    EXPECT_EQ(Elementtabelle[2].nue, 0.25);
    EXPECT_EQ(Elementtabelle[1].emodul, 3.0e7);
    EXPECT_EQ(Elementtabelle[2].t, 0.3);
}

// ---------------------------------------------------------------- node table

TEST_F(Tabellen, KnotentabelleZeigtUndSpeichert)
{
    Mesh(2, 1);
    Knotentabelle[2].x = 1.23456;
    Federtabelle[3].wert[1] = 1234.567f;
    std::filesystem::remove(Dateipfad(Pos(), Datei::Knoten1));
    CKnotentabelle t;
    t.Oeffne();
    EXPECT_EQ(Tabellenart, TabelleKnoten);
    EXPECT_TRUE(std::filesystem::exists(Dateipfad(Pos(), Datei::Knoten1)));
    ASSERT_EQ(t.Anzahl(), 6);
    EXPECT_EQ(Knotenkopf(1), "x [m]");
    EXPECT_EQ(Knotenkopf(6), "cy");
    EXPECT_EQ(t.Text(2, 1), "1.23456");
    EXPECT_EQ(t.Text(2, 3), "0");
    EXPECT_EQ(t.Text(3, 5), "1234.57");
    PunktMarkiert = 1;
    STabellenfehler fehler;
    auto zeilen = Zeilen(t, Knotenspalten);
    zeilen[3].text[2] = "2,5";
    zeilen[4].text[4] = "1";
    ASSERT_TRUE(t.Uebernimm(zeilen, fehler));
    EXPECT_EQ(PunktMarkiert, 0);
    EXPECT_EQ(EingabeGeaendert, 1);
    EXPECT_EQ(Knotentabelle[2].x, 1.23456);
    EXPECT_EQ(Federtabelle[3].wert[1], 1234.567f);  // shown 1234.57, not edited
    EXPECT_EQ(Knotentabelle[4].y, 2.5);
    EXPECT_EQ(Knotentabelle[5].rb[2], 1);
    // the lines follow their nodes
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        EXPECT_EQ(l.x1, Knotentabelle[l.Knoten1].x);
        EXPECT_EQ(l.y2, Knotentabelle[l.Knoten2].y);
    }
    Bytes k;
    LeseDatei(Dateipfad(Pos(), Datei::Knoten1), k);
    EXPECT_EQ(k.size(), 6 * Knotensatz::Groesse);
}

TEST_F(Tabellen, KnotentabelleVerweigert)
{
    Mesh(2, 1);
    CKnotentabelle t;
    t.Oeffne();
    const std::vector<SVerweigerung> faelle = {
        {2, 2, "", "Zeile 2 ist unvollständig. Knoten lassen sich hier nicht löschen."},
        {3, 3, "2", "Zeile 3: u und v sind 0 oder 1."},
        {3, 4, "10", "Zeile 3: u und v sind 0 oder 1."},
        {1, 5, "1E99", "Zeile 1: 1E99 ist keine gültige Zahl."},
    };
    PruefeVerweigerungen(t, Knotenspalten, faelle, [] { EXPECT_EQ(AnzKnoten, 6); });
    // an empty row, a row inserted in the middle, a deleted row
    auto zeilen = Zeilen(t, Knotenspalten);
    zeilen.insert(zeilen.begin() + 1, STabellenzeile{0, std::vector<std::string>(Knotenspalten)});
    STabellenfehler fehler;
    EXPECT_FALSE(t.Uebernimm(zeilen, fehler));
    EXPECT_EQ(fehler.text, "Zeile 2 ist unvollständig. Knoten lassen sich hier nicht löschen.");
    zeilen[1].text = zeilen[0].text;
    EXPECT_FALSE(t.Uebernimm(zeilen, fehler));
    EXPECT_EQ(fehler.text, "Zeile 2: Neue Knoten lassen sich nur am Ende der Tabelle anfügen.");
    zeilen = Zeilen(t, Knotenspalten);
    zeilen.erase(zeilen.begin() + 2);
    zeilen.push_back(STabellenzeile{0, std::vector<std::string>(Knotenspalten)});
    EXPECT_FALSE(t.Uebernimm(zeilen, fehler));
    EXPECT_EQ(fehler.zeile, 3);
    // a new node after the last one is taken
    zeilen = Zeilen(t, Knotenspalten);
    zeilen.push_back(STabellenzeile{0, {"", "5", "5", "0", "0", "0", "0"}});
    ASSERT_TRUE(t.Uebernimm(zeilen, fehler)) << fehler.text;
    EXPECT_EQ(AnzKnoten, 7);
    EXPECT_EQ(Knotentabelle[7].x, 5.0);
}

// The mesh changed in the drawing while the node table was open: its OK
// would write the old nodes over the new mesh.
TEST_F(Tabellen, KnotentabelleNachNetzaenderung)
{
    Mesh(2, 1);
    CKnotentabelle t;
    t.Oeffne();
    const auto zeilen = Zeilen(t, Knotenspalten);
    ansicht.OnOeffnungenEinzeln();
    const SPunkt p = ansicht.WeltZuGeraet(1.5f, 0.5f);
    ansicht.OnLButtonDown(MK_LBUTTON, p);
    ansicht.OnLButtonUp(0, p);
    ASSERT_EQ(AnzKnoten, 4);
    STabellenfehler fehler;
    EXPECT_FALSE(t.Uebernimm(zeilen, fehler));
    EXPECT_EQ(AnzKnoten, 4);
    EXPECT_EQ(AnzElemente, 1);
}

TEST_F(Tabellen, KnotentabelleOhneKnoten)
{
    Starte("P1");
    CKnotentabelle t;
    t.Oeffne();
    EXPECT_EQ(t.Anzahl(), 0);
    STabellenfehler fehler;
    ASSERT_TRUE(t.Uebernimm({}, fehler));
    EXPECT_EQ(AnzKnoten, 0);
    EXPECT_TRUE(std::filesystem::exists(Dateipfad(Pos(), Datei::Knoten1)));
    EXPECT_TRUE(Datei_(Datei::Knoten1).empty());
    EXPECT_TRUE(Datei_(Datei::Feder1).empty());
}

// "Lager löschen" on a node at x = 1.23456: the coordinates are not rounded;
// every fixity, side code and set support is gone.
TEST_F(Tabellen, LagerLoeschenRundetNicht)
{
    Mesh(2, 1);
    Lager(CodeStarr, 0.0f, 0.5f);
    Lager(CodeElastisch, 2.0f, 0.5f);
    Knotentabelle[2].x = 1.23456;
    CKnotentabelle t;
    t.Oeffne();
    t.LoescheLager();
    EXPECT_EQ(t.Text(2, 1), "1.23456");
    EXPECT_EQ(t.Text(1, 3), "0");
    auto zeilen = Zeilen(t, Knotenspalten);
    STabellenfehler fehler;
    ASSERT_TRUE(t.Uebernimm(zeilen, fehler));
    EXPECT_EQ(Knotentabelle[2].x, 1.23456);
    for (int k = 1; k <= AnzKnoten; ++k) {
        EXPECT_EQ(Knotentabelle[k].rb[1], 0) << k;
        EXPECT_EQ(Knotentabelle[k].rb[2], 0) << k;
    }
    for (int e = 1; e <= AnzElemente; ++e)
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(Elementtabelle[e].bcond[s], 0);
    for (int i = 1; i <= AnzLinien; ++i) {
        EXPECT_EQ(Linientabelle[i].LagerGesetzt, 0) << i;
        EXPECT_EQ(Linientabelle[i].Lagerart, CodeKeins) << i;
        EXPECT_EQ(Buchstabe(Linientabelle[i]), "") << i;
        EXPECT_EQ(Linientabelle[i].Stiftart, 0) << i;
    }
}

// Cleared supports stay cleared: a free edge clicked later at a node the
// cleared fixed edge shared leaves that node free.
TEST_F(Tabellen, GeloeschteLagerKommenNichtZurueck)
{
    Mesh(2, 1);
    Lager(CodeStarr, 0.0f, 0.5f);
    ASSERT_EQ(Knotentabelle[1].rb[1], 1);
    CKnotentabelle t;
    t.Oeffne();
    t.LoescheLager();
    STabellenfehler fehler;
    ASSERT_TRUE(t.Uebernimm(Zeilen(t, Knotenspalten), fehler));
    ansicht.OnKnotenEnde(1);
    Lager(CodeFrei, 0.5f, 0.0f);
    for (int k = 1; k <= AnzKnoten; ++k) {
        EXPECT_EQ(Knotentabelle[k].rb[1], 0) << k;
        EXPECT_EQ(Knotentabelle[k].rb[2], 0) << k;
    }
}

TEST_F(Tabellen, FedernLoeschen)
{
    Mesh(2, 1);
    Lager(CodeStarr, 0.0f, 0.5f);
    Lagersteifigkeit = 500.0f;
    Lager(CodeElastisch, 2.0f, 0.5f);
    ASSERT_EQ(Federtabelle[5].wert[1], 500.0f);
    CKnotentabelle t;
    t.Oeffne();
    t.LoescheFedern();
    EXPECT_EQ(t.Text(3, 5), "0.00");
    for (int k = 1; k <= AnzKnoten; ++k)
        EXPECT_EQ(Federtabelle[k].wert[1], 0.0f) << k;
    int fest = 0;
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        EXPECT_NE(l.Lagerart, CodeElastisch);
        if (l.Lagerart == CodeStarr) {
            ++fest;
            EXPECT_EQ(l.LagerGesetzt, 1);  // the fixed edge still holds and stays drawn
        }
    }
    EXPECT_EQ(fest, 1);
    EXPECT_EQ(Knotentabelle[1].rb[1], 1);
    Bytes f;
    LeseDatei(Dateipfad(Pos(), Datei::Feder1), f);
    EXPECT_EQ(f.size(), 6 * Federsatz::Groesse);
    EXPECT_EQ(f[4 + 0], 0);
}

// ---------------------------------------------------------------- view

TEST_F(Tabellen, KnotenEndeSchreibtDieModelldateien)
{
    Mesh(2, 1);
    ansicht.OnKnotenTabelle();
    EXPECT_TRUE(fenster.knotenfenster);
    Hinweistext = "x";
    std::filesystem::remove(Dateipfad(Pos(), Datei::Parameter));
    const int vorher = fenster.invalidiert;
    ansicht.OnKnotenEnde(2);
    EXPECT_FALSE(fenster.knotenfenster);
    EXPECT_EQ(Hinweistext, "");
    EXPECT_TRUE(std::filesystem::exists(Dateipfad(Pos(), Datei::Parameter)));
    EXPECT_EQ(fenster.invalidiert, vorher + 1);
    // the element table: the drawing is redrawn whatever it ends with
    ansicht.OnElementTabelle();
    EXPECT_EQ(fenster.invalidiert, vorher + 2);
}

TEST_F(Tabellen, ZeilenauswahlMarkiertNurBeiPunkttabellen)
{
    PunktMarkiert = 1;
    EXPECT_FALSE(MarkiereZeilenpunkt(TabelleKnoten, "1.5", "2.5"));
    EXPECT_EQ(PunktMarkiert, 0);
    PunktMarkiert = 1;
    EXPECT_FALSE(MarkiereZeilenpunkt(TabelleElemente, "1", "2"));
    EXPECT_EQ(PunktMarkiert, 0);
    EXPECT_TRUE(MarkiereZeilenpunkt(4, "1,5", "2.5"));
    EXPECT_EQ(PunktMarkiert, 1);
    EXPECT_EQ(MarkierterPunkt.x, 1.0f);  // atof stops at the comma
    EXPECT_EQ(MarkierterPunkt.y, 2.5f);
    EXPECT_TRUE(TabellenregelNachEnter(TabelleKnoten));
    EXPECT_FALSE(TabellenregelNachEnter(1));
}

TEST_F(Tabellen, Schriftgroesse)
{
    ::Textfaktor = 1.0f;
    fenster.font = [](float& g) {
        std::string fehler;
        return LeseSchriftgroesse("1,5", g, fehler);
    };
    ansicht.OnFont();
    EXPECT_EQ(fenster.fonttexte, std::vector<std::string>{"1.00"});
    EXPECT_EQ(::Textfaktor, 1.5f);
    fenster.font = nullptr;  // Abbruch
    ansicht.OnFont();
    EXPECT_EQ(::Textfaktor, 1.5f);
    float g = 7.0f;
    std::string fehler;
    for (const char* t : {"", "0", "-1", "abc", "1e99"}) {
        EXPECT_FALSE(LeseSchriftgroesse(t, g, fehler)) << t;
        EXPECT_EQ(fehler, "Die Größe muss eine Zahl größer als 0 sein.");
    }
    EXPECT_EQ(g, 7.0f);
}

} // namespace
