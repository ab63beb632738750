#pragma once
// The check of the command line with which the shell starts a program
// (".POS @Datenpfad/"), before any window of the program opens. The solver
// and the editors share it; they differ only where noted.
//
// - An empty command line shows "Kommandozeile: .POS @Datenpfad\ " (caption
//   "Fehlende Eingabe"); the program ends with 0.
// - The data path (field 2) gets its closing "/" when it lacks one, before
//   it is checked, so that every program takes the same paths as the
//   example writer, and counts with it: a path of 80 characters without
//   "/" has 81 and is refused, not cut.
// - The solver refuses a field longer than 80 characters, the data path
//   counted with its "/" ("Position oder Datenpfad ist länger als 80
//   Zeichen:", caption "Fehlerhafte Eingabe", exit code 1), and goes on
//   without fields when the text has no "@".
// - An editor, which creates and writes positions, treats a text without "@"
//   as an empty one, and checks the position name (field 1 without its
//   leading point) and the data path (field 2) with the one name check
//   (Namenspruefung.h): a refused name or path shows its message (caption
//   "Fehler") and the program ends with 1. A third field is handed over as
//   it stands in felder[3] (the load editor reads a load-case number from
//   it; the geometry editor ignores it).

#include "Eingabehilfen.h"

#include <optional>
#include <string>

enum class Startart { Rechner, Editor };

// The arguments argv[1..] joined by single blanks: the command line.
std::string VerbindeArgumente(int argc, const char* const* argv);

// Splits the command line into felder. Returns the exit code when the program
// must end before its window opens, after the message.
std::optional<int> PruefeKommandozeile(const std::string& kommandozeile, Kommandozeilenfelder& felder,
                                       Startart art);

// The position name of a command-line field: without its leading point.
std::string NameDerPosition(const std::string& feld);

// A data path with its closing "/": the path as it stands when it ends in
// one, else with one appended. An empty path stays empty (no path given is
// not the root folder).
std::string DatenpfadMitSchraegstrich(const std::string& datenpfad);
