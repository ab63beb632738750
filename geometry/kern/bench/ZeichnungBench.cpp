// The 53 x 53 mesh with its outline supports drawn on the recording surface
// (lines only, and the filled plate), and the trace of its outline (212
// sides through 5724 lines).
#include "AufzeichnendeZeichenflaeche.h"
#include "Fenster.h"
#include "Geometriebenchposition.h"
#include "Geometriezeichnung.h"
#include "Randverfolgung.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

void ZeichneAufAufzeichnung(benchmark::State& state)
{
    SUmgebung u;
    Erzeuge(k_N);
    SetzeRandlager();
    geo::PasseFensterAnNetz();
    geo::ScheibeFarbig = static_cast<int>(state.range(0));
    geo::Dicke = 0.2;
    CAufzeichnendeZeichenflaeche dc;
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    for (auto _ : state) {
        dc.Leeren();
        geo::ZeichneGeometrie(dc, 0, {0, 0, 1600, 1200}, 1440, 1080, 0, 80, 0, 0, 0, 0, 0);
        benchmark::DoNotOptimize(dc.befehle.data());
    }
    state.counters["Befehle"] = static_cast<double>(dc.befehle.size());
}

void UmrissVerfolgen(benchmark::State& state)
{
    SUmgebung u;
    Erzeuge(k_N);
    std::int16_t n = 0;
    for (auto _ : state) {
        if (geo::VerfolgeRand(0, 0, 0, n) != 1 || n != 4 * k_N)
            state.SkipWithError("Umriss nicht geschlossen");
    }
    state.counters["Seiten"] = n;
}

} // namespace

BENCHMARK(ZeichneAufAufzeichnung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(UmrissVerfolgen)->Unit(benchmark::kMillisecond);
