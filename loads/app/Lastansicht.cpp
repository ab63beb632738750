#include "Lastansicht.h"

#include "Ansichtshilfen.h"
#include "Dialoghaken.h"
#include "Dialogfenster.h"
#include "Einflussfenster.h"
#include "Lasttabellenfenster.h"
#include "QtZeichenflaeche.h"
#include "Tastentabelle.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

namespace lastfenster {

namespace {

constexpr int k_Kreuzlaenge = 2000;

int Schalterzustand(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten)
{
    int f = 0;
    if (knoepfe & Qt::LeftButton)
        f |= last::MK_LBUTTON;
    if (knoepfe & Qt::RightButton)
        f |= last::MK_RBUTTON;
    if (tasten & Qt::ShiftModifier)
        f |= last::MK_SHIFT;
    if (tasten & Qt::ControlModifier)
        f |= last::MK_CONTROL;
    return f;
}

// The mode cursor: a small cross with a hollow square in its middle.
QCursor Moduscursor()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter m(&bild);
    m.setPen(QPen(Qt::black, 1));
    m.drawLine(16, 2, 16, 12);
    m.drawLine(16, 20, 16, 30);
    m.drawLine(2, 16, 12, 16);
    m.drawLine(20, 16, 30, 16);
    m.drawRect(13, 13, 6, 6);
    m.end();
    return QCursor(bild, 16, 16);
}

} // namespace

QEvent::Type Nachrichtentyp(int nummer)
{
    return static_cast<QEvent::Type>(QEvent::User + nummer);
}

CLastansicht::CLastansicht(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("ansicht"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_Ansicht.PreCreateWindow();
    m_Ansicht.OnCreate();
}

CLastansicht::~CLastansicht() = default;

QPrinter& CLastansicht::Drucker()
{
    if (!m_Drucker)
        m_Drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_Drucker;
}

// ---------------------------------------------------------------- painting

void CLastansicht::Rendere()
{
    if (m_Bild.size() != size()) {
        m_Flaeche.reset();
        m_Bild = Ansichtsbild(*this);
    }
    if (!m_Flaeche)
        m_Flaeche = std::make_unique<CQtZeichenflaeche>(m_Bild, nullptr);
    m_Flaeche->Zuruecksetzen();
    m_Ansicht.OnDraw(*m_Flaeche);
    m_Flaeche->MaleInBild(m_Bild, Qt::white);
    m_BildVeraltet = false;
    // the figures drawn before are gone with the painting
    m_Xor.clear();
    m_Rot.clear();
}

void CLastansicht::paintEvent(QPaintEvent* ereignis)
{
    if (m_BildVeraltet || m_Bild.size() != size())
        Rendere();
    QPainter maler(this);
    maler.drawImage(ereignis->rect(), m_Bild, ereignis->rect());
    maler.setBrush(Qt::NoBrush);
    maler.setPen(QPen(QColor(255, 0, 0), 0));
    for (const SFigur& f : m_Rot)
        MaleFigur(maler, f);
    maler.setPen(QPen(Qt::black, 0));
    maler.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const SFigur& f : m_Xor)
        MaleFigur(maler, f);
}

void CLastansicht::MaleFigur(QPainter& maler, const SFigur& f) const
{
    switch (f.art) {
    case Figurart::Rechteck: {
        if (f.a.x() != f.b.x() && f.a.y() != f.b.y())
            maler.drawRect(Rechteck(f.a, f.b));
        break;
    }
    case Figurart::Kreuz:
        maler.drawLine(0, f.a.y(), k_Kreuzlaenge - 1, f.a.y());
        maler.drawLine(f.a.x(), 0, f.a.x(), k_Kreuzlaenge - 1);
        break;
    case Figurart::Linie:
    case Figurart::Rot:
        if (f.a != f.b)
            maler.drawLine(f.a, f.b);
        break;
    }
}

QRect CLastansicht::Bereich(const SFigur& f) const
{
    if (f.art == Figurart::Kreuz)
        return rect();
    return QRect(f.a, f.b).normalized().adjusted(-1, -1, 1, 1);
}

