// Time of the profile Cholesky factorisation and of the solution for three
// right-hand sides, as the recovery estimator uses them, on the profile of
// a level of about 3000 nodes: the nodes of a uniform 53 x 53 mesh numbered
// row by row, each row of the matrix reaching back to the lowest node of the
// elements around its node (54 or 55 columns left of the diagonal). The
// entries are random with a dominant diagonal: symmetric positive definite.
// Each with the generic copy of the code (Kern:0) and the AVX2 copy (Kern:1,
// where it can run).
// Run: build/bin/dravolinek_adaptiv_bench --benchmark_filter=Profil
#include "Profilcholesky.h"
#include "Profilloeser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct SProfil {
    std::vector<std::uint32_t> erste;
    std::vector<std::size_t> anfang;
    std::vector<double> a;
};

SProfil Netzprofil(std::uint32_t elemente)
{
    const std::uint32_t m = elemente + 1;  // nodes per row
    const std::uint32_t n = m * m;
    SProfil p;
    p.erste.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t x = i % m, y = i / m;
        p.erste[i] = (y > 0 ? y - 1 : 0) * m + (x > 0 ? x - 1 : 0);
    }
    p.anfang.assign(n + 1, 0);
    for (std::uint32_t i = 0; i < n; ++i)
        p.anfang[i + 1] = p.anfang[i] + (i - p.erste[i] + 1);
    p.a.assign(p.anfang[n], 0.0);
    std::mt19937 zufall(3);
    std::uniform_real_distribution<double> wert(-1.0, 1.0);
    std::vector<double> betraege(n, 0.0);
    for (std::uint32_t i = 0; i < n; ++i)
        for (std::uint32_t j = p.erste[i]; j < i; ++j) {
            double& aij = p.a[p.anfang[i] + (j - p.erste[i])];
            aij = wert(zufall);
            betraege[i] += std::fabs(aij);
            betraege[j] += std::fabs(aij);
        }
    for (std::uint32_t i = 0; i < n; ++i)
        p.a[p.anfang[i] + (i - p.erste[i])] = 1.0 + betraege[i];
    return p;
}

bool WaehleKern(benchmark::State& state)
{
    const auto kern = state.range(0) != 0 ? ELoeserkern::Avx2 : ELoeserkern::Allgemein;
    if (!SetzeLoeserkern(kern)) {
        state.SkipWithError("AVX2 kann hier nicht laufen");
        return false;
    }
    return true;
}

void Profilzerlegung(benchmark::State& state)
{
    const ELoeserkern vorher = Loeserkern();
    if (!WaehleKern(state))
        return;
    const SProfil p = Netzprofil(53);
    std::vector<double> a = p.a;
    for (auto _ : state) {
        state.PauseTiming();
        a = p.a;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ZerlegeProfil(a, p.erste, p.anfang, 1e-12));
        benchmark::ClobberMemory();
    }
    state.counters["Zeilen"] = static_cast<double>(p.erste.size());
    state.counters["Profil"] = static_cast<double>(p.a.size());
    SetzeLoeserkern(vorher);
}

void Profilloesung(benchmark::State& state)
{
    const ELoeserkern vorher = Loeserkern();
    if (!WaehleKern(state))
        return;
    SProfil p = Netzprofil(53);
    if (ZerlegeProfil(p.a, p.erste, p.anfang, 1e-12) != p.erste.size()) {
        state.SkipWithError("nicht zerlegt");
        return;
    }
    std::vector<double> b[3], x[3];
    for (int c = 0; c < 3; ++c) {
        for (std::size_t i = 0; i < p.erste.size(); ++i)
            b[c].push_back(std::sin(1.0 + static_cast<double>(i) + 10.0 * c));
        x[c] = b[c];
    }
    double* const spalten[3] = {x[0].data(), x[1].data(), x[2].data()};
    for (auto _ : state) {
        for (int c = 0; c < 3; ++c)
            std::copy(b[c].begin(), b[c].end(), x[c].begin());
        LoeseProfil(p.a, p.erste, p.anfang, spalten);
        benchmark::ClobberMemory();
    }
    SetzeLoeserkern(vorher);
}

BENCHMARK(Profilzerlegung)->Arg(0)->Arg(1)->ArgName("Kern")->Unit(benchmark::kMillisecond);
BENCHMARK(Profilloesung)->Arg(0)->Arg(1)->ArgName("Kern")->Unit(benchmark::kMicrosecond);

} // namespace
