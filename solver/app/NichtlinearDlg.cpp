/*
 * Builds the settings dialog in code, fills it from the globals of the run and writes them back on
 * OK. Values travel in two stages: globals are formatted into member strings and those are copied
 * to the controls, while input goes from the controls to the members, which the checks then parse.
 * The edit slots judge a text without storing it. OnOK judges all three numbers again and assigns
 * the globals after the last check, so a refusal leaves them all unchanged. BaueFenster must run
 * before OnInitDialog, whose SchreibeFelder needs the controls.
 */
#include "NichtlinearDlg.h"

#include "Dialogbausteine.h"
#include "Eingabehilfen.h"
#include "Laufzustand.h"
#include "Nichtlineareinstellungen.h"
#include "Plattform.h"
#include "QtPlattform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace dravofenster {

namespace {

std::string Anzahltext(int anzahl)
{
    return FormatiereZahl(1, 0, anzahl);
}

// Keeps three decimals, so the text can be coarser than the stored double: 0.00012346 is shown as
// 1.235E-04.
std::string Toleranztext(double toleranz)
{
    return FormatiereC("%.3lE", toleranz);
}

} // namespace

CNichtlinearDlg::CNichtlinearDlg(QWidget* eltern) : QDialog(eltern)
{
    BaueFenster();
    OnInitDialog();
}

