#pragma once
// The editor's main window: the menu bar, the two tool bars, the hint bar at
// the bottom, the status bar with the cursor's world coordinates, and the
// drawing view in the middle. Every menu item, tool button and accelerator is
// a QAction named by its command number; the commands go to the view. Check
// marks and enabling follow the view's state whenever a menu is about to
// show, after every command and when the event loop goes idle. A close
// request becomes the view's exit command; the window never closes itself.

#include "Editorrahmen.h"

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;

namespace geofenster {
class CZeichenansicht;
class CHinweisBar;

// The one-line hint bar: it shows the view's hint text (or, while no mesh is
// marked, the reminder to save) on white while a mode is on, else on grey
// with a mesh marker and on amber without one; its text is black on these
// colours under any palette.
class CHinweisBar final : public QWidget {
public:
    explicit CHinweisBar(QWidget* eltern);
    void OnUpdateCmdUI();
    QLineEdit* Feld() const { return m_Feld; }

private:
    QLineEdit* m_Feld;
};

class CMainFrame final : public CEditorrahmen {
public:
    CMainFrame();

    CZeichenansicht* Ansicht() const { return m_Ansicht; }
    CHinweisBar* Hinweisleiste() const { return m_Hinweisleiste; }
    QLabel* Statusfeld(int nummer) const;
    QToolBar* Symbolleiste() const { return m_Symbolleiste; }
    QToolBar* Werkzeugleiste() const { return m_Werkzeugleiste; }

    // Check marks and enabling from the view's state.
    void AktualisiereBefehle() override;
    // What runs when the event loop goes idle: hint bar and check marks.
    void Leerlauf() override;
    // The tool bars show tool tips (FlacheSymbolleisten as last applied).
    bool KurzinfosAn() const { return m_Kurzinfos; }

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void Schliessen() override;

private:
    void BaueMenues();
    void BaueLeisten();
    void OnCursorPosition();
    // The commands no menu, bar or key carries (RuhendeBefehle.cpp).
    void BaueRuhendeBefehle();

    CZeichenansicht* m_Ansicht;
    CHinweisBar* m_Hinweisleiste;
    QToolBar* m_Symbolleiste = nullptr;
    QToolBar* m_Werkzeugleiste = nullptr;
    QToolBar* m_Hinweisbereich = nullptr;
    QLabel* m_Status1 = nullptr;
    QLabel* m_Status2 = nullptr;
    bool m_Kurzinfos = true;
};

} // namespace geofenster
