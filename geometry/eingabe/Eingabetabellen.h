#pragma once
// The rules of the editor's tables that its node and element tables do not
// use: the vertex table of the polygon input (table kind 1), the rules of
// the table kinds 3 to 17 after Enter, the marking of a selected row's point
// in the drawing, and the letters the drop-down cells of those kinds offer.
// The grid asks these functions through a small access to its cells, so the
// rules run without a window.
//
// Kind 1: the rows are read from row 1 while column 1 holds a text; a row
// without y ends the scan (an incomplete row). Each complete row is a vertex
// (decimal comma allowed); vertex i gets vertex i + 1 as its next one;
// AnzPolygonseiten is the count of vertices less one (-1 for none).

#include "Tabelleneingabe.h"

#include <string>
#include <vector>

namespace geo {

// The cells of a table: row 0 and column 0 are its headings.
class CTabellenzugriff {
public:
    virtual ~CTabellenzugriff() = default;
    virtual int Zeilen() const = 0;   // heading row included
    virtual int Spalten() const = 0;  // heading column included
    virtual std::string Text(int zeile, int spalte) const = 0;
    virtual void SetzeText(int zeile, int spalte, const std::string& text) = 0;
};

// Kind 1: the vertex list from the table. true when the scan ended at an
// empty row (not at an incomplete one): the view is then to be told.
bool LeseEckpunktliste(const CTabellenzugriff& tabelle);

// The count of rows from row 1 holding both x and y ("&Schließen P."), and
// the first vertex repeated behind them when a row is left; false when none.
int GefuellteZeilen(const CTabellenzugriff& tabelle);
bool SchliessePolygon(CTabellenzugriff& tabelle);

// The rules of kinds 3 to 17 after Enter in cell (zeile, spalte) with the
// text t (after the fill from above); zielZeile, zielSpalte come in as the
// cell Enter moves to and may be changed.
void RegelnNachEnter(int art, CTabellenzugriff& tabelle, int zeile, int spalte, const std::string& t,
                     int& zielZeile, int& zielSpalte);

// A row was selected: for kinds 3, 4, 5 and 9 to 16 its point (columns 1 and
// 2, read as C numbers) becomes MarkierterPunkt; true when the point is
// marked and the view is to be told. Other kinds clear the mark.
bool MarkiereZeilenpunkt(int art, const std::string& x, const std::string& y);

// The letters a drop-down cell offers; empty for a plain cell.
std::vector<std::string> Auswahlliste(int art, int spalte);

} // namespace geo
