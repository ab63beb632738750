// Line and boundary primitives: coincidence, searches, appending, deleting,
// splitting, short lines, labels, and the older routines on boundaries,
// point supports, circles and arcs.
#include "Geometrietest.h"

#include "Linien.h"
#include "Liniennetz.h"
#include "Oeffnungen.h"

#include <cmath>
#include <filesystem>
#include <random>

using namespace geo;

namespace {

Punktpaar P(float x, float y)
{
    return {x, y};
}

// Stores the loop as an opening through the trace's work list.
std::int16_t Oeffnung(std::initializer_list<Punktpaar> punkte)
{
    int n = 0;
    for (const Punktpaar& p : punkte)
        Randzugpunkte[++n] = p;
    // The result is a success flag and not the number of the boundary: the tests also expect 1 for
    // a second opening. The work list is filled from index 1, and its earlier content is
    // overwritten.
    return NeueOeffnung(Randzugpunkte, static_cast<std::int16_t>(n), 0);
}

// Compares the end points in their stored direction, so a reversed line is different. Support,
// partner and mesh data are not looked at.
bool Gleich(const Liniensatz& l, double x1, double y1, double x2, double y2)
{
    return std::fabs(l.x1 - x1) < 1e-6 && std::fabs(l.y1 - y1) < 1e-6 && std::fabs(l.x2 - x2) < 1e-6 &&
           std::fabs(l.y2 - y2) < 1e-6;
}

// The record as the writer stores it. Comparing these bytes covers the fields SchreibeSatz writes
// in one step and leaves out padding in memory.
Bytes Bild(const Liniensatz& l)
{
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, l);
    return b;
}

} // namespace

