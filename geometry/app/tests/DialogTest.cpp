// The editor's dialogs on the window: the mesh dialog's Enter walk and its
// refusals with the dialog kept open, the support window, "Speichern", the
// mesh listing and the folder chooser.

#include "Fenstertest.h"

#include "Editorzustand.h"
#include "FolderBrowser.h"
#include "GeometrieDlg.h"
#include "Geometrietabellen.h"
#include "KleineDialoge.h"
#include "LagerDlg.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace geo;
using namespace geofenster;

namespace {

// Types a text into the field of a shown dialog, replacing what is there.
void Tippe(QLineEdit* feld, const QString& text)
{
    // The selection makes the first key typed replace the old text. An empty text types no key and
    // so leaves the old one standing.
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
}

TEST_F(FensterTest, NetzdialogBleibtBeiAbgelehnterEingabeOffen)
{
    Starte();
    // Set before the command opens the dialog, which shows it with two digits as 3.1E+07. The last
    // check of this test needs a value that this rounding would change.
    MASTERELEMENT.E = 3.14e7;
    int durchlauf = 0;
    // Both refusals and the accepted input happen within one call of this script, so durchlauf
    // stays 1 only if the dialog was never ended and opened again in between.
    CDialogskriptFuerTest skript([&](QDialog& d) {
        ++durchlauf;
        auto& dialog = dynamic_cast<CGeometrieDlg&>(d);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString("Eingabe der Geometrie"));
        EXPECT_EQ(dialog.Feld(1019)->text(), QString("3.1E+07"));
        // 54 x 54: the estimate 3025 is refused, the dialog stays
        Tippe(dialog.Feld(1006), "54");
        // The estimate counts nodes, (54 + 1) * (54 + 1) = 3025, one more per direction than
        // elements.
        Tippe(dialog.Feld(1007), "54");
        dialog.findChild<QPushButton*>("1002")->click();
        // A dialog still open and a rejected one both have the result 0, so only the check that it
        // is not hidden tells them apart.
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_FALSE(dialog.isHidden());
        // Typing ended in field 1007, so the focus on 1006 shows that the refusal moved it back.
        EXPECT_EQ(dialog.focusWidget(), dialog.Feld(1006));
        // not a whole number
        Tippe(dialog.Feld(1006), "2,5");
        // Field 1007 still holds 54 here, yet the message is the one about the whole number, not
        // the one about too many nodes.
        dialog.findChild<QPushButton*>("1002")->click();
        EXPECT_EQ(dialog.result(), 0);
        Tippe(dialog.Feld(1006), "2");
        Tippe(dialog.Feld(1007), "1");
        dialog.findChild<QPushButton*>("1002")->click();
        return dialog.result();
    });
    Befehl(ID_GEOMETRIE);
    EXPECT_EQ(durchlauf, 1);
    // One message for each refusal, in the order of the clicks; the third click, with 2 x 1, adds
    // none.
    EXPECT_EQ(plattform.Texte(), (std::vector<std::string>{
                                     "Sie haben die maximale Knotenzahl überschritten!\n"
                                     "Bitte geben Sie die Geometrie erneut ein",
                                     "Bitte geben Sie eine ganze Zahl ein."}));
    EXPECT_EQ(plattform.meldungen[0].titel, "ZELPAR");
    EXPECT_EQ(AnzElemente, 2);
    // the E-modulus shown rounded and not edited keeps its exact value
    EXPECT_EQ(Elementtabelle[1].emodul, 3.14e7);
}

TEST_F(FensterTest, NetzdialogAbbrechenLaesstDasNetz)
{
    Starte();
    Netz({"1", "1", "2", "1", "", "0", ""});
    ASSERT_EQ(AnzElemente, 2);
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<CGeometrieDlg&>(d);
        dialog.show();
        Tippe(dialog.Feld(1006), "7");
        // The line edit does not use Escape itself, so the key passes on to the dialog and rejects
        // it.
        QTest::keyClick(dialog.Feld(1006), Qt::Key_Escape);
        return dialog.result();
    });
    Befehl(ID_GEOMETRIE);
    EXPECT_EQ(AnzElemente, 2);
    // The element count alone would not show a dialog that stored its fields on leaving without
    // meshing; nx would then be 7.
    EXPECT_EQ(MASTERELEMENT.nx, 2);
}

