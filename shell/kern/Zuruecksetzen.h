#pragma once
// Resetting a position: the result and intermediate files that computations
// left in the position directory are removed (the model and load-case files
// of the editors stay), every listed load case and every stress-point set of
// the load-case directory DIARY is marked as not computed, and the reset is
// recorded in the protocol TTABLE.
//
// The files are known by name only; the names carry the position's suffix,
// the code "0" + list position of a load case, stress-point set numbers and
// boundary numbers at their full length. The names are matched against the
// entries of the position directory, which is read once: the families of
// numbered names (up to 32767 boundaries or superposition groups for each of
// nine sets) are recognised by their form, never tried one by one. Only
// files are removed, never a folder. Of the names DATEIEN and PLOTS list,
// only result listings ("D3", "D4.TXT", ...) and plots ("P1", "P2.PLT", ...)
// are removed: a listed name of the position's input (model and load-case
// files, DIARY, PL.., echoes, lists, state files), or one that holds "/" or
// is "." or "..", is left alone. Missing files are no error; the reset shows
// no message.

#include <string>
#include <vector>

namespace zel {

// Resets the current position. mitListen: also the listings named in
// DATEIEN (all but D1 and D2) and the plots named in PLOTS.
void SetzePositionZurueck(bool mitListen);

// The token of a DATEIEN or PLOTS line: from the first buchstabe behind the
// leading blanks to the next blank; empty when there is none.
std::string Listentoken(const std::string& zeile, char buchstabe);
// A name read from a file that may be removed in the position directory:
// not empty, no "/", not "." or "..".
bool EntfernbarerName(const std::string& name);
// A DATEIEN token the reset removes: "D" and the number of a result listing
// (3 and above; D1 and D2 are the editors' listings), optionally ".TXT".
bool Ergebnislistenname(const std::string& token);
// A PLOTS token the reset removes: "P" and a plot number, optionally ".PLT".
bool Plotdateiname(const std::string& token);

} // namespace zel