void CLastansicht::Schalte(const SFigur& figur)
{
    const auto da = std::find(m_Xor.begin(), m_Xor.end(), figur);
    if (da != m_Xor.end())
        m_Xor.erase(da);
    else
        m_Xor.push_back(figur);
    if (figur.art == Figurart::Kreuz) {
        update(QRect(0, figur.a.y(), width(), 1));
        update(QRect(figur.a.x(), 0, 1, height()));
    } else {
        update(Bereich(figur));
    }
}

void CLastansicht::resizeEvent(QResizeEvent*)
{
    m_Ansicht.OnSize(width(), height());
}

// ---------------------------------------------------------------- last::CLastfenster

void CLastansicht::Invalidiere()
{
    m_BildVeraltet = true;
    update();
}

SRechteck CLastansicht::Clientrechteck() const
{
    return {0, 0, width(), height()};
}

std::unique_ptr<CZeichenflaeche> CLastansicht::Clientflaeche()
{
    if (m_Bild.size() != size()) {
        m_Flaeche.reset();
        m_Bild = Ansichtsbild(*this);
        m_BildVeraltet = true;
    }
    return std::make_unique<CQtZeichenflaeche>(m_Bild, nullptr);
}

void CLastansicht::XorRechteck(SPunkt a, SPunkt b)
{
    Schalte({Figurart::Rechteck, Punkt(a), Punkt(b)});
}

void CLastansicht::XorLinie(SPunkt a, SPunkt b)
{
    Schalte({Figurart::Linie, Punkt(a), Punkt(b)});
}

void CLastansicht::XorFadenkreuz(SPunkt p)
{
    if (p.x == -1 && p.y == -1)
        return;
    Schalte({Figurart::Kreuz, Punkt(p), Punkt(p)});
}

void CLastansicht::RoteLinie(SPunkt a, SPunkt b)
{
    m_Rot.push_back({Figurart::Rot, Punkt(a), Punkt(b)});
    update(Bereich(m_Rot.back()));
}

void CLastansicht::SetzeCursor(last::Cursorart art)
{
    switch (art) {
    case last::Cursorart::Pfeil: setCursor(Qt::ArrowCursor); break;
    case last::Cursorart::Kreuz: setCursor(Qt::CrossCursor); break;
    case last::Cursorart::Sanduhr: setCursor(Qt::WaitCursor); break;
    case last::Cursorart::Modus: setCursor(Moduscursor()); break;
    }
}

void CLastansicht::SetzeTitel(const std::string& titel)
{
    window()->setWindowTitle(QString::fromStdString(titel));
}

void CLastansicht::MeldeCursorposition()
{
    QCoreApplication::postEvent(window(), new QEvent(Nachrichtentyp(WM_CURSORKOORDINATEN)));
}

void CLastansicht::LoescheStatus()
{
    QCoreApplication::postEvent(window(), new QEvent(Nachrichtentyp(WM_STATUS_LOESCHEN)));
}

void CLastansicht::Beenden()
{
    if (m_Beenden)
        m_Beenden();
    else
        QCoreApplication::exit(0);
}

template <typename Dlg, typename Daten>
int CLastansicht::Modal(Daten& d)
{
    Dlg dialog(d, window());
    const int r = ZeigeModal(dialog);
    if (r == QDialog::Accepted)
        return last::DialogOk;
    return r == QDialog::Rejected ? last::DialogAbbruch : r;
}

