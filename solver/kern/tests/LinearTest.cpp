// Linear analysis against hand-computed and exact solutions.
#include "Elementmatrizen.h"
#include "Gleichungssystem.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Modell.h"
#include "Netze.h"
#include "Profilloeser.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"
#include "Zerlegungsmeldung.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using LinearTest = SolverTest;

constexpr double E = 1000.0, NU = 0.25, T = 0.1;

CPositionsbau F1()
{
    return EinzelelementF1();
}

double U(int k) { return g_Knotenergebnis[k].verformung[1]; }
double V(int k) { return g_Knotenergebnis[k].verformung[2]; }

// The system's pattern and assembly: rows 2i-1 and 2i hold the x and y
// columns of node i and of every node it shares an element with, ascending;
// each place holds the sum of the element matrices in element order, as a
// dense assembly gives it. The elements' nodes come in any order (element 3
// of the first mesh runs 8, 6, 7, 3).
TEST_F(LinearTest, SteifigkeitsmusterUndMontage)
{
    const std::vector<CPositionsbau> netze = {NetzMitEinemHaengendenKnoten(), NetzMitZweiHaengendenKnoten(),
                                              UngelagerteScheibe(3, 2)};
    for (std::size_t fall = 0; fall < netze.size(); ++fall) {
        SCOPED_TRACE(fall);
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        LadeInTabellen(netze[fall]);
        const int nk = g_Info.AnzKnoten;
        const int n = 2 * nk;
        std::vector<std::vector<char>> nachbar(nk + 1, std::vector<char>(nk + 1, 0));
        std::vector<std::vector<double>> k(n + 1, std::vector<double>(n + 1, 0.0));
        for (int i = 1; i <= nk; ++i)
            nachbar[i][i] = 1;
        for (int e = 1; e <= g_Info.AnzElemente; ++e) {
            BerechneElementsteifigkeit(e, KonformesElement);
            const Elementsatz& el = g_Elemente[e];
            for (int a = 1; a <= 4; ++a)
                for (int b = 1; b <= 4; ++b) {
                    nachbar[el.knoten[a]][el.knoten[b]] = 1;
                    for (int c = 0; c < 2; ++c)
                        for (int d = 0; d < 2; ++d)
                            k[2 * el.knoten[a] - 1 + c][2 * el.knoten[b] - 1 + d] +=
                                el.esm[2 * a - 1 + c][2 * b - 1 + d];
                }
        }
        CDuenneMatrix K = BildeSteifigkeitsmuster();
        ASSERT_EQ(K.Ordnung(), n);
        MontiereElementmatrizen(K);
        for (int zeile = 1; zeile <= n; ++zeile) {
            const int i = (zeile + 1) / 2;
            std::vector<int> spalten, erwartet;
            for (int q = K.Anfang(zeile); q < K.Ende(zeile); ++q)
                spalten.push_back(K.Spalte(q));
            for (int j = 1; j <= nk; ++j)
                if (nachbar[i][j]) {
                    erwartet.push_back(2 * j - 1);
                    erwartet.push_back(2 * j);
                }
            EXPECT_EQ(spalten, erwartet) << "Zeile " << zeile;
            for (int s = 1; s <= n; ++s)
                EXPECT_EQ(K(zeile, s), k[zeile][s]) << zeile << "," << s;
        }
    }
}

