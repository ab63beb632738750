#include "Festkomma.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

using U128 = unsigned __int128;

void Bibliothek(std::string& t, double w, int n)
{
    char puffer[400];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::fixed, n);
    if (fehler == std::errc()) {
        t.append(puffer, ende);
        return;
    }
    // More digits than the buffer holds: printf into a string of the needed size.
    const int laenge = std::snprintf(nullptr, 0, "%.*f", n, w);
    if (laenge <= 0)
        return;
    std::string s(static_cast<std::size_t>(laenge) + 1, '\0');
    std::snprintf(s.data(), s.size(), "%.*f", n, w);
    s.resize(static_cast<std::size_t>(laenge));
    t += s;
}

} // namespace

void HaengeFestkomma(std::string& t, double w, int n)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &w, sizeof bits);
    const bool negativ = (bits >> 63) != 0;
    const int exponentbits = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponentbits == 0x7ff || n < 0 || n > 17) {
        Bibliothek(t, w, n);
        return;
    }
    int e = 0;
    if (exponentbits == 0) {
        e = -1074;  // subnormal or zero
    } else {
        m |= std::uint64_t{1} << 52;
        e = exponentbits - 1075;
    }
    std::uint64_t zehnHochN = 1;
    for (int i = 0; i < n; ++i)
        zehnHochN *= 10;
    const U128 skaliert = static_cast<U128>(m) * zehnHochN;  // < 2^110
    U128 q = 0;
    if (e >= 0) {
        if (e > 17) {
            Bibliothek(t, w, n);
            return;
        }
        q = skaliert << e;
    } else if (-e < 120) {
        const int s = -e;
        q = skaliert >> s;
        const U128 rest = skaliert - (q << s);
        const U128 halb = static_cast<U128>(1) << (s - 1);
        if (rest > halb || (rest == halb && (q & 1) != 0))
            ++q;
    }
    // else: the value is below 2^-9 of the last decimal: it rounds to 0.

    // Digits of q, the last n of them after the point (at least one before).
    char ziffern[64];
    int anzahl = 0;
    while (q >> 64 != 0) {
        ziffern[anzahl++] = static_cast<char>('0' + static_cast<int>(q % 10));
        q /= 10;
    }
    // The rest in 64-bit arithmetic, which the processor divides itself, two
    // digits per division.
    static constexpr char k_Paare[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto r = static_cast<std::uint64_t>(q);
    for (; r >= 10; r /= 100) {
        const auto paar = static_cast<std::size_t>(r % 100);
        ziffern[anzahl++] = k_Paare[2 * paar + 1];
        ziffern[anzahl++] = k_Paare[2 * paar];
    }
    if (r != 0)
        ziffern[anzahl++] = static_cast<char>('0' + r);
    while (anzahl < n + 1)
        ziffern[anzahl++] = '0';
    char text[72];
    int z = 0;
    if (negativ)
        text[z++] = '-';
    for (int i = anzahl - 1; i >= 0; --i) {
        text[z++] = ziffern[i];
        if (i == n && n > 0)
            text[z++] = '.';
    }
    t.append(text, static_cast<std::size_t>(z));
}
