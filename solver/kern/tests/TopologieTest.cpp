#include "IrrKnoten.h"
#include "Netze.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"
#include "Topologie.h"

#include <string>

namespace {

using TopologieTest = SolverTest;

TEST_F(TopologieTest, EinElementHatVierAussenkanten)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(1, 1, 2.0, 1.0, 1000, 0.25, 0.1));
    BildeKantenlisten();
    EXPECT_EQ(g_Info.AnzInnenkanten, 0);
    ASSERT_EQ(g_Info.AnzAussenkanten, 4);
    // Order: sides 1..4; each runs in positive direction with its end nodes.
    struct Erwartet {
        double x1, y1, x2, y2;
        int k1, k2, kante;
    } e[] = {{0, 0, 2, 0, 1, 2, 1}, {2, 0, 2, 1, 2, 4, 2}, {0, 1, 2, 1, 3, 4, 3}, {0, 0, 0, 1, 1, 3, 4}};
    for (int i = 1; i <= 4; ++i) {
        const Kantensatz& k = g_Aussenkanten[i];
        EXPECT_EQ(k.x[1], e[i - 1].x1) << i;
        EXPECT_EQ(k.y[1], e[i - 1].y1) << i;
        EXPECT_EQ(k.x[2], e[i - 1].x2) << i;
        EXPECT_EQ(k.y[2], e[i - 1].y2) << i;
        EXPECT_EQ(k.knoten[1], e[i - 1].k1) << i;
        EXPECT_EQ(k.knoten[2], e[i - 1].k2) << i;
        EXPECT_EQ(k.element[1], 1);
        EXPECT_EQ(k.element[2], 0);
        EXPECT_EQ(k.kante[1], e[i - 1].kante);
        EXPECT_EQ(k.kante[2], 0);
    }
}

TEST_F(TopologieTest, ZweiElementeNebeneinander)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 1000, 0.25, 0.1));
    BildeKantenlisten();
    EXPECT_EQ(g_Info.AnzAussenkanten, 6);
    ASSERT_EQ(g_Info.AnzInnenkanten, 1);
    const Kantensatz& k = g_Innenkanten[1];
    EXPECT_EQ(k.element[1], 1);
    EXPECT_EQ(k.element[2], 2);
    EXPECT_EQ(k.kante[1], 2);
    EXPECT_EQ(k.kante[2], 4);
    EXPECT_EQ(k.x[1], 1.0);
    EXPECT_EQ(k.x[2], 1.0);
    EXPECT_EQ(k.y[1], 0.0);  // upwards
    EXPECT_EQ(k.y[2], 1.0);
    EXPECT_EQ(k.knoten[1], 2);
    EXPECT_EQ(k.knoten[2], 5);
}

TEST_F(TopologieTest, ZweiElementeUebereinander)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(1, 2, 1.0, 2.0, 1000, 0.25, 0.1));
    BildeKantenlisten();
    ASSERT_EQ(g_Info.AnzInnenkanten, 1);
    const Kantensatz& k = g_Innenkanten[1];
    EXPECT_EQ(k.element[1], 1);
    EXPECT_EQ(k.kante[1], 3);
    EXPECT_EQ(k.element[2], 2);
    EXPECT_EQ(k.kante[2], 1);
    EXPECT_EQ(k.x[1], 0.0);  // reversed: left to right
    EXPECT_EQ(k.x[2], 1.0);
    EXPECT_EQ(k.knoten[1], g_Elemente[1].knoten[4]);
    EXPECT_EQ(k.knoten[2], g_Elemente[1].knoten[3]);
}

TEST_F(TopologieTest, RegelnetzZaehltKanten)
{
    // nx x ny elements: inner edges (nx-1) ny + nx (ny-1), outer 2 (nx + ny)
    LadeInTabellen(CPositionsbau::Rechtecknetz(5, 3, 5.0, 3.0, 1000, 0.25, 0.1));
    BildeKantenlisten();
    EXPECT_EQ(g_Info.AnzInnenkanten, 4 * 3 + 5 * 2);
    EXPECT_EQ(g_Info.AnzAussenkanten, 16);
    for (int i = 1; i <= g_Info.AnzInnenkanten; ++i)
        EXPECT_LT(g_Innenkanten[i].element[1], g_Innenkanten[i].element[2]);
    BildeKnotenElementTabelle();
    EXPECT_EQ(g_Info.NElem[1][1], 1);
    EXPECT_EQ(g_Info.NElem[1][2], 0);
    // interior node 8 (1, 1): elements 1, 2, 6, 7 with local numbers 3, 4, 2, 1
    const int erwartetE[5] = {0, 1, 2, 6, 7}, erwartetL[5] = {0, 3, 4, 2, 1};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(g_Info.NElem[8][k], erwartetE[k]);
        EXPECT_EQ(g_Info.ElemKnoNr[8][k], erwartetL[k]);
    }
}

