// A plate meshed and supported by the geometry core, saved as the model
// files, and computed by the solver kernel from those files. The expected
// numbers are exact solutions: uniform tension of a plate on rollers, and
// the symmetry and equilibrium of a plate with a hole.
#include "Geometrietest.h"

#include "Lagerung.h"
#include "Laufzustand.h"
#include "Modelldateien.h"
#include "Rechenlauf.h"
#include "Regelnetz.h"
#include "Tabellen.h"

#include <cmath>

namespace {

constexpr const char* k_Erfolg = "Berechnung wurde erfolgreich beendet.";

class EndeZuEndeTest : public GeometrieTest {
protected:
    EndeZuEndeTest() { SolverkernZuruecksetzen(Ruecksetzung::Alles); }
    ~EndeZuEndeTest() override { SolverkernZuruecksetzen(Ruecksetzung::Alles); }

    // The element whose centre lies at (x, y) in the geometry tables.
    static int ElementBei(double x, double y)
    {
        for (int e = 1; e <= geo::AnzElemente; ++e) {
            const auto& k = geo::Elementtabelle[e].knoten;
            double xm = 0.0, ym = 0.0;
            for (int j = 1; j <= 4; ++j) {
                xm += 0.25 * geo::Knotentabelle[k[j]].x;
                ym += 0.25 * geo::Knotentabelle[k[j]].y;
            }
            if (std::fabs(xm - x) < 1e-9 && std::fabs(ym - y) < 1e-9)
                return e;
        }
        return 0;
    }

    // Load case 1 with edge loads tx on side 2 of the given elements,
    // written beside the model by the test-position writer.
    void Kantenlasten(const std::vector<int>& elemente, double tx)
    {
        CPositionsbau p;
        p.knoten.resize(static_cast<std::size_t>(geo::AnzKnoten) + 1);
        p.federn.resize(p.knoten.size());
        p.elemente.resize(static_cast<std::size_t>(geo::AnzElemente) + 1);
        p.schreibeParameter = p.schreibeKnoten = p.schreibeElemente = p.schreibeFedern = false;
        p.Lastfall(1);
        for (int e : elemente)
            p.Kantenlast(1, e, 2, tx, 0.0);
        p.Schreibe(geo::Positionsverzeichnis);
    }

    std::string Rechne()
    {
        SBerechnungsoptionen o;
        o.verzeichnis = geo::Positionsverzeichnis;
        o.lastfall = 1;
        o.elementart = 1;
        RechneLinear(o, status, nullptr);
        return status.status.empty() ? std::string() : status.status.back();
    }

    // Solver results at the node of the geometry tables at (x, y).
    static const Knotenergebnissatz& Ergebnis(double x, double y)
    {
        return g_Knotenergebnis[KnotenBei(x, y)];
    }

    CAufzeichnendeStatusanzeige status;
};

} // namespace

// 4 x 2 elements of 1 m, rollers on the left and the bottom, 600 kN/m pulling
// on the right side: uniform stress 600 / 0.2 = 3000 kN/m², u = 3000 / 3e7 x,
// v = -0.16 u / x y.
TEST_F(EndeZuEndeTest, EinachsigerZugAufRollen)
{
    ASSERT_EQ(Netz(4, 2), 1);
    for (int j = 0; j < 2; ++j)
        SetzeLager(LinieZwischen(0, j, 0, j + 1), geo::CodeRolle);
    for (int i = 0; i < 4; ++i)
        SetzeLager(LinieZwischen(i, 0, i + 1, 0), geo::CodeRolle);
    ASSERT_EQ(geo::SchreibeModelldateien(), 1);
    ASSERT_EQ(ElementBei(3.5, 0.5), 4);
    ASSERT_EQ(ElementBei(3.5, 1.5), 8);
    Kantenlasten({4, 8}, 600.0);

    ASSERT_EQ(Rechne(), k_Erfolg);
    EXPECT_TRUE(plattform.meldungen.empty());
    ASSERT_EQ(g_Info.AnzKnoten, 15);
    for (int k = 1; k <= 15; ++k) {
        const double x = geo::Knotentabelle[k].x;
        const double y = geo::Knotentabelle[k].y;
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[1], 1e-4 * x, 1e-15) << k;
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[2], -1.6e-5 * y, 1e-15) << k;
    }
    ASSERT_EQ(KnotenBei(0, 1), 4);
    ASSERT_EQ(KnotenBei(0, 2), 12);
    EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -300.0, 1e-8);
    EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -600.0, 1e-8);
    EXPECT_NEAR(g_Knotenlast[12].lagerkraft[1], -300.0, 1e-8);
    for (int e = 1; e <= 8; ++e) {
        EXPECT_NEAR(g_Elementspannung[e].mitte[WSxx], 3000.0, 1e-8) << e;
        EXPECT_NEAR(g_Elementspannung[e].mitte[WSyy], 0.0, 1e-8) << e;
        EXPECT_NEAR(g_Elementspannung[e].mitte[WSxy], 0.0, 1e-8) << e;
    }
    EXPECT_NEAR(g_Lastsummen.vektor[0][1], 1200.0, 1e-8);
    EXPECT_NEAR(g_Lastsummen.vektor[0][2], 0.0, 1e-8);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -1200.0, 1e-8);
    EXPECT_NEAR(g_Lastsummen.vektor[1][2], 0.0, 1e-8);
}

