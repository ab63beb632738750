/*
 * Tests the program start from the argument list to the dialog. The arguments are joined into one
 * command line, which is split into position and data path, and these give the position directory.
 * An empty line or an overlong field ends the start with a message; otherwise the modal dialog
 * opens and blocks until it is closed. A CModalwaechter must therefore exist before StarteProgramm
 * is called. The fields land in global state, so the loops reset it before each case.
 */
#include "Solverstart.h"

#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "FemBerechnungDlg.h"
#include "Laufzustand.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dravofenster;

namespace {

class Programmstart : public ::testing::Test {
protected:
    Programmstart()
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }
    ~Programmstart() override
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }
    CPlattformFuerTest plattform;
};

// Watches for a modal dialog while the program start runs: notes its title
// and closes it the way the user would, so that no test waits on it.
class CModalwaechter {
public:
    CModalwaechter()
    {
        // The modal dialog runs its own event loop, which keeps serving this timer while
        // StarteProgramm is blocked.
        QObject::connect(&m_Takt, &QTimer::timeout, [this] {
            // Without a modal window activeModalWidget() returns null, the cast passes it on and
            // the tick does nothing.
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                titel.push_back(d->windowTitle());
                d->reject();
            }
        });
        m_Takt.start(10);
    }
    std::vector<QString> titel;

private:
    // Declared last and so destroyed first: no tick can reach titel after it is gone.
    QTimer m_Takt;
};

// The program name in argv[0] is left out. Blanks inside an argument are kept without quotes, so
// "@/mit blank/" can no longer be told from two arguments by its blank alone.
TEST(Argumente, MitLeerzeichenVerbunden)
{
    struct SFall {
        std::vector<const char*> argv;
        std::string text;
    } faelle[] = {
        {{"dravolinek"}, ""},
        {{"dravolinek", ".WAND1"}, ".WAND1"},
        {{"dravolinek", ".WAND1", "@/daten/"}, ".WAND1 @/daten/"},
        {{"dravolinek", ".A", "@/mit blank/", "@3"}, ".A @/mit blank/ @3"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(VerbindeArgumente(static_cast<int>(f.argv.size()), f.argv.data()), f.text);
}

TEST_F(Programmstart, OhneKommandozeileNurEineMeldung)
{
    CModalwaechter waechter;
    // An empty command line shows the usage message but still returns 0, unlike an overlong field.
    EXPECT_EQ(StarteProgramm(""), 0);

    ASSERT_EQ(plattform.meldungen.size(), 1u);
    // "...@Datenpfad", one backslash, one blank
    EXPECT_EQ(plattform.meldungen[0].text, "Kommandozeile: .POS @Datenpfad\\ ");
    // 14 for "Kommandozeile:", 1 blank, 4 for ".POS", 1 blank, 10 for "@Datenpfad", then the
    // backslash and the final blank.
    EXPECT_EQ(plattform.meldungen[0].text.size(), 32u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehlende Eingabe");
    EXPECT_EQ(plattform.meldungen[0].knoepfe, Knoepfe::Ok);
    EXPECT_TRUE(waechter.titel.empty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<CFemBerechnungDlg*>(w), nullptr);
    EXPECT_TRUE(plattform.prozessenden.empty());
}

// The limit of 80 applies to the path without its "@" but with the closing "/". In the second case
// "/" and 79 letters make 80, and the added "/" makes 81.
TEST_F(Programmstart, ZuLangesFeldWirdAbgewiesen)
{
    for (const std::string& lang : {
             ".POS @/" + std::string(80, 'd') + "/",  // field 2: 82 characters
             ".POS @/" + std::string(79, 'd'),        // 81 once its closing "/" is added
         }) {
        SCOPED_TRACE(lang);
        LaufzustandZuruecksetzen();
        plattform.meldungen.clear();
        CModalwaechter waechter;
        EXPECT_NE(StarteProgramm(lang), 0);

        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text, "Position oder Datenpfad ist länger als 80 Zeichen:\n" + lang);
        EXPECT_EQ(plattform.meldungen[0].titel, "Fehlerhafte Eingabe");
        EXPECT_TRUE(waechter.titel.empty());
        // A refused command line must leave neither field behind, not even the valid ".POS".
        EXPECT_TRUE(g_Position.empty());
        EXPECT_TRUE(g_Datenpfad.empty());
    }
}

// The path ends before the blank in front of a further "@" field. Without any "@" both fields stay
// empty, and an empty path stays empty instead of becoming "/".
TEST_F(Programmstart, FelderDerKommandozeile)
{
    struct SFall {
        std::string kommandozeile;
        std::string position, datenpfad;
    } faelle[] = {
        {".WAND1 @/daten/", ".WAND1", "/daten/"},
        {".A @/d/ @3", ".A", "/d/"},
        {"ohne Klammeraffe", "", ""},
        {".P @" + std::string(79, 'x') + "/", ".P", std::string(79, 'x') + "/"},  // exactly 80 is allowed
        // a data path without its closing "/" gets it, as the example writer adds it
        {".WAND1 @/daten", ".WAND1", "/daten/"},
        {".A @/d @3", ".A", "/d/"},
        {".P @" + std::string(79, 'x'), ".P", std::string(79, 'x') + "/"},
        {".P @", ".P", ""},  // no data path
    };
    for (const auto& f : faelle) {
        LaufzustandZuruecksetzen();
        // An empty optional means that the line was accepted.
        EXPECT_EQ(LeseKommandozeile(f.kommandozeile), std::nullopt) << f.kommandozeile;
        EXPECT_EQ(g_Position, f.position);
        EXPECT_EQ(g_Datenpfad, f.datenpfad);
        EXPECT_EQ(g_Kommandozeilenfelder[1], f.position);
        EXPECT_EQ(g_Kommandozeilenfelder[2], f.datenpfad);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

// The directory is the data path, "ZOZEVAV" and the position without its leading dot, closed by
// "/". Without fields only "ZOZEVAV/" remains.
TEST_F(Programmstart, DialogIstDasEinzigeFenster)
{
    struct SFall {
        std::string kommandozeile;
        std::string verzeichnis;
    } faelle[] = {
        {".WAND1 @/daten/", "/daten/ZOZEVAVWAND1/"},
        {".WAND1 @/daten", "/daten/ZOZEVAVWAND1/"},
        {"ohne Klammeraffe", "ZOZEVAV/"},
    };
    for (const auto& f : faelle) {
        LaufzustandZuruecksetzen();
        plattform.prozessenden.clear();
        CModalwaechter waechter;
        EXPECT_EQ(StarteProgramm(f.kommandozeile), 0);
        // Comparing the whole list also rules out a second modal window.
        EXPECT_EQ(waechter.titel, std::vector<QString>{QString::fromUtf8("FEM-Berechnung für Scheiben")});
        EXPECT_EQ(g_Positionsverzeichnis, f.verzeichnis);
        // closing the dialog ends the process
        EXPECT_EQ(plattform.prozessenden, std::vector<int>{0});
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

} // namespace
