// The start of a program with its main window, the hints of its commands,
// the one font and Qt's German texts, and the points and rectangles between
// the drawing code and a view.

#include "Ansichtshilfen.h"
#include "Fensterpruefung.h"
#include "Hauptfenster.h"
#include "QtPlattform.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

TEST(Hauptfenster, HinweisMitZeilenumbruchTeiltStatuszeileUndTooltip)
{
    QAction a(QStringLiteral("&Neu"));
    SetzeBefehlshinweis(a, QStringLiteral("Neuer LF.\nNeu"));
    EXPECT_EQ(a.statusTip(), QStringLiteral("Neuer LF."));
    EXPECT_EQ(a.toolTip(), QStringLiteral("Neu"));
}

TEST(Hauptfenster, HinweisOhneZeilenumbruchGiltFuerBeide)
{
    QAction a(QStringLiteral("&Neu"));
    SetzeBefehlshinweis(a, QStringLiteral("Neuer LF."));
    EXPECT_EQ(a.statusTip(), QStringLiteral("Neuer LF."));
    EXPECT_EQ(a.toolTip(), QStringLiteral("Neuer LF."));
}

TEST(Hauptfenster, StartMitCodeGibtKeinFensterUndDenCode)
{
    int ende = -1;
    auto rahmen = ErzeugeHauptfenster<QWidget>(3, ende);
    EXPECT_FALSE(rahmen.has_value());
    EXPECT_EQ(ende, 3);
    // no window: the code comes back without an event loop
    EXPECT_EQ(LaufeHauptfenster(std::move(rahmen), ende), 3);
}

TEST(Hauptfenster, StartOhneCodeGibtEinFensterUndNull)
{
    int ende = -1;
    auto rahmen = ErzeugeHauptfenster<QWidget>(std::nullopt, ende);
    ASSERT_TRUE(rahmen.has_value());
    EXPECT_NE(*rahmen, nullptr);
    EXPECT_FALSE((*rahmen)->isVisible());
    EXPECT_EQ(ende, 0);
}

// A command of the menu bar chosen with the keys (Alt+P, Right, Return), as a
// user reaches the shell's "&Abmessungen", that opens another window and
// waits for it, as the shell waits for the editors and the solver. The
// window, active again, must give the keys to the widget that had them, not
// to the menu bar, which would take Esc and every other key.
TEST(Hauptfenster, NachEinemBefehlDerMenueleisteHatSieDieTastenNicht)
{
    QMainWindow fenster;
    auto* ansicht = new QWidget;
    ansicht->setFocusPolicy(Qt::StrongFocus);
    fenster.setCentralWidget(ansicht);
    fenster.menuBar()->addMenu(QStringLiteral("&Projekt"))->addAction(QStringLiteral("&Neu"));
    QAction* rechnen = fenster.menuBar()->addAction(QStringLiteral("&Rechnen"));
    int gelaufen = 0;
    QObject::connect(rechnen, &QAction::triggered, [&] {
        QWidget programm;
        programm.show();
        programm.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&programm));
        ++gelaufen;
    });
    BehalteDieTastenNachDerMenueleiste(fenster);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    ansicht->setFocus();

    QTest::keyClick(&fenster, Qt::Key_P, Qt::AltModifier);
    QWidget* projekt = QApplication::activePopupWidget();
    ASSERT_NE(projekt, nullptr);
    QTest::keyClick(projekt, Qt::Key_Right);
    ASSERT_EQ(fenster.menuBar()->activeAction(), rechnen);
    QTest::keyClick(fenster.menuBar(), Qt::Key_Return);
    EXPECT_EQ(gelaufen, 1);

    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), fenster.menuBar());
    EXPECT_EQ(QApplication::focusWidget(), ansicht);
}

TEST(Ansichtshilfen, RechteckVonDerKleinerenZurGroesserenKoordinateOhneDieGroessere)
{
    // corners (10, 40) and (4, 20): x 4..9, y 20..39
    const QRect r = Rechteck(QPoint(10, 40), QPoint(4, 20));
    EXPECT_EQ(r, QRect(QPoint(4, 20), QPoint(9, 39)));
    EXPECT_EQ(r.width(), 6);
    EXPECT_EQ(r.height(), 20);
}

TEST(Ansichtshilfen, PunkteInBeideRichtungen)
{
    const SPunkt p = Punkt(QPoint(7, -3));
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, -3);
    EXPECT_EQ(Punkt(SPunkt{12, 5}), QPoint(12, 5));
}

TEST(Hauptfenster, EineSchriftFuerAlleFensterUndIhreTeile)
{
    // the dialogs' "MS Sans Serif" 8 pt on Linux
    EXPECT_EQ(QApplication::font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QApplication::font().pointSizeF(), 8.0);
    // what Qt makes itself takes it as well: a menu bar with its menu, a
    // standard button box, a message box
    QMainWindow fenster;
    QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
    menue->addAction(QStringLiteral("&Neu"));
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &fenster);
    fenster.setCentralWidget(knoepfe);
    EXPECT_EQ(FremdeSchriften(fenster), std::vector<std::string>{});
    QMessageBox box(QMessageBox::Information, QStringLiteral("Titel"), QStringLiteral("Text"));
    EXPECT_EQ(FremdeSchriften(box), std::vector<std::string>{});
    // a listing in columns keeps its own fixed-pitch font, marked as such
    QPlainTextEdit liste;
    SetzeEigeneSchrift(&liste, Festbreitschrift(9));
    EXPECT_EQ(FremdeSchriften(liste), std::vector<std::string>{});
    EXPECT_EQ(liste.font().family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(QFontInfo(liste.font()).fixedPitch());
    QPlainTextEdit ohneMarke;
    ohneMarke.setFont(Festbreitschrift(9));
    EXPECT_FALSE(FremdeSchriften(ohneMarke).empty());
}

TEST(Hauptfenster, QtsEigeneTexteAufDeutsch)
{
    // the programs (and these tests' main) load the German texts
    QDialogButtonBox deutsch(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(deutsch.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
    EXPECT_EQ(deutsch.button(QDialogButtonBox::Save)->text().toStdString(), "Speichern");
    // the folder chooser of the platform layer: its buttons and labels
    QFileDialog wahl;
    wahl.setOption(QFileDialog::DontUseNativeDialog, true);
    wahl.setFileMode(QFileDialog::Directory);
    QStringList texte;
    for (const QAbstractButton* k : wahl.findChildren<QAbstractButton*>())
        texte << k->text();
    EXPECT_TRUE(texte.contains(QStringLiteral("Abbrechen"))) << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texte.contains(QString::fromUtf8("&Auswählen"))) << texte.join(QLatin1Char('|')).toStdString();

    // a language without translations leaves Qt's English texts; German
    // again afterwards
    EXPECT_FALSE(LadeQtUebersetzungen(QLocale(QLocale::Esperanto)));
    EXPECT_TRUE(LadeQtUebersetzungen(QLocale(QLocale::English, QLocale::UnitedStates)));
    QDialogButtonBox englisch(QDialogButtonBox::Cancel);
    EXPECT_EQ(englisch.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancel");
    EXPECT_TRUE(LadeQtUebersetzungen(QLocale(QLocale::German, QLocale::Germany)));
    QDialogButtonBox wieder(QDialogButtonBox::Cancel);
    EXPECT_EQ(wieder.button(QDialogButtonBox::Cancel)->text().toStdString(), "Abbrechen");
}
