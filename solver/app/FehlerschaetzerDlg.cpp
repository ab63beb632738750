/*
 * Lets the user choose the goal quantity, checks it against the mesh and stores it. The members
 * stand between the EINFLUSSPARAMETER record and the controls: on opening, the record fills the
 * members and SchreibeFelder shows them. Each click handler reads the controls back with
 * LeseFelder, changes which controls are enabled and perhaps the component, and writes the members
 * out again. OnOK reads once more, builds the record, tests its coordinates, then fills the global
 * goal settings and writes the file. The ids of the button groups are the codes kept in the
 * members and the record, so they must stay in step with the readers of that record.
 */
#include "FehlerschaetzerDlg.h"

#include "Auswertung.h"
#include "BinaerIO.h"
#include "Dialogbausteine.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Laufzustand.h"
#include "Modellsaetze.h"
#include "Plattform.h"
#include "QtPlattform.h"
#include "Tabellen.h"
#include "Zieleinstellungen.h"
#include "Zielgroesse.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dravofenster {

namespace {

// The point lies in an element of the position's mesh or at one of its
// nodes (the mesh and results are loaded into the tables).
bool InDerScheibe(double x, double y)
{
    // Without a mesh in the directory no table of an earlier position counts.
    g_Info.AnzKnoten = 0;
    g_Info.AnzElemente = 0;
    // The answer comes back through the globals Punktknoten and Punktelement, so they have to be
    // read before the next call. The table counts zeroed above are not restored here.
    BerechnePunktwert(g_Positionsverzeichnis, x, y);
    return Punktknoten != 0 || Punktelement != 0;
}

} // namespace

// The order matters: OnInitDialog enables and fills controls through the member pointers, which
// are null until BaueFenster has set them.
CFehlerschaetzerDlg::CFehlerschaetzerDlg(QWidget* eltern) : QDialog(eltern)
{
    BaueFenster();
    OnInitDialog();
}

double CFehlerschaetzerDlg::LeseFeldZahl(const std::string& text)
{
    return LeseZahl(text);
}

std::string CFehlerschaetzerDlg::FormatiereFeldZahl(std::int16_t art, std::int16_t stellen, double wert)
{
    return FormatiereZahl(art, stellen, wert);
}

