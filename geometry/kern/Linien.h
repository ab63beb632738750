#pragma once
// The primitives on the drawing's line table and boundary records: when two
// points coincide, searches for a line by its ends and for a boundary side,
// appending, deleting and moving lines, inserting a point into a boundary,
// splitting lines where a new line ends on them, removing lines too short to
// draw, the label of a line, and the older routines on helper lines, point
// supports, boundaries, circles and arcs that the editor keeps.
//
// Two points coincide when both coordinate differences are strictly below
// Punkttoleranz (0.005 m by default). Searches scan lines 1..AnzLinien (or
// boundaries 1..AnzRaender) in order and take the first match; coordinates
// come and go as floats, the line records hold doubles. Deleting a line
// moves the lines behind it one slot down; numbers held elsewhere (the
// partner link, boundary sides) are not renumbered except where a routine
// says so.
//
// A line shorter than 0.05 m is too short to draw. Only lines drawn by hand
// (element 0) are removed for it: a line built from the mesh is an element
// side, however short the element.

#include "Geometrietabellen.h"
#include "Zeichenflaeche.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace geo {

constexpr double MinLinienlaenge = 0.05;  // m

// The ends of a line in single precision, as points are compared.
inline float X1(const Liniensatz& l) { return static_cast<float>(l.x1); }
inline float Y1(const Liniensatz& l) { return static_cast<float>(l.y1); }
inline float X2(const Liniensatz& l) { return static_cast<float>(l.x2); }
inline float Y2(const Liniensatz& l) { return static_cast<float>(l.y2); }

// True for the number of a line of the table (1..AnzLinien).
inline bool IstLinie(int i)
{
    return i >= 1 && i <= AnzLinien;
}

// The point count of a boundary, held within 0..MaxRandseiten.
inline int Punktzahl(const Randsatz& r)
{
    return std::clamp<int>(r.AnzPunkte, 0, MaxRandseiten);
}

std::int16_t PunkteGleich(float xa, float ya, float xb, float yb);

// Point j of a boundary, j = 1..n + 1; point n + 1 is point 1 (the record
// has no room to repeat it when the boundary has 275 points).
float RandX(const Randsatz& r, int j);
float RandY(const Randsatz& r, int j);
// Point n + 1 and side n + 1 repeat point 1 and side 1, where the record
// has room.
void SchliesseRand(Randsatz& r);
// Side lines and side flags of a boundary from its points: side j is the
// line from point j to point j + 1 (flag 1) or back (flag 0); no line: 0 and
// the flag unchanged. Then closes the boundary.
void SetzeSeitenlinien(Randsatz& r);

// The first line from a to b (richtung 1), else the first from b to a
// (richtung 0, a forward match anywhere wins); 0 when none (richtung
// unchanged).
std::int16_t SucheLinieMitEnden(float xa, float ya, float xb, float yb, std::uint8_t& richtung);
// 1 with the first line that joins a and b in either direction (tested per
// line forward, then reversed), its support code and number; 0 when none.
std::int16_t SucheLinieZwischen(float xa, float ya, float xb, float yb, std::int16_t& code,
                                std::int16_t& linie);
// 1 with the first boundary not in auslassen[1..anzahlAuslassen] and its
// side k whose points k and k + 1 (the closing side included) are a and b in
// either order; 0 when none.
std::int16_t SucheRandseite(float xa, float ya, float xb, float yb, std::int16_t& rand, std::int16_t& seite,
                            std::int16_t anzahlAuslassen, const std::int16_t* auslassen);

// Appends the line a-b with no support (letter " "); its number, 0 after the
// line-limit message ended the program. The three last arguments are not
// used (callers pass 1, 0, 0).
std::int16_t NeueLinie(float x1, float y1, float x2, float y2, int = 1, int = 0, int = 0);
// Deletes the line; a partner that points back to it loses the link.
void LoescheLinie(std::int16_t linie);
// The last line moves to slot linie + 1; the lines from there move up one.
void VerschiebeLetzteLinie(std::int16_t linie);
// Copies the line into saved record k (0 or 1; other k do nothing).
void MerkeLinie(std::int16_t linie, std::int16_t k);
// Inserts (x, y) as point position of the boundary; the line of the new
// side is looked up and returned. Refused (0, nothing changed) when the
// boundary already has 275 points or the position lies outside 1..n + 1.
std::int16_t FuegePunktInRand(std::int16_t rand, std::int16_t position, float x, float y);
// Cuts the line at (x, y): it keeps its first point and ends there; a new
// line from (x, y) to the old end, with the same support, is put behind it;
// (x, y) goes into every boundary (at most 42) that had the old side. With
// mitLagerGesetzt the piece takes the whole support of a supported line
// (set flag and kind of line included), else only code, pen, letter and the
// wall values.
void TeileLinieAmPunkt(std::int16_t linie, float x, float y, bool mitLagerGesetzt);
// Appends the line (with anhaengen) and splits linie1 at its first end and
// linie2 at its second end (when their flags are set), inserting the split
// points into the boundaries that had the old sides; then every boundary
// side gets its line again (0 when no single line joins its points).
void FuegeLinieEin(float x1, float y1, float x2, float y2, int frei, std::int16_t linie1, std::int16_t linie2,
                   int erstesEnde, int zweitesEnde, int anhaengen);
