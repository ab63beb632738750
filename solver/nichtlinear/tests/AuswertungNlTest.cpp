// The evaluation of a solved load case in the deformed state: stresses at
// element points and nodes, point values, the finite-element load case and
// its edge jumps take the nonlinear formulas while GeometrischNichtlinear is
// set, and the dual ones while DualesProblem is set too.
#include "Auswertung.h"
#include "Dateinamen.h"
#include "NichtlineareFormeln.h"
#include "NlTestumgebung.h"
#include "Rechteckformeln.h"

#include <random>

namespace {

using AuswertungNlTest = NlTest;

const double k_SigmaE1 = 1.1 * 105.0 / k_MuE1;

void WerteAusOhneDateien()
{
    BerechneSchnittgroessen();
    MittleKnotenspannungen();
    BerechneFeLastfall();
    BerechneKantenspruenge();
}

TEST_F(AuswertungNlTest, StreckungE1)
{
    LadeE1();
    GeometrischNichtlinear = 1;
    ASSERT_TRUE(DeformierterZustand());
    WerteAusOhneDateien();
    const Elementspannungssatz& s = g_Elementspannung[1];
    EXPECT_NEAR(s.mitte[WSxx], 119.3197098961, 1e-9);
    EXPECT_NEAR(s.mitte[WSxx], k_SigmaE1, 1e-11);
    EXPECT_NEAR(s.mitte[WSyy], 0.0, 1e-11);
    EXPECT_NEAR(s.mitte[WSxy], 0.0, 1e-11);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(s.ecke[WSxx][k], k_SigmaE1, 1e-11);
        EXPECT_NEAR(s.viertel[WSxx][k], k_SigmaE1, 1e-11);
        EXPECT_NEAR(g_Kantenmittenspannung[1].wert[WSxx][k], k_SigmaE1, 1e-11);
        EXPECT_NEAR(g_Knotenergebnis[k].Sxx, k_SigmaE1, 1e-11);
        EXPECT_NEAR(g_Knotenergebnis[k].Syy, 0.0, 1e-11);
        EXPECT_NEAR(g_Knotenergebnis[k].S1, k_SigmaE1, 1e-11);
    }
    const Elementresiduensatz& r = g_Elementresiduen[1];
    EXPECT_NEAR(r.residuum[1], 0.0, 1e-11);
    EXPECT_NEAR(r.residuum[2], 0.0, 1e-11);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_NEAR(r.randkraft_x[2][k], 11.55, 1e-11);
        EXPECT_NEAR(r.randkraft_x[4][k], -11.55, 1e-11);
        EXPECT_NEAR(r.randkraft_x[1][k], 0.0, 1e-11);
        EXPECT_NEAR(r.randkraft_x[3][k], 0.0, 1e-11);
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(r.randkraft_y[j][k], 0.0, 1e-11);
    }
    EXPECT_NEAR(r.resultierende[2][1], 11.55, 1e-11);
    EXPECT_NEAR(r.resultierende[6][1], 0.0, 1e-11);
    EXPECT_NEAR(r.resultierende[6][2], 0.0, 1e-11);
    // the line forces reach the outer edges
    double summe = 0.0;
    for (int i = 1; i <= g_Info.AnzAussenkanten; ++i)
        summe += std::fabs(g_Aussenkantensprung[i].resultierende[1]);
    EXPECT_NEAR(summe, 2 * 11.55, 1e-10);

    // without the flag: the linear stresses of the same displacements
    GeometrischNichtlinear = 0;
    EXPECT_NEAR(BerechneSpannungSxx(1, 1.0, 0.5), 1000.0 / 0.91 * (0.1 + 0.3 * (k_MuE1 - 1.0)), 1e-10);
    // DualesProblem alone changes nothing
    DualesProblem = 1;
    BerechneFeLastfall();
    EXPECT_NEAR(g_Elementresiduen[1].randkraft_x[2][1], 0.1 * BerechneSpannungSxx(1, 2.0, 0.0), 1e-12);
}

