// Time and memory of one tangent solve and one residual of the nonlinear
// analysis beside one linear solve, on the wall of the linear benchmark up to
// the capacity of 3000 nodes, in a deformed state (the linear solution).
// Run: build/bin/dravolinek_nichtlinear_bench
#include "Aufzeichnung.h"
#include "Elementmatrizen.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Tabellen.h"
#include "Tabellenlader.h"
#include "Tangentensystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <sys/resource.h>

namespace {

// nx x ny elements of 0.25 m, foot fixed, own weight and 100 kN at the top;
// E = 1e4 kN/m^2, so that the top moves visibly.
void BaueWand(int nx, int ny)
{
    TabellenZuruecksetzen();
    CTestposition p = CTestposition::Rechtecknetz(nx, ny, 0.25 * nx, 0.25 * ny, 1.0e4, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].y == 0.0)
            p.Lager(k, true, true);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, -6.25);
    p.Knotenlast(1, p.AnzKnoten(), 100.0, 0.0);
    LadeInTabellen(p);
    BerechneLinear(nullptr, KonformesElement);
}

double SpitzenspeicherMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

void Tangentensolve(benchmark::State& state)
{
    BaueWand(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    for (auto _ : state) {
        std::fill(InnereKraefte.begin(), InnereKraefte.end(), 0.0);
        if (LoeseTangentensystem(nullptr, 1.0, 1) != 1)
            state.SkipWithError("Berechnung fehlgeschlagen");
    }
    state.counters["Knoten"] = g_Info.AnzKnoten;
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
}

void Residuum(benchmark::State& state)
{
    BaueWand(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    for (auto _ : state) {
        std::fill(InnereKraefte.begin(), InnereKraefte.end(), 0.0);
        benchmark::DoNotOptimize(BerechneResiduumNorm(1.0));
    }
}

void Linearsolve(benchmark::State& state)
{
    BaueWand(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        if (BerechneLinear(nullptr, KonformesElement) != 1)
            state.SkipWithError("Berechnung fehlgeschlagen");
}

BENCHMARK(Tangentensolve)->Args({19, 29})->Args({49, 59})->Unit(benchmark::kMillisecond);
BENCHMARK(Linearsolve)->Args({49, 59})->Unit(benchmark::kMillisecond);
BENCHMARK(Residuum)->Args({49, 59})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
