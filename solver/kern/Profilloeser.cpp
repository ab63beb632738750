#include "Profilloeser.h"

#include "Plattform.h"
#include "Umnummerierung.h"

#include <algorithm>
#include <cmath>

namespace {

double s_KleinsterPivotquotient = 1.0;

} // namespace

double KleinsterPivotquotient()
{
    return s_KleinsterPivotquotient;
}

CDuenneMatrix::CDuenneMatrix(int ordnung) : m_Ordnung(ordnung)
{
    m_Start.assign(1, 0);
    m_Start.reserve(static_cast<std::size_t>(ordnung) + 2);
    m_Start.push_back(0);  // row 1 starts at 0
}

void CDuenneMatrix::NeueZeile()
{
    // Closes the current row: the next row starts behind its last entry.
    m_Start.push_back(static_cast<int>(m_Wert.size()));
}

void CDuenneMatrix::Eintrag(int spalte, double wert)
{
    m_Spalte.push_back(spalte);
    m_Wert.push_back(wert);
}

CDuenneMatrix CDuenneMatrix::AusMuster(const std::vector<std::vector<int>>& spalten)
{
    const int n = static_cast<int>(spalten.size()) - 1;
    CDuenneMatrix m(n);
    std::size_t summe = 0;
    for (int i = 1; i <= n; ++i)
        summe += spalten[i].size();
    m.m_Spalte.reserve(summe);
    for (int i = 1; i <= n; ++i) {
        m.m_Spalte.insert(m.m_Spalte.end(), spalten[i].begin(), spalten[i].end());
        m.m_Start.push_back(static_cast<int>(m.m_Spalte.size()));
    }
    m.m_Wert.assign(m.m_Spalte.size(), 0.0);
    return m;
}

CDuenneMatrix CDuenneMatrix::AusTripeln(int ordnung, std::vector<Tripel> tripel)
{
    std::stable_sort(tripel.begin(), tripel.end(), [](const Tripel& a, const Tripel& b) {
        return a.zeile != b.zeile ? a.zeile < b.zeile : a.spalte < b.spalte;
    });
    CDuenneMatrix m(ordnung);
    std::size_t k = 0;
    for (int i = 1; i <= ordnung; ++i) {
        while (k < tripel.size() && tripel[k].zeile == i) {
            const int j = tripel[k].spalte;
            double summe = 0.0;
            while (k < tripel.size() && tripel[k].zeile == i && tripel[k].spalte == j)
                summe += tripel[k++].wert;
            m.Eintrag(j, summe);
        }
        m.NeueZeile();
    }
    return m;
}

CDuenneMatrix CDuenneMatrix::AusDicht(const std::vector<std::vector<double>>& k)
{
    const int n = static_cast<int>(k.size()) - 1;
    CDuenneMatrix m(n);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            if (k[i][j] != 0.0)
                m.Eintrag(j, k[i][j]);
        m.NeueZeile();
    }
    return m;
}

int CDuenneMatrix::Platz(int zeile, int spalte) const
{
    const auto anfang = m_Spalte.begin() + m_Start[zeile];
    const auto ende = m_Spalte.begin() + m_Start[zeile + 1];
    const auto it = std::lower_bound(anfang, ende, spalte);
    if (it == ende || *it != spalte)
        return -1;
    return static_cast<int>(it - m_Spalte.begin());
}

double CDuenneMatrix::operator()(int zeile, int spalte) const
{
    const int p = Platz(zeile, spalte);
    return p < 0 ? 0.0 : m_Wert[p];
}

