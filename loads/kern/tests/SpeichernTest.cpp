// Storing a load case: the group of files, the directory, LAST, the listing
// D2.TXT with DATEIEN and its log, the keyword echo, LASTD, and the refusals
// that leave every file as it was.
#include "Lasttesthilfen.h"

#include "Lastecho.h"
#include "Lastfaelle.h"
#include "Liste.h"
#include "Speichern.h"

#include <sys/stat.h>

using namespace last;

namespace {

class SpeichernTest : public LastTest {
protected:
    SpeichernTest()
    {
        SchreibePosition(PositionP());
        EXPECT_TRUE(Starte());
    }

    // The uniform load as the load editor's command sets it: header, the
    // file Gleichlast and the area load of every element.
    void Gleichlast(double gx, double gy)
    {
        Lastfallkopf.GleichlastVorhanden = 1;
        Lastfallkopf.gx = gx;
        Lastfallkopf.gy = gy;
        Bytes b;
        CBinaerSchreiber s(b);
        s.F64(gx);
        s.F64(gy);
        SchreibeDateiAtomar(Pos() + "Gleichlast", b);
        for (int e = 1; e <= AnzElemente; ++e) {
            Elementlasten[e].flaechenlast[1] = gx;
            Elementlasten[e].flaechenlast[2] = gy;
        }
    }

    int Speichere(int n, const std::string& titel = "")
    {
        SetzeNummer(n);
        Lastfallkopf.Titel = titel;
        return SpeichereLastfall();
    }

    std::vector<std::int16_t> Log(const char* name) const
    {
        const Bytes b = Inhalt(Pos() + name);
        std::vector<std::int16_t> n;
        for (std::size_t i = 0; i + 1 < b.size(); i += 2)
            n.push_back(I16Bei(b, i));
        return n;
    }

    static std::string Feld(const Bytes& b, std::size_t k)
    {
        return std::string(reinterpret_cast<const char*>(b.data()) + 81 * k);
    }
};

// Case 1 "Wind aus Süd" with a uniform load of 2.5 kN/m² downwards over the
// 8 m² plate: V = -20 kN.
TEST_F(SpeichernTest, LastfallMitGleichlastInAllenDateien)
{
    Gleichlast(0.0, -2.5);
    ASSERT_EQ(Speichere(1, "Wind aus Süd"), 1);
    EXPECT_TRUE(plattform.meldungen.empty());

    const Bytes pl = Inhalt(Pos() + "PL01.P");
    ASSERT_EQ(pl.size(), 248u);
    EXPECT_EQ(I16Bei(pl, 2), 1);
    EXPECT_EQ(pl[16], 1);
    EXPECT_EQ(DoubleBei(pl, 28), -2.5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pl.data()) + 84), "01");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pl.data()) + 165), "Wind aus S\xFC" "d");

    const Bytes diary = Inhalt(Pos() + "DIARY.P");
    ASSERT_EQ(diary.size(), 1322u);
    EXPECT_EQ(I16Bei(diary, 0), 1);
    EXPECT_EQ(I16Bei(diary, 24), 1);

    const std::string d2 = Text(Pos() + "D2.TXT");
    EXPECT_NE(d2.find(" Lastfall 1 : Wind aus S\xFC" "d\n"), std::string::npos);
    EXPECT_TRUE(EnthaeltZeile(d2, " Eigengewicht: g_x = 0.00 kN/m2 g_y = -2.50 kN/m2 H = 0.00 kN V = -20.00 kN"));
    EXPECT_TRUE(EnthaeltZeile(d2, "     Summe H = 0.00 kN   Summe V = -20.00 kN"));
    EXPECT_EQ(d2.rfind(" " + std::string(74, '-') + "\n", 0), 0u);

    const std::string echo = Text(Pos() + "ECHO_L.P");
    EXPECT_EQ(echo, "LASTF\x8E" "LLE\nLF 1\n0 0\nTITEL\nWind aus S\x81" "d\nGLEICHLAST\n   0.000   -2.500\n");

    const std::string dateien = Text(Pos() + "DATEIEN");
    const std::string zeile = std::string(14, ' ') + "D2" + std::string(48, ' ') + "Lastf\xE4lle" + std::string(7, ' ');
    EXPECT_EQ(zeile.size(), 80u);
    EXPECT_TRUE(EnthaeltZeile(dateien, zeile));

    EXPECT_EQ(I16Bei(Inhalt(Pos() + "LASTD"), 0), 2);
    EXPECT_TRUE(DateiVorhanden(Pos() + "MACRO01.P"));
    EXPECT_EQ(Inhalt(Pos() + "MACRO01.P").size(), 0u);
    EXPECT_FALSE(DateiVorhanden(Pos() + "SOURCE01.P"));

    const Bytes lastDatei = Inhalt(arbeit + "LAST");
    ASSERT_EQ(lastDatei.size(), 4u * 81u);
    EXPECT_EQ(Feld(lastDatei, 0), "01");
    EXPECT_EQ(Feld(lastDatei, 1), ".P");
    EXPECT_EQ(Feld(lastDatei, 2), "");
    EXPECT_EQ(Feld(lastDatei, 3), "00");
    EXPECT_EQ(Listenname, "D2");
    EXPECT_EQ(last::Eps, 1e-6);
    EXPECT_EQ(::Eps, 1e-6);

    // The second store names the listing as the first one chose it.
    ASSERT_EQ(Speichere(1, "Wind aus Süd"), 1);
    EXPECT_EQ(Feld(Inhalt(arbeit + "LAST"), 2), "D2");
    EXPECT_EQ(Listenname, "D2.TXT");
    EXPECT_EQ(Text(Pos() + "DATEIEN"), dateien);
}

