#pragma once
// Edits of the line network that act on several lines at once: joining the
// two lines that meet at a point, the lines that touch a point, clearing the
// drawing, resetting the input, the display-settings file MOLTUMEM1, and the
// older way of building boundaries from the network, which the editor keeps.
//
// Joining at M: exactly two line ends lie at M, one the second end of a line
// from A, the other the first end of a line to B; both lines go and the line
// A-B takes the support of the line from A.
//
// The older outline tracers start at the line whose first point lies nearest
// to (-100, -100) and walk from line to line through shared ends, taking at
// each junction the continuation with the largest corner angle: the angle at
// Q, turning clockwise from the way back to A to the way on to B, in 0..2 pi,
// 0 when either way is shorter than 0.01 m (an angle within 0.1 of 2 pi also
// counts as 0). Signed polygon area: half the sum of the cross products of
// consecutive points (positive counter-clockwise).

#include "Geometrietabellen.h"
#include "Randverfolgung.h"
#include "Zeichenflaeche.h"

#include <cstdint>
#include <vector>

namespace geo {

// Joins the two lines that meet at the point; nothing changes unless exactly
// two line ends lie there, one ending and one starting a line, of two
// different lines.
void VerbindeLinien(float x, float y);
// Lines other than auslassen with an end at the point, in line order, once
// per end there, into liste[1..] up to kapazitaet entries (further ones are
// ignored); anzahl is the number listed.
void SucheLinienAmPunkt(float x, float y, std::int16_t auslassen, std::int16_t* liste, std::int16_t kapazitaet,
                        std::int16_t& anzahl);
// Empties the drawing and the mesh counts: every line record reset, no
// boundaries, point supports or openings, the window no longer fitted; 1.
int LoescheZeichnung();
// The window copy from the drawing window when that was fitted or read,
// else the two helper lines y = 0 and x = 0; 0.
int SetzeEingabeZurueck();
// MOLTUMEM1 in the working folder (36 bytes); nothing when it cannot be
// written.
void SchreibeEinstellungen();

// ---- the older boundary build

// The line is cut at (x, y); the piece behind keeps its support, the point
// goes into the boundaries that had the old side.
void TeileLinie(std::int16_t linie, float x, float y);
// The older outline tracers: 1 with the closed trace in Randzug (anzahl
// points), 0 at a dead end that a retry with the tolerance 0.05 m does not
// pass. The first writes the points traced so far to CFAIL when it fails.
std::int16_t VerfolgeUmrissMitProtokoll(std::int16_t& anzahl);
std::int16_t VerfolgeUmriss(std::int16_t& anzahl);
// Corner angle of the older tracers.
float Eckwinkel(float ax, float ay, float qx, float qy, float bx, float by);
// Stores the points 1..anzahl of Randzug as a new outline record; 0 when the
// boundary table is full.
std::int16_t SpeichereUmriss(std::int16_t anzahl);
float PolygonFlaeche(const Punktpaar* punkte, std::int16_t anzahl);
// Removes boundary k; the records behind it move up, openings behind it get
// their numbers lowered by one.
void EntferneRandsatz(std::int16_t k);
void EntferneOeffnungMitNummer(std::int16_t nummer);
// The boundary carrying the opening number, 0 when none.
std::int16_t SucheOeffnungsrand(std::int16_t nummer);
// Appends a point to the boundary; 0 when it has 275 points already.
std::int16_t HaengePunktAnRand(std::int16_t rand, float x, float y);
// Points 1..n + 1 and lines 1..n of the boundary into Randzug.
void KopiereRandInRandzug(std::int16_t rand, std::int16_t& anzahl);
// Side lines the boundary shares with the last boundary.
std::vector<std::int16_t> GemeinsameRandlinien(std::int16_t rand);
// An opening that shares one run of sides with the first outline record
// becomes part of the outline: its other sides replace the shared run, its
// record goes. 1 when merged.
std::int16_t VerschmelzeOeffnungMitUmriss(std::int16_t rand);
// Stores the polygon as a new boundary: clockwise an opening whose side
// lines get code 4 and the letter "T", else an outline. 0 when the boundary
// table is full.
std::int16_t SpeicherePolygonAlsRand(const Punktpaar* punkte, std::int16_t anzahl);
// 1 when the line's ends differ from the points by more than 0.01 m (sum of
// the four differences).
std::int16_t LinieVerschoben(std::int16_t linie, float x1, float y1, float x2, float y2);
// Every end of another line within 0.01 m (|dx| + |dy|) of the old first or
// second point of the line moves onto the line's present first or second
// point.
void ZieheLinienendenNach(std::int16_t linie, float altX1, float altY1, float altX2, float altY2);
// Draws every line without a support with the pen; 1 when one was drawn.
std::int16_t ZeichneLinienOhneLager(CZeichenflaeche& dc, const SStift& stift);

} // namespace geo
