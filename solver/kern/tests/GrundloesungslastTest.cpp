// The dual load case of a point value from fundamental solutions: the node
// forces of the boundary line forces balance the unit force at the goal point
// (or nothing, for a stress), the records of RANDKRAEFTE and RECLAST, held
// edges and nodes, edge tables of the current mesh, refusals.
#include "Dateinamen.h"
#include "Grundloesungen.h"
#include "Grundloesungslast.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Netze.h"
#include "Berechnungsstart.h"
#include "Rechenlauf.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"
#include "Topologie.h"

#include <cmath>
#include <sys/stat.h>

namespace {

// Each test gets its own position directory before the kernel writes into it. The destructor
// empties the global g_IrrKno, because one test loads a mesh with hanging nodes and the next test
// must not inherit them.
class GrundloesungslastTest : public SolverTest {
protected:
    GrundloesungslastTest() { ErzeugeVerzeichnis(Position()); }
    ~GrundloesungslastTest() override { g_IrrKno.Leere(); }
    // Returns the length in bytes, or -1 when stat fails, so a file that was not written is told
    // apart from an empty one.
    long Groesse(const std::string& name) const
    {
        struct stat st {};
        if (stat((Position() + name).c_str(), &st) != 0)
            return -1;
        return static_cast<long>(st.st_size);
    }
    // Reads RANDKRAEFTE as records of 32 bytes, the four doubles tx[1], tx[2], ty[1] and ty[2].
    // They are stored from index 1, so rk[e] belongs to outer edge e and the vector has one
    // element more than there are edges. Without the file the vector is empty and has not even
    // index 0.
    std::vector<Randkraftsatz> Randkraefte() const
    {
        Bytes b;
        std::vector<Randkraftsatz> rk;
        if (!LeseDatei(Position() + "RANDKRAEFTE", b))
            return rk;
        rk.resize(b.size() / 32 + 1);
        LeseSaetze(b, rk.data(), static_cast<int>(b.size() / 32));
        return rk;
    }
};

// The free plate 3 x 1.5 m of 6 x 3 elements.
CPositionsbau Platte(int nx = 6, int ny = 3)
{
    // With the default arguments the elements measure 0.5 x 0.5 m. That gives 7 * 4 = 28 nodes and
    // 2 * (6 + 3) = 18 outer edges, the counts behind the file sizes expected below.
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, 3.0, 1.5, 3e7, 0.25, 0.3);
    p.Lastfall(1);
    return p;
}

// The source point lies strictly inside an element (x between 2.0 and 2.5, y between 0.5 and 1.0),
// so its distance to the nodes and to the outline is never zero and the kernels stay finite.
constexpr double X0 = 2.2, Y0 = 0.9;

// The resultant of the node forces; groesste is the largest single component by amount and serves
// as the scale for relative tolerances.
struct SSummen {
    double fx = 0.0, fy = 0.0, moment = 0.0, groesste = 0.0;
};

// Sums the loads in g_Knotenlast over nodes 1 to nk, so the kernel must have filled that table
// before.
SSummen Knotenkraefte(int nk)
{
    SSummen s;
    for (int n = 1; n <= nk; ++n) {
        const double fx = g_Knotenlast[n].knotenlast[1];
        const double fy = g_Knotenlast[n].knotenlast[2];
        s.fx += fx;
        s.fy += fy;
        // The moment is taken about the source point, where the unit force has no lever arm. It
        // must therefore vanish for the displacements too, not only for the stresses.
        s.moment += (g_Knoten[n].x - X0) * fy - (g_Knoten[n].y - Y0) * fx;
        s.groesste = std::max({s.groesste, std::fabs(fx), std::fabs(fy)});
    }
    return s;
}

