#pragma once
// Dialogs of the shell over one position that no command of the frame opens
// (the frame binds Alt+Z to a command without a handler): resetting the
// position (142), the set protocol (140), the reinforcement angles of the
// stress-point sets (152) and the computation batch list (134). The three
// grids share the shell's grid set-up: one fixed row and column, a light
// yellow background, the character class of every column, and in 152 and
// 134 Enter while the grid itself has the focus starts the edit of the focus
// cell with its text selected instead of confirming the dialog. The grids
// open as wide as their columns and grow with a wider value (GridCtrl.h).

#include "Modellsaetze.h"
#include "Spannungspunktsaetze.h"

#include <QDialog>

#include <initializer_list>
#include <string>

class CGridCtrl;
class QCheckBox;

namespace zelfenster {

class CPositionZuruecksetzenDlg : public QDialog {
public:
    explicit CPositionZuruecksetzenDlg(QWidget* eltern);
    void accept() override;
};

class CShellGitterDlg : public QDialog {
public:
    CGridCtrl* Gitter() const { return m_Gitter; }

protected:
    CShellGitterDlg(QWidget* eltern, bool enterEditiert);
    // Rows and columns with the header; width factors of columns 0, 1, ...
    // (0: the initial width); headers and widest texts of columns 1 ...
    void RichteGitterEin(int zeilen, int spalten, std::initializer_list<double> breiten,
                         std::initializer_list<const char*> koepfe, std::initializer_list<std::string> breiteste,
                         bool zeilennummern);
    void keyPressEvent(QKeyEvent* ereignis) override;
    CGridCtrl* m_Gitter;

private:
    bool m_EnterEditiert;
};

class CSatzprotokollDlg : public CShellGitterDlg {
public:
    explicit CSatzprotokollDlg(QWidget* eltern);
};

class CBewehrungswinkelDlg : public CShellGitterDlg {
public:
    explicit CBewehrungswinkelDlg(QWidget* eltern);
    void accept() override;

private:
    bool m_DateienDa = true;
};

class CListeLastfaelleSaetzeDlg : public CShellGitterDlg {
public:
    explicit CListeLastfaelleSaetzeDlg(QWidget* eltern);
    void accept() override;
    int Auswahl() const { return m_Auswahl; }

private:
    void Fuelle();
    int m_Auswahl = 1;
};

// The DIARY records the grid dialogs read last (kept while a later DIARY is
// missing), back to zero.
void GitterdialogeZuruecksetzen();

} // namespace zelfenster
