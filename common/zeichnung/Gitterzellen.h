#pragma once
// Input of the grid control's cells: which characters a column accepts, and
// the cleaning of a typed text when its edit ends.
//
// Character classes (ColumnCharClass): 0 every character; 1 "0123456789-,.+";
// 2 "0123456789-,.+Ee"; 3 "0123456789"; 4 "jnJN"; classes 5 and 6 by the
// library variant: load editor "kKmM" and "eEkKmMvVsS", geometry editor
// "gGbB" and "eEfFrRsStT", shell "hHvV" and "123456789, "; the shell adds
// class 7 "123456789gaveGAVE" and class 8 "uUoO". Classes outside 0..6 (the
// shell: outside 0..8) accept nothing (the shell: every character).
//
// Cleaning walks the text and counts decimal separators ('.' and ','): the
// first is kept (a comma becomes a point), every later one is dropped; the
// count includes a separator the class then drops (class 3: "1,5,2" gives
// "152"); the shell's classes 1 and 6 keep every separator as typed. Characters the class does not accept are dropped; a class other
// than 0 turns the text into upper case.
//
// Widest texts: a table is laid out so that every value of a column's range
// shows whole in the column's format. The widest text of a format is the
// value of the largest magnitude with a minus sign (where the column takes
// one), every digit the format can have and the decimals; its digits stand
// for any digit (a table measures them as the widest digit of its font).

#include <cstdint>
#include <optional>
#include <string>

// The longest text a cell takes after cleaning.
constexpr int MaxZellentext = 140;

std::int32_t IsCharAllowedInColumn(char zeichen, std::int32_t klasse);

// The cleaned text; nullopt when it would be longer than MaxZellentext
// characters (the edit is then refused, nothing is cut).
std::optional<std::string> BereinigeZellentext(const std::string& text, std::int32_t klasse);

// The message of a refused, too long cell text.
std::string ZellentextZuLangMeldung();

// The magnitude up to which a column of numbers without a range of its own
// (loads, springs, thicknesses) is laid out: the bound of the coordinates
// the load editor and the shell read from the model files [m]. A wider value
// widens its column when it comes.
constexpr double Spaltenbetrag = 1.0e6;

// "%i" of whole numbers up to groesste, with a minus sign when negative
// numbers belong to the range: BreitesteGanzzahl(3000) is "3000".
std::string BreitesteGanzzahl(long long groesste, bool negativ = false);
// "%.<stellen>f" of magnitudes up to betrag, negative ones included:
// BreitesteFestkommazahl(1e6, 4) is "-1000000.0000".
std::string BreitesteFestkommazahl(double betrag, int stellen);
// "%.<stellen>E" of any double: a three-digit exponent, "-0.000E+000" for 3.
std::string BreitesteExponentzahl(int stellen);
