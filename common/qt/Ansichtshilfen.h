#pragma once
// Between the drawing code and a view widget on Qt: points both ways, the
// rectangle between two corners as the drawing code gives them, and the
// image a view paints into.

#include "Abbildung.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>

inline SPunkt Punkt(const QPoint& p)
{
    return {p.x(), p.y()};
}

inline QPoint Punkt(SPunkt p)
{
    return {p.x, p.y};
}

// The rectangle between two corners: from the smaller to the larger
// coordinate, the larger one left out.
inline QRect Rechteck(const QPoint& a, const QPoint& b)
{
    const int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    const int o = std::min(a.y(), b.y()), u = std::max(a.y(), b.y());
    return QRect(QPoint(l, o), QPoint(r - 1, u - 1));
}

// A new image for the view w: its size (at least 1 x 1 pixel), RGB32, at
// its logical resolution; not yet filled.
inline QImage Ansichtsbild(const QWidget& w)
{
    QImage bild(w.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.setDotsPerMeterX(qRound(w.logicalDpiX() / 0.0254));
    bild.setDotsPerMeterY(qRound(w.logicalDpiY() / 0.0254));
    return bild;
}
