// The main window offscreen: commands by number, the accelerators against
// the menu mnemonics, the dialogs through the dialog hook, Esc; the position
// bar's colours, its texts readable under any palette.

#include "Shelltest.h"

#include "Dialoge.h"
#include "Dialoghaken.h"
#include "Grundrissansicht.h"
#include "Laufwerksbaum.h"
#include "Shellrahmen.h"
#include "Pdfdruck.h"
#include "Druckertreiber.h"
#include "Fensterpruefung.h"
#include "Positionsleiste.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace zel;
using namespace zelfenster;

namespace {

// Drives the real main window: commands are triggered by number, keys are sent to the view, and
// the position bar is typed into. Modal dialogs are answered by a CDialogskriptFuerTest, whose
// function receives each dialog and returns its result; it has to exist before the command that
// opens the dialog, and Anzahl() tells how many came. The effects are checked in the globals of
// the current position, in the state files EXT, DPFAD and LISTEP, and in the recorders starter and
// plattform, so no outside editor is run.
class RahmenTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        // The position and its data are read before the window is built, so that the frame comes
        // up with the state of this test.
        LesePosition();
        LesePositionsdaten();
        rahmen = std::make_unique<CMainFrame>();
        rahmen->resize(900, 600);
        rahmen->show();
        QApplication::setActiveWindow(rahmen.get());
        // Shortcuts act only in an active window. If the wait fails, the ASSERT in SetUp keeps the
        // test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(rahmen.get()));
        rahmen->Ansicht()->setFocus();
    }
    void TearDown() override
    {
        // The window goes first, while the surroundings set up by the base class still exist.
        rahmen.reset();
        CShellTest::TearDown();
    }
    void Befehl(int id) { rahmen->Befehl(id)->trigger(); }
    static void Tippe(QDialog& d, int id, const QString& text)
    {
        auto* feld = d.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(feld, nullptr);
        // Everything is selected so that the typed text replaces a name the dialog proposes
        // instead of being added to it.
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    static void Klicke(QDialog& d, int id)
    {
        auto* k = d.findChild<QPushButton*>(QString::number(id));
        ASSERT_NE(k, nullptr);
        QTest::mouseClick(k, Qt::LeftButton);
    }
    std::unique_ptr<CMainFrame> rahmen;
};

