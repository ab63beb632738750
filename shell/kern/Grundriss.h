#pragma once
// The mesh of the current position as the ground-plan preview draws it: the
// counts of PARAMETER, the nodes of KNOTEN1 and the elements of ELEMENTE1,
// their bounding box and the drawing scale.
//
// The files are taken only whole: PARAMETER with both counts, KNOTEN1 and
// ELEMENTE1 with every record the counts name, and finite coordinates
// within MaxGrundrisskoordinate of the origin; otherwise the counts are 0
// and nothing is drawn. Counts outside 0..3000 or element corners outside
// 1..AnzKnoten are refused with the solver's message, shown once per
// position and state of its files, and the counts are 0.
//
// The box is the smallest and largest x and y of the nodes; the scale is
// BerechneMassstab of the box (logical units per metre).

#include "Modellpruefung.h"
#include "Modellsaetze.h"

#include <cstdint>

namespace zel {

// The largest coordinate drawn, in metres: at up to 500 logical units per
// metre the plan and its dimension lines stay well inside the range of int.
constexpr double MaxGrundrisskoordinate = 1e6;

extern std::int32_t AnzKnoten;
extern std::int32_t AnzElemente;
// 1-based, slot 0 unused.
extern Knotensatz Knoten[MaxModellknoten + 1];
extern Elementsatz Elemente[MaxModellelemente + 1];

// Bounding box in metres; all 0 before the first mesh, kept when a position
// has no nodes.
struct SGrundrissbox {
    float xmin = 0;
    float ymin = 0;
    float xmax = 0;
    float ymax = 0;
};
extern SGrundrissbox Box;

// 1 when the marker file NOCM of the program folder cannot be opened, else
// 0. LesePositionsdaten keeps the result in NocmFehlt; nothing in the shell
// depends on it.
int PruefeNocm();
extern std::int32_t NocmFehlt;

// Reads the mesh of Positionsverzeichnis; 1 when it has nodes (box and scale
// then follow them), else 0 (box and ZoomFactor stay).
int LeseModell();
void GrundrissZuruecksetzen();

} // namespace zel
