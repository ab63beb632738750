#pragma once
// The settings dialog of the nonlinear run, "Nichtlineare Berechnung": the
// number of load steps, the iteration limit per step, the convergence
// tolerance and the material law. It shows and stores the globals of
// Laufzustand.h: "OK" stores them, "Abbrechen", Escape and the close box
// leave them as they were. Each number field is checked as the user edits
// it, and judged as it would be stored (a count truncated toward zero): a
// value a run cannot use gives a message and the stored setting comes back
// into the field. A tolerance field left as it was shown keeps its stored
// value exactly. Controls are named by their numbers ("1095").

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;

namespace dravofenster {

class CNichtlinearDlg : public QDialog {
    Q_OBJECT

public:
    explicit CNichtlinearDlg(QWidget* eltern = nullptr);

public slots:
    void OnUpdateLastschritte();
    void OnUpdateIterationen();
    void OnUpdateToleranz();
    void OnOK();

private:
    void BaueFenster();
    void OnInitDialog();
    // The controls into the members, and back (the latter without
    // notifications, so that only the user's edits reach the checks).
    void LeseFelder();
    void SchreibeFelder();
    // Message, the stored setting back into the field.
    void Verweigere(const char* meldung, std::string& text, const std::string& gespeichert);

    // Members in the order of the dialog's data exchange.
    std::string m_Lastschritte;
    std::string m_Iterationen;
    std::string m_Toleranz;
    int m_Materialgesetz = -1;
    // The tolerance was typed in since it last showed the stored value.
    bool m_ToleranzBearbeitet = false;

    QLineEdit* m_FeldLastschritte = nullptr;
    QLineEdit* m_FeldIterationen = nullptr;
    QLineEdit* m_FeldToleranz = nullptr;
    QComboBox* m_Material = nullptr;
};

} // namespace dravofenster