TEST_F(GeometrieTest, PunkteGleichUnterDerToleranz)
{
    struct SFall {
        float dx, dy;
        int gleich;
    };
    // The two axes are tested separately, and both differences must lie below the limit: (0.004,
    // 0.005) fails because of y alone.
    const SFall faelle[] = {
        {0.004f, 0.004f, 1}, {0.005f, 0.005f, 0}, {0.004f, 0.005f, 0},
        {-0.004f, -0.004f, 1}, {0.0f, 0.0f, 1},   {0.006f, 0.0f, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(PunkteGleich(1.0f, 2.0f, 1.0f + f.dx, 2.0f + f.dy), f.gleich) << f.dx << " " << f.dy;
    // The comparison is strict, so a difference of 0 is not below a tolerance of 0.
    Punkttoleranz = 0.0f;  // nothing coincides, not even the same point
    EXPECT_EQ(PunkteGleich(1.0f, 2.0f, 1.0f, 2.0f), 0);
}

TEST_F(GeometrieTest, SuchenNachEnden)
{
    Linie(0, 0, 1, 0);   // 1
    Linie(1, 0, 0, 0);   // 2: the same ends, reversed
    Linie(2, 2, 3, 3);   // 3
    Linie(0, 0, 1, 0);   // 4: forward again
    // 7 is neither of the two results, 1 for forward and 0 for reversed. It shows that a search
    // without a hit leaves the variable untouched.
    std::uint8_t richtung = 7;
    EXPECT_EQ(SucheLinieMitEnden(1, 0, 0, 0, richtung), 2);  // a forward match wins ...
    EXPECT_EQ(richtung, 1);
    EXPECT_EQ(SucheLinieMitEnden(3, 3, 2, 2, richtung), 3);  // ... else a reversed one
    EXPECT_EQ(richtung, 0);
    richtung = 7;
    EXPECT_EQ(SucheLinieMitEnden(5, 5, 6, 6, richtung), 0);
    EXPECT_EQ(richtung, 7);

    std::int16_t code = -1, linie = -1;
    // Gives the line a code other than 0, so the code handed back can be told from an unset one.
    Linientabelle[3].Lagerart = CodeRolle;
    EXPECT_EQ(SucheLinieZwischen(3, 3, 2, 2, code, linie), 1);
    EXPECT_EQ(linie, 3);
    EXPECT_EQ(code, CodeRolle);
    EXPECT_EQ(SucheLinieZwischen(1, 0, 0, 0, code, linie), 1);
    EXPECT_EQ(linie, 1);  // per line, forward then reversed: line 1 first
    EXPECT_EQ(SucheLinieZwischen(9, 9, 0, 0, code, linie), 0);
}

TEST_F(GeometrieTest, RandseiteMitSchlussseiteUndAuslassliste)
{
    VierLinienRechteck();
    ASSERT_EQ(Oeffnung({P(0, 0), P(0, 3), P(4, 3), P(4, 0)}), 1);
    ASSERT_EQ(Oeffnung({P(10, 0), P(10, 3), P(14, 3), P(14, 0)}), 1);
    // Two of the points are overwritten by hand so that side 1 exists in both boundaries. Only
    // then does the skip list decide which boundary is found.
    Randtabelle[2].x[1] = 0;  // the second boundary shares the side (0, 0)-(0, 3)
    Randtabelle[2].y[1] = 0;
    Randtabelle[2].x[2] = 0;
    Randtabelle[2].y[2] = 3;
    std::int16_t rand = 0, seite = 0;
    // the closing side (4, 0)-(0, 0), asked for in either order
    EXPECT_EQ(SucheRandseite(0, 0, 4, 0, rand, seite, 0, nullptr), 1);
    // Side 4 runs from point 4 back to point 1; it has no following point of its own in the list.
    EXPECT_EQ(rand, 1);
    EXPECT_EQ(seite, 4);
    // The list is read from index 1 and the count passed is 1, so aus[1] = 1 skips boundary 1 and
    // the shared side is found in boundary 2.
    std::int16_t aus[2] = {0, 1};
    EXPECT_EQ(SucheRandseite(0, 3, 0, 0, rand, seite, 1, aus), 1);
    EXPECT_EQ(rand, 2);
    EXPECT_EQ(seite, 1);
    // Both points are corners of boundary 1, but they lie diagonally opposite and no side joins
    // them.
    EXPECT_EQ(SucheRandseite(0, 0, 4, 3, rand, seite, 0, nullptr), 0);
}

TEST_F(GeometrieTest, NeueLinieBeginntMitFrischemSatz)
{
    // a reused record: the deleted line had a mesh side, a support, walls
    const int l = Linie(0, 0, 1, 0);
    // The fields checked below mostly get a value other than 0 first, so a value surviving from
    // the deleted line would show up in the new one.
    Liniensatz& alt = Linientabelle[l];
    alt.Lagerart = CodeStarr;
    alt.LagerGesetzt = 1;
    alt.Stiftart = 1;
    alt.Partnerlinie = 4;
    alt.Element = 7;
    alt.Seite = 2;
    alt.Knoten1 = 3;
    alt.Knoten2 = 9;
    alt.Wandwert1 = 5;
    alt.Wandwert2 = 6;
    SetzeBuchstabe(alt, "S");
    LoescheLinie(1);
    ASSERT_EQ(AnzLinien, 0);
    // The count is back at 0, so the new line takes the same record 1 that was filled above.
    ASSERT_EQ(Linie(2, 3, 4, 5), 1);
    const Liniensatz& neu = Linientabelle[1];
    EXPECT_TRUE(Gleich(neu, 2, 3, 4, 5));
    EXPECT_EQ(neu.Lagerart, 0);
    EXPECT_EQ(neu.Linienart, 0);
    EXPECT_EQ(neu.LagerGesetzt, 0);
    EXPECT_EQ(neu.Stiftart, 0);
    // A fresh line carries a blank as its letter, not an empty text.
    EXPECT_EQ(Buchstabe(neu), " ");
    EXPECT_EQ(neu.Partnerlinie, 0);
    EXPECT_EQ(neu.Element, 0);
    EXPECT_EQ(neu.Seite, 0);
    EXPECT_EQ(neu.Knoten1, 0);
    EXPECT_EQ(neu.Knoten2, 0);
    EXPECT_EQ(neu.Wandwert1, 0);
    EXPECT_EQ(neu.Wandwert2, 0);
}

TEST_F(GeometrieTest, LinieDreiVonFuenfGeloescht)
{
    // Line i stands at x = i, so its position still tells which line it was after records have
    // moved.
    for (int i = 1; i <= 5; ++i)
        Linie(i, 0, i, 1);
    Linientabelle[1].Partnerlinie = 5;
    Linientabelle[2].Partnerlinie = 3;  // points back to the deleted line
    Linientabelle[3].Partnerlinie = 2;
    LoescheLinie(3);
    ASSERT_EQ(AnzLinien, 4);
    EXPECT_TRUE(Gleich(Linientabelle[3], 4, 0, 4, 1));
    EXPECT_TRUE(Gleich(Linientabelle[4], 5, 0, 5, 1));
    EXPECT_EQ(Linientabelle[1].Partnerlinie, 5);  // not renumbered
    EXPECT_EQ(Linientabelle[2].Partnerlinie, 0);  // the back link is gone
    LoescheLinie(9);                               // no such line
    EXPECT_EQ(AnzLinien, 4);

    // The argument is the slot after which the last line is inserted. The order x = 1, 2, 4, 5
    // becomes 1, 5, 2, 4, and the count stays the same.
    VerschiebeLetzteLinie(1);  // line 4 (x = 5) moves to slot 2
    EXPECT_TRUE(Gleich(Linientabelle[2], 5, 0, 5, 1));
    EXPECT_TRUE(Gleich(Linientabelle[3], 2, 0, 2, 1));
    EXPECT_TRUE(Gleich(Linientabelle[4], 4, 0, 4, 1));

    MerkeLinie(2, 1);
    EXPECT_TRUE(Gleich(GemerkteLinie[1], 5, 0, 5, 1));
    MerkeLinie(3, 2);  // only records 0 and 1
    EXPECT_TRUE(Gleich(GemerkteLinie[1], 5, 0, 5, 1));
}

TEST_F(GeometrieTest, KurzeLinienNurVonHandGezeichnete)
{
    // The limit is 0.05 and strict: 0.049 goes, exactly 0.05 stays. The true length counts, not
    // the single differences. A line with an element number is exempt however short it is.
    Linie(0, 0, 0.049, 0);     // 1: removed
    Linie(0, 1, 0.05, 1);      // 2: kept
    Linie(0, 2, 0.03, 2.03);   // 3: 0.042 long, removed
    Linie(0, 3, 0.01, 3);      // 4: an element side, kept
    Linientabelle[4].Element = 12;
    Linie(0, 4, 0, 4);         // 5: a point, removed
    EXPECT_EQ(EntferneKurzeLinien(), 3);
    ASSERT_EQ(AnzLinien, 2);
    EXPECT_TRUE(Gleich(Linientabelle[1], 0, 1, 0.05, 1));
    EXPECT_EQ(Linientabelle[2].Element, 12);
    // A second run finds nothing more to remove.
    EXPECT_EQ(EntferneKurzeLinien(), 0);
}

// One pass over the table does what deleting the short lines one at a time
// from the front does, partner links included.
TEST_F(GeometrieTest, KurzeLinienWieEinzelnGeloescht)
{
    // The seed is fixed, so a failing round can be repeated.
    std::mt19937 zufall(5);
    for (int runde = 0; runde < 40; ++runde) {
        GeometrieUndZeichnungZuruecksetzen();
        const int n = 1 + static_cast<int>(zufall() % 40);
        for (int i = 1; i <= n; ++i) {
            // About one line in three is 0.01 long and thus below the limit; the rest are well
            // above it.
            const double l = zufall() % 3 == 0 ? 0.01 : 1.0;
            Linie(i, 0, i + l, 0);
            // The links range from 0 to n + 1. This includes no partner, the line itself, links to
            // short lines and a number just past the table.
            Linientabelle[i].Partnerlinie = static_cast<std::int16_t>(zufall() % (n + 2));
        }
        // Both ways must start from the same records, and the first one changes the table in
        // place.
        Liniensatz vorher[MaxLinien + 1];
        std::copy(Linientabelle, Linientabelle + n + 1, vorher);
        EntferneKurzeLinien();
        const int einPass = AnzLinien;
        // The result has to be saved before the table is restored, because both ways work on the
        // same global records.
        std::vector<Bytes> ergebnis;
        for (int i = 1; i <= AnzLinien; ++i)
            ergebnis.push_back(Bild(Linientabelle[i]));

        std::copy(vorher, vorher + n + 1, Linientabelle);
        AnzLinien = static_cast<std::int16_t>(n);
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int i = 1; i <= AnzLinien; ++i)
                if (std::hypot(Linientabelle[i].x2 - Linientabelle[i].x1, Linientabelle[i].y2 - Linientabelle[i].y1) <
                    0.05) {
                    LoescheLinie(static_cast<std::int16_t>(i));
                    weiter = true;
                    break;
                }
        }
        // Equal counts are required first, since the loop below uses the count of the second way
        // as an index into the saved results of the first.
        ASSERT_EQ(einPass, AnzLinien) << runde;
        for (int i = 1; i <= AnzLinien; ++i)
            ASSERT_EQ(ergebnis[static_cast<std::size_t>(i - 1)], Bild(Linientabelle[i])) << runde << " " << i;
    }
}

