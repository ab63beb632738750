/*
 * Builds the mesh dialog, fills it from the stored mesh input and hands the entries over for
 * checking. The constructor keeps what it showed in m_Gezeigt; OnOK passes that together with the
 * new entries to UebernehmeNetzeingabe, whose answer decides whether the dialog closes. The event
 * filter takes Enter before Qt's own handling and leads it to OnEnter or to the action of the
 * focused button.
 */
#include "GeometrieDlg.h"

#include "Dialoghilfen.h"
#include "Plattform.h"
#include "QtPlattform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace geofenster {

namespace {

QLineEdit* Eingabefeld(QWidget* eltern, int id)
{
    // The number given here is what Feld later searches for, so it must be unique among the
    // dialog's line edits.
    return Nummer(new QLineEdit(eltern), id);
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QLineEdit* feld)
{
    return feld->text().toStdString();
}

} // namespace

CGeometrieDlg::CGeometrieDlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(QString::fromUtf8("Eingabe der Geometrie"));

    auto* elementierung = new QGroupBox(QString::fromUtf8("Elementierung"), this);
    m_Laenge = Eingabefeld(elementierung, 1000);
    m_Hoehe = Eingabefeld(elementierung, 1005);
    m_Nx = Eingabefeld(elementierung, 1006);
    m_Ny = Eingabefeld(elementierung, 1007);
    auto* raster1 = new QGridLayout(elementierung);
    raster1->addWidget(new QLabel(QString::fromUtf8("Elementlänge"), elementierung), 0, 0);
    raster1->addWidget(m_Laenge, 0, 1);
    raster1->addWidget(new QLabel(QString::fromUtf8("Elementhöhe"), elementierung), 1, 0);
    raster1->addWidget(m_Hoehe, 1, 1);
    raster1->addWidget(new QLabel(QString::fromUtf8("Anzahl der Elemente in x-Richtung"), elementierung), 2, 0);
    raster1->addWidget(m_Nx, 2, 1);
    raster1->addWidget(new QLabel(QString::fromUtf8("Anzahl der Elemente in y-Richtung"), elementierung), 3, 0);
    raster1->addWidget(m_Ny, 3, 1);

    auto* material = new QGroupBox(QString::fromUtf8("Materialparameter"), this);
    m_EModul = Eingabefeld(material, 1019);
    m_Querdehnzahl = Eingabefeld(material, 1020);
    m_Dicke = Eingabefeld(material, 1023);
    auto* raster2 = new QGridLayout(material);
    raster2->addWidget(new QLabel(QString::fromUtf8("Elastizitätsmodul [kN/m²]"), material), 0, 0);
    raster2->addWidget(m_EModul, 0, 1);
    raster2->addWidget(new QLabel(QString::fromUtf8("Querdehnzahl"), material), 1, 0);
    raster2->addWidget(m_Querdehnzahl, 1, 1);
    raster2->addWidget(new QLabel(QString::fromUtf8("Dicke der Scheibe [m]"), material), 2, 0);
    raster2->addWidget(m_Dicke, 2, 1);

    m_Ok = new QPushButton(QString::fromUtf8("OK"), this);
    m_Ok->setObjectName(QStringLiteral("1002"));
    m_Abbrechen = new QPushButton(QString::fromUtf8("Abbrechen"), this);
    m_Abbrechen->setObjectName(QStringLiteral("2"));
    // Enter is the dialog's own: no button is a default button.
    for (QPushButton* k : {m_Ok, m_Abbrechen}) {
        k->setAutoDefault(false);
        k->setDefault(false);
    }
    connect(m_Ok, &QPushButton::clicked, this, &CGeometrieDlg::OnOK);
    connect(m_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(m_Ok);
    knoepfe->addWidget(m_Abbrechen);
    knoepfe->addStretch();
    auto* oben = new QHBoxLayout;
    auto* gruppen = new QVBoxLayout;
    gruppen->addWidget(elementierung);
    gruppen->addWidget(material);
    oben->addLayout(gruppen);
    oben->addLayout(knoepfe);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(new QLabel(QString::fromUtf8("ACHTUNG: Zuerst wird immer eine Rechteckscheibe generiert."), this));

    // Each field and button needs the filter; one left out would hand Enter to Qt's default
    // handling instead of OnEnter.
    for (QWidget* w : std::initializer_list<QWidget*>{m_Laenge, m_Hoehe, m_Nx, m_Ny, m_EModul, m_Querdehnzahl,
                                                      m_Dicke, m_Ok, m_Abbrechen})
        w->installEventFilter(this);

    // Kept as shown, because OnOK needs the former values beside the new ones. The measures are
    // shown as the texts they come as, without a conversion to a number on the way.
    m_Gezeigt = geo::NetzeingabeAusMasterelement();
    m_Laenge->setText(Q(m_Gezeigt.laenge));
    m_Hoehe->setText(Q(m_Gezeigt.hoehe));
    m_Nx->setText(QString::number(m_Gezeigt.nx));
    m_Ny->setText(QString::number(m_Gezeigt.ny));
    m_EModul->setText(Q(m_Gezeigt.emodul));
    m_Querdehnzahl->setText(Q(m_Gezeigt.querdehnzahl));
    m_Dicke->setText(Q(m_Gezeigt.dicke));
    WaehleFeld(m_Laenge);
}

QLineEdit* CGeometrieDlg::Feld(int id) const
{
    // Searches by object name and type: null for a number without a line edit, such as 1002, which
    // is a button.
    return findChild<QLineEdit*>(QString::number(id));
}

bool CGeometrieDlg::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        // Return is the main key, Enter the one on the number pad.
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (objekt == m_Ok)
                OnOK();
            else if (objekt == m_Abbrechen)
                reject();
            else
                OnEnter();
            // The key counts as handled in each of the three cases, so neither the field nor
            // QDialog sees it.
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void CGeometrieDlg::OnEnter()
{
    QLineEdit* const reihe[] = {m_Laenge, m_Hoehe, m_Nx, m_Ny, m_EModul, m_Querdehnzahl, m_Dicke};
    QWidget* fokus = focusWidget();
    // Stops one short of the end because each step needs a successor: from 1000 to 1005 and so on
    // up to 1020 to 1023. The thickness has none and is treated below; with the focus elsewhere
    // Enter does nothing.
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i)
        if (fokus == reihe[i]) {
            WaehleFeld(reihe[i + 1]);
            return;
        }
    if (fokus == m_Dicke)
        OnOK();
}

void CGeometrieDlg::OnOK()
{
    geo::SNetzeingabe e;
    // The counts are read as whole numbers here, the other entries go on as text. If x cannot be
    // read, y is not tried; either failure leaves the dialog open with nothing passed on.
    if (!LeseGanzeZahl(m_Nx, e.nx) || !LeseGanzeZahl(m_Ny, e.ny))
        return;
    e.laenge = S(m_Laenge);
    e.hoehe = S(m_Hoehe);
    e.emodul = S(m_EModul);
    e.querdehnzahl = S(m_Querdehnzahl);
    e.dicke = S(m_Dicke);
    geo::SNetzfehler fehler;
    if (!geo::UebernehmeNetzeingabe(m_Gezeigt, e, fehler)) {
        Meldung(fehler.text, fehler.titel);
        // The error names its field by number; a number without a line edit gives null, and then
        // the focus stays where it is.
        if (QLineEdit* feld = Feld(fehler.feld))
            WaehleFeld(feld);
        return;
    }
    // Reached only after the input was taken over, so an accepted dialog means that the entries
    // are stored.
    accept();
}

} // namespace geofenster
