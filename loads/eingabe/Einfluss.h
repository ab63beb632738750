#pragma once
// The definition of an influence function as the load editor's view keeps
// it (the point or section the user picked, the element size under the
// click, the elements along a section), the clearing of all loads of the
// current case before a definition or by "Alles löschen", and the writer of
// the definition file EINFLUSSPARAMETER the solver's goal-oriented estimate
// reads (56 bytes: Art, x, y, Groesse, xStart, xEnde, yStart, yEnde).

#include <cstdint>

namespace last {

constexpr int MaxSchnittelemente = 3000;

extern std::int16_t EinflussPunktGesetzt;
extern std::int16_t EinflussSchnittGesetzt;
extern double EinflussX, EinflussY;
extern double ElementA, ElementB;
extern double LokalX, LokalY;
extern std::int16_t EinflussElement;
extern std::int16_t EinflussKnoten;
extern std::int16_t SchnittArt;       // 0 complete section, 1 partial
extern std::int16_t SchnittRichtung;  // 0 horizontal, 1 vertical
// Entry 0 the count n, entries 1..n element numbers along the section.
extern std::int16_t SchnittElemente[MaxSchnittelemente + 1];
extern std::int16_t TeilschnittElemente[MaxSchnittelemente + 1];

// Everything above back to its start values.
void EinflussZuruecksetzen();

// Clears the node forces and displacements of every element corner, the
// edge and area loads of every element and the uniform load (Gleichlast is
// removed, unless it is a stored case 1's and the input another case's),
// forgets the definitions and writes the "none" record. Point
// loads and free line loads stay. A Gleichlast that cannot be removed is
// reported. Returns false when EINFLUSSPARAMETER could not be written.
bool LoescheAlleLasten();

// Writes EINFLUSSPARAMETER into the position directory: the point
// (EinflussX, EinflussY), the section's ends from the first and last element
// when both are given (SchnittRichtung decides), else zeros. A file that
// cannot be written: "Fehler: Datei: "EINFLUSSPARAMETER" kann nicht
// gespeichert werden!" and false (without the message when melden is false:
// the caller reported the same failure a moment ago).
bool SchreibeEinflussparameter(std::int32_t komponente, std::int32_t art, std::int32_t erstes,
                               std::int32_t letztes, bool melden = true);

} // namespace last
