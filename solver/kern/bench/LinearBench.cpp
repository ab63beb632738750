// Time and memory of the linear analysis (element matrices, assembly,
// solution, reactions) on regular meshes up to the capacity of 3000 nodes.
// Run: build/bin/dravolinek_bench
#include "Elementmatrizen.h"
#include "Linear.h"
#include "Messwand.h"
#include "Profilloeser.h"
#include "Rechenlauf.h"
#include "Tabellen.h"
#include "Tabellenlader.h"
#include "Aufzeichnung.h"
#include "Spitzenspeicher.h"

#include <benchmark/benchmark.h>

namespace {

// The benchmark wall in concrete, E = 3e7 kN/m².
CPositionsbau Wand(int nx, int ny)
{
    return Messwand(nx, ny, 3.0e7);
}

void BaueWand(int nx, int ny)
{
    TabellenZuruecksetzen();
    LadeInTabellen(Wand(nx, ny));
}

// Range 2 = 1: every solve is the first of its mesh (the solver works out
// its order anew), as in a plain linear run; 0: further solves of the same
// mesh.
void Linear(benchmark::State& state)
{
    const int nx = static_cast<int>(state.range(0));
    const int ny = static_cast<int>(state.range(1));
    BaueWand(nx, ny);
    for (auto _ : state) {
        if (state.range(2) == 1) {
            state.PauseTiming();
            ProfilloeserZuruecksetzen();
            state.ResumeTiming();
        }
        if (BerechneLinear(nullptr, KonformesElement) != 1)
            state.SkipWithError("Berechnung fehlgeschlagen");
    }
    state.counters["Knoten"] = g_Info.AnzKnoten;
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
}

// A whole linear run of a position directory: reading the model, solving,
// stresses, finite-element load case, report and result files.
void GanzerLauf(benchmark::State& state)
{
    CTempVerzeichnis temp;
    const std::string verzeichnis = temp.Pfad() + "ZOZEVAVWAND/";
    Wand(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))).Schreibe(verzeichnis);
    CAufzeichnendePlattform plattform;
    SetzePlattform(&plattform);
    CAufzeichnendeStatusanzeige status;
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    for (auto _ : state) {
        TabellenZuruecksetzen();
        RechneLinear(o, status, nullptr);
        if (status.status.back() != "Berechnung wurde erfolgreich beendet.")
            state.SkipWithError("Berechnung fehlgeschlagen");
    }
    SetzePlattform(nullptr);
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
}

BENCHMARK(GanzerLauf)->Args({49, 59})->Unit(benchmark::kMillisecond);
BENCHMARK(Linear)
    ->Args({19, 29, 0})
    ->Args({29, 49, 0})
    ->Args({49, 59, 0})
    ->Args({49, 59, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