// The support window as it opens, the stiffness typed key by key, the
// filtered characters, and its two ways to end.
TEST_F(FensterTest, Lagerfenster)
{
    Starte();
    Befehl(ID_LAGER_SETZEN);
    // This pointer and the field taken from it are used again after the window is closed and
    // reopened, so closing must hide the window and not delete it.
    CLagerDlg* lager = Ansicht().Lagerfenster();
    ASSERT_NE(lager, nullptr);
    EXPECT_TRUE(lager->isVisible());
    EXPECT_EQ(lager->windowTitle(), QString("Lager"));
    EXPECT_TRUE(lager->Knopf(1009)->isChecked());
    EXPECT_EQ(lager->Knopf(1009)->text(), QString("&Starr") + QString(26, ' ') + "S");
    // Opening the window alone sets the kind of support and the stiffness; no button has been
    // clicked yet.
    EXPECT_EQ(GewaehlteLagerart, CodeStarr);
    QLineEdit* feld = lager->Steifigkeitsfeld();
    EXPECT_FALSE(feld->isEnabled());
    EXPECT_EQ(feld->text(), QString("1000"));
    EXPECT_EQ(Lagersteifigkeit, 1000.0f);

    lager->Knopf(1011)->click();
    EXPECT_EQ(GewaehlteLagerart, CodeElastisch);
    EXPECT_TRUE(feld->isEnabled());
    feld->clear();
    std::vector<float> werte;
    // Each key stores the number typed so far, which gives 5, 50, 500 and 5000. Reading the value
    // only at the end would miss a field that stores on leaving.
    for (QChar c : QString("5000")) {
        QTest::keyClick(feld, c.toLatin1());
        werte.push_back(Lagersteifigkeit);
    }
    EXPECT_EQ(werte, (std::vector<float>{5, 50, 500, 5000}));
    EXPECT_EQ(Senksteifigkeit, 5000.0f);
    feld->clear();
    // The x is dropped while typing, and the comma counts as the decimal point: 2,5e3 is stored as
    // 2500.
    QTest::keyClicks(feld, "2,5xe3");
    EXPECT_EQ(feld->text(), QString("2,5e3"));
    EXPECT_EQ(Lagersteifigkeit, 2500.0f);
    lager->Knopf(1010)->click();
    EXPECT_FALSE(feld->isEnabled());
    EXPECT_EQ(GewaehlteLagerart, CodeFrei);

    // the close box: the view ends the support input and closes the window
    lager->close();
    // Posted messages are handled before the checks, so that an end of the input that arrives as a
    // message has taken effect.
    Leere();
    EXPECT_EQ(LagerModus, 0);
    EXPECT_FALSE(lager->isVisible());
    // The command stays the current one although the support mode is off.
    EXPECT_EQ(AktuellerBefehl, ID_LAGER_SETZEN);

    // opened again: Starr, and the field shows the 1000 a click stores
    Befehl(ID_LAGER_SETZEN);
    // The window was left on Frei with 2,5e3 in the field, so the values checked here come from
    // opening it again and are not left over.
    EXPECT_TRUE(lager->isVisible());
    EXPECT_TRUE(lager->Knopf(1009)->isChecked());
    EXPECT_EQ(feld->text(), QString("1000"));
    EXPECT_EQ(Lagersteifigkeit, 1000.0f);
    lager->findChild<QPushButton*>("1")->click();  // "E&nde"
    Leere();
    EXPECT_EQ(LagerModus, 0);
    EXPECT_FALSE(lager->isVisible());
}

