#pragma once
// Tracing the outline of the plate and its openings through the line
// network, and finding elements of the mesh at a point or in a window.
//
// A trace walks from line to line through shared ends (two points coincide
// within Punkttoleranz; a dead end is searched once more with 0.2 m). At a
// junction it takes the sharpest right turn relative to the way it came:
// with u the way back from the junction Q to the previous point and w the
// way on to a candidate's far end, theta is the angle between them
// (arccos of u.w / |u||w| in its atan form) and the candidate's angle is
// 2 pi - theta when u x w > 0 (outline) or < 0 (opening), else theta; the
// outline takes the largest angle, an opening the smallest. The outline
// starts on the line whose first point is nearest to (-1000, -1000) and runs
// counter-clockwise (plate on the left); an opening starts on the line that
// one of four axis-parallel rays from the clicked point meets first and runs
// clockwise around the point. The start line is walked backward when the
// cross product (P1 - R) x (P2 - R) of its ends about the reference point R
// is positive. At most 275 sides; at most 21 lines are looked at per
// junction. Lines drawn by hand shorter than 0.05 m are removed first.
//
// Element at a point: the angles under which the point sees the sides of an
// element, signed by the turn, add up to 2 pi inside; a point on a node or a
// side belongs to no element.

#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace geo {

constexpr int MaxKnotenlinien = 21;

// The work list of every trace: points 1..n (point 1 the start) and the line
// of each side k (from point k to point k + 1). Overwritten by every trace
// and by every drawing (its window as five points). Reset with the tables.
extern Punktpaar Randzugpunkte[MaxRandzugpunkte + 1];
extern std::int16_t Randzuglinien[MaxRandzugpunkte + 1];

// The line ends of the table (as it is when the grid is built) in square
// cells of the given width, so that a trace finds the lines at a point by
// looking at the cells round it instead of at every line. Suche lists the
// same lines in the same order as SucheLinienAmPunkt under the present
// Punkttoleranz; a tolerance wider than the cells searches the whole table.
class CEndenraster {
public:
    explicit CEndenraster(float weite);
    void Suche(float x, float y, int auslassen, std::int16_t* liste, std::int16_t kapazitaet, std::int16_t& anzahl);

private:
    bool Zelle(float x, float y, std::int64_t& i, std::int64_t& j) const;
    static std::uint64_t Schluessel(std::int64_t i, std::int64_t j);
    void Merke(int code, float x, float y);

    float m_Weite;
    std::unordered_map<std::uint64_t, std::vector<int>> m_Zellen;  // 2 line + end (0 first, 1 second)
    std::vector<int> m_Ausserhalb;  // ends too far out for a cell, or not numbers
    std::vector<int> m_Treffer;
};

// Mode 0 the outline, mode 1 the opening around (x, y). The points and lines
// go into Randzug, their number into anzahl. Result: outline 1 closed, 0
// open; opening 1 when no boundary record exists yet, 0 otherwise; -1 after
// "Rand hat zuviele Polygonseiten. Stopp bei 276 > 275 !\n" or, for an
// opening, "Rand der Öffnung fällt mit dem Rand der Scheibe zusammen!". No
// start line: an empty trace with result 0.
std::int16_t VerfolgeRand(std::int16_t modus, float x, float y, std::int16_t& anzahl);
// Angle at q between the way back to a and the way on to b in the sense of
// the flags; kreuz gets u x w when both ways are at least 0.01 m long.
float BerechneKnickwinkel(float ax, float ay, float qx, float qy, float bx, float by, std::uint8_t umriss,
                          std::uint8_t oeffnung, std::uint8_t dritte, float& kreuz);
// The end of the line away from (x, y): the second point and vorwaerts 1 when
// (x, y) is its first point, else the first point and vorwaerts 0.
void GibFernesEnde(std::int16_t linie, float x, float y, float& fx, float& fy, std::uint8_t& vorwaerts);
// The line where an opening trace starts, 0 when no ray meets one.
std::int16_t SucheStartlinieOeffnung(float x, float y);
// 1 for a line that never starts an outline trace (an inner wall).
int IstInnenwandlinie(std::int16_t linie);
// 1 without boundary records, -1 when a traced line is a side of an outline
// record, else 0.
std::int16_t PruefeOeffnungAmRand(std::int16_t anzahl);
// The element containing the point, 0 when none (or on a node or a side).
std::int16_t SucheElementBeiPunkt(float x, float y);
// 1 when all four corners lie in Auswahlfenster, bounds included.
int ElementImRechteck(int element);

} // namespace geo
