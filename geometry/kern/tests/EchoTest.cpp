// The geometry echo: its text written by hand for a small mesh, the round
// trip, the forgiving parts of the card reader, the files it refuses, and the
// choice between ECHO_G and ACADGEO.
#include "Geometrietest.h"

#include "Eingabehilfen.h"
#include "Geometrieecho.h"
#include "Geometriezustand.h"
#include "Modelldateien.h"
#include "Regelnetz.h"
#include "Zeichnungsdateien.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace geo;

namespace {

const char* const k_ZweiMalEins =
    "PARAMETER\n"
    "6 2\n"
    "KNOTEN\n"
    "1  0.000  0.000\n"
    "2  1.000  0.000\n"
    "3  1.000  1.000\n"
    "4  0.000  1.000\n"
    "5  2.000  0.000\n"
    "6  2.000  1.000\n"
    "ELEMENTE\n"
    "1  1  2  3  4 3.000E+07  0.16 0.200\n"
    "2  2  5  6  3 3.000E+07  0.16 0.200\n"
    "LAGER\n"
    "n  n  n  n\n"
    "n  n  n  n\n"
    "MASTERELEMENT\n"
    "1.000  1.000  2 1 3.000E+07 0.16 0.20\n";

} // namespace

class EchoTest : public GeometrieTest {
protected:
    EchoTest() { ErzeugeVerzeichnis(geo::Positionsverzeichnis); }
    std::string EchoPfad() const { return Pfad(Datei::EchoG, ".WAND1"); }
    int Lade(const std::string& text)
    {
        Schreibe(EchoPfad(), text);
        std::string name;
        const int r = LeseEcho(EchoEchoG, name);
        EXPECT_EQ(name, "ECHO_G.WAND1");
        return r;
    }
    void SetzeZeit(const std::string& pfad, long sekunden)
    {
        timespec t[2] = {{sekunden, 0}, {sekunden, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, pfad.c_str(), t, 0), 0) << pfad;
    }
};

TEST_F(EchoTest, TextEinesZweiMalEinsNetzes)
{
    ASSERT_EQ(Netz(2, 1), 1);
    const std::string text = EchoText();
    EXPECT_EQ(text, k_ZweiMalEins);
    EXPECT_EQ(text.size(), 278u);
}

TEST_F(EchoTest, HinUndZurueck)
{
    ASSERT_EQ(Netz(3, 2, 1.0 / 3.0, 0.75), 1);
    MASTERELEMENT.E = 2.1e8;  // not used by the elements already built
    Elementtabelle[2].emodul = 12345678.0;
    Elementtabelle[2].nue = 0.25;
    Elementtabelle[5].t = 0.125;
    const std::uint8_t codes[] = {0, 1, 2, 3, 5};
    for (int e = 1; e <= AnzElemente; ++e)
        for (int s = 1; s <= 4; ++s)
            Elementtabelle[e].bcond[s] = codes[(e + s) % 5];
    const std::vector<Knotensatz> knoten(Knotentabelle, Knotentabelle + AnzKnoten + 1);
    const std::vector<Elementsatz> elemente(Elementtabelle, Elementtabelle + AnzElemente + 1);
    const Masterelementsatz master = MASTERELEMENT;
    const std::string text = EchoText();

    GeometrieUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    Position("WAND1");
    ASSERT_EQ(Lade(text), 1);
    ASSERT_EQ(AnzKnoten, 12);
    ASSERT_EQ(AnzElemente, 6);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_NEAR(Knotentabelle[k].x, knoten[static_cast<std::size_t>(k)].x, 5e-4);
        EXPECT_NEAR(Knotentabelle[k].y, knoten[static_cast<std::size_t>(k)].y, 5e-4);
        EXPECT_EQ(Knotentabelle[k].nknoten, k);
    }
    for (int e = 1; e <= 6; ++e) {
        const Elementsatz& a = elemente[static_cast<std::size_t>(e)];
        const Elementsatz& b = Elementtabelle[e];
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(b.knoten[j], a.knoten[j]);
            EXPECT_EQ(b.bcond[j], a.bcond[j]) << e << "/" << j;
        }
        EXPECT_NEAR(b.emodul, a.emodul, 5e-4 * a.emodul);
        EXPECT_NEAR(b.nue, a.nue, 5e-3);
        EXPECT_NEAR(b.t, a.t, 5e-4);
    }
    EXPECT_EQ(Elementtabelle[2].emodul, 1.235e7);
    EXPECT_NEAR(MASTERELEMENT.dx, master.dx, 5e-4);
    EXPECT_EQ(MASTERELEMENT.dy, 0.75);
    EXPECT_EQ(MASTERELEMENT.nx, 3);
    EXPECT_EQ(MASTERELEMENT.ny, 2);
    EXPECT_EQ(MASTERELEMENT.E, 2.1e8);
    EXPECT_EQ(MASTERELEMENT.t, 0.2);
    // lines and side flags are built from the loaded mesh
    EXPECT_EQ(AnzLinien, 3 * 3 + 2 * 4);
    EXPECT_EQ(Elementtabelle[1].lage[1], 1);
    EXPECT_EQ(Elementtabelle[1].lage[2], 0);
    // elastic sides without a FEDER1 of this mesh: their stiffness is lost,
    // and the user is told so
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Hinweis");
    EXPECT_EQ(plattform.meldungen[0].text,
              "Die Datei " + geo::Positionsverzeichnis +
                  "FEDER1 fehlt oder gehört nicht zu diesem Netz. Die elastisch gelagerten Ränder "
                  "erhalten die Federsteifigkeit 0; bitte geben Sie sie neu ein.");
}

