// The start of the editor before its window: the command line with the name
// check, the position's texts, and the screen size of WDEV.

#include "Eingabetest.h"

#include "Editorstart.h"
#include "Geometrietabellen.h"
#include "Weltzustand.h"

using namespace geo;

namespace {

// Compared for equality, so the single backslash (escaped here) and the closing blank are part of
// the expected text.
const std::string k_Fehlend = "Kommandozeile: .POS @Datenpfad\\ ";

// Each row runs InitApplication from a reset state and checks either the stored position texts or
// the single message shown. In the last row "/" and 79 letters make 80 characters, 81 with the
// added "/", and the path is refused.
TEST_F(EingabeTest, KommandozeileUndPositionstexte)
{
    struct SFall {
        std::string zeile;
        // Empty when the start goes on; otherwise the value returned on ending early, 0 for
        // missing input and 1 for a refused name or path.
        std::optional<int> ende;
        std::string endung, name, datenpfad, verzeichnis;  // when started
        std::string titel;                                 // caption of the message otherwise
    } faelle[] = {
        {".P1 @/d/", std::nullopt, ".P1", "P1", "/d/", "/d/ZOZEVAVP1/", ""},
        {".P1 @/d/ @3", std::nullopt, ".P1", "P1", "/d/", "/d/ZOZEVAVP1/", ""},
        {"", 0, "", "", "", "", "Fehlende Eingabe"},
        {"ohne Klammeraffe", 0, "", "", "", "", "Fehlende Eingabe"},
        {".A/B @/d/", 1, "", "", "", "", "Fehler"},
        {"@/d/", 1, "", "", "", "", "Fehler"},
        // a data path without its closing "/" gets it, and counts with it
        {".P1 @/d", std::nullopt, ".P1", "P1", "/d/", "/d/ZOZEVAVP1/", ""},
        {".P1 @/d @3", std::nullopt, ".P1", "P1", "/d/", "/d/ZOZEVAVP1/", ""},
        {".P1 @/" + std::string(79, 'd'), 1, "", "", "", "", "Fehler"},
    };
    for (const auto& f : faelle) {
        // Without the reset, the ending left by a started row would still be there when a refused
        // row expects it empty.
        EditorUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        plattform.meldungen.clear();
        EXPECT_EQ(InitApplication(f.zeile), f.ende) << f.zeile;
        if (!f.ende) {
            EXPECT_TRUE(plattform.meldungen.empty()) << f.zeile;
            EXPECT_EQ(Positionsendung, f.endung);
            EXPECT_EQ(Positionsname, f.name);
            EXPECT_EQ(Datenpfad, f.datenpfad);
            EXPECT_EQ(Positionsverzeichnis, f.verzeichnis);
            EXPECT_EQ(Positionstexte.name, f.name);
            EXPECT_EQ(Variante, Bibliotheksvariante::Geometrieeditor);
        } else {
            // Must be an ASSERT, since the next lines index the first message; a failure ends the
            // test with the later rows not run.
            ASSERT_EQ(plattform.meldungen.size(), 1u) << f.zeile;
            EXPECT_EQ(plattform.meldungen[0].titel, f.titel);
            if (f.titel == "Fehlende Eingabe") {
                EXPECT_EQ(plattform.meldungen[0].text, k_Fehlend);
            }
            // nothing was loaded
            EXPECT_EQ(Positionsendung, "");
        }
    }
}

// The two numbers count only as a pair: "1024" followed by "Unsinn" gives 640 by 480, not 1024 by
// 480. The accepted range runs from 0 to 2147483647, both included.
TEST_F(EingabeTest, BildschirmgroesseAusWdev)
{
    struct SFall {
        const char* inhalt;  // nullptr: no WDEV
        int breite, hoehe;
    } faelle[] = {
        {nullptr, 640, 480},
        {"1024\n768\n", 1024, 768},
        {"1280 1024", 1280, 1024},
        {"Unsinn", 640, 480},
        {"1024\nUnsinn\n", 640, 480},
        {"", 640, 480},
        // sizes the shell's reader refuses too: no window is negative
        {"-1024\n768\n", 640, 480},
        {"1024\n-768\n", 640, 480},
        {"2147483648\n768\n", 640, 480},
        {"0\n2147483647\n", 0, 2147483647},
    };
    for (const auto& f : faelle) {
        // Removes the previous row's file, so that the nullptr row really runs without one.
        std::remove((arbeit + "WDEV").c_str());
        if (f.inhalt) {
            ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "WDEV", std::string(f.inhalt)));
        }
        EditorUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        // The size is read during this call, so WDEV and the program directory must be in place
        // before it.
        ASSERT_EQ(InitApplication(".P1 @" + daten), std::nullopt);
        // The nullptr row needs its own text, as streaming a null char pointer is undefined.
        EXPECT_EQ(ScreenWidth, f.breite) << (f.inhalt ? f.inhalt : "(keine Datei)");
        EXPECT_EQ(ScreenHeight, f.hoehe);
    }
}

} // namespace
