/*
 * Keeps m_Satz, the record number of each row, in step with the rows while they are inserted and
 * deleted, and passes Enter and row selection on to the rules of the current table kind. Both row
 * operations change m_Satz first and then let CGridCtrl move the cells at the focus.
 */
#include "Editorgitter.h"

#include "Eingabehilfen.h"
#include "Eingabetabellen.h"

namespace geofenster {

CEditorgitter::CEditorgitter(QWidget* eltern) : CGridCtrl(eltern) {}

void CEditorgitter::SetzeSaetze(int anzahl)
{
    m_Satz.assign(static_cast<std::size_t>(std::max(anzahl, 0)) + 1, 0);
    for (int i = 1; i <= anzahl; ++i)
        m_Satz[static_cast<std::size_t>(i)] = i;
}

int CEditorgitter::Satz(int zeile) const
{
    return zeile >= 1 && zeile < static_cast<int>(m_Satz.size()) ? m_Satz[static_cast<std::size_t>(zeile)] : 0;
}

void CEditorgitter::InsertEmptyRow()
{
    if (!IsEditable() || !FokusGueltig())
        return;
    const int zeile = GetFocusCell().row;
    const int spalte = GetFocusCell().col;
    // a new last row first, so that the kit's shift down loses nothing
    const int neu = GetRowCount();
    SetRowCount(neu + 1);
    SetItemText(neu, 0, FormatiereC("%d", neu));
    m_Satz.resize(static_cast<std::size_t>(neu) + 1, 0);
    // The base class's insert takes no row and goes by the focus, so the focus must be on the old
    // cell again.
    SetFocusCell(zeile, spalte);
    // With four rows, inserting at 2 turns 0 1 2 3 4 0 into 0 1 0 2 3 4; the entry dropped at the
    // end is that of the row just added.
    m_Satz.insert(m_Satz.begin() + zeile, 0);
    m_Satz.pop_back();
    CGridCtrl::InsertEmptyRow();
}

void CEditorgitter::DeleteFocusRow()
{
    if (!IsEditable() || !FokusGueltig())
        return;
    const int zeile = GetFocusCell().row;
    // The resize keeps the erase in range; deleting row 2 of four turns 0 1 2 3 4 into 0 1 3 4 0.
    m_Satz.resize(static_cast<std::size_t>(GetRowCount()), 0);
    m_Satz.erase(m_Satz.begin() + zeile);
    m_Satz.push_back(0);
    CGridCtrl::DeleteFocusRow();
}

void CEditorgitter::TabellenregelnNachEnter(CCellID, const std::string&, CCellID&)
{
    // the element and node tables have no rules of their own
    geo::TabellenregelNachEnter(geo::Tabellenart);
}

void CEditorgitter::ZeilenGewaehlt(int zeile)
{
    if (geo::MarkiereZeilenpunkt(geo::Tabellenart, GetItemText(zeile, 1), GetItemText(zeile, 2)) &&
        punktMarkieren)
        punktMarkieren();
}

} // namespace geofenster
