/*
 * Keeps a drawing in an image and paints the widget from it, with temporary figures laid over the
 * copy. paintEvent ties this together: it calls Rendere when the image is marked stale or no
 * longer fits the widget, lets VorDemMalen change the figures, then draws the image strip, the
 * plain figures and last the inverting ones. Switching or showing a figure edits a list and
 * requests a repaint of its region. Mouse events store the position before they call the handlers,
 * and printed pages come from the same Zeichne as the screen.
 */
#include "Bildansicht.h"

#include "Ansichtshilfen.h"
#include "QtZeichenflaeche.h"
#include "Tastentabelle.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr int k_Kreuzlaenge = 2000;  // a crosshair's lines run from 0 to here
constexpr int k_Quadrat = 5;         // half width of its square

} // namespace

CBildansicht::CBildansicht(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("ansicht"));
    // paintEvent fills the whole painted area from the image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
CBildansicht::~CBildansicht() = default;

QPrinter& CBildansicht::Drucker()
{
    // Made at first use and then kept, so printing, preview and set-up share one printer and its
    // settings.
    if (!m_Drucker)
        m_Drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_Drucker;
}

void CBildansicht::Beende()
{
    if (m_Beenden)
        m_Beenden();
    else
        QCoreApplication::exit(0);
}

// ---------------------------------------------------------------- the image

QSize CBildansicht::Bildgroesse() const
{
    // At least 1 x 1, since an image of no size could not be painted on. The product is rounded:
    // 101 x 50 at a ratio of 1.5 gives 152 x 75.
    return size().expandedTo(QSize(1, 1)) * devicePixelRatio();
}

bool CBildansicht::BildPasst() const
{
    // The size alone is not enough: 200 x 100 at ratio 1 and 100 x 50 at ratio 2 need equally
    // large images.
    return m_Bild.size() == Bildgroesse() && m_Bild.devicePixelRatio() == devicePixelRatio();
}

bool CBildansicht::PasseBildAn()
{
    if (BildPasst())
        return false;
    // The kept surface was made for the old image, so it goes first; Rendere makes another.
    m_Flaeche.reset();
    // the fonts keep their size in points: the image's inch is the widget's
    // logical inch in the widget's pixels
    m_Bild = QImage(Bildgroesse(), QImage::Format_RGB32);
    m_Bild.setDevicePixelRatio(devicePixelRatio());
    // An inch is 0.0254 m, so 96 dpi become 3780 dots per metre.
    m_Bild.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    m_Bild.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    return true;
}

void CBildansicht::Rendere()
{
    PasseBildAn();
    if (!m_Flaeche)
        m_Flaeche = std::make_unique<CQtZeichenflaeche>(m_Bild, nullptr);
    m_Flaeche->Zuruecksetzen();
    Zeichne(*m_Flaeche);
    m_Flaeche->MaleInBild(m_Bild, Qt::white);
    // Cleared before Gerendert, so that a call of Veraltet() in there still counts.
    m_BildVeraltet = false;
    Gerendert();
}

std::unique_ptr<CQtZeichenflaeche> CBildansicht::Bildflaeche()
{
    // A new image has undefined contents but already the right size, so BildPasst() would not
    // notice; the flag makes the next painting fill it.
    if (PasseBildAn())
        m_BildVeraltet = true;
    return std::make_unique<CQtZeichenflaeche>(m_Bild, nullptr);
}

void CBildansicht::paintEvent(QPaintEvent* ereignis)
{
    if (m_BildVeraltet || !BildPasst())
        Rendere();
    // While this is set, figure changes request no update, which would schedule another painting
    // from within each one.
    m_ImMalen = true;
    VorDemMalen();
    m_ImMalen = false;
    QPainter maler(this);
    // the strip of the image under the painted area, in the image's pixels
    const QRect r = ereignis->rect();
    const qreal v = m_Bild.devicePixelRatio();
    // At ratio 2 the area (10, 20, 30 x 40) is copied from (20, 40, 60 x 80) of the image.
    maler.drawImage(QRectF(r), m_Bild, QRectF(r.x() * v, r.y() * v, r.width() * v, r.height() * v));
    maler.setBrush(Qt::NoBrush);
    for (const SFigur& f : m_Schlicht) {
        maler.setPen(QPen(f.farbe, 0));
        MaleFigur(maler, f);
    }
    maler.setPen(QPen(Qt::black, 0));
    // Inverts the pixels underneath whatever the pen's colour, so the image and the plain figures
    // must be there already.
    maler.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const SFigur& f : m_Xor)
        MaleFigur(maler, f);
}

// ---------------------------------------------------------------- figures

