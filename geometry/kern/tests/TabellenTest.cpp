// Records of the drawing (offsets of the line and boundary records), the
// line reset and its limit, the settings reset and the change checksum.
#include "Geometrietest.h"

#include <cstring>

using namespace geo;

namespace {

// Serialises one record into an empty buffer, so that index i of the result is offset i of the
// record.
Bytes Geschrieben(const Liniensatz& l)
{
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, l);
    return b;
}

// Joins two bytes, low byte first. The cast to 16 bits restores the sign: FD FF becomes 0xFFFD,
// which is -3.
std::int16_t I16(const Bytes& b, std::size_t off)
{
    return static_cast<std::int16_t>(b[off] | (b[off + 1] << 8));
}

// Builds the 64 bits from the lowest byte upwards and copies them into a double, so the bit
// pattern is kept and no number conversion takes place.
double F64(const Bytes& b, std::size_t off)
{
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<std::uint64_t>(b[off + static_cast<std::size_t>(i)]) << (8 * i);
    double d;
    std::memcpy(&d, &u, 8);
    return d;
}

} // namespace

TEST(Liniensatz, FelderAnIhrenStellen)
{
    // Nearly every field gets a different value, negative ones included, so that two swapped
    // fields would show.
    Liniensatz l;
    l.Lagerart = 5;
    l.Linienart = 6;
    SetzeBuchstabe(l, "R");
    l.LagerGesetzt = 1;
    l.Stiftart = 2;
    l.Partnerlinie = -3;
    l.Seite = 4;
    l.Element = 2809;
    l.Knoten1 = 17;
    l.Knoten2 = 2916;
    l.x1 = 1.5;
    l.y1 = -2.25;
    l.x2 = 3.0;
    l.y2 = 4.125;
    SetzeFedersteifigkeit(l, 5000.0f);
    l.Wandwert2 = -7;
    const Bytes b = Geschrieben(l);
    ASSERT_EQ(b.size(), 72u);
    EXPECT_EQ(b[0], 5);
    EXPECT_EQ(b[1], 6);
    for (std::size_t i = 2; i < 8; ++i)
        EXPECT_EQ(b[i], 0) << i;
    EXPECT_EQ(b[8], 'R');
    EXPECT_EQ(b[9], 0);
    EXPECT_EQ(I16(b, 14), 1);
    EXPECT_EQ(I16(b, 16), 2);
    EXPECT_EQ(I16(b, 18), -3);
    EXPECT_EQ(I16(b, 20), 4);
    EXPECT_EQ(I16(b, 22), 2809);
    EXPECT_EQ(I16(b, 24), 17);
    EXPECT_EQ(I16(b, 26), 2916);
    // The coordinates start at 28, which is no multiple of 8. The file layout is packed and need
    // not match the layout of the struct in memory.
    EXPECT_EQ(F64(b, 28), 1.5);
    EXPECT_EQ(F64(b, 36), -2.25);
    EXPECT_EQ(F64(b, 44), 3.0);
    EXPECT_EQ(F64(b, 52), 4.125);
    // 5000 is 1.220703125 * 2^12, so the exponent field is 127 + 12 = 139 and the bits are
    // 0x459C4000.
    EXPECT_EQ(I32(b, 60), 0x459C4000);  // 5000.0f
    EXPECT_EQ(I32(b, 64), -7);
    EXPECT_EQ(I32(b, 68), 0);

    Liniensatz zurueck;
    CBinaerLeser r(b);
    LeseSatz(r, zurueck);
    EXPECT_EQ(Buchstabe(zurueck), "R");
    EXPECT_EQ(zurueck.Element, 2809);
    EXPECT_EQ(Federsteifigkeit(zurueck), 5000.0f);
}

