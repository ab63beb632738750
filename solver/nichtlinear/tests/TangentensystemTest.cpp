// The tangent solve and the vectors and norms of the Newton-Raphson
// iteration: at the undeformed state the predictor is the linear solution;
// springs act on the total displacement; hanging nodes on an edge with a
// settled end node keep their constraint; failures leave everything as it was.
#include "Elementmatrizen.h"
#include "Linear.h"
#include "NlNetze.h"
#include "NlTestumgebung.h"
#include "Tangentensystem.h"
#include "Zerlegungsmeldung.h"

namespace {

using TangentensystemTest = NlTest;

struct SLinear {
    std::vector<double> U;
    std::vector<double> R;
    std::vector<float> federkraft;
};

// The linear solution of the tables, with the displacements put back to zero.
SLinear LineareLoesung()
{
    SLinear l;
    EXPECT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
    const int n = g_Info.AnzKnoten;
    l.U.assign(2 * n + 1, 0.0);
    l.R.assign(2 * n + 1, 0.0);
    l.federkraft.assign(2 * n + 1, 0.0f);
    for (int k = 1; k <= n; ++k)
        for (int c = 1; c <= 2; ++c) {
            l.U[2 * k - 2 + c] = g_Knotenergebnis[k].verformung[c];
            l.R[2 * k - 2 + c] = g_Knotenlast[k].lagerkraft[c];
            l.federkraft[2 * k - 2 + c] = g_Federn[k].wert[3 + c];
            g_Knotenergebnis[k].verformung[c] = 0.0;
            g_Knotenlast[k].lagerkraft[c] = 0.0;
            g_Federn[k].wert[3 + c] = 0.0f;
        }
    return l;
}

// One solve as a run does it: zeroed internal forces, then the solve.
std::int16_t Loese(double lambda, int flag, CFortschritt* fortschritt = nullptr)
{
    std::fill(InnereKraefte.begin(), InnereKraefte.end(), 0.0);
    return LoeseTangentensystem(fortschritt, lambda, flag);
}

double Residuum(double lambda)
{
    std::fill(InnereKraefte.begin(), InnereKraefte.end(), 0.0);
    return BerechneResiduumNorm(lambda);
}

void AddiereDu()
{
    for (int k = 1; k <= g_Info.AnzKnoten; ++k)
        for (int c = 1; c <= 2; ++c)
            g_Knotenergebnis[k].verformung[c] += du[2 * k - 2 + c];
}

// At the undeformed state, flag 0: du is the linear solution at the free
// degrees of freedom and 0 at the supported ones, and the reactions and
// spring forces are the linear ones at the load factor.
TEST_F(TangentensystemTest, PraediktorIstDieLineareLoesung)
{
    struct Fall {
        const char* name;
        CPositionsbau (*bau)();
        double lambda;
    } faelle[] = {
        {"Rollenlager", F1Rollenlager, 1.0},
        {"Rollenlager halb", F1Rollenlager, 0.5},
        {"Vorgabe", F1Vorgabe, 1.0},
        {"Vorgabe viertel", F1Vorgabe, 0.25},
        {"Feder", [] { return F1Feder(); }, 1.0},
        {"haengender Knoten", HaengendMitSetzung, 1.0},
    };
    for (const auto& f : faelle) {
        TabellenZuruecksetzen();
        plattform.meldungen.clear();
        const CPositionsbau p = f.bau();
        LadeInTabellen(p);
        const SLinear lin = LineareLoesung();
        CNlArbeitsvektoren vektoren;
        BerechneLastvektor();
        CAufzeichnenderFortschritt fortschritt;
        ASSERT_EQ(Loese(f.lambda, 0, &fortschritt), 1) << f.name;
        EXPECT_TRUE(plattform.meldungen.empty()) << f.name;
        EXPECT_GT(fortschritt.bis, 0) << f.name;
        for (int k = 1; k <= g_Info.AnzKnoten; ++k)
            for (int c = 1; c <= 2; ++c) {
                const int d = 2 * k - 2 + c;
                const double soll = g_Knoten[k].rb[c] == 0 ? f.lambda * lin.U[d] : 0.0;
                EXPECT_NEAR(du[d], soll, 1e-14) << f.name << " " << d;
                EXPECT_NEAR(g_Knotenlast[k].lagerkraft[c], f.lambda * lin.R[d], 1e-11) << f.name << " " << d;
                EXPECT_NEAR(g_Federn[k].wert[3 + c], f.lambda * lin.federkraft[d], 1e-6) << f.name << " " << d;
            }
    }
}

TEST_F(TangentensystemTest, HandwerteDesPraediktors)
{
    {
        LadeInTabellen(F1Rollenlager());
        CNlArbeitsvektoren vektoren;
        BerechneLastvektor();
        ASSERT_EQ(Loese(1.0, 0), 1);
        EXPECT_NEAR(du[3], 0.1, 1e-12);
        EXPECT_NEAR(du[6], -0.0125, 1e-12);
        EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -2.5, 1e-10);
        EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -2.5, 1e-10);
        EXPECT_NEAR(g_Lastsummen.vektor[0][1], 5.0, 1e-12);
        EXPECT_NEAR(g_Lastsummen.vektor[1][1], -5.0, 1e-10);
    }
    {
        TabellenZuruecksetzen();
        LadeInTabellen(F1Vorgabe());
        CNlArbeitsvektoren vektoren;
        BerechneLastvektor();
        ASSERT_EQ(Loese(1.0, 0), 1);
        EXPECT_EQ(du[3], 0.0);  // the run adds the prescribed values itself
        EXPECT_EQ(du[5], 0.0);
        EXPECT_NEAR(du[6], -0.00125, 1e-12);
        EXPECT_NEAR(du[8], -0.00125, 1e-12);
        EXPECT_NEAR(g_Knotenlast[2].lagerkraft[1], 0.25, 1e-12);
        EXPECT_NEAR(g_Knotenlast[3].lagerkraft[1], 0.25, 1e-12);
        EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -0.25, 1e-12);
        EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -0.25, 1e-12);
    }
    {
        TabellenZuruecksetzen();
        LadeInTabellen(F1Feder());
        CNlArbeitsvektoren vektoren;
        BerechneLastvektor();
        ASSERT_EQ(Loese(1.0, 0), 1);
        const double u3 = 10.0 / (400.0 / 9.0 + 60.0);
        EXPECT_NEAR(du[5], u3, 1e-14);
        EXPECT_NEAR(g_Federn[3].wert[4], -60.0 * u3, 1e-5);
        EXPECT_NEAR(g_Knotenlast[3].lagerkraft[1], -60.0 * u3, 1e-5);
        EXPECT_NEAR(g_Lastsummen.vektor[0][1] + g_Lastsummen.vektor[1][1], 0.0, 1e-5);
    }
}

