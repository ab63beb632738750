// Element tree, node objects and the element quantities of the estimator data.
#include "Elementbaum.h"
#include "Laufzustand.h"
#include "Netzaufbau.h"
#include "Tabellenlader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(Element, SohnErbtAussenseitenEckeUndLasten)
{
    // Quadrant 2 of an element whose sides 2 and 3 lie on the boundary with
    // codes 3 and 5 and carry edge loads.
    Element vater(1);
    for (int k = 1; k <= 4; ++k)
        vater.Geo.knoten[k] = 10 + k;
    vater.Geo.emodul = 3e7;
    vater.Geo.nue = 0.2;
    vater.Geo.t = 0.25;
    vater.Geo.esm[1][1] = 99.0;
    vater.Geo.bcond[1] = 2;
    vater.Geo.bcond[2] = 3;
    vater.Geo.bcond[3] = 5;
    vater.Geo.bcond[4] = 2;
    for (int k = 1; k <= 4; ++k)
        vater.Geo.lage[k] = 1;
    vater.Last.flaechenlast[1] = 1.5;
    vater.Last.flaechenlast[2] = -2.5;
    for (int k = 1; k <= 4; ++k) {
        vater.Last.kantenlast[k][1] = k;
        vater.Last.kantenlast[k][2] = -k;
    }
    vater.Last.knotenkraft[3] = 7.0;
    vater.Spannung.mitte[0] = 4.0;
    vater.VStufeNr = 2;

    Element sohn(1, &vater, 2);
    EXPECT_EQ(sohn.GibVStufeNr(), 3);
    EXPECT_EQ(sohn.GibVater(), &vater);
    EXPECT_EQ(sohn.GibAnzSoehne(), 0);
    EXPECT_EQ(sohn.GibAnzVerf(), 0);
    const int bcond[5] = {0, 0, 3, 5, 0};
    const int lage[5] = {0, 0, 1, 1, 0};
    const double tx[5] = {0, 0, 2, 3, 0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(sohn.Geo.bcond[k], bcond[k]) << k;
        EXPECT_EQ(sohn.Geo.lage[k], lage[k]) << k;
        EXPECT_EQ(sohn.Last.kantenlast[k][1], tx[k]) << k;
        EXPECT_EQ(sohn.Last.kantenlast[k][2], -tx[k]) << k;
    }
    const int knoten[5] = {0, 0, 0, 13, 0};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(sohn.Geo.knoten[k], knoten[k]) << k;
    EXPECT_EQ(sohn.Geo.emodul, 3e7);
    EXPECT_EQ(sohn.Geo.nue, 0.2);
    EXPECT_EQ(sohn.Geo.t, 0.25);
    EXPECT_EQ(sohn.Geo.esm[1][1], 0.0);
    EXPECT_EQ(sohn.Last.flaechenlast[1], 1.5);
    EXPECT_EQ(sohn.Last.flaechenlast[2], -2.5);
    EXPECT_EQ(sohn.Last.knotenkraft[3], 0.0);
    EXPECT_EQ(sohn.Spannung.mitte[0], 0.0);
    EXPECT_NE(sohn.GibJHDaten(), nullptr);
}

TEST(Element, SchaetzerdatenNachArt)
{
    for (int art = -1; art <= 4; ++art) {
        Element e(art);
        EXPECT_EQ(e.GibBRMDaten() != nullptr, art == 0) << art;
        EXPECT_EQ(e.GibJHDaten() != nullptr, art == 1) << art;
        EXPECT_EQ(e.GibKellyDaten() != nullptr, art == 2) << art;
        EXPECT_EQ(e.GibZZDaten() != nullptr, art == 3) << art;
        for (int frage = -1; frage <= 4; ++frage)
            EXPECT_EQ(e.GibSchaetzerdaten(frage) != nullptr, frage == art && art >= 0 && art <= 3);
    }
}

TEST(Element, NachbarnSoehneUndIhreGrenzen)
{
    Element e(0), a(0), b(0);
    // slot 1 without slot 0: two slots counted, slot 0 empty
    EXPECT_TRUE(e.SetzeNachbar(2, 1, &a));
    EXPECT_EQ(e.GibAnzNElem(2), 2);
    EXPECT_EQ(e.GibNElem(2, 0), nullptr);
    EXPECT_EQ(e.GibNElem(2, 1), &a);
    EXPECT_FALSE(e.SetzeNachbar(4, 0, &b));
    EXPECT_FALSE(e.SetzeNachbar(0, 2, &b));
    EXPECT_FALSE(e.SetzeNachbar(-1, 0, &b));
    EXPECT_EQ(e.GibAnzNElem(0), 0);
    EXPECT_EQ(e.GibAnzNElem(4), 0);
    EXPECT_EQ(e.GibNElem(5, 0), nullptr);
    EXPECT_EQ(e.GibNElem(2, 2), nullptr);

    // only son 0 stored: son 2 is not there
    EXPECT_TRUE(e.SetzeSohn(0, &a));
    EXPECT_EQ(e.GibAnzSoehne(), 1);
    EXPECT_EQ(e.GibSohn(2), nullptr);
    EXPECT_FALSE(e.SetzeSohn(4, &b));
    EXPECT_TRUE(e.SetzeSohn(3, &b));
    EXPECT_EQ(e.GibAnzSoehne(), 4);
    EXPECT_EQ(e.GibSohn(3), &b);
    EXPECT_EQ(e.GibSohn(1), nullptr);
}

