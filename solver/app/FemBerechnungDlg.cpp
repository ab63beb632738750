#include "FemBerechnungDlg.h"

#include "Berechnungsstart.h"
#include "Dateinamen.h"
#include "Dialoghaken.h"
#include "Eingabehilfen.h"
#include "Eingabesperre.h"
#include "Laufzustand.h"
#include "NetzverfeinerungDlg.h"
#include "NichtlinearDlg.h"
#include "QtDateinamen.h"
#include "Rechenlauf.h"
#include "Uhr.h"

#include <QCheckBox>
#include <QStringList>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace dravofenster {

namespace {

// The position name as the dialog left it after removing the point of
// ".POS". Opening the dialog again with that name keeps it as it is; a name
// set anew (a new command line) loses its first character again.
std::optional<std::string> s_NameOhnePunkt;

void EntfernePunktDerPosition()
{
    if (s_NameOhnePunkt && *s_NameOhnePunkt == g_Position)
        return;
    LoescheZeichen(g_Position, 1, 1);
    s_NameOhnePunkt = g_Position;
}

template <typename T>
T* Benannt(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A status line whose size does not follow its text: a text longer than
// the line is shown shortened with "..." (and whole as tool tip), so that
// the dialog keeps its size while the texts change. text() stays the whole
// text. Its width is at least that of the longest of its sample texts (tabs
// expanded), measured with the font it has when the layout asks, so that
// those texts are always seen whole.
class CStatuszeile final : public QLabel {
public:
    explicit CStatuszeile(QWidget* eltern, QStringList muster = {}) : QLabel(eltern), m_Muster(std::move(muster))
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setTextFormat(Qt::PlainText);
        // Without sample texts the line takes the room the layout leaves
        // (its hint ignored); with them its hint is its width.
        setSizePolicy(m_Muster.isEmpty() ? QSizePolicy::Ignored : QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const int rand = 2 * (frameWidth() + margin()) + 4;
        int breite = 60;
        for (const QString& m : m_Muster)
            breite = std::max(breite, TextBreite(m) + rand);
        return {std::max(minimumWidth(), breite), fontMetrics().height() + rand};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        drawFrame(&maler);
        const QRect flaeche = contentsRect().adjusted(margin() + 2, margin(), -margin() - 2, -margin());
        const QString ganz = text();
        // A text that fits (its tabs expanded as drawn) is drawn whole; the
        // shortening measures tabs its own way.
        const QString gezeigt =
            TextBreite(ganz) <= flaeche.width()
                ? ganz
                : fontMetrics().elidedText(ganz, Qt::ElideRight, flaeche.width(), Qt::TextExpandTabs);
        maler.drawText(flaeche, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, gezeigt);
        const QString tipp = gezeigt == ganz ? QString() : ganz;
        if (toolTip() != tipp)
            setToolTip(tipp);
    }
    void changeEvent(QEvent* e) override
    {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange)
            updateGeometry();
    }

private:
    int TextBreite(const QString& text) const
    {
        return fontMetrics().boundingRect(QRect(0, 0, 100000, 1000), Qt::TextExpandTabs, text).width();
    }

    QStringList m_Muster;
};

QLabel* Statusfeld(QWidget* eltern, const char* name, QStringList muster = {})
{
    return Benannt(new CStatuszeile(eltern, std::move(muster)), name);
}

// The window's side of a run. The run works on the window's thread and
// reports every status text and every equation of the back substitution;
// painting each at once would cost more than the computation itself. So a
// text goes into its status line without being painted, the bar's last range
// and position are only noted, and at most every 50 ms (by the monotonic
// clock; the first time at once) the bar is set to what was noted and the
// window handles its pending events: it paints what changed, and the input
// given meanwhile, which the run's input block (CEingabesperre) drops. The
// run's owner shows the end itself.
class CLaufanzeige final : public CStatusanzeige, public CFortschritt {
public:
    CLaufanzeige(QLabel& status, QLabel& rechterStatus, CFortschritt& balken)
        : m_Status(status), m_RechterStatus(rechterStatus), m_Balken(balken)
    {
    }
    void SetzeStatus(const std::string& text) override
    {
        m_Status.setText(QString::fromStdString(text));
        Pumpe();
    }
    void SetzeRechtenStatus(const std::string& text) override
    {
        m_RechterStatus.setText(QString::fromStdString(text));
        Pumpe();
    }
    void SetzeBereich(int von, int bis) override
    {
        m_Bereich = {von, bis};
        m_Position.reset();
    }
    void SetzePosition(int position) override
    {
        m_Position = position;
        Pumpe();
    }

private:
    void Pumpe()
    {
        const std::int64_t jetzt = MonotoneUhr().Millisekunden();
        if (m_Gepumpt && jetzt - *m_Gepumpt < 50)
            return;
        m_Gepumpt = jetzt;
        if (m_Bereich)
            m_Balken.SetzeBereich(m_Bereich->first, m_Bereich->second);
        if (m_Position)
            m_Balken.SetzePosition(*m_Position);
        m_Bereich.reset();
        m_Position.reset();
        QCoreApplication::processEvents();
    }

