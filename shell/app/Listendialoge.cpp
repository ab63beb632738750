/*
 * Builds three dialogs around a list widget: log lines that start a program, result texts to show,
 * print or delete, and plots to view, plot or delete. The dialogs hold the selection and ask the
 * questions; reading, printing and deleting is left to other functions, which get entries, list
 * numbers or row indices. Text and plot entries are kept in code page 1252 and converted for
 * display. The texts dialog keeps its entries beside the rows, while the plots dialog reads them
 * back from its sorted rows, so an index must be taken from the matching order.
 */
#include "Listendialoge.h"

#include "Dialoghaken.h"
#include "Dialoghilfen.h"
#include "Dialograster.h"
#include "Einstellungsdialoge.h"
#include "Kodierung.h"
#include "Listen.h"
#include "Plattform.h"
#include "QtPlattform.h"
#include "Qtexte.h"
#include "Starts.h"
#include "Textdruck.h"
#include "Textdruckdialoge.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelfenster {

namespace {

// Appends to the layout, so the order of the calls is the order of the buttons from top to bottom.
QPushButton* Knopf(QDialog* d, QVBoxLayout* lay, int id, const char* text)
{
    auto* k = NeuerKnopf(d, id, text);
    lay->addWidget(k);
    return k;
}

QListWidget* NeueListe(QDialog* d)
{
    auto* l = new QListWidget(d);
    l->setObjectName(QStringLiteral("1015"));
    ZeigeEintraegeGanz(l);
    return l;
}

// The menu bar creates and owns the action; the dialog only gets it in its own action list as
// well.
QAction* Menuebefehl(QMenuBar* leiste, QDialog* d, int id, const char* text)
{
    auto* a = leiste->addAction(T(text));
    Nummer(a, id);
    d->addAction(a);
    return a;
}

bool IstTaste(QEvent* e, int taste)
{
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == taste;
}

// The rows of the list that are selected, top to bottom.
std::vector<int> Markierte(const QListWidget* liste)
{
    // Asking row by row guarantees ascending indices, which selectedItems() does not promise.
    std::vector<int> a;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected())
            a.push_back(i);
    return a;
}

// The list shows the entries (bytes in code page 1252), the rows named by
// markiert selected.
void ZeigeEintraege(QListWidget* liste, const std::vector<std::string>& eintraege,
                    const std::vector<int>& markiert = {})
{
    liste->clear();
    for (const std::string& e : eintraege)
        liste->addItem(QString::fromStdString(Cp1252ZuUtf8(e)));
    // Selected only after the last row is in: a list that sorts itself may still move rows while
    // it is being filled, and clear() has dropped the earlier selection.
    for (int i : markiert)
        liste->item(i)->setSelected(true);
}

} // namespace

// --- "Protokoll" (158)

CProtokollDlg::CProtokollDlg(QWidget* eltern) : QDialog(eltern), m_Liste(NeueListe(this))
{
    setObjectName(QStringLiteral("158"));
    setWindowTitle(T("Protokoll"));
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(m_Liste, 1);
    auto* rechts = OkAbbrechenSpalte(this);
    rechts->addWidget(new QLabel(T("Doppelklick\nschaltet zu LF,\nzu Satz, etc."), this));
    rechts->addStretch();
    lay->addLayout(rechts);
    // Taken as UTF-8 without the code page conversion of the other two lists, so OnDoppelklick
    // hands back the same text that was read here.
    for (const std::string& z : zel::Protokollzeilen())
        m_Liste->addItem(QString::fromStdString(z));
    connect(m_Liste, &QListWidget::itemDoubleClicked, this, [this] { OnDoppelklick(); });
    resize(640, 480);
}

void CProtokollDlg::OnDoppelklick()
{
    QListWidgetItem* e = m_Liste->currentItem();
    // With multiple clicks or an empty list there may be no current row, or one that is not
    // selected; neither starts anything. A line for which StartAusProtokollzeile yields no command
    // is ignored too.
    if (!e || !e->isSelected())
        return;
    if (const auto befehl = zel::StartAusProtokollzeile(e->text().toStdString()))
        zel::StarteProgramm(*befehl);
}

// --- "Texte" (135)

