#include "Profilcholesky.h"

#include "Profilloeser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Two and four adjacent doubles: the vector registers of every x86-64
// processor, and those of processors with AVX2.
using Zwei = double __attribute__((vector_size(16)));
using Vier = double __attribute__((vector_size(32)));

// One column of the rows factored together: four vectors, lane r of the
// column belonging to row i0 + r of the block (8 rows with Zwei, 16 with
// Vier). Aligned for the vectors also where the compiler would align Vier
// only for 128-bit registers.
constexpr std::uint32_t k_Gruppen = 4;
template <typename V>
struct alignas(sizeof(V)) Blockspalte {
    static constexpr std::uint32_t k_Breite = sizeof(V) / sizeof(double);
    static constexpr std::uint32_t k_Zeilen = k_Gruppen * k_Breite;
    V g[k_Gruppen];
    double& operator[](std::uint32_t r) { return g[r / k_Breite][r % k_Breite]; }
    double operator[](std::uint32_t r) const { return g[r / k_Breite][r % k_Breite]; }
};

// The columns links .. of the rows factored together, in a buffer that
// starts with column links: t[k] is column k, at index k - links of the
// buffer (a signed number of full width, which the compiler may step along
// with k).
template <typename V>
struct SBlockspalten {
    Blockspalte<V>* puffer;  // column links
    std::ptrdiff_t links;
    Blockspalte<V>& operator[](std::uint32_t k) const { return puffer[static_cast<std::ptrdiff_t>(k) - links]; }
};

// s -= t[k] m(k) for k = von .. bis-1 in ascending order, lane by lane, in
// the groups from H0 on (the lower ones are not needed).
template <std::uint32_t H0, typename V, typename M>
__attribute__((always_inline)) inline void ZieheAb(Blockspalte<V>& s, SBlockspalten<V> t, M m,
                                                   std::uint32_t von, std::uint32_t bis)
{
    V a[k_Gruppen];
#pragma GCC unroll 4
    for (std::uint32_t h = H0; h < k_Gruppen; ++h)
        a[h] = s.g[h];
    for (std::uint32_t k = von; k < bis; ++k) {
        const double f = m(k);
#pragma GCC unroll 4
        for (std::uint32_t h = H0; h < k_Gruppen; ++h)
            a[h] -= t[k].g[h] * f;
    }
#pragma GCC unroll 4
    for (std::uint32_t h = H0; h < k_Gruppen; ++h)
        s.g[h] = a[h];
}

// The same from the group h0 on, h0 < k_Gruppen.
template <typename V, typename M>
__attribute__((always_inline)) inline void ZieheAbAb(std::uint32_t h0, Blockspalte<V>& s, SBlockspalten<V> t,
                                                     M m, std::uint32_t von, std::uint32_t bis)
{
    switch (h0) {
    case 0: ZieheAb<0>(s, t, m, von, bis); break;
    case 1: ZieheAb<1>(s, t, m, von, bis); break;
    case 2: ZieheAb<2>(s, t, m, von, bis); break;
    default: ZieheAb<3>(s, t, m, von, bis); break;
    }
}

// The same in all groups for two columns s1 and s2, each from its own start
// to bis: each one's part before the later start alone, then both side by
// side.
template <typename V, typename M1, typename M2>
__attribute__((always_inline)) inline void ZieheAbZwei(Blockspalte<V>& s1, M1 m1, std::uint32_t von1,
                                                       Blockspalte<V>& s2, M2 m2, std::uint32_t von2,
                                                       SBlockspalten<V> t, std::uint32_t bis)
{
    const std::uint32_t gemeinsam = std::min(std::max(von1, von2), bis);
    ZieheAb<0>(s1, t, m1, von1, gemeinsam);
    ZieheAb<0>(s2, t, m2, von2, gemeinsam);
    V a1[k_Gruppen], a2[k_Gruppen];
#pragma GCC unroll 4
    for (std::uint32_t h = 0; h < k_Gruppen; ++h) {
        a1[h] = s1.g[h];
        a2[h] = s2.g[h];
    }
    for (std::uint32_t k = gemeinsam; k < bis; ++k) {
        const double f1 = m1(k);
        const double f2 = m2(k);
#pragma GCC unroll 4
        for (std::uint32_t h = 0; h < k_Gruppen; ++h) {
            a1[h] -= t[k].g[h] * f1;
            a2[h] -= t[k].g[h] * f2;
        }
    }
#pragma GCC unroll 4
    for (std::uint32_t h = 0; h < k_Gruppen; ++h) {
        s1.g[h] = a1[h];
        s2.g[h] = a2[h];
    }
}