TEST_F(TopologieTest, HaengenderKnotenAufSeite2)
{
    LadeInTabellen(NetzMitEinemHaengendenKnoten());
    BildeKnotenElementTabelle();
    // node 8: its two small elements ascending, then the large one with -side
    EXPECT_EQ(g_Info.NElem[8][1], 2);
    EXPECT_EQ(g_Info.NElem[8][2], 3);
    EXPECT_EQ(g_Info.NElem[8][3], 1);
    EXPECT_EQ(g_Info.ElemKnoNr[8][3], -2);
    EXPECT_EQ(g_Info.NElem[8][4], 0);

    BildeKantenlisten();
    // the side of E and its halves are in neither table: 3 + 2 + 2 outer sides
    EXPECT_EQ(g_Info.AnzAussenkanten, 7);
    EXPECT_EQ(g_Info.AnzInnenkanten, 1);  // between the two small elements
    for (int i = 1; i <= g_Info.AnzAussenkanten; ++i)
        EXPECT_FALSE(g_Aussenkanten[i].x[1] == 2.0 && g_Aussenkanten[i].x[2] == 2.0);

    ASSERT_EQ(g_IrrKantenblock.size(), 2u);
    const Kantensatz& h1 = g_IrrKantenblock[1].kante[1];
    const Kantensatz& h2 = g_IrrKantenblock[1].kante[2];
    EXPECT_EQ(h1.knoten[1], 2);  // from knoten[2] of E upwards to h
    EXPECT_EQ(h1.knoten[2], 8);
    EXPECT_EQ(h1.y[1], 0.0);
    EXPECT_EQ(h1.y[2], 1.0);
    EXPECT_EQ(h1.element[1], 2);  // the lower small element ...
    EXPECT_EQ(h1.kante[1], 4);    // ... along its side 4
    EXPECT_EQ(h1.element[2], 1);
    EXPECT_EQ(h1.kante[2], 2);
    EXPECT_EQ(h2.knoten[1], 8);
    EXPECT_EQ(h2.knoten[2], 3);
    EXPECT_EQ(h2.element[1], 1);
    EXPECT_EQ(h2.kante[1], 2);
    EXPECT_EQ(h2.element[2], 3);
    EXPECT_EQ(h2.kante[2], 4);
    EXPECT_EQ(g_IrrKantenblock[1].kante[0].x[1], 0.0);

    EXPECT_EQ(g_IrrKanten[1].Anzahl, 1);
    EXPECT_EQ(g_IrrKanten[1].knoten[1][1], 2);
    EXPECT_EQ(g_IrrKanten[1].knoten[1][2], 8);
    EXPECT_EQ(g_IrrKanten[1].knoten[2][1], 8);
    EXPECT_EQ(g_IrrKanten[1].knoten[2][2], 3);
    EXPECT_EQ(g_IrrKanten2[1].element[1][1], 2);
    EXPECT_EQ(g_IrrKanten2[1].kante[1][1], 4);
    EXPECT_EQ(g_IrrKanten2[1].element[1][2], 1);
    EXPECT_EQ(g_IrrKanten2[1].kante[1][2], 2);
    EXPECT_EQ(g_IrrKanten2[1].element[2][1], 1);
    EXPECT_EQ(g_IrrKanten2[1].element[2][2], 3);
    EXPECT_EQ(g_IrrKanten2[1].kante[2][2], 4);
}

TEST_F(TopologieTest, HaengendeKnotenAufSeite3UndSeite2)
{
    LadeInTabellen(NetzMitZweiHaengendenKnoten());
    BildeKnotenElementTabelle();
    BildeKantenlisten();
    // node 10 on the upper side of element 2: half 1 from (2,2) to (3,2)
    const Kantensatz& h1 = g_IrrKantenblock[1].kante[1];
    EXPECT_EQ(h1.knoten[1], 5);
    EXPECT_EQ(h1.knoten[2], 10);
    EXPECT_EQ(h1.element[1], 4);
    EXPECT_EQ(h1.kante[1], 1);  // the lower side of the small element
    EXPECT_EQ(g_IrrKantenblock[1].kante[2].element[2], 5);
    EXPECT_EQ(g_IrrKantenblock[1].kante[2].kante[2], 1);
    // node 11 on the right side of element 3: the small elements to its right
    const Kantensatz& g1 = g_IrrKantenblock[2].kante[1];
    EXPECT_EQ(g1.knoten[1], 5);
    EXPECT_EQ(g1.knoten[2], 11);
    EXPECT_EQ(g1.element[1], 4);
    EXPECT_EQ(g1.kante[1], 4);
    EXPECT_EQ(g_IrrKantenblock[2].kante[2].element[2], 6);
    // without the two long sides and their four halves
    EXPECT_EQ(g_Info.AnzInnenkanten, 6);
    EXPECT_EQ(g_Info.AnzAussenkanten, 10);
}

