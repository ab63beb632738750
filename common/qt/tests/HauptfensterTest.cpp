// The start of a program with its main window, the hints of its commands,
// and the points and rectangles between the drawing code and a view.

#include "Ansichtshilfen.h"
#include "Hauptfenster.h"

#include <QAction>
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
