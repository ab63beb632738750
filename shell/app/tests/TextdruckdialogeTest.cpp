// Printing into PDF files read back with pdftotext, the page-numbering
// dialog, the file-name and form dialogs, reached from the text list.

#include "Shelltest.h"

#include "Dialoghaken.h"
#include "FesteUhr.h"
#include "Listendialoge.h"
#include "Textanzeigen.h"
#include "Textdruck.h"
#include "Textdruckdialoge.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

using namespace zel;
using namespace zelfenster;

namespace {

// Runs the printing code for real but turns the output into a PDF whose text can be compared. Each
// test installs a dialog script; for the print dialog it calls DruckNachPdf, which redirects the
// printer and accepts, and PdfText then converts the result. The other tests work on the
// numbering, form and file-name dialogs and on the small files they leave in the position or
// program folder. Controls are looked up by their numeric object names.
class TextdruckdialogeTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        v = LeerePosition("WAND1");
    }
    // Answers the print dialog with a PDF file.
    int DruckNachPdf(QDialog& d)
    {
        auto* p = qobject_cast<QPrintDialog*>(&d);
        EXPECT_NE(p, nullptr);
        if (!p)
            return 0;
        p->printer()->setOutputFormat(QPrinter::PdfFormat);
        p->printer()->setOutputFileName(QString::fromStdString(pdf));
        return QDialog::Accepted;
    }
    // Returns an empty string if pdftotext is absent or fails, so the comparisons fail instead of
    // reading an old result.
    std::string PdfText() const
    {
        const std::string txt = ausgabe.Pfad() + "d.txt";
        const std::string befehl = "pdftotext -layout '" + pdf + "' '" + txt + "' 2>/dev/null";
        if (std::system(befehl.c_str()) != 0)
            return {};
        return Text(txt);
    }
    std::string v;
    CTempVerzeichnis ausgabe;
    // Initialised from ausgabe, which therefore has to be declared first.
    std::string pdf = ausgabe.Pfad() + "d.pdf";
    // Fixed so that the form dialog's date is always 17.12.2026.
    CFesteUhr uhr{SOrtszeit{2026, 12, 17, 10, 0, 0, 4}};
};

TEST_F(TextdruckdialogeTest, ErgebnisdruckInPdf)
{
    std::string d1;
    for (int i = 1; i <= 5; ++i)
        d1 += "Knoten " + std::to_string(i) + "\r\n";
    Schreibe(v + "D1.TXT", d1);
    {
        CDialogskriptFuerTest s([&](QDialog& d) { return DruckNachPdf(d); });
        DruckeErgebnisdateien(nullptr, {1});
        EXPECT_EQ(s.Anzahl(), 1);
    }
    const std::string t = PdfText();
    // the title line: " Position WAND1" padded to 65 characters, then the
    // numbering (a fixed-pitch font keeps the columns in the text layout)
    EXPECT_EQ(t.substr(0, t.find('\n')), " Position WAND1" + std::string(50, ' ') + "Seite 1") << t;
    EXPECT_NE(t.find("Knoten 5"), std::string::npos) << t;
    EXPECT_NE(t.find("-----------"), std::string::npos) << t;
    // Four 16-bit numbers, written by the print run itself; the next test shows that a cancelled
    // print leaves no such file.
    EXPECT_EQ(Text(v + "PAGENR"), Int16s({3, 3, 0, 0}));
}

TEST_F(TextdruckdialogeTest, FehlendesListingOhneJobAbbruchUndAbbrechen)
{
    {
        // No D1.TXT exists here, yet the print dialog opens once; cancelling it must leave no page
        // numbers behind.
        CDialogskriptFuerTest s([&](QDialog&) { return QDialog::Rejected; });
        DruckeErgebnisdateien(nullptr, {1});
        EXPECT_EQ(s.Anzahl(), 1);
    }
    EXPECT_FALSE(DateiVorhanden(v + "PAGENR"));
    {
        CDialogskriptFuerTest s([&](QDialog& d) { return DruckNachPdf(d); });
        // This time the dialog would be accepted, but with no listing 4 nothing is printed and
        // PAGENR still must not appear.
        DruckeErgebnisdateien(nullptr, {4});
    }
    EXPECT_FALSE(DateiVorhanden(v + "PAGENR"));
    // a missing text file opens no print dialog
    CDialogskriptFuerTest s([&](QDialog& d) { return DruckNachPdf(d); });
    DruckeTextdatei(nullptr, v + "FEHLT");
    EXPECT_EQ(s.Anzahl(), 0);
}

TEST_F(TextdruckdialogeTest, TextdateiAusDerArchivliste)
{
    Schreibe(v + "ECHO_L.WAND1", "LASTF\x8E" "LLE\r\n");
    CAcadEchoDateienDlg liste(nullptr);
    liste.Liste()->setCurrentRow(0);
    CDialogskriptFuerTest s([&](QDialog& d) { return DruckNachPdf(d); });
    // The click handles the print dialog before it returns, so the script has to be installed
    // beforehand.
    QTest::mouseClick(liste.findChild<QPushButton*>("1010"), Qt::LeftButton);
    EXPECT_EQ(s.Anzahl(), 1);
    EXPECT_NE(PdfText().find("LASTFÄLLE"), std::string::npos);
}

