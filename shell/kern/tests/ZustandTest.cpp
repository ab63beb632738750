// The current-position state: EXT, DPFAD, LISTEP, IO, and what the name
// check keeps out of them.

#include "Shelltest.h"

#include "Grundriss.h"
#include "Namenspruefung.h"

#include <cmath>
#include <cstdio>

using namespace zel;

namespace {

// Each test puts state files into the program folder, calls LesePosition for the name and path or
// LesePositionsdaten for the rest, and checks the shared variables they fill. Unusable content is
// treated like a missing file, mostly without a message. The platform object records messages and
// program ends instead of carrying them out, so a test can go on after a call that would end the
// program.
class ZustandTest : public CShellTest {};

TEST_F(ZustandTest, OhneExtUndDpfadGiltPosition1UnterDemProgrammordner)
{
    LesePosition();
    EXPECT_EQ(PositionName, "1");
    EXPECT_EQ(Datenpfad, prog.Pfad());
    EXPECT_EQ(Positionsverzeichnis, prog.Pfad() + "ZOZEVAV1/");
    // DPFAD written: the path and NUL bytes to 81; EXT not written
    std::string erwartet = prog.Pfad();
    // DPFAD has a fixed size of 81 bytes, so the rest is filled with NUL bytes.
    erwartet.resize(81, '\0');
    EXPECT_EQ(Dpfad(), erwartet);
    EXPECT_FALSE(DateiVorhanden(prog.Pfad() + "EXT"));
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ZustandTest, UnbrauchbareExtGiltAlsFehlend)
{
    // EXT holds the name behind a leading dot. "." therefore gives an empty name and ".." the name
    // ".", while "WAND1" lacks the dot. The others contain characters that would disturb a path.
    for (const char* inhalt : {".", ".A/B", "WAND1", "..", ".X@Y", ".A\\B"}) {
        Schreibe(prog.Pfad() + "EXT", Zustandsbild(inhalt));
        LesePosition();
        EXPECT_EQ(PositionName, "1") << inhalt;
    }
    // A good entry after the bad ones shows that the name was the reason for falling back to "1",
    // not the way the file is written.
    Schreibe(prog.Pfad() + "EXT", Zustandsbild(".WAND1"));
    LesePosition();
    EXPECT_EQ(PositionName, "WAND1");
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ZustandTest, UnbrauchbarerDpfadGiltAlsFehlend)
{
    // 82 characters with both slashes, more than the 81 bytes of DPFAD.
    const std::string lang = "/" + std::string(80, 'd') + "/";
    for (const std::string& pfad : {std::string("/x@y/"), std::string("/a\tb/"), lang}) {
        Schreibe(prog.Pfad() + "DPFAD", Zustandsbild(pfad));
        LesePosition();
        EXPECT_EQ(Datenpfad, prog.Pfad()) << pfad;
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ZustandTest, EinUnbrauchbarerStartordnerWirdEinmalGemeldetUndNichtGenommen)
{
    const std::string ordner = prog.Pfad() + "mit@zeichen";
    ErzeugeVerzeichnis(ordner);
    SetzeProgrammverzeichnis(ordner);
    LesePosition();
    // The second reading is there to show that the message does not come again.
    LesePosition();
    EXPECT_EQ(Datenpfad, "");
    EXPECT_EQ(Positionsverzeichnis, "");
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    // The refused folder must not be stored in DPFAD either.
    EXPECT_FALSE(DateiVorhanden(ordner + "/DPFAD"));
}

TEST_F(ZustandTest, ListepLiestHoechstensZehnEintraege)
{
    std::string text;
    // An entry is two lines, the name and then its path. Twelve entries are offered and ten are
    // taken; the list counts from 1, so P10 stands at index 10.
    for (int i = 1; i <= 12; ++i)
        text += "P" + std::to_string(i) + "\n" + daten + "d" + std::to_string(i) + "\n";
    Schreibe(prog.Pfad() + "LISTEP", text);
    LesePosition();
    LesePositionsdaten();
    EXPECT_EQ(ListeAnzahl, 10);
    EXPECT_EQ(ListePosition[10], "P10");
    EXPECT_EQ(ListeGeaendert, 1);
}

TEST_F(ZustandTest, ListepLaesstUnbrauchbareEintraegeAus)
{
    // This name has 80 characters, which is too long to be accepted.
    const std::string lang79(80, 'N');
    // Four entries fail on their name, ZWEI on its path. The entries kept move together without
    // gaps, so DREI lands at index 2. The line ends \r\n and \n are mixed on purpose of the check:
    // no \r may remain in GUT or its path.
    Schreibe(prog.Pfad() + "LISTEP", "GUT\r\n/d\r\n..\n/d\nA/B\n/d\nX@Y\n/d\n" + lang79 + "\n/d\nZWEI\n/e@f\nDREI\n/d\n");
    LesePosition();
    LesePositionsdaten();
    ASSERT_EQ(ListeAnzahl, 2);
    EXPECT_EQ(ListePosition[1], "GUT");
    EXPECT_EQ(ListePfad[1], "/d");
    EXPECT_EQ(ListePosition[2], "DREI");
    EXPECT_TRUE(plattform.meldungen.empty());
}

// A LISTEP that lost one line keeps every pair still in it; the next write
// keeps them too.
TEST_F(ZustandTest, ListepMitFehlenderZeile)
{
    // Reading strictly two lines at a time would pair /d1 with B in the first case and shift every
    // entry after it. A path without a name is dropped, and so is a name without a path, except at
    // the end of the file, where the name stays with an empty path.
    const struct {
        const char* text;
        std::vector<std::pair<std::string, std::string>> eintraege;
    } faelle[] = {
        {"/d1\nB\n/d2\nC\n/d3\n", {{"B", "/d2"}, {"C", "/d3"}}},                  // first name
        {"A\nB\n/d2\nC\n/d3\n", {{"B", "/d2"}, {"C", "/d3"}}},                    // first path
        {"A\n/d1\n/d2\nC\n/d3\n", {{"A", "/d1"}, {"C", "/d3"}}},                  // a name between
        {"A\n/d1\nB\nC\n/d3\n", {{"A", "/d1"}, {"C", "/d3"}}},                    // a path between
        {"A\n/d1\nB\n", {{"A", "/d1"}, {"B", ""}}},                               // the last path
        {"A\ndaten\nB\n/d2\n", {{"A", "daten"}, {"B", "/d2"}}},                  // nothing lost
        {"A\n\nB\n/d2\n", {{"A", ""}, {"B", "/d2"}}},                            // the root
    };
    for (const auto& f : faelle) {
        Schreibe(prog.Pfad() + "LISTEP", f.text);
        LesePosition();
        LesePositionsdaten();
        ASSERT_EQ(ListeAnzahl, static_cast<int>(f.eintraege.size())) << f.text;
        for (int k = 1; k <= ListeAnzahl; ++k) {
            // The list counts from 1, the expected vector from 0.
            EXPECT_EQ(ListePosition[k], f.eintraege[static_cast<std::size_t>(k - 1)].first) << f.text;
            EXPECT_EQ(ListePfad[k], f.eintraege[static_cast<std::size_t>(k - 1)].second) << f.text;
        }
    }
    Schreibe(prog.Pfad() + "LISTEP", "/d1\nB\n/d2\nC\n/d3\n");
    LesePosition();
    LesePositionsdaten();
    SchreibeListep();
    // The current position, here the default "1", is written in front, followed by the two entries
    // that survived.
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP"), "1\n" + DatenpfadOhne + "\nB\n/d2\nC\n/d3\n");
}

TEST_F(ZustandTest, SchreibeListepMitDerPositionAlsDrittemEintrag)
{
    Schreibe(prog.Pfad() + "LISTEP", "A\n/d\nB\n/d\nC\n/d\n");
    Aktuell("C", "/d/");
    SchreibeListep();
    // C was third and moves to the front of the file, where it appears once. In memory it is put
    // in front without removing the old entry, hence C, A, B, C and a count of 4. Code that uses
    // the list after writing has to expect this repeat.
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP"), "C\n/d\nA\n/d\nB\n/d\n");
    ASSERT_EQ(ListeAnzahl, 4);
    EXPECT_EQ(ListePosition[1], "C");
    EXPECT_EQ(ListePosition[4], "C");
}

TEST_F(ZustandTest, SchreibeListepVerliertBeiVollerListeDenZehnten)
{
    std::string text;
    for (int i = 1; i <= 10; ++i)
        text += "P" + std::to_string(i) + "\n/d\n";
    Schreibe(prog.Pfad() + "LISTEP", text);
    Aktuell("NEU", "/d/");
    SchreibeListep();
    EXPECT_EQ(ListeAnzahl, 10);
    EXPECT_EQ(ListePosition[1], "NEU");
    // P1 to P9 each move one place down and P10 falls out.
    EXPECT_EQ(ListePosition[10], "P9");
}

TEST_F(ZustandTest, IoGiltEinmal)
{
    LesePosition();
    Schreibe(prog.Pfad() + "IO", "OKAY");
    // The first reading reports IO and deletes it, so the second one finds nothing.
    EXPECT_EQ(LesePositionsdaten(), 1);
    EXPECT_EQ(LesePositionsdaten(), 0);
    EXPECT_FALSE(DateiVorhanden(prog.Pfad() + "IO"));
}

// NOCM counts only as a file of the program folder; every reading of the
// position data looks again.
TEST_F(ZustandTest, NocmWirdBeiJedemLesenGeprueft)
{
    LesePosition();
    ErzeugeVerzeichnis(Positionsverzeichnis);
    // A NOCM in the position's own folder does not count, so it is still reported as missing.
    Schreibe(Positionsverzeichnis + "NOCM", "");
    EXPECT_EQ(PruefeNocm(), 1);
    LesePositionsdaten();
    EXPECT_EQ(NocmFehlt, 1);
    Schreibe(prog.Pfad() + "NOCM", "");
    EXPECT_EQ(PruefeNocm(), 0);
    LesePositionsdaten();
    EXPECT_EQ(NocmFehlt, 0);
    EntferneDatei(prog.Pfad() + "NOCM");
    ErzeugeVerzeichnis(prog.Pfad() + "NOCM");  // a folder is no file
    LesePositionsdaten();
    EXPECT_EQ(NocmFehlt, 1);
}

TEST_F(ZustandTest, PscalaGibtDieTextskalierung)
{
    // a damaged scale keeps the default: not a number, not positive, so
    // small that it is 0 as a float, or beyond any sensible size
    const struct {
        // Both limits, 0.01 and 100, are accepted; 0.009 and 100.5 lie just outside. The NaN
        // follows directly on 100, so the expected 1 shows that a bad value brings back the
        // default and does not keep the scale read before.
        double gelesen;
        float skalierung;
    } faelle[] = {{1.5, 1.5F}, {0.01, 0.01F}, {100.0, 100.0F}, {std::nan(""), 1.0F}, {0.0, 1.0F},
                  {-2.0, 1.0F}, {1e-300, 1.0F}, {0.009, 1.0F},    {100.5, 1.0F}, {INFINITY, 1.0F}};
    LesePosition();
    for (const auto& f : faelle) {
        Bytes b(100, 0);
        Bytes wert;
        CBinaerSchreiber w(wert);
        w.F64(f.gelesen);
        // The scale is a double at byte 80 of the file.
        std::copy(wert.begin(), wert.end(), b.begin() + 80);
        ASSERT_TRUE(SchreibeDateiAtomar(prog.Pfad() + "PSCALA", b));
        LesePositionsdaten();
        EXPECT_FLOAT_EQ(Textskalierung, f.skalierung) << f.gelesen;
    }
}

TEST_F(ZustandTest, PruefeDateiBeendetBeiFehlenderDatei)
{
    Schreibe(prog.Pfad() + "DA", "x");
    PruefeDatei(prog.Pfad() + "DA");
    EXPECT_TRUE(plattform.prozessenden.empty());
    PruefeDatei(prog.Pfad() + "FEHLT");
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File " + prog.Pfad() + "FEHLT fehlt");
    EXPECT_EQ(plattform.meldungen[0].titel, "Q");
    // The end code is -1 here, whereas OeffneDatei ends with 0 for a required file that is
    // missing.
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{-1});
}

TEST_F(ZustandTest, OeffneDateiSetztDenNamenAusVierTeilenZusammen)
{
    const std::string v = daten + "ZOZEVAVWAND/";
    std::filesystem::create_directories(v);
    Schreibe(v + "DIARY.WAND", "d");
    Schreibe(prog.Pfad() + "PMEDIUM", "p");
    struct SFall {
        std::string p1, p2, p3, p4;
        int ergebnis;
    };
    const std::vector<SFall> faelle = {
        {v, "DIARY", ".WAND", "", 1},
        {v + "DI", "", "ARY", ".WAND", 1},  // empty parts add nothing
        {v, "DIARY", ".ANDERE", "", 0},
        {"PMEDIUM", "", "", "", 1},         // a plain name: the program folder
        {"", "", "", "", 0},
    };
    for (const auto& f : faelle) {
        // Starting from a pointer that is not null shows that a failed call sets it to null.
        std::FILE* datei = stdin;  // overwritten by every call
        // The 0 after the mode says that the file may be missing; with 1, as in the tests below, a
        // failure is reported and ends the program.
        EXPECT_EQ(OeffneDatei(datei, "rb", 0, f.p1, f.p2, f.p3, f.p4), f.ergebnis) << f.p1 << f.p2 << f.p3;
        EXPECT_EQ(datei != nullptr, f.ergebnis == 1) << f.p1 << f.p2 << f.p3;
        if (datei != nullptr) {
            EXPECT_NE(std::fgetc(datei), EOF);
            std::fclose(datei);
        }
    }
    // a file that may be missing: no message, the program goes on
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_TRUE(plattform.prozessenden.empty());
}

TEST_F(ZustandTest, OeffneDateiSchreibtUndHaengtAn)
{
    std::FILE* f = nullptr;
    // The plain name here and the full path in the next call must reach the same file, otherwise
    // the text at the end would not be "ABC".
    ASSERT_EQ(OeffneDatei(f, "wb", 1, "LASTD"), 1);
    std::fputs("AB", f);
    std::fclose(f);
    ASSERT_EQ(OeffneDatei(f, "ab", 1, prog.Pfad(), "LASTD"), 1);
    std::fputs("C", f);
    std::fclose(f);
    EXPECT_EQ(Text(prog.Pfad() + "LASTD"), "ABC");
    EXPECT_TRUE(plattform.prozessenden.empty());
}

TEST_F(ZustandTest, EineFehlendeErforderlicheDateiBeendetMitNull)
{
    std::FILE* f = nullptr;
    // As the program end is only recorded in the test, the call comes back, with 0 and a null
    // pointer.
    EXPECT_EQ(OeffneDatei(f, "rb", 1, prog.Pfad(), "PMEDIUM"), 0);
    EXPECT_EQ(f, nullptr);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File " + prog.Pfad() + "PMEDIUM fehlt");
    EXPECT_EQ(plattform.meldungen[0].titel, "Q");
    EXPECT_EQ(plattform.meldungen[0].knoepfe, Knoepfe::Ok);
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{0});