// Row i of the profile: z[j] is entry (i, j) for j = erste[i] .. i, at
// index anfang[i] - erste[i] + j of the profile. Only that index is offset
// (a signed number, negative where the row starts left of its place in the
// profile); no address is formed outside the stored entries.
template <typename T>
struct SProfilzeile {
    T* a;
    std::ptrdiff_t versatz;  // anfang[i] - erste[i]
    T& operator[](std::uint32_t j) const { return a[versatz + static_cast<std::ptrdiff_t>(j)]; }
};

// The profile; zeile(i)[j] is entry (i, j).
template <typename T>
struct SProfilblick {
    T* a;
    const std::uint32_t* erste;
    const std::size_t* anfang;
    std::uint32_t n;
    SProfilzeile<T> zeile(std::uint32_t i) const
    {
        return {a, static_cast<std::ptrdiff_t>(anfang[i]) - static_cast<std::ptrdiff_t>(erste[i])};
    }
};

// The block's rows are copied into columns, t[k][r] = entry (i0 + r, k),
// zeros where a row has no entry: a zero term changes no sum (the entries of
// the factor are finite, and no sum is -0, which alone a zero could turn).
// In the block's own columns the lanes of rows above the diagonal form
// values that are never used.
template <typename V>
__attribute__((always_inline)) inline std::uint32_t Zerlege(const SProfilblick<double>& p, double pivotschranke)
{
    using Spalte = Blockspalte<V>;
    constexpr std::uint32_t k_Block = Spalte::k_Zeilen;
    constexpr std::uint32_t k_Breite = Spalte::k_Breite;
    std::uint32_t breite = 0;  // the longest row
    for (std::uint32_t i = 0; i < p.n; ++i)
        breite = std::max(breite, i - p.erste[i] + 1);
    std::vector<Spalte> puffer(static_cast<std::size_t>(breite) + k_Block);

    for (std::uint32_t i0 = 0; i0 < p.n; i0 += k_Block) {
        const std::uint32_t zeilen = std::min(k_Block, p.n - i0);
        const std::uint32_t ende = i0 + zeilen;
        std::uint32_t links = i0;
        for (std::uint32_t i = i0; i < ende; ++i)
            links = std::min(links, p.erste[i]);
        const SBlockspalten<V> t{puffer.data(), links};  // t[k] for k = links .. ende-1
        std::fill(puffer.data(), puffer.data() + (ende - links), Spalte{});
        double diagonale[k_Block] = {};
        Spalte d{};  // the diagonals less the squares so far
        for (std::uint32_t r = 0; r < zeilen; ++r) {
            const std::uint32_t i = i0 + r;
            const SProfilzeile<double> zi = p.zeile(i);
            // from the row's first column on, entry by entry
            const std::uint32_t laenge = i - p.erste[i] + 1;
            const double* z = &zi[p.erste[i]];
            Spalte* spalten = &t[p.erste[i]];
            for (std::uint32_t m = 0; m < laenge; ++m)
                spalten[m][r] = z[m];
            diagonale[r] = zi[i];
            d[r] = zi[i];
        }
        // A finished column: divided by its pivot, its squares taken from
        // the diagonals (in the groups from h0 on; the lower lanes are done).
        auto schliesse = [&](std::uint32_t j, Spalte& s, double pivot, std::uint32_t h0) {
            for (std::uint32_t h = h0; h < k_Gruppen; ++h) {
                s.g[h] /= pivot;
                d.g[h] -= s.g[h] * s.g[h];
            }
            t[j] = s;
        };
        auto von = [&](std::uint32_t j) { return std::max(links, p.erste[j]); };
        // The rows of earlier blocks, two at a time: row j + 1 waits for
        // row j only in its last term.
        std::uint32_t j = links;
        for (; j + 1 < i0; j += 2) {
            const SProfilzeile<double> z1 = p.zeile(j);
            const SProfilzeile<double> z2 = p.zeile(j + 1);
            auto m1 = [z1](std::uint32_t k) { return z1[k]; };
            auto m2 = [z2](std::uint32_t k) { return z2[k]; };
            Spalte s1 = t[j], s2 = t[j + 1];
            ZieheAbZwei(s1, m1, von(j), s2, m2, von(j + 1), t, j);
            schliesse(j, s1, z1[j], 0);
            if (von(j + 1) <= j)
                ZieheAb<0>(s2, t, m2, j, j + 1);
            schliesse(j + 1, s2, z2[j + 1], 0);
        }
        for (; j < i0; ++j) {
            const SProfilzeile<double> zj = p.zeile(j);
            Spalte s = t[j];
            ZieheAb<0>(s, t, [zj](std::uint32_t k) { return zj[k]; }, von(j), j);
            schliesse(j, s, zj[j], 0);
        }
        // The block's own columns: first their terms left of the block, two
        // columns at a time (those rows are factored), ...
        auto mq = [t](std::uint32_t q) { return [t, q](std::uint32_t k) { return t[k][q]; }; };
        Spalte vorn[k_Block];
        for (std::uint32_t q = 0; q < zeilen; q += 2) {
            vorn[q] = t[i0 + q];
            if (q + 1 < zeilen) {
                vorn[q + 1] = t[i0 + q + 1];
                ZieheAbZwei(vorn[q], mq(q), von(i0 + q), vorn[q + 1], mq(q + 1), von(i0 + q + 1), t, i0);
            } else {
                ZieheAb<0>(vorn[q], t, mq(q), von(i0 + q), i0);
            }
        }
        // ... then, row by row, the diagonal, which ends the row in the
        // row-by-row form, and the rest of the column.
        for (std::uint32_t q = 0; q < zeilen; ++q) {
            const std::uint32_t jq = i0 + q;
            if (!(d[q] > pivotschranke * diagonale[q]))
                return jq;
            const double pivot = std::sqrt(d[q]);
            ZieheAbAb(q / k_Breite, vorn[q], t, mq(q), std::max(i0, von(jq)), jq);
            schliesse(jq, vorn[q], pivot, q / k_Breite);
            t[jq][q] = pivot;
        }
        for (std::uint32_t r = 0; r < zeilen; ++r) {
            const std::uint32_t i = i0 + r;
            const SProfilzeile<double> zi = p.zeile(i);
            const std::uint32_t laenge = i - p.erste[i] + 1;
            double* z = &zi[p.erste[i]];
            const Spalte* spalten = &t[p.erste[i]];
            for (std::uint32_t m = 0; m < laenge; ++m)
                z[m] = spalten[m][r];
        }
    }
    return p.n;
}

