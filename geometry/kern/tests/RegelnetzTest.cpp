// Regular mesh generator, node search and element deletion: node order,
// element corners, lines and side flags against meshes drawn by hand, the
// size limits, and the renumbering after a deletion.
#include "Geometrietest.h"

#include "Lagerung.h"
#include "Modelldateien.h"
#include "Netzlinien.h"
#include "Regelnetz.h"

#include <algorithm>
#include <random>

using namespace geo;

namespace {

// Coordinate pair for hand-drawn expected nodes; the grid search test also keeps its random points
// in it.
struct SOrt {
    double x, y;
};

// Entry i of the list is compared with record i + 1, because nodes are numbered from 1. The ASSERT
// leaves this helper alone on a wrong count, so a calling test goes on with its next line.
void ErwarteKnoten(const std::vector<SOrt>& knoten)
{
    ASSERT_EQ(AnzKnoten, static_cast<int>(knoten.size()));
    for (std::size_t i = 0; i < knoten.size(); ++i) {
        EXPECT_DOUBLE_EQ(Knotentabelle[i + 1].x, knoten[i].x) << "Knoten " << i + 1;
        EXPECT_DOUBLE_EQ(Knotentabelle[i + 1].y, knoten[i].y) << "Knoten " << i + 1;
    }
}

// Returns the corner numbers from slots 1 to 4 as a vector, so that one comparison with a literal
// list checks corners and their order.
std::vector<int> Ecken(int e)
{
    const auto& k = Elementtabelle[e].knoten;
    return {k[1], k[2], k[3], k[4]};
}

// A snapshot of the mesh tables and counts.
struct SNetz {
    std::int32_t knoten, elemente;
    std::int16_t linien;
    Bytes bytes;
    // Copies the counts and bytes out of the global tables, so later changes to the tables don't
    // reach an earlier snapshot.
    static SNetz Jetzt()
    {
        SNetz n{AnzKnoten, AnzElemente, AnzLinien, {}};
        auto dazu = [&](const Bytes& b) { n.bytes.insert(n.bytes.end(), b.begin(), b.end()); };
        // the first records: a generator that touched the tables cleared them
        dazu(SaetzeAlsBytes(Knotentabelle, 12));
        dazu(SaetzeAlsBytes(Elementtabelle, 12));
        dazu(SaetzeAlsBytes(Federtabelle, 12));
        dazu(SaetzeAlsBytes(Linientabelle, AnzLinien));
        return n;
    }
    bool operator==(const SNetz&) const = default;
};

} // namespace