CTexteDlg::CTexteDlg(QWidget* eltern) : QDialog(eltern), m_Liste(NeueListe(this))
{
    setObjectName(QStringLiteral("135"));
    setWindowTitle(T("Texte"));
    auto* lay = new QHBoxLayout(this);
    auto* menue = new QMenuBar(this);
    lay->setMenuBar(menue);
    connect(Menuebefehl(menue, this, 32775, "&Drucker"), &QAction::triggered, this, [this] {
        CTextdruckDlg d(this);
        ZeigeModal(d);
    });
    connect(Menuebefehl(menue, this, 32778, "&Kopfzeilen"), &QAction::triggered, this, [this] {
        CKopfzeilenDlg d(this);
        ZeigeModal(d);
    });
    m_Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SetzeEigeneSchrift(m_Liste, Festbreitschrift(9));
    // The dialog sees the list's keys before the list does, which eventFilter needs for Delete and
    // Enter.
    m_Liste->installEventFilter(this);
    lay->addWidget(m_Liste, 1);
    auto* rechts = OkAbbrechenSpalte(this, "&OK", "&Abbrechen");
    connect(Knopf(this, rechts, 1010, "&Drucken"), &QPushButton::clicked, this, [this] { OnDrucken(); });
    connect(Knopf(this, rechts, 1011, "&Formulardruck"), &QPushButton::clicked, this, [this] { OnFormulardruck(); });
    connect(Knopf(this, rechts, 1012, "In Datei Drucken"), &QPushButton::clicked, this, [this] { OnInDateiDrucken(); });
    connect(Knopf(this, rechts, 1013, "&Löschen"), &QPushButton::clicked, this, [this] { OnLoeschen(); });
    rechts->addStretch();
    lay->addLayout(rechts);
    connect(m_Liste, &QListWidget::itemDoubleClicked, this, [this] { OnAnzeigen(); });
    // Row i of the list shows m_Eintraege[i], with the heading at index 0. The list is not sorted,
    // so this match holds as long as both are refilled together.
    m_Eintraege.push_back(zel::k_TexteKopf);
    for (const std::string& e : zel::LeseTexteliste())
        m_Eintraege.push_back(e);
    ZeigeEintraege(m_Liste, m_Eintraege);
    resize(760, 420);
}

bool CTexteDlg::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Returning true consumes Delete; Enter below is passed on after the text has been started.
    if (objekt == m_Liste && IstTaste(ereignis, Qt::Key_Delete)) {
        OnLoeschen();
        return true;
    }
    if (objekt == m_Liste && (IstTaste(ereignis, Qt::Key_Return) || IstTaste(ereignis, Qt::Key_Enter)))
        OnAnzeigen();  // and on to the default button, which closes the dialog
    return QDialog::eventFilter(objekt, ereignis);
}

void CTexteDlg::OnAnzeigen()
{
    const int i = m_Liste->currentRow();
    // currentRow() is -1 when the list has no current row.
    if (i < 0 || i >= static_cast<int>(m_Eintraege.size()))
        return;
    zel::StarteProgramm(zel::BefehlTextanzeige(zel::Listendatei(m_Eintraege[i])));
    // Takes the shown row out of the selection, so that a later print or delete does not include
    // it just because it was viewed.
    m_Liste->item(i)->setSelected(false);
}

// Turns the selected rows into list numbers in row order; without a selection the result is empty.
std::vector<int> CTexteDlg::Listennummern() const
{
    std::vector<int> n;
    for (int i : Markierte(m_Liste))
        n.push_back(zel::Listennummer(m_Eintraege[static_cast<std::size_t>(i)]));
    return n;
}

// The selection is read only once the page numbering dialog has been accepted. It is cleared in
// either case, so a cancelled print also leaves no row selected.
void CTexteDlg::OnDrucken()
{
    CSeitennumerierungDlg d(this);
    if (ZeigeModal(d) == QDialog::Accepted)
        DruckeErgebnisdateien(this, Listennummern());
    m_Liste->clearSelection();
}

void CTexteDlg::OnInDateiDrucken()
{
    CInDateiDruckenDlg d(this);
    if (ZeigeModal(d) == QDialog::Accepted)
        zel::DruckeInDatei(Listennummern(), d.Name());
    m_Liste->clearSelection();
}

void CTexteDlg::OnFormulardruck()
{
    // The rows are noted before the dialog opens, and one program is started for each of them,
    // from top to bottom.
    const std::vector<int> a = Markierte(m_Liste);
    CFormulardruckDlg d(this);
    if (ZeigeModal(d) == QDialog::Accepted)
        for (int i : a)
            zel::StarteProgramm(zel::BefehlFormulardruck(zel::Listendatei(m_Eintraege[static_cast<std::size_t>(i)])));
    m_Liste->clearSelection();
}

