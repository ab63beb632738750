// The keyword import of ACADLAST: cards, blocks, fields, the sections of a
// block, the store of each imported case, refused blocks, and the time
// stamp of the imported file.
#include "Lasttesthilfen.h"

#include <ostream>

#include "Import.h"
#include "Kodierung.h"
#include "Lastfaelle.h"
#include "Speichern.h"

#include <sys/stat.h>
#include <utime.h>

using namespace last;

namespace {

// Runs the keyword import on real files: the fixture writes the model position P and starts the
// editor on it, then a test writes an ACADLAST.P and calls ImportiereAcadlast. The outcome is
// checked in three places: the global load tables and LFVerzeichnis, the files stored in the
// position directory, and the messages recorded in plattform. A block that cannot be used must
// cost only itself, so the refusal tests place it between two good ones. The field tests need no
// position and call PruefeFeld directly.
class ImportTest : public LastTest {
protected:
    ImportTest()
    {
        // The model has to be on disk before Starte, which reads it. EXPECT is used because the
        // ASSERT macros return from the function, which a constructor does not allow.
        SchreibePosition(PositionP());
        EXPECT_TRUE(Starte());
    }

    // An empty ort means the position directory. Any other directory must end with its separator,
    // since the file name is appended directly.
    void Acadlast(const std::string& utf8, const std::string& ort = "")
    {
        SchreibeDateiAtomar((ort.empty() ? Pos() : ort) + "ACADLAST.P", Utf8ZuCp850(utf8));
    }

    // Counts as card 1, so the first "LF" line of a test is card 2.
    static std::string Kopf() { return "LASTFÄLLE\n"; }
};

// Round trip: the echo is itself valid input, and importing it must reproduce the echo, listing
// and case files byte for byte.
TEST_F(ImportTest, EchoZweierFaelleWirdWiederEingelesen)
{
    // Two cases stored in position Q, their echo imported into P.
    SchreibePosition(PositionP(), "Q");
    ASSERT_TRUE(Starte("Q"));
    SetzeNummer(1);
    Lastfallkopf.Titel = "Wind aus Süd";
    Lastfallkopf.GleichlastVorhanden = 1;
    Lastfallkopf.gy = -2.5;
    Lastfallkopf.AnzPunktlasten = 2;
    Punktlasten[1] = {1.0f, 2.0f, 3.0f, -4.0f};
    Punktlasten[2] = {0.5f, 0.25f, 0.0f, -1.5f};
    Punktlastnamen[1] = "Stütze";
    Punktlastnamen[2] = "B";
    Lastfallkopf.AnzLinienlasten = 1;
    Linienlasten[1].x_nach = 2.0f;
    Linienlasten[1].px_links = 1.0f;
    Linienlasten[1].px_rechts = 3.0f;
    Linienlastnamen[1] = "A";
    ASSERT_EQ(SpeichereLastfall(), 1);
    // Without clearing, the point and line loads of case 1 would be stored again under case 3.
    LoescheLastfall();
    // The gap in the numbering separates index from number: entry 2 of the directory must hold 3.
    SetzeNummer(3);
    Lastfallkopf.Titel = "drei";
    ASSERT_EQ(SpeichereLastfall(), 1);
    const Bytes echo = Inhalt(Pos("Q") + "ECHO_L.Q");
    const Bytes d2 = Inhalt(Pos("Q") + "D2.TXT");
    const Bytes pl1 = Inhalt(Pos("Q") + "PL01.Q");
    const Bytes source = Inhalt(Pos("Q") + "SOURCE01.Q");
    const Bytes lload = Inhalt(Pos("Q") + "LLOAD01.Q");

    ASSERT_TRUE(Starte("P"));
    // Written as raw bytes, because Acadlast() would convert the echo to code page 850 a second
    // time.
    SchreibeDateiAtomar(Pos() + "ACADLAST.P", echo);
    EXPECT_EQ(ImportiereAcadlast(), 2);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(LFVerzeichnis.AnzLF, 2);
    EXPECT_EQ(LFVerzeichnis.LFNr[1], 1);
    EXPECT_EQ(LFVerzeichnis.LFNr[2], 3);
    EXPECT_EQ(Inhalt(Pos() + "ECHO_L.P"), echo);
    EXPECT_EQ(Inhalt(Pos() + "D2.TXT"), d2);
    EXPECT_EQ(Inhalt(Pos() + "PL01.P"), pl1);
    EXPECT_EQ(Inhalt(Pos() + "SOURCE01.P"), source);
    EXPECT_EQ(Inhalt(Pos() + "LLOAD01.P"), lload);
    EXPECT_EQ(NamensfeldText(Inhalt(Pos() + "SOUTXT01.P"), 0), "Stütze");
    EXPECT_EQ(Inhalt(Pos() + "TIMELW").size(), 36u);
}

TEST_F(ImportTest, TitelLfFuenfBeginntKeinenBlock)
{
    // The line after TITEL is taken as text even when it reads like a key line. Taken as a key,
    // "LF 5" would open a third block and leave case 1 without its title.
    Acadlast(Kopf() + "LF 1\n0 0\nTITEL\nLF 5\nLF 2\n0 0\nTITEL\nzwei\n");
    EXPECT_EQ(ImportiereAcadlast(), 2);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 2);
    EXPECT_EQ(LFVerzeichnis.LFNr[2], 2);
    Lastfallkopfsatz k;
    // The title is read from the stored header of case 1, since the global tables need not hold
    // case 1 once case 2 has been imported.
    ASSERT_TRUE(LeseKopf(Inhalt(Pos() + "PL01.P"), k));
    EXPECT_EQ(k.Titel, "LF 5");
}

