// The load-case swap of the dual problem, the goal value of a solution, and
// the goal value by reciprocal work with fundamental solutions.
#include "Adaptivumgebung.h"
#include "AdaptivTestlauf.h"
#include "Auswertung.h"
#include "Dateinamen.h"
#include "Grundloesungen.h"
#include "Lastfalltausch.h"
#include "Laufzustand.h"
#include "Modell.h"
#include "Rechenlauf.h"
#include "Zieleinstellungen.h"
#include "Zielgroesse.h"
#include "Zielwert.h"
#include "ZielwertGrundloesung.h"

#include <cmath>
#include <map>
#include <sys/stat.h>

namespace {

// Checks, on a small plate in a directory of its own, that the user's load case can be replaced by
// the dual one and brought back unchanged, and that the goal value is right. The order is: write
// the model, run it, load tables and node objects, set the goal, set up the dual load case, run
// again, evaluate if wanted, then restore. Files, global tables and the node objects carry the
// same loads, so the tests compare more than one of them. Goal, switches and results are globals
// shared by the fixture's helpers and the solver code.
constexpr double k_EModul = 3e7, k_Nue = 0.25, k_Dicke = 0.3;

// The globals are reset before and after a test because they outlive it within the test program.
// The node objects are allocated once at full size, so the pointer handed out by Tausch() stays
// valid for the life of the fixture.
class LastfalltauschTest : public AdaptivTest {
protected:
    LastfalltauschTest() : kno(MaxKnotenobjekte)
    {
        ZielgroesseZuruecksetzen();
        ZieleinstellungenZuruecksetzen();
    }
    ~LastfalltauschTest() override
    {
        ZielgroesseZuruecksetzen();
        ZieleinstellungenZuruecksetzen();
    }

    SLastfalltausch Tausch() { return {Position(), 1, kno.data()}; }
    Bytes Datei(const std::string& name) const
    {
        Bytes b;
        // The one-byte mark keeps a missing file apart from an empty one, which a plain empty
        // result could not do. It cannot be mistaken for a real Gleichlast either, as that holds
        // two doubles, 16 bytes.
        if (!LeseDatei(Position() + name, b))
            b = {0xFF};  // marks a missing file
        return b;
    }
    std::map<std::string, Bytes> Lastfalldateien() const
    {
        std::map<std::string, Bytes> m;
        for (const char* n : {"KNOTEN2LF1", "ELEMENTE2LF1", "Gleichlast"})
            m[n] = Datei(n);
        return m;
    }
    // Solves whatever load case the files hold at the moment. The same call therefore serves as
    // primal run before the swap and as dual run after it.
    bool Rechne()
    {
        SBerechnungsoptionen o;
        o.verzeichnis = Position();
        CAufzeichnendeStatusanzeige status;
        return RechneLinear(o, status, nullptr);
    }
    // Model into the tables and the node objects.
    void LadeModell()
    {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // incomplete tables.
        ASSERT_EQ(LeseModell(Position(), 1), 1);
        for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
            // The tables count nodes from 1, the node objects from 0: node 24 is kno[23].
            kno[n - 1].Geo = g_Knoten[n];
            kno[n - 1].lc = g_Knotenlast[n];
        }
    }
    void Gleichlast(double px, double py)
    {
        Bytes b;
        CBinaerSchreiber s(b);
        s.F64(px);
        s.F64(py);
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "Gleichlast", b));
    }
    void Punktziel(int groesse, double x, double y)
    {
        // Art 0 is a goal at a point. Groesse picks the quantity: 0 Sxx, 1 Syy, 2 Sxy, 3 ux, 4 uy,
        // the order of the array in ReziprokeArbeitTest::Zielwert.
        g_Zielgroesse.Art = 0;
        g_Zielgroesse.Groesse = groesse;
        g_Zielgroesse.x = x;
        g_Zielgroesse.y = y;
    }

    std::vector<Knoten> kno;
};