// x -= z a for k = von .. bis-1, a vector at a time; von <= bis, both
// columns of the row z (bis its diagonal at most). Both run from their
// entries at von on.
template <typename V>
__attribute__((always_inline)) inline void ZieheVielfachesAb(double* x, SProfilzeile<const double> z, double a,
                                                             std::uint32_t von, std::uint32_t bis)
{
    constexpr std::uint32_t k_Breite = sizeof(V) / sizeof(double);
    const std::uint32_t anzahl = bis - von;
    double* xv = x + von;
    const double* zv = &z[von];
    std::uint32_t k = 0;
    for (; k + k_Breite <= anzahl; k += k_Breite) {
        V xk, zk;
        std::memcpy(&xk, xv + k, sizeof xk);
        std::memcpy(&zk, zv + k, sizeof zk);
        xk -= zk * a;
        std::memcpy(xv + k, &xk, sizeof xk);
    }
    for (; k < anzahl; ++k)
        xv[k] -= zv[k] * a;
}

// s_c -= z[k] x_c[k] for k = von .. bis-1, c = 0, 1, 2.
__attribute__((always_inline)) inline void ZieheAbDrei(double& s0, double& s1, double& s2, SProfilzeile<const double> z,
                                                       const double* x0, const double* x1, const double* x2,
                                                       std::uint32_t von, std::uint32_t bis)
{
    for (std::uint32_t k = von; k < bis; ++k) {
        s0 -= z[k] * x0[k];
        s1 -= z[k] * x1[k];
        s2 -= z[k] * x2[k];
    }
}