TEST_F(ImportTest, KommaUndErstesWortDesNamens)
{
    // The card "1 1" announces one point load and one line load. Names end at the first blank, so
    // "Last A" gives "Last", while "Punkt_1" is one word and its "_" turns into a blank
    // afterwards. In the line load card the fifth value is px_links (1,5 read as 1.5) and the
    // seventh px_rechts (3).
    Acadlast(Kopf() + "LF 4\n1 1\nTITEL\nÜberschrift\nGLEICHLAST\n1,5 -2,5\nLINIENLASTEN\n1 Last A\n"
                      "0 0 2 0 1,5 0 3 0\nPUNKTLASTEN\n1 Punkt_1\n1 2 3 4\n");
    EXPECT_EQ(ImportiereAcadlast(), 1);
    EXPECT_EQ(Lastfallkopf.LFNr, 4);
    EXPECT_EQ(Lastfallkopf.Titel, "Überschrift");
    EXPECT_EQ(Lastfallkopf.gx, 1.5);
    EXPECT_EQ(Lastfallkopf.gy, -2.5);
    EXPECT_EQ(Linienlastnamen[1], "Last");
    EXPECT_EQ(Linienlasten[1].px_links, 1.5f);
    EXPECT_EQ(Linienlasten[1].px_rechts, 3.0f);
    EXPECT_EQ(Punktlastnamen[1], "Punkt 1");  // "_" is not a character of a name
    EXPECT_EQ(Punktlasten[1].Py, 4.0f);
    EXPECT_TRUE(DateiVorhanden(Pos() + "PL04.P"));
}

TEST_F(ImportTest, NurDieErsten1500KartenZaehlen)
{
    std::string t = Kopf() + "LF 1\n0 0\nTITEL\neins\n";
    // Heading and block 1 take 5 lines and the empty ones 1595, so "LF 2" follows 1600 lines and
    // lies well past card 1500.
    for (int i = 0; i < 1595; ++i)
        t += "\n";
    t += "LF 2\n0 0\nTITEL\nzwei\n";  // lines 1600.. beyond the cards
    Acadlast(t);
    EXPECT_EQ(LeseLastkarten("ACADLAST.P", 2), 1500);
    EXPECT_EQ(ImportiereAcadlast(), 1);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 1);
}

TEST_F(ImportTest, TitelUndFelderWerdenAnIhrenGrenzenGekuerzt)
{
    // The title has 83 characters, of which 82 are kept, so just the last umlaut goes. The limit
    // counts characters of the code page: the kept text would be 84 bytes in UTF-8.
    const std::string titel = std::string(80, 'x') + "äöü";
    Acadlast(Kopf() + "LF 1\n1 0\nTITEL\n" + titel + "\nPUNKTLASTEN\n1 " + std::string(70, 'N') + "\n1 2 3 4\n");
    EXPECT_EQ(ImportiereAcadlast(), 1);
    EXPECT_EQ(Lastfallkopf.Titel, std::string(80, 'x') + "äö");
    EXPECT_EQ(Punktlastnamen[1], std::string(62, 'N'));
}

