#pragma once
// The version information (154), which no command opens: the first line of
// VERSION.SCHEIBE of the program folder, a program path its creator may set,
// the address block, and the commands 1010, 1011, 1012 and 1044 that show
// the note files HINWEIS.TXT, TASTATUR.TXT, PFADE.TXT and BEISPIEL.TXT.
// And a tool bar with an edit field (128) behind the frame's tool-bar items,
// which no window of the shell creates.

#include <QDialog>
#include <QToolBar>

#include <string>

class QLineEdit;

namespace zelfenster {

class CVersionInfoDlg : public QDialog {
public:
    explicit CVersionInfoDlg(QWidget* eltern);
    std::string Version;
    std::string Programmpfad;
    // Puts the two texts into their edits.
    void Zeige();

private:
    void ZeigeTextdatei(const char* name);
};

class CEditToolBar : public QToolBar {
public:
    explicit CEditToolBar(QWidget* eltern);
    // The items of the frame's tool bar (commands found by their numbers in
    // rahmen), then the edit field; false when a command is missing.
    bool Create(QWidget* rahmen);
    QLineEdit* Eingabefeld() const { return m_Feld; }

private:
    QLineEdit* m_Feld = nullptr;
};

} // namespace zelfenster