void CFehlerschaetzerDlg::BaueFenster()
{
    setWindowTitle(QString::fromUtf8("Zielorientierter Fehlerschätzer"));

    auto* ziel = new QGroupBox(QString::fromUtf8("Zielgröße"), this);
    // The id given to each button is the value of m_Art, and so of Art in the record: 0 for a
    // point value, 1 for a cut.
    m_GruppeArt = new QButtonGroup(this);
    auto* punktwert = Nummer(new QRadioButton(QString::fromUtf8("Punktwert"), ziel), 1071);
    auto* integral = Nummer(new QRadioButton(QString::fromUtf8("Integrale Größe"), ziel), 1072);
    m_GruppeArt->addButton(punktwert, 0);
    m_GruppeArt->addButton(integral, 1);
    auto* zielSpalte = new QVBoxLayout(ziel);
    zielSpalte->addWidget(punktwert);
    zielSpalte->addWidget(integral);

    m_KastenZeigeLoesung = Nummer(new QCheckBox(QString::fromUtf8("Zeige Lösung"), this), 1093);
    auto* zeigeSpalte = new QVBoxLayout;
    zeigeSpalte->addWidget(m_KastenZeigeLoesung);
    zeigeSpalte->addWidget(new QLabel(QString::fromUtf8("für duales Problem"), this));
    zeigeSpalte->addStretch();

    auto* punkt = new QGroupBox(QString::fromUtf8("Punktwerte"), this);
    m_Feldx = Nummer(new QLineEdit(punkt), 1078);
    m_Feldy = Nummer(new QLineEdit(punkt), 1079);
    m_KastenGrundloesungen = Nummer(new QCheckBox(QString::fromUtf8("mit Grundlösungen"), punkt), 1092);
    m_GruppePunkt = new QButtonGroup(this);
    const char* punktNamen[] = {"Spannung sxx", "Spannung syy", "Spannung sxy", "Verschiebung ux",
                                "Verschiebung uy"};
    auto* punktRaster = new QGridLayout(punkt);
    auto* xText = new QLabel(QString::fromUtf8("x-Koordinate:"), punkt);
    xText->setBuddy(m_Feldx);
    auto* yText = new QLabel(QString::fromUtf8("y-Koordinate:"), punkt);
    yText->setBuddy(m_Feldy);
    punktRaster->addWidget(xText, 0, 0);
    punktRaster->addWidget(m_Feldx, 0, 1);
    punktRaster->addWidget(yText, 1, 0);
    punktRaster->addWidget(m_Feldy, 1, 1);
    // The box spans the text and field columns; column 2 stays free for the component buttons,
    // which run down beside it in rows 0 to 4.
    punktRaster->addWidget(m_KastenGrundloesungen, 2, 0, 1, 2);
    // The index serves three times: as group id, which becomes Groesse for a point value, as
    // offset of the control number and as grid row. "Verschiebung ux", for example, has id 3,
    // number 1076 and row 3. Reordering the names would change the meaning of stored definitions.
    for (int i = 0; i < 5; ++i) {
        auto* knopf = Nummer(new QRadioButton(QString::fromUtf8(punktNamen[i]), punkt), 1073 + i);
        m_GruppePunkt->addButton(knopf, i);
        punktRaster->addWidget(knopf, i, 2);
    }

    auto* schnitt = new QGroupBox(QString::fromUtf8("Integrale Größen"), this);
    m_FeldxStart = Nummer(new QLineEdit(schnitt), 1084);
    m_FeldxEnde = Nummer(new QLineEdit(schnitt), 1085);
    m_FeldyStart = Nummer(new QLineEdit(schnitt), 1087);
    m_FeldyEnde = Nummer(new QLineEdit(schnitt), 1086);
    auto* schnittRaster = new QGridLayout(schnitt);
    // Takes rows 0 to 3 of the grid, which is why the two directions start at row 4.
    SetzeFeldzeilen(schnittRaster, schnitt,
                    {{"x-Startkoord.:", m_FeldxStart},
                     {"x-Endkoord.:", m_FeldxEnde},
                     {"y-Startkoord.:", m_FeldyStart},
                     {"y-Endkoord.:", m_FeldyEnde}});
    // Id 0 is horizontal and 1 vertical; OnInitDialog derives the same codes from the coordinates,
    // since the direction itself is not put into the record.
    m_GruppeRichtung = new QButtonGroup(this);
    auto* horizontal = Nummer(new QRadioButton(QString::fromUtf8("horizontaler"), schnitt), 1088);
    auto* vertikal = Nummer(new QRadioButton(QString::fromUtf8("vertikaler"), schnitt), 1089);
    m_GruppeRichtung->addButton(horizontal, 0);
    m_GruppeRichtung->addButton(vertikal, 1);
    m_Schnitt1 = Nummer(new QLabel(QString::fromUtf8("Schnitt"), schnitt), 1102);
    m_Schnitt2 = Nummer(new QLabel(QString::fromUtf8("Schnitt"), schnitt), 1103);
    schnittRaster->addWidget(horizontal, 4, 0);
    schnittRaster->addWidget(m_Schnitt1, 4, 1);
    schnittRaster->addWidget(vertikal, 5, 0);
    schnittRaster->addWidget(m_Schnitt2, 5, 1);
    m_GruppeIntegral = new QButtonGroup(this);
    // The order differs from that of the point values: here 1 is sxy and 2 is syy. Ids 0 and 1
    // belong to a vertical cut, 2 and 3 to a horizontal one, and Horizontal and Vertikal rely on
    // this pairing.
    const char* integralNamen[] = {"Spannung sxx", "Spannung sxy", "Spannung syy", "Spannung syx"};
    for (int i = 0; i < 4; ++i) {
        auto* knopf = Nummer(new QRadioButton(QString::fromUtf8(integralNamen[i]), schnitt), 1080 + i);
        m_GruppeIntegral->addButton(knopf, i);
        schnittRaster->addWidget(knopf, i, 2);
    }

    auto* ok = Nummer(new QPushButton(QString::fromUtf8("OK"), this), 1);
    ok->setDefault(true);
    auto* abbrechen = Nummer(new QPushButton(QString::fromUtf8("Abbrechen"), this), 2);

    auto* oben = new QHBoxLayout;
    oben->addWidget(ziel);
    oben->addLayout(zeigeSpalte);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(punkt);
    gruppen->addWidget(schnitt);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    // Only this layout is created on the dialog. The nested ones start without a parent and pass
    // into its ownership through addLayout.
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addLayout(gruppen);
    spalte->addLayout(knoepfe);

    // The signal is clicked and not toggled: setChecked in SchreibeFelder does not emit clicked,
    // so writing the members back cannot start a handler again.
    connect(punktwert, &QRadioButton::clicked, this, &CFehlerschaetzerDlg::OnPunktwert);
    connect(integral, &QRadioButton::clicked, this, &CFehlerschaetzerDlg::OnIntegraleGroesse);
    connect(horizontal, &QRadioButton::clicked, this, &CFehlerschaetzerDlg::OnHorizontal);
    connect(vertikal, &QRadioButton::clicked, this, &CFehlerschaetzerDlg::OnVertikal);
    connect(ok, &QPushButton::clicked, this, &CFehlerschaetzerDlg::OnOK);
    connect(abbrechen, &QPushButton::clicked, this, &CFehlerschaetzerDlg::reject);
}

