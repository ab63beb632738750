/*
 * Draws the ground plan and turns keys and mouse buttons into changes of one shared flag,
 * zel::GrundrissAn. Screen painting and page output both end in zel::ZeichneAnsicht, with the
 * view's own width and height as the drawing area. A changed flag only schedules a repaint through
 * update(); umgeschaltet then tells the owner, if it is set.
 */
#include "Grundrissansicht.h"

#include "Befehle.h"
#include "Planansicht.h"
#include "QtZeichenflaeche.h"
#include "Shellzustand.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zelfenster {

CQView::CQView(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("ansicht"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the widget before a paint event, which is why Male starts with
    // LoescheHintergrund over the whole client area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CQView::Male(QPaintDevice& geraet)
{
    QPainter maler(&geraet);
    CQtZeichenflaeche dc(geraet, &maler);
    const SRechteck client{0, 0, width(), height()};
    zel::LoescheHintergrund(dc, client);
    dc.Zuruecksetzen();
    zel::ZeichneAnsicht(dc, client);
    dc.Abschliessen();
}

void CQView::paintEvent(QPaintEvent*)
{
    Male(*this);
    if (QWidget* fenster = window())
        fenster->setWindowTitle(QStringLiteral("ZELPAR - ") + QString::fromUtf8(zel::Ansichtstitel()));
}

void CQView::ZeichneSeite(CZeichenflaeche& dc, int)
{
    zel::ZeichneAnsicht(dc, {0, 0, width(), height()});
}

void CQView::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Escape) {
        QApplication::exit(0);
        return;
    }
    if (ereignis->key() == Qt::Key_Space) {
        zel::GrundrissAn = zel::GrundrissAn ? 0 : 1;
        update();
        if (umgeschaltet)
            umgeschaltet();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void CQView::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::RightButton) {
        if (zel::GrundrissAn) {
            zel::StarteGrafik();
        } else {
            zel::GrundrissAn = 1;
            update();
        }
        // Runs after both branches, so the owner also hears of a started graphics.
        if (umgeschaltet)
            umgeschaltet();
        return;
    }
    QWidget::mousePressEvent(ereignis);
}

} // namespace zelfenster
