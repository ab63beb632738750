// The one check of position names and data paths, and the start-up check of
// the command line in the solver's and in the editors' form.

#include "Aufzeichnung.h"
#include "Dateinamen.h"
#include "Kommandozeile.h"
#include "Namenspruefung.h"

#include <gtest/gtest.h>

namespace {

const std::string k_Leer = "Der Positionsname darf nicht leer, \".\" oder \"..\" sein.";

std::string Zeichenfehler(const std::string& name)
{
    return "Der Positionsname " + name + " enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen).";
}

TEST(Namenspruefung, Positionsnamen)
{
    const std::string name79(79, 'N');
    const std::string name80(80, 'N');
    // "Ä" is two bytes in UTF-8: 39 of them and one letter are 79 bytes
    std::string umlaute;
    for (int i = 0; i < 39; ++i)
        umlaute += "Ä";
    struct SFall {
        std::string name;
        std::string meldung;
    } faelle[] = {
        {"P1", ""},
        {"WAND 1", ""},
        {".X", ""},
        {name79, ""},
        {umlaute + "A", ""},
        {umlaute + "AB", "Der Positionsname ist zu lang (höchstens 79 Zeichen):\n" + umlaute + "AB"},
        {name80, "Der Positionsname ist zu lang (höchstens 79 Zeichen):\n" + name80},
        {"", k_Leer},
        {".", k_Leer},
        {"..", k_Leer},
        {"A/B", Zeichenfehler("A/B")},
        {"A\\B", Zeichenfehler("A\\B")},
        {"A@B", Zeichenfehler("A@B")},
        {"A\tB", Zeichenfehler("A\tB")},
        {std::string("A\x7F"), Zeichenfehler("A\x7F")},
        {name80 + "/", Zeichenfehler(name80 + "/")},  // the character first, then the length
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PruefePositionsname(f.name), f.meldung) << f.name;
}

TEST(Namenspruefung, DatenpfadUndPositionsverzeichnis)
{
    const std::string pfad80 = "/" + std::string(78, 'd') + "/";
    EXPECT_EQ(PruefeDatenpfad("/daten/"), "");
    EXPECT_EQ(PruefeDatenpfad(pfad80), "");
    EXPECT_EQ(PruefeDatenpfad("/d" + pfad80), "Der Datenpfad ist zu lang (höchstens 80 Zeichen):\n/d" + pfad80);
    EXPECT_EQ(PruefeDatenpfad("/da@ten/"),
              "Der Datenpfad /da@ten/ enthält ein unzulässiges Zeichen (@ oder Steuerzeichen).");
    EXPECT_EQ(PruefeDatenpfad("/da\nten/"),
              "Der Datenpfad /da\nten/ enthält ein unzulässiges Zeichen (@ oder Steuerzeichen).");
    // 80 + 7 + 32 + 1 = 120 bytes are allowed, one more is not
    EXPECT_EQ(PruefePosition(std::string(32, 'P'), pfad80), "");
    const std::string lang = pfad80 + "ZOZEVAV" + std::string(33, 'P') + "/";
    EXPECT_EQ(PruefePosition(std::string(33, 'P'), pfad80),
              "Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + lang);
    // the name is checked before the path
    EXPECT_EQ(PruefePosition("", "/d@/"), k_Leer);
}

// The name is the last folder without its "ZOZEVAV": a name that holds those
// letters itself keeps them, and the name of a directory built from a name is
// that name again.
TEST(Namenspruefung, PositionsnameAusVerzeichnis)
{
    const struct {
        std::string verzeichnis, name;
    } faelle[] = {
        {"/d/ZOZEVAVAZOZEVAVB/", "AZOZEVAVB"},
        {"/d/ZOZEVAVAZOZEVAVB", "AZOZEVAVB"},
        {"/d/ZOZEVAVZOZEVAV/", "ZOZEVAV"},
        {"/ZOZEVAV/d/ZOZEVAVWAND1/", "WAND1"},
        {"/daten/anders/", "anders"},
        {"/d/XZOZEVAVB/", "XZOZEVAVB"},
        {"ZOZEVAVP1//", "P1"},
        {"ZOZEVAV/", ""},
        {"", ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PositionsnameAusVerzeichnis(f.verzeichnis), f.name) << f.verzeichnis;
    for (const std::string name : {"WAND1", "AZOZEVAVB", "ZOZEVAV", "P 1"})
        EXPECT_EQ(PositionsnameAusVerzeichnis(BildePositionsverzeichnis("/d/ZOZEVAVX/", name)), name);
}

TEST(Kommandozeile, Editor)
{
    const std::string fehlend = "Kommandozeile: .POS @Datenpfad\\ ";
    struct SFall {
        std::string zeile;
        std::optional<int> ende;
        std::string meldung, titel;
        std::string feld1, feld2;
    } faelle[] = {
        {".P1 @/d/", std::nullopt, "", "", ".P1", "/d/"},
        {".P1 @/d/ @3", std::nullopt, "", "", ".P1", "/d/"},
        {"", 0, fehlend, "Fehlende Eingabe", "", ""},
        {".P1 /d/", 0, fehlend, "Fehlende Eingabe", "", ""},
        {".A/B @/d/", 1, Zeichenfehler("A/B"), "Fehler", "", ""},
        {"@/d/", 1, k_Leer, "Fehler", "", ""},
        {". @/d/", 1, k_Leer, "Fehler", "", ""},
        {"." + std::string(80, 'L') + " @/d/", 1,
         "Der Positionsname ist zu lang (höchstens 79 Zeichen):\n" + std::string(80, 'L'), "Fehler", "", ""},
        // a data path without its closing "/" gets it, and counts with it
        {".P1 @/d", std::nullopt, "", "", ".P1", "/d/"},
        {".P1 @/d @3", std::nullopt, "", "", ".P1", "/d/"},
        {".P1 @/mit blank", std::nullopt, "", "", ".P1", "/mit blank/"},
        {".P1 @daten", std::nullopt, "", "", ".P1", "daten/"},
        {".P1 @/" + std::string(78, 'd'), std::nullopt, "", "", ".P1", "/" + std::string(78, 'd') + "/"},
        {".P1 @/" + std::string(79, 'd'), 1,
         "Der Datenpfad ist zu lang (höchstens 80 Zeichen):\n/" + std::string(79, 'd') + "/", "Fehler", "", ""},
        {".P1 @/" + std::string(79, 'd') + "/", 1,
         "Der Datenpfad ist zu lang (höchstens 80 Zeichen):\n/" + std::string(79, 'd') + "/", "Fehler", "", ""},
        // no data path: none, not the root folder
        {".P1 @", std::nullopt, "", "", ".P1", ""},
    };
    for (const auto& f : faelle) {
        CPlattformFuerTest plattform("moltu2");
        Kommandozeilenfelder felder;
        EXPECT_EQ(PruefeKommandozeile(f.zeile, felder, Startart::Editor), f.ende) << f.zeile;
        EXPECT_EQ(felder[1], f.feld1);
        EXPECT_EQ(felder[2], f.feld2);
        if (f.titel.empty()) {
            EXPECT_TRUE(plattform.meldungen.empty()) << f.zeile;
        } else {
            ASSERT_EQ(plattform.meldungen.size(), 1u) << f.zeile;
            if (!f.meldung.empty()) {
                EXPECT_EQ(plattform.meldungen[0].text, f.meldung);
            }
            EXPECT_EQ(plattform.meldungen[0].titel, f.titel);
        }
    }
}

// The solver keeps its start: a text without "@" goes on without fields,
// fields are limited to 80 characters, the data path counted with the
// closing "/" it gets when it lacks one.
TEST(Kommandozeile, Rechner)
{
    CPlattformFuerTest plattform;
    Kommandozeilenfelder felder;
    EXPECT_EQ(PruefeKommandozeile("ohne Klammeraffe", felder, Startart::Rechner), std::nullopt);
    EXPECT_EQ(felder[1], "");
    EXPECT_EQ(PruefeKommandozeile(".A/B @/d/", felder, Startart::Rechner), std::nullopt);
    EXPECT_EQ(felder[1], ".A/B");
    EXPECT_EQ(felder[2], "/d/");
    EXPECT_EQ(PruefeKommandozeile(".A @/d", felder, Startart::Rechner), std::nullopt);
    EXPECT_EQ(felder[2], "/d/");
    EXPECT_EQ(PruefeKommandozeile(".A @/" + std::string(78, 'd'), felder, Startart::Rechner), std::nullopt);
    EXPECT_EQ(felder[2], "/" + std::string(78, 'd') + "/");
    EXPECT_TRUE(plattform.meldungen.empty());

    // 81 characters, with the "/" or once it is added: refused, the fields
    // as they were
    for (const std::string& zeile : {".P @/" + std::string(80, 'd'), ".P @/" + std::string(79, 'd')}) {
        plattform.meldungen.clear();
        felder = {};
        EXPECT_EQ(PruefeKommandozeile(zeile, felder, Startart::Rechner), 1);
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text, "Position oder Datenpfad ist länger als 80 Zeichen:\n" + zeile);
        EXPECT_EQ(plattform.meldungen[0].titel, "Fehlerhafte Eingabe");
        EXPECT_EQ(felder, Kommandozeilenfelder{});
    }
}

TEST(Kommandozeile, DatenpfadMitSchraegstrich)
{
    const struct {
        std::string pfad, erwartet;
    } faelle[] = {
        {"/daten/", "/daten/"}, {"/daten", "/daten/"}, {"daten", "daten/"},
        {"/", "/"},             {"", ""},               {"/d//", "/d//"},
        {"/mit blank", "/mit blank/"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(DatenpfadMitSchraegstrich(f.pfad), f.erwartet) << f.pfad;
}

} // namespace