// The supports of the 2 x 1 example reach the solver as it accepts them:
// no spring on a held direction.
TEST_F(EndeZuEndeTest, FedernNurInFreienRichtungen)
{
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    SetzeLager(LinieZwischen(0, 0, 0, 2), geo::CodeStarr);
    SetzeLager(LinieZwischen(0, 0, 1.5, 0), geo::CodeFrei);
    SetzeLager(LinieZwischen(1.5, 0, 3, 0), geo::CodeFrei);
    SetzeLager(LinieZwischen(3, 0, 3, 2), geo::CodeRolle);
    SetzeLager(LinieZwischen(0, 2, 1.5, 2), geo::CodeElastisch, 5000.0f);
    SetzeLager(LinieZwischen(1.5, 2, 3, 2), geo::CodeElastisch, 5000.0f);
    ASSERT_EQ(geo::SchreibeModelldateien(), 1);
    Kantenlasten({2}, 100.0);
    ASSERT_EQ(Rechne(), k_Erfolg);
    EXPECT_TRUE(plattform.meldungen.empty());
    // the springs carry their share: the vertical reactions balance
    double summeY = 0.0;
    for (int k = 1; k <= 6; ++k)
        summeY += g_Knotenlast[k].lagerkraft[2];
    EXPECT_NEAR(summeY, 0.0, 1e-8);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -200.0, 1e-8);
}

// 5 x 3 elements of 1 m without element 8 (hole x 2..3, y 1..2), the left
// side fixed, 300 kN/m on the right side.
TEST_F(EndeZuEndeTest, ScheibeMitLoch)
{
    auto baue = [&](bool loch) {
        GeometrieUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Position(loch ? "LOCH" : "VOLL");
        EXPECT_EQ(Netz(5, 3), 1);
        if (loch)
            geo::LoescheElement(8);
        for (int j = 0; j < 3; ++j)
            SetzeLager(LinieZwischen(0, j, 0, j + 1), geo::CodeStarr);
        EXPECT_EQ(geo::SchreibeModelldateien(), 1);
        Kantenlasten({ElementBei(4.5, 0.5), ElementBei(4.5, 1.5), ElementBei(4.5, 2.5)}, 300.0);
        TabellenZuruecksetzen();
        EXPECT_EQ(Rechne(), k_Erfolg);
    };
    baue(false);
    const double uVoll = Ergebnis(5, 1).verformung[1];
    baue(true);
    ASSERT_EQ(geo::AnzElemente, 14);
    EXPECT_TRUE(plattform.meldungen.empty());

    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -900.0, 1e-7);
    EXPECT_NEAR(g_Lastsummen.vektor[1][2], 0.0, 1e-7);
    double rx = 0.0, ry = 0.0;
    for (int k = 1; k <= geo::AnzKnoten; ++k) {
        rx += g_Knotenlast[k].lagerkraft[1];
        ry += g_Knotenlast[k].lagerkraft[2];
    }
    EXPECT_NEAR(rx, -900.0, 1e-7);
    EXPECT_NEAR(ry, 0.0, 1e-7);
    // mirror symmetry about y = 1.5: u even, v odd
    for (int k = 1; k <= geo::AnzKnoten; ++k) {
        const double x = geo::Knotentabelle[k].x;
        const double y = geo::Knotentabelle[k].y;
        const int s = KnotenBei(x, 3.0 - y);
        ASSERT_GT(s, 0) << k;
        EXPECT_NEAR(g_Knotenergebnis[s].verformung[1], g_Knotenergebnis[k].verformung[1], 1e-12) << k;
        EXPECT_NEAR(g_Knotenergebnis[s].verformung[2], -g_Knotenergebnis[k].verformung[2], 1e-12) << k;
    }
    const double uLoch = Ergebnis(5, 1).verformung[1];
    EXPECT_GT(uLoch, uVoll);
    EXPECT_GT(uVoll, 0.0);
}