// One refused block. The name becomes part of the test name, so it must be unique and hold only
// letters, digits or underscores; the block must end with a newline, because "LF 3" is appended
// right behind it.
struct SAbgewiesenerBlock {
    const char* name;
    const char* block;
};
void PrintTo(const SAbgewiesenerBlock& f, std::ostream* os) { *os << f.name; }

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class ImportAbgewiesenTest : public ImportTest, public ::testing::WithParamInterface<SAbgewiesenerBlock> {};

// A block that does not fit the tables is skipped with a message; the
// other blocks are imported, and nothing of the skipped block reaches case 1.
TEST_P(ImportAbgewiesenTest, BlockWirdUebergangen)
{
    Acadlast(Kopf() + "LF 1\n0 0\nTITEL\neins\n" + GetParam().block + "LF 3\n0 0\nTITEL\ndrei\n");
    ImportiereAcadlast();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Hinweis");
    // rfind with start 0 finds the text only at the beginning, so this compares the prefix and
    // leaves the reason behind it open.
    EXPECT_EQ(plattform.meldungen[0].text.rfind("Der Lastfall im Block 2 von ACADLAST wird übergangen: ", 0), 0u);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 2);
    EXPECT_EQ(LFVerzeichnis.LFNr[1], 1);
    EXPECT_EQ(LFVerzeichnis.LFNr[2], 3);
    // A case stored a second time is marked 1. The 0 shows that a number wrapping to 1, such as
    // 65537 in 16 bits, did not store over case 1.
    EXPECT_EQ(LFVerzeichnis.LFGeaendert[1], 0);
    Lastfallkopfsatz k;
    ASSERT_TRUE(LeseKopf(Inhalt(Pos() + "PL01.P"), k));
    EXPECT_EQ(k.Titel, "eins");
    EXPECT_TRUE(plattform.prozessenden.empty());
}

// Most blocks use number 2, so a block accepted by mistake would show up as an additional listed
// case. The counts card names point loads first and line loads second: "51 0" exceeds the former,
// "0 21" the latter. "PunktlastenFehlen" announces two loads and gives one;
// "PunktlastnummerZuGross" announces one and numbers it 2.
INSTANTIATE_TEST_SUITE_P(
    Bloecke, ImportAbgewiesenTest,
    ::testing::Values(SAbgewiesenerBlock{"NummerUeber99", "LF 100\n0 0\nTITEL\nx\n"},
                      SAbgewiesenerBlock{"ZuVielePunktlasten", "LF 2\n51 0\nTITEL\nx\n"},
                      // the block ends right after GLEICHLAST (a title that reads so is none)
                      SAbgewiesenerBlock{"GleichlastOhneWerte", "LF 2\n0 0\nTITEL\nGLEICHLAST\nGLEICHLAST\n"},
                      SAbgewiesenerBlock{"ZuVieleLinienlasten", "LF 2\n0 21\nTITEL\nx\n"},
                      SAbgewiesenerBlock{"PunktlastnummerZuGross", "LF 2\n1 0\nTITEL\nx\nPUNKTLASTEN\n2 A\n1 2 3 4\n"},
                      SAbgewiesenerBlock{"PunktlastenFehlen", "LF 2\n2 0\nTITEL\nx\nPUNKTLASTEN\n1 A\n1 2 3 4\n"},
                      SAbgewiesenerBlock{"ZuVieleRandlasten", "LF 2\n0 0\nTITEL\nx\nRANDLASTEN\n11551\n"},
                      SAbgewiesenerBlock{"RandAusserhalb",
                                         "LF 2\n0 0\nTITEL\nx\nRANDLASTEN\n1\n43 1 2 R\n0 0 1 0 1 1 0 0\n"},
                      // whole numbers: digits only, within their field (65537 was read as 1 and
                      // "-1" and "1a" as 1)
                      SAbgewiesenerBlock{"Nummer65537", "LF 65537\n0 0\nTITEL\nx\n"},
                      SAbgewiesenerBlock{"NummerJenseitsInt", "LF 99999999999\n0 0\nTITEL\nx\n"},
                      // numbers that wrap to 1 in 32 bits (2^32 + 1) and in 64 bits (2^64 + 1,
                      // 20 digits): never case 1, never one load
                      SAbgewiesenerBlock{"Nummer2Hoch32Plus1", "LF 4294967297\n0 0\nTITEL\nx\n"},
                      SAbgewiesenerBlock{"Nummer2Hoch64Plus1", "LF 18446744073709551617\n0 0\nTITEL\nx\n"},
                      SAbgewiesenerBlock{"Anzahl2Hoch64Plus1",
                                         "LF 2\n18446744073709551617 0\nTITEL\nx\nPUNKTLASTEN\n1 A\n1 2 3 4\n"},
                      SAbgewiesenerBlock{"Anzahl65537", "LF 2\n65537 0\nTITEL\nx\nPUNKTLASTEN\n1 A\n1 2 3 4\n"},
                      SAbgewiesenerBlock{"AnzahlNegativ", "LF 2\n-1 0\nTITEL\nx\nPUNKTLASTEN\n1 A\n1 2 3 4\n"},
                      SAbgewiesenerBlock{"PunktnummerMitBuchstabe",
                                         "LF 2\n1 0\nTITEL\nx\nPUNKTLASTEN\n1a A\n1 2 3 4\n"},
                      SAbgewiesenerBlock{"RandlastArt3000",
                                         "LF 2\n0 0\nTITEL\nx\nRANDLASTEN\n1\n1 1 3000 R\n0 0 1 0 1 1 0 0\n"},
                      // a real beyond the float range (1e50)
                      SAbgewiesenerBlock{"ZahlJenseitsFloat",
                                         "LF 2\n1 0\nTITEL\nx\nPUNKTLASTEN\n1 A\n1 2 3 "
                                         "100000000000000000000000000000000000000000000000000\n"}),
    [](const ::testing::TestParamInfo<SAbgewiesenerBlock>& info) { return std::string(info.param.name); });

