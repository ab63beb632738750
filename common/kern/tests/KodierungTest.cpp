/*
 * Checks the conversions between UTF-8 and the code pages 1252 and 850, against bytes written by
 * hand and by a round trip over all byte values.
 */
#include "Kodierung.h"

#include <gtest/gtest.h>

namespace {

TEST(Kodierung, Cp1252)
{
    // The literal is split after \xDF because the hex escape would otherwise take the following
    // "e" as another digit.
    EXPECT_EQ(Utf8ZuCp1252("Größe äöüÄÖÜß"), "Gr\xF6\xDF" "e \xE4\xF6\xFC\xC4\xD6\xDC\xDF");
    EXPECT_EQ(Utf8ZuCp1252("€ – „x“"), "\x80 \x96 \x84x\x93");
    EXPECT_EQ(Cp1252ZuUtf8("\xE4\x80"), "ä€");
    EXPECT_EQ(Utf8ZuCp1252("漢"), "?");  // not in the code page
}

TEST(Kodierung, Cp850)
{
    EXPECT_EQ(Utf8ZuCp850("Ä"), "\x8E");
    EXPECT_EQ(Utf8ZuCp850("äöüÖÜß"), "\x84\x94\x81\x99\x9A\xE1");
    EXPECT_EQ(Cp850ZuUtf8("\x8E"), "Ä");
    EXPECT_EQ(Cp850ZuUtf8("\xE1"), "ß");
    EXPECT_EQ(Utf8ZuCp850("€"), "?");
}

// This holds only if no two bytes of a code page become the same character, unassigned ones
// included.
TEST(Kodierung, JedesByteUeberstehtDenRundweg)
{
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(alle)), alle);
    EXPECT_EQ(Utf8ZuCp850(Cp850ZuUtf8(alle)), alle);
}

TEST(Kodierung, KaputtesUtf8WirdZuFragezeichen)
{
    // C3 announces a second byte that never comes; FF cannot occur in UTF-8, and reading goes on
    // with the "z".
    EXPECT_EQ(Utf8ZuCp1252("a\xC3"), "a?");
    EXPECT_EQ(Utf8ZuCp1252("\xFFz"), "?z");
}

} // namespace
