#pragma once
// The benchmarks of the editors' views: the view shown and exposed, and the
// pointer moves over it.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

// The widget shown at breite x hoehe, waited for until the platform exposes it.
inline void ZeigeUndWarte(QWidget& w, int breite, int hoehe)
{
    w.resize(breite, hoehe);
    w.show();
    while (!w.windowHandle() || !w.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The i-th pointer move over the widget, to (300 + i mod 400, 200 + i mod
// 300), sent and what it causes handled.
inline void Zeigerschritt(QWidget& w, int i)
{
    const QPointF p(300 + (i % 400), 200 + (i % 300));
    QMouseEvent bewegung(QEvent::MouseMove, p, w.mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &bewegung);
    QCoreApplication::processEvents();
}
