#pragma once
// A font of the Qt drawing surface met for the first time: realised as the
// surface realises "ARIAL" at a pixel size (or another family in the same
// way), but with no glyph masks read yet, for the tests and benchmarks of
// the first texts set in a font.

#include "QtSchriften.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <memory>

inline std::shared_ptr<SQtSchrift> FrischeSchrift(int pixel, const QImage& bild, const QString& familie = QString())
{
    const std::shared_ptr<SQtSchrift> vorlage =
        RealisiereSchrift(SSchrift{-pixel, 0, 0, 0, 0, false, false, false, "ARIAL"}, 1.0, 1.0, bild, false);
    auto frisch = std::make_shared<SQtSchrift>();
    frisch->font = vorlage->font;
    if (!familie.isEmpty())
        frisch->font.setFamily(familie);
    frisch->dpiX = vorlage->dpiX;
    frisch->dpiY = vorlage->dpiY;
    frisch->metrik = std::make_unique<QFontMetricsF>(frisch->font, &bild);
    frisch->aufstieg = frisch->metrik->ascent();
    frisch->abstieg = frisch->metrik->descent();
    frisch->zeilenhoehe = frisch->metrik->height();
    frisch->maxBreite = frisch->metrik->maxWidth();
    return frisch;
}
