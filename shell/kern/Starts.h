#pragma once
// The launches of the shell: which program with which arguments for the
// current position. The programs of the suite take the position's suffix
// (".P7") and the data path behind "@" ("@/d/statik/") as two arguments;
// the result graphics the same from the EXT and DPFAD images; the file
// explorer is the desktop's opener on the data path. Every program runs in
// the program folder, so that EXT, DPFAD and WDEV are the same files for all.

#include "Programmstart.h"

#include <string>

namespace zel {

SStartbefehl BefehlGeometrie();
SStartbefehl BefehlLasteditor();
SStartbefehl BefehlRechner();
SStartbefehl BefehlSpannungspunkte();
SStartbefehl BefehlGrafik();

// Not waited; false when the program could not be started (nothing shown).
bool StarteProgramm(const SStartbefehl& befehl);
// Waited: returns when the program has ended.
bool StarteProgrammUndWarte(const SStartbefehl& befehl);

// KNOTEN1 in the position directory: the mesh exists.
bool Knoten1Vorhanden();

} // namespace zel
