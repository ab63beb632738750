// The list dialogs constructed directly: protocol double click, text
// listings shown, viewed and deleted, plots sorted and deleted.

#include "Shelltest.h"

#include "Archiv.h"
#include "Dialoghaken.h"
#include "Listendialoge.h"

#include <QAction>
#include <QListWidget>
#include <QTest>

using namespace zel;
using namespace zelfenster;

namespace {

// Each test writes the files a dialog reads into the position folder, builds the dialog on the
// stack and drives it through its list, its handlers or a key press. The outcome is read from the
// list rows, from the files on disk and from two recorders: starter holds the programs started,
// plattform the messages shown. A question takes its answer from plattform.antworten, so the
// answer has to be pushed before the call that asks. SetUp creates the empty position WAND again
// for every test.
class ListendialogeTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        v = LeerePosition("WAND");
    }
    // Folder of the position, ending so that a file name can be appended directly, as in v + "D2".
    std::string v;
};

TEST_F(ListendialogeTest, ProtokollDoppelklickStartetDenLasteditor)
{
    Protokollsatz a, b;
    a.text = "Position zurückgesetzt.";
    b.text = "Eingabe LF 3";
    // The records stand back to back and give one row each: row 0 names no load case, row 1 names
    // load case 3.
    Schreibe(v + "TTABLE", Protokollbytes(a) + Protokollbytes(b));
    CProtokollDlg d(nullptr);
    ASSERT_EQ(d.Liste()->count(), 2);
    d.Liste()->setCurrentRow(0);
    d.OnDoppelklick();
    EXPECT_TRUE(starter.starts.empty());
    d.Liste()->setCurrentRow(1);
    d.OnDoppelklick();
    ASSERT_EQ(starter.starts.size(), 1U);
    // The 3 is taken from the text "Eingabe LF 3" and handed over as "@3"; the shell does not wait
    // for the editor to end.
    EXPECT_EQ(starter.starts[0].befehl, (SStartbefehl{"texpa", {".WAND", "@" + daten, "@3"}}));
    EXPECT_FALSE(starter.starts[0].warten);
}

TEST_F(ListendialogeTest, TexteAnzeigenUndLoeschen)
{
    // Every line begins with 14 blanks and the list shows 2 of them, so 12 are cut for display.
    // The byte \xe4 is ä in Latin-1 and has to reach the list as Unicode.
    Schreibe(v + "DATEIEN", "              D1          Netz\n              D2          Lastf\xe4lle\n"
                            "              D3          Ergebnisse\n");
    // D2 exists with and without .TXT, and with different contents, so the checks can tell which
    // of the two is taken.
    Schreibe(v + "D2.TXT", "a");
    Schreibe(v + "D2", "b");
    Schreibe(v + "D3", "c");
    CTexteDlg d(nullptr);
    // Three entries and the heading in row 0, hence D2 in row 2 and D3 in row 3.
    ASSERT_EQ(d.Liste()->count(), 4);
    EXPECT_EQ(d.Liste()->item(0)->text(), "  Datei   Lastfall             Satz                 Inhalt");
    EXPECT_EQ(d.Liste()->item(2)->text(), QString::fromUtf8("  D2          Lastfälle"));
    d.Liste()->setCurrentRow(2);
    d.OnAnzeigen();
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl, (SStartbefehl{"vardo", {v + "D2.TXT"}}));
    // No leaves everything
    d.Liste()->item(3)->setSelected(true);
    plattform.antworten.push_back(Antwort::Nein);
    d.OnLoeschen();
    EXPECT_EQ(plattform.meldungen.back().text, "Soll die Datei gelöscht werden?");
    EXPECT_EQ(plattform.meldungen.back().titel, " ");
    EXPECT_TRUE(DateiVorhanden(v + "D3"));
    EXPECT_TRUE(d.Liste()->selectedItems().isEmpty());
    // Yes: the files go, DATEIEN gets its 12 blanks back, LASTD the highest
    d.Liste()->item(2)->setSelected(true);
    d.Liste()->item(3)->setSelected(true);
    plattform.antworten.push_back(Antwort::Ja);
    QTest::keyClick(d.Liste(), Qt::Key_Delete);
    EXPECT_EQ(plattform.meldungen.back().text, "Sollen die Dateien gelöscht werden?");
    EXPECT_FALSE(DateiVorhanden(v + "D2.TXT"));
    // The entry D2 stood for D2.TXT, which is gone; the plain D2 beside it is left alone.
    EXPECT_TRUE(DateiVorhanden(v + "D2"));
    EXPECT_EQ(d.Liste()->count(), 2);
    EXPECT_EQ(Text(v + "DATEIEN"), "              D1          Netz\n");
    EXPECT_EQ(Text(v + "LASTD"), Int16(1));
}

