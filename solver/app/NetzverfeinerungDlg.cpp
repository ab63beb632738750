/*
 * Builds the dialog for the adaptive settings and moves their values between the shared globals,
 * text and number members, and the Qt controls. On opening, the globals are copied into the
 * members and from there into the controls. Each user action first reads the controls back into
 * the members, adjusts them or the enabled states, and in most cases writes them out again. The
 * globals change only when OK has passed its check, so until then typed values live in this dialog
 * alone. The position directory decides which goal-oriented switches can be used and where the
 * goal definition is looked for.
 */
#include "NetzverfeinerungDlg.h"

#include "Adaptionseinstellungen.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Dialogbausteine.h"
#include "Dialoghaken.h"
#include "Eingabehilfen.h"
#include "FehlerschaetzerDlg.h"
#include "Laufzustand.h"
#include "Plattform.h"
#include "QtPlattform.h"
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

} // namespace

// The controls have to exist before the stored values are loaded, because the member pointers are
// null until BaueFenster has run and OnInitDialog uses them unchecked.
CNetzverfeinerungDlg::CNetzverfeinerungDlg(QWidget* eltern) : QDialog(eltern)
{
    BaueFenster();
    OnInitDialog();
}

// Being static, it can be called from the lambda in OnOKButton, which captures nothing.
double CNetzverfeinerungDlg::LeseFeldZahl(const std::string& text)
{
    return LeseZahl(text);
}

std::string CNetzverfeinerungDlg::FormatiereFeldZahl(std::int16_t art, std::int16_t stellen, double wert)
{
    return FormatiereZahl(art, stellen, wert);
}

