/*
 * Builds the dialogs that reset a position and that show or edit its load cases, stress-point sets
 * and reinforcement angles in a grid. The grid dialogs share one base class, which creates the
 * grid, while each constructor places it in a layout, reads the position's records, calls
 * RichteGitterEin and then fills rows from 1 on. Where a dialog takes input back, its accept()
 * collects the cells as text, hands them to zel and stays open if zel refuses them. Records read
 * from files live at file scope, and the character classes of the columns are shared by the grids,
 * so each set-up writes them anew.
 */
#include "Positionsdialoge.h"

#include "Berechnungsliste.h"
#include "Dialoghilfen.h"
#include "Gitterzellen.h"
#include "GridCtrl.h"
#include "Qtexte.h"
#include "Shellzustand.h"
#include "Tastencodes.h"
#include "Weltzustand.h"
#include "Zuruecksetzen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zelfenster {

namespace {

// OK (1, default) and Abbrechen (2) in a column.
QVBoxLayout* Knoepfe(QDialog* d, const char* ok = "OK", const char* abbrechen = "Abbrechen")
{
    auto* okKnopf = NeuerKnopf(d, 1, ok);
    okKnopf->setDefault(true);
    auto* ab = NeuerKnopf(d, 2, abbrechen);
    // accept is virtual, so this connection reaches the accept() of the dialog at hand, which may
    // do its work first or refuse to close.
    QObject::connect(okKnopf, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(ab, &QPushButton::clicked, d, &QDialog::reject);
    auto* spalte = new QVBoxLayout;
    spalte->addWidget(okKnopf);
    spalte->addWidget(ab);
    return spalte;
}

// The widest texts of the grids' columns: load-case numbers of the list,
// lists of n sets of stress points (numbers 0 to 9, "%i" then ", %i"),
// angles in degrees with two decimals, a turn either way.
std::string Lastfallnummer()
{
    return BreitesteGanzzahl(Lastfallverzeichnis::MaxLastfaelle);
}

// Joins n one-digit numbers as sample text for a column width: 3 gives "1, 2, 3". The remainder
// keeps every number to one digit, so a tenth would appear as 0 and not as 10.
std::string Satzliste(int n)
{
    std::string liste;
    for (int i = 1; i <= n; ++i)
        liste += (i > 1 ? ", " : "") + std::to_string(i % 10);
    return liste;
}

std::string Winkel()
{
    return BreitesteFestkommazahl(360.0, 2);
}

// These outlive the dialogs. The users of LeseDiary on them ignore its result, so after a failed
// read the grid is filled from whatever stands here.
Lastfallverzeichnis s_ProtokollDiary;
Lastfallverzeichnis s_BatchDiary;

} // namespace

void GitterdialogeZuruecksetzen()
{
    // The angles of dialog 152 need no reset here: it fills its grid only after both of its files
    // were read in the same constructor.
    s_ProtokollDiary = Lastfallverzeichnis{};
    s_BatchDiary = Lastfallverzeichnis{};
}

// --- "Zurücksetzen der Position" (142)

CPositionZuruecksetzenDlg::CPositionZuruecksetzenDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("142"));
    setWindowTitle(T("Zurücksetzen der Position ") + QString::fromStdString(zel::PositionName));
    auto* lay = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(T("Die Eingabe bleibt erhalten. Aber alle Ergebnisse werden gelöscht. "), this));
    auto* box = new QCheckBox(T("Auch die Dateien D3, D4, ... (Textdateien mit den Ergebnissen) löschen."), this);
    // accept() finds the box by this name and uses the result without a check, so both places must
    // change together.
    box->setObjectName(QStringLiteral("1023"));
    // Set from the start: confirming without touching the box deletes the text files too.
    box->setChecked(true);
    links->addWidget(box);
    lay->addLayout(links, 1);
    lay->addLayout(Knoepfe(this));
}

