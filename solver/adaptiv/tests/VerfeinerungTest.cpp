// Refinement of marked elements: new nodes, sons, hanging nodes, closure,
// node limit, supports and prescribed displacements of new nodes, and a bar
// computed on two levels.
#include "AdaptivTestlauf.h"
#include "Adaptivumgebung.h"
#include "Kodierung.h"
#include "Knotenraster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

struct SHaengend {
    std::uint32_t knoten, element, seite;
    bool operator==(const SHaengend&) const = default;
};

std::vector<SHaengend> Haengende(const Adaptionsstufe& s)
{
    const IrrKnotenliste& l = s.GibIrrKno();
    std::vector<SHaengend> h;
    for (std::uint32_t m = 0; m < l.GibAnzKnoten(); ++m)
        h.push_back({l.KnotenNr[m], l.ElementNr[m], l.ElemKantenNr[m]});
    return h;
}

std::vector<int> Ecken(const Adaptionsstufe& s, std::uint32_t element)
{
    const Elementsatz& g = s.Elem.at(element - 1)->Geo;
    return {g.knoten[1], g.knoten[2], g.knoten[3], g.knoten[4]};
}

class VerfeinerungTest : public AdaptivTest {
protected:
    // 3 x 3 unit squares, nodes and elements row by row from the lower left;
    // held statically determinate, no load.
    CPositionsbau Netz3x3() const
    {
        CPositionsbau p = CPositionsbau::Rechtecknetz(3, 3, 3.0, 3.0, 1000.0, 0.25, 0.1);
        p.Lager(1, true, true);
        p.Lager(4, false, true);
        p.Lastfall(1);
        return p;
    }
};

TEST_F(VerfeinerungTest, MittelelementEines3x3Netzes)
{
    CAdaptivTestlauf lauf(Netz3x3(), Position());
    ASSERT_TRUE(lauf.Starte());
    EXPECT_EQ(lauf.Markiere(0, {5}), 1);
    ASSERT_EQ(lauf.Verfeinere(0), 5u);

    const double orte[5][2] = {{1.5, 1}, {2, 1.5}, {1.5, 2}, {1, 1.5}, {1.5, 1.5}};
    for (std::uint32_t n = 17; n <= 21; ++n) {
        EXPECT_EQ(lauf.KnotenNr(n).Geo.x, orte[n - 17][0]) << n;
        EXPECT_EQ(lauf.KnotenNr(n).Geo.y, orte[n - 17][1]) << n;
        EXPECT_EQ(lauf.KnotenNr(n).Geo.nknoten, static_cast<int>(n));
        EXPECT_EQ(lauf.KnotenNr(n).GibVStufeNr(), 1);
    }
    const Adaptionsstufe& s = lauf.Stufe(1);
    EXPECT_EQ(s.GibAnzKnoten(), 21u);
    EXPECT_EQ(s.GibAnzElemente(), 12u);
    EXPECT_EQ(Ecken(s, 5), (std::vector<int>{6, 17, 21, 20}));
    EXPECT_EQ(Ecken(s, 6), (std::vector<int>{17, 7, 18, 21}));
    EXPECT_EQ(Ecken(s, 7), (std::vector<int>{21, 18, 11, 19}));
    EXPECT_EQ(Ecken(s, 8), (std::vector<int>{20, 21, 19, 10}));
    // the unrefined elements keep their place around the sons
    EXPECT_EQ(Ecken(s, 4), (std::vector<int>{5, 6, 10, 9}));
    EXPECT_EQ(Ecken(s, 9), (std::vector<int>{7, 8, 12, 11}));
    EXPECT_EQ(Haengende(s), (std::vector<SHaengend>{{17, 2, 3}, {20, 4, 2}, {18, 9, 4}, {19, 11, 1}}));
    EXPECT_EQ(Groesse("IrrKno.bin"), 44);

    ASSERT_TRUE(lauf.Rechne());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(VerfeinerungTest, AnzahlenNachMarkierung)
{
    const struct {
        std::vector<int> markiert;
        std::uint32_t neu, elemente, haengend;
        long irrKno;
    } faelle[] = {
        {{5}, 5, 12, 4, 44},
        // the midpoint of the shared side is created once
        {{4, 5}, 9, 15, 5, 54},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 33, 36, 0, 4},
    };
    for (const auto& f : faelle) {
        Zuruecksetzen();
        CTempVerzeichnis ort;
        const std::string pos = ort.Pfad() + "ZOZEVAVP/";
        CAdaptivTestlauf lauf(Netz3x3(), pos);
        ASSERT_TRUE(lauf.Starte());
        EXPECT_EQ(lauf.Markiere(0, f.markiert), static_cast<int>(f.markiert.size()));
        EXPECT_EQ(lauf.Verfeinere(0), f.neu) << f.markiert.size();
        EXPECT_EQ(lauf.Stufe(1).GibAnzKnoten(), 16 + f.neu);
        EXPECT_EQ(lauf.Stufe(1).GibAnzElemente(), f.elemente);
        EXPECT_EQ(lauf.Stufe(1).GibIrrKno().GibAnzKnoten(), f.haengend);
        struct stat st {};
        ASSERT_EQ(stat((pos + "IrrKno.bin").c_str(), &st), 0);
        EXPECT_EQ(st.st_size, f.irrKno);
        EXPECT_TRUE(lauf.Rechne()) << f.markiert.size();
    }
}

