#pragma once
// The settings dialog of the adaptive run, "Adaptive Netzverfeinerung": the
// estimator, the marking criterion, the allowed relative energy error, the
// refinement bound and the number of levels, and the switches of the
// goal-oriented estimate. It shows and stores the globals of
// Adaptionseinstellungen.h; "&OK" stores them, "&Abbrechen", Escape and the
// close box leave them as they were. Each number field is checked as it is
// typed: a value out of range gives a message and the stored value comes back
// into the field. A number field left as it was shown keeps its stored value
// exactly. Controls are named by their numbers ("1067").
//
// "Einflussfunktion" and "mit Fehlerschätzung" exclude each other (checking
// one disables the other, from the opening on); "Zielgröße definieren..."
// opens the goal dialog while "mit Fehlerschätzung" is checked. Both boxes
// open as stored and "&OK" stores both as shown; either needs a goal
// definition in EINFLUSSPARAMETER, else "&OK" stores nothing and the dialog
// stays open. A RECOVERY file in the position directory disables both.

#include <QDialog>

#include <cstdint>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace dravofenster {

class CNetzverfeinerungDlg : public QDialog {
    Q_OBJECT

public:
    explicit CNetzverfeinerungDlg(QWidget* eltern = nullptr);

    // The number conversions of the number fields (LeseZahl, FormatiereZahl).
    static double LeseFeldZahl(const std::string& text);
    static std::string FormatiereFeldZahl(std::int16_t art, std::int16_t stellen, double wert);

public slots:
    void OnUpdateEnergiefehler();
    void OnUpdateVerfeinerungsschranke();
    void OnUpdateAdaptionsstufen();
    void OnFehlerschaetzung();
    void OnEinflussfunktion();
    void OnZielgroesseDefinieren();
    void OnOKButton();
    // Closes the dialog; nothing is stored.
    void reject() override;

private:
    void BaueFenster();
    void OnInitDialog();
    // The controls into the members, and back.
    void LeseFelder();
    void SchreibeFelder();
    // The check of a number field as it is typed: the field marked as typed
    // in; a value the check refuses gives the message, and the stored value
    // comes back into the field (not typed in).
    void PruefeGetippt(std::string& text, bool& bearbeitet, bool (*zulaessig)(double), const char* meldung,
                       double gespeichert);

    // Members in the order of the dialog's data exchange.
    std::string m_Energiefehler;
    int m_Schaetzer = -1;
    std::string m_Adaptionsstufen;
    int m_Kriterium = -1;
    std::string m_Verfeinerungsschranke;
    int m_Einflussfunktion = 0;
    int m_Fehlerschaetzung = 0;

    // A number field typed in since it last showed its stored value (on
    // opening, or when a check put the value back). An untouched field
    // stores its value back unchanged, whatever decimals its text dropped.
    bool m_BearbeitetEnergiefehler = false;
    bool m_BearbeitetAdaptionsstufen = false;
    bool m_BearbeitetVerfeinerungsschranke = false;

    QLineEdit* m_FeldEnergiefehler = nullptr;
    QLineEdit* m_FeldVerfeinerungsschranke = nullptr;
    QLineEdit* m_FeldAdaptionsstufen = nullptr;
    QButtonGroup* m_GruppeSchaetzer = nullptr;
    QButtonGroup* m_GruppeKriterium = nullptr;
    QCheckBox* m_KastenEinflussfunktion = nullptr;
    QCheckBox* m_KastenFehlerschaetzung = nullptr;
    QPushButton* m_Zielgroesse = nullptr;
};

} // namespace dravofenster