SProfil BildeProfil(const CDuenneMatrix& K, int N)
{
    SProfil profil;
    std::vector<int> j0(static_cast<std::size_t>(N) + 1, 0);
    std::vector<int>& p = profil.p;
    p.assign(static_cast<std::size_t>(N) + 2, 0);
    p[1] = 1;
    for (int i = 1; i <= N; ++i) {
        int erste = i;
        if (i == 1) {
            erste = 1;
        } else {
            for (int q = K.Anfang(i); q < K.Ende(i) && K.Spalte(q) <= i; ++q) {
                if (std::fabs(K.Wert(q)) >= ProfilEpsilon) {
                    erste = K.Spalte(q);
                    break;
                }
            }
        }
        j0[i] = erste;
        p[i + 1] = p[i] + (i - erste + 1);
    }
    profil.A.assign(static_cast<std::size_t>(p[N + 1]), 0.0);
    for (int i = 1; i <= N; ++i) {
        for (int q = K.Anfang(i); q < K.Ende(i); ++q) {
            const int j = K.Spalte(q);
            if (j > i)
                break;
            if (j >= j0[i])
                profil.A[static_cast<std::size_t>(p[i] + (i - j))] = K.Wert(q);
        }
    }
    return profil;
}

namespace {

// Entries of the profile of rows 1..N of K in their own order, and in the
// order neu (row i becomes row neu[i]), by the stored columns.
std::size_t Profilgroesse(const CDuenneMatrix& K, int N, const std::vector<int>* neu)
{
    std::size_t summe = 0;
    for (int i = 1; i <= N; ++i) {
        const int zeile = neu ? (*neu)[i] : i;
        int erste = zeile;
        for (int q = K.Anfang(i); q < K.Ende(i); ++q)
            if (K.Spalte(q) <= N)
                erste = std::min(erste, neu ? (*neu)[K.Spalte(q)] : K.Spalte(q));
        summe += static_cast<std::size_t>(zeile - erste + 1);
    }
    return summe;
}

// The rows and columns of K in the order neu.
CDuenneMatrix Umgeordnet(const CDuenneMatrix& K, int N, const std::vector<int>& neu)
{
    std::vector<int> alt(static_cast<std::size_t>(N) + 1, 0);
    for (int i = 1; i <= N; ++i)
        alt[static_cast<std::size_t>(neu[i])] = i;
    CDuenneMatrix P(N);
    std::vector<std::pair<int, double>> zeile;
    for (int r = 1; r <= N; ++r) {
        const int i = alt[static_cast<std::size_t>(r)];
        zeile.clear();
        for (int q = K.Anfang(i); q < K.Ende(i); ++q)
            if (K.Spalte(q) <= N)
                zeile.emplace_back(neu[K.Spalte(q)], K.Wert(q));
        std::sort(zeile.begin(), zeile.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [spalte, wert] : zeile)
            P.Eintrag(spalte, wert);
        P.NeueZeile();
    }
    return P;
}

} // namespace

std::int16_t LoeseGleichungssystem(int m, const CDuenneMatrix& K, const double* F, double* u,
                                   CFortschritt* fortschritt)
{
    const int N = m - 1;
    if (N <= 0)
        return 1;
    // A numbering that couples distant rows (the nodes a refinement adds are
    // numbered after all others) makes the profile nearly full. The same
    // system is then solved with its rows and columns in reverse
    // Cuthill-McKee order, when that at least halves the profile; a banded
    // numbering such as a regular mesh's is kept as it is.
    std::vector<std::vector<std::uint32_t>> nachbarn(static_cast<std::size_t>(N));
    for (int i = 1; i <= N; ++i)
        for (int q = K.Anfang(i); q < K.Ende(i); ++q)
            if (K.Spalte(q) <= N)
                nachbarn[static_cast<std::size_t>(i) - 1].push_back(static_cast<std::uint32_t>(K.Spalte(q) - 1));
    const std::vector<std::uint32_t> rcm = UmgekehrteCuthillMcKee(nachbarn);
    std::vector<int> neu(static_cast<std::size_t>(N) + 1, 0);
    for (int i = 1; i <= N; ++i)
        neu[i] = static_cast<int>(rcm[static_cast<std::size_t>(i) - 1]) + 1;
    const bool umordnen = 2 * Profilgroesse(K, N, &neu) <= Profilgroesse(K, N, nullptr);

    if (!umordnen) {
        SProfil profil = BildeProfil(K, N);
        for (int i = 1; i <= N; ++i)
            u[i] = F[i];
        if (LoeseCholesky(profil.A.data(), u, profil.p.data(), N, 1, fortschritt) == 0)
            return 0;
        LoeseCholesky(profil.A.data(), u, profil.p.data(), N, 2, fortschritt);
        return 1;
    }
    SProfil profil = BildeProfil(Umgeordnet(K, N, neu), N);
    std::vector<double> v(static_cast<std::size_t>(N) + 1, 0.0);
    for (int i = 1; i <= N; ++i)
        v[static_cast<std::size_t>(neu[i])] = F[i];
    if (LoeseCholesky(profil.A.data(), v.data(), profil.p.data(), N, 1, fortschritt) == 0)
        return 0;
    LoeseCholesky(profil.A.data(), v.data(), profil.p.data(), N, 2, fortschritt);
    for (int i = 1; i <= N; ++i)
        u[i] = v[static_cast<std::size_t>(neu[i])];
    return 1;
}

