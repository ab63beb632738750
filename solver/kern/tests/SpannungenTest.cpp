// Stresses, principal values, point evaluation and the finite-element load
// case, checked against theory: uniform stress states, equilibrium,
// interpolation at corners.
#include "Auswertung.h"
#include "Elementmatrizen.h"
#include "IrrKnoten.h"
#include "Linear.h"
#include "Netze.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"
#include "Topologie.h"

#include <cmath>

namespace {

using SpannungenTest = SolverTest;

// In plane stress these give E / (1 - NU^2) = 1066.67 and a shear modulus E / (2 (1 + NU)) = 400.
// T enters where stresses become edge forces.
constexpr double E = 1000.0, NU = 0.25, T = 0.1;

TEST(Hauptspannungen, Richtung)
{
    // phi is in degrees and stays within -45 to 45: it is half the arctangent of 2 Sxy / (Sxx -
    // Syy) without choosing a quadrant, so the last row gives -30 and not 60. For shear of 0.0001
    // the expected value is exactly 0; the true 0.00006 degrees would miss the tolerance of 1e-9.
    struct Fall {
        double sxx, syy, sxy, phi;
    } faelle[] = {
        {0.0, 0.0, 10.0, 45.0},      // pure shear
        {0.0, 0.0, -10.0, -45.0},
        {5.0, 5.0, 3.0, 45.0},       // equal normal stresses
        {3.0, 7.0, 5e-9, 0.0},       // near-zero shear
        {100.0, 0.0, 0.0001, 0.0},   // angle of about 0.00006 degrees
        {100.0, 0.0, 0.0, 0.0},
        {10.0, 0.0, 10.0 / 2.0 * std::sqrt(3.0), 30.0},  // tan 60 = 2 Sxy / (Sxx - Syy)
        {0.0, 10.0, 10.0 / 2.0 * std::sqrt(3.0), -30.0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(BerechnePhi(f.sxx, f.syy, f.sxy), f.phi, 1e-9) << f.sxx << " " << f.syy << " " << f.sxy;
}

TEST(Hauptspannungen, Werte)
{
    // S1 + S2 = Sxx + Syy, S1 S2 = Sxx Syy - Sxy^2, and S1 is the normal
    // stress in the direction phi.
    const double faelle[][3] = {{0, 0, 10},  {0, 0, -10}, {5, 5, 3},     {3, 7, 5e-9},
                                {100, 0, 1e-4}, {-20, 35, 12}, {40, -15, -22}, {7, 7, 0}};
    // S1 belongs to phi and is not necessarily the larger value. For {-20, 35, 12} the mean is 7.5
    // and the radius 30.004; phi is about -11.8 degrees, so S1 = -22.504 and S2 = 37.504.
    for (const auto& f : faelle) {
        const double sxx = f[0], syy = f[1], sxy = f[2];
        const double s1 = BerechneS1(sxx, syy, sxy), s2 = BerechneS2(sxx, syy, sxy);
        EXPECT_NEAR(s1 + s2, sxx + syy, 1e-12);
        EXPECT_NEAR(s1 * s2, sxx * syy - sxy * sxy, 1e-9);
        // BerechnePhi returns degrees, the cosine and sine below need radians.
        const double p = BerechnePhi(sxx, syy, sxy) * 3.141592653589793 / 180.0;
        const double normal = sxx * std::cos(p) * std::cos(p) + syy * std::sin(p) * std::sin(p) +
                              2.0 * sxy * std::sin(p) * std::cos(p);
        EXPECT_NEAR(s1, normal, 1e-3) << sxx << " " << syy << " " << sxy;
    }
    EXPECT_DOUBLE_EQ(BerechneS1(0, 0, 10), 10.0);
    EXPECT_DOUBLE_EQ(BerechneS2(0, 0, 10), -10.0);
    // Without shear phi is 0, so S1 is Sxx even though Syy is larger. Sorting the two values by
    // size would break this.
    EXPECT_DOUBLE_EQ(BerechneS1(3, 7, 0), 3.0);
    EXPECT_DOUBLE_EQ(BerechneS2(3, 7, 0), 7.0);
}

// Nodes displaced by u = ax x + ay y, v = bx x + by y: a uniform stress state.
void LinearesFeld(double ax, double ay, double bx, double by)
{
    // Node tables count from 1, and verformung[1] is u, verformung[2] is v. Elements with bilinear
    // displacements reproduce such a field exactly, hanging nodes included, which is why the
    // callers can use tolerances near rounding error.
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        g_Knotenergebnis[i].verformung[1] = ax * g_Knoten[i].x + ay * g_Knoten[i].y;
        g_Knotenergebnis[i].verformung[2] = bx * g_Knoten[i].x + by * g_Knoten[i].y;
    }
}

TEST_F(SpannungenTest, GleichmaessigerSpannungszustand)
{
    // The tables are global, so the second mesh needs them cleared first. The plain grid has
    // unequal spacings, so that a mix-up of widths and heights shows in the stresses.
    for (bool mitHaengendenKnoten : {false, true}) {
        TabellenZuruecksetzen();
        LadeInTabellen(mitHaengendenKnoten ? NetzMitZweiHaengendenKnoten(E, NU, T)
                                           : CPositionsbau::Gitternetz({0, 0.7, 1.9, 3}, {0, 1.3, 2}, E, NU, T));
        const double ax = 0.002, ay = 0.0005, bx = 0.0011, by = -0.001;
        LinearesFeld(ax, ay, bx, by);
        // Strains are the derivatives of the field: exx = 0.002, eyy = -0.001, gxy = 0.0005 +
        // 0.0011 = 0.0016. They lead to Sxx = 1.8667, Syy = -0.5333 and Sxy = 0.64.
        const double exx = ax, eyy = by, gxy = ay + bx;
        const double sxx = E / (1 - NU * NU) * (exx + NU * eyy);
        const double syy = E / (1 - NU * NU) * (eyy + NU * exx);
        const double sxy = E / (2 * (1 + NU)) * gxy;

        // Element stresses come first, since the node values are means of them.
        BerechneSchnittgroessen();
        MittleKnotenspannungen();
        for (int e = 1; e <= g_Info.AnzElemente; ++e) {
            const Elementspannungssatz& s = g_Elementspannung[e];
            EXPECT_NEAR(s.mitte[WSxx], sxx, 1e-12);
            EXPECT_NEAR(s.mitte[WSyy], syy, 1e-12);
            EXPECT_NEAR(s.mitte[WSxy], sxy, 1e-12);
            for (int k = 1; k <= 4; ++k) {
                for (int w : {WSxx, WSyy, WSxy, WS1, WS2, WPhi}) {
                    // In a uniform state corners, quarter points and side midpoints must agree
                    // with the centre, also in the derived values S1, S2 and phi.
                    EXPECT_NEAR(s.ecke[w][k], s.mitte[w], 1e-9);
                    EXPECT_NEAR(s.viertel[w][k], s.mitte[w], 1e-9);
                    EXPECT_NEAR(g_Kantenmittenspannung[e].wert[w][k], s.mitte[w], 1e-9);
                }
            }
            // Corners count from 1; place 0 belongs to none and has to stay exactly zero.
            for (int w = 0; w < AnzSpannungswerte; ++w) {
                EXPECT_EQ(s.ecke[w][0], 0.0);
                EXPECT_EQ(s.viertel[w][0], 0.0);
            }
        }
        for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
            EXPECT_NEAR(g_Knotenergebnis[i].Sxx, sxx, 1e-12) << i;
            EXPECT_NEAR(g_Knotenergebnis[i].Syy, syy, 1e-12) << i;
            EXPECT_NEAR(g_Knotenergebnis[i].Sxy, sxy, 1e-12) << i;
        }

        // No residual forces, no jumps across inner edges or hanging-node
        // halves; outer edges carry the stress times the normal times t.
        BerechneFeLastfall();
        // The jumps need the element stresses computed above. On an inner edge the two neighbours
        // cancel; an outer edge has no neighbour, so its whole edge force remains.
        BerechneKantenspruenge();
        for (int e = 1; e <= g_Info.AnzElemente; ++e) {
            EXPECT_NEAR(g_Elementresiduen[e].residuum[1], 0.0, 1e-12);
            EXPECT_NEAR(g_Elementresiduen[e].residuum[2], 0.0, 1e-12);
        }
        for (int i = 1; i <= g_Info.AnzInnenkanten; ++i)
            for (int k = 1; k <= 2; ++k) {
                EXPECT_NEAR(g_Innenkantensprung[i].sprung_x[k], 0.0, 1e-12);
                EXPECT_NEAR(g_Innenkantensprung[i].sprung_y[k], 0.0, 1e-12);
            }
        // Counting starts at block 1, and the same m addresses both tables. The inner loops run
        // over the two halves of the long side and the two ends of each half.
        for (int m = 1; m < static_cast<int>(g_IrrKantenblock.size()); ++m)
            for (int j = 1; j <= 2; ++j)
                for (int k = 1; k <= 2; ++k) {
                    EXPECT_NEAR(g_IrrKantenblock[m].sprung[j].sprung_x[k], 0.0, 1e-12);
                    EXPECT_NEAR(g_IrrKanten[m].sprung[j][2][k], 0.0, 1e-12);
                }
        for (int i = 1; i <= g_Info.AnzAussenkanten; ++i) {
            // Sides run counter-clockwise from the bottom: 1 bottom, 2 right, 3 top, 4 left. The
            // outward normal follows from that; on side 2 the expected force per length is Sxx T =
            // 0.18667 in x and Sxy T = 0.064 in y.
            const int s = g_Aussenkanten[i].kante[1];
            const double nx = s == 2 ? 1.0 : s == 4 ? -1.0 : 0.0;
            const double ny = s == 3 ? 1.0 : s == 1 ? -1.0 : 0.0;
            for (int k = 1; k <= 2; ++k) {
                EXPECT_NEAR(g_Aussenkantensprung[i].sprung_x[k], (nx * sxx + ny * sxy) * T, 1e-12);
                EXPECT_NEAR(g_Aussenkantensprung[i].sprung_y[k], (nx * sxy + ny * syy) * T, 1e-12);
            }
        }
    }
}

TEST_F(SpannungenTest, GleichgewichtBeiBeliebigerLast)
{
    // 5 x 3 elements of unequal size, numbered row by row from the bottom, so element 15 is the
    // upper right one, 0.5 wide.
    CPositionsbau p = CPositionsbau::Gitternetz({0, 0.5, 1.5, 2.0, 3.5, 4.0}, {0, 0.8, 1.2, 2.0}, 3.0e4, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].x == 0.0)
            p.Lager(k, true, true);
    // Held in y but free in x, so this corner can slide along the lower edge.
    p.Lager(p.KnotenBei(4.0, 0.0), false, true);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 1.5, -6.0);
    // A load per length: over the 0.5 of this top side it adds 1.0 in x and -4.0 in y.
    p.Kantenlast(1, 15, 3, 2.0, -8.0);
    p.Knotenlast(1, p.KnotenBei(2.0, 2.0), 10.0, 5.0);
    // The spring acts in x at a corner that is otherwise free, so its force has to be counted with
    // the reactions for the sums to balance.
    p.Feder(p.KnotenBei(4.0, 2.0), 500.0f, 0.0f);
    LadeInTabellen(p);
    // Everything below evaluates the displacements of this solution, so the test stops here if the
    // solver does not return 1.
    ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
    BerechneSchnittgroessen();
    MittleKnotenspannungen();
    BerechneFeLastfall();
    BerechneKantenspruenge();
    // Balance is required of every single element, since errors of opposite sign in two elements
    // would cancel in the sums for the whole plate.
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        EXPECT_NEAR(g_Elementresiduen[e].resultierende[6][1], 0.0, 1e-9) << e;
        EXPECT_NEAR(g_Elementresiduen[e].resultierende[6][2], 0.0, 1e-9) << e;
        EXPECT_EQ(g_Elementresiduen[e].normale_y[1], -1.0f);
        EXPECT_EQ(g_Elementresiduen[e].normale_x[2], 1.0f);
    }
    EXPECT_NEAR(g_Lastsummen.vektor[9][1], 0.0, 1e-9);
    EXPECT_NEAR(g_Lastsummen.vektor[9][2], 0.0, 1e-9);
    // Vector 0 holds the applied loads and vector 1 the forces that hold the plate, so they are
    // equal and opposite.
    EXPECT_NEAR(g_Lastsummen.vektor[0][1] + g_Lastsummen.vektor[1][1], 0.0, 1e-9);
    // vector 2 is the sum of the area resultants; 7, 8, 9 are the partial sums
    double summe = 0.0;
    for (int e = 1; e <= g_Info.AnzElemente; ++e)
        summe += g_Elementresiduen[e].resultierende[5][2];
    EXPECT_NEAR(g_Lastsummen.vektor[2][2], summe, 1e-12);
    // Vector 9 is checked against zero above; here 7 and 8 are compared with their parts, leaving
    // room for rounding in the order of addition.
    for (int c = 1; c <= 2; ++c) {
        const auto& v = g_Lastsummen.vektor;
        EXPECT_DOUBLE_EQ(v[7][c], v[3][c] + v[5][c]);
        EXPECT_DOUBLE_EQ(v[8][c], v[2][c] + v[4][c] + v[6][c]);
    }
    // the applied edge load appears on its edge
    bool gefunden = false;
    // The edge is found by element and side, so the test does not depend on edge numbering. The
    // flag keeps the loop from passing silently when no edge matches.
    for (int i = 1; i <= g_Info.AnzAussenkanten; ++i)
        if (g_Aussenkanten[i].element[1] == 15 && g_Aussenkanten[i].kante[1] == 3) {
            EXPECT_EQ(g_Aussenkantenlast[i].last_x[1], 2.0);
            EXPECT_EQ(g_Aussenkantenlast[i].last_y[2], -8.0);
            gefunden = true;
        }
    EXPECT_TRUE(gefunden);
    for (int i = 1; i <= g_Info.AnzInnenkanten; ++i)
        EXPECT_EQ(g_Innenkantenlast[i].last_x[1], 0.0);
}

