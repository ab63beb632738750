// Numbers written without a format string, against the C library's printf
// with the same conversion: ties, negative zero, tiny and huge values, the
// widths, the exponent's case and digits, NaN and infinity.

#include "Zahltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Printf(const char* format, int breite, int stellen, double wert)
{
    char puffer[512];
    std::snprintf(puffer, sizeof puffer, format, breite, stellen, wert);
    return puffer;
}

// Values where rounding is decided at the last bit: halves at every
// precision used, values just beside them, and the ends of the range.
std::vector<double> Werte()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> w = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 0.0625, 1.0005, 9.9995, 0.00049999,
                             0.045, -0.045, 1e-7, -1e-7, 123456.789, -123456.789, 3.0e7, 2.1e8, 1e15, 1e20,
                             1e300, 4.9e-324, std::numeric_limits<double>::max(), nan, -nan, inf, -inf};
    // halves of the last printed decimal in decimal (mostly not exactly in
    // binary) with their neighbours one bit away, as coordinates have them
    for (int stellen = 0; stellen <= 6; ++stellen)
        for (int k = -2000; k <= 2000; k += 37) {
            const double h = (k + 0.5) / std::pow(10.0, stellen);
            w.push_back(h);
            w.push_back(std::nextafter(h, 1e300));
            w.push_back(std::nextafter(h, -1e300));
            w.push_back(h * 1e3 + 0.0005);
        }
    // and a spread of others, reproducible: every binary exponent from
    // 2^-40 to 2^60 with varied mantissas and signs
    std::uint64_t z = 12345;
    for (int e = -40; e <= 60; ++e)
        for (int k = 0; k < 8; ++k) {
            z = z * 6364136223846793005ULL + 1442695040888963407ULL;
            const double m = 1.0 + static_cast<double>(z >> 11) / 9007199254740992.0;
            w.push_back((k % 2 ? -1.0 : 1.0) * std::ldexp(m, e));
        }
    return w;
}

TEST(Zahltext, FestkommaWiePrintf)
{
    for (double w : Werte())
        for (int stellen : {0, 1, 2, 3, 4, 5, 6})
            for (int breite : {0, 5, 12}) {
                std::string t = "<";
                HaengeFestkommaAn(t, w, stellen, breite);
                EXPECT_EQ(t, "<" + Printf("%*.*f", breite, stellen, w)) << w << " " << stellen << " " << breite;
            }
    EXPECT_EQ(Festkommatext(2.345, 1), "2.3");
}

TEST(Zahltext, ExponentWiePrintf)
{
    for (double w : Werte())
        for (int stellen : {0, 3, 6})
            for (int breite : {0, 10, 14}) {
                std::string t;
                HaengeExponentAn(t, w, stellen, breite);
                EXPECT_EQ(t, Printf("%*.*E", breite, stellen, w)) << w << " " << stellen << " " << breite;
            }
}

TEST(Zahltext, GanzzahlWiePrintf)
{
    const long long werte[] = {0, 1, -1, 9, 99, 100, -100, 999, 1000, 123456789,
                               std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    for (long long w : werte)
        for (int breite : {0, 3, 5}) {
            char puffer[64];
            std::snprintf(puffer, sizeof puffer, "%*lli", breite, w);
            std::string t = "x";
            HaengeGanzzahlAn(t, w, breite);
            EXPECT_EQ(t, std::string("x") + puffer) << w << " " << breite;
        }
}

} // namespace
