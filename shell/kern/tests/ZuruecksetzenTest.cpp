// Resetting a position: the files removed and kept, the load-case directory
// marked as not computed, the listings and plots only with the box, names
// from DATEIEN and PLOTS that leave the position directory, the protocol.

#include "Shelltest.h"

#include "Archiv.h"
#include "FesteUhr.h"
#include "Modellsaetze.h"
#include "Zuruecksetzen.h"

#include <cstdlib>
#include <ctime>

using namespace zel;

namespace {

// Sets up a position named WAND in a temporary data folder, fills it with results, listings, plots
// and input files, and runs SetzePositionZurueck on it. The argument stands for the box: with true
// the listings and plots go too, with false only the computed results. What is left is then
// checked by file name and, for the binary lists, byte by byte. The fixed clock makes the time in
// the new protocol record predictable.
class ZuruecksetzenTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        // The clock says 10:00 local time and k_Zeit is 10:00 UTC, so both agree only when the
        // local zone is UTC. tzset makes the C library take over the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        v = Position(CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25), "WAND");
    }
    static std::string Satz(std::uint32_t zeit, std::int32_t wort, const std::string& text)
    {
        Protokollsatz s;
        s.zeit = zeit;
        s.zweitesWort = wort;
        s.text = text;
        return Protokollbytes(s);
    }
    // Reads the load-case directory back from disk, so the tests see what was stored and not what
    // is in memory.
    Lastfallverzeichnis Diary() const
    {
        Bytes b;
        LeseDatei(v + "DIARY.WAND", b);
        Lastfallverzeichnis d;
        CBinaerLeser l(b);
        LeseSatz(l, d);
        return d;
    }
    // The position of the example: two load cases, set 3, one boundary,
    // listings D1 to D4 and two names that point elsewhere.
    void Wand()
    {
        Lastfallverzeichnis d;
        d.AnzLF = 2;
        d.AnzSaetze = 1;
        // Set 3 stands in slot 1 of SatzNr. SatzBerechnet is indexed by the running load case
        // first and the set number second, so [2][3] is the second load case (number 5) in set 3.
        d.SatzNr[1] = 3;
        d.LFNr[1] = 1;
        d.LFNr[2] = 5;
        d.SatzBerechnet[1][3] = 1;
        d.SatzBerechnet[2][3] = 1;
        d.SatzBerechnet[1][2] = 1;  // a set not listed: untouched
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, d);
        ASSERT_TRUE(SchreibeDateiAtomar(v + "DIARY.WAND", b));
        std::string param(236, '\0');
        // The number of boundaries is a 16-bit value at byte 108, low byte first, so this single
        // byte gives 1. Together with set 3 it leads to the name RPKT13: boundary 1, set 3.
        param[108] = 1;
        Schreibe(v + "PARAM00.WAND", param);
        for (const char* n : {"EZERO01.WAND", "W301.WAND", "RPKT13.TXT", "MATRIX.WAND", "D3", "D4", "D1.TXT",
                              "D2.TXT", "D2LOG", "ECHO_L.WAND", "PL01.WAND", "KNOTEN2LF1"})
            Schreibe(v + n, "x");
        // This folder lets the path D/../../OPFER from DATEIEN really resolve: into D, up to the
        // position, up to the data folder. Without it the path would lead nowhere and the check on
        // OPFER would prove nothing.
        std::filesystem::create_directory(v + "D");
        Schreibe(daten + "OPFER", "bleibt");
        const std::string d1 = "              D1                                          Netz\r\n";
        const std::string d2 = "              D2                                          Lastf\xe4lle\r\n";
        zeilenD1D2 = d1 + d2;
        Schreibe(v + "DATEIEN", d1 + d2 + "              D3          Ergebnisse\r\n" +
                                    "              D4          Ergebnisse\r\n" + "              D/../../OPFER  x\r\n" +
                                    "              D\r\n");
        Schreibe(v + "LASTD", Int16(4));
        // The second record has 7 in its second word, the others 0. The reset drops that one and
        // keeps the order of the rest.
        Schreibe(v + "TTABLE", Satz(1, 0, "eins") + Satz(2, 7, "fremd") + Satz(3, 0, "drei") +
                                   Satz(4, 0, "vier") + Satz(5, 0, "f\xfcnf"));
    }
    std::string v;
    std::string zeilenD1D2;
    CFesteUhr uhr{SOrtszeit{2026, 12, 17, 10, 0, 0, 4}};
    static constexpr std::uint32_t k_Zeit = 1797501600U;  // 2026-12-17 10:00:00 UTC
};