    // a file that cannot be created (a folder in its place) ends the same way
    const std::string v = daten + "ZOZEVAVWAND/";
    std::filesystem::create_directories(v + "DATEIEN");
    EXPECT_EQ(OeffneDatei(f, "w", 1, v, "DATEIEN"), 0);
    ASSERT_EQ(plattform.meldungen.size(), 2U);
    EXPECT_EQ(plattform.meldungen[1].text, "Der File " + v + "DATEIEN fehlt");
    // The records add up within a test: the first 0 comes from PMEDIUM, the second from DATEIEN.
    EXPECT_EQ(plattform.prozessenden, (std::vector<int>{0, 0}));
}

// --- the preview's model

class ModellTest : public CShellTest {
};

TEST_F(ModellTest, EinNetzGibtBoxUndMassstab)
{
    Position(CPositionsbau::Rechtecknetz(4, 2, 8.0, 4.0, 3e7, 0.2, 0.25), "W");
    // 4 by 2 fields have 5 by 3 corners, so 15 nodes.
    EXPECT_EQ(AnzKnoten, 15);
    EXPECT_EQ(AnzElemente, 8);
    EXPECT_FLOAT_EQ(Box.xmax, 8.0F);
    EXPECT_FLOAT_EQ(Box.ymax, 4.0F);
    EXPECT_EQ(ZoomFactor, 100);
}

