// The node table (dialog 203) of a mesh of 49 x 59 elements (3000 nodes)
// with every node loaded: opening it (grid filled and shown) and its OK
// (texts read back, KNOTEN2LF1 written).
//
//   taskset -c 0 build/bin/texpa_fenster_bench --benchmark_filter=Knotentabelle

#include "Aufzeichnung.h"
#include "Lasteditorstart.h"
#include "Lasttabellen.h"
#include "Lasttabellenfenster.h"
#include "QtBenchMain.h"
#include "Testposition.h"
#include "Weltzustand.h"

#include <QCoreApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace lastfenster;

namespace {

// Times the node-load table on one shared setup: the constructor writes a position with 50 x 60 =
// 3000 nodes into a temporary directory, starts the editor on it and puts loads and displacements
// on the nodes. Both benchmarks fetch this setup before their timed loop, so its cost stays out of
// the figures. The global last::Knotenlasten is their shared state, and the OK benchmark puts back
// what it changed.
struct STabellenumgebung {
    STabellenumgebung()
    {
        last::LasttabellenZuruecksetzen();
        ZeichnungZuruecksetzen();
        const std::string daten = temp.Pfad() + "daten/";
        CPositionsbau::Rechtecknetz(49, 59, 49.0, 59.0, 3.0e7, 0.2, 0.2).Schreibe(daten + "ZOZEVAVTAB/");
        last::Programmverzeichnis = temp.Pfad();
        // The table's size is what is measured, so a failed start or another node count ends the
        // program instead of giving figures for a different mesh.
        if (last::StarteLasteditor(".TAB @" + daten) || last::AnzKnoten != 3000)
            std::abort();
        for (int k = 1; k <= last::AnzKnoten; ++k) {
            last::Knotenlasten[k].knotenlast[1] = 5.0 + k % 11;
            last::Knotenlasten[k].knotenlast[2] = -10.0;
            last::Knotenlasten[k].verformung[1] = 0.001 * (k % 3);
        }
        last::Lastfallkopf.LFNr = 1;
    }
    CTempVerzeichnis temp;
    CPlattformFuerTest plattform{"TEXPA"};
};

STabellenumgebung& Tabellenumgebung()
{
    return EinmaligeUmgebung<STabellenumgebung>();
}

void BM_KnotentabelleOeffnen(benchmark::State& state)
{
    Tabellenumgebung();
    last::SLasttabelleDlg d;
    d.art = last::Lasttabelle::Knotenlasten;
    for (auto _ : state) {
        CKnotenlastenTabelleDlg dialog(d);
        dialog.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dialog.Gitter().GetRowCount());
        state.PauseTiming();
        dialog.hide();
        state.ResumeTiming();
    }
}

void BM_KnotentabelleOk(benchmark::State& state)
{
    Tabellenumgebung();
    last::SLasttabelleDlg d;
    d.art = last::Lasttabelle::Knotenlasten;
    for (auto _ : state) {
        state.PauseTiming();
        auto dialog = std::make_unique<CKnotenlastenTabelleDlg>(d);
        dialog->Gitter().SetItemText(3000, 4, "-12.5");
        state.ResumeTiming();
        // Only the click is timed; building the dialog and typing into the last row happen while
        // the clock is paused.
        dialog->findChild<QPushButton*>("1027")->click();
        state.PauseTiming();
        if (last::Knotenlasten[3000].knotenlast[2] != -12.5)
            std::abort();
        // With -12.5 left in place, the check above would pass in the next round even if OK wrote
        // nothing.
        last::Knotenlasten[3000].knotenlast[2] = -10.0;
        dialog.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_KnotentabelleOeffnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KnotentabelleOk)->Unit(benchmark::kMillisecond);

} // namespace
