#pragma once
// The support window "Lager": a modeless tool window beside the drawing
// while supports are given to boundary lines. It chooses the support kind
// (Starr, Frei, Elastisch, Rollenlager), the stiffness of elastic supports,
// and asks the view to give the support to the whole outline. It never calls
// the view: it leaves its values in the input state and posts its messages
// (WM_GANZER_RAND, WM_LAGER_ENDE with 1 for "E&nde" and 2 for Escape or the
// close box). Its window closes only when the view closes it.

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace geofenster {

class CLagerDlg final : public QDialog {
public:
    CLagerDlg(QObject* ansicht, QWidget* eltern);

    // Opens the window (or raises it) in the state of a new opening: Starr
    // chosen, the stiffness 1000 kN/m shown and taken, its field disabled.
    void Oeffne();
    void OnInitDialog();

    QLineEdit* Steifigkeitsfeld() const { return m_Steifigkeit; }
    QRadioButton* Knopf(int id) const;

    void reject() override;
    void accept() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void WaehleLagerart(int id);
    void OnSteifigkeitGeaendert(const QString& text);

    QObject* m_Ansicht;
    QRadioButton* m_Starr;
    QRadioButton* m_Frei;
    QRadioButton* m_Elastisch;
    QRadioButton* m_Rolle;
    QLineEdit* m_Steifigkeit;
};

} // namespace geofenster
