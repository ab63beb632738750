#pragma once
// Tool-bar icons under a palette, for the window tests: the icons of a bar
// whose strokes do not stand out from the bar (the dark palette comes from
// Kontrast.h, the contrast ratio from Farbpaare.h).
//
// An icon's strokes are the pixels of its outline against the bar: in its
// normal picture at the bar's icon size, every pixel covered at least half
// (alpha >= 128) that touches (left, right, above, below) a pixel covered
// less or the picture's edge. Each must reach a contrast ratio of 4.5 to
// both the bar's window and button colour, as the Web Content Accessibility
// Guidelines ask of text. A pixel's colour is taken without its coverage
// (what was drawn there), so smoothed edges count as the stroke they belong
// to.

#include "Kontrast.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// The least contrast of an icon's strokes to the colour hinter; 0 when it
// has none (an empty picture).
inline double Strichkontrast(const QImage& bild, const QColor& hinter)
{
    const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
    const auto deckt = [&b](int x, int y) {
        return x >= 0 && y >= 0 && x < b.width() && y < b.height() && qAlpha(b.pixel(x, y)) >= 128;
    };
    double kleinster = 0;
    bool gefunden = false;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            if (!deckt(x, y) || (deckt(x - 1, y) && deckt(x + 1, y) && deckt(x, y - 1) && deckt(x, y + 1)))
                continue;
            const double k = Farbkontrast(QColor::fromRgb(b.pixel(x, y)), hinter);
            kleinster = gefunden ? std::min(kleinster, k) : k;
            gefunden = true;
        }
    return kleinster;
}

// The buttons of the bar whose icons have strokes below 4.5:1 to the bar's
// window or button colour, one line each with the least ratio found; empty
// when every icon stands out. A bar without an icon is reported.
inline std::vector<std::string> BlasseSymbole(const QToolBar& leiste)
{
    std::vector<std::string> fehler;
    const QColor fenster = leiste.palette().color(QPalette::Window);
    const QColor knopf = leiste.palette().color(QPalette::Button);
    int symbole = 0;
    for (QAction* a : leiste.actions()) {
        if (a->isSeparator() || a->icon().isNull())
            continue;
        ++symbole;
        const QImage bild = a->icon().pixmap(leiste.iconSize(), 1.0, QIcon::Normal, QIcon::Off).toImage();
        const double k = std::min(Strichkontrast(bild, fenster), Strichkontrast(bild, knopf));
        if (k < k_Lesekontrast) {
            char zeile[160];
            std::snprintf(zeile, sizeof zeile, "%s \"%s\": %.2f:1", a->objectName().toStdString().c_str(),
                          a->text().toStdString().c_str(), k);
            fehler.emplace_back(zeile);
        }
    }
    if (symbole == 0)
        fehler.push_back(leiste.objectName().toStdString() + ": keine Symbole");
    return fehler;
}

// Pixels of the widget as it paints itself that stand out from the colour
// hinter by at least 4.5:1 (a button showing its icon's strokes).
inline int StarkePunkte(QWidget& w, const QColor& hinter)
{
    const QImage b = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            n += Farbkontrast(QColor::fromRgb(b.pixel(x, y)), hinter) >= k_Lesekontrast ? 1 : 0;
    return n;
}
