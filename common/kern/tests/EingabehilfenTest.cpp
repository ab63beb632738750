/*
 * Checks the command-line splitter, the deletion of characters in a string, the reading and
 * writing of numbers, and the file and directory names built from parts. Most tests walk a table
 * of cases and name the input in the failure message. Strings such as "alt1" are put into the
 * fields beforehand, so that a field left alone can be told from one set to empty. One test
 * switches the process to a locale with a decimal comma and back, because number handling must not
 * depend on it.
 */
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>

namespace {

// One input line with the expected return value and fields 1 to 3; an expected "altN" means that
// field N keeps its old content.
struct ZerlegeFall {
    const char* eingabe;
    std::int16_t ergebnis;
    const char* feld1;
    const char* feld2;
    const char* feld3;
};

// The result is the number of the last field filled, or 0 without any "@". Only the first two "@"
// separate: in "a @b @c @d" the blanks before them are dropped, giving "a" and "b", and the rest
// "c @d" goes whole into field 3.
const ZerlegeFall k_ZerlegeFaelle[] = {
    {".POS @C:/DAT/", 2, ".POS", "C:/DAT/", "alt3"},
    {".POS @C:/DAT/ @7", 3, ".POS", "C:/DAT/", "7"},
    {".POS@C:/DAT/", 2, ".PO", "C:/DAT/", "alt3"},     // the character before "@" is always dropped
    {".WAND1 @/daten/ ", 2, ".WAND1", "/daten/ ", "alt3"},  // a trailing blank stays
    {"a @b @c @d", 3, "a", "b", "c @d"},
    {"ohne Klammeraffe", 0, "alt1", "alt2", "alt3"},    // fields untouched
    {"", 0, "alt1", "alt2", "alt3"},
    {"@/daten/", 2, "", "/daten/", "alt3"},            // leading "@": no position
    {".P @@x", 3, ".P", "", "x"},                       // nothing between the two signs
};

TEST(Kommandozeile, ZerlegtWieBeschrieben)
{
    for (const auto& f : k_ZerlegeFaelle) {
        Kommandozeilenfelder felder{"alt0", "alt1", "alt2", "alt3"};
        EXPECT_EQ(ZerlegeKommandozeile(f.eingabe, felder), f.ergebnis) << f.eingabe;
        EXPECT_EQ(felder[1], f.feld1) << f.eingabe;
        EXPECT_EQ(felder[2], f.feld2) << f.eingabe;
        EXPECT_EQ(felder[3], f.feld3) << f.eingabe;
        // Field 0 is never written, whatever the line holds.
        EXPECT_EQ(felder[0], "alt0");
    }
}

TEST(Kommandozeile, FelderUeber80ZeichenWerdenAbgewiesen)
{
    const std::string lang80(80, 'p');
    const std::string lang81(81, 'p');
    Kommandozeilenfelder felder{"", "alt1", "alt2", "alt3"};
    // Field 1 is the point and 79 letters, so exactly 80 characters; the blank before "@" is
    // dropped before the length counts.
    EXPECT_EQ(ZerlegeKommandozeile("." + lang80.substr(1) + " @" + lang80, felder), 2);
    EXPECT_EQ(felder[1].size(), 80u);
    EXPECT_EQ(felder[2], lang80);

    // Each line has one field beyond 80 characters, in turn the first, second and third. In the
    // last line fields 1 and 2 would fit, yet they keep their old content too: a refused line
    // changes nothing.
    for (const std::string& zeile : {"." + lang81 + " @/d/", ".P @" + lang81, ".P @/d/ @" + lang81}) {
        Kommandozeilenfelder f{"", "alt1", "alt2", "alt3"};
        EXPECT_EQ(ZerlegeKommandozeile(zeile, f), KZ_ZU_LANG);
        EXPECT_EQ(f[1], "alt1");
        EXPECT_EQ(f[2], "alt2");
        EXPECT_EQ(f[3], "alt3");
    }
}

// Positions count from 1, so deleting 2 characters at position 2 turns "ABCDE" into "ADE". The
// result is 0 only for a position or count below 1; it is 1 even when the range runs past the end
// and the text stays as it was.
TEST(LoescheZeichen, Faelle)
{
    struct Fall {
        const char* text;
        std::int16_t position, anzahl, ergebnis;
        const char* danach;
    } faelle[] = {
        {".POS", 1, 1, 1, "POS"},
        {"ABCDE", 2, 2, 1, "ADE"},
        {"ABC", 3, 1, 1, "AB"},
        {"ABC", 2, 5, 1, "ABC"},  // range past the end: unchanged
        {"ABC", 0, 1, 0, "ABC"},
        {"ABC", 1, 0, 0, "ABC"},
        {"ABC", -1, 1, 0, "ABC"},
        {"", 1, 1, 1, ""},
    };
    for (const auto& f : faelle) {
        std::string t = f.text;
        EXPECT_EQ(LoescheZeichen(t, f.position, f.anzahl), f.ergebnis) << f.text;
        EXPECT_EQ(t, f.danach) << f.text << " " << f.position << " " << f.anzahl;
    }
}

// Comma and point both serve as the decimal sign, and reading stops at the first character that no
// longer fits: "1,5,7" gives 1.5. Text without a number gives 0. After 119 blanks the "7" is the
// 120th character and still counts. The explicit length 3 keeps the zero byte inside the string,
// where reading ends.
TEST(LeseZahl, Faelle)
{
    struct Fall {
        std::string text;
        double wert;
    } faelle[] = {
        {"1,5", 1.5},      {"1.5", 1.5},   {",5", 0.5},      {"", 0.0},
        {"abc", 0.0},      {"-3,0E-2", -0.03}, {"  12.25kN", 12.25}, {"+4", 4.0},
        {"1,5,7", 1.5},    {std::string(119, ' ') + "7", 7.0},
        {std::string(120, ' ') + "7", 0.0},  // characters beyond the 120th are ignored
        {std::string("3\0" "9", 3), 3.0},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(LeseZahl(f.text), f.wert) << "'" << f.text << "'";
}

// Sets LC_NUMERIC to a locale with a decimal comma: the installed
// de_DE.UTF-8 (scripts/install-deps.sh creates it), or else one built here
// in the folder from a definition of nothing but its numbers, with localedef
// of the C library and the character maps of the package "locales".
bool SetzeKommaGebietsschema(const std::string& ordner)
{
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    const std::string quelle = ordner + "komma.def";
    // The stream is a temporary, closed at the end of this statement, so the definition is
    // completely on disk before localedef reads it.
    std::ofstream(quelle) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                             "grouping 3;3\nEND LC_NUMERIC\n";
    // The definition lacks all other categories; -c makes localedef write its output despite the
    // warnings about that.
    const std::string befehl =
        "localedef -c -i '" + quelle + "' -f ANSI_X3.4-1968 '" + ordner + "komma' >/dev/null 2>&1";
    // Only a shell that could not be started is caught here. If localedef itself fails, the locale
    // is missing and setlocale below returns null.
    if (std::system(befehl.c_str()) == -1)
        return false;
    // The C library looks for "komma" in this folder only while LOCPATH is set, so it must be set
    // before setlocale.
    setenv("LOCPATH", ordner.c_str(), 1);
    const bool gesetzt = std::setlocale(LC_NUMERIC, "komma") != nullptr;
    unsetenv("LOCPATH");
    return gesetzt;
}

TEST(LeseZahl, UnabhaengigVomGebietsschema)
{
    const char* alt = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed, since a later setlocale may overwrite the string behind the returned
    // pointer.
    const std::string gesichert = alt ? alt : "C";
    CTempVerzeichnis temp;
    ASSERT_TRUE(SetzeKommaGebietsschema(temp.Pfad()))
        << "kein Gebietsschema mit Dezimalkomma; scripts/install-deps.sh erzeugt de_DE.UTF-8";
    // Without a comma in force the checks below would pass without proving anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_DOUBLE_EQ(LeseZahl("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(LeseZahl("2,5"), 2.5);
    EXPECT_EQ(FormatiereZahl(1, 2, 2.5), "2.50");
    // 1.25 lies exactly between 1.2 and 1.3 and is rounded to the even digit, hence 1.2.
    EXPECT_EQ(FormatiereZahl(2, 1, 1250.0), "1.2E+03");
    EXPECT_EQ(FormatiereC("%.3f", -0.125), "-0.125");
    // The locale belongs to the whole process; later tests would otherwise run with the comma.
    std::setlocale(LC_NUMERIC, gesichert.c_str());
}

// Kind 1 writes fixed decimals, kind 2 an exponent; other kinds give an empty string. A negative
// value rounded to zero keeps its sign.
TEST(FormatiereZahl, Faelle)
{
    EXPECT_EQ(FormatiereZahl(1, 0, 15.0), "15");
    EXPECT_EQ(FormatiereZahl(1, 2, 2.5), "2.50");
    EXPECT_EQ(FormatiereZahl(1, 1, -0.04), "-0.0");
    EXPECT_EQ(FormatiereZahl(2, 3, 1e-4), "1.000E-04");
    EXPECT_EQ(FormatiereZahl(2, 2, 12345.0), "1.23E+04");
    EXPECT_EQ(FormatiereZahl(3, 2, 2.5), "");
    EXPECT_EQ(FormatiereZahl(0, 2, 2.5), "");
    // "1", the point and 40 decimals make 42 characters.
    EXPECT_EQ(FormatiereZahl(1, 40, 1.0).size(), 42u);  // longer than any fixed buffer
}

// The data path is joined as it is, so it must bring its own closing "/". A load-case number goes
// before the extension, as in "SummeLF12.bin". Upper and lower case differ between names and count
// on a case-sensitive file system.
TEST(Dateinamen, PositionsverzeichnisUndLastfallnamen)
{
    EXPECT_EQ(BildePositionsverzeichnis("/daten/", "WAND1"), "/daten/ZOZEVAVWAND1/");
    EXPECT_EQ(BildePositionsverzeichnis("", ""), "ZOZEVAV/");
    EXPECT_EQ(Dateiname(Datei::Ausgabe, 12), "Ausgabe12.txt");
    EXPECT_EQ(Dateiname(Datei::Adaptionsparameter), "ADAPTIONSPARAMETER");
    EXPECT_EQ(Dateipfad("/d/", Datei::Parameter), "/d/PARAMETER");
    EXPECT_EQ(Dateiname(Datei::Knoten2LF, 3), "KNOTEN2LF3");
    EXPECT_EQ(Dateiname(Datei::Elemente2LF, 12), "ELEMENTE2LF12");
    EXPECT_EQ(Dateiname(Datei::SummeLF, 12), "SummeLF12.bin");
    EXPECT_EQ(Dateiname(Datei::Knoten3LF, 1), "Knoten3LF1");
    EXPECT_EQ(Dateiname(Datei::Info), "INFO");
    EXPECT_EQ(Dateiname(Datei::IrrKno), "IrrKno.bin");
    EXPECT_EQ(Dateiname(Datei::Randkraefte), "RANDKRAEFTE");
    EXPECT_EQ(Dateiname(Datei::Einflussparameter), "EINFLUSSPARAMETER");
    EXPECT_EQ(Dateiname(Datei::Reclast), "RECLAST");
    EXPECT_EQ(Dateiname(Datei::OrgKnoten2LF, 1), "ORG_KNOTEN2LF1");
    EXPECT_EQ(Dateiname(Datei::OrgElemente2LF, 1), "ORG_ELEMENTE2LF1");
    EXPECT_EQ(Dateiname(Datei::OrgGleichlast), "ORG_Gleichlast");
}

} // namespace