TEST_F(GrundloesungslastTest, KnotenkraefteHaltenDerEinheitslastDasGleichgewicht)
{
    const CPositionsbau p = Platte();
    for (int groesse = 0; groesse <= 4; ++groesse) {
        // Loading the mesh again in each pass puts fresh node tables in place of the loads of the
        // previous quantity.
        LadeInTabellen(p);
        ASSERT_TRUE(SchreibeGrundloesungslast(Position(), groesse, X0, Y0)) << groesse;
        const SSummen s = Knotenkraefte(p.AnzKnoten());
        if (groesse >= 3) {
            // minus the line forces of U_i. around the source: the unit force i
            EXPECT_NEAR(s.fx, groesse == 3 ? 1.0 : 0.0, 1e-9);
            EXPECT_NEAR(s.fy, groesse == 4 ? 1.0 : 0.0, 1e-9);
            EXPECT_NEAR(s.moment, 0.0, 1e-9);
        } else {
            // the field of a stress is self-balanced
            EXPECT_GT(s.groesste, 0.01);
            EXPECT_NEAR(s.fx, 0.0, 1e-8 * s.groesste) << groesse;
            EXPECT_NEAR(s.fy, 0.0, 1e-8 * s.groesste) << groesse;
            EXPECT_NEAR(s.moment, 0.0, 1e-8 * s.groesste) << groesse;
        }
        // a free plate has no prescribed displacement
        for (int n = 1; n <= p.AnzKnoten(); ++n)
            EXPECT_TRUE(g_Knotenlast[n].verformung[1] == 0.0 && g_Knotenlast[n].verformung[2] == 0.0);
        // One record of 32 bytes for each of the 18 outer edges, then one of 32 and one of 72
        // bytes for each of the 28 nodes.
        EXPECT_EQ(Groesse("RANDKRAEFTE"), 18 * 32);
        EXPECT_EQ(Groesse("RECLAST"), 28 * 32);
        EXPECT_EQ(Groesse("KNOTEN2LF1"), 28 * 72);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Rebuilds the edge records and the node forces independently from the line force kernel and
// compares them with g_Aussenkanten order, KNOTEN2LF1 and RECLAST.
TEST_F(GrundloesungslastTest, SaetzeUndKnotenkraefteJederKante)
{
    const CPositionsbau p = Platte();
    LadeInTabellen(p);
    const int groesse = 2;
    ASSERT_TRUE(SchreibeGrundloesungslast(Position(), groesse, X0, Y0));
    const SGrundloesungsziel z = GrundloesungszielAus(groesse);
    const std::vector<Randkraftsatz> rk = Randkraefte();
    ASSERT_EQ(static_cast<int>(rk.size()) - 1, g_Info.AnzAussenkanten);
    // node forces from the edges, recomputed edge by edge
    std::vector<double> F(2 * p.AnzKnoten() + 1, 0.0);
    for (int e = 1; e <= g_Info.AnzAussenkanten; ++e) {
        const Kantensatz& k = g_Aussenkanten[e];
        const Knotensatz& a = g_Knoten[k.knoten[1]];
        const Knotensatz& b = g_Knoten[k.knoten[2]];
        // The side number within the adjoining element tells the direction of the edge: in this
        // rectangular mesh sides 1 and 3 are horizontal, 2 and 4 vertical. The kernel needs it as
        // well.
        const int s = k.kante[1];
        const bool waagerecht = s == 1 || s == 3;
        // L is a signed difference. The assertion below thus also checks that the first node of an
        // edge is its left or lower end, on which the parameter xi relies.
        const double L = waagerecht ? b.x - a.x : b.y - a.y;
        ASSERT_GT(L, 0.0);
        for (int c = 1; c <= 2; ++c) {
            // The line force at xi between 0 and 1 along the edge, with the sign of the kernel
            // reversed.
            auto tau = [&](double xi) {
                return -Linienkraftkern(z, c, X0, Y0, waagerecht ? a.x + xi * L : a.x,
                                        waagerecht ? a.y : a.y + xi * L, s);
            };
            const double* feld = c == 1 ? rk[e].tx : rk[e].ty;
            // The record holds the point values at the two ends, while the node forces come from
            // integrating the kernel itself and not from a straight line between these values.
            EXPECT_DOUBLE_EQ(feld[1], tau(0.0));
            EXPECT_DOUBLE_EQ(feld[2], tau(1.0));
            double integral = 0.0, fb = 0.0;
            // Eight Gauss points with weights scaled to L. The part weighted with xi goes to the
            // second node and the rest to the first: a constant force t on L = 0.5 gives integral
            // 0.5 t and fb 0.25 t, so 0.25 t at each end.
            for (int q = 1; q <= 8; ++q) {
                integral += BerechneGaussgewicht8(q, L) * tau(BerechneGausspunkt8(q, 1.0));
                fb += BerechneGaussgewicht8(q, L) * tau(BerechneGausspunkt8(q, 1.0)) * BerechneGausspunkt8(q, 1.0);
            }
            // Component c of node n sits at 2n - 2 + c, so node 3 uses 5 and 6. The values are
            // added up because each outline node here ends two edges.
            F[2 * k.knoten[1] - 2 + c] += integral - fb;
            F[2 * k.knoten[2] - 2 + c] += fb;
        }
    }
    Bytes knoten, reclast;
    ASSERT_TRUE(LeseDatei(Position() + "KNOTEN2LF1", knoten));
    ASSERT_TRUE(LeseDatei(Position() + "RECLAST", reclast));
    std::vector<Knotenlastsatz> kl(p.AnzKnoten() + 1);
    ASSERT_EQ(LeseSaetze(knoten, kl.data(), p.AnzKnoten()), p.AnzKnoten());
    CBinaerLeser r(reclast);
    for (int n = 1; n <= p.AnzKnoten(); ++n) {
        EXPECT_NEAR(kl[n].knotenlast[1], F[2 * n - 1], 1e-12 * (1 + std::fabs(F[2 * n - 1]))) << n;
        EXPECT_NEAR(kl[n].knotenlast[2], F[2 * n], 1e-12 * (1 + std::fabs(F[2 * n]))) << n;
        // A RECLAST record is four doubles: the load in x and y, then the prescribed displacement
        // in x and y. The reader moves forward with each call, so the order of these four lines is
        // the order in the file. Equality is exact, as both files carry the same numbers.
        EXPECT_EQ(r.F64(), kl[n].knotenlast[1]);
        EXPECT_EQ(r.F64(), kl[n].knotenlast[2]);
        EXPECT_EQ(r.F64(), kl[n].verformung[1]);
        EXPECT_EQ(r.F64(), kl[n].verformung[2]);
    }
}

// Holds the left side fully and one bottom node in y only, to tell apart edges held at both ends,
// which carry no line force, and edges held at one end, which keep it.
TEST_F(GrundloesungslastTest, GehalteneSeite)
{
    CPositionsbau p = Platte();
    for (int j = 0; j <= 3; ++j)
        p.Lager(p.KnotenBei(0.0, 0.5 * j), true, true);
    // one more node held in y only, at the bottom
    const int unten = p.KnotenBei(1.5, 0.0);
    p.Lager(unten, false, true);
    LadeInTabellen(p);
    const int groesse = 4;
    ASSERT_TRUE(SchreibeGrundloesungslast(Position(), groesse, X0, Y0));
    const std::vector<Randkraftsatz> rk = Randkraefte();
    // 18 edges and the unused index 0.
    ASSERT_EQ(rk.size(), 19u);
    int links = 0;
    for (int e = 1; e <= g_Info.AnzAussenkanten; ++e) {
        const Kantensatz& k = g_Aussenkanten[e];
        const Knotensatz& a = g_Knoten[k.knoten[1]];
        const Knotensatz& b = g_Knoten[k.knoten[2]];
        // Both ends must lie on x = 0. The two left corners also end a horizontal edge, which has
        // a free second end and is not counted here.
        if (a.x == 0.0 && b.x == 0.0) {
            ++links;
            for (int i = 1; i <= 2; ++i)
                EXPECT_TRUE(rk[e].tx[i] == 0.0 && rk[e].ty[i] == 0.0) << e;
        } else if (a.rb[2] == 1 && b.rb[2] == 1) {
            // Guards the mesh setup: the bottom node at x = 1.5 is no neighbour of a held corner,
            // so no further edge may be held in y at both ends.
            ADD_FAILURE() << "keine weitere Kante ist an beiden Enden gehalten";
        } else {
            // one end held or none: the full line force in both directions
            EXPECT_NE(rk[e].ty[1], 0.0);
            EXPECT_NE(rk[e].ty[2], 0.0);
        }
    }
    EXPECT_EQ(links, 3);
    // held nodes: minus the fundamental displacement in the held directions
    for (int n = 1; n <= p.AnzKnoten(); ++n) {
        for (int c = 1; c <= 2; ++c) {
            // Quantity 4 is the displacement in y, hence source direction 2. Component c is
            // prescribed only where that component itself is held; a free one must be exactly 0.
            const double soll = g_Knoten[n].rb[c] == 1
                                    ? -BerechneGrundloesungU(2, c, X0, Y0, g_Knoten[n].x, g_Knoten[n].y)
                                    : 0.0;
            EXPECT_EQ(g_Knotenlast[n].verformung[c], soll) << n << " " << c;
        }
    }
    // Shows that the node held in one direction really received a value there and none in the
    // other.
    EXPECT_NE(g_Knotenlast[unten].verformung[2], 0.0);
    EXPECT_EQ(g_Knotenlast[unten].verformung[1], 0.0);
}

// Quantities outside 0 to 4 are no error: the call succeeds and writes files of full length filled
// with zeros. 7 tests this above the range and -1 below it.
TEST_F(GrundloesungslastTest, UnbekannteGroesseGibtNullen)
{
    const CPositionsbau p = Platte();
    LadeInTabellen(p);
    for (int n = 1; n <= p.AnzKnoten(); ++n)
        g_Knotenlast[n].knotenlast[1] = 5.0;  // the user's loads do not stay
    ASSERT_TRUE(SchreibeGrundloesungslast(Position(), 7, X0, Y0));
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 18 * 32);
    EXPECT_EQ(Groesse("RECLAST"), 28 * 32);
    for (const Randkraftsatz& r : Randkraefte())
        EXPECT_TRUE(r.tx[1] == 0 && r.tx[2] == 0 && r.ty[1] == 0 && r.ty[2] == 0);
    for (int n = 1; n <= p.AnzKnoten(); ++n)
        EXPECT_EQ(g_Knotenlast[n].knotenlast[1], 0.0);
    ASSERT_TRUE(SchreibeRandkraefte(Position(), -1, X0, Y0));
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 18 * 32);
}