    QLabel& m_Status;
    QLabel& m_RechterStatus;
    CFortschritt& m_Balken;
    std::optional<std::pair<int, int>> m_Bereich;  // not yet handed to the bar
    std::optional<int> m_Position;                 // likewise
    std::optional<std::int64_t> m_Gepumpt;         // time of the last pump
};

} // namespace

CFemBerechnungDlg::CFemBerechnungDlg(QWidget* eltern) : QDialog(eltern)
{
    BaueFenster();
    m_Statusanzeige = std::make_unique<CQtStatusanzeige>(m_Status, m_RechterStatus);
    m_Fortschrittsanzeige = std::make_unique<CQtFortschritt>(m_Fortschritt);
    OnInitDialog();
}

CFemBerechnungDlg::~CFemBerechnungDlg() = default;

void CFemBerechnungDlg::BaueFenster()
{
    setWindowTitle(QString::fromUtf8("FEM-Berechnung für Scheiben"));

    auto* projekt = new QGroupBox(QString::fromUtf8("Projekt"), this);
    // No length limit on the field: a longer directory is shown whole and
    // refused by the start of a run, never cut.
    m_Datenpfad = Benannt(new QLineEdit(projekt), "datenpfad");
    m_Datenpfad->setMinimumWidth(360);
    m_Lastfall = Benannt(new QLineEdit(projekt), "lastfall");
    m_Lastfall->setEnabled(false);
    m_Lastfall->setMaximumWidth(60);
    auto* projektRaster = new QGridLayout(projekt);
    auto* datenpfadText = new QLabel(QString::fromUtf8("Datenpfad:"), projekt);
    datenpfadText->setBuddy(m_Datenpfad);
    projektRaster->addWidget(datenpfadText, 0, 0);
    projektRaster->addWidget(m_Datenpfad, 0, 1);
    projektRaster->addWidget(new QLabel(QString::fromUtf8("Lastfall (Nr.):"), projekt), 1, 0);
    projektRaster->addWidget(m_Lastfall, 1, 1, Qt::AlignLeft);

    auto* art = new QGroupBox(QString::fromUtf8("Berechnungsart"), this);
    m_Konform = Benannt(new QRadioButton(QString::fromUtf8("Konform (empfohlen)"), art), "konform");
    m_Nichtkonform = Benannt(new QRadioButton(QString::fromUtf8("Nichtkonform"), art), "nichtkonform");
    auto* artSpalte = new QVBoxLayout(art);
    artSpalte->addWidget(m_Konform);
    artSpalte->addWidget(m_Nichtkonform);
    artSpalte->addStretch();

    auto* adaption = new QGroupBox(QString::fromUtf8("Adaptive Netzverfeinerung"), this);
    m_HAdaption = Benannt(new QCheckBox(QString::fromUtf8("h-Adaption"), adaption), "hAdaption");
    m_EinstellungenAdaption = Benannt(
        new QPushButton(QString::fromUtf8("E&instellungen..."), adaption), "einstellungenAdaption");
    auto* adaptionZeile = new QHBoxLayout(adaption);
    adaptionZeile->addWidget(m_HAdaption);
    adaptionZeile->addStretch();
    adaptionZeile->addWidget(m_EinstellungenAdaption);

    auto* nichtlinear = new QGroupBox(QString::fromUtf8("Nichtlineare Berechnung"), this);
    m_Nichtlinear = Benannt(new QCheckBox(QString::fromUtf8("Geometrisch nichtlinear"), nichtlinear),
                            "nichtlinear");
    m_EinstellungenNichtlinear =
        Benannt(new QPushButton(QString::fromUtf8("E&instellungen..."), nichtlinear),
                "einstellungenNichtlinear");
    auto* nichtlinearZeile = new QHBoxLayout(nichtlinear);
    nichtlinearZeile->addWidget(m_Nichtlinear);
    nichtlinearZeile->addStretch();
    nichtlinearZeile->addWidget(m_EinstellungenNichtlinear);

    // Wide enough for every text a run shows in it: the end of a run is read
    // whole, not only in the tool tip.
    m_Status = Statusfeld(this, "status",
                          {QString::fromUtf8(k_Erfolgreich), QString::fromUtf8(k_Abgebrochen),
                           QString::fromUtf8("Schreibe ASCII- und Binaerdateien ..."),
                           QString::fromUtf8("Aufstellen des Gleichungssystems ..."),
                           QString::fromUtf8("Start Newton-Raphson-Verfahren ..."),
                           QString::fromUtf8("Lösen des Gleichungssystems ...")});
    // Wide enough for the longest elapsed-time text and the level and load
    // step of a run.
    m_RechterStatus = Statusfeld(this, "rechterStatus",
                                 {QString::fromUtf8("Die Berechnung dauerte weniger als 1 Sekunde."),
                                  QString::fromUtf8("Die Berechnung dauerte\t99999 Sekunden."),
                                  QString::fromUtf8("Lastschritt:  99\t\tAdaptionsstufe:  99")});
    m_Fortschritt = Benannt(new QProgressBar(this), "fortschritt");

    m_Start = Benannt(new QPushButton(QString::fromUtf8("&Start der Berechnung"), this), "start");
    m_Start->setDefault(true);
    m_Ende = Benannt(new QPushButton(QString::fromUtf8("&Ende"), this), "ende");
    // Return starts the computation wherever the focus is, also on a button
    // after its dialog has closed; the other buttons take Space.
    for (QPushButton* knopf : {m_Ende, m_EinstellungenAdaption, m_EinstellungenNichtlinear})
        knopf->setAutoDefault(false);

    auto* optionen = new QGridLayout;
    optionen->addWidget(art, 0, 0, 2, 1);
    optionen->addWidget(adaption, 0, 1);
    optionen->addWidget(nichtlinear, 1, 1);

    auto* statusZeile = new QHBoxLayout;
    statusZeile->addWidget(new QLabel(QString::fromUtf8("Status:"), this));
    statusZeile->addWidget(m_Status, 1);
    statusZeile->addWidget(m_RechterStatus);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_Start);
    knoepfe->addWidget(m_Ende);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(projekt);
    spalte->addLayout(optionen);
    spalte->addLayout(statusZeile);
    spalte->addWidget(m_Fortschritt);
    spalte->addLayout(knoepfe);

    connect(m_Datenpfad, &QLineEdit::textChanged, this,
            [](const QString& text) { g_Positionsverzeichnis = TextAlsDateiname(text); });
    connect(m_HAdaption, &QCheckBox::toggled, this, &CFemBerechnungDlg::OnHAdaption);
    connect(m_Nichtlinear, &QCheckBox::toggled, this, &CFemBerechnungDlg::OnNichtlinear);
    connect(m_EinstellungenAdaption, &QPushButton::clicked, this,
            &CFemBerechnungDlg::OnEinstellungenAdaption);
    connect(m_EinstellungenNichtlinear, &QPushButton::clicked, this,
            &CFemBerechnungDlg::OnEinstellungenNichtlinear);
    connect(m_Start, &QPushButton::clicked, this, &CFemBerechnungDlg::OnStartDerBerechnung);
    connect(m_Ende, &QPushButton::clicked, this, &CFemBerechnungDlg::reject);
}