TEST_F(RahmenTest, AltAViermalSchaltetViermalUndStartetNichts)
{
    const int vorher = GrundrissAn;
    for (int i = 1; i <= 4; ++i) {
        QTest::keyClick(rahmen->Ansicht(), Qt::Key_A, Qt::AltModifier);
        // The switch alternates between 0 and 1: from 1 the four presses give 0, 1, 0, 1, so the
        // old state is back at the end. A key handled twice, by accelerator and menu mnemonic,
        // would leave it unchanged at each step.
        EXPECT_EQ(GrundrissAn, (vorher + i) % 2) << i;
    }
    EXPECT_EQ(rahmen->Befehl(32797)->isChecked(), GrundrissAn != 0);
    QTest::keyClick(rahmen->Ansicht(), Qt::Key_Space);
    // After another key the tick in the menu still has to agree with the variable.
    EXPECT_EQ(rahmen->Befehl(32797)->isChecked(), GrundrissAn != 0);
    // Alt+B: the accelerator's empty handler, not the load editor
    QTest::keyClick(rahmen->Ansicht(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(RahmenTest, BelastungUndErgebnisseOhneNetz)
{
    Befehl(32777);
    Befehl(32784);
    QTest::keyClick(rahmen->Ansicht(), Qt::Key_2, Qt::AltModifier);
    QTest::keyClick(rahmen->Ansicht(), Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(starter.starts.empty());
    // Two commands and two accelerators, each ending in its own message: four in all and no
    // program started.
    ASSERT_EQ(plattform.meldungen.size(), 4U);
    EXPECT_EQ(plattform.meldungen[0].text, "Erst die Abmessungen der Scheibe eingeben.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Achtung");
}

TEST_F(RahmenTest, NeuePositionUeberDenDialog)
{
    CDialogskriptFuerTest skript([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("104"));
        // The blank in the name becomes an underscore: "Neu A" is stored as "Neu_A" in EXT, in
        // LISTEP and in the start of the editor.
        Tippe(d, 1000, QStringLiteral("Neu A"));
        Klicke(d, 1);
        return d.result();
    });
    Befehl(32801);
    EXPECT_EQ(skript.Anzahl(), 1);
    EXPECT_EQ(Ext(), Zustandsbild(".Neu_A"));
    // LISTEP holds two lines per position, the name and then the folder; the folder is written
    // without its closing slash, which substr cuts off here.
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP"), "Neu_A\n" + prog.Pfad().substr(0, prog.Pfad().size() - 1) + "\n");
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl, (SStartbefehl{"moltu2", {".Neu_A", "@" + prog.Pfad()}}));
    // This start waits for the editor to end, unlike the one from the protocol list.
    EXPECT_TRUE(starter.starts[0].warten);
}

TEST_F(RahmenTest, EinAbgewiesenerNameLaesstDenDialogOffen)
{
    const auto vorher = Baum(prog.Pfad());
    bool offen = false;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        Tippe(d, 1000, QStringLiteral("A/B"));
        Klicke(d, 1);
        // A result of 0 after OK means that the dialog was not accepted. The script has to return
        // by itself then, as nothing else would end the dialog.
        offen = d.result() == 0;
        return static_cast<int>(QDialog::Rejected);
    });
    Befehl(32801);
    EXPECT_TRUE(offen);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    // The comparison with the names taken beforehand shows that the refused name left no folder or
    // file behind.
    EXPECT_EQ(Baum(prog.Pfad()), vorher);
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(RahmenTest, DuplizierenUeberDenDialog)
{
    CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25).Schreibe(daten + "ZOZEVAVWAND1/");
    Schreibe(daten + "ZOZEVAVWAND1/ECHO_G.WAND1", "G\n");
    Aktuell("WAND1", daten);
    CDialogskriptFuerTest skript([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("153"));
        // The proposed name is the old one with an A appended, and OK takes it as it stands.
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("1001"))->text(), QStringLiteral("WAND1A"));
        Klicke(d, 1);
        return d.result();
    });
    Befehl(32798);
    // The copy carries the new name in its file ending, ACADGEO.WAND1A, and no ECHO_G appears in
    // it under its own name.
    EXPECT_EQ(Baum(daten + "ZOZEVAVWAND1A/"),
              (std::set<std::string>{"ACADGEO.WAND1A", "KNOTEN1", "ELEMENTE1", "TTABLE"}));
    EXPECT_EQ(PositionName, "WAND1A");
    ASSERT_EQ(starter.starts.size(), 1U);
}

TEST_F(RahmenTest, DerTitelNenntDiePosition)
{
    Aktuell("BEISPIEL", daten);
    // repaint() paints at once, so the title can be checked without running the event loop.
    rahmen->Ansicht()->repaint();
    EXPECT_TRUE(rahmen->windowTitle().contains(QStringLiteral("Wandscheibe Position BEISPIEL")));
}