void CFehlerschaetzerDlg::SetzePunktgruppe(bool an)
{
    // The casts give the braced list one common element type, without which the loop could not
    // deduce it.
    for (QWidget* w : {static_cast<QWidget*>(m_Feldx), static_cast<QWidget*>(m_Feldy),
                       static_cast<QWidget*>(m_KastenGrundloesungen)})
        w->setEnabled(an);
    for (QAbstractButton* k : m_GruppePunkt->buttons())
        k->setEnabled(an);
}

// Switching on enables both end fields and all four components, more than one direction allows.
// Horizontal or Vertikal must therefore run afterwards to narrow the choice.
void CFehlerschaetzerDlg::SetzeSchnittgruppe(bool an)
{
    for (QWidget* w : {static_cast<QWidget*>(m_FeldxStart), static_cast<QWidget*>(m_FeldyStart),
                       static_cast<QWidget*>(m_FeldxEnde), static_cast<QWidget*>(m_FeldyEnde),
                       static_cast<QWidget*>(m_Schnitt1), static_cast<QWidget*>(m_Schnitt2)})
        w->setEnabled(an);
    for (QAbstractButton* k : m_GruppeRichtung->buttons())
        k->setEnabled(an);
    for (QAbstractButton* k : m_GruppeIntegral->buttons())
        k->setEnabled(an);
}

// A horizontal cut has one y, so its end field is locked and OnOK takes the y of the start for
// both ends. With komponenteWaehlen the component moves to 2, because the former one may belong to
// the pair just disabled; without it a component read from the file is kept. Only the member
// changes here, and SchreibeFelder has to follow to move the selection.
void CFehlerschaetzerDlg::Horizontal(bool komponenteWaehlen)
{
    m_FeldxEnde->setEnabled(true);
    m_FeldyEnde->setEnabled(false);
    m_GruppeIntegral->button(0)->setEnabled(false);
    m_GruppeIntegral->button(1)->setEnabled(false);
    m_GruppeIntegral->button(2)->setEnabled(true);
    m_GruppeIntegral->button(3)->setEnabled(true);
    if (komponenteWaehlen)
        m_IntegralKomponente = 2;
}

