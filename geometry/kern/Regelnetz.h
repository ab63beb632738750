#pragma once
// The regular mesh of a rectangular plate and the deletion of elements.
//
// The generator lays nx by ny equal rectangles of dx by dy (single precision)
// row by row from the lower left corner: element (r, c) has the corners
// x0 = (c - 1) dx, y0 = (r - 1) dy, x1 = c dx, y1 = y0 + dy, counter-clockwise
// from the lower left. Corners become nodes through one node search: a corner
// within `Punkttoleranz` of an existing node in both directions (or at exactly
// its point) is that node, else a new node, so nodes are numbered in the
// order corners are first met and neighbouring elements share them. The
// search uses a grid of cells twice the tolerance wide, so it looks at the
// nine cells around a point instead of every node, and still returns the
// lowest-numbered node that matches.
//
// Deleting elements closes the element table up and numbers the nodes anew
// from the corners of the remaining elements (rounded to single precision)
// with the same search; nodes no element uses disappear, springs follow their
// nodes, and each node record keeps its own number (nknoten, rb[0]) whatever
// node comes to stand in it. Afterwards the drawing's lines and side flags are built again from
// the mesh.

#include <cstdint>
#include <string>
#include <vector>

namespace geo {

// Largest mesh the generator's corner table holds.
constexpr int MaxNetzSpalten = 149;
constexpr int MaxNetzZeilen = 399;

// The lowest-numbered node i = 1..anzahl at (x, y), else a new node anzahl + 1
// with only x and y set (anzahl raised). Returns 0, and creates nothing, when
// the table is full.
int SucheOderNeuerKnoten(std::int32_t& anzahl, float x, float y);

// The same search over a grid of cells, for many points in a row. It sees
// nodes 1..anzahl of the node table as they are when it is built and those
// it creates itself.
class CKnotensuche {
public:
    explicit CKnotensuche(std::int32_t anzahl);
    int SucheOderNeuerKnoten(std::int32_t& anzahl, float x, float y);

private:
    struct SZelle {
        std::int64_t i;
        std::int64_t j;
    };
    SZelle Zelle(double x, double y) const;
    static std::uint64_t Schluessel(std::int64_t i, std::int64_t j);
    void Merke(int knoten);
    bool m_Raster;  // false: only points at exactly the same place match
    double m_Zellweite;
    double m_Toleranz;
    std::vector<std::vector<int>> m_Zellen;
    std::vector<std::uint64_t> m_Schluessel;
    std::vector<std::size_t> m_Tabelle;  // open hash: cell key -> index + 1
    std::size_t Finde(std::uint64_t schluessel, bool anlegen);
};

// Builds the mesh from MASTERELEMENT. Counts below 1 give an empty mesh.
// Refused with a message, nothing changed: more than 149 columns, 399 rows or
// 3000 nodes, an element length or height not above 0. Returns 1 when a mesh
// (possibly empty) was built, 0 when refused or the program was ended.
int ErzeugeRegelnetz();

// Deletes element e; nothing happens when e is not an element.
void LoescheElement(int e);
// Deletes the elements with the given numbers (as before the deletion);
// numbers that name no element and repeated numbers are ignored.
void LoescheElemente(const std::vector<int>& nummern);

// PVI and PVI.TXT: the corner table of the generator, rows 1..zeilen + 1 of
// columns 1..spalten + 1 (entry (r, c) at tabelle[r * (spalten + 2) + c]).
// Nothing is written when zeilen or spalten is 0.
void SchreibePVI(const std::vector<std::int16_t>& tabelle, int zeilen, int spalten);

} // namespace geo