TEST_F(EchoTest, NachsichtigeKarten)
{
    struct SFall {
        const char* name;
        std::string text;
        double x2, y2;      // node 2
        double e1, nu1, t1; // element 1
        std::uint8_t bcond[4];
    };
    const std::string knoten = "KNOTEN\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n";
    const std::string element = "ELEMENTE\n1 1 2 3 4 3.0E7 0.16 0.2\n";
    const SFall faelle[] = {
        {"Dezimalkommas", "PARAMETER\n4 1\n" + knoten + "ELEMENTE\n1 1 2 3 4 3,0E7 0,2 0,25\n",
         1, 0, 3.0e7, 0.2, 0.25, {0, 0, 0, 0}},
        {"Einheit am Wert", "PARAMETER\n4 1\nKNOTEN\n1 0 0\n2 1.5m 0\n3 1 1\n4 0 1\n" + element,
         1.5, 0, 3.0e7, 0.16, 0.2, {0, 0, 0, 0}},
        {"Einheit als Wort", "PARAMETER\n4 1\nKNOTEN\n1 0 0\n2  1.5 m  2.0\n3 1 1\n4 0 1\n" + element,
         1.5, 2.0, 3.0e7, 0.16, 0.2, {0, 0, 0, 0}},
        {"kleine Lagerbuchstaben", "PARAMETER\n4 1\n" + knoten + element + "LAGER\ne  f  s  r\n",
         1, 0, 3.0e7, 0.16, 0.2, {1, 2, 3, 5}},
        {"grosse Lagerbuchstaben", "PARAMETER\n4 1\n" + knoten + element + "LAGER\nE  F  S  R\n",
         1, 0, 3.0e7, 0.16, 0.2, {0, 0, 0, 0}},
        {"Bloecke vertauscht",
         "MASTERELEMENT\n1.000  1.000  1 1 3.000E+07 0.16 0.20\nPARAMETER\n4 1\nLAGER\ns  n  n  r\n" +
             element + knoten,
         1, 0, 3.0e7, 0.16, 0.2, {3, 0, 0, 5}},
        {"Kommentare und CR LF",
         "; Kopf\r\nPARAMETER\r\n4 1\r\n;\r\nKNOTEN\r\n1 0 0\r\n2 1 0\r\n3 1 1\r\n4 0 1\r\n"
         "ELEMENTE\r\n1 1 2 3 4 3.0E7 0.16 0.2\r\nLAGER\r\nn n n s\r\n",
         1, 0, 3.0e7, 0.16, 0.2, {0, 0, 0, 3}},
        {"lange Karte",
         "PARAMETER\n4 1\nKNOTEN\n1 0 0\n2" + std::string(200, ' ') + "1.25" + std::string(90, ' ') +
             "0.5\n3 1 1\n4 0 1\n" + element,
         1.25, 0.5, 3.0e7, 0.16, 0.2, {0, 0, 0, 0}},
        {"ohne LAGER", "PARAMETER\n4 1\n" + knoten + element, 1, 0, 3.0e7, 0.16, 0.2, {0, 0, 0, 0}},
        {"LAGER vor LAGERE des Rechenprogramms",
         "PARAMETER\n4 1\n" + knoten + element + "LAGER\nn n n n\nLAGERE\n1 2 3\nMASTER\n",
         1, 0, 3.0e7, 0.16, 0.2, {0, 0, 0, 0}},
        {"Stufenecho des Rechenprogramms",
         "PARAMETER\n    4      1\nKNOTEN\n    1       0.000       0.000\n    2       1.000       0.000\n"
         "    3       1.000       1.000\n    4       0.000       1.000\nELEMENTE\n"
         "    1      1      2      3      4        3.000E+07   0.16       0.200\n"
         "LAGERE\ns  n  r  n  \nMASTER\n     0.000       0.000      0     0       0.000E+00   0.00   0.00",
         1, 0, 3.0e7, 0.16, 0.2, {3, 0, 5, 0}},
    };
    for (const auto& f : faelle) {
        // stale side codes of an earlier mesh must not survive
        Elementtabelle[1].bcond[1] = 3;
        Elementtabelle[1].bcond[3] = 2;
        plattform.meldungen.clear();
        ASSERT_EQ(Lade(f.text), 1) << f.name;
        const bool elastisch = f.bcond[0] == 1;
        EXPECT_EQ(plattform.meldungen.size(), elastisch ? 1u : 0u) << f.name;
        ASSERT_EQ(AnzKnoten, 4) << f.name;
        ASSERT_EQ(AnzElemente, 1) << f.name;
        EXPECT_EQ(Knotentabelle[2].x, f.x2) << f.name;
        EXPECT_EQ(Knotentabelle[2].y, f.y2) << f.name;
        EXPECT_EQ(Elementtabelle[1].emodul, f.e1) << f.name;
        EXPECT_EQ(Elementtabelle[1].nue, f.nu1) << f.name;
        EXPECT_EQ(Elementtabelle[1].t, f.t1) << f.name;
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(Elementtabelle[1].bcond[j], f.bcond[j - 1]) << f.name << " Seite " << j;
        EXPECT_EQ(AnzLinien, 4) << f.name;
    }
}

// Without a MASTERELEMENT block the mesh parameters stay as they were, not
// read from the first card.
TEST_F(EchoTest, OhneMasterelementBleibtDerStandard)
{
    ASSERT_EQ(Lade("PARAMETER\n0 0\n"), 1);
    EXPECT_EQ(MASTERELEMENT.dx, 1.0);
    EXPECT_EQ(MASTERELEMENT.nx, 10);
    EXPECT_EQ(AnzKnoten, 0);
}