// The plate 3 x 1.5 m held on its left side, ty = -40 kN/m along the top.
CPositionsbau Platte(int nx, int ny, bool kantenlast = true)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, 3.0, 1.5, k_EModul, k_Nue, k_Dicke);
    p.Lastfall(1);
    // Nodes run row by row from the bottom, nx + 1 to a row. For 6 x 3 elements the held ones are
    // 1, 8, 15 and 22.
    for (int j = 0; j <= ny; ++j)
        p.Lager(1 + j * (nx + 1), true, true);
    // The top row of elements, loaded on side 3: for 6 x 3 these are 13 to 18.
    if (kantenlast)
        for (int i = 0; i < nx; ++i)
            p.Kantenlast(1, (ny - 1) * nx + 1 + i, 3, 0.0, -40.0);
    return p;
}

// A load case with every kind of input.
CPositionsbau PlatteMitAllem()
{
    CPositionsbau p = Platte(6, 3);
    p.Knotenlast(1, 24, 5.0, -3.0);
    p.Flaechenlast(1, 8, 2.0, -1.0);
    p.Verschiebung(1, 8, 0.0, -0.001);  // node 8 (0, 0.5) is held
    return p;
}

TEST_F(LastfalltauschTest, NachDerStufeStehtDerLastfallWiederDa)
{
    CPositionsbau p = PlatteMitAllem();
    p.Schreibe(Position());
    Gleichlast(0.5, -2.0);
    ASSERT_TRUE(Rechne());
    // Taken after the run, not before, because KNOTEN2LF1 also holds the reactions. The restored
    // files must match this state byte for byte.
    const auto vorher = Lastfalldateien();
    LadeModell();
    Punktziel(0, 2.2, 0.9);

    ASSERT_TRUE(StelleDualesProblemAuf(Tausch()));
    EXPECT_EQ(DualerLauf, 1);
    EXPECT_EQ(Zielorientiert, 1);
    // the copies hold the user's load case
    EXPECT_EQ(Datei("ORG_KNOTEN2LF1"), vorher.at("KNOTEN2LF1"));
    EXPECT_EQ(Datei("ORG_ELEMENTE2LF1"), vorher.at("ELEMENTE2LF1"));
    EXPECT_EQ(Datei("ORG_Gleichlast"), vorher.at("Gleichlast"));
    // the dual load case: only the goal's node loads, no prescribed
    // displacement, no element load, a Gleichlast of zeros
    EXPECT_EQ(Datei("Gleichlast"), Bytes(16, 0));
    for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
        EXPECT_EQ(g_Knotenlast[n].verformung[2], 0.0);
        // The goal (2.2, 0.9) lies in element 11, which spans 2.0 to 2.5 by 0.5 to 1.0. Only its
        // four corner nodes may carry dual loads.
        const bool amZiel = g_Knoten[n].x >= 2.0 && g_Knoten[n].x <= 2.5 && g_Knoten[n].y >= 0.5 && g_Knoten[n].y <= 1.0;
        if (!amZiel) {
            EXPECT_EQ(g_Knotenlast[n].knotenlast[1], 0.0) << n;
        }
    }
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        EXPECT_EQ(g_Elementlast[e].flaechenlast[1], 0.0);
        EXPECT_EQ(g_Elementlast[e].kantenlast[3][2], 0.0);
    }
    // The dual nodal forces applied to the nodal values of a displacement field give the goal
    // quantity of that field, times the thickness. For u = x, v = 0 the strain exx is 1, so the
    // sum is 3e7 / 0.9375 * 0.3 = 9.6e6.
    double arbeit = 0.0;  // sxx of u = x: E/(1-nu^2) t
    for (int n = 1; n <= g_Info.AnzKnoten; ++n)
        arbeit += g_Knotenlast[n].knotenlast[1] * g_Knoten[n].x;
    EXPECT_NEAR(arbeit, k_EModul / (1 - k_Nue * k_Nue) * k_Dicke, 1e-6);

    ASSERT_TRUE(Rechne());
    ASSERT_TRUE(StelleBenutzerlastfallWiederHer(Tausch()));
    EXPECT_EQ(DualerLauf, 0);
    EXPECT_EQ(Lastfalldateien(), vorher);
    EXPECT_EQ(kno[23].lc.knotenlast[1], 5.0);  // node 24 in the node objects too
    ASSERT_TRUE(Rechne());
    // after the primal run: the same files but for the reactions
    auto nachher = Lastfalldateien();
    EXPECT_EQ(nachher.at("ELEMENTE2LF1"), vorher.at("ELEMENTE2LF1"));
    EXPECT_EQ(nachher.at("Gleichlast"), vorher.at("Gleichlast"));
    // LeseSaetze fills from index 1, so 28 records need 29 places and place 0 stays unused.
    std::vector<Knotenlastsatz> a(29), b(29);
    ASSERT_EQ(LeseSaetze(vorher.at("KNOTEN2LF1"), a.data(), 28), 28);
    ASSERT_EQ(LeseSaetze(nachher.at("KNOTEN2LF1"), b.data(), 28), 28);
    for (int n = 1; n <= 28; ++n)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(a[n].verformung[c], b[n].verformung[c]);
            EXPECT_EQ(a[n].knotenlast[c], b[n].knotenlast[c]);
            // The bound is absolute near zero and relative for large values: a reaction of 60 may
            // differ by 6.1e-8. Loads and prescribed displacements are input and must agree
            // exactly.
            EXPECT_NEAR(a[n].lagerkraft[c], b[n].lagerkraft[c], 1e-9 * (1 + std::fabs(a[n].lagerkraft[c])));
        }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(LastfalltauschTest, OhneGleichlastEntstehtKeine)
{
    Platte(6, 3).Schreibe(Position());
    ASSERT_TRUE(Rechne());
    LadeModell();
    Punktziel(4, 2.2, 0.9);
    ASSERT_TRUE(StelleDualesProblemAuf(Tausch()));
    EXPECT_EQ(Datei("Gleichlast"), Bytes{0xFF});
    // An empty copy records that the user had no Gleichlast. Restoring must then leave no such
    // file behind, rather than an empty one or one of zeros.
    EXPECT_EQ(Datei("ORG_Gleichlast"), Bytes{});
    ASSERT_TRUE(Rechne());
    ASSERT_TRUE(StelleBenutzerlastfallWiederHer(Tausch()));
    EXPECT_EQ(Datei("Gleichlast"), Bytes{0xFF});
}

