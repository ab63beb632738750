#pragma once
// The element table and the node table of the editor without their windows:
// what each shows of the mesh, what its OK stores, and the rules the editor's
// grid applies for the kind of the table opened last (`Tabellenart`).
//
// Both tables write the position's model files when they open, so that the
// files the solver reads hold the mesh the user sees, and keep a copy of the
// records they show. Each row of a table carries the number of the record it
// came from; when rows are inserted or deleted, the record moves with its
// row, so fields the table does not show (side codes, outline flags,
// stiffness matrix of an element; number, forces of a node) stay with the
// element or node they belong to. A cell left as it was shown stands for the
// exact value behind it (an E-modulus shown "3.142E+07" stays 3.14159e7); an
// edited cell is read as a number with a decimal comma allowed.
//
// Element table, OK: a row with an empty cell is left out and the elements
// after it close up; a node number outside 1..AnzKnoten or a value that is
// not a finite number is refused (row and column named, nothing stored).
// Accepted, the elements are stored, the drawing's lines are built anew from
// the mesh (their element numbers changed) and all model files are written
// as one set, PARAMETER with the new count included.
//
// Node table, OK: every row must be complete (a node cannot be deleted here:
// the elements refer to the nodes by number), u and v are 0 or 1, every
// value a finite number, and new nodes may only follow the existing ones.
// Accepted, nodes and springs are stored, the ends of the drawing's lines
// follow their nodes, KNOTEN1 and FEDER1 are written. The table refuses as
// well when the mesh was changed in the drawing while it was open.
//
// "Lager löschen" frees every node, clears every side code and makes every
// line an unsupported mesh line (no code, no letter, plain pen, not set), so
// that no later support click at a shared node brings a cleared support
// back; "Federn löschen" clears every spring and does the same for the
// elastic lines only.

#include "Modellsaetze.h"

#include <string>
#include <vector>

namespace geo {

// Kind of the table opened last; 0 at start (no special rules).
extern int Tabellenart;
enum : int {
    TabelleKeine = 0,
    TabelleKnoten = 201,
    TabelleElemente = 202,
};

// Rules after Enter in the editor's grid for the kinds of this file: none
// for 0, 201 and 202. Returns false for a kind this file has no rules for.
bool TabellenregelNachEnter(int art);

// One row of a table as the dialog hands it over: the record it came from
// (0 for an inserted row) and the texts of columns 1..n-1 (index 0 unused).
struct STabellenzeile {
    int satz = 0;
    std::vector<std::string> text;
};

// A refused OK: the message (caption "Fehler") and the cell to go to.
struct STabellenfehler {
    std::string text;
    int zeile = 0;
    int spalte = 0;
};

// ---- element table: 8 columns (row number, nodes 1 to 4, E, nu, t)
constexpr int Elementspalten = 8;
std::string Elementkopf(int spalte);
// The widest text of column 1..7 in its format (Gitterzellen.h): node
// numbers up to MaxKnoten, any E-modulus, Poisson's ratios of isotropic
// materials (-1 to 0.5), thicknesses up to Spaltenbetrag.
std::string Elementmuster(int spalte);

class CElementtabelle {
public:
    // Writes the model files, sets the table kind 202 and, when the files
    // were written, reads ELEMENTE1 back; keeps a copy of the records.
    void Oeffne();
    int Anzahl() const { return static_cast<int>(m_Saetze.size()) - 1; }
    // The shown text of record satz in column 1..7.
    std::string Text(int satz, int spalte) const;
    // OK; false with fehler when refused (nothing stored then).
    bool Uebernimm(const std::vector<STabellenzeile>& zeilen, STabellenfehler& fehler);

private:
    std::vector<Elementsatz> m_Saetze{1};
};

// ---- node table: 7 columns (row number, x, y, u, v, cx, cy)
constexpr int Knotenspalten = 7;
std::string Knotenkopf(int spalte);
// The widest text of column 1..6: coordinates and springs up to
// Spaltenbetrag, the fixities 0 and 1.
std::string Knotenmuster(int spalte);

class CKnotentabelle {
public:
    // As the element table, kind 201, KNOTEN1 and FEDER1 read back.
    void Oeffne();
    int Anzahl() const { return static_cast<int>(m_Knoten.size()) - 1; }
    std::string Text(int satz, int spalte) const;
    bool Uebernimm(const std::vector<STabellenzeile>& zeilen, STabellenfehler& fehler);
    // The buttons; the dialog then shows "0" in columns 3 and 4 or "0.00"
    // in columns 5 and 6 of every row, leaving the other cells as they are.
    void LoescheLager();
    void LoescheFedern();

    // 1 while the window is open (one node table at a time).
    int Geoeffnet = 0;

private:
    bool NetzUnveraendert() const;

    std::vector<Knotensatz> m_Knoten{1};
    std::vector<Federsatz> m_Federn{1};
};

// ---- font dialog
// The size factor of the drawing's texts from the dialog's text: the first
// comma taken as a point, read as atof does. False (with the message) for a
// text that gives no number above 0.
bool LeseSchriftgroesse(const std::string& text, float& groesse, std::string& fehler);

} // namespace geo
