/*
 * Runs an editable table on QTableWidget whose columns widen to fit their texts. Row 0 and column
 * 0 are the headings, so grid cell (1, 1) is Qt's item (0, 0). A key or click leads to EditCell,
 * which lays a CGridCellEditor over the cell; its end returns through Beende, EditorBeendet and
 * OnEndInPlaceEdit, which stores the text and may pass the key to OnKeyDown to move on. New texts
 * end up in Brauche, which records a column's need in m_Bedarf and widens it; FordereBreite then
 * asks the window for room.
 */
#include "GridCtrl.h"

#include "Dialoghilfen.h"
#include "Farbpaare.h"
#include "Gitterzellen.h"
#include "Plattform.h"
#include "Tastencodes.h"
#include "Tastentabelle.h"
#include "Weltzustand.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <climits>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace {

// The item data role that holds a cell's read-only flag, beside its text.
constexpr int k_NurLesen = Qt::UserRole + 1;

bool IstNavigationstaste(int taste)
{
    // Relies on the key codes from VK_PRIOR to VK_DOWN lying without a gap: page up, page down,
    // End, Home and the four arrows.
    return taste >= VK_PRIOR && taste <= VK_DOWN;
}

QString Q(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// How often a cell got its text another way than through SetItemText: a
// fill that saw none has measured every text it set as it came.
unsigned long long g_AndersGesetzt = 0;

// A cell or heading that keeps its text also in UTF-8, as it was set: a
// table filled again compares its texts, and a table read out takes them,
// without converting each (thousands of cells). A text set another way
// (setText) is taken over.
//
// A data cell made in the grid's cell format holds that background and
// alignment beside its text, not among the item's data: each role there
// grows the item's list of roles once more, which made the format cost
// twice as much as the text in a table of thousands of cells. The cell
// shows and gives them as its data; set through the item they go among its
// data as any role does.
class CZelle final : public QTableWidgetItem {
public:
    // The base constructor stores the text before the override of setData is in force, so a newly
    // made cell does not count in g_AndersGesetzt.
    explicit CZelle(const std::string& text) : QTableWidgetItem(Q(text)), m_Text(text) {}
    CZelle(const std::string& text, const QVariant& hintergrund, const QVariant& ausrichtung)
        : QTableWidgetItem(Q(text)), m_Text(text), m_Hintergrund(hintergrund), m_Ausrichtung(ausrichtung)
    {
    }
    const std::string& Text() const { return m_Text; }
    void SetzeText(const std::string& text)
    {
        if (text == m_Text)
            return;
        m_Text = text;
        // Calls the base method past the override below; going through the override would count
        // the text as set another way and make a fill measure the whole table again.
        QTableWidgetItem::setData(Qt::DisplayRole, Q(text));
    }
    QVariant data(int rolle) const override
    {
        if (rolle == Qt::BackgroundRole && m_Hintergrund.isValid())
            return m_Hintergrund;
        if (rolle == Qt::TextAlignmentRole && m_Ausrichtung.isValid())
            return m_Ausrichtung;
        return QTableWidgetItem::data(rolle);
    }
    void setData(int rolle, const QVariant& wert) override
    {
        // The held value has to go first: data() answers with it as long as it is valid and would
        // hide the new one.
        if (rolle == Qt::BackgroundRole)
            m_Hintergrund = QVariant();
        else if (rolle == Qt::TextAlignmentRole)
            m_Ausrichtung = QVariant();
        QTableWidgetItem::setData(rolle, wert);
        // The item keeps one text for both roles, so either of them changes what m_Text must
        // mirror. The text is read back from the item instead of taken from wert.
        if (rolle == Qt::DisplayRole || rolle == Qt::EditRole) {
            m_Text = text().toStdString();
            ++g_AndersGesetzt;
        }
    }
    // The copy takes the held format and the UTF-8 text along, which a plain QTableWidgetItem copy
    // would lose.
    QTableWidgetItem* clone() const override { return new CZelle(*this); }

private:
    std::string m_Text;
    QVariant m_Hintergrund;  // invalid: none of the format's
    QVariant m_Ausrichtung;
};

// The width a text takes in the font: its advance, rounded up, as the views
// compare it with the room they have before they elide it.
int Breite(const QFont& schrift, const QString& text)
{
    // An advance of 41.2 pixels needs 42; rounding down would let the view elide the text.
    return static_cast<int>(std::ceil(QFontMetricsF(schrift).horizontalAdvance(text)));
}

// (a copy of an item, clone(), keeps the item's class but not its type();
// the class is final, so its type identifies it without a search of the
// class tree)
CZelle* AlsZelle(QTableWidgetItem* e)
{
    return e && typeid(*e) == typeid(CZelle) ? static_cast<CZelle*>(e) : nullptr;
}

const CZelle* AlsZelle(const QTableWidgetItem* e)
{
    return e && typeid(*e) == typeid(CZelle) ? static_cast<const CZelle*>(e) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- editor

CGridCellEditor::CGridCellEditor(CGridCtrl* grid, int zeile, int spalte, const QString& text, int startTaste,
                                 const QString& zeichen)
    : QLineEdit(grid->viewport()),
      m_Grid(grid),
      m_Zeile(zeile),
      m_Spalte(spalte),
      m_Anfangstext(text),
      m_VerlaesstMitPfeilen(startTaste != 1)
{
    setFrame(true);
    setText(text);
    // With everything selected, the first character typed replaces the old text, whether it
    // arrives as zeichen or after the editor has opened.
    selectAll();
    if (!zeichen.isEmpty())
        insert(zeichen);  // replaces the selected text
    // Connected after the text is in place, so that filling the field does not yet report to the
    // grid.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_Grid && !m_Beendet)
            m_Grid->EditorTextGeaendert(this);
    });
}

void CGridCellEditor::Beende(int taste, int umschalt)
{
    if (m_Beendet)
        return;
    // Set before the grid is told: EditorBeendet moves the focus away, which brings focusOutEvent
    // and with it a second call of this method.
    m_Beendet = true;
    m_LetzteTaste = taste;
    m_Umschalt = umschalt;
    if (m_Grid)
        m_Grid->EditorBeendet(this, taste, umschalt);
}

bool CGridCellEditor::event(QEvent* ereignis)
{
    // Tab ends the edit before the focus chain could take it.
    if (ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            int umschalt = Umschaltzustand(k->modifiers());
            // Qt delivers Shift+Tab as a key of its own. It is reported as VK_TAB with the shift
            // bit, whatever the event's modifiers say.
            if (k->key() == Qt::Key_Backtab)
                umschalt |= TASTE_SHIFT;
            Beende(VK_TAB, umschalt);
            return true;
        }
    }
    return QLineEdit::event(ereignis);
}

