/*
 * Keeps the choice of support in shared variables of geo, which are written at once on each click
 * or keystroke, so there is no final step that collects the input. Opening the hidden window
 * resets these values together with the widgets. The control numbers serve as object names and as
 * ids of the button group, and so lead from a click to the support code.
 */
#include "LagerDlg.h"

#include "Dialoghilfen.h"
#include "Editorzustand.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Hilfen.h"
#include "Nachrichten.h"
#include "QtPlattform.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace geofenster {

namespace {

QRadioButton* Lagerknopf(QWidget* eltern, int id, const char* text)
{
    return Nummer(new QRadioButton(QString::fromUtf8(text), eltern), id);
}

} // namespace

CLagerDlg::CLagerDlg(QObject* ansicht, QWidget* eltern) : QDialog(eltern, Qt::Tool), m_Ansicht(ansicht)
{
    setWindowTitle(QString::fromUtf8("Lager"));
    setModal(false);

    auto* rand = new QGroupBox(QString::fromUtf8("Scheibenrand"), this);
    m_Starr = Lagerknopf(rand, 1009, "&Starr                          S");
    m_Frei = Lagerknopf(rand, 1010, "&Frei                            F");
    m_Elastisch = Lagerknopf(rand, 1011, "&Elastisch                    E");
    m_Rolle = Lagerknopf(rand, 1012, "&Rollenlager                R");
    auto* gruppe = new QButtonGroup(this);
    auto* randSpalte = new QVBoxLayout(rand);
    for (QRadioButton* k : {m_Starr, m_Frei, m_Elastisch, m_Rolle}) {
        // The object name is read back as the group id, so "1011" becomes the 1011 that
        // WaehleLagerart switches on.
        gruppe->addButton(k, k->objectName().toInt());
        randSpalte->addWidget(k);
    }
    connect(gruppe, &QButtonGroup::idClicked, this, &CLagerDlg::WaehleLagerart);

    m_Steifigkeit = new QLineEdit(this);
    m_Steifigkeit->setObjectName(QStringLiteral("1000"));
    m_Steifigkeit->installEventFilter(new CZeichenfilter(QStringLiteral("-0123456789.,eE "), this));
    // textEdited reports only the user's typing; the setText in OnInitDialog does not come through
    // here.
    connect(m_Steifigkeit, &QLineEdit::textEdited, this, &CLagerDlg::OnSteifigkeitGeaendert);

    auto* ganzerRand = new QPushButton(QString::fromUtf8("Ganzer &Rand"), this);
    ganzerRand->setObjectName(QStringLiteral("1008"));
    // Push buttons in a dialog are auto-default unless told otherwise; switched off, Enter stays
    // with the default button.
    ganzerRand->setAutoDefault(false);
    auto* ende = new QPushButton(QString::fromUtf8("E&nde"), this);
    ende->setObjectName(QStringLiteral("1"));
    ende->setDefault(true);
    connect(ganzerRand, &QPushButton::clicked, this, [this] {
        // The flag is set before the message is posted, so it already stands when the view handles
        // the request.
        geo::GanzerRandAngefordert = 1;
        PosteNachricht(m_Ansicht, WM_GANZER_RAND, 1);
    });
    connect(ende, &QPushButton::clicked, this, &CLagerDlg::accept);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ganzerRand);
    knoepfe->addWidget(ende);
    knoepfe->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(rand);
    oben->addLayout(knoepfe);
    auto* steifigkeit = new QHBoxLayout;
    steifigkeit->addWidget(m_Steifigkeit);
    steifigkeit->addWidget(new QLabel(QString::fromUtf8("Senksteifigkeit [kN/m]"), this));
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addLayout(steifigkeit);
    spalte->addWidget(new QLabel(QString::fromUtf8("Auf Elementränder klicken!"), this));
}

QRadioButton* CLagerDlg::Knopf(int id) const
{
    // The search goes through the group box as well; a number that no radio button carries gives
    // null.
    return findChild<QRadioButton*>(QString::number(id));
}

void CLagerDlg::Oeffne()
{
    // A window that is already open is only raised and keeps its choice and stiffness. The
    // stiffness must be set before OnInitDialog, which prints it into the field.
    if (!isVisible()) {
        geo::Lagersteifigkeit = 1000.0f;
        OnInitDialog();
    }
    show();
    raise();
}

void CLagerDlg::OnInitDialog()
{
    // The field shows the stiffness a click will store.
    m_Steifigkeit->setText(QString::fromStdString(FormatiereC("%g", geo::Lagersteifigkeit)));
    geo::GanzerRandAngefordert = 0;
    m_Steifigkeit->setEnabled(false);
    m_Starr->setChecked(true);
    // setChecked does not emit idClicked, so the code has to be set here to match the button.
    geo::GewaehlteLagerart = geo::CodeStarr;
}

void CLagerDlg::WaehleLagerart(int id)
{
    switch (id) {
    case 1009: geo::GewaehlteLagerart = geo::CodeStarr; break;
    case 1010: geo::GewaehlteLagerart = geo::CodeFrei; break;
    case 1011: geo::GewaehlteLagerart = geo::CodeElastisch; break;
    case 1012: geo::GewaehlteLagerart = geo::CodeRolle; break;
    default: return;
    }
    // Only the elastic support takes a stiffness; an unknown id has returned above and leaves the
    // field as it was.
    m_Steifigkeit->setEnabled(id == 1011);
}

void CLagerDlg::OnSteifigkeitGeaendert(const QString& text)
{
    // Runs at each keystroke: a comma counts as a point, so "12,5" gives 12.5, and typing 250
    // stores 2, 25 and 250 in turn.
    const float wert = static_cast<float>(LeseZahl(CommaToPoint(text.toStdString())));
    geo::Lagersteifigkeit = wert;
    geo::Senksteifigkeit = wert;
}

// QDialog::accept is left out on purpose of the protocol: it would hide the window before the view
// has handled the message.
void CLagerDlg::accept()
{
    PosteNachricht(m_Ansicht, WM_LAGER_ENDE, 1);
}

void CLagerDlg::reject()
{
    PosteNachricht(m_Ansicht, WM_LAGER_ENDE, 2);
}

void CLagerDlg::closeEvent(QCloseEvent* ereignis)
{
    // An accepted close event would let Qt hide the window; ignored, the close box takes the same
    // way as Escape.
    ereignis->ignore();
    reject();
}

} // namespace geofenster
