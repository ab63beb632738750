/*
 * Builds the shell's dialogs in code and checks typed input before handing it over. A constructor
 * creates the numbered controls, fills them and connects trees and extra buttons to handlers.
 * Where a name or path is typed, accept() returns early on a refused value and copies the texts
 * into the public members just before QDialog::accept(), so a caller reads those members after an
 * accepted result. The position tree instead reports each choice through a callback, which also
 * learns whether the tree is to close.
 */
#include "Dialoge.h"

#include "Befehle.h"
#include "Dialoghaken.h"
#include "Dialoghilfen.h"
#include "Dialograster.h"
#include "FolderBrowser.h"
#include "Laufwerksbaum.h"
#include "Namenspruefung.h"
#include "Ordnerkette.h"
#include "Plattform.h"
#include "Qtexte.h"
#include "Shellzustand.h"
#include "Zustandsdateien.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zelfenster {

namespace {

QLineEdit* Feld(QWidget* eltern, int id)
{
    auto* f = new QLineEdit(eltern);
    Nummer(f, id);
    return f;
}

// Strips closing slashes but stops at one character, so the root survives: "/daten//" becomes
// "/daten", while "/" stays "/". An empty string passes through because the size test comes before
// back().
std::string OhneSchraegstrich(std::string p)
{
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

} // namespace

// --- "Neue Position"

CNeuePositionDlg::CNeuePositionDlg(QWidget* eltern, const std::string& name) : QDialog(eltern), m_Name(name)
{
    setObjectName(QStringLiteral("104"));
    setWindowTitle(QStringLiteral("Neue Position"));
    auto* g = new QGridLayout(this);
    m_NameFeld = Feld(this, 1000);
    m_PfadFeld = Feld(this, 1001);
    g->addWidget(new QLabel(QStringLiteral("Position"), this), 0, 0);
    g->addWidget(m_NameFeld, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Datenpfad"), this), 1, 0);
    g->addWidget(m_PfadFeld, 1, 1);
    auto* waehlen = NeuerKnopf(this, 1010, "Pfad auswählen");
    g->addWidget(waehlen, 1, 2);
    connect(waehlen, &QPushButton::clicked, this, [this] { PfadAuswaehlen(); });
    OkAbbrechen(this, g);
    m_PfadFeld->setText(DateinameWieQFile(zel::DatenpfadOhne));
    m_NameFeld->setText(DateinameWieQFile(m_Name));
    ZeigeGanz(m_PfadFeld);
    ZeigeGanz(m_NameFeld);
    // Focus and selection come last, so the first keystroke replaces the preset name.
    m_NameFeld->setFocus();
    m_NameFeld->selectAll();
}

// Browses from the current data path; a result other than 1 leaves the edit as it is. The edit is
// refilled from zel::DatenpfadOhne, not from the browser's own result, so it shows the path as the
// shell holds it.
void CNeuePositionDlg::PfadAuswaehlen()
{
    CFolderBrowser wahl(zel::DatenpfadOhne, 1, parentWidget(), 2);
    if (wahl.DoModal() != 1)
        return;
    if (zel::DatenpfadGewaehlt(wahl.GetFolderPath()))
        m_PfadFeld->setText(DateinameWieQFile(zel::DatenpfadOhne));
}

// Nothing reaches the members until NeuePositionOk() has agreed; after a refusal m_Name still
// holds its former value.
void CNeuePositionDlg::accept()
{
    std::string name = P(m_NameFeld->text());
    const std::string pfad = P(m_PfadFeld->text());
    if (!zel::NeuePositionOk(name, pfad))
        return;
    m_Name = name;
    m_Pfad = pfad;
    m_NameFeld->setText(DateinameWieQFile(name));
    QDialog::accept();
}

// --- "Neuen Pfad anlegen"

CNeuerPfadDlg::CNeuerPfadDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("113"));
    setWindowTitle(QStringLiteral("Neuen Pfad anlegen"));
    auto* lay = new QVBoxLayout(this);
    m_Baum = new CDriveTreeCtrl(this);
    m_PfadFeld = Feld(this, 1000);
    lay->addWidget(m_Baum);
    lay->addWidget(m_PfadFeld);
    OkAbbrechen(this, lay);
    // the template's size: taller than wide
    resize(Dialogeinheiten(this, 186, 247));
    ZeigeGanz(m_PfadFeld);
    m_PfadFeld->installEventFilter(this);
    connect(m_Baum, &QTreeWidget::currentItemChanged, this, [this] { Auswahl(); });
    // Auswahl() is already connected and may run during the fill; the direct call afterwards sets
    // the edit even if no signal came.
    m_Baum->InitDriveTree(zel::Datenpfad);
    Auswahl();
}