void CGridCellEditor::keyPressEvent(QKeyEvent* ereignis)
{
    const int taste = Tastencode(*ereignis);
    const int umschalt = Umschaltzustand(ereignis->modifiers());
    switch (taste) {
    case VK_ESCAPE:
        // The grid stores the editor's text after Escape too, so putting the first text back here
        // is what undoes the edit.
        setText(m_Anfangstext);
        Beende(VK_ESCAPE, umschalt);
        return;
    case VK_F5:
    case VK_RETURN:
        Beende(taste, umschalt);
        return;
    // Home and End are not in this list and stay with the editor, where they move the cursor
    // within the text.
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // An edit begun by a mouse click has startTaste 1 and keeps these keys for the text,
        // unless Ctrl is held. Begun by a key, it ends on them and the grid moves on.
        if (m_VerlaesstMitPfeilen || (umschalt & TASTE_CTRL)) {
            Beende(taste, umschalt);
            return;
        }
        break;
    default: break;
    }
    // Every other key belongs to the edit control; none reaches the grid
    // while a cell is edited.
    QLineEdit::keyPressEvent(ereignis);
    // QLineEdit ignores keys it has no use for, and an ignored key event goes on to the parent
    // widget.
    ereignis->accept();
}

void CGridCellEditor::focusOutEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusOutEvent(ereignis);
    // The editor's own context menu takes the focus as a popup and must not end the edit. Any
    // other loss of focus ends it, and the text is stored.
    if (ereignis->reason() != Qt::PopupFocusReason)
        Beende(m_LetzteTaste, m_Umschalt);
}

// ---------------------------------------------------------------- grid

CGridCtrl::CGridCtrl(QWidget* eltern) : QTableWidget(eltern)
{
    // Qt's own editing is switched off; EditCell alone opens an editor here, so its checks and the
    // rules at the end of an edit hold for each edit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    // a cell the model makes for a text set through it is one of ours too,
    // so that a fill learns of its text (CFuellen)
    setItemPrototype(new CZelle({}));
    setWordWrap(false);
    // The header counts rows from 0, the grid from 1.
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int i) { ZeilenGewaehlt(i + 1); });
    // the texts of the cells, however they changed, widen their columns
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) {
                // The flag is up while the end of a fill reports the whole table, whose texts are
                // already measured by then.
                if (!m_FuellungVermessen)
                    PasseZellenAn(a.row(), b.row(), a.column(), b.column());
            });
    // a column set narrower than it needs goes back to its need
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int s, int, int neu) {
        // resizeSection below emits this signal again; m_PasstBreite stops that inner call.
        // Columns without a recorded need may take any width.
        if (m_PasstBreite || s < 0 || s >= static_cast<int>(m_Bedarf.size()))
            return;
        if (neu < m_Bedarf[static_cast<std::size_t>(s)] && !horizontalHeader()->isSectionHidden(s)) {
            m_PasstBreite = true;
            // A column that needs 80 pixels and is dragged to 50 springs back to 80.
            horizontalHeader()->resizeSection(s, m_Bedarf[static_cast<std::size_t>(s)]);
            m_PasstBreite = false;
        }
        // The editor is a plain child of the viewport, which the view does not place, so it has to
        // follow the cell by hand.
        if (m_Editor)
            m_Editor->setGeometry(visualRect(model()->index(m_Editor->Zeile() - 1, m_Editor->Spalte() - 1)));
        FordereBreiteSpaeter();
    });
}

CGridCtrl::~CGridCtrl()
{
    // Raised first, so that whatever still happens to the editor or the window request during
    // destruction stops early.
    m_WirdZerstoert = true;
    // The editor is a child of the viewport and is deleted only by the base classes, when this
    // part of the grid no longer exists.
    if (m_Editor)
        m_Editor->Abkoppeln();
}

void CGridCtrl::SetRowCount(int anzahl)
{
    // Ends a running edit while its row still exists, so that its text is stored before the table
    // changes size.
    if (m_Editor)
        m_Editor->Beende(0);
    const int alt = rowCount();
    // The count includes the heading row: 11 gives ten rows of data, and 0 or 1 gives none.
    setRowCount(std::max(0, anzahl - 1));
    for (int i = alt; i < rowCount(); ++i)
        SetzeKopf(Qt::Vertical, i, new CZelle({}));
    // When the table shrinks, say from ten rows to five, the range is 10 to 4 and KoepfeGeaendert
    // returns at once.
    KoepfeGeaendert(Qt::Vertical, alt, rowCount() - 1);
}

void CGridCtrl::SetColumnCount(int anzahl)
{
    if (m_Editor)
        m_Editor->Beende(0);
    const int alt = columnCount();
    // the needs of the columns that go; new ones start with none
    const auto n = static_cast<std::size_t>(std::max(0, anzahl - 1));
    // Only ever shortens the lists; Brauche and SetzeBreitestenText lengthen them when a column
    // gets its first entry. A column removed and added again thus starts without the old need.
    m_Bedarf.resize(std::min(m_Bedarf.size(), n));
    m_Breitester.resize(std::min(m_Breitester.size(), n));
    setColumnCount(std::max(0, anzahl - 1));
    for (int i = alt; i < columnCount(); ++i)
        SetzeKopf(Qt::Horizontal, i, new CZelle({}));
    KoepfeGeaendert(Qt::Horizontal, alt, columnCount() - 1);
}

CGridCtrl::CFuellen::CFuellen(CGridCtrl& grid)
    : m_Grid(grid),
      m_Aktualisiert(grid.updatesEnabled()),
      m_Gesperrt(grid.model()->blockSignals(true)),
      m_AndersGesetzt(g_AndersGesetzt)
{
    // blockSignals has returned the state before the call, so m_Gesperrt is true when an outer
    // fill is already running. Such an inner fill leaves the measuring margin and the closing
    // report to the outer one.
    m_Grid.setUpdatesEnabled(false);
    // A margin of 0 or more marks a running fill for SetItemText. Fetching it once saves asking
    // the style for each cell.
    if (!m_Gesperrt)
        m_Grid.m_Fuellrand = m_Grid.Zellrand();
}

CGridCtrl::CFuellen::~CFuellen()
{
    QAbstractItemModel* modell = m_Grid.model();
    // The signals must be open again before the reports below, or these would be swallowed like
    // those of the fill.
    modell->blockSignals(m_Gesperrt);
    if (!m_Gesperrt) {
        m_Grid.m_Fuellrand = -1;
        const int zeilen = m_Grid.rowCount(), spalten = m_Grid.columnCount();
        if (zeilen > 0 && spalten > 0) {
            // the texts SetItemText set are measured; every cell again only
            // when one got its text another way meanwhile
            m_Grid.m_FuellungVermessen = g_AndersGesetzt == m_AndersGesetzt;
            // One report for the whole table stands in for all the cell changes that went
            // unreported.
            emit modell->dataChanged(modell->index(0, 0), modell->index(zeilen - 1, spalten - 1));
            m_Grid.m_FuellungVermessen = false;
        }
        // Headings created through Element during the fill were silenced too, so their headers are
        // told as well.
        m_Grid.KoepfeGeaendert(Qt::Vertical, 0, zeilen - 1);
        m_Grid.KoepfeGeaendert(Qt::Horizontal, 0, spalten - 1);
    }
    m_Grid.setUpdatesEnabled(m_Aktualisiert);
}