TEST_F(LastfalltauschTest, OhneSicherungBleibtDerLastfallUnberuehrt)
{
    PlatteMitAllem().Schreibe(Position());
    Gleichlast(0.5, -2.0);
    ASSERT_TRUE(Rechne());
    const auto vorher = Lastfalldateien();
    LadeModell();
    Punktziel(0, 2.2, 0.9);
    // A directory under the name of the copy makes writing that file fail. The swap has to notice
    // this before it touches the load case, so files, tables and node objects are all compared
    // below.
    ASSERT_EQ(mkdir((Position() + "ORG_KNOTEN2LF1").c_str(), 0755), 0);
    EXPECT_FALSE(StelleDualesProblemAuf(Tausch()));
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Fehler: Die Sicherung des Lastfalls (Datei: "
                                                          "\"ORG_KNOTEN2LF1\") kann nicht gespeichert werden!\n"
                                                          "Der Lastfall bleibt unverändert; die Berechnung wird "
                                                          "abgebrochen."});
    EXPECT_EQ(Lastfalldateien(), vorher);
    EXPECT_EQ(DualerLauf, 0);
    EXPECT_EQ(g_Knotenlast[24].knotenlast[1], 5.0);
    EXPECT_EQ(kno[23].lc.knotenlast[1], 5.0);
    // a blocked copy of Gleichlast alike
    ASSERT_EQ(rmdir((Position() + "ORG_KNOTEN2LF1").c_str()), 0);
    ASSERT_EQ(mkdir((Position() + "ORG_Gleichlast").c_str(), 0755), 0);
    // With the first obstacle gone the copy of KNOTEN2LF1 succeeds, so the new message must name
    // the second file. It is read with back() since the first message is still in the list.
    EXPECT_FALSE(SichereLastfall(Tausch()));
    EXPECT_NE(plattform.meldungen.back().text.find("\"ORG_Gleichlast\""), std::string::npos);
    EXPECT_EQ(Lastfalldateien(), vorher);
}