// store, start-up load, store: the files come out byte for byte (the
// directory marks the case as stored again unless it was listed before).
TEST_F(SpeichernTest, SpeichernLadenSpeichernGibtDieselbenBytes)
{
    for (bool vorherGelistet : {false, true}) {
        SCOPED_TRACE(vorherGelistet);
        // a position without stored cases (a header without a directory
        // would be listed again)
        EntferneDatei(Pos() + "DIARY.P");
        for (const char* n : {"D2.TXT", "ECHO_L.P", "D2LOG", "D2LOGW", "PL01.P"})
            EntferneDatei(Pos() + n);
        ASSERT_TRUE(Starte());
        Gleichlast(0.5, -2.5);
        Elementlasten[4].kantenlast[2][1] = 5.0;
        Knotenlasten[15].knotenlast[2] = -20.0;
        Lastfallkopf.AnzPunktlasten = 1;
        Punktlasten[1] = {4.0f, 2.0f, 0.0f, -1.0f};
        Punktlastnamen[1] = "Last";
        ASSERT_EQ(Speichere(1, "Wind aus Süd"), 1);
        if (vorherGelistet) {
            ASSERT_EQ(Speichere(1, "Wind aus Süd"), 1);
        }
        // the solver's reactions in the node records
        Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
        k2[48] = 0x40;
        k2[72 * 5 + 55] = 0xC0;
        SchreibeDateiAtomar(Pos() + "KNOTEN2LF1", k2);
        std::map<std::string, Bytes> vorher;
        for (const char* n : {"KNOTEN2LF1", "ELEMENTE2LF1", "PL01.P", "D2.TXT", "ECHO_L.P", "DIARY.P", "SOURCE01.P",
                              "SOUTXT01.P"})
            vorher[n] = Inhalt(Pos() + n);

        ASSERT_TRUE(Starte());
        ASSERT_EQ(SpeichereLastfall(), 1);
        for (const auto& [n, b] : vorher) {
            if (std::string(n) == "DIARY.P" && !vorherGelistet) {
                Bytes d = Inhalt(Pos() + n);
                EXPECT_EQ(d[223], 1);
                d[223] = 0;
                EXPECT_EQ(d, b);
            } else {
                EXPECT_EQ(Inhalt(Pos() + n), b) << n;
            }
        }
        EXPECT_TRUE(plattform.meldungen.empty());
    }
}

