// Path, string and small geometry helpers, the key prompt, and the cleaning
// of grid cell texts.

#include "Aufzeichnung.h"
#include "AufzeichnendeZeichenflaeche.h"
#include "Gitterzellen.h"
#include "Hilfen.h"
#include "Tastencodes.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

namespace {

// Checks free helper functions mostly by tables of cases: each test fills a local array of inputs
// and expected results and loops over it, streaming the input into the failure text. Many helpers
// work on process-wide state such as the outline table, the load case list, the chosen variant or
// the screen size, so a test sets that state first and then calls the helper. The fixture
// therefore calls ZeichnungZuruecksetzen on both sides of every test. Messages and program ends
// are recorded by the platform double, and keys come from a prepared sequence, so nothing waits
// for a user.
class Hilfen : public ::testing::Test {
protected:
    void SetUp() override { ZeichnungZuruecksetzen(); }
    void TearDown() override
    {
        ZeichnungZuruecksetzen();
        // The key source is a local object of the test that installs it. An ASSERT can leave that
        // test before it unregisters the object, so the pointer is cleared here as well.
        SetzeTastenwarter(nullptr);
    }
    // Being a member, it exists before SetUp and outlives TearDown. It records messages and
    // requested program ends, which lets a test carry on after a call that would otherwise finish
    // the program.
    CPlattformFuerTest plattform;
};

TEST_F(Hilfen, Positionsverzeichnis)
{
    CTempVerzeichnis tmp;
    // The working directory belongs to the whole process. It is put back right after the call,
    // before the expectations, so that the later calls and tests do not run inside the temporary
    // directory.
    const auto vorher = std::filesystem::current_path();
    std::filesystem::current_path(tmp.Pfad());
    char laufwerk = 0;
    std::int32_t nummer = 0;
    std::string aktuell, position;
    GetPositionDirectory(laufwerk, nummer, aktuell, "/daten/", position, "HALLE1");
    std::filesystem::current_path(vorher);

    EXPECT_EQ(position, "/daten/ZOZEVAVHALLE1/");
    // The directory is compared in its canonical form because the temporary path may lead through
    // a symbolic link, while the working directory is reported resolved.
    EXPECT_EQ(aktuell, std::filesystem::canonical(tmp.Pfad()).string() + "/");
    EXPECT_EQ(laufwerk, '/');
    // The number is the first character of the working directory less 64, which would make 'A' 1.
    // Here that character is '/', code 47, so the result is -17.
    EXPECT_EQ(nummer, '/' - 64);
    // long names are never cut
    const std::string lang(150, 'N');
    GetPositionDirectory(laufwerk, nummer, aktuell, "/daten/", position, lang);
    EXPECT_EQ(position, "/daten/ZOZEVAV" + lang + "/");
}

TEST_F(Hilfen, VerketteUndZerlege)
{
    std::string ziel = "alt";
    // The old content of the target is replaced, not extended: "alt" is gone afterwards. The long
    // case below must come out at 600 + 1 + 1 + 1 = 603 characters.
    ConcatFour(ziel, "/daten/ZOZEVAVP1/", "ELEMENTE2LF", "3", "");
    EXPECT_EQ(ziel, "/daten/ZOZEVAVP1/ELEMENTE2LF3");
    const std::string lang(600, 'x');
    ConcatFour(ziel, lang, "a", "b", "c");
    EXPECT_EQ(ziel.size(), 603u);

    struct SFall {
        std::string zeile;
        std::vector<std::string> worte;
    } faelle[] = {
        {"  KNOTEN   12  3.5 ", {"KNOTEN", "12", "3.5"}},
        {"", {}},
        {"     ", {}},
        {"A", {"A"}},
        {std::string(90, 'w') + " z", {std::string(90, 'w'), "z"}},  // words keep their length
    };
    for (const auto& f : faelle) {
        std::vector<std::string> worte;
        // Starts at -1 so that the empty and the blank line prove that the count is really written
        // as 0.
        std::int16_t anzahl = -1;
        SplitAtBlanks(f.zeile, worte, anzahl);
        ASSERT_EQ(anzahl, static_cast<std::int16_t>(f.worte.size())) << f.zeile;
        // Words are stored from index 1, so the vector is one longer than the count, even for a
        // line without words. The size is asserted first because the loop below reads worte[i +
        // 1].
        ASSERT_EQ(worte.size(), f.worte.size() + 1);
        for (std::size_t i = 0; i < f.worte.size(); ++i)
            EXPECT_EQ(worte[i + 1], f.worte[i]);
    }
}

TEST_F(Hilfen, DateiMussDaSein)
{
    CTempVerzeichnis tmp;
    const std::string da = tmp.Pfad() + "KNOTEN1";
    std::ofstream(da) << "x";
    const std::string fehlt = tmp.Pfad() + "ELEMENTE1";

    EXPECT_TRUE(CheckFileExists(da));
    EXPECT_TRUE(plattform.meldungen.empty());

    // load editor: message and end of the program with -1
    EXPECT_FALSE(CheckFileExists(fehlt));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File " + fehlt + " fehlt");
    EXPECT_EQ(plattform.meldungen[0].titel, "Dateifehler");
    // The end of the program is only recorded, with its exit code. Both lists keep growing through
    // the test, so the geometry editor's call below shows up as a second message beside a still
    // single program end.
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{-1});

