// The residual estimators on levels computed by the linear run: the bar on
// two levels, the one-element tension probe with every side code, the patch
// test on refined levels, the goal-oriented and dual branches, RANDKRAEFTE.
#include "AdaptivTestlauf.h"
#include "Adaptivumgebung.h"
#include "Schaetzproben.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using namespace Schaetzproben;

const double r2 = std::sqrt(2.0);
const double r5 = std::sqrt(5.0);

class ResiduenschaetzerTest : public AdaptivTest {
protected:
    // Computes the position and reads level 0; the run lives in the test.
    std::unique_ptr<CAdaptivTestlauf> Starte(const CPositionsbau& p, std::int32_t art,
                                              const std::string& name = "POS")
    {
        auto lauf = std::make_unique<CAdaptivTestlauf>(p, Position(name), art);
        EXPECT_TRUE(lauf->Starte());
        return lauf;
    }
    // Refines the given elements of level k, computes and reads level k+1.
    static void NaechsteStufe(CAdaptivTestlauf& lauf, std::size_t k, const std::vector<int>& elemente)
    {
        lauf.Markiere(k, elemente);
        ASSERT_GT(lauf.Verfeinere(k), 0u);
        ASSERT_TRUE(lauf.Rechne());
        ASSERT_TRUE(lauf.LeseStufe(k + 1));
    }
    static const Residuenschaetzer& Daten(const Adaptionsstufe& s, std::size_t i, std::int32_t art)
    {
        const Element& e = *s.Elem.at(i);
        const Residuenschaetzer* d = art == 0 ? static_cast<const Residuenschaetzer*>(e.GibBRMDaten())
                                   : art == 1 ? static_cast<const Residuenschaetzer*>(e.GibJHDaten())
                                              : static_cast<const Residuenschaetzer*>(e.GibKellyDaten());
        return *d;
    }
};