void CTexteDlg::OnLoeschen()
{
    const std::vector<int> a = Markierte(m_Liste);
    if (a.empty())
        return;
    if (Meldung(a.size() == 1 ? "Soll die Datei gelöscht werden?" : "Sollen die Dateien gelöscht werden?", " ",
                Knoepfe::JaNein, Symbol::Frage) != Antwort::Ja) {
        m_Liste->clearSelection();
        return;
    }
    // the heading (row 0) is no line of DATEIEN and never goes
    std::vector<std::string> dateien(m_Eintraege.begin() + 1, m_Eintraege.end());
    // Rows count the heading, dateien does not: selected rows 0, 2 and 3 become the indices 1 and
    // 2, and row 0 drops out.
    std::vector<int> wahl;
    for (int i : a)
        if (i >= 1)
            wahl.push_back(i - 1);
    std::vector<int> geblieben = zel::LoescheListen(dateien, wahl);
    // Keeps just the heading and puts behind it what LoescheListen has left in dateien.
    m_Eintraege.resize(1);
    m_Eintraege.insert(m_Eintraege.end(), dateien.begin(), dateien.end());
    // Back from indices in dateien to rows: an entry at index 1 that was not deleted stands in row
    // 2 and is selected again there.
    for (int& i : geblieben)
        ++i;
    ZeigeEintraege(m_Liste, m_Eintraege, geblieben);
}

// --- "Erstellte  Plots" (138)

CErstelltePlotsDlg::CErstelltePlotsDlg(QWidget* eltern, const std::string& listendatei)
    : QDialog(eltern), m_Liste(NeueListe(this)), m_Listendatei(listendatei)
{
    setObjectName(QStringLiteral("138"));
    setWindowTitle(T("Erstellte  Plots"));
    auto* lay = new QHBoxLayout(this);
    auto* menue = new QMenuBar(this);
    lay->setMenuBar(menue);
    connect(Menuebefehl(menue, this, 32789, "&Betrachten"), &QAction::triggered, this, [this] { OnBetrachten(); });
    connect(Menuebefehl(menue, this, 32790, "&Plotten"), &QAction::triggered, this, [this] { OnPlotten(); });
    connect(Menuebefehl(menue, this, 32791, "&Löschen"), &QAction::triggered, this, [this] { OnLoeschen(); });
    m_Liste->setSelectionMode(QAbstractItemView::MultiSelection);
    // The rows may stand in another order than the entries of the list file, so a row number must
    // not be used as an index into what LesePlotliste returned.
    m_Liste->setSortingEnabled(true);
    m_Liste->installEventFilter(this);
    lay->addWidget(m_Liste, 1);
    auto* rechts = OkAbbrechenSpalte(this, "&OK", "&Abbrechen");
    rechts->addStretch();
    lay->addLayout(rechts);
    connect(m_Liste, &QListWidget::itemDoubleClicked, this, [this] { OnBetrachten(); });
    ZeigeEintraege(m_Liste, zel::LesePlotliste(m_Listendatei));
    resize(520, 380);
}

// Reads the entries in the order shown and converts them back to code page 1252, so that index i
// belongs to row i.
std::vector<std::string> CErstelltePlotsDlg::Eintraege() const
{
    std::vector<std::string> e;
    for (int i = 0; i < m_Liste->count(); ++i)
        e.push_back(Utf8ZuCp1252(m_Liste->item(i)->text().toStdString()));
    return e;
}

bool CErstelltePlotsDlg::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_Liste && IstTaste(ereignis, Qt::Key_Delete)) {
        OnLoeschen();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Works on the current row, not on the whole selection, and deselects it afterwards so that
// viewing a plot does not mark it for plotting or deletion.
void CErstelltePlotsDlg::OnBetrachten()
{
    const int i = m_Liste->currentRow();
    if (i < 0)
        return;
    zel::BetrachtePlot(Utf8ZuCp1252(m_Liste->item(i)->text().toStdString()));
    m_Liste->item(i)->setSelected(false);
}

void CErstelltePlotsDlg::OnPlotten()
{
    // Taken in row order, so the row numbers from Markierte can index it directly. The selection
    // stays as it is after plotting.
    const std::vector<std::string> alle = Eintraege();
    std::vector<std::string> gewaehlt;
    for (int i : Markierte(m_Liste))
        gewaehlt.push_back(alle[i]);
    zel::PlottePlots(gewaehlt);
}

void CErstelltePlotsDlg::OnLoeschen()
{
    const std::vector<int> a = Markierte(m_Liste);
    if (a.empty())
        return;
    if (Meldung(a.size() == 1 ? "Soll der Plot gelöscht werden?" : "Sollen die Plots gelöscht werden?", " ",
                Knoepfe::JaNein, Symbol::Frage) != Antwort::Ja)
        return;
    // The indices in a were taken before the question; they still fit because the modal question
    // leaves the rows alone and Eintraege() returns them in the same order. There is no heading
    // here, so no shift by one is needed.
    std::vector<std::string> e = Eintraege();
    const std::vector<int> geblieben = zel::LoeschePlots(e, a);
    // The entries left come from a sorted list and keep their places when they are inserted again,
    // so the indices in geblieben select the right rows.
    ZeigeEintraege(m_Liste, e, geblieben);
}

} // namespace zelfenster
