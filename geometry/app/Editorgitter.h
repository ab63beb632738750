#pragma once
// The grid of the editor's tables: the kit's grid with the editor's rules
// for the kind of the table opened last (Tabellenart), and with the number
// of the record each row came from, which moves with its row when a row is
// inserted (Ctrl+I) or deleted (Ctrl+L). Ctrl+I first adds a row at the end,
// so that the last row is not pushed off the table.

#include "GridCtrl.h"

#include <functional>
#include <vector>

namespace geofenster {

class CEditorgitter : public CGridCtrl {
public:
    explicit CEditorgitter(QWidget* eltern = nullptr);

    // Rows 1..anzahl come from records 1..anzahl.
    void SetzeSaetze(int anzahl);
    // The record of a row, 0 for an inserted row.
    int Satz(int zeile) const;

    void InsertEmptyRow() override;
    void DeleteFocusRow() override;

    // Called when a selected row's point is to be marked in the drawing.
    std::function<void()> punktMarkieren;

protected:
    void TabellenregelnNachEnter(CCellID fokus, const std::string& text, CCellID& ziel) override;
    void ZeilenGewaehlt(int zeile) override;

private:
    std::vector<int> m_Satz;  // [row], [0] unused
};

} // namespace geofenster