TEST_F(ZuruecksetzenTest, WandMitListen)
{
    Wand();
    // The tree is taken before the reset and compared afterwards. This also catches a file that
    // was removed without being expected, or one that was newly created.
    const auto vorher = Baum(daten);
    SetzePositionZurueck(true);
    auto erwartet = vorher;
    for (const char* n : {"EZERO01.WAND", "W301.WAND", "RPKT13.TXT", "MATRIX.WAND", "D3", "D4", "D2LOG"})
        erwartet.erase(std::string("ZOZEVAVWAND/") + n);
    // Only names are compared here: DATEIEN, LASTD and TTABLE change their content in this run,
    // and the trees must still be equal.
    EXPECT_EQ(Baum(daten), erwartet);
    EXPECT_EQ(Text(daten + "OPFER"), "bleibt");
    EXPECT_TRUE(std::filesystem::is_directory(v + "D"));
    // The lines of D1 and D2 stay byte for byte, including the 0xE4 character. The lines with the
    // path and the bare D are gone, though the reset did not touch what they point to.
    EXPECT_EQ(Text(v + "DATEIEN"), zeilenD1D2);
    // The last listing number falls from 4 to 2, as D1 and D2 are the listings that remain.
    EXPECT_EQ(Text(v + "LASTD"), Int16(2));
    const auto d = Diary();
    // Both load cases are marked as changed and lose their computed mark for set 3. The mark for
    // set 2 stays, because set 2 is not in SatzNr.
    EXPECT_EQ(d.LFGeaendert[1], 1);
    EXPECT_EQ(d.LFGeaendert[2], 1);
    EXPECT_EQ(d.SatzBerechnet[1][3], 0);
    EXPECT_EQ(d.SatzBerechnet[2][3], 0);
    EXPECT_EQ(d.SatzBerechnet[1][2], 1);
    EXPECT_EQ(d.LFNr[2], 5);
    const std::string t = Text(v + "TTABLE");
    // Five records of 92 bytes: of the five old ones four remain, and the reset adds one at the
    // end.
    ASSERT_EQ(t.size(), 5U * 92U);
    EXPECT_EQ(t.substr(0, 92), Satz(1, 0, "eins"));
    EXPECT_EQ(t.substr(92, 92), Satz(3, 0, "drei"));
    EXPECT_EQ(t.substr(3 * 92, 92), Satz(5, 0, "f\xfcnf"));
    // The new record is put together by hand, so the check does not lean on Protokollbytes. The
    // time goes in as two 16-bit halves, low half first: 1797501600 gives 45728 and 27427. Four
    // zero bytes for the second word follow, then the text, then zeros up to 92. The literal is
    // split after \xfc because the next letter c would be read as a further hex digit.
    std::string neu = Int16(static_cast<int>(k_Zeit & 0xFFFF)) + Int16(static_cast<int>(k_Zeit >> 16)) +
                      std::string(4, '\0') + "Position zur\xfc" "ckgesetzt.";
    neu.resize(92, '\0');
    EXPECT_EQ(t.substr(4 * 92), neu);
}

TEST_F(ZuruecksetzenTest, OhneHakenBleibenDieListen)
{
    Wand();
    const std::string dateien = Text(v + "DATEIEN");
    SetzePositionZurueck(false);
    // D2LOG goes only with the box set, while W301.WAND below goes either way.
    for (const char* n : {"D3", "D4", "D2LOG"})
        EXPECT_TRUE(DateiVorhanden(v + n)) << n;
    EXPECT_EQ(Text(v + "DATEIEN"), dateien);
    EXPECT_EQ(Text(v + "LASTD"), Int16(4));
    EXPECT_FALSE(DateiVorhanden(v + "W301.WAND"));
    EXPECT_EQ(Diary().LFGeaendert[1], 1);
}

TEST_F(ZuruecksetzenTest, LeerePositionSchreibtNullverzeichnisUndEinenSatz)
{
    SetzePositionZurueck(true);
    // With no load cases there is nothing to mark, yet the directory is written in its full size
    // of 1322 zero bytes.
    EXPECT_EQ(Text(v + "DIARY.WAND"), std::string(1322, '\0'));
    EXPECT_EQ(Text(v + "TTABLE").size(), 92U);
    EXPECT_FALSE(DateiVorhanden(v + "DATEIEN"));
}

