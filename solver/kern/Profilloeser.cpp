#include "Profilloeser.h"

#include "Plattform.h"
#include "Umnummerierung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

double s_KleinsterPivotquotient = 1.0;
std::size_t s_LetzteProfilgroesse = 0;

// Phase 1 of the solve on a profile, without a message: 1 when every pivot
// is accepted, else 0.
std::int16_t Zerlegung(double* A, const int* p, int N);

// Whether the factorisation goes on after the pivot d of a row whose
// diagonal was diagonale: only a finite pivot well above the rounding left
// of its row's diagonal does; NaN and infinity stop it too.
__attribute__((always_inline)) inline bool PivotAngenommen(double d, double diagonale)
{
    return std::isfinite(diagonale) && std::isfinite(d) && diagonale > 0.0 && d > PivotSchwelle * diagonale;
}

} // namespace

double KleinsterPivotquotient()
{
    return s_KleinsterPivotquotient;
}

std::size_t LetzteProfilgroesse()
{
    return s_LetzteProfilgroesse;
}

CDuenneMatrix::CDuenneMatrix(int ordnung) : m_Ordnung(ordnung)
{
    m_Start.assign(1, 0);
    m_Start.reserve(static_cast<std::size_t>(ordnung) + 2);
    m_Start.push_back(0);  // row 1 starts at 0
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
    // Ordered by row and column in two stable counting passes (first by
    // column, then by row), so that equal places stay in the order given and
    // are summed in that order. Entries outside rows 1..ordnung or with a
    // negative column are left out.
    const std::size_t n = static_cast<std::size_t>(ordnung);
    auto gueltig = [ordnung](const Tripel& t) { return t.zeile >= 1 && t.zeile <= ordnung && t.spalte >= 0; };
    int groessteSpalte = 0;
    for (const Tripel& t : tripel)
        if (gueltig(t))
            groessteSpalte = std::max(groessteSpalte, t.spalte);
    std::vector<int> zaehler(static_cast<std::size_t>(groessteSpalte) + 2, 0);
    for (const Tripel& t : tripel)
        if (gueltig(t))
            ++zaehler[static_cast<std::size_t>(t.spalte) + 1];
    for (std::size_t k = 1; k < zaehler.size(); ++k)
        zaehler[k] += zaehler[k - 1];
    std::vector<Tripel> nachSpalte(static_cast<std::size_t>(zaehler.back()));
    for (const Tripel& t : tripel)
        if (gueltig(t))
            nachSpalte[static_cast<std::size_t>(zaehler[static_cast<std::size_t>(t.spalte)]++)] = t;
    std::vector<Tripel>().swap(tripel);

    std::vector<int> start(n + 2, 0);
    for (const Tripel& t : nachSpalte)
        ++start[static_cast<std::size_t>(t.zeile) + 1];
    for (std::size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    std::vector<Tripel> geordnet(nachSpalte.size());
    {
        std::vector<int> frei(start.begin(), start.end() - 1);
        for (const Tripel& t : nachSpalte)
            geordnet[static_cast<std::size_t>(frei[static_cast<std::size_t>(t.zeile)]++)] = t;
    }

    CDuenneMatrix m(ordnung);
    m.m_Spalte.reserve(geordnet.size());
    m.m_Wert.reserve(geordnet.size());
    for (int i = 1; i <= ordnung; ++i) {
        const std::size_t ende = static_cast<std::size_t>(start[static_cast<std::size_t>(i) + 1]);
        for (std::size_t k = static_cast<std::size_t>(start[static_cast<std::size_t>(i)]); k < ende;) {
            const int j = geordnet[k].spalte;
            double summe = 0.0;
            for (; k < ende && geordnet[k].spalte == j; ++k)
                summe += geordnet[k].wert;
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

namespace {

// What depends only on the pattern of a system: the order its rows are
// solved in and, for every row of that order, the stored places of K that
// fall on or left of the diagonal, by ascending column. The systems of one
// mesh (the tangent systems of a nonlinear run, the dual and the primal
// problem of a level) share their pattern, so this is worked out once and
// kept for the next system of the same pattern.
struct SOrdnung {
    // The pattern it was made for.
    int N = 0;
    std::vector<int> anfang;  // K.Anfang(1..N+1), relative to K.Anfang(1)
    std::vector<int> spalten;
    // neu[i]: the row of the solve that row i of K becomes; empty when the
    // rows are solved in their own order.
    std::vector<int> neu;
    // Row r of the solve: places zStart[r] .. zStart[r+1]-1 of zSpalte (its
    // column in the solve order, ascending, <= r) and zQuelle (the place in
    // K, relative to K.Anfang(1)).
    std::vector<int> zStart;
    std::vector<int> zSpalte;
    std::vector<int> zQuelle;
};

SOrdnung s_Ordnung;

bool GleichesMuster(const SOrdnung& o, const CDuenneMatrix& K, int N)
{
    if (o.N != N || o.anfang.size() != static_cast<std::size_t>(N) + 1)
        return false;
    const int basis = K.Anfang(1);
    for (int i = 1; i <= N + 1; ++i)
        if (o.anfang[static_cast<std::size_t>(i) - 1] != K.Anfang(i) - basis)
            return false;
    const int ende = K.Ende(N) - basis;
    if (o.spalten.size() != static_cast<std::size_t>(ende))
        return false;
    for (int q = 0; q < ende; ++q)
        if (o.spalten[static_cast<std::size_t>(q)] != K.Spalte(basis + q))
            return false;
    return true;
}

// The lower pattern of rows 1..o.N of K in their own order, the columns of
// every row ascending: each row's lower pattern is the beginning of its
// stored row.
void EigenesUnteresMuster(SOrdnung& o, const CDuenneMatrix& K)
{
    const int basis = K.Anfang(1);
    o.zStart.assign(2, 0);  // zStart[0] unused; row 1 starts at place 0
    o.zStart.reserve(static_cast<std::size_t>(o.N) + 2);
    o.zSpalte.clear();
    o.zQuelle.clear();
    for (int r = 1; r <= o.N; ++r) {
        for (int q = K.Anfang(r); q < K.Ende(r) && K.Spalte(q) <= r; ++q) {
            o.zSpalte.push_back(K.Spalte(q));
            o.zQuelle.push_back(q - basis);
        }
        o.zStart.push_back(static_cast<int>(o.zSpalte.size()));
    }
}

// The order and the lower pattern of K in that order.
//
// A finite-element system couples whole nodes: the rows of a node's degrees
// of freedom store the same columns. Such rows (adjacent rows with equal
// column lists that couple each other) are taken together as one vertex of
// the graph that is ordered, so that reverse Cuthill-McKee walks the nodes,
// not their degrees of freedom, and the rows of a vertex keep their own order
// side by side. Their lower patterns in the new order share one sorted column
// list.
void BildeOrdnung(SOrdnung& o, const CDuenneMatrix& K, int N)
{
    // Cleared field by field: the storage of the previous pattern is reused.
    o.N = N;
    o.anfang.clear();
    o.spalten.clear();
    o.neu.clear();
    o.zStart.clear();
    o.zSpalte.clear();
    o.zQuelle.clear();
    const int basis = K.Anfang(1);
    o.anfang.resize(static_cast<std::size_t>(N) + 1);
    for (int i = 1; i <= N + 1; ++i)
        o.anfang[static_cast<std::size_t>(i) - 1] = K.Anfang(i) - basis;
    o.spalten.resize(static_cast<std::size_t>(K.Ende(N) - basis));
    for (std::size_t q = 0; q < o.spalten.size(); ++q)
        o.spalten[q] = K.Spalte(basis + static_cast<int>(q));

    bool geordnet = true;
    for (int i = 1; i <= N && geordnet; ++i)
        for (int q = K.Anfang(i) + 1; q < K.Ende(i); ++q)
            geordnet = geordnet && K.Spalte(q - 1) < K.Spalte(q);

    // Vertices: runs of adjacent rows with the same columns; row i belongs
    // to vertex gruppe[i], whose rows are erste[g] .. erste[g+1]-1.
    std::vector<int> gruppe(static_cast<std::size_t>(N) + 1, 0);
    std::vector<int> erste{1};
    erste.reserve(static_cast<std::size_t>(N) + 1);
    auto gleicheZeilen = [&](int i, int k) {
        if (K.Ende(i) - K.Anfang(i) != K.Ende(k) - K.Anfang(k))
            return false;
        bool koppelt = false;
        for (int q = K.Anfang(i), r = K.Anfang(k); q < K.Ende(i); ++q, ++r) {
            if (K.Spalte(q) != K.Spalte(r))
                return false;
            koppelt = koppelt || K.Spalte(q) == k;
        }
        return koppelt;
    };
    for (int i = 1; i <= N; ++i) {
        if (i > 1 && !gleicheZeilen(erste.back(), i))
            erste.push_back(i);
        gruppe[static_cast<std::size_t>(i)] = static_cast<int>(erste.size()) - 1;
    }
    const int G = static_cast<int>(erste.size());
    erste.push_back(N + 1);

    // The graph of the vertices: vertex g is joined to the vertices of the
    // columns its rows store (ascending, without itself and duplicates).
    std::vector<std::uint32_t> start{0}, nachbar;
    start.reserve(static_cast<std::size_t>(G) + 1);
    nachbar.reserve(o.spalten.size() / 2);
    for (int g = 0; g < G; ++g) {
        const int i = erste[static_cast<std::size_t>(g)];
        const std::size_t anfang = nachbar.size();
        for (int q = K.Anfang(i); q < K.Ende(i); ++q) {
            const int j = K.Spalte(q);
            if (j < 1 || j > N)
                continue;
            const auto h = static_cast<std::uint32_t>(gruppe[static_cast<std::size_t>(j)]);
            if (h == static_cast<std::uint32_t>(g) || (nachbar.size() > anfang && nachbar.back() == h))
                continue;
            nachbar.push_back(h);
        }
        if (!geordnet) {
            std::sort(nachbar.begin() + static_cast<std::ptrdiff_t>(anfang), nachbar.end());
            nachbar.erase(std::unique(nachbar.begin() + static_cast<std::ptrdiff_t>(anfang), nachbar.end()),
                          nachbar.end());
        }
        start.push_back(static_cast<std::uint32_t>(nachbar.size()));
    }
    const std::vector<std::uint32_t> rcm = UmgekehrteCuthillMcKee(start, nachbar);

    // The rows of vertex g become rows vorne[g] .. vorne[g] + size - 1 of
    // the solve, in their own order.
    std::vector<int> folge(static_cast<std::size_t>(G), 0);
    for (int g = 0; g < G; ++g)
        folge[rcm[static_cast<std::size_t>(g)]] = g;
    std::vector<int> vorne(static_cast<std::size_t>(G), 0);
    {
        int r = 1;
        for (int g : folge) {
            vorne[static_cast<std::size_t>(g)] = r;
            r += erste[static_cast<std::size_t>(g) + 1] - erste[static_cast<std::size_t>(g)];
        }
    }
    std::vector<int> neu(static_cast<std::size_t>(N) + 1, 0);
    for (int i = 1; i <= N; ++i) {
        const int g = gruppe[static_cast<std::size_t>(i)];
        neu[static_cast<std::size_t>(i)] = vorne[static_cast<std::size_t>(g)] + (i - erste[static_cast<std::size_t>(g)]);
    }

    // Profiles of both orders from the stored columns (the rows of a vertex
    // share their columns, so the leftmost column of a vertex is found once).
    std::size_t eigene = 0, umgeordnet = 0;
    for (int g = 0; g < G; ++g) {
        const int i = erste[static_cast<std::size_t>(g)];
        const int groesse = erste[static_cast<std::size_t>(g) + 1] - i;
        int links = i, linksNeu = neu[static_cast<std::size_t>(i)];
        for (int q = K.Anfang(i); q < K.Ende(i); ++q)
            if (const int j = K.Spalte(q); j >= 1 && j <= N) {
                links = std::min(links, j);
                linksNeu = std::min(linksNeu, neu[static_cast<std::size_t>(j)]);
            }
        for (int k = 0; k < groesse; ++k) {
            eigene += static_cast<std::size_t>(i + k - links + 1);
            umgeordnet += static_cast<std::size_t>(neu[static_cast<std::size_t>(i)] + k - linksNeu + 1);
        }
    }
    // A numbering that couples distant rows (the nodes a refinement adds are
    // numbered after all others) makes the profile nearly full. The same
    // system is then solved in the new order, when that at least halves the
    // profile; a banded numbering such as a regular mesh's is kept as it is.
    const bool umordnen = 2 * umgeordnet <= eigene;
    if (umordnen)
        o.neu = std::move(neu);

    if (!umordnen && geordnet) {
        EigenesUnteresMuster(o, K);
        return;
    }
    o.zStart.assign(2, 0);  // zStart[0] unused; row 1 starts at place 0
    o.zStart.reserve(static_cast<std::size_t>(N) + 2);
    o.zSpalte.reserve(o.spalten.size() / 2 + static_cast<std::size_t>(N));
    o.zQuelle.reserve(o.spalten.size() / 2 + static_cast<std::size_t>(N));
    // Vertex by vertex in the solve order: the columns of its first row in
    // the solve order, sorted once, then for each of its rows the part on or
    // left of the diagonal, taken from that row's own places. The entries of
    // a row fall into runs of adjacent places whose columns stay adjacent in
    // the solve order (the columns of one neighbouring vertex); the runs
    // cover disjoint column ranges, so sorting the runs by their first column
    // sorts the row. A row holds a few dozen entries at most: the runs are
    // sorted by insertion.
    struct SLauf {
        std::uint64_t schluessel;  // first column in solve order * 2^32 + its offset in the row
        int laenge;
    };
    std::vector<SLauf> laeufe;
    for (std::size_t t = 0; t < static_cast<std::size_t>(G); ++t) {
        const int g = umordnen ? folge[t] : static_cast<int>(t);
        const int i = erste[static_cast<std::size_t>(g)];
        const int groesse = erste[static_cast<std::size_t>(g) + 1] - i;
        laeufe.clear();
        int letzteSpalte = -2, letzteNeu = -2, letzterPlatz = -2;
        for (int q = K.Anfang(i); q < K.Ende(i); ++q) {
            const int j = K.Spalte(q);
            if (j < 1 || j > N)
                continue;
            const int c = umordnen ? o.neu[static_cast<std::size_t>(j)] : j;
            if (j == letzteSpalte + 1 && c == letzteNeu + 1 && q == letzterPlatz + 1) {
                ++laeufe.back().laenge;
            } else {
                laeufe.push_back({static_cast<std::uint64_t>(c) << 32 | static_cast<std::uint64_t>(q - K.Anfang(i)), 1});
            }
            letzteSpalte = j;
            letzteNeu = c;
            letzterPlatz = q;
        }
        for (std::size_t a = 1; a < laeufe.size(); ++a) {
            const SLauf w = laeufe[a];
            std::size_t b = a;
            for (; b > 0 && w.schluessel < laeufe[b - 1].schluessel; --b)
                laeufe[b] = laeufe[b - 1];
            laeufe[b] = w;
        }
        const int r0 = umordnen ? o.neu[static_cast<std::size_t>(i)] : i;
        for (int k = 0; k < groesse; ++k) {
            const int versatz = K.Anfang(i + k) - basis;
            const int r = r0 + k;
            for (const SLauf& lauf : laeufe) {
                const auto c0 = static_cast<int>(lauf.schluessel >> 32);
                if (c0 > r)
                    break;
                const int q0 = versatz + static_cast<int>(lauf.schluessel & 0xffffffffu);
                const int bis = std::min(lauf.laenge, r - c0 + 1);
                for (int z = 0; z < bis; ++z) {
                    o.zSpalte.push_back(c0 + z);
                    o.zQuelle.push_back(q0 + z);
                }
            }
            o.zStart.push_back(static_cast<int>(o.zSpalte.size()));
        }
    }
}

// The profile of K in the order o: the first column of each row is the
// first of its stored entries on or left of the diagonal that reaches
// ProfilEpsilon (row 1 and a row without one: the diagonal).
// The profile is built into profil, whose storage is reused from one solve to
// the next (every entry is set anew; only the allocation is kept).
void ProfilInOrdnung(const SOrdnung& o, const CDuenneMatrix& K, SProfil& profil, std::vector<int>& erster)
{
    const int N = o.N;
    const int basis = K.Anfang(1);
    std::vector<int>& p = profil.p;
    p.assign(static_cast<std::size_t>(N) + 2, 0);
    erster.assign(static_cast<std::size_t>(N) + 1, 0);  // place in zSpalte of column j0
    p[1] = 1;
    for (int r = 1; r <= N; ++r) {
        int j0 = r;
        int erste = o.zStart[static_cast<std::size_t>(r) + 1];
        if (r == 1) {
            j0 = 1;
            erste = o.zStart[1];
        } else {
            for (int z = o.zStart[static_cast<std::size_t>(r)]; z < o.zStart[static_cast<std::size_t>(r) + 1]; ++z)
                if (std::fabs(K.Wert(basis + o.zQuelle[static_cast<std::size_t>(z)])) >= ProfilEpsilon) {
                    j0 = o.zSpalte[static_cast<std::size_t>(z)];
                    erste = z;
                    break;
                }
        }
        erster[static_cast<std::size_t>(r)] = erste;
        p[r + 1] = p[r] + (r - j0 + 1);
    }
    profil.A.assign(static_cast<std::size_t>(p[N + 1]) + ProfilReserve, 0.0);
    for (int r = 1; r <= N; ++r)
        for (int z = erster[static_cast<std::size_t>(r)]; z < o.zStart[static_cast<std::size_t>(r) + 1]; ++z)
            profil.A[static_cast<std::size_t>(p[r] + (r - o.zSpalte[static_cast<std::size_t>(z)]))] =
                K.Wert(basis + o.zQuelle[static_cast<std::size_t>(z)]);
}

} // namespace

SProfil BildeProfil(const CDuenneMatrix& K, int N)
{
    // The same profile the solver builds for a system it keeps in its own
    // order.
    SOrdnung o;
    o.N = N;
    EigenesUnteresMuster(o, K);
    SProfil profil;
    std::vector<int> erster;
    ProfilInOrdnung(o, K, profil, erster);
    return profil;
}

namespace {

// Working storage of the solve, kept between solves so that a system of the
// same or a smaller size needs no new memory: the profile, the first stored
// place of each row, the right-hand side in solve order.
struct SArbeitsspeicher {
    SProfil profil;
    std::vector<int> erster;
    std::vector<double> v;
};
SArbeitsspeicher s_Arbeit;

// The message of a factorisation of K in the order o that stopped: the first
// line, then what orte says about the equation of K whose pivot stopped it.
// That row is found afterwards, so that the factorisation does no work for
// it: every row before it holds its accepted pivot on the diagonal, the row
// itself the refused one, every row after it its diagonal as the profile was
// built; the first row whose diagonal place, set against the profile built
// anew, is no accepted pivot is that row.
void MeldeAbbruch(const SOrdnung& o, const CDuenneMatrix& K, const SProfil& faktor, const CGleichungsorte* orte)
{
    std::string text = k_NichtPositivDefinit;
    if (orte) {
        SProfil profil;
        std::vector<int> erster;
        ProfilInOrdnung(o, K, profil, erster);
        int zeile = 1;
        while (zeile < o.N && PivotAngenommen(faktor.A[static_cast<std::size_t>(faktor.p[zeile])],
                                              profil.A[static_cast<std::size_t>(profil.p[zeile])]))
            ++zeile;
        // The equation of K that was solved as that row.
        int gleichung = zeile;
        if (!o.neu.empty()) {
            gleichung = 1;
            while (gleichung < o.N && o.neu[static_cast<std::size_t>(gleichung)] != zeile)
                ++gleichung;
        }
        const std::string ort = orte->Ort(gleichung);
        if (!ort.empty())
            text += "\n" + ort;
    }
    Meldung(text);
}

} // namespace

void ProfilloeserZuruecksetzen()
{
    s_Ordnung = SOrdnung{};
    s_KleinsterPivotquotient = 1.0;
    s_LetzteProfilgroesse = 0;
}

std::int16_t LoeseGleichungssystem(int m, const CDuenneMatrix& K, const double* F, double* u,
                                   CFortschritt* fortschritt, const CGleichungsorte* orte)
{
    const int N = m - 1;
    if (N <= 0)
        return 1;
    if (!GleichesMuster(s_Ordnung, K, N))
        BildeOrdnung(s_Ordnung, K, N);
    const SOrdnung& o = s_Ordnung;
    SProfil& profil = s_Arbeit.profil;
    ProfilInOrdnung(o, K, profil, s_Arbeit.erster);
    s_LetzteProfilgroesse = profil.S();

    if (o.neu.empty()) {
        for (int i = 1; i <= N; ++i)
            u[i] = F[i];
        if (Zerlegung(profil.A.data(), profil.p.data(), N) == 0) {
            MeldeAbbruch(o, K, profil, orte);
            return 0;
        }
        LoeseCholesky(profil.A.data(), u, profil.p.data(), N, 2, fortschritt);
        return 1;
    }
    std::vector<double>& v = s_Arbeit.v;
    v.assign(static_cast<std::size_t>(N) + 1, 0.0);
    for (int i = 1; i <= N; ++i)
        v[static_cast<std::size_t>(o.neu[i])] = F[i];
    if (Zerlegung(profil.A.data(), profil.p.data(), N) == 0) {
        MeldeAbbruch(o, K, profil, orte);
        return 0;
    }
    LoeseCholesky(profil.A.data(), v.data(), profil.p.data(), N, 2, fortschritt);
    for (int i = 1; i <= N; ++i)
        u[i] = v[static_cast<std::size_t>(o.neu[i])];
    return 1;
}

namespace {

// Four adjacent doubles; on processors without 256-bit registers the
// compiler splits each operation in two.
using Vier = double __attribute__((vector_size(32)));

// Adds the lanes k < rest of a product of four to s (rest 0..3). The four
// places are read in any case; the lanes past rest may hold anything, even
// infinities, and are dropped after the multiplication.
__attribute__((always_inline)) inline void AddiereAnfang(Vier& s, const double* a, const double* b, int rest)
{
    using Maske = long long __attribute__((vector_size(32)));
    Vier a0, b0;
    std::memcpy(&a0, a, sizeof a0);
    std::memcpy(&b0, b, sizeof b0);
    const Maske spur = {0, 1, 2, 3};
    const Vier null = {0.0, 0.0, 0.0, 0.0};
    s += spur < static_cast<long long>(rest) ? a0 * b0 : null;
}

__attribute__((always_inline)) inline double Summe(const Vier& s)
{
    return (s[0] + s[1]) + (s[2] + s[3]);
}

// Adds a[i] b[i] for i = 0..n-1 to s, four at a time; the last one to three
// by AddiereAnfang (reading up to three places past both runs).
__attribute__((always_inline)) inline void AddiereRest(Vier& s, const double* a, const double* b, int n)
{
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Vier a0, b0;
        std::memcpy(&a0, a + i, sizeof a0);
        std::memcpy(&b0, b + i, sizeof b0);
        s += a0 * b0;
    }
    if (i < n)
        AddiereAnfang(s, a + i, b + i, n - i);
}

// Sum of a[i] b[i], i = 0..n-1, in eight independent partial sums, so that
// consecutive multiply-adds do not wait for each other. Reads up to three
// places past both runs.
__attribute__((always_inline)) inline double Skalarprodukt(const double* a, const double* b, int n)
{
    Vier s0 = {0.0, 0.0, 0.0, 0.0};
    Vier s1 = s0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Vier a0, b0, a1, b1;
        std::memcpy(&a0, a + i, sizeof a0);
        std::memcpy(&b0, b + i, sizeof b0);
        std::memcpy(&a1, a + i + 4, sizeof a1);
        std::memcpy(&b1, b + i + 4, sizeof b1);
        s0 += a0 * b0;
        s1 += a1 * b1;
    }
    AddiereRest(s1, a + i, b + i, n - i);
    s0 += s1;
    return Summe(s0);
}

// The inner products of one run a with two runs b and c: r = sum a[i] b[i]
// over i < nb and t = sum a[i] c[i] over i < nc; a is read once for both.
// Reads up to three places past the runs.
__attribute__((always_inline)) inline void Skalarprodukte(const double* a, const double* b, int nb,
                                                          const double* c, int nc, double& r, double& t)
{
    const int n = std::min(nb, nc);
    Vier s0 = {0.0, 0.0, 0.0, 0.0};
    Vier s1 = s0, u0 = s0, u1 = s0;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Vier a0, a1, b0, b1, c0, c1;
        std::memcpy(&a0, a + i, sizeof a0);
        std::memcpy(&a1, a + i + 4, sizeof a1);
        std::memcpy(&b0, b + i, sizeof b0);
        std::memcpy(&b1, b + i + 4, sizeof b1);
        std::memcpy(&c0, c + i, sizeof c0);
        std::memcpy(&c1, c + i + 4, sizeof c1);
        s0 += a0 * b0;
        s1 += a1 * b1;
        u0 += a0 * c0;
        u1 += a1 * c1;
    }
    AddiereRest(s1, a + i, b + i, nb - i);
    AddiereRest(u1, a + i, c + i, nc - i);
    s0 += s1;
    u0 += u1;
    r = Summe(s0);
    t = Summe(u0);
}

// Divides the h off-diagonal entries of a reduced row by their pivots
// (pivot[c] belongs to zeile[c]: the pivots are kept in reverse order, so
// that those of a row's columns lie ascending beside each other) and returns
// its diagonal less their contributions sum r_c zeile[c]. Four entries at a
// time; each quotient is the same division as one at a time.
__attribute__((always_inline)) inline double TeileDurchPivots(double* zeile, int h, const double* pivot)
{
    Vier s = {0.0, 0.0, 0.0, 0.0};
    int c = 1;
    for (; c + 3 <= h; c += 4) {
        Vier z, d;
        std::memcpy(&z, zeile + c, sizeof z);
        std::memcpy(&d, pivot + c, sizeof d);
        const Vier r = z / d;
        s += r * z;
        std::memcpy(zeile + c, &r, sizeof r);
    }
    double rest = 0.0;
    for (; c <= h; ++c) {
        const double r = zeile[c] / pivot[c];
        rest += r * zeile[c];
        zeile[c] = r;
    }
    return zeile[0] - (Summe(s) + rest);
}

// Phase 1 of LoeseCholesky; pivot[N - n] receives the pivot of row n. Rows are
// reduced in pairs: the entries of rows n and n+1 in the same column j are
// both reduced by row j, which is then read once for the two. Row n+1's entry
// in column n follows when row n is done.
__attribute__((always_inline)) inline std::int16_t Zerlege(double* A, const int* p, int N, double* pivot)
{
    // Takes the finished pivot of row n; false when it is not accepted.
    auto Pruefe = [&](int n, double diagonale) {
        const double d = A[p[n]];
        pivot[N - n] = d;
        // Only a finite pivot well above the rounding left of its row's
        // diagonal continues; NaN and infinity stop too (PivotAngenommen,
        // spelled out here as the factorisation was measured with it).
        const double quotient = diagonale > 0.0 ? d / diagonale : 0.0;
        if (std::isfinite(quotient))
            s_KleinsterPivotquotient = std::min(s_KleinsterPivotquotient, quotient);
        return std::isfinite(diagonale) && std::isfinite(d) && diagonale > 0.0 && d > PivotSchwelle * diagonale;
    };
    for (int n = 1; n <= N; n += 2) {
        const bool paar = n + 1 <= N;
        // z0[c] is the entry of row n in column n - c, c = 1..h0, z1[c] that
        // of row n+1 in column n+1-c; the entries of a row lie in one run,
        // so that each reduction is an inner product of two runs: row j
        // from column j-1 leftwards and the row being reduced from the same
        // column leftwards.
        double* const z0 = A + p[n];
        const int h0 = p[n + 1] - p[n] - 1;
        double* const z1 = paar ? A + p[n + 1] : nullptr;
        const int h1 = paar ? p[n + 2] - p[n + 1] - 1 : 0;
        const double diagonale0 = z0[0];
        const double diagonale1 = paar ? z1[0] : 0.0;
        // Columns j reduced in row n: n-h0+1 .. n-1; in row n+1: n+2-h1 .. n-1
        // here, column n after row n.
        const int von0 = n - h0 + 1;
        const int von1 = n + 2 - h1;
        for (int j = std::min(von0, von1); j <= n - 1; ++j) {
            const int dj = p[j];
            const int hj = p[j + 1] - dj - 1;
            const double* lj = A + dj + 1;
            const int c0 = n - j, c1 = n + 1 - j;
            const int laenge0 = j >= von0 ? std::min(h0 - c0, hj) : 0;
            const int laenge1 = j >= von1 ? std::min(h1 - c1, hj) : 0;
            // The first term of each product (column j-1, written by the
            // step before) is taken on its own: a wide read of a place just
            // written would have to wait until the write has reached the
            // cache.
            if (laenge0 > 0 && laenge1 > 0) {
                double r, t;
                Skalarprodukte(lj + 1, z0 + c0 + 2, laenge0 - 1, z1 + c1 + 2, laenge1 - 1, r, t);
                z0[c0] -= lj[0] * z0[c0 + 1] + r;
                z1[c1] -= lj[0] * z1[c1 + 1] + t;
            } else if (laenge0 > 0) {
                z0[c0] -= lj[0] * z0[c0 + 1] + Skalarprodukt(lj + 1, z0 + c0 + 2, laenge0 - 1);
            } else if (laenge1 > 0) {
                z1[c1] -= lj[0] * z1[c1 + 1] + Skalarprodukt(lj + 1, z1 + c1 + 2, laenge1 - 1);
            }
        }
        z0[0] = TeileDurchPivots(z0, h0, pivot + (N - n));
        if (!Pruefe(n, diagonale0))
            return 0;
        if (!paar)
            break;
        if (h1 >= 2) {
            const int laenge = std::min(h1 - 1, h0);
            if (laenge > 0)
                z1[1] -= Skalarprodukt(z0 + 1, z1 + 2, laenge);
        }
        z1[0] = TeileDurchPivots(z1, h1, pivot + (N - n - 1));
        if (!Pruefe(n + 1, diagonale1))
            return 0;
    }
    return 1;
}

// y[i] -= a x[i], i = 0..n-1, four at a time; each entry by the same two
// operations as one at a time.
__attribute__((always_inline)) inline void ZieheAb(double* y, const double* x, double a, int n)
{
    const Vier av = {a, a, a, a};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Vier x0, x1, y0, y1;
        std::memcpy(&x0, x + i, sizeof x0);
        std::memcpy(&x1, x + i + 4, sizeof x1);
        std::memcpy(&y0, y + i, sizeof y0);
        std::memcpy(&y1, y + i + 4, sizeof y1);
        y0 -= av * x0;
        y1 -= av * x1;
        std::memcpy(y + i, &y0, sizeof y0);
        std::memcpy(y + i + 4, &y1, sizeof y1);
    }
    for (; i < n; ++i)
        y[i] -= a * x[i];
}

// Phase 2 of LoeseCholesky on the right-hand side in reverse order
// (w[N - n] belongs to row n): forward reduction with L, division by the
// pivots, back substitution with L^T.
__attribute__((always_inline)) inline void Loese(const double* A, const int* p, int N, double* w,
                                                 CFortschritt* fortschritt)
{
    for (int n = 1; n <= N; ++n) {
        const int h = p[n + 1] - p[n] - 1;
        w[N - n] -= Skalarprodukt(A + p[n] + 1, w + N - n + 1, h);
    }
    for (int n = 1; n <= N; ++n)
        w[N - n] /= A[p[n]];
    for (int schritt = 2; schritt <= N; ++schritt) {
        const int n = N - schritt + 2;
        const int h = p[n + 1] - p[n] - 1;
        ZieheAb(w + N - n + 1, A + p[n] + 1, w[N - n], h);
        if (fortschritt)
            fortschritt->SetzePosition(schritt);
    }
}

// The same code for every processor, and once more for x86 processors with
// AVX2, chosen when the program runs.
std::int16_t ZerlegeAllgemein(double* A, const int* p, int N, double* pivot)
{
    return Zerlege(A, p, N, pivot);
}

void LoeseAllgemein(const double* A, const int* p, int N, double* w, CFortschritt* fortschritt)
{
    Loese(A, p, N, w, fortschritt);
}

#ifdef DRAVO_AVX2_KOPIE
__attribute__((target("avx2"))) std::int16_t ZerlegeAvx2(double* A, const int* p, int N, double* pivot)
{
    return Zerlege(A, p, N, pivot);
}

__attribute__((target("avx2"))) void LoeseAvx2(const double* A, const int* p, int N, double* w,
                                               CFortschritt* fortschritt)
{
    Loese(A, p, N, w, fortschritt);
}

bool MitAvx2()
{
    return Loeserkern() == ELoeserkern::Avx2;
}
#endif

// The copy in use; empty until the first solve or choice.
std::optional<ELoeserkern> s_Kern;

// The right-hand side in reverse order, kept between solves.
std::vector<double> s_Rueckwaerts;

std::int16_t Zerlegung(double* A, const int* p, int N)
{
    s_KleinsterPivotquotient = 1.0;
    // The pivots side by side in reverse order, so that dividing a row by
    // them reads them in one run, ascending.
    std::vector<double> pivot(static_cast<std::size_t>(N) + 1, 0.0);
#ifdef DRAVO_AVX2_KOPIE
    return MitAvx2() ? ZerlegeAvx2(A, p, N, pivot.data()) : ZerlegeAllgemein(A, p, N, pivot.data());
#else
    return ZerlegeAllgemein(A, p, N, pivot.data());
#endif
}

} // namespace

