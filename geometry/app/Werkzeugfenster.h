#pragma once
// The editor's modeless tool windows that no command shows: the polygon
// table "Koordinaten des Polygonzuges", the mask panel "Maskeneingabe", the
// hint window "Eingabe von Innenwänden" and the input window "Eingabe". The
// view builds them with itself (owned by the main window, hidden); they
// never call the view: they leave their values in the editor's tables and
// post their messages to it.

#include <QDialog>
#include <QSize>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace geofenster {
class CEingabeGridCtrl;

// The polygon table: 276 rows (headings and 275 vertices), x [m] and y [m].
// "&Ende" hands the complete rows to the view (WM_POLYGONZUG_ENDE 1),
// "&Schließen P." first repeats row 1 behind the last full row, cancel posts
// WM_POLYGONZUG_ENDE 2; the window stays open. Resizing grows the table and
// moves the other controls with the lower right corner.
class CPolygonzugDlg final : public QDialog {
public:
    CPolygonzugDlg(QObject* ansicht, QWidget* eltern);
    // The table's set-up and the vertices the mouse input has made so far.
    void OnInitDialog();
    void OnEnde();
    void OnSchliessen();
    void reject() override;
    void accept() override;
    CEingabeGridCtrl* Tabelle() const { return m_Tabelle; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void PasseKindfensterAn(QWidget* kind, int dx, int dy);
    QObject* m_Ansicht;
    CEingabeGridCtrl* m_Tabelle;
    QSize m_Vorher;
};

// The mask panel: title, element length, wall thickness, outline and the
// display switches step by step.
class CMaskeneingabeDlg final : public QDialog {
public:
    CMaskeneingabeDlg(QObject* ansicht, QWidget* eltern);
    void AktualisiereMaske();
    void OnMaskeAktualisieren(int wParam);
    QLineEdit* Elementlaengenfeld() const { return m_Laenge; }
    QPushButton* Knopf(int id) const;
    QCheckBox* Kasten(int id) const;
    int Fokusschritt() const { return m_Fokusschritt; }
    void accept() override;
    void reject() override;

protected:
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Poste(int nachricht);
    void NeuMalen();
    QObject* m_Ansicht;
    QLineEdit* m_Laenge;
    int m_Fokusschritt = 0;
};

// The hint window of the inner walls: Esc and the close box post
// WM_INNENWAENDE_ENDE 2; it does not close itself.
class CInnenwaendeDlg final : public QDialog {
public:
    CInnenwaendeDlg(QObject* ansicht, QWidget* eltern);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QObject* m_Ansicht;
};

// The input window: "Knoten", "Elemente" and "Netz" ask the view for the
// node table, the element table and the mesh dialog; OK and cancel end it.
class CEingabeDlg final : public QDialog {
public:
    CEingabeDlg(QObject* ansicht, QWidget* eltern);
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QObject* m_Ansicht;
};

} // namespace geofenster