TEST_F(FensterTest, SpeichernUnterMitGrossbuchstaben)
{
    Starte();
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<CSpeichernDlg&>(d);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString("Speichern"));
        EXPECT_EQ(dialog.Namensfeld()->text(), QString("P1"));
        // The capitals appear in the field itself while typing, before Return stores the name.
        Tippe(dialog.Namensfeld(), "pos1");
        EXPECT_EQ(dialog.Namensfeld()->text(), QString("POS1"));
        QTest::keyClick(dialog.Namensfeld(), Qt::Key_Return);
        return dialog.result();
    });
    Befehl(ID_FILE_SAVE_AS);
    EXPECT_EQ(Positionsname, "POS1");
    // The length 6 is given because the text ends in a zero byte; without it the string would stop
    // after the five characters of .POS1.
    EXPECT_EQ(Text(arbeit + "EXT").substr(0, 6), std::string(".POS1\0", 6));
}

TEST_F(FensterTest, DateiD1ZeigtDieListe)
{
    Starte();
    // none there: the dialog says so and opens empty
    CDateiD1Dlg leer(rahmen.get());
    // The file is read in the constructor, so neither the message nor the empty text needs the
    // dialog to be shown.
    EXPECT_TRUE(leer.Textfeld()->toPlainText().isEmpty());
    ASSERT_EQ(plattform.Texte(), std::vector<std::string>{"Es wurde noch keine Diskretisierung vorgenommen. Die Datei " +
                                                          Pos("P1") + "D1 fehlt."});
    // The folder is made only now, so the case above ran without folder and file.
    ErzeugeVerzeichnis(Pos("P1"));
    const std::string lang(600, 'L');
    ASSERT_TRUE(SchreibeDateiAtomar(Pos("P1") + "D1", "alt\n"));
    {
        // A new dialog for each state of the files, since the text is loaded when the dialog is
        // made.
        CDateiD1Dlg d(rahmen.get());
        EXPECT_EQ(d.Textfeld()->toPlainText(), QString("alt\n"));
    }
    // D1 with "alt" is still there, so the text checked below shows that D1.TXT goes before D1,
    // which is read when D1.TXT is absent.
    ASSERT_TRUE(SchreibeDateiAtomar(Pos("P1") + "D1.TXT", "Zeile 1\n" + lang + "\nletzte\n"));
    int gezeigt = 0;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<CDateiD1Dlg&>(d);
        EXPECT_EQ(dialog.windowTitle(), QString("Datei D1  Abmessungen der Scheibe"));
        const QStringList zeilen = dialog.Textfeld()->toPlainText().split('\n');
        // The line of 600 characters must come through unbroken. The newline at the end of the
        // file makes split return an empty last entry.
        EXPECT_EQ(zeilen, (QStringList{"Zeile 1", QString::fromStdString(lang), "letzte", ""}));
        ++gezeigt;
        return int(QDialog::Accepted);
    });
    Befehl(ID_DATEI_D1);
    // Both commands lead to the same dialog, which is why the script counts two showings.
    Befehl(ID_TEXTDATEI_ABMESSUNGEN);
    EXPECT_EQ(gezeigt, 2);
}