TEST_F(SpeichernTest, NeueNummerWirdAngehaengtGespeicherteMarkiert)
{
    ASSERT_EQ(Speichere(1), 1);
    ASSERT_EQ(Speichere(3), 1);
    ASSERT_EQ(Speichere(5), 1);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 3);
    EXPECT_EQ(LFVerzeichnis.LFNr[3], 5);
    EXPECT_EQ(LFVerzeichnis.LFGeaendert[3], 0);
    ASSERT_EQ(Speichere(3), 1);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 3);
    EXPECT_EQ(LFVerzeichnis.LFGeaendert[2], 1);
    const Bytes diary = Inhalt(Pos() + "DIARY.P");
    EXPECT_EQ(diary[222 + 2], 1);
}

// Stores 1, 2, 1: the log keeps the order of first stores; case 1's block is
// replaced in front of block 2 and the separator above block 2 goes with it.
TEST_F(SpeichernTest, ErneutGespeicherterBlockWirdAnSeinerStelleErsetzt)
{
    ASSERT_EQ(Speichere(1, "eins"), 1);
    ASSERT_EQ(Speichere(2, "zwei"), 1);
    EXPECT_EQ(Log("D2LOGW"), (std::vector<std::int16_t>{2, 1, 2}));
    const std::string striche = " " + std::string(74, '-');
    EXPECT_NE(Text(Pos() + "D2.TXT").find(striche + "\n Lastfall 2 : zwei\n"), std::string::npos);
    ASSERT_EQ(Speichere(1, "EINS"), 1);
    EXPECT_EQ(Log("D2LOGW"), (std::vector<std::int16_t>{2, 1, 2}));
    EXPECT_EQ(Log("D2LOG"), (std::vector<std::int16_t>{2, 1, 2}));
    const std::string d2 = Text(Pos() + "D2.TXT");
    const auto eins = d2.find(" Lastfall 1 : EINS\n");
    const auto zwei = d2.find(" Lastfall 2 : zwei\n");
    ASSERT_NE(eins, std::string::npos);
    ASSERT_NE(zwei, std::string::npos);
    EXPECT_LT(eins, zwei);
    EXPECT_EQ(d2.find("eins"), std::string::npos);
    EXPECT_EQ(d2.find(striche + "\n Lastfall 2 : zwei\n"), std::string::npos);
    const std::string echo = Text(Pos() + "ECHO_L.P");
    EXPECT_LT(echo.find("EINS"), echo.find("zwei"));
    EXPECT_EQ(echo.find("eins"), std::string::npos);
}

TEST_F(SpeichernTest, MarkeVonFallEinsTrifftNichtFallZwoelf)
{
    ASSERT_EQ(Speichere(12, "zwoelf"), 1);
    ASSERT_EQ(Speichere(1, "eins"), 1);
    ASSERT_EQ(Speichere(10, "zehn"), 1);
    ASSERT_EQ(Speichere(1, "EINS"), 1);
    const std::string d2 = Text(Pos() + "D2.TXT");
    EXPECT_NE(d2.find(" Lastfall 12 : zwoelf\n"), std::string::npos);
    EXPECT_NE(d2.find(" Lastfall 10 : zehn\n"), std::string::npos);
    EXPECT_NE(d2.find(" Lastfall 1 : EINS\n"), std::string::npos);
    const std::string echo = Text(Pos() + "ECHO_L.P");
    EXPECT_NE(echo.find("LF 12\n0 0\nTITEL\nzwoelf\n"), std::string::npos);
    EXPECT_NE(echo.find("LF 10\n0 0\nTITEL\nzehn\n"), std::string::npos);
    EXPECT_NE(echo.find("LF 1\n0 0\nTITEL\nEINS\n"), std::string::npos);
    EXPECT_EQ(echo.find("eins"), std::string::npos);
}

// A title that reads like a block start does not end the block in the echo.
TEST_F(SpeichernTest, TitelLfFuenfIstKeinBlockanfang)
{
    ASSERT_EQ(Speichere(1, "LF 5"), 1);
    ASSERT_EQ(Speichere(5, "fuenf"), 1);
    ASSERT_EQ(Speichere(5, "FUENF"), 1);
    const std::string echo = Text(Pos() + "ECHO_L.P");
    EXPECT_EQ(echo, "LASTF\x8E" "LLE\nLF 1\n0 0\nTITEL\nLF 5\nLF 5\n0 0\nTITEL\nFUENF\n");
}