void CBildansicht::MaleFigur(QPainter& maler, const SFigur& f) const
{
    switch (f.art) {
    case Figurart::Linie:
        if (f.a != f.b)
            maler.drawLine(f.a, f.b);
        break;
    case Figurart::Rechteck:
        if (f.a.x() != f.b.x() && f.a.y() != f.b.y())
            maler.drawRect(Rechteck(f.a, f.b));
        break;
    case Figurart::Kreuz:
    case Figurart::KreuzMitQuadrat: {
        const int x = f.a.x(), y = f.a.y();
        maler.drawLine(0, y, k_Kreuzlaenge - 1, y);
        maler.drawLine(x, 0, x, k_Kreuzlaenge - 1);
        if (f.art == Figurart::KreuzMitQuadrat)
            maler.drawRect(QRect(x - k_Quadrat, y - k_Quadrat, 2 * k_Quadrat, 2 * k_Quadrat));
        break;
    }
    }
}

QRegion CBildansicht::Bereich(const SFigur& f) const
{
    switch (f.art) {
    // A line running left or up gives a negative size, which normalized() turns round; the margin
    // takes in its ends.
    case Figurart::Linie: return QRegion(QRect(f.a, f.b).normalized().adjusted(-1, -1, 1, 1));
    case Figurart::Rechteck: {
        const QRect r = Rechteck(f.a, f.b);
        QRegion bereich(r.left(), r.top(), r.width(), 1);
        bereich += QRect(r.left(), r.bottom(), r.width(), 1);
        bereich += QRect(r.left(), r.top(), 1, r.height());
        bereich += QRect(r.right(), r.top(), 1, r.height());
        return bereich;
    }
    case Figurart::Kreuz:
    case Figurart::KreuzMitQuadrat: {
        const int x = f.a.x(), y = f.a.y();
        QRegion bereich(0, y, width(), 1);
        bereich += QRect(x, 0, 1, height());
        // The outline reaches one pixel beyond the size given to drawRect: 10 wide from x - 5 ends
        // at x + 5, which is 11 columns.
        if (f.art == Figurart::KreuzMitQuadrat)
            bereich += QRect(x - k_Quadrat, y - k_Quadrat, 2 * k_Quadrat + 1, 2 * k_Quadrat + 1);
        return bereich;
    }
    }
    return {};
}

void CBildansicht::SchalteFigur(Figurart art, QPoint a, QPoint b)
{
    const SFigur figur{art, a, b, QColor()};
    // The comparison includes the order of a and b: a figure is switched off only by the same
    // points in the same order.
    const auto da = std::find(m_Xor.begin(), m_Xor.end(), figur);
    if (da != m_Xor.end())
        m_Xor.erase(da);
    else
        m_Xor.push_back(figur);
    if (!m_ImMalen)
        update(Bereich(figur));
}

void CBildansicht::ZeigeFigur(Figurart art, QPoint a, QPoint b, QColor farbe)
{
    m_Schlicht.push_back({art, a, b, farbe});
    if (!m_ImMalen)
        update(Bereich(m_Schlicht.back()));
}

void CBildansicht::LoescheFiguren()
{
    // Only the lists are emptied; no repaint is requested, so the figures stay visible until their
    // area is next painted.
    m_Xor.clear();
    m_Schlicht.clear();
}

// ---------------------------------------------------------------- printing

void CBildansicht::ZeichneSeite(CZeichenflaeche& dc, int)
{
    Zeichne(dc);
}

void CBildansicht::DruckeMitDialog()
{
    DruckeNachDialog(Drucker(), *this, window());
    // Runs whether or not the dialog was cancelled.
    NachDemDrucken();
}

void CBildansicht::ZeigeVorschau()
{
    ZeigeDruckvorschau(Drucker(), *this, window());
    NachDemDrucken();
}

void CBildansicht::RichteDruckerEin()
{
    ZeigeSeiteneinrichtung(Drucker(), window());
}

// ---------------------------------------------------------------- the pointer

void CBildansicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    m_Maus = ereignis->position().toPoint();
    Mausbewegung(Maustastenzustand(ereignis->buttons(), ereignis->modifiers()), Zeigerposition());
}

void CBildansicht::mousePressEvent(QMouseEvent* ereignis)
{
    m_Maus = ereignis->position().toPoint();
    const int tasten = Maustastenzustand(ereignis->buttons(), ereignis->modifiers());
    // The left press ends here; the base class would ignore the event and so pass it on to the
    // parent.
    if (ereignis->button() == Qt::LeftButton) {
        LinkeTasteGedrueckt(tasten, Zeigerposition());
        return;
    }
    // the right button's press goes on as a widget's does: the context menu
    // event follows it
    if (ereignis->button() == Qt::RightButton)
        RechteTasteGedrueckt(tasten, Zeigerposition());
    QWidget::mousePressEvent(ereignis);
}

void CBildansicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    m_Maus = ereignis->position().toPoint();
    // On a release buttons() no longer contains the button let go, so the state is formed without
    // it.
    if (ereignis->button() == Qt::LeftButton)
        LinkeTasteLosgelassen(Maustastenzustand(ereignis->buttons(), ereignis->modifiers()), Zeigerposition());
    else
        QWidget::mouseReleaseEvent(ereignis);
}