TEST_F(TangentensystemTest, Fehlerfaelle)
{
    struct Fall {
        const char* name;
        void (*bau)(CPositionsbau&);
        int flag;
        std::string meldung;  // empty: solved
    } faelle[] = {
        {"Feder am Lager",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, true);
             p.Feder(4, 0.0f, 30.0f);
         },
         1, "Federauflager dürfen nicht gelagert werden!"},
        {"Vorgabe ohne Lager, Praediktor",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, false);
             p.Verschiebung(1, 3, 0.0, 0.01);
         },
         0, "Knoten mit eingeprägten Lagerverschiebungen müssen gelagert werden!"},
        {"Vorgabe ohne Lager, Korrektur",
         [](CPositionsbau& p) {
             p.Lager(1, true, true);
             p.Lager(4, true, false);
             p.Verschiebung(1, 3, 0.0, 0.01);
         },
         1, ""},
        // a rotation about node 4 moves node 3 beside it in y only: v3 stops
        {"ungelagert", [](CPositionsbau& p) { p.Knotenlast(1, 3, 1.0, 0.0); }, 1,
         NichtPositivDefinit(3, 'y', "liegt Element 1")},
    };
    for (const auto& f : faelle) {
        TabellenZuruecksetzen();
        plattform.meldungen.clear();
        CPositionsbau p = EinzelelementF1();
        p.Kantenlast(1, 1, 2, 5.0, 0.0);
        f.bau(p);
        LadeInTabellen(p);
        CNlArbeitsvektoren vektoren;
        BerechneLastvektor();
        // marks that must survive a failed solve
        for (std::size_t d = 0; d < du.size(); ++d)
            du[d] = 0.5 + static_cast<double>(d);
        g_Knotenlast[1].lagerkraft[1] = 456.0;
        g_Federn[4].wert[5] = 7.0f;
        g_Lastsummen.vektor[0][1] = 9.0;
        g_Lastsummen.vektor[1][2] = 8.0;
        const std::int16_t ergebnis = Loese(1.0, f.flag);
        if (f.meldung.empty()) {
            EXPECT_EQ(ergebnis, 1) << f.name;
            EXPECT_TRUE(plattform.meldungen.empty()) << f.name;
            continue;
        }
        EXPECT_EQ(ergebnis, 0) << f.name;
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(plattform.meldungen[0].text, f.meldung);
        for (std::size_t d = 0; d < du.size(); ++d)
            EXPECT_EQ(du[d], 0.5 + static_cast<double>(d)) << f.name;
        EXPECT_EQ(g_Knotenlast[1].lagerkraft[1], 456.0) << f.name;
        EXPECT_EQ(g_Federn[4].wert[5], 7.0f) << f.name;
        EXPECT_EQ(g_Lastsummen.vektor[0][1], 9.0) << f.name;
        EXPECT_EQ(g_Lastsummen.vektor[1][2], 8.0) << f.name;
    }
}