void CPositionZuruecksetzenDlg::accept()
{
    // The reset runs before the dialog closes and takes the state the box has at that moment.
    zel::SetzePositionZurueck(findChild<QCheckBox*>(QStringLiteral("1023"))->isChecked());
    QDialog::accept();
}

// --- the shell's grid dialogs

CShellGitterDlg::CShellGitterDlg(QWidget* eltern, bool enterEditiert)
    : QDialog(eltern), m_Gitter(new CGridCtrl(this)), m_EnterEditiert(enterEditiert)
{
    // The grid belongs to the dialog but is in no layout yet; the derived constructors add it to
    // theirs.
    m_Gitter->setObjectName(QStringLiteral("1014"));
    m_Gitter->SetEditable(true);
    m_Gitter->SetzeZellformat(k_Gitterzellfarbe, Qt::AlignCenter);
}

// Both counts include the header, so 100 rows leave 99 for data. The counts are set first because
// the widths, texts and cells written afterwards need existing rows and columns.
void CShellGitterDlg::RichteGitterEin(int zeilen, int spalten, std::initializer_list<double> breiten,
                                      std::initializer_list<const char*> koepfe,
                                      std::initializer_list<std::string> breiteste, bool zeilennummern)
{
    m_Gitter->SetRowCount(zeilen);
    m_Gitter->SetColumnCount(spalten);
    const int w = m_Gitter->horizontalHeader()->defaultSectionSize();
    int c = 0;
    for (double f : breiten) {
        if (f > 0) {
            // The factor scales the header's default width. With a default of 100, {0.5, 0, 2, 2}
            // gives the row header 50, leaves column 1 as it is and sets columns 2 and 3 to 200.
            // The table does not count the row header as a column, hence c - 1.
            const int b = static_cast<int>(std::lround(w * f));
            if (c == 0)
                m_Gitter->verticalHeader()->setFixedWidth(b);
            else if (c < spalten)
                m_Gitter->setColumnWidth(c - 1, b);
        }
        ++c;
    }
    // The arrays are global and of fixed size, so the loop stops at MaxGitterspalten as well.
    // Column 0 holds the row numbers and is left out.
    for (int s = 1; s < spalten && s < MaxGitterspalten; ++s) {
        ColumnCharClass[s] = 1;
        ColumnCopyTarget[s] = 0;
    }
    // the columns as wide as their widest values; the grid asks the dialog
    // for their width
    c = 1;
    for (const std::string& b : breiteste)
        m_Gitter->SetzeBreitestenText(c++, b);
    // The lists start at column 1, as column 0 has no heading; row 0 is the heading row.
    c = 1;
    for (const char* k : koepfe)
        m_Gitter->SetItemText(0, c++, k);
    // the cells centred in the grid's cell format, the row numbers to the right
    m_Gitter->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Writing empty texts also clears whatever the data cells held before.
    for (int r = 1; r < zeilen; ++r) {
        if (zeilennummern)
            m_Gitter->SetItemText(r, 0, std::to_string(r));
        for (int s = 1; s < spalten; ++s)
            m_Gitter->SetItemText(r, s, "");
    }
}

