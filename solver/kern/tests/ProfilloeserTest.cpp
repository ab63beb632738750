#include "Elementmatrizen.h"
#include "Netze.h"
#include "Profilloeser.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"
#include "Zerlegungsmeldung.h"
#include "Umnummerierung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <random>

namespace {

using Dicht = std::vector<std::vector<double>>;

Dicht Leer(int n)
{
    return Dicht(static_cast<std::size_t>(n) + 1, std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
}

// Reference: Gaussian elimination with partial pivoting on a dense copy.
std::vector<double> Gauss(Dicht a, std::vector<double> b)
{
    const int n = static_cast<int>(a.size()) - 1;
    for (int k = 1; k <= n; ++k) {
        int piv = k;
        for (int i = k + 1; i <= n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[piv][k]))
                piv = i;
        std::swap(a[k], a[piv]);
        std::swap(b[k], b[piv]);
        for (int i = k + 1; i <= n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (int j = k; j <= n; ++j)
                a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = n; i >= 1; --i) {
        double s = b[i];
        for (int j = i + 1; j <= n; ++j)
            s -= a[i][j] * x[j];
        x[i] = s / a[i][i];
    }
    return x;
}

using ProfilTest = SolverTest;

TEST_F(ProfilTest, EinMalEins)
{
    Dicht k = Leer(1);
    k[1][1] = 4.0;
    double F[2] = {0.0, 8.0};
    double u[2] = {0.0, 0.0};
    CAufzeichnenderFortschritt fortschritt;
    EXPECT_EQ(LoeseGleichungssystem(2, CDuenneMatrix::AusDicht(k), F, u, &fortschritt), 1);
    EXPECT_EQ(u[1], 2.0);
    EXPECT_EQ(fortschritt.von, 1);
    EXPECT_EQ(fortschritt.bis, 1);
    EXPECT_TRUE(fortschritt.positionen.empty());  // no back substitution
}

TEST_F(ProfilTest, KeineGleichungIstErfolg)
{
    CDuenneMatrix leer;
    EXPECT_EQ(LoeseGleichungssystem(1, leer, nullptr, nullptr, nullptr), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ProfilTest, TridiagonalHatEinenNebeneintragJeZeile)
{
    const int n = 50;
    Dicht k = Leer(n);
    std::vector<double> F(n + 1, 1.0);
    for (int i = 1; i <= n; ++i) {
        k[i][i] = 2.0;
        if (i > 1)
            k[i][i - 1] = k[i - 1][i] = -1.0;
    }
    const CDuenneMatrix K = CDuenneMatrix::AusDicht(k);
    EXPECT_EQ(BildeProfil(K, n).S(), static_cast<std::size_t>(2 * n - 1));

    std::vector<double> u(n + 1, 0.0);
    CAufzeichnenderFortschritt fortschritt;
    ASSERT_EQ(LoeseGleichungssystem(n + 1, K, F.data(), u.data(), &fortschritt), 1);
    // -u'' = 1 discretised: u_i = i (n + 1 - i) / 2
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(u[i], i * (n + 1.0 - i) / 2.0, 1e-9 * n * n);
    EXPECT_EQ(fortschritt.von, 1);
    EXPECT_EQ(fortschritt.bis, n);
    ASSERT_EQ(fortschritt.positionen.size(), static_cast<std::size_t>(n - 1));
    EXPECT_EQ(fortschritt.positionen.front(), 2);
    EXPECT_EQ(fortschritt.positionen.back(), n);
}

TEST_F(ProfilTest, UnregelmaessigesProfilWieDichteRechnung)
{
    // Symmetric, diagonally dominant, with rows of different lengths and holes
    // inside the profile.
    const int n = 40;
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    Dicht k = Leer(n);
    for (int i = 1; i <= n; ++i) {
        const int breite = 1 + static_cast<int>(zufall() % 9);
        for (int j = std::max(1, i - breite); j < i; ++j) {
            if (zufall() % 3 == 0)
                continue;
            k[i][j] = k[j][i] = wert(zufall);
        }
    }
    for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int j = 1; j <= n; ++j)
            s += std::fabs(k[i][j]);
        k[i][i] = s + 1.0;
    }
    std::vector<double> F(n + 1);
    for (int i = 1; i <= n; ++i)
        F[i] = wert(zufall);
    std::vector<double> u(n + 1, 0.0);
    ASSERT_EQ(LoeseGleichungssystem(n + 1, CDuenneMatrix::AusDicht(k), F.data(), u.data(), nullptr), 1);
    const auto x = Gauss(k, F);
    for (int i = 1; i <= n; ++i)
        EXPECT_NEAR(u[i], x[i], 1e-13);
}

TEST_F(ProfilTest, KleineFuehrendeEintraegeFallenAusDemProfil)
{
    // Row 3 couples with column 1 by less than eps: the profile starts at
    // column 2 and the coupling is ignored.
    Dicht k = Leer(3);
    k[1][1] = 4.0;
    k[2][2] = 4.0;
    k[3][3] = 4.0;
    k[2][1] = k[1][2] = 1.0;
    k[3][2] = k[2][3] = 1.0;
    k[3][1] = k[1][3] = 1e-8;
    const CDuenneMatrix K = CDuenneMatrix::AusDicht(k);
    EXPECT_EQ(BildeProfil(K, 3).S(), 5u);  // 1 + 2 + 2

    Dicht ohne = k;
    ohne[3][1] = ohne[1][3] = 0.0;
    double F[4] = {0.0, 1.0, 2.0, 3.0};
    double u[4];
    ASSERT_EQ(LoeseGleichungssystem(4, K, F, u, nullptr), 1);
    const auto x = Gauss(ohne, {0.0, 1.0, 2.0, 3.0});
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(u[i], x[i]);

    // A row whose entries left of the diagonal are all below eps is its
    // diagonal alone.
    Dicht klein = Leer(2);
    klein[1][1] = klein[2][2] = 1.0;
    klein[2][1] = klein[1][2] = 1e-9;
    EXPECT_EQ(BildeProfil(CDuenneMatrix::AusDicht(klein), 2).S(), 2u);
}

TEST_F(ProfilTest, NichtPositivePivotsBrechenAb)
{
    struct Fall {
        const char* name;
        double k22;
    } faelle[] = {
        {"null", 1.0},  // 2x2 [[1,1],[1,1]]: second pivot 0
        {"negativ", 0.5},
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
        {"unendlich", std::numeric_limits<double>::infinity()},
    };
    for (const auto& f : faelle) {
        plattform.meldungen.clear();
        Dicht k = Leer(2);
        k[1][1] = 1.0;
        k[1][2] = k[2][1] = 1.0;
        k[2][2] = f.k22;
        double F[3] = {0.0, 1.0, 1.0};
        double u[3] = {0.0, -7.0, -7.0};
        EXPECT_EQ(LoeseGleichungssystem(3, CDuenneMatrix::AusDicht(k), F, u, nullptr), 0) << f.name;
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(plattform.meldungen[0].text, "Stiffness matrix is not positiv definit!");
        EXPECT_EQ(plattform.meldungen[0].titel, "dravolinek");
    }
    // A first pivot of zero stops at once.
    Dicht k = Leer(1);
    double F[2] = {0.0, 1.0};
    double u[2];
    plattform.meldungen.clear();
    EXPECT_EQ(LoeseGleichungssystem(2, CDuenneMatrix::AusDicht(k), F, u, nullptr), 0);
    EXPECT_EQ(plattform.meldungen.size(), 1u);
}

TEST(DuenneMatrix, TripelWerdenSummiert)
{
    std::vector<CDuenneMatrix::Tripel> t = {{2, 1, 1.0}, {1, 1, 2.0}, {2, 1, 0.5}, {2, 2, 3.0}};
    CDuenneMatrix m = CDuenneMatrix::AusTripeln(3, t);
    EXPECT_EQ(m.Ordnung(), 3);
    EXPECT_EQ(m(1, 1), 2.0);
    EXPECT_EQ(m(2, 1), 1.5);
    EXPECT_EQ(m(2, 2), 3.0);
    EXPECT_EQ(m(1, 2), 0.0);
    EXPECT_EQ(m.Platz(3, 3), -1);
    EXPECT_EQ(m.Anfang(3), m.Ende(3));
}

TEST(Umnummerierung, KetteUndZweiTeile)
{
    // A chain 0-5-1-4-2-3 and, apart from it, a triangle 6-7-8, with a
    // self-loop and a duplicate: in the new numbering the links of the chain
    // join consecutive numbers, and the triangle's numbers lie together.
    std::vector<std::vector<std::uint32_t>> nachbarn(9);
    auto kante = [&](std::uint32_t a, std::uint32_t b) {
        nachbarn[a].push_back(b);
        nachbarn[b].push_back(a);
    };
    const std::uint32_t kette[] = {0, 5, 1, 4, 2, 3};
    for (int i = 0; i + 1 < 6; ++i)
        kante(kette[i], kette[i + 1]);
    kante(6, 7);
    kante(7, 8);
    kante(8, 6);
    kante(8, 6);
    nachbarn[4].push_back(4);
    const std::vector<std::uint32_t> neu = UmgekehrteCuthillMcKee(nachbarn);
    ASSERT_EQ(neu.size(), 9u);
    std::vector<std::uint32_t> sortiert = neu;
    std::sort(sortiert.begin(), sortiert.end());
    for (std::uint32_t k = 0; k < 9; ++k)
        EXPECT_EQ(sortiert[k], k);
    for (int i = 0; i + 1 < 6; ++i) {
        const auto a = static_cast<int>(neu[kette[i]]), b = static_cast<int>(neu[kette[i + 1]]);
        EXPECT_EQ(std::abs(a - b), 1) << kette[i];
    }
    const auto [klein, gross] = std::minmax({neu[6], neu[7], neu[8]});
    EXPECT_EQ(gross - klein, 2u);
    EXPECT_TRUE(UmgekehrteCuthillMcKee({}).empty());
}

TEST_F(ProfilTest, WeitGekoppelteNummerierungGibtDieselbeLoesung)
{
    // The chain -u'' = 1 of the tridiagonal test, its members numbered far
    // apart (member m is row zeile[m]): the profile in this order is nearly
    // full, and the solver takes an order of its own, with the same solution
    // in the numbering of the caller.
    const int n = 300;
    std::vector<int> zeile(static_cast<std::size_t>(n) + 1);
    std::iota(zeile.begin(), zeile.end(), 0);
    std::mt19937 zufall(11);
    std::shuffle(zeile.begin() + 1, zeile.end(), zufall);
    std::vector<CDuenneMatrix::Tripel> t;
    for (int m = 1; m <= n; ++m) {
        t.push_back({zeile[m], zeile[m], 2.0});
        if (m > 1) {
            t.push_back({zeile[m], zeile[m - 1], -1.0});
            t.push_back({zeile[m - 1], zeile[m], -1.0});
        }
    }
    const CDuenneMatrix K = CDuenneMatrix::AusTripeln(n, t);
    EXPECT_GT(BildeProfil(K, n).S(), static_cast<std::size_t>(20 * n));
    std::vector<double> F(n + 1, 1.0), u(n + 1, 0.0);
    CAufzeichnenderFortschritt fortschritt;
    ASSERT_EQ(LoeseGleichungssystem(n + 1, K, F.data(), u.data(), &fortschritt), 1);
    for (int m = 1; m <= n; ++m)
        EXPECT_NEAR(u[zeile[m]], m * (n + 1.0 - m) / 2.0, 1e-9 * n * n) << m;
    EXPECT_EQ(fortschritt.bis, n);
    EXPECT_EQ(fortschritt.positionen.size(), static_cast<std::size_t>(n - 1));
    // The pivots of the chain in its own order: d_m = (m + 1) / m.
    EXPECT_NEAR(KleinsterPivotquotient(), (n + 1.0) / n / 2.0, 1e-9);

    // Without a support the chain floats: refused in any order.
    t.front().wert = 1.0;  // member 1 keeps one neighbour's stiffness only
    for (auto& e : t)
        if (e.zeile == zeile[n] && e.spalte == zeile[n])
            e.wert = 1.0;
    plattform.meldungen.clear();
    EXPECT_EQ(LoeseGleichungssystem(n + 1, CDuenneMatrix::AusTripeln(n, t), F.data(), u.data(), nullptr), 0);
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Stiffness matrix is not positiv definit!"});
}

// A factorisation that stops names the equation in the caller's numbering,
// also when the solver takes an order of its own: the chain of the test
// above, numbered far apart, with one member cut loose and without any
// stiffness. Its pivot is 0 wherever it comes, and every other pivot is
// sound (each piece of the chain keeps its ends held), so its equation is
// the one named.
TEST_F(ProfilTest, AbbruchNenntDieGleichungDesAufrufers)
{
    struct COrte final : CGleichungsorte {
        std::string Ort(int gleichung) const override { return "Gleichung " + std::to_string(gleichung); }
    } orte;
    const int n = 300;
    std::vector<int> zeile(static_cast<std::size_t>(n) + 1);
    std::iota(zeile.begin(), zeile.end(), 0);
    std::mt19937 zufall(11);
    std::shuffle(zeile.begin() + 1, zeile.end(), zufall);
    for (const int lose : {1, 150, 300}) {
        SCOPED_TRACE(lose);
        std::vector<CDuenneMatrix::Tripel> t;
        for (int m = 1; m <= n; ++m) {
            t.push_back({zeile[m], zeile[m], m == lose ? 0.0 : 2.0});
            if (m > 1 && m != lose && m - 1 != lose) {
                t.push_back({zeile[m], zeile[m - 1], -1.0});
                t.push_back({zeile[m - 1], zeile[m], -1.0});
            }
        }
        const CDuenneMatrix K = CDuenneMatrix::AusTripeln(n, t);
        EXPECT_GT(BildeProfil(K, n).S(), static_cast<std::size_t>(20 * n));
        std::vector<double> F(n + 1, 1.0), u(n + 1, 0.0);
        plattform.meldungen.clear();
        EXPECT_EQ(LoeseGleichungssystem(n + 1, K, F.data(), u.data(), nullptr, &orte), 0);
        EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Stiffness matrix is not positiv definit!\nGleichung " +
                                                              std::to_string(zeile[lose])});
    }
}

