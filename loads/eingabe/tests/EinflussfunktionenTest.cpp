// Dual loads of influence functions: the coefficients of the bilinear
// rectangle (hand values, rigid-body modes, exact values on linear fields),
// the section searches and the node incidence on P, the three definitions
// with their node forces (hand values: t times the coefficients) and
// equilibrium, the force scale and the definition file.
#include "Einflusstesthilfen.h"
#include "Lasttesthilfen.h"

#include "Einfluss.h"
#include "Einflussfunktionen.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

namespace {

using last::Knotenwerte;

constexpr double C = 1000.0 / (1 - 0.0625);  // E / (1 - nu²) of P: 1066.67
constexpr double T = 0.1;

void ErwarteWerte(const std::vector<double>& soll, double tol, const char* fall)
{
    for (int k = 1; k <= 8; ++k)
        EXPECT_NEAR(Knotenwerte[k], soll[k - 1], tol) << fall << " Wert " << k;
}

TEST(Koeffizienten, HandwerteDerEinzelfaelle)
{
    last::BerechneKnotenwerteSxx(1, 0, 2, 1, 1, 0.5);
    ErwarteWerte({-0.25, 0, 0.25, 0, 0.25, 0, -0.25, 0}, 1e-15, "Sxx nu 0");
    last::BerechneKnotenwerteSxx(1, 0.2, 2, 1, 1, 0.5);
    const double g = 0.25 / 0.96, q = 0.1 / 0.96;
    ErwarteWerte({-g, -q, g, -q, g, q, -g, q}, 1e-15, "Sxx nu 0.2");
    last::BerechneIntegralSxx(1, 0, 1, 1, 0.5);
    ErwarteWerte({-0.5, 0, 0.5, 0, 0.5, 0, -0.5, 0}, 1e-15, "Integral Sxx");
}

// A nodal field from a linear displacement field u = u0 + a x + b y,
// v = v0 + c x + d y on the rectangle a x b.
struct SLinear {
    double u0, ax, by, v0, cx, dy;
    std::array<double, 9> Knoten(double A, double B) const
    {
        const double px[5] = {0, 0, A, A, 0}, py[5] = {0, 0, 0, B, B};
        std::array<double, 9> d{};
        for (int l = 1; l <= 4; ++l) {
            d[2 * l - 1] = u0 + ax * px[l] + by * py[l];
            d[2 * l] = v0 + cx * px[l] + dy * py[l];
        }
        return d;
    }
};
double Anwenden(const std::array<double, 9>& d)
{
    double w = 0;
    for (int k = 1; k <= 8; ++k)
        w += Knotenwerte[k] * d[k];
    return w;
}

TEST(Koeffizienten, StarrkoerperfreiUndExaktAufLinearenFeldern)
{
    std::mt19937 zufall(28);
    std::uniform_real_distribution<double> z(0.2, 3.0), w(-1.0, 1.0), n(0.0, 0.45);
    for (int fall = 0; fall < 50; ++fall) {
        const double E = 1000 * z(zufall), nu = n(zufall), a = z(zufall), b = z(zufall);
        const double x = a * std::abs(w(zufall)), y = b * std::abs(w(zufall));
        const double c = E / (1 - nu * nu), g = E / (2 * (1 + nu));
        // rigid-body modes: two translations and the rotation u = -y, v = x
        const SLinear starr[3] = {{1, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, {0, 0, -1, 0, 1, 0}};
        const SLinear lin{w(zufall), w(zufall), w(zufall), w(zufall), w(zufall), w(zufall)};
        const double exx = lin.ax, eyy = lin.dy, gxy = lin.by + lin.cx;
        struct SForm {
            std::function<void()> rechne;
            double soll;  // on the linear field
        };
        const SForm formen[] = {
            {[&] { last::BerechneKnotenwerteSxx(E, nu, a, b, x, y); }, c * (exx + nu * eyy)},
            {[&] { last::BerechneKnotenwerteSyy(E, nu, a, b, x, y); }, c * (eyy + nu * exx)},
            {[&] { last::BerechneKnotenwerteSxy(E, nu, a, b, x, y); }, g * gxy},
            {[&] { last::BerechneIntegralSxx(E, nu, a, b, x); }, b * c * (exx + nu * eyy)},
            {[&] { last::BerechneIntegralSxy(E, nu, a, b, x); }, b * g * gxy},
            {[&] { last::BerechneIntegralSyy(E, nu, a, b, y); }, a * c * (eyy + nu * exx)},
            {[&] { last::BerechneIntegralSyx(E, nu, a, b, y); }, a * g * gxy},
        };
        int i = 0;
        for (const SForm& f : formen) {
            f.rechne();
            for (const SLinear& s : starr)
                EXPECT_NEAR(Anwenden(s.Knoten(a, b)), 0.0, 1e-9 * E) << fall << " Form " << i;
            EXPECT_NEAR(Anwenden(lin.Knoten(a, b)), f.soll, 1e-9 * E) << fall << " Form " << i;
            ++i;
        }
    }
}

// P: 4 x 2 squares of 1 m, nodes 1..15 row by row, element e of row r has
// the corners n, n+1, n+6, n+5.
class EinflussTest : public LastTest {
protected:
    void SetUp() override
    {
        SchreibePosition(PositionP());
        ASSERT_TRUE(Starte());
        last::ElementA = last::ElementB = 1.0;
    }
    // Force of node n (Px, Py).
    static std::pair<double, double> F(int n) { return Knotenkraft(n); }
    // Checks the forces: given nodes as listed, every other node 0.
    static void ErwarteKraefte(const std::map<int, std::pair<double, double>>& soll, double tol)
    {
        ErwarteKnotenkraefte(soll, tol);
    }
    // Sums of the forces and their moment about the origin.
    static void ErwarteGleichgewicht(const char* fall)
    {
        double fx = 0, fy = 0, m = 0;
        for (int n = 1; n <= 15; ++n) {
            const auto [px, py] = F(n);
            fx += px;
            fy += py;
            m += last::Knotentabelle[n].x * py - last::Knotentabelle[n].y * px;
        }
        EXPECT_NEAR(fx, 0, 1e-10) << fall;
        EXPECT_NEAR(fy, 0, 1e-10) << fall;
        EXPECT_NEAR(m, 0, 1e-10) << fall;
    }
    Einflussparameter Definition() const { return GespeicherteDefinition(Pos()); }
};

TEST_F(EinflussTest, PunktwertInDerElementmitte)
{
    // loads that the definition takes away
    last::Knotenlasten[15].knotenlast[1] = 3;
    last::Elementlasten[4].kantenlast[2][1] = 5;
    last::Lastfallkopf.GleichlastVorhanden = 1;
    last::Lastfallkopf.gy = -2;
    ASSERT_TRUE(SchreibeDateiAtomar(Pos() + "Gleichlast", Bytes(16, 0)));
    last::EingabeGeaendert = 0;

    ASSERT_TRUE(last::WendePunktwertAn(1, 0.5, 0.5, 0));
    const double f = T * C * 0.5, q = T * C * 0.25 * 0.5;  // 53.333, 13.333
    ErwarteKraefte({{1, {-f, -q}}, {2, {f, -q}}, {7, {f, q}}, {6, {-f, q}}}, 1e-12);
    EXPECT_NEAR(f, 53.3333333333, 1e-9);
    EXPECT_EQ(last::Elementlasten[4].kantenlast[2][1], 0.0);
    EXPECT_EQ(last::Lastfallkopf.GleichlastVorhanden, 0);
    EXPECT_FALSE(std::filesystem::exists(Pos() + "Gleichlast"));
    EXPECT_EQ(last::EingabeGeaendert, 1);
    EXPECT_EQ(last::EinflussPunktGesetzt, 1);
    const Einflussparameter p = Definition();
    EXPECT_EQ(p.Art, 0);
    EXPECT_EQ(p.Groesse, 0);
    EXPECT_EQ(p.x, 0.5);
    EXPECT_EQ(p.y, 0.5);
    EXPECT_EQ(p.xStart, 0.0);
    EXPECT_EQ(p.yEnde, 0.0);
    // the scale: 100000 x 1 / 533.33
    EXPECT_FLOAT_EQ(last::Massstaebe[last::MassstabEinzelkraefte], 187.5f);
    const Bytes meml = Inhalt(arbeit + "MEML");
    ASSERT_EQ(meml.size(), 32u);
    float m2 = 0;
    std::memcpy(&m2, meml.data() + 8, 4);
    EXPECT_FLOAT_EQ(m2, 187.5f);
}

TEST_F(EinflussTest, VertikalerSchnittDurchElementZwei)
{
    ASSERT_EQ(last::SucheSchnittElemente(1, 1, 2, 1), 2);
    EXPECT_EQ(last::SchnittElemente[1], 2);
    EXPECT_EQ(last::SchnittElemente[2], 6);
    ASSERT_TRUE(last::WendeSchnittAn(last::SchnittElemente, 0, 0.5, 0.3, 1, 0, 1.5, 0.7));
    const double f = T * C * 0.5, q = T * C * 0.25 * 0.5;
    ErwarteKraefte({{2, {-f, -q}}, {3, {f, -q}}, {7, {-2 * f, 0}}, {8, {2 * f, 0}}, {12, {-f, q}}, {13, {f, q}}},
                   1e-12);
    const Einflussparameter p = Definition();
    EXPECT_EQ(p.Art, 1);
    EXPECT_EQ(p.Groesse, 0);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, 0.7);
    EXPECT_EQ(p.xStart, 1.5);
    EXPECT_EQ(p.xEnde, 1.5);
    EXPECT_EQ(p.yStart, 0.0);
    EXPECT_EQ(p.yEnde, 2.0);
    EXPECT_EQ(last::EinflussSchnittGesetzt, 1);
}

TEST_F(EinflussTest, KnotenpunktMittelUeberDieElemente)
{
    last::BildeKnotenInzidenz();
    const int elemente[] = {2, 3, 6, 7}, ecken[] = {3, 4, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(last::Info.NElem[8][i + 1], elemente[i]);
        EXPECT_EQ(last::Info.ElemKnoNr[8][i + 1], ecken[i]);
    }
    // a stale table (as the solver writes it at hanging nodes) is refilled
    last::Info.NElem[8][1] = 99;
    last::Info.ElemKnoNr[8][1] = -2;
    int q = 0;
    ASSERT_TRUE(last::WendeKnotenpunktAn(8, 0, &q));
    EXPECT_EQ(q, 4);
    const double f = T * C * 0.5;  // sigma xx of a unit square at a corner: 1/a; a quarter each
    ErwarteKraefte({{3, {0, -T * C * 0.25 * 0.5}}, {7, {-f, 0}}, {9, {f, 0}}, {13, {0, T * C * 0.25 * 0.5}}}, 1e-12);
    EXPECT_EQ(F(8).first, 0.0);
    const Einflussparameter p = Definition();
    EXPECT_EQ(p.Art, 0);
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, 1.0);
    ASSERT_TRUE(last::WendeKnotenpunktAn(1, 0, &q));
    EXPECT_EQ(q, 1);
}

