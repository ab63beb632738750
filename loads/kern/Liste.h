#pragma once
// The listing D2.TXT of the load cases and the two block logs. Every stored
// case has one block in D2.TXT, in the order in which the cases were first
// stored; D2LOGW lists the cases of the blocks of D2.TXT, D2LOG those of the
// keyword echo ECHO_L (an int16 count, then the numbers).
//
// A block shows the title, the uniform load with its resultant (H = g_x *
// plate area, V = g_y * plate area), the boundary loads (resultant of a
// segment: mean of the end values times its length), the free line loads
// (length times the mean of the end values), the single forces and the
// point supports, and the sums of H and V. The listing is code page 1252.
//
// A block is replaced in memory and the listing written back whole under a
// temporary name (SchreibeDateiAtomar); a new block is appended.

#include "Lasttabellen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace last {

// The marker of case n, with which its block begins: " Lastfall n : ".
std::string D2Marke(int n);

// Appends the block of the current case under number n to ziel (code page
// 1252); the separator line of 74 dashes first when trenner > 0.
void SchreibeD2Block(std::string& ziel, std::int16_t n, std::int16_t trenner);

// Block logs: the numbers of a log, empty when it does not exist.
std::vector<std::int16_t> LeseBlocklog(Datei log);
bool SchreibeBlocklog(Datei log, const std::vector<std::int16_t>& nummern);

// Looks n up in the log: gefunden and the number that follows it (0 when
// none). Not found: n is appended to the log (which is created when
// missing).
void MerkeBlock(Datei log, std::int16_t n, bool& gefunden, std::int16_t& nachfolger);
void MerkeD2Block(std::int16_t n, bool& gefunden, std::int16_t& nachfolger);

// Replaces the block of n in D2.TXT (or drops it with entfernen): from its
// marker line up to the successor's marker line, or to the end when the
// successor is 0. When D2.TXT holds no block of n, the block is appended. A
// failed write shows its message. True when D2.TXT was written.
bool ErsetzeD2Block(std::int16_t n, std::int16_t nachfolger, bool entfernen);

// The listing part of a store: the block of the current case replaced or
// appended, the log D2LOGW kept in step.
void SchreibeD2(std::int16_t n);

// Lines of a text file: split at LF, a CR before it dropped.
std::vector<std::string> Textzeilen(const Bytes& datei);
std::string Zeilentext(const std::vector<std::string>& zeilen);

// Appends text to a file (created when missing); false when it cannot be
// written.
bool HaengeAn(const std::string& pfad, const std::string& text);

} // namespace last