TEST_F(AuswertungNlTest, PunktwertAusDenDateien)
{
    CPositionsbau p = EinzelelementF1();
    p.elemente[1].nue = 0.3;
    p.Schreibe(Position());
    Bytes knoten3;
    for (int k = 1; k <= 4; ++k) {
        Knotenergebnissatz r;
        r.verformung[1] = 0.1 * p.knoten[k].x;
        r.verformung[2] = (k_MuE1 - 1.0) * p.knoten[k].y;
        CBinaerSchreiber s(knoten3);
        CFeldSchreiber f{s};
        Knotenergebnissatz::Felder(f, r);
    }
    ASSERT_TRUE(SchreibeDateiAtomar(Dateipfad(Position(), Datei::Knoten3LF, 1), knoten3));
    GeometrischNichtlinear = 1;
    BerechnePunktwert(Position(), 1.3, 0.4);
    ASSERT_EQ(Punktelement, 1);
    EXPECT_NEAR(PunktUx, 0.13, 1e-14);
    EXPECT_NEAR(PunktSxx, k_SigmaE1, 1e-11);
    EXPECT_NEAR(PunktSyy, 0.0, 1e-11);
    EXPECT_NEAR(PunktSxy, 0.0, 1e-11);
}

// While DualesProblem is set, the load case comes from the dual formulas:
// with zero primal displacements they are the linear ones of the dual field.
TEST_F(AuswertungNlTest, DualerLastfall)
{
    std::mt19937 zufall(12);
    std::uniform_real_distribution<double> w(-0.01, 0.01);
    CPositionsbau p = CPositionsbau::Rechtecknetz(2, 2, 4.0, 2.0, 1000.0, 0.25, 0.1);
    LadeInTabellen(p);
    SetzeZustand([&](double, double, double& u, double& v) {
        u = w(zufall);
        v = w(zufall);
    });
    BerechneFeLastfall();
    std::vector<Elementresiduensatz> linear(g_Elementresiduen + 1, g_Elementresiduen + 5);

    GeometrischNichtlinear = 1;
    DualesProblem = 1;
    PrimaleVerschiebungen.assign(2 * 9 + 1, 0.0);
    BerechneFeLastfall();
    for (int e = 1; e <= 4; ++e) {
        const Elementresiduensatz& r = g_Elementresiduen[e];
        const Elementresiduensatz& l = linear[static_cast<std::size_t>(e - 1)];
        EXPECT_NEAR(r.residuum[1], l.residuum[1], 1e-12) << e;
        EXPECT_NEAR(r.residuum[2], l.residuum[2], 1e-12) << e;
        for (int j = 1; j <= 4; ++j)
            for (int k = 1; k <= 2; ++k) {
                EXPECT_NEAR(r.randkraft_x[j][k], l.randkraft_x[j][k], 1e-12) << e;
                EXPECT_NEAR(r.randkraft_y[j][k], l.randkraft_y[j][k], 1e-12) << e;
            }
    }

    // a deformed primal state changes them; without DualesProblem the
    // residuals are those of the deformed state itself
    for (std::size_t d = 1; d < PrimaleVerschiebungen.size(); ++d)
        PrimaleVerschiebungen[d] = 10.0 * w(zufall);
    BerechneFeLastfall();
    EXPECT_GT(std::fabs(g_Elementresiduen[1].randkraft_x[2][1] - linear[0].randkraft_x[2][1]), 1e-6);
    DualesProblem = 0;
    BerechneFeLastfall();
    EXPECT_EQ(g_Elementresiduen[3].residuum[1], BerechneElementresiduumXNl(3));
    EXPECT_EQ(BerechneElementresiduumX(3), BerechneElementresiduumXNl(3));
    EXPECT_EQ(BerechneRandkraftY(2, 0, 1, 1.0, 1.0), BerechneRandkraftYNl(2, 0, 1, 1.0, 1.0));
}

} // namespace
