// Supports carried from lines to element sides, node fixities and springs:
// the cases worked out by hand on small meshes, and the independence of the
// result from the order in which the lines are handled.
#include "Geometrietest.h"

#include "Lagerung.h"
#include "Netzlinien.h"

#include <algorithm>

using namespace geo;

namespace {

struct SKnotenlager {
    int rbx, rby;
    float cx, cy;
};

SKnotenlager Lager(int k)
{
    return {Knotentabelle[k].rb[1], Knotentabelle[k].rb[2], Federtabelle[k].wert[1],
            Federtabelle[k].wert[2]};
}

void ErwarteLager(int k, SKnotenlager e)
{
    const SKnotenlager l = Lager(k);
    EXPECT_EQ(l.rbx, e.rbx) << "Knoten " << k;
    EXPECT_EQ(l.rby, e.rby) << "Knoten " << k;
    EXPECT_EQ(l.cx, e.cx) << "Knoten " << k;
    EXPECT_EQ(l.cy, e.cy) << "Knoten " << k;
}

struct SLinienlager {
    double xa, ya, xb, yb;
    std::uint8_t code;
    float steifigkeit;
};

// 2 x 1 mesh of 1.5 x 2 elements: left side fixed, bottom free, right side
// roller, top elastic with 5000 kN/m.
//   4----3----6
//   | e1 | e2 |
//   1----2----5
const std::vector<SLinienlager> k_Beispiel = {
    {0, 0, 0, 2, CodeStarr, 0},          {0, 0, 1.5, 0, CodeFrei, 0},
    {1.5, 0, 3, 0, CodeFrei, 0},         {3, 0, 3, 2, CodeRolle, 0},
    {0, 2, 1.5, 2, CodeElastisch, 5000}, {1.5, 2, 3, 2, CodeElastisch, 5000},
};

void ErwarteBeispiel()
{
    ErwarteLager(1, {1, 1, 0, 0});
    ErwarteLager(4, {1, 1, 0, 0});
    ErwarteLager(2, {0, 0, 0, 0});
    ErwarteLager(5, {1, 0, 0, 0});
    ErwarteLager(3, {0, 0, 0, 5000});
    ErwarteLager(6, {1, 0, 0, 5000});
}

} // namespace

TEST_F(GeometrieTest, BeispielDerVierLagerarten)
{
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    for (const auto& l : k_Beispiel)
        SetzeLager(LinieZwischen(l.xa, l.ya, l.xb, l.yb), l.code, l.steifigkeit);
    ErwarteBeispiel();
    EXPECT_EQ(Elementtabelle[1].bcond[4], CodeStarr);
    EXPECT_EQ(Elementtabelle[1].bcond[1], CodeFrei);
    EXPECT_EQ(Elementtabelle[2].bcond[2], CodeRolle);
    EXPECT_EQ(Elementtabelle[1].bcond[3], CodeElastisch);
    EXPECT_EQ(Elementtabelle[2].bcond[3], CodeElastisch);
    EXPECT_EQ(Elementtabelle[1].bcond[2], 0);
}

// Every order of the six lines gives the same nodes.
TEST_F(GeometrieTest, ReihenfolgeDerLinienEgal)
{
    std::vector<int> folge = {0, 1, 2, 3, 4, 5};
    int versuche = 0;
    do {
        ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
        for (int i : folge) {
            const auto& l = k_Beispiel[static_cast<std::size_t>(i)];
            SetzeLager(LinieZwischen(l.xa, l.ya, l.xb, l.yb), l.code, l.steifigkeit);
        }
        ErwarteBeispiel();
        ++versuche;
    } while (std::next_permutation(folge.begin(), folge.end()) && !HasFailure());
    EXPECT_EQ(versuche, 720);
}

