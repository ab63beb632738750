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
#include "QtZeichenflaeche.h"
#include "TabellenDlg.h"
#include "Tastentabelle.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QTimer>

namespace geofenster {

namespace {

constexpr int k_Kreuzlaenge = 2000;  // the crosshair's lines run from 0 to here
constexpr int k_Quadrat = 5;         // half width of its square

int Schalterzustand(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten)
{
    int f = 0;
    if (knoepfe & Qt::LeftButton)
        f |= geo::MK_LBUTTON;
    if (knoepfe & Qt::RightButton)
        f |= geo::MK_RBUTTON;
    if (knoepfe & Qt::MiddleButton)
        f |= geo::MK_MBUTTON;
    if (tasten & Qt::ShiftModifier)
        f |= geo::MK_SHIFT;
    if (tasten & Qt::ControlModifier)
        f |= geo::MK_CONTROL;
    return f;
}


} // namespace

CZeichenansicht::CZeichenansicht(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("ansicht"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    m_Ansicht.PreCreateWindow();
    m_Ansicht.OnCreate();
    BaueRuhendeFenster();
}

CZeichenansicht::~CZeichenansicht()
{
    if (Hauptansicht == this)
        Hauptansicht = nullptr;
    m_Ansicht.OnDestroy();
}

QPrinter& CZeichenansicht::Drucker()
{
    if (!m_Drucker)
        m_Drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_Drucker;
}

// ---------------------------------------------------------------- painting

void CZeichenansicht::Rendere()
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
}

void CZeichenansicht::paintEvent(QPaintEvent* ereignis)
{
    if (m_BildVeraltet || m_Bild.size() != size())
        Rendere();
    if (m_Voll) {
        // a painting of the whole view: the figures drawn before are gone,
        // the crosshair comes back
        m_Voll = false;
        m_Xor.clear();
        m_Kreuze.clear();
        m_ImMalen = true;
        m_Ansicht.ErneuereFadenkreuz(geo::Kreuzposition.x, geo::Kreuzposition.y);
        m_ImMalen = false;
        MeldeSpaeter();
    }
    QPainter maler(this);
    maler.drawImage(ereignis->rect(), m_Bild, ereignis->rect());
    maler.setPen(QPen(Qt::black, 0));
    maler.setBrush(Qt::NoBrush);
    for (const QPoint& p : m_Kreuze)
        MaleFigur(maler, {false, p, p});
    maler.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const SFigur& f : m_Xor)
        MaleFigur(maler, f);
}

void CZeichenansicht::MeldeSpaeter()
{
    // not inside a painting: the message box runs its own event loop
    if (m_Ansicht.FensterfehlerAusstehend())
        QTimer::singleShot(0, this, [this] { m_Ansicht.MeldeFensterfehler(); });
}

void CZeichenansicht::MaleFigur(QPainter& maler, const SFigur& f) const
{
    if (f.linie) {
        maler.drawLine(f.a, f.b);
        return;
    }
    if (f.rechteck) {
        if (f.a.x() != f.b.x() && f.a.y() != f.b.y())
            maler.drawRect(Rechteck(f.a, f.b));
        return;
    }
    const int x = f.a.x(), y = f.a.y();
    maler.drawLine(0, y, k_Kreuzlaenge - 1, y);
    maler.drawLine(x, 0, x, k_Kreuzlaenge - 1);
    maler.drawRect(QRect(x - k_Quadrat, y - k_Quadrat, 2 * k_Quadrat, 2 * k_Quadrat));
}

QRegion CZeichenansicht::Bereich(const SFigur& f) const
{
    if (f.linie)
        return QRegion(QRect(f.a, f.b).normalized().adjusted(-1, -1, 1, 1));
    if (f.rechteck) {
        const QRect r = Rechteck(f.a, f.b);
        QRegion bereich(r.left(), r.top(), r.width(), 1);
        bereich += QRect(r.left(), r.bottom(), r.width(), 1);
        bereich += QRect(r.left(), r.top(), 1, r.height());
        bereich += QRect(r.right(), r.top(), 1, r.height());
        return bereich;
    }
    const int x = f.a.x(), y = f.a.y();
    QRegion bereich(0, y, width(), 1);
    bereich += QRect(x, 0, 1, height());
    bereich += QRect(x - k_Quadrat, y - k_Quadrat, 2 * k_Quadrat + 1, 2 * k_Quadrat + 1);
    return bereich;
}

void CZeichenansicht::Schalte(const SFigur& figur)
{
    const auto da = std::find(m_Xor.begin(), m_Xor.end(), figur);
    if (da != m_Xor.end())
        m_Xor.erase(da);
    else
        m_Xor.push_back(figur);
    if (!m_ImMalen)
        update(Bereich(figur));
}