void CFemBerechnungDlg::OnInitDialog()
{
    EntfernePunktDerPosition();
    const std::string verzeichnis = BildePositionsverzeichnis(g_Datenpfad, g_Position);
    m_Datenpfad->setText(DateinameAlsText(verzeichnis));
    g_Positionsverzeichnis = verzeichnis;
    // The dialog opens all the same; a start with this directory is refused.
    PruefeVerzeichnislaenge(verzeichnis);
    g_NetzVerfeinert = 0;
    AktuelleStufe = 0;

    m_EinstellungenAdaption->setEnabled(false);
    m_EinstellungenNichtlinear->setEnabled(false);
    m_Statusanzeige->SetzeRechtenStatus(" ");
    m_Statusanzeige->SetzeStatus("Vor der Berechnung ...");
    m_Lastfall->setText(QStringLiteral("1"));
    m_Konform->setChecked(true);
}

void CFemBerechnungDlg::SperreEingaben(bool sperren)
{
    const bool frei = !sperren;
    m_Start->setEnabled(frei);
    m_Datenpfad->setReadOnly(sperren);
    m_HAdaption->setEnabled(frei);
    m_Nichtlinear->setEnabled(frei);
    m_Konform->setEnabled(frei && !m_Nichtlinear->isChecked());
    m_Nichtkonform->setEnabled(frei && !m_Nichtlinear->isChecked());
    m_EinstellungenAdaption->setEnabled(frei && m_HAdaption->isChecked());
    m_EinstellungenNichtlinear->setEnabled(frei && m_Nichtlinear->isChecked());
}

