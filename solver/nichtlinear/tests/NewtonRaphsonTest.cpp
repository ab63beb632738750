// The Newton-Raphson run over load steps on problems with exact nonlinear
// solutions (homogeneous stretches, a rigid rotation), in the linear limit,
// with springs and hanging nodes; its convergence, its failures and the
// iteration of one step on its own.
#include "Auswertung.h"
#include "Elementmatrizen.h"
#include "Linear.h"
#include "NewtonRaphson.h"
#include "Nichtlineareinstellungen.h"
#include "NlLauf.h"
#include "NlNetze.h"
#include "NlTestumgebung.h"
#include "Protokoll.h"
#include "Tangentensystem.h"
#include "Zerlegungsmeldung.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

const double k_Stab = 0.4;                       // elongation of the bar at stretch 1.1
const double k_SigmaStab = 1.1 * 105.0 / std::sqrt(0.937);  // Cauchy stress of the bar
const double k_LambdaF1 = 1.0466805318;          // l^3 - l = 0.1

// The root of l^3 - l = 0.1 near 1, by Newton's method.
double StreckungF1()
{
    double l = 1.0;
    for (int i = 0; i < 50; ++i)
        l -= (l * l * l - l - 0.1) / (3.0 * l * l - 1.0);
    return l;
}

class NewtonRaphsonTest : public NlTest {
protected:
    // Loads the position and runs BerechneNichtlinear with N steps and the
    // tolerance; the log goes to Position().
    std::int16_t Rechne(const CPositionsbau& p, int N, double tol = 1e-10, int itmax = 15)
    {
        TabellenZuruecksetzen();
        LadeInTabellen(p);
        AnzLastschritte = N;
        Konvergenztoleranz = tol;
        MaxIterationen = itmax;
        ErzeugeVerzeichnis(Position());
        plattform.meldungen.clear();
        return BerechneNichtlinear(&fortschritt, Position());
    }

    std::string Protokoll() const { return NlProtokolltext(Position()); }

    static void WerteAusOhneDateien()
    {
        GeometrischNichtlinear = 1;
        BerechneSchnittgroessen();
        MittleKnotenspannungen();
        BerechneFeLastfall();
        BerechneKantenspruenge();
    }

    CAufzeichnenderFortschritt fortschritt;
};

// Every table's Newton rows (step 1: rows from 2) and their count.
int NewtonZeilen(const SNlTabelle& t)
{
    int n = 0;
    for (const SNlZeile& z : t.zeilen)
        if (t.schritt > 1 || z.nr >= 2)
            ++n;
    return n;
}