void CGridCtrl::SetzeKopf(Qt::Orientation richtung, int abschnitt, QTableWidgetItem* kopf)
{
    // Silences the header's report for this one heading; the caller makes up for it with
    // KoepfeGeaendert. The table takes ownership of kopf and deletes the heading it replaces.
    const QSignalBlocker still(model());
    if (richtung == Qt::Vertical)
        setVerticalHeaderItem(abschnitt, kopf);
    else
        setHorizontalHeaderItem(abschnitt, kopf);
}

void CGridCtrl::KoepfeGeaendert(Qt::Orientation richtung, int von, int bis)
{
    if (von > bis)
        return;
    auto& offen = m_OffeneKoepfe[richtung == Qt::Vertical ? 1 : 0];
    // Widens the open range to take in the new one: 3 to 3 and then 7 to 9 become 3 to 9. Headings
    // in between are reported without need, which costs less than single reports.
    offen = {std::min(offen.first, von), std::max(offen.second, bis)};
    if (m_KoepfeGemeldet)
        return;
    // One queued call serves all the changes made until the event loop runs again. It is bound to
    // the grid and lapses if the grid is deleted first.
    m_KoepfeGemeldet = true;
    QMetaObject::invokeMethod(this, [this] { MeldeKoepfe(); }, Qt::QueuedConnection);
}

void CGridCtrl::MeldeKoepfe()
{
    // Cleared before the signals go out, so that a heading changed in answer to them asks for a
    // new report.
    m_KoepfeGemeldet = false;
    for (int i = 0; i < 2; ++i) {
        auto& offen = m_OffeneKoepfe[i];
        const Qt::Orientation richtung = i == 1 ? Qt::Vertical : Qt::Horizontal;
        const int anzahl = richtung == Qt::Vertical ? rowCount() : columnCount();
        // The table may have shrunk since the range was noted, so it is cut to the sections that
        // still exist.
        const int von = std::max(offen.first, 0), bis = std::min(offen.second, anzahl - 1);
        offen = {k_KeinKopf, -1};
        if (von <= bis)
            emit model()->headerDataChanged(richtung, von, bis);
    }
}

bool CGridCtrl::IsValid(int zeile, int spalte) const
{
    return zeile >= 0 && spalte >= 0 && zeile < GetRowCount() && spalte < GetColumnCount();
}

QTableWidgetItem* CGridCtrl::Element(int zeile, int spalte, bool anlegen)
{
    // The corner (0, 0) passes IsValid but has no item; its text lives in m_Ecke.
    if (!IsValid(zeile, spalte) || (zeile == 0 && spalte == 0))
        return nullptr;
    if (zeile == 0) {
        QTableWidgetItem* e = horizontalHeaderItem(spalte - 1);
        if (!e && anlegen) {
            e = new CZelle({});
            setHorizontalHeaderItem(spalte - 1, e);
        }
        return e;
    }
    if (spalte == 0) {
        QTableWidgetItem* e = verticalHeaderItem(zeile - 1);
        if (!e && anlegen) {
            e = new CZelle({});
            setVerticalHeaderItem(zeile - 1, e);
        }
        return e;
    }
    QTableWidgetItem* e = item(zeile - 1, spalte - 1);
    // Qt keeps no item for a cell never written to. With anlegen false such a cell stays missing
    // and null is returned; else it is made in the grid's cell format, which headings do not get.
    if (!e && anlegen) {
        e = NeueZelle({});
        setItem(zeile - 1, spalte - 1, e);
    }
    return e;
}

void CGridCtrl::SetzeZellformat(const QBrush& hintergrund, Qt::Alignment ausrichtung)
{
    // The format goes into cells made from now on; cells that already exist keep the one they
    // hold.
    m_Zellhintergrund = hintergrund;
    m_Zellausrichtung = ausrichtung;
    SetzeZellfarben();
}

void CGridCtrl::SetzeZellfarben()
{
    // Base and AlternateBase: the empty area and cells without a brush of
    // their own; Text: every cell's text and the editor's. The roles the grid
    // does not set follow the application's palette (selection, headings).
    if (m_Zellhintergrund.style() == Qt::NoBrush) {
        if (testAttribute(Qt::WA_SetPalette))
            setPalette(QPalette());  // the inherited palette again
        return;
    }
    QPalette p = palette();
    SetzeFarbpaar(p, QPalette::Base, m_Zellhintergrund.color());
    SetzeFarbpaar(p, QPalette::AlternateBase, m_Zellhintergrund.color());
    setPalette(p);
}

QTableWidgetItem* CGridCtrl::NeueZelle(const std::string& text) const
{
    // the data setBackground and setTextAlignment would give, held by the cell
    return new CZelle(text, m_Zellhintergrund.style() != Qt::NoBrush ? QVariant(m_Zellhintergrund) : QVariant(),
                      m_Zellausrichtung ? QVariant::fromValue(*m_Zellausrichtung) : QVariant());
}

QTableWidgetItem* CGridCtrl::Zelle(int zeile, int spalte) const
{
    if (zeile < 1 || spalte < 1)
        return nullptr;
    // Creates a missing cell even on a const grid, so asking for a cell can change the table.
    // GetItemText uses Element without creating.
    return const_cast<CGridCtrl*>(this)->Element(zeile, spalte, true);
}

void CGridCtrl::SetItemText(int zeile, int spalte, const std::string& text)
{
    if (zeile == 0 && spalte == 0) {
        m_Ecke = text;
        return;
    }
    if (!IsValid(zeile, spalte))
        return;
    if (zeile == 0 || spalte == 0) {
        // A heading is replaced by a copy with the text: a heading changed
        // in place is searched for among all headings, and its header lays
        // itself out anew, once per heading; told later, once for all.
        const Qt::Orientation richtung = zeile == 0 ? Qt::Horizontal : Qt::Vertical;
        const int abschnitt = zeile == 0 ? spalte - 1 : zeile - 1;
        const QTableWidgetItem* alt = richtung == Qt::Vertical ? verticalHeaderItem(abschnitt)
                                                               : horizontalHeaderItem(abschnitt);
        // Unchanged headings cost neither a copy nor a new layout, which counts when a table is
        // filled again with the same texts.
        if (const CZelle* z = AlsZelle(alt); z && z->Text() == text)
            return;
        QTableWidgetItem* kopf = alt ? alt->clone() : new CZelle(text);
        if (CZelle* z = AlsZelle(kopf))
            z->SetzeText(text);
        else
            kopf->setText(Q(text));
        SetzeKopf(richtung, abschnitt, kopf);
        KoepfeGeaendert(richtung, abschnitt, abschnitt);
        // No dataChanged comes for a heading, so its width is seen to here.
        if (richtung == Qt::Horizontal)
            PasseKopfAn(abschnitt);
        else
            PasseZeilenkopfAn(text);
        return;
    }
    if (QTableWidgetItem* e = item(zeile - 1, spalte - 1)) {
        if (CZelle* z = AlsZelle(e)) {
            // An unchanged text was measured when it came, so it needs no new look at the column
            // width.
            if (z->Text() == text)
                return;
            z->SetzeText(text);
        } else {
            e->setText(Q(text));
        }
    } else {
        // a new cell goes in with its text
        setItem(zeile - 1, spalte - 1, NeueZelle(text));
    }
    // while a fill lasts, its texts are measured as they come (see CFuellen)
    if (m_Fuellrand >= 0)
        Brauche(spalte - 1, Textbreite(text, Spaltenbedarf(spalte) - m_Fuellrand) + m_Fuellrand);
}