// The mesh parameters of the MASTERELEMENT block, which the mesh dialog
// shows: a value the dialog would refuse gets its default, the others stay
// as read, the edges of the ranges included; the mesh is read all the same.
TEST_F(EchoTest, UnbrauchbareNetzparameterGebenDieVorgabe)
{
    struct SFall {
        const char* name;
        std::string karte;
        Masterelementsatz erwartet;
    };
    const Masterelementsatz v;  // 1, 1, 10, 10, 3e7, 0.16, 0.2
    const std::string e40 = "1" + std::string(40, '0');           // 1e40: beyond the float range
    const std::string e38 = "1" + std::string(38, '0');           // 1e38: within it
    const std::string winzig = "0." + std::string(49, '0') + "1";  // 1e-50: 0 as a float
    const SFall faelle[] = {
        {"alles ausserhalb", "-1.000 -2.000 0 400 -3.0E+07 0.6 -0.2", v},
        {"Null", "0 0 0 0 0 0 0", {v.dx, v.dy, v.nx, v.ny, v.E, 0.0, v.t}},
        {"nur zwei Werte", "2.5 1.5", {2.5, 1.5, v.nx, v.ny, v.E, 0.0, v.t}},
        {"Ränder", "0.001 " + e38 + " 149 399 1.0E+300 0.5 0.001", {0.001, 1e38, 149, 399, 1e300, 0.5, 0.001}},
        {"eins", "1 1 1 1 1 0 1", {1, 1, 1, 1, 1, 0, 1}},
        {"zu lang und zu klein", e40 + " " + winzig + " 150 1 3.0E+07 0.16 0.2", {v.dx, v.dy, v.nx, 1, 3e7, 0.16, 0.2}},
        {"Anzahl jenseits von int32", "2 2 99999999999999 7 3.0E+07 0.501 0.2", {2, 2, v.nx, 7, 3e7, v.nu, 0.2}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        MASTERELEMENT = {9, 9, 9, 9, 9, 0.3, 9};
        ASSERT_EQ(Lade(std::string(k_ZweiMalEins).substr(0, std::string(k_ZweiMalEins).find("MASTERELEMENT")) +
                       "MASTERELEMENT\n" + f.karte + "\n"),
                  1);
        EXPECT_EQ(AnzElemente, 2);
        const Masterelementsatz& m = MASTERELEMENT;
        EXPECT_EQ(m.dx, f.erwartet.dx);
        EXPECT_EQ(m.dy, f.erwartet.dy);
        EXPECT_EQ(m.nx, f.erwartet.nx);
        EXPECT_EQ(m.ny, f.erwartet.ny);
        EXPECT_EQ(m.E, f.erwartet.E);
        EXPECT_EQ(m.nu, f.erwartet.nu);
        EXPECT_EQ(m.t, f.erwartet.t);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(EchoTest, AbgelehnteDateien)
{
    const std::string knoten6 = "KNOTEN\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n5 2 0\n6 2 1\n";
    const std::string elemente2 = "ELEMENTE\n1 1 2 3 4 3E7 0.16 0.2\n2 2 5 6 3 3E7 0.16 0.2\n";
    struct SFall {
        const char* name;
        std::string text;
        const char* meldung;
    };
    const SFall faelle[] = {
        {"3001 Knoten", "PARAMETER\n3001 1\n", "Die Echodatei ECHO_G.WAND1 nennt 3001 Knoten und 1 Elemente; möglich sind je 0 bis 3000."},
        {"70000 Elemente", "PARAMETER\n6 70000\n" + knoten6, nullptr},
        {"Knoten 7 von 6", "PARAMETER\n6 2\n" + knoten6 + "ELEMENTE\n1 1 2 3 4 3E7 0.16 0.2\n2 2 5 7 3 3E7 0.16 0.2\n",
         "Die Echodatei ECHO_G.WAND1 ist in Zeile 12 fehlerhaft: Element 2 nennt den Knoten 7; es gibt nur die "
         "Knoten 1 bis 6."},
        {"Knoten 0", "PARAMETER\n6 1\n" + knoten6 + "ELEMENTE\n1 0 2 3 4 3E7 0.16 0.2\n", nullptr},
        {"kein PARAMETER", knoten6 + elemente2, "Die Echodatei ECHO_G.WAND1 enthält keinen Block PARAMETER."},
        {"PARAMETER mit Blank", "PARAMETER \n6 2\n" + knoten6 + elemente2, nullptr},
        {"PARAMETER ohne Karte", knoten6 + elemente2 + "PARAMETER\n", nullptr},
        {"kein KNOTEN", "PARAMETER\n6 2\n" + elemente2, "Die Echodatei ECHO_G.WAND1 enthält keinen Block KNOTEN."},
        {"kein ELEMENTE", "PARAMETER\n6 2\n" + knoten6, nullptr},
        {"KNOTEN zu kurz", "PARAMETER\n6 2\nKNOTEN\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n5 2 0\n" + elemente2,
         "Im Block KNOTEN der Echodatei ECHO_G.WAND1 fehlen Karten: 6 erwartet, 5 vorhanden."},
        {"ELEMENTE zu kurz", "PARAMETER\n6 2\n" + knoten6 + "ELEMENTE\n1 1 2 3 4 3E7 0.16 0.2\n", nullptr},
        {"LAGER zu kurz", "PARAMETER\n6 2\n" + knoten6 + elemente2 + "LAGER\nn n n n\n", nullptr},
        {"Zahl zu gross", "PARAMETER\n6 2\n" + knoten6 + "ELEMENTE\n1 1 2 3 4 1E999 0.16 0.2\n2 2 5 6 3 3E7 0.16 0.2\n",
         "Die Zahl in Zeile 11 der Echodatei ECHO_G.WAND1 ist zu groß."},
    };
    for (const auto& f : faelle) {
        // an earlier mesh in the tables must not survive a refused file
        ASSERT_EQ(Netz(2, 1), 1);
        plattform.meldungen.clear();
        EXPECT_EQ(Lade(f.text), 0) << f.name;
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(plattform.meldungen[0].titel, "Fehler") << f.name;
        if (f.meldung) {
            EXPECT_EQ(plattform.meldungen[0].text, f.meldung) << f.name;
        }
        EXPECT_EQ(AnzKnoten, 0) << f.name;
        EXPECT_EQ(AnzElemente, 0) << f.name;
        EXPECT_EQ(AnzLinien, 0) << f.name;
        EXPECT_EQ(Knotentabelle[2].x, 0.0) << f.name;
        EXPECT_EQ(Elementtabelle[1].knoten[1], 0) << f.name;
        EXPECT_TRUE(plattform.prozessenden.empty()) << f.name;
    }
}

// 3000 nodes and 3000 elements take 9007 cards; the last LAGER card counts.
TEST_F(EchoTest, ModellAnDerGrenze)
{
    std::string text = "PARAMETER\n3000 3000\nKNOTEN\n";
    for (int i = 1; i <= 1500; ++i)
        text += std::to_string(i) + " " + std::to_string(i - 1) + " 0\n";
    for (int i = 1; i <= 1500; ++i)
        text += std::to_string(1500 + i) + " " + std::to_string(i - 1) + " 1\n";
    text += "ELEMENTE\n";
    // a strip of 1499 elements, every element twice, the first two three times
    auto element = [](int nr, int c) {
        return std::to_string(nr) + " " + std::to_string(c) + " " + std::to_string(c + 1) + " " +
               std::to_string(1501 + c) + " " + std::to_string(1500 + c) + " 3E7 0.16 0.2\n";
    };
    int nr = 0;
    for (int wdh = 0; wdh < 2; ++wdh)
        for (int c = 1; c <= 1499; ++c)
            text += element(++nr, c);
    text += element(++nr, 1);
    text += element(++nr, 2);
    ASSERT_EQ(nr, 3000);
    text += "LAGER\n";
    for (int i = 1; i < 3000; ++i)
        text += "n  n  n  n\n";
    text += "n  n  n  s\n";
    text += "MASTERELEMENT\n1.000  1.000  2 1 3.000E+07 0.16 0.20\n";
    ASSERT_EQ(Lade(text), 1);
    EXPECT_EQ(AnzKnoten, 3000);
    EXPECT_EQ(AnzElemente, 3000);
    EXPECT_EQ(Elementtabelle[3000].bcond[4], CodeStarr);
    EXPECT_EQ(Knotentabelle[3000].y, 1.0);
    EXPECT_EQ(AnzLinien, 3 * 1499 + 1);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(EchoTest, Feldtypen)
{
    struct SFall {
        const char* wort;
        int feldart;
        bool angenommen;
        const char* text;
        double wert;
    };
    const SFall faelle[] = {
        {"3,0E7", 2, true, "3.0E7", 3.0e7},
        {"3.0e+07", 2, true, "3.0E+07", 3.0e7},
        {"1.5m", 1, true, "1.5 ", 1.5},
        {"-2,5", 1, true, "-2.5", -2.5},
        {"1e3", 1, true, "1 3", 1.0},
        {"12x4", 3, true, "12 4", 12.0},
        {"-5", 3, true, " 5", 5.0},
        {"abc", 3, false, "", 0.0},
        {"s", 0, true, "s", 0.0},
        {"\x8E", 0, true, "\x8E", 0.0},
        {"~", 0, false, "", 0.0},
        {"j", 4, true, "J", 0.0},
        {"n", 5, false, "", 0.0},
        {"e", 5, true, "E", 0.0},
        {"7", 12, false, "", 0.0},
    };
    for (const auto& f : faelle) {
        std::string text;
        EXPECT_EQ(PruefeFeldtyp(f.wort, f.feldart, text), f.angenommen) << f.wort;
        if (!f.angenommen)
            continue;
        EXPECT_EQ(text, f.text) << f.wort;
        if (f.feldart >= 1 && f.feldart <= 3) {
            Feldsatz feld;
            feld.text = text;
            feld.Feldart = f.feldart;
            WandleFeld(feld);
            EXPECT_EQ(feld.wert, f.wert) << f.wort;
            EXPECT_EQ(feld.gewandelt, 1);
        }
    }
}

TEST_F(EchoTest, WahlDerEchodatei)
{
    struct SFall {
        const char* name;
        long acadgeo;  // modification time, 0: no file
        long echo;
        bool fecho;
        int erwartet;
    };
    const SFall faelle[] = {
        {"keine", 0, 0, false, EchoKeins},
        {"nur ECHO_G", 0, 1000, false, EchoEchoG},
        {"nur ACADGEO", 1000, 0, false, EchoAcadgeo},
        {"gleich alt", 1000, 1000, false, EchoAcadgeo},
        {"ECHO_G neuer", 1000, 2000, false, EchoEchoG},
        {"ACADGEO neuer", 2000, 1000, false, EchoAcadgeo},
        {"FECHO", 2000, 1000, true, EchoEchoG},
        {"FECHO ohne ECHO_G", 2000, 0, true, EchoAcadgeo},
    };
    const std::string acadgeo = Pfad(Datei::Acadgeo, ".WAND1");
    const std::string echo = EchoPfad();
    const std::string fecho = arbeit + "FECHO";
    for (const auto& f : faelle) {
        ::unlink(acadgeo.c_str());
        ::unlink(echo.c_str());
        ::unlink(fecho.c_str());
        if (f.acadgeo) {
            Schreibe(acadgeo, "PARAMETER\n0 0\n");
            SetzeZeit(acadgeo, f.acadgeo);
        }
        if (f.echo) {
            Schreibe(echo, "PARAMETER\n0 0\n");
            SetzeZeit(echo, f.echo);
        }
        if (f.fecho)
            Schreibe(fecho, "");
        EXPECT_EQ(WaehleEchoquelle(), f.erwartet) << f.name;
    }
}

// An echo of the same name in the working folder wins and replaces the
// position's.
TEST_F(EchoTest, EchoImArbeitsverzeichnis)
{
    Schreibe(EchoPfad(), "PARAMETER\n0 0\n");
    Schreibe(arbeit + "ECHO_G.WAND1", k_ZweiMalEins);
    std::string name;
    ASSERT_EQ(LeseEcho(EchoEchoG, name), 1);
    EXPECT_EQ(AnzKnoten, 6);
    EXPECT_EQ(Text(EchoPfad()), k_ZweiMalEins);
}

// A damaged echo in the working folder is refused and leaves the position's
// echo as it was.
TEST_F(EchoTest, FehlerhaftesEchoImArbeitsverzeichnis)
{
    Schreibe(EchoPfad(), k_ZweiMalEins);
    Schreibe(arbeit + "ECHO_G.WAND1", "PARAMETER\n6 2\n");
    std::string name;
    EXPECT_EQ(LeseEcho(EchoEchoG, name), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(Text(EchoPfad()), k_ZweiMalEins);
}

TEST_F(EchoTest, EchodateiFehltUeberall)
{
    std::string name;
    EXPECT_EQ(LeseEcho(EchoAcadgeo, name), 0);
    EXPECT_EQ(name, "ACADGEO.WAND1");
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, " Weder der File " + arbeit +
                                               "ACADGEO.WAND1 existiert, noch der File" +
                                               geo::Positionsverzeichnis + "ACADGEO.WAND1");
    EXPECT_EQ(plattform.meldungen[0].titel, "Hinweis");
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{1});
}

// A mesh with more than 6000 distinct sides ends the program with the
// line-table message (1501 elements of four sides no other element has).
TEST_F(EchoTest, MehrAls6000Linien)
{
    std::string text = "PARAMETER\n3000 1501\nKNOTEN\n";
    for (int i = 1; i <= 3000; ++i)
        text += std::to_string(i) + " " + std::to_string(i) + " 0\n";
    text += "ELEMENTE\n";
    for (int i = 1; i <= 1501; ++i)
        text += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 100) + " " +
                std::to_string(i + 300) + " " + std::to_string(i + 700) + " 3E7 0.16 0.2\n";
    EXPECT_EQ(Lade(text), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Mehr als 6000 Linien. Zeichnung zu groß!");
    EXPECT_EQ(plattform.meldungen[0].titel, "Speicher fehlt");
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{0});
    EXPECT_EQ(AnzLinien, 6000);
}

namespace {

std::vector<std::string> Echozeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find('\n', a);
        z.push_back(text.substr(a, e - a));
        a = e == std::string::npos ? text.size() : e + 1;
    }
    return z;
}

std::string Echotext(const std::vector<std::string>& zeilen)
{
    std::string t;
    for (const auto& z : zeilen)
        t += z + "\n";
    return t;
}

// Replaces word w (0-based) of line nr (1-based).
void SetzeEchowort(std::vector<std::string>& zeilen, int nr, int w, const std::string& neu)
{
    std::vector<std::string> worte;
    std::string wort;
    for (char c : zeilen[static_cast<std::size_t>(nr - 1)] + " ") {
        if (c == ' ') {
            if (!wort.empty())
                worte.push_back(wort);
            wort.clear();
        } else {
            wort += c;
        }
    }
    worte[static_cast<std::size_t>(w)] = neu;
    std::string z;
    for (const auto& x : worte)
        z += (z.empty() ? "" : "  ") + x;
    zeilen[static_cast<std::size_t>(nr - 1)] = z;
}

} // namespace