void CZeichenansicht::resizeEvent(QResizeEvent*)
{
    m_BildVeraltet = true;
    m_Voll = true;
}

// ---------------------------------------------------------------- geo::CAnsichtsfenster

void CZeichenansicht::Invalidiere()
{
    m_BildVeraltet = true;
    Auffrischen();
}

void CZeichenansicht::Auffrischen()
{
    m_Voll = true;
    update();
}

void CZeichenansicht::XorRechteck(SPunkt a, SPunkt b)
{
    Schalte({true, Punkt(a), Punkt(b)});
}

void CZeichenansicht::XorFadenkreuz(SPunkt p)
{
    // (-1, -1) stands for "off the drawing"
    if (p.x == -1 && p.y == -1)
        return;
    Schalte({false, Punkt(p), Punkt(p)});
}

void CZeichenansicht::Fadenkreuz(SPunkt p)
{
    if (p.x == -1 && p.y == -1)
        return;
    m_Kreuze.push_back(Punkt(p));
    if (!m_ImMalen)
        update(Bereich({false, Punkt(p), Punkt(p)}));
}

SPunkt CZeichenansicht::Mausposition() const
{
    return Punkt(m_Maus);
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
    PosteNachricht(window(), WM_CURSORPOSITION, 1);
}

void CZeichenansicht::Beenden()
{
    if (m_Beenden)
        m_Beenden();
    else
        QCoreApplication::exit(0);
}

void CZeichenansicht::OeffneLagerfenster()
{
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
    if (ZeigeModal(dialog) != QDialog::Accepted)
        return false;
    name = dialog.Name();
    return true;
}

int CZeichenansicht::Ordnerwahl(const std::string& start, std::string& ordner)
{
    CFolderBrowser waehler(start, 1, window());
    const int ergebnis = waehler.DoModal();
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

void CZeichenansicht::BereiteSeiteVor(CZeichenflaeche& dc, CDruckinfo& druckinfo, int)
{
    m_Ansicht.OnPrepareDC(dc, &druckinfo);
}

void CZeichenansicht::ZeichneSeite(CZeichenflaeche& dc, int)
{
    m_Ansicht.OnDraw(dc);
}

void CZeichenansicht::OnFilePrint()
{
    DruckeNachDialog(Drucker(), *this, window());
    MeldeSpaeter();
}

void CZeichenansicht::OnFilePrintPreview()
{
    ZeigeDruckvorschau(Drucker(), *this, window());
    MeldeSpaeter();
}

void CZeichenansicht::OnFilePrintSetup()
{
    ZeigeSeiteneinrichtung(Drucker(), window());
}

// ---------------------------------------------------------------- events

bool CZeichenansicht::event(QEvent* ereignis)
{
    if (ereignis->type() >= QEvent::User) {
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

void CZeichenansicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    m_Maus = ereignis->position().toPoint();
    m_Ansicht.OnMouseMove(Schalterzustand(ereignis->buttons(), ereignis->modifiers()), Punkt(m_Maus));
}

void CZeichenansicht::mousePressEvent(QMouseEvent* ereignis)
{
    m_Maus = ereignis->position().toPoint();
    if (ereignis->button() == Qt::LeftButton) {
        m_Ansicht.OnLButtonDown(Schalterzustand(ereignis->buttons(), ereignis->modifiers()), Punkt(m_Maus));
    } else {
        if (ereignis->button() == Qt::RightButton)
            m_Ansicht.OnRButtonDown(Schalterzustand(ereignis->buttons(), ereignis->modifiers()), Punkt(m_Maus));
        QWidget::mousePressEvent(ereignis);
    }
}

void CZeichenansicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    m_Maus = ereignis->position().toPoint();
    if (ereignis->button() == Qt::LeftButton)
        m_Ansicht.OnLButtonUp(Schalterzustand(ereignis->buttons(), ereignis->modifiers()), Punkt(m_Maus));
    else
        QWidget::mouseReleaseEvent(ereignis);
}

void CZeichenansicht::contextMenuEvent(QContextMenuEvent* ereignis)
{
    const bool innerhalb = ereignis->reason() == QContextMenuEvent::Mouse && rect().contains(ereignis->pos());
    m_Ansicht.OnContextMenu(Punkt(ereignis->globalPos()), Punkt(ereignis->pos()), innerhalb);
}

void CZeichenansicht::keyPressEvent(QKeyEvent* ereignis)
{
    // the letter x ends the program, but only from the view
    if (ereignis->text() == QLatin1String("x") &&
        !(ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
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
    m_Ansicht.OnMausAusserhalb();
}

} // namespace geofenster
