#pragma once
// The editor's drawing view on Qt: it turns the widget's events into the
// calls of the view without windows (geo::CMOLTUView) and carries out what
// that view asks of its window.
//
// The drawing is painted into an image whenever it changed (a drawing made
// anew that comes out as the one the image shows leaves the image as it
// is); every painting
// of the widget copies the image and draws the inverting figures (the
// crosshair, the rubber rectangle) over it, each figure drawn an odd number
// of times since the last full painting being on the screen. A pointer move
// therefore repaints only the strips of the figures it moves, never the
// drawing. Printing and the print preview draw the same view page by page
// through the print driver.

#include "Druckertreiber.h"
#include "Geometrieansicht.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CQtZeichenflaeche;
class QPrinter;

namespace geofenster {
class CKnotenDlg;
class CLagerDlg;
class CPolygonzugDlg;
class CMaskeneingabeDlg;
class CInnenwaendeDlg;
class CEingabeDlg;

class CZeichenansicht final : public QWidget, public geo::CAnsichtsfenster, public CDruckbareAnsicht {
public:
    explicit CZeichenansicht(QWidget* eltern = nullptr);
    ~CZeichenansicht() override;

    geo::CMOLTUView& Ansicht() { return m_Ansicht; }
    QPrinter& Drucker();
    CLagerDlg* Lagerfenster() const { return m_Lagerfenster; }
    CKnotenDlg* Knotenfenster() const { return m_Knotenfenster; }
    const QImage& Bild() const { return m_Bild; }
    // What ends the program; the default ends the event loop with 0.
    void SetzeBeenden(std::function<void()> beenden) { m_Beenden = std::move(beenden); }

    // Print commands: print with the print dialog, the print preview, the
    // printer set-up.
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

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

    // ---- CDruckbareAnsicht
    void BereiteSeiteVor(CZeichenflaeche& dc, CDruckinfo& druckinfo, int seite) override;
    void ZeichneSeite(CZeichenflaeche& dc, int seite) override;

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;
    // The hint ticker (no code starts a timer of the view).
    void timerEvent(QTimerEvent* ereignis) override;

private:
    struct SFigur {
        bool rechteck = false;
        QPoint a, b;
        bool linie = false;
        friend bool operator==(const SFigur&, const SFigur&) = default;
    };
    void Rendere();
    void Schalte(const SFigur& figur);
    void MaleFigur(QPainter& maler, const SFigur& figur) const;
    QRegion Bereich(const SFigur& figur) const;
    void MeldeSpaeter();
    void BaueRuhendeFenster();
    bool RuhendeNachricht(int nummer, int wParam);

    geo::CMOLTUView m_Ansicht{*this};
    QImage m_Bild;
    // The surface of the image, kept from painting to painting with the
    // drawing the image shows.
    std::unique_ptr<CQtZeichenflaeche> m_Flaeche;
    bool m_BildVeraltet = true;
    bool m_Voll = true;
    bool m_ImMalen = false;
    std::vector<SFigur> m_Xor;      // inverting figures on the screen
    std::vector<QPoint> m_Kreuze;   // crosshairs drawn plainly
    QPoint m_Maus{-1000, -1000};
    std::unique_ptr<QPrinter> m_Drucker;
    CLagerDlg* m_Lagerfenster = nullptr;
    CKnotenDlg* m_Knotenfenster = nullptr;
    CPolygonzugDlg* m_Polygonzugfenster = nullptr;
    CMaskeneingabeDlg* m_Maskenfenster = nullptr;
    CInnenwaendeDlg* m_Innenwandfenster = nullptr;
    CEingabeDlg* m_Eingabefenster = nullptr;
    std::function<void()> m_Beenden;
};

} // namespace geofenster