TEST_F(SpeichernTest, EchoEinerLinienlast)
{
    Lastfallkopf.AnzLinienlasten = 1;
    Linienlasten[1] = {};
    Linienlasten[1].x_nach = 2.0f;
    Linienlasten[1].px_links = 1.0f;
    Linienlasten[1].px_rechts = 3.0f;
    Linienlastnamen[1] = "A";
    ASSERT_EQ(Speichere(1, ""), 1);
    EXPECT_EQ(Text(Pos() + "ECHO_L.P"), "LASTF\x8E" "LLE\nLF 1\n0 1\nTITEL\n\nLINIENLASTEN\n1 A\n"
                                         "   0.000    0.000    2.000    0.000    1.000    0.000    3.000    0.000\n");
    // Without boundary segments the line load is not divided.
    const Bytes lload = Inhalt(Pos() + "LLOAD01.P");
    ASSERT_EQ(lload.size(), 228u);
    EXPECT_EQ(DoubleBei(lload, 32 + 8), 3.0);  // px[1] = px_rechts
    EXPECT_EQ(I16Bei(lload, 224), 0);
    const std::string d2 = Text(Pos() + "D2.TXT");
    EXPECT_TRUE(EnthaeltZeile(d2, "  1   0.00   0.00   2.00   0.00   2.00 p_x:    1.00     3.00  H = 4.00 kN"));
    EXPECT_TRUE(EnthaeltZeile(d2, "     Summe H = 4.00 kN   Summe V = 0.00 kN"));
}

TEST_F(SpeichernTest, LinienlastDerLaengeNullWirdGemeldetUndGespeichert)
{
    Lastfallkopf.AnzLinienlasten = 1;
    Linienlasten[1] = {};
    ASSERT_EQ(Speichere(1), 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Linienlast 1 hat die Länge 0.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Hinweis");
    EXPECT_TRUE(DateiVorhanden(Pos() + "LLOAD01.P"));
}

TEST_F(SpeichernTest, EinzelkraefteImBlock)
{
    Lastfallkopf.AnzPunktlasten = 2;
    Punktlasten[1] = {1.0f, 2.0f, 3.0f, -4.0f};
    Punktlasten[2] = {0.5f, 0.5f, 1.0f, 0.0f};
    Punktlastnamen[2] = "Stütze";
    ASSERT_EQ(Speichere(1), 1);
    const std::string d2 = Text(Pos() + "D2.TXT");
    EXPECT_TRUE(EnthaeltZeile(d2, "  1         1.00        2.00        3.00       -4.00"));
    EXPECT_TRUE(EnthaeltZeile(d2, "  2 St\xFCtze"));
    EXPECT_TRUE(EnthaeltZeile(d2, "            0.50        0.50        1.00        0.00"));
    EXPECT_TRUE(EnthaeltZeile(d2, "     Summe H = 4.00 kN   Summe V = -4.00 kN"));
    const Bytes soutxt = Inhalt(Pos() + "SOUTXT01.P");
    ASSERT_EQ(soutxt.size(), 162u);
    EXPECT_EQ(soutxt[0], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(soutxt.data()) + 81), "St\xFCtze");
}

