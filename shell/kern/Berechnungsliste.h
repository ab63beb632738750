#pragma once
// The computation batch of a position: the listed load cases with their
// stress-point sets, as rows of a table, and what the start of a
// computation writes: BATCH in the position directory (1112 bytes: the
// number n of entries, per entry k its load-case number at byte 2 + k, its
// number of sets at byte 102 + k and set j at byte 112 + 10 k + j), LAST in
// the program folder (four NUL-terminated 81-byte texts: the load case of
// entry 1, "." + position name, the listing number of LASTD, set 1 of entry
// 1) and LASTD (created with 3 when missing); then the boundary-element
// program is started without arguments.
//
// The count byte of entry k lies inside the set area from entry 10 on; up to
// entry 20 it falls on bytes no set uses, so a batch holds at most 20 load
// cases of at most 9 sets each. Larger batches and load-case numbers outside
// 1..99 are refused before anything is written.

#include "BinaerIO.h"
#include "Modellsaetze.h"

#include <string>
#include <vector>

namespace zel {

struct SBatchzeile {
    std::string lastfall;  // the text of the LF column
    std::string saetze;    // the text of the sets column ("1, 2")
};

constexpr std::size_t BatchGroesse = 1112;
constexpr int MaxBatchfaelle = 20;
constexpr int MaxBatchsaetze = 9;

// The position's DIARY into the record; false (record unchanged) when it is
// missing or short.
bool LeseDiary(Lastfallverzeichnis& diary);

// The rows of the list: every listed load case (nurOffene false), or only
// those with a set still to be computed (changed since, or a set not
// computed), with their sets "%i" joined by ", ".
std::vector<SBatchzeile> Batchzeilen(const Lastfallverzeichnis& diary, bool nurOffene);

enum class Batchergebnis { Gestartet, KeineLastfaelle, Abgelehnt, NichtGeschrieben };

// Checks the rows and builds the BATCH bytes; a refusal shows its message
// (caption "Fehler" or "Achtung") and returns Abgelehnt.
Batchergebnis BaueBatch(const std::vector<SBatchzeile>& zeilen, Bytes& batch);

// Builds, checks, writes BATCH, LASTD and LAST and starts the program.
// Without a load case: "Keine Berechnung, da die Lastfälle fehlen."
// ("Achtung"). BATCH or LAST not written: "Die Datei %s kann nicht angelegt
// werden." ("Fehler"), nothing started.
Batchergebnis StarteBerechnungsliste(const std::vector<SBatchzeile>& zeilen);

} // namespace zel
