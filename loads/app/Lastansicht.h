#pragma once
// The load editor's view on Qt: it turns the widget's events into the calls
// of the view without windows (last::CTEXPA2View) and carries out what that
// view asks of its window: painting, the inverting figures, cursors, the
// frame's messages, the dialogs and printing.
//
// The drawing is painted into an image whenever it changed (a drawing made
// anew that comes out as the one the image shows leaves the image as it
// is); every painting of the widget copies the image and draws the
// inverting figures (crosshair, rubber window, rubber line) over it, so a
// pointer move never paints the drawing again.

#include "Druckertreiber.h"
#include "Lastfallansicht.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CQtZeichenflaeche;
class QPrinter;

namespace lastfenster {

// The private messages of the load editor's frame and view.
enum : int {
    WM_CURSORKOORDINATEN = 1024 + 5,
    WM_STATUS_LOESCHEN = 1024 + 15,
    WM_BEENDEN = 1024 + 180,
};
QEvent::Type Nachrichtentyp(int nummer);

class CLastansicht final : public QWidget, public last::CLastfenster, public CDruckbareAnsicht {
public:
    explicit CLastansicht(QWidget* eltern = nullptr);
    ~CLastansicht() override;

    last::CTEXPA2View& Ansicht() { return m_Ansicht; }
    QPrinter& Drucker();
    const QImage& Bild() const { return m_Bild; }
    void SetzeBeenden(std::function<void()> beenden) { m_Beenden = std::move(beenden); }
    // Paints the drawing into the image now (the paint path of the widget).
    void Rendere();

    // ---- last::CLastfenster
    void Invalidiere() override;
    SRechteck Clientrechteck() const override;
    std::unique_ptr<CZeichenflaeche> Clientflaeche() override;
    void XorRechteck(SPunkt a, SPunkt b) override;
    void XorLinie(SPunkt a, SPunkt b) override;
    void XorFadenkreuz(SPunkt p) override;
    void RoteLinie(SPunkt a, SPunkt b) override;
    void SetzeCursor(last::Cursorart art) override;
    void SetzeTitel(const std::string& titel) override;
    void MeldeCursorposition() override;
    void LoescheStatus() override;
    void Beenden() override;
    void Drucken() override;
    void Druckvorschau() override;
    void Druckereinrichtung() override;
    int Zeige(last::SFlaechenlastDlg& d) override;
    int Zeige(last::SElementlastDlg& d) override;
    int Zeige(last::SKnotenlastDlg& d) override;
    int Zeige(last::SPunktlastDlg& d) override;
    int Zeige(last::SLinienlastDlg& d) override;
    int Zeige(last::SFreieLinienlastDlg& d) override;
    int Zeige(last::SLFNummerDlg& d) override;
    int Zeige(last::SUebernahmeDlg& d) override;
    int Zeige(last::SLastfaelleDlg& d) override;
    int Zeige(last::STitelDlg& d) override;
    int Zeige(last::SSkalierungDlg& d) override;
    int Zeige(last::SEinflussPunktwertDlg& d) override;
    int Zeige(last::SEinflussKnotenpunktDlg& d) override;
    int Zeige(last::SEinflussIntegralDlg& d) override;
    int Zeige(last::SLasttabelleDlg& d) override;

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
    void wheelEvent(QWheelEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    enum class Figurart { Rechteck, Linie, Kreuz, Rot };
    struct SFigur {
        Figurart art = Figurart::Linie;
        QPoint a, b;
        friend bool operator==(const SFigur&, const SFigur&) = default;
    };
    void Schalte(const SFigur& figur);
    void MaleFigur(QPainter& maler, const SFigur& figur) const;
    QRect Bereich(const SFigur& figur) const;
    template <typename Dlg, typename Daten>
    int Modal(Daten& d);

    last::CTEXPA2View m_Ansicht{*this};
    QImage m_Bild;
    // The surface of the image, kept from painting to painting with the
    // drawing the image shows.
    std::unique_ptr<CQtZeichenflaeche> m_Flaeche;
    bool m_BildVeraltet = true;
    std::vector<SFigur> m_Xor;
    std::vector<SFigur> m_Rot;  // plain red lines until the next painting
    std::unique_ptr<QPrinter> m_Drucker;
    std::function<void()> m_Beenden;
};

} // namespace lastfenster