void CShellGitterDlg::keyPressEvent(QKeyEvent* ereignis)
{
    const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // The focus must be on the grid itself: while a cell's editor or a button has it, Enter takes
    // its ordinary way.
    if (enter && m_EnterEditiert && focusWidget() == m_Gitter && m_Gitter->FokusGueltig()) {
        const CCellID f = m_Gitter->GetFocusCell();
        m_Gitter->SetFocusCell(f.row, f.col);
        m_Gitter->EditCell(f.row, f.col, VK_UP);
        // Returning here keeps the key from QDialog, which would press the default button and
        // confirm the dialog.
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

// --- "Protokoll" (140)

CSatzprotokollDlg::CSatzprotokollDlg(QWidget* eltern) : CShellGitterDlg(eltern, false)
{
    setObjectName(QStringLiteral("140"));
    setWindowTitle(T("Protokoll"));
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(m_Gitter, 1);
    lay->addLayout(Knoepfe(this));
    zel::LeseDiary(s_ProtokollDiary);
    RichteGitterEin(100, 4, {0.5, 0, 2, 2}, {"LF", "Eingegebene Sätze", "Berechnete Sätze"},
                    {Lastfallnummer(), Satzliste(9), Satzliste(9)}, false);
    // Must follow RichteGitterEin, which puts every column back to class 1.
    ColumnCharClass[1] = 3;
    int r = 1;
    for (const auto& z : zel::Satzprotokoll(s_ProtokollDiary)) {
        // Lines beyond the 99 data rows are not shown.
        if (r >= m_Gitter->GetRowCount())
            break;
        m_Gitter->SetItemText(r, 1, z.lastfall);
        m_Gitter->SetItemText(r, 2, z.eingegeben);
        m_Gitter->SetItemText(r, 3, z.berechnet);
        ++r;
    }
    m_Gitter->SetFocusCell(1, 1);
    resize(560, 420);
}

// --- "Winkel der Bewehrung in den einzelnen Sätzen von Spannungspunkten" (152)

namespace {
// Filled by the constructor of dialog 152 and replaced in its accept() only once the new angles
// have been taken over.
zel::Strbib s_Strbib{};
}

CBewehrungswinkelDlg::CBewehrungswinkelDlg(QWidget* eltern) : CShellGitterDlg(eltern, true)
{
    setObjectName(QStringLiteral("152"));
    setWindowTitle(T("Winkel der Bewehrung in den einzelnen Sätzen von Spannungspunkten"));
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(m_Gitter, 1);
    lay->addLayout(Knoepfe(this));
    Lastfallverzeichnis diary;
    // The second file is read only if the first was, so at most one missing path is passed on. The
    // constructor runs on in either case, and m_DateienDa then keeps the grid empty and accept()
    // from writing.
    if (!zel::LeseDiary(diary)) {
        m_DateienDa = false;
        zel::BeendeWegenFehlenderDatei(zel::DiaryPfad());
    } else if (!zel::LeseStrbib(s_Strbib)) {
        m_DateienDa = false;
        zel::BeendeWegenFehlenderDatei(zel::StrbibPfad());
    }
    RichteGitterEin(10, 4, {0.5, 0, 3, 3},
                    {"Satz", "Winkel zwischen as-x und der x-Achse", "Winkel zwischen as-x und as-y"},
                    {BreitesteGanzzahl(9), Winkel(), Winkel()}, true);
    if (m_DateienDa) {
        int r = 1;
        // Winkelzeilen is given the number of data rows, 10 - 1 = 9; the loop relies on that limit
        // and has no check of its own.
        for (const auto& z : zel::Winkelzeilen(diary, s_Strbib, m_Gitter->GetRowCount() - 1)) {
            m_Gitter->SetItemText(r, 1, z.satz);
            m_Gitter->SetItemText(r, 2, z.winkel1);
            m_Gitter->SetItemText(r, 3, z.winkel2);
            ++r;
        }
    }
    m_Gitter->SetFocusCell(1, 1);
    resize(760, 360);
}

void CBewehrungswinkelDlg::accept()
{
    // Without the files there is nothing to take over, so OK merely closes the dialog.
    if (!m_DateienDa) {
        QDialog::accept();
        return;
    }
    std::vector<zel::SWinkelzeile> zeilen;
    for (int r = 1; r < m_Gitter->GetRowCount(); ++r)
        zeilen.push_back({m_Gitter->GetItemText(r, 1), m_Gitter->GetItemText(r, 2), m_Gitter->GetItemText(r, 3)});
    // The angles go into a copy. If they are refused, the records read from the file stay
    // unchanged and the dialog stays open with the user's input.
    zel::Strbib neu = s_Strbib;
    if (!zel::UebernimmWinkel(zeilen, neu))
        return;
    s_Strbib = neu;
    QDialog::accept();
    zel::SchreibeStrbib(s_Strbib);
}

// --- "Liste der Lastfälle und Sätze" (134)

CListeLastfaelleSaetzeDlg::CListeLastfaelleSaetzeDlg(QWidget* eltern) : CShellGitterDlg(eltern, true)
{
    setObjectName(QStringLiteral("134"));
    setWindowTitle(T("Liste der Lastfälle und Sätze"));
    auto* lay = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(T("LF             Sätze von Spannungspunkten"), this));
    links->addWidget(m_Gitter, 1);
    lay->addLayout(links, 1);
    auto* rechts = Knoepfe(this, "&Start der Berechnung", "&Abbrechen");
    auto* gruppe = new QButtonGroup(this);
    // The id serves twice: as the group's id for the click handler and as the object name by which
    // Fuelle finds the button.
    for (const auto& [id, text] : {std::pair{1003, "Alle LF"}, std::pair{1004, "Noch zu berechnende LF"}}) {
        auto* r = new QRadioButton(T(text), this);
        Nummer(r, id);
        gruppe->addButton(r, id);
        rechts->addWidget(r);
    }
    auto* hinweis = new QLabel(T("Zum Editieren den Text mit der Maus markieren oder den Text bei gedrückter "
                                 "Shift-Taste mit den Cursor-Tasten markieren und dann mit den folgenden "
                                 "Befehlen bearbeiten:\n\nStrg + C = Copy\nStrg + V = Paste\nStrg + X = Delete"),
                               this);
    // a long text in a narrow column: broken into lines, as in its template
    hinweis->setWordWrap(true);
    hinweis->setMinimumWidth(Dialogeinheiten(this, 90, 0).width());
    rechts->addWidget(hinweis);
    rechts->addWidget(new QLabel(T("Strg + I = Z. einf.\nStrg + L = Z. löschen"), this));
    rechts->addStretch();
    lay->addLayout(rechts);
    // idClicked comes only from a click, so the setChecked in Fuelle does not start another
    // filling.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int id) {
        m_Auswahl = id == 1003 ? 0 : 1;
        Fuelle();
    });
    // Needs the radio buttons, so it comes after their creation. m_Auswahl starts at 1, which
    // shows the load cases still to be computed.
    Fuelle();
    resize(640, 480);
}

