// Set protocol and reinforcement angles: set 10 and sets outside 0..9 left
// out, the angles in degrees both ways, the refused set number.

#include "Shelltest.h"

#include "Spannungspunktsaetze.h"

#include <cmath>

using namespace zel;

namespace {

class SpannungspunktsaetzeTest : public CShellTest {
protected:
    static Lastfallverzeichnis Diary()
    {
        Lastfallverzeichnis d;
        d.AnzLF = 2;
        d.AnzSaetze = 4;
        d.SatzNr[1] = 1;
        d.SatzNr[2] = 10;
        d.SatzNr[3] = 4;
        d.SatzNr[4] = 2;
        d.LFNr[1] = 3;
        d.LFNr[2] = 7;
        d.SatzBerechnet[1][1] = 1;
        d.SatzBerechnet[1][2] = 1;
        d.SatzBerechnet[1][10 - 1] = 1;  // set 9: not listed
        return d;
    }
};

TEST_F(SpannungspunktsaetzeTest, ProtokollOhneSatz10)
{
    const auto z = Satzprotokoll(Diary());
    ASSERT_EQ(z.size(), 2U);
    EXPECT_EQ(z[0].lastfall, "3");
    EXPECT_EQ(z[0].eingegeben, "1, 4, 2");
    EXPECT_EQ(z[0].berechnet, "1, 2");
    EXPECT_EQ(z[1].lastfall, "7");
    EXPECT_EQ(z[1].berechnet, "");
}

TEST_F(SpannungspunktsaetzeTest, WinkelInGradUndZurueck)
{
    Strbib s{};
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    SetzeStrbibWinkel(s, 4, 1, pi / 6.0F);  // 30 degrees
    SetzeStrbibWinkel(s, 4, 2, pi / 3.0F);  // 60 degrees
    s[68 * 4 + 0] = 0xAB;                   // a byte nobody edits
    const auto z = Winkelzeilen(Diary(), s, 9);
    ASSERT_EQ(z.size(), 3U);  // set 10 left out
    EXPECT_EQ(z[0].satz, "1");
    EXPECT_EQ(z[0].winkel1, "0.00");
    EXPECT_EQ(z[0].winkel2, "90.00");  // stored 0
    EXPECT_EQ(z[1].satz, "4");
    EXPECT_EQ(z[1].winkel1, "30.00");
    EXPECT_EQ(z[1].winkel2, "60.00");
    Strbib n = s;
    ASSERT_TRUE(UebernimmWinkel(z, n));
    EXPECT_FLOAT_EQ(StrbibWinkel(n, 1, 2), pi / 2.0F);
    EXPECT_NEAR(StrbibWinkel(n, 4, 1), pi / 6.0F, 1e-6);
    EXPECT_EQ(n[68 * 4], 0xAB);
    // "1,5" with a decimal comma; an empty first angle keeps both
    ASSERT_TRUE(UebernimmWinkel({{"2", "1,5", ""}, {"4", "", "10"}}, n));
    EXPECT_NEAR(StrbibWinkel(n, 2, 1), 1.5F / 180.0F * pi, 1e-7);
    EXPECT_NEAR(StrbibWinkel(n, 4, 2), pi / 3.0F, 1e-6);
}

TEST_F(SpannungspunktsaetzeTest, SatzAusserhalbWirdAbgelehnt)
{
    Strbib s{};
    const Strbib vorher = s;
    EXPECT_FALSE(UebernimmWinkel({{"1", "45", "90"}, {"10", "30", "90"}}, s));
    EXPECT_EQ(s, vorher);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Satznummer 10 liegt nicht zwischen 0 und 9.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_FALSE(UebernimmWinkel({{"-1", "30", ""}}, s));
    EXPECT_TRUE(UebernimmWinkel({{"0", "30", ""}, {"", "30", ""}}, s));  // skipped rows
    EXPECT_EQ(s, vorher);
}

TEST_F(SpannungspunktsaetzeTest, FehlendeDateiBeendet)
{
    BeendeWegenFehlenderDatei("/x/STRBIB.P");
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File /x/STRBIB.P fehlt");
    ASSERT_EQ(plattform.prozessenden.size(), 1U);
    EXPECT_EQ(plattform.prozessenden[0], 0);
}

} // namespace
