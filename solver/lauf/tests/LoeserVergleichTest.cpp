// The equation solver against the plain profile factorisation it replaced,
// and its two kernel copies against each other, on the systems a linear run
// solves: the regular wall of 3000 nodes and the last level of an adaptive
// run with hanging nodes.
#include "Berechnungsstart.h"
#include "Elementmatrizen.h"
#include "Gleichungssystem.h"
#include "IrrKnoten.h"
#include "Lauftest.h"
#include "Loesersystem.h"
#include "Messwand.h"
#include "Modell.h"
#include "Profilloeser.h"
#include "Rechenlauf.h"
#include "Tabellen.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"
#include "Umnummerierung.h"
#include "Wandtraeger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// ---- The plain solver: one row reduced entry by entry, one running sum ----

std::size_t AltProfilgroesse(const CDuenneMatrix& K, int N, const std::vector<int>* neu)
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

CDuenneMatrix AltUmgeordnet(const CDuenneMatrix& K, int N, const std::vector<int>& neu)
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
        std::sort(zeile.begin(), zeile.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [spalte, wert] : zeile)
            P.Eintrag(spalte, wert);
        P.NeueZeile();
    }
    return P;
}

// Factorisation and solution in profile storage, row by row: the entries of
// row n reduced from left to right by the rows before, then divided by their
// pivots. False at a pivot not above PivotSchwelle times its diagonal.
bool AltLoeseCholesky(std::vector<double>& A, std::vector<double>& V, const std::vector<int>& p, int N)
{
    for (int n = 1; n <= N; ++n) {
        const int d = p[n];
        const double diagonale = A[d];
        const int f = d + 1;
        const int l = p[n + 1] - 1;
        const int h = l - f;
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
                    double summe = 0.0;
                    for (int i = 1; i <= std::min(c, hk); ++i)
                        summe += A[dk + i] * A[q + i];
                    A[q] -= summe;
                }
                ++k;
            }
        }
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
        if (!(A[d] > PivotSchwelle * diagonale))
            return false;
    }
    for (int n = 1; n <= N; ++n) {
        double summe = 0.0;
        for (int q = p[n] + 1; q < p[n + 1]; ++q)
            summe += A[q] * V[n - (q - p[n])];
        V[n] -= summe;
    }
    for (int n = 1; n <= N; ++n)
        V[n] /= A[p[n]];
    for (int n = N; n >= 2; --n)
        for (int q = p[n] + 1; q < p[n + 1]; ++q)
            V[n - (q - p[n])] -= A[q] * V[n];
    return true;
}

// The plain solver with its choice of order: reverse Cuthill-McKee when that
// at least halves the profile.
bool AltLoese(const CDuenneMatrix& K, const std::vector<double>& F, std::vector<double>& u)
{
    const int N = K.Ordnung();
    std::vector<std::vector<std::uint32_t>> nachbarn(static_cast<std::size_t>(N));
    for (int i = 1; i <= N; ++i)
        for (int q = K.Anfang(i); q < K.Ende(i); ++q)
            nachbarn[static_cast<std::size_t>(i) - 1].push_back(static_cast<std::uint32_t>(K.Spalte(q) - 1));
    const std::vector<std::uint32_t> rcm = UmgekehrteCuthillMcKee(nachbarn);
    std::vector<int> neu(static_cast<std::size_t>(N) + 1, 0);
    for (int i = 1; i <= N; ++i)
        neu[i] = static_cast<int>(rcm[static_cast<std::size_t>(i) - 1]) + 1;
    const bool umordnen = 2 * AltProfilgroesse(K, N, &neu) <= AltProfilgroesse(K, N, nullptr);
    if (!umordnen)
        for (int i = 0; i <= N; ++i)
            neu[i] = i;
    SProfil profil = BildeProfil(umordnen ? AltUmgeordnet(K, N, neu) : K, N);
    std::vector<double> v(static_cast<std::size_t>(N) + 1, 0.0);
    for (int i = 1; i <= N; ++i)
        v[static_cast<std::size_t>(neu[i])] = F[i];
    if (!AltLoeseCholesky(profil.A, v, profil.p, N))
        return false;
    u.assign(static_cast<std::size_t>(N) + 1, 0.0);
    for (int i = 1; i <= N; ++i)
        u[i] = v[static_cast<std::size_t>(neu[i])];
    return true;
}

