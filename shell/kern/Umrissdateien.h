#pragma once
// The outline files of a position as the shell's plate outline reads them:
// PGRAND.<position> holds one point list (the outer boundary), POLYGON.
// <position> one list after the other to the end of the file (the pieces of
// the boundaries). A point list is an int16 count n, then n pairs of float32
// x, y in metres, little-endian.
//
// A list holds at most MaxUmrisspunkte points. A file is taken only whole:
// a count below 0 or above MaxUmrisspunkte, a list that runs past the end of
// the file, or a coordinate that is not a finite number refuses the whole
// file with a message before any list of it is kept.

#include "Weltzustand.h"

#include <string>
#include <vector>

namespace zel {

constexpr int MaxUmrisspunkte = 1000;

enum class Umrisslesung { Gelesen, Fehlt, Abgewiesen };

// Point lists 1-based (element 0 unused), in file order. nurEine: only the
// first list is read (PGRAND); a file without any list gives none. Fehlt:
// the file cannot be opened; Abgewiesen: damaged, reported; either way the
// lists are empty.
Umrisslesung LeseUmrisslisten(const std::string& pfad, bool nurEine, std::vector<std::vector<Punktpaar>>& listen);

} // namespace zel