// The spring is a support on the total displacement: the residual of the
// linear solution of a tiny load vanishes only with the spring force in it.
TEST_F(TangentensystemTest, FederImResiduum)
{
    LadeInTabellen(F1Feder(1e-5));
    ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1);
    const double u3 = U(3);
    EXPECT_NEAR(u3, 1e-5 / (400.0 / 9.0 + 60.0), 1e-18);
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    EXPECT_LE(Residuum(1.0), 1e-12);
    EXPECT_NEAR(InnereKraefte[5], 1e-5, 1e-12);  // element force plus 60 u3
    // without the spring the residual is the missing spring force c u3
    g_Federn[3].wert[1] = 0.0f;
    EXPECT_NEAR(Residuum(1.0), 60.0 * u3, 1e-12);
    EXPECT_NEAR(60.0 * u3, 5.7e-6, 0.05e-6);
}

// Newton iterations on the spring case converge to a state in which the
// spring carries its force and the reactions balance the load.
TEST_F(TangentensystemTest, FederfallKonvergiert)
{
    LadeInTabellen(F1Feder());
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    ASSERT_EQ(Loese(1.0, 0), 1);
    AddiereDu();
    double r = Residuum(1.0);
    int schritte = 0;
    while (r > 1e-11 && schritte < 10) {
        ASSERT_EQ(Loese(1.0, 1), 1);
        AddiereDu();
        r = Residuum(1.0);
        ++schritte;
    }
    EXPECT_LE(r, 1e-11);
    EXPECT_LE(schritte, 6);  // quadratic convergence
    EXPECT_NEAR(U(3), 0.0925270517, 1e-10);
    EXPECT_NEAR(g_Federn[3].wert[4], -60.0 * U(3), 1e-5);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -10.0, 1e-5);
    EXPECT_NEAR(BerechneNormDu(), 0.0, 1e-9);
}

// Node 8 hangs on the side from node 2 to the settled node 3. The predictor
// counts the settlement at node 3, a correction counts 0 there, and the
// prescribed increment moves node 8 by half of it: the constraint holds in
// every state and the iteration converges.
TEST_F(TangentensystemTest, HaengenderKnotenAnGesetzterKante)
{
    LadeInTabellen(HaengendMitSetzung());
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    auto mittel = [](int c) {
        return (g_Knotenergebnis[2].verformung[c] + g_Knotenergebnis[3].verformung[c]) / 2.0;
    };
    ASSERT_EQ(Loese(1.0, 0), 1);
    EXPECT_EQ(du[5], 0.0);  // settled node 3: no increment
    EXPECT_DOUBLE_EQ(du[15], (du[3] + 0.02) / 2.0);
    EXPECT_DOUBLE_EQ(du[16], (du[4] + du[6]) / 2.0);
    for (int k = 1; k <= 8; ++k)
        for (int c = 1; c <= 2; ++c)
            g_Knotenergebnis[k].verformung[c] = du[2 * k - 2 + c];
    AddiereVorgabeinkrement(1.0);
    EXPECT_EQ(U(3), 0.02);
    EXPECT_DOUBLE_EQ(U(8), mittel(1));
    EXPECT_DOUBLE_EQ(V(8), mittel(2));

    double r = Residuum(1.0);
    for (int i = 0; i < 10 && r > 1e-10; ++i) {
        ASSERT_EQ(Loese(1.0, 1), 1);
        EXPECT_DOUBLE_EQ(du[15], du[3] / 2.0);
        EXPECT_DOUBLE_EQ(du[16], (du[4] + du[6]) / 2.0);
        AddiereDu();
        EXPECT_NEAR(U(8), mittel(1), 1e-15);
        EXPECT_NEAR(V(8), mittel(2), 1e-15);
        r = Residuum(1.0);
    }
    EXPECT_LE(r, 1e-10);
    EXPECT_EQ(U(3), 0.02);
    // x reactions plus the applied 10 kN balance
    EXPECT_NEAR(g_Lastsummen.vektor[0][1] + g_Lastsummen.vektor[1][1], 0.0, 1e-8);
}

