#pragma once
// The drawing tests of a view at the screen's device pixel ratio (the
// window tests run once more with QT_SCALE_FACTOR=2): the ratio the run
// asks for, the width of a one-pixel line in a view's image in the image's
// own pixels, a label of the image held against the same text written by
// QPainter at that ratio, and all of it checked on an editor's view.

#include "QtPlattform.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

// The device pixel ratio of the screen in this run: QT_SCALE_FACTOR, 1
// without it.
inline double VerlangtesPixelverhaeltnis()
{
    const char* faktor = std::getenv("QT_SCALE_FACTOR");
    return faktor && *faktor ? std::atof(faktor) : 1.0;
}

inline bool Dunkel(QRgb p)
{
    return qGray(p) < 128;
}

// The pixels of the image, in its own pixels, that a line through the
// view's pixel p covers across its run: the dark ones of the image's column
// through p (waagerecht: a horizontal line) or of its row, within 4 of the
// view's pixels either side.
inline int Strichbreite(const QImage& bild, QPoint p, bool waagerecht)
{
    const qreal v = bild.devicePixelRatio();
    const int x = qRound(p.x() * v), y = qRound(p.y() * v), rand = qRound(4 * v);
    int dunkel = 0;
    for (int d = -rand; d <= rand; ++d) {
        const QPoint q = waagerecht ? QPoint(x, y + d) : QPoint(x + d, y);
        if (bild.rect().contains(q) && Dunkel(bild.pixel(q)))
            ++dunkel;
    }
    return dunkel;
}

// The image's area under bereich (the view's pixels), in its own pixels.
inline QRect Bildbereich(const QImage& bild, QRect bereich)
{
    const qreal v = bild.devicePixelRatio();
    return QRect(qRound(bereich.x() * v), qRound(bereich.y() * v), qRound(bereich.width() * v),
                 qRound(bereich.height() * v)) &
           bild.rect();
}

// The box of the pixels within innen (the image's own pixels) other than
// the colour grund.
inline QRect Tintenkasten(const QImage& bild, QRect innen, QRgb grund)
{
    QRect kasten;
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
            if (bild.pixel(x, y) != grund)
                kasten |= QRect(x, y, 1, 1);
    return kasten;
}

// The pixel size (in the view's pixels) of the drawing's font "ARIAL" in
// which QPainter, writing text in black into an image of the image's device
// pixel ratio, paints to the last pixel what the image shows within bereich
// (the view's pixels; a label alone on the colour of the area's corner); 0
// when no size from 4 to 64 does.
inline int WieQPainterGeschrieben(const QImage& bild, QRect bereich, const QString& text)
{
    const QRect innen = Bildbereich(bild, bereich);
    if (innen.isEmpty())
        return 0;
    const QRgb grund = bild.pixel(innen.topLeft());
    const QRect tinte = Tintenkasten(bild, innen, grund);
    if (tinte.isEmpty())
        return 0;
    const qreal v = bild.devicePixelRatio();
    for (int groesse = 4; groesse <= 64; ++groesse) {
        QFont schrift(Schriftfamilie(QStringLiteral("ARIAL")));
        schrift.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
        schrift.setHintingPreference(QFont::PreferNoHinting);
        schrift.setKerning(false);
        schrift.setPixelSize(groesse);
        const QFontMetricsF metrik(schrift);
        const int rand = 2 * groesse;
        QImage probe(QSize(qCeil(metrik.horizontalAdvance(text)) + 2 * rand, qCeil(metrik.height()) + 2 * rand) * v,
                     bild.format());
        probe.setDevicePixelRatio(v);
        probe.fill(grund);
        {
            QPainter maler(&probe);
            maler.setFont(schrift);
            maler.setPen(Qt::black);
            maler.drawText(QPointF(rand, rand + metrik.ascent()), text);
        }
        const QRect vorbild = Tintenkasten(probe, probe.rect(), grund);
        if (vorbild.size() != tinte.size())
            continue;
        bool gleich = true;
        for (int y = 0; y < tinte.height() && gleich; ++y)
            for (int x = 0; x < tinte.width() && gleich; ++x)
                gleich = bild.pixel(tinte.topLeft() + QPoint(x, y)) == probe.pixel(vorbild.topLeft() + QPoint(x, y));
        if (gleich)
            return groesse;
    }
    return 0;
}

// A one-pixel line of a drawing at a view's pixel: across its run.
struct SStrich {
    QPoint p;
    bool waagerecht;
};

// The view (Bild() its drawing's image) at the ratio the run asks for: its
// image and the view grabbed from the screen have the screen's pixels, the
// lines are one of them wide, and the label text, alone within 30 of the
// view's pixels of beschriftung, is written as QPainter writes it at that
// ratio.
template <class Ansicht>
void PruefeSchaerfe(Ansicht& ansicht, std::initializer_list<SStrich> striche, QPoint beschriftung, const QString& text)
{
    const double v = VerlangtesPixelverhaeltnis();
    ASSERT_EQ(ansicht.devicePixelRatio(), v);
    EXPECT_EQ(ansicht.Bild().devicePixelRatio(), v);
    EXPECT_EQ(ansicht.Bild().size(), ansicht.size() * v);
    const QImage schirm = ansicht.grab().toImage();
    ASSERT_EQ(schirm.devicePixelRatio(), v);
    for (const SStrich& s : striche)
        EXPECT_EQ(Strichbreite(schirm, s.p, s.waagerecht), 1) << s.p.x() << ", " << s.p.y();
    const QRect um(beschriftung - QPoint(30, 30), QSize(61, 61));
    EXPECT_GT(WieQPainterGeschrieben(schirm, um, text), 0);
    EXPECT_GT(WieQPainterGeschrieben(ansicht.Bild(), um, text), 0);
}
