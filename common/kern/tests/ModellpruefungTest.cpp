// The two refusals of a model read from its files.

#include "Modellpruefung.h"

#include <gtest/gtest.h>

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

} // namespace
