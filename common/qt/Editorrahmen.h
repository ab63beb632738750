#pragma once
// What the editors' main windows share: the view in the middle with the
// focus, the commands as QActions named by their numbers with their hints,
// each command and each menu opened bringing the commands' check marks and
// enabling up to date, a routine that runs whenever the event loop goes idle
// (check marks, enabling, hint texts), and a close request that closes
// nothing by itself but is handed to the view.

#include <QMainWindow>

#include <functional>
#include <initializer_list>

class QAction;
class QMenu;
class QWidget;

class CEditorrahmen : public QMainWindow {
public:
    ~CEditorrahmen() override;

    // The command numbered id, or null.
    QAction* Befehl(int id) const;
    // Check marks and enabling of the commands from the view's state.
    virtual void AktualisiereBefehle() = 0;

protected:
    CEditorrahmen() = default;

    // The view in the middle of the window; no context menu of the window.
    void SetzeAnsicht(QWidget* ansicht);
    // A new command numbered id with its menu text and its hint "prompt\ntool
    // tip" (UTF-8), carrying out handler (Verbinde); without a handler it is
    // disabled.
    QAction* NeuerBefehl(int id, const char* text, const char* hinweis, std::function<void()> handler);
    // The command, when triggered, carries out handler and then brings the
    // commands up to date.
    void Verbinde(QAction* befehl, std::function<void()> handler);
    // Fills the menu with the commands ids (0: a separator); the commands
    // are brought up to date whenever it opens.
    void FuelleMenue(QMenu* menue, std::initializer_list<int> ids);
    // Leerlauf runs now and from now on whenever the event loop goes idle.
    void StarteLeerlauf();
    // The commands by default.
    virtual void Leerlauf() { AktualisiereBefehle(); }
    // What a close request asks of the view (the window stays).
    virtual void Schliessen() = 0;

    void closeEvent(QCloseEvent* ereignis) override;

private:
    QMetaObject::Connection m_Leerlauf;
};