std::int16_t LoeseCholesky(double* A, double* V, const int* p, int N, int phase,
                           CFortschritt* fortschritt)
{
    if (phase == 1) {
        s_KleinsterPivotquotient = 1.0;
        for (int n = 1; n <= N; ++n) {
            const int d = p[n];
            const double diagonale = A[d];
            const int f = d + 1;
            const int l = p[n + 1] - 1;
            const int h = l - f;
            // Reduce the off-diagonal entries of row n (all but the leftmost)
            // by the rows already factorised.
            if (h > 0) {
                int k = n - h;
                int c = 0;
                int q = l;
                for (int wdh = 0; wdh < h; ++wdh) {
                    ++c;
                    --q;
                    const int dk = p[k];
                    const int hk = p[k + 1] - dk - 1;
                    if (hk > 0) {
                        const int bis = std::min(c, hk);
                        double summe = 0.0;
                        const double* a = A + dk;
                        const double* b = A + q;
                        for (int i = 1; i <= bis; ++i)
                            summe += a[i] * b[i];
                        A[q] -= summe;
                    }
                    ++k;
                }
            }
            // Divide by the pivots and reduce the diagonal.
            if (h >= 0) {
                int k = n;
                double s = 0.0;
                for (int q = f; q <= l; ++q) {
                    --k;
                    const double r = A[q] / A[p[k]];
                    s += r * A[q];
                    A[q] = r;
                }
                A[d] -= s;
            }
            // Only a finite pivot well above the rounding left of its row's
            // diagonal continues; NaN and infinity stop too.
            const double quotient = diagonale > 0.0 ? A[d] / diagonale : 0.0;
            if (std::isfinite(quotient))
                s_KleinsterPivotquotient = std::min(s_KleinsterPivotquotient, quotient);
            if (!std::isfinite(diagonale) || !std::isfinite(A[d]) || !(diagonale > 0.0) ||
                !(A[d] > PivotSchwelle * diagonale)) {
                Meldung("Stiffness matrix is not positiv definit!");
                return 0;
            }
        }
        return 1;
    }

    if (fortschritt)
        fortschritt->SetzeBereich(1, N);
    // Forward reduction.
    for (int n = 1; n <= N; ++n) {
        double summe = 0.0;
        for (int q = p[n] + 1; q < p[n + 1]; ++q)
            summe += A[q] * V[n - (q - p[n])];
        V[n] -= summe;
    }
    for (int n = 1; n <= N; ++n)
        V[n] /= A[p[n]];
    // Back substitution.
    if (N != 1) {
        for (int schritt = 2; schritt <= N; ++schritt) {
            const int n = N - schritt + 2;
            const double vn = V[n];
            for (int q = p[n] + 1; q < p[n + 1]; ++q)
                V[n - (q - p[n])] -= A[q] * vn;
            if (fortschritt)
                fortschritt->SetzePosition(schritt);
        }
    }
    return 1;
}
