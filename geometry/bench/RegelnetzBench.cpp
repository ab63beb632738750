// Time of the geometry core on the largest square mesh (53 x 53 elements,
// 2916 nodes, 5724 lines): generation with lines and supports, the save of
// the model files, and the start-up load of the saved position.
// Run: taskset -c 0 build/bin/moltu2_bench
#include "Aufzeichnung.h"
#include "Geometrietabellen.h"
#include "Lagerung.h"
#include "Modelldateien.h"
#include "Regelnetz.h"
#include "Testposition.h"
#include "Zustand.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int k_N = 53;

struct SUmgebung {
    CPlattformFuerTest plattform{"ZELPAR"};
    CTempVerzeichnis temp;
    SUmgebung()
    {
        geo::GeometrieZuruecksetzen();
        geo::Programmverzeichnis = temp.Pfad();
        geo::Datenpfad = temp.Pfad();
        geo::Positionsname = "BENCH";
        geo::Positionsendung = ".BENCH";
        geo::Positionsverzeichnis = temp.Pfad() + "ZOZEVAVBENCH/";
        ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    }
};

// Outline supports as the support input gives them, one line at a time:
// left fixed, bottom roller, top elastic, right free.
void SetzeRandlager()
{
    const double b = k_N;
    for (int i = 1; i <= geo::AnzLinien; ++i) {
        geo::Liniensatz& l = geo::Linientabelle[i];
        std::uint8_t code = 0;
        if (l.x1 == 0.0 && l.x2 == 0.0)
            code = geo::CodeStarr;
        else if (l.y1 == 0.0 && l.y2 == 0.0)
            code = geo::CodeRolle;
        else if (l.y1 == b && l.y2 == b)
            code = geo::CodeElastisch;
        else if (l.x1 == b && l.x2 == b)
            code = geo::CodeFrei;
        if (code == 0)
            continue;
        l.Lagerart = code;
        l.LagerGesetzt = 1;
        geo::SetzeFedersteifigkeit(l, 5000.0f);
        geo::UebertrageLinienlager(static_cast<std::int16_t>(i));
    }
}

void Erzeuge(int n)
{
    geo::MASTERELEMENT.nx = n;
    geo::MASTERELEMENT.ny = n;
    geo::MASTERELEMENT.dx = 1.0;
    geo::MASTERELEMENT.dy = 1.0;
    geo::Punkttoleranz = 0.01f;
    geo::ErzeugeRegelnetz();
}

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
