// The windows, dialogs and commands that nothing in the running editor
// reaches: the keyboard typed into the running editor starts none of the
// dormant inputs; the commands without a trigger are in no menu, bar or
// shortcut and do their work when sent by number; the tool windows and small
// dialogs, built by the view, store and post what they should.

#include "Fenstertest.h"

#include "BinaerIO.h"
#include "Editorzustand.h"
#include "EingabeGridCtrl.h"
#include "GeometrieDlg.h"
#include "Geometrietabellen.h"
#include "Tastencodes.h"
#include "Linien.h"
#include "Linieneingabe.h"
#include "Nachrichten.h"
#include "RuhendeDialoge.h"
#include "Werkzeugfenster.h"
#include "Weltzustand.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolTip>
#include <QTimerEvent>

#include <filesystem>
#include <set>

using namespace geo;
using namespace geofenster;

namespace {

// Command numbers that need an action in the frame but no menu entry, tool button or shortcut.
// BefehleOhneAusloeserNirgendsEingehaengt walks this list, so a number that gains a trigger has to
// leave it.
const int k_OhneAusloeser[] = {32787, 32809, 32817, 32819, 32820, 32850, 32851, 32852, 32853,
                                32854, 32868, 32869, 32870, 32874, 32875, 32879, 32880, 57664};

// Gives the whole file as a string, zero bytes included, so binary files such as FANGEN can be
// compared too. An unreadable file gives "<fehlt>", which keeps it distinct from an empty one.
std::string Inhalt(const std::string& pfad)
{
    Bytes b;
    if (!LeseDatei(pfad, b))
        return "<fehlt>";
    return std::string(b.begin(), b.end());
}

// Names and sizes of every file below a folder.
std::set<std::string> Dateien(const std::string& ordner)
{
    std::set<std::string> d;
    std::error_code f;
    // The constructor and increment report errors through f instead of throwing, and on an error
    // the iterator becomes the end iterator. A folder that cannot be opened therefore gives an
    // empty set. Two listings are equal when the same paths have the same sizes; contents are not
    // compared.
    for (auto it = std::filesystem::recursive_directory_iterator(ordner, f);
         it != std::filesystem::recursive_directory_iterator(); it.increment(f))
        if (it->is_regular_file())
            d.insert(it->path().string() + ":" + std::to_string(it->file_size()));
    return d;
}

// Replaces a field's text by real key strokes: selectAll makes the first key overwrite the old
// text. setText would bypass the field's input check, which FangenDialog relies on to drop a
// letter.
void TippeIn(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
}

// Records the private messages that reach an object.
class CNachrichtenzeuge : public QObject {
public:
    // Watches the target from construction on, so a message posted earlier but delivered later is
    // recorded as well. Qt drops the filter when the witness is destroyed, which allows it to live
    // on a test's stack.
    explicit CNachrichtenzeuge(QObject* ziel) { ziel->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Both bounds are exclusive: with QEvent::User at 1000 the types 1001 to 3999 count. The
        // static_cast is unchecked and needs every event type in that range to be a CNachricht.
        if (e->type() > QEvent::User && e->type() < QEvent::User + 3000)
            nummern.push_back(static_cast<CNachricht*>(e)->Nummer());
        // False lets the event travel on, so the view still acts on it and a test can check both
        // the message and its effect.
        return false;
    }
    std::vector<int> nummern;
};

// Base of the tests in which the editor already runs when the body begins. MitDialog sends a
// command by number and scripts the dialog it opens.
class Ruhend : public FensterTest {
protected:
    void SetUp() override { Starte(); }
    // Opens the dialog of a command through the hook: the script fills it.
    template <class D>
    int MitDialog(int befehl, std::function<int(D&)> skript)
    {
        // Counts the dialogs that the command opened and is the return value: 0 means that none
        // came up, as after a "Nein".
        int anzahl = 0;
        CDialogskriptFuerTest s([&](QDialog& d) {
            ++anzahl;
            auto* dialog = dynamic_cast<D*>(&d);
            EXPECT_NE(dialog, nullptr);
            // A dialog of another type fails the expectation above and ends with 0, so the script
            // never gets a null pointer.
            if (!dialog)
                return 0;
            // The scripts type keys, ask for focusWidget() and test isVisible(), so the dialog has
            // to be on screen before they run.
            dialog->show();
            return skript(*dialog);
        });
        Befehl(befehl);
        return anzahl;
    }
};

// ---------------------------------------------------------------- running editor

// Digits, Enter, "S", the right arrow and "Z" typed into the running editor:
// no file changes, no sound, no prompt, no line.
TEST_F(Ruhend, TastaturImLaufendenEditorOhneWirkung)
{
    Netz({"1", "1", "3", "2", "", "", ""});
    Befehl(ID_FILE_SAVE);
    // Taken after the save, so the saved files are part of the listing and a later write that adds
    // a file or changes a size shows up as a difference.
    const auto vorher = Dateien(temp.Pfad());
    const int linien = AnzLinien;
    const std::string hinweis = Hinweistext;
    Ansicht().setFocus();
    QTest::keyClicks(&Ansicht(), "1,5");
    QTest::keyClick(&Ansicht(), Qt::Key_Return);
    QTest::keyClicks(&Ansicht(), "2");
    QTest::keyClick(&Ansicht(), Qt::Key_Enter);
    QTest::keyClick(&Ansicht(), Qt::Key_S);
    QTest::keyClick(&Ansicht(), Qt::Key_Right);
    QTest::keyClick(&Ansicht(), Qt::Key_Z);
    Leere();
    EXPECT_EQ(Dateien(temp.Pfad()), vorher);
    EXPECT_TRUE(plattform.klaenge.empty());
    EXPECT_EQ(plattform.signaltoene, 0);
    EXPECT_EQ(Hinweistext, hinweis);
    EXPECT_EQ(Tastaturtext, "");
    EXPECT_EQ(AnzLinien, linien);
    EXPECT_EQ(AnzHilfslinien, 2);
    EXPECT_EQ(beendet, 0);
    // the tool windows are built but not shown
    EXPECT_FALSE(Ansicht().Polygonzugfenster()->isVisible());
    EXPECT_FALSE(Ansicht().Maskenfenster()->isVisible());
    EXPECT_FALSE(Ansicht().Innenwandfenster()->isVisible());
    EXPECT_FALSE(Ansicht().Eingabefenster()->isVisible());
}

// With the polyline flag set by the test, the same keys reach the typed
// coordinates: W, W, U and the prompt of the first point.
TEST_F(Ruhend, TastaturMitGesetztemSchalter)
{
    // Both switches are needed for the typed keys to count. The comma is the decimal sign: "1,5"
    // and Enter, then "2" and Enter, end as "1.50 2.00" in the hint, and the two confirmed numbers
    // bring three sounds.
    PolygonModus = 1;
    TastaturZustand = 1;
    Ansicht().setFocus();
    QTest::keyClicks(&Ansicht(), "1,5");
    QTest::keyClick(&Ansicht(), Qt::Key_Return);
    QTest::keyClicks(&Ansicht(), "2");
    QTest::keyClick(&Ansicht(), Qt::Key_Enter);
    Leere();
    ASSERT_EQ(plattform.klaenge.size(), 3u);
    EXPECT_EQ(plattform.klaenge[0], arbeit + "W.WAV");
    EXPECT_EQ(plattform.klaenge[1], arbeit + "W.WAV");
    EXPECT_EQ(plattform.klaenge[2], arbeit + "U.WAV");
    EXPECT_EQ(Hinweistext, "LINIE VON: 1.50 2.00  NACH: ");
}

// The commands without a trigger are actions of the frame that no menu, bar
// or shortcut carries.
TEST_F(Ruhend, BefehleOhneAusloeserNirgendsEingehaengt)
{
    std::set<QAction*> eingehaengt;
    for (QMenu* m : rahmen->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            eingehaengt.insert(a);
    // The menu bar is not a QMenu, so its own entries need a loop of their own; a command such as
    // "&Geometrie" sits there directly.
    for (QAction* a : rahmen->menuBar()->actions())
        eingehaengt.insert(a);
    for (QToolBar* t : rahmen->findChildren<QToolBar*>())
        for (QAction* a : t->actions())
            eingehaengt.insert(a);
    for (int id : k_OhneAusloeser) {
        QAction* a = rahmen->Befehl(id);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(eingehaengt.count(a), 0u) << id;
        EXPECT_TRUE(a->shortcut().isEmpty()) << id;
        // Catches what the loops above cannot see: an action added to any other widget, the frame
        // itself included, would be listed here.
        EXPECT_TRUE(a->associatedObjects().isEmpty()) << id;
    }
}

// ---------------------------------------------------------------- commands by number

TEST_F(Ruhend, SchalterUndRandtest)
{
    // The start values are kept and compared with "not equal", so the test holds whichever way the
    // three switches stand at the start.
    const int lager = Lagertext, eingabe = Eingabeschalter, e = SchalterE;
    Befehl(32787);
    Befehl(32853);
    Befehl(32879);
    EXPECT_NE(Lagertext, lager);
    EXPECT_NE(Eingabeschalter, eingabe);
    EXPECT_NE(SchalterE, e);
    // Set to 1 first, so that the 0 after the edge test must come from the command.
    // AktuellerBefehl is cleared further down for the same reason.
    ScheibeFarbig = 1;
    Befehl(32854);
    EXPECT_EQ(ScheibeFarbig, 0);
    ASSERT_FALSE(plattform.meldungen.empty());
    EXPECT_EQ(plattform.meldungen.back().text, "Rand ist geschlossen. Scheibe läßt sich farbig anlegen.");
    EXPECT_EQ(plattform.meldungen.back().titel, "Test des Randes");
    const int linien = AnzLinien;
    for (int id : {32809, 32820, 32850, 32851, 32852, 32868})
        Befehl(id);
    EXPECT_EQ(AnzLinien, linien);
    AktuellerBefehl = 0;
    Befehl(32817);
    EXPECT_EQ(AktuellerBefehl, ID_TABELLARISCHE_EINGABE);
}

// 32880 twice: the tool tips go away and come back.
TEST_F(Ruhend, FlacheSymbolleistenZweimal)
{
    FlacheSymbolleisten = 1;
    QWidget* knopf = rahmen->Symbolleiste()->widgetForAction(rahmen->Befehl(ID_FILE_NEW));
    ASSERT_NE(knopf, nullptr);
    // Starting from 1, the first command switches the tips off and the second on again, hence the
    // order false, true. The help event is sent directly, without waiting for the mouse to hover,
    // and hideText removes an earlier tip that would otherwise be counted.
    for (bool an : {false, true}) {
        Befehl(32880);
        EXPECT_EQ(rahmen->KurzinfosAn(), an);
        QToolTip::hideText();
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(4, 4), knopf->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(knopf, &hilfe);
        EXPECT_EQ(QToolTip::isVisible(), an);
    }
    QToolTip::hideText();
}

TEST_F(Ruhend, InfoDialog)
{
    QStringList texte;
    QString titel;
    EXPECT_EQ(MitDialog<CInfoDlg>(57664, [&](CInfoDlg& d) {
                  titel = d.windowTitle();
                  for (QLabel* l : d.findChildren<QLabel*>())
                      texte << l->text();
                  // Controls are found by object name, which is their number as text. Here and in
                  // the other dialogs "1" is the button that confirms, and "2" is the cancel
                  // button where one is used.
                  d.findChild<QPushButton*>("1")->click();
                  return d.result();
              }),
              1);
    EXPECT_EQ(titel, QString("Info über MOLTU"));
    EXPECT_TRUE(texte.contains("MOLTU, Version 1.0"));
    EXPECT_TRUE(texte.contains("Grafische Eingabe + Maskeneingabe zu ZELPAR"));
}

TEST_F(Ruhend, VerzeichnisDialogGehtUeberDenHaken)
{
    EXPECT_EQ(MitDialog<QFileDialog>(32819, [](QFileDialog& d) {
                  // The script can only drive a dialog made of Qt widgets; the platform's own file
                  // dialog would be out of its reach.
                  EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
                  d.reject();
                  return 0;
              }),
              1);
}

// 32870: after "Ja" and 15 x 6 four support lines and the element length
// 1.0; after "Nein" nothing changes and no dialog opens.
TEST_F(Ruhend, RechteckigeScheibe)
{
    NeueLinie(0, 0, 2, 2);
    // The answer has to be in place before the command runs, because the question is asked inside
    // it. With "Nein" the count of opened dialogs is 0 and the line drawn above remains.
    plattform.antworten = {Antwort::Nein};
    EXPECT_EQ(MitDialog<CRechteckscheibeDlg>(32870, [](CRechteckscheibeDlg& d) { return d.result(); }), 0);
    EXPECT_EQ(AnzLinien, 1);

    plattform.antworten = {Antwort::Ja};
    EXPECT_EQ(MitDialog<CRechteckscheibeDlg>(32870,
                                             [this](CRechteckscheibeDlg& d) {
                                                 EXPECT_EQ(d.windowTitle(), QString("Rechteckige Scheibe"));
                                                 // a width of 0 is refused, the dialog stays
                                                 QTest::keyClicks(d.focusWidget(), "0");
                                                 // Enter moves the focus on: "0" goes into the first
                                                 // field, "6" into the second, and the next Enter
                                                 // reaches button "1". After the refusal only field
                                                 // "1000" is typed again, so the accepted pair is 15
                                                 // and the 6 that was kept.
                                                 QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                                                 QTest::keyClicks(d.focusWidget(), "6");
                                                 QTest::keyClick(d.focusWidget(), Qt::Key_Return);
                                                 EXPECT_EQ(d.focusWidget(), d.findChild<QPushButton*>("1"));
                                                 d.findChild<QPushButton*>("1")->click();
                                                 EXPECT_EQ(d.result(), 0);
                                                 EXPECT_EQ(plattform.meldungen.back().titel, "Fehler");
                                                 TippeIn(d.findChild<QLineEdit*>("1000"), "15");
                                                 d.findChild<QPushButton*>("1")->click();
                                                 return d.result();
                                             }),
              1);
    // Four and not five: the line from (0, 0) to (2, 2) that survived the "Nein" is gone after the
    // "Ja".
    ASSERT_EQ(AnzLinien, 4);
    for (int l = 1; l <= 4; ++l)
        EXPECT_EQ(Buchstabe(Linientabelle[l]), "S");
    EXPECT_FLOAT_EQ(X2(Linientabelle[1]), 15.0f);
    EXPECT_FLOAT_EQ(Y2(Linientabelle[2]), 6.0f);
    EXPECT_DOUBLE_EQ(Elementlaenge, 1.0);
}

TEST_F(Ruhend, ToleranzDialog)
{
    const std::string fmargin = arbeit + "FMARGIN";
    // "0" and "-1" refused: message "Fehler", dialog open, nothing written
    Punkttoleranz = 0.01f;
    EXPECT_EQ(MitDialog<CToleranzDlg>(32875,
                                      [&](CToleranzDlg& d) {
                                          auto* feld = d.findChild<QLineEdit*>("1000");
                                          EXPECT_EQ(feld->text(), QString("0.01"));
                                          // Each refused value leaves result() at 0 and the dialog
                                          // open, so all the inputs run through one and the same
                                          // dialog.
                                          for (const char* t : {"0", "-1"}) {
                                              TippeIn(feld, t);
                                              d.findChild<QPushButton*>("1")->click();
                                              EXPECT_EQ(d.result(), 0) << t;
                                              EXPECT_TRUE(d.isVisible()) << t;
                                              EXPECT_EQ(plattform.meldungen.back().titel, "Fehler");
                                          }
                                          TippeIn(feld, "0,02");
                                          d.findChild<QPushButton*>("1")->click();
                                          return d.result();
                                      }),
              1);
    EXPECT_FLOAT_EQ(Punkttoleranz, 0.02f);
    EXPECT_EQ(Inhalt(fmargin), "0.020000");
    // The newest message is still the refusal of "-1", so accepting "0,02" added no message of its
    // own.
    EXPECT_EQ(plattform.meldungen.back().text, "Die Toleranz muss größer als 0 sein.");
    // "Standardeinstellung", then Abbrechen: FMARGIN 0.05, the tolerance stays
    MitDialog<CToleranzDlg>(32875, [](CToleranzDlg& d) {
        // The default button writes FMARGIN at once, and the cancel that follows does not take it
        // back. File and variable differ from here on: 0.05 in the file, 0.02 in Punkttoleranz.
        d.findChild<QPushButton*>("1008")->click();
        EXPECT_EQ(d.findChild<QLineEdit*>("1000")->text(), QString("0.05"));
        d.findChild<QPushButton*>("2")->click();
        return d.result();
    });
    EXPECT_EQ(Inhalt(fmargin), "0.050000");
    EXPECT_FLOAT_EQ(Punkttoleranz, 0.02f);
    // 0.004 shown "0.00"; OK unedited keeps it
    Punkttoleranz = 0.004f;
    MitDialog<CToleranzDlg>(32875, [](CToleranzDlg& d) {
        EXPECT_EQ(d.findChild<QLineEdit*>("1000")->text(), QString("0.00"));
        d.findChild<QPushButton*>("1")->click();
        return d.result();
    });
    EXPECT_FLOAT_EQ(Punkttoleranz, 0.004f);
    EXPECT_EQ(Inhalt(fmargin), "0.004000");
}

TEST_F(Ruhend, FangenDialog)
{
    Fangradius = 0.05f;
    FangenEin = 0;
    MitDialog<CFangenDlg>(32874, [](CFangenDlg& d) {
        auto* feld = d.findChild<QLineEdit*>("1000");
        EXPECT_FALSE(feld->isEnabled());
        // The radius field can be edited only while the box is ticked. Without this click it stays
        // disabled and takes no keys.
        d.findChild<QCheckBox*>("1022")->click();
        EXPECT_TRUE(feld->isEnabled());
        TippeIn(feld, "0,1x");  // the letter is not typed
        EXPECT_EQ(feld->text(), QString("0,1"));
        d.findChild<QPushButton*>("1")->click();
        return d.result();
    });
    EXPECT_FLOAT_EQ(Fangradius, 0.1f);
    EXPECT_EQ(FangenEin, 1);
    // The length 8 is passed because the data holds zero bytes: built from the pointer alone, the
    // string would end after five bytes.
    EXPECT_EQ(Inhalt(arbeit + "FANGEN"), std::string("\xcd\xcc\xcc\x3d\x01\x00\x00\x00", 8));
}

TEST_F(Ruhend, Zeichnungsinfo)
{
    Projekttitel = "ABC";
    QString text;
    MitDialog<CZeichnungsinfoDlg>(32869, [&](CZeichnungsinfoDlg& d) {
        // Read inside the script, while the dialog is certain to exist. Its text uses plain line
        // feeds, whereas INFOTEXT has CR LF, and the file is there although the dialog is
        // rejected.
        text = d.Textfeld()->toPlainText();
        d.reject();
        return 0;
    });
    EXPECT_TRUE(text.startsWith("Position: P1\nTitel: ABC\nFile: "));
    EXPECT_NE(Inhalt(Pos("P1") + "INFOTEXT").find("Titel: ABC\r\n"), std::string::npos);
}

// ---------------------------------------------------------------- title

TEST_F(Ruhend, TitelMitUmlautUndLaengengrenze)
{
    Projekttitel.clear();
    int anzahl = 0;
    // The title dialog is opened by a posted message and not by a command, so MitDialog does not
    // fit and the hook is set up by hand. A dialog of another type would make the reference cast
    // below throw.
    CDialogskriptFuerTest s([&](QDialog& d) {
        ++anzahl;
        auto& dialog = dynamic_cast<CTitelDlg&>(d);
        dialog.show();
        auto* feld = dialog.findChild<QLineEdit*>("1000");
        // 61 letters are too many: the message "Fehler" comes and the dialog stays open, so the
        // same script can go on with a short title.
        TippeIn(feld, QString(61, 'a'));
        dialog.findChild<QPushButton*>("1")->click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_EQ(plattform.meldungen.back().titel, "Fehler");
        TippeIn(feld, QString::fromUtf8("Äpfel"));
        dialog.findChild<QPushButton*>("1")->click();
        return dialog.result();
    });
    PosteNachricht(&Ansicht(), WM_TITEL, 1);
    Leere();
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(Projekttitel, "Äpfel");
    // Checked besides Projekttitel because the title is also kept in the settings block, where its
    // characters are stored as bytes of their own.
    EXPECT_EQ(Einstellungsbytes(Einstellungsblock)[74], 0x8E);
}

// ---------------------------------------------------------------- polygon table

class Polygontabelle : public Ruhend {
protected:
    // The base comes first, since the window belongs to the view that Starte() creates. Leere()
    // then lets the pending events of show() run before a test writes into the cells.
    void SetUp() override
    {
        Ruhend::SetUp();
        fenster = Ansicht().Polygonzugfenster();
        fenster->show();
        Leere();
        tabelle = fenster->Tabelle();
    }
    // Fills x and y of row z; column 0 holds the row number and row 0 the headings. Setting the
    // texts alone posts no message and builds no vertices; a button or Enter has to follow.
    void Zeile(int z, const char* x, const char* y)
    {
        tabelle->SetItemText(z, 1, x);
        tabelle->SetItemText(z, 2, y);
    }
    // Borrowed from the view and its window; the fixture must not delete them.
    CPolygonzugDlg* fenster = nullptr;
    CEingabeGridCtrl* tabelle = nullptr;
};

TEST_F(Polygontabelle, AufbauUndSchliessen)
{
    EXPECT_EQ(Tabellenart, 1);
    // Row 0 is the heading, which leaves rows 1 to 275 for vertices; the last one is labelled
    // "275".
    EXPECT_EQ(tabelle->GetRowCount(), 276);
    EXPECT_EQ(tabelle->GetColumnCount(), 3);
    EXPECT_EQ(tabelle->GetItemText(0, 1), "x [m]");
    EXPECT_EQ(tabelle->GetItemText(275, 0), "275");
    // empty: -1 sides, no line
    fenster->findChild<QPushButton*>("1002")->click();
    Leere();
    EXPECT_EQ(AnzLinien, 0);
    Zeile(1, "0", "0");
    Zeile(2, "4", "0");
    Zeile(3, "4", "3");
    // Closes the polygon: the start point is written again into row 4, so three vertices give
    // three sides. The count of 3 is visible only until Leere() delivers the message; the view
    // then turns it into lines and resets it to 0.
    fenster->findChild<QPushButton*>("1008")->click();
    EXPECT_EQ(tabelle->GetItemText(4, 1), "0");
    EXPECT_EQ(AnzPolygonseiten, 3);
    Leere();
    EXPECT_EQ(AnzLinien, 3);
    EXPECT_EQ(AnzPolygonseiten, 0);
    EXPECT_TRUE(fenster->isVisible());
    // cancel posts the end with 2 and keeps the window
    CNachrichtenzeuge zeuge(&Ansicht());
    QTest::keyClick(fenster, Qt::Key_Escape);
    Leere();
    EXPECT_EQ(zeuge.nummern, (std::vector<int>{WM_POLYGONZUG_ENDE}));
    EXPECT_TRUE(fenster->isVisible());
}

// Enter in the table rebuilds the vertex list and tells the view, unless
// the scan stopped at a row with x alone.
TEST_F(Polygontabelle, EnterMeldetAenderung)
{
    CNachrichtenzeuge zeuge(&Ansicht());
    Zeile(1, "0", "0");
    // The comma is read as the decimal sign, giving 1.25 in Polygonpunkt[2], whose index equals
    // the table row. Two complete rows make one side.
    Zeile(2, "1,25", "0");
    tabelle->SetFocusCell(2, 2);
    tabelle->OnKeyDown(VK_RETURN, 0);
    Leere();
    EXPECT_EQ(AnzPolygonseiten, 1);
    EXPECT_FLOAT_EQ(Polygonpunkt[2].x, 1.25f);
    EXPECT_EQ(zeuge.nummern, (std::vector<int>{WM_POLYGONZUG_GEAENDERT}));
    // Row 3 has an x but no y. The scan stops there, the side count stays 1, and the witness still
    // holds only the first message.
    Zeile(3, "5", "");
    tabelle->SetFocusCell(3, 1);
    tabelle->OnKeyDown(VK_RETURN, 0);
    Leere();
    EXPECT_EQ(AnzPolygonseiten, 1);
    EXPECT_EQ(zeuge.nummern.size(), 1u);
}

// The vertices the mouse input has made so far fill the first rows.
TEST_F(Polygontabelle, PunkteDerMauseingabe)
{
    // The rows are filled when the window is shown, and SetUp has already shown it. It is hidden
    // first so that the show() below reads the points set here.
    fenster->hide();
    AnzPolygonpunkte = 3;
    Polygonpunkt[1] = {0.0f, 0.0f, 4.0f, 0.0f};
    // An entry holds the start and the end of a side. Three points thus need two entries, and the
    // 3.50 expected in row 3 is both the end of this one and AnfangY. Row 4 must stay empty.
    Polygonpunkt[2] = {4.0f, 0.0f, 4.0f, 3.5f};
    LetzterPunktInListe = 0;
    AnfangX = 4.0f;
    AnfangY = 3.5f;
    fenster->show();
    Leere();
    EXPECT_EQ(tabelle->GetItemText(1, 1), "0.00");
    EXPECT_EQ(tabelle->GetItemText(2, 1), "4.00");
    EXPECT_EQ(tabelle->GetItemText(3, 2), "3.50");
    EXPECT_EQ(tabelle->GetItemText(4, 1), "");
}

TEST_F(Polygontabelle, GroesserZiehen)
{
    // Fixes a known starting size. From 320 x 330 to 360 x 360 the window gains 40 and 30: the
    // table grows by that much, while the button keeps its size and moves by the same amounts.
    fenster->resize(320, 330);
    Leere();
    const QRect t = tabelle->geometry();
    const QRect k = fenster->findChild<QPushButton*>("1002")->geometry();
    fenster->resize(360, 360);
    Leere();
    EXPECT_EQ(tabelle->geometry(), t.adjusted(0, 0, 40, 30));
    EXPECT_EQ(fenster->findChild<QPushButton*>("1002")->geometry(), k.translated(40, 30));
    // A height this small would leave the table no room; it has to keep its last size.
    fenster->resize(360, 1);
    Leere();
    EXPECT_EQ(tabelle->geometry().size(), t.adjusted(0, 0, 40, 30).size());
}

// ---------------------------------------------------------------- further table kinds

TEST_F(Ruhend, ZeilenmarkierungUndAuswahlliste)
{
    CEingabeGridCtrl gitter;
    gitter.SetRowCount(5);
    gitter.SetColumnCount(9);
    gitter.show();
    Tabellenart = 3;
    // On this path reading stops at the comma, so the marked x is 1.0; Enter in the polygon table
    // reads "1,25" as 1.25.
    gitter.SetItemText(2, 1, "1,5");
    gitter.SetItemText(2, 2, "2");
    CNachrichtenzeuge zeuge(&Ansicht());
    // The header counts without the heading row, so section 1 is table row 2. The signal is raised
    // directly in place of a mouse click.
    gitter.verticalHeader()->sectionClicked(1);
    Leere();
    EXPECT_EQ(PunktMarkiert, 1);
    EXPECT_FLOAT_EQ(MarkierterPunkt.x, 1.0f);
    EXPECT_FLOAT_EQ(MarkierterPunkt.y, 2.0f);
    EXPECT_EQ(zeuge.nummern, (std::vector<int>{WM_PUNKT_MARKIEREN}));
    QComboBox* liste = gitter.BearbeiteZelle(1, 5);
    ASSERT_NE(liste, nullptr);
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i)
        eintraege << liste->itemText(i);
    EXPECT_EQ(eintraege, QStringList({"E", "F", "R", "S", "T"}));
    liste->setCurrentIndex(3);
    // setCurrentIndex alone does not raise activated, which Qt keeps for a choice by the user.
    // Index 3 in E, F, R, S, T is the "S" expected in the cell.
    liste->activated(3);
    Leere();
    EXPECT_EQ(gitter.GetItemText(1, 5), "S");
    EXPECT_EQ(gitter.BearbeiteZelle(1, 4), nullptr);  // a plain cell
    // Tabellenart is global and decides what a header click does: under kind 201 the same click
    // clears the mark that kind 3 had set.
    Tabellenart = 201;
    gitter.verticalHeader()->sectionClicked(1);
    EXPECT_EQ(PunktMarkiert, 0);
}

// ---------------------------------------------------------------- mask panel

TEST_F(Ruhend, Maskenfeld)
{
    CMaskeneingabeDlg* maske = Ansicht().Maskenfenster();
    maske->show();
    Leere();
    QLineEdit* feld = maske->Elementlaengenfeld();
    // The length follows the typing without Enter or a button. A 0 is not taken over but becomes
    // 1.0, whereas the cancel button below does set 0.0.
    TippeIn(feld, "0,5");
    EXPECT_DOUBLE_EQ(Elementlaenge, 0.5);
    TippeIn(feld, "0");
    EXPECT_DOUBLE_EQ(Elementlaenge, 1.0);
    // The length is reset within the click itself, but the panel disappears only once Leere() has
    // delivered the message to the view.
    maske->findChild<QPushButton*>("1002")->click();
    EXPECT_DOUBLE_EQ(Elementlaenge, 0.0);
    Leere();
    EXPECT_FALSE(maske->isVisible());  // the view ended it
}

// Enter walks Titel, element length, Wandstärke, Aufriß; the title dialog
// comes from the view in between.
TEST_F(Ruhend, MaskeEnterweg)
{
    CMaskeneingabeDlg* maske = Ansicht().Maskenfenster();
    maske->show();
    Leere();
    CNachrichtenzeuge zeuge(&Ansicht());
    int titel = 0;
    // Accepts the title dialog without touching it; only the number of openings matters here.
    CDialogskriptFuerTest s([&](QDialog& d) {
        ++titel;
        return QDialog::Accepted;
    });
    maske->Knopf(1008)->setFocus();
    QTest::keyClick(maske->Knopf(1008), Qt::Key_Return);
    Leere();
    EXPECT_EQ(titel, 1);
    EXPECT_EQ(maske->focusWidget(), maske->Elementlaengenfeld());
    QTest::keyClick(maske->Elementlaengenfeld(), Qt::Key_Return);
    EXPECT_EQ(maske->focusWidget(), maske->Knopf(1031));
    QTest::keyClick(maske->Knopf(1031), Qt::Key_Return);
    maske->Knopf(1035)->setFocus();
    QTest::keyClick(maske->Knopf(1035), Qt::Key_Return);
    Leere();
    EXPECT_EQ(zeuge.nummern, (std::vector<int>{WM_TITEL, WM_MASKE_WANDSTAERKE, WM_MASKE_AUFRISS}));
    EXPECT_TRUE(maske->isVisible());
    // Esc in the view while the panel is open ends it as its cancel
    Ansicht().setFocus();
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    Leere();
    EXPECT_FALSE(maske->isVisible());
}

// ---------------------------------------------------------------- input and inner walls

TEST_F(Ruhend, EingabefensterKnoepfe)
{
    int knoten = 0, elemente = 0;
    QAction* k = rahmen->Befehl(ID_KNOTEN);
    QAction* e = rahmen->Befehl(ID_ELEMENTE);
    k->setEnabled(true);
    e->setEnabled(true);
    // Counts in addition to whatever else the action triggers. The counters are captured by
    // reference and are locals, so these actions must not be triggered once the test body has
    // ended.
    QObject::connect(k, &QAction::triggered, [&] { ++knoten; });
    QObject::connect(e, &QAction::triggered, [&] { ++elemente; });
    CEingabeDlg* eingabe = Ansicht().Eingabefenster();
    eingabe->show();
    Leere();
    {
        // The element table is modal: closed unchanged by the script.
        CDialogskriptFuerTest s([](QDialog&) { return QDialog::Rejected; });
        eingabe->findChild<QPushButton*>("1008")->click();
        eingabe->findChild<QPushButton*>("1031")->click();
        Leere();
    }
    EXPECT_EQ(knoten, 1);
    EXPECT_EQ(elemente, 1);
    int netz = 0;
    {
        CDialogskriptFuerTest s([&](QDialog& d) {
            // A bool adds 0 or 1, so only the mesh dialog is counted; any other dialog is rejected
            // without counting.
            netz += dynamic_cast<CGeometrieDlg*>(&d) != nullptr;
            return QDialog::Rejected;
        });
        eingabe->findChild<QPushButton*>("1035")->click();
        Leere();
    }
    EXPECT_EQ(netz, 1);
    // Set beforehand so that the 0 afterwards shows that closing through button 1072 resets it.
    Kontextklick = 1;
    eingabe->findChild<QPushButton*>("1072")->click();
    Leere();
    EXPECT_EQ(Kontextklick, 0);
    EXPECT_FALSE(eingabe->isVisible());
}

TEST_F(Ruhend, InnenwandfensterEsc)
{
    CInnenwaendeDlg* innen = Ansicht().Innenwandfenster();
    innen->show();
    Leere();
    // Esc only sends word to the view: the window is still visible right after the key and is
    // hidden by the view during Leere().
    QTest::keyClick(innen, Qt::Key_Escape);
    EXPECT_TRUE(innen->isVisible());  // it does not close itself
    Leere();
    EXPECT_FALSE(innen->isVisible());
}

// A timer of the view (none is started by the editor) rotates the hint in
// single deletion by one character per tick.
TEST_F(Ruhend, TimerDrehtHinweis)
{
    ElementLoeschModus = 1;
    Hinweistext = "abc";
    // The tick is made by hand and sent directly, so no timer runs and no time passes. One tick
    // moves the last character to the front, "abc" becoming "cab".
    QTimerEvent tick(1);
    QCoreApplication::sendEvent(&Ansicht(), &tick);
    EXPECT_EQ(Hinweistext, "cab");
}

// ---------------------------------------------------------------- position dialogs

TEST_F(Ruhend, HinweisdialogPiept)
{
    CHinweisDlg d;
    d.show();
    // accept() does not close this dialog: it sounds one signal and leaves the window open.
    d.accept();
    EXPECT_EQ(plattform.signaltoene, 1);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Ruhend, DirectoryDialog)
{
    // Of the two folders only this one is listed, and selecting it shows "P7": the part after the
    // prefix, in capitals.
    QDir(QString::fromStdString(arbeit)).mkdir("ZOZEVAVp7");
    QDir(QString::fromStdString(arbeit)).mkdir("ANDERS");
    CDirectoryDlg d;
    EXPECT_EQ(d.windowTitle(), QString("Directory"));
    EXPECT_EQ(d.Laufwerke()->itemText(0), QString("/"));
    ASSERT_EQ(d.Ordner()->count(), 1);
    d.Ordner()->setCurrentRow(0);
    EXPECT_EQ(d.Auswahl()->text(), QString("P7"));
}

} // namespace