TEST_F(GrundloesungslastTest, KantentabelleDesNetzesInDenTabellen)
{
    // Edge tables left from a larger mesh, and none at all: both give the
    // records of the mesh in the tables.
    LadeInTabellen(Platte(12, 6));
    // The mesh of 12 x 6 elements has 2 * (12 + 6) = 36 outer edges. The next mesh has 18, so an
    // edge table that was kept would show at once in the file size.
    ASSERT_TRUE(SchreibeRandkraefte(Position(), 3, X0, Y0));
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 36 * 32);
    LadeInTabellen(Platte());
    ASSERT_TRUE(SchreibeRandkraefte(Position(), 3, X0, Y0));
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 18 * 32);
    // Now no edge table is left, so the writer has to build it from the elements.
    TabellenZuruecksetzen();
    LadeInTabellen(Platte());
    ASSERT_TRUE(SchreibeRandkraefte(Position(), 3, X0, Y0));
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 18 * 32);
    // no other table than the edge tables changes
    for (int n = 1; n <= g_Info.AnzKnoten; ++n)
        EXPECT_EQ(g_Knotenlast[n].knotenlast[1], 0.0);

    // Squares that touch only at corners: more outer edges than nodes.
    CPositionsbau schach;
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i)
            schach.NeuerKnoten(i, j);
    // Node numbers run along x first. The two squares share only n(1, 1) = 5, so none of their 8
    // sides is an inner edge.
    const auto n = [](int i, int j) { return 1 + i + 3 * j; };
    schach.NeuesElement(n(0, 0), n(1, 0), n(1, 1), n(0, 1), 3e7, 0.25, 0.3);
    schach.NeuesElement(n(1, 1), n(2, 1), n(2, 2), n(1, 2), 3e7, 0.25, 0.3);
    schach.Lastfall(1);
    LadeInTabellen(schach);
    ASSERT_TRUE(SchreibeGrundloesungslast(Position(), 3, 0.5, 0.5));
    EXPECT_EQ(g_Info.AnzAussenkanten, 8);
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 8 * 32);
    // Nodes 3 and 7 belong to no element but still get a record, as RECLAST has one for each node
    // of the tables.
    EXPECT_EQ(Groesse("RECLAST"), 9 * 32);

    // hanging nodes: their sides are in no outer edge, the outline is
    LadeInTabellen(NetzMitHaengendenKnotenAufAllenSeiten());
    ASSERT_TRUE(SchreibeRandkraefte(Position(), 0, 3.0, 2.5));
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 12 * 32);
}