TEST_F(ZuruecksetzenTest, ZwoelfFaelleUndLangeNamen)
{
    Lastfallverzeichnis d;
    d.AnzLF = 12;
    d.AnzSaetze = 1;
    d.SatzNr[1] = 12;  // outside the table: no SatzBerechnet, but the names
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, d);
    ASSERT_TRUE(SchreibeDateiAtomar(v + "DIARY.WAND", b));
    // The names carry the running number 12, as no LFNr is set here. In W12012 the set 12 comes
    // first, then the load case as 012; SINFO12 has the set alone.
    for (const char* n : {"EZERO012.WAND", "ASG012.TXT", "W12012.WAND", "SINFO12.WAND"})
        Schreibe(v + n, "x");
    SetzePositionZurueck(true);
    for (const char* n : {"EZERO012.WAND", "ASG012.TXT", "W12012.WAND", "SINFO12.WAND"})
        EXPECT_FALSE(DateiVorhanden(v + n)) << n;
}

TEST_F(ZuruecksetzenTest, PlotsNurInDerPosition)
{
    Schreibe(v + "NEXTPLOT.WAND", Int16(3));
    // The second line would lead out of the position to OPFER, and the third holds no plot name.
    // P2.PLT stands after them to show that bad lines are skipped and do not end the reading.
    Schreibe(v + "PLOTS", "P1.PLT Grundriss\n  P/../../OPFER\n..\nP2.PLT\n");
    Schreibe(v + "P1.PLT", "x");
    Schreibe(v + "P2.PLT", "x");
    Schreibe(daten + "OPFER", "bleibt");
    SetzePositionZurueck(true);
    EXPECT_FALSE(DateiVorhanden(v + "P1.PLT"));
    EXPECT_FALSE(DateiVorhanden(v + "P2.PLT"));
    EXPECT_TRUE(DateiVorhanden(daten + "OPFER"));
    EXPECT_TRUE(DateiVorhanden(v + "PLOTS"));
}

// Names in DATEIEN and PLOTS that are the position's input: the model and
// load-case files, the load-case directory and store, the echoes and
// archives, the lists and the state files stay, named there or not; the
// result listings and plots those lists name still go.
TEST_F(ZuruecksetzenTest, GelisteteEingabedateienBleiben)
{
    const char* const eingabe[] = {
        // model and load-case files
        "PARAMETER", "KNOTEN1", "ELEMENTE1", "FEDER1", "INFO", "KNOTEN2LF1", "ELEMENTE2LF1", "Gleichlast",
        // the load editor's directory and store, the listings D1 and D2
        "DIARY.WAND", "PL01.WAND", "PL012.WAND", "D1", "D2", "D1.TXT", "D2.TXT", "D01", "D2LOGW", "D2NEUD2",
        "LFDEL.WAND", "EINFLUSSPARAMETER",
        // echoes and archives
        "ECHO_G.WAND", "ECHO_L.WAND", "ECHO_S.WAND", "ACADGEO.WAND", "ACADLAST.WAND", "ACADPKT.WAND",
        // lists and state files
        "DATEIEN", "LASTD", "PLOTS", "PLOTS.WAND", "PLOTDIR", "NEXTPLOT.WAND", "PARAM00.WAND", "TTABLE", "STRBIB",
        "PAGENR", "PGRAND.WAND", "POLYGON.WAND", "PCAD", "PVI", "PVI.TXT", "DPFAD", "EXTENSIO.WAND",
    };
    // Real results placed in the same lists as the input names. They show that the input files
    // stay because of their names, not because the lists were ignored.
    const char* const ergebnisse[] = {"D3", "D12", "D4.TXT", "P1", "P7.PLT"};
    std::string liste;
    for (const char* n : eingabe)
        liste += std::string("            ") + n + "   Eingabe\r\n";
    // a name inside a line: the token starts at its letter
    liste += "            XDIARY.WAND\r\n            xPARAMETER\r\n";
    for (const char* n : ergebnisse)
        liste += std::string("            ") + n + "   Ergebnis\r\n";
    for (const char* n : eingabe)
        Schreibe(v + n, "x");
    for (const char* n : ergebnisse)
        Schreibe(v + n, "x");
    // DATEIEN, PLOTS, LASTD and NEXTPLOT.WAND are also among the input names, so the loop above
    // has just filled them with "x". Their real content must be written after it.
    Schreibe(v + "DATEIEN", liste);
    Schreibe(v + "PLOTS", liste);
    Schreibe(v + "LASTD", Int16(12));
    Schreibe(v + "NEXTPLOT.WAND", Int16(8));
    SetzePositionZurueck(true);
    for (const char* n : eingabe)
        EXPECT_TRUE(DateiVorhanden(v + n)) << n;
    for (const char* n : ergebnisse)
        EXPECT_FALSE(DateiVorhanden(v + n)) << n;
}

