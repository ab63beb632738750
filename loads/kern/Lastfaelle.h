#pragma once
// Deleting, clearing and taking over load cases.
//
// Deleting: LFDEL.<position> marks each listed case with an int16 (0 =
// delete). The blocks of the marked cases leave D2.TXT and ECHO_L, their
// entries leave the logs D2LOGW and D2LOG and the directory (later entries
// move up with their rows), and their header and list files are removed;
// the name files and the solver files stay. A last block of ECHO_L that the
// file ends inside of goes too (Lastecho.h), with its message when its case
// is not marked.
//
// Taking over: the header and the point, line and boundary loads of another
// case (of this or another position) replace the current ones or are
// appended to them. Everything is read and checked first (files present,
// counts within the tables when appended, boundary and segment numbers
// within the table); a failure shows its message and changes nothing.

#include "Lasttabellen.h"

#include <cstdint>
#include <string>

namespace last {

// The source of a take-over, set by the caller: the source position's
// directory (ending in "/"), "." + its name, and "0" + the case's number.
extern std::string QuellVerzeichnis;
extern std::string QuellEndung;
extern std::string QuellKennung;

// Deletes the cases marked in LFDEL; nothing happens when it is missing.
void LoescheLastfaelle();
// Removes PL of case n (also a damaged one) and, as its header says, ELOAD,
// SOURCE and LLOAD.
void LoescheLastfalldateien(std::int16_t n);
// The blocks of the cases marked 0 (marken[1..AnzLF]) leave the listing and
// the echo; the logs keep the other cases.
void StreicheD2Bloecke(const std::int16_t* marken);
void StreicheEchoBloecke(const std::int16_t* marken);
void SchreibeD2LogW(const std::int16_t* marken);
void SchreibeD2Log(const std::int16_t* marken);

// Clears the current case (counts, flags, uniform load, title, the
// editable fields of the node and element loads) and removes Gleichlast,
// unless it is the uniform load of a stored case 1.
void LoescheLastfall();

// Mode 0 replaces the current loads and header by the source's (the case
// keeps its number and code), mode 1 appends the loads. The point-load names
// of the current case are written at once (SOUTXT).
// Returns 1 when taken over, 0 after a message with nothing changed.
int UebernimmLastfall(std::int16_t modus);

// Removes the current case from the directory, its main files, its blocks
// and its entries in the logs.
void EntferneLastfall();

std::int32_t Betrag(std::int32_t v);

} // namespace last
