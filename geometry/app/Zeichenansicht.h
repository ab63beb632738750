#pragma once
// The editor's drawing view on Qt: it turns the widget's events into the
// calls of the view without windows (geo::CMOLTUView) and carries out what
// that view asks of its window. The drawing, its image, the figures over
// it (the crosshair, the rubber rectangle and line) and printing are the
// drawing view's of common/qt (Bildansicht.h); a full painting (after the
// drawing or the view's size changed) takes the figures off and the view
// draws its crosshair again.

#include "Bildansicht.h"
#include "Geometrieansicht.h"

#include <string>

namespace geofenster {
class CKnotenDlg;
class CLagerDlg;
class CPolygonzugDlg;
class CMaskeneingabeDlg;
class CInnenwaendeDlg;
class CEingabeDlg;

class CZeichenansicht final : public CProgrammbildansicht<geo::CMOLTUView>, public geo::CAnsichtsfenster {
public:
    explicit CZeichenansicht(QWidget* eltern = nullptr);
    ~CZeichenansicht() override;

    geo::CMOLTUView& Ansicht() { return m_Ansicht; }
    CLagerDlg* Lagerfenster() const { return m_Lagerfenster; }
    CKnotenDlg* Knotenfenster() const { return m_Knotenfenster; }

    // ---- geo::CAnsichtsfenster
    void Invalidiere() override;
    void Auffrischen() override;
    void XorRechteck(SPunkt a, SPunkt b) override;
    void XorFadenkreuz(SPunkt p) override;
    void Fadenkreuz(SPunkt p) override;
    SPunkt Mausposition() const override;
    SRechteck Clientrechteck() const override;
    void SetzeTitel(const std::string& titel) override;
    void MeldeCursorposition() override;
    void Beenden() override;
    void OeffneLagerfenster() override;
    void SchliesseLagerfenster() override;
    bool Speichernfenster(std::string& name) override;
    int Ordnerwahl(const std::string& start, std::string& ordner) override;
    bool Netzfenster() override;
    void D1fenster() override;
    void OeffneKnotenfenster() override;
    void SchliesseKnotenfenster() override;
    bool Elementfenster() override;
    bool Fontfenster(const std::string& text, float& groesse) override;

    // ---- the windows no command shows (RuhendeFenster.cpp)
    CPolygonzugDlg* Polygonzugfenster() const { return m_Polygonzugfenster; }
    CMaskeneingabeDlg* Maskenfenster() const { return m_Maskenfenster; }
    CInnenwaendeDlg* Innenwandfenster() const { return m_Innenwandfenster; }
    CEingabeDlg* Eingabefenster() const { return m_Eingabefenster; }
    void XorLinie(SPunkt a, SPunkt b) override;
    void TextInAnsicht(SPunkt p, const std::string& text) override;
    void InvalidiereRechteck(SRechteck r) override;
    bool Hilfsliniendialog(std::string& koordinate) override;
    bool Titeldialog(std::string& titel) override;
    bool Rechteckdialog(std::string& x, std::string& y) override;
    void Fangendialog() override;
    void Toleranzdialog() override;
    void Zeichnungsinfodialog() override;
    void Verzeichnisdialog() override;
    bool MaskenfensterOffen() const override;
    void SchliesseMaskenfenster() override;
    void AktualisiereMaske(int wParam) override;
    void SchliesseInnenwandfenster() override;
    void SchliesseEingabefenster() override;
    void SymbolleistenStil() override;
    void PosteAnAnsicht(int nachricht, int wParam) override;
    // The frame's commands "Knoten" and "Elemente".
    void Knotentabelle() override;
    void Elementtabelle() override;

protected:
    // ---- CBildansicht
    geo::CMOLTUView& Programmansicht() override { return m_Ansicht; }
    void VorDemMalen() override;
    void NachDemDrucken() override;

    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    // The hint ticker (no code starts a timer of the view).
    void timerEvent(QTimerEvent* ereignis) override;

private:
    void MeldeSpaeter();
    void BaueRuhendeFenster();
    bool RuhendeNachricht(int nummer, int wParam);

    geo::CMOLTUView m_Ansicht{*this};
    // The next painting is a full one.
    bool m_Voll = true;
    CLagerDlg* m_Lagerfenster = nullptr;
    CKnotenDlg* m_Knotenfenster = nullptr;
    CPolygonzugDlg* m_Polygonzugfenster = nullptr;
    CMaskeneingabeDlg* m_Maskenfenster = nullptr;
    CInnenwaendeDlg* m_Innenwandfenster = nullptr;
    CEingabeDlg* m_Eingabefenster = nullptr;
};

} // namespace geofenster
