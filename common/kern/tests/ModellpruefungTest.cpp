// The refusals of a model read from its files.

#include "Modellpruefung.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

TEST(Modellpruefung, ZahlenDerTabellen)
{
    struct SFall {
        int knoten, elemente;
        bool gut;
    };
    for (const SFall& f : {SFall{0, 0, true}, SFall{3000, 3000, true}, SFall{3001, 1, false}, SFall{1, 3001, false},
                           SFall{-1, 0, false}, SFall{0, -5, false}}) {
        const std::string m = PruefeModellzahlen(f.knoten, f.elemente);
        EXPECT_EQ(m.empty(), f.gut) << f.knoten << " " << f.elemente;
    }
    EXPECT_EQ(PruefeModellzahlen(3001, 2),
              "Das Modell kann nicht gelesen werden: PARAMETER nennt 3001 Knoten und 2 Elemente.\n"
              "Zulässig sind jeweils 0 bis 3000.");
}

TEST(Modellpruefung, Elementecken)
{
    EXPECT_TRUE(PruefeElementknoten(1, 1, 4).empty());
    EXPECT_TRUE(PruefeElementknoten(1, 4, 4).empty());
    EXPECT_EQ(PruefeElementknoten(7, 5, 4), "Das Modell ist fehlerhaft: Element 7 verweist auf den Knoten 5, den es nicht gibt.");
    EXPECT_FALSE(PruefeElementknoten(7, 0, 4).empty());
}

// The material's bounds: each side of each bound once just inside (passes)
// and once just beyond (refused with the message naming element and field),
// realistic materials far within them.
TEST(Modellpruefung, MaterialInnerhalbSeinerGrenzen)
{
    struct SFall {
        double emodul, nue, t;
        const char* meldung;  // nullptr: passes
    };
    const double ueberE = std::nextafter(1.0e12, HUGE_VAL);
    const double ueberT = std::nextafter(1.0e6, HUGE_VAL);
    const double ueberNue = std::nextafter(0.5, HUGE_VAL);  // 0.5 + 2^-53
    const SFall faelle[] = {
        // steel, concrete, timber, a thin sheet and a thick wall
        {2.1e8, 0.3, 0.2, nullptr},
        {3.0e7, 0.2, 0.3, nullptr},
        {1.1e7, 0.0, 0.1, nullptr},
        {7.0e7, 0.34, 1.0e-4, nullptr},
        {3.0e7, 0.5, 5.0, nullptr},
        // the bounds themselves and the smallest values above 0
        {1.0e12, 0.5, 1.0e6, nullptr},
        {DBL_TRUE_MIN, 0.0, DBL_TRUE_MIN, nullptr},
        // just beyond the upper bounds, far beyond, and the largest double
        {ueberE, 0.3, 0.2,
         "Element 7 hat den E-Modul 1.0000000000000001e+12 (er darf höchstens 1e+12 kN/m² betragen)."},
        {2.0e12, 0.3, 0.2, "Element 7 hat den E-Modul 2e+12 (er darf höchstens 1e+12 kN/m² betragen)."},
        {DBL_MAX, 0.3, 0.2,
         "Element 7 hat den E-Modul 1.7976931348623157e+308 (er darf höchstens 1e+12 kN/m² betragen)."},
        {2.1e8, 0.3, ueberT, "Element 7 hat die Dicke 1.0000000000000001e+06 (sie darf höchstens 1e+06 m betragen)."},
        {2.1e8, 0.3, DBL_MAX,
         "Element 7 hat die Dicke 1.7976931348623157e+308 (sie darf höchstens 1e+06 m betragen)."},
        // a Poisson's ratio just beyond 0.5, one with the 16 digits of 2/3 and
        // the largest double, each with every digit it needs; one of few
        // digits as short as it is
        {2.1e8, ueberNue, 0.2,
         "Element 7 hat die Querdehnzahl 0.5000000000000001 (sie muss zwischen 0 und 0.5 liegen)."},
        {2.1e8, 2.0 / 3.0, 0.2,
         "Element 7 hat die Querdehnzahl 0.6666666666666666 (sie muss zwischen 0 und 0.5 liegen)."},
        {2.1e8, DBL_MAX, 0.2,
         "Element 7 hat die Querdehnzahl 1.7976931348623157e+308 (sie muss zwischen 0 und 0.5 liegen)."},
        {2.1e8, 0.6, 0.2, "Element 7 hat die Querdehnzahl 0.6 (sie muss zwischen 0 und 0.5 liegen)."},
        // finite E and t whose product is beyond the range of double: refused
        // by the first field beyond its bound
        {1.0e200, 0.3, 1.0e200, "Element 7 hat den E-Modul 1e+200 (er darf höchstens 1e+12 kN/m² betragen)."},
        {1.0e12, 0.3, 1.0e300, "Element 7 hat die Dicke 1e+300 (sie darf höchstens 1e+06 m betragen)."},
        // just beyond the lower bounds (as before)
        {0.0, 0.3, 0.2, "Element 7 hat den E-Modul 0 (er muss größer als 0 sein)."},
        {-DBL_TRUE_MIN, 0.3, 0.2, "Element 7 hat den E-Modul -4.94066e-324 (er muss größer als 0 sein)."},
        {2.1e8, 0.3, 0.0, "Element 7 hat die Dicke 0 (sie muss größer als 0 sein)."},
        {2.1e8, -DBL_TRUE_MIN, 0.2,
         "Element 7 hat die Querdehnzahl -4.94066e-324 (sie muss zwischen 0 und 0.5 liegen)."},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.emodul << " " << f.nue << " " << f.t);
        const std::string m = PruefeMaterial(7, f.emodul, f.nue, f.t);
        if (f.meldung == nullptr)
            EXPECT_EQ(m, "");
        else
            EXPECT_EQ(m, std::string("Das Modell ist fehlerhaft: ") + f.meldung);
    }
}

} // namespace
