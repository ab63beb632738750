// Text printing: title line and numbering, pages filled by the measure of a
// recording surface (characters 7 wide, lines 16 high), PAGENR, the listing
// that is missing, the date lines of listing 1, margins, printing into a
// file.

#include "Shelltest.h"

#include "AufzeichnendeZeichenflaeche.h"
#include "FesteUhr.h"
#include "Textdruck.h"

using namespace zel;

namespace {

class TextdruckTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        v = LeerePosition("WAND1");
        // 640 x 480 pixels on 169 x 127 mm: 4 pixels per mm both ways
        flaeche = Druckflaeche(dc, Textdruckeinstellung{});
    }
    static std::string Zeilen(int n, const char* wort = "Zeile")
    {
        std::string t;
        for (int i = 1; i <= n; ++i)
            t += std::string(wort) + " " + std::to_string(i) + "\r\n";
        return t;
    }
    CAufzeichnendeZeichenflaeche dc;
    SDruckflaeche flaeche;
    std::string v;
    CFesteUhr uhr{SOrtszeit{2026, 12, 17, 10, 0, 0, 4}};
};

TEST_F(TextdruckTest, Titelzeilen)
{
    Seitennumerierung n;
    const std::string t = Titelzeile("WAND1", "", Numerierungstext(n));
    EXPECT_EQ(t, " Position WAND1" + std::string(65 - 15, ' ') + "Seite 1\n");
    EXPECT_EQ(t.size(), 73U);
    n.Stil = 2;
    n.Seite = 7;
    n.Blatt = 3;
    EXPECT_EQ(Titelzeile("WAND1", "", Numerierungstext(n)),
              " Position WAND1" + std::string(56 - 15, ' ') + "Blatt 3  Seite 7\n");
    n.Stil = 9;
    EXPECT_EQ(Numerierungstext(n), "Seite 7\n");
    EXPECT_EQ(Titelzeile("W", "17.12.2026", "Seite 1\n"), " Position W  17.12.2026" + std::string(65 - 23, ' ') + "Seite 1\n");
    EXPECT_EQ(Strichzeile(), " " + std::string(71, '-') + "\n");
}

TEST_F(TextdruckTest, RaenderNullZaehltAlsEinMillimeter)
{
    EXPECT_EQ(flaeche.links, 20 * 4);
    EXPECT_EQ(flaeche.oben, 10 * 4);
    Textdruckeinstellung e;
    e.LinkerRand = "0";
    e.ObererRand = "0";
    const SDruckflaeche f = Druckflaeche(dc, e);
    EXPECT_EQ(f.links, 4);
    EXPECT_EQ(f.oben, 4);
    EXPECT_EQ(f.rechts, 640);
    EXPECT_EQ(f.unten, 480);
}

// The largest margins and font size DRUCKER1.INI may hold: margins that
// lie beyond the page, as many pages as lines, and no overflow on the way.
TEST_F(TextdruckTest, GroessteRaenderUndSchrift)
{
    Textdruckeinstellung e;
    e.LinkerRand = "2147483647";
    e.ObererRand = "-2147483647";
    const SDruckflaeche f = Druckflaeche(dc, e);
    EXPECT_GT(f.links, f.rechts);
    EXPECT_LT(f.oben, -f.unten);
    e.ObererRand = "2147483647";
    const SDruckflaeche g = Druckflaeche(dc, e);
    EXPECT_GT(g.oben, g.unten);
    std::vector<std::string> zeilen{"a", "b", "c"};
    EXPECT_EQ(BaueTextdateidruck(dc, g, zeilen).size(), 3U);
    EXPECT_LT(Schrifthoehe(dc, 2147483647), 0);
    EXPECT_GT(Schrifthoehe(dc, -2147483647), 0);
}

TEST_F(TextdruckTest, SeitenNachDemMassUndPagenr)
{
    // a page from y = 40 is full when 40 + 16 x lines reaches 480: 28 lines,
    // the title, the dashes and 26 lines of the listing
    Schreibe(v + "D1.TXT", Zeilen(60));
    const SErgebnisdruck d = BaueErgebnisdruck(dc, flaeche, {1});
    ASSERT_TRUE(d.vollstaendig);
    ASSERT_EQ(d.seiten.size(), 3U);
    EXPECT_EQ(d.seiten[0].text.substr(0, 73), " Position WAND1" + std::string(50, ' ') + "Seite 1\n");
    EXPECT_EQ(d.seiten[1].text.substr(65, 8), "Seite 2\n");
    EXPECT_NE(d.seiten[0].text.find("Zeile 26\n"), std::string::npos);
    EXPECT_EQ(d.seiten[0].text.find("Zeile 27\n"), std::string::npos);
    EXPECT_EQ(d.seiten[1].text.find(" Position"), 0U);
    SchliesseErgebnisdruckAb(d);
    EXPECT_EQ(Text(v + "PAGENR"), Int16s({5, 5, 0, 0}));
    // drawn as measured: the last text row of page 1 lies above the bottom
    ZeichneDruckseite(dc, flaeche, d.seiten[0]);
    ASSERT_EQ(dc.befehle.size(), 28U);
    EXPECT_EQ(dc.befehle.back().logisch[0], (SPunkt{80, 40 + 27 * 16}));
}