TEST_F(LinearTest, ZugMitRollenlager)
{
    CPositionsbau p = F1();
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Kantenlast(1, 1, 2, 5.0, 0.0);
    LadeInTabellen(p);
    CAufzeichnenderFortschritt fortschritt;
    ASSERT_EQ(BerechneLinear(&fortschritt, KonformesElement), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
    // sigma_x = 5 / 0.1 = 50: eps_x = 0.05, eps_y = -0.0125
    EXPECT_NEAR(U(2), 0.1, 1e-12);
    EXPECT_NEAR(U(3), 0.1, 1e-12);
    EXPECT_NEAR(V(3), -0.0125, 1e-12);
    EXPECT_NEAR(V(4), -0.0125, 1e-12);
    EXPECT_EQ(U(1), 0.0);
    EXPECT_EQ(V(1), 0.0);
    EXPECT_NEAR(V(2), 0.0, 1e-12);
    EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -2.5, 1e-10);
    EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -2.5, 1e-10);
    EXPECT_NEAR(g_Knotenlast[1].lagerkraft[2], 0.0, 1e-10);
    EXPECT_EQ(g_Knotenlast[2].lagerkraft[1], 0.0);  // free directions carry no reaction
    EXPECT_EQ(g_Knotenlast[4].lagerkraft[2], 0.0);
    EXPECT_NEAR(g_Lastsummen.vektor[0][1], 5.0, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[0][2], 0.0, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -5.0, 1e-10);
    EXPECT_NEAR(g_Lastsummen.vektor[1][2], 0.0, 1e-10);
    // 5 free degrees of freedom: the progress bar covers the back substitution
    EXPECT_EQ(fortschritt.bis, 5);
    EXPECT_EQ(fortschritt.positionen.back(), 5);
    // the element matrix is left in the element record
    EXPECT_NEAR(g_Elemente[1].esm[1][1], 400.0 / 9.0, 1e-12);
}

TEST_F(LinearTest, GleichmaessigeDehnungNichtkonform)
{
    // A single centre-point element has two hourglass modes, so it needs more
    // supports: u1, v1, u4, v2 held, u2 = u3 = 0.1 prescribed. Under the
    // uniform stress state it is exact as well.
    CPositionsbau p = F1();
    p.Lager(1, true, true);
    p.Lager(2, true, true);
    p.Lager(3, true, false);
    p.Lager(4, true, false);
    p.Verschiebung(1, 2, 0.1, 0.0);
    p.Verschiebung(1, 3, 0.1, 0.0);
    LadeInTabellen(p);
    ASSERT_EQ(BerechneLinear(nullptr, NichtkonformesElement), 1);
    EXPECT_NEAR(V(3), -0.0125, 1e-12);
    EXPECT_NEAR(V(4), -0.0125, 1e-12);
    EXPECT_NEAR(g_Knotenlast[2].lagerkraft[1], 2.5, 1e-10);
    EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -2.5, 1e-10);
    EXPECT_NEAR(g_Elemente[1].esm[1][1], 100.0 / 3.0, 1e-12);
}

TEST_F(LinearTest, NichtkonformesEinzelelementMitDreiLagernIstSingulaer)
{
    // The centre-point strains of F1 (a = 2, b = 1) with u1 = v1 = u4 = 0:
    // u2 + u3 = 0, v3 + v4 - v2 = 0 and (u3 - u2) / b + (v2 + v3 - v4) / a = 0
    // leave u2 = s, u3 = -s, v2 = v3 = 2 s, v4 = 0 without energy. The
    // equations run u2, v2, u3, v3, v4: no pattern without energy ends
    // before v3, so the pivot of v3 is the first without stiffness.
    CPositionsbau p = F1();
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Kantenlast(1, 1, 2, 5.0, 0.0);
    LadeInTabellen(p);
    EXPECT_EQ(BerechneLinear(nullptr, NichtkonformesElement), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, NichtPositivDefinit(3, 'y', "liegt Element 1"));
}

TEST_F(LinearTest, EingepraegteVerschiebung)
{
    CPositionsbau p = F1();
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Lager(2, true, false);
    p.Lager(3, true, false);
    p.Verschiebung(1, 2, 0.01, 0.0);
    p.Verschiebung(1, 3, 0.01, 0.0);
    LadeInTabellen(p);
    ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
    EXPECT_EQ(U(2), 0.01);  // exactly the prescribed value
    EXPECT_EQ(U(3), 0.01);
    EXPECT_NEAR(V(3), -0.00125, 1e-12);
    EXPECT_NEAR(V(4), -0.00125, 1e-12);
    EXPECT_NEAR(V(2), 0.0, 1e-12);
    // sigma_x = 5, force 0.5 shared by two nodes
    EXPECT_NEAR(g_Knotenlast[2].lagerkraft[1], 0.25, 1e-12);
    EXPECT_NEAR(g_Knotenlast[3].lagerkraft[1], 0.25, 1e-12);
    EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -0.25, 1e-12);
    EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -0.25, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], 0.0, 1e-12);
}