TEST(Randsatz, GroesseUndFeldstellen)
{
    Randsatz r;
    r.Art = 1;
    r.IstOeffnung = 1;
    // Slot 275 is the last of 276; filling first and last slots pins down where each array begins
    // and ends.
    r.Seitenmarke[275] = 9;
    r.Oeffnungsnummer = 3;
    r.Umriss = 0;
    r.AnzPunkte = 275;
    r.Seitenlinie[1] = 11;
    r.x[1] = 2.0f;
    r.y[275] = -1.0f;
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, r);
    ASSERT_EQ(b.size(), 3044u);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 1);
    EXPECT_EQ(b[2 + 275], 9);
    EXPECT_EQ(I16(b, 278), 3);
    EXPECT_EQ(I16(b, 282), 275);
    // The line numbers begin at 284, after the point count. 276 of them at 2 bytes lead to 836 for
    // x, 276 floats lead to 1940 for y, and another 1104 bytes end the record at 3044.
    EXPECT_EQ(I16(b, 284 + 2), 11);
    EXPECT_EQ(I32(b, 836 + 4), 0x40000000);           // x[1] = 2.0f
    // The constant is too large for a signed 32-bit literal, hence the cast to the type it is
    // compared with.
    EXPECT_EQ(I32(b, 1940 + 4 * 275), static_cast<std::int32_t>(0xBF800000));  // y[275] = -1.0f
}

TEST_F(GeometrieTest, InitialisiereLinieSetztZurueckUndLaesstNetzfelder)
{
    // 6000 is the highest line number accepted; the next test asks for 6001. The reference lets
    // the checks below read the table record itself.
    Liniensatz& l = Linientabelle[6000];
    l.Lagerart = 5;
    l.Linienart = 6;
    SetzeBuchstabe(l, "R");
    l.LagerGesetzt = 1;
    l.Stiftart = 2;
    l.Partnerlinie = 9;
    l.Seite = 2;
    l.Element = 7;
    l.Knoten1 = 3;
    l.Knoten2 = 8;
    l.x1 = l.y1 = l.x2 = l.y2 = 1.0;
    l.Wandwert1 = l.Wandwert2 = 4;
    ASSERT_TRUE(InitialisiereLinie(6000));
    // Both codes go back to 3, not to 0 like the fields after them.
    EXPECT_EQ(l.Lagerart, 3);
    EXPECT_EQ(l.Linienart, 3);
    EXPECT_EQ(Buchstabe(l), "");
    EXPECT_EQ(l.LagerGesetzt, 0);
    EXPECT_EQ(l.Stiftart, 0);
    EXPECT_EQ(l.Partnerlinie, 0);
    EXPECT_EQ(l.x2, 0.0);
    EXPECT_EQ(l.Wandwert1, 0);
    EXPECT_EQ(l.Wandwert2, 0);
    // the fields of a mesh line stay until its creator sets them
    EXPECT_EQ(l.Seite, 2);
    EXPECT_EQ(l.Element, 7);
    EXPECT_EQ(l.Knoten1, 3);
    EXPECT_EQ(l.Knoten2, 8);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_TRUE(plattform.prozessenden.empty());
}

TEST_F(GeometrieTest, Linie6001BeendetDasProgramm)
{
    EXPECT_FALSE(InitialisiereLinie(6001));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Mehr als 6000 Linien. Zeichnung zu groß!");
    EXPECT_EQ(plattform.meldungen[0].titel, "Speicher fehlt");
    // The test platform records the request to end with code 0 and lets the test run on. The
    // caller also gets false.
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{0});
}

TEST_F(GeometrieTest, InitialisiereGeometrieSetztAchseUndEpsZurueck)
{
    // Axis flag and Eps start away from their defaults 1 and 1e-6, so a reset that merely zeroed
    // everything would fail here.
    geo::YAchseNachOben = 0;
    geo::Eps = 0.5;
    AnzRaender = 4;
    AnzOeffnungen = 3;
    Dicke = 0.2;
    EModul = 3e7;
    Querdehnzahl = 0.2;
    Einstellungsblock.Reserve[7] = 5;
    Einstellungsblock.Marken[2] = 1;
    InitialisiereGeometrie();
    EXPECT_EQ(geo::YAchseNachOben, 1);
    EXPECT_EQ(geo::Eps, 1e-6);
    EXPECT_EQ(AnzRaender, 0);
    EXPECT_EQ(AnzOeffnungen, 0);
    EXPECT_EQ(Dicke, 0.0);
    EXPECT_EQ(EModul, 0.0);
    EXPECT_EQ(Querdehnzahl, 0.0);
    EXPECT_EQ(Einstellungsblock.Reserve[7], 0);
    EXPECT_EQ(Einstellungsblock.Marken[2], 0);
}

