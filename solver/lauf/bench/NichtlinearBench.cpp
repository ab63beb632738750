// A whole plain nonlinear run on the wall of the linear benchmark (49 x 59
// elements, 3000 nodes, foot fixed, 6.25 kN/m² self weight, 100 kN at the
// top) with E = 1e4 kN/m², so that the top moves about 0.72 m sideways: 10
// load steps at the default settings, from reading the model to the last
// result file. Reports the tangent solves of the run (counted from its log),
// the time per tangent solve, the top's displacement and the peak memory.
// Run: build/bin/dravolinek_nichtlinear_lauf_bench
#include "Aufzeichnung.h"
#include "Laufzustand.h"
#include "Messwand.h"
#include "NichtlinearerLauf.h"
#include "NlLauf.h"
#include "Spitzenspeicher.h"
#include "Tabellen.h"
#include "Testposition.h"

#include <benchmark/benchmark.h>

namespace {

// Tangent solves of a run from its log: rows 1.. of step 1 (row 0 is the
// unloaded state), every row of a later step.
int Tangentensolves(const std::string& verzeichnis)
{
    int n = 0;
    for (const SNlTabelle& t : NlTabellen(NlProtokolltext(verzeichnis)))
        for (const SNlZeile& z : t.zeilen)
            if (t.schritt > 1 || z.nr >= 1)
                ++n;
    return n;
}

void NichtlinearerLauf(benchmark::State& state)
{
    CTempVerzeichnis temp;
    const std::string verzeichnis = temp.Pfad() + "ZOZEVAVWAND/";
    Messwand(49, 59, 1.0e4).Schreibe(verzeichnis);
    CAufzeichnendePlattform plattform;
    SetzePlattform(&plattform);
    CAufzeichnendeStatusanzeige status;
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    o.nichtlinear = true;
    AnzLastschritte = 10;
    for (auto _ : state) {
        BeginneLauf(verzeichnis);
        if (!RechneNichtlinear(o, status, nullptr))
            state.SkipWithError("Berechnung fehlgeschlagen");
    }
    const int solves = Tangentensolves(verzeichnis);
    state.counters["Tangentensolves"] = solves;
    state.counters["u_oben_m"] = g_Knotenergebnis[g_Info.AnzKnoten].verformung[1];
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
    SetzePlattform(nullptr);
}

BENCHMARK(NichtlinearerLauf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
