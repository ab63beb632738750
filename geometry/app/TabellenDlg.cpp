#include "TabellenDlg.h"

#include "Dialoghilfen.h"
#include "Editorgitter.h"
#include "Eingabehilfen.h"
#include "Nachrichten.h"
#include "Plattform.h"
#include "QtPlattform.h"
#include "Weltzustand.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace geofenster {

namespace {

// The table's size, headings, row numbers and the cells of the records;
// the character classes and the widest texts of the columns before the
// cells are filled.
template <typename Daten>
void FuelleTabelle(CEditorgitter& g, const Daten& d, int spalten, std::string (*kopf)(int),
                   std::string (*muster)(int), std::initializer_list<std::pair<int, int>> klassen)
{
    for (int c = 1; c < spalten; ++c) {
        ColumnCharClass[c] = 1;
        ColumnCopyTarget[c] = 0;
    }
    for (const auto& [spalte, klasse] : klassen)
        ColumnCharClass[spalte] = klasse;
    const int n = d.Anzahl();
    g.SetEditable(true);
    g.SetRowCount(n + 1);
    g.SetColumnCount(spalten);
    g.verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g.SetzeZellformat(k_Gitterzellfarbe, Qt::AlignCenter);
    for (int c = 1; c < spalten; ++c)
        g.SetzeBreitestenText(c, muster(c));
    {
        const CGridCtrl::CFuellen fuellen(g);
        for (int c = 1; c < spalten; ++c)
            g.SetItemText(0, c, kopf(c));
        for (int r = 1; r <= n; ++r) {
            g.SetItemText(r, 0, std::to_string(r));
            for (int c = 1; c < spalten; ++c)
                g.SetItemText(r, c, d.Text(r, c));
        }
    }
    g.SetzeSaetze(n);
    g.SetFocusCell(-1, -1);
    g.clearSelection();
}

std::vector<geo::STabellenzeile> Zeilen(const CEditorgitter& g)
{
    std::vector<geo::STabellenzeile> zeilen;
    const int spalten = g.GetColumnCount();
    for (int r = 1; r < g.GetRowCount(); ++r) {
        geo::STabellenzeile z{g.Satz(r), std::vector<std::string>(static_cast<std::size_t>(spalten))};
        for (int c = 1; c < spalten; ++c)
            z.text[static_cast<std::size_t>(c)] = g.GetItemText(r, c);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

void ZeigeFehler(CEditorgitter& g, const geo::STabellenfehler& f)
{
    Meldung(f.text, "Fehler", Knoepfe::Ok, Symbol::Fehler);
    if (g.IsValid(f.zeile, f.spalte) && f.zeile >= 1 && f.spalte >= 1) {
        g.SetSelectedRange(f.zeile, f.spalte, f.zeile, f.spalte);
        g.SetFocusCell(f.zeile, f.spalte);
        g.scrollTo(g.model()->index(f.zeile - 1, f.spalte - 1));
    }
    g.setFocus();
}

// The given columns at 0.8 of the grid's standard width (whole pixels).
void SchmaleSpalten(CEditorgitter& g, std::initializer_list<int> spalten)
{
    const int w = g.horizontalHeader()->defaultSectionSize();
    for (int c : spalten)
        g.setColumnWidth(c - 1, static_cast<int>(0.8 * w));
}

// Ends a cell edit in progress (its text dropped).
void BeendeZelleneditor(CEditorgitter& g)
{
    if (g.Zelleneditor())
        g.Zelleneditor()->Beende(0);
}

// The grid's rows into the table; on a refusal its message with the cell
// marked, and false.
template <typename Daten>
bool Uebernimm(CEditorgitter& g, Daten& d)
{
    BeendeZelleneditor(g);
    geo::STabellenfehler fehler;
    if (d.Uebernimm(Zeilen(g), fehler))
        return true;
    ZeigeFehler(g, fehler);
    return false;
}

// The cells of the given columns in every row set to the text.
void SetzeSpalten(CEditorgitter& g, std::initializer_list<int> spalten, const char* text)
{
    for (int r = 1; r < g.GetRowCount(); ++r)
        for (int c : spalten)
            g.SetItemText(r, c, text);
    g.viewport()->update();
}

} // namespace

// ---------------------------------------------------------------- element table

CElementeDlg::CElementeDlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(QString::fromUtf8("Elemente"));
    m_Tabelle = new CEditorgitter(this);
    m_Tabelle->setObjectName(QStringLiteral("1056"));
    auto* ok = NeuerKnopf(this, 1002, "OK");
    ok->setDefault(true);
    auto* abbrechen = NeuerKnopf(this, 2, "Abbrechen");
    connect(ok, &QPushButton::clicked, this, &CElementeDlg::OnOK);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(m_Tabelle, 1);
    zeile->addLayout(knoepfe);
    resize(750, 650);

    m_Daten.Oeffne();
    FuelleTabelle(*m_Tabelle, m_Daten, geo::Elementspalten, &geo::Elementkopf, &geo::Elementmuster,
                  {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 2}});
    SchmaleSpalten(*m_Tabelle, {1, 2, 3, 4});
}

