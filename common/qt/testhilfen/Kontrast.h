#pragma once
// Contrast of what the window tests see painted, measured with the
// programs' own contrast ratio of the Web Content Accessibility Guidelines
// (Farbpaare.h: relative luminance and ratio, 4.5 for text that reads).
//
// Painted text: in a rectangle of an image the background is the colour
// most of its pixels have, and the text's colour the pixel that differs most
// from it in luminance (the core of a glyph's stroke, which antialiasing
// leaves whole).
//
// A dark palette as a desktop's dark theme gives one (dark window, base and
// buttons, light texts), to be set on the application for a test and put
// back afterwards.

#include "Farbpaare.h"

#include <QApplication>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <cmath>

// Background and text colour of what is painted in the rectangle of the
// image (see above); the text colour equals the background where nothing
// is drawn.
struct SBildfarben {
    QColor hintergrund;
    QColor text;
    double Kontrast() const { return Farbkontrast(hintergrund, text); }
};

inline SBildfarben FarbenImBild(const QImage& bild, const QRect& flaeche)
{
    const QRect r = flaeche.intersected(bild.rect());
    QHash<QRgb, int> anzahl;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000u];
    QRgb grund = 0xff000000u;
    int meiste = -1;
    for (auto i = anzahl.cbegin(); i != anzahl.cend(); ++i)
        if (i.value() > meiste) {
            meiste = i.value();
            grund = i.key();
        }
    SBildfarben f{QColor::fromRgb(grund), QColor::fromRgb(grund)};
    double abstand = 0;
    const double lGrund = RelativeLeuchtdichte(f.hintergrund);
    for (auto i = anzahl.cbegin(); i != anzahl.cend(); ++i) {
        const double d = std::fabs(RelativeLeuchtdichte(QColor::fromRgb(i.key())) - lGrund);
        if (d > abstand) {
            abstand = d;
            f.text = QColor::fromRgb(i.key());
        }
    }
    return f;
}

// A palette as a dark desktop theme gives it.
inline QPalette DunklePalette()
{
    QPalette p;
    const QColor fenster(53, 53, 53), grund(35, 35, 35), text(230, 230, 230);
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::AlternateBase, fenster);
    p.setColor(QPalette::ToolTipBase, grund);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, fenster);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Light, QColor(80, 80, 80));
    p.setColor(QPalette::Midlight, QColor(66, 66, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, QColor(10, 10, 10));
    p.setColor(QPalette::Link, QColor(86, 156, 236));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    for (const QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, QColor(127, 127, 127));
    return p;
}

// The application's palette for the life of the object, the former one
// afterwards.
class CAnwendungspalette {
public:
    explicit CAnwendungspalette(const QPalette& palette) : m_Vorher(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~CAnwendungspalette() { QApplication::setPalette(m_Vorher); }
    CAnwendungspalette(const CAnwendungspalette&) = delete;
    CAnwendungspalette& operator=(const CAnwendungspalette&) = delete;

private:
    QPalette m_Vorher;
};
