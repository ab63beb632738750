#include "Zahltext.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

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

namespace {

// "%.*f" of a value that is, times 10^stellen, below 2^40 and not within
// 2e-4 of a half: the product (exact 10^stellen, one rounding of at most
// 2^-13 there) rounds to the same whole number as the exact value, and the
// digits are that number's. False for every other value.
bool FestkommaKurz(char* zahl, const char*& ende, double wert, int stellen)
{
    static constexpr double k_Zehner[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
    if (stellen > 6 || !(std::fabs(wert) < 1e6))
        return false;
    const double x = std::fabs(wert) * k_Zehner[stellen];
    if (!(x < 1099511627776.0))  // 2^40
        return false;
    const double ganz = std::floor(x);
    const double rest = x - ganz;
    if (std::fabs(rest - 0.5) < 2e-4)
        return false;
    auto r = static_cast<std::uint64_t>(ganz) + (rest > 0.5 ? 1 : 0);
    // the digits from the back: decimals, point, the whole part, the sign
    char umgekehrt[32];
    int n = 0;
    for (int i = 0; i < stellen; ++i, r /= 10)
        umgekehrt[n++] = static_cast<char>('0' + r % 10);
    if (stellen > 0)
        umgekehrt[n++] = '.';
    do {
        umgekehrt[n++] = static_cast<char>('0' + r % 10);
        r /= 10;
    } while (r > 0);
    if (std::signbit(wert))
        umgekehrt[n++] = '-';
    char* z = zahl;
    while (n > 0)
        *z++ = umgekehrt[--n];
    ende = z;
    return true;
}

} // namespace

void HaengeFestkommaAn(std::string& ziel, double wert, int stellen, int breite)
{
    char zahl[k_Puffer];
    const int p = stellen < 0 ? 6 : stellen > k_MaxStellen ? k_MaxStellen : stellen;
    const char* ende = nullptr;
    if (!FestkommaKurz(zahl, ende, wert, p))
        ende = std::to_chars(zahl, zahl + sizeof zahl, wert, std::chars_format::fixed, p).ptr;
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