// The bar under its exact stretch, in both material laws, in one and in four
// steps: displacements, reactions, load sums, Cauchy stresses and the line
// force of the deformed state are exact.
TEST_F(NewtonRaphsonTest, StabUnterHomogenerStreckung)
{
    struct Fall {
        const char* name;
        int gesetz;
        double tx;
        double mu;  // lateral stretch
        int N;
    } faelle[] = {
        {"ESZ, 1 Schritt", 0, 115.5, std::sqrt(0.937), 1},
        {"ESZ, 4 Schritte", 0, 115.5, std::sqrt(0.937), 4},
        {"EVZ, 1 Schritt", 1, 115.5 / 0.91, std::sqrt(0.91), 1},
        {"EVZ, 4 Schritte", 1, 115.5 / 0.91, std::sqrt(0.91), 4},
    };
    for (const Fall& f : faelle) {
        Materialgesetz = f.gesetz;
        ASSERT_EQ(Rechne(Stab(f.tx), f.N), 0) << f.name;
        EXPECT_TRUE(plattform.meldungen.empty()) << f.name;
        for (int k = 1; k <= 10; ++k) {
            const double x = g_Knoten[k].x;
            EXPECT_NEAR(U(k), 0.1 * x, 1e-12) << f.name << " Knoten " << k;
            if (k <= 5) {
                EXPECT_NEAR(V(k + 5) - V(k), f.mu - 1.0, 1e-12) << f.name << " x = " << x;
            }
        }
        EXPECT_NEAR(U(5), k_Stab, 1e-12);
        EXPECT_NEAR(f.mu - 1.0, f.gesetz == 0 ? -0.032012396774 : -0.046060798583, 1e-12);
        EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1] + g_Knotenlast[6].lagerkraft[1], -f.tx, 1e-8) << f.name;
        EXPECT_NEAR(g_Knotenlast[1].lagerkraft[2], 0.0, 1e-8) << f.name;
        EXPECT_NEAR(g_Lastsummen.vektor[0][1], f.tx, 1e-12) << f.name;
        EXPECT_NEAR(g_Lastsummen.vektor[0][2], 0.0, 1e-12) << f.name;
        EXPECT_NEAR(g_Lastsummen.vektor[1][1], -f.tx, 1e-8) << f.name;
        EXPECT_NEAR(g_Lastsummen.vektor[1][2], 0.0, 1e-8) << f.name;

        WerteAusOhneDateien();
        // Cauchy stress lambda S11 / mu with S11 = T11 / lambda = tx / 1.1
        const double sigma = f.tx / f.mu;
        if (f.gesetz == 0) {
            EXPECT_NEAR(sigma, 119.3197098961, 1e-9);
        }
        for (int e = 1; e <= 4; ++e) {
            EXPECT_NEAR(g_Elementspannung[e].mitte[WSxx], sigma, 1e-8) << f.name << " " << e;
            EXPECT_NEAR(g_Elementspannung[e].mitte[WSyy], 0.0, 1e-8) << f.name << " " << e;
            EXPECT_NEAR(g_Elementspannung[e].mitte[WSxy], 0.0, 1e-8) << f.name << " " << e;
        }
        for (int k = 1; k <= 10; ++k) {
            EXPECT_NEAR(g_Knotenergebnis[k].Sxx, sigma, 1e-8) << f.name << " " << k;
            EXPECT_NEAR(g_Knotenergebnis[k].Syy, 0.0, 1e-8) << f.name << " " << k;
            EXPECT_NEAR(g_Knotenergebnis[k].Sxy, 0.0, 1e-8) << f.name << " " << k;
        }
        for (int j = 1; j <= 2; ++j)
            EXPECT_NEAR(g_Elementresiduen[4].randkraft_x[2][j], f.tx, 1e-8) << f.name;

        const auto tabellen = NlTabellen(Protokoll());
        ASSERT_EQ(static_cast<int>(tabellen.size()), f.N) << f.name;
        EXPECT_NE(Protokoll().find("Berechnung erfolgreich beendet."), std::string::npos);
    }
}

// At the default settings the bar holds to about 1e-5 relative.
TEST_F(NewtonRaphsonTest, StabMitVorgaben)
{
    ASSERT_EQ(Rechne(Stab(115.5), 1, 1e-4), 0);
    EXPECT_NEAR(U(5), k_Stab, 1e-5 * k_Stab);
    EXPECT_NEAR(V(10) - V(5), std::sqrt(0.937) - 1.0, 1e-5 * 0.032);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -115.5, 1e-5 * 115.5);
}

// F1 on rollers: the stretch l of l^3 - l = 0.1, in one and two steps; the
// first row of two steps is the load 2.5 sqrt(2) / 2 of step 1 over the free
// degrees of freedom.
TEST_F(NewtonRaphsonTest, F1Rollenlager)
{
    for (int N : {1, 2}) {
        ASSERT_EQ(Rechne(F1Rollenlager(), N), 0);
        const double l = StreckungF1();
        const double mu = std::sqrt(1.0 - 0.25 * (l * l - 1.0));
        EXPECT_NEAR(l, k_LambdaF1, 1e-10);
        EXPECT_NEAR(U(2), 2.0 * (l - 1.0), 1e-11) << N;
        EXPECT_NEAR(U(2), 0.0933610636, 1e-10) << N;
        EXPECT_NEAR(U(3), 0.0933610636, 1e-10) << N;
        EXPECT_NEAR(V(3), -0.0120146934, 1e-10) << N;
        EXPECT_NEAR(V(4), -0.0120146934, 1e-10) << N;
        EXPECT_NEAR(V(3), mu - 1.0, 1e-11) << N;
        EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -2.5, 1e-9) << N;
        EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -2.5, 1e-9) << N;
    }
    const std::string text = Protokoll();
    EXPECT_NE(text.find("Nr.\t  ||R-P||\t\t  e [%]\t\t  ||du||\n\n  0\t  1.767767\t\t  100.000000\t  0.000000\t\n\n"),
              std::string::npos);
}

