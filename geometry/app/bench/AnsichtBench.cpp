// The drawing view of the editor on the largest mesh its mesh dialog
// accepts, 61 x 47 elements of 1 m (2976 nodes, 2867 elements, 5842 lines),
// with the whole outline fixed, in a view of 1600 by 1000 pixels, through
// the view's own path: a redraw (the drawing painted into the view's image
// and shown), the same with the plate filled, with node and element numbers,
// and a pointer move, which moves the crosshair over the image.
//
//   taskset -c 0 build/bin/moltu2_fenster_bench --benchmark_repetitions=7

#include "Editorbenchposition.h"
#include "Fensterbench.h"
#include "Geometrieansicht.h"
#include "QtBenchMain.h"
#include "Zeichenansicht.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace geofenster;

namespace {

struct SUmgebung {
    SUmgebung()
    {
        GrossesRegelnetz(temp, "BENCH");
        ansicht = std::make_unique<CZeichenansicht>();
        ansicht->SetzeBeenden([] {});
        ZeigeUndWarte(*ansicht, 1600, 1000);
        ansicht->Ansicht().OnGrundrissAnpassen();
        ansicht->repaint();
        // the whole outline fixed, as "Ganzer Rand" gives it
        geo::GewaehlteLagerart = geo::CodeStarr;
        geo::GanzerRandAngefordert = 1;
        ansicht->Ansicht().OnGanzerRand();
        ansicht->repaint();
    }
    CTempVerzeichnis temp;
    std::unique_ptr<CZeichenansicht> ansicht;
};

SUmgebung& Umgebung()
{
    return EinmaligeUmgebung<SUmgebung>();
}

void Neuzeichnen(benchmark::State& state, int farbig, int nummern)
{
    SUmgebung& u = Umgebung();
    geo::ScheibeFarbig = farbig;
    geo::ElementNumerierung = nummern;
    geo::KnotenNumerierung = nummern;
    for (auto _ : state) {
        u.ansicht->Invalidiere();
        u.ansicht->repaint();
    }
    geo::ScheibeFarbig = 0;
    geo::ElementNumerierung = 0;
    geo::KnotenNumerierung = 0;
    state.counters["Linien"] = geo::AnzLinien;
    state.counters["Elemente"] = geo::AnzElemente;
    state.counters["Knoten"] = geo::AnzKnoten;
}

void BM_Neuzeichnen(benchmark::State& state) { Neuzeichnen(state, 0, 0); }
void BM_NeuzeichnenGefuellt(benchmark::State& state) { Neuzeichnen(state, 1, 0); }
void BM_NeuzeichnenMitNummern(benchmark::State& state) { Neuzeichnen(state, 0, 1); }
void BM_NeuzeichnenGefuelltMitNummern(benchmark::State& state) { Neuzeichnen(state, 1, 1); }

// A pointer move and the painting it causes (the crosshair's strips).
void BM_Zeigerbewegung(benchmark::State& state)
{
    SUmgebung& u = Umgebung();
    u.ansicht->Invalidiere();
    u.ansicht->repaint();
    int i = 0;
    for (auto _ : state)
        Zeigerschritt(*u.ansicht, i++);
}

BENCHMARK(BM_Neuzeichnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenGefuellt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenMitNummern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenGefuelltMitNummern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zeigerbewegung)->Unit(benchmark::kMicrosecond);

} // namespace
