#pragma once
// The drawing's lines built from the mesh: one line per distinct element
// side, inner sides included, and the side flags `lage` that tell the sides
// on the mesh's outline (used by no other element) from shared ones.
//
// A side is known by its two node numbers, the smaller first; the first
// element that meets a side gives its line (in element and side order), and a
// side met twice is shared. The sides are kept in a hash table, so both
// routines run in time proportional to the number of elements.

#include "Modellsaetze.h"

#include <cstdint>
#include <vector>

namespace geo {

// Appends one line per distinct side to the line table (emptied by the
// caller) with the side's code, letter and pen, then carries the supports
// over to the nodes. An elastic line takes its stiffness from the springs of
// its end nodes in federn (cy on a horizontal, cx on a vertical side, the
// larger of the two ends); without federn from the spring table. Sides whose
// nodes lie outside 1..AnzKnoten make no line. Returns false when the line
// table overflowed and the program was ended.
bool ErzeugeRandlinien(const Federsatz* federn = nullptr);

// lage[k] of every element side: 1 on the outline, 0 when another element
// shares the side. A side with a hanging node in its middle is shared with
// the two smaller elements along its halves, and so are those halves.
void MarkiereRandseiten();

// A hanging node of a refined mesh: a corner of the smaller elements on one
// side of a larger element, lying at the middle of that side (element
// `element`, side `seite` 1..4) without being a corner of it.
struct SHaengenderKnoten {
    std::int32_t knoten = 0;
    std::int32_t element = 0;
    std::uint16_t seite = 0;
    bool operator==(const SHaengenderKnoten&) const = default;
};

// The hanging nodes of the mesh in the tables, in element and side order: a
// side used by no other element whose end nodes a and b are joined by the
// two sides a-h and h-b of other elements, h at the middle of a-b within a
// millionth of the side's length (the solver's test of IrrKno.bin). A node
// hangs on one side at most.
// With a tolerance above 0, a node also counts when it lies within that
// distance of the middle in x and in y (the echo's 3 decimals).
std::vector<SHaengenderKnoten> HaengendeKnoten(double toleranz = 0.0);

// Moves every node that hangs within the echo's rounding (5e-4 m in each
// coordinate of it and of both ends) exactly to the middle of its side, so
// that a refined mesh read from its echo alone keeps hanging nodes the
// solver accepts. Returns the number of nodes moved.
int RichteHaengendeKnotenAus();

} // namespace geo