// The same supports built at once from the side codes give the same nodes
// (the way the lines are rebuilt from a loaded mesh).
TEST_F(GeometrieTest, AlleLinienAufEinmal)
{
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    for (const auto& l : k_Beispiel)
        SetzeLager(LinieZwischen(l.xa, l.ya, l.xb, l.yb), l.code, l.steifigkeit);
    std::vector<Federsatz> federn(Federtabelle, Federtabelle + 7);
    for (int k = 1; k <= 6; ++k) {
        Knotentabelle[k].rb[1] = Knotentabelle[k].rb[2] = 0;
        Federtabelle[k] = Federsatz{};
    }
    AnzLinien = 0;
    ASSERT_TRUE(ErzeugeRandlinien(federn.data()));
    ErwarteBeispiel();
    const int oben = LinieZwischen(0, 2, 1.5, 2);
    EXPECT_EQ(Federsteifigkeit(Linientabelle[oben]), 5000.0f);
    EXPECT_EQ(Buchstabe(Linientabelle[oben]), "E");
    EXPECT_EQ(Linientabelle[oben].Stiftart, 2);
    EXPECT_EQ(Linientabelle[oben].LagerGesetzt, 1);
    const int links = LinieZwischen(0, 0, 0, 2);
    EXPECT_EQ(Buchstabe(Linientabelle[links]), "S");
    EXPECT_EQ(Linientabelle[links].Stiftart, 1);
    EXPECT_EQ(Buchstabe(Linientabelle[LinieZwischen(3, 0, 3, 2)]), "R");
    EXPECT_EQ(Buchstabe(Linientabelle[LinieZwischen(0, 0, 1.5, 0)]), "F");
    EXPECT_EQ(Linientabelle[LinieZwischen(0, 0, 1.5, 0)].Stiftart, 3);
    const int innen = LinieZwischen(1.5, 0, 1.5, 2);
    EXPECT_EQ(Buchstabe(Linientabelle[innen]), "");
    EXPECT_EQ(Linientabelle[innen].LagerGesetzt, 0);
}

