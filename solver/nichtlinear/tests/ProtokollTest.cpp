// The log OUTPUTNONLINEAR.txt: its bytes for a run of F1 in two steps at a
// fixed time, the header of plane strain, and a log that cannot be written.
#include "FesteUhr.h"
#include "NewtonRaphson.h"
#include "NlLauf.h"
#include "NlNetze.h"
#include "Namenspruefung.h"
#include "NlTestumgebung.h"
#include "Protokoll.h"

#include <regex>
#include <sys/stat.h>

namespace {

class ProtokollTest : public NlTest {
protected:
    std::int16_t Rechne(const CPositionsbau& p, int N)
    {
        TabellenZuruecksetzen();
        LadeInTabellen(p);
        AnzLastschritte = N;
        ErzeugeVerzeichnis(Position());
        plattform.meldungen.clear();
        return BerechneNichtlinear(nullptr, Position());
    }
};

std::string Kopf(const std::string& pfad, const char* material)
{
    return std::string("*** ZELPAR - Nichtlineare Berechnung *************************\n\n"
                       "Projekt: POS\n\n"
                       "Pfad:    ") +
           pfad +
           "\n\n"
           "Datum:   7.3.2025\t9:5\n\n\n"
           "*** Optionen *************************************************\n\n"
           "Anzahl Lastschritte:     2\n\n"
           "Max. Anzahl Iterationen: 15\n\n"
           "Konvergenzkriterium:     ||R-P|| <= 1.0000E-04*||R-P||o\n\n"
           "Materialgesetz:          St. Venant - " +
           material +
           "\n\n\n"
           "*** Erläuterungen ********************************************\n\n"
           "||R-P||o = L2-Norm der Ungleichgewichtskräfte in der 0.ten Iteration\n\n"
           "||R-P||  = L2-Norm der Ungleichgewichtskräfte in der i.ten Iteration\n\n"
           "||du||   = L2-Norm der Verschiebungsinkremente in der i.ten Iteration\n\n"
           "e        = (||R-P||/||R-P||o)*100\n\n\n"
           "**************************************************************\n\n\n";
}

// F1 on rollers in two steps at the default settings, dated 7.3.2025 9:05:
// the header, two tables and the success line, byte for byte but for the
// numbers of the rows after the first, which are checked against each other.
TEST_F(ProtokollTest, GoldenesProtokoll)
{
    CFesteUhr uhr({2025, 3, 7, 9, 5, 0, 5});
    ASSERT_EQ(Rechne(F1Rollenlager(), 2), 0);
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "OUTPUTNONLINEAR.txt", b));
    const std::string bytes(b.begin(), b.end());
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.find("Erl\xE4uterungen"), std::string::npos);  // code page 1252
    EXPECT_NE(bytes.find("Ungleichgewichtskr\xE4" "fte"), std::string::npos);

    const std::string text = Cp1252ZuUtf8(bytes);
    const std::string kopf = Kopf(Position(), "ebener Spannungszustand");
    ASSERT_EQ(text.substr(0, kopf.size()), kopf);
    const std::string zeile = "  [0-9]+\t  [0-9]+\\.[0-9]{6}\t\t  [0-9]+\\.[0-9]{6}\t  [0-9]+\\.[0-9]{6}\t\n\n";
    const std::string spalten = "Nr\\.\t  \\|\\|R-P\\|\\|\t\t  e \\[%\\]\t\t  \\|\\|du\\|\\|\n\n";
    const std::regex rest("\nLastschritt: 1\n\n" + spalten + "  0\t  1\\.767767\t\t  100\\.000000\t  0\\.000000\t\n\n(" +
                          zeile + ")+" + "\nLastschritt: 2\n\n" + spalten + "(" + zeile + ")+" +
                          "\n\n\nBerechnung erfolgreich beendet\\.\n\n\n");
    EXPECT_TRUE(std::regex_match(text.substr(kopf.size()), rest)) << text;

    const auto tabellen = NlTabellen(text);
    ASSERT_EQ(tabellen.size(), 2u);
    for (const SNlTabelle& t : tabellen) {
        const auto& z = t.zeilen;
        ASSERT_GE(z.size(), t.schritt == 1 ? 3u : 1u);
        for (std::size_t i = 0; i < z.size(); ++i) {
            EXPECT_EQ(z[i].nr, static_cast<int>(i));
            // e relative to the table's row 0, to the printed digits
            EXPECT_NEAR(z[i].e, 100.0 * z[i].r / z[0].r, 1e-6 * 100.0 / z[0].r + 1e-6);
            // the step ends with the first Newton row that meets 1e-4
            const bool newton = t.schritt > 1 || i >= 2;
            if (newton && i + 1 < z.size()) {
                EXPECT_GT(z[i].r, 1e-4);
            }
        }
        EXPECT_LE(z.back().r, 1e-4);
    }
    EXPECT_EQ(tabellen[0].zeilen[0].d, 0.0);
    EXPECT_EQ(tabellen[1].zeilen[0].e, 100.0);
}