TEST_F(GeometrieTest, LinientextDerInnenwaende)
{
    struct SLinie {
        std::uint8_t linienart;
        std::int16_t gesetzt;
        const char* buchstabe;
    };
    const SLinie linien[] = {
        {6, 1, "W"}, {0, 1, "S"}, {6, 0, "W"}, {6, 1, "W"}, {0, 0, "F"}, {6, 1, "W"},
    };
    for (const auto& l : linien) {
        const int i = Linie(0, 0, 1, 0);
        Linientabelle[i].Linienart = l.linienart;
        Linientabelle[i].LagerGesetzt = l.gesetzt;
        SetzeBuchstabe(Linientabelle[i], l.buchstabe);
    }
    EXPECT_EQ(GibLinientext(1), "W1");
    EXPECT_EQ(GibLinientext(2), "S");
    EXPECT_EQ(GibLinientext(3), "");    // no support set
    EXPECT_EQ(GibLinientext(4), "W2");
    EXPECT_EQ(GibLinientext(5), "");
    EXPECT_EQ(GibLinientext(6), "W3");  // the third inner wall with a support
}

TEST_F(GeometrieTest, TeilungEinerLinieAmEndeEinerNeuen)
{
    // (0, 0)-(10, 0) with a fixed support, the rest of a rectangle, and an
    // opening round it
    Linie(0, 0, 10, 0);
    Linie(10, 0, 10, 5);
    Linie(10, 5, 0, 5);
    Linie(0, 5, 0, 0);
    Liniensatz& erste = Linientabelle[1];
    erste.LagerGesetzt = 1;
    erste.Lagerart = CodeStarr;
    erste.Stiftart = 1;
    SetzeBuchstabe(erste, "S");
    // The points are given anticlockwise and stored the other way round, so the stored order
    // begins (0, 5), (10, 5).
    ASSERT_EQ(Oeffnung({P(0, 0), P(10, 0), P(10, 5), P(0, 5)}), 1);

    // a new line from (4, 3) ending on line 1 at (4, 0)
    FuegeLinieEin(4, 3, 4, 0, 1, 0, 1, 0, 1, 1);
    ASSERT_EQ(AnzLinien, 6);
    EXPECT_TRUE(Gleich(Linientabelle[1], 0, 0, 4, 0));
    EXPECT_TRUE(Gleich(Linientabelle[2], 4, 0, 10, 0));
    EXPECT_TRUE(Gleich(Linientabelle[3], 10, 0, 10, 5));
    EXPECT_TRUE(Gleich(Linientabelle[6], 4, 3, 4, 0));  // the new line stays last
    const Liniensatz& rest = Linientabelle[2];
    EXPECT_EQ(rest.LagerGesetzt, 1);
    EXPECT_EQ(rest.Lagerart, CodeStarr);
    EXPECT_EQ(rest.Stiftart, 1);
    EXPECT_EQ(Buchstabe(rest), "S");

    // the opening (stored clockwise) got (4, 0) between (10, 0) and (0, 0),
    // and every side its line
    const Randsatz& r = Randtabelle[1];
    ASSERT_EQ(r.AnzPunkte, 5);
    const float xs[] = {0, 10, 10, 4, 0}, ys[] = {5, 5, 0, 0, 0};
    const int seiten[] = {4, 3, 2, 1, 5};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_FLOAT_EQ(r.x[j], xs[j - 1]) << j;
        EXPECT_FLOAT_EQ(r.y[j], ys[j - 1]) << j;
        EXPECT_EQ(r.Seitenlinie[j], seiten[j - 1]) << j;
    }
}