// A position of 4 x 3 elements (20 nodes, 12 elements) whose echo is
// damaged: line 1 PARAMETER, 2 the counts, 3 KNOTEN, 4..23 the nodes, 24
// ELEMENTE, 25..36 the elements, 37 LAGER, 38..49 the sides, 50
// MASTERELEMENT, 51 its card. Each damage is refused with one message that
// names the line, the editor starts with an empty drawing, and a save
// without an edit changes no file of the position.
TEST_F(EchoTest, FehlerhafteEchosWerdenAbgelehnt)
{
    ASSERT_EQ(Netz(4, 3, 1.0, 0.75), 1);
    SetzeLager(LinieZwischen(0, 0, 1, 0), CodeStarr);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    const std::vector<std::string> gut = Echozeilen(Text(EchoPfad()));
    ASSERT_EQ(gut.size(), 51u);
    ASSERT_EQ(gut[49], "MASTERELEMENT");

    using Z = std::vector<std::string>;
    struct SFall {
        const char* name;
        std::function<void(Z&)> schaden;
        int zeile;              // the line the message names; 0: a block message
        const char* grund;      // part of the message
    };
    const SFall faelle[] = {
        {"Schluesselworte vertauscht", [](Z& z) { std::swap(z[0], z[49]); }, 51, "Knoten- und die Elementanzahl"},
        {"eingeschobene Zeile", [](Z& z) { z.insert(z.begin() + 18, "eeee"); }, 19, "Knotens 16"},
        {"E ist ein Punkt", [](Z& z) { SetzeEchowort(z, 29, 5, "."); }, 29, "Elements 5"},
        {"E ist 0", [](Z& z) { SetzeEchowort(z, 29, 5, "0.000E+00"); }, 29, "Elastizitätsmodul"},
        {"nu 1e309", [](Z& z) { SetzeEchowort(z, 29, 6, "1e309"); }, 29, "Elements 5"},
        {"nu 0.6", [](Z& z) { SetzeEchowort(z, 29, 6, "0.6"); }, 29, "Querdehnzahl"},
        {"t negativ", [](Z& z) { SetzeEchowort(z, 29, 7, "-0.25"); }, 29, "Dicke"},
        {"t fehlt", [](Z& z) { z[28] = z[28].substr(0, z[28].rfind(' ')); }, 29, "Elements 5"},
        {"Ecke 12.7", [](Z& z) { SetzeEchowort(z, 29, 2, "12.7"); }, 29, "Elements 5"},
        {"Ecke 3.5e38", [](Z& z) { SetzeEchowort(z, 29, 3, "3.5e38"); }, 29, "Elements 5"},
        {"Ecke 0", [](Z& z) { SetzeEchowort(z, 29, 1, "0"); }, 29, "den Knoten 0"},
        {"Ecke 21", [](Z& z) { SetzeEchowort(z, 29, 4, "21"); }, 29, "den Knoten 21"},
        {"Ecke negativ", [](Z& z) { SetzeEchowort(z, 29, 4, "-3"); }, 29, "Elements 5"},
        {"Koordinate NaN", [](Z& z) { SetzeEchowort(z, 10, 1, "nan"); }, 10, "Knotens 7"},
        {"Koordinate inf", [](Z& z) { SetzeEchowort(z, 10, 2, "inf"); }, 10, "Knotens 7"},
        {"Koordinate 1e400", [](Z& z) { SetzeEchowort(z, 10, 2, "1e400"); }, 10, "Knotens 7"},
        {"Koordinate mit 400 Stellen", [](Z& z) { SetzeEchowort(z, 10, 2, "1" + std::string(400, '0')); }, 0,
         "Die Zahl in Zeile 10 der Echodatei ECHO_G.WAND1 ist zu groß."},
        {"Koordinate 1e3 als Dezimalzahl", [](Z& z) { SetzeEchowort(z, 10, 2, "1e3"); }, 10, "Knotens 7"},
        {"Knotenkarte mit 4 Zahlen", [](Z& z) { z[9] += "  7"; }, 10, "Knotens 7"},
        {"Knotennummer fehlt", [](Z& z) { SetzeEchowort(z, 10, 0, "x"); }, 10, "Knotens 7"},
        {"mehr Knotenkarten", [](Z& z) { SetzeEchowort(z, 2, 0, "19"); }, 23, "zu viel"},
        {"mehr Elementkarten", [](Z& z) { SetzeEchowort(z, 2, 1, "11"); }, 36, "zu viel"},
        {"mehr Lagerkarten", [](Z& z) { z.insert(z.begin() + 49, "n  n  n  n"); }, 50, "zu viel"},
        {"zweite Masterelementkarte", [](Z& z) { z.push_back(z[50]); }, 52, "zu viel"},
        {"zwei Parameterkarten", [](Z& z) { z.insert(z.begin() + 2, "20 12"); }, 3, "zu viel"},
        {"weniger Knotenkarten", [](Z& z) { SetzeEchowort(z, 2, 0, "21"); }, 0, "fehlen Karten"},
        {"weniger Elementkarten", [](Z& z) { SetzeEchowort(z, 2, 1, "13"); }, 0, "fehlen Karten"},
        {"Schluesselwort KNOTEN fehlt", [](Z& z) { z.erase(z.begin() + 2); }, 3, "PARAMETER hat hier eine Karte zu viel"},
        {"Block KNOTEN fehlt", [](Z& z) { z.erase(z.begin() + 2, z.begin() + 23); }, 0, "keinen Block KNOTEN"},
        {"Block ELEMENTE fehlt", [](Z& z) { z.erase(z.begin() + 23); }, 0, "keinen Block ELEMENTE"},
        {"Block PARAMETER fehlt", [](Z& z) { z.erase(z.begin(), z.begin() + 2); }, 0, "keinen Block PARAMETER"},
        {"abgeschnitten", [](Z& z) { z.resize(15); }, 0, "fehlen Karten"},
        {"Anzahl als Dezimalzahl", [](Z& z) { SetzeEchowort(z, 2, 0, "20.5"); }, 2, "Knoten- und die Elementanzahl"},
    };
    const std::string v = geo::Positionsverzeichnis;
    for (const auto& f : faelle) {
        Z zeilen = gut;
        f.schaden(zeilen);
        Schreibe(EchoPfad(), Echotext(zeilen));
        std::map<std::string, Bytes> vorher;
        for (const auto& e : std::filesystem::directory_iterator(v))
            vorher[e.path().filename().string()] = Inhalt(e.path().string());

        GeometrieUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Position("WAND1");
        plattform.meldungen.clear();
        LadeZustand();
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        const auto& m = plattform.meldungen[0];
        EXPECT_EQ(m.titel, "Fehler") << f.name;
        if (f.zeile > 0) {
            EXPECT_EQ(m.text.rfind(FormatiereC("Die Echodatei ECHO_G.WAND1 ist in Zeile %i fehlerhaft: ", f.zeile), 0),
                      0u)
                << f.name << ": " << m.text;
        }
        EXPECT_NE(m.text.find(f.grund), std::string::npos) << f.name << ": " << m.text;
        EXPECT_EQ(AnzKnoten, 0) << f.name;
        EXPECT_EQ(AnzElemente, 0) << f.name;
        EXPECT_EQ(AnzLinien, 0) << f.name;
        EXPECT_TRUE(plattform.prozessenden.empty()) << f.name;

        // Ctrl+S on the empty drawing: nothing of the position changes
        ASSERT_EQ(SpeichereZeichnung(AnzLinien, 1), 1) << f.name;
        std::map<std::string, Bytes> nachher;
        for (const auto& e : std::filesystem::directory_iterator(v))
            nachher[e.path().filename().string()] = Inhalt(e.path().string());
        EXPECT_TRUE(nachher == vorher) << f.name;
    }

    // the undamaged echo loads, and a new drawing after a refused echo is
    // saved
    Schreibe(EchoPfad(), Echotext(gut));
    GeometrieUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    Position("WAND1");
    plattform.meldungen.clear();
    LadeZustand();
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(AnzKnoten, 20);
    EXPECT_EQ(AnzElemente, 12);

    Schreibe(EchoPfad(), "PARAMETER\n20 x\n");
    GeometrieUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    Position("WAND1");
    LadeZustand();
    EXPECT_EQ(AnzKnoten, 0);
    ASSERT_EQ(Netz(2, 1), 1);
    ASSERT_EQ(SpeichereZeichnung(AnzLinien, 1), 1);
    EXPECT_EQ(Echozeilen(Text(EchoPfad()))[1], "6 2");
}

