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
// The blocks are found by their marker lines; a store replaces the block of
// its case in memory (or appends one) and writes the listing back whole
// under a temporary name (SchreibeDateiAtomar). The logs follow the file:
// they are written anew from its blocks after every store, and never
// consulted to find a block (a log that disagrees with its file is stale).

#include "Lasttabellen.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace last {

// A title or name as the text of one line: every control character (a line
// end read from a damaged name file, say) becomes a blank, so that no text
// of a load starts a line of its own in the listing or the echo.
std::string EineZeile(std::string text);

// The marker of case n, with which its block begins: " Lastfall n : ".
std::string D2Marke(int n);

// Appends the block of the current case under number n to ziel (code page
// 1252); the separator line of 74 dashes first when trenner > 0.
void SchreibeD2Block(std::string& ziel, std::int16_t n, std::int16_t trenner);

// Writes a block log: the count, then the numbers.
bool SchreibeBlocklog(Datei log, const std::vector<std::int16_t>& nummern);

// A text file of case blocks (the listing or the echo), found by their own
// start lines, never by a log: the lines before the first block, then each
// block from its start line up to the next start line (or the end), with
// its line ends. Start lines name cases 1..99 only.
struct SFallblock {
    std::int16_t nummer = 0;
    std::string text;
};
struct SBlockdatei {
    std::string vorspann;
    std::vector<SFallblock> bloecke;
    // The case of a last block the file ends inside of, which the reader
    // left out (the echo's, ZerlegeEcho); 0 when none.
    std::int16_t abgeschnitten = 0;
    std::string Text() const;
    std::vector<std::int16_t> Nummern() const;
    // The block of n becomes neu (at the place of its first block; appended
    // as angehaengt when it has none), or is dropped with entfernen. Every
    // other case keeps its first block unchanged; later blocks of a case
    // are dropped, so that no case has two.
    void SetzeBlock(std::int16_t n, const std::string& neu, const std::string& angehaengt, bool entfernen);
    // Drops the blocks of the cases weg(nummer) names.
    template <typename Weg>
    void Streiche(Weg weg)
    {
        std::erase_if(bloecke, [&](const SFallblock& b) { return weg(b.nummer); });
    }
};
// A case number 1..99 as "%d" writes it (no sign, no leading zero); 0 for
// any other text.
int Fallnummer(const std::string& ziffern);
// The blocks of the lines of a file: blocknummer(line) > 0 starts a block of
// that case; the line after a line datenzeileNach (when given) is data,
// whatever it reads.
SBlockdatei ZerlegeBlockdatei(const std::vector<std::string>& zeilen, int (*blocknummer)(const std::string&),
                              const char* datenzeileNach);
// The case whose marker " Lastfall n : " begins the line, 0 when none.
int D2Blocknummer(const std::string& zeile);
SBlockdatei ZerlegeD2(const Bytes& datei);
// After a block file was written without the last block its reader left
// out as cut (SBlockdatei::abgeschnitten): the message that names its case,
// unless the caller replaced or dropped that case anyway (ausser).
void MeldeAbgeschnittenenBlock(const std::string& pfad, const SBlockdatei& d, bool ausser);
// Sets the block of n in the block file pfad (SBlockdatei::SetzeBlock; a
// missing file begins with leer) and writes its log anew from the file's
// blocks. A file that is there but cannot be read shows lesefehler and
// stays as it is (false), as does one that cannot be written. A last block
// of another case that the reader left out as cut is not written again,
// with its message.
bool SetzeBlockInDatei(const std::string& pfad, Datei log, const char* lesefehler,
                       SBlockdatei (*zerlege)(const Bytes&), const std::string& leer, std::int16_t n,
                       const std::string& neu, const std::string& angehaengt, bool entfernen);

// The listing part of a store: replaces the block of n in D2.TXT by the
// current case's (or drops every block of n with entfernen); a case without
// a block gets it appended. The log D2LOGW is written anew with the blocks
// of the file. False after a message when D2.TXT could not be read or
// written.
bool ErsetzeD2Block(std::int16_t n, bool entfernen);

// Lines of a text file: split at LF, a CR before it dropped.
std::vector<std::string> Textzeilen(const Bytes& datei);

// Appends text to a file (created when missing); false when it cannot be
// written.
bool HaengeAn(const std::string& pfad, const std::string& text);

} // namespace last
