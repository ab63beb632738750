#pragma once
// The mesh dialog "Eingabe der Geometrie": element length and height, the
// counts in x and y, E-modulus, Poisson's ratio and thickness of the regular
// mesh. Enter walks from field to field (1000, 1005, 1006, 1007, 1019, 1020,
// 1023) and runs OK from the thickness; "OK" (1002) checks and stores, a
// refused entry keeps the dialog open with the focus on the field at fault.

#include "Netzeingabe.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace geofenster {

class CGeometrieDlg final : public QDialog {
public:
    explicit CGeometrieDlg(QWidget* eltern = nullptr);
    QLineEdit* Feld(int id) const;

    void OnOK();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void OnEnter();

    geo::SNetzeingabe m_Gezeigt;
    QLineEdit* m_Laenge;
    QLineEdit* m_Hoehe;
    QLineEdit* m_Nx;
    QLineEdit* m_Ny;
    QLineEdit* m_EModul;
    QLineEdit* m_Querdehnzahl;
    QLineEdit* m_Dicke;
    QPushButton* m_Ok;
    QPushButton* m_Abbrechen;
};

} // namespace geofenster