TEST_F(VerfeinerungTest, HuelleMarkiertGroebereNachbarn)
{
    CAdaptivTestlauf lauf(Netz3x3(), Position());
    ASSERT_TRUE(lauf.Starte());
    lauf.Markiere(0, {5});
    ASSERT_EQ(lauf.Verfeinere(0), 5u);
    ASSERT_TRUE(lauf.Rechne());
    ASSERT_TRUE(lauf.LeseStufe(1));

    // Element 5 of level 1 (lower left son of the centre) borders the
    // coarser elements 2 and 4, which the closure marks.
    EXPECT_EQ(lauf.Markiere(1, {5}), 3);
    const Adaptionsstufe& s1 = lauf.Stufe(1);
    for (std::uint32_t i = 1; i <= 12; ++i)
        EXPECT_EQ(s1.Elem[i - 1]->GibAnzVerf(), i == 2 || i == 4 || i == 5 ? 1 : 0) << i;

    ASSERT_EQ(lauf.Verfeinere(1), 13u);
    const Adaptionsstufe& s2 = lauf.Stufe(2);
    EXPECT_EQ(s2.GibAnzKnoten(), 34u);
    EXPECT_EQ(s2.GibAnzElemente(), 21u);
    const auto h = Haengende(s2);
    EXPECT_EQ(h.size(), 10u);
    EXPECT_EQ(Groesse("IrrKno.bin"), 104);
    auto haengt = [&](std::uint32_t knoten) {
        return std::any_of(h.begin(), h.end(), [&](const SHaengend& x) { return x.knoten == knoten; });
    };
    EXPECT_FALSE(haengt(20));
    EXPECT_NE(std::find(h.begin(), h.end(), SHaengend{18, 18, 4}), h.end());
    ASSERT_TRUE(lauf.Rechne());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(VerfeinerungTest, KnotengrenzeBeendetOhneNeueStufe)
{
    // 1 x 1498 strip: 2998 nodes. Refining element 749 ([0,1] x [748,749])
    // needs five nodes; two fit. Held along its left side, so that the
    // slender strip is no near-singular system for the solver.
    CPositionsbau p = CPositionsbau::Rechtecknetz(1, 1498, 1.0, 1498.0, 1000.0, 0.25, 0.1);
    for (int k = 1; k <= p.AnzKnoten(); k += 2)
        p.Lager(k, true, true);
    p.Lastfall(1);
    CAdaptivTestlauf lauf(p, Position());
    ASSERT_TRUE(lauf.Starte());
    ASSERT_EQ(lauf.Stufe(0).GibAnzKnoten(), 2998u);
    lauf.Markiere(0, {749});
    EXPECT_EQ(lauf.Verfeinere(0), 0u);
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Es können nicht mehr als 3000 Knoten angelegt werden!"});
    EXPECT_EQ(lauf.KnotenNr(2999).Geo.x, 0.5);
    EXPECT_EQ(lauf.KnotenNr(2999).Geo.y, 748.0);
    EXPECT_EQ(lauf.KnotenNr(3000).Geo.x, 1.0);
    EXPECT_EQ(lauf.KnotenNr(3000).Geo.y, 748.5);
    EXPECT_EQ(lauf.AnzStufen(), 1u);
    EXPECT_EQ(lauf.AnzKnoten(), 2998u);
    // the position keeps the mesh of level 0
    EXPECT_EQ(Groesse("KNOTEN1"), 2998 * 32);
}

TEST_F(VerfeinerungTest, SetzungWirdAufNeueRandknotenGemittelt)
{
    // 2 x 1 elements, side 1 of both rigidly supported; node 2 settles
    // (0.001, 0), node 3 (0.001, -0.002).
    CPositionsbau p = CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 1000.0, 0.25, 0.1);
    for (int e = 1; e <= 2; ++e)
        p.elemente[e].bcond[1] = LagerStarr;
    for (int k = 1; k <= 3; ++k)
        p.Lager(k, true, true);
    p.Verschiebung(1, 2, 0.001, 0.0);
    p.Verschiebung(1, 3, 0.001, -0.002);
    CAdaptivTestlauf lauf(p, Position());
    ASSERT_TRUE(lauf.Starte());
    lauf.Markiere(0, {2});
    ASSERT_EQ(lauf.Verfeinere(0), 5u);

    const Knoten& k7 = lauf.KnotenNr(7);
    EXPECT_EQ(k7.Geo.x, 1.5);
    EXPECT_EQ(k7.Geo.y, 0.0);
    EXPECT_EQ(k7.Geo.rb[1], 1);
    EXPECT_EQ(k7.Geo.rb[2], 1);
    EXPECT_NEAR(k7.lc.verformung[1], 0.001, 1e-15);
    EXPECT_NEAR(k7.lc.verformung[2], -0.001, 1e-15);
    EXPECT_NEAR(k7.pp.verformung[1], 0.001, 1e-15);
    EXPECT_NEAR(k7.pp.verformung[2], -0.001, 1e-15);
    EXPECT_EQ(Haengende(lauf.Stufe(1)), (std::vector<SHaengend>{{10, 1, 2}}));

    ASSERT_TRUE(lauf.Rechne());
    EXPECT_NEAR(g_Knotenergebnis[7].verformung[1], 0.001, 1e-15);
    EXPECT_NEAR(g_Knotenergebnis[7].verformung[2], -0.001, 1e-15);
}

