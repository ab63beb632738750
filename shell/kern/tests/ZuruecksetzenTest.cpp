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

class ZuruecksetzenTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        v = Position(CTestposition::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25), "WAND");
    }
    static std::string Satz(std::uint32_t zeit, std::int32_t wort, const std::string& text)
    {
        Protokollsatz s;
        s.zeit = zeit;
        s.zweitesWort = wort;
        s.text = text;
        return Protokollbytes(s);
    }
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
        param[108] = 1;
        Schreibe(v + "PARAM00.WAND", param);
        for (const char* n : {"EZERO01.WAND", "W301.WAND", "RPKT13.TXT", "MATRIX.WAND", "D3", "D4", "D1.TXT",
                              "D2.TXT", "D2LOG", "ECHO_L.WAND", "PL01.WAND", "KNOTEN2LF1"})
            Schreibe(v + n, "x");
        std::filesystem::create_directory(v + "D");
        Schreibe(daten + "OPFER", "bleibt");
        const std::string d1 = "              D1                                          Netz\r\n";
        const std::string d2 = "              D2                                          Lastf\xe4lle\r\n";
        zeilenD1D2 = d1 + d2;
        Schreibe(v + "DATEIEN", d1 + d2 + "              D3          Ergebnisse\r\n" +
                                    "              D4          Ergebnisse\r\n" + "              D/../../OPFER  x\r\n" +
                                    "              D\r\n");
        Schreibe(v + "LASTD", Int16(4));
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
    const auto vorher = Baum(daten);
    SetzePositionZurueck(true);
    auto erwartet = vorher;
    for (const char* n : {"EZERO01.WAND", "W301.WAND", "RPKT13.TXT", "MATRIX.WAND", "D3", "D4", "D2LOG"})
        erwartet.erase(std::string("ZOZEVAVWAND/") + n);
    EXPECT_EQ(Baum(daten), erwartet);
    EXPECT_EQ(Text(daten + "OPFER"), "bleibt");
    EXPECT_TRUE(std::filesystem::is_directory(v + "D"));
    EXPECT_EQ(Text(v + "DATEIEN"), zeilenD1D2);
    EXPECT_EQ(Text(v + "LASTD"), Int16(2));
    const auto d = Diary();
    EXPECT_EQ(d.LFGeaendert[1], 1);
    EXPECT_EQ(d.LFGeaendert[2], 1);
    EXPECT_EQ(d.SatzBerechnet[1][3], 0);
    EXPECT_EQ(d.SatzBerechnet[2][3], 0);
    EXPECT_EQ(d.SatzBerechnet[1][2], 1);
    EXPECT_EQ(d.LFNr[2], 5);
    const std::string t = Text(v + "TTABLE");
    ASSERT_EQ(t.size(), 5U * 92U);
    EXPECT_EQ(t.substr(0, 92), Satz(1, 0, "eins"));
    EXPECT_EQ(t.substr(92, 92), Satz(3, 0, "drei"));
    EXPECT_EQ(t.substr(3 * 92, 92), Satz(5, 0, "f\xfcnf"));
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
    for (const char* n : {"EZERO012.WAND", "ASG012.TXT", "W12012.WAND", "SINFO12.WAND"})
        Schreibe(v + n, "x");
    SetzePositionZurueck(true);
    for (const char* n : {"EZERO012.WAND", "ASG012.TXT", "W12012.WAND", "SINFO12.WAND"})
        EXPECT_FALSE(DateiVorhanden(v + n)) << n;
}

TEST_F(ZuruecksetzenTest, PlotsNurInDerPosition)
{
    Schreibe(v + "NEXTPLOT.WAND", Int16(3));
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

TEST_F(ZuruecksetzenTest, ListentokenUndNamen)
{
    EXPECT_EQ(Listentoken("   xx D12  Text\r\n", 'D'), "D12");
    EXPECT_EQ(Listentoken("   D2.TXT\n", 'D'), "D2.TXT");
    EXPECT_EQ(Listentoken("  Text ohne\n", 'D'), "");
    EXPECT_FALSE(EntfernbarerName("D/../X"));
    EXPECT_FALSE(EntfernbarerName(".."));
    EXPECT_FALSE(EntfernbarerName(""));
    EXPECT_TRUE(EntfernbarerName("D3"));
}

} // namespace