QPushButton* CElementeDlg::Knopf(int id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

void CElementeDlg::OnOK()
{
    if (!Uebernimm(*m_Tabelle, m_Daten))
        return;
    accept();
}

// ---------------------------------------------------------------- node table

CKnotenDlg::CKnotenDlg(QObject* ansicht, QWidget* eltern) : QDialog(eltern, Qt::Tool), m_Ansicht(ansicht)
{
    setWindowTitle(QString::fromUtf8("Knoten"));
    setModal(false);
    m_Tabelle = new CEditorgitter(this);
    m_Tabelle->setObjectName(QStringLiteral("1056"));
    auto* ok = NeuerKnopf(this, 1002, "OK");
    ok->setDefault(true);
    auto* abbrechen = NeuerKnopf(this, 2, "Abbrechen");
    auto* lager = NeuerKnopf(this, 1075, "Lager löschen");
    auto* federn = NeuerKnopf(this, 1076, "Federn löschen");
    connect(ok, &QPushButton::clicked, this, &CKnotenDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CKnotenDlg::reject);
    connect(lager, &QPushButton::clicked, this, &CKnotenDlg::OnLagerLoeschen);
    connect(federn, &QPushButton::clicked, this, &CKnotenDlg::OnFedernLoeschen);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    knoepfe->addSpacing(60);
    knoepfe->addWidget(lager);
    knoepfe->addWidget(federn);
    knoepfe->addStretch();
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(m_Tabelle, 1);
    zeile->addLayout(knoepfe);
    resize(720, 500);
}

QPushButton* CKnotenDlg::Knopf(int id) const
{
    return findChild<QPushButton*>(QString::number(id));
}

void CKnotenDlg::Oeffne()
{
    if (m_Daten.Geoeffnet == 1 || isVisible())
        return;
    OnInitDialog();
    show();
    raise();
}

void CKnotenDlg::OnInitDialog()
{
    m_Daten.Oeffne();
    FuelleTabelle(*m_Tabelle, m_Daten, geo::Knotenspalten, &geo::Knotenkopf, &geo::Knotenmuster, {{3, 3}, {4, 3}});
    // the widths once per run: what the user changed stays
    if (!m_BreitenGesetzt) {
        SchmaleSpalten(*m_Tabelle, {3, 4});
        m_BreitenGesetzt = true;
    }
    m_Daten.Geoeffnet = 1;
}

void CKnotenDlg::OnLagerLoeschen()
{
    BeendeZelleneditor(*m_Tabelle);
    m_Daten.LoescheLager();
    SetzeSpalten(*m_Tabelle, {3, 4}, "0");
}

void CKnotenDlg::OnFedernLoeschen()
{
    BeendeZelleneditor(*m_Tabelle);
    m_Daten.LoescheFedern();
    SetzeSpalten(*m_Tabelle, {5, 6}, "0.00");
}

void CKnotenDlg::accept()
{
    if (m_Daten.Geoeffnet != 1)
        return;
    if (!Uebernimm(*m_Tabelle, m_Daten))
        return;
    m_Daten.Geoeffnet = 0;
    PosteNachricht(m_Ansicht, WM_KNOTEN_ENDE, 1);
}

void CKnotenDlg::reject()
{
    if (m_Daten.Geoeffnet != 1)
        return;
    m_Daten.Geoeffnet = 0;
    PosteNachricht(m_Ansicht, WM_KNOTEN_ENDE, 2);
}

void CKnotenDlg::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    reject();
}

} // namespace geofenster
