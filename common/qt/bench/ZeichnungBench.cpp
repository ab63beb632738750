// Redraw of a 53 by 53 mesh of 1 m elements (2916 nodes, 5724 lines, 2809
// elements) through the drawing library: onto a 1600 by 1200 image with the
// Qt surface, and onto the recording surface; each with and without a
// centred element number in every element; and the lines onto the image
// with the mesh's left edge 120 pixels left of the image's, so that the rows
// cross the image's edge (as in a zoomed view).

#include "AufzeichnendeZeichenflaeche.h"
#include "Primitive.h"
#include "QtZeichenflaeche.h"
#include "Welt.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int n = 53;

struct SLinie {
    float x1, y1, x2, y2;
};

const std::vector<SLinie>& Linien()
{
    static const std::vector<SLinie> linien = [] {
        std::vector<SLinie> l;
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i < n; ++i)
                l.push_back({float(i), float(j), float(i + 1), float(j)});
        for (int i = 0; i <= n; ++i)
            for (int j = 0; j < n; ++j)
                l.push_back({float(i), float(j), float(i), float(j + 1)});
        return l;
    }();
    return linien;
}

const std::vector<std::string>& Nummern()
{
    static const std::vector<std::string> nummern = [] {
        std::vector<std::string> t;
        for (int e = 1; e <= n * n; ++e)
            t.push_back(std::to_string(e));
        return t;
    }();
    return nummern;
}

void Zeichne(CZeichenflaeche& dc, bool mitNummern, int verschiebung = 0)
{
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    Punktpaar rahmen[6] = {{}, {0, 0}, {n, 0}, {n, n}, {0, n}, {0, 0}};
    FitWorld(2, rahmen, 5, 1, 1, 0, dc, 0, {0, 0, 1600, 1200}, 1600, 1200, 80);
    if (verschiebung != 0) {
        // the mesh's left edge moved to -verschiebung
        const SPunkt ursprung = dc.Viewportursprung();
        const int links = dc.LogischZuGeraet({Logisch(0.0), Logisch(0.0)}).x;
        dc.SetzeViewportursprung(ursprung.x - links - verschiebung, ursprung.y);
    }
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    dc.WaehleStift(SolidPen);
    for (const SLinie& l : Linien())
        DrawWorldLine(dc, l.x1, l.y1, l.x2, l.y2);
    if (mitNummern) {
        const int h = dc.Textmetrik().hoehe;
        int e = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                DrawCenteredText(dc, Logisch(i + 0.5), Logisch(j + 0.5) + h / 2, Nummern()[std::size_t(e++)], 0, 1, 0);
    }
}

void Vorbereiten()
{
    ZeichnungZuruecksetzen();
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    ZoomFactor = 20;
}

void QtBild(benchmark::State& state, bool mitNummern, int verschiebung = 0)
{
    Vorbereiten();
    QImage bild(1600, 1200, QImage::Format_RGB32);
    for (auto _ : state) {
        bild.fill(Qt::white);
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        Zeichne(dc, mitNummern, verschiebung);
        dc.Abschliessen();
        maler.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

void Aufzeichnung(benchmark::State& state, bool mitNummern)
{
    Vorbereiten();
    for (auto _ : state) {
        CAufzeichnendeZeichenflaeche dc;
        dc.befehle.reserve(Linien().size() + Nummern().size());
        Zeichne(dc, mitNummern);
        benchmark::DoNotOptimize(dc.befehle.data());
    }
}

void BM_QtLinien(benchmark::State& s) { QtBild(s, false); }
void BM_QtLinienUndNummern(benchmark::State& s) { QtBild(s, true); }
void BM_QtLinienUeberDenRand(benchmark::State& s) { QtBild(s, false, 120); }
void BM_AufzeichnungLinien(benchmark::State& s) { Aufzeichnung(s, false); }
void BM_AufzeichnungLinienUndNummern(benchmark::State& s) { Aufzeichnung(s, true); }

BENCHMARK(BM_QtLinien)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtLinienUndNummern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtLinienUeberDenRand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AufzeichnungLinien)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AufzeichnungLinienUndNummern)->Unit(benchmark::kMillisecond);

} // namespace
