#pragma once
// The keyword echo ECHO_L.<position> of the load cases: the header line
// "LASTFÄLLE", then one block per stored case in the order of their first
// store ("LF n", the counts, TITEL, GLEICHLAST, LINIENLASTEN, PUNKTLASTEN,
// RANDLASTEN, PUNKTLAGER; every real as "%8.3lf"). The whole file is code
// page 850 ("Ä" = 0x8E). A block begins at the line "LF n" (whole number
// compared); the line after TITEL is a title, never a block start. A block
// is replaced in memory and the file written back whole under a temporary
// name; a new block is appended. The blocks are found by their start lines,
// never by the log D2LOG, which is written anew after every store.

#include "Liste.h"

#include <cstdint>
#include <string>
#include <vector>

namespace last {

// The header line (code page 850, without the line end).
std::string EchoKopfzeile();

// Appends the block of the current case under number n (code page 850).
void SchreibeLastfallblock(std::string& ziel, std::int16_t n);

// The case whose start line "LF n" this is, 0 when none.
int EchoBlocknummer(const std::string& zeile);
// The blocks of the echo's lines; the line after TITEL is a title, never a
// block start.
SBlockdatei ZerlegeEcho(const std::vector<std::string>& zeilen);

// Replaces the block of n by the current case's (or drops every block of n
// with entfernen); a file without a block of n gets it appended, a missing
// file is created with its header line. The log D2LOG is written anew with
// the blocks of the file. True when ECHO_L was written.
bool ErsetzeEchoBlock(std::int16_t n, bool entfernen);

// The echo part of a store.
void SchreibeEcho(std::int16_t n);

// The uniform load of case n as the echo keeps it: in the first block of n,
// the line GLEICHLAST (a title that reads so does not count) and on the line
// after it two numbers, each a whole word, finite and within ±MaxLastwert,
// as the reader of the file Gleichlast requires. False when ECHO_L holds no
// such block, line or numbers.
bool LeseEchoGleichlast(std::int16_t n, double& gx, double& gy);

} // namespace last
