#pragma once
// Small dialogs of the editor: "Speichern" takes a position name for
// "Speichern unter" (letters become capitals as they are typed), "Datei
// D1  Abmessungen der Scheibe" shows the mesh listing D1.TXT (or D1) in a
// fixed-pitch font (what is edited there is not written back), and "Font"
// takes the size factor of the drawing's texts (a decimal comma allowed; a
// text that gives no number above 0 is refused and the dialog stays open).

#include <QDialog>

#include <string>

class QLineEdit;
class QPlainTextEdit;

namespace geofenster {

class CSpeichernDlg final : public QDialog {
public:
    explicit CSpeichernDlg(const std::string& name, QWidget* eltern = nullptr);
    std::string Name() const;
    QLineEdit* Namensfeld() const { return m_Name; }

private:
    QLineEdit* m_Name;
};

class CFontDlg final : public QDialog {
public:
    explicit CFontDlg(const std::string& text, QWidget* eltern = nullptr);
    float Schriftgroesse() const { return m_Schriftgroesse; }
    QLineEdit* Feld() const { return m_Text; }

private:
    void OnOK();

    QLineEdit* m_Text;
    float m_Schriftgroesse = 0.0f;
};

class CDateiD1Dlg final : public QDialog {
public:
    explicit CDateiD1Dlg(QWidget* eltern = nullptr);
    QPlainTextEdit* Textfeld() const { return m_Text; }

private:
    QPlainTextEdit* m_Text;
};

} // namespace geofenster