// Prescribed displacements alone: the unloaded state is in equilibrium (r0 =
// 0), so the first table refers e to 1 kN; the stretch is 1.005 and the log
// holds no "nan" or "inf".
TEST_F(NewtonRaphsonTest, NurVorgaben)
{
    for (int N : {1, 3}) {
        ASSERT_EQ(Rechne(F1Vorgabe(), N), 0) << N;
        EXPECT_DOUBLE_EQ(U(2), 0.01);
        EXPECT_DOUBLE_EQ(U(3), 0.01);
        EXPECT_NEAR(V(3), -0.001253911147, 1e-12) << N;
        EXPECT_NEAR(V(4), -0.001253911147, 1e-12) << N;
        EXPECT_NEAR(V(3), std::sqrt(1.0 - 0.25 * (1.005 * 1.005 - 1.0)) - 1.0, 1e-12);
        EXPECT_NEAR(g_Knotenlast[2].lagerkraft[1], 0.251878125, 1e-10) << N;
        EXPECT_NEAR(g_Knotenlast[3].lagerkraft[1], 0.251878125, 1e-10) << N;
        EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -0.251878125, 1e-10) << N;
        EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -0.251878125, 1e-10) << N;
        const std::string text = Protokoll();
        for (const char* zahl : {"nan", "inf"}) {
            EXPECT_EQ(text.find(std::string("\t  ") + zahl), std::string::npos) << text;
            EXPECT_EQ(text.find(std::string("\t  -") + zahl), std::string::npos) << text;
        }
        EXPECT_NE(text.find("Nr.\t  ||R-P||\t\t  e [%]\t\t  ||du||\n\n"
                            "||R-P||o = 0, daher e = (||R-P||/1 kN)*100\n\n"
                            "  0\t  0.000000\t\t  0.000000\t  0.000000\t\n\n"),
                  std::string::npos)
            << text;
    }
}

// The spring carries its force: the run converges to the state in which
// spring force and x reactions balance the load of 10.
TEST_F(NewtonRaphsonTest, Federfall)
{
    for (int N : {1, 2}) {
        ASSERT_EQ(Rechne(F1Feder(), N), 0) << N;
        EXPECT_NEAR(U(3), 0.0925270517, 1e-10) << N;
        EXPECT_NEAR(g_Federn[3].wert[4], -60.0 * U(3), 1e-5) << N;
        double summe = 0.0;
        for (int k = 1; k <= 4; ++k)
            summe += g_Knotenlast[k].lagerkraft[1];  // reactions with the spring force
        EXPECT_NEAR(summe, -10.0, 1e-5) << N;
        EXPECT_NEAR(g_Lastsummen.vektor[1][1], -10.0, 1e-5) << N;
    }
}