template <typename V>
__attribute__((always_inline)) inline void Loese(const SProfilblick<const double>& p, double* const x[3])
{
    double* x0 = x[0];
    double* x1 = x[1];
    double* x2 = x[2];
    // Forward, two rows at a time: the part of row i + 1 left of row i does
    // not wait for row i.
    std::uint32_t i = 0;
    for (; i + 1 < p.n; i += 2) {
        const SProfilzeile<const double> zi = p.zeile(i);
        const SProfilzeile<const double> zn = p.zeile(i + 1);
        double s0 = x0[i], s1 = x1[i], s2 = x2[i];
        double n0 = x0[i + 1], n1 = x1[i + 1], n2 = x2[i + 1];
        const std::uint32_t gemeinsam = std::min(std::max(p.erste[i], p.erste[i + 1]), i);
        ZieheAbDrei(s0, s1, s2, zi, x0, x1, x2, p.erste[i], gemeinsam);
        ZieheAbDrei(n0, n1, n2, zn, x0, x1, x2, p.erste[i + 1], gemeinsam);
        for (std::uint32_t k = gemeinsam; k < i; ++k) {
            s0 -= zi[k] * x0[k];
            s1 -= zi[k] * x1[k];
            s2 -= zi[k] * x2[k];
            n0 -= zn[k] * x0[k];
            n1 -= zn[k] * x1[k];
            n2 -= zn[k] * x2[k];
        }
        x0[i] = s0 / zi[i];
        x1[i] = s1 / zi[i];
        x2[i] = s2 / zi[i];
        // the term of row i, where row i + 1 has one
        ZieheAbDrei(n0, n1, n2, zn, x0, x1, x2, std::max(p.erste[i + 1], i), i + 1);
        x0[i + 1] = n0 / zn[i + 1];
        x1[i + 1] = n1 / zn[i + 1];
        x2[i + 1] = n2 / zn[i + 1];
    }
    if (i < p.n) {
        const SProfilzeile<const double> zi = p.zeile(i);
        double s0 = x0[i], s1 = x1[i], s2 = x2[i];
        ZieheAbDrei(s0, s1, s2, zi, x0, x1, x2, p.erste[i], i);
        x0[i] = s0 / zi[i];
        x1[i] = s1 / zi[i];
        x2[i] = s2 / zi[i];
    }
    // Backward.
    for (std::uint32_t j = p.n; j-- > 0;) {
        const SProfilzeile<const double> zj = p.zeile(j);
        for (double* xc : {x0, x1, x2}) {
            const double xj = xc[j] /= zj[j];
            ZieheVielfachesAb<V>(xc, zj, xj, p.erste[j], j);
        }
    }
}

// The same code for every processor, and once more for x86 processors with
// AVX2, chosen when the program runs as the equation solver's kernel is
// (Loeserkern); both do the same operations.
std::uint32_t ZerlegeAllgemein(const SProfilblick<double>& p, double pivotschranke)
{
    return Zerlege<Zwei>(p, pivotschranke);
}

#ifdef DRAVO_AVX2_KOPIE
__attribute__((target("avx2"))) std::uint32_t ZerlegeAvx2(const SProfilblick<double>& p, double pivotschranke)
{
    return Zerlege<Vier>(p, pivotschranke);
}
#endif

void LoeseAllgemein(const SProfilblick<const double>& p, double* const x[3])
{
    Loese<Zwei>(p, x);
}

#ifdef DRAVO_AVX2_KOPIE
__attribute__((target("avx2"))) void LoeseAvx2(const SProfilblick<const double>& p, double* const x[3])
{
    Loese<Vier>(p, x);
}
#endif

} // namespace

std::uint32_t ZerlegeProfil(std::span<double> a, std::span<const std::uint32_t> erste,
                            std::span<const std::size_t> anfang, double pivotschranke)
{
    const SProfilblick<double> p{a.data(), erste.data(), anfang.data(), static_cast<std::uint32_t>(erste.size())};
#ifdef DRAVO_AVX2_KOPIE
    if (Loeserkern() == ELoeserkern::Avx2)
        return ZerlegeAvx2(p, pivotschranke);
#endif
    return ZerlegeAllgemein(p, pivotschranke);
}

void LoeseProfil(std::span<const double> a, std::span<const std::uint32_t> erste,
                 std::span<const std::size_t> anfang, double* const x[3])
{
    const SProfilblick<const double> p{a.data(), erste.data(), anfang.data(), static_cast<std::uint32_t>(erste.size())};
#ifdef DRAVO_AVX2_KOPIE
    if (Loeserkern() == ELoeserkern::Avx2)
        return LoeseAvx2(p, x);
#endif
    LoeseAllgemein(p, x);
}
