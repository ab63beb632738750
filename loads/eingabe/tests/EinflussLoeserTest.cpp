// The definitions the load editor writes, as the solver sees them: the
// solver's reader of EINFLUSSPARAMETER and its own dual load give the node
// forces the load editor applied, and Betti's theorem holds between the
// tension case u_P of P (5 kN/m on the right side) and the dual solution G:
// the work of the dual load on u_P is the goal value of u_P (t x 50 per metre
// of section), and the work of P's loads on G is the same number.
#include "Lasttesthilfen.h"
#include "Loeserlauf.h"

#include "Einfluss.h"
#include "Einflussfunktionen.h"
#include "Speichern.h"

#include "Elementbaum.h"
#include "Laufzustand.h"
#include "Tabellen.h"
#include "Tabellenlader.h"
#include "Zielgroesse.h"

#include <functional>
#include <ostream>
#include <vector>

namespace {

struct SDefinition {
    const char* name;
    std::function<void()> wende;
    double zielwert;  // the goal quantity on u_P: the work of the dual load
};
void PrintTo(const SDefinition& d, std::ostream* os) { *os << d.name; }

class EinflussLoeserTest : public LastTest, public ::testing::WithParamInterface<SDefinition> {
protected:
    EinflussLoeserTest()
    {
        TabellenZuruecksetzen();
        LaufzustandZuruecksetzen();
        ZielgroesseZuruecksetzen();
    }
    ~EinflussLoeserTest() override
    {
        TabellenZuruecksetzen();
        LaufzustandZuruecksetzen();
        ZielgroesseZuruecksetzen();
    }

    // The solver on case 1 as stored; the displacements of nodes 1..15.
    std::vector<std::pair<double, double>> Rechne()
    {
        TabellenZuruecksetzen();
        LaufzustandZuruecksetzen();
        const std::vector<std::string> status = RechneLastfall1(Pos());
        EXPECT_FALSE(status.empty());
        if (!status.empty()) {
            EXPECT_EQ(status.back(), k_Rechenerfolg);
        }
        std::vector<std::pair<double, double>> u(16);
        for (int k = 1; k <= 15; ++k)
            u[k] = {g_Knotenergebnis[k].verformung[1], g_Knotenergebnis[k].verformung[2]};
        return u;
    }
};

TEST_P(EinflussLoeserTest, LoeserStimmtZuUndBettiGilt)
{
    const SDefinition& d = GetParam();
    SchreibePosition(PositionP());

    // u_P: the tension case, stored as case 1 and computed
    ASSERT_TRUE(Starte());
    last::Elementlasten[4].kantenlast[2][1] = 5.0;
    last::Elementlasten[8].kantenlast[2][1] = 5.0;
    SetzeNummer(1);
    ASSERT_EQ(last::SpeichereLastfall(), 1);
    const auto uP = Rechne();
    EXPECT_NEAR(uP[5].first, 0.2, 1e-12);

    // the definition on a fresh start, stored as case 1
    ASSERT_TRUE(Starte());
    last::ElementA = last::ElementB = 1.0;
    d.wende();
    std::vector<std::pair<double, double>> f(16);
    for (int k = 1; k <= 15; ++k)
        f[k] = {last::Knotenlasten[k].knotenlast[1], last::Knotenlasten[k].knotenlast[2]};
    double arbeit = 0;
    for (int k = 1; k <= 15; ++k)
        arbeit += f[k].first * uP[k].first + f[k].second * uP[k].second;
    EXPECT_NEAR(arbeit, d.zielwert, 1e-9);

    // the solver's own dual load of the file just written
    TabellenZuruecksetzen();
    LadeInTabellen(PositionP());
    Zielgroesse z;
    ASSERT_GE(z.LeseEinflussparameter(Pos()), 0);
    std::vector<Knoten> kno(MaxKnotenobjekte);
    for (int n = 1; n <= 15; ++n)
        kno[n - 1].Geo = g_Knoten[n];
    ASSERT_TRUE(z.BerechneDualeLast(kno.data()));
    for (int k = 1; k <= 15; ++k) {
        EXPECT_NEAR(kno[k - 1].lc.knotenlast[1], f[k].first, 1e-12) << k;
        EXPECT_NEAR(kno[k - 1].lc.knotenlast[2], f[k].second, 1e-12) << k;
    }

    // G: the dual case computed; P's loads (2.5, 5, 2.5 at nodes 5, 10, 15)
    // do the same work on G
    SetzeNummer(1);
    ASSERT_EQ(last::SpeichereLastfall(), 1);
    const auto G = Rechne();
    EXPECT_NEAR(2.5 * G[5].first + 5.0 * G[10].first + 2.5 * G[15].first, d.zielwert, 1e-9);
    EXPECT_TRUE(plattform.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Definitionen, EinflussLoeserTest,
    ::testing::Values(
        // sigma xx = 50 everywhere in u_P: t x 50 at a point, t x 50 x 2 along
        // a vertical section of height 2; sigma yy and sigma xy vanish
        SDefinition{"PunktSxx", [] { last::WendePunktwertAn(1, 0.5, 0.5, 0); }, 5.0},
        SDefinition{"PunktSyy", [] { last::WendePunktwertAn(6, 0.3, 0.8, 1); }, 0.0},
        SDefinition{"PunktSxy", [] { last::WendePunktwertAn(7, 0.5, 0.5, 2); }, 0.0},
        SDefinition{"SchnittSxx",
                    [] {
                        last::SucheSchnittElemente(1, 1, 2, 1);
                        last::WendeSchnittAn(last::SchnittElemente, 0, 0.5, 0.3, 1, 0, 1.5, 0.3);
                    },
                    10.0},
        SDefinition{"SchnittSyy",
                    [] {
                        last::SucheSchnittElemente(1, 1, 6, 0);
                        last::WendeSchnittAn(last::SchnittElemente, 2, 0.5, 0.4, 0, 0, 2.5, 1.4);
                    },
                    0.0},
        SDefinition{"KnotenSxx", [] { last::WendeKnotenpunktAn(8, 0); }, 5.0},
        SDefinition{"KnotenEckeSxx", [] { last::WendeKnotenpunktAn(1, 0); }, 5.0},
        SDefinition{"KnotenSxy", [] { last::WendeKnotenpunktAn(9, 2); }, 0.0}),
    [](const ::testing::TestParamInfo<SDefinition>& info) { return std::string(info.param.name); });

} // namespace