// Reads the DIARY again and rebuilds the grid for the current choice. Changing the choice
// therefore discards what was typed into the cells.
void CListeLastfaelleSaetzeDlg::Fuelle()
{
    m_Gitter->SetRowCount(0);
    m_Gitter->SetColumnCount(0);
    zel::LeseDiary(s_BatchDiary);
    RichteGitterEin(100, 3, {0.5, 0, 3}, {"LF", "Sätze"}, {Lastfallnummer(), Satzliste(zel::MaxBatchsaetze)}, true);
    ColumnCharClass[1] = 3;
    int r = 1;
    for (const auto& z : zel::Batchzeilen(s_BatchDiary, m_Auswahl == 1)) {
        if (r >= m_Gitter->GetRowCount())
            break;
        m_Gitter->SetItemText(r, 1, z.lastfall);
        m_Gitter->SetItemText(r, 2, z.saetze);
        ++r;
    }
    m_Gitter->SetFocusCell(1, 1);
    findChild<QRadioButton*>(m_Auswahl == 0 ? QStringLiteral("1003") : QStringLiteral("1004"))->setChecked(true);
}

void CListeLastfaelleSaetzeDlg::accept()
{
    std::vector<zel::SBatchzeile> zeilen;
    // All data rows go along, including the empty ones.
    for (int r = 1; r < m_Gitter->GetRowCount(); ++r)
        zeilen.push_back({m_Gitter->GetItemText(r, 1), m_Gitter->GetItemText(r, 2)});
    // Only a refusal keeps the dialog open for correction; every other result closes it.
    if (zel::StarteBerechnungsliste(zeilen) == zel::Batchergebnis::Abgelehnt)
        return;
    QDialog::accept();
}

} // namespace zelfenster