// Loads and prescribed values scaled by s = 1e-6 keep the structure in the
// linear range: the run gives s times the linear displacements, and every
// step converges after one Newton iteration.
TEST_F(NewtonRaphsonTest, LinearerGrenzfall)
{
    struct Fall {
        const char* name;
        std::function<CPositionsbau()> bau;
    } faelle[] = {
        {"F1 Rollenlager", F1Rollenlager},
        {"F1 Vorgabe", F1Vorgabe},
        {"F1 Feder", [] { return F1Feder(); }},
        {"haengend mit Setzung", HaengendMitSetzung},
        {"Wand mit allen Eingaben", WandMitAllenEingaben},
        {"zwei haengende Knoten",
         [] {
             CPositionsbau p = NetzMitZweiHaengendenKnoten();
             p.Lastfall(1);
             for (int k : {1, 2, 3})
                 p.Lager(k, true, true);
             p.Kantenlast(1, 7, 3, 1.0, -2.0);
             p.Kantenlast(1, 5, 2, 3.0, 0.0);
             p.Knotenlast(1, 7, 0.5, 0.0);
             return p;
         }},
    };
    const double s = 1e-6;
    for (const Fall& f : faelle) {
        for (int N : {1, 3}) {
            CPositionsbau p = f.bau();
            TabellenZuruecksetzen();
            LadeInTabellen(p);
            ASSERT_EQ(BerechneLinear(nullptr, KonformesElement), 1) << f.name;
            std::vector<double> lin(2 * static_cast<std::size_t>(g_Info.AnzKnoten) + 1);
            double groesste = 0.0;
            for (int k = 1; k <= g_Info.AnzKnoten; ++k)
                for (int c = 1; c <= 2; ++c) {
                    lin[2 * k - 2 + c] = s * g_Knotenergebnis[k].verformung[c];
                    groesste = std::max(groesste, std::fabs(lin[2 * k - 2 + c]));
                }
            for (auto& kl : p.Lastfall(1).knoten)
                for (int c = 1; c <= 2; ++c) {
                    kl.verformung[c] *= s;
                    kl.knotenlast[c] *= s;
                }
            for (auto& el : p.Lastfall(1).elemente)
                for (int c = 1; c <= 2; ++c) {
                    el.flaechenlast[c] *= s;
                    for (int j = 1; j <= 4; ++j)
                        el.kantenlast[j][c] *= s;
                }
            ASSERT_EQ(Rechne(p, N, 1e-4), 0) << f.name;
            for (int k = 1; k <= g_Info.AnzKnoten; ++k)
                for (int c = 1; c <= 2; ++c)
                    EXPECT_NEAR(g_Knotenergebnis[k].verformung[c], lin[2 * k - 2 + c], 1e-5 * groesste)
                        << f.name << " N = " << N << " Knoten " << k;
            const auto tabellen = NlTabellen(Protokoll());
            ASSERT_EQ(static_cast<int>(tabellen.size()), N) << f.name;
            for (const auto& t : tabellen)
                EXPECT_EQ(NewtonZeilen(t), 1) << f.name << " N = " << N << " Schritt " << t.schritt;
        }
    }
}

// Boundary nodes of 2 x 2 unit squares moved by (R - I) X with R a rotation
// of 30 degrees: the centre node follows the rigid rotation, stresses and
// reactions vanish; three steps end in the same state.
TEST_F(NewtonRaphsonTest, StarreDrehung)
{
    const double c = std::cos(std::numbers::pi / 6.0);
    const double sn = std::sin(std::numbers::pi / 6.0);
    CPositionsbau p = CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 1000.0, 0.25, 0.1);
    p.Lastfall(1);
    for (int k = 1; k <= p.AnzKnoten(); ++k) {
        if (k == 5)
            continue;  // the centre (1, 1)
        const double x = p.knoten[k].x, y = p.knoten[k].y;
        p.Lager(k, true, true);
        p.Verschiebung(1, k, c * x - sn * y - x, sn * x + c * y - y);
    }
    for (int N : {1, 3}) {
        ASSERT_EQ(Rechne(p, N), 0) << N;
        EXPECT_NEAR(U(5), c - sn - 1.0, 1e-12) << N;
        EXPECT_NEAR(V(5), sn + c - 1.0, 1e-12) << N;
        for (int k = 1; k <= 9; ++k)
            for (int r = 1; r <= 2; ++r)
                EXPECT_NEAR(g_Knotenlast[k].lagerkraft[r], 0.0, 1e-9 * 1000.0) << N << " " << k;
        WerteAusOhneDateien();
        for (int e = 1; e <= 4; ++e)
            for (int w : {WSxx, WSyy, WSxy})
                EXPECT_NEAR(g_Elementspannung[e].mitte[w], 0.0, 1e-9 * 1000.0) << N << " " << e;
    }
}

