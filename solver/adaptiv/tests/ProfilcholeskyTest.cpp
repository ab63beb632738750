// The Cholesky factorisation in profile storage that forms several rows at
// once: the same bits as the textbook row-by-row form on profiles of every
// shape, with and without AVX2; a small system by hand; the pivots that stop
// it.
#include "Profilcholesky.h"
#include "Profilloeser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double k_Schranke = FLT_EPSILON;

struct SProfilmatrix {
    std::vector<std::uint32_t> erste;
    std::vector<std::size_t> anfang;
    std::vector<double> a;
    double& operator()(std::uint32_t i, std::uint32_t j) { return a[anfang[i] + (j - erste[i])]; }
};

SProfilmatrix Leer(const std::vector<std::uint32_t>& erste)
{
    SProfilmatrix m;
    m.erste = erste;
    m.anfang.assign(erste.size() + 1, 0);
    for (std::uint32_t i = 0; i < erste.size(); ++i)
        m.anfang[i + 1] = m.anfang[i] + (i - erste[i] + 1);
    m.a.assign(m.anfang.back(), 0.0);
    return m;
}

// Random entries in [-1, 1] within the profile and a diagonal above the sum
// of the magnitudes in its row and column: symmetric positive definite.
SProfilmatrix Zufallsmatrix(const std::vector<std::uint32_t>& erste, unsigned saat)
{
    SProfilmatrix m = Leer(erste);
    std::mt19937 zufall(saat);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    const auto n = static_cast<std::uint32_t>(erste.size());
    std::vector<double> betraege(n, 0.0);
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = erste[i]; j < i; ++j) {
            m(i, j) = wert(zufall);
            betraege[i] += std::fabs(m(i, j));
            betraege[j] += std::fabs(m(i, j));
        }
    for (std::uint32_t i = 0; i < n; ++i)
        m(i, i) = 1.0 + betraege[i] + std::fabs(wert(zufall));
    return m;
}

// The textbook row-by-row form, each sum subtracted term by term in
// ascending order; the first row with a pivot not above the bound, or n.
std::uint32_t ZerlegeZeilenweise(SProfilmatrix& m)
{
    const auto n = static_cast<std::uint32_t>(m.erste.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        for (std::uint32_t j = m.erste[i]; j < i; ++j) {
            double s = m(i, j);
            for (std::uint32_t k = std::max(m.erste[i], m.erste[j]); k < j; ++k)
                s -= m(i, k) * m(j, k);
            m(i, j) = s / m(j, j);
        }
        const double diagonale = m(i, i);
        double d = diagonale;
        for (std::uint32_t k = m.erste[i]; k < i; ++k)
            d -= m(i, k) * m(i, k);
        if (!(d > k_Schranke * diagonale))
            return i;
        m(i, i) = std::sqrt(d);
    }
    return n;
}

void LoeseZeilenweise(SProfilmatrix& m, std::vector<double>& x)
{
    const auto n = static_cast<std::uint32_t>(m.erste.size());
    for (std::uint32_t i = 0; i < n; ++i) {
        double s = x[i];
        for (std::uint32_t k = m.erste[i]; k < i; ++k)
            s -= m(i, k) * x[k];
        x[i] = s / m(i, i);
    }
    for (std::uint32_t i = n; i-- > 0;) {
        x[i] /= m(i, i);
        for (std::uint32_t k = m.erste[i]; k < i; ++k)
            x[k] -= m(i, k) * x[i];
    }
}

