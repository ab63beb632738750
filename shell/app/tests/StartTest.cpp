// Launches through processes, with the stand-in program under the suite's
// names: exact arguments and working folder, waiting, a missing program.

#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Kommandozeile.h"
#include "QtProgrammstarter.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <sstream>

using namespace zelfenster;

namespace {

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"moltu2", "dravolinek", "texpa"})
            std::filesystem::copy_file(ATTRAPPE, programme.Pfad() + name);
        protokoll = programme.Pfad() + "protokoll";
        // Set before any start, because a child process gets its environment at launch.
        setenv("ATTRAPPE_PROTOKOLL", protokoll.c_str(), 1);
    }
    void TearDown() override { unsetenv("ATTRAPPE_PROTOKOLL"); }
    // Gives one entry per log line: field 0 is the program name, field 1 its working folder, and
    // the arguments follow from field 2. LeseDatei's result is not checked, so a log that was
    // never written counts as no starts.
    std::vector<std::vector<std::string>> Protokoll() const
    {
        Bytes b;
        LeseDatei(protokoll, b);
        std::vector<std::vector<std::string>> zeilen;
        std::istringstream text(std::string(b.begin(), b.end()));
        std::string zeile;
        while (std::getline(text, zeile)) {
            std::vector<std::string> felder;
            std::size_t a = 0;
            // Empty fields survive: "a", tab, tab, "b" yields "a", "" and "b", the last one pushed
            // after the loop.
            for (std::size_t t; (t = zeile.find('\t', a)) != std::string::npos; a = t + 1)
                felder.push_back(zeile.substr(a, t - a));
            felder.push_back(zeile.substr(a));
            zeilen.push_back(felder);
        }
        return zeilen;
    }
    CTempVerzeichnis programme;
    CTempVerzeichnis arbeit;
    std::string protokoll;
};

TEST_F(StartTest, ArgumenteUndOrdnerKommenGenauAn)
{
    CQtProgrammstarter starter(programme.Pfad());
    // The blank in the folder name would show up as an extra field if the argument were split on
    // its way to the program.
    const std::string pfad = arbeit.Pfad() + "mein Projekt/";
    ASSERT_TRUE(starter.Starte({"moltu2", {".P7", "@" + pfad}}, arbeit.Pfad(), true));
    const auto p = Protokoll();
    ASSERT_EQ(p.size(), 1U);
    // The program reports its folder without a closing slash; parent_path() strips it, turning
    // "/tmp/x/" into "/tmp/x".
    const std::vector<std::string> erwartet = {"moltu2", std::filesystem::path(arbeit.Pfad()).parent_path().string(),
                                               ".P7", "@" + pfad};
    EXPECT_EQ(p[0], erwartet);
    // the program's own check splits the joined arguments back
    const char* argv[] = {"moltu2", p[0][2].c_str(), p[0][3].c_str()};
    Kommandozeilenfelder felder;
    CPlattformFuerTest plattform;
    EXPECT_FALSE(PruefeKommandozeile(VerbindeArgumente(3, argv), felder, Startart::Editor).has_value());
    EXPECT_EQ(felder[2], pfad);
}

TEST_F(StartTest, GewartetWirdBisZumEnde)
{
    // FERTIG is written only after the pause, so finding it right after Starte proves the wait.
    // The script ends with 3, yet Starte must still return true.
    SchreibeDateiAtomar(protokoll + ".dravolinek", std::string("warte 300\nschreibe FERTIG ja\nende 3\n"));
    CQtProgrammstarter starter(programme.Pfad());
    int neuzeichnungen = 0;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] { ++neuzeichnungen; });
    // Ticks need a running event loop, and the test runs none itself, so whatever is counted came
    // from inside Starte.
    takt.start(20);
    ASSERT_TRUE(starter.Starte({"dravolinek", {".P", "@/x/"}}, arbeit.Pfad(), true));
    EXPECT_TRUE(DateiVorhanden(arbeit.Pfad() + "FERTIG"));
    // the event loop ran meanwhile
    EXPECT_GT(neuzeichnungen, 3);
    EXPECT_FALSE(CQtProgrammstarter::Wartet());
}

// While the shell waits for a program it started, its windows take no
// input: typed keys and the close box given meanwhile are dropped, and
// neither acts once the program has ended; then the window takes them again.
TEST_F(StartTest, WaehrendDesWartensNimmtDasFensterKeineEingabe)
{
    // The window owns the line edit as parent, so the raw pointer needs no delete. fenster must
    // stay declared before feld, whose initialiser uses it.
    struct SFenster {
        QMainWindow fenster;
        QLineEdit* feld = new QLineEdit(&fenster);
        SFenster() { fenster.setCentralWidget(feld); }
    };
    const struct {
        const char* name;
        std::function<void(SFenster&)> gib;     // input to the window
        std::function<bool(SFenster&)> gewirkt;  // whether it acted
    } eingaben[] = {
        {"Tasten", [](SFenster& f) { QTest::keyClicks(f.feld, QStringLiteral("abc")); },
         [](SFenster& f) { return f.feld->text() == QStringLiteral("abc"); }},
        {"Schliessfeld",
         [](SFenster& f) {
             // Sent to the QWindow, the way a close request from the window system arrives.
             // windowHandle() is null until the window has been created, so the window has to be
             // shown first.
             QCloseEvent schliessen;
             QCoreApplication::sendEvent(f.fenster.windowHandle(), &schliessen);
         },
         [](SFenster& f) { return !f.fenster.isVisible(); }},
    };
    SchreibeDateiAtomar(protokoll + ".moltu2", std::string("warte 300\n"));
    CQtProgrammstarter starter(programme.Pfad());
    for (const auto& e : eingaben) {
        SCOPED_TRACE(e.name);
        SFenster f;
        f.fenster.show();
        f.fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.fenster));
        f.feld->setFocus();
        bool imWarten = false;
        // Queued here but run only when events are next processed, which is inside Starte;
        // imWarten records that this was so.
        QTimer::singleShot(0, [&] {
            imWarten = CQtProgrammstarter::Wartet();
            e.gib(f);
        });
        ASSERT_TRUE(starter.Starte({"moltu2", {".P", "@/x/"}}, arbeit.Pfad(), true));
        // Delivers whatever is still queued, so input that was merely postponed instead of dropped
        // would act before the checks.
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(imWarten);
        EXPECT_FALSE(e.gewirkt(f));
        EXPECT_TRUE(f.fenster.isVisible());
        // The same input must now work. Late keys from the wait would give "abcabc" here and fail
        // the comparison with "abc".
        e.gib(f);
        EXPECT_TRUE(e.gewirkt(f));
    }
}

TEST_F(StartTest, EinFehlendesProgrammWirdNichtGestartet)
{
    CQtProgrammstarter starter(programme.Pfad());
    // quenta is not among the names copied in SetUp, so the start fails whether or not waiting is
    // asked for.
    EXPECT_FALSE(starter.Starte({"quenta", {".P", "@/x/"}}, arbeit.Pfad(), true));
    EXPECT_FALSE(starter.Starte({"quenta", {".P", "@/x/"}}, arbeit.Pfad(), false));
    EXPECT_FALSE(starter.Starte({"../moltu2", {}}, arbeit.Pfad(), false));
    EXPECT_EQ(starter.Finde("moltu2"), programme.Pfad() + "moltu2");
    EXPECT_TRUE(Protokoll().empty());
}

} // namespace