TEST_F(LinearTest, Feder)
{
    CPositionsbau p = F1();
    p.Lager(1, true, true);
    p.Lager(2, true, true);
    p.Lager(4, true, true);
    p.Lager(3, false, true);
    p.Feder(3, 60.0f, 0.0f);
    p.Knotenlast(1, 3, 10.0, 0.0);
    LadeInTabellen(p);
    ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
    const double u3 = 10.0 / (400.0 / 9.0 + 60.0);
    EXPECT_NEAR(U(3), u3, 1e-14);
    EXPECT_NEAR(g_Federn[3].wert[4], static_cast<float>(-60.0 * u3), 1e-6);
    EXPECT_EQ(g_Federn[3].wert[5], 0.0f);  // supported direction
    EXPECT_NEAR(g_Knotenlast[3].lagerkraft[1], -60.0 * u3, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[0][1] + g_Lastsummen.vektor[1][1], 0.0, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[0][2] + g_Lastsummen.vektor[1][2], 0.0, 1e-12);
}

TEST_F(LinearTest, AllesGelagertLoestNichts)
{
    CPositionsbau p = F1();
    for (int k = 1; k <= 4; ++k)
        p.Lager(k, true, true);
    p.Verschiebung(1, 2, 0.01, 0.0);
    p.Verschiebung(1, 3, 0.01, 0.0);
    LadeInTabellen(p);
    CAufzeichnenderFortschritt fortschritt;
    ASSERT_EQ(BerechneLinear(&fortschritt, KonformesElement), 1);
    EXPECT_EQ(fortschritt.bis, 0);  // no equation
    EXPECT_EQ(U(2), 0.01);
    EXPECT_EQ(V(3), 0.0);
    // reactions K U - F: the first column of u2 and u3 times 0.01
    const auto& k = g_Elemente[1].esm;
    EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], (k[1][3] + k[1][5]) * 0.01, 1e-14);
    EXPECT_NEAR(g_Knotenlast[3].lagerkraft[2], (k[6][3] + k[6][5]) * 0.01, 1e-14);
}

// Irregular 3 x 2 grid, every boundary node held at a linear displacement
// field: the interior nodes must reproduce the field.
TEST_F(LinearTest, PatchtestUnregelmaessigesNetz)
{
    auto feldU = [](double x, double y) { return 0.001 + 0.002 * x - 0.0015 * y; };
    auto feldV = [](double x, double y) { return -0.0005 + 0.0007 * x + 0.0012 * y; };
    for (int variante : {KonformesElement, NichtkonformesElement}) {
        TabellenZuruecksetzen();
        CPositionsbau p = CPositionsbau::Gitternetz({0.0, 0.7, 1.9, 3.0}, {0.0, 1.3, 2.0}, E, NU, T);
        p.Lastfall(1);
        for (int k = 1; k <= p.AnzKnoten(); ++k) {
            const double x = p.knoten[k].x, y = p.knoten[k].y;
            const bool rand = x == 0.0 || x == 3.0 || y == 0.0 || y == 2.0;
            if (rand) {
                p.Lager(k, true, true);
                p.Verschiebung(1, k, feldU(x, y), feldV(x, y));
            }
        }
        LadeInTabellen(p);
        ASSERT_EQ(BerechneLinear(nullptr, variante), 1);
        for (int k : {6, 7}) {  // the two interior nodes
            EXPECT_NEAR(U(k), feldU(g_Knoten[k].x, g_Knoten[k].y), 1e-15) << variante;
            EXPECT_NEAR(V(k), feldV(g_Knoten[k].x, g_Knoten[k].y), 1e-15) << variante;
        }
        EXPECT_NEAR(g_Lastsummen.vektor[1][1], 0.0, 1e-12);
        EXPECT_NEAR(g_Lastsummen.vektor[1][2], 0.0, 1e-12);
    }
}

