// The view's windows that no command shows: the tool windows it builds
// with itself, the small dialogs of its inputs and commands without a
// trigger, and the messages those windows post to it.

#include "Zeichenansicht.h"

#include "Dateiwahl.h"
#include "Dialoghaken.h"
#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "EingabeGridCtrl.h"
#include "Nachrichten.h"
#include "QtDateinamen.h"
#include "RuhendeDialoge.h"
#include "Werkzeugfenster.h"

#include <QAction>
#include <QFileDialog>
#include <QFile>
#include <QPainter>
#include <QTimerEvent>

namespace geofenster {

void CZeichenansicht::BaueRuhendeFenster()
{
    // built hidden, owned by the main window; nothing shows them
    QWidget* rahmen = parentWidget() ? window() : nullptr;
    m_Polygonzugfenster = new CPolygonzugDlg(this, rahmen);
    m_Innenwandfenster = new CInnenwaendeDlg(this, rahmen);
    m_Maskenfenster = new CMaskeneingabeDlg(this, rahmen);
    m_Eingabefenster = new CEingabeDlg(this, rahmen);
    if (!rahmen) {
        // without a frame the view owns them
        for (QWidget* w : std::initializer_list<QWidget*>{m_Polygonzugfenster, m_Innenwandfenster, m_Maskenfenster,
                                                          m_Eingabefenster})
            w->setParent(this, w->windowFlags());
    }
    Hauptansicht = this;
}

bool CZeichenansicht::RuhendeNachricht(int nummer, int wParam)
{
    switch (nummer) {
    case WM_POLYGONZUG_ENDE: m_Ansicht.OnPolygonzugEnde(wParam); return true;
    case WM_POLYGONZUG_GEAENDERT: m_Ansicht.OnPolygonzugGeaendert(); return true;
    case WM_MASKENEINGABE_ENDE: m_Ansicht.OnMaskeneingabeEnde(wParam); return true;
    case WM_TITEL: m_Ansicht.OnTitel(); return true;
    case WM_PUNKT_MARKIEREN: m_Ansicht.OnPunktMarkieren(); return true;
    case WM_INNENWAENDE_ENDE: m_Ansicht.OnInnenwaendeEnde(wParam); return true;
    case WM_EINGABE_ENDE: m_Ansicht.OnEingabeEnde(wParam); return true;
    case WM_KNOTEN: Knotentabelle(); return true;
    case WM_ELEMENTE: Elementtabelle(); return true;
    case WM_NETZ: m_Ansicht.OnNetz(); return true;
    default: return false;
    }
}

void CZeichenansicht::XorLinie(SPunkt a, SPunkt b)
{
    // a rubber line of no length is not on the screen
    if (a.x == b.x && a.y == b.y)
        return;
    SchalteFigur(Figurart::Linie, QPoint(a.x, a.y), QPoint(b.x, b.y));
}

void CZeichenansicht::TextInAnsicht(SPunkt p, const std::string& text)
{
    // written into the drawing's image: it stays until the next painting
    QPainter maler(&BildZumBeschreiben());
    maler.drawText(QPoint(p.x, p.y), QString::fromStdString(text));
    update();
}

void CZeichenansicht::InvalidiereRechteck(SRechteck r)
{
    Veraltet();
    m_Voll = true;
    update(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized());
}

bool CZeichenansicht::Hilfsliniendialog(std::string& koordinate)
{
    CHilfslinieDlg dialog(koordinate, window());
    if (ZeigeModal(dialog) != QDialog::Accepted)
        return false;
    koordinate = dialog.Koordinate();
    return true;
}

bool CZeichenansicht::Titeldialog(std::string& titel)
{
    CTitelDlg dialog(titel, window());
    if (ZeigeModal(dialog) != QDialog::Accepted)
        return false;
    titel = dialog.Titel();
    return true;
}

bool CZeichenansicht::Rechteckdialog(std::string& x, std::string& y)
{
    CRechteckscheibeDlg dialog(window());
    if (ZeigeModal(dialog) != QDialog::Accepted)
        return false;
    x = dialog.X();
    y = dialog.Y();
    return true;
}

void CZeichenansicht::Fangendialog()
{
    CFangenDlg dialog(window());
    ZeigeModal(dialog);
}

void CZeichenansicht::Toleranzdialog()
{
    CToleranzDlg dialog(window());
    ZeigeModal(dialog);
}

void CZeichenansicht::Zeichnungsinfodialog()
{
    CZeichnungsinfoDlg dialog(window());
    ZeigeModal(dialog);
}

void CZeichenansicht::Verzeichnisdialog()
{
    // an open-file dialog over the position folders; the choice is not used
    QFileDialog dialog(window());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    RichteDateiwahlEin(dialog);
    dialog.setNameFilter(QStringLiteral("ZOZEVAV* (ZOZEVAV*)"));
    dialog.setDirectory(DateinameWieQFile(geo::Datenpfad));
    ZeigeModal(dialog);
}

bool CZeichenansicht::MaskenfensterOffen() const
{
    return m_Maskenfenster && m_Maskenfenster->isVisible();
}

void CZeichenansicht::SchliesseMaskenfenster()
{
    if (m_Maskenfenster)
        m_Maskenfenster->hide();
}

void CZeichenansicht::AktualisiereMaske(int wParam)
{
    if (m_Maskenfenster)
        PosteNachricht(m_Maskenfenster, WM_MASKE_AKTUALISIEREN, wParam);
}

void CZeichenansicht::SchliesseInnenwandfenster()
{
    if (m_Innenwandfenster)
        m_Innenwandfenster->hide();
}

void CZeichenansicht::SchliesseEingabefenster()
{
    if (m_Eingabefenster)
        m_Eingabefenster->hide();
}

void CZeichenansicht::SymbolleistenStil()
{
    PosteNachricht(window(), WM_SYMBOLLEISTEN_STIL, 1);
}

void CZeichenansicht::PosteAnAnsicht(int nachricht, int wParam)
{
    PosteNachricht(this, nachricht, wParam);
}

void CZeichenansicht::Knotentabelle()
{
    if (QAction* a = window()->findChild<QAction*>(QString::number(geo::ID_KNOTEN)))
        a->trigger();
}

void CZeichenansicht::Elementtabelle()
{
    if (QAction* a = window()->findChild<QAction*>(QString::number(geo::ID_ELEMENTE)))
        a->trigger();
}

void CZeichenansicht::timerEvent(QTimerEvent*)
{
    m_Ansicht.OnTimer();
}

} // namespace geofenster
