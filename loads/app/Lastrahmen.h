#pragma once
// The load editor's main window: the menu bar, the tool bar of nine buttons,
// the status bar with the message pane and the cursor coordinates, and the
// view in the middle. Every menu item, tool button and accelerator is a
// QAction named by its command number; the commands go to the view. Check
// marks, enabling and the mode texts of the message pane follow the view's
// state whenever a menu is about to show, after every command and when the
// event loop goes idle. A close request becomes the view's exit command;
// the window never closes itself.

#include "Editorrahmen.h"

class QAction;
class QLabel;
class QToolBar;

namespace lastfenster {
class CLastansicht;

class CMainFrame final : public CEditorrahmen {
public:
    CMainFrame();

    CLastansicht* Ansicht() const { return m_Ansicht; }
    // Pane 0 (messages) and pane 1 (cursor coordinates).
    QLabel* Statusfeld(int nummer) const;
    QToolBar* Symbolleiste() const { return m_Symbolleiste; }
    void AktualisiereBefehle() override;

protected:
    bool event(QEvent* ereignis) override;
    void Schliessen() override;

private:
    void BaueMenues();
    void BaueLeisten();
    void OnCursorKoordinaten();

    CLastansicht* m_Ansicht;
    QToolBar* m_Symbolleiste = nullptr;
    QLabel* m_Status0 = nullptr;
    QLabel* m_Status1 = nullptr;
};

} // namespace lastfenster