TEST_F(RahmenTest, EscEndetMitNull)
{
    // exec() blocks, so the key press is queued beforehand and delivered once the loop runs. Esc
    // and command 57665 both have to end it with 0.
    QTimer::singleShot(0, [&] { QTest::keyClick(rahmen->Ansicht(), Qt::Key_Escape); });
    EXPECT_EQ(QApplication::exec(), 0);
    QTimer::singleShot(0, [&] { Befehl(57665); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(RahmenTest, PositionsbaumKlickUndDoppelklick)
{
    CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25).Schreibe(daten + "ZOZEVAVWAND1/");
    ErzeugeVerzeichnis(daten + "ZOZEVAVWAND2");
    // W is the position to which Cancel has to return further down.
    Aktuell("W", daten);
    Befehl(32800);
    ASSERT_TRUE(rahmen->PositionsbaumOffen());
    CDriveTreeCtrl* baum = rahmen->Positionsbaum()->Baum();
    // a click: the position becomes current, the tree stays open
    ASSERT_TRUE(baum->SelectPath(daten + "ZOZEVAVWAND1"));
    // The change of position is carried out through a posted event, so the queue has to be emptied
    // before the state is checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(PositionName, "WAND1");
    EXPECT_EQ(Ext(), Zustandsbild(".WAND1"));
    // Six characters cover "WAND1" and its line end, so a longer name at the head of the list
    // would not pass.
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP").substr(0, 6), "WAND1\n");
    EXPECT_TRUE(rahmen->PositionsbaumOffen());
    // Cancel: back to the position at opening, the tree closed
    rahmen->Positionsbaum()->reject();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(PositionName, "W");
    EXPECT_FALSE(rahmen->PositionsbaumOffen());
    // "Pos" twice closes the tree again
    QTest::mouseClick(rahmen->Leiste()->Knopf(1010), Qt::LeftButton);
    EXPECT_TRUE(rahmen->PositionsbaumOffen());
    QTest::mouseClick(rahmen->Leiste()->Knopf(1010), Qt::LeftButton);
    EXPECT_FALSE(rahmen->PositionsbaumOffen());
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(RahmenTest, DruckenUeberDenDruckertreiber)
{
    CPositionsbau::Rechtecknetz(8, 4, 8.0, 4.0, 3e7, 0.2, 0.25).Schreibe(daten + "ZOZEVAVP/");
    Aktuell("P", daten);
    // The plan has to be switched on, for the check further down looks for a dimension in the
    // printout.
    GrundrissAn = 1;
    QPrinter drucker(QPrinter::HighResolution);
    const QString datei = QString::fromStdString(daten + "plan.pdf");
    DruckeInPdf(drucker, datei);
    ASSERT_TRUE(Drucke(drucker, *rahmen->Ansicht()));
    const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {datei});
    // The \b after the 1 keeps a count such as 10 or 12 from passing. The check needs the program
    // pdfinfo, the next one pdftotext.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << info.toStdString();
    const QString text = Programmausgabe(QStringLiteral("pdftotext"), {datei, QStringLiteral("-")});
    // The wall is 8.0 long, so its length has to appear as "8.00", and as text that can be
    // extracted, not as drawn lines.
    EXPECT_TRUE(text.contains(QStringLiteral("8.00"))) << text.toStdString();
}

TEST_F(RahmenTest, PositionsleisteEnter)
{
    Aktuell("W", daten);
    rahmen->LeisteSetzen();
    auto* name = rahmen->Leiste()->findChild<QComboBox*>(QStringLiteral("1005"))->lineEdit();
    auto* pfad = rahmen->Leiste()->findChild<QLineEdit*>(QStringLiteral("1001"));
    // Enter without typing does nothing
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(starter.starts.empty());
    // typed letters become capitals; Enter opens the position in the editor
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("wand2"));
    QTest::keyClick(name, Qt::Key_Return);
    ASSERT_EQ(starter.starts.size(), 1U);
    // "wand2" was typed in small letters; the argument is the name in capitals with a dot in
    // front.
    EXPECT_EQ(starter.starts[0].befehl.argumente[0], ".WAND2");
    EXPECT_EQ(Ext(), Zustandsbild(".WAND2"));
    // a new path: its folders are made, the name is cleared
    pfad->setText(QString::fromStdString(daten + "NEU/PROJEKT"));
    QTest::keyClick(pfad, Qt::Key_Return);
    EXPECT_EQ(Dpfad(), Zustandsbild(daten + "NEU/PROJEKT/"));
    EXPECT_EQ(name->text(), QString());
    // Still the one start from the name field: Enter in the path field opens no editor.
    EXPECT_EQ(starter.starts.size(), 1U);
}

// The position bar on its grey (199, 199, 199), its fields on white.
TEST_F(RahmenTest, PositionsleisteGrauMitWeissenFeldern)
{
    CPositionBar* leiste = rahmen->Leiste();
    const QImage bild = leiste->grab().toImage();
    // Three pixels from the right edge at half height, where the bar's own background is expected
    // to show.
    EXPECT_EQ(bild.pixelColor(bild.width() - 3, bild.height() / 2), QColor(199, 199, 199));
    for (const char* feld : {"1001", "1002"}) {
        auto* f = leiste->findChild<QLineEdit*>(QString::fromLatin1(feld));
        // Emptied so that no letter lies on the pixel in the middle.
        f->clear();
        const QImage innen = f->grab().toImage();
        EXPECT_EQ(innen.pixelColor(innen.width() / 2, innen.height() / 2), QColor(Qt::white)) << feld;
    }
}

// The main window's texts read under the application's palette and under a
// dark one: the position bar's buttons and fields keep their grey and white
// with black texts, the rest follows the palette.
TEST_F(RahmenTest, HauptfensterUnterJederPaletteLesbar)
{
    Aktuell("WAND", daten);
    rahmen->LeisteSetzen();
    rahmen->Leiste()->OnUpdateCmdUI();
    QCoreApplication::processEvents();
    // Empty fields would have nothing to judge and would pass unnoticed, so the texts are required
    // to be there first.
    for (const char* feld : {"1001", "1002"})
        ASSERT_FALSE(rahmen->Leiste()->findChild<QLineEdit*>(QString::fromLatin1(feld))->text().isEmpty()) << feld;
    ASSERT_EQ(rahmen->Leiste()->findChild<QComboBox*>(QStringLiteral("1005"))->currentText(), QStringLiteral("WAND"));
    // Compared with an empty list rather than tested with empty(), so that a failure prints the
    // texts concerned.
    EXPECT_EQ(UnlesbareTexte(*rahmen), std::vector<std::string>{});
}

// Names typed over the list of the last positions: the name typed is the
// name taken, never a list line with its path nor a longer listed name.
TEST_F(RahmenTest, PositionsleisteGetippteNamenUeberDerListe)
{
    const std::string ohne = daten.substr(0, daten.size() - 1);
    // Four lines, two positions. WAND1 is listed exactly, while WAND2 is only the beginning of
    // WAND2A, which a completion could put in its place.
    Schreibe(prog.Pfad() + "LISTEP", "WAND1\n" + ohne + "\nWAND2A\n" + ohne + "\n");
    Aktuell("W", daten);
    rahmen->LeisteSetzen();
    auto* box = rahmen->Leiste()->findChild<QComboBox*>(QStringLiteral("1005"));
    ASSERT_EQ(box->count(), 2);
    auto* name = box->lineEdit();
    for (const char* getippt : {"WAND1", "WAND2", "wand1"}) {
        QTest::mouseClick(name, Qt::LeftButton);
        // Ctrl+A selects the name left from the round before, so the typing replaces it.
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, QString::fromLatin1(getippt));
        const std::string erwartet = QString::fromLatin1(getippt).toUpper().toStdString();
        EXPECT_EQ(name->text().toStdString(), erwartet);
        // The starts add up over the rounds, so each round is measured against the count before
        // its Enter.
        const std::size_t vorher = starter.starts.size();
        QTest::keyClick(name, Qt::Key_Return);
        ASSERT_EQ(starter.starts.size(), vorher + 1) << getippt;
        EXPECT_EQ(starter.starts.back().befehl, (SStartbefehl{"moltu2", {"." + erwartet, "@" + daten}}));
        EXPECT_EQ(PositionName, erwartet);
        EXPECT_EQ(Ext(), Zustandsbild("." + erwartet));
        EXPECT_EQ(name->text().toStdString(), erwartet);
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
}

TEST_F(RahmenTest, SichernUndLadenUeberDieDialoge)
{
    const std::string quelle = daten + "ZOZEVAVWAND1/";
    CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25).Schreibe(quelle);
    Schreibe(quelle + "ECHO_G.WAND1", "G\n");
    Schreibe(quelle + "ECHO_L.WAND1", "L\n");
    Aktuell("WAND1", daten);
    const std::string archiv = daten + "ARCHIV";
    ErzeugeVerzeichnis(archiv);
    std::vector<QString> zeilen;
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            // Two dialogs pass through this script: the file dialog for the target, told apart by
            // its type, and then the list of the saved files.
            if (auto* datei = qobject_cast<QFileDialog*>(&d)) {
                EXPECT_EQ(datei->windowTitle(), QStringLiteral("Ziel angeben:"));
                datei->setDirectory(QString::fromStdString(archiv));
                datei->selectFile(QString::fromStdString(archiv));
                return static_cast<int>(QDialog::Accepted);
            }
            EXPECT_EQ(d.objectName(), QStringLiteral("155"));
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Gespeicherte Dateien"));
            auto* liste = d.findChild<QListWidget*>(QStringLiteral("1015"));
            for (int i = 0; i < liste->count(); ++i)
                zeilen.push_back(liste->item(i)->text());
            return static_cast<int>(QDialog::Accepted);
        });
        Befehl(32794);
        EXPECT_EQ(skript.Anzahl(), 2);
    }
    EXPECT_EQ(zeilen.size(), 2U);
    // Of the position's files just two are saved, under other names: the content "L" checked below
    // shows that ACADLAST is the former ECHO_L. Both keep the ending WAND1.
    EXPECT_EQ(Baum(archiv), (std::set<std::string>{"ACADGEO.WAND1", "ACADLAST.WAND1"}));
    EXPECT_EQ(Text(archiv + "/ACADLAST.WAND1"), "L\n");

    {
        // Loading asks three times: for the file, for the name of the new position and, last, with
        // the dialog titled "Laden".
        CDialogskriptFuerTest skript([&](QDialog& d) {
            if (auto* datei = qobject_cast<QFileDialog*>(&d)) {
                datei->selectFile(QString::fromStdString(archiv + "/ACADGEO.WAND1"));
                return static_cast<int>(QDialog::Accepted);
            }
            if (d.objectName() == QStringLiteral("114")) {
                EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("1000"))->text(), QStringLiteral("WAND1"));
                // The archive holds WAND1 and the name proposed is WAND1; typing WAND2 checks that
                // the files are renamed on the way in.
                Tippe(d, 1000, QStringLiteral("WAND2"));
                Klicke(d, 1);
                return d.result();
            }
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Laden"));
            return static_cast<int>(QDialog::Accepted);
        });
        Befehl(32799);
        EXPECT_EQ(skript.Anzahl(), 3);
    }
    // ACADLAST comes along although only ACADGEO was chosen; both now end in WAND2, and TTABLE is
    // new.
    EXPECT_EQ(Baum(daten + "ZOZEVAVWAND2/"), (std::set<std::string>{"ACADGEO.WAND2", "ACADLAST.WAND2", "TTABLE"}));
    EXPECT_EQ(PositionName, "WAND2");
    // LADEPFAD keeps the folder the file was loaded from, with a closing slash.
    EXPECT_EQ(Text(prog.Pfad() + "LADEPFAD"), archiv + "/");
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl.argumente[0], ".WAND2");
    EXPECT_EQ(rahmen->Befehl(32799)->isChecked(), false);
}

