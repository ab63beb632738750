#pragma once
// The load editor's start-up load: the paths of the position, the card
// buffers, the load-case directory DIARY, the choice of the current case, the
// model (PARAMETER, INFO, KNOTEN1, ELEMENTE1), its extents and drawing scale,
// the window file EXTENSIO, the drawing scales MEML, the current case's
// files and the uniform load.
//
// A damaged file Gleichlast (too short, or a value that is not finite or
// lies beyond the load limit), or one that is missing or cannot be read
// while case 1's header PL01 says that case 1 has a uniform load, is not
// taken: with its message ("Die Datei ... ist beschädigt." or "... fehlt.")
// the uniform load comes from case 1's block of the echo ECHO_L when that
// holds a usable one (the next store writes the file anew), else there is
// none (the next store removes the file; the element loads keep their
// values). Without the header's flag a missing file means no uniform load,
// without a message.
//
// Extents: the smallest and largest node coordinates (as float32); the
// centre is the lower left corner plus half the width and height, each
// raised to 1 m when smaller. The scale follows from the extents
// (BerechneMassstab). Flaeche[1], the area the uniform load acts on, is the
// sum of the element areas (each by the shoelace formula over its four
// corners).
//
// A model the solver could not compute (more than 3000 nodes or elements, a
// corner that names no node, a material value that is no number or lies
// outside its range) or the drawing could not show (a coordinate that is no
// number or lies beyond MaxKoordinate) ends the program with exit code 1
// before any window and before any file is written.

#include "Lasttabellen.h"

#include <optional>
#include <string>

namespace last {

// The start of the program before its window exists: the command line
// (".POS @Datenpfad/ [@n]", checked by the one name check), the drawing
// library in the load editor's variant and the start-up load. Returns the
// exit code when the program must end without a window.
std::optional<int> InitApplication(const std::string& kommandozeile);

// Expects Datenpfad, the position text (point and name) in PositionName and
// AngeforderterLastfall. False when the program has to end (the process end
// was asked of the platform layer).
bool LadeLastfall();

// Model, extents, scale, EXTENSIO, MEML. False (after the message) when the
// model cannot be used.
bool LeseModell();
// PARAMETER (counts checked) and INFO.
bool LeseParameter();
// DIARY.<position> into LFVerzeichnis. A damaged one (counts or numbers
// outside their ranges, a number twice, too short, a case whose header PL is
// stored not listed) gives "Die Datei DIARY.<position> ist beschädigt."
// (false) and keeps what it can: its readable entries with their rows, and
// every case whose header is stored but that no readable entry lists, in
// the place of a damaged entry or of an entry without a stored header, or
// at the end. A missing one lists the cases whose header is stored (with a
// note when there are any), else it is empty.
bool LeseVerzeichnis();
void LeseKnoten1(std::int32_t n);
void LeseElemente1(std::int32_t n);
void BerechneAusdehnung();
void SetzeStandardwerte();
void ReserviereFeldpuffer();
// The drawing scales of MEML in Programmverzeichnis, range-checked; MEML is
// rewritten (silently) when a value was reset.
void LeseMeml();
// EXTENSIO.<position>: true when it replaced the extents; a window the
// drawing cannot use (FensterBrauchbar) or a centre that is no number or
// lies beyond MaxKoordinate is ignored like a short file.
bool LeseExtensio();

// The load case n: KNOTEN2LF<n> and ELEMENTE2LF<n> into the load tables
// (records the files do not hold are zero), and the load editor's own store
// of the case (PL into the header and GespeicherterKopf, the point, line and
// boundary loads with their names). A damaged store shows its message and
// leaves the lists empty.
void LeseLastfallEingabe(std::int16_t n);

// The values the drawing library reads of the load editor, brought up to
// date: tolerance, extents, position texts, the list of load cases.
void UebertrageZeichnungswerte();

} // namespace last