std::string CGridCtrl::GetItemText(int zeile, int spalte) const
{
    if (zeile == 0 && spalte == 0)
        return m_Ecke;
    const QTableWidgetItem* e = const_cast<CGridCtrl*>(this)->Element(zeile, spalte, false);
    if (const CZelle* z = AlsZelle(e))
        return z->Text();
    // A cell without an item reads as empty text; nothing is created for it.
    return e ? e->text().toStdString() : std::string();
}

void CGridCtrl::SetItemReadOnly(int zeile, int spalte, bool nurLesen)
{
    if (QTableWidgetItem* e = Element(zeile, spalte, true))
        e->setData(k_NurLesen, nurLesen);
}

bool CGridCtrl::IsItemReadOnly(int zeile, int spalte) const
{
    // Headings count as read-only throughout, while a data cell without an item or without the
    // flag can be edited.
    if (zeile < 1 || spalte < 1)
        return true;
    const QTableWidgetItem* e = const_cast<CGridCtrl*>(this)->Element(zeile, spalte, false);
    return e && e->data(k_NurLesen).toBool();
}

void CGridCtrl::RedrawCell(int zeile, int spalte)
{
    if (zeile >= 1 && spalte >= 1 && IsValid(zeile, spalte))
        viewport()->update(visualRect(model()->index(zeile - 1, spalte - 1)));
}

CCellID CGridCtrl::GetFocusCell() const
{
    const int r = currentRow(), c = currentColumn();
    if (r < 0 || c < 0)
        return {};
    return {r + 1, c + 1};
}

void CGridCtrl::SetFocusCell(int zeile, int spalte)
{
    // A heading or a cell outside the table cannot hold the focus; asking for one clears the
    // focus.
    if (zeile < 1 || spalte < 1 || !IsValid(zeile, spalte)) {
        setCurrentIndex(QModelIndex());
        return;
    }
    // NoUpdate moves the focus without touching the selection, so a range selected just before
    // stays.
    setCurrentCell(zeile - 1, spalte - 1, QItemSelectionModel::NoUpdate);
}

bool CGridCtrl::FokusGueltig() const
{
    const CCellID f = GetFocusCell();
    return f.row >= 1 && f.col >= 1 && IsValid(f.row, f.col);
}

void CGridCtrl::SetSelectedRange(int zeile1, int spalte1, int zeile2, int spalte2)
{
    clearSelection();
    // Takes the corners in any order and cuts them to the data cells: rows 50 to 3 in a grid of 11
    // rows become 3 to 10.
    const int oben = std::max(1, std::min(zeile1, zeile2)), unten = std::min(GetRowCount() - 1, std::max(zeile1, zeile2));
    const int links = std::max(1, std::min(spalte1, spalte2));
    const int rechts = std::min(GetColumnCount() - 1, std::max(spalte1, spalte2));
    if (oben > unten || links > rechts)
        return;
    setRangeSelected(QTableWidgetSelectionRange(oben - 1, links - 1, unten - 1, rechts - 1), true);
}

// ---------------------------------------------------------------- widths

int CGridCtrl::Zellrand() const
{
    // A cell's text stands within the focus frame's margin and one pixel on
    // either side; the editor's within its frame, two pixels on either side
    // and a pixel for the cursor; a grid line takes a pixel of the cell.
    const int zelle = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int editor = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 2 * 2 + 1;
    // With a focus margin of 2 and a frame width of 1 the cell takes 2 * 3 = 6 and the editor 2 +
    // 4 + 1 = 7; the larger plus the grid line makes 8.
    return std::max(zelle, editor) + (showGrid() ? 1 : 0);
}

int CGridCtrl::Kopfrand() const
{
    return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
}

long long CGridCtrl::SZeichenbreiten::Schranke(const QFont& f, const std::string& text, bool inFett)
{
    // The table of widths belongs to one font and weight and is filled anew when either changes.
    // Cells and row headings use separate tables, so they do not push each other out.
    if (!gueltig || f != schrift || inFett != fett) {
        schrift = f;
        fett = inFett;
        QFont gesetzt = f;
        if (inFett)
            gesetzt.setBold(true);
        const QFontMetricsF fm(gesetzt);
        for (int z = 0; z < 128; ++z)
            breite[static_cast<std::size_t>(z)] = fm.horizontalAdvance(QChar(z));
        gueltig = true;
    }
    double summe = 0;
    for (const char z : text) {
        // As unsigned char, the bytes of a multi-byte UTF-8 character are 128 or more. For these
        // and for control characters no sum is given; LLONG_MAX exceeds any threshold and sends
        // the text to the real measurement.
        const auto c = static_cast<unsigned char>(z);
        if (c < 32 || c >= 128)
            return LLONG_MAX;
        summe += breite[c];
    }
    return static_cast<long long>(std::ceil(summe));
}

int CGridCtrl::Textbreite(const std::string& text, int schwelle) const
{
    // Adding up stored widths is far cheaper than laying out the text, so the exact width is found
    // only where the sum exceeds the threshold. Callers must read 0 as "fits already", not as the
    // width.
    if (text.empty() || m_Zellzeichen.Schranke(font(), text) <= schwelle)
        return 0;
    return Breite(font(), Q(text));
}

int CGridCtrl::Kopftextbreite(const QHeaderView* kopf, const QString& text)
{
    QFont fett = kopf->font();
    fett.setBold(true);  // the heading of a selected row or column
    return std::max(Breite(kopf->font(), text), Breite(fett, text));
}

int CGridCtrl::Musterbreite(const QString& text) const
{
    const QFontMetricsF fm(font());
    QChar breiteste = QLatin1Char('0');
    // Finds the widest digit of the font and puts it in place of each digit: if that is 8, "12.50"
    // is measured as "88.88". The column then has room for any number of that shape.
    for (char z = '1'; z <= '9'; ++z)
        if (fm.horizontalAdvance(QLatin1Char(z)) > fm.horizontalAdvance(breiteste))
            breiteste = QLatin1Char(z);
    QString muster = text;
    for (QChar& z : muster)
        if (z.isDigit())
            z = breiteste;
    return Breite(font(), muster);
}