TEST_F(GeometrieTest, TeilungBeiderEnden)
{
    Linie(0, 0, 10, 0);  // 1
    Linie(0, 5, 10, 5);  // 2
    // a line from (3, 0) on line 1 to (6, 5) on line 2, without support
    FuegeLinieEin(3, 0, 6, 5, 1, 1, 2, 1, 1, 1);
    ASSERT_EQ(AnzLinien, 5);
    EXPECT_TRUE(Gleich(Linientabelle[1], 0, 0, 3, 0));
    EXPECT_TRUE(Gleich(Linientabelle[2], 3, 0, 10, 0));
    EXPECT_TRUE(Gleich(Linientabelle[3], 0, 5, 6, 5));
    EXPECT_TRUE(Gleich(Linientabelle[4], 6, 5, 10, 5));
    EXPECT_TRUE(Gleich(Linientabelle[5], 3, 0, 6, 5));
    EXPECT_EQ(Linientabelle[2].LagerGesetzt, 0);
}

TEST_F(GeometrieTest, PunktInRandBisZurGrenze)
{
    Randsatz& r = Randtabelle[1];
    AnzRaender = 1;
    // Exactly one place is left free, so the first insertion fills the boundary and the second has
    // to be refused. Point j has x = j, which makes the shift visible.
    r.AnzPunkte = MaxRandseiten - 1;
    for (int j = 1; j <= r.AnzPunkte; ++j) {
        r.x[j] = static_cast<float>(j);
        r.y[j] = 0;
    }
    EXPECT_EQ(FuegePunktInRand(1, 3, 2.5f, 1.0f), 0);  // no line joins the new side
    // The return value is 0 for this insertion as well as for the refused one below; only the
    // point count tells them apart.
    EXPECT_EQ(r.AnzPunkte, MaxRandseiten);
    EXPECT_FLOAT_EQ(r.x[3], 2.5f);
    EXPECT_FLOAT_EQ(r.x[4], 3.0f);
    // The former last point has moved up by one into the last place.
    EXPECT_FLOAT_EQ(r.x[MaxRandseiten], static_cast<float>(MaxRandseiten - 1));
    // the 276th point is refused
    EXPECT_EQ(FuegePunktInRand(1, 3, 9.0f, 9.0f), 0);
    EXPECT_EQ(r.AnzPunkte, MaxRandseiten);
    EXPECT_FLOAT_EQ(r.x[3], 2.5f);
    // the closing point of a full boundary is point 1
    EXPECT_FLOAT_EQ(RandX(r, MaxRandseiten + 1), 1.0f);
}

