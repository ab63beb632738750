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
//
// A file that ends inside its last block (inside a line, as the writer ends
// every line, or right after TITEL or GLEICHLAST, whose next line belongs to
// them) was cut: its reader leaves that block out, so that no store appends
// a block where it would be read as the cut block's title, and no cut value
// is read as a load. A store or delete writes the file without it, with a
// message that names its case (none when it replaces or deletes that case).

#include "Liste.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace last {

// The header line (code page 850, without the line end).
std::string EchoKopfzeile();

// Appends the block of the current case under number n (code page 850).
void SchreibeLastfallblock(std::string& ziel, std::int16_t n);

// The case whose start line "LF n" this is, 0 when none.
int EchoBlocknummer(const std::string& zeile);
// The blocks of the echo; the line after TITEL is a title, never a block
// start. A last block the file ends inside of is left out (its case in
// abgeschnitten); lines before the first block that end with TITEL get the
// empty title line, so that a block after them begins a block.
SBlockdatei ZerlegeEcho(const Bytes& datei);

// Replaces the block of n by the current case's (or drops every block of n
// with entfernen); a file without a block of n gets it appended, a missing
// file is created with its header line. The log D2LOG is written anew with
// the blocks of the file. True when ECHO_L was written.
bool ErsetzeEchoBlock(std::int16_t n, bool entfernen);

// The echo part of a store.
void SchreibeEcho(std::int16_t n);

// The section GLEICHLAST of one block of the keyword format (its lines, the
// start line "LF n" first: a block of the echo, or the cards of one block of
// the import): the first line GLEICHLAST that is no title (the line after
// TITEL is one, whatever it reads) and the line after it. This is the one
// reader of the section: the import converts the values line as its cards
// of types (1, 1); the start takes case 1's uniform load from the echo only
// when both values are usable (brauchbar).
struct SGleichlastabschnitt {
    bool vorhanden = false;  // the block holds the line GLEICHLAST
    std::size_t werte = 0;   // the index of the line after it; 0: the block ends there
    // the values line holds two numbers, each a whole word (decimal point,
    // no locale), finite and within ±MaxLastwert, as the reader of the file
    // Gleichlast requires: gx and gy
    bool brauchbar = false;
    double gx = 0.0;
    double gy = 0.0;
};
SGleichlastabschnitt LeseGleichlastabschnitt(std::span<const std::string> block);

// The uniform load of case n as the echo keeps it: the section GLEICHLAST
// of the first block of n, when its values are usable. False when ECHO_L
// holds no such block (a cut last block does not count), line or values.
bool LeseEchoGleichlast(std::int16_t n, double& gx, double& gy);

} // namespace last
