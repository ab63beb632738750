// The recovery estimator on levels computed by the linear run: the bar with
// its projected nodal stresses and norms, uniform refinement, thickness,
// millimetre elements, an unused node, the marking value of the L2 norm.
#include "AdaptivTestlauf.h"
#include "Adaptivumgebung.h"
#include "Schaetzproben.h"

#include <cmath>
#include <memory>

namespace {

using namespace Schaetzproben;

class ZZSchaetzerTest : public AdaptivTest {
protected:
    std::unique_ptr<CAdaptivTestlauf> Starte(const CPositionsbau& p, const std::string& name = "POS")
    {
        auto lauf = std::make_unique<CAdaptivTestlauf>(p, Position(name), 3);
        EXPECT_TRUE(lauf->Starte());
        return lauf;
    }
};

// Bar: the element stresses 3.5, 2.5, 1.5, 0.5 projected onto the nodes
// (a tridiagonal system in x, the same at the top and bottom nodes) give
// 26/7, 43/14, 2, 13/14, 2/7. The recovered stress is linear on each element;
// its squared difference to the constant stress integrates to 27/588 on the
// end elements and 57/588 on the inner ones: ee_L2 = 2/7 and, divided by
// E = 1000, ee_E = 1/3500. u_L2 = 3.5^2 + 2.5^2 + 1.5^2 + 0.5^2 = 21.
TEST_F(ZZSchaetzerTest, StabAufStufe0)
{
    auto lauf = Starte(Stab());
    Adaptionsstufe& s = lauf->Stufe(0);
    const double rel = s.SchaetzeFehler();
    ASSERT_TRUE(s.ZZ);
    const double knoten[5] = {26.0 / 7, 43.0 / 14, 2.0, 13.0 / 14, 2.0 / 7};
    for (std::uint32_t n = 1; n <= 5; ++n) {
        EXPECT_NEAR(s.ZZ->GibKnotenspannung(n, 0), knoten[n - 1], 1e-12) << n;
        EXPECT_NEAR(s.ZZ->GibKnotenspannung(n + 5, 0), knoten[n - 1], 1e-12) << n;
        for (int c = 1; c <= 2; ++c) {
            EXPECT_NEAR(s.ZZ->GibKnotenspannung(n, c), 0.0, 1e-12);
            EXPECT_NEAR(s.ZZ->GibKnotenspannung(n + 5, c), 0.0, 1e-12);
        }
    }
    EXPECT_NEAR(s.GibEeENorm(), 1.0 / 3500, 1e-15);
    EXPECT_NEAR(s.GibEeL2Norm(), 2.0 / 7, 1e-12);
    EXPECT_NEAR(s.GibUL2Norm(), 21.0, 1e-11);
    EXPECT_NEAR(s.GibUENorm(), 0.021, 1e-15);
    EXPECT_NEAR(rel, (1.0 / 3500) / (1.0 / 3500 + 0.021), 1e-13);
    EXPECT_NEAR(s.GibRelL2Fehler(), (2.0 / 7) / (2.0 / 7 + 21), 1e-13);
    EXPECT_EQ(s.GibAnzFHG(), 17u);
    EXPECT_NEAR(s.GibOmega(), std::sqrt(57.0 / 27), 1e-11);
    const double ende = 27.0 / 588, innen = 57.0 / 588;
    for (std::size_t i = 0; i < 4; ++i) {
        const ZZDaten& d = *s.Elem[i]->GibZZDaten();
        const double l2 = i == 0 || i == 3 ? ende : innen;
        EXPECT_NEAR(d.GibEeL2Norm(), l2, 1e-13) << i;
        EXPECT_NEAR(d.GibEeENorm(), l2 / 1000, 1e-16) << i;
        EXPECT_NEAR(d.GibRelL2Fehler(), l2 / (21 + 2.0 / 7), 1e-13) << i;
        EXPECT_NEAR(d.GibRelEFehler(), l2 / 1000 / (0.021 + 1.0 / 3500), 1e-13) << i;
        // the recovered Sxx of element 1 runs from 26/7 to 43/14 along x
        if (i == 0) {
            EXPECT_NEAR(d.sigma_Intp[0].GibKoeff(0, 0), 26.0 / 7, 1e-12);
            EXPECT_NEAR(d.sigma_Intp[0].GibKoeff(1, 0), 43.0 / 14 - 26.0 / 7, 1e-12);
            EXPECT_NEAR(d.sigma_Intp[0].GibKoeff(0, 1), 0.0, 1e-12);
            EXPECT_NEAR(d.sigma_Intp[0].GibKoeff(1, 1), 0.0, 1e-12);
        }
    }

    // the L2 marking value joins the marking: sqrt(ee_L2,i) / (zul sqrt((ee_L2 + u_L2) / n))
    Adaptionsstufe::SetzeZulRelFehler(0.05);
    s.MarkiereNachXsi(0.0);
    EXPECT_NEAR(s.Elem[0]->GibZZDaten()->GibXsiL2Norm(),
                std::sqrt(ende) / (0.05 * std::sqrt((2.0 / 7 + 21) / 4)), 1e-12);
    EXPECT_NEAR(s.Elem[1]->GibZZDaten()->GibXsiL2Norm(),
                std::sqrt(innen) / (0.05 * std::sqrt((2.0 / 7 + 21) / 4)), 1e-12);
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Uniform refinement: the recovered error approaches the exact squared error
// of the bar, sum of h^3/12 per unit length over E: h^2 / 3000.
TEST_F(ZZSchaetzerTest, GleichmaessigeVerfeinerung)
{
    auto lauf = Starte(Stab());
    const double erwartet[4] = {0.926, 0.963, 0.982, 0.991};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        Adaptionsstufe& s = lauf->Stufe(k);
        s.SchaetzeFehler();
        const double h = std::ldexp(1.0, -static_cast<int>(k));
        EXPECT_NEAR(std::sqrt(s.GibEeENorm() / (h * h / 3000)), erwartet[k], 5e-4);
        if (k == 0) {
            EXPECT_NEAR(std::sqrt(s.GibEeENorm() / (1.0 / 3000)), std::sqrt(6.0 / 7), 1e-12);
        }
        // Galerkin: the solution's energy is the exact one less the error
        EXPECT_NEAR(s.GibUENorm(), (64.0 - h * h) / 3000, 1e-14);
        if (k == 3)
            break;
        std::vector<int> alle(s.GibAnzElemente());
        for (std::size_t i = 0; i < alle.size(); ++i)
            alle[i] = static_cast<int>(i) + 1;
        lauf->Markiere(k, alle);
        ASSERT_GT(lauf->Verfeinere(k), 0u);
        ASSERT_TRUE(lauf->Rechne());
        ASSERT_TRUE(lauf->LeseStufe(k + 1));
        ASSERT_EQ(lauf->Stufe(k + 1).GibAnzElemente(), 4u * s.GibAnzElemente());
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

// The error in the energy norm carries the thickness like the solution's
// norm: twice the thickness under twice the loads (the same stresses) doubles
// both, the relative error stays. The L2 figures take no thickness.
TEST_F(ZZSchaetzerTest, DickeAendertDenRelativenFehlerNicht)
{
    auto duenn = Starte(Stab(1.0, 1.0), "D1");
    auto dick = Starte(Stab(2.0, 2.0), "D2");
    Adaptionsstufe& s1 = duenn->Stufe(0);
    Adaptionsstufe& s2 = dick->Stufe(0);
    s1.SchaetzeFehler();
    s2.SchaetzeFehler();
    EXPECT_NEAR(s2.GibUENorm(), 0.042, 1e-14);
    EXPECT_NEAR(s2.GibEeENorm(), 2.0 / 3500, 1e-15);
    EXPECT_NEAR(s2.GibRelEFehler(), s1.GibRelEFehler(), 1e-14);
    EXPECT_NEAR(s2.GibEeL2Norm(), 2.0 / 7, 1e-12);
    EXPECT_NEAR(s2.GibUL2Norm(), 21.0, 1e-11);
}

// A bar of millimetre squares: the mass matrix scales with the element area
// (1e-6), far below the single-precision epsilon; the projection still runs
// and gives the same nodal stresses.
TEST_F(ZZSchaetzerTest, MillimeterElemente)
{
    auto lauf = Starte(Stab(1000.0, 1.0, 0.001));
    Adaptionsstufe& s = lauf->Stufe(0);
    s.SchaetzeFehler();
    EXPECT_TRUE(plattform.meldungen.empty());
    const double knoten[5] = {26.0 / 7, 43.0 / 14, 2.0, 13.0 / 14, 2.0 / 7};
    for (std::uint32_t n = 1; n <= 5; ++n)
        EXPECT_NEAR(s.ZZ->GibKnotenspannung(n, 0), knoten[n - 1], 1e-9) << n;
    EXPECT_NEAR(s.GibEeL2Norm(), 2.0 / 7 * 1e-6, 1e-17);
}

// One element under uniform tension: the projection reproduces the constant
// stress, both errors vanish.
TEST_F(ZZSchaetzerTest, EinElementGleichmaessigerZug)
{
    auto lauf = Starte(Zugprobe(LagerKeins));
    Adaptionsstufe& s = lauf->Stufe(0);
    EXPECT_NEAR(s.SchaetzeFehler(), 0.0, 1e-20);
    EXPECT_NEAR(s.GibEeENorm(), 0.0, 1e-20);
    EXPECT_NEAR(s.GibEeL2Norm(), 0.0, 1e-20);
    EXPECT_NEAR(s.GibUL2Norm(), 50.0 * 50.0 * 2.0, 1e-8);
    EXPECT_NEAR(s.GibUENorm(), 0.5, 1e-12);
    for (std::uint32_t n = 1; n <= 4; ++n)
        EXPECT_NEAR(s.ZZ->GibKnotenspannung(n, 0), 50.0, 1e-10);
}

// Uniform tension on a mesh of 13 x 7 nodes refined in two places, with
// hanging nodes and the new nodes numbered last: more than a hundred nodes,
// the projection's matrix factored in several blocks of rows. The solution
// is exact, the projection reproduces the constant stress at every node
// (the shape functions sum to 1 on every element), and both errors vanish:
// u_L2 = 10^2 * 6 * 3, u_E = 10^2 / 1000 * 6 * 3 * 0.2.
TEST_F(ZZSchaetzerTest, GleichmaessigerZugAufVerfeinertemNetz)
{
    auto lauf = Starte(Schaetzproben::Flickenprobe(12, 6));
    lauf->Markiere(0, {28, 29, 40, 41, 72});
    ASSERT_GT(lauf->Verfeinere(0), 0u);
    ASSERT_TRUE(lauf->Rechne());
    ASSERT_TRUE(lauf->LeseStufe(1));
    Adaptionsstufe& s = lauf->Stufe(1);
    ASSERT_GT(s.GibIrrKno().GibAnzKnoten(), 0u);
    s.SchaetzeFehler();
    ASSERT_TRUE(s.ZZ);
    ASSERT_GT(s.ZZ->GibAnzFHG(), 100u);
    for (std::uint32_t n = 1; n <= s.ZZ->GibAnzFHG(); ++n) {
        EXPECT_NEAR(s.ZZ->GibKnotenspannung(n, 0), 10.0, 1e-10) << n;
        EXPECT_NEAR(s.ZZ->GibKnotenspannung(n, 1), 0.0, 1e-10) << n;
        EXPECT_NEAR(s.ZZ->GibKnotenspannung(n, 2), 0.0, 1e-10) << n;
    }
    EXPECT_NEAR(s.GibUL2Norm(), 1800.0, 1e-9);
    EXPECT_NEAR(s.GibUENorm(), 0.36, 1e-12);
    EXPECT_NEAR(s.GibEeL2Norm(), 0.0, 1e-16);
    EXPECT_NEAR(s.GibEeENorm(), 0.0, 1e-20);
    EXPECT_TRUE(plattform.meldungen.empty());
}

// A node that no element uses makes the mass matrix singular: the message,
// all nodal stresses 0, and every element's error is its own stress norm.
TEST_F(ZZSchaetzerTest, UnbenutzterKnotenIstSingulaer)
{
    auto lauf = Starte(Stab());
    Adaptionsstufe& s = lauf->Stufe(0);
    ZZSchaetzer zz(s.Elem, lauf->Kno(), s.GibAnzKnoten() + 1, s.GibAnzElemente());
    double ee, eeL2, u, uL2, rel, relL2;
    zz.Schaetze(ee, eeL2, u, uL2, rel, relL2);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Steifigkeitsmatrix ist singulär! Überprüfen Sie die "
                                           "Lagerbedingungen und die Plattendicke!");
    EXPECT_EQ(plattform.meldungen[0].titel, "dravolinek");
    for (std::uint32_t n = 1; n <= 11; ++n)
        EXPECT_EQ(zz.GibKnotenspannung(n, 0), 0.0);
    EXPECT_NEAR(eeL2, 21.0, 1e-11);
    EXPECT_NEAR(uL2, 21.0, 1e-11);
    EXPECT_NEAR(ee, 0.021, 1e-14);  // nu = 0: integral of S^2 / E is the strain energy
    EXPECT_NEAR(relL2, 0.5, 1e-14);
}

// Nodes made by refinement come last in the numbering: here the 20 elements
// along the lower edge of a 20 x 20 mesh, whose new nodes would reach back to
// node 1 and give rows of some 450 entries (90 per row on average). The
// projection numbers the nodes anew, so that its profile stays that of a band
// of about twice the width of the mesh.
TEST_F(ZZSchaetzerTest, ProfilNachVerfeinerungBleibtSchmal)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(20, 20, 20.0, 20.0, 1000.0, 0.2, 0.1);
    p.Lager(1, true, true);
    p.Lager(21, false, true);
    p.Knotenlast(1, 441, 1.0, 1.0);
    auto lauf = Starte(p);
    std::vector<int> untereReihe;
    for (int e = 1; e <= 20; ++e)
        untereReihe.push_back(e);
    lauf->Markiere(0, untereReihe);
    ASSERT_GT(lauf->Verfeinere(0), 0u);
    // the projection's matrix only needs the mesh of level 1
    Adaptionsstufe& s = lauf->Stufe(1);
    ZZSchaetzer zz(s.Elem, lauf->Kno(), s.GibAnzKnoten(), s.GibAnzElemente());
    for (Element* e : s.Elem) {
        ZZDaten* d = e->GibZZDaten();
        const SEckwerte w = GibEckwerte(*e, lauf->Kno());
        d->SetzeAbmessungen(w.x[0], w.y[1], w.x[1], w.y[2]);
        d->BerechneMassenmatrix();
    }
    zz.BildeInzidenz();
    zz.AssembliereMassenmatrix();
    const std::size_t n = s.GibAnzKnoten();
    EXPECT_EQ(zz.GibAnzFHG(), n);
    EXPECT_LT(zz.GibProfilgroesse(), 40 * n);
    EXPECT_TRUE(zz.LoeseProjektion());
    EXPECT_TRUE(plattform.meldungen.empty());
}

} // namespace