// Mirror of Horizontal: one x for both ends, components 0 and 1 open, and 0 as the component
// chosen on a change of direction.
void CFehlerschaetzerDlg::Vertikal(bool komponenteWaehlen)
{
    m_FeldxEnde->setEnabled(false);
    m_FeldyEnde->setEnabled(true);
    m_GruppeIntegral->button(0)->setEnabled(true);
    m_GruppeIntegral->button(1)->setEnabled(true);
    m_GruppeIntegral->button(2)->setEnabled(false);
    m_GruppeIntegral->button(3)->setEnabled(false);
    if (komponenteWaehlen)
        m_IntegralKomponente = 0;
}

void CFehlerschaetzerDlg::OnInitDialog()
{
    Zielgroesse z;
    const std::int32_t art = z.LeseEinflussparameter(g_Positionsverzeichnis);
    if (art == 0) {
        m_Art = 0;
        m_PunktKomponente = z.Groesse;
        m_x = FormatiereFeldZahl(1, 2, z.x);
        m_y = FormatiereFeldZahl(1, 2, z.y);
        SetzeSchnittgruppe(false);
    } else if (art == 1) {
        SetzePunktgruppe(false);
        m_Art = 1;
        m_IntegralKomponente = z.Groesse;
        m_xStart = FormatiereFeldZahl(1, 2, z.xStart);
        m_xEnde = FormatiereFeldZahl(1, 2, z.xEnde);
        m_yStart = FormatiereFeldZahl(1, 2, z.yStart);
        m_yEnde = FormatiereFeldZahl(1, 2, z.yEnde);
        // The exact comparison suits records from OnOK, which puts one and the same number into
        // both ends. A cut from (0.5, 2.5) to (4.0, 2.5) gives direction 0. Equal y is tested
        // first, so a cut whose ends coincide counts as horizontal.
        if (z.yStart == z.yEnde) {
            m_Richtung = 0;
            Horizontal(false);
        } else if (z.xStart == z.xEnde) {
            m_Richtung = 1;
            Vertikal(false);
        }
    } else {
        // No usable definition: "Punktwert" with empty fields.
        m_Art = 0;
        SetzeSchnittgruppe(false);
    }
    SchreibeFelder();
}

// Must come before a handler changes any member; otherwise SchreibeFelder would replace what the
// user has just typed with older text. A group without a selection yields -1, which SetzeAuswahl
// turns back into no selection.
void CFehlerschaetzerDlg::LeseFelder()
{
    m_IntegralKomponente = m_GruppeIntegral->checkedId();
    m_PunktKomponente = m_GruppePunkt->checkedId();
    m_Art = m_GruppeArt->checkedId();
    m_xEnde = m_FeldxEnde->text().toStdString();
    m_xStart = m_FeldxStart->text().toStdString();
    m_x = m_Feldx->text().toStdString();
    m_y = m_Feldy->text().toStdString();
    m_yEnde = m_FeldyEnde->text().toStdString();
    m_yStart = m_FeldyStart->text().toStdString();
    m_Richtung = m_GruppeRichtung->checkedId();
    m_Grundloesungen = m_KastenGrundloesungen->isChecked() ? 1 : 0;
    m_ZeigeLoesung = m_KastenZeigeLoesung->isChecked() ? 1 : 0;
}

void CFehlerschaetzerDlg::SchreibeFelder()
{
    SetzeAuswahl(m_GruppeIntegral, m_IntegralKomponente);
    SetzeAuswahl(m_GruppePunkt, m_PunktKomponente);
    SetzeAuswahl(m_GruppeArt, m_Art);
    SetzeText(m_FeldxEnde, m_xEnde);
    SetzeText(m_FeldxStart, m_xStart);
    SetzeText(m_Feldx, m_x);
    SetzeText(m_Feldy, m_y);
    SetzeText(m_FeldyEnde, m_yEnde);
    SetzeText(m_FeldyStart, m_yStart);
    SetzeAuswahl(m_GruppeRichtung, m_Richtung);
    m_KastenGrundloesungen->setChecked(m_Grundloesungen != 0);
    m_KastenZeigeLoesung->setChecked(m_ZeigeLoesung != 0);
}