// The numbered names at the largest counts: 32767 boundaries and
// superposition groups, set 3, one load case. Names of the families whose
// number lies outside, has a leading zero or is missing stay.
TEST_F(ZuruecksetzenTest, NummernfamilienBeiDenGroesstenZahlen)
{
    Lastfallverzeichnis d;
    d.AnzLF = 1;
    d.AnzSaetze = 1;
    d.SatzNr[1] = 3;
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, d);
    ASSERT_TRUE(SchreibeDateiAtomar(v + "DIARY.WAND", b));
    std::string param(236, '\0');
    param.replace(108, 2, Int16(32767));
    Schreibe(v + "PARAM00.WAND", param);
    Schreibe(v + "SUPCOUNT", Int16(32767));
    // RPKT327673 is boundary 32767 and set 3; RPKT327683 would be boundary 32768, one too many.
    // RPKT14 has set 4, which is not listed. The rules differ between families: SSSX01 and the
    // bare SSSX go, SSSX0 stays. BV_S1.WAND1 stays because its ending is not exactly the
    // position's name.
    const struct {
        const char* name;
        bool weg;
    } faelle[] = {
        {"RPKT13.TXT", true},        {"RPKT327673.TXT", true},  {"RPKT327683.TXT", false},
        {"RPKT03.TXT", false},       {"RPKT3.TXT", false},      {"RPKT13.WAND", true},
        {"RPKT327673.WAND", true},   {"RPKT-13.WAND", false},   {"RPKT14.WAND", false},
        {"W_S327673.WAND", true},    {"M_S13.WAND", true},      {"Q_S327683.WAND", false},
        {"BV_S32767.WAND", true},    {"UT_S1.WAND", true},      {"BFED_S32768.WAND", false},
        {"SSSX32767.WAND", true},    {"SSSX01.WAND", true},     {"SSSX0.WAND", false},
        {"SSSX.WAND", true},         {"STPTS3.WAND", true},     {"W301.WAND", true},
        {"BV_S1.WAND1", false},      {"SUPCOUNT", true},        {"SINFOX3.WAND", true},
    };
    // SUPCOUNT already holds the number of groups and must not be overwritten with "x". It is in
    // the table because the reset has to remove it as well.
    for (const auto& f : faelle)
        if (std::string(f.name) != "SUPCOUNT")
            Schreibe(v + f.name, "x");
    // A folder with the name of a result file, which the reset has to leave alone.
    std::filesystem::create_directory(v + "MATRIX.WAND");
    SetzePositionZurueck(true);
    for (const auto& f : faelle)
        EXPECT_EQ(DateiVorhanden(v + f.name), !f.weg) << f.name;
    EXPECT_TRUE(std::filesystem::is_directory(v + "MATRIX.WAND"));
}

TEST_F(ZuruecksetzenTest, ListentokenUndNamen)
{
    // The token starts at the first place where the given capital letter occurs, skipping the
    // "xx", and ends before the next blank or line end. A line without that letter gives an empty
    // token.
    EXPECT_EQ(Listentoken("   xx D12  Text\r\n", 'D'), "D12");
    EXPECT_EQ(Listentoken("   D2.TXT\n", 'D'), "D2.TXT");
    EXPECT_EQ(Listentoken("  Text ohne\n", 'D'), "");
    EXPECT_FALSE(EntfernbarerName("D/../X"));
    EXPECT_FALSE(EntfernbarerName(".."));
    EXPECT_FALSE(EntfernbarerName(""));
    EXPECT_TRUE(EntfernbarerName("D3"));
    for (const char* n : {"D3", "D12", "D3.TXT", "D012"})
        EXPECT_TRUE(Ergebnislistenname(n)) << n;
    // D1 and D2 count as input. The others fail on form: no digits, letters after the digits, an
    // ending other than ".TXT" in capitals, or six digits.
    for (const char* n : {"D1", "D2", "D2.TXT", "D", "D.TXT", "DIARY.WAND", "D2LOG", "D3A", "D3.txt", "D123456"})
        EXPECT_FALSE(Ergebnislistenname(n)) << n;
    // Plots have no reserved numbers, so P0 and P1 are accepted, unlike D1 and D2 among the
    // listings.
    for (const char* n : {"P1", "P0", "P12.PLT"})
        EXPECT_TRUE(Plotdateiname(n)) << n;
    for (const char* n : {"P", "PL01.WAND", "PARAMETER", "P12:", "P1.WAND", "P/../X"})
        EXPECT_FALSE(Plotdateiname(n)) << n;
}

} // namespace
