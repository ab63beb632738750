// Controls as wide as their texts: an edit field (ZeigeGanz) and a list of
// one column (ZeigeEintraegeGanz) ask their window for the width they lack
// when a wider text comes while the window is shown: the window grows with
// them, within its screen, and a window at the screen's right edge moves back
// onto it. Before it is shown the field's width goes into the size its layout
// gives the window.

#include "Dialoghilfen.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The width a text of the control's font needs, at least.
int Textbreite(const QWidget& w, const QString& text)
{
    return w.fontMetrics().horizontalAdvance(text);
}

struct SControl {
    const char* name;
    // the control, inside the window's layout
    std::function<QWidget*(QDialog&)> baue;
    // gives the control its text
    std::function<void(QWidget*, const QString&)> setze;
};

const SControl k_Controls[] = {
    {"Feld",
     [](QDialog& d) {
         auto* feld = new QLineEdit(&d);
         ZeigeGanz(feld);
         return feld;
     },
     [](QWidget* w, const QString& t) { static_cast<QLineEdit*>(w)->setText(t); }},
    {"Liste",
     [](QDialog& d) {
         auto* liste = new QListWidget(&d);
         ZeigeEintraegeGanz(liste);
         return liste;
     },
     [](QWidget* w, const QString& t) { static_cast<QListWidget*>(w)->addItem(t); }},
};

TEST(Breitenbedarf, FensterWaechstAmSchirmrandUndBleibtAufDemSchirm)
{
    const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
    for (const SControl& c : k_Controls) {
        SCOPED_TRACE(c.name);
        QDialog d;
        auto* zeile = new QHBoxLayout(&d);
        QWidget* w = c.baue(d);
        zeile->addWidget(w, 1);
        zeile->addWidget(new QPushButton(QStringLiteral("OK"), &d));
        d.resize(300, 150);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // at the screen's right edge, then a text of half the screen's width
        d.move(flaeche.right() + 1 - d.frameGeometry().width(), flaeche.top());
        QApplication::processEvents();
        QString text(QStringLiteral("W"));
        while (Textbreite(*w, text) < flaeche.width() / 2)
            text += QLatin1Char('W');
        c.setze(w, text);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_GT(d.width(), 300);
        EXPECT_GE(w->width(), Textbreite(*w, text));
        EXPECT_LE(d.frameGeometry().right(), flaeche.right());
        EXPECT_GE(d.frameGeometry().left(), flaeche.left());
    }
}

TEST(Breitenbedarf, FeldVorDemZeigenGibtDemFensterSeineBreite)
{
    QDialog d;
    auto* zeile = new QHBoxLayout(&d);
    auto* feld = new QLineEdit(&d);
    ZeigeGanz(feld);
    zeile->addWidget(feld);
    const QString text(40, QLatin1Char('W'));
    feld->setText(text);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::processEvents();
    EXPECT_GE(feld->width(), Textbreite(*feld, text));
}

} // namespace