// A goal point is singular where a kernel would be evaluated at distance zero: on the outline,
// because of the line forces, and at a held node, because of its prescribed displacement.
TEST_F(GrundloesungslastTest, SingulaereZielpunkte)
{
    CPositionsbau p = Platte();
    const int gehalten = p.KnotenBei(1.0, 0.5);  // an inner node held
    p.Lager(gehalten, true, false);
    LadeInTabellen(p);
    EXPECT_FALSE(GrundloesungSingulaer(X0, Y0));
    // No kernel is evaluated at a free inner node, so the goal may coincide with one.
    EXPECT_FALSE(GrundloesungSingulaer(0.5, 0.5));  // inner node, free
    EXPECT_TRUE(GrundloesungSingulaer(1.0, 0.5));   // held node
    // The point lies between the nodes at y = 0.5 and 1.0, so the whole side counts and not just
    // its nodes.
    EXPECT_TRUE(GrundloesungSingulaer(3.0, 0.9));   // on the right side
    EXPECT_TRUE(GrundloesungSingulaer(0.7, 1.5));   // on the top
    EXPECT_TRUE(GrundloesungSingulaer(0.0, 0.0));   // a corner
    EXPECT_FALSE(GrundloesungSingulaer(3.5, 0.9));  // outside, not on the outline

    // at the held node the kernel is not finite: message, nothing written
    const std::string knoten = Position() + "KNOTEN2LF1";
    // Writes the position first, so there is a KNOTEN2LF1 whose bytes can be compared after the
    // refusal.
    p.Schreibe(Position());
    Bytes vorher;
    ASSERT_TRUE(LeseDatei(knoten, vorher));
    EXPECT_FALSE(SchreibeGrundloesungslast(Position(), 3, 1.0, 0.5));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_NE(plattform.meldungen[0].text.find("keine gültige Zahl"), std::string::npos);
    Bytes nachher;
    ASSERT_TRUE(LeseDatei(knoten, nachher));
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(Groesse("RECLAST"), -1);
    EXPECT_EQ(Groesse("RANDKRAEFTE"), -1);
    // a corner is the end of two outer edges
    EXPECT_FALSE(SchreibeRandkraefte(Position(), 3, 0.0, 0.0));
    // The messages are not cleared in between, so the second refusal brings the count to 2.
    EXPECT_EQ(plattform.meldungen.size(), 2u);
    EXPECT_EQ(Groesse("RANDKRAEFTE"), -1);
}

