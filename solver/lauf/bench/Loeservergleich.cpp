// The profile solver against the supernodal sparse Cholesky factorisation of
// CHOLMOD (SuiteSparse) with a fill-reducing ordering (AMD), on the systems a
// linear run solves: the regular wall of 3000 nodes (49 x 59 elements) and
// the levels of the deep beam's adaptive run (start mesh 24 x 12), the
// refined ones with hanging nodes. For each system: order, profile entries
// of the profile solver, entries of CHOLMOD's factor, and the time of one
// factorisation and solution with the ordering kept (as for the tangent
// systems of a mesh) and of the ordering itself.
// Run: OMP_NUM_THREADS=1 OMP_WAIT_POLICY=PASSIVE build/bin/dravolinek_loeservergleich
// (CHOLMOD starts OpenMP threads, which spin on a single core otherwise).
// --benchmark_filter=<regex> compares only the systems whose names ("Wand",
// "verfeinerte Stufe") the expression finds.
#include "Berechnungsstart.h"
#include "IrrKnoten.h"
#include "Loesersystem.h"
#include "Messwand.h"
#include "Modell.h"
#include "Rechenlauf.h"
#include "Adaptionseinstellungen.h"
#include "Aufzeichnung.h"
#include "Tabellenlader.h"
#include "Wandtraeger.h"

#include <cholmod.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median in ms of 'wdh' calls of f.
template <class F>
double Zeit(int wdh, F&& f)
{
    std::vector<double> t;
    for (int i = 0; i < wdh; ++i) {
        const auto a = Uhr::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - a).count());
    }
    return Median(t);
}

void VergleicheCholmod(const SSystem& s, const std::vector<double>& u, bool superknotig);

void Vergleiche(const char* name, const SSystem& s)
{
    const int N = s.K.Ordnung();
    std::vector<double> u(static_cast<std::size_t>(N) + 1, 0.0);
    LoeseGleichungssystem(N + 1, s.K, s.F.data(), u.data(), nullptr);  // order kept from here on
    const double profil = Zeit(15, [&] { LoeseGleichungssystem(N + 1, s.K, s.F.data(), u.data(), nullptr); });
    const double profilNeu = Zeit(5, [&] {
        ProfilloeserZuruecksetzen();
        LoeseGleichungssystem(N + 1, s.K, s.F.data(), u.data(), nullptr);
    });

    std::printf("%s\n  N %d, Profil %zu (in der eigenen Nummerierung %zu)\n", name, N, LetzteProfilgroesse(),
                BildeProfil(s.K, N).S());
    std::printf("  Profilloeser: Zerlegung+Loesung %6.2f ms (mit Ordnung %6.2f ms)\n", profil, profilNeu);
    for (const bool superknotig : {true, false})
        VergleicheCholmod(s, u, superknotig);
}