TEST_F(TextdruckTest, VolleSeiteAmEndeGibtKeineLeereSeite)
{
    // 26 lines fill page 1 exactly: no second page without body lines
    Schreibe(v + "D1.TXT", Zeilen(26));
    EXPECT_EQ(BaueErgebnisdruck(dc, flaeche, {1}).seiten.size(), 1U);
    Schreibe(v + "D1.TXT", Zeilen(27));
    EXPECT_EQ(BaueErgebnisdruck(dc, flaeche, {1}).seiten.size(), 2U);
}

TEST_F(TextdruckTest, FehlendesListingBeendetOhnePagenr)
{
    Schreibe(v + "D1.TXT", Zeilen(3));
    Schreibe(v + "D2", Zeilen(3));
    Schreibe(v + "PAGENR", Int16s({4, 4, 0, 0}));
    const SErgebnisdruck d = BaueErgebnisdruck(dc, flaeche, {1, 9, 2});
    EXPECT_FALSE(d.vollstaendig);
    EXPECT_EQ(d.seiten.size(), 1U);
    SchliesseErgebnisdruckAb(d);
    EXPECT_EQ(Text(v + "PAGENR"), Int16s({4, 4, 0, 0}));
    // D2 without ".TXT" is found
    const SErgebnisdruck e = BaueErgebnisdruck(dc, flaeche, {1, 2});
    EXPECT_TRUE(e.vollstaendig);
    EXPECT_EQ(e.seiten.size(), 2U);
}

TEST_F(TextdruckTest, DatumszeileDesListings1)
{
    Schreibe(v + "D1.TXT", "Kopf\n   Datum: 01.01.2026\nweg\nbleibt\n");
    SErgebnisdruck d = BaueErgebnisdruck(dc, flaeche, {1});
    EXPECT_EQ(d.seiten[0].text.find("Datum"), std::string::npos);
    EXPECT_EQ(d.seiten[0].text.find("weg"), std::string::npos);
    EXPECT_NE(d.seiten[0].text.find("Kopf\nbleibt\n"), std::string::npos);
    Schreibe(v + "PAGENR", Int16s({1, 1, 0, 1}));
    d = BaueErgebnisdruck(dc, flaeche, {1});
    EXPECT_NE(d.seiten[0].text.find("   Datum: 01.01.2026\nweg\n"), std::string::npos);
    EXPECT_EQ(d.seiten[0].text.substr(0, 27), " Position WAND1  17.12.2026");
}

TEST_F(TextdruckTest, KopfzeilenAufJederSeite)
{
    Schreibe(prog.Pfad() + "IDZ", Int16s({2}));
    Schreibe(prog.Pfad() + "INC1", "B\xfcro");
    Schreibe(v + "D3", Zeilen(40));
    const SErgebnisdruck d = BaueErgebnisdruck(dc, flaeche, {3});
    ASSERT_EQ(d.seiten.size(), 2U);
    // two header rows leave 26 rows: title, dashes, 24 lines
    EXPECT_EQ(d.seiten[0].kopf, (std::vector<std::string>{" Büro", " "}));
    EXPECT_NE(d.seiten[0].text.find("Zeile 24\n"), std::string::npos);
    EXPECT_EQ(d.seiten[0].text.find("Zeile 25\n"), std::string::npos);
}

TEST_F(TextdruckTest, TextdateiInOem)
{
    std::vector<std::string> zeilen;
    Schreibe(v + "ECHO_L.WAND1", "LASTF\x8E" "LLE\r\n");
    ASSERT_TRUE(LeseTextzeilen(v + "ECHO_L.WAND1", zeilen));
    const auto s = BaueTextdateidruck(dc, flaeche, zeilen);
    ASSERT_EQ(s.size(), 1U);
    EXPECT_EQ(s[0].text, "LASTFÄLLE\n");
    EXPECT_FALSE(LeseTextzeilen(v + "FEHLT", zeilen));
}

TEST_F(TextdruckTest, InDateiBisZumFehlendenListing)
{
    Schreibe(v + "D1.TXT", "a\r\nb\r\n");
    Schreibe(v + "D3", "c\n");
    ASSERT_TRUE(DruckeInDatei({1, 3, 7, 1}, "AUS.TXT"));
    EXPECT_EQ(Text(prog.Pfad() + "AUS.TXT"), "a\nb\n\nc\n\n");
}

} // namespace