TEST_F(GrundloesungslastTest, NichtSchreibbarLaesstAllesStehen)
{
    const CPositionsbau p = Platte();
    p.Schreibe(Position());
    LadeInTabellen(p);
    // A directory that bears the file's name makes saving RECLAST fail. The other two files must
    // then stay as they were: KNOTEN2LF1 unchanged and RANDKRAEFTE absent.
    ASSERT_EQ(mkdir((Position() + "RECLAST").c_str(), 0755), 0);
    Bytes vorher;
    ASSERT_TRUE(LeseDatei(Position() + "KNOTEN2LF1", vorher));
    EXPECT_FALSE(SchreibeGrundloesungslast(Position(), 3, X0, Y0));
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{"Fehler: Datei: \"RECLAST\" kann nicht gespeichert werden!"});
    Bytes nachher;
    ASSERT_TRUE(LeseDatei(Position() + "KNOTEN2LF1", nachher));
    EXPECT_EQ(nachher, vorher);
    EXPECT_EQ(Groesse("RANDKRAEFTE"), -1);
}

TEST_F(GrundloesungslastTest, HilfsschritteDerLast)
{
    const CPositionsbau p = Platte();
    LadeInTabellen(p);
    // Three different fields of node 3 are set to show what LoescheKnotenlasten clears: the load
    // and the prescribed displacement go, the support force stays.
    g_Knotenlast[3].knotenlast[2] = 4.0;
    g_Knotenlast[3].verformung[1] = 0.01;
    g_Knotenlast[3].lagerkraft[1] = 2.0;
    ASSERT_TRUE(LoescheKnotenlasten(Position()));
    EXPECT_EQ(g_Knotenlast[3].knotenlast[2], 0.0);
    EXPECT_EQ(g_Knotenlast[3].verformung[1], 0.0);
    EXPECT_EQ(g_Knotenlast[3].lagerkraft[1], 2.0);
    EXPECT_EQ(Groesse("KNOTEN2LF1"), 28 * 72);
    g_Knotenlast[5].knotenlast[1] = 1.5;
    ASSERT_TRUE(SchreibeReclast(Position()));
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "RECLAST", b));
    ASSERT_EQ(b.size(), 28u * 32);
    // The record of node 5 starts after four others, at byte 4 * 32 = 128, and its first double is
    // the load in x.
    CBinaerLeser l(b.data() + 4 * 32, 32);
    EXPECT_EQ(l.F64(), 1.5);

    BildeKantenlisten();
    // Without inner edges beforehand, the zeros after the deletion would prove nothing.
    ASSERT_GT(g_Info.AnzInnenkanten, 0);
    LoescheKantenlisten();
    EXPECT_EQ(g_Info.AnzInnenkanten, 0);
    EXPECT_EQ(g_Info.AnzAussenkanten, 0);
    EXPECT_EQ(g_Aussenkanten[1].element[1], 0);
    EXPECT_EQ(g_Innenkanten[1].element[1], 0);
}