TEST_F(GeometrieTest, LinienlagerAktiviert)
{
    ASSERT_EQ(Netz(2, 1), 1);
    const int l = LinieZwischen(0, 0, 0, 1);
    ASSERT_GT(l, 0);
    Linientabelle[l].Lagerart = CodeStarr;
    // The code is in the record but the support is not in force yet. Activating it must set the
    // flag and also carry the fixity to the nodes of the line.
    Linientabelle[l].LagerGesetzt = 0;
    EXPECT_EQ(AktiviereLinienlager(static_cast<std::int16_t>(l)), 1);
    EXPECT_EQ(Linientabelle[l].LagerGesetzt, 1);
    // An end node of the left side; a fixed support holds it in both directions.
    const int k = KnotenBei(0, 1);
    EXPECT_EQ(Knotentabelle[k].rb[1], 1);
    EXPECT_EQ(Knotentabelle[k].rb[2], 1);
    std::int16_t a = 1, b = 2, c = 3, d = 4;
    LoescheVierWerte(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 0);
    EXPECT_EQ(PruefsummeEinstellungen(), 0);
}

// ---- older routines

TEST_F(GeometrieTest, HilfslinienUndPunktlagerLoeschen)
{
    AnzHilfslinien = 4;
    for (int i = 1; i <= 4; ++i)
        Hilfslinientabelle[i] = {static_cast<float>(i), static_cast<std::int16_t>(i % 2)};
    // The records behind the deleted one move up, so values 3 and 4 are now in places 2 and 3.
    LoescheHilfslinie(2);
    ASSERT_EQ(AnzHilfslinien, 3);
    EXPECT_FLOAT_EQ(Hilfslinientabelle[2].wert, 3.0f);
    EXPECT_FLOAT_EQ(Hilfslinientabelle[3].wert, 4.0f);

    AnzPunktlager = 3;
    for (int i = 1; i <= 3; ++i)
        Punktlagertabelle[i].x = static_cast<float>(i);
    LoeschePunktlager(1);
    ASSERT_EQ(AnzPunktlager, 2);
    EXPECT_FLOAT_EQ(Punktlagertabelle[1].x, 2.0f);
    // At this point the supports with x = 2 and x = 3 are left. The one with x = 3 replaces the
    // first, and the count drops to 1.
    EntferneErstesPunktlager(0);  // support 2 onto 1
    EXPECT_EQ(AnzPunktlager, 1);
    EXPECT_FLOAT_EQ(Punktlagertabelle[1].x, 3.0f);
    EntferneErstesPunktlager(1);  // a single one: no copy
    EXPECT_EQ(AnzPunktlager, 0);
    // The count must stop at 0 and not become negative.
    EntferneErstesPunktlager(0);  // none left
    EXPECT_EQ(AnzPunktlager, 0);
}

