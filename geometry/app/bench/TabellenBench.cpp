// The node table of the largest mesh the mesh dialog accepts, 61 x 47
// elements of 1 m (2976 nodes): opening the tool window (model files
// written and read back, the grid filled) and its OK (every row checked and
// stored, KNOTEN1 and FEDER1 written).
//
//   taskset -c 0 build/bin/moltu2_fenster_bench --benchmark_filter=Knotentabelle

#include "Editorbenchposition.h"
#include "QtBenchMain.h"
#include "TabellenDlg.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace geofenster;

namespace {

struct STabellenumgebung {
    STabellenumgebung()
    {
        GrossesRegelnetz(temp, "TABELLE");
    }
    CTempVerzeichnis temp;
    QObject empfaenger;  // takes the end messages
};

STabellenumgebung& Tabellenumgebung()
{
    return EinmaligeUmgebung<STabellenumgebung>();
}

void BM_KnotentabelleOeffnen(benchmark::State& state)
{
    STabellenumgebung& u = Tabellenumgebung();
    CKnotenDlg dialog(&u.empfaenger, nullptr);
    for (auto _ : state) {
        dialog.Oeffne();
        state.PauseTiming();
        dialog.reject();
        dialog.hide();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    state.counters["Knoten"] = geo::AnzKnoten;
}

void BM_KnotentabelleOK(benchmark::State& state)
{
    STabellenumgebung& u = Tabellenumgebung();
    CKnotenDlg dialog(&u.empfaenger, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        dialog.Oeffne();
        state.ResumeTiming();
        dialog.accept();
        state.PauseTiming();
        dialog.hide();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    state.counters["Knoten"] = geo::AnzKnoten;
}

BENCHMARK(BM_KnotentabelleOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnotentabelleOK)->Unit(benchmark::kMillisecond);

} // namespace