TEST_F(GrundloesungslastTest, RecoveryInEinemEinfachenLauf)
{
    CPositionsbau p = Platte();
    for (int j = 0; j <= 3; ++j)
        p.Lager(p.KnotenBei(0.0, 0.5 * j), true, true);
    for (int i = 0; i < 6; ++i)
        p.Kantenlast(1, 13 + i, 3, 0.0, -40.0);
    p.Schreibe(Position());
    SBerechnungsoptionen o;
    o.verzeichnis = Position();
    CAufzeichnendeStatusanzeige status;
    // The run without a RECOVERY file supplies the reference result for the comparison below.
    ASSERT_TRUE(StarteBerechnung(o, status, nullptr));
    Bytes ohne;
    ASSERT_TRUE(LeseDatei(Position() + "Knoten3LF1", ohne));

    // stale files of another mesh or goal are removed by a run
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "RECLAST", std::string(64, 'x')));
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "RANDKRAEFTE", std::string(64, 'x')));
    ASSERT_TRUE(StarteBerechnung(o, status, nullptr));
    EXPECT_EQ(Groesse("RANDKRAEFTE"), -1);
    EXPECT_EQ(Groesse("RECLAST"), -1);

    // RECOVERY is 24 bytes: x and y of the goal as doubles, then the quantity and one more
    // integer. That integer starts at 5, so the 0 read later can only come from the run.
    Bytes b;
    CBinaerSchreiber s(b);
    s.F64(X0);
    s.F64(Y0);
    s.I32(4);
    s.I32(5);
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "RECOVERY", b));
    ASSERT_TRUE(StarteBerechnung(o, status, nullptr));
    EXPECT_EQ(MitRecovery, 1);
    EXPECT_EQ(Groesse("RANDKRAEFTE"), 18 * 32);
    // A simple run writes the edge records only, not the node loads of the dual case.
    EXPECT_EQ(Groesse("RECLAST"), -1);
    Bytes recovery;
    ASSERT_TRUE(LeseDatei(Position() + "RECOVERY", recovery));
    // The last integer starts at byte 8 + 8 + 4 = 20.
    CBinaerLeser l(recovery.data() + 20, 4);
    EXPECT_EQ(l.I32(), 0);
    Bytes mit;
    ASSERT_TRUE(LeseDatei(Position() + "Knoten3LF1", mit));
    // Byte for byte the same result: the goal must not influence the primal solution.
    EXPECT_EQ(mit, ohne);
    // its records are those of the goal uy at the point, the left side held
    const std::vector<Randkraftsatz> rk = Randkraefte();
    for (int e = 1; e <= 18; ++e) {
        const Kantensatz& k = g_Aussenkanten[e];
        const Knotensatz& a = g_Knoten[k.knoten[1]];
        // Only the first end of each edge is compared, so the kernel is taken at node a. Edges
        // held in y at both ends, those of the left side, have 0.
        const double soll = a.rb[2] == 1 && g_Knoten[k.knoten[2]].rb[2] == 1
                                ? 0.0
                                : -BerechneGrundloesungT(2, 2, X0, Y0, a.x, a.y, k.kante[1]);
        EXPECT_DOUBLE_EQ(rk[e].ty[1], soll) << e;
    }

    // a point at a node of the free outline stops the run
    Bytes singulaer;
    CBinaerSchreiber s2(singulaer);
    s2.F64(1.0);
    s2.F64(1.5);
    s2.I32(4);
    s2.I32(0);
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "RECOVERY", singulaer));
    EXPECT_FALSE(StarteBerechnung(o, status, nullptr));
    EXPECT_EQ(status.status.back(), "Die Berechnung wurde abgebrochen!");
    // The previous run left this file behind, so the aborted one must have removed it.
    EXPECT_EQ(Groesse("RANDKRAEFTE"), -1);
}

} // namespace