TEST_F(TextdruckdialogeTest, SeitennumerierungZeigtEinsWeniger)
{
    Schreibe(v + "PAGENR", Int16s({5, 5, 2, 1}));
    CSeitennumerierungDlg d(nullptr);
    // Loading takes one off the stored page number: 5 appears as 4.
    EXPECT_EQ(d.findChild<QLineEdit*>("1000")->text(), "4");
    EXPECT_EQ(d.findChild<QLineEdit*>("1001")->text(), "4");
    EXPECT_TRUE(d.findChild<QRadioButton*>("1006")->isChecked());
    EXPECT_TRUE(d.findChild<QCheckBox*>("1023")->isChecked());
    EXPECT_EQ(d.findChild<QLineEdit*>("1005")->text(), "Courier New");
    d.findChild<QLineEdit*>("1000")->setText("7");
    d.findChild<QLineEdit*>("1001")->setText("3");
    QTest::mouseClick(d.findChild<QPushButton*>("1"), Qt::LeftButton);
    // Saving stores the numbers as typed, without adding one back: 7 and 3. The untouched 2 and 1
    // must return unchanged.
    EXPECT_EQ(Text(v + "PAGENR"), Int16s({7, 3, 2, 1}));
    // The printer settings go to the program folder, not to the position, with the font name on
    // the first line.
    EXPECT_EQ(Text(prog.Pfad() + "DRUCKER1.INI"), "Courier New\n10\n20\n10\n");
}

TEST_F(TextdruckdialogeTest, ArchivstringsUndKurzesFkopf)
{
    EXPECT_EQ(ArchivString("ab"), std::string("\x02" "ab"));
    // A short string has a single length byte. 300 does not fit in one, so FF comes first and then
    // the length as 16 bits, low byte first: 300 is 012C hex, stored as 2C 01.
    EXPECT_EQ(ArchivString(std::string(300, 'x')).substr(0, 3), std::string("\xff\x2c\x01", 3));
    EXPECT_EQ(LeseArchivStrings(ArchivString("a") + ArchivString(std::string(300, 'x'))).size(), 2U);
    // the second string is cut short: only the first is read
    Schreibe(v + "FKOPF", ArchivString("Meier") + std::string("\x05" "Pro", 4));
    CFormulardruckDlg d(nullptr);
    EXPECT_EQ(d.findChild<QLineEdit*>("1000")->text(), "Meier");
    EXPECT_EQ(d.findChild<QLineEdit*>("1001")->text(), "");
    // FKOPF held no readable date, so the field shows today's, taken from the fixed clock.
    EXPECT_EQ(d.findChild<QLineEdit*>("1036")->text(), "17.12.2026");
    d.findChild<QLineEdit*>("1037")->setText("12");
    QTest::mouseClick(d.findChild<QPushButton*>("1010"), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto s = LeseArchivStrings(Text(v + "FKOPF"));
    // Accepting writes the full set of 11 strings, even though only one could be read on loading.
    ASSERT_EQ(s.size(), 11U);
    EXPECT_EQ(s[0], "Meier");
    EXPECT_EQ(s[8], "17.12.2026");
    EXPECT_EQ(Text(prog.Pfad() + "FSEITE"), Int16s({12}));
    // The path is stored as plain text, whereas AUFSTELLER1 below carries the length byte.
    EXPECT_EQ(Text(prog.Pfad() + "FKPFAD"), v);
    EXPECT_EQ(Text(prog.Pfad() + "AUFSTELLER1"), ArchivString("Meier"));
}

TEST_F(TextdruckdialogeTest, TexteInDateiUndFormulardruck)
{
    Schreibe(v + "DATEIEN", "              D1          Netz\n              D2          Lastf\xe4lle\n");
    Schreibe(v + "D1.TXT", "eins\n");
    Schreibe(v + "D2.TXT", "zwei\n");
    CTexteDlg d(nullptr);
    // Rows 1 and 2 are D1 and D2, as the joined file below confirms; row 0 is neither.
    d.Liste()->item(1)->setSelected(true);
    d.Liste()->item(2)->setSelected(true);
    {
        CDialogskriptFuerTest s([&](QDialog& e) {
            e.findChild<QLineEdit*>("1000")->setText("ALLES.TXT");
            return QDialog::Accepted;
        });
        d.OnInDateiDrucken();
    }
    // A name without a folder lands in the program folder, and each file is followed by an empty
    // line.
    EXPECT_EQ(Text(prog.Pfad() + "ALLES.TXT"), "eins\n\nzwei\n\n");
    d.Liste()->item(2)->setSelected(true);
    {
        CDialogskriptFuerTest s([&](QDialog& e) {
            // The form dialog comes first; the external program is started once it has been
            // accepted.
            EXPECT_EQ(e.objectName(), "108");
            return QDialog::Accepted;
        });
        d.OnFormulardruck();
    }
    ASSERT_EQ(starter.starts.size(), 1U);
    // Checked against the starts recorded by the fixture: exactly one, for D2 alone.
    EXPECT_EQ(starter.starts[0].befehl, (SStartbefehl{"pensal", {v + "D2.TXT", "/p"}}));
}

} // namespace
