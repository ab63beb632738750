/*
 * Connects the load view's logic in m_Ansicht to a Qt widget. Size, wheel, key and quit events are
 * passed on to its handlers, while the last::CLastfenster functions supply drawing surface,
 * figures, cursor, title and dialogs. Each dialog that has a window runs through Modal, which
 * edits the caller's record in place and turns Qt's result into the codes of the last namespace.
 * Notices to the main window are posted as numbered events and arrive later, from the event loop.
 */
#include "Lastansicht.h"

#include "Ansichtshilfen.h"
#include "Dialoghaken.h"
#include "Dialogfenster.h"
#include "Einflussfenster.h"
#include "Lasttabellenfenster.h"
#include "QtZeichenflaeche.h"
#include "Tastentabelle.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace lastfenster {

namespace {

// The mode cursor: a small cross with a hollow square in its middle.
QCursor Moduscursor()
{
    QPixmap bild(32, 32);
    // A new QPixmap has undefined content, so it must be cleared before drawing.
    bild.fill(Qt::transparent);
    QPainter m(&bild);
    m.setPen(QPen(Qt::black, 1));
    // The four arms stop at 12 and start again at 20, leaving room for the square from 13 to 19,
    // which is centred on the hot spot (16, 16).
    m.drawLine(16, 2, 16, 12);
    m.drawLine(16, 20, 16, 30);
    m.drawLine(2, 16, 12, 16);
    m.drawLine(20, 16, 30, 16);
    m.drawRect(13, 13, 6, 6);
    // The painter has to let go of the pixmap before the cursor copies it.
    m.end();
    return QCursor(bild, 16, 16);
}

} // namespace

QEvent::Type Nachrichtentyp(int nummer)
{
    // Qt reserves the types below QEvent::User (1000) for itself; number 5 becomes type 1005. The
    // sum must not exceed QEvent::MaxUser (65535).
    return static_cast<QEvent::Type>(QEvent::User + nummer);
}

CLastansicht::CLastansicht(QWidget* eltern) : CProgrammbildansicht(eltern)
{
    m_Ansicht.PreCreateWindow();
    m_Ansicht.OnCreate();
}

CLastansicht::~CLastansicht() = default;

// ---------------------------------------------------------------- painting

void CLastansicht::Gerendert()
{
    // the figures drawn before are gone with the painting
    LoescheFiguren();
}

void CLastansicht::resizeEvent(QResizeEvent*)
{
    // The same width and height that Clientrechteck reports, in Qt's device-independent pixels.
    m_Ansicht.OnSize(width(), height());
}

// ---------------------------------------------------------------- last::CLastfenster

void CLastansicht::Invalidiere()
{
    Veraltet();
    // update() only schedules a paint event, so several calls within one handler end in a single
    // repaint.
    update();
}

SRechteck CLastansicht::Clientrechteck() const
{
    return {0, 0, width(), height()};
}

std::unique_ptr<CZeichenflaeche> CLastansicht::Clientflaeche()
{
    return Bildflaeche();
}

void CLastansicht::XorRechteck(SPunkt a, SPunkt b)
{
    SchalteFigur(Figurart::Rechteck, Punkt(a), Punkt(b));
}

void CLastansicht::XorLinie(SPunkt a, SPunkt b)
{
    SchalteFigur(Figurart::Linie, Punkt(a), Punkt(b));
}

void CLastansicht::XorFadenkreuz(SPunkt p)
{
    // (-1, -1) stands for no position and draws nothing; a point with just one coordinate at -1 is
    // still drawn.
    if (p.x == -1 && p.y == -1)
        return;
    SchalteFigur(Figurart::Kreuz, Punkt(p), Punkt(p));
}

void CLastansicht::RoteLinie(SPunkt a, SPunkt b)
{
    // plain, until the next painting of the drawing
    ZeigeFigur(Figurart::Linie, Punkt(a), Punkt(b), QColor(255, 0, 0));
}

void CLastansicht::SetzeCursor(last::Cursorart art)
{
    // There is no default branch: a value outside the enumeration leaves the cursor as it is.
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
    // postEvent takes ownership of the event, so it must come from new and is not deleted here.
    // The call returns before the window has handled it.
    QCoreApplication::postEvent(window(), new QEvent(Nachrichtentyp(WM_CURSORKOORDINATEN)));
}

void CLastansicht::LoescheStatus()
{
    QCoreApplication::postEvent(window(), new QEvent(Nachrichtentyp(WM_STATUS_LOESCHEN)));
}

void CLastansicht::Beenden()
{
    Beende();
}

template <typename Dlg, typename Daten>
int CLastansicht::Modal(Daten& d)
{
    // The dialog lives on the stack and is gone on return; what the user entered survives only in
    // d.
    Dlg dialog(d, window());
    const int r = ZeigeModal(dialog);
    if (r == QDialog::Accepted)
        return last::DialogOk;
    // Codes other than Accepted and Rejected pass through unchanged, so a dialog ended with
    // done(5) returns 5.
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
    // One record type serves three windows, and art selects which one is shown.
    switch (d.art) {
    case last::Lasttabelle::Elementlasten: return Modal<CElementlastenTabelleDlg>(d);
    case last::Lasttabelle::Knotenlasten: return Modal<CKnotenlastenTabelleDlg>(d);
    case last::Lasttabelle::Linienlasten: return Modal<CLinienlastenTabelleDlg>(d);
    }
    // Reached only when art is none of the three tables; the caller gets the same code as for the
    // free line load.
    return last::DialogFehlt;
}

// ---------------------------------------------------------------- printing

void CLastansicht::Drucken()
{
    DruckeMitDialog();
}

void CLastansicht::Druckvorschau()
{
    ZeigeVorschau();
}

void CLastansicht::Druckereinrichtung()
{
    RichteDruckerEin();
}

void CLastansicht::NachDemDrucken()
{
    Invalidiere();
}

// ---------------------------------------------------------------- events

bool CLastansicht::event(QEvent* ereignis)
{
    // The quit request is a custom event type, for which QWidget has no handler function, so it is
    // caught here; true marks it as handled.
    if (ereignis->type() == Nachrichtentyp(WM_BEENDEN)) {
        m_Ansicht.OnBeenden();
        return true;
    }
    // QWidget::event calls the specific handlers such as resizeEvent, wheelEvent and
    // keyPressEvent; without this call none of them would run.
    return QWidget::event(ereignis);
}

// angleDelta counts eighths of a degree: a usual wheel notch of 15 degrees gives 120 or -120.
// Purely horizontal scrolling passes 0.
void CLastansicht::wheelEvent(QWheelEvent* ereignis)
{
    // towards the user is a negative delta
    m_Ansicht.OnMouseWheel(ereignis->angleDelta().y());
}

void CLastansicht::keyPressEvent(QKeyEvent* ereignis)
{
    const int code = Tastencode(*ereignis);
    if (code == 0) {
        // Code 0 means the key has none for the view. The QWidget version ignores the event, so Qt
        // offers it to the parent widget.
        QWidget::keyPressEvent(ereignis);
        return;
    }
    m_Ansicht.OnKeyDown(code);
}

void CLastansicht::enterEvent(QEnterEvent*)
{
    // The flag belongs to the last namespace, not to this object, so all views share it;
    // leaveEvent sets it back to 1.
    last::MausAusserhalb = 0;
}

void CLastansicht::leaveEvent(QEvent*)
{
    last::MausAusserhalb = 1;
}

} // namespace lastfenster