void CGridCtrl::SetzeBreitestenText(int spalte, const std::string& text)
{
    if (spalte < 1 || spalte >= GetColumnCount())
        return;
    const auto s = static_cast<std::size_t>(spalte - 1);
    if (m_Breitester.size() <= s)
        m_Breitester.resize(s + 1);
    // Kept beside the need, as AllesNeuVermessen has to measure it again in a new font.
    m_Breitester[s] = Q(text);
    Brauche(spalte - 1, Musterbreite(m_Breitester[s]) + Zellrand());
}

int CGridCtrl::Spaltenbedarf(int spalte) const
{
    const auto s = static_cast<std::size_t>(spalte - 1);
    // 0 means that nothing has been measured for the column yet; the heading column gives 0 as
    // well.
    return spalte >= 1 && s < m_Bedarf.size() ? m_Bedarf[s] : 0;
}

void CGridCtrl::SpaltenAufBedarf()
{
    // Unlike Brauche this also narrows a column that is wider than it needs. Columns without a
    // recorded need keep their width.
    for (int s = 0; s < columnCount(); ++s)
        if (const int b = Spaltenbedarf(s + 1); b > 0)
            setColumnWidth(s, b);
}

void CGridCtrl::Brauche(int s, int breite)
{
    if (s < 0 || s >= columnCount())
        return;
    const auto i = static_cast<std::size_t>(s);
    if (m_Bedarf.size() <= i)
        m_Bedarf.resize(i + 1, 0);
    // Needs only grow here; a shorter text does not lower them. AllesNeuVermessen is where they
    // start again from 0.
    if (breite <= m_Bedarf[i])
        return;
    m_Bedarf[i] = breite;
    // A column that is already wide enough, perhaps because the user dragged it, is left alone.
    if (columnWidth(s) < breite)
        setColumnWidth(s, breite);  // tells the window through sectionResized
}

void CGridCtrl::PasseKopfAn(int s)
{
    if (const QTableWidgetItem* kopf = horizontalHeaderItem(s))
        Brauche(s, Kopftextbreite(horizontalHeader(), kopf->text()) + Kopfrand());
}

void CGridCtrl::PasseZeilenkopfAn(const std::string& text)
{
    QHeaderView* kopf = verticalHeader();
    // The sum is taken in bold, as the heading of a selected row is drawn bold and takes more room
    // that way.
    if (text.empty() || m_Kopfzeichen.Schranke(kopf->font(), text, true) <= m_Zeilenkopfbedarf - Kopfrand())
        return;
    const int breite = Kopftextbreite(kopf, Q(text)) + Kopfrand();
    if (breite <= m_Zeilenkopfbedarf)
        return;
    m_Zeilenkopfbedarf = breite;
    if (kopf->minimumWidth() >= breite)
        return;
    if (kopf->maximumWidth() == kopf->minimumWidth())
        kopf->setFixedWidth(breite);  // a width the program fixed
    else
        kopf->setMinimumWidth(breite);
    // The row headings are part of Tabellenbreite, so the window may need more room, though no
    // column has changed.
    FordereBreiteSpaeter();
}

void CGridCtrl::PasseZellenAn(int zeileVon, int zeileBis, int spalteVon, int spalteBis)
{
    // The signal's range can reach beyond the table, and -1 stands for an invalid index; both are
    // cut to existing cells.
    zeileVon = std::max(zeileVon, 0);
    zeileBis = std::min(zeileBis, rowCount() - 1);
    spalteVon = std::max(spalteVon, 0);
    spalteBis = std::min(spalteBis, columnCount() - 1);
    const int rand = Zellrand();
    for (int s = spalteVon; s <= spalteBis; ++s) {
        int breite = 0;
        for (int z = zeileVon; z <= zeileBis; ++z) {
            const QTableWidgetItem* e = item(z, s);
            if (!e)
                continue;
            const CZelle* zelle = AlsZelle(e);
            // Owns the converted text of an item that is no CZelle, so that the reference below
            // has something that lives as long as it does.
            const std::string anders = zelle ? std::string() : e->text().toStdString();
            const std::string& text = zelle ? zelle->Text() : anders;
            // The threshold rises with the widest text found so far. With a need of 80, a margin
            // of 8 and a 95 pixel text already seen, only texts whose sum exceeds 95 are laid out.
            breite = std::max(breite, Textbreite(text, std::max(breite, Spaltenbedarf(s + 1) - rand)));
        }
        if (breite > 0)
            Brauche(s, breite + rand);
    }
}

void CGridCtrl::EditorTextGeaendert(CGridCellEditor* editor)
{
    // An editor that has ended or been replaced no longer speaks for its column.
    if (editor != m_Editor)
        return;
    const int s = editor->Spalte() - 1;
    const std::string text = editor->text().toStdString();
    // The column grows while the user types, and the sectionResized handler then fits the editor
    // to the new cell. The width stays after the edit, even if Escape takes the text back.
    Brauche(s, Textbreite(text, Spaltenbedarf(s + 1) - Zellrand()) + Zellrand());
}

void CGridCtrl::AllesNeuVermessen()
{
    // A running fill holds the margin of the old style or font; -1 must stay, as it means that no
    // fill is running.
    if (m_Fuellrand >= 0)
        m_Fuellrand = Zellrand();
    // Without the zeros the old needs would serve as thresholds and hide texts that are narrower
    // now. Columns do not shrink by this alone, since Brauche only widens; SpaltenAufBedarf does
    // that.
    m_Bedarf.assign(m_Bedarf.size(), 0);
    m_Zeilenkopfbedarf = 0;
    for (int s = 0; s < columnCount(); ++s) {
        PasseKopfAn(s);
        if (static_cast<std::size_t>(s) < m_Breitester.size() && !m_Breitester[static_cast<std::size_t>(s)].isEmpty())
            Brauche(s, Musterbreite(m_Breitester[static_cast<std::size_t>(s)]) + Zellrand());
    }
    for (int z = 0; z < rowCount(); ++z)
        if (const QTableWidgetItem* k = verticalHeaderItem(z))
            PasseZeilenkopfAn(k->text().toStdString());
    PasseZellenAn(0, rowCount() - 1, 0, columnCount() - 1);
}

int CGridCtrl::Tabellenbreite() const
{
    const QHeaderView* links = verticalHeader();
    int breite = 0;
    // a width fixed by the program or the row numbers is the width; only
    // else the header's size hint, which lays out a couple of hundred row
    // numbers whenever one changed
    if (!links->isHidden())
        breite += links->minimumWidth() == links->maximumWidth()
                      ? links->maximumWidth()
                      : std::min(std::max(links->minimumWidth(), links->sizeHint().width()), links->maximumWidth());
    breite += horizontalHeader()->length();
    breite += 2 * frameWidth();
    // The scroll bar counts whether it shows or not, so that its appearance does not cover part of
    // the last column.
    breite += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return breite;
}

