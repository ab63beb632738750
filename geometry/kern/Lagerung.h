#pragma once
// Supports entered on the drawing's lines, carried over to the mesh: the side
// code `bcond` of the element side a line was built from, the fixities `rb`
// of the nodes and the spring stiffnesses of FEDER1.
//
// A node's supports follow from all supported lines that end at it, in any
// order: it is held in x when a fixed line or a roller on a vertical line
// ends there, in y when a fixed line or a roller on a horizontal line does
// (a roller on an oblique line holds both). An elastic line gives its end
// nodes a spring across itself (cy on a horizontal line, cx on a vertical
// one, 1.0 in both directions on an oblique line), with the stiffness stored
// in the line; of several springs in one direction the stiffest counts, and a
// held direction gets none. A free line adds nothing. A line counts as
// horizontal when |dy| < 0.1 m, else as vertical when |dx| < 0.1 m (dx, dy in
// single precision).

#include <cstdint>
#include <vector>

namespace geo {

struct Liniensatz;

enum class Linienrichtung { Waagerecht, Senkrecht, Schraeg };
Linienrichtung Richtung(double x1, double y1, double x2, double y2);
Linienrichtung Richtung(const Liniensatz& l);

// True for the codes that act on nodes and springs: 1, 2, 3, 5.
bool WirktAufKnoten(std::uint8_t code);

// Writes the line's code to its element side and, for codes 1, 2, 3 and 5,
// recomputes both end nodes from all supported lines that end there. Other
// nodes keep their values; hand-drawn lines (no element, no nodes) change
// nothing.
void UebertrageLinienlager(std::int16_t linie);

// The same for every line 1..AnzLinien at once (after the lines were built
// from the mesh): every node at which a supported line ends is recomputed.
void UebertrageAlleLinienlager();

} // namespace geo