TEST_F(GeometrieTest, RandEntferntMitSeinenRanddateien)
{
    // The directory has to exist before the boundary files are written into it.
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    AnzRaender = 3;
    for (int b = 1; b <= 3; ++b) {
        Randtabelle[b] = Randsatz{};
        Randtabelle[b].IstOeffnung = b > 1 ? 1 : 0;
        Randtabelle[b].Umriss = b == 1 ? 1 : 0;
        Randtabelle[b].Oeffnungsnummer = static_cast<std::int16_t>(b - 1);
        Randschwerpunkt[b] = {static_cast<float>(b), 0};
        Randseitenzahl[b] = static_cast<std::int16_t>(10 * b);
        // The content of a file is the number of its boundary, so the checks below can tell which
        // file ended up under which name.
        Schreibe(Pfad(Datei::Gmc, b), std::string(1, static_cast<char>('0' + b)));
    }
    Randtabelle[2].Art = 1;
    // Record, centroid, side count and file of boundary 3 all have to move to place 2 together;
    // otherwise the tables and files would describe different boundaries.
    LoescheRand(2);
    ASSERT_EQ(AnzRaender, 2);
    // The opening number moves along with its record and is not counted anew.
    EXPECT_EQ(Randtabelle[2].Oeffnungsnummer, 2);
    EXPECT_FLOAT_EQ(Randschwerpunkt[2].x, 3.0f);
    EXPECT_EQ(Randseitenzahl[2], 30);
    EXPECT_EQ(Randseitenzahl[3], 0);
    EXPECT_EQ(Randtabelle[0].Oeffnungsnummer, 1);  // the removed record, its kind byte set
    // The file of the removed boundary is kept under the Gmcx name, while the file of boundary 3
    // takes over number 2.
    EXPECT_EQ(Text(Pfad(Datei::Gmcx)), "2");
    EXPECT_EQ(Text(Pfad(Datei::Gmc, 1)), "1");
    EXPECT_EQ(Text(Pfad(Datei::Gmc, 2)), "3");
    EXPECT_FALSE(std::filesystem::exists(Pfad(Datei::Gmc, 3)));
}