TEST_F(EinflussTest, JedeDualeLastIstImGleichgewicht)
{
    struct SFall {
        const char* name;
        std::function<void()> wende;
    };
    const SFall faelle[] = {
        {"Sxx Punkt", [] { last::WendePunktwertAn(3, 0.2, 0.7, 0); }},
        {"Syy Punkt", [] { last::WendePunktwertAn(5, 0.9, 0.1, 1); }},
        {"Sxy Punkt", [] { last::WendePunktwertAn(8, 0.4, 0.6, 2); }},
        {"Sxx Knoten", [] { last::WendeKnotenpunktAn(9, 0); }},
        {"Syy Knoten Rand", [] { last::WendeKnotenpunktAn(11, 1); }},
        {"Sxy Knoten", [] { last::WendeKnotenpunktAn(7, 2); }},
        {"Sxx Schnitt", [] { last::SucheSchnittElemente(1, 1, 3, 1); last::WendeSchnittAn(last::SchnittElemente, 0, 0.3, 0, 1, 0, 2.3, 1); }},
        {"Sxy Schnitt", [] { last::SucheSchnittElemente(1, 1, 3, 1); last::WendeSchnittAn(last::SchnittElemente, 1, 0.8, 0, 1, 0, 2.8, 1); }},
        {"Syy Schnitt", [] { last::SucheSchnittElemente(1, 1, 6, 0); last::WendeSchnittAn(last::SchnittElemente, 2, 0, 0.4, 0, 0, 1, 1.4); }},
        {"Syx Teilschnitt", [] { last::SucheTeilschnitt(1, 1, 2, 3, 0); last::WendeSchnittAn(last::TeilschnittElemente, 3, 0, 0.6, 0, 1, 1, 0.6); }},
    };
    for (const SFall& f : faelle) {
        f.wende();
        ErwarteGleichgewicht(f.name);
        double summe = 0;
        for (int n = 1; n <= 15; ++n)
            summe += std::abs(F(n).first) + std::abs(F(n).second);
        EXPECT_GT(summe, 1.0) << f.name;
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(EinflussTest, Schnittsuchen)
{
    // horizontal row through element 6: 5, 6, 7, 8
    ASSERT_EQ(last::SucheSchnittElemente(1, 1, 6, 0), 4);
    EXPECT_EQ(last::SchnittElemente[1], 5);
    EXPECT_EQ(last::SchnittElemente[4], 8);
    EXPECT_EQ(last::SucheTeilschnitt(1, 1, 7, 7, 0), 1);
    EXPECT_EQ(last::TeilschnittElemente[1], 7);
    ASSERT_EQ(last::SucheTeilschnitt(1, 1, 8, 6, 0), 3);
    EXPECT_EQ(last::TeilschnittElemente[1], 6);
    EXPECT_EQ(last::TeilschnittElemente[3], 8);
    // von and bis in different rows: nothing, the list stays
    EXPECT_EQ(last::SucheTeilschnitt(1, 1, 2, 7, 0), 0);
    EXPECT_EQ(last::TeilschnittElemente[0], 3);
    EXPECT_EQ(last::SucheErstesSchnittElement(1, 1, 1.5f, 0), 5);
    EXPECT_EQ(last::SucheErstesSchnittElement(1, 1, 2.5f, 1), 3);
    EXPECT_EQ(last::SucheErstesSchnittElement(1, 1, 7.0f, 1), 0);
    // an element number outside the table finds nothing
    EXPECT_EQ(last::SucheSchnittElemente(1, 1, 99, 0), 0);
    EXPECT_EQ(last::SucheSchnittElemente(1, 1, 0, 1), 0);
}

TEST_F(EinflussTest, Kraftmassstab)
{
    last::ElementA = 2;
    last::ElementB = 1;
    std::fill(std::begin(Knotenwerte), std::end(Knotenwerte), 0.0);
    Knotenwerte[3] = -250;
    Knotenwerte[5] = 250;  // the first of equal magnitudes wins: the same
    last::SetzeKraftmassstab();
    EXPECT_FLOAT_EQ(last::Massstaebe[last::MassstabEinzelkraefte], 400.0f);
    // all values zero: the scale stays
    std::fill(std::begin(Knotenwerte), std::end(Knotenwerte), 0.0);
    last::SetzeKraftmassstab();
    EXPECT_FLOAT_EQ(last::Massstaebe[last::MassstabEinzelkraefte], 400.0f);
}

TEST_F(EinflussTest, DefinitionsdateiNichtSchreibbar)
{
    ErzeugeVerzeichnis(Pos() + "EINFLUSSPARAMETER");
    EXPECT_FALSE(last::WendePunktwertAn(1, 0.5, 0.5, 0));
    // one message, though both the clearing and the definition failed
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen.back().text, "Fehler: Datei: \"EINFLUSSPARAMETER\" kann nicht gespeichert werden!");
    // the loads stay applied
    EXPECT_NE(F(1).first, 0.0);
}

} // namespace
