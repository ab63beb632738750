#pragma once
// The keyword echo ECHO_L.<position> of the load cases: the header line
// "LASTFÄLLE", then one block per stored case in the order of their first
// store ("LF n", the counts, TITEL, GLEICHLAST, LINIENLASTEN, PUNKTLASTEN,
// RANDLASTEN, PUNKTLAGER; every real as "%8.3lf"). The whole file is code
// page 850 ("Ä" = 0x8E). A block begins at the line "LF n" (whole number
// compared); the line after TITEL is a title, never a block start. A block
// is replaced in memory and the file written back whole under a temporary
// name; a new block is appended.

#include "Lasttabellen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace last {

// The header line (code page 850, without the line end).
std::string EchoKopfzeile();

// Appends the block of the current case under number n (code page 850).
void SchreibeLastfallblock(std::string& ziel, std::int16_t n);

// Index of the first line of the block of n, or -1; the line after each
// TITEL line is skipped.
int SucheEchoblock(const std::vector<std::string>& zeilen, int n, std::size_t ab = 0);

// Replaces (or, with entfernen, drops) the block of n up to the start of the
// successor's block, or to the end when the successor is 0. A file without a
// block of n gets it appended. True when ECHO_L was written.
bool ErsetzeEchoBlock(std::int16_t n, std::int16_t nachfolger, bool entfernen);

// The echo part of a store: D2LOG kept in step, the block replaced or
// appended (the file created with its header line when missing).
void SchreibeEcho(std::int16_t n);

} // namespace last