TEST_F(LastfalltauschTest, FehlendeSicherungWirdGemeldet)
{
    PlatteMitAllem().Schreibe(Position());
    ASSERT_TRUE(Rechne());
    LadeModell();
    Punktziel(0, 2.2, 0.9);
    ASSERT_TRUE(StelleDualesProblemAuf(Tausch()));
    const auto dual = Lastfalldateien();
    // One of the copies is gone while the others are intact. Restoring must not put back just a
    // part: the files stay wholly dual, as a mixture of both load cases would be worse than
    // either. The mark of the dual run is cleared all the same.
    ASSERT_EQ(std::remove((Position() + "ORG_ELEMENTE2LF1").c_str()), 0);
    EXPECT_FALSE(StelleBenutzerlastfallWiederHer(Tausch()));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_NE(plattform.meldungen[0].text.find("\"ORG_ELEMENTE2LF1\") fehlt oder ist unvollständig"),
              std::string::npos);
    EXPECT_EQ(Lastfalldateien(), dual);
    EXPECT_EQ(DualerLauf, 0);
}

TEST_F(LastfalltauschTest, PunktAusserhalbStelltDenLastfallZurueck)
{
    PlatteMitAllem().Schreibe(Position());
    ASSERT_TRUE(Rechne());
    const auto vorher = Lastfalldateien();
    LadeModell();
    // The plate ends at x = 3, so no element contains this point and no dual load can be formed.
    // The failed call must itself leave the user's load case in files and tables, without a
    // separate restore.
    Punktziel(0, 4.0, 0.9);
    EXPECT_FALSE(StelleDualesProblemAuf(Tausch()));
    EXPECT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(Lastfalldateien(), vorher);
    EXPECT_EQ(DualerLauf, 0);
    EXPECT_EQ(g_Knotenlast[24].knotenlast[1], 5.0);
}

TEST_F(LastfalltauschTest, DualerLastfallAusGrundloesungen)
{
    PlatteMitAllem().Schreibe(Position());
    ASSERT_TRUE(Rechne());
    const auto vorher = Lastfalldateien();
    LadeModell();
    Punktziel(4, 2.2, 0.9);
    // Has to be set before the dual problem is set up, since it decides which dual load case is
    // written.
    MitGrundloesungen = 1;
    ASSERT_TRUE(StelleDualesProblemAuf(Tausch()));
    // held nodes: minus the kernel, in place of the user's settlement
    const Knotensatz& k8 = g_Knoten[8];
    // The influence function is the kernel plus the dual displacement and must vanish where the
    // plate is held, hence the minus sign. The user's settlement of -0.001 at node 8 must not get
    // into it.
    EXPECT_DOUBLE_EQ(g_Knotenlast[8].verformung[2], -BerechneGrundloesungU(2, 2, 2.2, 0.9, k8.x, k8.y));
    // A 6 x 3 mesh has 2 * (6 + 3) = 18 boundary sides, and as many boundary nodes, and 28 nodes
    // in all.
    EXPECT_EQ(Datei("RANDKRAEFTE").size(), 18u * 32);
    EXPECT_EQ(Datei("RECLAST").size(), 28u * 32);
    ASSERT_TRUE(Rechne());
    // the held node 8 is prescribed minus the kernel (the dual run's result)
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "Knoten3LF1", b));
    std::vector<Knotenergebnissatz> h(29);
    ASSERT_EQ(LeseSaetze(b, h.data(), 28), 28);
    EXPECT_DOUBLE_EQ(h[8].verformung[2], -BerechneGrundloesungU(2, 2, 2.2, 0.9, k8.x, k8.y));
    ASSERT_TRUE(BerechneZielwert(Position(), 1, 4, 2.2, 0.9));
    EXPECT_TRUE(std::isfinite(g_ZielwertGrundloesung));
    EXPECT_NE(g_ZielwertGrundloesung, 0.0);
    ASSERT_TRUE(StelleBenutzerlastfallWiederHer(Tausch()));
    EXPECT_EQ(Lastfalldateien(), vorher);
    EXPECT_TRUE(plattform.meldungen.empty());
}

