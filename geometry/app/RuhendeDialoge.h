#pragma once
// The small dialogs of the editor that no menu item, tool button or key
// opens: "Rechteckige Scheibe", "Hilfslinie", "Titel des Projekts",
// "Toleranzmaß (interne Variable)", "Fangen", the facts about the drawing,
// "Info über MOLTU", "Directory" and the one-line hint dialog. Each is built
// all the same and opened modally through ZeigeModal; the values they store
// are checked and written by the code in Kleineingaben.h. A refused value
// shows its message with the caption "Fehler" and keeps the dialog open.

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace geofenster {

class CRechteckscheibeDlg final : public QDialog {
public:
    explicit CRechteckscheibeDlg(QWidget* eltern = nullptr);
    std::string X() const;
    std::string Y() const;
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QLineEdit* m_X;
    QLineEdit* m_Y;
    QPushButton* m_Ok;
};

class CHilfslinieDlg final : public QDialog {
public:
    CHilfslinieDlg(const std::string& koordinate, QWidget* eltern = nullptr);
    std::string Koordinate() const;

private:
    QLineEdit* m_Feld;
};

// The title in memory as UTF-8 (the settings block writes it in code page
// 850); more than 60 characters are refused at OK.
class CTitelDlg final : public QDialog {
public:
    CTitelDlg(const std::string& titel, QWidget* eltern = nullptr);
    std::string Titel() const;
    void accept() override;

private:
    QLineEdit* m_Feld;
};

class CToleranzDlg final : public QDialog {
public:
    explicit CToleranzDlg(QWidget* eltern = nullptr);
    void accept() override;
    void OnStandardeinstellung();

private:
    QLineEdit* m_Feld;
    float m_Wert;           // the value behind the shown text
    std::string m_Gezeigt;  // the text shown for it
};

class CFangenDlg final : public QDialog {
public:
    explicit CFangenDlg(QWidget* eltern = nullptr);
    void accept() override;

private:
    QCheckBox* m_Aktiv;
    QLineEdit* m_Radius;
    std::string m_Gezeigt;
};

class CZeichnungsinfoDlg final : public QDialog {
public:
    explicit CZeichnungsinfoDlg(QWidget* eltern = nullptr);
    QPlainTextEdit* Textfeld() const { return m_Text; }

private:
    QPlainTextEdit* m_Text;
};

class CInfoDlg final : public QDialog {
public:
    explicit CInfoDlg(QWidget* eltern = nullptr);
};

// Mount points in the combo box ("/" first), the "ZOZEVAV" folders of the
// working folder in the list; a chosen folder shows its position name.
class CDirectoryDlg final : public QDialog {
public:
    explicit CDirectoryDlg(QWidget* eltern = nullptr);
    QComboBox* Laufwerke() const { return m_Laufwerke; }
    QListWidget* Ordner() const { return m_Ordner; }
    QLineEdit* Auswahl() const { return m_Auswahl; }

private:
    QComboBox* m_Laufwerke;
    QListWidget* m_Ordner;
    QLineEdit* m_Auswahl;
};

// OK and command 1008 only beep; Cancel closes.
class CHinweisDlg final : public QDialog {
public:
    explicit CHinweisDlg(QWidget* eltern = nullptr);
    void accept() override;
};

} // namespace geofenster