TEST_F(SpannungenTest, HaengenderKnotenMitteltMitDerSeitenmitte)
{
    LadeInTabellen(NetzMitEinemHaengendenKnoten(E, NU, T));
    // a field that is not linear: the elements differ in stress
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        // With a linear field all three contributions would be equal and a wrong weight would go
        // unnoticed. As v is quadratic in y, node 8 does not lie on the straight displaced side of
        // element 1; this is harmless, because averaging alone is tested.
        const double x = g_Knoten[i].x, y = g_Knoten[i].y;
        g_Knotenergebnis[i].verformung[1] = 0.001 * x * x + 0.002 * x * y;
        g_Knotenergebnis[i].verformung[2] = -0.0005 * y * y;
    }
    BerechneSchnittgroessen();
    MittleKnotenspannungen();
    // node 8: corner 4 of element 2, corner 1 of element 3, midpoint of side 2 of element 1
    const double erwartet = (g_Elementspannung[2].ecke[WSxx][4] + g_Elementspannung[3].ecke[WSxx][1] +
                             g_Kantenmittenspannung[1].wert[WSxx][2]) /
                            3.0;
    EXPECT_NEAR(g_Knotenergebnis[8].Sxx, erwartet, 1e-12);
    // Confirms that the contributions really differ, so the mean above is a real check.
    EXPECT_NE(g_Kantenmittenspannung[1].wert[WSxx][2], g_Elementspannung[2].ecke[WSxx][4]);
    // a plate corner takes its one element's corner value
    EXPECT_DOUBLE_EQ(g_Knotenergebnis[1].Sxx, g_Elementspannung[1].ecke[WSxx][1]);
    // an interior node of the regular part: mean of its elements
    EXPECT_NEAR(g_Knotenergebnis[6].Syy,
                (g_Elementspannung[2].ecke[WSyy][3] + g_Elementspannung[3].ecke[WSyy][2]) / 2.0, 1e-12);
}