// A hanging node on a side whose end node is settled: the run converges and
// the node stays at the mean of the side's end nodes.
TEST_F(NewtonRaphsonTest, HaengenderKnotenAnGesetzterKante)
{
    for (int N : {1, 2}) {
        ASSERT_EQ(Rechne(HaengendMitSetzung(), N), 0) << N;
        EXPECT_TRUE(plattform.meldungen.empty());
        EXPECT_DOUBLE_EQ(U(3), 0.02);
        EXPECT_NEAR(U(8), (U(2) + U(3)) / 2.0, 1e-15) << N;
        EXPECT_NEAR(V(8), (V(2) + V(3)) / 2.0, 1e-15) << N;
        EXPECT_NEAR(g_Lastsummen.vektor[0][1] + g_Lastsummen.vektor[1][1], 0.0, 1e-8) << N;
    }
}

// Newton's method converges quadratically: in the bar's single step each
// residual is about 1e-3 times the square of the one before.
TEST_F(NewtonRaphsonTest, QuadratischeKonvergenz)
{
    ASSERT_EQ(Rechne(Stab(115.5), 1), 0);
    const auto tabellen = NlTabellen(Protokoll());
    ASSERT_EQ(tabellen.size(), 1u);
    const auto& z = tabellen[0].zeilen;
    ASSERT_GE(z.size(), 5u);
    int verglichen = 0;
    // Row 1 is the predictor, itself a Newton step from the unloaded state.
    for (std::size_t i = 1; i + 1 < z.size(); ++i) {
        if (z[i + 1].r < 1e-5)
            break;  // the log's six decimals hold too few digits from here on
        const double q = z[i + 1].r / (z[i].r * z[i].r);
        EXPECT_GT(q, 5e-4) << i;
        EXPECT_LT(q, 2e-3) << i;
        ++verglichen;
    }
    EXPECT_GE(verglichen, 2);
}

// A run that cannot go on ends with result 1, one message, and the log's
// error block naming the step; nothing of the model is changed.
TEST_F(NewtonRaphsonTest, Fehlschlaege)
{
    struct Fall {
        const char* name;
        std::function<CPositionsbau()> bau;
        int itmax;
        std::string meldung;
        const char* grund;
    } faelle[] = {
        {"Iterationsgrenze", [] { return Stab(115.5); }, 1,
         "Die Berechnung wurde abgebrochen, da die Lösung nicht konvergiert!\n\nÜberprüfen Sie Folgendes:\n\n"
         "  - max. Anzahl Iterationen\n  - Anzahl Lastschritte\n  - Konvergenztoleranz\n\n",
         "da die Lösung nicht konvergiert!"},
        {"Feder am Lager",
         [] {
             CPositionsbau p = Stab(115.5);
             p.Feder(6, 10.0f, 0.0f);
             return p;
         },
         15, "Federauflager dürfen nicht gelagert werden!", "da das Gleichungssystem nicht gelöst werden konnte!"},
        {"ungelagert",
         [] {
             CPositionsbau p = Stab(115.5);
             p.Lager(1, false, false);
             p.Lager(6, false, false);
             return p;
         },
         // a rotation about node 10 moves node 9 beside it in y only
         15, NichtPositivDefinit(9, 'y', "liegen Element 3, Element 4"),
         "da das Gleichungssystem nicht gelöst werden konnte!"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Rechne(f.bau(), 1, 1e-4, f.itmax), 1) << f.name;
        EXPECT_EQ(NichtKonvergiert, 1) << f.name;
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(plattform.meldungen[0].text, f.meldung) << f.name;
        const std::string text = Protokoll();
        EXPECT_NE(text.find(std::string("\n\n*** ERROR ***\n\nDie Berechnung wurde beim 1. Lastschritt "
                                        "abgebrochen, ") +
                            f.grund + "\n\n\n"),
                  std::string::npos)
            << f.name << "\n"
            << text;
        EXPECT_EQ(text.find("erfolgreich"), std::string::npos) << f.name;
        // the error block is the end: no remark about kept results
        EXPECT_EQ(text.substr(text.size() - 3), "\n\n\n") << f.name;
        EXPECT_EQ(text.find("gespeichert"), std::string::npos) << f.name;
        EXPECT_TRUE(du.empty() && InnereKraefte.empty() && AeussereLasten.empty()) << f.name;
    }
    // With the limit 1 the first step makes its one Newton iteration (row 2).
    ASSERT_EQ(Rechne(Stab(115.5), 1, 1e-4, 1), 1);
    const auto tabellen = NlTabellen(Protokoll());
    ASSERT_EQ(tabellen.size(), 1u);
    ASSERT_EQ(tabellen[0].zeilen.size(), 3u);
    EXPECT_EQ(tabellen[0].zeilen[2].nr, 2);
}