TEST_F(VerfeinerungTest, LagerUndVorgabenNeuerKnotenNachSeitenart)
{
    // One 2 x 2 element: bottom roller (holds v), right roller (holds u), top
    // rigid, left free (corners 1, 2, 4, 3 counter-clockwise). Prescribed:
    // node 2 (0.002, -0.002), node 4 (0.004, 0).
    CPositionsbau p = CPositionsbau::Rechtecknetz(1, 1, 2.0, 2.0, 1000.0, 0.25, 0.1);
    p.elemente[1].bcond[1] = LagerRolle;
    p.elemente[1].bcond[2] = LagerRolle;
    p.elemente[1].bcond[3] = LagerStarr;
    p.elemente[1].bcond[4] = LagerFrei;
    p.Lager(1, false, true);
    p.Lager(2, true, true);
    p.Lager(3, true, true);
    p.Lager(4, true, true);
    p.Verschiebung(1, 2, 0.002, -0.002);
    p.Verschiebung(1, 4, 0.004, 0.0);
    p.Knotenlast(1, 1, 3.0, 0.0);
    CAdaptivTestlauf lauf(p, Position());
    ASSERT_TRUE(lauf.Starte());
    const double u1 = lauf.KnotenNr(1).pp.verformung[1];
    lauf.Markiere(0, {1});
    ASSERT_EQ(lauf.Verfeinere(0), 5u);

    const struct {
        std::uint32_t knoten;
        int rbx, rby;
        double vx, vy;      // prescribed
        double ux, uy;      // interpolated
    } faelle[] = {
        {5, 0, 1, 0.0, -0.001, (u1 + 0.002) / 2, -0.001},  // bottom (1, 0)
        {6, 1, 0, 0.003, 0.0, 0.003, -0.001},              // right (2, 1)
        {7, 1, 1, 0.002, 0.0, 0.002, 0.0},                 // top (1, 2)
        {8, 0, 0, 0.0, 0.0, u1 / 2, 0.0},                  // left (0, 1)
        {9, 0, 0, 0.0, 0.0, (u1 + 0.006) / 4, -0.0005},     // centre
    };
    for (const auto& f : faelle) {
        const Knoten& k = lauf.KnotenNr(f.knoten);
        EXPECT_EQ(k.Geo.rb[1], f.rbx) << f.knoten;
        EXPECT_EQ(k.Geo.rb[2], f.rby) << f.knoten;
        EXPECT_NEAR(k.lc.verformung[1], f.vx, 1e-15) << f.knoten;
        EXPECT_NEAR(k.lc.verformung[2], f.vy, 1e-15) << f.knoten;
        EXPECT_NEAR(k.pp.verformung[1], f.ux, 1e-15) << f.knoten;
        EXPECT_NEAR(k.pp.verformung[2], f.uy, 1e-15) << f.knoten;
        // new nodes carry no load and no reaction
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(k.lc.knotenlast[c], 0.0);
            EXPECT_EQ(k.lc.lagerkraft[c], 0.0);
        }
    }
    ASSERT_TRUE(lauf.Rechne());
}

