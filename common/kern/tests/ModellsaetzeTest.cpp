// Record layouts of the model files: sizes and field offsets, checked against
// bytes composed by hand.
#include "Modellsaetze.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Little-endian bytes of single values, composed without the writer.
void PutI32(Bytes& b, std::size_t off, std::int32_t w)
{
    // The cast to unsigned gives negative values their two's complement bytes, lowest first: -2
    // becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i)
        b[off + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) >> (8 * i));
}

void PutF64(Bytes& b, std::size_t off, double w)
{
    std::uint64_t u;
    // Copies the bit pattern unchanged; the shifts below then fix the byte order whatever the
    // machine's own is.
    std::memcpy(&u, &w, 8);
    for (int i = 0; i < 8; ++i)
        b[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

void PutF32(Bytes& b, std::size_t off, float w)
{
    std::uint32_t u;
    std::memcpy(&u, &w, 4);
    for (int i = 0; i < 4; ++i)
        b[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Comparing the whole result with the expected bytes also checks the record length and that bytes
// of unset fields are zero.
template <typename Satz>
Bytes Geschrieben(const Satz& s)
{
    Bytes b;
    CBinaerSchreiber w(b);
    SchreibeSatz(w, s);
    return b;
}

// The record type cannot be deduced from the bytes, so callers name it, as in Gelesen<Knotensatz>.
template <typename Satz>
Satz Gelesen(const Bytes& b)
{
    Satz s;
    CBinaerLeser l(b);
    LeseSatz(l, s);
    return s;
}

TEST(Modellsaetze, Parameter)
{
    Bytes erwartet(8, 0);
    PutI32(erwartet, 0, 100);
    PutI32(erwartet, 4, 81);
    Parametersatz p{100, 81};
    EXPECT_EQ(Geschrieben(p), erwartet);
    EXPECT_EQ(Gelesen<Parametersatz>(erwartet).AnzElemente, 81);
}

// The fields follow without padding, so the double x starts at offset 4. rb[0] takes bytes 20 to
// 23 although only rb[1] and rb[2] are checked: 4 + 2 * 8 + 3 * 4 = 32 bytes.
TEST(Modellsaetze, Knotensatz)
{
    Bytes erwartet(32, 0);
    PutI32(erwartet, 0, 17);
    PutF64(erwartet, 4, 1.25);
    PutF64(erwartet, 12, -2.5);
    PutI32(erwartet, 24, 1);
    PutI32(erwartet, 28, 0);
    Knotensatz k;
    k.nknoten = 17;
    k.x = 1.25;
    k.y = -2.5;
    k.rb[1] = 1;
    EXPECT_EQ(Geschrieben(k), erwartet);
    Knotensatz r = Gelesen<Knotensatz>(erwartet);
    EXPECT_EQ(r.x, 1.25);
    EXPECT_EQ(r.y, -2.5);
    EXPECT_EQ(r.rb[1], 1);
    EXPECT_EQ(r.rb[2], 0);
}

// Five integers and three doubles fill 44 bytes, the 9 x 9 matrix 648 more, up to 692. Then come
// five bytes each for bcond and lage, up to 702; the last two bytes of the 704 are written as
// zero. Index 0 of the arrays takes up room in the file as well.
TEST(Modellsaetze, Elementsatz)
{
    Bytes erwartet(704, 0);
    PutI32(erwartet, 4, 1);
    PutI32(erwartet, 8, 2);
    PutI32(erwartet, 12, 5);
    PutI32(erwartet, 16, 4);
    PutF64(erwartet, 20, 3.0e7);
    PutF64(erwartet, 28, 0.2);
    PutF64(erwartet, 36, 0.25);
    // Row by row with 9 values each: esm[1][1] is at 44 + 8 * 10 = 124, esm[8][3] at 44 + 8 * 75 =
    // 644.
    PutF64(erwartet, 44 + 8 * (9 * 1 + 1), 11.0);   // esm[1][1]
    PutF64(erwartet, 44 + 8 * (9 * 8 + 3), -7.5);   // esm[8][3]
    erwartet[692 + 2] = 3;                          // bcond[2] rigid
    erwartet[697 + 4] = 1;                          // lage[4]
    Elementsatz e;
    e.knoten[1] = 1;
    e.knoten[2] = 2;
    e.knoten[3] = 5;
    e.knoten[4] = 4;
    e.emodul = 3.0e7;
    e.nue = 0.2;
    e.t = 0.25;
    e.esm[1][1] = 11.0;
    e.esm[8][3] = -7.5;
    e.bcond[2] = LagerStarr;
    e.lage[4] = 1;
    EXPECT_EQ(Geschrieben(e), erwartet);
    Elementsatz r = Gelesen<Elementsatz>(erwartet);
    EXPECT_EQ(r.knoten[3], 5);
    EXPECT_EQ(r.esm[8][3], -7.5);
    EXPECT_EQ(r.bcond[2], 3);
    EXPECT_EQ(r.lage[4], 1);
}

// wert[i] is a 4-byte float at offset 4 * i. The values used are exact in float, so they can be
// compared with EXPECT_EQ.
TEST(Modellsaetze, Federsatz)
{
    Bytes erwartet(24, 0);
    PutF32(erwartet, 4, 60.0f);
    PutF32(erwartet, 8, 2.5f);
    PutF32(erwartet, 16, -1.5f);
    Federsatz f;
    f.wert[1] = 60.0f;
    f.wert[2] = 2.5f;
    f.wert[4] = -1.5f;
    EXPECT_EQ(Geschrieben(f), erwartet);
    EXPECT_EQ(Gelesen<Federsatz>(erwartet).wert[2], 2.5f);
}

// Three groups of three doubles start at 0, 24 and 48; with index 0 stored too, knotenlast[2] lies
// at 24 + 16 = 40.
TEST(Modellsaetze, Knotenlastsatz)
{
    Bytes erwartet(72, 0);
    PutF64(erwartet, 8, 0.01);
    PutF64(erwartet, 40, -10.0);
    PutF64(erwartet, 64, 2.5);
    Knotenlastsatz k;
    k.verformung[1] = 0.01;
    k.knotenlast[2] = -10.0;
    k.lagerkraft[2] = 2.5;
    EXPECT_EQ(Geschrieben(k), erwartet);
    EXPECT_EQ(Gelesen<Knotenlastsatz>(erwartet).knotenlast[2], -10.0);
}

// flaechenlast has three doubles from 0, kantenlast five rows of three from 24, knotenkraft nine
// from 144, in all 216 bytes. Side 2, component 1 is at 24 + 8 * (3 * 2 + 1) = 80, which the
// expression below writes as 32 + 24 * 2.
TEST(Modellsaetze, Elementlastsatz)
{
    Bytes erwartet(216, 0);
    PutF64(erwartet, 8, 4.0);             // px
    PutF64(erwartet, 16, -3.0);           // py
    PutF64(erwartet, 32 + 24 * 2, 5.0);   // tx side 2
    PutF64(erwartet, 40 + 24 * 4, -1.0);  // ty side 4
    PutF64(erwartet, 152 + 8 * 7, 9.0);   // knotenkraft[8]
    Elementlastsatz e;
    e.flaechenlast[1] = 4.0;
    e.flaechenlast[2] = -3.0;
    e.kantenlast[2][1] = 5.0;
    e.kantenlast[4][2] = -1.0;
    e.knotenkraft[8] = 9.0;
    EXPECT_EQ(Geschrieben(e), erwartet);
    Elementlastsatz r = Gelesen<Elementlastsatz>(erwartet);
    EXPECT_EQ(r.kantenlast[2][1], 5.0);
    EXPECT_EQ(r.kantenlast[4][2], -1.0);
}

TEST(Modellsaetze, Gleichlast)
{
    Bytes erwartet(16, 0);
    PutF64(erwartet, 8, 7.0);
    Gleichlastsatz g;
    g.wert[1] = 7.0;
    EXPECT_EQ(Geschrieben(g), erwartet);
}

// Two integers and six doubles without padding make 56 bytes; the second integer at 20 puts the
// following doubles at 24 and onwards.
TEST(Modellsaetze, Einflussparameter)
{
    Bytes erwartet(56, 0);
    PutI32(erwartet, 0, 1);
    PutF64(erwartet, 4, 1.5);
    PutF64(erwartet, 12, -2.0);
    PutI32(erwartet, 20, 3);
    PutF64(erwartet, 24, 0.25);
    PutF64(erwartet, 32, 4.0);
    PutF64(erwartet, 40, 2.5);
    PutF64(erwartet, 48, 2.75);
    Einflussparameter e;
    // A fresh record has -1 here, not 0 as the other records' fields.
    EXPECT_EQ(e.Art, -1);
    e.Art = 1;
    e.x = 1.5;
    e.y = -2.0;
    e.Groesse = 3;
    e.xStart = 0.25;
    e.xEnde = 4.0;
    e.yStart = 2.5;
    e.yEnde = 2.75;
    EXPECT_EQ(Geschrieben(e), erwartet);
    EXPECT_EQ(erwartet.size(), Einflussparameter::Laenge);
    const Einflussparameter r = Gelesen<Einflussparameter>(erwartet);
    EXPECT_EQ(r.Groesse, 3);
    EXPECT_EQ(r.yEnde, 2.75);
}

// Tables count from 1: SaetzeAlsBytes writes neu[1] and neu[2] and leaves out neu[0], hence 2 * 32
// = 64 bytes.
TEST(Modellsaetze, KurzeDateiLaesstRestStehen)
{
    Knotensatz tabelle[4];
    tabelle[3].x = 99.0;
    Knotensatz neu[3];
    neu[1].x = 1.0;
    neu[2].x = 2.0;
    Bytes b = SaetzeAlsBytes(neu, 2);
    ASSERT_EQ(b.size(), 64u);
    b.resize(60);  // the second record is cut
    // Only whole records count. The 28 bytes left of the second one still hold its x of 2.0, so a
    // partial takeover would show in tabelle[2]; entries beyond the file keep their content.
    EXPECT_EQ(LeseSaetze(b, tabelle, 3), 1);
    EXPECT_EQ(tabelle[1].x, 1.0);
    EXPECT_EQ(tabelle[2].x, 0.0);
    EXPECT_EQ(tabelle[3].x, 99.0);
}

// DIARY: bytes 22..23 are the last stress-point set, written by other
// programs; the load-case list starts at byte 24.
TEST(Modellsaetze, Lastfallverzeichnis)
{
    // SatzNr[i] is at 4 + 2 * i, LFNr[i] at 22 + 2 * i from i = 1, LFGeaendert[i] at 222 + i.
    // SatzBerechnet starts at 322 with 10 bytes for each of 100 load cases, which ends at 1322.
    Bytes erwartet(1322, 0);
    erwartet[0] = 2;        // AnzLF
    erwartet[2] = 9;        // AnzSaetze
    erwartet[22] = 7;       // SatzNr[9]
    erwartet[24] = 3;       // LFNr[1]
    erwartet[26] = 5;       // LFNr[2]
    erwartet[223] = 1;      // LFGeaendert[1]
    erwartet[322 + 10 * 2 + 4] = 1;  // SatzBerechnet[2][4]
    const Lastfallverzeichnis v = Gelesen<Lastfallverzeichnis>(erwartet);
    EXPECT_EQ(v.AnzLF, 2);
    EXPECT_EQ(v.SatzNr[9], 7);
    // LFNr[0] would fall on the bytes of SatzNr[9]; it is not in the file and must stay 0, not
    // become 7.
    EXPECT_EQ(v.LFNr[0], 0);
    EXPECT_EQ(v.LFNr[1], 3);
    EXPECT_EQ(v.LFNr[2], 5);
    EXPECT_EQ(v.LFGeaendert[1], 1);
    EXPECT_EQ(v.SatzBerechnet[2][4], 1);
    EXPECT_EQ(Geschrieben(v), erwartet);
}

// After 16 bytes come two tables of 3001 x 5 integers, 60020 bytes each: 16 + 2 * 60020 = 120056.
// ElemKnoNr[3000][4] is therefore the last integer, at 120052, and its lowest byte for -2 is FE.
TEST(Modellsaetze, Infoblock)
{
    auto info = std::make_unique<Infoblock>();
    info->AnzKnoten = 4;
    info->NElem[1][1] = 2;
    info->ElemKnoNr[3000][4] = -2;
    const Bytes b = Geschrieben(*info);
    ASSERT_EQ(b.size(), 120056u);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[16 + 4 * (5 * 1 + 1)], 2);
    EXPECT_EQ(b[120052], 0xFE);
}

} // namespace