bool Bitgleich(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// The AVX2 copy chosen (where it can run) or the generic one, for the
// lifetime of the object.
class CMitAvx2 {
public:
    explicit CMitAvx2(bool erlaubt) : m_Vorher(Loeserkern())
    {
        SetzeLoeserkern(erlaubt ? ELoeserkern::Avx2 : ELoeserkern::Allgemein);
    }
    ~CMitAvx2() { SetzeLoeserkern(m_Vorher); }
    CMitAvx2(const CMitAvx2&) = delete;
    CMitAvx2& operator=(const CMitAvx2&) = delete;

private:
    ELoeserkern m_Vorher;
};

std::vector<std::uint32_t> Profil(std::uint32_t n, std::uint32_t (*erste)(std::uint32_t))
{
    std::vector<std::uint32_t> e(n);
    for (std::uint32_t i = 0; i < n; ++i)
        e[i] = std::min(i, erste(i));
    return e;
}

TEST(Profilcholesky, BitgleichMitZeilenweiserZerlegung)
{
    const struct {
        const char* fall;
        std::vector<std::uint32_t> erste;
    } faelle[] = {
        {"eine Zeile", {0}},
        {"voll, 7 Zeilen", Profil(7, [](std::uint32_t) { return 0u; })},
        {"voll, 40 Zeilen", Profil(40, [](std::uint32_t) { return 0u; })},
        {"Band der Breite 6", Profil(50, [](std::uint32_t i) { return i < 5 ? 0u : i - 5; })},
        // row lengths 1 .. 23 in no order, some rows without entries left
        // of the diagonal
        {"unregelmaessig", Profil(100, [](std::uint32_t i) { return i - std::min(i, i * 7 % 23); })},
        // every tenth row reaches back to column 0
        {"Pfeil", Profil(83, [](std::uint32_t i) { return i % 10 == 9 ? 0u : (i < 3 ? 0u : i - 3); })},
        // long rows that start further right the further down they are, as
        // a numbered mesh gives them
        {"breites Band", Profil(300, [](std::uint32_t i) { return i < 60 ? 0u : i - 40 - i % 21; })},
    };
    for (const auto& f : faelle) {
        for (const bool avx2 : {true, false}) {
            SCOPED_TRACE(std::string(f.fall) + (avx2 ? ", AVX2 erlaubt" : ", ohne AVX2"));
            const CMitAvx2 mitAvx2(avx2);
            SProfilmatrix erwartet = Zufallsmatrix(f.erste, 17);
            SProfilmatrix m = erwartet;
            const auto n = static_cast<std::uint32_t>(f.erste.size());
            ASSERT_EQ(ZerlegeZeilenweise(erwartet), n);
            ASSERT_EQ(ZerlegeProfil(m.a, m.erste, m.anfang, k_Schranke), n);
            EXPECT_TRUE(Bitgleich(m.a, erwartet.a));

            std::vector<double> x[3], y[3];
            for (int c = 0; c < 3; ++c) {
                for (std::uint32_t i = 0; i < n; ++i)
                    x[c].push_back(std::sin(1.0 + i + 10.0 * c));
                y[c] = x[c];
                LoeseZeilenweise(erwartet, y[c]);
            }
            double* const spalten[3] = {x[0].data(), x[1].data(), x[2].data()};
            LoeseProfil(m.a, m.erste, m.anfang, spalten);
            for (int c = 0; c < 3; ++c)
                EXPECT_TRUE(Bitgleich(x[c], y[c])) << c;
        }
    }
}

// M = [[4, 2, 0], [2, 5, 1], [0, 1, 2]] (row 3 starts in column 2):
// L = [[2], [1, 2], [0, 1/2, sqrt(7)/2]]. The right-hand sides M x for
// x = (1, 1, 1), (1, 0, 0) and (0, 0, 1).
TEST(Profilcholesky, DreiMalDreiVonHand)
{
    SProfilmatrix m = Leer({0, 0, 1});
    m(0, 0) = 4;
    m(1, 0) = 2;
    m(1, 1) = 5;
    m(2, 1) = 1;
    m(2, 2) = 2;
    ASSERT_EQ(ZerlegeProfil(m.a, m.erste, m.anfang, k_Schranke), 3u);
    const double faktor[] = {2, 1, 2, 0.5, std::sqrt(7.0) / 2};
    for (std::size_t q = 0; q < m.a.size(); ++q)
        EXPECT_NEAR(m.a[q], faktor[q], 1e-15) << q;

    std::vector<double> x[3] = {{6, 8, 3}, {4, 2, 0}, {0, 1, 2}};
    const std::vector<double> loesung[3] = {{1, 1, 1}, {1, 0, 0}, {0, 0, 1}};
    double* const spalten[3] = {x[0].data(), x[1].data(), x[2].data()};
    LoeseProfil(m.a, m.erste, m.anfang, spalten);
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(x[c][i], loesung[c][i], 1e-15) << c << " " << i;
}

// The first row whose pivot M_ii - sum L_ik^2 is not above FLT_EPSILON M_ii
// stops the factorisation, alone or in a block with others.
TEST(Profilcholesky, PivotNichtUeberDerSchrankeHaelt)
{
    // Row z of a band of 60 rows made empty but for its diagonal d: a node
    // that no element uses (d = 0), or a diagonal that is not a number.
    auto zeile = [](std::uint32_t z, double d) {
        return [z, d](SProfilmatrix& m) {
            for (std::uint32_t i = z; i < m.erste.size(); ++i)
                for (std::uint32_t j = m.erste[i]; j <= std::min(i, z); ++j)
                    if (i == z || j == z)
                        m(i, j) = 0;
            m(z, z) = d;
        };
    };
    // [[1, b], [b, d]]: pivot d - b^2.
    auto zwei = [](double b, double d) {
        return [b, d](SProfilmatrix& m) {
            m(0, 0) = 1;
            m(1, 0) = b;
            m(1, 1) = d;
        };
    };
    const struct {
        const char* fall;
        std::uint32_t n;
        std::function<void(SProfilmatrix&)> aendere;
        std::uint32_t erwartet;
    } faelle[] = {
        {"leere Zeile", 60, zeile(37, 0.0), 37},
        {"Diagonale keine Zahl", 60, zeile(20, std::numeric_limits<double>::quiet_NaN()), 20},
        {"Rang 1", 2, zwei(1, 1), 1},
        // pivot about 1e-8, below 1.19e-7 (1 + 1e-8)
        {"Pivot unter der Schranke", 2, zwei(1, 1 + 1e-8), 1},
        // pivot about 1e-6: factored
        {"Pivot ueber der Schranke", 2, zwei(1, 1 + 1e-6), 2},
    };
    for (const auto& f : faelle) {
        for (const bool avx2 : {true, false}) {
            SCOPED_TRACE(std::string(f.fall) + (avx2 ? ", AVX2 erlaubt" : ", ohne AVX2"));
            const CMitAvx2 mitAvx2(avx2);
            SProfilmatrix m = Zufallsmatrix(Profil(f.n, [](std::uint32_t i) { return i < 4 ? 0u : i - 4; }), 5);
            f.aendere(m);
            EXPECT_EQ(ZerlegeProfil(m.a, m.erste, m.anfang, k_Schranke), f.erwartet);
        }
    }
}

} // namespace