// A folder where PL01.P should go: the message, result 0, and no file of
// the case changed.
TEST_F(SpeichernTest, NichtSchreibbareDateiAendertNichts)
{
    ASSERT_EQ(Speichere(2), 1);
    const Bytes diary = Inhalt(Pos() + "DIARY.P");
    const std::string d2 = Text(Pos() + "D2.TXT");
    ASSERT_EQ(mkdir((Pos() + "PL01.P").c_str(), 0755), 0);
    Elementlasten[1].flaechenlast[1] = 1.0;
    EXPECT_EQ(Speichere(1), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pos() + "PL01.P kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(Inhalt(Pos() + "DIARY.P"), diary);
    EXPECT_EQ(Text(Pos() + "D2.TXT"), d2);
    EXPECT_FALSE(DateiVorhanden(Pos() + "ELEMENTE2LF1"));
    EXPECT_FALSE(DateiVorhanden(Pos() + "KNOTEN2LF1"));
    EXPECT_FALSE(DateiVorhanden(Pos() + "MACRO01.P"));
    EXPECT_EQ(LFVerzeichnis.AnzLF, 1);
    EXPECT_EQ(Log("D2LOGW"), (std::vector<std::int16_t>{1, 2}));
}

// The file Gleichlast is the uniform load of case 1: a store of case 1
// writes it from the header whatever the file held before (here a stale
// value, then a damaged file), and removes it when the case has none; a
// store of another case leaves it alone; a folder in its place stops the
// store of case 1 like any file of the case.
TEST_F(SpeichernTest, GleichlastFolgtDemKopfVonFallEins)
{
    Gleichlast(0.5, -2.5);
    SchreibeDateiAtomar(Pos() + "Gleichlast", Bytes(16, 0));
    ASSERT_EQ(Speichere(1), 1);
    Bytes g = Inhalt(Pos() + "Gleichlast");
    ASSERT_EQ(g.size(), 16u);
    EXPECT_EQ(DoubleBei(g, 0), 0.5);
    EXPECT_EQ(DoubleBei(g, 8), -2.5);

    // 1e300 kN/m² is finite, but no float: the start refuses such a file
    Bytes schaden;
    CBinaerSchreiber s(schaden);
    s.F64(1e300);
    s.F64(0.0);
    SchreibeDateiAtomar(Pos() + "Gleichlast", schaden);
    ASSERT_EQ(Speichere(1), 1);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);

    Lastfallkopf.gy = -7.0;
    ASSERT_EQ(Speichere(2), 1);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);

    Lastfallkopf.GleichlastVorhanden = 0;
    ASSERT_EQ(Speichere(1), 1);
    EXPECT_FALSE(DateiVorhanden(Pos() + "Gleichlast"));
    EXPECT_TRUE(plattform.meldungen.empty());

    Lastfallkopf.GleichlastVorhanden = 1;
    ErzeugeVerzeichnis(Pos() + "Gleichlast");
    const Bytes pl = Inhalt(Pos() + "PL01.P");
    EXPECT_EQ(Speichere(1), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pos() + "Gleichlast kann nicht angelegt werden.");
    EXPECT_EQ(Inhalt(Pos() + "PL01.P"), pl);
}

// The question before the input is stored as case 1: only when case 1 is
// stored (listed, or its header on disk though the directory lost it) and
// the current number is not 1; a new case without a number is named so.
TEST_F(SpeichernTest, FrageNurWennEinGespeicherterLastfallEinsErsetztWird)
{
    const std::string rest = " wird als Lastfall 1 gespeichert, denn berechnet wird der Lastfall 1. Dabei ersetzt "
                             "sie die gespeicherten Lasten des Lastfalls 1. Sollen sie überschrieben werden?";
    SetzeNummer(2);
    EXPECT_TRUE(DarfAlsLastfallEinsSpeichern());
    ASSERT_EQ(Speichere(1), 1);
    EXPECT_TRUE(DarfAlsLastfallEinsSpeichern());
    EXPECT_TRUE(plattform.meldungen.empty());

    SetzeNummer(0);
    LFNeu = 1;
    EXPECT_FALSE(DarfAlsLastfallEinsSpeichern());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Eingabe des neuen Lastfalls" + rest);

    LFVerzeichnis = Lastfallverzeichnis{};
    SetzeNummer(3);
    LFNeu = 0;
    plattform.antworten.push_back(Antwort::Ja);
    EXPECT_TRUE(DarfAlsLastfallEinsSpeichern());
    ASSERT_EQ(plattform.meldungen.size(), 2u);
    EXPECT_EQ(plattform.meldungen[1].text, "Die Eingabe des Lastfalls 3" + rest);
    EntferneDatei(Pos() + "PL01.P");
    EXPECT_TRUE(DarfAlsLastfallEinsSpeichern());
    EXPECT_EQ(plattform.meldungen.size(), 2u);
}

TEST_F(SpeichernTest, HundertsterLastfallWirdAbgewiesen)
{
    for (int n = 1; n <= 99; ++n)
        LFVerzeichnis.LFNr[n] = static_cast<std::int16_t>(n);
    LFVerzeichnis.AnzLF = 99;
    ASSERT_EQ(Speichere(50), 1);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 99);
    const Bytes diary = Inhalt(Pos() + "DIARY.P");
    EXPECT_EQ(Speichere(100), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Es können höchstens 99 Lastfälle gespeichert werden.");
    EXPECT_EQ(Inhalt(Pos() + "DIARY.P"), diary);
    EXPECT_FALSE(DateiVorhanden(Pos() + "PL0100.P"));
    EXPECT_FALSE(DateiVorhanden(Pos() + "KNOTEN2LF100"));
}

