#pragma once
// The computation dialog, the solver's only working window: the position
// directory and load case, the kind of element, the adaptive and nonlinear
// options, the status lines and progress bar, and the start button.

#include "QtPlattform.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace dravofenster {

class CFemBerechnungDlg : public QDialog {
    Q_OBJECT

public:
    explicit CFemBerechnungDlg(QWidget* eltern = nullptr);
    ~CFemBerechnungDlg() override;

public slots:
    // Runs the computation with the dialog's settings; ignored while a run is
    // going. The run works on the window's thread; at most every 50 ms
    // (monotonic clock), when it sets a status text or moves the progress
    // bar, the window shows the bar's last position and handles its pending
    // events, so it repaints and the status lines and the bar are seen to
    // move; nothing is painted in between. Input given to the window during
    // a run is dropped, none of it acts afterwards: clicks and keys
    // ("&Start der Berechnung", Return, "&Ende", Escape, the options, the
    // settings buttons) and the close box; after the run the dialog is as
    // after a run without them. Meanwhile the start button, the options and
    // the settings buttons are also shown disabled. After a successful run
    // the bar stands full, after a failed one empty. The final status lines
    // are also written to standard output ("Status: ...", "Zeit: ...").
    void OnStartDerBerechnung();
    void OnHAdaption(bool an);
    void OnNichtlinear(bool an);
    void OnEinstellungenAdaption();
    void OnEinstellungenNichtlinear();
    // "&Ende", Escape and the close box all end the program; never during a
    // run (their input is dropped then).
    void reject() override;

private:
    void BaueFenster();
    void OnInitDialog();
    // Enables or disables every input that could change or start a run.
    void SperreEingaben(bool sperren);

    QLineEdit* m_Datenpfad = nullptr;
    QLineEdit* m_Lastfall = nullptr;
    QRadioButton* m_Konform = nullptr;
    QRadioButton* m_Nichtkonform = nullptr;
    QCheckBox* m_HAdaption = nullptr;
    QPushButton* m_EinstellungenAdaption = nullptr;
    QCheckBox* m_Nichtlinear = nullptr;
    QPushButton* m_EinstellungenNichtlinear = nullptr;
    QLabel* m_Status = nullptr;
    QLabel* m_RechterStatus = nullptr;
    QProgressBar* m_Fortschritt = nullptr;
    QPushButton* m_Start = nullptr;
    QPushButton* m_Ende = nullptr;

    std::unique_ptr<CQtStatusanzeige> m_Statusanzeige;
    std::unique_ptr<CQtFortschritt> m_Fortschrittsanzeige;
    bool m_Laeuft = false;
};

} // namespace dravofenster
