#pragma once
// The goal dialog of the goal-oriented estimate, "Zielorientierter
// Fehlerschätzer": a point value (a stress or displacement component at a
// point, optionally with the fundamental solutions) or the integral of a
// stress component along a horizontal or vertical cut, and "Zeige Lösung".
// It shows the definition of EINFLUSSPARAMETER in the position directory
// (g_Positionsverzeichnis) and, on "OK", writes it there and keeps it in the
// goal settings (Zieleinstellungen.h). A point, or a cut end, that lies in no
// element of the position's mesh is refused with "Koordinaten liegen
// außerhalb der Scheibe": the dialog stays open and nothing is stored.
// "Abbrechen", Escape and the close box store nothing. Controls are named by
// their numbers ("1071").

#include <QDialog>

#include <cstdint>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace dravofenster {

class CFehlerschaetzerDlg : public QDialog {
    Q_OBJECT

public:
    explicit CFehlerschaetzerDlg(QWidget* eltern = nullptr);

    static double LeseFeldZahl(const std::string& text);
    static std::string FormatiereFeldZahl(std::int16_t art, std::int16_t stellen, double wert);

public slots:
    void OnPunktwert();
    void OnIntegraleGroesse();
    void OnHorizontal();
    void OnVertikal();
    void OnOK();

private:
    void BaueFenster();
    void OnInitDialog();
    void LeseFelder();
    void SchreibeFelder();
    void SetzePunktgruppe(bool an);
    void SetzeSchnittgruppe(bool an);
    // The enabling of the cut controls and the component of a direction.
    void Horizontal(bool komponenteWaehlen);
    void Vertikal(bool komponenteWaehlen);

    // Members in the order of the dialog's data exchange.
    int m_IntegralKomponente = 2;
    int m_PunktKomponente = 0;
    int m_Art = 0;
    std::string m_xEnde;
    std::string m_xStart;
    std::string m_x;
    std::string m_y;
    std::string m_yEnde;
    std::string m_yStart;
    int m_Richtung = 0;
    int m_Grundloesungen = 0;
    int m_ZeigeLoesung = 0;

    QButtonGroup* m_GruppeIntegral = nullptr;
    QButtonGroup* m_GruppePunkt = nullptr;
    QButtonGroup* m_GruppeArt = nullptr;
    QButtonGroup* m_GruppeRichtung = nullptr;
    QLineEdit* m_FeldxEnde = nullptr;
    QLineEdit* m_FeldxStart = nullptr;
    QLineEdit* m_Feldx = nullptr;
    QLineEdit* m_Feldy = nullptr;
    QLineEdit* m_FeldyEnde = nullptr;
    QLineEdit* m_FeldyStart = nullptr;
    QCheckBox* m_KastenGrundloesungen = nullptr;
    QCheckBox* m_KastenZeigeLoesung = nullptr;
    QLabel* m_Schnitt1 = nullptr;
    QLabel* m_Schnitt2 = nullptr;
};

} // namespace dravofenster