TEST_F(ModellTest, UnvollstaendigeDateienGebenKeinModell)
{
    auto ohneKnoten = CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 3e7, 0.2, 0.25);
    // PARAMETER still announces nodes, but their file is not written, so the elements are dropped
    // as well.
    ohneKnoten.schreibeKnoten = false;
    Position(ohneKnoten, "W");
    EXPECT_EQ(AnzKnoten, 0);
    EXPECT_EQ(AnzElemente, 0);

    const std::string v = Position(CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 3e7, 0.2, 0.25), "K");
    Bytes b;
    LeseDatei(v + "ELEMENTE1", b);
    // One missing byte at the end is enough for the elements to be refused.
    b.resize(b.size() - 1);
    ASSERT_TRUE(SchreibeDateiAtomar(v + "ELEMENTE1", b));
    // Position has already loaded the intact files, so the shortened one has to be read again.
    LesePositionsdaten();
    EXPECT_EQ(AnzElemente, 0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ModellTest, ZahlenAusserhalbDerTabellenWerdenEinmalGemeldet)
{
    const std::string v = Position(CPositionsbau::Rechtecknetz(1, 1, 1.0, 1.0, 3e7, 0.2, 0.25), "W");
    Bytes p;
    CBinaerSchreiber s(p);
    // PARAMETER begins with the number of nodes, then the number of elements. 3001 is more than
    // the node table takes.
    s.I32(3001);
    s.I32(1);
    ASSERT_TRUE(SchreibeDateiAtomar(v + "PARAMETER", p));
    LesePositionsdaten();
    // Reading the same bad file twice must give one message, not two.
    LesePositionsdaten();
    EXPECT_EQ(AnzKnoten, 0);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_NE(plattform.meldungen[0].text.find("3001 Knoten"), std::string::npos);
}

TEST_F(ModellTest, EineFalscheElementeckeWirdGemeldet)
{
    auto netz = CPositionsbau::Rechtecknetz(1, 1, 1.0, 1.0, 3e7, 0.2, 0.25);
    // The net of one field has 4 nodes, so a corner at node 9 points outside. The elements are
    // then refused and the message names the node.
    netz.elemente[1].knoten[3] = 9;
    Position(netz, "W");
    EXPECT_EQ(AnzElemente, 0);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_NE(plattform.meldungen[0].text.find("Knoten 9"), std::string::npos);
}

} // namespace
