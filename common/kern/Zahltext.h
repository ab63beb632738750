#pragma once
// Numbers written into a text as printf writes them in the C locale, for the
// few conversions that texts of thousands of numbers use (tables, listings,
// the labels of a drawing), without a format string parsed for every number:
// "%*lli", "%*.*f" and "%*.*E". A width fills with blanks in front; the
// precision is the number of digits after the point. The value is rounded as
// printf rounds it: the binary value to the nearest text, a tie to even
// (std::to_chars, which the standard defines by printf; values of a few
// digits far from a tie are written directly, see Zahltext.cpp).

#include <string>

// "%*lli"
void HaengeGanzzahlAn(std::string& ziel, long long wert, int breite = 0);
// "%*.*f"
void HaengeFestkommaAn(std::string& ziel, double wert, int stellen, int breite = 0);
// "%*.*E"
void HaengeExponentAn(std::string& ziel, double wert, int stellen, int breite = 0);

// "%.*f" as a text of its own.
std::string Festkommatext(double wert, int stellen);