// A bar of 4 unit squares under px = 1 (E 1000, nu 0, t 1), held in x on the
// left: u = (4x - x^2/2) / 1000. The elements 2 to 4 are refined by the
// criterion "xi" with the indicators of the Johnson-Hansbo estimator.
class Stabprobe : public VerfeinerungTest {
protected:
    static CPositionsbau Stab()
    {
        CPositionsbau p = CPositionsbau::Rechtecknetz(4, 1, 4.0, 1.0, 1000.0, 0.0, 1.0);
        for (int e = 1; e <= 4; ++e) {
            p.elemente[e].bcond[1] = LagerFrei;
            p.elemente[e].bcond[3] = LagerFrei;
            p.Flaechenlast(1, e, 1.0, 0.0);
        }
        p.elemente[1].bcond[4] = LagerRolle;
        p.elemente[4].bcond[2] = LagerFrei;
        p.Lager(1, true, true);
        p.Lager(6, true, false);
        return p;
    }
    static double U(double x) { return (4.0 * x - x * x / 2.0) / 1000.0; }
};

TEST_F(Stabprobe, ZweiStufen)
{
    CAdaptivTestlauf lauf(Stab(), Position());
    ASSERT_TRUE(lauf.Starte());
    EXPECT_NEAR(g_Lastsummen.vektor[0][1], 4.0, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[0][2], 0.0, 1e-12);

    const double jh1 = 0.000331646752982, jh2 = 0.000535293505963;
    lauf.SetzeIndikatoren(0, {jh1, jh2, jh2, jh2});
    Adaptionsstufe& s0 = lauf.Stufe(0);
    EXPECT_NEAR(s0.GibUENorm(), 0.021, 1e-12);  // = F u
    Adaptionsstufe::SetzeZulRelFehler(0.03);
    EXPECT_EQ(s0.MarkiereNachXsi(0.3), 1);
    EXPECT_NEAR(s0.Elem[0]->GibJHDaten()->GibXsiENorm(), 8.016288, 5e-7);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(s0.Elem[i]->GibJHDaten()->GibXsiENorm(), 10.184306, 5e-7);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s0.Elem[i]->GibAnzVerf(), i == 0 ? 0 : 1) << i;

    ASSERT_EQ(lauf.Verfeinere(0), 13u);
    Adaptionsstufe& s1 = lauf.Stufe(1);
    EXPECT_EQ(s1.GibAnzKnoten(), 23u);
    EXPECT_EQ(s1.GibAnzElemente(), 13u);
    EXPECT_EQ(Ecken(s1, 2), (std::vector<int>{2, 11, 15, 14}));
    EXPECT_EQ(Haengende(s1), (std::vector<SHaengend>{{14, 1, 2}}));
    const struct {
        const char* name;
        long groesse;
    } dateien[] = {{"IrrKno.bin", 14}, {"PARAMETER", 8},         {"KNOTEN1", 736},   {"KNOTEN2LF1", 1656},
                   {"ELEMENTE1", 9152}, {"ELEMENTE2LF1", 2808}, {"FEDER1", 552}};
    for (const auto& d : dateien)
        EXPECT_EQ(Groesse(d.name), d.groesse) << d.name;

    // the report block and the echo, byte for byte
    std::string info;
    s1.SchreibeStufenInfo(info, 1);
    EXPECT_NE(Utf8ZuCp1252(info).find("Anzahl irregul\xE4rer Knoten:     1\n"), std::string::npos);
    Bytes echo;
    ASSERT_TRUE(LeseDatei(Position() + "ECHO_G.POS", echo));
    const std::string text(echo.begin(), echo.end());
    EXPECT_NE(text.find("\n    2      2     11     15     14        1.000E+03   0.00       1.000\n"),
              std::string::npos);
    EXPECT_NE(text.find("LAGERE\nn  n  n  r  \n"), std::string::npos);

    ASSERT_TRUE(lauf.Rechne());
    EXPECT_TRUE(plattform.meldungen.empty());
    for (int i = 1; i <= 23; ++i) {
        EXPECT_NEAR(g_Knotenergebnis[i].verformung[1], U(g_Knoten[i].x), 1e-14) << i;
        EXPECT_NEAR(g_Knotenergebnis[i].verformung[2], 0.0, 1e-14) << i;
    }
    EXPECT_NEAR(g_Lastsummen.vektor[0][1], 4.0, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[0][2], 0.0, 1e-12);

    ASSERT_TRUE(lauf.LeseStufe(1));
    lauf.SetzeIndikatoren(1, {});
    EXPECT_NEAR(s1.GibUENorm(), 0.0211875, 1e-12);
}

} // namespace

