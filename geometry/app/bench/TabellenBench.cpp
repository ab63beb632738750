// The node table of the largest mesh the mesh dialog accepts, 61 x 47
// elements of 1 m (2976 nodes): opening the tool window (model files
// written and read back, the grid filled) and its OK (every row checked and
// stored, KNOTEN1 and FEDER1 written).
//
//   taskset -c 0 build/bin/moltu2_fenster_bench --benchmark_filter=Knotentabelle

#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Regelnetz.h"
#include "TabellenDlg.h"
#include "Testposition.h"
#include "Weltzustand.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct STabellenumgebung {
    STabellenumgebung()
    {
        geo::GeometrieZuruecksetzen();
        geo::EditorZuruecksetzen();
        ZeichnungZuruecksetzen();
        WaehleVariante(Bibliotheksvariante::Geometrieeditor);
        geo::Programmverzeichnis = temp.Pfad();
        geo::Datenpfad = temp.Pfad();
        geo::Positionsname = "TABELLE";
        geo::Positionsendung = ".TABELLE";
        geo::Positionsverzeichnis = temp.Pfad() + "ZOZEVAVTABELLE/";
        geo::MASTERELEMENT = {1.0, 1.0, 61, 47, 3.0e7, 0.2, 0.2};
        geo::ErzeugeRegelnetz();
    }
    CTempVerzeichnis temp;
    QObject empfaenger;  // takes the end messages
};

STabellenumgebung& Tabellenumgebung()
{
    static STabellenumgebung u;
    return u;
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