void CGridCtrl::FordereBreiteSpaeter()
{
    // Widening many columns in one go leads to a single request, made once the event loop runs
    // again.
    if (m_BreiteAngefordert)
        return;
    m_BreiteAngefordert = true;
    QMetaObject::invokeMethod(this, [this] { FordereBreite(); }, Qt::QueuedConnection);
}

void CGridCtrl::FordereBreite()
{
    m_BreiteAngefordert = false;
    QWidget* fenster = window();
    // A grid that is itself the window has nothing around it that could make room.
    if (fenster == this || m_WirdZerstoert)
        return;
    // Within a layout the whole table width is asked for; a grid placed by hand asks only for what
    // it lacks.
    if (parentWidget() && parentWidget()->layout()) {
        FordereMindestbreite(*this, Tabellenbreite());
        return;
    }
    // placed by hand: what the grid lacks, as far as the window's screen
    // has room
    const int mehr = std::min(Tabellenbreite() - width(), FreieSchirmbreite(*fenster));
    if (mehr <= 0)
        return;
    // mehrPlatz, where set, takes over the widening, for a window that has to move its other
    // controls too.
    if (mehrPlatz)
        mehrPlatz(mehr);
    else
        fenster->resize(fenster->width() + mehr, fenster->height());
    // a shown window that grew past the screen's right edge moves back
    HalteAufSchirm(*fenster);
}

void CGridCtrl::showEvent(QShowEvent* ereignis)
{
    QTableWidget::showEvent(ereignis);
    // shown with its window: the window's size with room for the columns
    // before the window itself appears
    FordereBreite();
}

void CGridCtrl::changeEvent(QEvent* ereignis)
{
    QTableWidget::changeEvent(ereignis);
    // Text widths hang on the font and the margins on the style, so no recorded need holds after
    // either changes.
    if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange)
        AllesNeuVermessen();
}

// ---------------------------------------------------------------- editing

void CGridCtrl::EditCell(int zeile, int spalte, int startTaste, const QString& zeichen)
{
    if (!m_Editierbar || zeile < 1 || spalte < 1 || !IsValid(zeile, spalte) || IsItemReadOnly(zeile, spalte))
        return;
    // Stores the text of the edit still open before another cell gets the focus.
    if (m_Editor)
        m_Editor->Beende(0);
    SetFocusCell(zeile, spalte);
    const QModelIndex index = model()->index(zeile - 1, spalte - 1);
    // Scrolling comes first, as visualRect gives the cell's place at the current scroll position.
    scrollTo(index);
    auto* editor = new CGridCellEditor(this, zeile, spalte, Q(GetItemText(zeile, spalte)), startTaste, zeichen);
    // Known to the grid before it is shown and focused, since EditorBeendet and
    // EditorTextGeaendert turn away any editor other than m_Editor.
    m_Editor = editor;
    editor->setGeometry(visualRect(index));
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
}

void CGridCtrl::EditorBeendet(CGridCellEditor* editor, int taste, int umschalt)
{
    if (m_Editor != editor)
        return;
    // Cleared before the text is stored: storing can widen the column, whose handler would move
    // the ended editor, and OnEndInPlaceEdit may open the next one.
    m_Editor = nullptr;
    const std::string text = editor->text().toStdString();
    const int zeile = editor->Zeile(), spalte = editor->Spalte();
    // The focus goes back to the grid before the editor hides: a focused
    // widget that hides would pass the focus on along the tab chain, which a
    // table takes as a Tab key.
    if (editor->hasFocus() && !m_WirdZerstoert)
        setFocus(Qt::OtherFocusReason);
    editor->hide();
    // Deleted later, as this call comes out of one of the editor's own event handlers, which still
    // has to return.
    editor->deleteLater();
    if (m_WirdZerstoert)
        return;
    OnEndInPlaceEdit(zeile, spalte, text, taste, umschalt);
}

int CGridCtrl::OnEndInPlaceEdit(int zeile, int spalte, const std::string& text, int letzteTaste, int umschalt)
{
    if (m_WirdZerstoert || !IsValid(zeile, spalte))
        return 0;
    // The text is cleaned by the rule for its column before it is compared or stored; an empty
    // result means that it was refused.
    const auto sauber = BereinigeZellentext(text, Zeichenklasse(spalte));
    if (!sauber) {
        // Refused whole: the cell keeps its text.
        Meldung(ZellentextZuLangMeldung(), "Fehler");
        return 0;
    }
    // Compared before the cell is overwritten. Opening and leaving a cell without a change does
    // not mark the table as modified, nor does Escape.
    if (letzteTaste != VK_ESCAPE && GetItemText(zeile, spalte) != *sauber)
        SetModified(true);
    SetItemText(zeile, spalte, *sauber);
    RedrawCell(zeile, spalte);
    // Called once the cell has its new text, so the listener can read it from the grid.
    if (endeDerBearbeitung)
        endeDerBearbeitung(zeile, spalte);
    // Return and the navigation keys carry on: OnKeyDown moves the focus, and the editor opens
    // again in the cell reached, with that key as its start. After Tab, F5, Escape or a loss of
    // focus the editing stops here.
    if (letzteTaste == VK_RETURN || IstNavigationstaste(letzteTaste)) {
        OnKeyDown(letzteTaste, umschalt);
        const CCellID f = GetFocusCell();
        if (FokusGueltig())
            EditCell(f.row, f.col, letzteTaste);
    }
    return 0;
}

// ---------------------------------------------------------------- operations

void CGridCtrl::OnEditSelectAll()
{
    SetSelectedRange(1, 1, GetRowCount() - 1, GetColumnCount() - 1);
}

std::string CGridCtrl::Auswahltext() const
{
    int oben = 0, unten = -1, links = 0, rechts = -1;
    const auto bereiche = selectedRanges();
    if (bereiche.isEmpty()) {
        const CCellID f = GetFocusCell();
        if (!FokusGueltig())
            return {};
        oben = unten = f.row;
        links = rechts = f.col;
    } else {
        // Takes the smallest rectangle around all selected ranges. Cells between two separate
        // ranges are therefore copied too, as the text format knows only full rows.
        oben = links = 1 << 30;
        for (const auto& b : bereiche) {
            oben = std::min(oben, b.topRow() + 1);
            unten = std::max(unten, b.bottomRow() + 1);
            links = std::min(links, b.leftColumn() + 1);
            rechts = std::max(rechts, b.rightColumn() + 1);
        }
    }
    std::string text;
    for (int r = oben; r <= unten; ++r) {
        for (int c = links; c <= rechts; ++c) {
            // Tabs stand between cells and a line end after each row, the last one included: 1, 2
            // above 3, 4 gives "1 TAB 2 CRLF 3 TAB 4 CRLF".
            if (c > links)
                text += '\t';
            text += GetItemText(r, c);
        }
        text += "\r\n";
    }
    return text;
}

