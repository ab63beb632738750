// Time and memory of the linear analysis (element matrices, assembly,
// solution, reactions) on regular meshes up to the capacity of 3000 nodes.
// Run: build/bin/dravolinek_bench
#include "Elementmatrizen.h"
#include "Linear.h"
#include "Rechenlauf.h"
#include "Tabellen.h"
#include "Tabellenlader.h"
#include "Aufzeichnung.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// A wall of nx x ny elements (nodes numbered along the shorter x direction),
// fixed at its foot, with its own weight and a horizontal load at the top.
CTestposition Wand(int nx, int ny)
{
    CTestposition p = CTestposition::Rechtecknetz(nx, ny, 0.25 * nx, 0.25 * ny, 3.0e7, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].y == 0.0)
            p.Lager(k, true, true);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, -6.25);
    p.Knotenlast(1, p.AnzKnoten(), 100.0, 0.0);
    return p;
}

void BaueWand(int nx, int ny)
{
    TabellenZuruecksetzen();
    LadeInTabellen(Wand(nx, ny));
}

double SpitzenspeicherMB()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

void Linear(benchmark::State& state)
{
    const int nx = static_cast<int>(state.range(0));
    const int ny = static_cast<int>(state.range(1));
    BaueWand(nx, ny);
    for (auto _ : state) {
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
BENCHMARK(Linear)->Args({19, 29})->Args({29, 49})->Args({49, 59})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