// CHOLMOD on the same system: supernodal (L L^T with BLAS) or simplicial
// (L D L^T), AMD ordering.
void VergleicheCholmod(const SSystem& s, const std::vector<double>& u, bool superknotig)
{
    const int N = s.K.Ordnung();
    // The upper triangle in compressed columns: row i's entries j <= i of K
    // are column i's of K^T.
    cholmod_common c;
    cholmod_start(&c);
    c.nmethods = 1;
    c.supernodal = superknotig ? CHOLMOD_SUPERNODAL : CHOLMOD_SIMPLICIAL;
    c.final_ll = superknotig;
    c.method[0].ordering = CHOLMOD_AMD;
    std::size_t nnz = 0;
    for (int i = 1; i <= N; ++i)
        for (int q = s.K.Anfang(i); q < s.K.Ende(i); ++q)
            nnz += s.K.Spalte(q) <= i;
    cholmod_sparse* A = cholmod_allocate_sparse(N, N, nnz, 1, 1, 1, CHOLMOD_REAL, &c);
    auto* ap = static_cast<int*>(A->p);
    auto* ai = static_cast<int*>(A->i);
    auto* ax = static_cast<double*>(A->x);
    std::size_t k = 0;
    for (int i = 1; i <= N; ++i) {
        ap[i - 1] = static_cast<int>(k);
        for (int q = s.K.Anfang(i); q < s.K.Ende(i); ++q)
            if (s.K.Spalte(q) <= i) {
                ai[k] = s.K.Spalte(q) - 1;
                ax[k++] = s.K.Wert(q);
            }
    }
    ap[N] = static_cast<int>(k);
    cholmod_dense* b = cholmod_zeros(N, 1, CHOLMOD_REAL, &c);
    for (int i = 1; i <= N; ++i)
        static_cast<double*>(b->x)[i - 1] = s.F[static_cast<std::size_t>(i)];
    cholmod_factor* L = nullptr;
    const double analyse = Zeit(5, [&] {
        if (L)
            cholmod_free_factor(&L, &c);
        L = cholmod_analyze(A, &c);
    });
    const double faktor = Zeit(15, [&] {
        cholmod_factorize(A, L, &c);
        cholmod_dense* x = cholmod_solve(CHOLMOD_A, L, b, &c);
        cholmod_free_dense(&x, &c);
    });
    double abw = 0.0, gross = 0.0;
    {
        cholmod_dense* x = cholmod_solve(CHOLMOD_A, L, b, &c);
        for (int i = 1; i <= N; ++i) {
            gross = std::max(gross, std::fabs(u[i]));
            abw = std::max(abw, std::fabs(u[i] - static_cast<double>(static_cast<double*>(x->x)[i - 1])));
        }
        cholmod_free_dense(&x, &c);
    }
    std::printf("  CHOLMOD %-11s Faktor %.0f Eintraege: Zerlegung+Loesung %6.2f ms, Analyse %6.2f ms; "
                "Abweichung %.1e\n",
                L->is_super ? "superknotig" : "einfach", c.lnz, faktor, analyse, abw / gross);
    cholmod_free_factor(&L, &c);
    cholmod_free_dense(&b, &c);
    cholmod_free_sparse(&A, &c);
    cholmod_finish(&c);
}

} // namespace

int main(int argc, char** argv)
{
    std::regex filter(".");
    const std::string schalter = "--benchmark_filter=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(schalter, 0) != 0) {
            std::fprintf(stderr, "Aufruf: %s [%s<regex>]\n", argv[0], schalter.c_str());
            return 2;
        }
        try {
            filter = std::regex(argument.substr(schalter.size()));
        } catch (const std::regex_error&) {
            std::fprintf(stderr, "Kein gültiger regulärer Ausdruck: %s\n", argument.c_str());
            return 2;
        }
    }
    auto gewaehlt = [&](const char* name) { return std::regex_search(name, filter); };

    CPlattformFuerTest plattform;
    if (gewaehlt("Wand 49 x 59")) {
        TabellenZuruecksetzen();
        LadeInTabellen(Messwand(49, 59, 3.0e7));
        Vergleiche("Wand 49 x 59", SystemDesLinearenLaufs());
    }
    if (!gewaehlt("verfeinerte Stufe"))
        return 0;

    // The adaptive run; its levels are read back from the model files each
    // level leaves (the last one stays in the position's files).
    CTempVerzeichnis temp;
    const std::string verzeichnis = temp.Pfad() + "ZOZEVAVWAND/";
    Wandtraeger(24, 12).Schreibe(verzeichnis);
    AdaptionseinstellungenZuruecksetzen();
    g_MaxAdaptionsstufen = 4.0;
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    o.hAdaption = true;
    CAufzeichnendeStatusanzeige status;
    if (!StarteBerechnung(o, status, nullptr)) {
        std::printf("adaptiver Lauf fehlgeschlagen\n");
        return 1;
    }
    BeginneLauf(verzeichnis);
    LeseModell(verzeichnis, 1);
    g_IrrKno.LeseIrrKno(verzeichnis);
    const std::string name = "verfeinerte Stufe (die letzte) " + std::to_string(g_Info.AnzKnoten) + " Knoten, " +
                             std::to_string(g_IrrKno.GibAnzKnoten()) + " haengend";
    Vergleiche(name.c_str(), SystemDesLinearenLaufs());
    return 0;
}