TEST_F(ProtokollTest, KopfDesEbenenVerzerrungszustands)
{
    CFesteUhr uhr({2025, 3, 7, 9, 5, 0, 5});
    Materialgesetz = 1;
    ASSERT_EQ(Rechne(F1Rollenlager(), 2), 0);
    const std::string kopf = Kopf(Position(), "ebener Verzerrungszustand");
    EXPECT_EQ(NlProtokolltext(Position()).substr(0, kopf.size()), kopf);
}

// A second run replaces the log of the first; a log that cannot be written
// (a folder in its place) changes nothing of the run and shows no message.
TEST_F(ProtokollTest, ErsetztOderFehlt)
{
    ASSERT_EQ(Rechne(F1Rollenlager(), 2), 0);
    ASSERT_EQ(Rechne(F1Rollenlager(), 1), 0);
    EXPECT_EQ(NlTabellen(NlProtokolltext(Position())).size(), 1u);
    const double u2 = U(2);

    ASSERT_EQ(std::remove((Position() + "OUTPUTNONLINEAR.txt").c_str()), 0);
    ASSERT_EQ(mkdir((Position() + "OUTPUTNONLINEAR.txt").c_str(), 0755), 0);
    ASSERT_EQ(Rechne(F1Rollenlager(), 1), 0);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(U(2), u2);
    struct stat s {};
    ASSERT_EQ(stat((Position() + "OUTPUTNONLINEAR.txt").c_str(), &s), 0);
    EXPECT_TRUE(S_ISDIR(s.st_mode));
}

TEST_F(ProtokollTest, Positionsname)
{
    EXPECT_EQ(PositionsnameAusVerzeichnis("/daten/ZOZEVAVWAND1/"), "WAND1");
    EXPECT_EQ(PositionsnameAusVerzeichnis("/daten/ZOZEVAVWAND1"), "WAND1");
    EXPECT_EQ(PositionsnameAusVerzeichnis("/daten/anders/"), "anders");
    EXPECT_EQ(PositionsnameAusVerzeichnis("ZOZEVAV/"), "");
}

// The error block names the step and the reason; that of a run whose result
// files hold a state of the run carries the remark.
TEST_F(ProtokollTest, Fehlerbloecke)
{
    const std::string bemerkung = "Die Ergebnisse des letzten Lastschrittes werden gespeichert. Diese sollten "
                                  "jedoch\nnicht weiterverwendet werden!\n\n\n";
    struct Fall {
        CNlProtokoll::Abbruch grund;
        bool gespeichert;
        std::string text;
    } faelle[] = {
        {CNlProtokoll::Abbruch::NichtKonvergiert, true,
         "Die Berechnung wurde beim 3. Lastschritt abgebrochen, da die Lösung nicht konvergiert!\n\n\n" +
             bemerkung},
        {CNlProtokoll::Abbruch::NichtKonvergiert, false,
         "Die Berechnung wurde beim 3. Lastschritt abgebrochen, da die Lösung nicht konvergiert!\n\n\n"},
        {CNlProtokoll::Abbruch::NichtGeloest, false,
         "Die Berechnung wurde beim 3. Lastschritt abgebrochen, da das Gleichungssystem nicht gelöst werden "
         "konnte!\n\n\n"},
        {CNlProtokoll::Abbruch::Sonstiges, true,
         "Die Berechnung wurde beim 3. Lastschritt abgebrochen!\n\n\n" + bemerkung},
    };
    for (const Fall& f : faelle) {
        CNlProtokoll p(Position());  // a folder that does not exist: nothing is written
        p.Fehlerblock(3, f.grund, f.gespeichert);
        EXPECT_EQ(p.Inhalt(), "\n\n*** ERROR ***\n\n" + f.text);
    }
}

} // namespace