// Creates the controls, lays them out and connects them, without filling in any setting.
void CNetzverfeinerungDlg::BaueFenster()
{
    setWindowTitle(QString::fromUtf8("Adaptive Netzverfeinerung"));

    auto* schaetzer = new QGroupBox(QString::fromUtf8("Adaption nach:"), this);
    auto* schaetzerSpalte = new QVBoxLayout(schaetzer);
    m_GruppeSchaetzer = new QButtonGroup(this);
    const char* schaetzerNamen[] = {"Babuska - Rheinbold - Miller", "Johnson - Hansbo", "Kelly et al.",
                                    "Zienkiewicz - Zhu"};
    // The loop index is both the button's id in the group and the number stored in g_AdaptionsArt,
    // so reordering the names would change what a stored setting selects. The control numbers run
    // from 1060 to 1063.
    for (int i = 0; i < 4; ++i) {
        auto* knopf = Nummer(new QRadioButton(QString::fromUtf8(schaetzerNamen[i]), schaetzer), 1060 + i);
        m_GruppeSchaetzer->addButton(knopf, i);
        schaetzerSpalte->addWidget(knopf);
    }
    // The fourth estimator stays visible but cannot be picked by the user. A stored 3 is still
    // passed to SetzeAuswahl on opening.
    m_GruppeSchaetzer->button(3)->setEnabled(false);

    auto* kriterium = new QGroupBox(QString::fromUtf8("Verfeinerungskriterium nach:"), this);
    auto* kriteriumSpalte = new QVBoxLayout(kriterium);
    m_GruppeKriterium = new QButtonGroup(this);
    const char* kriteriumNamen[] = {"Zienkiewicz - Zhu (xsi)", "Babuska (eta_neu)"};
    // As above, the index is the stored criterion, 0 or 1, on controls 1065 and 1066.
    for (int i = 0; i < 2; ++i) {
        auto* knopf = Nummer(new QRadioButton(QString::fromUtf8(kriteriumNamen[i]), kriterium), 1065 + i);
        m_GruppeKriterium->addButton(knopf, i);
        kriteriumSpalte->addWidget(knopf);
    }
    kriteriumSpalte->addStretch();

    m_FeldEnergiefehler = Nummer(new QLineEdit(this), 1067);
    m_FeldVerfeinerungsschranke = Nummer(new QLineEdit(this), 1068);
    m_FeldAdaptionsstufen = Nummer(new QLineEdit(this), 1069);
    auto* felder = new QGridLayout;
    SetzeFeldzeilen(felder, this,
                    {
                        {"zul. rel. Energiefehler [%]:", m_FeldEnergiefehler},
                        {"Verfeinerungsschranke [%]:", m_FeldVerfeinerungsschranke},
                        {"max. Anzahl Adaptionsstufen pro Lastschritt:", m_FeldAdaptionsstufen},
                    },
                    70);

    m_KastenEinflussfunktion = Nummer(new QCheckBox(QString::fromUtf8("Einflussfunktion"), this), 1070);
    auto* ziel = new QGroupBox(QString::fromUtf8("Zielorientierter Fehlerschätzer:"), this);
    m_KastenFehlerschaetzung = Nummer(new QCheckBox(QString::fromUtf8("mit Fehlerschätzung"), ziel), 1091);
    m_Zielgroesse = Nummer(new QPushButton(QString::fromUtf8("Zielgröße definieren..."), ziel), 1090);
    auto* zielZeile = new QHBoxLayout(ziel);
    zielZeile->addWidget(m_KastenFehlerschaetzung);
    zielZeile->addStretch();
    zielZeile->addWidget(m_Zielgroesse);

    auto* ok = Nummer(new QPushButton(QString::fromUtf8("&OK"), this), 1058);
    ok->setDefault(true);
    auto* abbrechen = Nummer(new QPushButton(QString::fromUtf8("&Abbrechen"), this), 1059);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(schaetzer);
    gruppen->addWidget(kriterium);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gruppen);
    spalte->addLayout(felder);
    spalte->addWidget(m_KastenEinflussfunktion);
    spalte->addWidget(ziel);
    spalte->addLayout(knoepfe);

    // textEdited reports only the user's typing and clicked only the user's clicks, not setText or
    // setChecked. That lets the slots write all controls back without setting each other off;
    // textChanged or toggled would call them again from inside SchreibeFelder.
    connect(m_FeldEnergiefehler, &QLineEdit::textEdited, this, &CNetzverfeinerungDlg::OnUpdateEnergiefehler);
    connect(m_FeldVerfeinerungsschranke, &QLineEdit::textEdited, this,
            &CNetzverfeinerungDlg::OnUpdateVerfeinerungsschranke);
    connect(m_FeldAdaptionsstufen, &QLineEdit::textEdited, this, &CNetzverfeinerungDlg::OnUpdateAdaptionsstufen);
    connect(m_KastenFehlerschaetzung, &QCheckBox::clicked, this, &CNetzverfeinerungDlg::OnFehlerschaetzung);
    connect(m_KastenEinflussfunktion, &QCheckBox::clicked, this, &CNetzverfeinerungDlg::OnEinflussfunktion);
    connect(m_Zielgroesse, &QPushButton::clicked, this, &CNetzverfeinerungDlg::OnZielgroesseDefinieren);
    connect(ok, &QPushButton::clicked, this, &CNetzverfeinerungDlg::OnOKButton);
    connect(abbrechen, &QPushButton::clicked, this, &CNetzverfeinerungDlg::reject);
}