void CNeuerPfadDlg::Auswahl()
{
    const std::string p = m_Baum->GetItemPath(m_Baum->currentItem());
    m_PfadFeld->setText(p.empty() ? QString() : DateinameWieQFile(OhneSchraegstrich(p)));
}

// Return or Enter in the path edit first creates the typed folder chain, and only a success leads
// on to accept(). If the creation fails, the dialog stays open. The OK button goes straight to
// accept(), which creates no folder itself.
bool CNeuerPfadDlg::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == m_PfadFeld && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            const std::string pfad = P(m_PfadFeld->text());
            // The tree's paths are shown without their closing slash, so one is added for the
            // check: "/daten/neu" is tested as "/daten/neu/".
            if (PruefeDatenpfad(pfad + "/").empty()) {
                if (zel::LegeOrdnerketteAn(pfad).erfolg)
                    accept();
            } else {
                Meldung(PruefeDatenpfad(pfad + "/"), k_Namensfehler);
            }
            // The key is consumed whatever the outcome; otherwise the dialog would go on to press
            // its default button and run accept() as well.
            return true;
        }
    }
    return QDialog::eventFilter(ziel, ereignis);
}

void CNeuerPfadDlg::accept()
{
    const std::string pfad = P(m_PfadFeld->text());
    // An empty edit would be checked as "/", so emptiness needs its own test. If the check finds
    // no error in that "/", the dialog stays open without a message.
    if (const std::string fehler = PruefeDatenpfad(pfad + "/"); !fehler.empty() || pfad.empty()) {
        if (!fehler.empty())
            Meldung(fehler, k_Namensfehler);
        return;
    }
    m_Pfad = pfad;
    QDialog::accept();
}

// --- position tree

CPositionOeffnenDlg::CPositionOeffnenDlg(QWidget* eltern, Meldeweg melde)
    : QDialog(eltern, Qt::Tool), m_Melde(std::move(melde))
{
    setObjectName(QStringLiteral("159"));
    setWindowTitle(QStringLiteral("Positionen SDIR..."));
    setModal(false);
    auto* lay = new QVBoxLayout(this);
    m_Baum = new CDriveTreeCtrl(this);
    lay->addWidget(m_Baum);
    lay->addWidget(new QLabel(QString::fromUtf8("Position durch Klick auf Verzeichnis ZOZEVAV...  auswählen!"), this));
    OkAbbrechen(this, lay);
    // the template's sizes: the tree and the window taller than wide
    m_Baum->setMinimumSize(Dialogeinheiten(this, 170, 308));
    resize(Dialogeinheiten(this, 237, 338));
    connect(m_Baum, &QTreeWidget::currentItemChanged, this, [this] { Auswahl(2); });
    connect(m_Baum, &QTreeWidget::itemDoubleClicked, this, [this] { Auswahl(1); });
}

// Stores the directory and the grundrissAn value that reject() goes back to, and rebuilds the tree
// from the current data path, so the same dialog object can be opened repeatedly.
void CPositionOeffnenDlg::Oeffne(const std::string& verzeichnis, int grundrissAn)
{
    m_VerzeichnisBeimOeffnen = verzeichnis;
    m_GrundrissBeimOeffnen = grundrissAn;
    m_LetztesEreignis = 0;
    {
        // Without the block, the tree setting its current item during the fill could run Auswahl()
        // and report a position nobody clicked.
        const QSignalBlocker sperre(m_Baum);
        m_Baum->InitDriveTree(zel::Datenpfad);
    }
    m_LetztesEreignis = 2;
    show();
}