TEST_F(ImportTest, RandlastenSetzenLastUndZustand)
{
    // "2 7 3 Kante" gives edge, section, type and name. The last four values of the next card, 1 2
    // 3 4, go to x_Anfang, x_Ende, y_Anfang and y_Ende. The load lies in Randlasten under its
    // running number 1, but its type and name lie under [edge][section], here [2][7].
    Acadlast(Kopf() + "LF 1\n0 0\nTITEL\nr\nRANDLASTEN\n1\n2 7 3 Kante\n0 0 1 0 1 2 3 4\n");
    EXPECT_EQ(ImportiereAcadlast(), 1);
    ASSERT_EQ(Lastfallkopf.AnzRandlasten, 1);
    EXPECT_EQ(Lastfallkopf.RandlastenVorhanden, 1);
    const Randlastsatz& r = Randlasten[1];
    EXPECT_EQ(r.Rand, 2);
    EXPECT_EQ(r.Abschnitt, 7);
    EXPECT_EQ(r.x_Anfang, 1.0f);
    EXPECT_EQ(r.x_Ende, 2.0f);
    EXPECT_EQ(r.y_Anfang, 3.0f);
    EXPECT_EQ(r.y_Ende, 4.0f);
    EXPECT_EQ(r.ux, 1);
    EXPECT_EQ(r.ry, 1);
    EXPECT_EQ(r.rx, 0);
    EXPECT_EQ(Randabschnittszustaende[2][7].Typ, 3);
    EXPECT_EQ(Randlastnamen[2][7], "Kante");
    EXPECT_EQ(Inhalt(Pos() + "ELOAD01.P").size(), 28u);
}

TEST_F(ImportTest, DateiDerPositionGehtVorUndSonstWirdSieKopiert)
{
    Acadlast(Kopf() + "LF 2\n0 0\nTITEL\nprogramm\n", arbeit);
    EXPECT_EQ(SucheAcadlast(".P"), 1);
    EXPECT_EQ(ImportiereAcadlast(), 1);
    EXPECT_TRUE(DateiVorhanden(Pos() + "ACADLAST.P"));
    EXPECT_EQ(Lastfallkopf.Titel, "programm");

    // The file in the working directory stays, so the title tells which of the two was read. Case
    // 2 is already stored here and is imported over.
    Acadlast(Kopf() + "LF 2\n0 0\nTITEL\nposition\n");
    EXPECT_EQ(SucheAcadlast(".P"), 2);
    EXPECT_EQ(ImportiereAcadlast(), 1);
    EXPECT_EQ(Lastfallkopf.Titel, "position");
}

TEST_F(ImportTest, OhneDateiEineMeldungUndKeinEnde)
{
    EXPECT_EQ(ImportiereAcadlast(), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              " Weder der File " + arbeit + "ACADLAST.P existiert, noch der File " + Pos() + "ACADLAST.P");
    EXPECT_TRUE(plattform.prozessenden.empty());
    // A failed import must not leave an empty case directory behind.
    EXPECT_FALSE(DateiVorhanden(Pos() + "DIARY.P"));
}