// Removes the hand-drawn lines shorter than 0.05 m; how many.
std::int16_t EntferneKurzeLinien();
// Every boundary side whose points a line joins gets that line.
void AktualisiereRandseiten();
// "" without a support; "W<n>" for the n-th inner wall; else the letter.
std::string GibLinientext(std::int16_t linie);
// Marks the line's support as set and carries it over to the mesh; 1.
int AktiviereLinienlager(std::int16_t linie, std::int16_t unbenutzt = 0);
void LoescheVierWerte(std::int16_t& a, std::int16_t& b, std::int16_t& c, std::int16_t& d);
std::int32_t PruefsummeEinstellungen();
// The text at the line's middle along the line (horizontal when the line is
// within 1 % of level, vertical within 1 % of plumb).
void ZeichneLinientext(CZeichenflaeche& dc, std::int16_t linie, const std::string& text,
                       std::int16_t unbenutzt = 0);

// ---- older routines the editor keeps

void LoescheHilfslinie(std::int16_t index);
void LoeschePunktlager(std::int16_t index);
// Point support 2 onto 1 (unless art is 2, or art 1 with a single support);
// then one fewer.
void EntferneErstesPunktlager(std::int16_t art);
// Removes boundary b; the records behind it, their centroids, side counts and
// edge files GMC<n> move up one (GMC<b> becomes GMCX); a removed record with
// its kind byte set is kept in slot 0.
void LoescheRand(std::int16_t rand);
// Removes the opening with that number (modus 1: its lines first).
void LoescheOeffnung(std::int16_t nummer, std::int16_t modus);
// Removes the line with the boundaries it bounds.
void LoescheLinieMitRand(std::int16_t linie);
// Shoelace area of points 1..anzahl of the boundary; its centroid when the
// area is at least Eps in magnitude.
void BerechneRandflaeche(std::int16_t rand, std::int16_t anzahl, float& flaeche);
// The point against the outline records: status 2 on a vertex (within
// 0.001), 0 inside, 3 on the boundary, each with the record's outline flag
// in nummer; 1 when no record matched.
void SucheRandBeiPunkt(std::int16_t anzahlRaender, std::int16_t& nummer, float x, float y, std::int16_t& status);
// trunc((b - a) / c) + 1; 1 when that is no finite number.
std::int16_t AnzahlTeilstuecke(double a, double b, double c);
// Bounds of the edges of the work table (each bound starting at 0).
void BestimmeAusdehnungRandseiten(double& xmin, double& ymin, double& xmax, double& ymax);
// n chords of the circle (step 2 pi k / n) as edges of the work table and as
// new lines; the first new line's number; returns n.
std::int16_t ErzeugeKreis(float xc, float yc, float r, std::int16_t n, std::int16_t& ersteLinie, std::int16_t k);
void BerechneBogen(float xc, float yc, float xa, float ya, float xe, float ye, float& anfangswinkel,
                   float& endwinkel, float& radius);
std::int16_t ErzeugeBogen(float xc, float yc, float r, float a0, float a1, std::int16_t n,
                          std::int16_t& ersteLinie);
// 0 when the three points are (nearly) on one line, else 1 with the centre
// and radius of the circle through them.
std::int16_t KreisDurchDreiPunkte(float x1, float y1, float x2, float y2, float x3, float y3, float& xc,
                                  float& yc, float& r);
void ZeichneKreuz(CZeichenflaeche& dc, float x, float y);
void ZeichneNummer(CZeichenflaeche& dc, float xa, float ya, float xb, float yb, std::int16_t nummer);

} // namespace geo
