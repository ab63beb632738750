#pragma once
// The three influence-definition dialogs on Qt: 207 "Einflussfunktion für
// Punktwert", 211 "Einflussfunktion für Knotenpunkt" and 208 "Einflussfunktion
// für integrale Größe". They show the texts of their records
// (Einflussdialoge.h) in controls named by their numbers; a field the user
// edits or a button he presses runs the record's handler, and the texts come
// back into the controls without notifications. The templates have no
// default button: Enter in a field ends the dialog like "Abbrechen" (result
// OK, nothing computed); Esc cancels.

#include "Einflussdialoge.h"

#include <QDialog>

#include <functional>

class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace lastfenster {

class CEinflussdialog : public QDialog {
public:
    CEinflussdialog(const char* titel, QWidget* eltern);

protected:
    QLineEdit* Feld(int id, std::string& text, std::function<void()> handler);
    void Anzeige(int id, const char* beschriftung, const std::string& text);
    QRadioButton* Radio(int id, const char* text, int& gruppe, int wert, std::function<void()> handler);
    void Knopf(int id, const char* text, std::function<void()> handler);
    void Zeile(const char* text, QWidget* feld);
    // The controls that inhalt makes, in a group box with the caption titel.
    void Gruppe(const char* titel, const std::function<void()>& inhalt);
    // The rows of the section coordinates, local (with the a/2, b/2 buttons)
    // and global, of a dialog that has them, each in its group.
    template <class Daten> void Koordinatenzeilen(Daten& d)
    {
        Gruppe("Schnittpunkt im Element:", [&] {
            Zeile("Schnittkoordinate x:", Feld(1057, d.lokalX, [&d] { d.LokalXGeaendert(); }));
            Knopf(1051, "Set x = a/2", [&d] { d.SetzeXHalbe(); });
            Zeile("Schnittkoordinate y:", Feld(1058, d.lokalY, [&d] { d.LokalYGeaendert(); }));
            Knopf(1052, "Set y = b/2", [&d] { d.SetzeYHalbe(); });
        });
        Gruppe("Globale Koordinaten:", [&] {
            Zeile("x:", Feld(1061, d.globalX, [&d] { d.GlobalXGeaendert(); }));
            Zeile("y:", Feld(1062, d.globalY, [&d] { d.GlobalYGeaendert(); }));
        });
    }
    // Sigma xx, yy, xy (1019..1021).
    void Spannungskomponenten(int& komponente);
    // OK (1053) ends the dialog when ok() says so; Abbrechen (1007) always.
    void OkUndAbbrechen(std::function<bool()> ok);
    // The record's texts and choices into the controls, signals blocked.
    virtual void Aktualisiere();
    void keyPressEvent(QKeyEvent* taste) override;

private:
    struct SFeld {
        QLineEdit* feld;
        std::string* text;
    };
    struct SRadio {
        QRadioButton* knopf;
        int* gruppe;
        int wert;
    };
    std::vector<SFeld> m_Felder;
    std::vector<SRadio> m_Radios;
    std::vector<std::pair<QWidget*, const std::string*>> m_Anzeigen;
    QGridLayout* m_Raster = nullptr;  // the dialog's grid or the group's being filled
    int m_Zeile = 0;
};

class CEinflussPunktwertDlg final : public CEinflussdialog {
public:
    CEinflussPunktwertDlg(last::SEinflussPunktwertDlg& daten, QWidget* eltern = nullptr);

private:
    last::SEinflussPunktwertDlg& m_Daten;
};

class CEinflussKnotenpunktDlg final : public CEinflussdialog {
public:
    CEinflussKnotenpunktDlg(last::SEinflussKnotenpunktDlg& daten, QWidget* eltern = nullptr);

private:
    last::SEinflussKnotenpunktDlg& m_Daten;
};

class CEinflussIntegraleGroesseDlg final : public CEinflussdialog {
public:
    CEinflussIntegraleGroesseDlg(last::SEinflussIntegralDlg& daten, QWidget* eltern = nullptr);

private:
    void Aktualisiere() override;
    last::SEinflussIntegralDlg& m_Daten;
};

} // namespace lastfenster
