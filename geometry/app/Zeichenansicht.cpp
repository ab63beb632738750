/*
 * Connects the Qt widget with the window-free view held in m_Ansicht, in both directions. Qt
 * events and posted messages become calls of m_Ansicht, which in turn asks through the
 * geo::CAnsichtsfenster methods for repaints, figures and dialogs. Repaint requests and resizes
 * set m_Voll, and the next painting then clears the figures and renews the crosshair. The node and
 * support windows are made once and kept, while the save, mesh, element and font dialogs live only
 * for one modal call.
 */
#include "Zeichenansicht.h"

#include "Ansichtshilfen.h"
#include "Dialoghaken.h"
#include "EingabeGridCtrl.h"
#include "Editorzustand.h"
#include "FolderBrowser.h"
#include "GeometrieDlg.h"
#include "KleineDialoge.h"
#include "LagerDlg.h"
#include "Nachrichten.h"
#include "TabellenDlg.h"
#include "Tastentabelle.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QTimer>

namespace geofenster {

CZeichenansicht::CZeichenansicht(QWidget* eltern) : CProgrammbildansicht(eltern)
{
    setCursor(Qt::CrossCursor);
    // m_Ansicht already holds a reference to this widget from its initializer; its two creation
    // steps run before the tool windows are built.
    m_Ansicht.PreCreateWindow();
    m_Ansicht.OnCreate();
    BaueRuhendeFenster();
}

CZeichenansicht::~CZeichenansicht()
{
    // Compared first, so that a global already pointing to another view is left alone.
    if (Hauptansicht == this)
        Hauptansicht = nullptr;
    m_Ansicht.OnDestroy();
}

// ---------------------------------------------------------------- painting

void CZeichenansicht::VorDemMalen()
{
    if (!m_Voll)
        return;
    // a painting of the whole view: the figures drawn before are gone, the
    // crosshair comes back
    m_Voll = false;
    // The figures go before the crosshair is renewed; in the other order the new crosshair would
    // be removed with them.
    LoescheFiguren();
    m_Ansicht.ErneuereFadenkreuz(geo::Kreuzposition.x, geo::Kreuzposition.y);
    MeldeSpaeter();
}

void CZeichenansicht::MeldeSpaeter()
{
    // not inside a painting: the message box runs its own event loop
    if (m_Ansicht.FensterfehlerAusstehend())
        QTimer::singleShot(0, this, [this] { m_Ansicht.MeldeFensterfehler(); });
}

void CZeichenansicht::resizeEvent(QResizeEvent*)
{
    // No update is requested, as Qt paints after a resize anyway; this only makes that painting a
    // full one with a new image.
    Veraltet();
    m_Voll = true;
}

// ---------------------------------------------------------------- geo::CAnsichtsfenster

void CZeichenansicht::Invalidiere()
{
    // The difference from Auffrischen: the drawing's image is marked out of date too, not just put
    // on the screen again.
    Veraltet();
    Auffrischen();
}

void CZeichenansicht::Auffrischen()
{
    m_Voll = true;
    update();
}

void CZeichenansicht::XorRechteck(SPunkt a, SPunkt b)
{
    SchalteFigur(Figurart::Rechteck, Punkt(a), Punkt(b));
}

void CZeichenansicht::XorFadenkreuz(SPunkt p)
{
    // (-1, -1) stands for "off the drawing"
    if (p.x == -1 && p.y == -1)
        return;
    SchalteFigur(Figurart::KreuzMitQuadrat, Punkt(p), Punkt(p));
}

void CZeichenansicht::Fadenkreuz(SPunkt p)
{
    // Both coordinates must be -1: a point such as (-1, 5) is still passed on.
    if (p.x == -1 && p.y == -1)
        return;
    ZeigeFigur(Figurart::KreuzMitQuadrat, Punkt(p), Punkt(p), Qt::black);
}

SPunkt CZeichenansicht::Mausposition() const
{
    return Zeigerposition();
}

SRechteck CZeichenansicht::Clientrechteck() const
{
    return {0, 0, width(), height()};
}

void CZeichenansicht::SetzeTitel(const std::string& titel)
{
    window()->setWindowTitle(QString::fromStdString(titel));
}

void CZeichenansicht::MeldeCursorposition()
{
    // Goes to the top-level window, not to this view.
    PosteNachricht(window(), WM_CURSORPOSITION, 1);
}

void CZeichenansicht::Beenden()
{
    Beende();
}

void CZeichenansicht::OeffneLagerfenster()
{
    // Made on first use and owned by the top-level window. Closing only hides it, so the next
    // opening gets the same object.
    if (!m_Lagerfenster)
        m_Lagerfenster = new CLagerDlg(this, window());
    m_Lagerfenster->Oeffne();
}

void CZeichenansicht::SchliesseLagerfenster()
{
    if (m_Lagerfenster)
        m_Lagerfenster->hide();
}

bool CZeichenansicht::Speichernfenster(std::string& name)
{
    CSpeichernDlg dialog(name, window());
    // On cancel the caller's name stays untouched.
    if (ZeigeModal(dialog) != QDialog::Accepted)
        return false;
    name = dialog.Name();
    return true;
}

int CZeichenansicht::Ordnerwahl(const std::string& start, std::string& ordner)
{
    CFolderBrowser waehler(start, 1, window());
    const int ergebnis = waehler.DoModal();
    // Written whatever the outcome, so the caller has to look at the returned code before using
    // the folder.
    ordner = waehler.GetFolderPath();
    return ergebnis;
}

bool CZeichenansicht::Netzfenster()
{
    CGeometrieDlg dialog(window());
    return ZeigeModal(dialog) == QDialog::Accepted;
}

void CZeichenansicht::D1fenster()
{
    CDateiD1Dlg dialog(window());
    ZeigeModal(dialog);
}

void CZeichenansicht::OeffneKnotenfenster()
{
    if (!m_Knotenfenster)
        m_Knotenfenster = new CKnotenDlg(this, window());
    m_Knotenfenster->Oeffne();
}

void CZeichenansicht::SchliesseKnotenfenster()
{
    if (m_Knotenfenster)
        m_Knotenfenster->hide();
}

bool CZeichenansicht::Elementfenster()
{
    CElementeDlg dialog(window());
    return ZeigeModal(dialog) == QDialog::Accepted;
}

bool CZeichenansicht::Fontfenster(const std::string& text, float& groesse)
{
    CFontDlg dialog(text, window());
    if (ZeigeModal(dialog) != QDialog::Accepted)
        return false;
    groesse = dialog.Schriftgroesse();
    return true;
}

// ---------------------------------------------------------------- printing

void CZeichenansicht::NachDemDrucken()
{
    MeldeSpaeter();
}

// ---------------------------------------------------------------- events

bool CZeichenansicht::event(QEvent* ereignis)
{
    if (ereignis->type() >= QEvent::User) {
        // The cast is unchecked: any event from QEvent::User upwards that is sent to this view
        // must be a CNachricht. Numbers not listed go to RuhendeNachricht, and what that declines
        // goes on to QWidget.
        const auto* n = static_cast<CNachricht*>(ereignis);
        switch (n->Nummer()) {
        case WM_LAGER_ENDE: m_Ansicht.OnLagerEnde(n->WParam()); return true;
        case WM_GANZER_RAND: m_Ansicht.OnGanzerRand(); return true;
        case WM_KNOTEN_ENDE: m_Ansicht.OnKnotenEnde(n->WParam()); return true;
        case WM_BEENDEN: m_Ansicht.OnFrameBeenden(); return true;
        case WM_MAUS_AUSSERHALB: m_Ansicht.OnMausAusserhalb(); return true;
        default:
            if (RuhendeNachricht(n->Nummer(), n->WParam()))
                return true;
            break;
        }
    }
    return QWidget::event(ereignis);
}

void CZeichenansicht::contextMenuEvent(QContextMenuEvent* ereignis)
{
    // A menu key gives false, since its position does not come from the pointer.
    const bool innerhalb = ereignis->reason() == QContextMenuEvent::Mouse && rect().contains(ereignis->pos());
    m_Ansicht.OnContextMenu(Punkt(ereignis->globalPos()), Punkt(ereignis->pos()), innerhalb);
}

void CZeichenansicht::keyPressEvent(QKeyEvent* ereignis)
{
    // the letter x ends the program, but only from the view
    if (ereignis->text() == QLatin1String("x") &&
        !(ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Triggering the action takes the same way as the menu command; the direct call serves a
        // window without that action. A capital X does not match and is handled as a normal key.
        if (QAction* ende = window()->findChild<QAction*>(QString::number(geo::ID_APP_EXIT)))
            ende->trigger();
        else
            m_Ansicht.OnAppExit();
        return;
    }
    // every key: one the program does not know still cancels a waiting Esc
    m_Ansicht.OnKeyDown(Tastencode(*ereignis));
    // then the character it types
    int zeichen = 0;
    // Enter and backspace need their own cases because control codes fail the test for 32 to 126.
    // The key "a" gives OnKeyDown and then OnChar(97); "ä", code 228, gives only OnKeyDown.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter)
        zeichen = '\r';
    else if (ereignis->key() == Qt::Key_Backspace)
        zeichen = 8;
    else if (ereignis->text().size() == 1 && ereignis->text()[0].unicode() >= 32 && ereignis->text()[0].unicode() < 127)
        zeichen = ereignis->text()[0].unicode();
    if (zeichen != 0)
        m_Ansicht.OnChar(zeichen);
}

void CZeichenansicht::focusInEvent(QFocusEvent* ereignis)
{
    QWidget::focusInEvent(ereignis);
    m_Ansicht.OnSetFocus();
}

void CZeichenansicht::leaveEvent(QEvent*)
{
    // Same call as for WM_MAUS_AUSSERHALB, so both ways of leaving the view are treated alike.
    m_Ansicht.OnMausAusserhalb();
}

} // namespace geofenster
