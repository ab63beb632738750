#pragma once
// Two small dialogs of the editor: "Speichern" takes a position name for
// "Speichern unter" (letters become capitals as they are typed), and "Datei
// D1  Abmessungen der Scheibe" shows the mesh listing D1.TXT (or D1) in a
// fixed-pitch font; what is edited there is not written back.

#include <QDialog>

#include <string>

class QLineEdit;
class QPlainTextEdit;

class CSpeichernDlg final : public QDialog {
public:
    explicit CSpeichernDlg(const std::string& name, QWidget* eltern = nullptr);
    std::string Name() const;
    QLineEdit* Namensfeld() const { return m_Name; }

private:
    QLineEdit* m_Name;
};

class CDateiD1Dlg final : public QDialog {
public:
    explicit CDateiD1Dlg(QWidget* eltern = nullptr);
    QPlainTextEdit* Textfeld() const { return m_Text; }

private:
    QPlainTextEdit* m_Text;
};
