#pragma once
// The list dialogs of a position that no command of the frame opens: the run
// protocol (158), the result text listings (135) and the plots (138).

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

namespace zelfenster {

class CProtokollDlg : public QDialog {
public:
    explicit CProtokollDlg(QWidget* eltern);
    QListWidget* Liste() const { return m_Liste; }
    // A double click: the program the selected line names.
    void OnDoppelklick();

private:
    QListWidget* m_Liste;
};

class CTexteDlg : public QDialog {
public:
    explicit CTexteDlg(QWidget* eltern);
    QListWidget* Liste() const { return m_Liste; }
    void OnAnzeigen();
    void OnLoeschen();
    void OnFormulardruck();
    void OnDrucken();
    void OnInDateiDrucken();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::vector<int> Listennummern() const;
    QListWidget* m_Liste;
    std::vector<std::string> m_Eintraege;  // bytes as in DATEIEN, entry 0 the heading
};

class CErstelltePlotsDlg : public QDialog {
public:
    // listendatei: the full path of the list (PLOTS.<position>).
    CErstelltePlotsDlg(QWidget* eltern, const std::string& listendatei);
    QListWidget* Liste() const { return m_Liste; }
    void OnBetrachten();
    void OnPlotten();
    void OnLoeschen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::vector<std::string> Eintraege() const;
    QListWidget* m_Liste;
    std::string m_Listendatei;
};

} // namespace zelfenster