// The pivot test on whole models: systems without enough supports are
// refused, slender members and plates held only by soft springs are
// computed, whatever order and summation the factorisation uses.
//
// A refused model names the equation whose pivot stopped the factorisation.
// These regular meshes keep their own order, x before y at each node: that
// is the first equation at which a motion without energy ends (all its
// later equations still). An unsupported plate turns about its last node:
// the node beside it moves in y only, so its v is that equation. Centre-point
// elements add three patterns without energy to the rigid motions (u =
// P(row) + (-1)^row A(column), v = Q(column) + (-1)^column B(row) with four
// conditions on the steps of P, Q and the pair sums of A, B): of these six
// motions one vanishes at the last five equations of the 54 x 53 plate, none
// at the last six, so u of the third node from the end stops. The column of
// 1000 elements turns about its held node, which moves its top right node
// in y; held there too, its top still gives way in x as the column shortens
// and bends under the force that holds it: about 0.02 kN/m against a
// diagonal of 3.3e6 kN/m, a ratio below the threshold of 1e-8.
TEST_F(ProfilTest, SingulaereUndTragfaehigeModelle)
{
    struct SFall {
        const char* name;
        bool rechnen;
        int variante;
        std::function<CPositionsbau()> modell;
        std::string meldung = {};  // of a refused model
    } faelle[] = {
        {"ungelagert 4 x 2", false, KonformesElement, [] { return UngelagerteScheibe(4, 2); },
         NichtPositivDefinit(14, 'y', "liegen Element 7, Element 8")},
        {"ungelagert 54 x 53", false, KonformesElement, [] { return UngelagerteScheibe(54, 53); },
         NichtPositivDefinit(2969, 'y', "liegen Element 2861, Element 2862")},
        {"ungelagert 54 x 53 nichtkonform", false, NichtkonformesElement, [] { return UngelagerteScheibe(54, 53); },
         NichtPositivDefinit(2968, 'x', "liegen Element 2860, Element 2861")},
        {"drehbare Stuetze 1 x 1000", false, KonformesElement, DrehbareStuetze,
         NichtPositivDefinit(2002, 'x', "liegt Element 1000")},
        // two centre-point elements side by side have a zero-energy mode,
        // u2 = -s, u3 = 2 s, u5 = s, u6 = -2 s, v4 = s, v5 = -s, v6 = s, which
        // reaches the last equation
        {"nichtkonform 2 x 1", false, NichtkonformesElement, Zweierplatte,
         NichtPositivDefinit(6, 'y', "liegt Element 2")},
        {"konform 2 x 1", true, KonformesElement, Zweierplatte},
        {"Kragarm 40:1, 40 x 4", true, KonformesElement, [] { return SKragarm::Modell(40, 40, 4); }},
        {"Kragarm 40:1, 40 x 4 nichtkonform", true, NichtkonformesElement,
         [] { return SKragarm::Modell(40, 40, 4); }},
        {"Kragarm 40:1, 40 x 8 nichtkonform", true, NichtkonformesElement,
         [] { return SKragarm::Modell(40, 40, 8); }},
        {"Kragarm 40:1, 320 x 8", true, KonformesElement, [] { return SKragarm::Modell(40, 320, 8); }},
        {"Kragarm 100:1, 100 x 4", true, KonformesElement, [] { return SKragarm::Modell(100, 100, 4); }},
        {"Kragarm 200:1, 200 x 4", true, KonformesElement, [] { return SKragarm::Modell(200, 200, 4); }},
        {"Federplatte", true, KonformesElement, Federplatte},
        {"Federplatte nichtkonform", true, NichtkonformesElement, Federplatte},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TabellenZuruecksetzen();
        plattform.meldungen.clear();
        LadeInTabellen(f.modell());
        EXPECT_EQ(BerechneLinear(nullptr, f.variante), f.rechnen ? 1 : 0);
        if (f.rechnen) {
            EXPECT_TRUE(plattform.meldungen.empty());
            // equilibrium: the reactions (and spring forces) balance the
            // loads, up to the rounding that a slender system magnifies
            for (int c = 1; c <= 2; ++c)
                EXPECT_NEAR(g_Lastsummen.vektor[0][c] + g_Lastsummen.vektor[1][c], 0.0,
                            1e-5 * (1.0 + std::fabs(g_Lastsummen.vektor[0][c])));
        } else {
            EXPECT_EQ(plattform.Texte(), std::vector<std::string>{f.meldung});
        }
    }
}

