// Time of the geometry core on the largest square mesh (53 x 53 elements,
// 2916 nodes, 5724 lines): generation with lines and supports, the save of
// the model files, and the start-up load of the saved position; the drawing
// of that position on the recording surface and the trace of its outline
// (ZeichnungBench.cpp).
// Run: taskset -c 0 build/bin/moltu2_bench
#include "Geometriebenchposition.h"
#include "Geometriezustand.h"
#include "Modelldateien.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace bench;

void Netzerzeugung(benchmark::State& state)
{
    SUmgebung u;
    for (auto _ : state) {
        Erzeuge(k_N);
        SetzeRandlager();
    }
    state.counters["Knoten"] = geo::AnzKnoten;
    state.counters["Linien"] = geo::AnzLinien;
}

void Speichern(benchmark::State& state)
{
    SUmgebung u;
    Erzeuge(k_N);
    SetzeRandlager();
    for (auto _ : state) {
        if (geo::SchreibeModelldateien() != 1)
            state.SkipWithError("Speichern fehlgeschlagen");
    }
}

void Laden(benchmark::State& state)
{
    SUmgebung u;
    Erzeuge(k_N);
    SetzeRandlager();
    geo::SchreibeModelldateien();
    for (auto _ : state) {
        geo::LadeZustand();
        if (geo::AnzKnoten != (k_N + 1) * (k_N + 1))
            state.SkipWithError("Laden fehlgeschlagen");
    }
}

} // namespace

BENCHMARK(Netzerzeugung)->Unit(benchmark::kMillisecond);
BENCHMARK(Speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(Laden)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
