// The reset of a position at the largest counts its files allow: PARAM00
// with 32767 boundaries, DIARY with 99 load cases of 9 sets, SUPCOUNT with
// 32767 superposition groups, listings and plots with the box checked. The
// directory holds the input of the position and 2,000 result files, made
// again before every reset (not timed).
//
//   taskset -c 0 build/bin/zelpar_kern_bench

#include "BinaerIO.h"
#include "Modellsaetze.h"
#include "Shellzustand.h"
#include "Testposition.h"
#include "Zuruecksetzen.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string Int16(int w)
{
    return {static_cast<char>(w & 0xFF), static_cast<char>((w >> 8) & 0xFF)};
}

void Datei(const std::string& pfad, const std::string& inhalt)
{
    SchreibeDateiAtomar(pfad, inhalt);
}

// The position's files before a reset.
void LegePositionAn(const std::string& v)
{
    Lastfallverzeichnis d;
    d.AnzLF = 99;
    d.AnzSaetze = 9;
    for (int k = 1; k <= 9; ++k)
        d.SatzNr[k] = static_cast<std::int16_t>(k);
    for (int i = 1; i <= 99; ++i)
        d.LFNr[i] = static_cast<std::int16_t>(i);
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, d);
    SchreibeDateiAtomar(v + "DIARY.BENCH", b);
    std::string param(236, '\0');
    param.replace(108, 2, Int16(32767));
    Datei(v + "PARAM00.BENCH", param);
    Datei(v + "SUPCOUNT", Int16(32767));
    Datei(v + "LASTD", Int16(12));
    Datei(v + "NEXTPLOT.BENCH", Int16(13));
    std::string dateien = "              D1          Netz\n              D2          Lastfaelle\n";
    std::string plots;
    for (int n = 3; n <= 12; ++n) {
        dateien += "              D" + std::to_string(n) + "          Ergebnisse\n";
        plots += "P" + std::to_string(n) + " Plot\n";
        Datei(v + "D" + std::to_string(n), "x");
        Datei(v + "P" + std::to_string(n), "x");
    }
    Datei(v + "DATEIEN", dateien);
    Datei(v + "PLOTS", plots);
    Datei(v + "TTABLE", "");
    // results: per load case, per set and boundary, per group
    for (int i = 1; i <= 99; ++i)
        for (const char* n : {"EZERO0", "SUM0", "W30", "ASG0"})
            Datei(v + n + std::to_string(i) + ".BENCH", "x");
    for (int j = 1; j <= 400; ++j)
        for (const char* S : {"1", "9"})
            Datei(v + "RPKT" + std::to_string(j) + S + ".TXT", "x");
    for (int g = 32000; g <= 32303; ++g)
        for (const std::string& n : {"BV_S" + std::to_string(g), "W_S" + std::to_string(g) + "5"})
            Datei(v + n + ".BENCH", "x");
}

void BM_ZuruecksetzenGroessteZahlen(benchmark::State& state)
{
    CTempVerzeichnis temp;
    zel::ZustandZuruecksetzen();
    zel::SetzeProgrammverzeichnis(temp.Pfad());
    CPositionsbau::Rechtecknetz(4, 2, 4.0, 2.0, 3e7, 0.2, 0.25).Schreibe(temp.Pfad() + "ZOZEVAVBENCH/");
    zel::PositionName = "BENCH";
    zel::SetzeDatenpfad(temp.Pfad());
    const std::string v = zel::Positionsverzeichnis;
    for (auto _ : state) {
        state.PauseTiming();
        LegePositionAn(v);
        state.ResumeTiming();
        zel::SetzePositionZurueck(true);
    }
    if (DateiVorhanden(v + "RPKT4009.TXT") || !DateiVorhanden(v + "KNOTEN1"))
        state.SkipWithError("falsch zurückgesetzt");
    zel::ZustandZuruecksetzen();
}
BENCHMARK(BM_ZuruecksetzenGroessteZahlen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