bool Avx2KernGebaut()
{
#ifdef DRAVO_AVX2_KOPIE
    return true;
#else
    return false;
#endif
}

bool Avx2KernLauffaehig()
{
#ifdef DRAVO_AVX2_KOPIE
    static const bool lauffaehig = __builtin_cpu_supports("avx2");
    return lauffaehig;
#else
    return false;
#endif
}

ELoeserkern LoeserkernNachUmgebung(const char* wert, bool avx2Lauffaehig)
{
    if (!avx2Lauffaehig || (wert && std::strcmp(wert, "allgemein") == 0))
        return ELoeserkern::Allgemein;
    return ELoeserkern::Avx2;
}

ELoeserkern Loeserkern()
{
    if (!s_Kern)
        s_Kern = LoeserkernNachUmgebung(std::getenv("DRAVO_LOESERKERN"), Avx2KernLauffaehig());
    return *s_Kern;
}

bool SetzeLoeserkern(ELoeserkern kern)
{
    if (kern == ELoeserkern::Avx2 && !Avx2KernLauffaehig())
        return false;
    s_Kern = kern;
    return true;
}

std::int16_t LoeseCholesky(double* A, double* V, const int* p, int N, int phase,
                           CFortschritt* fortschritt)
{
    if (phase == 1) {
        const std::int16_t ok = Zerlegung(A, p, N);
        if (ok == 0)
            Meldung(k_NichtPositivDefinit);
        return ok;
    }

    if (fortschritt)
        fortschritt->SetzeBereich(1, N);
    // Phase 2 works on the right-hand side in reverse order, w[N - n] = V[n],
    // so that the entries of V a row reaches (columns n-1, n-2, ...) lie
    // ascending in one run beside its own.
    std::vector<double>& w = s_Rueckwaerts;
    w.resize(static_cast<std::size_t>(N) + ProfilReserve);
    for (int n = 1; n <= N; ++n)
        w[static_cast<std::size_t>(N - n)] = V[n];
#ifdef DRAVO_AVX2_KOPIE
    if (MitAvx2())
        LoeseAvx2(A, p, N, w.data(), fortschritt);
    else
#endif
        LoeseAllgemein(A, p, N, w.data(), fortschritt);
    for (int n = 1; n <= N; ++n)
        V[n] = w[static_cast<std::size_t>(N - n)];
    return 1;
}