// The position index finds exactly the node a walk through all nodes in
// order finds: the lowest number within the tolerance, also across cell
// borders, for points beside, between and far from the nodes.
TEST(Knotenraster, FindetWieDerDurchlaufDurchAlleKnoten)
{
    const double toleranz = 1e-5;
    std::vector<double> x, y;
    // Two nodes 6e-6 apart on either side of a cell border, the lower
    // number on the left; a grid of 0.5 mm (two nodes per cell, nodes on the
    // cell borders), nodes 4e-6 beside others (both within the tolerance of
    // a point between them), and a stretch near -2 m.
    x = {0.021 - 3e-6, 0.021 + 3e-6};
    y = {0.5, 0.5};
    for (int i = 0; i < 20; ++i)
        for (int k = 0; k < 20; ++k) {
            x.push_back(i * 0.5e-3);
            y.push_back(k * 0.5e-3);
        }
    for (int i = 0; i < 20; ++i) {
        x.push_back(i * 0.5e-3 + 4e-6);
        y.push_back(3e-3 - 4e-6);
        x.push_back(-2.0 + i * 1e-3);
        y.push_back(-2.0);
    }
    CKnotenraster raster(x.size());
    for (std::uint32_t j = 0; j < x.size(); ++j)
        ASSERT_TRUE(raster.Lege(j, x[j], y[j]));
    auto beide = [&](std::uint32_t j) { return j < 2; };
    EXPECT_EQ(raster.Finde(0.021, 0.5, beide), 0u);
    std::mt19937 zufall(3);
    std::uniform_int_distribution<std::size_t> knoten(0, x.size() - 1);
    std::uniform_real_distribution<double> versatz(-1.5e-5, 1.5e-5);
    int gefunden = 0;
    for (int fall = 0; fall < 4000; ++fall) {
        const std::size_t k = knoten(zufall);
        const double px = fall % 7 == 0 ? 5.0 + fall : x[k] + versatz(zufall);
        const double py = y[k] + versatz(zufall);
        auto passt = [&](std::uint32_t j) {
            return std::fabs(x[j] - px) < toleranz && std::fabs(y[j] - py) < toleranz;
        };
        std::uint32_t erwartet = CKnotenraster::Kein;
        for (std::uint32_t j = 0; j < x.size(); ++j)
            if (passt(j)) {
                erwartet = j;
                break;
            }
        ASSERT_EQ(raster.Finde(px, py, passt), erwartet) << px << " " << py;
        gefunden += erwartet != CKnotenraster::Kein;
    }
    EXPECT_GT(gefunden, 1000);
    // Positions that cannot be filed are refused (the caller then walks).
    EXPECT_FALSE(raster.Lege(0, std::nan(""), 0.0));
    EXPECT_FALSE(raster.Lege(0, 0.0, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(raster.Lege(0, 1e300, 0.0));
}