void CGridCtrl::OnEditCopy()
{
    QApplication::clipboard()->setText(Q(Auswahltext()));
}

void CGridCtrl::OnEditCut()
{
    if (!m_Editierbar)
        return;
    OnEditCopy();
    auto bereiche = selectedRanges();
    // Without a selection the focus cell is cut, the same cell that Auswahltext has just copied.
    // The ranges count from 0, hence the minus 1.
    if (bereiche.isEmpty() && FokusGueltig()) {
        const CCellID f = GetFocusCell();
        bereiche.append(QTableWidgetSelectionRange(f.row - 1, f.col - 1, f.row - 1, f.col - 1));
    }
    // Empties the selected cells only, while the copy holds the rectangle around them. Read-only
    // cells keep their text.
    for (const auto& b : bereiche)
        for (int r = b.topRow() + 1; r <= b.bottomRow() + 1; ++r)
            for (int c = b.leftColumn() + 1; c <= b.rightColumn() + 1; ++c)
                if (!IsItemReadOnly(r, c))
                    SetItemText(r, c, "");
    SetModified(true);
    viewport()->update();
}

void CGridCtrl::OnEditPaste()
{
    if (!m_Editierbar || !FokusGueltig())
        return;
    const CCellID f = GetFocusCell();
    QStringList zeilen = QApplication::clipboard()->text().split('\n');
    // The line end after the last row leaves an empty piece behind the split; kept, it would empty
    // one more cell below the pasted block.
    if (!zeilen.isEmpty() && zeilen.back().isEmpty())
        zeilen.removeLast();
    for (int i = 0; i < zeilen.size(); ++i) {
        QString z = zeilen[i];
        // Rows copied here end in CR LF; the split at LF leaves the CR on the last cell.
        if (z.endsWith('\r'))
            z.chop(1);
        const QStringList zellen = z.split('\t');
        for (int j = 0; j < zellen.size(); ++j) {
            const int r = f.row + i, c = f.col + j;
            // The table does not grow: what would land beyond its last row or column is dropped,
            // and read-only cells are passed over.
            if (r < GetRowCount() && c < GetColumnCount() && !IsItemReadOnly(r, c))
                SetItemText(r, c, zellen[j].toStdString());
        }
    }
    SetModified(true);
    viewport()->update();
}

void CGridCtrl::InsertEmptyRow()
{
    if (!m_Editierbar || !FokusGueltig())
        return;
    const int r = GetFocusCell().row, letzte = GetRowCount() - 1, spalten = GetColumnCount();
    // The number of rows stays; the texts move down one row and the last row's are lost. It runs
    // from the bottom up so that no text is overwritten before it is copied: with five rows and
    // the focus on 2, row 5 takes 4, 4 takes 3, 3 takes 2, and 2 is emptied.
    for (int z = letzte; z > r; --z)
        for (int c = 1; c < spalten; ++c)
            SetItemText(z, c, GetItemText(z - 1, c));
    for (int c = 1; c < spalten; ++c)
        SetItemText(r, c, "");
    SetModified(true);
    // The focus goes along with the text that moved down; in the last row it stays.
    const int fokus = r < letzte ? r + 1 : r;
    SetSelectedRange(fokus, 1, fokus, 1);
    SetFocusCell(fokus, 1);
    viewport()->update();
}

void CGridCtrl::DeleteFocusRow()
{
    if (!m_Editierbar || !FokusGueltig())
        return;
    const int r = GetFocusCell().row, letzte = GetRowCount() - 1, spalten = GetColumnCount();
    // The reverse of InsertEmptyRow, so it runs from the top down. Only texts move; read-only
    // flags stay where they are, and the last row ends up empty.
    for (int z = r; z < letzte; ++z)
        for (int c = 1; c < spalten; ++c)
            SetItemText(z, c, GetItemText(z + 1, c));
    for (int c = 1; c < spalten; ++c)
        SetItemText(letzte, c, "");
    SetModified(true);
    SetSelectedRange(r, 1, r, 1);
    SetFocusCell(r, 1);
    viewport()->update();
}

// ---------------------------------------------------------------- keys

