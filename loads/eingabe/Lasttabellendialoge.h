#pragma once
// The three load tables of the load editor without windows: the rows of the
// element area loads (201 "Elementlasten"), the node loads and prescribed
// displacements (203 "Knotenlasten") and the edge loads of the four sides
// of every element (182 "Linienlasten") as texts, and their conversion back
// into the load tables on OK, which also writes the solver's file of the
// current case (ELEMENTE2LF<n> or KNOTEN2LF<n>) at once.
//
// On OK a cell whose text is the one shown keeps its stored value exactly
// (the table shows 2 or 4 decimals); an empty value cell, and one that holds
// no number within the float range, counts as 0 and the rows below are
// still read; the "Element" column is only shown. A new case
// without a number (LFNr 0) changes memory only. Any changed value marks the
// input changed. Table 201 keeps the uniform load only while every element
// carries the load of element 1 within 0.01 and that load is not zero;
// otherwise the file Gleichlast goes, unless it is the uniform load of a
// stored case 1 and the input another case's (the store as case 1 then
// writes it).

#include <string>
#include <vector>

namespace last {

enum class Lasttabelle { Elementlasten = 201, Knotenlasten = 203, Linienlasten = 182 };

// Rows and columns with the header row and the row-number column (cells
// [0][0..] are the header texts, [r][0] the row numbers).
struct STabellentexte {
    std::vector<std::vector<std::string>> zellen;
    int Zeilen() const { return static_cast<int>(zellen.size()); }
    int Spalten() const { return zellen.empty() ? 0 : static_cast<int>(zellen[0].size()); }
};

// What a menu command hands to the window layer.
struct SLasttabelleDlg {
    Lasttabelle art = Lasttabelle::Elementlasten;
};

const char* Tabellentitel(Lasttabelle art);
// The widest text of column 1.. in its format (Gitterzellen.h): element
// numbers up to MaxElemente, values up to Spaltenbetrag with the table's
// decimals.
std::string Lasttabellenmuster(Lasttabelle art, int spalte);
// The table of the current case.
STabellentexte BildeLasttabelle(Lasttabelle art);
// "Alle Löschen": row numbers in column 1 (201, 182) and 0 in every value
// cell in the table's format.
void LoescheTabellenwerte(Lasttabelle art, STabellentexte& t);
// OK: the texts (as edited) against those shown into the load tables, the
// file of the current case written. False after "Die Datei %s kann nicht
// angelegt werden." (caption "Fehler") when the file could not be written,
// or when the user keeps solver files this run has not read
// (DarfLoeserdateienSchreiben); the loads stay in memory and the input
// stays marked changed.
bool UebernimmLasttabelle(Lasttabelle art, const STabellentexte& gezeigt, const STabellentexte& neu);

} // namespace last