TEST_F(SpannungenTest, KnotenOhneElementBekommtNull)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(1, 1, 1, 1, E, NU, T);
    p.NeuerKnoten(5.0, 5.0);  // belongs to no element
    LadeInTabellen(p);
    LinearesFeld(0.001, 0, 0, 0);
    // A leftover value shows that the zero is written and not merely found there. With no element
    // to average over, a division by the count would give NaN.
    g_Knotenergebnis[5].Sxx = 99.0;
    BerechneSchnittgroessen();
    MittleKnotenspannungen();
    EXPECT_EQ(g_Knotenergebnis[5].Sxx, 0.0);
    EXPECT_EQ(g_Knotenergebnis[5].S1, 0.0);
    EXPECT_FALSE(std::isnan(g_Knotenergebnis[5].phi));
}

TEST_F(SpannungenTest, PunktwerteImElement)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(2, 1, 4.0, 1.5, E, NU, T));
    // corners: interpolation gives the node values
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        // Values that differ from node to node, and v not linear in the number, reveal any swap of
        // corners or directions.
        g_Knotenergebnis[i].verformung[1] = 0.01 * i;
        g_Knotenergebnis[i].verformung[2] = -0.003 * i * i;
    }
    // Points are given from the lower left corner of the element, not in plate coordinates: both
    // elements are 2.0 wide and 1.5 high. Row 0 of the table is a filler, as corners count from 1.
    const double a = 2.0, b = 1.5;
    const double ecke[5][2] = {{0, 0}, {0, 0}, {a, 0}, {a, b}, {0, b}};
    for (int e = 1; e <= 2; ++e)
        for (int k = 1; k <= 4; ++k) {
            const int n = g_Elemente[e].knoten[k];
            EXPECT_NEAR(BerechneVerschiebungUx(e, ecke[k][0], ecke[k][1]), g_Knotenergebnis[n].verformung[1], 1e-15);
            EXPECT_NEAR(BerechneVerschiebungUy(e, ecke[k][0], ecke[k][1]), g_Knotenergebnis[n].verformung[2], 1e-15);
            // Even numbers 2 to 8 address v of corners 1 to 4.
            EXPECT_EQ(SetzeKnotenwerte(e, 2 * k), g_Knotenergebnis[n].verformung[2]);
        }
    // rigid translation: no stress
    LinearesFeld(0, 0, 0, 0);
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        g_Knotenergebnis[i].verformung[1] = 0.3;
        g_Knotenergebnis[i].verformung[2] = -0.2;
    }
    EXPECT_NEAR(BerechneSpannungSxx(1, 0.7, 0.3), 0.0, 1e-12);
    EXPECT_NEAR(BerechneSpannungSxy(2, 1.1, 1.0), 0.0, 1e-12);
    // uniform strain eps_xx = s
    const double s = 0.002;
    LinearesFeld(s, 0, 0, 0);
    // The plate cannot contract sideways here, so Sxx is 2.1333 rather than E s = 2.0, and Syy =
    // 0.5333 arises from NU.
    EXPECT_NEAR(BerechneSpannungSxx(2, 0.3, 1.2), E * s / (1 - NU * NU), 1e-12);
    EXPECT_NEAR(BerechneSpannungSyy(2, 0.3, 1.2), NU * E * s / (1 - NU * NU), 1e-12);
    EXPECT_NEAR(BerechneSpannungSxy(2, 0.3, 1.2), 0.0, 1e-12);

    EXPECT_TRUE(plattform.meldungen.empty());
    // Two values at four corners make 8 the last valid number; 9 yields 0 and one message. The
    // check before it ensures that the message comes from this call.
    EXPECT_EQ(SetzeKnotenwerte(1, 9), 0.0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Fehler bei Setzeknotenwerte!");
}