// J of one goal on the plate of nx x ny elements, and the primal value
// there; the level done by hand.
struct SZielwert {
    double J = 0.0;
    double primal = 0.0;
};

// Runs the whole sequence for one goal and compares the value by reciprocal work with the primal
// one, or with itself on finer meshes.
class ReziprokeArbeitTest : public LastfalltauschTest {
protected:
    // EXPECT is used throughout because ASSERT needs a function returning void; after a failure
    // the sequence runs on. MitGrundloesungen stays set on return, so it is already 1 during the
    // primal run of a second call.
    SZielwert Zielwert(const CPositionsbau& p, int groesse, double x0, double y0)
    {
        p.Schreibe(Position());
        SZielwert w;
        EXPECT_TRUE(Rechne());
        // Must come before the dual run, which writes its own displacements over the primal
        // results in Knoten3LF1.
        BerechnePunktwert(Position(), x0, y0);
        const double primal[5] = {PunktSxx, PunktSyy, PunktSxy, PunktUx, PunktUy};
        w.primal = primal[groesse];
        LadeModell();
        Punktziel(groesse, x0, y0);
        MitGrundloesungen = 1;
        EXPECT_TRUE(StelleDualesProblemAuf(Tausch()));
        EXPECT_TRUE(Rechne());
        EXPECT_TRUE(BerechneZielwert(Position(), 1, groesse, x0, y0));
        w.J = g_ZielwertGrundloesung;
        EXPECT_TRUE(StelleBenutzerlastfallWiederHer(Tausch()));
        return w;
    }
};