// Meshes with hanging nodes on every kind of side of the large element, the
// outline held at a linear field: with the constraints the whole field is
// exact, including the hanging nodes; without them it is not.
TEST_F(LinearTest, PatchtestMitHaengendenKnoten)
{
    auto feldU = [](double x, double y) { return 0.002 * x + 0.001 * y; };
    auto feldV = [](double x, double y) { return -0.0006 * x + 0.0015 * y + 0.0001; };
    const struct {
        const char* name;
        CPositionsbau netz;
    } netze[] = {
        {"Seiten 3 und 2", NetzMitZweiHaengendenKnoten(E, NU, T)},
        {"Seiten 1, 2, 3 und 4", NetzMitHaengendenKnotenAufAllenSeiten(E, NU, T)},
    };
    for (const auto& n : netze) {
        for (bool mitZwang : {true, false}) {
            SCOPED_TRACE(std::string(n.name) + (mitZwang ? " mit Zwang" : " ohne Zwang"));
            TabellenZuruecksetzen();
            CPositionsbau p = n.netz;
            p.Lastfall(1);
            double xmax = 0.0, ymax = 0.0;
            for (int k = 1; k <= p.AnzKnoten(); ++k) {
                xmax = std::max(xmax, p.knoten[k].x);
                ymax = std::max(ymax, p.knoten[k].y);
            }
            std::vector<int> innen;
            for (int k = 1; k <= p.AnzKnoten(); ++k) {
                const double x = p.knoten[k].x, y = p.knoten[k].y;
                if (x == 0.0 || x == xmax || y == 0.0 || y == ymax) {
                    p.Lager(k, true, true);
                    p.Verschiebung(1, k, feldU(x, y), feldV(x, y));
                } else {
                    innen.push_back(k);
                }
            }
            const auto haengend = p.irrKnoten;
            if (!mitZwang)
                p.irrKnoten.clear();
            LadeInTabellen(p);
            ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
            double groessterFehler = 0.0;
            for (int k : innen) {
                groessterFehler = std::max(groessterFehler, std::fabs(U(k) - feldU(g_Knoten[k].x, g_Knoten[k].y)));
                groessterFehler = std::max(groessterFehler, std::fabs(V(k) - feldV(g_Knoten[k].x, g_Knoten[k].y)));
            }
            if (mitZwang) {
                EXPECT_LT(groessterFehler, 1e-15);
                // each hanging node: the mean of its side's end nodes
                for (const auto& h : haengend) {
                    int a = 0, b = 0;
                    SeitenEndknoten(g_Elemente[h.element], h.seite, a, b);
                    EXPECT_DOUBLE_EQ(U(h.knoten), (U(a) + U(b)) / 2.0) << h.knoten;
                    EXPECT_DOUBLE_EQ(V(h.knoten), (V(a) + V(b)) / 2.0) << h.knoten;
                }
            } else {
                EXPECT_GT(groessterFehler, 1e-5);
            }
        }
    }
}

