// The editor, the display and the archive list: OEM bytes both ways, long
// lines whole, CR LF, Esc as the close box, missing files.

#include "Shelltest.h"

#include "Dialoghaken.h"
#include "Textanzeigen.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

using namespace zel;
using namespace zelfenster;

namespace {

// Opens the text dialogs on real files in an empty position and compares the shown text, the bytes
// on disk and the messages. Answers to questions are queued in plattform.antworten before the step
// that asks, and the messages shown collect in plattform.meldungen. The base SetUp has to run
// before the position is created; v is the position's path with its closing separator, so file
// names are simply appended.
class TextanzeigenTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        v = LeerePosition("WAND");
    }
    std::string v;
};

TEST_F(TextanzeigenTest, OemRundreiseMitJa)
{
    // Longer than a usual line buffer, to show that the line is neither cut nor broken.
    const std::string lang(300, 'x');
    Schreibe(v + "ECHO_L.WAND", "LASTF\x8E" "LLE\r\n" + lang + "\r\nENDE\r\n");
    // The last argument selects the OEM code page: byte 8E reads as Ä. With false, as in the tests
    // further down, the bytes are read as Windows text, where F6 is ö.
    CDateienLesenDlg d(nullptr, v + "ECHO_L.WAND", true);
    ASSERT_TRUE(d.Geladen());
    // The editor text has bare line feeds and drops the final line end; saving has to restore
    // both.
    EXPECT_EQ(d.Editor()->toPlainText(), QString::fromUtf8("LASTFÄLLE\n") + QString::fromStdString(lang) + "\nENDE");
    EXPECT_FALSE(d.Bearbeitet());
    QTest::keyClick(d.Editor(), Qt::Key_A);
    // The text is back to what it was, yet the dialog still counts as edited: the edit matters,
    // not a comparison of contents.
    QTest::keyClick(d.Editor(), Qt::Key_Backspace);
    EXPECT_TRUE(d.Bearbeitet());
    plattform.antworten.push_back(Antwort::Ja);
    QTest::keyClick(d.Editor(), Qt::Key_Escape);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Sollen die Änderungen gespeichert werden?");
    EXPECT_EQ(plattform.meldungen[0].titel, "Editierte Datei");
    // Saving after Ja gives back the identical bytes, including 8E, CR LF and the final line end.
    EXPECT_EQ(Text(v + "ECHO_L.WAND"), "LASTF\x8E" "LLE\r\n" + lang + "\r\nENDE\r\n");
}

TEST_F(TextanzeigenTest, NeinLaesstDieDateiUndEscAllein)
{
    Schreibe(v + "D1", "Zeile\n");
    {
        CDateienLesenDlg d(nullptr, v + "D1", false);
        QTest::keyClick(d.Editor(), Qt::Key_Escape);  // not an edit: no question
        EXPECT_TRUE(plattform.meldungen.empty());
    }
    CDateienLesenDlg d(nullptr, v + "D1", false);
    QTest::keyClicks(d.Editor(), "neu");
    plattform.antworten.push_back(Antwort::Nein);
    // Calls the closing path directly instead of through the Esc key; it asks the same question.
    d.reject();
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(Text(v + "D1"), "Zeile\n");
}

TEST_F(TextanzeigenTest, Cp1252UndBlockierteDatei)
{
    // The literal is split after \xdf because the following e is a hex digit and would be read as
    // part of the escape.
    Schreibe(v + "D1", "Gr\xf6\xdf" "e\n");
    CDateienLesenDlg d(nullptr, v + "D1", false);
    EXPECT_EQ(d.Editor()->toPlainText(), QString::fromUtf8("Größe"));
    QTest::keyClicks(d.Editor(), "!");
    std::filesystem::remove(v + "D1");
    // A folder under the file's name makes the save fail whatever rights the user running the test
    // has.
    std::filesystem::create_directory(v + "D1");
    plattform.antworten.push_back(Antwort::Ja);
    d.reject();
    // The first message is the question about saving, the second the error from the failed write.
    ASSERT_EQ(plattform.meldungen.size(), 2U);
    EXPECT_EQ(plattform.meldungen[1].text, "Die Datei " + v + "D1 kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[1].titel, "Fehler");
}

TEST_F(TextanzeigenTest, FehlendeDateien)
{
    {
        // Would close any dialog that opens; the count of 0 shows that the missing files were
        // reported without one.
        CDialogskriptFuerTest s([](QDialog&) { return 0; });
        ZeigeDateienLesen(nullptr, v + "D9", false);
        ZeigeTextanzeige(nullptr, "ECHO_S.WAND", false, true);
        EXPECT_EQ(s.Anzahl(), 0);
    }
    ASSERT_EQ(plattform.meldungen.size(), 2U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + v + "D9 fehlt.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehlende Eingabe");
    EXPECT_EQ(plattform.meldungen[1].text,
              "Es wurde noch keine Diskretisierung vorgenommen. Die Datei " + v + "ECHO_S.WAND fehlt.");
}

TEST_F(TextanzeigenTest, AnzeigeRelativZurPosition)
{
    Schreibe(v + "ECHO_S.WAND", "SATZ 1\r\nPUNKT\r\n");
    CTextanzeigeDlg d(nullptr, "ECHO_S.WAND", false, true);
    ASSERT_TRUE(d.Geladen());
    // Unlike the editor, the display keeps the final line end. It was given a bare name, resolved
    // it against the position and shows just that name as its title.
    EXPECT_EQ(d.Text()->toPlainText(), "SATZ 1\nPUNKT\n");
    EXPECT_EQ(d.windowTitle(), "ECHO_S.WAND");
}

TEST_F(TextanzeigenTest, ArchivlisteSortiertUndOeffnetImEditor)
{
    // Written in reverse order, so the list below can only match if it is sorted.
    Schreibe(v + "ECHO_L.WAND", "L\r\n");
    Schreibe(v + "ECHO_G.WAND", "G\r\n");
    CAcadEchoDateienDlg d(nullptr);
    ASSERT_EQ(d.Liste()->count(), 2);
    EXPECT_EQ(d.Liste()->item(0)->text(), "ECHO_G.WAND");
    EXPECT_EQ(d.Liste()->item(1)->text(), "ECHO_L.WAND");
    std::vector<std::string> geoeffnet;
    // Stands in for the user in the editor that accept() opens: notes the title, which is the full
    // path, and closes it at once.
    CDialogskriptFuerTest s([&](QDialog& e) {
        geoeffnet.push_back(e.windowTitle().toStdString());
        return 0;
    });
    d.accept();  // nothing selected
    EXPECT_TRUE(geoeffnet.empty());
    d.Liste()->setCurrentRow(1);
    d.accept();
    ASSERT_EQ(geoeffnet.size(), 1U);
    EXPECT_EQ(geoeffnet[0], v + "ECHO_L.WAND");
}

} // namespace