TEST_F(GeometrieTest, OeffnungMitIhrenLinienGeloescht)
{
    // the opening's sides are lines 2, 7, 4 and 6, found in that order
    Linie(5, 5, 6, 5);  // 1
    Linie(0, 0, 0, 1);  // 2 side 1
    Linie(5, 6, 6, 6);  // 3
    Linie(1, 1, 1, 0);  // 4 side 3
    Linie(5, 7, 6, 7);  // 5
    Linie(1, 0, 0, 0);  // 6 side 4
    Linie(0, 1, 1, 1);  // 7 side 2
    Linie(5, 8, 6, 8);  // 8
    ASSERT_EQ(Oeffnung({P(0, 0), P(0, 1), P(1, 1), P(1, 0)}), 1);
    LoescheOeffnung(1, 1);
    EXPECT_EQ(AnzRaender, 0);
    EXPECT_EQ(AnzOeffnungen, 0);
    ASSERT_EQ(AnzLinien, 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(Gleich(Linientabelle[i], 5, 4 + i, 6, 4 + i)) << i;
}

TEST_F(GeometrieTest, LinieMitIhrerOeffnungGeloescht)
{
    VierLinienRechteck();
    Linie(9, 9, 10, 9);
    ASSERT_EQ(Oeffnung({P(0, 0), P(0, 3), P(4, 3), P(4, 0)}), 1);
    LoescheLinieMitRand(2);
    EXPECT_EQ(AnzRaender, 0);
    EXPECT_EQ(AnzOeffnungen, 0);
    EXPECT_EQ(AnzLinien, 4);
    EXPECT_TRUE(Gleich(GemerkteLinie[0], 4, 0, 4, 3));
}

TEST_F(GeometrieTest, FlaecheUndLageZumUmriss)
{
    AnzRaender = 1;
    Randsatz& r = Randtabelle[1];
    r.Umriss = 1;
    r.AnzPunkte = 4;
    // The first corner is repeated as point 5 to close the outline, although AnzPunkte is 4.
    const float xs[] = {0, 4, 4, 0, 0}, ys[] = {0, 0, 3, 3, 0};
    for (int j = 1; j <= 5; ++j) {
        r.x[j] = xs[j - 1];
        r.y[j] = ys[j - 1];
    }
    float f = 0;
    BerechneRandflaeche(1, 4, f);
    EXPECT_FLOAT_EQ(f, 12.0f);
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].x, 2.0f);
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].y, 1.5f);

    struct SFall {
        float x, y;
        int status;
    };
    // Status 0 is inside, 1 outside, 2 on a corner and 3 on a side. The corner (0, 0) also lies on
    // two sides but is reported as a corner.
    const SFall faelle[] = {{2, 1, 0}, {0, 0, 2}, {2, 0, 3}, {5, 1, 1}};
    for (const auto& c : faelle) {
        std::int16_t nummer = -1, status = -1;
        SucheRandBeiPunkt(1, nummer, c.x, c.y, status);
        EXPECT_EQ(status, c.status) << c.x << " " << c.y;
        // For a point outside, the boundary number is left unchecked.
        if (c.status != 1) {
            EXPECT_EQ(nummer, 1);
        }
    }
}

