#pragma once
// What the editors' main windows share: the view in the middle with the
// focus, the commands as QActions named by their numbers with their hints,
// a routine that runs whenever the event loop goes idle (check marks,
// enabling, hint texts), and a close request that closes nothing by itself
// but is handed to the view.

#include <QMainWindow>

class QAction;
class QWidget;

class CEditorrahmen : public QMainWindow {
public:
    ~CEditorrahmen() override;

    // The command numbered id, or null.
    QAction* Befehl(int id) const;

protected:
    CEditorrahmen() = default;

    // The view in the middle of the window; no context menu of the window.
    void SetzeAnsicht(QWidget* ansicht);
    // A new command numbered id with its menu text and its hint "prompt\ntool
    // tip" (UTF-8).
    QAction* NeuerBefehl(int id, const char* text, const char* hinweis);
    // Leerlauf runs now and from now on whenever the event loop goes idle.
    void StarteLeerlauf();
    virtual void Leerlauf() = 0;
    // What a close request asks of the view (the window stays).
    virtual void Schliessen() = 0;

    void closeEvent(QCloseEvent* ereignis) override;

private:
    QMetaObject::Connection m_Leerlauf;
};