TEST_F(FensterTest, OrdnerwahlTitelStatuszeileUndErgebnis)
{
    Starte();
    const std::string start = daten + "ZOZEVAVP1";
    ErzeugeVerzeichnis(start);
    ErzeugeVerzeichnis(daten + "ZOZEVAVP2");
    QString titel, status;
    // Title and status are copied inside the script, while the dialog still exists. Rejecting
    // makes DoModal return 2 and leaves the start folder as the path.
    CDialogskriptFuerTest abbruch([&](QDialog& d) {
        titel = d.windowTitle();
        status = d.findChild<QLabel*>("status")->text();
        return int(QDialog::Rejected);
    });
    CFolderBrowser waehler(start, 1, rahmen.get());
    EXPECT_EQ(waehler.DoModal(), 2);
    EXPECT_EQ(waehler.GetFolderPath(), start);
    EXPECT_EQ(titel, QString("Pfad + Position"));
    EXPECT_EQ(status.toStdString(), CFolderBrowser::ShortenText(start));

    // a start folder that does not exist still shows in the status line
    const std::string fehlt = "/gibt/es/nicht/ZOZEVAVXYZ";
    CFolderBrowser ohne(fehlt, 1, rahmen.get());
    EXPECT_EQ(ohne.DoModal(), 2);
    // This path has 25 characters, below the limit of 35, so it is expected whole.
    EXPECT_EQ(status.toStdString(), fehlt.size() > 35 ? fehlt.substr(0, 35) + "..." : fehlt);

    // The first script is still alive here; the newer one answers the next dialog, or DoModal
    // would return 2 again.
    CDialogskriptFuerTest wahl([&](QDialog& d) {
        auto& dialog = dynamic_cast<QFileDialog&>(d);
        dialog.setDirectory(QString::fromStdString(daten));
        dialog.selectFile(QString::fromStdString(daten + "ZOZEVAVP2"));
        status = d.findChild<QLabel*>("status")->text();
        d.accept();
        // The result is read back after accept instead of being assumed, so a choice the file
        // dialog does not take is not reported as accepted.
        return dialog.result();
    });
    CFolderBrowser gewaehlt(start, 1, rahmen.get());
    EXPECT_EQ(gewaehlt.DoModal(), 1);
    EXPECT_EQ(gewaehlt.GetFolderPath(), daten + "ZOZEVAVP2");
}

TEST(Ordnerwahl, StatuszeileGekuerzt)
{
    // Exactly 35 characters stay whole; 36 are cut to the first 35 plus three dots, 38 in all.
    const std::string t35(35, 'a');
    EXPECT_EQ(CFolderBrowser::ShortenText(t35), t35);
    EXPECT_EQ(CFolderBrowser::ShortenText(t35 + "b"), t35 + "...");
    // characters, not bytes
    std::string umlaute;
    // In UTF-8 these 35 letters take 70 bytes, so a limit counted in bytes would cut them, perhaps
    // in the middle of a letter.
    for (int i = 0; i < 35; ++i)
        umlaute += "ä";
    EXPECT_EQ(CFolderBrowser::ShortenText(umlaute), umlaute);
    EXPECT_EQ(CFolderBrowser::ShortenText(umlaute + "ö"), umlaute + "...");
}

// Open through the folder chooser on the window: the chosen position loads.
TEST_F(FensterTest, OeffnenUeberDieOrdnerwahl)
{
    Starte();
    Netz({"1", "1", "3", "1", "", "", ""});
    // The position must be on disk before the new one empties the tables, as the three elements
    // expected at the end can only come from there.
    ASSERT_TRUE(Ansicht().Ansicht().OnFileSave());
    plattform.antworten = {Antwort::Ja};
    Befehl(ID_FILE_NEW);
    ASSERT_EQ(AnzElemente, 0);
    plattform.antworten = {Antwort::Nein};  // do not save NEU
    int offen = 0;
    CDialogskriptFuerTest wahl([&](QDialog& d) {
        // If loading failed and the chooser came up again, it is cancelled here, so the test ends
        // with a wrong count instead of choosing the same folder over and over.
        if (++offen > 1)
            return int(QDialog::Rejected);
        auto& dialog = dynamic_cast<QFileDialog&>(d);
        dialog.setDirectory(QString::fromStdString(daten));
        dialog.selectFile(QString::fromStdString(daten + "ZOZEVAVP1"));
        d.accept();
        return dialog.result();
    });
    Befehl(ID_FILE_OPEN);
    EXPECT_EQ(offen, 1);
    EXPECT_EQ(Positionsname, "P1");
    EXPECT_EQ(AnzElemente, 3);
    EXPECT_EQ(rahmen->windowTitle(), QString("Position P1  Wandscheibe"));
}

} // namespace