// A folder that belongs to no position ends here and m_Gewaehlt keeps its value. Double-clicking a
// position folder that was not current reports twice: the first press changes the current item (2,
// stay open), then the double click follows (1, close).
void CPositionOeffnenDlg::Auswahl(int ereignis)
{
    m_LetztesEreignis = ereignis;
    const std::string pfad = m_Baum->GetItemPath(m_Baum->currentItem());
    if (!PositionImOrdner(pfad).gefunden)
        return;
    m_Gewaehlt = pfad;
    accept();
}

// Does not call QDialog::accept(), so the window is not hidden here; closing is left to the
// receiver of m_Melde. After a change of item (2) the last argument is false, after a double click
// (1) or a later OK (0) it is true.
void CPositionOeffnenDlg::accept()
{
    if (m_Gewaehlt.empty()) {
        m_LetztesEreignis = 0;
        return;
    }
    if (m_LetztesEreignis == 2)
        m_Melde(m_Gewaehlt, 1, false);
    else
        m_Melde(m_Gewaehlt, 1, true);
    // Back to 0 so that OK is told apart from the click before it: the click sends false and
    // leaves 0, then OK sends true for the same folder.
    m_LetztesEreignis = 0;
}

// GrundrissAn is put back before the report, so a receiver that acts at once already finds the old
// value. The second argument is 2 here and 1 in accept(), which tells the two kinds of report
// apart.
void CPositionOeffnenDlg::reject()
{
    zel::GrundrissAn = m_GrundrissBeimOeffnen;
    m_Melde(m_VerzeichnisBeimOeffnen, 2, true);
}

// --- chooser of another position

CPositionenDlg::CPositionenDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("112"));
    setWindowTitle(QStringLiteral("Positionen (ZOZEVAV...)"));
    auto* g = new QGridLayout(this);
    m_Baum = new CDriveTreeCtrl(this);
    m_AltFeld = Feld(this, 1000);
    m_NeuFeld = Feld(this, 1001);
    g->addWidget(m_Baum, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Alt"), this), 1, 0);
    g->addWidget(m_AltFeld, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Neu"), this), 2, 0);
    g->addWidget(m_NeuFeld, 2, 1);
    OkAbbrechen(this, g);
    resize(Dialogeinheiten(this, 186, 247));
    connect(m_Baum, &QTreeWidget::currentItemChanged, this, [this] { Auswahl(); });
    {
        const QSignalBlocker sperre(m_Baum);
        m_Baum->InitDriveTree(zel::Datenpfad);
    }
    Auswahl();
}

// With datenpfad "/daten/" and name "P1", m_Pfad becomes "/daten/ZOZEVAVP1/" and the proposed new
// name "P1A". No slash is inserted, so datenpfad must bring its own. A folder outside a position
// leaves the previous choice standing.
void CPositionenDlg::Auswahl()
{
    const std::string pfad = m_Baum->GetItemPath(m_Baum->currentItem());
    const SPositionsordner o = PositionImOrdner(pfad);
    if (!o.gefunden)
        return;
    m_Pfad = o.datenpfad + "ZOZEVAV" + o.name + "/";
    m_AltFeld->setText(DateinameWieQFile(o.name));
    m_NeuFeld->setText(DateinameWieQFile(o.name + "A"));
    m_NeuFeld->setFocus();
    m_NeuFeld->selectAll();
}

// The order of the checks decides which message comes first: a position folder must have been
// selected, then the old name must pass, then the new one. m_Alt and m_Neu change only after all
// three.
void CPositionenDlg::accept()
{
    const std::string alt = P(m_AltFeld->text());
    const std::string neu = P(m_NeuFeld->text());
    if (m_Pfad.empty()) {
        Meldung("Der Positionsname darf nicht leer, \".\" oder \"..\" sein.", k_Namensfehler);
        return;
    }
    if (const std::string f = PruefePositionsname(alt); !f.empty()) {
        Meldung(f, k_Namensfehler);
        return;
    }
    if (!zel::PruefeNeuenNamen(neu))
        return;
    m_Alt = alt;
    m_Neu = neu;
    QDialog::accept();
}

// --- duplicate

CPositionDuplizierenDlg::CPositionDuplizierenDlg(QWidget* eltern, const std::string& aktuell,
                                                 const std::string& neu)
    : QDialog(eltern), m_Aktuell(aktuell), m_Neu(neu)
{
    setObjectName(QStringLiteral("153"));
    setWindowTitle(QStringLiteral("Duplizieren (Kopieren) einer Position"));
    auto* g = new QGridLayout(this);
    m_AktuellFeld = Feld(this, 1000);
    m_NeuFeld = Feld(this, 1001);
    Grossbuchstaben(m_AktuellFeld);
    Grossbuchstaben(m_NeuFeld);
    g->addWidget(new QLabel(QStringLiteral("aktuelle Position"), this), 0, 0);
    g->addWidget(m_AktuellFeld, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("duplizieren als Position"), this), 1, 0);
    g->addWidget(m_NeuFeld, 1, 1);
    auto* andere = NeuerKnopf(this, 1010, "Eine andere, als die aktuelle Position, duplizieren.");
    g->addWidget(andere, 2, 0, 1, 2);
    // Closes with the result 1010 instead of Accepted, so the caller can tell this way out from OK
    // and Cancel. accept() is bypassed: nothing is checked, and m_Aktuell and m_Neu keep their
    // values.
    connect(andere, &QPushButton::clicked, this, [this] { done(1010); });
    OkAbbrechen(this, g, "&OK", "&Abbrechen");
    m_AktuellFeld->setText(DateinameWieQFile(m_Aktuell));
    m_NeuFeld->setText(DateinameWieQFile(m_Neu));
}