// Bar, level 0: element 1 has the roller end and one inner side with the
// stress jump 1, elements 2 to 4 two jumps of 1 (element 4: one inner side and
// the free end with the line force 0.5 against 0); the interior residual is
// the area load 1 on every element. h = sqrt 2, E/(1-nu) = 1000, lambda + 5 mu
// = 2500.
TEST_F(ResiduenschaetzerTest, StabAufStufe0)
{
    const struct {
        std::int32_t art;
        double element1, element2, summe, omega;
    } faelle[] = {
        {0, 0.002 + r2 / 4000, 0.002 + r2 / 2000, 0.008 + 0.00175 * r2, 1.07248361518},
        {1, (0.32 + 0.36 * r2) / 2500, (0.32 + 0.72 * r2) / 2500, (1.28 + 2.52 * r2) / 2500, 1.27045156486},
        {2, (2 + r2) / 24000, (2 + 2 * r2) / 24000, (2 + 1.75 * r2) / 6000, std::pow(2.0, 0.25)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        auto lauf = Starte(Stab(), f.art, "A" + std::to_string(f.art));
        Adaptionsstufe& s = lauf->Stufe(0);
        const double rel = s.SchaetzeFehler();
        EXPECT_NEAR(s.GibEeENorm(), f.summe, 1e-15);
        EXPECT_NEAR(s.GibUENorm(), 0.021, 1e-15);
        EXPECT_NEAR(rel, f.summe / (f.summe + 0.021), 1e-14);
        EXPECT_EQ(rel, s.GibRelEFehler());
        EXPECT_EQ(s.GibAnzFHG(), 17u);
        EXPECT_NEAR(s.GibOmega(), f.omega, 1e-11);
        EXPECT_EQ(s.GibEeL2Norm(), 0.0);
        for (std::size_t i = 0; i < 4; ++i) {
            const Residuenschaetzer& d = Daten(s, i, f.art);
            const double erwartet = i == 0 ? f.element1 : f.element2;
            EXPECT_NEAR(d.GibEeENorm(), erwartet, 1e-16) << i;
            EXPECT_NEAR(d.GibRelEFehler(), erwartet / (f.summe + 0.021), 1e-14) << i;
            EXPECT_NEAR(d.Residuum[0], 1.0, 1e-12);
            EXPECT_NEAR(d.Residuum[1], 0.0, 1e-12);
        }
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ResiduenschaetzerTest, LastfaktorWirktAufDieFlaechenlast)
{
    auto lauf = Starte(Stab(), 0);
    Lastfaktor = 0.5;
    Adaptionsstufe& s = lauf->Stufe(0);
    s.SchaetzeFehler();
    EXPECT_NEAR(s.GibEeENorm(), 0.002 + 0.00175 * r2, 1e-15);
}

// Dual estimate first (no interior term, tractions 0 without RANDKRAEFTE),
// then the goal-oriented primal estimate takes sqrt(ee * dual indicator).
TEST_F(ResiduenschaetzerTest, DualeUndZielorientierteSchaetzung)
{
    auto lauf = Starte(Stab(), 0);
    Adaptionsstufe& s = lauf->Stufe(0);
    Zielorientiert = 1;
    DualerLauf = 1;
    DualeIndikatoren.assign(5, 1.0);
    s.SchaetzeFehler();
    EXPECT_NEAR(s.GibEeENorm(), 0.00175 * r2, 1e-15);
    EXPECT_EQ(RandkraefteGelesen, 0);
    EXPECT_NEAR(DualeIndikatoren[0], 0.25 * r2 / 1000, 1e-16);
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_NEAR(DualeIndikatoren[i], 0.5 * r2 / 1000, 1e-16) << i;
    EXPECT_EQ(DualeIndikatoren[4], 1.0);  // no element of that index
    EXPECT_NEAR(s.GibUENorm(), 0.021, 1e-15);  // the dual estimate keeps its norm

    DualerLauf = 0;
    Zielwert = 0.5;
    const double rel = s.SchaetzeFehler();
    const double e1 = std::sqrt((0.002 + 0.25 * r2 / 1000) * 0.25 * r2 / 1000);
    EXPECT_NEAR(e1, 0.000912198871511, 1e-15);
    EXPECT_NEAR(Daten(s, 0, 0).GibEeENorm(), e1, 1e-16);
    const double e2 = std::sqrt((0.002 + 0.5 * r2 / 1000) * 0.5 * r2 / 1000);
    EXPECT_NEAR(s.GibEeENorm(), e1 + 3 * e2, 1e-15);
    EXPECT_NEAR(rel, (e1 + 3 * e2) / 0.5, 1e-14);
    EXPECT_NEAR(Daten(s, 0, 0).GibRelEFehler(), e1 / 0.5, 1e-14);
    EXPECT_EQ(s.GibUENorm(), 0.5);  // the goal value in place of the norm

    DualeIndikatoren[2] = 0.0;
    s.SchaetzeFehler();
    EXPECT_EQ(Daten(s, 2, 0).GibEeENorm(), 0.0);
    EXPECT_NEAR(s.GibEeENorm(), e1 + 2 * e2, 1e-15);

    // without the drivers' table nothing is read or written past it: an
    // element keeps the start value 1 as its dual indicator
    DualeIndikatoren.clear();
    s.SchaetzeFehler();
    EXPECT_NEAR(Daten(s, 0, 0).GibEeENorm(), std::sqrt(0.002 + 0.25 * r2 / 1000), 1e-15);
    DualerLauf = 1;
    s.SchaetzeFehler();
    EXPECT_TRUE(DualeIndikatoren.empty());
    EXPECT_NEAR(s.GibEeENorm(), 0.00175 * r2, 1e-15);
}

// A level without load has neither solution nor error: every relative error
// and omega are 0, never a quotient 0 / 0.
TEST_F(ResiduenschaetzerTest, OhneLastKeinRelativerFehler)
{
    for (std::int32_t art = 0; art <= 3; ++art) {
        SCOPED_TRACE(art);
        auto lauf = Starte(Stab(0.0), art, "N" + std::to_string(art));
        Adaptionsstufe& s = lauf->Stufe(0);
        EXPECT_EQ(s.SchaetzeFehler(), 0.0);
        EXPECT_EQ(s.GibEeENorm(), 0.0);
        EXPECT_EQ(s.GibUENorm(), 0.0);
        EXPECT_EQ(s.GibRelL2Fehler(), 0.0);
        EXPECT_EQ(s.GibOmega(), 0.0);
        for (const Element* e : s.Elem)
            EXPECT_EQ(e->GibSchaetzerdaten(art)->GibRelEFehler(), 0.0);
    }
}

// Level 1: elements 2 to 4 refined; element 1 keeps its side 2, on which node
// 14 hangs. The small elements beside it carry Sxx = 2.75, the jump at the
// half sides is 3.5 - 2.75 = 0.75: the large element gets 0.375 sqrt(1/2) on
// both halves, the small ones 0.375 on their whole side.
TEST_F(ResiduenschaetzerTest, StabAufStufe1MitHaengendemKnoten)
{
    auto lauf = Starte(Stab(), 0);
    NaechsteStufe(*lauf, 0, {2, 3, 4});
    Adaptionsstufe& s = lauf->Stufe(1);
    ASSERT_EQ(s.GibAnzElemente(), 13u);
    ASSERT_EQ(s.GibIrrKno().GibAnzKnoten(), 1u);
    s.SchaetzeFehler();
    EXPECT_NEAR(s.GibEeENorm(), 0.00428444658538, 1e-14);
    EXPECT_NEAR(Daten(s, 0, 0).GibEeENorm(), 0.002 + 0.140625 * r2 / 1000, 1e-16);
    EXPECT_NEAR(Daten(s, 1, 0).GibEeENorm(), 1.96815532464e-4, 1e-15);
    EXPECT_NEAR(s.GibUENorm(), 0.0211875, 1e-14);
    EXPECT_EQ(s.GibAnzFHG(), 2u * 23u - 3u);  // no new node on the held end

    const Residuenschaetzer& gross = Daten(s, 0, 0);
    const Residuenschaetzer& klein = Daten(s, 1, 0);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_NEAR(gross.Sprung[0][2][1][k], -0.375 * std::sqrt(0.5), 1e-13);
        EXPECT_NEAR(gross.Sprung[0][2][2][k], -0.375 * std::sqrt(0.5), 1e-13);
        EXPECT_NEAR(klein.Sprung[0][4][1][k], -0.375, 1e-13);
        EXPECT_EQ(klein.Sprung[0][4][2][k], 0.0);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Tension probe, uniform Sxx = 50: only side 4 (line force -5, held by node
// flags) can carry a jump, 5 in x, weighted with the width a = 2:
// BRM 0.75 sqrt5 / 1000 * 2 * 25, JH 1.44 sqrt5 / 2400 * 50, Kelly BRM / 6.
TEST_F(ResiduenschaetzerTest, ZugprobeNachSeitenart)
{
    const double brm = 0.0375 * r5, jh = 0.03 * r5, kelly = 0.00625 * r5;
    const struct {
        std::uint8_t code;
        double erwartet[3];
    } faelle[] = {
        {LagerKeins, {brm, jh, kelly}},
        {LagerFrei, {brm, jh, kelly}},
        {LagerRolle, {0, 0, 0}},
        {LagerStarr, {0, 0, 0}},
        {LagerElastisch, {0, 0, 0}},
    };
    for (const auto& f : faelle) {
        for (std::int32_t art = 0; art < 3; ++art) {
            SCOPED_TRACE(testing::Message() << "code " << int(f.code) << " art " << art);
            auto lauf = Starte(Zugprobe(f.code), art, "Z" + std::to_string(f.code) + std::to_string(art));
            Adaptionsstufe& s = lauf->Stufe(0);
            s.SchaetzeFehler();
            EXPECT_NEAR(s.GibUENorm(), 0.5, 1e-12);
            EXPECT_EQ(s.GibAnzFHG(), 5u);
            EXPECT_NEAR(s.GibEeENorm(), f.erwartet[art], 1e-12 * 0.5);
            EXPECT_NEAR(Daten(s, 0, art).Innenanteil, 0.0, 1e-20);
        }
    }
}

// Uniform stress on a mesh with roller, free and loaded sides: every jump and
// residual vanishes, also on refined levels with hanging nodes; the recovery
// estimator reproduces the constant stress exactly.
TEST_F(ResiduenschaetzerTest, FlickentestAufVerfeinertenStufen)
{
    for (std::int32_t art = 0; art <= 3; ++art) {
        SCOPED_TRACE(art);
        auto lauf = Starte(Flickenprobe(), art, "F" + std::to_string(art));
        // Each level is estimated while its results are in the node objects.
        auto pruefe = [&](std::size_t k) {
            SCOPED_TRACE(k);
            Adaptionsstufe& s = lauf->Stufe(k);
            s.SchaetzeFehler();
            EXPECT_NEAR(s.GibUENorm(), 0.04, 1e-13);
            EXPECT_LE(s.GibEeENorm(), 1e-12 * 0.04);
            EXPECT_GE(s.GibEeENorm(), 0.0);
            EXPECT_LE(s.GibEeL2Norm(), 1e-12 * s.GibUL2Norm());
        };
        pruefe(0);
        NaechsteStufe(*lauf, 0, {2, 5});
        ASSERT_GT(lauf->Stufe(1).GibIrrKno().GibAnzKnoten(), 0u);
        pruefe(1);
        NaechsteStufe(*lauf, 1, {3});
        ASSERT_GT(lauf->Stufe(2).GibIrrKno().GibAnzKnoten(), lauf->Stufe(1).GibIrrKno().GibAnzKnoten());
        pruefe(2);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

// The same level estimated with BRM and with Kelly: the weights differ by the
// factors 6 (sides) and 24 (interior), element by element.
TEST_F(ResiduenschaetzerTest, KellyIstBrmDurch6Und24)
{
    // one run after the other: the refinement works on the tables of the
    // level's own run
    auto brm = Starte(Stab(), 0, "BRM");
    NaechsteStufe(*brm, 0, {2, 3, 4});
    brm->Stufe(1).SchaetzeFehler();
    auto kelly = Starte(Stab(), 2, "KELLY");
    NaechsteStufe(*kelly, 0, {2, 3, 4});
    kelly->Stufe(1).SchaetzeFehler();
    for (std::size_t i = 0; i < 13; ++i) {
        const Residuenschaetzer& b = Daten(brm->Stufe(1), i, 0);
        const Residuenschaetzer& k = Daten(kelly->Stufe(1), i, 2);
        ASSERT_GT(b.Kantenanteil, 0.0);
        EXPECT_NEAR(b.Kantenanteil / k.Kantenanteil, 6.0, 1e-12) << i;
        EXPECT_NEAR(b.Innenanteil / k.Innenanteil, 24.0, 1e-12) << i;
    }
}

// Edge loads on inner sides: taken (times Lastfaktor) or not by the mode of
// the estimate. Element 1 of the bar gets tx = 1 on its inner side 2, where
// the finite-element jump is 3.5 - 2.5 = 1.
TEST_F(ResiduenschaetzerTest, LastregelDerInnenkanten)
{
    const struct {
        std::int32_t art;
        unsigned char ziel, dual;
        int recovery;
        double lastfaktor, sprung;
    } faelle[] = {
        {0, 0, 0, 0, 1.0, 0.0},    // load taken: (1 - 1) / 2
        {0, 0, 0, 1, 1.0, -0.5},   // BRM: no load with RECOVERY
        {0, 0, 1, 0, 1.0, -0.5},   // BRM: no load in the dual problem
        {1, 0, 0, 1, 1.0, 0.0},    // JH: RECOVERY alone does not drop the load
        {1, 1, 0, 1, 1.0, -0.5},   // JH: goal-oriented with RECOVERY
        {2, 0, 1, 0, 1.0, 0.0},    // Kelly: dual without goal keeps the load
        {2, 1, 1, 0, 1.0, -0.5},   // Kelly: goal-oriented dual problem
        {1, 0, 0, 0, 0.5, -0.25},  // Lastfaktor on the edge load
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "art " << f.art << " ziel " << int(f.ziel) << " dual "
                                        << int(f.dual) << " recovery " << f.recovery);
        auto lauf = Starte(Stab(), f.art, "L");
        Adaptionsstufe& s = lauf->Stufe(0);
        s.Elem[0]->Last.kantenlast[2][1] = 1.0;
        Zielorientiert = f.ziel;
        DualerLauf = f.dual;
        MitRecovery = f.recovery;
        Lastfaktor = f.lastfaktor;
        DualeIndikatoren.assign(5, 1.0);
        s.SetzeKantenspruenge();
        for (int k = 1; k <= 2; ++k) {
            EXPECT_NEAR(Daten(s, 0, f.art).Sprung[0][2][1][k], f.sprung, 1e-13);
            EXPECT_NEAR(Daten(s, 1, f.art).Sprung[0][4][1][k], -0.5, 1e-13);  // no load on element 2
        }
        RechenlaufzustandZuruecksetzen();
        lauf.reset();
        LoescheBaum(Position("L"));
    }
}

// RANDKRAEFTE of the tension probe: record q gives tx = 10q, 20q and
// ty = 30q, 40q at the two ends of outer edge q; the jump is g minus the
// finite-element line force (side 2: 5, side 4: -5 in x, all else 0).
class Randkraefte : public ResiduenschaetzerTest {
protected:
    void SetUp() override
    {
        lauf = Starte(Zugprobe(LagerKeins), 0);
        Zielorientiert = 1;
        DualerLauf = 1;
        DualeIndikatoren.assign(2, 1.0);
    }
    void Schreibe(std::size_t saetze, std::size_t fehlendeBytes = 0, double ersterWert = 10.0)
    {
        Bytes b;
        CBinaerSchreiber w(b);
        for (std::size_t q = 1; q <= saetze; ++q) {
            w.F64(q == 1 ? ersterWert : 10.0 * q);
            for (int i = 2; i <= 4; ++i)
                w.F64(10.0 * i * q);
        }
        b.resize(b.size() - fehlendeBytes);
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "RANDKRAEFTE", b));
    }
    // Checks the jumps of all four sides; mitG: g from the file, else g = 0.
    void PruefeSpruenge(bool mitG)
    {
        Adaptionsstufe& s = lauf->Stufe(0);
        ASSERT_EQ(s.AnzAussenkanten, 4u);
        const Residuenschaetzer& d = *s.Elem[0]->GibBRMDaten();
        for (std::uint32_t q = 1; q <= 4; ++q) {
            const int seite = s.Aussenkanten[q - 1].kante[1];
            const double tx = seite == 2 ? 5.0 : seite == 4 ? -5.0 : 0.0;
            for (int k = 1; k <= 2; ++k) {
                const double gx = mitG ? 10.0 * k * q : 0.0;
                const double gy = mitG ? 10.0 * (k + 2) * q : 0.0;
                EXPECT_NEAR(d.Sprung[0][seite][1][k], gx - tx, 1e-12) << q << " " << k;
                EXPECT_NEAR(d.Sprung[1][seite][1][k], gy, 1e-12) << q << " " << k;
            }
        }
    }
    std::unique_ptr<CAdaptivTestlauf> lauf;
};

TEST_F(Randkraefte, EinSatzJeAussenkanteSetztG)
{
    Schreibe(4);
    lauf->Stufe(0).SchaetzeFehler();
    EXPECT_EQ(RandkraefteGelesen, 1);
    PruefeSpruenge(true);

    // RECOVERY in the primal estimate of a goal-oriented run reads it too
    DualerLauf = 0;
    MitRecovery = 1;
    lauf->Stufe(0).SchaetzeFehler();
    EXPECT_EQ(RandkraefteGelesen, 1);
    PruefeSpruenge(true);
}

TEST_F(Randkraefte, UnpassendeDateiWirdNichtVerwendet)
{
    const struct {
        const char* fall;
        std::size_t saetze, fehlend;
        double erster;
    } faelle[] = {
        {"zu kurz", 4, 8, 10.0},
        {"ein Satz zu wenig", 3, 0, 10.0},
        {"ein Satz zu viel", 5, 0, 10.0},
        {"keine Zahl", 4, 0, std::nan("")},
        {"unendlich", 4, 0, HUGE_VAL},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Schreibe(f.saetze, f.fehlend, f.erster);
        lauf->Stufe(0).SchaetzeFehler();
        EXPECT_EQ(RandkraefteGelesen, 0);
        PruefeSpruenge(false);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Nothing of an earlier estimate is kept: without the file the next estimate
// takes g = 0 again, and gives the figures of an estimate that never saw it.
TEST_F(Randkraefte, NichtsBleibtVonDerVorigenSchaetzung)
{
    Adaptionsstufe& s = lauf->Stufe(0);
    s.SchaetzeFehler();
    const double ohne = s.GibEeENorm();
    Schreibe(4);
    s.SchaetzeFehler();
    EXPECT_GT(s.GibEeENorm(), ohne);
    std::remove((Position() + "RANDKRAEFTE").c_str());
    s.SchaetzeFehler();
    EXPECT_EQ(RandkraefteGelesen, 0);
    PruefeSpruenge(false);
    EXPECT_EQ(s.GibEeENorm(), ohne);
}

// Outside a goal-oriented run the file plays no part: g is the edge load.
TEST_F(Randkraefte, OhneZielGiltDieKantenlast)
{
    Schreibe(4);
    Zielorientiert = 0;
    DualerLauf = 0;
    MitRecovery = 1;
    Adaptionsstufe& s = lauf->Stufe(0);
    s.SchaetzeFehler();
    EXPECT_NEAR(s.GibEeENorm(), 0.0375 * r5, 1e-12);  // only the held side 4
}

// Estimating a level twice gives the same figures, with every estimator.
TEST_F(ResiduenschaetzerTest, ZweimalGeschaetztGleicheZahlen)
{
    for (std::int32_t art = 0; art <= 3; ++art) {
        SCOPED_TRACE(art);
        auto lauf = Starte(Stab(), art, "W" + std::to_string(art));
        NaechsteStufe(*lauf, 0, {2, 3, 4});
        Adaptionsstufe& s = lauf->Stufe(1);
        s.SchaetzeFehler();
        std::vector<double> erste;
        for (const Element* e : s.Elem)
            erste.push_back(e->GibSchaetzerdaten(art)->GibEeENorm());
        const double ee = s.GibEeENorm(), u = s.GibUENorm(), om = s.GibOmega(), l2 = s.GibEeL2Norm();
        s.SchaetzeFehler();
        EXPECT_EQ(s.GibEeENorm(), ee);
        EXPECT_EQ(s.GibUENorm(), u);
        EXPECT_EQ(s.GibOmega(), om);
        EXPECT_EQ(s.GibEeL2Norm(), l2);
        for (std::size_t i = 0; i < s.Elem.size(); ++i)
            EXPECT_EQ(s.Elem[i]->GibSchaetzerdaten(art)->GibEeENorm(), erste[i]) << i;
    }
}

// An estimator type outside 0..3 estimates nothing; a level whose results
// could not be read is not estimated at all.
TEST_F(ResiduenschaetzerTest, UnbekannteArtUndUngeleseneStufe)
{
    for (std::int32_t art : {4, -1}) {
        auto lauf = Starte(Stab(), art, "U" + std::to_string(art + 1));
        Adaptionsstufe& s = lauf->Stufe(0);
        EXPECT_EQ(s.SchaetzeFehler(), 0.0);
        EXPECT_EQ(s.GibEeENorm(), 0.0);
        EXPECT_EQ(s.GibUENorm(), 0.0);
        EXPECT_EQ(s.GibOmega(), 0.0);
        EXPECT_EQ(s.GibAnzFHG(), 17u);
        s.SetzeKantenspruenge();
    }
    EXPECT_TRUE(plattform.meldungen.empty());

    auto lauf = Starte(Stab(), 0);
    Adaptionsstufe& s = lauf->Stufe(0);
    s.SchaetzeFehler();
    ASSERT_GT(s.GibEeENorm(), 0.0);
    std::remove((Position() + "Elemente4LF1").c_str());
    EXPECT_FALSE(lauf->LeseStufe(0));
    EXPECT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(s.SchaetzeFehler(), 0.0);
    EXPECT_EQ(s.GibEeENorm(), 0.0);
    EXPECT_EQ(s.GibUENorm(), 0.0);
    EXPECT_EQ(s.GibOmega(), 0.0);
    EXPECT_EQ(plattform.meldungen.size(), 1u);
}

} // namespace
