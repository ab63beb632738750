// Set protocol and reinforcement angles: set 10 and sets outside 0..9 left
// out, the angles in degrees both ways, the refused set number, damaged
// angles read and typed.

#include "Shelltest.h"

#include "Spannungspunktsaetze.h"

#include "BinaerIO.h"

#include <cmath>
#include <cstring>
#include <limits>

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

// STRBIB's angles read from the file: one that is not finite or lies beyond
// a turn (2 pi) either way reads as 0, the angle of a set without a record
// (shown 0.00, and 90.00 for the second angle); every other byte stays as
// read, and the writer stores no such angle either.
TEST_F(SpannungspunktsaetzeTest, UnbrauchbareWinkelGebenDieVorgabe)
{
    LeerePosition("WAND");
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    const float inf = std::numeric_limits<float>::infinity();
    const float max = std::numeric_limits<float>::max();
    const struct {
        const char* name;
        float gelesen;   // the angle in the file, radians
        float winkel;    // the angle after reading
        const char* w1;  // shown as the first angle
        const char* w2;  // shown as the second angle
    } faelle[] = {
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 0.0F, "0.00", "90.00"},
        {"-NaN", -std::numeric_limits<float>::quiet_NaN(), 0.0F, "0.00", "90.00"},
        {"+inf", inf, 0.0F, "0.00", "90.00"},
        {"-inf", -inf, 0.0F, "0.00", "90.00"},
        {"groesster float", max, 0.0F, "0.00", "90.00"},
        {"1e38", 1e38F, 0.0F, "0.00", "90.00"},
        {"knapp ueber einer Umdrehung", std::nextafter(2.0F * pi, inf), 0.0F, "0.00", "90.00"},
        {"knapp unter minus einer Umdrehung", std::nextafter(-2.0F * pi, -inf), 0.0F, "0.00", "90.00"},
        {"eine Umdrehung", 2.0F * pi, 2.0F * pi, "360.00", "360.00"},
        {"minus eine Umdrehung", -2.0F * pi, -2.0F * pi, "-360.00", "-360.00"},
        {"ein Drittel von pi", pi / 3.0F, pi / 3.0F, "60.00", "60.00"},
        {"kleinste positive Zahl", std::numeric_limits<float>::denorm_min(),
         std::numeric_limits<float>::denorm_min(), "0.00", "90.00"},
    };
    Lastfallverzeichnis d;
    d.AnzSaetze = 2;
    d.SatzNr[1] = 0;
    d.SatzNr[2] = 9;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // every byte 0xFF but the angles of sets 0 and 9
        std::string datei(StrbibGroesse, '\xff');
        for (int v : {0, 9})
            for (std::size_t stelle : {36U, 40U})
                std::memcpy(&datei[StrbibSatz * static_cast<std::size_t>(v) + stelle], &f.gelesen, 4);
        Schreibe(StrbibPfad(), datei);
        Strbib s{};
        ASSERT_TRUE(LeseStrbib(s));
        for (int v = 0; v <= 9; ++v)
            for (int welcher : {1, 2}) {
                const float erwartet = v == 0 || v == 9 ? f.winkel : 0.0F;  // 0xFF bytes: NaN
                EXPECT_EQ(std::memcmp(&erwartet, s.data() + StrbibSatz * static_cast<std::size_t>(v) +
                                                      (welcher == 1 ? 36U : 40U), 4),
                          0)
                    << v << " " << welcher;
            }
        for (std::size_t i = 0; i < StrbibGroesse; ++i) {
            if (const std::size_t o = i % StrbibSatz; o < 36 || o >= 44) {
                EXPECT_EQ(s[i], 0xFF) << i;
            }
        }
        const auto z = Winkelzeilen(d, s, 9);
        ASSERT_EQ(z.size(), 2U);
        for (const SWinkelzeile& zeile : z) {
            EXPECT_EQ(zeile.winkel1, f.w1) << zeile.satz;
            EXPECT_EQ(zeile.winkel2, f.w2) << zeile.satz;
        }
        // the record as the dialog holds it, damaged once more, written
        Strbib roh{};
        std::memcpy(roh.data(), datei.data(), StrbibGroesse);
        ASSERT_TRUE(SchreibeStrbib(roh));
        Bytes geschrieben;
        ASSERT_TRUE(LeseDatei(StrbibPfad(), geschrieben));
        ASSERT_EQ(geschrieben.size(), StrbibGroesse);
        EXPECT_TRUE(std::equal(geschrieben.begin(), geschrieben.end(), s.begin()));
    }
}

// Typed angles: text that gives no finite number is stored as 0, as the
// shell's fields take it; an angle beyond a turn is refused with a message
// and nothing of the record changes; a turn either way is stored.
TEST_F(SpannungspunktsaetzeTest, GetippteWinkelEndlichUndHoechstensEineUmdrehung)
{
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    const std::string einsE41 = "1" + std::string(41, '0');  // digits only: 1e41 degrees
    const struct {
        std::string text;
        bool angenommen;
        float rad;  // stored when taken
    } faelle[] = {
        {"nan", true, 0.0F},
        {"inf", true, 0.0F},
        {"-inf", true, 0.0F},
        {"1e400", true, 0.0F},
        {"360", true, 2.0F * pi},
        {"-360,0", true, -2.0F * pi},
        {"90", true, pi / 2.0F},
        {"360.01", false, 0.0F},
        {"-361", false, 0.0F},
        {"1e39", false, 0.0F},
        {einsE41, false, 0.0F},
    };
    for (const auto& f : faelle) {
        for (int welcher : {1, 2}) {
            SCOPED_TRACE(f.text + (welcher == 1 ? " als erster Winkel" : " als zweiter Winkel"));
            plattform.meldungen.clear();
            Strbib s{};
            s.fill(0xAB);
            SetzeStrbibWinkel(s, 3, 1, 0.5F);
            SetzeStrbibWinkel(s, 3, 2, 1.0F);
            const Strbib vorher = s;
            const SWinkelzeile zeile = welcher == 1 ? SWinkelzeile{"3", f.text, "45"} : SWinkelzeile{"3", "45", f.text};
            EXPECT_EQ(UebernimmWinkel({zeile}, s), f.angenommen);
            if (!f.angenommen) {
                EXPECT_EQ(s, vorher);
                ASSERT_EQ(plattform.meldungen.size(), 1U);
                EXPECT_EQ(plattform.meldungen[0].text,
                          "Der Winkel " + f.text + " des Satzes 3 muss zwischen -360 und 360 Grad liegen.");
                EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
                continue;
            }
            EXPECT_TRUE(plattform.meldungen.empty());
            EXPECT_FLOAT_EQ(StrbibWinkel(s, 3, welcher), f.rad);
            EXPECT_NEAR(StrbibWinkel(s, 3, 3 - welcher), pi / 4.0F, 1e-6);
            Strbib rest = s;
            SetzeStrbibWinkel(rest, 3, 1, 0.5F);
            SetzeStrbibWinkel(rest, 3, 2, 1.0F);
            EXPECT_EQ(rest, vorher);
        }
    }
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
