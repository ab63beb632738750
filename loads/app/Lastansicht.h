#pragma once
// The load editor's view on Qt: it turns the widget's events into the calls
// of the view without windows (last::CTEXPA2View) and carries out what that
// view asks of its window: cursors, the frame's messages and the dialogs.
// The drawing, its image, the figures over it (crosshair, rubber window,
// rubber line, red lines) and printing are the drawing view's of common/qt
// (Bildansicht.h); a painting of the drawing takes the figures off.

#include "Bildansicht.h"
#include "Lastfallansicht.h"

#include <QEvent>

#include <memory>
#include <string>

namespace lastfenster {

// The private messages of the load editor's frame and view.
enum : int {
    WM_CURSORKOORDINATEN = 1024 + 5,
    WM_STATUS_LOESCHEN = 1024 + 15,
    WM_BEENDEN = 1024 + 180,
};
QEvent::Type Nachrichtentyp(int nummer);

class CLastansicht final : public CProgrammbildansicht<last::CTEXPA2View>, public last::CLastfenster {
public:
    explicit CLastansicht(QWidget* eltern = nullptr);
    ~CLastansicht() override;

    last::CTEXPA2View& Ansicht() { return m_Ansicht; }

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

protected:
    // ---- CBildansicht
    last::CTEXPA2View& Programmansicht() override { return m_Ansicht; }
    void Gerendert() override;
    void NachDemDrucken() override;

    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void enterEvent(QEnterEvent* ereignis) override;
    void leaveEvent(QEvent* ereignis) override;

private:
    template <typename Dlg, typename Daten>
    int Modal(Daten& d);

    last::CTEXPA2View m_Ansicht{*this};
};

} // namespace lastfenster