// A chain of nodes with two degrees of freedom each (the two rows of a node
// store the same columns), the nodes numbered far apart. The solver orders
// the nodes and keeps the two rows of a node side by side: then row x of
// node k reaches back to the x column of node k-1 (3 entries), row y one
// further (4), and the first node holds 1 + 2, so the profile is 7 n - 4.
// The same with the columns of each row stored in descending order, and with
// one node that keeps only one degree of freedom (a supported direction):
// always the solution of a dense elimination.
TEST_F(ProfilTest, KnotenpaareBleibenBeisammen)
{
    const int knoten = 60;
    std::vector<int> platz(static_cast<std::size_t>(knoten) + 1);
    std::iota(platz.begin(), platz.end(), 0);
    std::mt19937 zufall(5);
    std::shuffle(platz.begin() + 1, platz.end(), zufall);
    for (const int fall : {0, 1, 2}) {
        SCOPED_TRACE(fall);
        // Rows of the degrees of freedom of chain member m (1-based); in
        // case 2 member 30 has its x row only.
        std::vector<std::vector<int>> zeilen(static_cast<std::size_t>(knoten) + 1);
        int n = 0;
        for (int k = 1; k <= knoten; ++k) {
            const int m = platz[static_cast<std::size_t>(k)];
            zeilen[static_cast<std::size_t>(m)].push_back(++n);
            if (!(fall == 2 && m == 30))
                zeilen[static_cast<std::size_t>(m)].push_back(++n);
        }
        Dicht k = Leer(n);
        for (int m = 1; m <= knoten; ++m) {
            for (const int a : zeilen[static_cast<std::size_t>(m)]) {
                for (const int b : zeilen[static_cast<std::size_t>(m)])
                    k[a][b] = a == b ? 6.0 : 1.0;
                if (m > 1)
                    for (const int b : zeilen[static_cast<std::size_t>(m) - 1])
                        k[a][b] = k[b][a] = a % 2 == b % 2 ? -1.0 : -0.5;
            }
        }
        CDuenneMatrix K(n);
        for (int i = 1; i <= n; ++i) {
            for (int j = n; j >= 1; --j)
                if (k[i][j] != 0.0 && (fall == 1 || fall == 2))
                    K.Eintrag(j, k[i][j]);
            if (fall == 0)
                for (int j = 1; j <= n; ++j)
                    if (k[i][j] != 0.0)
                        K.Eintrag(j, k[i][j]);
            K.NeueZeile();
        }
        std::vector<double> F(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i)
            F[static_cast<std::size_t>(i)] = 1.0 + i % 7;
        std::vector<double> u(static_cast<std::size_t>(n) + 1, 0.0);
        ProfilloeserZuruecksetzen();
        ASSERT_EQ(LoeseGleichungssystem(n + 1, K, F.data(), u.data(), nullptr), 1);
        if (fall != 2) {
            EXPECT_EQ(LetzteProfilgroesse(), static_cast<std::size_t>(7 * knoten - 4));
        }
        const std::vector<double> x = Gauss(k, F);
        for (int i = 1; i <= n; ++i)
            EXPECT_NEAR(u[i], x[i], 1e-13 * std::fabs(x[i])) << i;
    }
}