TEST(Knoten, HoechstensVierElemente)
{
    Knoten k;
    EXPECT_EQ(k.GibAnzNElem(), 0);
    EXPECT_EQ(k.GibElement(0), nullptr);
    Element e[5] = {Element(1), Element(1), Element(1), Element(1), Element(1)};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(k.FuegeElementHinzu(&e[i], static_cast<std::int16_t>(i + 1)));
    EXPECT_FALSE(k.FuegeElementHinzu(&e[4], 1));
    EXPECT_EQ(k.GibAnzNElem(), 4);
    EXPECT_EQ(k.GibElement(3), &e[3]);
    EXPECT_EQ(k.GibElemKnoNr(3), 4);
    EXPECT_EQ(k.GibElement(4), nullptr);
}

TEST(Netzaufbau, NachbarnDesStartnetzesUndFalscheEckennummern)
{
    // Two squares side by side (corners 1 2 5 4 and 2 3 6 5) and a third
    // element whose corners name nodes 0 and 99, which do not exist.
    std::vector<Knoten> kno(MaxKnotenobjekte);
    Element a(1), b(1), c(1);
    const int ecken[3][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}, {0, 99, 6, 5}};
    Element* start[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i)
        for (int k = 1; k <= 4; ++k)
            start[i]->Geo.knoten[k] = ecken[i][k - 1];
    BildeNachbarschaften(kno.data(), 6, start, 3);
    EXPECT_EQ(a.GibNElem(1, 0), &b);
    EXPECT_EQ(b.GibNElem(3, 0), &a);
    for (int s : {0, 2, 3})
        EXPECT_EQ(a.GibAnzNElem(s), 0) << s;
    // c shares nodes 5 and 6 with b: its side 3 (6 to 5) faces b's side 3
    EXPECT_EQ(c.GibNElem(2, 0), &b);
    EXPECT_EQ(c.GibAnzNElem(0), 0);
    EXPECT_EQ(kno[4].GibAnzNElem(), 3);  // node 5 lists a, b and c
    EXPECT_EQ(kno[4].GibElemKnoNr(0), 3);

    auto stufe = SammleBlattelemente(kno.data(), 6, start, 3, 1);
    EXPECT_EQ(stufe->GibAnzElemente(), 3u);
    EXPECT_EQ(stufe->GibElement(2), &c);
}

class Schaetzerwerte : public ::testing::Test {
protected:
    Schaetzerwerte() { RechenlaufzustandZuruecksetzen(); }
    ~Schaetzerwerte() override { RechenlaufzustandZuruecksetzen(); }
    JHDaten d;
};

TEST_F(Schaetzerwerte, EnergienormGleichmaessigeDehnung)
{
    // Unit square, eps_x = 1: t E/(1 - nu^2) over the area.
    const double u[4] = {0, 1, 1, 0};
    const double v[4] = {0, 0, 0, 0};
    d.SetzeAbmessungen(0.0, 0.0, 1.0, 1.0);
    EXPECT_NEAR(d.BerechneEnergienorm(1.0, 0.0, 1.0, u, v), 1.0, 1e-14);
    EXPECT_NEAR(d.BerechneEnergienorm(1.0, 0.3, 1.0, u, v), 1.0 / 0.91, 1e-14);
    EXPECT_NEAR(d.GibUENorm(), 1.0 / 0.91, 1e-14);
}