TEST_F(ImportTest, ZeitstempelMerktGroesseUndAenderungszeit)
{
    Acadlast(Kopf() + "LF 1\n0 0\nTITEL\neins\n");
    // Access time first, then modification time. The two differ so that storing the wrong one
    // would be noticed, and fixed values keep the test independent of the clock.
    struct utimbuf zeiten {1000, 1234567890};
    ASSERT_EQ(utime((Pos() + "ACADLAST.P").c_str(), &zeiten), 0);
    // No TIMELW exists yet, so the file counts as new; the import below writes the stamp that
    // turns the answer to false.
    EXPECT_TRUE(PruefeAcadlastZeit(1));
    ImportiereAcadlast();
    const Bytes t = Inhalt(Pos() + "TIMELW");
    ASSERT_EQ(t.size(), 36u);
    std::int64_t groesse = 0;
    std::int64_t zeit = 0;
    // Size at byte 16 and time at byte 24, 8 bytes each, copied because a byte buffer promises no
    // alignment for 64-bit reads.
    std::memcpy(&groesse, t.data() + 16, 8);
    std::memcpy(&zeit, t.data() + 24, 8);
    EXPECT_EQ(groesse, static_cast<std::int64_t>(Inhalt(Pos() + "ACADLAST.P").size()));
    EXPECT_EQ(zeit, 1234567890);
    EXPECT_FALSE(PruefeAcadlastZeit(1));
    // 109 seconds later with the size unchanged: the time alone must be enough to report a change.
    zeiten.modtime = 1234567999;
    ASSERT_EQ(utime((Pos() + "ACADLAST.P").c_str(), &zeiten), 0);
    EXPECT_TRUE(PruefeAcadlastZeit(1));
    // The time still differs from the stamp, yet the presence of TIMELAST, even empty, turns the
    // answer to false.
    SchreibeDateiAtomar(Pos() + "TIMELAST", Bytes{});
    EXPECT_FALSE(PruefeAcadlastZeit(1));
}

struct SFeldfall {
    const char* text;
    int typ;
    const char* erwartet;
};
void PrintTo(const SFeldfall& f, std::ostream* os) { *os << "Typ " << f.typ; }

class FeldpruefungTest : public ::testing::TestWithParam<SFeldfall> {};

// The length of a field is kept: a character its type does not admit becomes a blank instead of
// being removed.
TEST_P(FeldpruefungTest, NurDieZeichenDesTyps)
{
    EXPECT_EQ(PruefeFeld(GetParam().text, GetParam().typ), GetParam().erwartet);
}

// "-2.5e3" shows the difference between two types: type 2 keeps the exponent as "E", type 1 blanks
// it and leaves "-2.5 3". A decimal comma becomes a point. "\x81" is "ü" in code page 850.
INSTANTIATE_TEST_SUITE_P(Typen, FeldpruefungTest,
                         ::testing::Values(SFeldfall{"1,5x", 1, "1.5 "}, SFeldfall{"-2.5e3", 2, "-2.5E3"},
                                           SFeldfall{"-2.5e3", 1, "-2.5 3"}, SFeldfall{"12a", 3, "12 "},
                                           SFeldfall{"Last_A", 0, "Last A"}, SFeldfall{"jx", 4, "J "},
                                           SFeldfall{"St\x81tze", 0, "St\x81tze"}, SFeldfall{"q1", 9, "Q "},
                                           SFeldfall{"abc", 10, "   "}));

TEST_F(ImportTest, UeberzaehligeWoerterVerschiebenDieZahlenNicht)
{
    Acadlast(Kopf() + "LF 1\n0 0\nGLEICHLAST\n1.5 kN 2.5\n");
    OrdneLastkarten(LeseLastkarten("ACADLAST.P", 2), SchluesselPunktlager);
    const int typen[] = {0, 1, 1};
    // Card 5 holds the values, after the heading, "LF 1", "0 0" and "GLEICHLAST". "kN" must not
    // use up the second number field, or 2.5 would be lost.
    ZerlegeKarten(5, 1, 2, typen);
    EXPECT_EQ(Import.felder[1][1].wert, 1.5f);
    EXPECT_EQ(Import.felder[1][2].wert, 2.5f);
    EXPECT_TRUE(IstUngerade(3));
    EXPECT_FALSE(IstUngerade(4));
    EXPECT_FALSE(IstUngerade(0));
}

} // namespace
