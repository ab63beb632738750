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
// shares the side.
void MarkiereRandseiten();

} // namespace geo
