// The load editor's records against their byte layouts, the list edits and
// the change detection.
#include "Lasttabellen.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace last;

namespace {

// Checks the load records in memory, without files: sizes and offsets when they are written and
// read back, then the load sum, the byte comparison, the case search and the closing up of lists.
// The tables are globals, so they are reset before and after each test; a test can rely on zeros
// and leaves nothing behind for the next one.
class LasttabellenTest : public ::testing::Test {
protected:
    LasttabellenTest() { LasttabellenZuruecksetzen(); }
    ~LasttabellenTest() override { LasttabellenZuruecksetzen(); }
};

// Writes a default record and counts the bytes, so it measures what lands in a file and not
// sizeof, which may include padding. The type argument selects the SchreibeSatz overload.
template <typename Satz>
std::size_t GeschriebeneGroesse()
{
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, Satz{});
    return b.size();
}

TEST_F(LasttabellenTest, SatzgroessenSindDieDerDateien)
{
    EXPECT_EQ(GeschriebeneGroesse<Punktlastsatz>(), 16u);
    EXPECT_EQ(GeschriebeneGroesse<Linienlastsatz>(), 228u);
    EXPECT_EQ(GeschriebeneGroesse<Randlastsatz>(), 28u);
    EXPECT_EQ(GeschriebeneGroesse<Randabschnittszustand>(), 24u);
    EXPECT_EQ(GeschriebeneGroesse<Punktlagerbewegung>(), 20u);
    EXPECT_EQ(GeschriebeneGroesse<Lastfallverzeichnis>(), 1322u);
    EXPECT_EQ(GeschriebeneGroesse<Infoblock>(), 120056u);
    // 165 bytes in front of the title plus a title field of 83 make 248.
    EXPECT_EQ(KopfAlsBytes(Lastfallkopfsatz{}).size(), 248u);
}

TEST_F(LasttabellenTest, KopffelderLiegenAnIhrenStellen)
{
    Lastfallkopfsatz k;
    k.AnzPunktlasten = 3;
    k.LFNr = 12;
    k.AnzLinienlasten = 2;
    k.AnzRandlasten = 7;
    k.GleichlastVorhanden = 1;
    k.RandlastenVorhanden = 1;
    k.gy = -2.5;
    k.LFKennung = "012";
    k.Titel = "Wind aus Süd";
    const Bytes b = KopfAlsBytes(k);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[2], 12);
    EXPECT_EQ(b[4], 2);
    EXPECT_EQ(b[8], 7);
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(b[17], 1);
    // Copied rather than cast, because offset 28 is not a multiple of 8 and a double read there
    // could be misaligned.
    double gy;
    std::memcpy(&gy, b.data() + 28, 8);
    EXPECT_EQ(gy, -2.5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()) + 84), "012");
    // "Wind aus S" fills places 0 to 9, so the umlaut is at 10. It takes a single byte in the
    // file, which puts the "d" at 11 and the terminating zero at 12.
    EXPECT_EQ(b[165 + 10], 0xFC);  // "ü" in code page 1252
    EXPECT_EQ(b[165 + 12], 0);

    Lastfallkopfsatz zurueck;
    ASSERT_TRUE(LeseKopf(b, zurueck));
    EXPECT_EQ(zurueck.Titel, "Wind aus Süd");
    EXPECT_EQ(zurueck.LFKennung, "012");
    EXPECT_EQ(zurueck.AnzRandlasten, 7);
    // Writing the header again must give identical bytes; a field that is written but not read
    // would show up here.
    EXPECT_EQ(KopfAlsBytes(zurueck), b);
}

TEST_F(LasttabellenTest, TitelUndNamenWerdenAnIhrerFeldgrenzeAbgeschnitten)
{
    Lastfallkopfsatz k;
    k.Titel = std::string(100, 'x');
    const Bytes b = KopfAlsBytes(k);
    EXPECT_EQ(b.size(), 248u);
    // The title keeps 82 characters, indices 0 to 81, and the last byte of its field is reserved
    // for the zero.
    EXPECT_EQ(b[165 + 81], 'x');
    EXPECT_EQ(b[165 + 82], 0);

    Bytes n;
    // A name field is always 81 bytes: at most 80 characters and the zero. The fixed size lets a
    // name be found by its index alone.
    SchreibeNamensfeld(n, std::string(90, 'a'));
    ASSERT_EQ(n.size(), 81u);
    EXPECT_EQ(n[79], 'a');
    EXPECT_EQ(n[80], 0);
    EXPECT_EQ(NamensfeldText(n, 0), std::string(80, 'a'));
}

