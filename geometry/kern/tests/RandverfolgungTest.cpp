// Tracing outlines and openings through the line network, openings stored
// as boundary records, and the element search on the mesh.
#include "Geometrietest.h"

#include "Liniennetz.h"
#include "Linien.h"
#include "Oeffnungen.h"
#include "Randverfolgung.h"
#include "Regelnetz.h"
#include "Zeichnungsdateien.h"

#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace geo;

namespace {

using Punkte = std::vector<std::pair<float, float>>;

Punkte Zug(int n)
{
    Punkte p;
    for (int k = 1; k <= n; ++k)
        p.push_back({Randzugpunkte[k].x, Randzugpunkte[k].y});
    return p;
}

std::vector<int> Linien(int n)
{
    return std::vector<int>(Randzuglinien + 1, Randzuglinien + n + 1);
}

// Every side of the closed trace lies on its line, and the signed area.
double PruefeZug(int n)
{
    double flaeche = 0;
    for (int k = 1; k <= n; ++k) {
        const Punktpaar a = Randzugpunkte[k], b = Randzugpunkte[k == n ? 1 : k + 1];
        const Liniensatz& l = Linientabelle[Randzuglinien[k]];
        const bool vor = PunkteGleich(static_cast<float>(l.x1), static_cast<float>(l.y1), a.x, a.y) &&
                         PunkteGleich(static_cast<float>(l.x2), static_cast<float>(l.y2), b.x, b.y);
        const bool rueck = PunkteGleich(static_cast<float>(l.x2), static_cast<float>(l.y2), a.x, a.y) &&
                           PunkteGleich(static_cast<float>(l.x1), static_cast<float>(l.y1), b.x, b.y);
        EXPECT_TRUE(vor || rueck) << "side " << k;
        flaeche += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
    }
    return flaeche;
}

} // namespace

TEST_F(GeometrieTest, VierLinienAlsUmriss)
{
    VierLinienRechteck();
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 1);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(Zug(4), (Punkte{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    EXPECT_EQ(Linien(4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(PruefeZug(4), 12.0);  // counter-clockwise
}

TEST_F(GeometrieTest, VierLinienAlsOeffnung)
{
    VierLinienRechteck();
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(1, 2, 1.5f, n), 1);  // no boundary record yet
    ASSERT_EQ(n, 4);
    // start line 1 walked backward, clockwise round the point
    EXPECT_EQ(Zug(4), (Punkte{{4, 0}, {0, 0}, {0, 3}, {4, 3}}));
    EXPECT_EQ(Linien(4), (std::vector<int>{1, 4, 3, 2}));

    ASSERT_EQ(NeueOeffnung(Randzugpunkte, n, 0), 1);
    EXPECT_EQ(AnzRaender, 1);
    EXPECT_EQ(AnzOeffnungen, 1);
    const Randsatz& r = Randtabelle[1];
    EXPECT_EQ(r.IstOeffnung, 1);
    EXPECT_EQ(r.Oeffnungsnummer, 1);
    EXPECT_EQ(r.Umriss, 0);
    EXPECT_EQ(r.AnzPunkte, 4);
    EXPECT_FLOAT_EQ(r.x[1], 4.0f);  // already clockwise: kept
    EXPECT_FLOAT_EQ(r.x[5], 4.0f);  // closed
    const int seiten[] = {1, 4, 3, 2}, marken[] = {0, 0, 0, 0};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(r.Seitenlinie[j], seiten[j - 1]);
        EXPECT_EQ(r.Seitenmarke[j], marken[j - 1]);  // every line runs the other way
    }
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].x, 2.0f);
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].y, 1.5f);

    MarkiereOeffnungskanten(n);
    for (int i = 1; i <= 4; ++i) {
        const Liniensatz& l = Linientabelle[i];
        EXPECT_EQ(Buchstabe(l), "F");
        EXPECT_EQ(l.Lagerart, CodeFrei);
        EXPECT_EQ(l.Stiftart, 3);
        EXPECT_EQ(l.LagerGesetzt, 1);
    }

    // the same click again
    EXPECT_EQ(VerfolgeRand(1, 2, 1.5f, n), 0);
    EXPECT_EQ(NeueOeffnung(Randzugpunkte, n, 0), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Öffnung schon definiert!");
    EXPECT_EQ(plattform.meldungen[0].titel, "Doppelt");
    EXPECT_EQ(AnzRaender, 1);
    EXPECT_EQ(AnzOeffnungen, 1);
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].x, 2.0f);
}

