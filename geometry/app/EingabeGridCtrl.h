#pragma once
// The editor's grid (with the record numbers of its rows) for the table
// kinds that its node and element tables do not use: the polygon table (kind 1) and the kinds 3 to 17. After Enter it
// runs the kind's rules (Eingabetabellen.h): kind 1 rebuilds the vertex list
// and tells the view (WM_POLYGONZUG_GEAENDERT) unless the scan stopped at a
// row without y; a selected row of kinds 3 to 5 and 9 to 16 marks its point
// (WM_PUNKT_MARKIEREN). In the cells a kind lists letters for, the cell is
// edited in a drop-down list of those letters instead of a line edit.

#include "Editorgitter.h"
#include "Eingabetabellen.h"

class QComboBox;

namespace geofenster {

// The view that the grids and tool windows post to; null before the view
// exists (nothing is posted then).
extern QObject* Hauptansicht;

// The cells of a grid for the rules.
class CGitterzugriff final : public geo::CTabellenzugriff {
public:
    explicit CGitterzugriff(CGridCtrl& gitter) : m_Gitter(gitter) {}
    int Zeilen() const override { return m_Gitter.GetRowCount(); }
    int Spalten() const override { return m_Gitter.GetColumnCount(); }
    std::string Text(int z, int s) const override { return m_Gitter.GetItemText(z, s); }
    void SetzeText(int z, int s, const std::string& t) override
    {
        m_Gitter.SetItemText(z, s, t);
        m_Gitter.RedrawCell(z, s);
    }

private:
    CGridCtrl& m_Gitter;
};

class CEingabeGridCtrl final : public CEditorgitter {
public:
    explicit CEingabeGridCtrl(QWidget* eltern = nullptr);
    // Starts the edit of a cell: a drop-down list where the table kind lists
    // letters for the column, else the plain cell editor. The list, or null.
    QComboBox* BearbeiteZelle(int zeile, int spalte);
    QComboBox* Listeneditor() const { return m_Liste; }

protected:
    void TabellenregelnNachEnter(CCellID fokus, const std::string& text, CCellID& ziel) override;
    void ZeilenGewaehlt(int zeile) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    void BeendeListe(bool uebernehmen);
    QComboBox* m_Liste = nullptr;
    int m_ListeZeile = 0, m_ListeSpalte = 0;
};

} // namespace geofenster