TEST_F(GeometrieTest, EinstellungsblockHat236Bytes)
{
    EXPECT_EQ(Einstellungsbytes(Einstellungsblock).size(), 236u);
    Projekttitel = "Wandscheibe Ä";
    const Bytes b = Einstellungsbytes(Einstellungsblock);
    EXPECT_EQ(b.size(), 236u);
    EXPECT_EQ(b[74], 'W');
    // "Wandscheibe " has 12 characters, so the umlaut lies at 74 + 12. It takes a single byte in
    // code page 850, with the terminating zero right behind it.
    EXPECT_EQ(b[74 + 12], 0x8E);  // "Ä" in code page 850
    EXPECT_EQ(b[74 + 13], 0);
}

// Each change of the drawing alters the checksum; the sum of an unchanged
// drawing is stable.
TEST_F(GeometrieTest, PruefsummeSiehtJedeAenderung)
{
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(InitialisiereLinie(i));
        Linientabelle[i].x2 = i;
        Linientabelle[i].y2 = 2.0 * i;
    }
    AnzLinien = 3;
    Liniensatz& l = Linientabelle[2];
    l.Lagerart = CodeStarr;
    l.Stiftart = 1;
    SetzeBuchstabe(l, "S");
    l.LagerGesetzt = 1;
    const std::int32_t basis = PruefsummeZeichnung(AnzLinien);
    EXPECT_EQ(PruefsummeZeichnung(AnzLinien), basis);

    struct SFall {
        const char* name;
        void (*aendere)();
    };
    // The entries change the global tables and capture nothing, so they convert to plain function
    // pointers.
    const SFall faelle[] = {
        {"nur das Lagerart-Byte", [] { Linientabelle[2].Lagerart = CodeRolle; }},
        {"starr zu Rolle",
         [] {
             Liniensatz& m = Linientabelle[2];
             m.Lagerart = CodeRolle;
             m.Stiftart = 2;
             SetzeBuchstabe(m, "R");
         }},
        {"zwei Werte getauscht",
         [] {
             Linientabelle[3].x2 = 6.0;
             Linientabelle[3].y2 = 3.0;
         }},
        {"erstes Byte des Blocks", [] { Einstellungsblock.Marken[0] = 1; }},
        {"Titel", [] { Projekttitel = "Halle"; }},
        {"Dicke", [] { Dicke = 0.25; }},
        {"Federsteifigkeit", [] { SetzeFedersteifigkeit(Linientabelle[1], 1.0f); }},
    };
    for (const auto& f : faelle) {
        const Liniensatz alt = Linientabelle[2];
        const Liniensatz alt3 = Linientabelle[3];
        const Liniensatz alt1 = Linientabelle[1];
        const Einstellungsblocksatz block = Einstellungsblock;
        f.aendere();
        EXPECT_NE(PruefsummeZeichnung(AnzLinien), basis) << f.name;
        Linientabelle[1] = alt1;
        Linientabelle[2] = alt;
        Linientabelle[3] = alt3;
        Einstellungsblock = block;
        EXPECT_EQ(PruefsummeZeichnung(AnzLinien), basis) << f.name;
    }
    // lines beyond the count do not take part
    Linientabelle[4].x1 = 9.0;
    EXPECT_EQ(PruefsummeZeichnung(AnzLinien), basis);
    EXPECT_NE(PruefsummeZeichnung(2), basis);
}
