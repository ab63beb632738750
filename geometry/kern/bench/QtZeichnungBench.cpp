// The 53 x 53 mesh with its outline supports, fitted to its window, drawn by
// the geometry drawing through the Qt surface into a 1600 by 1200 image:
// lines with their supports and labels, and the filled plate.
// Run: taskset -c 0 build-qt/bin/moltu2_qt_bench
#include "Fenster.h"
#include "Geometriebenchposition.h"
#include "Geometriezeichnung.h"
#include "QtZeichenflaeche.h"
#include "Weltzustand.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

void QtBild(benchmark::State& state)
{
    SUmgebung u;
    ZeichnungZuruecksetzen();
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    Erzeuge(k_N);
    SetzeRandlager();
    geo::PasseFensterAnNetz();
    geo::ScheibeFarbig = static_cast<int>(state.range(0));
    geo::Dicke = 0.2;
    QImage bild(1600, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        geo::ZeichneGeometrie(dc, 0, {0, 0, 1600, 1200}, 1440, 1080, 0, 80, 0, 0, 0, 0, 0);
        dc.Abschliessen();
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

} // namespace

BENCHMARK(QtBild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