void CFemBerechnungDlg::OnStartDerBerechnung()
{
    if (m_Laeuft)
        return;
    m_Laeuft = true;
    // Whatever the user gives while the run computes is dropped, the close
    // box included: the program never ends in the middle of writing results.
    const CEingabesperre sperre(this);
    // Disabling the focused button would hand the focus on; it comes back to
    // the start button afterwards.
    const bool startHatteFokus = m_Start->hasFocus();
    SperreEingaben(true);

    SBerechnungsoptionen optionen;
    optionen.verzeichnis = TextAlsDateiname(m_Datenpfad->text());
    optionen.lastfall = static_cast<std::int16_t>(m_Lastfall->text().toInt());
    optionen.elementart = m_Nichtkonform->isChecked() ? 2 : 1;
    optionen.hAdaption = m_HAdaption->isChecked();
    optionen.nichtlinear = m_Nichtlinear->isChecked();

    m_Fortschrittsanzeige->SetzeBereich(0, 100);
    m_Fortschrittsanzeige->SetzePosition(0);
    CLaufanzeige anzeige(*m_Status, *m_RechterStatus, *m_Fortschrittsanzeige);
    const bool erfolgreich = StarteBerechnung(optionen, anzeige, &anzeige);
    // The solver moves the bar only while it substitutes back: after success
    // it stands full (a system of one equation or none leaves it short);
    // after a failure it does not claim a finished run.
    m_Fortschrittsanzeige->SetzeBereich(0, 100);
    m_Fortschrittsanzeige->SetzePosition(erfolgreich ? 100 : 0);
    // The end of every run on standard output as well, for scripts.
    QString zeit = m_RechterStatus->text();
    zeit.replace(QLatin1Char('\t'), QLatin1Char(' '));
    std::printf("Status: %s\nZeit: %s\n", m_Status->text().toUtf8().constData(), zeit.toUtf8().constData());
    std::fflush(stdout);

    // Input given up to the end of the run, still waiting in the queues, is
    // taken out of them while the block stands, so none of it acts after the
    // run.
    QCoreApplication::processEvents();
    SperreEingaben(false);
    if (startHatteFokus)
        m_Start->setFocus();
    m_Laeuft = false;
}

void CFemBerechnungDlg::OnHAdaption(bool an)
{
    m_EinstellungenAdaption->setEnabled(an);
}

void CFemBerechnungDlg::OnNichtlinear(bool an)
{
    m_EinstellungenNichtlinear->setEnabled(an);
    m_Konform->setEnabled(!an);
    m_Nichtkonform->setEnabled(!an);
    GeometrischNichtlinear = an ? 1 : 0;
}

void CFemBerechnungDlg::OnEinstellungenAdaption()
{
    CNetzverfeinerungDlg einstellungen(this);
    ZeigeModal(einstellungen);
}

void CFemBerechnungDlg::OnEinstellungenNichtlinear()
{
    CNichtlinearDlg einstellungen(this);
    ZeigeModal(einstellungen);
}

void CFemBerechnungDlg::reject()
{
    // Never in the middle of a run.
    if (m_Laeuft)
        return;
    Plattform().ProzessBeenden(0);
    // Only reached when the platform records the end instead of ending (tests).
    QDialog::reject();
}

} // namespace dravofenster