TEST_F(LinearTest, GleichmaessigerZugMitHaengendemKnoten)
{
    for (bool mitZwang : {true, false}) {
        TabellenZuruecksetzen();
        CPositionsbau p = NetzMitEinemHaengendenKnoten(E, NU, T);
        p.Lastfall(1);
        p.Lager(1, true, true);
        p.Lager(4, true, false);
        p.Kantenlast(1, 2, 2, 5.0, 0.0);  // right sides of the two small elements
        p.Kantenlast(1, 3, 2, 5.0, 0.0);
        if (!mitZwang)
            p.irrKnoten.clear();
        LadeInTabellen(p);
        ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
        const double ex = 50.0 / E, ey = -NU * 50.0 / E;
        double fehler = 0.0;
        for (int k = 1; k <= 8; ++k) {
            fehler = std::max(fehler, std::fabs(U(k) - ex * g_Knoten[k].x));
            fehler = std::max(fehler, std::fabs(V(k) - ey * g_Knoten[k].y));
        }
        if (mitZwang) {
            EXPECT_LT(fehler, 1e-14);
            EXPECT_DOUBLE_EQ(U(8), (U(2) + U(3)) / 2.0);
            EXPECT_DOUBLE_EQ(V(8), (V(2) + V(3)) / 2.0);
            EXPECT_NEAR(g_Lastsummen.vektor[0][1] + g_Lastsummen.vektor[1][1], 0.0, 1e-12);
        } else {
            EXPECT_GT(fehler, 1e-3);
        }
    }
}

TEST_F(LinearTest, Fehlermeldungen)
{
    // Without supports the first pivot a rigid motion leaves without
    // stiffness is that of v3: a rotation about node 4 leaves node 4 still
    // and moves node 3 (beside it) in y only, and no rigid motion ends
    // earlier. Without stiffness (t = 0) or with none that is a number
    // (nu = 1) the first free equation, u2, stops at once.
    struct Fall {
        const char* name;
        void (*bau)(CPositionsbau&);
        std::string meldung;
    } faelle[] = {
        {"Feder am Lager",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, true);
             p.Feder(4, 0.0f, 30.0f);
         },
         "Federauflager dürfen nicht gelagert werden!"},
        {"Verschiebung ohne Lager",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, false);
             p.Verschiebung(1, 3, 0.0, 0.01);
         },
         "Knoten mit eingeprägten Lagerverschiebungen müssen gelagert werden!"},
        {"ungelagert", [](CPositionsbau& p) { p.Knotenlast(1, 3, 1.0, 0.0); },
         NichtPositivDefinit(3, 'y', "liegt Element 1")},
        {"Dicke 0",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, false);
             p.elemente[1].t = 0.0;
         },
         NichtPositivDefinit(2, 'x', "liegt Element 1")},
        {"Querdehnzahl 1 (NaN)",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, false);
             p.elemente[1].nue = 1.0;
         },
         NichtPositivDefinit(2, 'x', "liegt Element 1")},
        // a node that no element joins has no stiffness: its u stops
        {"Knoten ohne Element",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, false);
             p.NeuerKnoten(5.0, 5.0);
         },
         NichtPositivDefinit(5, 'x', "liegt kein Element")},
    };
    for (const auto& f : faelle) {
        TabellenZuruecksetzen();
        plattform.meldungen.clear();
        CPositionsbau p = F1();
        f.bau(p);
        LadeInTabellen(p);
        // marks that must survive a failed solution
        g_Knotenergebnis[3].verformung[1] = 123.0;
        g_Knotenlast[1].lagerkraft[1] = 456.0;
        g_Federn[4].wert[5] = 7.0f;
        g_Lastsummen.vektor[0][1] = 9.0;
        EXPECT_EQ(BerechneLinear(nullptr, KonformesElement), 0) << f.name;
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(plattform.meldungen[0].text, f.meldung);
        EXPECT_EQ(plattform.meldungen[0].titel, "dravolinek");
        EXPECT_EQ(g_Knotenergebnis[3].verformung[1], 123.0) << f.name;
        EXPECT_EQ(g_Knotenlast[1].lagerkraft[1], 456.0) << f.name;
        EXPECT_EQ(g_Federn[4].wert[5], 7.0f) << f.name;
        EXPECT_EQ(g_Lastsummen.vektor[0][1], 9.0) << f.name;
    }
}

