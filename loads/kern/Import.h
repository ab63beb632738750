#pragma once
// The keyword import of load cases: ACADLAST.<position> (the shell's archive
// copy of the echo ECHO_L, code page 850) is read as cards (whole lines, at
// most 1500), each card classified by its keyword (LF, TITEL, GLEICHLAST,
// LINIENLASTEN, PUNKTLASTEN, RANDLASTEN, PUNKTLAGER: the whole line equals
// it) or taken as a data card, and split into load-case blocks at every card
// "LF n" with a nonzero n (the card after TITEL is a title, never a block
// start). Each block is read section by section into the current case and
// stored as a load case of the position. The section GLEICHLAST is found by
// the one reader of that section (LeseGleichlastabschnitt, Lastecho.h),
// which also reads case 1's uniform load from the echo at the start; its
// values card is read as the other cards are.
//
// A data card is split at blanks into fields of at most 62 characters; each
// field keeps only the characters of its type (the others become blanks),
// is turned to upper case for every type but 0, takes a comma as the
// decimal point for the real types 1 and 2, and gives its value as atof
// would (types 1, 2). A whole number (type 3) is read by one checked
// routine: digits only, within the range of its field. When a card holds
// more fields than are asked for, numeric fields that hold other characters
// are dropped, so that a name of several words does not shift the numbers.
//
// A block whose number lies outside 1..99, whose counts exceed the tables,
// whose record numbers lie outside 1..count, whose whole numbers hold other
// characters than digits or whose reals are no finite float is skipped with
// a message.

#include "Lasttabellen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace last {

constexpr int MaxKarten = 1500;
constexpr int MaxKartenfelder = 12;
constexpr int MaxFeldlaenge = 62;
constexpr int MaxZerlegteKarten = 120;

// Keyword numbers.
enum : std::int16_t {
    SchluesselLF = 1,
    SchluesselTitel = 2,
    SchluesselGleichlast = 3,
    SchluesselLinienlasten = 4,
    SchluesselPunktlasten = 5,
    SchluesselRandlasten = 6,
    SchluesselPunktlager = 7,
};

struct SKartenfeld {
    std::string text;  // UTF-8, accepted characters only
    float wert = 0.0f;  // types 1, 2 (infinite when beyond the float range)
    std::int32_t ganz = 0;  // type 3, valid when ganzzahl
    bool ganzzahl = false;  // type 3: the word is a whole number (LeseGanzzahl)
    bool rein = true;       // every character of the word was accepted
    bool vorhanden = false;
};

struct SBlock {
    int erste = 0;
    int letzte = 0;
};

// The import's working state.
struct SImport {
    std::vector<std::string> karten{1};          // 1-based, code page 850
    std::vector<std::int16_t> schluessel{0};     // keyword number per card
    std::vector<SBlock> bloecke{SBlock{}};       // 1-based
    // fields of the cards parsed last: felder[c][j], c = 1..120, j = 1..12
    std::vector<std::vector<SKartenfeld>> felder;
    int AnzBloecke() const { return static_cast<int>(bloecke.size()) - 1; }
    int AnzKarten() const { return static_cast<int>(karten.size()) - 1; }
};
extern SImport Import;

// Imports every block; returns the number of blocks found.
std::int16_t ImportiereAcadlast();
// 2 when the position directory holds ACADLAST<endung>, else 1 when the
// working folder does, else 0.
std::int16_t SucheAcadlast(const std::string& endung);
// Loads the cards of the file found by SucheAcadlast (1: copying it into the
// position directory). Returns their number; 0 after a message when there
// is no such file.
std::int16_t LeseLastkarten(const std::string& name, std::int16_t kopieren);
// Classifies the cards and builds the block table; returns the block count.
std::int16_t OrdneLastkarten(int n, int anzSchluessel);
// First card of block b with the keyword, 0 when none.
std::int16_t SucheSchluesselzeile(std::int16_t schluessel, int b);
// Parses count cards from the first on with the given field types (1-based
// types[1..n]) into Import.felder[1..count].
void ZerlegeKarten(int erste, int anzahl, int n, const int* typen);
// The accepted characters of a field (code page 850 in, 850 out).
std::string PruefeFeld(const std::string& text, int typ);
// Value of a field of type 1, 2 (float) or 3 (whole number).
void LeseFeldwert(SKartenfeld& feld, int typ);
// The one reading of the import's whole numbers: true with the value when
// the text is digits only (no sign, no blank) and the value lies within
// [kleinste, groesste]; the digits are added up without overflow.
bool LeseGanzzahl(const std::string& text, std::int32_t kleinste, std::int32_t groesste, std::int32_t& wert);
// Imports block k and stores it; false when the block was skipped.
bool ImportiereLastfall(int k);
// Reads block b into the current case; false (after a message) when it
// cannot be used.
bool LeseLastfallblock(int b);
// The segment whose end points lie within 0.1 of the given ones (the last
// such), (0, 0) when none.
void SucheAbschnittNachPunkten(float x1, float y1, float x2, float y2, std::int16_t& rand,
                               std::int16_t& abschnitt);
// True when ACADLAST changed since the last import (modification time
// against TIMELW); mode 2 records the current time stamp in TIMELW.
bool PruefeAcadlastZeit(int modus);
bool IstUngerade(std::int16_t n);

} // namespace last