void CFehlerschaetzerDlg::OnPunktwert()
{
    LeseFelder();
    if (m_Art == 0) {
        SetzeSchnittgruppe(false);
        SetzePunktgruppe(true);
    }
    SchreibeFelder();
}

// The whole cut group is enabled first and then narrowed to the current direction; in the reverse
// order the locked end field and components would open again. Any direction other than 1 is
// treated as horizontal.
void CFehlerschaetzerDlg::OnIntegraleGroesse()
{
    LeseFelder();
    if (m_Art == 1) {
        SetzePunktgruppe(false);
        SetzeSchnittgruppe(true);
        m_FeldxStart->setEnabled(true);
        m_FeldyStart->setEnabled(true);
        if (m_Richtung == 1)
            Vertikal(true);
        else
            Horizontal(true);
    }
    SchreibeFelder();
}

void CFehlerschaetzerDlg::OnHorizontal()
{
    LeseFelder();
    if (m_Richtung == 0)
        Horizontal(true);
    SchreibeFelder();
}

void CFehlerschaetzerDlg::OnVertikal()
{
    LeseFelder();
    if (m_Richtung == 1)
        Vertikal(true);
    SchreibeFelder();
}

void CFehlerschaetzerDlg::OnOK()
{
    LeseFelder();
    Einflussparameter p;
    p.Art = m_Art == 1 ? 1 : 0;
    p.Groesse = p.Art == 0 ? m_PunktKomponente : m_IntegralKomponente;
    p.x = LeseFeldZahl(m_x);
    p.y = LeseFeldZahl(m_y);
    // The locked end field is ignored, whatever text it still shows. A vertical cut with x start
    // 2.0 and y from 0.0 to 2.5 is stored with xStart = xEnde = 2.0. The cut coordinates enter the
    // record for a point value too, as the point does for a cut.
    if (m_Richtung == 1) {
        p.xStart = p.xEnde = LeseFeldZahl(m_xStart);
        p.yStart = LeseFeldZahl(m_yStart);
        p.yEnde = LeseFeldZahl(m_yEnde);
    } else {
        p.xStart = LeseFeldZahl(m_xStart);
        p.xEnde = LeseFeldZahl(m_xEnde);
        p.yStart = p.yEnde = LeseFeldZahl(m_yStart);
    }
    // A point value needs its point in the plate, a cut both its ends; the
    // fields of the other kind are not tested.
    const bool drin = p.Art == 0 ? InDerScheibe(p.x, p.y)
                                 : InDerScheibe(p.xStart, p.yStart) && InDerScheibe(p.xEnde, p.yEnde);
    if (!drin) {
        Meldung("Koordinaten liegen außerhalb der Scheibe");
        return;
    }

    // From here on the goal is accepted and the global settings change. g_Groesse is set only for
    // a point value and keeps its former content for a cut. The fundamental solutions belong to
    // point values, so a tick left in the disabled box is dropped for a cut.
    if (p.Art == 0)
        g_Groesse = p.Groesse;
    else
        m_Grundloesungen = 0;
    g_Zielart = p.Art;
    g_Zielx = p.x;
    g_Ziely = p.y;
    MitGrundloesungen = m_Grundloesungen;
    g_ZeigeLoesung = m_ZeigeLoesung;

    // The record is assembled in memory and handed over in one piece. A failed write is reported
    // but does not keep the dialog open: it still closes as accepted, and the settings assigned
    // above remain.
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, p);
    if (!SchreibeDateiAtomar(Dateipfad(g_Positionsverzeichnis, Datei::Einflussparameter), b))
        Meldung("Fehler: Datei: \"EINFLUSSPARAMETER\" kann nicht gespeichert werden!");
    QDialog::accept();
}

} // namespace dravofenster