TEST_F(GeometrieTest, KreiseUndBoegen)
{
    // 10 / 3 = 3.33 needs 4 pieces. A length of 0 still gives one piece, as does a step of 0.
    EXPECT_EQ(AnzahlTeilstuecke(0, 10, 3), 4);
    EXPECT_EQ(AnzahlTeilstuecke(2, 2, 1), 1);
    EXPECT_EQ(AnzahlTeilstuecke(0, 1, 0), 1);  // no finite quotient

    float xc = 0, yc = 0, r = 0;
    // The three points form a right angle at the origin, so the centre is the middle of the long
    // side, (1, 1), at a distance of sqrt(2) from each point.
    ASSERT_EQ(KreisDurchDreiPunkte(0, 0, 2, 0, 0, 2, xc, yc, r), 1);
    EXPECT_NEAR(xc, 1.0f, 1e-6);
    EXPECT_NEAR(yc, 1.0f, 1e-6);
    EXPECT_NEAR(r, std::sqrt(2.0f), 1e-6);
    EXPECT_EQ(KreisDurchDreiPunkte(0, 0, 1, 1, 2, 2.05f, xc, yc, r), 0);  // nearly on one line

    float a0 = 0, a1 = 0, radius = 0;
    // The end points lie 2 and 1 away from the centre, and the radius is their mean, 1.5. The end
    // angle is given as 3/2 pi and not as -pi/2, so it is larger than the start angle.
    BerechneBogen(0, 0, 0, 2, 0, -1, a0, a1, radius);
    EXPECT_FLOAT_EQ(radius, 1.5f);
    EXPECT_NEAR(a0, 3.14159265 / 2, 1e-6);
    EXPECT_NEAR(a1, 3 * 3.14159265 / 2, 1e-6);

    // A line already in the table makes sure that the first line of the circle is reported as 2
    // and not simply as 1.
    Linie(9, 9, 9, 10);
    std::int16_t erste = -1;
    EXPECT_EQ(ErzeugeKreis(1, 2, 2, 4, erste, 1), 4);
    EXPECT_EQ(erste, 2);
    ASSERT_EQ(AnzLinien, 5);
    // The corners of a circle around (1, 2) with radius 2 in four pieces, anticlockwise from angle
    // 0. The fifth entry repeats the first, so the last line has to close the circle.
    const float ex[] = {3, 1, -1, 1, 3}, ey[] = {2, 4, 2, 0, 2};
    for (int i = 0; i < 4; ++i) {
        const Liniensatz& l = Linientabelle[2 + i];
        EXPECT_NEAR(l.x1, ex[i], 1e-5);
        EXPECT_NEAR(l.y1, ey[i], 1e-5);
        EXPECT_NEAR(l.x2, ex[i + 1], 1e-5);
        EXPECT_NEAR(l.y2, ey[i + 1], 1e-5);
        EXPECT_EQ(l.LagerGesetzt, 0);
        EXPECT_NEAR(Randseiten[i + 1].x1, ex[i], 1e-5);
    }
    double xmin, ymin, xmax, ymax;
    AnzRaender = 1;
    // The extent is taken from the stored sides, which ErzeugeKreis filled along with the lines.
    // Boundary count and side count are set by hand here.
    Randseitenzahl[1] = 4;
    BestimmeAusdehnungRandseiten(xmin, ymin, xmax, ymax);
    EXPECT_NEAR(xmin, -1, 1e-5);
    EXPECT_NEAR(xmax, 3, 1e-5);
    EXPECT_NEAR(ymin, 0, 1e-5);
    EXPECT_NEAR(ymax, 4, 1e-5);

    // Half a circle of radius 1 in two pieces, through (0, 1) to (-1, 0). Five lines exist
    // already, so these become 6 and 7.
    EXPECT_EQ(ErzeugeBogen(0, 0, 1, 0, 3.14159265f, 2, erste), 2);
    EXPECT_EQ(erste, 6);
    EXPECT_NEAR(Linientabelle[6].x2, 0, 1e-5);
    EXPECT_NEAR(Linientabelle[6].y2, 1, 1e-5);
    EXPECT_NEAR(Linientabelle[7].x2, -1, 1e-5);
    // No pieces means no lines, and the number of the first line is set to 0, so no earlier value
    // remains in it.
    EXPECT_EQ(ErzeugeKreis(0, 0, 1, 0, erste, 1), 0);
    EXPECT_EQ(erste, 0);
}