// Largest difference of the two solutions over the largest displacement.
double RelativeAbweichung(const SSystem& s)
{
    const int N = s.K.Ordnung();
    std::vector<double> alt, neu(static_cast<std::size_t>(N) + 1, 0.0);
    EXPECT_TRUE(AltLoese(s.K, s.F, alt));
    EXPECT_EQ(LoeseGleichungssystem(N + 1, s.K, s.F.data(), neu.data(), nullptr), 1);
    double groesste = 0.0, abweichung = 0.0;
    for (int i = 1; i <= N && i < static_cast<int>(alt.size()); ++i) {
        groesste = std::max(groesste, std::fabs(alt[i]));
        abweichung = std::max(abweichung, std::fabs(neu[i] - alt[i]));
    }
    EXPECT_GT(groesste, 0.0);
    return abweichung / groesste;
}

// The solution of the system by the given copy of the kernel, with the
// smallest pivot ratio of its factorisation as entry 0.
std::vector<double> LoesungDerKopie(const SSystem& s, ELoeserkern kern)
{
    const int N = s.K.Ordnung();
    std::vector<double> u(static_cast<std::size_t>(N) + 1, 0.0);
    EXPECT_TRUE(SetzeLoeserkern(kern));
    EXPECT_EQ(LoeseGleichungssystem(N + 1, s.K, s.F.data(), u.data(), nullptr), 1);
    u[0] = KleinsterPivotquotient();
    return u;
}

// Both copies of the kernel solve the system to the same bits: the AVX2
// copy must do the same operations in the same order as the generic one
// (no fused multiply-add, no other order of the sums). A build without the
// AVX2 copy has one copy only, and it cannot be asked for the other.
void BeideKopienGleich(const SSystem& s)
{
    if (!Avx2KernGebaut()) {
        EXPECT_FALSE(SetzeLoeserkern(ELoeserkern::Avx2));
        return;
    }
    ASSERT_TRUE(Avx2KernLauffaehig())
        << "Der Prozessor kann die AVX2-Kopie des Lösers nicht ausführen; ohne sie bauen: -DDRAVO_AVX2=OFF";
    CLoeserkernBehalten behalten;
    const std::vector<double> allgemein = LoesungDerKopie(s, ELoeserkern::Allgemein);
    const std::vector<double> avx2 = LoesungDerKopie(s, ELoeserkern::Avx2);
    ASSERT_EQ(allgemein.size(), avx2.size());
    std::size_t anders = 0;
    for (std::size_t i = 0; i < allgemein.size(); ++i)
        anders += std::memcmp(&allgemein[i], &avx2[i], sizeof(double)) != 0;
    EXPECT_EQ(anders, 0u) << "Einträge mit anderen Bits, von " << allgemein.size();
}

class LoeserVergleichTest : public Lauftest {};

TEST_F(LoeserVergleichTest, WandMit3000KnotenWieDerEinfacheLoeser)
{
    LadeInTabellen(Messwand(49, 59, 3.0e7));
    ASSERT_EQ(g_Info.AnzKnoten, 3000);
    const SSystem s = SystemDesLinearenLaufs();
    EXPECT_EQ(s.K.Ordnung(), 2 * 3000 - 2 * 50);
    EXPECT_LE(RelativeAbweichung(s), 1e-10);
    BeideKopienGleich(s);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(LoeserVergleichTest, VerfeinerteStufeWieDerEinfacheLoeser)
{
    // Five levels of the deep beam's adaptive run; the position's model files
    // then hold the last level.
    Wandtraeger(24, 12).Schreibe(Position());
    g_MaxAdaptionsstufen = 4.0;
    SBerechnungsoptionen o;
    o.verzeichnis = Position();
    o.hAdaption = true;
    CAufzeichnendeStatusanzeige status;
    ASSERT_TRUE(StarteBerechnung(o, status, nullptr));
    BeginneLauf(Position());
    ASSERT_EQ(LeseModell(Position(), 1), 1);
    ASSERT_GT(g_IrrKno.LeseIrrKno(Position()), 50u);
    EXPECT_GT(g_Info.AnzKnoten, 2000);

    const SSystem s = SystemDesLinearenLaufs();
    ASSERT_GT(s.K.Ordnung(), 4000);
    EXPECT_LE(RelativeAbweichung(s), 1e-10);
    BeideKopienGleich(s);
    // The same pattern with other values (the order kept from the first
    // solve): twice the stiffness, half the displacements.
    SSystem doppelt = s;
    for (std::size_t q = 0; q < doppelt.K.AnzEintraege(); ++q)
        doppelt.K.Wert(static_cast<int>(q)) *= 2.0;
    EXPECT_LE(RelativeAbweichung(doppelt), 1e-10);
    EXPECT_TRUE(plattform.meldungen.empty());
}

} // namespace