TEST_F(ReziprokeArbeitTest, EinzelkraftLeistetArbeitAufDerEinflussfunktion)
{
    // the influence function of uy at (2.2, 0.9) at node 24 (3, 1.5)
    CPositionsbau p = Platte(6, 3, false);
    const int n = p.KnotenBei(3.0, 1.5);
    p.Knotenlast(1, n, 3.0, -7.0);
    const SZielwert w = Zielwert(p, 4, 2.2, 0.9);
    // g at the node: the dual run's displacement there (its results stay in
    // the files and the tables) plus the kernel
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "Knoten3LF1", b));
    std::vector<Knotenergebnissatz> h(29);
    ASSERT_EQ(LeseSaetze(b, h.data(), 28), 28);
    const double gx = h[n].verformung[1] + BerechneGrundloesungU(2, 1, 2.2, 0.9, 3.0, 1.5);
    const double gy = h[n].verformung[2] + BerechneGrundloesungU(2, 2, 2.2, 0.9, 3.0, 1.5);
    // Reciprocal work of a single force: its components times the influence function at its node.
    // This is the same arithmetic on the same numbers, so only rounding is allowed, whereas the
    // comparison with the primal value carries the error of the coarse mesh.
    EXPECT_NEAR(w.J, 3.0 * gx - 7.0 * gy, 1e-15);
    EXPECT_NEAR(w.J, w.primal, 0.05 * std::fabs(w.primal));

    // no load: 0
    EXPECT_EQ(Zielwert(Platte(6, 3, false), 4, 2.2, 0.9).J, 0.0);
    // a force at the node at the goal point: 0
    CPositionsbau q = Platte(6, 3, false);
    // The loaded node is the goal point itself, where a fundamental solution of plane elasticity
    // is singular. The expected result is exactly 0, not an infinite or undefined number.
    q.Knotenlast(1, q.KnotenBei(2.0, 1.0), 4.0, 4.0);
    EXPECT_EQ(Zielwert(q, 4, 2.0, 1.0).J, 0.0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ReziprokeArbeitTest, KonvergenzUnterVerfeinerung)
{
    struct SFall {
        int groesse;
        double x0, y0;
        double kleinsterQuotient, groessterQuotient;
    };
    // The bounds enclose 4, the ratio for an error that falls with the square of the element size;
    // the displacement is given more room downwards than the shear stress.
    for (const SFall& f : {SFall{4, 2.2, 0.9, 3.0, 4.5}, SFall{2, 1.1, 0.6, 3.5, 4.5}}) {
        std::vector<SZielwert> w;
        for (int k = 1; k <= 8; k *= 2)
            w.push_back(Zielwert(Platte(6 * k, 3 * k), f.groesse, f.x0, f.y0));
        for (std::size_t i = 2; i < w.size(); ++i) {
            // If halving the elements quarters the error, errors e, e/4, e/16 give the differences
            // 3e/4 and 3e/16 and so the quotient 4. No exact solution is needed for this. Four
            // meshes yield two quotients.
            const double q = (w[i - 1].J - w[i - 2].J) / (w[i].J - w[i - 1].J);
            EXPECT_GE(q, f.kleinsterQuotient) << f.groesse << " " << i;
            EXPECT_LE(q, f.groessterQuotient) << f.groesse << " " << i;
        }
        if (f.groesse == 4) {
            EXPECT_NEAR(w.back().J, w.back().primal, 1e-4 * std::fabs(w.back().primal));
        }
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ReziprokeArbeitTest, Flaechenlast)
{
    // an area load on every element of a fine mesh: J near the primal value
    CPositionsbau p = Platte(24, 12, false);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 1.0, -10.0);
    const SZielwert w = Zielwert(p, 4, 2.2, 0.9);
    EXPECT_NEAR(w.J, w.primal, 2e-3 * std::fabs(w.primal));
    // sxy at (1.1, 0.6): successive differences shrink by about 4
    std::vector<double> J;
    for (int k : {1, 2, 4}) {
        CPositionsbau q = Platte(6 * k, 3 * k, false);
        for (int e = 1; e <= q.AnzElemente(); ++e)
            q.Flaechenlast(1, e, 1.0, -10.0);
        J.push_back(Zielwert(q, 2, 1.1, 0.6).J);
    }
    const double quotient = (J[1] - J[0]) / (J[2] - J[1]);
    EXPECT_GE(quotient, 3.5);
    EXPECT_LE(quotient, 4.5);
}