TEST_F(GeometrieTest, ZweiMalEinsNetz)
{
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    // Nodes are numbered as the elements first meet them, counter-clockwise from the lower left
    // corner. Element 1 brings 1 to 4; element 2 shares (1.5, 0) and (1.5, 2) and adds just (3, 0)
    // as 5 and (3, 2) as 6.
    ErwarteKnoten({{0, 0}, {1.5, 0}, {1.5, 2}, {0, 2}, {3, 0}, {3, 2}});
    ASSERT_EQ(AnzElemente, 2);
    EXPECT_EQ(Ecken(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Ecken(2), (std::vector<int>{2, 5, 6, 3}));
    for (int e = 1; e <= 2; ++e) {
        EXPECT_EQ(Elementtabelle[e].emodul, 3.0e7);
        EXPECT_EQ(Elementtabelle[e].nue, 0.16);
        EXPECT_EQ(Elementtabelle[e].t, 0.2);
    }
    // one line per side in the order sides are first met, smaller node first
    const std::vector<std::pair<int, int>> linien = {{1, 2}, {2, 3}, {3, 4}, {1, 4},
                                                     {2, 5}, {5, 6}, {3, 6}};
    // Two columns and one row give 2 * 2 horizontal and 1 * 3 vertical sides, 7 in all. The shared
    // side 2-3 appears once.
    ASSERT_EQ(AnzLinien, 7);
    for (int i = 1; i <= 7; ++i) {
        const Liniensatz& l = Linientabelle[i];
        EXPECT_EQ(l.Knoten1, linien[i - 1].first) << i;
        EXPECT_EQ(l.Knoten2, linien[i - 1].second) << i;
        // The coordinates have to follow the node order of the record: x1 belongs to the smaller
        // number, y2 to the larger one.
        EXPECT_EQ(l.x1, Knotentabelle[l.Knoten1].x);
        EXPECT_EQ(l.y2, Knotentabelle[l.Knoten2].y);
        EXPECT_EQ(l.Lagerart, 0);
        EXPECT_EQ(l.LagerGesetzt, 0);
    }
    EXPECT_EQ(Linientabelle[6].Element, 2);
    EXPECT_EQ(Linientabelle[6].Seite, 2);
    for (int e = 1; e <= 2; ++e)
        for (int s = 1; s <= 4; ++s) {
            // The side between nodes 2 and 3 is side 2 of element 1 and side 4 of element 2. Both
            // elements must flag it 0; the other six sides lie on the outline and get 1.
            const bool innen = (e == 1 && s == 2) || (e == 2 && s == 4);
            EXPECT_EQ(Elementtabelle[e].lage[s], innen ? 0 : 1) << e << "/" << s;
        }
}

// Shared sides are found whichever element meets them first.
TEST_F(GeometrieTest, GeteilteSeitenInJederElementfolge)
{
    ASSERT_EQ(Netz(3, 3), 1);
    // The end pointer is exclusive, so records 1 to 9 are reversed and slot 0 stays out. The swap
    // after it breaks the plain descending order as well.
    std::reverse(Elementtabelle + 1, Elementtabelle + 10);
    std::swap(Elementtabelle[2], Elementtabelle[7]);
    // 7 is neither of the two valid flags, so a side that the marking passes over shows up in the
    // range check below.
    for (int e = 1; e <= 9; ++e)
        for (int s = 1; s <= 4; ++s)
            Elementtabelle[e].lage[s] = 7;
    // With the count back at 0, the 24 lines expected below have to come from this rebuild: 3 * 4
    // horizontal and 3 * 4 vertical sides.
    AnzLinien = 0;
    ASSERT_TRUE(ErzeugeRandlinien());
    MarkiereRandseiten();
    EXPECT_EQ(AnzLinien, 24);
    int aussen = 0;
    for (int e = 1; e <= 9; ++e)
        for (int s = 1; s <= 4; ++s) {
            ASSERT_TRUE(Elementtabelle[e].lage[s] <= 1);
            aussen += Elementtabelle[e].lage[s];
        }
    // Nine elements have 36 sides. The 12 inner lines take up two sides each, which leaves 36 - 24
    // = 12 on the outline.
    EXPECT_EQ(aussen, 12);
    // the middle element shares all four sides
    for (int e = 1; e <= 9; ++e) {
        const auto& k = Elementtabelle[e].knoten;
        // The element numbers were shuffled, so the middle element is found by its lower left
        // corner at (1, 1).
        if (Knotentabelle[k[1]].x == 1.0 && Knotentabelle[k[1]].y == 1.0) {
            for (int s = 1; s <= 4; ++s)
                EXPECT_EQ(Elementtabelle[e].lage[s], 0);
        }
    }
}

TEST_F(GeometrieTest, PviEinesEinzelelements)
{
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    ASSERT_EQ(Netz(1, 1), 1);
    EXPECT_EQ(AnzKnoten, 4);
    EXPECT_EQ(AnzLinien, 4);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(Elementtabelle[1].lage[s], 1);
    const Bytes b = Inhalt(Pfad(Datei::Pvi));
    // Six 16-bit values, low byte first: 1, 1, then the node rows 1 2 and 4 3. The upper row reads
    // 4 before 3 because the corners run counter-clockwise while the rows run from left to right.
    EXPECT_EQ(b, (Bytes{1, 0, 1, 0, 1, 0, 2, 0, 4, 0, 3, 0}));
    EXPECT_EQ(Text(Pfad(Datei::PviTxt)),
              "Schichten = 1\nMaxPunkteX = 1\n"
              "Zeile 1 Spalte 1 Knoten = 1\nZeile 1 Spalte 2 Knoten = 2\n"
              "Zeile 2 Spalte 1 Knoten = 4\nZeile 2 Spalte 2 Knoten = 3\n");
}

// Nodes (nx + 1)(ny + 1), elements nx ny, lines nx (ny + 1) + ny (nx + 1).
TEST_F(GeometrieTest, NetzgroessenUndGrenzen)
{
    struct SFall {
        int nx, ny;
        double dx;
        bool angenommen;
        int knoten, elemente, linien;
    };
    // The pairs sit on both sides of the limits. 54 x 54 would need 55 * 55 = 3025 nodes, more
    // than the table's 3000, while 149 x 19 fills it exactly with 150 * 20. 150 x 1 needs 302
    // nodes and 1 x 400 needs 802, so they are refused for their count in one direction: 149 and
    // 399 still pass. A spacing of zero or less is refused too.
    const SFall faelle[] = {
        {53, 53, 1.0, true, 2916, 2809, 5724},
        {149, 19, 1.0, true, 3000, 2831, 5830},
        {1, 399, 0.5, true, 800, 399, 1198},
        {54, 54, 1.0, false, 0, 0, 0},
        {150, 1, 1.0, false, 0, 0, 0},
        {1, 400, 1.0, false, 0, 0, 0},
        {2, 2, 0.0, false, 0, 0, 0},
        {2, 2, -1.0, false, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        plattform.meldungen.clear();
        // A small mesh goes in first, so that a refused call has contents it must leave untouched.
        ASSERT_EQ(Netz(2, 1), 1);
        const SNetz vorher = SNetz::Jetzt();
        const int r = Netz(f.nx, f.ny, f.dx, 1.0);
        if (f.angenommen) {
            EXPECT_EQ(r, 1) << f.nx << "x" << f.ny;
            EXPECT_EQ(AnzKnoten, f.knoten) << f.nx << "x" << f.ny;
            EXPECT_EQ(AnzElemente, f.elemente) << f.nx << "x" << f.ny;
            EXPECT_EQ(AnzLinien, f.linien) << f.nx << "x" << f.ny;
            EXPECT_TRUE(plattform.meldungen.empty());
        } else {
            EXPECT_EQ(r, 0) << f.nx << "x" << f.ny;
            // Checked with ASSERT because the next line reads message 0.
            ASSERT_EQ(plattform.meldungen.size(), 1u) << f.nx << "x" << f.ny;
            EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
            EXPECT_TRUE(SNetz::Jetzt() == vorher) << f.nx << "x" << f.ny;
        }
    }
}

TEST_F(GeometrieTest, ZahlenUnterEinsGebenLeeresNetz)
{
    ASSERT_EQ(Netz(3, 2), 1);
    // A count below one is accepted even with a spacing of 0, which the test above sees refused
    // for 2 x 2. The old mesh of 12 nodes, 6 elements and 17 lines must be gone, without a
    // message.
    ASSERT_EQ(Netz(0, 5, 0.0, 0.0), 1);
    EXPECT_EQ(AnzKnoten, 0);
    EXPECT_EQ(AnzElemente, 0);
    EXPECT_EQ(AnzLinien, 0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

// The generator starts from cleared side codes, springs and node numbers.
TEST_F(GeometrieTest, NeuesNetzOhneAlteLager)
{
    ASSERT_EQ(Netz(2, 1), 1);
    // The elastic side leaves springs at its nodes and the rigid one leaves side codes. Together
    // with the two values put in by hand they give the next mesh something to clear.
    SetzeLager(LinieZwischen(2, 0, 2, 1), CodeElastisch, 5000.0f);
    SetzeLager(LinieZwischen(0, 0, 0, 1), CodeStarr);
    Knotentabelle[3].nknoten = 77;
    Elementtabelle[1].esm[2][2] = 9.0;
    // The same size again, so the new mesh uses the very records that were filled above.
    ASSERT_EQ(Netz(2, 1), 1);
    for (int e = 1; e <= 2; ++e)
        for (int s = 0; s <= 4; ++s)
            EXPECT_EQ(Elementtabelle[e].bcond[s], 0);
    EXPECT_EQ(Elementtabelle[1].esm[2][2], 0.0);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(Knotentabelle[k].nknoten, 0);
        EXPECT_EQ(Knotentabelle[k].rb[1], 0);
        EXPECT_EQ(Knotentabelle[k].rb[2], 0);
        for (int w = 0; w < 6; ++w)
            EXPECT_EQ(Federtabelle[k].wert[w], 0.0f);
    }
    for (int i = 1; i <= AnzLinien; ++i)
        EXPECT_EQ(Linientabelle[i].Lagerart, 0);
}

TEST_F(GeometrieTest, EckenInEinfacherGenauigkeit)
{
    ASSERT_EQ(Netz(3, 1, 0.1, 0.1), 1);
    // The spacing passes through float, so the node lies at 0.1f widened to double, about
    // 0.1000000015. The last check of this test would fail if the arithmetic were done in double.
    EXPECT_EQ(Knotentabelle[2].x, static_cast<double>(0.1f));
    // Node 5 is (2 dx, 0). The product is formed in float before it is widened.
    EXPECT_EQ(Knotentabelle[5].x, static_cast<double>(2.0f * 0.1f));
    EXPECT_NE(Knotentabelle[2].x, 0.1);
}

TEST_F(GeometrieTest, SucheOderNeuerKnoten)
{
    // The cases fix the matching rule. The offset (0.004, -0.004) is about 0.0057 long and still
    // matches at 0.005, so each axis is compared separately; an offset of exactly 0.005 does not
    // match. With a tolerance of 0 or below, an identical point is still found.
    struct SFall {
        float toleranz;
        float x, y;
        int erwartet;  // 0: a new node
    };
    // node 1 at (0, 0), node 2 at (1, 0)
    const SFall faelle[] = {
        {0.005f, 0.004f, -0.004f, 1},
        {0.005f, 0.005f, 0.0f, 0},
        {0.005f, 0.0f, 0.006f, 0},
        {2.0f, 0.9f, 0.0f, 1},     // the lowest-numbered match wins
        {0.0f, 0.0f, 0.0f, 1},     // exactly the same point, no tolerance
        {-1.0f, 1.0f, 0.0f, 2},
        {0.0f, 0.0001f, 0.0f, 0},
    };
    for (const auto& f : faelle) {
        Knotentabelle[1].x = 0.0;
        Knotentabelle[1].y = 0.0;
        Knotentabelle[2].x = 1.0;
        Knotentabelle[2].y = 0.0;
        Punkttoleranz = f.toleranz;
        std::int32_t anzahl = 2;
        EXPECT_EQ(SucheOderNeuerKnoten(anzahl, f.x, f.y), f.erwartet == 0 ? 3 : f.erwartet)
            << f.toleranz << " " << f.x << " " << f.y;
        EXPECT_EQ(anzahl, f.erwartet == 0 ? 3 : 2);
        // A second count starts at 2 again, since the first search may have raised its own to 3.
        // The grid search is built after nodes and tolerance are set and is told of two existing
        // nodes.
        std::int32_t anzahl2 = 2;
        CKnotensuche suche(2);
        EXPECT_EQ(suche.SucheOderNeuerKnoten(anzahl2, f.x, f.y), f.erwartet == 0 ? 3 : f.erwartet)
            << f.toleranz << " " << f.x << " " << f.y;
    }
    // a full table gets no node 3001
    Punkttoleranz = 0.005f;
    // At the limit the search returns 0 and leaves the count alone, so callers have to treat 0 as
    // "no node". The point is far from the nodes set above.
    std::int32_t voll = MaxKnoten;
    EXPECT_EQ(SucheOderNeuerKnoten(voll, 1e6f, 1e6f), 0);
    EXPECT_EQ(voll, MaxKnoten);
}

// The grid search gives the same node numbers as the scan of all nodes.
TEST_F(GeometrieTest, RastersucheWieLinearsuche)
{
    // The fixed seed repeats the same points in each run, so a failure can be reproduced.
    std::mt19937 zufall(7);
    std::uniform_real_distribution<float> ort(-3.0f, 3.0f);
    // Points lie on multiples of 1/8. At 0.005 and 0.0 just exact repeats merge; at 0.3 points up
    // to two steps apart per axis merge, and at 1.0 up to seven steps. There the lowest number has
    // to win across several candidates.
    for (float toleranz : {0.005f, 0.3f, 1.0f, 0.0f}) {
        Punkttoleranz = toleranz;
        std::int32_t n1 = 0;
        std::int32_t n2 = 0;
        std::vector<SOrt> punkte;
        std::vector<int> linear;
        for (int i = 0; i < 400; ++i) {
            // on a coarse grid, so that exact repeats occur
            const float x = std::round(ort(zufall) * 8.0f) / 8.0f;
            const float y = std::round(ort(zufall) * 8.0f) / 8.0f;
            linear.push_back(SucheOderNeuerKnoten(n1, x, y));
            punkte.push_back({x, y});
        }
        const std::vector<Knotensatz> tabelle(Knotentabelle, Knotentabelle + n1 + 1);
        // The records of the linear run are wiped before the grid search is built; otherwise old
        // nodes would still stand in the table it works on.
        for (int k = 1; k <= MaxKnoten; ++k)
            Knotentabelle[k] = Knotensatz{};
        CKnotensuche suche(0);
        // Stops at the first difference, because one wrong node shifts the numbers that follow.
        // Eighths are exact in float, so the way through double and back changes no point.
        for (std::size_t i = 0; i < punkte.size(); ++i)
            ASSERT_EQ(suche.SucheOderNeuerKnoten(n2, static_cast<float>(punkte[i].x),
                                                 static_cast<float>(punkte[i].y)),
                      linear[i])
                << "Toleranz " << toleranz << " Punkt " << i;
        EXPECT_EQ(n1, n2);
    }
}

// ---- deletion

TEST_F(GeometrieTest, LoescheErstesElementEinesZweiMalEinsNetzes)
{
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    LoescheElement(1);
    // The survivor is the old element 2 with corners 2, 5, 6, 3. Numbering starts afresh with its
    // lower left corner, so they become 1, 2, 3, 4.
    ErwarteKnoten({{1.5, 0}, {3, 0}, {3, 2}, {1.5, 2}});
    ASSERT_EQ(AnzElemente, 1);
    EXPECT_EQ(Ecken(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(AnzLinien, 4);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(Elementtabelle[1].lage[s], 1) << s;
    EXPECT_EQ(Inhalt(Pfad(Datei::Ktemp)).size(), 4u * 20u);
}

// A 3 x 1 mesh whose records carry their own numbers (as a loaded echo gives
// them): deleting the middle element moves the nodes (2, 0), (3, 0), (3, 1)
// and (2, 1) of old numbers 5, 7, 8, 6 to the records 5 to 8, and each record
// keeps its own number, so KNOTEN1 reads 1 to 8 in order.
TEST_F(GeometrieTest, VerschobeneKnotenBehaltenDieNummerIhresSatzes)
{
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    ASSERT_EQ(Netz(3, 1), 1);
    ASSERT_EQ(AnzKnoten, 8);
    for (int k = 1; k <= 8; ++k) {
        // Two marks per record, its own number and 100 + k. After the deletion they show whether a
        // record's contents moved along with the coordinates.
        Knotentabelle[k].nknoten = k;
        Knotentabelle[k].rb[0] = 100 + k;
    }
    LoescheElement(2);
    // No node disappears, since the corners of the middle element all belong to a neighbour too.
    // Just the order changes.
    ErwarteKnoten({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {3, 0}, {3, 1}, {2, 1}});
    EXPECT_EQ(Ecken(2), (std::vector<int>{5, 6, 7, 8}));
    for (int k = 1; k <= 8; ++k) {
        // Record 6 held (2, 1) and now holds (3, 0), but it still reads 6 and 106.
        EXPECT_EQ(Knotentabelle[k].nknoten, k) << "Knoten " << k;
        EXPECT_EQ(Knotentabelle[k].rb[0], 100 + k) << "Knoten " << k;
    }
    ASSERT_EQ(SchreibeKnoten1(AnzKnoten), 8);
    const Bytes knoten1 = Inhalt(Pfad(Datei::Knoten1));
    ASSERT_EQ(knoten1.size(), 8u * 32u);
    // A KNOTEN1 record has 32 bytes and begins with the node number, so record k starts at 32 * (k
    // - 1).
    for (int k = 1; k <= 8; ++k)
        EXPECT_EQ(I32(knoten1, 32u * static_cast<std::size_t>(k - 1)), k) << "Satz " << k;
}

TEST_F(GeometrieTest, LoescheZweiElementeBehaeltSeitencodes)
{
    ASSERT_EQ(Netz(4, 1), 1);
    SetzeLager(LinieZwischen(0, 0, 0, 1), CodeStarr);
    SetzeLager(LinieZwischen(4, 0, 4, 1), CodeRolle);
    // This support sits on element 2, which is deleted below; the other two belong to elements
    // that stay.
    SetzeLager(LinieZwischen(1, 0, 2, 0), CodeFrei);
    ASSERT_EQ(Elementtabelle[1].bcond[4], CodeStarr);
    ASSERT_EQ(Elementtabelle[4].bcond[2], CodeRolle);
    // The list means the numbers before the deletion. Old element 4 becomes element 2, and the two
    // nodes at x = 2 go, which takes the count from 10 to 8.
    LoescheElemente({2, 3});
    ASSERT_EQ(AnzElemente, 2);
    EXPECT_EQ(AnzKnoten, 8);
    EXPECT_EQ(AnzLinien, 8);
    EXPECT_EQ(Elementtabelle[1].bcond[4], CodeStarr);
    EXPECT_EQ(Elementtabelle[2].bcond[2], CodeRolle);
    EXPECT_DOUBLE_EQ(Knotentabelle[Elementtabelle[2].knoten[1]].x, 3.0);
    // the supports reach the renumbered nodes again
    const int links = KnotenBei(0, 1);
    const int rechts = KnotenBei(4, 0);
    EXPECT_EQ(Knotentabelle[links].rb[1], 1);
    EXPECT_EQ(Knotentabelle[links].rb[2], 1);
    // The rigid side holds both directions of its node, the roller on this vertical side holds
    // rb[1] alone.
    EXPECT_EQ(Knotentabelle[rechts].rb[1], 1);
    EXPECT_EQ(Knotentabelle[rechts].rb[2], 0);
    // both elements now stand alone
    for (int e = 1; e <= 2; ++e)
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(Elementtabelle[e].lage[s], 1);
}

TEST_F(GeometrieTest, LoeschenEinesFehlendenElementsAendertNichts)
{
    ASSERT_EQ(Netz(2, 1), 1);
    const SNetz vorher = SNetz::Jetzt();
    // The mesh has elements 1 and 2, so numbers above, at and below the ends of the range are
    // tried, singly and as a list.
    LoescheElement(3);
    LoescheElement(0);
    LoescheElemente({7, -1});
    EXPECT_TRUE(SNetz::Jetzt() == vorher);
    EXPECT_FALSE(DateiVorhanden(Pfad(Datei::Ktemp)));
}

TEST_F(GeometrieTest, LochImFuenfMalDreiNetz)
{
    ASSERT_EQ(Netz(5, 3), 1);
    ASSERT_EQ(KnotenBei(3, 2), 16);
    // Elements are numbered row by row, so number 8 is the third of the second row, x 2..3 and y
    // 1..2.
    LoescheElement(8);
    // Nodes and lines keep their counts of 24 and 38, because the corners and sides of the hole
    // still belong to neighbouring elements.
    EXPECT_EQ(AnzKnoten, 24);
    EXPECT_EQ(AnzElemente, 14);
    EXPECT_EQ(AnzLinien, 38);
    // Element 8 used to introduce (3, 2) as node 16. Now its right neighbour meets (4, 2) first
    // and gives it 16, so (3, 2) gets 17.
    EXPECT_EQ(KnotenBei(3, 2), 17);
    // the four sides round the hole (x 2..3, y 1..2) now lie on an outline
    auto element = [](double xm, double ym) {
        for (int e = 1; e <= AnzElemente; ++e) {
            const auto& k = Elementtabelle[e].knoten;
            const double x = 0.25 * (Knotentabelle[k[1]].x + Knotentabelle[k[2]].x +
                                     Knotentabelle[k[3]].x + Knotentabelle[k[4]].x);
            const double y = 0.25 * (Knotentabelle[k[1]].y + Knotentabelle[k[2]].y +
                                     Knotentabelle[k[3]].y + Knotentabelle[k[4]].y);
            if (std::fabs(x - xm) < 1e-9 && std::fabs(y - ym) < 1e-9)
                return e;
        }
        return 0;
    };
    EXPECT_EQ(Elementtabelle[element(2.5, 0.5)].lage[3], 1);
    EXPECT_EQ(Elementtabelle[element(1.5, 1.5)].lage[2], 1);
    EXPECT_EQ(Elementtabelle[element(3.5, 1.5)].lage[4], 1);
    EXPECT_EQ(Elementtabelle[element(2.5, 2.5)].lage[1], 1);
    // Control: the same element still has a neighbour on its right, so this side stays inner.
    EXPECT_EQ(Elementtabelle[element(2.5, 0.5)].lage[2], 0);
    int aussen = 0;
    for (int e = 1; e <= AnzElemente; ++e)
        for (int s = 1; s <= 4; ++s)
            aussen += Elementtabelle[e].lage[s];
    // The outer outline has 2 * (5 + 3) = 16 sides, the hole adds 4.
    EXPECT_EQ(aussen, 16 + 4);
}

// Springs move with their nodes; an elastic line rebuilt after the deletion
// finds its stiffness there.
TEST_F(GeometrieTest, FedernFolgenIhrenKnoten)
{
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    SetzeLager(LinieZwischen(3, 0, 3, 2), CodeElastisch, 5000.0f);
    // Springs are kept per node: 5 is (3, 0) and 6 is (3, 2), the ends of the elastic side.
    ASSERT_EQ(Federtabelle[5].wert[1], 5000.0f);
    ASSERT_EQ(Federtabelle[6].wert[1], 5000.0f);
    LoescheElement(1);
    const int unten = KnotenBei(3, 0);
    const int oben = KnotenBei(3, 2);
    EXPECT_EQ(unten, 2);
    EXPECT_EQ(oben, 3);
    EXPECT_EQ(Federtabelle[unten].wert[1], 5000.0f);
    EXPECT_EQ(Federtabelle[oben].wert[1], 5000.0f);
    // (1.5, 0) is now record 1 and was never on the elastic side, so the move must not leave a
    // spring there.
    EXPECT_EQ(Federtabelle[KnotenBei(1.5, 0)].wert[1], 0.0f);
    // The line is looked up again, as its number from before the deletion no longer holds.
    const int l = LinieZwischen(3, 0, 3, 2);
    EXPECT_EQ(Linientabelle[l].Lagerart, CodeElastisch);
    EXPECT_EQ(Federsteifigkeit(Linientabelle[l]), 5000.0f);
    // the slots behind the new count hold no springs
    EXPECT_EQ(Federtabelle[5].wert[1], 0.0f);
    EXPECT_EQ(Federtabelle[6].wert[1], 0.0f);
}
