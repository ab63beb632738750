// Random refinements over several levels on unequal grids, each level checked
// against brute-force geometry: neighbour lists, level differences, hanging
// nodes, covered area, and the solver's exact answer to uniform tension.
#include "AdaptivTestlauf.h"
#include "Adaptivumgebung.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

namespace {

constexpr double k_E = 2000.0;
constexpr double k_Nue = 0.3;
constexpr double k_Dicke = 0.2;
constexpr double k_Zug = 3.0;  // kN/m on the right side

// Axis-parallel rectangle from its lower left corner (x0, y0) to its upper right corner (x1, y1).
struct SRechteck {
    double x0, y0, x1, y1;
};

// Grid lines in ascending order starting at 0, so the last entry in each direction is also the
// plate's width or height.
struct SGitter {
    std::vector<double> xs, ys;
};

// The parameter pairs a grid number with the seed of the random draws.
class EigenschaftenTest : public AdaptivTest, public ::testing::WithParamInterface<std::tuple<int, unsigned>> {
protected:
    // Grid 0 gives 3 by 2 elements, any other number 2 by 3.
    static SGitter Gitter(int nr)
    {
        if (nr == 0)
            return {{0.0, 0.7, 1.5, 3.1}, {0.0, 1.2, 2.0}};
        return {{0.0, 2.0, 2.5}, {0.0, 0.4, 1.0, 2.2}};
    }

    // Held in x along the left side (a roller there), in y at the lower left
    // corner; uniform tension from an edge load on the right side.
    static CPositionsbau Platte(const SGitter& g)
    {
        CPositionsbau p = CPositionsbau::Gitternetz(g.xs, g.ys, k_E, k_Nue, k_Dicke);
        const double breite = g.xs.back();
        const double hoehe = g.ys.back();
        // Sides 1 to 4 are bottom, right, top and left. The conditions are independent, so a
        // corner element gets a code on both of its outer sides. The exact comparisons need node
        // coordinates identical to the grid values.
        for (int e = 1; e <= p.AnzElemente(); ++e) {
            Elementsatz& el = p.elemente[e];
            const Knotensatz& a = p.knoten[el.knoten[1]];
            const Knotensatz& c = p.knoten[el.knoten[3]];
            if (a.y == 0.0)
                el.bcond[1] = LagerFrei;
            if (c.x == breite) {
                el.bcond[2] = LagerFrei;
                p.Kantenlast(1, e, 2, k_Zug, 0.0);
            }
            if (c.y == hoehe)
                el.bcond[3] = LagerFrei;
            if (a.x == 0.0)
                el.bcond[4] = LagerRolle;
        }
        // Only node 1 is held in y; the other nodes on the left must stay free to move as the
        // plate contracts, or the exact solution in PruefeZug would not hold.
        for (int k = 1; k <= p.AnzKnoten(); ++k)
            if (p.knoten[k].x == 0.0)
                p.Lager(k, true, k == 1);
        p.Lastfall(1);
        return p;
    }

    static SRechteck Ort(CAdaptivTestlauf& lauf, const Element* e)
    {
        const Knotensatz& a = lauf.KnotenNr(e->Geo.knoten[1]).Geo;
        const Knotensatz& c = lauf.KnotenNr(e->Geo.knoten[3]).Geo;
        return {a.x, a.y, c.x, c.y};
    }

    // The leaves beyond side s of element i, in the side's running direction.
    static std::vector<const Element*> Jenseits(CAdaptivTestlauf& lauf, const Adaptionsstufe& s,
                                                std::uint32_t i, int seite)
    {
        // An element lies beyond a side when its opposite side is on the same line and the two
        // overlap by more than the tolerance. Touching at a corner is not enough: in grid 0 the
        // first element ends at y = 1.2 where its diagonal neighbour starts, which gives an
        // overlap of 0.
        const double tol = 1e-9;
        const SRechteck r = Ort(lauf, s.Elem[i]);
        std::vector<std::pair<double, const Element*>> liste;
        for (std::uint32_t j = 0; j < s.GibAnzElemente(); ++j) {
            if (j == i)
                continue;
            const SRechteck f = Ort(lauf, s.Elem[j]);
            const double ueberX = std::min(r.x1, f.x1) - std::max(r.x0, f.x0);
            const double ueberY = std::min(r.y1, f.y1) - std::max(r.y0, f.y0);
            switch (seite) {
            case 0:
                if (std::fabs(f.y1 - r.y0) < tol && ueberX > tol)
                    liste.push_back({std::max(r.x0, f.x0), s.Elem[j]});
                break;
            case 1:
                if (std::fabs(f.x0 - r.x1) < tol && ueberY > tol)
                    liste.push_back({std::max(r.y0, f.y0), s.Elem[j]});
                break;
            case 2:
                // The top side runs from right to left, so the key is the negated right end. Two
                // halves ending at 0.35 and 0.7 get the keys -0.35 and -0.7, and the right half
                // comes first. The left side does the same in y, from top to bottom.
                if (std::fabs(f.y0 - r.y1) < tol && ueberX > tol)
                    liste.push_back({-std::min(r.x1, f.x1), s.Elem[j]});
                break;
            default:
                if (std::fabs(f.x1 - r.x0) < tol && ueberY > tol)
                    liste.push_back({-std::min(r.y1, f.y1), s.Elem[j]});
                break;
            }
        }
        std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<const Element*> ergebnis;
        for (const auto& [w, e] : liste)
            ergebnis.push_back(e);
        return ergebnis;
    }