// Loads the globals into the members, derives the enabled states from the members rather than from
// the still unfilled boxes, and fills the controls last.
void CNetzverfeinerungDlg::OnInitDialog()
{
    m_Schaetzer = static_cast<int>(g_AdaptionsArt);
    m_Adaptionsstufen = FormatiereFeldZahl(1, 0, g_MaxAdaptionsstufen);
    m_Kriterium = static_cast<int>(g_Verfeinerungskriterium);
    m_Verfeinerungsschranke = FormatiereFeldZahl(1, 0, g_Verfeinerungsschranke);
    m_Energiefehler = FormatiereFeldZahl(1, 2, g_ZulRelEnergiefehler);
    // The texts now show stored values, possibly rounded, so none of them counts as typed in.
    m_BearbeitetEnergiefehler = m_BearbeitetAdaptionsstufen = m_BearbeitetVerfeinerungsschranke = false;
    m_Einflussfunktion = g_Einflussfunktion;
    // Both goal-oriented boxes show what is stored, and their rules hold from
    // the opening on.
    m_Fehlerschaetzung = g_MitFehlerschaetzung != 0 ? 1 : 0;
    m_Zielgroesse->setEnabled(m_Fehlerschaetzung != 0);
    m_KastenEinflussfunktion->setEnabled(m_Fehlerschaetzung == 0);
    m_KastenFehlerschaetzung->setEnabled(m_Einflussfunktion == 0);
    // Has to follow the three rules above, since it overrides what they enabled. The file is
    // looked for only here, on opening. The boxes keep their check marks while disabled, and OK
    // still stores them.
    if (DateiVorhanden(Dateipfad(g_Positionsverzeichnis, Datei::Recovery))) {
        m_KastenFehlerschaetzung->setEnabled(false);
        m_KastenEinflussfunktion->setEnabled(false);
        m_Zielgroesse->setEnabled(false);
    }
    SchreibeFelder();
}

// Reads all controls, not just the one that changed, so a member set without a following
// SchreibeFelder is lost at the next call. checkedId() gives -1 when no button of a group is
// checked.
void CNetzverfeinerungDlg::LeseFelder()
{
    m_Energiefehler = m_FeldEnergiefehler->text().toStdString();
    m_Schaetzer = m_GruppeSchaetzer->checkedId();
    m_Adaptionsstufen = m_FeldAdaptionsstufen->text().toStdString();
    m_Kriterium = m_GruppeKriterium->checkedId();
    m_Verfeinerungsschranke = m_FeldVerfeinerungsschranke->text().toStdString();
    m_Einflussfunktion = m_KastenEinflussfunktion->isChecked() ? 1 : 0;
    m_Fehlerschaetzung = m_KastenFehlerschaetzung->isChecked() ? 1 : 0;
}

void CNetzverfeinerungDlg::SchreibeFelder()
{
    SetzeText(m_FeldEnergiefehler, m_Energiefehler);
    SetzeAuswahl(m_GruppeSchaetzer, m_Schaetzer);
    SetzeText(m_FeldAdaptionsstufen, m_Adaptionsstufen);
    SetzeAuswahl(m_GruppeKriterium, m_Kriterium);
    SetzeText(m_FeldVerfeinerungsschranke, m_Verfeinerungsschranke);
    m_KastenEinflussfunktion->setChecked(m_Einflussfunktion != 0);
    m_KastenFehlerschaetzung->setChecked(m_Fehlerschaetzung != 0);
}

namespace {

// Both ends are allowed: 0 and 100 pass, 100.5 does not. A NaN fails the comparisons and is
// refused.
bool Prozentsatz(double v)
{
    return v >= 0.0 && v <= 100.0;
}

bool Positiv(double v)
{
    return v > 0.0;
}

} // namespace

// Here text and bearbeitet refer to members of this dialog, so LeseFelder has to run first to
// bring the typed text into text. The check runs at every keystroke: typing 150 into a percent
// field passes at 1 and at 15, then is refused at 150, and the field goes back to the stored
// value, not to 15.
void CNetzverfeinerungDlg::PruefeGetippt(std::string& text, bool& bearbeitet, bool (*zulaessig)(double),
                                         const char* meldung, double gespeichert)
{
    LeseFelder();
    bearbeitet = true;
    if (!zulaessig(LeseFeldZahl(text))) {
        Meldung(meldung);
        text = FormatiereFeldZahl(1, 0, gespeichert);
        // The field shows the stored value again, so OK must leave the global alone instead of
        // parsing the formatted text.
        bearbeitet = false;
    }
    SchreibeFelder();
}

void CNetzverfeinerungDlg::OnUpdateEnergiefehler()
{
    PruefeGetippt(m_Energiefehler, m_BearbeitetEnergiefehler, Prozentsatz,
                  "Zul. rel. Energiefehler muss >= Null und <= 100 % sein", g_ZulRelEnergiefehler);
}

