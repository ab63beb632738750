#pragma once
// Openings of the plate: a traced loop stored as a boundary record that runs
// clockwise, its sides tied to the lines that carry them, its centroid, and
// the lines along it made free edges.
//
// Orientation by the shoelace area A = 1/2 sum (x_i y_i+1 - x_i+1 y_i) (y up,
// single precision): a loop with A > Eps runs counter-clockwise and is
// reversed. Centroid: with f_i = x_i y_i+1 - x_i+1 y_i, S = sum f_i,
// Sx = sum f_i (x_i + x_i+1), Sy = sum f_i (y_i + y_i+1), the centroid is
// (Sx / 6A, Sy / 6A) with A = S / 2 (a loop without area gives no number and
// matches nothing). An opening whose centroid lies within 0.03 m in x and in
// y of an earlier opening's is the same opening and is refused.

#include "Geometrietabellen.h"
#include "Randverfolgung.h"

#include <cstdint>

namespace geo {

// A 43rd boundary is refused with "Mehr als 42 Ränder (Umriss und
// Öffnungen) sind nicht möglich!" (caption "Fehler").
void MeldeRandtabelleVoll();

// Stores the loop (points 1..anzahl, reoriented in place, point anzahl + 1
// set) as a new opening (nummer 0) or over the opening with that number.
// Returns 1 when stored; 0 when refused: a 43rd boundary (message), the same
// opening again ("Öffnung schon definiert!", caption "Doppelt"; counts and
// records as before), no opening with that number, or no points.
std::int16_t NeueOeffnung(Punktpaar* punkte, std::int16_t anzahl, std::int16_t nummer);
// The lines along the last boundary record, when it is an opening, become
// free edges: code 2, letter "F", pen 3, support set, wall values 0.
void MarkiereOeffnungskanten(std::int16_t anzahl);
// Area and centroid of the loop in punkte (the trace's points unless given)
// into the centroid of boundary rand.
void BerechneSchwerpunkt(std::int16_t anzahl, std::int16_t unbenutzt, std::int16_t rand,
                         const Punktpaar* punkte = Randzugpunkte);
// Reverses a counter-clockwise loop; point anzahl + 1 repeats point 1.
void OrientierePolygon(Punktpaar* punkte, std::int16_t anzahl);
// The opening that contains the point: status 0 with its number, 2 on a
// vertex, 1 outside every opening (or on a side).
void PunktInGebiet(std::int16_t& nummer, double x, double y, std::int16_t& status);

} // namespace geo
