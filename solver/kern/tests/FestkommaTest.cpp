// Fixed-point text of doubles against the C library's printf, which rounds
// the exact binary value: every decimal count the reports use, values of
// every magnitude, exact ties, signs and zeros.
#include "Festkomma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Printf(double w, int n)
{
    char puffer[512];
    std::snprintf(puffer, sizeof puffer, "%.*f", n, w);
    return puffer;
}

std::string Festkomma(double w, int n)
{
    std::string t = "x";  // appends, leaves what is there
    HaengeFestkomma(t, w, n);
    return t.substr(1);
}

TEST(Festkomma, WieDruckenMitDerCBibliothek)
{
    // Ties in binary that round to even or up, carries through all digits,
    // the smallest and largest magnitudes, values beyond the exact range.
    const double faelle[] = {0.0,    -0.0,      0.5,       1.5,         2.5,        0.125,  0.375,
                             -0.625, 0.05,      9.9999999, 999.9999995, 1e-300,     -1e-300,
                             5e-324, 2.5e-13,   -2.5e-13,  1.0 / 3.0,   2.0 / 3.0,  123456789.123456789,
                             1e15,   9.007199254740993e15, 2.8e17, 1e22, -1e300, 4.4501477170144023e-308};
    for (const double w : faelle)
        for (int n = 0; n <= 20; ++n)
            EXPECT_EQ(Festkomma(w, n), Printf(w, n)) << w << " " << n;

    // Random bit patterns of all exponents, and random displacements and
    // stresses as the report holds them.
    std::mt19937_64 zufall(17);
    std::uniform_int_distribution<int> stellen(0, 17);
    std::uniform_real_distribution<double> groesse(-12.0, 8.0);
    for (int i = 0; i < 200000; ++i) {
        double w = 0.0;
        if (i % 2 == 0) {
            const std::uint64_t bits = zufall();
            std::memcpy(&w, &bits, sizeof w);
            if (!std::isfinite(w))
                continue;
        } else {
            w = std::pow(10.0, groesse(zufall)) * (zufall() % 2 ? 1.0 : -1.0);
        }
        const int n = i % 4 == 0 ? stellen(zufall) : (i % 4 == 1 ? 12 : 2);
        ASSERT_EQ(Festkomma(w, n), Printf(w, n)) << w << " " << n;
    }
    EXPECT_EQ(Festkomma(std::numeric_limits<double>::infinity(), 2), Printf(std::numeric_limits<double>::infinity(), 2));
    EXPECT_EQ(Festkomma(-std::numeric_limits<double>::quiet_NaN(), 3),
              Printf(-std::numeric_limits<double>::quiet_NaN(), 3));
}

} // namespace
