#pragma once
// The shell's dialogs: "Neue Position" (104), "Neuen Pfad anlegen" (113),
// the position tree (159), the chooser of another position (112), the
// duplicate dialog (153), "Archivierte Position laden" (114), the list of
// saved or loaded files (155) and the about box (100). Controls are named by
// their numbers; typed names and paths are checked when OK is pressed, and a
// refused one keeps the dialog open.

#include <QDialog>

#include <functional>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidgetItem;

namespace zelfenster {
class CDriveTreeCtrl;

class CNeuePositionDlg : public QDialog {
public:
    // The name field preset (the frame gives "Neu"), the data path the
    // current one.
    CNeuePositionDlg(QWidget* eltern, const std::string& name);
    std::string m_Name;
    std::string m_Pfad;
    void accept() override;

private:
    void PfadAuswaehlen();
    QLineEdit* m_NameFeld;
    QLineEdit* m_PfadFeld;
};

class CNeuerPfadDlg : public QDialog {
public:
    explicit CNeuerPfadDlg(QWidget* eltern);
    std::string m_Pfad;
    void accept() override;
    CDriveTreeCtrl* Baum() const { return m_Baum; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Auswahl();
    CDriveTreeCtrl* m_Baum;
    QLineEdit* m_PfadFeld;
};

// The modeless position tree: a click on a folder inside a position
// directory switches to it and keeps the tree open, a double click or OK
// switches and closes it, Cancel goes back to the position at opening.
class CPositionOeffnenDlg : public QDialog {
public:
    // melde(pfad, geschlossen): what the frame receives (WM_USER+39 with
    // geschlossen, WM_USER+40 without), posted.
    using Meldeweg = std::function<void(const std::string&, int wparam, bool schliessen)>;
    CPositionOeffnenDlg(QWidget* eltern, Meldeweg melde);
    void Oeffne(const std::string& verzeichnis, int grundrissAn);
    CDriveTreeCtrl* Baum() const { return m_Baum; }
    void accept() override;
    void reject() override;

private:
    void Auswahl(int ereignis);
    Meldeweg m_Melde;
    CDriveTreeCtrl* m_Baum;
    std::string m_VerzeichnisBeimOeffnen;
    int m_GrundrissBeimOeffnen = 0;
    int m_LetztesEreignis = 0;
    std::string m_Gewaehlt;
};

class CPositionenDlg : public QDialog {
public:
    explicit CPositionenDlg(QWidget* eltern);
    std::string m_Pfad;
    std::string m_Alt;
    std::string m_Neu;
    void accept() override;
    CDriveTreeCtrl* Baum() const { return m_Baum; }

private:
    void Auswahl();
    CDriveTreeCtrl* m_Baum;
    QLineEdit* m_AltFeld;
    QLineEdit* m_NeuFeld;
};

class CPositionDuplizierenDlg : public QDialog {
public:
    CPositionDuplizierenDlg(QWidget* eltern, const std::string& aktuell, const std::string& neu);
    std::string m_Aktuell;
    std::string m_Neu;
    void accept() override;

private:
    QLineEdit* m_AktuellFeld;
    QLineEdit* m_NeuFeld;
};

class CArchiviertePositionDlg : public QDialog {
public:
    CArchiviertePositionDlg(QWidget* eltern, const std::string& name);
    std::string m_Name;
    void accept() override;

private:
    QLineEdit* m_Feld;
};

class CEingabeSpeichernDlg : public QDialog {
public:
    CEingabeSpeichernDlg(QWidget* eltern, int modus, const std::vector<std::string>& zeilen);
};

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* eltern);
};

} // namespace zelfenster