// Every row chosen, the heading too: the listings go but the mesh listing,
// whose line stands twice; the heading stays and is not written back.
TEST_F(ListendialogeTest, TexteAlleLoeschenLaesstDieNetzliste)
{
    Schreibe(v + "DATEIEN", "              D1          Netz\n              D2          Lastf\xe4lle\n"
                            "              D3          Ergebnisse\n              D1          Netz\n");
    for (const char* n : {"D1.TXT", "D2.TXT", "D3"})
        Schreibe(v + n, "x");
    CTexteDlg d(nullptr);
    ASSERT_EQ(d.Liste()->count(), 5);
    d.Liste()->selectAll();
    plattform.antworten.push_back(Antwort::Ja);
    QTest::keyClick(d.Liste(), Qt::Key_Delete);
    EXPECT_EQ(plattform.meldungen.back().text, "Sollen die Dateien gelöscht werden?");
    EXPECT_TRUE(DateiVorhanden(v + "D1.TXT"));
    EXPECT_FALSE(DateiVorhanden(v + "D2.TXT"));
    EXPECT_FALSE(DateiVorhanden(v + "D3"));
    // Five rows less D2 and D3 leave the heading and both D1 lines.
    ASSERT_EQ(d.Liste()->count(), 3);
    EXPECT_EQ(d.Liste()->item(0)->text(), "  Datei   Lastfall             Satz                 Inhalt");
    EXPECT_EQ(d.Liste()->item(1)->text(), "  D1          Netz");
    EXPECT_EQ(d.Liste()->item(2)->text(), "  D1          Netz");
    // the entries that could not go stay chosen, as entries whose file is
    // missing do
    EXPECT_TRUE(d.Liste()->item(1)->isSelected());
    EXPECT_TRUE(d.Liste()->item(2)->isSelected());
    EXPECT_EQ(Text(v + "DATEIEN"), "              D1          Netz\n              D1          Netz\n");
    EXPECT_EQ(Text(v + "LASTD"), Int16(1));
}

TEST_F(ListendialogeTest, PlotsSortiertLoeschenUndMenue)
{
    Schreibe(v + "PLOTS.WAND", "P5 Schnitt\nP3 Grundriss\n");
    const std::string ordner = prog.Pfad() + "PLOTS/WAND/";
    // The plot files lie below the program folder, while the list of plots lies in the position
    // folder; deleting has to reach both.
    std::filesystem::create_directories(ordner);
    Schreibe(ordner + "P3.PLT", "x");
    Schreibe(ordner + "P5.PLT", "x");
    CErstelltePlotsDlg d(nullptr, v + "PLOTS.WAND");
    ASSERT_EQ(d.Liste()->count(), 2);
    EXPECT_EQ(d.Liste()->item(0)->text(), "P3 Grundriss");
    // Row 1 is P5 only after sorting; in the file P5 stands first.
    d.Liste()->item(1)->setSelected(true);
    plattform.antworten.push_back(Antwort::Ja);
    d.findChild<QAction*>("32791")->trigger();
    EXPECT_EQ(plattform.meldungen.back().text, "Soll der Plot gelöscht werden?");
    EXPECT_FALSE(DateiVorhanden(ordner + "P5.PLT"));
    EXPECT_EQ(Text(v + "PLOTS.WAND"), "P3 Grundriss\n");
    // With P5 gone the highest plot left is P3, so the next number is 3 + 1 = 4.
    EXPECT_EQ(Text(v + "NEXTPLOT.WAND"), Int16(4));
    ASSERT_EQ(d.Liste()->count(), 1);
}

} // namespace