TEST_F(LasttabellenTest, VerzeichnisLaesstDieBytesDesLetztenSatzesInRuhe)
{
    // Bytes 22..23 are SatzNr[9], written by other programs.
    Bytes b(1322, 0);
    // LFNr[i] starts at 22 + 2 * i, so entries 1 and 2 lie at 24 and 26. LFNr[0] would fall on
    // SatzNr[9], so the reader leaves it at 0 and the writer must put the 7 back.
    b[0] = 2;
    b[22] = 7;
    b[24] = 3;
    b[26] = 5;
    b[223] = 1;
    Lastfallverzeichnis v;
    CBinaerLeser l(b);
    LeseSatz(l, v);
    EXPECT_EQ(v.SatzNr[9], 7);
    EXPECT_EQ(v.LFNr[0], 0);
    EXPECT_EQ(v.LFNr[1], 3);
    EXPECT_EQ(v.LFNr[2], 5);
    EXPECT_EQ(v.LFGeaendert[1], 1);
    Bytes zurueck;
    CBinaerSchreiber s(zurueck);
    SchreibeSatz(s, v);
    EXPECT_EQ(zurueck, b);
}

TEST_F(LasttabellenTest, LastsummeSiehtNurDieLastenDerLoesertabellen)
{
    AnzKnoten = 2;
    AnzElemente = 1;
    EXPECT_EQ(BildeLastsumme(), 0.0f);
    // A point load in the editor's list does not count by itself; only the node and element tables
    // enter the sum.
    Lastfallkopf.AnzPunktlasten = 1;
    Punktlasten[1] = {1.0f, 1.0f, 5.0f, 5.0f};
    EXPECT_EQ(BildeLastsumme(), 0.0f);
    Knotenlasten[2].knotenlast[1] = 10.0;
    Knotenlasten[2].verformung[2] = 0.5;
    Elementlasten[1].flaechenlast[2] = -2.5;
    Elementlasten[1].kantenlast[4][1] = 1.0;
    // The values are added with their signs: 10 + 0.5 - 2.5 + 1 = 9. Loads of opposite sign can
    // therefore cancel out.
    EXPECT_FLOAT_EQ(BildeLastsumme(), 9.0f);
}

TEST_F(LasttabellenTest, SatzvergleichZaehltNurDieByteSumme)
{
    const unsigned char a[] = {1, 2, 3, 4};
    const unsigned char getauscht[] = {2, 1, 3, 4};
    const unsigned char anders[] = {1, 2, 3, 5};
    // Both sums are 10, so swapped bytes count as unchanged. The third record adds up to 11 and
    // differs, but over the first three bytes both give 6.
    EXPECT_EQ(VergleicheSatz(a, getauscht, 4), 0);
    EXPECT_EQ(VergleicheSatz(a, anders, 4), 1);
    EXPECT_EQ(VergleicheSatz(a, anders, 3), 0);
}

TEST_F(LasttabellenTest, LastfallsucheFindetDieErsteStelle)
{
    LFVerzeichnis.AnzLF = 3;
    LFVerzeichnis.LFNr[1] = 4;
    LFVerzeichnis.LFNr[2] = 9;
    LFVerzeichnis.LFNr[3] = 9;
    // Case 9 is listed twice and the lower index wins. Entries count from 1, which leaves 0 free
    // to mean "not found"; searching for 0 gives that result too.
    EXPECT_EQ(SucheLastfall(9), 2);
    EXPECT_EQ(SucheLastfall(4), 1);
    EXPECT_EQ(SucheLastfall(0), 0);
    EXPECT_EQ(SucheLastfall(5), 0);
}

TEST_F(LasttabellenTest, ListenRueckenNachDemLoeschenAuf)
{
    Lastfallkopf.AnzPunktlasten = 3;
    for (int i = 1; i <= 3; ++i)
        Punktlasten[i].x = static_cast<float>(i);
    // The third load moves into place 2, so indices held from before the deletion are no longer
    // valid.
    LoeschePunktlast(2);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 2);
    EXPECT_EQ(Punktlasten[2].x, 3.0f);

    Lastfallkopf.AnzLinienlasten = 2;
    Linienlasten[1].x_von = 1.0f;
    Linienlasten[2].x_von = 2.0f;
    LoescheLinienlast(1);
    EXPECT_EQ(Lastfallkopf.AnzLinienlasten, 1);
    EXPECT_EQ(Linienlasten[1].x_von, 2.0f);

    Lastfallkopf.AnzRandlasten = 2;
    Lastfallkopf.RandlastenVorhanden = 1;
    Randlasten[1].Rand = 1;
    Randlasten[1].Abschnitt = 3;
    Randlasten[2].Rand = 1;
    Randlasten[2].Abschnitt = 4;
    EXPECT_EQ(SucheRandlast(1, 4), 2);
    // Edge loads are deleted by edge and segment, not by index. A pair that is not in the list
    // changes nothing.
    LoescheRandlast(1, 9);
    EXPECT_EQ(Lastfallkopf.AnzRandlasten, 2);
    LoescheRandlast(1, 3);
    EXPECT_EQ(Lastfallkopf.AnzRandlasten, 1);
    EXPECT_EQ(Randlasten[1].Abschnitt, 4);
    EXPECT_EQ(Lastfallkopf.RandlastenVorhanden, 1);
    // Deleting the last edge load must also clear RandlastenVorhanden; the deletion before it left
    // the flag set because one load remained.
    LoescheRandlast(1, 4);
    EXPECT_EQ(Lastfallkopf.AnzRandlasten, 0);
    EXPECT_EQ(Lastfallkopf.RandlastenVorhanden, 0);
}

} // namespace