void CPositionDuplizierenDlg::accept()
{
    const std::string neu = P(m_NeuFeld->text());
    if (!zel::PruefeNeuenNamen(neu))
        return;
    m_Aktuell = P(m_AktuellFeld->text());
    m_Neu = neu;
    QDialog::accept();
}

// --- archived position

CArchiviertePositionDlg::CArchiviertePositionDlg(QWidget* eltern, const std::string& name)
    : QDialog(eltern), m_Name(name)
{
    setObjectName(QStringLiteral("114"));
    setWindowTitle(QStringLiteral("Archivierte Position laden"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Laden als Position"), this));
    m_Feld = Feld(this, 1000);
    lay->addWidget(m_Feld);
    OkAbbrechen(this, lay);
    m_Feld->setText(DateinameWieQFile(m_Name));
}

// m_Name is both preset and result; it changes only once the typed name has passed, so after
// Cancel it still holds the preset.
void CArchiviertePositionDlg::accept()
{
    const std::string name = P(m_Feld->text());
    if (!zel::PruefeNeuenNamen(name))
        return;
    m_Name = name;
    QDialog::accept();
}

// --- list of the copied files

CEingabeSpeichernDlg::CEingabeSpeichernDlg(QWidget* eltern, int modus, const std::vector<std::string>& zeilen)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("155"));
    setWindowTitle(modus == 1 ? QStringLiteral("Gespeicherte Dateien") : QStringLiteral("Laden"));
    auto* lay = new QVBoxLayout(this);
    auto* liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("1015"));
    ZeigeEintraegeGanz(liste);
    for (const std::string& z : zeilen)
        liste->addItem(DateinameWieQFile(z));
    lay->addWidget(liste);
    OkAbbrechen(this, lay, "&OK", "&Abbrechen");
    resize(700, 200);
}

// OkAbbrechen() would add a second button, so the single OK is created and connected by hand.
CAboutDlg::CAboutDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("100"));
    setWindowTitle(QString::fromUtf8("Info über ZELPAR"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("ZELPAR Version"), this));
    lay->addWidget(new QLabel(QString::fromUtf8("Projektverwaltung für Wandscheiben"), this));
    auto* ok = NeuerKnopf(this, 1, "OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(ok);
}

} // namespace zelfenster