TEST_F(SpeichernTest, ZuVieleLastenWerdenNichtGespeichert)
{
    for (int fall = 0; fall < 2; ++fall) {
        LoescheLastfall();
        if (fall == 0) {
            Lastfallkopf.AnzPunktlasten = 51;
        } else {
            Lastfallkopf.RandlastenVorhanden = 1;
            Lastfallkopf.AnzRandlasten = 1;
            Randlasten[1].Rand = 43;
            Randlasten[1].Abschnitt = 1;
        }
        EXPECT_EQ(Speichere(1), 0) << fall;
    }
    EXPECT_EQ(plattform.meldungen.size(), 2u);
    EXPECT_FALSE(DateiVorhanden(Pos() + "PL01.P"));
}

TEST_F(SpeichernTest, NummerAusserhalbDesVerzeichnissesWirdAbgewiesen)
{
    for (int n : {0, 100, -3}) {
        EXPECT_EQ(Speichere(n), 0) << n;
    }
    EXPECT_EQ(plattform.meldungen.size(), 3u);
    EXPECT_FALSE(DateiVorhanden(Pos() + "DIARY.P"));
}

// The listing removed by hand: the next store lists the case again.
TEST_F(SpeichernTest, FehlenderBlockWirdAngehaengt)
{
    ASSERT_EQ(Speichere(1, "eins"), 1);
    EntferneDatei(Pos() + "D2.TXT");
    EntferneDatei(Pos() + "ECHO_L.P");
    ASSERT_EQ(Speichere(1, "eins"), 1);
    EXPECT_NE(Text(Pos() + "D2.TXT").find(" Lastfall 1 : eins\n"), std::string::npos);
    EXPECT_EQ(Text(Pos() + "ECHO_L.P"), "LASTF\x8E" "LLE\nLF 1\n0 0\nTITEL\neins\n");
}

TEST_F(SpeichernTest, ListeMitCrLfWirdGelesen)
{
    ASSERT_EQ(Speichere(1, "eins"), 1);
    ASSERT_EQ(Speichere(2, "zwei"), 1);
    std::string d2 = Text(Pos() + "D2.TXT");
    std::string crlf;
    for (char c : d2)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    SchreibeDateiAtomar(Pos() + "D2.TXT", crlf);
    ASSERT_EQ(Speichere(1, "eins"), 1);
    // The separator above block 2 goes with the replaced block 1.
    const std::string striche = " " + std::string(74, '-') + "\n";
    d2.erase(d2.find(striche + " Lastfall 2"), striche.size());
    EXPECT_EQ(Text(Pos() + "D2.TXT"), d2);
    const std::string neu = Text(Pos() + "D2.TXT");
    EXPECT_EQ(neu.find('\r'), std::string::npos);
    EXPECT_NE(neu.find(" Lastfall 2 : zwei\n"), std::string::npos);
}

} // namespace

