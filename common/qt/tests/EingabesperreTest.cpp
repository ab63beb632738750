// The input block and the shortcuts of actions and shortcut objects, which
// go to those objects, not to a widget of the window: a block for one window
// drops those a key in that window sets off, while another window keeps its
// own; a block without a window drops those of every window. Once the block
// is lifted they act again.

#include "Eingabesperre.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A window with a command on Ctrl+K (an action) and one on Ctrl+L (a
// shortcut object), which count how often they act.
struct SFenster {
    QWidget fenster;
    int gewirkt = 0;
    SFenster()
    {
        auto* aktion = new QAction(&fenster);
        aktion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        fenster.addAction(aktion);
        QObject::connect(aktion, &QAction::triggered, [this] { ++gewirkt; });
        auto* kurzbefehl = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), &fenster);
        QObject::connect(kurzbefehl, &QShortcut::activated, [this] { ++gewirkt; });
        fenster.resize(200, 100);
        fenster.show();
    }
    // Ctrl+K and Ctrl+L pressed in the window, as the active window.
    void Druecke()
    {
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        QTest::keyClick(fenster.windowHandle(), Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(fenster.windowHandle(), Qt::Key_L, Qt::ControlModifier);
    }
};

TEST(Eingabesperre, KurzbefehleVerfallen)
{
    for (const bool nurDasErste : {true, false}) {
        SCOPED_TRACE(nurDasErste ? "Sperre des ersten Fensters" : "Sperre aller Fenster");
        SFenster erstes, zweites;
        {
            const CEingabesperre sperre(nurDasErste ? &erstes.fenster : nullptr);
            erstes.Druecke();
            zweites.Druecke();
        }
        EXPECT_EQ(erstes.gewirkt, 0);
        EXPECT_EQ(zweites.gewirkt, nurDasErste ? 2 : 0);
        erstes.Druecke();
        EXPECT_EQ(erstes.gewirkt, 2);
    }
}

} // namespace
