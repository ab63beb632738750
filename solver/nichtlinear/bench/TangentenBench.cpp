// Time and memory of one tangent solve and one residual of the nonlinear
// analysis beside one linear solve, on the wall of the linear benchmark up to
// the capacity of 3000 nodes, in a deformed state (the linear solution).
// Run: build/bin/dravolinek_nichtlinear_bench
#include "Aufzeichnung.h"
#include "Elementmatrizen.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Messwand.h"
#include "Spitzenspeicher.h"
#include "Tabellen.h"
#include "Tabellenlader.h"
#include "Tangentensystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The benchmark wall with E = 1e4 kN/m^2, so that the top moves visibly,
// in the state of its linear solution.
void BaueWand(int nx, int ny)
{
    TabellenZuruecksetzen();
    LadeInTabellen(Messwand(nx, ny, 1.0e4));
    BerechneLinear(nullptr, KonformesElement);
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