// The solver's echo of a refined level alone (no model files): the node
// hanging on side 2 of element 1 is written as 0.063 for 0.0625; it is put
// back at the middle of its side, so that the save names it in IrrKno.bin.
TEST_F(EchoTest, HaengenderKnotenAusDemStufenechoAllein)
{
    const std::string text =
        "PARAMETER\n   11      5\nKNOTEN\n"
        "    1       0.000       0.000\n    2       0.125       0.000\n    3       0.125       0.125\n"
        "    4       0.000       0.125\n    5       0.188       0.000\n    6       0.250       0.000\n"
        "    7       0.125       0.063\n    8       0.188       0.063\n    9       0.250       0.063\n"
        "   10       0.188       0.125\n   11       0.250       0.125\n"
        "ELEMENTE\n"
        "    1      1      2      3      4        3.000E+07   0.20       0.250\n"
        "    2      2      5      8      7        3.000E+07   0.20       0.250\n"
        "    3      5      6      9      8        3.000E+07   0.20       0.250\n"
        "    4      7      8     10      3        3.000E+07   0.20       0.250\n"
        "    5      8      9     11     10        3.000E+07   0.20       0.250\n"
        "LAGERE\ns  n  n  s  \nn  n  n  n  \nn  n  n  n  \nn  n  n  n  \nn  n  n  n  \n"
        "MASTER\n     0.000       0.000      0     0       0.000E+00   0.00   0.00";
    ASSERT_EQ(Lade(text), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(Knotentabelle[7].x, 0.125);
    EXPECT_EQ(Knotentabelle[7].y, 0.0625);
    EXPECT_EQ(Elementtabelle[1].bcond[1], CodeStarr);
    EXPECT_EQ(Elementtabelle[1].lage[2], 0);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    EXPECT_EQ(Inhalt(Pfad(Datei::IrrKno)), (Bytes{1, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 2, 0}));
}

namespace {

// A mesh refined as the adaptive run refines it: a grid of nx x ny cells of
// dx x dy; for each target (a box in metres, a point or a line as a box
// without width, and a depth) every cell that meets the box is split into
// four, level by level up to the depth; then cells are split until no side
// meets more than two neighbours (one hanging node per side at most).
// Coordinates are those of the finest grid, so a node has one exact value
// wherever it is met.
struct SZiel {
    double x0, y0, x1, y1;
    int stufen;
};
void VerfeinertesNetz(int nx, int ny, double dx, double dy, const std::vector<SZiel>& ziele)
{
    int stufen = 0;
    for (const SZiel& z : ziele)
        stufen = std::max(stufen, z.stufen);
    const int f = 1 << stufen;  // finest cells per grid cell
    const int bx = nx * f, by = ny * f;
    // level of the leaf covering each finest cell
    std::vector<int> stufe(static_cast<std::size_t>(bx * by), 0);
    auto bei = [&](int i, int j) -> int& { return stufe[static_cast<std::size_t>(j * bx + i)]; };
    auto teile = [&](int i, int j) {  // the leaf over finest cell (i, j) into four
        const int l = bei(i, j), g = f >> l;
        for (int a = i / g * g; a < i / g * g + g; ++a)
            for (int b = j / g * g; b < j / g * g + g; ++b)
                bei(a, b) = l + 1;
    };
    for (const SZiel& z : ziele)
        for (int l = 0; l < z.stufen; ++l)
            for (int j = 0; j < by; ++j)
                for (int i = 0; i < bx; ++i) {
                    const int g = f >> l;
                    if (bei(i, j) != l || i % g || j % g)
                        continue;
                    const double x0 = dx * i / f, x1 = dx * (i + g) / f, y0 = dy * j / f, y1 = dy * (j + g) / f;
                    if (z.x0 <= x1 && z.x1 >= x0 && z.y0 <= y1 && z.y1 >= y0)
                        teile(i, j);
                }
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (int j = 0; j < by; ++j)
            for (int i = 0; i < bx; ++i) {
                const int l = bei(i, j);
                for (auto [a, b] : {std::pair{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}})
                    if (a >= 0 && a < bx && b >= 0 && b < by && bei(a, b) > l + 1) {
                        teile(i, j);
                        weiter = true;
                        break;
                    }
            }
    }
    std::map<std::pair<int, int>, int> knoten;
    auto knoten_bei = [&](int i, int j) {
        auto [it, neu] = knoten.emplace(std::pair{i, j}, static_cast<int>(knoten.size()) + 1);
        if (neu) {
            Knotentabelle[it->second].x = dx * i / f;
            Knotentabelle[it->second].y = dy * j / f;
        }
        return it->second;
    };
    AnzElemente = 0;
    for (int j = 0; j < by; ++j)
        for (int i = 0; i < bx; ++i) {
            const int g = f >> bei(i, j);
            if (i % g || j % g)
                continue;
            Elementsatz& e = Elementtabelle[++AnzElemente];
            e.knoten[1] = knoten_bei(i, j);
            e.knoten[2] = knoten_bei(i + g, j);
            e.knoten[3] = knoten_bei(i + g, j + g);
            e.knoten[4] = knoten_bei(i, j + g);
            e.emodul = 3e7;
            e.nue = 0.2;
            e.t = 0.25;
        }
    AnzKnoten = static_cast<std::int32_t>(knoten.size());
}

} // namespace

