// Redraw of the shell's view on a plan of 3000 nodes (49 x 59 elements of
// 1 m: 50 x 60 nodes, 2891 elements) through the Qt drawing surface into an
// image of 1600 by 1200 pixels: background, elements, dimension lines.
//
//   taskset -c 0 build/bin/zelpar_fenster_bench --benchmark_repetitions=7

#include "Grundriss.h"
#include "Grundrissansicht.h"
#include "Planansicht.h"
#include "Shellzustand.h"
#include "Testposition.h"
#include "Weltzustand.h"

#include <QImage>

#include <benchmark/benchmark.h>

using namespace zelfenster;

namespace {

void BM_Grundriss(benchmark::State& state)
{
    CTempVerzeichnis temp;
    zel::ZustandZuruecksetzen();
    ZeichnungZuruecksetzen();
    zel::WaehleShellVariante();
    zel::SetzeProgrammverzeichnis(temp.Pfad());
    CPositionsbau::Rechtecknetz(49, 59, 49.0, 59.0, 3e7, 0.2, 0.25).Schreibe(temp.Pfad() + "ZOZEVAVBENCH/");
    zel::PositionName = "BENCH";
    zel::SetzeDatenpfad(temp.Pfad());
    zel::LesePositionsdaten();
    zel::GrundrissAn = 1;
    if (zel::AnzKnoten != 3000)
        state.SkipWithError("Netz nicht gelesen");
    CQView ansicht(nullptr);
    ansicht.resize(1600, 1200);
    QImage bild(1600, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        ansicht.Male(bild);
        benchmark::DoNotOptimize(bild.constBits());
    }
    state.counters["Elemente"] = zel::AnzElemente;
}
BENCHMARK(BM_Grundriss)->Unit(benchmark::kMillisecond);

} // namespace
