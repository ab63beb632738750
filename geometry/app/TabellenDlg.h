#pragma once
// The element table "Elemente" (modal) and the node table "Knoten" (a tool
// window beside the drawing) on the editor's grid (control 1056). Both show
// the mesh as numbers and hand their rows to the tables without windows
// (Tabelleneingabe.h), which check and store them; a refused OK shows its
// message with the caption "Fehler", goes to the cell it names and leaves the
// table open. The node table never calls the view: it posts WM_KNOTEN_ENDE
// (1 after OK, 2 after Abbrechen, Escape or the close box) and the view
// closes it.

#include "Tabelleneingabe.h"

#include <QDialog>

#include <vector>

class QPushButton;

namespace geofenster {
class CEditorgitter;

class CElementeDlg final : public QDialog {
public:
    explicit CElementeDlg(QWidget* eltern = nullptr);
    CEditorgitter* Tabelle() const { return m_Tabelle; }
    QPushButton* Knopf(int id) const;

private:
    void OnOK();

    CEditorgitter* m_Tabelle;
    geo::CElementtabelle m_Daten;
};

class CKnotenDlg final : public QDialog {
public:
    CKnotenDlg(QObject* ansicht, QWidget* eltern);

    // Opens the window with the mesh as it is now, unless it is open.
    void Oeffne();
    int Geoeffnet() const { return m_Daten.Geoeffnet; }
    CEditorgitter* Tabelle() const { return m_Tabelle; }
    QPushButton* Knopf(int id) const;

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void OnInitDialog();
    void OnLagerLoeschen();
    void OnFedernLoeschen();

    QObject* m_Ansicht;
    CEditorgitter* m_Tabelle;
    geo::CKnotentabelle m_Daten;
    bool m_BreitenGesetzt = false;
};

} // namespace geofenster