    // Compares level k with what the node coordinates alone imply. The ASSERT macros leave only
    // this function, so the caller has to look for fatal failures itself.
    static void Pruefe(CAdaptivTestlauf& lauf, std::size_t k, const SGitter& g)
    {
        const Adaptionsstufe& s = lauf.Stufe(k);
        const std::uint32_t n = s.GibAnzElemente();
        double flaeche = 0.0;
        std::vector<std::uint32_t> ecken;
        for (const Element* e : s.Elem) {
            const SRechteck r = Ort(lauf, e);
            ASSERT_GT(r.x1, r.x0);
            ASSERT_GT(r.y1, r.y0);
            // Corners 2 and 4 must agree exactly with the rectangle spanned by corners 1 and 3.
            EXPECT_EQ(lauf.KnotenNr(e->Geo.knoten[2]).Geo.x, r.x1);
            EXPECT_EQ(lauf.KnotenNr(e->Geo.knoten[4]).Geo.y, r.y1);
            flaeche += (r.x1 - r.x0) * (r.y1 - r.y0);
            for (int c = 1; c <= 4; ++c)
                ecken.push_back(static_cast<std::uint32_t>(e->Geo.knoten[c]));
        }
        // The leaves must cover the plate once: 3.1 * 2.0 = 6.2 for grid 0 and 2.5 * 2.2 = 5.5 for
        // grid 1. A lost or doubled leaf would change the sum.
        EXPECT_NEAR(flaeche, g.xs.back() * g.ys.back(), 1e-12) << "Stufe " << k;
        std::sort(ecken.begin(), ecken.end());
        // Shared corners are reduced to one entry here, both for the count and so that the search
        // below finds a hanging node once per side.
        ecken.erase(std::unique(ecken.begin(), ecken.end()), ecken.end());
        EXPECT_EQ(ecken.size(), s.GibAnzKnoten()) << "Stufe " << k;  // every node is a corner

        std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> haengend;
        for (std::uint32_t i = 0; i < n; ++i) {
            const Element* e = s.Elem[i];
            const SRechteck r = Ort(lauf, e);
            for (int seite = 0; seite < 4; ++seite) {
                const auto erwartet = Jenseits(lauf, s, i, seite);
                // Fatal, because the loop below reads as many slots as the geometry predicts.
                ASSERT_EQ(e->GibAnzNElem(seite), erwartet.size()) << "Stufe " << k << " Element " << i + 1
                                                                  << " Seite " << seite + 1;
                for (std::size_t slot = 0; slot < erwartet.size(); ++slot) {
                    EXPECT_EQ(e->GibNElem(seite, static_cast<int>(slot)), erwartet[slot])
                        << "Stufe " << k << " Element " << i + 1 << " Seite " << seite + 1;
                    // Neighbours may differ by one refinement level at most, so a side never meets
                    // leaves two levels finer.
                    EXPECT_LE(std::abs(e->GibVStufeNr() - erwartet[slot]->GibVStufeNr()), 1);
                }
                // nodes inside the side
                for (std::uint32_t nr : ecken) {
                    const Knotensatz& p = lauf.KnotenNr(nr).Geo;
                    const bool waagrecht = seite == 0 || seite == 2;
                    const double linie = seite == 0 ? r.y0 : seite == 1 ? r.x1 : seite == 2 ? r.y1 : r.x0;
                    const double quer = waagrecht ? p.y : p.x;
                    const double laengs = waagrecht ? p.x : p.y;
                    const double von = waagrecht ? r.x0 : r.y0;
                    const double bis = waagrecht ? r.x1 : r.y1;
                    // Both ends are excluded, so the side's own corners never count as hanging. On
                    // a bottom side from x = 0 to 0.7, a node at 0.35 on the same line is recorded
                    // with its number, the element and the side, all counted from 1.
                    if (std::fabs(quer - linie) < 1e-9 && laengs > von + 1e-9 && laengs < bis - 1e-9)
                        haengend.emplace_back(nr, i + 1, seite + 1);
                }
            }
        }
        std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> gelistet;
        const IrrKnotenliste& irr = s.GibIrrKno();
        for (std::uint32_t m = 0; m < irr.GibAnzKnoten(); ++m)
            gelistet.emplace_back(irr.KnotenNr[m], irr.ElementNr[m], irr.ElemKantenNr[m]);
        // Sorting both lists makes the comparison independent of order, yet a missing, extra or
        // doubled entry still fails.
        std::sort(haengend.begin(), haengend.end());
        std::sort(gelistet.begin(), gelistet.end());
        EXPECT_EQ(gelistet, haengend) << "Stufe " << k;
    }

