#pragma once
// Reading the model and a load case of a position into the global tables.

#include <cstdint>
#include <string>

// Reads PARAMETER, KNOTEN1, ELEMENTE1, ELEMENTE2LF<n>, KNOTEN2LF<n> and FEDER1
// of the position directory (ending in "/"). Returns 1 when the model and
// the load case were read, 0 after a message. Missing KNOTEN1, ELEMENTE1,
// KNOTEN2LF<n>, FEDER1 and short files leave the records they would have
// filled as they were. Counts outside 0..3000 are refused before anything is
// read.
std::int16_t LeseModell(const std::string& verzeichnis, std::int16_t lastfall);

// Checks that the model in the tables can be computed: every element refers
// to existing nodes and is a rectangle of positive width and height. Returns
// false after a message.
bool PruefeModell();
