#include "FemBerechnungDlg.h"

#include "Berechnungsstart.h"
#include "Dateinamen.h"
#include "Dialoghaken.h"
#include "Eingabehilfen.h"
#include "Laufzustand.h"
#include "NetzverfeinerungDlg.h"
#include "NichtlinearDlg.h"
#include "QtDateinamen.h"
#include "Rechenlauf.h"

#include <QCheckBox>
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
#include <cstdio>
#include <optional>
#include <string>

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
// text.
class CStatuszeile final : public QLabel {
public:
    explicit CStatuszeile(QWidget* eltern) : QLabel(eltern)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setTextFormat(Qt::PlainText);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override
    {
        const int rand = 2 * (frameWidth() + margin()) + 4;
        return {std::max(minimumWidth(), 60), fontMetrics().height() + rand};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        drawFrame(&maler);
        const QRect flaeche = contentsRect().adjusted(margin() + 2, margin(), -margin() - 2, -margin());
        const QString ganz = text();
        const QString gezeigt =
            fontMetrics().elidedText(ganz, Qt::ElideRight, flaeche.width(), Qt::TextExpandTabs);
        maler.drawText(flaeche, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, gezeigt);
        const QString tipp = gezeigt == ganz ? QString() : ganz;
        if (toolTip() != tipp)
            setToolTip(tipp);
    }
};

QLabel* Statusfeld(QWidget* eltern, const char* name)
{
    return Benannt(new CStatuszeile(eltern), name);
}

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
    setFont(Dialogschrift("MS Sans Serif", 8));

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

    m_Status = Statusfeld(this, "status");
    m_RechterStatus = Statusfeld(this, "rechterStatus");
    // wide enough for the longest elapsed-time text
    m_RechterStatus->setMinimumWidth(
        m_RechterStatus->fontMetrics().horizontalAdvance(
            QString::fromUtf8("Die Berechnung dauerte weniger als 1 Sekunde.")) +
        16);
    m_Fortschritt = Benannt(new QProgressBar(this), "fortschritt");

    m_Start = Benannt(new QPushButton(QString::fromUtf8("&Start der Berechnung"), this), "start");
    m_Start->setDefault(true);
    m_Ende = Benannt(new QPushButton(QString::fromUtf8("&Ende"), this), "ende");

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

void CFemBerechnungDlg::OnStartDerBerechnung()
{
    if (m_Laeuft)
        return;
    m_Laeuft = true;
    // Disabling the focused button would hand the focus to "&Ende", which
    // Return would then press; it comes back to the start button afterwards.
    const bool startHatteFokus = m_Start->hasFocus();
    m_Start->setEnabled(false);

    SBerechnungsoptionen optionen;
    optionen.verzeichnis = TextAlsDateiname(m_Datenpfad->text());
    optionen.lastfall = static_cast<std::int16_t>(m_Lastfall->text().toInt());
    optionen.elementart = m_Nichtkonform->isChecked() ? 2 : 1;
    optionen.hAdaption = m_HAdaption->isChecked();
    optionen.nichtlinear = m_Nichtlinear->isChecked();

    m_Fortschrittsanzeige->SetzeBereich(0, 100);
    m_Fortschrittsanzeige->SetzePosition(0);
    if (StarteBerechnung(optionen, *m_Statusanzeige, m_Fortschrittsanzeige.get())) {
        // The solver moves the bar only while it substitutes back; a system of
        // one equation or none leaves it short of its end.
        m_Fortschrittsanzeige->SetzeBereich(0, 100);
        m_Fortschrittsanzeige->SetzePosition(100);
    }
    // The end of every run on standard output as well, for scripts.
    QString zeit = m_RechterStatus->text();
    zeit.replace(QLatin1Char('\t'), QLatin1Char(' '));
    std::printf("Status: %s\nZeit: %s\n", m_Status->text().toUtf8().constData(), zeit.toUtf8().constData());
    std::fflush(stdout);

    m_Start->setEnabled(true);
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
    Plattform().ProzessBeenden(0);
    // Only reached when the platform records the end instead of ending (tests).
    QDialog::reject();
}