// A residual that is no finite number ends the step at once, unconverged:
// F1 under 1e150 kN/m, whose predictor is finite but whose internal forces
// overflow.
TEST_F(NewtonRaphsonTest, UnendlichesResiduum)
{
    CPositionsbau p = F1Rollenlager();
    p.Kantenlast(1, 1, 2, 1e150, 0.0);
    ASSERT_EQ(Rechne(p, 1, 1e-4, 15), 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text.rfind("Die Berechnung wurde abgebrochen, da die Lösung nicht konvergiert!", 0),
              0u);
    const std::string text = Protokoll();
    const auto tabellen = NlTabellen(text);
    ASSERT_EQ(tabellen.size(), 1u);
    ASSERT_EQ(tabellen[0].zeilen.size(), 2u);  // the unloaded state and the predictor
    EXPECT_TRUE(std::isfinite(tabellen[0].zeilen[0].r));
    EXPECT_FALSE(std::isfinite(tabellen[0].zeilen[1].r));
    EXPECT_NE(text.find("beim 1. Lastschritt abgebrochen, da die Lösung nicht konvergiert!"), std::string::npos);
}

// A failure in a later step keeps the earlier steps' tables and names that
// step: the bar pressed by 20 kN in two steps. 10 kN lie below its buckling
// load pi^2 E I / (4 l^2) = 12.85 kN (I = 1/12, l = 4), 20 kN above it, where
// the tangent is no longer positive definite. Only its last equation, v10,
// finds that: held at its top right corner too, the bar would buckle only
// at about 2 pi^2 E I / l^2 = 105 kN.
TEST_F(NewtonRaphsonTest, FehlschlagImZweitenSchritt)
{
    ASSERT_EQ(Rechne(Stab(-20.0), 2), 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, NichtPositivDefinit(10, 'y', "liegt Element 4"));
    const std::string text = Protokoll();
    const auto tabellen = NlTabellen(text);
    ASSERT_EQ(tabellen.size(), 2u);
    EXPECT_GE(tabellen[0].zeilen.size(), 3u);
    EXPECT_LE(tabellen[0].zeilen.back().r, 1e-10);
    EXPECT_NE(text.find("beim 2. Lastschritt abgebrochen, da das Gleichungssystem"), std::string::npos);
}

// Settings a run cannot use, and plane strain at nu = 0.5, refuse the start
// with one message: nothing is computed and no log is written.
TEST_F(NewtonRaphsonTest, VerweigerterStart)
{
    struct Fall {
        const char* name;
        int N;
        int itmax;
        double tol;
        int gesetz;
        double nue;
        const char* meldung;
    } faelle[] = {
        {"0 Lastschritte", 0, 15, 1e-4, 0, 0.3, "Anzahl Lastschritte muss > NULL sein!"},
        {"0 Iterationen", 1, 0, 1e-4, 0, 0.3, "Max. Anzahl Iterationen muss > NULL sein!"},
        {"negative Toleranz", 1, 15, -1e-4, 0, 0.3, "Konvergenztoleranz muss >= NULL sein!"},
        {"Toleranz NaN", 1, 15, std::nan(""), 0, 0.3, "Konvergenztoleranz muss >= NULL sein!"},
        {"EVZ nu = 0.5", 1, 15, 1e-4, 1, 0.5,
         "Ebener Verzerrungszustand: die Querdehnzahl muss kleiner als 0.5 sein!"},
    };
    for (const Fall& f : faelle) {
        Materialgesetz = f.gesetz;
        CPositionsbau p = Stab(115.5, f.nue);
        TabellenZuruecksetzen();
        LadeInTabellen(p);
        for (int k = 1; k <= 10; ++k)
            g_Knotenergebnis[k].verformung[1] = 7.0;
        AnzLastschritte = f.N;
        MaxIterationen = f.itmax;
        Konvergenztoleranz = f.tol;
        ErzeugeVerzeichnis(Position());
        plattform.meldungen.clear();
        EXPECT_EQ(BerechneNichtlinear(nullptr, Position()), 1) << f.name;
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(plattform.meldungen[0].text, f.meldung) << f.name;
        EXPECT_EQ(U(3), 7.0) << f.name;
        EXPECT_EQ(Protokoll(), "") << f.name;
        if (f.gesetz == 0) {
            // the step on its own refuses settings the same way
            plattform.meldungen.clear();
            EXPECT_EQ(IteriereLastschritt(nullptr, nullptr, 1), LastschrittFehlgeschlagen) << f.name;
            EXPECT_EQ(plattform.meldungen.size(), 1u) << f.name;
            EXPECT_EQ(U(3), 7.0) << f.name;
        }
    }
}