TEST_F(GeometrieTest, UmrissDerNetze)
{
    struct SFall {
        int nx, ny;
        std::vector<int> geloescht;
        int seiten;
        double flaeche;
    };
    const SFall faelle[] = {
        {4, 2, {}, 12, 8.0},
        {5, 3, {15}, 16, 14.0},
        {53, 53, {}, 212, 2809.0},
        {1, 1, {}, 4, 1.0},
    };
    for (const auto& f : faelle) {
        // a fresh start, in the test's own folders: the mesh and deletion
        // writers write their files into the position directory
        GeometrieUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Position("WAND1");
        ASSERT_EQ(Netz(f.nx, f.ny), 1);
        if (!f.geloescht.empty())
            LoescheElemente(f.geloescht);
        const int linien = AnzLinien;
        std::int16_t n = 0;
        EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 1) << f.nx << "x" << f.ny;
        ASSERT_EQ(n, f.seiten) << f.nx << "x" << f.ny;
        EXPECT_FLOAT_EQ(Randzugpunkte[1].x, 0.0f);
        EXPECT_FLOAT_EQ(Randzugpunkte[1].y, 0.0f);
        EXPECT_DOUBLE_EQ(PruefeZug(n), f.flaeche);
        EXPECT_EQ(AnzLinien, linien);
        if (f.nx == 5) {
            // round the missing corner element: (5, 2), (4, 2), (4, 3)
            const Punkte p = Zug(n);
            std::size_t i = 0;
            while (i < p.size() && p[i] != std::make_pair(5.0f, 2.0f))
                ++i;
            ASSERT_LT(i + 2, p.size());
            EXPECT_EQ(p[i + 1], std::make_pair(4.0f, 2.0f));
            EXPECT_EQ(p[i + 2], std::make_pair(4.0f, 3.0f));
        }
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(GeometrieTest, LochImNetz)
{
    ASSERT_EQ(Netz(5, 3), 1);
    LoescheElemente({8});
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(1, 2.5f, 1.5f, n), 1);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(Zug(4), (Punkte{{2, 1}, {2, 2}, {3, 2}, {3, 1}}));
    EXPECT_DOUBLE_EQ(PruefeZug(4), -1.0);  // clockwise
}

TEST_F(GeometrieTest, ZuVieleRandseiten)
{
    ASSERT_EQ(Netz(140, 19), 1);  // 318 outline sides
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), -1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Rand hat zuviele Polygonseiten. Stopp bei 276 > 275 !\n");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
}

TEST_F(GeometrieTest, KurzeElementeBleibenErhalten)
{
    ASSERT_EQ(Netz(10, 4, 0.04, 0.5), 1);
    const int linien = AnzLinien;
    ASSERT_EQ(linien, 10 * 5 + 11 * 4);
    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 1), 1);
    EXPECT_EQ(AnzLinien, linien);
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 1);
    EXPECT_EQ(n, 28);
    EXPECT_EQ(AnzLinien, linien);
    EXPECT_NEAR(PruefeZug(n), 0.4 * 2.0, 1e-6);
}

