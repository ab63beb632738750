// Time of the load editor's store on the largest mesh (59 x 49 elements,
// 3000 nodes) of a position with 99 listed load cases, each with its block
// in the listing and the echo: the start-up load of the position, and the
// store of case 50 (its blocks replaced in the middle of both files).
// Run: taskset -c 0 build/bin/texpa_kern_bench
#include "Aufzeichnung.h"
#include "Laden.h"
#include "Lastfaelle.h"
#include "Lasttabellen.h"
#include "Speichern.h"
#include "Testposition.h"
#include "Weltzustand.h"

#include <benchmark/benchmark.h>

namespace {

struct SUmgebung {
    CPlattformFuerTest plattform{"TEXPA"};
    CTempVerzeichnis temp;
    std::string daten;
    SUmgebung()
    {
        daten = temp.Pfad() + "daten/";
        CPositionsbau p = CPositionsbau::Rechtecknetz(59, 49, 59.0, 49.0, 3e7, 0.2, 0.2);
        p.Lager(1, true, true);
        p.Lager(60, true, false);
        p.Schreibe(daten + "ZOZEVAVBENCH/");
        Starte();
        // 99 cases, each with an edge load, a uniform load and two point loads.
        for (int n = 1; n <= 99; ++n) {
            last::LoescheLastfall();
            last::Lastfallkopf.LFNr = static_cast<std::int16_t>(n);
            last::Lastfallkopf.LFKennung = "0" + std::to_string(n);
            last::Lastfallkopf.Titel = "Lastfall " + std::to_string(n);
            last::Lastfallkopf.GleichlastVorhanden = 1;
            last::Lastfallkopf.gy = -n;
            last::Lastfallkopf.AnzPunktlasten = 2;
            last::Punktlasten[1] = {1.0f, 2.0f, static_cast<float>(n), 0.0f};
            last::Punktlasten[2] = {3.0f, 4.0f, 0.0f, -1.0f};
            for (int e = 1; e <= last::AnzElemente; ++e)
                last::Elementlasten[e].flaechenlast[2] = -n;
            last::Elementlasten[59].kantenlast[2][1] = n;
            last::SpeichereLastfall();
        }
    }
    bool Starte()
    {
        last::LasttabellenZuruecksetzen();
        ZeichnungZuruecksetzen();
        last::Programmverzeichnis = temp.Pfad();
        return !last::InitApplication(".BENCH @" + daten).has_value();
    }
};

void Startladen(benchmark::State& state)
{
    SUmgebung u;
    for (auto _ : state) {
        if (!u.Starte())
            state.SkipWithError("Laden fehlgeschlagen");
    }
    state.counters["Knoten"] = last::AnzKnoten;
    state.counters["Lastfaelle"] = last::LFVerzeichnis.AnzLF;
}

void SpeichernFall50(benchmark::State& state)
{
    SUmgebung u;
    u.Starte();
    last::Lastfallkopf.LFNr = 50;
    last::Lastfallkopf.LFKennung = "050";
    for (auto _ : state) {
        if (last::SpeichereLastfall() != 1)
            state.SkipWithError("Speichern fehlgeschlagen");
    }
    state.counters["Meldungen"] = static_cast<double>(u.plattform.meldungen.size());
}

} // namespace

BENCHMARK(Startladen)->Unit(benchmark::kMillisecond);
BENCHMARK(SpeichernFall50)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
