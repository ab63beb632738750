#pragma once
// The settings dialogs of the shell's "&Einstellungen" menu: plot generation
// (131), plot output (156) with its printer (157) and plotter (111) settings,
// text printing (106), header lines (105) and the graphics window size (130).
// Each reads its files when it opens (defaults when missing) and writes them
// on OK; a file that cannot be written is skipped without a message. The plot
// generation refuses a typed value outside its field's range with a message.
// Controls are named by their numbers.

#include "Shelleinstellungen.h"

#include <QDialog>

#include <string>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelfenster {

// Opens the dialog of the command 32771 to 32775 modally.
void OeffneEinstellungsdialog(QWidget* eltern, int befehl);

class CPloterzeugungDlg : public QDialog {
public:
    explicit CPloterzeugungDlg(QWidget* eltern);
    // A typed value outside its field's range is refused ("Fehler"): the
    // dialog stays open with the focus on that field and writes nothing.
    void accept() override;

private:
    // Shows the refusal and puts the focus on the field.
    void Ablehnen(int feld, const std::string& meldung);
    zel::Plotskalierung m_Gelesen;  // as read when the dialog opened
};

class CPlotausgabeDlg : public QDialog {
public:
    explicit CPlotausgabeDlg(QWidget* eltern);
    void accept() override;
    int Radioindex() const { return m_Index; }

private:
    void Schalte();
    void Unterdialog(QDialog& d);
    int m_Index = 0;
};

class CDruckeransteuerungDlg : public QDialog {
public:
    explicit CDruckeransteuerungDlg(QWidget* eltern);
    void accept() override;

private:
    void Schalte();
    void Vorgabe(int radio);
};

class CPlotterSchnittstelleDlg : public QDialog {
public:
    explicit CPlotterSchnittstelleDlg(QWidget* eltern);
    void accept() override;

private:
    void Schalte();
};

class CTextdruckDlg : public QDialog {
public:
    explicit CTextdruckDlg(QWidget* eltern);
    // The standard OK command (Enter) does nothing here; button 1010 confirms.
    void accept() override {}

private:
    void Ok();
};

class CKopfzeilenDlg : public QDialog {
public:
    explicit CKopfzeilenDlg(QWidget* eltern);
    void accept() override;
};

class CBildschirmgroesseDlg : public QDialog {
public:
    explicit CBildschirmgroesseDlg(QWidget* eltern);
    void accept() override;

protected:
    // Enter walks from the width to the height field and on to OK.
    void keyPressEvent(QKeyEvent* ereignis) override;
};

} // namespace zelfenster
