#pragma once
// The shell's text windows for the files of a position: the editor
// (136) that shows a text file and writes it back on request when it is
// closed after typing, the display (133) of a whole file, and the list of
// the archive and echo files of the current position (141).
//
// The files are in code page 1252, or in the OEM code page 850 where the
// caller says so (the keyword files, "Ä" = 0x8E); the text is converted when
// it is read and when it is written back. The editor writes every line
// whole, each ended by CR LF, the whole file at once.

#include <QDialog>

#include <string>

class QListWidget;
class QPlainTextEdit;

namespace zelfenster {

class CDateienLesenDlg : public QDialog {
public:
    CDateienLesenDlg(QWidget* eltern, const std::string& pfad, bool oem);
    // false when the file was missing (the message has been shown).
    bool Geladen() const { return m_Geladen; }
    bool Bearbeitet() const { return m_Bearbeitet; }
    QPlainTextEdit* Editor() const { return m_Editor; }
    // The close box and Esc: the question when the text was edited.
    void reject() override;
    // The OK command closes without question.
    void accept() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool Zurueckschreiben();
    std::string m_Pfad;
    bool m_Oem;
    bool m_Geladen = false;
    bool m_Bearbeitet = false;
    QPlainTextEdit* m_Editor;
};

class CTextanzeigeDlg : public QDialog {
public:
    // relativ: the name is relative to the current position directory.
    CTextanzeigeDlg(QWidget* eltern, const std::string& name, bool oem, bool relativ);
    bool Geladen() const { return m_Geladen; }
    QPlainTextEdit* Text() const { return m_Text; }

private:
    bool m_Geladen = false;
    QPlainTextEdit* m_Text;
};

class CAcadEchoDateienDlg : public QDialog {
public:
    explicit CAcadEchoDateienDlg(QWidget* eltern);
    QListWidget* Liste() const { return m_Liste; }
    void accept() override;

private:
    void Drucken();
    QListWidget* m_Liste;
};

// Opens the dialog modally when its file could be read.
void ZeigeDateienLesen(QWidget* eltern, const std::string& pfad, bool oem);
void ZeigeTextanzeige(QWidget* eltern, const std::string& name, bool oem, bool relativ);

} // namespace zelfenster