    // geometry editor: only the warning
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    EXPECT_FALSE(CheckFileExists(fehlt));
    EXPECT_EQ(plattform.meldungen.size(), 2u);
    EXPECT_EQ(plattform.prozessenden.size(), 1u);

    Positionstexte.verzeichnis = tmp.Pfad();
    Positionstexte.endung = ".P1";
    std::ofstream(tmp.Pfad() + "PGRAND.P1") << "x";
    // The name is completed from the global texts: directory, then "PGRAND", then the ending
    // ".P1", which is the file created just above.
    EXPECT_EQ(PositionFileExists("PGRAND"), 1);
    EXPECT_EQ(PositionFileExists("POLYGON"), 0);
}

class CTastenFolge : public CTastenwarter {
public:
    std::vector<int> tasten;
    // Hands out the keys in order and uses them up. The list must hold at least one key per call,
    // since front() on an empty vector is undefined.
    int WarteAufTaste() override
    {
        const int t = tasten.front();
        tasten.erase(tasten.begin());
        return t;
    }
};

TEST_F(Hilfen, AufforderungWartetAufEineTaste)
{
    CAufzeichnendeZeichenflaeche dc;
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    dc.SetzeFensterausdehnung(1000, 1000);
    dc.SetzeViewportausdehnung(500, -500);
    dc.SetzeViewportursprung(0, 500);
    CTastenFolge tasten;
    // Five keys serve the four table rows and the umlaut prompt after them. Adding a row needs
    // another key at its place in this sequence.
    tasten.tasten = {VK_ESCAPE, 'A', VK_F5, -1, 'B'};  // -1: the program is to end
    SetzeTastenwarter(&tasten);

    struct SFall {
        int laenge, danach, ergebnis;
    } faelle[] = {{57, 61, 27}, {50, 62, 0}, {60, 60, 0}, {0, 60, 0}};
    for (const auto& f : faelle) {
        dc.Leeren();
        std::string text(static_cast<std::size_t>(f.laenge), 'T');
        // The prompt pads the caller's string in place, so the drawn text is compared with the
        // changed variable further down.
        EXPECT_EQ(PromptForKey(dc, text), f.ergebnis) << f.laenge;
        EXPECT_EQ(static_cast<int>(text.size()), f.danach);
        ASSERT_EQ(dc.befehle.size(), 1u);
        EXPECT_EQ(dc.befehle[0].text, text);
        // device (32, 408) of a 640 by 480 screen
        EXPECT_EQ(dc.befehle[0].geraet[0], (SPunkt{32, 408}));
        // One pixel is two logical units and y runs upward from device row 500: x = 32 * 2 = 64, y
        // = (408 - 500) * 1000 / -500 = 184.
        EXPECT_EQ(dc.befehle[0].logisch[0], (SPunkt{64, 184}));
    }
    // umlauts count as one character each
    std::string umlaute = "Ä";
    PromptForKey(dc, umlaute);
    EXPECT_EQ(umlaute, "Ä" + std::string(60, ' '));

    // Without a key source the prompt must return 0 at once instead of waiting.
    SetzeTastenwarter(nullptr);
    std::string text = "X";
    EXPECT_EQ(PromptForKey(dc, text), 0);

    dc.Leeren();
    ScreenWidth = 1000;
    ScreenHeight = 1000;
    ShowStatusText(dc, "Status");
    // The place follows the screen size set above: a quarter of the width and 0.85 of the height.
    EXPECT_EQ(dc.befehle[0].geraet[0], (SPunkt{250, 850}));
}

