#pragma once
// Between the drawing code and a view widget on Qt: points both ways, and the
// rectangle between two corners as the drawing code gives them.

#include "Abbildung.h"

#include <QPoint>
#include <QRect>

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