// The load-case listing, which no command shows: the position is read afresh
// from EXT and DPFAD; its D2.TXT, else D2, opens in the editor while the
// routine's flag is set; without either the message names the missing D2.
TEST_F(RahmenTest, LastfalllisteDerGelesenenPosition)
{
    // ALT stands in memory while EXT on disk is set to WAND1 below, so WAND1 can only become
    // current by reading the file.
    LeerePosition("ALT");
    const std::string v = daten + "ZOZEVAVWAND1/";
    ErzeugeVerzeichnis(v);
    Schreibe(prog.Pfad() + "EXT", Zustandsbild(".WAND1"));
    struct SFall {
        std::vector<std::string> dateien;
        // The files of one round stay for the next: first none, then D2, then D2 with D2.TXT,
        // where D2.TXT has to win.
        std::string geoeffnet;  // empty: the message
    } faelle[] = {{{}, ""}, {{"D2"}, "D2"}, {{"D2", "D2.TXT"}, "D2.TXT"}};
    for (const auto& f : faelle) {
        for (const std::string& d : f.dateien)
            Schreibe(v + d, "Lastfall aus " + d + "\r\n");
        // Messages of the round before would spoil the counts below.
        plattform.meldungen.clear();
        std::vector<std::string> titel;
        std::vector<QString> texte;
        std::vector<int> flaggen;
        {
            CDialogskriptFuerTest skript([&](QDialog& d) {
                titel.push_back(d.windowTitle().toStdString());
                texte.push_back(d.findChild<QPlainTextEdit*>()->toPlainText());
                // The flag is noted while the dialog is open; it must be 1 here and 0 again once
                // the call has returned.
                flaggen.push_back(LastfaelleLaeuft);
                return 0;
            });
            rahmen->OnListeLastfaelle();
        }
        EXPECT_EQ(PositionName, "WAND1");
        EXPECT_EQ(LastfaelleLaeuft, 0);
        if (f.geoeffnet.empty()) {
            EXPECT_TRUE(titel.empty());
            ASSERT_EQ(plattform.meldungen.size(), 1U);
            EXPECT_EQ(plattform.meldungen[0].text,
                      "Es wurde noch keine Lastfälle eingegeben. Die Datei " + v + "D2 fehlt.");
            EXPECT_EQ(plattform.meldungen[0].titel, "Fehlende Eingabe");
        } else {
            EXPECT_TRUE(plattform.meldungen.empty());
            ASSERT_EQ(titel.size(), 1U);
            EXPECT_EQ(titel[0], v + f.geoeffnet);
            // The file ends in a line break, the text shown does not. Each file names itself in
            // its content, which proves that title and text belong to the same file.
            EXPECT_EQ(texte[0], QString::fromStdString("Lastfall aus " + f.geoeffnet));
            EXPECT_EQ(flaggen[0], 1);
        }
    }
}

TEST_F(RahmenTest, DieUnbenutztenBefehleGibtEs)
{
    // Only the existence of the actions is checked; none of them is triggered here.
    for (int id : {32785, 32796, 32799, 57606, 32778})
        EXPECT_NE(rahmen->Befehl(id), nullptr) << id;
}

} // namespace
