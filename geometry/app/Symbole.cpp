#include "Symbole.h"

#include "Editorzustand.h"
#include "Symbolmaler.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace geofenster {

namespace {

using Maler = void (*)(QPainter&, const SSymbolfarben&);

// Outlines and lines on the bar take the palette's button-text colour (the
// pen a drawing starts with); lines on the icon's own faces are black.
QIcon Zeichne(Maler maler)
{
    return GemaltesSymbol(
        [maler](QPainter& p, const SSymbolfarben& farben) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(farben.stift, 1.0));
            maler(p, farben);
        },
        QSize(16, 16));
}

void Blatt(QPainter& p, const SSymbolfarben&)
{
    QPainterPath umriss;
    umriss.moveTo(3.5, 1.5);
    umriss.lineTo(10.5, 1.5);
    umriss.lineTo(13.5, 4.5);
    umriss.lineTo(13.5, 14.5);
    umriss.lineTo(3.5, 14.5);
    umriss.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(umriss);
    p.drawLine(QPointF(10.5, 1.5), QPointF(10.5, 4.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(13.5, 4.5));
}

void Ordner(QPainter& p, const SSymbolfarben&)
{
    p.setBrush(QColor(230, 190, 80));
    QPainterPath mappe;
    mappe.moveTo(1.5, 4.5);
    mappe.lineTo(6.5, 4.5);
    mappe.lineTo(7.5, 5.5);
    mappe.lineTo(14.5, 5.5);
    mappe.lineTo(14.5, 13.5);
    mappe.lineTo(1.5, 13.5);
    mappe.closeSubpath();
    p.drawPath(mappe);
}

void Diskette(QPainter& p, const SSymbolfarben&)
{
    p.setBrush(QColor(70, 90, 160));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void Drucker(QPainter& p, const SSymbolfarben&)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(180, 180, 180));
    p.drawRect(QRectF(1.5, 6.5, 13, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

void Lager(QPainter& p, const SSymbolfarben& farben)
{
    // a plate on a fixed support: a block over a hatched base
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(3.5, 1.5, 9, 7));
    QPainterPath dreieck;
    dreieck.moveTo(8, 8.5);
    dreieck.lineTo(12.5, 13);
    dreieck.lineTo(3.5, 13);
    dreieck.closeSubpath();
    p.setBrush(QColor(150, 0, 0));
    p.drawPath(dreieck);
    p.setPen(QPen(farben.Lesbar(QColor(150, 0, 0)), 1.5));
    p.drawLine(QPointF(2, 14.5), QPointF(14, 14.5));
}

void Scheibe(QPainter& p, const SSymbolfarben& farben)
{
    // the face, its lines, then its outline over their ends
    const QRectF scheibe(1.5, 3.5, 13, 9);
    p.fillRect(scheibe, QColor(192, 192, 192));
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(5.8, 3.5), QPointF(5.8, 12.5));
    p.drawLine(QPointF(10.2, 3.5), QPointF(10.2, 12.5));
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.setPen(QPen(farben.stift, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(scheibe);
}

void Textdatei(QPainter& p, const SSymbolfarben& farben)
{
    Blatt(p, farben);
    p.setPen(QPen(Qt::black, 1.0));
    for (double y : {5.5, 7.5, 9.5, 11.5})
        p.drawLine(QPointF(5, y), QPointF(12, y));
}

void Grundriss(QPainter& p, const SSymbolfarben&)
{
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, 7, 7));
    for (auto [x, y, dx, dy] : {std::array<double, 4>{1, 1, 3, 3}, {15, 1, -3, 3}, {1, 15, 3, -3}, {15, 15, -3, -3}})
        p.drawLine(QPointF(x, y), QPointF(x + dx, y + dy));
}

void Lupe(QPainter& p, const SSymbolfarben& farben, bool minus)
{
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(farben.stift, 2.0));
    p.drawLine(QPointF(9, 9), QPointF(14.5, 14.5));
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(4, 6), QPointF(8, 6));
    if (!minus)
        p.drawLine(QPointF(6, 4), QPointF(6, 8));
}

void Oeffnung(QPainter& p, bool mehrere)
{
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    if (mehrere)
        p.drawRect(QRectF(4.5, 4.5, 7, 7));
    else
        p.drawRect(QRectF(5.5, 5.5, 4, 4));
    if (mehrere) {
        p.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 10, 10));
    }
}

} // namespace

QIcon Befehlssymbol(int befehl)
{
    switch (befehl) {
    case geo::ID_FILE_NEW: return Zeichne(Blatt);
    case geo::ID_FILE_OPEN: return Zeichne(Ordner);
    case geo::ID_FILE_SAVE: return Zeichne(Diskette);
    case geo::ID_FILE_PRINT: return Zeichne(Drucker);
    case geo::ID_LAGER_SETZEN: return Zeichne(Lager);
    case geo::ID_SCHEIBE_FARBIG: return Zeichne(Scheibe);
    case geo::ID_TEXTDATEI_ABMESSUNGEN: return Zeichne(Textdatei);
    case geo::ID_GRUNDRISS_ANPASSEN: return Zeichne(Grundriss);
    case geo::ID_VERKLEINERN: return Zeichne([](QPainter& p, const SSymbolfarben& f) { Lupe(p, f, true); });
    case geo::ID_ZOOM: return Zeichne([](QPainter& p, const SSymbolfarben& f) { Lupe(p, f, false); });
    case geo::ID_OEFFNUNGEN_EINZELN:
        return Zeichne([](QPainter& p, const SSymbolfarben&) { Oeffnung(p, false); });
    case geo::ID_OEFFNUNGEN_MEHRERE:
        return Zeichne([](QPainter& p, const SSymbolfarben&) { Oeffnung(p, true); });
    default: return {};
    }
}

QIcon Programmsymbol()
{
    return Zeichne(Scheibe);
}

} // namespace geofenster