bool CGridCtrl::OnKeyDown(int taste, int umschalt)
{
    // False tells the caller that the key was not used, so that it can treat it as typed text or
    // pass it on.
    if (!FokusGueltig())
        return false;
    const CCellID f = GetFocusCell();
    CCellID ziel = f;
    const int letzteZeile = GetRowCount() - 1, letzteSpalte = GetColumnCount() - 1;
    const bool shift = (umschalt & TASTE_SHIFT) != 0;

    if (umschalt & TASTE_CTRL) {
        switch (taste) {
        case 'A': OnEditSelectAll(); return true;
        case 'C': OnEditCopy(); return true;
        case 'X': OnEditCut(); return true;
        case 'V': OnEditPaste(); return true;
        case 'I': InsertEmptyRow(); return true;
        case 'L': DeleteFocusRow(); return true;
        // A key held with Ctrl that is not listed here goes on to the second switch and acts as it
        // does without Ctrl.
        default: break;
        }
    }

    auto setze = [this](int r, int c, const std::string& t) {
        // Marks the table as modified only for a real change; has to ask before the text is
        // replaced.
        if (GetItemText(r, c) != t)
            SetModified(true);
        SetItemText(r, c, t);
        RedrawCell(r, c);
    };

    switch (taste) {
    case VK_TAB:
        // Runs through the cells row by row: in a table of three columns, (1, 3) leads to (2, 1),
        // and with Shift back again. At the last or first cell the key is left unused.
        if (!shift) {
            if (f.col < letzteSpalte)
                ++ziel.col;
            else if (f.row < letzteZeile)
                ziel = {f.row + 1, 1};
            else
                return false;
        } else {
            if (f.col > 1)
                --ziel.col;
            else if (f.row > 1)
                ziel = {f.row - 1, letzteSpalte};
            else
                return false;
        }
        break;
    case VK_RETURN: {
        std::string t = GetItemText(f.row, f.col);
        // Return on an empty cell takes over the text from the cell above; t then carries that
        // text through the rules that follow.
        if (t.empty() && f.row > 1) {
            const std::string oben = GetItemText(f.row - 1, f.col);
            if (!oben.empty()) {
                setze(f.row, f.col, oben);
                t = oben;
            }
        }
        // A result below 1 or beyond the last column means no copy. The target is filled only if
        // it is empty, so an entry made there earlier survives.
        const int k = Kopierziel(f.col);
        if (k >= 1 && k <= letzteSpalte && !t.empty() && GetItemText(f.row, k).empty())
            setze(f.row, k, t);
        // With this rule on, a text in column 1 that starts with E or e sets columns 5 and 6 to
        // "0.0", replacing what stood there, as far as the table has these columns.
        if (SonderregelE == 1 && f.col == 1 && !t.empty() && (t[0] == 'E' || t[0] == 'e'))
            for (int c : {5, 6})
                if (c <= letzteSpalte)
                    setze(f.row, c, "0.0");
        // In the last cell neither branch applies, so the focus stays and no move follows.
        if (f.col < letzteSpalte)
            ++ziel.col;
        else if (f.row < letzteZeile)
            ziel = {f.row + 1, 1};
        TabellenregelnNachEnter(f, t, ziel);
        break;
    }
    case VK_F5: {
        const std::string t = GetItemText(f.row, f.col);
        // Copies the cell into the one below and moves there, so repeated F5 fills a column
        // downwards. An empty cell or the last row does nothing.
        if (f.row >= 1 && f.row < letzteZeile && !t.empty()) {
            ziel = {f.row + 1, f.col};
            setze(ziel.row, ziel.col, t);
        }
        break;
    }
    case VK_NEXT:
    case VK_PRIOR: {
        const bool runter = taste == VK_NEXT;
        // The top visible row before and after scrolling tells how far the page went: from row 0
        // to row 20 takes a focus on 5 to 25. If nothing scrolled, the focus jumps to the last or
        // first row.
        const int vorher = rowAt(0);
        verticalScrollBar()->triggerAction(runter ? QAbstractSlider::SliderPageStepAdd
                                                  : QAbstractSlider::SliderPageStepSub);
        const int nachher = rowAt(0);
        if (vorher >= 0 && nachher >= 0 && nachher != vorher)
            ziel.row = std::clamp(f.row + (nachher - vorher), 1, letzteZeile);
        else
            ziel.row = runter ? letzteZeile : 1;
        break;
    }
    case VK_END:
    case VK_HOME:
        if (taste == VK_END) {
            scrollToBottom();
            ziel.row = letzteZeile;
        } else {
            scrollToTop();
            ziel.row = 1;
        }
        break;
    case VK_LEFT:
        if (f.col > 1)
            --ziel.col;
        break;
    case VK_RIGHT:
        if (f.col < letzteSpalte)
            ++ziel.col;
        break;
    case VK_UP:
        if (f.row > 1)
            --ziel.row;
        break;
    case VK_DOWN:
        if (f.row < letzteZeile)
            ++ziel.row;
        break;
    case VK_DELETE:
        // On a read-only cell nothing happens, but the key still counts as used.
        if (m_Editierbar && !IsItemReadOnly(f.row, f.col))
            setze(f.row, f.col, "");
        break;
    default: return false;
    }
    if (!(ziel == f))
        Bewege(ziel, taste, umschalt);
    return true;
}

void CGridCtrl::Bewege(CCellID ziel, int /*taste*/, int umschalt)
{
    if (ziel.row < 1 || ziel.col < 1 || !IsValid(ziel.row, ziel.col))
        return;
    // While a mouse button is down, the selection belongs to the mouse; only the focus moves then.
    if (QApplication::mouseButtons() == Qt::NoButton) {
        const bool shift = (umschalt & TASTE_SHIFT) != 0;
        // Without Shift the start of the selection moves along and one cell is selected. With
        // Shift it stays: from (2, 1), Shift and Down selects rows 2 to 3. A start that has left
        // the table is replaced.
        if (!shift || m_Auswahlanfang.row < 1 || !IsValid(m_Auswahlanfang.row, m_Auswahlanfang.col))
            m_Auswahlanfang = ziel;
        SetSelectedRange(m_Auswahlanfang.row, m_Auswahlanfang.col, ziel.row, ziel.col);
    }
    SetFocusCell(ziel.row, ziel.col);
    scrollTo(model()->index(ziel.row - 1, ziel.col - 1));
    viewport()->update();
}

void CGridCtrl::keyPressEvent(QKeyEvent* ereignis)
{
    const int qt = ereignis->key();
    // Return reaches OnKeyDown from OnEndInPlaceEdit, at the end of an edit, and not from here.
    if (qt == Qt::Key_Return || qt == Qt::Key_Enter || qt == Qt::Key_Escape) {
        ereignis->ignore();  // the dialog's default button or cancel
        return;
    }
    const int taste = Tastencode(*ereignis);
    int umschalt = Umschaltzustand(ereignis->modifiers());
    if (qt == Qt::Key_Backtab)
        umschalt |= TASTE_SHIFT;
    if (taste != 0 && OnKeyDown(taste, umschalt)) {
        ereignis->accept();
        return;
    }
    // A typed character starts an edit of the focus cell in upper case.
    const QString text = ereignis->text();
    if (!(umschalt & TASTE_CTRL) && !text.isEmpty() && m_Editierbar && FokusGueltig()) {
        const QChar z = text.at(0);
        const CCellID f = GetFocusCell();
        // Backspace is no printable character but starts an edit too; other control characters do
        // not.
        if (z != QChar('\t') && (z.isPrint() || z == QChar('\b')) && !IsItemReadOnly(f.row, f.col)) {
            // Space and Backspace hand no character over, so the editor opens with the old text
            // selected. Any other character replaces that text at once.
            if (z == QChar(' '))
                EditCell(f.row, f.col, VK_SPACE);
            else if (z == QChar('\b'))
                EditCell(f.row, f.col, VK_BACK);
            else
                EditCell(f.row, f.col, taste, QString(z).toUpper());
            ereignis->accept();
            return;
        }
    }
    ereignis->ignore();
}

void CGridCtrl::mousePressEvent(QMouseEvent* ereignis)
{
    // Ends the edit before the cell under the mouse is looked up, as storing the text can widen a
    // column and shift the cells.
    if (m_Editor)
        m_Editor->Beende(0);
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    const CCellID vorher = GetFocusCell();
    // Has to be settled before the base class handles the press, which moves the focus to the
    // clicked cell. So a first click only sets the focus, and a click on the focus cell opens the
    // editor.
    const bool aufFokus = index.isValid() && index.row() + 1 == vorher.row && index.column() + 1 == vorher.col;
    QTableWidget::mousePressEvent(ereignis);
    // A later move with Shift extends the selection from the clicked cell.
    if (index.isValid())
        m_Auswahlanfang = {index.row() + 1, index.column() + 1};
    if (aufFokus && ereignis->button() == Qt::LeftButton)
        EditCell(vorher.row, vorher.col, 1);
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    // Opens the editor without asking for the focus first; EditCell sets the focus itself and
    // turns read-only cells away.
    if (index.isValid() && ereignis->button() == Qt::LeftButton)
        EditCell(index.row() + 1, index.column() + 1, 1);
    else
        QTableWidget::mouseDoubleClickEvent(ereignis);
}