void CNichtlinearDlg::BaueFenster()
{
    setWindowTitle(QString::fromUtf8("Nichtlineare Berechnung"));

    auto* optionen = new QGroupBox(QString::fromUtf8("Optionen"), this);
    m_FeldLastschritte = Nummer(new QLineEdit(optionen), 1095);
    m_FeldIterationen = Nummer(new QLineEdit(optionen), 1096);
    m_FeldToleranz = Nummer(new QLineEdit(optionen), 1097);
    auto* raster = new QGridLayout(optionen);
    SetzeFeldzeilen(raster, optionen,
                    {
                        {"Anzahl Lastschritte:", m_FeldLastschritte},
                        {"Max. Anzahl Iterationen:", m_FeldIterationen},
                        {"Konvergenztoleranz:", m_FeldToleranz},
                    },
                    100);

    auto* material = new QGroupBox(QString::fromUtf8("Materialgesetz"), this);
    m_Material = Nummer(new QComboBox(material), 1099);
    // The position in this list is the value stored in Materialgesetz (0 or 1). Reordering or
    // adding entries changes what a stored setting means and has to match the test at the end of
    // OnOK.
    m_Material->addItem(QString::fromUtf8("St. Venant - ebener Spannungszustand"));
    m_Material->addItem(QString::fromUtf8("St. Venant - ebener Verzerrungszustand"));
    auto* materialZeile = new QHBoxLayout(material);
    materialZeile->addWidget(m_Material);

    auto* ok = Nummer(new QPushButton(QString::fromUtf8("OK"), this), 1);
    ok->setDefault(true);
    auto* abbrechen = Nummer(new QPushButton(QString::fromUtf8("Abbrechen"), this), 2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addStretch();
    knoepfe->addWidget(abbrechen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(optionen);
    spalte->addWidget(material);
    spalte->addLayout(knoepfe);

    // textEdited is emitted for the user's input and not for a programmatic setText, so a refusal
    // can restore a field from within these slots without entering them again.
    connect(m_FeldLastschritte, &QLineEdit::textEdited, this, &CNichtlinearDlg::OnUpdateLastschritte);
    connect(m_FeldIterationen, &QLineEdit::textEdited, this, &CNichtlinearDlg::OnUpdateIterationen);
    connect(m_FeldToleranz, &QLineEdit::textEdited, this, &CNichtlinearDlg::OnUpdateToleranz);
    connect(ok, &QPushButton::clicked, this, &CNichtlinearDlg::OnOK);
    connect(abbrechen, &QPushButton::clicked, this, &CNichtlinearDlg::reject);
}

void CNichtlinearDlg::OnInitDialog()
{
    m_Lastschritte = Anzahltext(AnzLastschritte);
    m_Iterationen = Anzahltext(MaxIterationen);
    m_Toleranz = Toleranztext(Konvergenztoleranz);
    m_ToleranzBearbeitet = false;
    m_Materialgesetz = Materialgesetz;
    SchreibeFelder();
}

void CNichtlinearDlg::LeseFelder()
{
    m_Lastschritte = m_FeldLastschritte->text().toStdString();
    m_Iterationen = m_FeldIterationen->text().toStdString();
    m_Toleranz = m_FeldToleranz->text().toStdString();
    m_Materialgesetz = m_Material->currentIndex();
}

void CNichtlinearDlg::SchreibeFelder()
{
    SetzeText(m_FeldLastschritte, m_Lastschritte);
    SetzeText(m_FeldIterationen, m_Iterationen);
    SetzeText(m_FeldToleranz, m_Toleranz);
    const QSignalBlocker sperre(m_Material);
    // A stored value outside the list, such as 2 with two entries, selects nothing instead of a
    // wrong law.
    m_Material->setCurrentIndex(m_Materialgesetz >= 0 && m_Materialgesetz < m_Material->count() ? m_Materialgesetz
                                                                                                 : -1);
}

// text refers to one of the member strings. SchreibeFelder then rewrites every control, so callers
// must have run LeseFelder first, or entries in the other fields would fall back to older text.
void CNichtlinearDlg::Verweigere(const char* meldung, std::string& text, const std::string& gespeichert)
{
    Meldung(meldung);
    text = gespeichert;
    SchreibeFelder();
}

void CNichtlinearDlg::OnUpdateLastschritte()
{
    LeseFelder();
    int n = 0;
    if (!AnzahlAlsEinstellung(LeseZahl(m_Lastschritte), n))
        Verweigere(MeldungAnzLastschritte, m_Lastschritte, Anzahltext(AnzLastschritte));
}

void CNichtlinearDlg::OnUpdateIterationen()
{
    LeseFelder();
    int n = 0;
    if (!AnzahlAlsEinstellung(LeseZahl(m_Iterationen), n))
        Verweigere(MeldungMaxIterationen, m_Iterationen, Anzahltext(MaxIterationen));
}

void CNichtlinearDlg::OnUpdateToleranz()
{
    LeseFelder();
    // Accepted text leaves the flag set, so OnOK parses the field; a refusal clears it because the
    // stored value is shown again.
    m_ToleranzBearbeitet = true;
    if (!ToleranzZulaessig(LeseZahl(m_Toleranz))) {
        m_ToleranzBearbeitet = false;
        Verweigere(MeldungKonvergenztoleranz, m_Toleranz, Toleranztext(Konvergenztoleranz));
    }
}

void CNichtlinearDlg::OnOK()
{
    LeseFelder();
    int lastschritte = 0;
    int iterationen = 0;
    // Values shown at opening have not passed an edit check, so each field is judged here too. The
    // first refusal returns with the dialog still open.
    if (!AnzahlAlsEinstellung(LeseZahl(m_Lastschritte), lastschritte)) {
        Verweigere(MeldungAnzLastschritte, m_Lastschritte, Anzahltext(AnzLastschritte));
        return;
    }
    if (!AnzahlAlsEinstellung(LeseZahl(m_Iterationen), iterationen)) {
        Verweigere(MeldungMaxIterationen, m_Iterationen, Anzahltext(MaxIterationen));
        return;
    }
    // Parsing an untouched field would round the setting: 0.00012346 would become 0.0001235 just
    // by pressing OK.
    const double toleranz = m_ToleranzBearbeitet ? LeseZahl(m_Toleranz) : Konvergenztoleranz;
    if (!ToleranzZulaessig(toleranz)) {
        m_ToleranzBearbeitet = false;
        Verweigere(MeldungKonvergenztoleranz, m_Toleranz, Toleranztext(Konvergenztoleranz));
        return;
    }
    AnzLastschritte = lastschritte;
    MaxIterationen = iterationen;
    Konvergenztoleranz = toleranz;
    // With no entry selected the index is -1, and the stored law stays as it is.
    if (m_Materialgesetz == 0 || m_Materialgesetz == 1)
        Materialgesetz = m_Materialgesetz;
    accept();
}

} // namespace dravofenster