// The iteration of one step on a mesh just refined keeps the state: no
// predictor, no further prescribed increment, rows from 0 with e = 100.
TEST_F(NewtonRaphsonTest, NeuesNetzBehaeltDenZustand)
{
    LadeInTabellen(F1Vorgabe());
    AnzLastschritte = 2;
    Konvergenztoleranz = 1e-12;
    // step 1 of 2 done: the prescribed 0.005 in place, the rest near it
    ASSERT_EQ(IteriereLastschritt(nullptr, nullptr, 1), LastschrittKonvergiert);
    const double v3 = V(3);
    // disturb the free values as an interpolation to a new mesh might
    g_Knotenergebnis[3].verformung[2] += 1e-4;
    g_Knotenergebnis[4].verformung[2] -= 1e-4;
    NeuesNetz = 1;
    ErzeugeVerzeichnis(Position());
    CNlProtokoll protokoll(Position());
    ASSERT_EQ(IteriereLastschritt(nullptr, &protokoll, 1), LastschrittKonvergiert);
    NeuesNetz = 0;
    EXPECT_EQ(U(2), 0.005);  // no second increment
    EXPECT_NEAR(V(3), v3, 1e-12);
    const auto tabellen = NlTabellen("Lastschritt: 1\n" + protokoll.Inhalt());
    ASSERT_EQ(tabellen.size(), 1u);
    ASSERT_FALSE(tabellen[0].zeilen.empty());
    EXPECT_EQ(tabellen[0].zeilen[0].nr, 0);
    EXPECT_NEAR(tabellen[0].zeilen[0].e, 100.0, 1e-12);
    EXPECT_EQ(protokoll.Inhalt().rfind("Nr.", 0), 0u);  // one table heading first
}

// The dual solve at the undeformed state is the linear solution of the dual
// loads with homogeneous supports; a failed solve leaves the state.
TEST_F(NewtonRaphsonTest, DualLinearisiert)
{
    CPositionsbau p = F1Rollenlager();
    p.Verschiebung(1, 4, 0.3, 0.0);  // held: homogeneous in the dual problem
    LadeInTabellen(p);
    DualesProblem = 1;
    ASSERT_EQ(LoeseDualLinearisiert(nullptr), 1);
    EXPECT_NEAR(U(2), 0.1, 1e-12);
    EXPECT_NEAR(U(3), 0.1, 1e-12);
    EXPECT_NEAR(V(3), -0.0125, 1e-12);
    EXPECT_EQ(U(4), 0.0);
    EXPECT_TRUE(du.empty());

    TabellenZuruecksetzen();
    CPositionsbau q = F1Rollenlager();
    q.Lager(1, false, false);
    q.Lager(4, false, false);
    LadeInTabellen(q);
    g_Knotenergebnis[2].verformung[1] = 0.25;
    plattform.meldungen.clear();
    EXPECT_EQ(LoeseDualLinearisiert(nullptr), 0);
    EXPECT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(U(2), 0.25);
}

} // namespace