TEST_F(GeometrieTest, SonderfaelleDerVerfolgung)
{
    std::int16_t n = 5;
    // no line at all: an empty trace
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 0);
    EXPECT_EQ(n, 0);
    VierLinienRechteck();
    n = 5;
    EXPECT_EQ(VerfolgeRand(1, 20, 20, n), 0);  // no ray meets a line
    EXPECT_EQ(n, 0);

    // the start line (the downward ray meets line 1 first) begins within
    // 0.01 m of the clicked point: its stored direction is kept
    EXPECT_EQ(VerfolgeRand(1, 0.005f, 0.005f, n), 1);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(Zug(4), (Punkte{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(GeometrieTest, OffenerUmrissUndWeiteSuche)
{
    // three sides only: the walk ends open
    Linie(0, 0, 4, 0);
    Linie(4, 0, 4, 3);
    Linie(4, 3, 0, 3);
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 0);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(Linien(3), (std::vector<int>{1, 2, 3}));

    // ends 0.1 m apart are joined by the wider search, within one step
    GeometrieUndZeichnungZuruecksetzen();
    Linie(0, 0, 4, 0);
    Linie(4.1, 0, 4, 3);
    Linie(4, 3, 0, 3);
    Linie(0, 3, 0, 0);
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 1);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(Zug(4), (Punkte{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    EXPECT_EQ(Linien(4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(Punkttoleranz, 0.005f);
}

TEST_F(GeometrieTest, InnenlinienWerdenNichtBegangen)
{
    Linie(0, 0, 2, 1.5);  // 1: an inner wall from the corner, not a start
    Linientabelle[1].Lagerart = CodeWand;
    VierLinienRechteck();  // 2..5
    Linie(4, 0, 2, 1.5);  // 6: an interior line branching off the outline
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 1);
    EXPECT_EQ(Linien(n), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(IstInnenwandlinie(1), 1);
    Linientabelle[2].Lagerart = CodeStarr;
    Linientabelle[2].Linienart = 6;  // entered as an inner wall, then fixed
    EXPECT_EQ(IstInnenwandlinie(2), 1);
    Linientabelle[2].Linienart = 0;
    EXPECT_EQ(IstInnenwandlinie(2), 0);

    // an opening divided by a diagonal: the smaller loop round the point
    GeometrieUndZeichnungZuruecksetzen();
    VierLinienRechteck();
    Linie(0, 0, 4, 3);
    EXPECT_EQ(VerfolgeRand(1, 3, 1, n), 1);
    ASSERT_EQ(n, 3);
    EXPECT_LT(PruefeZug(n), 0);
    EXPECT_NEAR(PruefeZug(n), -6.0, 1e-6);
}

TEST_F(GeometrieTest, SchraegeStartlinieVerlegtDenBezugspunkt)
{
    Linie(0, 0, -3, -3);  // 1: 45 degrees, toward the lower left
    Linie(3, 0, -3, -3);
    Linie(3, 0, 0, 0);
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 1);
    ASSERT_EQ(n, 3);
    // about (0, -1000) the line turns out to run the wrong way: walked back
    EXPECT_EQ(Zug(3), (Punkte{{-3, -3}, {0, 0}, {3, 0}}));
}

TEST_F(GeometrieTest, VieleLinienAnEinemPunkt)
{
    // a line into the origin, where 29 more lines end: the junction list
    // looks at 21 of them
    Linie(-5, -5, 0, 0);
    for (int i = 0; i < 29; ++i) {
        const double w = 2 * 3.141592653589793 * i / 30;
        Linie(3 * std::cos(w), 3 * std::sin(w), 0, 0);
    }
    std::int16_t liste[MaxKnotenlinien + 1] = {};
    std::int16_t n = 0;
    SucheLinienAmPunkt(0, 0, 1, liste, MaxKnotenlinien, n);
    EXPECT_EQ(n, MaxKnotenlinien);
    EXPECT_EQ(liste[1], 2);
    EXPECT_EQ(liste[21], 22);
    EXPECT_EQ(VerfolgeRand(0, 0, 0, n), 0);  // into the star and out to a dead end
    EXPECT_EQ(n, 3);

    // a line with both ends at the point stands twice
    GeometrieUndZeichnungZuruecksetzen();
    Linie(1, 1, 1, 1);
    Linie(1, 1, 2, 2);
    SucheLinienAmPunkt(1, 1, 2, liste, MaxKnotenlinien, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(liste[1], 1);
    EXPECT_EQ(liste[2], 1);
}

TEST_F(GeometrieTest, OeffnungAufDemUmriss)
{
    VierLinienRechteck();
    std::int16_t n = 0;
    ASSERT_EQ(VerfolgeRand(0, 0, 0, n), 1);
    ASSERT_EQ(SpeichereUmriss(n), 1);
    EXPECT_EQ(Randtabelle[1].Umriss, 1);
    EXPECT_EQ(VerfolgeRand(1, 2, 1.5f, n), -1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Rand der Öffnung fällt mit dem Rand der Scheibe zusammen!");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(PruefeOeffnungAmRand(0), 0);
}

TEST_F(GeometrieTest, OeffnungenAlsRandsaetze)
{
    // a square traced counter-clockwise is stored clockwise; the side
    // (1, 1)-(0, 1) has no line of its own
    Linie(0, 0, 1, 0);
    Linie(1, 0, 1, 1);
    Linie(0, 0, 0, 1);
    Linie(0, 1, 0.5, 1);
    Randzugpunkte[1] = {0, 0};
    Randzugpunkte[2] = {1, 0};
    Randzugpunkte[3] = {1, 1};
    Randzugpunkte[4] = {0, 1};
    ASSERT_EQ(NeueOeffnung(Randzugpunkte, 4, 0), 1);
    const Randsatz& r = Randtabelle[1];
    EXPECT_EQ(Zug(4), (Punkte{{0, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_FLOAT_EQ(r.x[1], 0.0f);
    EXPECT_FLOAT_EQ(r.y[1], 1.0f);
    EXPECT_EQ(r.Seitenlinie[1], 0);
    EXPECT_EQ(r.Seitenlinie[2], 2);
    EXPECT_EQ(r.Seitenmarke[2], 0);
    EXPECT_EQ(r.Seitenlinie[3], 1);
    EXPECT_EQ(r.Seitenlinie[4], 3);
    EXPECT_EQ(r.Seitenmarke[4], 1);
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].x, 0.5f);
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].y, 0.5f);
    MarkiereOeffnungskanten(4);
    EXPECT_EQ(Linientabelle[4].LagerGesetzt, 0);  // not along a side
    EXPECT_EQ(Linientabelle[2].LagerGesetzt, 1);

    std::int16_t nummer = 0, status = 0;
    PunktInGebiet(nummer, 0.5, 0.5, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(nummer, 1);
    PunktInGebiet(nummer, 0.0, 1.0, status);
    EXPECT_EQ(status, 2);
    PunktInGebiet(nummer, 3.0, 3.0, status);
    EXPECT_EQ(status, 1);

    // a 43rd boundary is refused and changes nothing
    AnzRaender = MaxRaender;
    Randzugpunkte[1] = {5, 5};
    Randzugpunkte[2] = {5, 6};
    Randzugpunkte[3] = {6, 6};
    EXPECT_EQ(NeueOeffnung(Randzugpunkte, 3, 0), 0);
    EXPECT_EQ(AnzRaender, MaxRaender);
    EXPECT_EQ(AnzOeffnungen, 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
}

TEST_F(GeometrieTest, ElementAmPunkt)
{
    ASSERT_EQ(Netz(2, 1), 1);
    struct SFall {
        float x, y;
        int element;
    };
    const SFall faelle[] = {
        {0.5f, 0.5f, 1}, {1.5f, 0.25f, 2}, {1.0f, 0.5f, 0},  // on the shared side
        {1.0f, 1.0f, 0}, {0.0f, 0.0f, 0},                   // on a node
        {0.5f, 0.0f, 0}, {3.0f, 0.5f, 0}, {-0.1f, 0.5f, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(SucheElementBeiPunkt(f.x, f.y), f.element) << f.x << " " << f.y;

    Auswahlfenster = {0, 0, 1, 1};  // element 1's corners on its edge
    EXPECT_EQ(ElementImRechteck(1), 1);
    EXPECT_EQ(ElementImRechteck(2), 0);
    Auswahlfenster = {0, 0, 0.999f, 1};
    EXPECT_EQ(ElementImRechteck(1), 0);
    Auswahlfenster = {-1, -1, 3, 2};
    EXPECT_EQ(ElementImRechteck(2), 1);
    EXPECT_EQ(ElementImRechteck(3), 0);
}

TEST_F(GeometrieTest, Knickwinkel)
{
    float kreuz = 99;
    const double pi = 3.14159265358979;
    // walking east from (0, 0) to (1, 0): straight on is pi in both senses
    EXPECT_NEAR(BerechneKnickwinkel(0, 0, 1, 0, 2, 0, 1, 0, 0, kreuz), pi, 1e-6);
    // a left turn: the outline (clockwise from the way back) sees pi / 2, an
    // opening (counter-clockwise) 3 pi / 2 ...
    EXPECT_NEAR(BerechneKnickwinkel(0, 0, 1, 0, 1, 1, 1, 0, 0, kreuz), pi / 2, 1e-6);
    EXPECT_FLOAT_EQ(kreuz, -1.0f);
    EXPECT_NEAR(BerechneKnickwinkel(0, 0, 1, 0, 1, 1, 0, 1, 0, kreuz), 3 * pi / 2, 1e-6);
    // ... a right turn of 45 degrees 5 pi / 4 and 3 pi / 4: the outline's
    // largest and the opening's smallest angle are both the sharpest right turn
    EXPECT_NEAR(BerechneKnickwinkel(0, 0, 1, 0, 2, -1, 1, 0, 0, kreuz), 5 * pi / 4, 1e-6);
    EXPECT_FLOAT_EQ(kreuz, 1.0f);
    EXPECT_NEAR(BerechneKnickwinkel(0, 0, 1, 0, 2, -1, 0, 1, 0, kreuz), 3 * pi / 4, 1e-6);
    // back along the way: pi / 2
    EXPECT_NEAR(BerechneKnickwinkel(0, 0, 1, 0, 0.5f, 0, 1, 0, 0, kreuz), pi / 2, 1e-6);
    // a way shorter than 0.01 m: 0 and the cross product untouched
    kreuz = 99;
    EXPECT_EQ(BerechneKnickwinkel(0, 0, 0.005f, 0, 2, 1, 1, 0, 0, kreuz), 0.0f);
    EXPECT_EQ(kreuz, 99.0f);

    Linie(1, 2, 3, 4);
    float fx = 0, fy = 0;
    std::uint8_t vor = 9;
    GibFernesEnde(1, 1, 2, fx, fy, vor);
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(3.0f, 4.0f));
    EXPECT_EQ(vor, 1);
    GibFernesEnde(1, 3, 4, fx, fy, vor);
    EXPECT_EQ(std::make_pair(fx, fy), std::make_pair(1.0f, 2.0f));
    EXPECT_EQ(vor, 0);
}

// The grid of line ends lists what the scan of the whole table lists, in the
// same order, on lines whose ends crowd onto a few points.
TEST_F(GeometrieTest, EndenrasterWieLinearsuche)
{
    std::mt19937 zufall(11);
    std::uniform_int_distribution<int> gitter(0, 12);
    std::uniform_real_distribution<float> wackeln(-0.15f, 0.15f);
    for (int i = 0; i < 500; ++i)
        Linie(0.25 * gitter(zufall) + wackeln(zufall), 0.25 * gitter(zufall) + wackeln(zufall),
              0.25 * gitter(zufall) + wackeln(zufall), 0.25 * gitter(zufall) + wackeln(zufall));
    Linie(1e30, 1e30, 0.5, 0.5);  // an end far out of every cell
    for (float weite : {0.2f, 0.3f}) {
        CEndenraster raster(weite);
        for (float toleranz : {0.005f, 0.05f, 0.2f, 0.25f, 0.0f}) {
            Punkttoleranz = toleranz;
            for (int k = 0; k < 300; ++k) {
                const float x = 0.25f * gitter(zufall) + wackeln(zufall), y = 0.25f * gitter(zufall) + wackeln(zufall);
                const std::int16_t aus = static_cast<std::int16_t>(zufall() % 50);
                std::int16_t a[MaxKnotenlinien + 1] = {}, b[MaxKnotenlinien + 1] = {};
                std::int16_t na = 0, nb = 0;
                raster.Suche(x, y, aus, a, MaxKnotenlinien, na);
                SucheLinienAmPunkt(x, y, aus, b, MaxKnotenlinien, nb);
                ASSERT_EQ(na, nb) << weite << " " << toleranz << " " << k;
                for (int j = 1; j <= na; ++j)
                    ASSERT_EQ(a[j], b[j]);
            }
        }
    }
}