// Refined meshes of several element sizes and depths, written as an echo
// (three decimals) and read back without model files: the hanging nodes of
// the mesh are hanging nodes again, at the exact middle of their sides,
// every element is an axis-parallel rectangle, and every node lies within
// the echo's rounding of its echo coordinates.
TEST_F(EchoTest, VerfeinerteNetzeAusDemEchoAllein)
{
    const struct {
        int nx, ny;
        double dx, dy;
        std::vector<SZiel> ziele;
    } faelle[] = {
        // towards points: corners, grid points, inside a cell
        {12, 6, 0.5, 0.5, {{3.0, 0.0, 3.0, 0.0, 3}}},
        {12, 6, 0.5, 0.5, {{6.0, 3.0, 6.0, 3.0, 5}}},
        {8, 4, 1.0, 0.75, {{2.3, 1.1, 2.3, 1.1, 5}}},
        {9, 3, 1.0 / 3, 1.0 / 3, {{1.0, 0.5, 1.0, 0.5, 4}}},
        {10, 5, 0.35, 0.45, {{1.05, 0.9, 1.05, 0.9, 4}}},
        {6, 6, 0.3, 0.2, {{0.95, 0.45, 0.95, 0.45, 5}}},
        // along a whole edge (lines from side to side, with no hanging node
        // of their own), then deeper at a point of it
        {12, 6, 0.5, 0.5, {{0.0, 0.0, 6.0, 0.0, 3}, {2.0, 0.0, 2.0, 0.0, 6}}},
        {9, 3, 1.0 / 3, 1.0 / 3, {{0.0, 0.0, 3.0, 0.0, 3}, {1.0, 0.0, 1.0, 0.0, 6}}},
        {10, 5, 0.35, 0.45, {{0.0, 0.0, 0.0, 2.25, 3}, {0.0, 0.9, 0.0, 0.9, 6}}},
        {6, 8, 0.45, 0.15, {{0.0, 1.2, 2.7, 1.2, 2}, {1.35, 1.2, 1.35, 1.2, 6}}},
    };
    for (const auto& fall : faelle) {
        std::string was = FormatiereC("%d x %d zu %g x %g", fall.nx, fall.ny, fall.dx, fall.dy);
        for (const SZiel& z : fall.ziele)
            was += FormatiereC(", (%g, %g)-(%g, %g) %d Stufen", z.x0, z.y0, z.x1, z.y1, z.stufen);
        GeometrieUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Position("WAND1");
        VerfeinertesNetz(fall.nx, fall.ny, fall.dx, fall.dy, fall.ziele);
        ASSERT_LE(AnzKnoten, MaxKnoten) << was;
        const std::size_t haengend = HaengendeKnoten().size();
        ASSERT_GT(haengend, 0u) << was;
        const std::string echo = EchoText();
        std::vector<std::pair<double, double>> echoknoten(1);
        for (int k = 1; k <= AnzKnoten; ++k)
            echoknoten.emplace_back(std::strtod(FormatiereC("%.3f", Knotentabelle[k].x).c_str(), nullptr),
                                    std::strtod(FormatiereC("%.3f", Knotentabelle[k].y).c_str(), nullptr));
        GeometrieUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Position("WAND1");
        ASSERT_EQ(Lade(echo), 1) << was;
        EXPECT_TRUE(plattform.meldungen.empty()) << was;
        const auto gelesen = HaengendeKnoten();
        EXPECT_EQ(gelesen.size(), haengend) << was;
        for (const auto& h : gelesen) {
            const Elementsatz& e = Elementtabelle[h.element];
            const Knotensatz& a = Knotentabelle[e.knoten[h.seite]];
            const Knotensatz& b = Knotentabelle[e.knoten[h.seite % 4 + 1]];
            EXPECT_EQ(Knotentabelle[h.knoten].x, 0.5 * (a.x + b.x)) << was << ", Knoten " << h.knoten;
            EXPECT_EQ(Knotentabelle[h.knoten].y, 0.5 * (a.y + b.y)) << was << ", Knoten " << h.knoten;
        }
        for (int i = 1; i <= AnzElemente; ++i) {
            const Elementsatz& e = Elementtabelle[i];
            const Knotensatz &k1 = Knotentabelle[e.knoten[1]], &k2 = Knotentabelle[e.knoten[2]],
                             &k3 = Knotentabelle[e.knoten[3]], &k4 = Knotentabelle[e.knoten[4]];
            EXPECT_TRUE(k1.y == k2.y && k2.x == k3.x && k3.y == k4.y && k4.x == k1.x && k1.x < k2.x && k1.y < k4.y)
                << was << ", Element " << i;
        }
        double abstand = 0.0;
        for (int k = 1; k <= AnzKnoten; ++k)
            abstand = std::max({abstand, std::fabs(Knotentabelle[k].x - echoknoten[static_cast<std::size_t>(k)].first),
                                std::fabs(Knotentabelle[k].y - echoknoten[static_cast<std::size_t>(k)].second)});
        EXPECT_LE(abstand, 5e-4 + 1e-12) << was;
    }
}