// The order kept from one system serves the next of the same pattern, but
// the profile follows the values: a leading entry that falls below eps in
// the second system leaves its profile.
TEST_F(ProfilTest, GleichesMusterAndereWerte)
{
    Dicht k = Leer(3);
    k[1][1] = k[2][2] = k[3][3] = 4.0;
    k[2][1] = k[1][2] = 1.0;
    k[3][2] = k[2][3] = 1.0;
    k[3][1] = k[1][3] = 1.0;
    const std::vector<double> F = {0.0, 1.0, 2.0, 3.0};
    double u[4];
    ASSERT_EQ(LoeseGleichungssystem(4, CDuenneMatrix::AusDicht(k), F.data(), u, nullptr), 1);
    auto x = Gauss(k, F);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NEAR(u[i], x[i], 1e-15);

    k[3][1] = k[1][3] = 1e-8;
    ASSERT_EQ(LoeseGleichungssystem(4, CDuenneMatrix::AusDicht(k), F.data(), u, nullptr), 1);
    Dicht ohne = k;
    ohne[3][1] = ohne[1][3] = 0.0;
    x = Gauss(ohne, F);
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(u[i], x[i]);
}

// The copy of the kernel follows the environment switch and what the
// processor can run: the switch forces the generic copy, nothing forces the
// AVX2 copy onto a processor without it.
TEST(Loeserkern, WahlNachUmgebungUndProzessor)
{
    using enum ELoeserkern;
    const struct {
        const char* wert;
        bool avx2;
        ELoeserkern soll;
    } faelle[] = {
        {nullptr, true, Avx2},          {"", true, Avx2},           {"allgemein", true, Allgemein},
        {"avx2", true, Avx2},           {nullptr, false, Allgemein}, {"allgemein", false, Allgemein},
        {"avx2", false, Allgemein},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LoeserkernNachUmgebung(f.wert, f.avx2), f.soll)
            << (f.wert ? f.wert : "(nicht gesetzt)") << (f.avx2 ? " mit AVX2" : " ohne AVX2");
}

// The copy the solves use is the one the environment of this process asks
// for: the test programs run once with DRAVO_LOESERKERN=allgemein, and this
// shows that the switch reached the solver.
TEST(Loeserkern, DieLaufendeKopieIstDieDerUmgebung)
{
    EXPECT_EQ(Loeserkern(), LoeserkernNachUmgebung(std::getenv("DRAVO_LOESERKERN"), Avx2KernLauffaehig()));
    EXPECT_TRUE(Avx2KernGebaut() || !Avx2KernLauffaehig());
}

TEST(Loeserkern, Avx2NurWoSieLaufenKann)
{
    using enum ELoeserkern;
    CLoeserkernBehalten behalten;
    ASSERT_TRUE(SetzeLoeserkern(Allgemein));
    EXPECT_EQ(Loeserkern(), Allgemein);
    EXPECT_EQ(SetzeLoeserkern(Avx2), Avx2KernLauffaehig());
    EXPECT_EQ(Loeserkern(), Avx2KernLauffaehig() ? Avx2 : Allgemein);
}

} // namespace