// A hanging node ties its stiffness to the end nodes of its side: an equation
// of an end node that stops also names the elements at the hanging node.
//   2-------8----5
//   |       | e3 |
//   |  e1   6----4
//   |       | e2 |
//   1-------7----3
// Without supports the free equations run from node 1 to 8 without node 6;
// the rigid motions that leave node 8 (2, 2) still turn about it and move
// node 7 (2, 0) below it in x only, so u7 stops. Its side 7-8 carries node
// 6, whose element 3 does not reach node 7.
TEST_F(LinearTest, AbbruchAmEndknotenNenntDieElementeDesHaengendenKnotens)
{
    CPositionsbau p;
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0.0, 2.0}, {3.0, 0.0}, {3.0, 1.0}, {3.0, 2.0}, {2.0, 1.0},
                               {2.0, 0.0}, {2.0, 2.0}})
        p.NeuerKnoten(x, y);
    p.NeuesElement(1, 7, 8, 2, E, NU, T);
    p.NeuesElement(7, 3, 4, 6, E, NU, T);
    p.NeuesElement(6, 4, 5, 8, E, NU, T);
    p.Haengend(6, 1, 2);
    p.Lastfall(1);
    LadeInTabellen(p);
    EXPECT_EQ(BerechneLinear(nullptr, KonformesElement), 0);
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{NichtPositivDefinit(7, 'x', "liegen Element 1, Element 2") +
                                       "\nÜber den hängenden Knoten 6 wirken auf diese Gleichung auch Element 3."});
}

TEST_F(LinearTest, RegelnetzImGleichgewicht)
{
    // Cantilever wall 6 x 2 m, fixed at x = 0, area and edge loads and a node
    // load: the reactions balance the applied loads.
    CPositionsbau p = CPositionsbau::Rechtecknetz(12, 4, 6.0, 2.0, 3.0e7, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].x == 0.0)
            p.Lager(k, true, true);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, -25.0 * 0.25);
    for (int e = 37; e <= 48; ++e)
        p.Kantenlast(1, e, 3, 3.0, -10.0);
    p.Knotenlast(1, p.KnotenBei(6.0, 2.0), 50.0, -20.0);
    LadeInTabellen(p);
    ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
    const double px = 12 * 0.5 * 3.0 + 50.0;
    const double py = -25.0 * 0.25 * 12.0 - 10.0 * 6.0 - 20.0;
    EXPECT_NEAR(g_Lastsummen.vektor[0][1], px, 1e-9);
    EXPECT_NEAR(g_Lastsummen.vektor[0][2], py, 1e-9);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -px, 1e-8);
    EXPECT_NEAR(g_Lastsummen.vektor[1][2], -py, 1e-8);
    // the free end moves down
    EXPECT_LT(V(p.KnotenBei(6.0, 1.0)), 0.0);
}

TEST_F(LinearTest, RecoveryWirdGelesenUndAufStufe0Zurueckgeschrieben)
{
    CPositionsbau p = F1();
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Schreibe(Position());
    g_Positionsverzeichnis = Position();
    Bytes b;
    CBinaerSchreiber s(b);
    s.F64(1.5);
    s.F64(0.5);
    s.I32(3);
    s.I32(7);
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "RECOVERY", b));
    AktuelleStufe = 0;
    MitRecovery = 0;
    LadeInTabellen(p);
    ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
    EXPECT_EQ(MitRecovery, 1);
    EXPECT_EQ(g_Recovery.Groesse, 3);
    Bytes neu;
    ASSERT_TRUE(LeseDatei(Position() + "RECOVERY", neu));
    ASSERT_EQ(neu.size(), 24u);
    CBinaerLeser l(neu);
    EXPECT_EQ(l.F64(), 1.5);
    EXPECT_EQ(l.F64(), 0.5);
    EXPECT_EQ(l.I32(), 3);
    EXPECT_EQ(l.I32(), 0);  // status after level 0
    MitRecovery = 0;
    g_Positionsverzeichnis = "H:/";
}

} // namespace
