// The start of a program with its main window, the hints of its commands,
// and the points and rectangles between the drawing code and a view.

#include "Ansichtshilfen.h"
#include "Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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