int CLastansicht::Zeige(last::SFlaechenlastDlg& d) { return Modal<CFlaechenlastDlg>(d); }
int CLastansicht::Zeige(last::SElementlastDlg& d) { return Modal<CElementlastDlg>(d); }
int CLastansicht::Zeige(last::SKnotenlastDlg& d) { return Modal<CKnotenlastDlg>(d); }
int CLastansicht::Zeige(last::SPunktlastDlg& d) { return Modal<CPunktlastenDlg>(d); }
int CLastansicht::Zeige(last::SLinienlastDlg& d) { return Modal<CLinienlastDlg>(d); }
// The program has no window for a free line load: the show fails at once.
int CLastansicht::Zeige(last::SFreieLinienlastDlg&) { return last::DialogFehlt; }
int CLastansicht::Zeige(last::SLFNummerDlg& d) { return Modal<CLFNummerDlg>(d); }
int CLastansicht::Zeige(last::SUebernahmeDlg& d) { return Modal<CLastfallUebernahmeDlg>(d); }
int CLastansicht::Zeige(last::SLastfaelleDlg& d) { return Modal<CLastfaelleDlg>(d); }
int CLastansicht::Zeige(last::STitelDlg& d) { return Modal<CTitelDlg>(d); }
int CLastansicht::Zeige(last::SSkalierungDlg& d) { return Modal<CSkalierungDlg>(d); }
int CLastansicht::Zeige(last::SEinflussPunktwertDlg& d) { return Modal<CEinflussPunktwertDlg>(d); }
int CLastansicht::Zeige(last::SEinflussKnotenpunktDlg& d) { return Modal<CEinflussKnotenpunktDlg>(d); }
int CLastansicht::Zeige(last::SEinflussIntegralDlg& d) { return Modal<CEinflussIntegraleGroesseDlg>(d); }
int CLastansicht::Zeige(last::SLasttabelleDlg& d)
{
    switch (d.art) {
    case last::Lasttabelle::Elementlasten: return Modal<CElementlastenTabelleDlg>(d);
    case last::Lasttabelle::Knotenlasten: return Modal<CKnotenlastenTabelleDlg>(d);
    case last::Lasttabelle::Linienlasten: return Modal<CLinienlastenTabelleDlg>(d);
    }
    return last::DialogFehlt;
}

// ---------------------------------------------------------------- printing

void CLastansicht::BereiteSeiteVor(CZeichenflaeche& dc, CDruckinfo& druckinfo, int)
{
    m_Ansicht.OnPrepareDC(dc, &druckinfo);
}

void CLastansicht::ZeichneSeite(CZeichenflaeche& dc, int)
{
    m_Ansicht.OnDraw(dc);
}

void CLastansicht::Drucken()
{
    DruckeNachDialog(Drucker(), *this, window());
    Invalidiere();
}

void CLastansicht::Druckvorschau()
{
    ZeigeDruckvorschau(Drucker(), *this, window());
    Invalidiere();
}

void CLastansicht::Druckereinrichtung()
{
    ZeigeSeiteneinrichtung(Drucker(), window());
}

// ---------------------------------------------------------------- events

bool CLastansicht::event(QEvent* ereignis)
{
    if (ereignis->type() == Nachrichtentyp(WM_BEENDEN)) {
        m_Ansicht.OnBeenden();
        return true;
    }
    return QWidget::event(ereignis);
}

void CLastansicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    m_Ansicht.OnMouseMove(Schalterzustand(ereignis->buttons(), ereignis->modifiers()),
                          Punkt(ereignis->position().toPoint()));
}

void CLastansicht::mousePressEvent(QMouseEvent* ereignis)
{
    const SPunkt p = Punkt(ereignis->position().toPoint());
    const int f = Schalterzustand(ereignis->buttons(), ereignis->modifiers());
    if (ereignis->button() == Qt::LeftButton)
        m_Ansicht.OnLButtonDown(f, p);
    else if (ereignis->button() == Qt::RightButton)
        m_Ansicht.OnRButtonDown(f, p);
    else
        QWidget::mousePressEvent(ereignis);
}

void CLastansicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton)
        m_Ansicht.OnLButtonUp(Schalterzustand(ereignis->buttons(), ereignis->modifiers()),
                              Punkt(ereignis->position().toPoint()));
    else
        QWidget::mouseReleaseEvent(ereignis);
}

void CLastansicht::wheelEvent(QWheelEvent* ereignis)
{
    // towards the user is a negative delta
    m_Ansicht.OnMouseWheel(ereignis->angleDelta().y());
}

void CLastansicht::keyPressEvent(QKeyEvent* ereignis)
{
    const int code = Tastencode(*ereignis);
    if (code == 0) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    m_Ansicht.OnKeyDown(code);
}

void CLastansicht::enterEvent(QEnterEvent*)
{
    last::MausAusserhalb = 0;
}

void CLastansicht::leaveEvent(QEvent*)
{
    last::MausAusserhalb = 1;
}

} // namespace lastfenster