TEST_F(Schaetzerwerte, EnergienormDesVerformtenZustands)
{
    // Two 2 x 1 elements (E = 1000, nu = 0.25, t = 0.1); the upper right
    // corner of element 2 moved by (0.1, 0.05): the energy product of the
    // deformed element (exact, 0.914189814815), of element AktuellesElement + 1
    // of the tables; element 1 is unstrained.
    TabellenZuruecksetzen();
    LadeInTabellen(CPositionsbau::Rechtecknetz(2, 1, 4.0, 1.0, 1000.0, 0.25, 0.1));
    g_Knotenergebnis[6].verformung[1] = 0.1;
    g_Knotenergebnis[6].verformung[2] = 0.05;
    const double u[4] = {0, 1, 1, 0};
    const double v[4] = {0, 0, 0, 0};
    d.SetzeAbmessungen(0.0, 0.0, 1.0, 1.0);
    GeometrischNichtlinear = 1;
    AktuellesElement = 1;
    EXPECT_NEAR(d.BerechneEnergienorm(1.0, 0.0, 1.0, u, v), 0.914189814815, 1e-12);
    EXPECT_NEAR(d.GibUENorm(), 0.914189814815, 1e-12);
    AktuellesElement = 0;
    EXPECT_EQ(d.BerechneEnergienorm(1.0, 0.0, 1.0, u, v), 0.0);
    GeometrischNichtlinear = 0;
    EXPECT_NEAR(d.BerechneEnergienorm(1.0, 0.0, 1.0, u, v), 1.0, 1e-14);
}

TEST_F(Schaetzerwerte, EnergienormIstQKQDesRechtecks)
{
    // Rectangle 2 x 0.5 (a from x of corners 1, 2; b from y of corners 2, 3),
    // E = 200, nu = 0.25, t = 0.3.
    d.SetzeAbmessungen(1.0, 3.0, 3.0, 3.5);
    EXPECT_EQ(d.a, 2.0);
    EXPECT_EQ(d.b, 0.5);
    const double E = 200.0, nu = 0.25, t = 0.3, a = 2.0, b = 0.5;
    const double f = E / (1 - nu * nu);
    // Pure shear u = g y: gamma = g, energy t G g^2 a b.
    {
        const double u[4] = {0, 0, 0.5 * 0.01, 0.5 * 0.01};
        const double v[4] = {0, 0, 0, 0};
        EXPECT_NEAR(d.BerechneEnergienorm(E, nu, t, u, v), t * E / (2 * (1 + nu)) * 1e-4 * a * b, 1e-15);
    }
    // eps_x = 0.01, eps_y = -0.02: t f (ex^2 + 2 nu ex ey + ey^2) a b.
    {
        const double u[4] = {0, 0.02, 0.02, 0};
        const double v[4] = {0, 0, -0.01, -0.01};
        const double ex = 0.01, ey = -0.02;
        EXPECT_NEAR(d.BerechneEnergienorm(E, nu, t, u, v), t * f * (ex * ex + 2 * nu * ex * ey + ey * ey) * a * b,
                    1e-14);
    }
    // Rigid rotation (u = -w y, v = w x): no energy.
    {
        const double w = 1e-3;
        const double u[4] = {0, 0, -w * b, -w * b};
        const double v[4] = {0, w * a, w * a, 0};
        EXPECT_NEAR(d.BerechneEnergienorm(E, nu, t, u, v), 0.0, 1e-18);
    }
    // Hourglass mode u = +-1 at the corners: the stiffness of the bilinear
    // rectangle, q^T K q = t f [ (b/a)(1/3) + (a/b)(1-nu)/2 (1/3) ] * 4.
    {
        const double u[4] = {1, -1, 1, -1};
        const double v[4] = {0, 0, 0, 0};
        const double erwartet = 4.0 * t * f * (b / a + a / b * (1 - nu) / 2) / 3.0;
        EXPECT_NEAR(d.BerechneEnergienorm(E, nu, t, u, v), erwartet, 1e-11);
    }
}

TEST_F(Schaetzerwerte, RelativerFehlerUndMarkierungswert)
{
    d.SetzeEeENorm(0.04);
    EXPECT_NEAR(d.BerechneRelFehler(0.9, 0.1), 0.04, 1e-15);
    EXPECT_NEAR(d.GibRelEFehler(), 0.04, 1e-15);
    // sqrt(0.04) / (0.05 sqrt((0.1 + 0.9) / 4)) = 0.2 / 0.025 = 8
    EXPECT_NEAR(d.BerechneXsi(0.05, 0.1, 0.9, 4), 8.0, 1e-13);

    // goal-oriented: ratios to the goal value, which is left as it is
    Zielorientiert = 1;
    Zielwert = -0.5;
    EXPECT_NEAR(d.BerechneRelFehler(0.9, 0.1), 0.08, 1e-15);
    EXPECT_NEAR(d.BerechneXsi(0.05, 0.1, 0.9, 4), 0.04 / (0.05 * 0.5 / 4), 1e-12);
    EXPECT_EQ(Zielwert, -0.5);
    // the dual estimate measures against its own norms
    DualerLauf = 1;
    EXPECT_NEAR(d.BerechneRelFehler(0.9, 0.1), 0.04, 1e-15);
}

} // namespace