TEST_F(Hilfen, RichtungEinerStrecke)
{
    struct SFall {
        float x1, y1, x2, y2;
        int lang;
        float laenge, ux, uy, nx, ny, winkel;
    } faelle[] = {
        {0, 0, 0, -2, 1, 2, 0, -1, -1, 0, static_cast<float>(Pi / 2)},
        {0, 0, -3, 0.01f, 1, 3.0000167f, -0.9999944f, 0.0033333f, 0.0033333f, 0.9999944f, 0},
        {1, 1, 4, 5, 1, 5, 0.6f, 0.8f, 0.8f, -0.6f, std::atan2(0.8f, 0.6f)},
        {1, 1, 1, 1, 0, 0, 0.1f, 0.1f, 0.1f, -0.1f, std::atan2(0.1f, 0.1f)},
    };
    for (const auto& f : faelle) {
        float laenge, dx, dy, nx, ny, ux, uy, winkel;
        // The results come back with the normal before the unit vector, whereas the table lists
        // the unit vector first. All of them are floats, so the compiler would not notice a swap.
        EXPECT_EQ(SegmentDirection(f.x1, f.y1, f.x2, f.y2, laenge, dx, dy, nx, ny, ux, uy, winkel), f.lang);
        EXPECT_NEAR(laenge, f.laenge, 1e-5);
        EXPECT_FLOAT_EQ(dx, f.x2 - f.x1);
        EXPECT_FLOAT_EQ(dy, f.y2 - f.y1);
        EXPECT_NEAR(ux, f.ux, 1e-6);
        EXPECT_NEAR(uy, f.uy, 1e-6);
        EXPECT_NEAR(nx, f.nx, 1e-6);
        EXPECT_NEAR(ny, f.ny, 1e-6);
        EXPECT_NEAR(winkel, f.winkel, 1e-6);
    }

    Punktpaar p[4] = {{}, {2, -1}, {-3, 4}, {1, 1}};
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    EXPECT_EQ(UpdateBoundingBox(p, 3, xmin, ymin, xmax, ymax), 0);
    EXPECT_EQ(xmin, -3);
    EXPECT_EQ(ymin, -1);
    EXPECT_EQ(xmax, 2);
    EXPECT_EQ(ymax, 4);
    // A count of zero or less must leave the box as the call before made it.
    UpdateBoundingBox(p, 0, xmin, ymin, xmax, ymax);
    UpdateBoundingBox(p, -5, xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmin, -3);
}