TEST_F(LastfalltauschTest, ZielwertEinmalJeLoesung)
{
    // uy at an inner point, at a node, on a common side; an integral goal
    CPositionsbau p = Platte(6, 3);
    p.Schreibe(Position());
    ASSERT_TRUE(Rechne());
    // BestimmeZielwert takes no arguments: it finds the results through this global directory and
    // the goal through g_Zielgroesse.
    g_Positionsverzeichnis = Position();
    Punktziel(4, 2.2, 0.9);
    ZielwertVergessen();
    BestimmeZielwert();
    BerechnePunktwert(Position(), 2.2, 0.9);
    EXPECT_DOUBLE_EQ(Zielwert, PunktUy);
    // once per solution: another load changes nothing until it is forgotten
    const double erster = Zielwert;
    p.Kantenlast(1, 14, 3, 0.0, -80.0);
    p.Schreibe(Position());
    ASSERT_TRUE(Rechne());
    BestimmeZielwert();
    EXPECT_EQ(Zielwert, erster);
    ZielwertVergessen();
    BestimmeZielwert();
    EXPECT_NE(Zielwert, erster);

    // at node (2, 1): its averaged stress
    Punktziel(0, 2.0, 1.0);
    ZielwertVergessen();
    BestimmeZielwert();
    // Stresses jump between elements, so at a node the averaged value of the node table is
    // expected instead of that of one element.
    EXPECT_EQ(Zielwert, g_Knotenergebnis[p.KnotenBei(2.0, 1.0)].Sxx);
    // on the common side x = 2 of elements 10 and 11: element 11's value
    Punktziel(0, 2.0, 0.8);
    ZielwertVergessen();
    BestimmeZielwert();
    // Arguments are local to the element: element 11 starts at (2.0, 0.5), so the point has x = 0
    // and y = 0.3 there. In element 10, which starts at x = 1.5, the same point has x = 0.5.
    EXPECT_EQ(Zielwert, BerechneSpannungen(11, 0.0, 0.8 - 0.5).Sxx);
    // Makes sure the two elements really differ here; otherwise the line above could not tell
    // which one was chosen.
    EXPECT_GT(std::fabs(Zielwert - BerechneSpannungen(10, 0.5, 0.8 - 0.5).Sxx), 1e-6 * std::fabs(Zielwert));
    // outside the plate: unchanged
    Punktziel(0, 5.0, 0.8);
    ZielwertVergessen();
    const double vorher = Zielwert;
    BestimmeZielwert();
    EXPECT_EQ(Zielwert, vorher);
    g_Zielgroesse.Art = 1;
    ZielwertVergessen();
    BestimmeZielwert();
    EXPECT_EQ(Zielwert, 1.0);
    // with fundamental solutions the value by reciprocal work
    g_Zielgroesse.Art = 0;
    MitGrundloesungen = 1;
    // Set by hand without any run, so the expected value can only come from this variable.
    g_ZielwertGrundloesung = -0.25;
    ZielwertVergessen();
    BestimmeZielwert();
    EXPECT_EQ(Zielwert, -0.25);
    // an estimate forgets the value of the last solution
    g_ZielwertGrundloesung = 0.5;
    Adaptionsstufe stufe(kno.data(), 0, 0, 1);
    // No ZielwertVergessen() here on purpose of the check: if the estimate did not forget the
    // value, BestimmeZielwert would leave the -0.25 from above.
    stufe.SchaetzeFehler();
    BestimmeZielwert();
    EXPECT_EQ(Zielwert, 0.5);
    // The directory is global and the fixture does not reset it; otherwise later tests would
    // inherit the one of this test.
    g_Positionsverzeichnis = "H:/";
}

TEST_F(LastfalltauschTest, ModellMitDenVerschiebungenDerKnotenobjekte)
{
    Platte(6, 3).Schreibe(Position());
    for (int n = 1; n <= 28; ++n) {
        // No run has taken place, so these displacements exist in the node objects alone. Node 5
        // must show 0.005 in the result table and node 28 must show -0.056.
        kno[n - 1].pp.verformung[1] = 0.001 * n;
        kno[n - 1].pp.verformung[2] = -0.002 * n;
    }
    ASSERT_TRUE(LeseModellNeu(Tausch()));
    EXPECT_EQ(g_Info.AnzKnoten, 28);
    EXPECT_EQ(g_Knotenergebnis[5].verformung[1], 0.005);
    EXPECT_EQ(g_Knotenergebnis[28].verformung[2], -0.056);
    // The solution displacements must go to the results only, not to the prescribed displacements
    // of the load case.
    EXPECT_EQ(g_Knotenlast[1].verformung[1], 0.0);
    // Without the directory there is no model to read, and the call has to report that by
    // returning false.
    LoescheBaum(Position());
    EXPECT_FALSE(LeseModellNeu(Tausch()));
}

} // namespace