// One hanging node on each side kind of a large element: the halves run in
// positive direction from the side's first end node a over h to b, and each
// lies along the named side of one small element.
TEST_F(TopologieTest, HaengendeKnotenAufAllenVierSeiten)
{
    LadeInTabellen(NetzMitHaengendenKnotenAufAllenSeiten());
    BildeKnotenElementTabelle();
    BildeKantenlisten();
    EXPECT_FALSE(g_TabellenUeberlauf);
    struct SErwartet {
        int seite;  // side of the large element
        int a, h, b;
        double x1, y1, x2, y2;  // a and b
        int klein1, seite1;  // small element of half 1 and its side along it
        int klein2, seite2;
    } erwartet[] = {
        {3, 6, 17, 7, 2, 2, 4, 2, 9, 1, 10, 1},     // on the top of e2
        {4, 7, 18, 11, 4, 2, 4, 4, 10, 2, 12, 2},   // on the left of e5
        {1, 10, 19, 11, 2, 4, 4, 4, 11, 3, 12, 3},  // on the bottom of e7
        {2, 6, 20, 10, 2, 2, 2, 4, 9, 4, 11, 4},    // on the right of e4
    };
    ASSERT_EQ(g_IrrKantenblock.size(), 5u);
    for (int m = 1; m <= 4; ++m) {
        const SErwartet& e = erwartet[m - 1];
        SCOPED_TRACE("Seite " + std::to_string(e.seite));
        const int E = g_IrrKno.GibElementNr(m);
        EXPECT_EQ(g_IrrKno.GibElemKantenNr(m), e.seite);
        const Kantensatz& h1 = g_IrrKantenblock[m].kante[1];
        const Kantensatz& h2 = g_IrrKantenblock[m].kante[2];
        EXPECT_EQ(h1.knoten[1], e.a);
        EXPECT_EQ(h1.knoten[2], e.h);
        EXPECT_EQ(h2.knoten[1], e.h);
        EXPECT_EQ(h2.knoten[2], e.b);
        EXPECT_EQ(h1.x[1], e.x1);
        EXPECT_EQ(h1.y[1], e.y1);
        EXPECT_EQ(h2.x[2], e.x2);
        EXPECT_EQ(h2.y[2], e.y2);
        EXPECT_EQ(h1.x[2], (e.x1 + e.x2) / 2);  // h in the middle
        EXPECT_EQ(h1.y[2], (e.y1 + e.y2) / 2);
        EXPECT_EQ(h1.element[1], e.klein1);
        EXPECT_EQ(h1.kante[1], e.seite1);
        EXPECT_EQ(h1.element[2], E);
        EXPECT_EQ(h1.kante[2], e.seite);
        EXPECT_EQ(h2.element[1], E);
        EXPECT_EQ(h2.kante[1], e.seite);
        EXPECT_EQ(h2.element[2], e.klein2);
        EXPECT_EQ(h2.kante[2], e.seite2);
        // the hanging node lists its large element last, with minus the side
        EXPECT_EQ(g_Info.NElem[e.h][3], E);
        EXPECT_EQ(g_Info.ElemKnoNr[e.h][3], -e.seite);
        EXPECT_EQ(g_IrrKanten[m].knoten[1][1], e.a);
        EXPECT_EQ(g_IrrKanten[m].knoten[2][2], e.b);
    }
    // 12 sides between large elements less the 4 with hanging nodes, and the
    // cross inside the refined square; the 12 sides of the outline
    EXPECT_EQ(g_Info.AnzInnenkanten, 12);
    EXPECT_EQ(g_Info.AnzAussenkanten, 12);
}

TEST_F(TopologieTest, Kantenlaengen)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(1, 1, 2.5, 0.5, 1000, 0.25, 0.1));
    EXPECT_EQ(BerechneKantenlaenge(1, 1), 2.5);
    EXPECT_EQ(BerechneKantenlaenge(3, 1), 2.5);
    EXPECT_EQ(BerechneKantenlaenge(2, 1), 0.5);
    EXPECT_EQ(BerechneKantenlaenge(4, 1), 0.5);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(BerechneKantenlaenge(5, 1), 0.0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Kante muß zwischen 1 und 4 liegen!");
}

TEST_F(TopologieTest, FuenftesElementAmKnotenWirdGemeldet)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 1000, 0.25, 0.1);
    p.NeuesElement(5, 6, 9, 8, 1000, 0.25, 0.1);  // a second copy of element 4
    LadeInTabellen(p);
    BildeKnotenElementTabelle();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Am Knoten 5 treffen mehr als vier Elemente zusammen; das Netz ist fehlerhaft.");
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(g_Info.NElem[5][k], k);
}

TEST_F(TopologieTest, OhneHaengendeKnotenBleibenDieBloeckeStehen)
{
    LadeInTabellen(NetzMitEinemHaengendenKnoten());
    BildeKnotenElementTabelle();
    BildeKantenlisten();
    ASSERT_EQ(g_IrrKantenblock.size(), 2u);
    LadeInTabellen(CPositionsbau::Rechtecknetz(1, 1, 1.0, 1.0, 1000, 0.25, 0.1));
    BildeKantenlisten();
    EXPECT_EQ(g_IrrKantenblock.size(), 2u);
    EXPECT_EQ(g_IrrKanten[1].knoten[1][2], 8);
}

} // namespace