    // Uniform tension: u = s x / E, v = -nu s y / E with s = load / thickness.
    static void PruefeZug(CAdaptivTestlauf& lauf, std::size_t k)
    {
        // Here sigma = 3 / 0.2 = 15, so the upper right corner of grid 0 at (3.1, 2.0) moves by u
        // = 0.02325 and v = -0.0045. Bilinear elements represent this linear field exactly, so the
        // tolerance has to absorb rounding only, on every mesh. The node objects must hold the
        // results of level k, which means LeseStufe(k) has just run.
        const double sigma = k_Zug / k_Dicke;
        for (std::uint32_t j = 1; j <= lauf.Stufe(k).GibAnzKnoten(); ++j) {
            const Knoten& kn = lauf.KnotenNr(j);
            EXPECT_NEAR(kn.pp.verformung[1], sigma * kn.Geo.x / k_E, 1e-12) << "Stufe " << k << " Knoten " << j;
            EXPECT_NEAR(kn.pp.verformung[2], -k_Nue * sigma * kn.Geo.y / k_E, 1e-12)
                << "Stufe " << k << " Knoten " << j;
        }
    }
};

TEST_P(EigenschaftenTest, ZufaelligeVerfeinerungen)
{
    const auto [gitterNr, saat] = GetParam();
    const SGitter g = Gitter(gitterNr);
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> indikator(0.0, 1.0);
    std::uniform_real_distribution<double> schranke(0.1, 0.45);

    CAdaptivTestlauf lauf(Platte(g), Position());
    ASSERT_TRUE(lauf.Starte());
    Pruefe(lauf, 0, g);
    PruefeZug(lauf, 0);
    // Odd seeds refine five times, even seeds four times.
    const std::size_t stufen = 4 + saat % 2;
    for (std::size_t k = 0; k < stufen; ++k) {
        // One draw for each element of the current level, so the size has to be taken anew in
        // every round.
        std::vector<double> ee(lauf.Stufe(k).GibAnzElemente());
        for (double& w : ee)
            w = indikator(zufall);
        lauf.SetzeIndikatoren(k, ee);
        Adaptionsstufe::SetzeZulRelFehler(1e-6);
        ASSERT_GT(lauf.Stufe(k).MarkiereNachXsi(schranke(zufall)), 0);
        // New nodes are required: without them no level k + 1 is added, and the later access to it
        // would be out of range.
        ASSERT_GT(lauf.Verfeinere(k), 0u);
        // The run computes the files just written by Verfeinere, and only then can the new level
        // read its displacements.
        ASSERT_TRUE(lauf.Rechne()) << "Stufe " << k + 1;
        ASSERT_TRUE(lauf.LeseStufe(k + 1));
        ASSERT_TRUE(plattform.meldungen.empty());
        Pruefe(lauf, k + 1, g);
        PruefeZug(lauf, k + 1);
        // Ends the test once a check has failed fatally, instead of refining a mesh already known
        // to be wrong.
        if (HasFatalFailure())
            return;
    }
}

// Two grids with three seeds each make six tests.
INSTANTIATE_TEST_SUITE_P(Gitter, EigenschaftenTest,
                         ::testing::Combine(::testing::Values(0, 1), ::testing::Values(1u, 2u, 3u)));

} // namespace
