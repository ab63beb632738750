// An accelerator on the key of a menu-bar mnemonic: every press triggers the
// command once, and the menu never takes the key.

#include "Beschleuniger.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

namespace {

TEST(Beschleuniger, GewinntGegenDasMenuekuerzel)
{
    QMainWindow fenster;
    auto* feld = new QLineEdit(&fenster);
    fenster.setCentralWidget(feld);
    int abmessungen = 0, umschalten = 0;
    QAction* menuebefehl = fenster.menuBar()->addAction(QStringLiteral("&Abmessungen"));
    QObject::connect(menuebefehl, &QAction::triggered, [&] { ++abmessungen; });
    auto* taste = new QAction(&fenster);
    fenster.addAction(taste);
    QObject::connect(taste, &QAction::triggered, [&] { ++umschalten; });
    auto* beschleuniger = new CBeschleuniger(&fenster);
    beschleuniger->Hinzufuegen(QKeySequence(Qt::ALT | Qt::Key_A), taste);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    feld->setFocus();
    for (int i = 1; i <= 4; ++i) {
        QTest::keyClick(feld, Qt::Key_A, Qt::AltModifier);
        EXPECT_EQ(umschalten, i);
    }
    EXPECT_EQ(abmessungen, 0);
    EXPECT_EQ(feld->text(), QString());
    // other keys reach the field
    QTest::keyClick(feld, Qt::Key_A);
    EXPECT_EQ(feld->text(), QStringLiteral("a"));
    // a disabled command leaves the key alone
    taste->setEnabled(false);
    QTest::keyClick(feld, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(umschalten, 4);
}

} // namespace