namespace {

// One boundary of four segments of 1 m with one element side each (filled
// by hand: no part of the program fills the segment table).
class RandabschnittTest : public SpeichernTest {
protected:
    RandabschnittTest()
    {
        AnzRaender = 1;
        AnzAbschnitte[1] = 4;
        for (int j = 1; j <= 4; ++j) {
            Randabschnitte[1][j] = {static_cast<float>(j - 1), 0.0f, static_cast<float>(j), 0.0f, 1.0f, 1, 2};
        }
    }
};

// Mean side 1 m: a line load of 2 m gets ceil(0.6 * 2) = 2 pieces, the
// loads at the division points on the straight line between its ends.
TEST_F(RandabschnittTest, LinienlastenWerdenNachDerRandteilungGeteilt)
{
    Lastfallkopf.AnzLinienlasten = 2;
    Linienlasten[1] = {};
    Linienlasten[1].x_nach = 2.0f;
    Linienlasten[1].px_links = 1.0f;
    Linienlasten[1].px_rechts = 3.0f;
    Linienlasten[1].py_rechts = -4.0f;
    Linienlasten[2] = {};
    Linienlasten[2].y_nach = 30.0f;  // 18 pieces, at most 10
    ASSERT_EQ(Speichere(1), 1);
    const Linienlastsatz& l = Linienlasten[1];
    EXPECT_EQ(l.AnzTeile, 2);
    EXPECT_EQ(l.ErsterPunkt, 1);
    EXPECT_DOUBLE_EQ(l.px[1], 1.0);
    EXPECT_DOUBLE_EQ(l.px[2], 2.0);
    EXPECT_DOUBLE_EQ(l.px[3], 3.0);
    EXPECT_DOUBLE_EQ(l.py[2], -2.0);
    EXPECT_DOUBLE_EQ(l.py[3], -4.0);
    EXPECT_EQ(Linienlasten[2].AnzTeile, 10);
    EXPECT_EQ(Linienlasten[2].ErsterPunkt, 3);
    EXPECT_EQ(Lastfallkopf.AnzTeilpunkte, 12);
    EXPECT_EQ(I16Bei(Inhalt(Pos() + "PL01.P"), 6), 12);
    double mittel = 0.0, proMeter = 0.0;
    ASSERT_TRUE(MittlereRandteilung(mittel, proMeter));
    EXPECT_DOUBLE_EQ(mittel, 1.0);
}

// A force load of 1 kN/m rising to 2 kN/m along segment 2 (1 m):
// H = 1.5 kN; the state of segment 3 (kind 2, no load) is cleared.
TEST_F(RandabschnittTest, RandlastInListeEchoUndMacro)
{
    Lastfallkopf.RandlastenVorhanden = 1;
    Lastfallkopf.AnzRandlasten = 1;
    Randlastsatz& r = Randlasten[1];
    r = {};
    r.Rand = 1;
    r.Abschnitt = 2;
    r.Typ = TypKraefte;
    r.x_Anfang = 1.0f;
    r.x_Ende = 2.0f;
    r.rx = r.ry = 1;
    Randabschnittszustand& z = Randabschnittszustaende[1][2];
    z.Typ = TypKraefte;
    z.x_Anfang = 1.0f;
    z.x_Ende = 2.0f;
    z.rx = z.ry = 1;
    Randlastnamen[1][2] = "Kante";
    Randabschnittszustaende[1][3].Typ = TypVerschiebungen;
    Randabschnittszustaende[1][3].x_Ende = 5.0f;
    ASSERT_EQ(Speichere(1), 1);

    EXPECT_EQ(Randabschnittszustaende[1][3].Typ, 0);
    EXPECT_EQ(Randabschnittszustaende[1][3].x_Ende, 0.0f);
    const Bytes macro = Inhalt(Pos() + "MACRO01.P");
    ASSERT_EQ(macro.size(), 4u * 24u);
    EXPECT_EQ(I16Bei(macro, 24), TypKraefte);
    EXPECT_EQ(NamensfeldText(Inhalt(Pos() + "ELTXT01.P"), 0), "Kante");
    EXPECT_EQ(Inhalt(Pos() + "ELOAD01.P").size(), 28u);

    const std::string d2 = Text(Pos() + "D2.TXT");
    EXPECT_TRUE(EnthaeltZeile(d2, " L\xE4ngs Abschnitt 2 sind Kr\xE4" "fte (r_x, r_y [kN/m]) vorgeschrieben. (Kante)"));
    EXPECT_TRUE(EnthaeltZeile(d2, " Werte am       Anfang        und        am Ende"));
    EXPECT_TRUE(EnthaeltZeile(d2, "           r_x =      1.000          r_x =      2.000   H = 1.50 kN"));
    EXPECT_TRUE(EnthaeltZeile(d2, "           r_y =      0.000          r_y =      0.000   V = 0.00 kN"));
    EXPECT_TRUE(EnthaeltZeile(d2, "     Summe H = 1.50 kN   Summe V = 0.00 kN"));

    const std::string echo = Text(Pos() + "ECHO_L.P");
    EXPECT_NE(echo.find("RANDLASTEN\n1\n1 2 2 Kante\n"
                        "   1.000    0.000    2.000    0.000    1.000    2.000    0.000    0.000\n"),
              std::string::npos);
}

} // namespace
