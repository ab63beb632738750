#pragma once
// Helpers shared by the solver and the editors: the command line with which
// the shell starts a program, deleting characters from a text, and the
// conversion between the text of an edit field and a number.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Fields 1..3 of the command line (field 0 unused): the position's name with
// its leading point, the data path, an optional third value.
using Kommandozeilenfelder = std::array<std::string, 4>;

// Width of one command-line field; longer input is refused.
constexpr std::size_t MaxKommandozeilenfeld = 80;

// Result codes of ZerlegeKommandozeile.
constexpr std::int16_t KZ_KEIN_AT = 0;    // no "@": fields left untouched
constexpr std::int16_t KZ_ZU_LANG = 1;    // a field longer than 80 characters: fields untouched
constexpr std::int16_t KZ_ZWEI_FELDER = 2;
constexpr std::int16_t KZ_DREI_FELDER = 3;

// Splits ".POS @path @3" at the "@" signs. The character just before each
// "@" (the separating blank) is dropped. A text that starts with "@" has no
// position: field 1 is then empty.
std::int16_t ZerlegeKommandozeile(const std::string& kommandozeile, Kommandozeilenfelder& felder);
// The same with another limit of a field's length (bytes).
std::int16_t ZerlegeKommandozeile(const std::string& kommandozeile, Kommandozeilenfelder& felder,
                                  std::size_t grenze);

// Deletes anzahl characters from the 1-based position. Returns 0 (text
// unchanged) when position or anzahl is below 1; a range reaching past the
// end leaves the text unchanged and still returns 1.
std::int16_t LoescheZeichen(std::string& text, std::int16_t position, std::int16_t anzahl);

// The words of a text, separated by blanks and tabs.
std::vector<std::string> Woerter(const std::string& text);

// Text of an edit field to a number: at most the first 120 characters, every
// comma taken as a decimal point, converted like the C library's atof
// (leading blanks skipped, longest numeric prefix, 0.0 when there is none).
double LeseZahl(const std::string& text);

// Number to text: art 1 fixed ("%.*f"), art 2 exponent ("%.*E") with the
// given digits behind the point; any other art gives "". Decimal point.
std::string FormatiereZahl(std::int16_t art, std::int16_t stellen, double wert);

// printf-style formatting in the C locale (decimal point whatever the
// process locale is).
std::string FormatiereC(const char* format, ...) __attribute__((format(printf, 1, 2)));
