#pragma once
// The one way every modal dialog and message box of the programs opens, the
// programs' own and the platform's (folder chooser, file open, print,
// preview, page set-up). Normally the dialog runs its own event loop
// (exec()). Tests install a script instead: it receives the built dialog,
// fills it and presses its buttons with QTest, and returns the result, so no
// test ever waits on a real modal window.

#include <functional>

class QDialog;

// Receives the dialog; returns what exec() would have returned.
using Dialogskript = std::function<int(QDialog&)>;

// Opens the dialog modally, through the installed script when there is one.
int ZeigeModal(QDialog& dialog);

// Installs a script (an empty one restores the normal exec()); returns the
// former one.
Dialogskript SetzeDialogskript(Dialogskript skript);

// Installs a script for its own lifetime (tests).
class CDialogskriptFuerTest {
public:
    explicit CDialogskriptFuerTest(Dialogskript skript);
    ~CDialogskriptFuerTest();
    CDialogskriptFuerTest(const CDialogskriptFuerTest&) = delete;
    CDialogskriptFuerTest& operator=(const CDialogskriptFuerTest&) = delete;
    // Dialogs opened meanwhile.
    int Anzahl() const { return m_Anzahl; }

private:
    Dialogskript m_Alt;
    int m_Anzahl = 0;
};