TEST_F(TangentensystemTest, VorgabeinkrementBewegtHaengendeKnoten)
{
    // a hanging node free in x and held in y with its own prescribed value
    CPositionsbau p = HaengendMitSetzung();
    p.Lager(8, false, true);
    p.Verschiebung(1, 8, 0.0, -0.004);
    p.Verschiebung(1, 2, 0.0, 0.0);
    LadeInTabellen(p);
    g_Knotenlast[2].verformung[1] = 0.006;  // end node 2 prescribed as well
    AddiereVorgabeinkrement(0.5);
    EXPECT_DOUBLE_EQ(U(2), 0.003);
    EXPECT_DOUBLE_EQ(U(3), 0.01);
    EXPECT_DOUBLE_EQ(U(8), 0.0065);    // mean of the end nodes' increments
    EXPECT_DOUBLE_EQ(V(8), -0.002);    // its own prescribed value in the held direction
    EXPECT_EQ(U(5), 0.0);
}

TEST_F(TangentensystemTest, LastvektorUndNormen)
{
    CPositionsbau p = EinzelelementF1();
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.Flaechenlast(1, 1, 0.0, -2.0);        // a b = 2: -1 per node
    p.Kantenlast(1, 1, 2, 5.0, 0.0);        // side 2, length 1: 2.5 to nodes 2 and 3
    p.Knotenlast(1, 4, 1.0, 0.5);
    p.Verschiebung(1, 1, 0.3, 0.0);          // no load
    LadeInTabellen(p);
    {
        CNlArbeitsvektoren vektoren;
        ASSERT_EQ(AeussereLasten.size(), 9u);
        BerechneLastvektor();
        const double soll[9] = {0, 0, -1, 2.5, -1, 2.5, -1, 1.0, -0.5};
        for (int d = 0; d <= 8; ++d)
            EXPECT_NEAR(AeussereLasten[d], soll[d], 1e-14) << d;
        // free degrees of freedom: 3, 4, 5, 6, 8
        EXPECT_NEAR(BerechneLastnorm(2.0), 2.0 * std::sqrt(6.25 + 1 + 6.25 + 1 + 0.25), 1e-13);
        // at zero displacement the residual is the load
        EXPECT_NEAR(Residuum(2.0), BerechneLastnorm(2.0), 1e-13);
        for (int d = 1; d <= 8; ++d)
            du[d] = d % 2 == 0 ? 1.0 : -1.0;
        EXPECT_DOUBLE_EQ(BerechneNormDu(), std::sqrt(8.0));  // supported ones included
    }
    EXPECT_TRUE(du.empty());
    EXPECT_TRUE(InnereKraefte.empty());
    EXPECT_TRUE(AeussereLasten.empty());
}

TEST_F(TangentensystemTest, HaengendeLastenWerdenVerteilt)
{
    // A load on the hanging node goes half to each end node of its side.
    CPositionsbau p = NetzMitEinemHaengendenKnoten(1000.0, 0.25, 0.1);
    p.Lastfall(1);
    p.Lager(1, true, true);
    p.Lager(4, true, true);
    p.Knotenlast(1, 8, 4.0, 0.0);
    LadeInTabellen(p);
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    // nodes 2 and 3 get 2 each in x: norm sqrt(8)
    EXPECT_NEAR(BerechneLastnorm(1.0), std::sqrt(8.0), 1e-14);
    // at the linear solution the condensed residual is small (second order)
    const SLinear lin = LineareLoesung();
    for (int k = 1; k <= 8; ++k)
        for (int c = 1; c <= 2; ++c)
            g_Knotenergebnis[k].verformung[c] = 1e-6 * lin.U[2 * k - 2 + c];
    EXPECT_LE(Residuum(1e-6), 1e-12);
}

} // namespace
