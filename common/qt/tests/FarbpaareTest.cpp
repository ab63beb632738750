// Colours that read on one another: the text colour that goes with a fixed
// background, an own colour made lighter or darker only as far as it must
// to stand out, and the fixed pairs set in a palette. Expected colours are
// worked out by hand from the WCAG luminance (Farbpaare.h).

#include "Farbpaare.h"

#include <QColor>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each channel within one step of the expected one.
void ErwarteFarbe(const QColor& ist, const QColor& soll)
{
    EXPECT_LE(std::abs(ist.red() - soll.red()), 1) << ist.name().toStdString() << " statt " << soll.name().toStdString();
    EXPECT_LE(std::abs(ist.green() - soll.green()), 1)
        << ist.name().toStdString() << " statt " << soll.name().toStdString();
    EXPECT_LE(std::abs(ist.blue() - soll.blue()), 1)
        << ist.name().toStdString() << " statt " << soll.name().toStdString();
}

TEST(Farbpaare, KontrastNachWcag)
{
    EXPECT_DOUBLE_EQ(Farbkontrast(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(Farbkontrast(QColor(199, 199, 199), QColor(199, 199, 199)), 1.0);
    // the grey of luminance 0.2 (((0.48453 + 0.055) / 1.055)^2.4 = 0.2):
    // (0.2 + 0.05) / 0.05 = 5 against black
    EXPECT_NEAR(RelativeLeuchtdichte(QColor::fromRgbF(0.48453f, 0.48453f, 0.48453f)), 0.2, 1e-4);
    EXPECT_NEAR(Farbkontrast(QColor::fromRgbF(0.48453f, 0.48453f, 0.48453f), Qt::black), 5.0, 2e-3);
    // light grey on the tables' light yellow, the unreadable pair
    EXPECT_LT(Farbkontrast(QColor(230, 230, 230), QColor(255, 255, 224)), 1.5);
}

TEST(Farbpaare, TextfarbeAufEinemGrund)
{
    struct SFall {
        QColor grund;
        QColor text;
    };
    const SFall faelle[] = {
        {QColor(255, 255, 224), Qt::black},  // the tables' light yellow
        {QColor(255, 214, 85), Qt::black},   // amber
        {QColor(199, 199, 199), Qt::black},  // the bars' grey
        {QColor(35, 35, 35), Qt::white},     // a dark base
        // pure blue (L = 0.0722): white 1.05 / 0.1222 = 8.6, black only
        // 0.1222 / 0.05 = 2.4, although its HSL lightness is one half
        {QColor(0, 0, 255), Qt::white},
    };
    for (const SFall& f : faelle)
        EXPECT_EQ(TextfarbeAuf(f.grund), f.text) << f.grund.name().toStdString();
}

TEST(Farbpaare, EigeneFarbeNurSoweitNoetigHellerOderDunkler)
{
    const QColor dunkel(53, 53, 53);  // L = 0.0356
    struct SFall {
        const char* name;
        QColor wunsch;
        QColor grund;
        QColor soll;
    };
    const SFall faelle[] = {
        // standing out already: kept
        {"Blau auf Hell", QColor(0, 0, 160), QColor(239, 239, 239), QColor(0, 0, 160)},
        // 4.5 needs L >= 4.5 * 0.0856 - 0.05 = 0.3352; a lighter pure blue
        // (x, x, 255) has L = 0.0722 + 0.9278 lin(x): lin(x) >= 0.2835,
        // x = 145.1 -> 146
        {"Blau auf Dunkel", QColor(0, 0, 160), dunkel, QColor(146, 146, 255)},
        // (255, x, x): 0.2126 + 0.7874 lin(x) >= 0.3352, lin(x) >= 0.1557,
        // x = 109.9 -> 110
        {"Rot auf Dunkel", QColor(150, 0, 0), dunkel, QColor(255, 110, 110)},
        // darker on white: (x, x, 0) with 1.05 / (0.9278 lin(x) + 0.05) >=
        // 4.5, lin(x) <= 0.1976, x = 122.9 -> 122
        {"Gelb auf Weiss", QColor(255, 255, 0), QColor(255, 255, 255), QColor(122, 122, 0)},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QColor c = MitKontrast(f.wunsch, {f.grund});
        ErwarteFarbe(c, f.soll);
        EXPECT_GE(Farbkontrast(c, f.grund), 4.5);
        EXPECT_EQ(c.hslHue(), f.wunsch.hslHue());
    }
    // every background counts: between the greys 100 and 160 (L = 0.1274,
    // 0.3515) no colour reaches 4.5 to both; the end that comes nearer is
    // taken: white only 1.05 / 0.4015 = 2.6 on grey 160, black 0.1774 /
    // 0.05 = 3.5 on grey 100
    EXPECT_EQ(MitKontrast(QColor(0, 0, 160), {QColor(100, 100, 100), QColor(160, 160, 160)}), QColor(Qt::black));
}

TEST(Farbpaare, FestesPaarInAllenGruppen)
{
    QPalette p;
    SetzeFarbpaar(p, QPalette::Button, QColor(199, 199, 199));
    SetzeFarbpaar(p, QPalette::Base, QColor(35, 35, 35));
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(p.color(g, QPalette::Button), QColor(199, 199, 199));
        EXPECT_EQ(p.color(g, QPalette::ButtonText), QColor(Qt::black));
        EXPECT_EQ(p.color(g, QPalette::Base), QColor(35, 35, 35));
        EXPECT_EQ(p.color(g, QPalette::Text), QColor(Qt::white));
    }
    // greyed: halfway
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Button), QColor(199, 199, 199));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText), QColor(99, 99, 99));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(145, 145, 145));
    EXPECT_EQ(p.color(QPalette::Active, QPalette::PlaceholderText), QColor(145, 145, 145));
    // the pairs are the palette's own roles: a widget given it keeps them
    EXPECT_TRUE(p.isBrushSet(QPalette::Active, QPalette::ButtonText));
    EXPECT_TRUE(p.isBrushSet(QPalette::Active, QPalette::Text));
    EXPECT_FALSE(p.isBrushSet(QPalette::Active, QPalette::WindowText));
}

} // namespace