TEST_F(Hilfen, PunktGegenUmrissUndOeffnungen)
{
    // outer square counter-clockwise, one opening stored clockwise
    Punktpaar aussen[5] = {{}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Punktpaar loch[5] = {{}, {4, 4}, {4, 6}, {6, 6}, {6, 4}};
    // Polygons are numbered from 1 in the order they are added, so the outer square is 1 and the
    // opening 2. The expected numbers below rely on this order, and points start at index 1, too.
    Umrisstabelle.Neu(aussen, 4);
    Umrisstabelle.Neu(loch, 4);

    struct SFall {
        double x, y;
        int status, nummer;
    } umriss[] = {
        {1, 1, 0, 1},     // in the plate
        {5, 5, 1, 0},     // in the opening: outside the plate
        {20, 20, 1, 0},   // outside
        {0, 0, 2, 1},     // vertex
        {5, 0, 3, 1},     // edge of the outer polygon
        {5, 4, 3, 2},     // edge of the opening
        {6, 6, 2, 2},     // vertex of the opening
    };
    for (const auto& f : umriss) {
        // Both start at -7, a value no case expects, so a result that is never written fails the
        // test.
        std::int16_t nummer = -7, status = -7;
        PointInOutline(nummer, f.x, f.y, status);
        EXPECT_EQ(status, f.status) << f.x << " " << f.y;
        EXPECT_EQ(nummer, f.nummer) << f.x << " " << f.y;
    }

    struct SFall2 {
        double x, y;
        int status;
    } oeffnung[] = {{5, 5, 0}, {1, 1, 1}, {4, 4, 2}, {5, 6, 1}};
    // The coding differs from the one above: 0 is inside the opening, 2 on its vertex, and a point
    // on its edge such as (5, 6) counts as 1. The number comes back as 2 in every row, even for
    // (1, 1), so only the status tells whether the point lies inside.
    for (const auto& f : oeffnung) {
        std::int16_t nummer = 0, status = -7;
        PointInOpening(nummer, f.x, f.y, status);
        EXPECT_EQ(status, f.status) << f.x << " " << f.y;
        EXPECT_EQ(nummer, 2);
    }

    EXPECT_EQ(PointOnOutlineVertex(6, 4), 1);
    // The comparison has a tolerance: 2e-6 off in both coordinates still counts as the vertex,
    // 1e-3 in one does not.
    EXPECT_EQ(PointOnOutlineVertex(6 + 2e-6, 4 - 2e-6), 1);
    EXPECT_EQ(PointOnOutlineVertex(6.001, 4), 0);
}

TEST_F(Hilfen, SkalierungAufZehnerpotenz)
{
    struct SFall {
        float wert;
        float faktor;
        const char* suffix;
    } faelle[] = {
        {0.0123f, 100, "*E+2"},
        {-0.5f, 10, "*E+1"},
        {5, 1, ""},
        {1, 1, ""},
        {0, 1e5f, "*E+5"},
    };
    for (const auto& f : faelle) {
        Punktpaar p[3] = {{}, {7, f.wert}, {8, f.wert / 2}};
        std::string suffix = "alt";
        EXPECT_EQ(ScaleToPowerOfTen(p, 2, suffix), 0);
        EXPECT_EQ(suffix, f.suffix) << f.wert;
        EXPECT_FLOAT_EQ(p[1].y, f.wert * f.faktor);
        EXPECT_FLOAT_EQ(p[2].y, f.wert / 2 * f.faktor);
        EXPECT_FLOAT_EQ(p[1].x, 7);  // x stays
    }
}

TEST_F(Hilfen, LastfallWeiterschalten)
{
    Lastfallliste.nummern = {1, 2, 4};
    Lastfallliste.aktuell = 2;
    struct SFall {
        std::int16_t taste;
        std::int16_t nummer;
        // Tells whether the resulting number is in the list: 3 is missing from 1, 2, 4 and gives
        // 0, while 1 and 4 give 1. Key 13 leaves the number as it was.
        std::int16_t gelistet;
    } faelle[] = {
        {7, 3, 0}, {199, 3, 0}, {200, 3, 0}, {8, 1, 1}, {207, 1, 1}, {208, 1, 1}, {13, 4, 1},
    };
    for (const auto& f : faelle) {
        // Set anew for each key, so that no row builds on the result of the one before.
        std::int16_t lf = 4;
        EXPECT_EQ(StepLoadCaseNumber(lf, 0, f.taste), f.gelistet) << f.taste;
        EXPECT_EQ(lf, f.nummer) << f.taste;
    }
}

TEST_F(Hilfen, KommaZuPunktUndBytesummen)
{
    EXPECT_EQ(CommaToPoint("1,5,3"), "1.5,3");
    EXPECT_EQ(CommaToPoint("15"), "15");
    const unsigned char a[] = {1, 2, 3}, b[] = {2, 1, 3}, c[] = {1, 2, 4};
    EXPECT_EQ(CompareByteSums(a, b, 3), 0);  // equal sums count as equal
    // The sums are 6 and 7. Over the first two bytes alone both are 3, which is why the shorter
    // comparison below finds them equal.
    EXPECT_EQ(CompareByteSums(a, c, 3), 1);
    EXPECT_EQ(CompareByteSums(a, c, 2), 0);
}

TEST_F(Hilfen, ZellentextBereinigen)
{
    struct SFall {
        int klasse;
        std::string getippt;
        std::string gespeichert;
    } faelle[] = {
        {1, "12,5", "12.5"},
        {1, "1,2,3", "1.23"},
        {1, "1e5", "15"},
        {2, "1,5e-3", "1.5E-3"},
        {0, "a, b. c", "a. b c"},
        {4, "ja", "J"},
        {3, "1,5,2", "152"},
        {3, "12a", "12"},
        {3, "", ""},
        {0, "Größe", "Größe"},
        {9, "abc", ""},  // no such class: nothing accepted
    };
    for (const auto& f : faelle) {
        const auto s = BereinigeZellentext(f.getippt, f.klasse);
        // A text of which nothing is accepted still yields a value, the empty string. No value at
        // all is kept for texts that are too long.
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(*s, f.gespeichert) << f.klasse << " " << f.getippt;
    }

    // classes 5 and 6 follow the variant
    struct SKlasse {
        Bibliotheksvariante variante;
        int klasse;
        std::string getippt, gespeichert;
    } klassen[] = {
        {Bibliotheksvariante::Lasteditor, 5, "kgmb", "KM"},
        {Bibliotheksvariante::Lasteditor, 6, "efkrvt", "EKV"},
        {Bibliotheksvariante::Geometrieeditor, 5, "kgmb", "GB"},
        {Bibliotheksvariante::Geometrieeditor, 6, "efkrvt", "EFRT"},
        // the shell: classes 5 to 8 of its own, every character outside
        // 0..8, the separators of classes 1 and 6 kept as typed
        {Bibliotheksvariante::Projektverwaltung, 5, "hxv", "HV"},
        {Bibliotheksvariante::Projektverwaltung, 6, "1, 2, 30", "1, 2, 3"},
        {Bibliotheksvariante::Projektverwaltung, 7, "g1xa", "G1A"},
        {Bibliotheksvariante::Projektverwaltung, 8, "uxo", "UO"},
        {Bibliotheksvariante::Projektverwaltung, 9, "a,b,c", "A.BC"},
        {Bibliotheksvariante::Projektverwaltung, -1, "x", "X"},
        {Bibliotheksvariante::Projektverwaltung, 1, "1,2,3", "1,2,3"},
        {Bibliotheksvariante::Projektverwaltung, 2, "1,5", "1.5"},
        {Bibliotheksvariante::Projektverwaltung, 3, "12a", "12"},
        {Bibliotheksvariante::Lasteditor, 7, "g1", ""},
    };
    for (const auto& k : klassen) {
        // Must come before the call, because the same class number accepts different letters in
        // each variant: "kgmb" in class 5 gives "KM" in the load editor and "GB" in the geometry
        // editor.
        WaehleVariante(k.variante);
        EXPECT_EQ(*BereinigeZellentext(k.getippt, k.klasse), k.gespeichert) << k.klasse << " " << k.getippt;
    }
    // The checks below hold for the load editor, whichever variant the last row of the table has
    // chosen.
    WaehleVariante(Bibliotheksvariante::Lasteditor);

    // too long: refused, not cut
    EXPECT_TRUE(BereinigeZellentext(std::string(140, '7'), 3).has_value());
    // The limit is 140 accepted characters, counted after cleaning: 200 dropped letters and one
    // digit still pass.
    EXPECT_FALSE(BereinigeZellentext(std::string(141, '7'), 3).has_value());
    EXPECT_TRUE(BereinigeZellentext(std::string(141, '7') + "xx", 0) == std::nullopt);
    EXPECT_TRUE(BereinigeZellentext(std::string(200, 'x') + "7", 3).has_value());  // dropped ones do not count

    EXPECT_EQ(IsCharAllowedInColumn('x', 0), 1);
    EXPECT_EQ(IsCharAllowedInColumn('E', 2), 1);
    EXPECT_EQ(IsCharAllowedInColumn('E', 1), 0);
    EXPECT_EQ(IsCharAllowedInColumn('7', -1), 0);
    EXPECT_EQ(Zeichenklasse(25), 0);
    EXPECT_EQ(Kopierziel(-1), 0);
    // The class is read from the table at each call, so a changed entry takes effect at once.
    ColumnCharClass[19] = 3;
    EXPECT_EQ(Zeichenklasse(19), 3);
}

// The widest texts of the formats: no value of the range is written longer
// (printf itself), and the extremes of the range are as long.
TEST_F(Hilfen, BreitesteTexteDerFormate)
{
    auto laenge = [](const char* format, double wert) {
        char text[400];
        // snprintf returns the length the full text needs, even if the buffer were too small, so
        // the comparison never works on a cut length.
        return static_cast<std::size_t>(std::snprintf(text, sizeof text, format, wert));
    };
    struct SFall {
        std::string breitester;
        const char* format;
        // The order matters: the first value must be as long as the widest text, the rest may only
        // be shorter or equal. Values just below a bound are included because rounding can add a
        // digit: -999999.99996 prints as -1000000.0000.
        std::vector<double> werte;  // in the range; the first is the widest
    } faelle[] = {
        {BreitesteFestkommazahl(1e6, 4), "%.4f", {-1e6, 1e6, -999999.99996, 999999.99994, -0.00004, 0.0}},
        {BreitesteFestkommazahl(1e6, 2), "%.2f", {-1e6, -999999.996, 1250.5}},
        {BreitesteFestkommazahl(1.0, 3), "%.3f", {-1.0, -0.9996, 0.5}},
        {BreitesteExponentzahl(3), "%.3E",
         {-std::numeric_limits<double>::max(), -std::numeric_limits<double>::denorm_min(), -1.0, 3e7, 0.0}},
        {BreitesteGanzzahl(3000), "%.0f", {3000.0, 1.0, 999.0}},
        {BreitesteGanzzahl(99), "%.0f", {99.0, 1.0}},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(f.breitester.size(), laenge(f.format, f.werte.front())) << f.breitester;
        for (double w : f.werte)
            EXPECT_LE(laenge(f.format, w), f.breitester.size()) << f.breitester << " " << w;
    }
    EXPECT_EQ(BreitesteFestkommazahl(1e6, 4), "-1000000.0000");
    // Three exponent digits are reserved since the smallest and largest doubles need them (E-324,
    // E+308), although -1.0 may print with two.
    EXPECT_EQ(BreitesteExponentzahl(3), "-0.000E+000");
    EXPECT_EQ(BreitesteGanzzahl(9, true), "-9");
}

} // namespace