// One line at a time on a single 2 x 2 element (nodes 1 (0,0), 2 (2,0),
// 3 (2,2), 4 (0,2)).
TEST_F(GeometrieTest, EinzelneLinien)
{
    struct SFall {
        const char* name;
        int a, b;               // end nodes
        double xa, ya, xb, yb;  // the line's points, a to b
        std::uint8_t code;
        float steifigkeit;
        SKnotenlager la, lb;
    };
    const SFall faelle[] = {
        {"starr", 1, 2, 0, 0, 2, 0, CodeStarr, 0, {1, 1, 0, 0}, {1, 1, 0, 0}},
        {"Rolle waagerecht", 1, 2, 0, 0, 2, 0, CodeRolle, 0, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {"Rolle senkrecht", 2, 3, 2, 0, 2, 2, CodeRolle, 0, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"Rolle senkrecht von oben", 3, 2, 2, 2, 2, 0, CodeRolle, 0, {1, 0, 0, 0}, {1, 0, 0, 0}},
        {"Rolle 0.09 aus dem Lot", 1, 2, 0, 0, 2, 0.09, CodeRolle, 0, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {"Rolle 0.1 aus dem Lot", 1, 2, 0, 0, 2, 0.1, CodeRolle, 0, {1, 1, 0, 0}, {1, 1, 0, 0}},
        {"Rolle schraeg", 1, 3, 0, 0, 2, 2, CodeRolle, 0, {1, 1, 0, 0}, {1, 1, 0, 0}},
        {"elastisch waagerecht", 1, 2, 0, 0, 2, 0, CodeElastisch, 5000, {0, 0, 0, 5000}, {0, 0, 0, 5000}},
        {"elastisch senkrecht", 1, 4, 0, 0, 0, 2, CodeElastisch, 300, {0, 0, 300, 0}, {0, 0, 300, 0}},
        {"elastisch schraeg", 1, 3, 0, 0, 2, 2, CodeElastisch, 5000, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"frei", 1, 2, 0, 0, 2, 0, CodeFrei, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(Netz(1, 1, 2.0, 2.0), 1);
        // stale values that a support must replace
        for (int k = 1; k <= 4; ++k) {
            Knotentabelle[k].rb[1] = Knotentabelle[k].rb[2] = 1;
            Federtabelle[k].wert[1] = Federtabelle[k].wert[2] = 7.0f;
            Federtabelle[k].wert[4] = Federtabelle[k].wert[5] = 3.0f;
        }
        const int a = f.a;
        const int b = f.b;
        const int nr = 1;
        Liniensatz& l = Linientabelle[nr];
        l.x1 = f.xa;
        l.y1 = f.ya;
        l.x2 = f.xb;
        l.y2 = f.yb;
        l.Knoten1 = static_cast<std::int16_t>(a);
        l.Knoten2 = static_cast<std::int16_t>(b);
        AnzLinien = 1;
        SetzeLager(nr, f.code, f.steifigkeit);
        SCOPED_TRACE(f.name);
        ErwarteLager(a, f.la);
        ErwarteLager(b, f.lb);
        EXPECT_EQ(Federtabelle[a].wert[4], 0.0f);
        EXPECT_EQ(Federtabelle[b].wert[5], 0.0f);
        // the other nodes keep their values
        for (int k = 1; k <= 4; ++k)
            if (k != a && k != b)
                ErwarteLager(k, {1, 1, 7, 7});
    }
}

// A node keeps what a fixed line gives it when a free or elastic line meets
// it there; freeing the fixed line releases it.
TEST_F(GeometrieTest, ZusammentreffenAnEinemKnoten)
{
    ASSERT_EQ(Netz(1, 1, 2.0, 2.0), 1);
    const int unten = LinieZwischen(0, 0, 2, 0);
    const int links = LinieZwischen(0, 0, 0, 2);
    const int rechts = LinieZwischen(2, 0, 2, 2);
    SetzeLager(links, CodeStarr);
    SetzeLager(unten, CodeFrei);
    ErwarteLager(1, {1, 1, 0, 0});
    ErwarteLager(2, {0, 0, 0, 0});
    SetzeLager(rechts, CodeElastisch, 800.0f);
    SetzeLager(unten, CodeElastisch, 500.0f);
    ErwarteLager(1, {1, 1, 0, 0});
    ErwarteLager(2, {0, 0, 800, 500});
    // two springs in one direction: the stiffer counts
    SetzeLager(unten, CodeRolle);
    ErwarteLager(2, {0, 1, 800, 0});
    SetzeLager(links, CodeFrei);
    ErwarteLager(1, {0, 1, 0, 0});
    SetzeLager(unten, CodeFrei);
    ErwarteLager(1, {0, 0, 0, 0});
}

TEST_F(GeometrieTest, CodesOhneWirkungSetzenNurDenSeitencode)
{
    for (std::uint8_t code : {0, 4, 6, 7, 8, 9}) {
        ASSERT_EQ(Netz(1, 1, 2.0, 2.0), 1);
        const int unten = LinieZwischen(0, 0, 2, 0);
        Knotentabelle[1].rb[1] = 1;
        Federtabelle[2].wert[2] = 9.0f;
        SetzeLager(unten, code);
        EXPECT_EQ(Elementtabelle[1].bcond[1], code);
        ErwarteLager(1, {1, 0, 0, 0});
        ErwarteLager(2, {0, 0, 0, 9});
    }
}

// A hand-drawn line has no element and no nodes: nothing of the mesh changes.
TEST_F(GeometrieTest, GezeichneteLinieAendertDasNetzNicht)
{
    ASSERT_EQ(Netz(1, 1, 2.0, 2.0), 1);
    const Bytes vorher = SaetzeAlsBytes(Elementtabelle, 1);
    Liniensatz& l = Linientabelle[++AnzLinien];
    l = Liniensatz{};
    l.x2 = 2.0;
    SetzeLager(AnzLinien, CodeStarr);
    EXPECT_EQ(SaetzeAlsBytes(Elementtabelle, 1), vorher);
    for (int k = 1; k <= 4; ++k)
        ErwarteLager(k, {0, 0, 0, 0});
}

TEST_F(GeometrieTest, StarrZuRolleAendertDiePruefsumme)
{
    ASSERT_EQ(Netz(2, 1), 1);
    const int links = LinieZwischen(0, 0, 0, 1);
    Liniensatz& l = Linientabelle[links];
    l.Lagerart = CodeStarr;
    SetzeBuchstabe(l, "S");
    l.Stiftart = 1;
    l.LagerGesetzt = 1;
    const std::int32_t starr = PruefsummeZeichnung(AnzLinien);
    l.Lagerart = CodeRolle;
    SetzeBuchstabe(l, "R");
    l.Stiftart = 2;
    EXPECT_NE(PruefsummeZeichnung(AnzLinien), starr);
}
