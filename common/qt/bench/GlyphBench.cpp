// The first texts of a font at a new pixel size: 300 labels of a load
// drawing ("12.50", "-3.25 kN", ...) set into a 1600 by 1200 image by the Qt
// drawing list, in a font met for the first time (its masks read and checked
// against the engine), at 12, 48 and 120 pixels; and the same labels painted
// by QPainter with their static texts prepared, the engine's own way.
//
//   taskset -c 0 build/bin/common_zeichnung_bench --benchmark_filter=Texte

#include "FrischeSchrift.h"
#include "QtAnzeigeliste.h"
#include "QtSchriften.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int k_Texte = 300;

// The labels in a grid over the image.
CQtAnzeigeliste Beschriftung(const std::shared_ptr<SQtSchrift>& schrift)
{
    CQtAnzeigeliste liste;
    SQtZustand z;
    z.schrift = schrift.get();
    z.hintergrundmodus = Hintergrundmodus::Transparent;
    liste.SetzeZustand(z, schrift);
    for (int i = 0; i < k_Texte; ++i) {
        const int wert = (i * 1237) % 10000;
        std::string text = std::to_string(wert / 100) + "." + std::to_string(wert % 100 / 10) +
                           std::to_string(wert % 10);
        if (i % 3 == 1)
            text = "-" + text + " kN";
        liste.Text({(i % 20) * 80 + 3, (i / 20) * 80 + 5}, text);
    }
    return liste;
}

void BM_TexteNeueSchrift(benchmark::State& state)
{
    QImage bild(1600, 1200, QImage::Format_RGB32);
    int gesetzt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bild.fill(Qt::white);
        const std::shared_ptr<SQtSchrift> schrift = FrischeSchrift(static_cast<int>(state.range(0)), bild);
        const CQtAnzeigeliste liste = Beschriftung(schrift);
        state.ResumeTiming();
        QPainter maler(&bild);
        gesetzt = liste.Male(maler).texte;
    }
    state.counters["gesetzt"] = gesetzt;
}

void BM_TexteQPainter(benchmark::State& state)
{
    QImage bild(1600, 1200, QImage::Format_RGB32);
    const std::shared_ptr<SQtSchrift> schrift = FrischeSchrift(static_cast<int>(state.range(0)), bild);
    const CQtAnzeigeliste liste = Beschriftung(schrift);
    for (auto _ : state) {
        state.PauseTiming();
        bild.fill(Qt::white);
        state.ResumeTiming();
        // a clip makes the list paint every text through the painter
        QPainter maler(&bild);
        maler.setClipRect(bild.rect());
        liste.Male(maler);
    }
}

BENCHMARK(BM_TexteNeueSchrift)->Arg(12)->Arg(48)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TexteQPainter)->Arg(12)->Arg(48)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace
