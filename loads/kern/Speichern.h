#pragma once
// Storing the current load case: the directory DIARY, the header PL, the
// boundary-segment states MACRO, the point loads SOURCE/SOUTXT, the free
// line loads LLOAD/LLTXT, the boundary loads ELOAD/ELTXT, the support
// movements FIXPTL and the solver's files ELEMENTE2LF<n> and KNOTEN2LF<n>
// are written as one group (all or none of them reach the disk); then the
// hand-off file LAST, the listing D2.TXT with DATEIEN, the keyword echo
// ECHO_L and the progress marker LASTD. A store of case 1 also writes the
// file Gleichlast, the uniform load of the case the solver computes, from
// the header (removed when the case has none), so that a damaged or stale
// file does not outlive the store.
//
// Before the files are written every free line load is divided into pieces
// of about the mean element side along the boundaries: with L its length and
// m the mean side (sum of the segment lengths over the sum of their element
// sides), AnzTeile = ceil(0.6 L / m), at most 10; the loads at the division
// points follow the straight line between the end values. Without boundary
// segments there is no mean and no line load is divided.

#include "Lasttabellen.h"

#include <cstdint>

namespace last {

// Stores the current case under Lastfallkopf.LFNr (1..99; LFKennung "0" +
// number, set by the caller). Returns 1 when the case is stored, 0 after a
// message when nothing of the group was written (a file could not be
// written, the number is outside 1..99, it would be the 100th case, or a
// count lies outside its table or a load is no finite number).
int SpeichereLastfall();

// Every count of the header within its table and every load of the current
// case a usable number (within ±MaxLastwert; boundary loads on a segment of
// the table, of a kind 0..4; line loads of 0..10 pieces).
bool LastenBrauchbar();

// True when the solver's load files of case n (KNOTEN2LF<n>, ELEMENTE2LF<n>)
// exist although the directory does not list n and this run has neither
// read nor written them: a store would replace loads nobody has seen.
bool UngeleseneLoeserdateien(std::int16_t n);
// Before the solver's load files of case n are written: when they are
// unread (above), the question "Achtung" (Ja/Nein, default Nein); true when
// they may be written.
bool DarfLoeserdateienSchreiben(std::int16_t n);

// Case 1 is stored: the directory lists it or its header PL01 exists.
bool LastfallEinsGespeichert();
// The input is another case's than case 1 (the current number is not 1)
// while case 1 is stored: storing the input as case 1 replaces case 1's
// loads.
bool ErsetztLastfallEins();
// Before the input is stored as case 1: when that replaces the loads of a
// stored case 1 (above), the question "Achtung" (Ja/Nein, default Nein);
// true when it may be stored. Ja also stands for the question about case
// 1's unread solver files.
bool DarfAlsLastfallEinsSpeichern();

// Eps 1e-6 (also for the drawing library), Pi, the length check of the free
// line loads, the clean-up of the boundary-segment states.
void InitLastpruefung();
// "Die Linienlast %i hat die Länge 0." for each free line load shorter than
// Eps.
void PruefeLinienlastlaengen();
// Clears the state of every kind-2 segment that carries no boundary load.
void BereinigeRandabschnitte();
// Files, listing and LASTD; 0 when the group could not be written.
int SchreibeLastfall();
void TeileLinienlasten();
// Mean side length along the boundaries and its reciprocal; false when there
// is none (no segments, or no element side along them).
bool MittlereRandteilung(double& mittel, double& proMeter);
// The group of files and the directory; false after the message when a file
// could not be written (nothing of the group is changed then).
bool SchreibeLastfalldateien();

} // namespace last
