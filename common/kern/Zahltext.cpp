#include "Zahltext.h"

#include <cctype>
#include <charconv>

namespace {

// The digits in zahl .. ende, after blanks up to the width.
void HaengeAn(std::string& ziel, const char* zahl, const char* ende, int breite)
{
    const auto laenge = static_cast<int>(ende - zahl);
    if (breite > laenge)
        ziel.append(static_cast<std::size_t>(breite - laenge), ' ');
    ziel.append(zahl, ende);
}

// Room for the longest double written without exponent (309 digits before
// the point) and any precision used here.
constexpr int k_Puffer = 400;
constexpr int k_MaxStellen = 60;

} // namespace

void HaengeGanzzahlAn(std::string& ziel, long long wert, int breite)
{
    char zahl[24];
    const char* ende = std::to_chars(zahl, zahl + sizeof zahl, wert).ptr;
    HaengeAn(ziel, zahl, ende, breite);
}

void HaengeFestkommaAn(std::string& ziel, double wert, int stellen, int breite)
{
    char zahl[k_Puffer];
    const int p = stellen < 0 ? 6 : stellen > k_MaxStellen ? k_MaxStellen : stellen;
    const char* ende = std::to_chars(zahl, zahl + sizeof zahl, wert, std::chars_format::fixed, p).ptr;
    HaengeAn(ziel, zahl, ende, breite);
}

void HaengeExponentAn(std::string& ziel, double wert, int stellen, int breite)
{
    char zahl[k_Puffer];
    const int p = stellen < 0 ? 6 : stellen > k_MaxStellen ? k_MaxStellen : stellen;
    char* ende = std::to_chars(zahl, zahl + sizeof zahl, wert, std::chars_format::scientific, p).ptr;
    for (char* c = zahl; c != ende; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    HaengeAn(ziel, zahl, ende, breite);
}

std::string Festkommatext(double wert, int stellen)
{
    std::string text;
    HaengeFestkommaAn(text, wert, stellen);
    return text;
}
