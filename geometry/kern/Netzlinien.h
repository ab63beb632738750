#pragma once
// The drawing's lines built from the mesh: one line per distinct element
// side, inner sides included, and the side flags `lage` that tell the sides
// on the mesh's outline (used by no other element) from shared ones; the
// hanging nodes of a refined mesh, and the alignment of a refined mesh read
// from its rounded echo (classes of equal coordinates, middles set from the
// coarser classes).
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

// A refined mesh read from its echo alone, made one the solver computes. The
// echo rounds every coordinate to 3 decimals (5.9375 becomes 5.938, 0.0625
// becomes 0.062), so a hanging node is off the middle of its side by up to
// 1.5e-3. The nodes are grouped into classes of equal x (the ends of every
// side along which only y changes) and of equal y; the echo gave each class
// one value, as rounding is the same for equal numbers. Each class holding a
// hanging node is set to the middle of the classes of its side's ends, the
// coarser classes first, and every node of a class takes its value, so the
// elements stay axis-parallel rectangles. When a middle so set lies further
// than the rounding (5e-4 m) from its echo value, the classes it hangs from
// are moved within their rounding until it does not (alternating
// projections onto the middles' equations and the rounding intervals).
// Nothing moves when a class would lie more than 1.5e-3 m from the echo (an
// echo edited by hand). Returns the number of nodes moved.
int RichteEchonetzAus();

} // namespace geo