TEST_F(SpannungenTest, SucheElement)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, E, NU, T));
    struct Fall {
        double x, y;
        std::int32_t element, knoten;
    } faelle[] = {
        {1.0 + 5e-9, 1.0 - 5e-9, -1, 5},  // within 1e-8 of node 5
        {1.0, 0.5, 1, 0},                 // on the side shared by elements 1 and 2
        {0.5, 1.0, 1, 0},                 // shared by elements 1 and 3
        {1.5, 1.5, 4, 0},
        {2.5, 0.5, 0, 0},                 // outside
    };
    // The result is an element number, -1 for a node hit or 0 for a point outside; the node comes
    // back in the global Punktknoten, which must return to 0 after the first case. On a shared
    // side the lower element number wins.
    for (const auto& f : faelle) {
        EXPECT_EQ(SucheElement(f.x, f.y), f.element) << f.x << "," << f.y;
        EXPECT_EQ(Punktknoten, f.knoten) << f.x << "," << f.y;
    }
}

TEST_F(SpannungenTest, PunktwertAusDenDateien)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, E, NU, T);
    p.Schreibe(Position());
    // node results of load case 1 with a uniform strain eps_xx = s
    const double s = 0.004;
    // Seven places let nodes 1 to 6 keep their numbers. Only u is filled in, so the check of
    // PunktUy relies on records that start at zero.
    Knotenergebnissatz r[7];
    for (int i = 1; i <= 6; ++i)
        r[i].verformung[1] = s * p.knoten[i].x;
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "Knoten3LF1", SaetzeAlsBytes(r, 6)));

    // No table is loaded beforehand: mesh and node results come from the files just written. At x
    // = 1.5 the expected values are u = 0.006, Sxx = 4.2667 and Syy = 1.0667.
    BerechnePunktwert(Position(), 1.5, 0.25);
    EXPECT_EQ(g_Info.AnzKnoten, 6);
    EXPECT_EQ(Punktelement, 2);
    EXPECT_EQ(Punktknoten, 0);
    EXPECT_NEAR(PunktUx, s * 1.5, 1e-15);
    EXPECT_NEAR(PunktUy, 0.0, 1e-15);
    EXPECT_NEAR(PunktSxx, E * s / (1 - NU * NU), 1e-12);
    EXPECT_NEAR(PunktSyy, NU * E * s / (1 - NU * NU), 1e-12);

    // a node hit leaves the five values alone
    PunktUx = 77.0;
    // Point (2, 1) is node 6. The marker 77 survives this call and the one outside the plate, so a
    // caller must look at Punktelement before using the values; otherwise it reads those of an
    // earlier point.
    BerechnePunktwert(Position(), 2.0, 1.0);
    EXPECT_EQ(Punktelement, -1);
    EXPECT_EQ(Punktknoten, 6);
    EXPECT_EQ(PunktUx, 77.0);
    BerechnePunktwert(Position(), 5.0, 1.0);
    EXPECT_EQ(Punktelement, 0);
    EXPECT_EQ(PunktUx, 77.0);
}

} // namespace
