#pragma once
// The shell's main window: menus, tool bar, status bar, the position bar and
// the one view. Every menu item, tool button and accelerator is an action
// named by its command number. Alt+A and Alt+B are accelerators that win over
// the mnemonics of "&Abmessungen" and "&Belastung". The position tree is a
// tool window that reports to the frame by posted events.

#include "Befehle.h"

#include <QMainWindow>

#include <memory>

class CBeschleuniger;
class QAction;

namespace zelfenster {
class CPositionBar;
class CPositionOeffnenDlg;
class CQView;

class CMainFrame : public QMainWindow, public zel::CRahmendienste {
public:
    CMainFrame();
    ~CMainFrame() override;
    QAction* Befehl(int id) const;
    CQView* Ansicht() const { return m_Ansicht; }
    CPositionBar* Leiste() const { return m_Leiste; }
    CPositionOeffnenDlg* Positionsbaum() const { return m_Baum; }
    bool PositionsbaumOffen() const { return m_BaumOffen; }

    void ZeichneNeu() override;
    void LeisteSetzen() override;

    // The commands.
    void OnNeuePosition();
    void ShowPositionTree();
    void OnDatenpfad();
    void OnSichernPosition();
    void OnPositionDuplizieren();
    void OnPositionLaden();
    void OnListeSaetze();
    void OnDateienLesen();
    // The load-case listing D2 of the position read afresh from EXT and
    // DPFAD; no command, menu entry or key reaches it.
    void OnListeLastfaelle();
    void OnDrucken();

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    QAction* NeuerBefehl(int id, const QString& text, std::function<void()> handler);
    void Pruefzeichen();
    CPositionBar* m_Leiste;
    CQView* m_Ansicht;
    CPositionOeffnenDlg* m_Baum;
    CBeschleuniger* m_Beschleuniger;
    bool m_BaumOffen = false;
};

} // namespace zelfenster