void CNetzverfeinerungDlg::OnUpdateVerfeinerungsschranke()
{
    PruefeGetippt(m_Verfeinerungsschranke, m_BearbeitetVerfeinerungsschranke, Prozentsatz,
                  "Verfeinerungsschranke muss >= Null und <= 100 % sein", g_Verfeinerungsschranke);
}

void CNetzverfeinerungDlg::OnUpdateAdaptionsstufen()
{
    PruefeGetippt(m_Adaptionsstufen, m_BearbeitetAdaptionsstufen, Positiv, "Anzahl Adaptionsstufen muss > Null sein",
                  g_MaxAdaptionsstufen);
}

// The new check mark reaches m_Fehlerschaetzung only through LeseFelder, so the rules come after
// it. They cannot undo the lock set by a RECOVERY file, because a disabled box sends no clicks.
void CNetzverfeinerungDlg::OnFehlerschaetzung()
{
    LeseFelder();
    m_Zielgroesse->setEnabled(m_Fehlerschaetzung != 0);
    m_KastenEinflussfunktion->setEnabled(m_Fehlerschaetzung == 0);
    SchreibeFelder();
}

// The goal button needs no change here, since it depends on the other box alone.
void CNetzverfeinerungDlg::OnEinflussfunktion()
{
    LeseFelder();
    m_KastenFehlerschaetzung->setEnabled(m_Einflussfunktion == 0);
    SchreibeFelder();
}

void CNetzverfeinerungDlg::OnZielgroesseDefinieren()
{
    LeseFelder();
    // Repeats the condition under which the button is enabled, using the box as it stands now.
    if (m_Fehlerschaetzung) {
        CFehlerschaetzerDlg dialog;
        ZeigeModal(dialog);
    }
}

// Runs in two stages: the goal check, which can leave early, comes before the first assignment, so
// the globals are either all brought up to date or all left as they were. The number ranges are
// not tested again, as typing has already done so.
void CNetzverfeinerungDlg::OnOKButton()
{
    LeseFelder();
    // Either goal-oriented box needs a goal definition; without one nothing
    // is stored and the dialog stays open.
    if (m_Einflussfunktion || m_Fehlerschaetzung) {
        // This object serves only to test whether the definition can be read; its contents are
        // dropped at the end of the block.
        Zielgroesse ziel;
        if (ziel.LeseEinflussparameter(g_Positionsverzeichnis) == -1) {
            Meldung("Es wurde keine Einflussfunktion definiert oder die Datei 'EINFLUSSPARAMETER' kann nicht "
                    "geöffnet werden!");
            return;
        }
    }
    // Writes a number only if the user typed it. A stored 7.125 shown with two decimals would
    // otherwise be replaced by its rounded text just by pressing OK.
    auto speichere = [](double& wert, const std::string& text, bool bearbeitet) {
        if (bearbeitet)
            wert = LeseFeldZahl(text);
    };
    g_AdaptionsArt = m_Schaetzer;
    speichere(g_MaxAdaptionsstufen, m_Adaptionsstufen, m_BearbeitetAdaptionsstufen);
    g_Verfeinerungskriterium = m_Kriterium;
    speichere(g_Verfeinerungsschranke, m_Verfeinerungsschranke, m_BearbeitetVerfeinerungsschranke);
    speichere(g_ZulRelEnergiefehler, m_Energiefehler, m_BearbeitetEnergiefehler);
    g_Einflussfunktion = m_Einflussfunktion;
    g_MitFehlerschaetzung = m_Fehlerschaetzung != 0 ? 1 : 0;
    QDialog::accept();
}

// Escape and the close box arrive here too, through QDialog's virtual reject(). LeseFelder changes
// only members, so the globals keep their values.
void CNetzverfeinerungDlg::reject()
{
    // Like the dialog's own OK without storing anything; the result is not
    // examined by the computation dialog.
    LeseFelder();
    QDialog::accept();
}

} // namespace dravofenster
