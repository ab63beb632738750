#pragma once
// Images of the drawing tests: two images alike to the last byte of their
// pixels, a view's drawing painted afresh by QPainter alone (a painter
// clipped to the whole image paints the same pixels as an unclipped one but
// sets none of them directly), to hold a view's image against, and the
// colour of a view's image at a point of the view.

#include "QtZeichenflaeche.h"

#include <QImage>
#include <QPainter>

#include <cstring>

inline bool GleicheBytes(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return false;
    return true;
}

// The drawing of the view (Bild() its image, Ansicht().OnDraw its painting)
// on a white image of the same size, format, device pixel ratio and
// resolution.
template <class Ansicht>
QImage FrischGemalt(Ansicht& ansicht)
{
    const QImage& vorbild = ansicht.Bild();
    QImage bild(vorbild.size(), vorbild.format());
    bild.setDevicePixelRatio(vorbild.devicePixelRatio());
    bild.setDotsPerMeterX(vorbild.dotsPerMeterX());
    bild.setDotsPerMeterY(vorbild.dotsPerMeterY());
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setClipRect(bild.rect());
    CQtZeichenflaeche dc(bild, &maler);
    ansicht.Ansicht().OnDraw(dc);
    dc.Abschliessen();
    return bild;
}

// The colour of the image of a view (its drawing, or the view grabbed) at
// the view's pixel p: the image's first pixel there, at any device pixel
// ratio.
inline QColor FarbeBei(const QImage& bild, QPoint p)
{
    const qreal v = bild.devicePixelRatio();
    return bild.pixelColor(qRound(p.x() * v), qRound(p.y() * v));
}
