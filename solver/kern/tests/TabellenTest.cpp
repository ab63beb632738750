#include "Tabellen.h"

#include <gtest/gtest.h>

namespace {

template <typename Satz>
void PruefeGroesse(std::size_t erwartet)
{
    // Record sizes of the result files, written field by field.
    auto satz = std::make_unique<Satz[]>(3);
    Bytes b = SaetzeAlsBytes(satz.get(), 2);
    EXPECT_EQ(b.size(), 2 * erwartet);
    EXPECT_EQ(Satz::Groesse, erwartet);
    // reading back what was written gives the same bytes
    auto gelesen = std::make_unique<Satz[]>(3);
    EXPECT_EQ(LeseSaetze(b, gelesen.get(), 2), 2);
    EXPECT_EQ(SaetzeAlsBytes(gelesen.get(), 2), b);
}

TEST(Ergebnissaetze, Groessen)
{
    PruefeGroesse<Infoblock>(120056);
    PruefeGroesse<Kantensatz>(68);
    PruefeGroesse<Kantensprungsatz>(72);
    PruefeGroesse<Kantenlastsatz>(48);
    PruefeGroesse<IrrKantensatz>(256);
    PruefeGroesse<IrrKanten2satz>(72);
    PruefeGroesse<Knotenergebnissatz>(72);
    PruefeGroesse<Elementspannungssatz>(528);
    PruefeGroesse<Elementresiduensatz>(472);
    PruefeGroesse<Lastsummen>(240);
    PruefeGroesse<IrrKantenblock>(414);
}

TEST(Ergebnissaetze, FeldlagenImKantensatz)
{
    Kantensatz k;
    k.x[2] = 1.5;
    k.y[1] = -2.0;
    k.element[2] = 7;
    k.kante[1] = 3;
    k.knoten[2] = 300;
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, k);
    CBinaerLeser l(b);
    l.Ueberspringe(16);
    EXPECT_EQ(l.F64(), 1.5);   // x[2] at 16
    l.Ueberspringe(8);
    EXPECT_EQ(l.F64(), -2.0);  // y[1] at 32
    l.Ueberspringe(8 + 4);
    EXPECT_EQ(l.I16(), 7);     // element[2] at 52
    l.Ueberspringe(2);
    EXPECT_EQ(l.I16(), 3);     // kante[1] at 56
    l.Ueberspringe(6);
    EXPECT_EQ(l.I16(), 300);   // knoten[2] at 64
    EXPECT_EQ(l.Rest(), 2u);   // two bytes of padding
}

} // namespace
