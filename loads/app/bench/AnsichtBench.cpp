// The load editor's view on a mesh of 49 x 59 elements of 1 m (3000 nodes,
// 2891 elements) with every element, every side and every node loaded and
// the node-force labels on, in a view of 1600 by 1000 pixels: a redraw
// through the view's own path (the drawing painted into the view's image and
// shown), the same with node and element numbers, after one force changed,
// the keypad's + and - that rescale the arrows, a redraw of a zoomed view,
// zooming in with the numbers shown, the drawing alone on the recording
// surface, and pointer moves with and without a pick mode.
//
//   taskset -c 0 build/bin/texpa_fenster_bench --benchmark_repetitions=7
//
// The zooming in is measured once per program run (see BM_Hineinzoomen):
//
//   for i in 1 2 3 4 5 6 7; do
//     taskset -c 0 build/bin/texpa_fenster_bench --benchmark_filter=Hineinzoomen
//   done

#include "Lastfallansicht.h"
#include "AufzeichnendeZeichenflaeche.h"
#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Fensterbench.h"
#include "Lasteditorstart.h"
#include "Lastansicht.h"
#include "Lasttabellen.h"
#include "Lastzeichnung.h"
#include "QtBenchMain.h"
#include "Testposition.h"
#include "Weltzustand.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace lastfenster;

namespace {

struct SUmgebung {
    SUmgebung()
    {
        last::LasttabellenZuruecksetzen();
        ZeichnungZuruecksetzen();
        last::AnsichtZuruecksetzen();
        const std::string daten = temp.Pfad() + "daten/";
        CPositionsbau::Rechtecknetz(49, 59, 49.0, 59.0, 3.0e7, 0.2, 0.2).Schreibe(daten + "ZOZEVAVBENCH/");
        last::Programmverzeichnis = temp.Pfad();
        if (last::StarteLasteditor(".BENCH @" + daten))
            std::abort();
        for (int e = 1; e <= last::AnzElemente; ++e) {
            last::Elementlasten[e].flaechenlast[1] = 1.0 + e % 7;
            last::Elementlasten[e].flaechenlast[2] = -2.0;
            for (int k = 1; k <= 4; ++k) {
                last::Elementlasten[e].kantenlast[k][1] = 1.0 + k;
                last::Elementlasten[e].kantenlast[k][2] = -0.5 * k;
            }
        }
        for (int k = 1; k <= last::AnzKnoten; ++k) {
            last::Knotenlasten[k].knotenlast[1] = 5.0 + k % 11;
            last::Knotenlasten[k].knotenlast[2] = -10.0;
        }
        ansicht = std::make_unique<CLastansicht>();
        ansicht->SetzeBeenden([] {});
        ZeigeUndWarte(*ansicht, 1600, 1000);
        ansicht->repaint();
    }
    CTempVerzeichnis temp;
    CPlattformFuerTest plattform{"ZELPAR"};
    std::unique_ptr<CLastansicht> ansicht;
};

SUmgebung& Umgebung()
{
    return EinmaligeUmgebung<SUmgebung>();
}

void Neuzeichnen(benchmark::State& state, int nummern, int lastnummern = 1, int gleichlast = 0)
{
    SUmgebung& u = Umgebung();
    last::ZeigeKnotennummern = last::ZeigeElementnummern = nummern;
    last::ZeigeKnotenlastnummern = lastnummern;
    last::Lastfallkopf.GleichlastVorhanden = static_cast<std::uint8_t>(gleichlast);
    for (auto _ : state) {
        u.ansicht->Invalidiere();
        u.ansicht->repaint();
    }
    last::ZeigeKnotennummern = last::ZeigeElementnummern = 0;
    last::ZeigeKnotenlastnummern = 1;
    last::Lastfallkopf.GleichlastVorhanden = 0;
    state.counters["Knoten"] = last::AnzKnoten;
    state.counters["Elemente"] = last::AnzElemente;
}

void BM_Neuzeichnen(benchmark::State& state) { Neuzeichnen(state, 0); }
void BM_NeuzeichnenMitNummern(benchmark::State& state) { Neuzeichnen(state, 1); }
// Without the node-force labels, and with a uniform load (no element fill
// and labels): what the texts and fills cost.
void BM_NeuzeichnenOhneKraftbeschriftung(benchmark::State& state) { Neuzeichnen(state, 0, 0); }
void BM_NeuzeichnenMitGleichlast(benchmark::State& state) { Neuzeichnen(state, 0, 1, 1); }

// A redraw after the force of one node changed (its arrow and its label):
// the drawing is not the one the view's image shows, and is painted whole.
void BM_NeuzeichnenNachAenderung(benchmark::State& state)
{
    SUmgebung& u = Umgebung();
    const double alt = last::Knotenlasten[1500].knotenlast[2];
    int i = 0;
    for (auto _ : state) {
        last::Knotenlasten[1500].knotenlast[2] = alt - (i++ % 2);
        u.ansicht->Invalidiere();
        u.ansicht->repaint();
    }
    last::Knotenlasten[1500].knotenlast[2] = alt;
}

// Keypad + or - as the user presses it: the three scales change by 1.1, MEML
// is written and the view paints anew. Between presses the start scales move
// on by 1 % (50 steps, then from the start again), so that a press seldom
// reaches a drawing an earlier press has drawn.
void Taste(benchmark::State& state, Qt::Key taste)
{
    SUmgebung& u = Umgebung();
    float start[8];
    std::copy(std::begin(last::Massstaebe), std::end(last::Massstaebe), start);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const float f = 1.0f + 0.01f * static_cast<float>(i++ % 50);
        for (int k = 0; k < 8; ++k)
            last::Massstaebe[k] = start[k] * f;
        state.ResumeTiming();
        QKeyEvent druck(QEvent::KeyPress, taste, Qt::KeypadModifier);
        QCoreApplication::sendEvent(u.ansicht.get(), &druck);
        u.ansicht->repaint();
    }
    std::copy(start, start + 8, last::Massstaebe);
}

void BM_TastePlus(benchmark::State& state) { Taste(state, Qt::Key_Plus); }
void BM_TasteMinus(benchmark::State& state) { Taste(state, Qt::Key_Minus); }

// The zoom window about the mesh's middle, 1/faktor of its width and height
// (with faktor 1 the whole mesh, as a zoom window).
void Zoome(float faktor)
{
    const float mx = (last::xmin + last::xmax) / 2, my = (last::ymin + last::ymax) / 2;
    const float hx = (last::xmax - last::xmin) / (2 * faktor), hy = (last::ymax - last::ymin) / (2 * faktor);
    auto& a = Umgebung().ansicht->Ansicht();
    a.ZoomAn = 1;
    a.Zoomfenster[0] = mx - hx;
    a.Zoomfenster[1] = my - hy;
    a.Zoomfenster[2] = mx + hx;
    a.Zoomfenster[3] = my + hy;
}

void ZoomAus()
{
    auto& a = Umgebung().ansicht->Ansicht();
    a.ZoomAn = 0;
    std::fill(std::begin(a.Zoomfenster), std::end(a.Zoomfenster), 0.0f);
    Umgebung().ansicht->Invalidiere();
    Umgebung().ansicht->repaint();
}

// The node nearest the mesh's middle.
int MittlererKnoten()
{
    const double mx = (last::xmin + last::xmax) / 2.0, my = (last::ymin + last::ymax) / 2.0;
    int beste = 1;
    double abstand = 1e300;
    for (int k = 1; k <= last::AnzKnoten; ++k) {
        const double d = std::hypot(last::Knotentabelle[k].x - mx, last::Knotentabelle[k].y - my);
        if (d < abstand) {
            abstand = d;
            beste = k;
        }
    }
    return beste;
}

// The view zoomed four times about the mesh's middle (a quarter of its width
// and height asked for; the view's shape shows more of its width), so that
// the mesh and its loads cross all four edges of the view: a redraw after the
// force of the node in the middle changed (its arrow and its label), which
// paints the drawing whole.
void BM_NeuzeichnenGezoomt(benchmark::State& state)
{
    SUmgebung& u = Umgebung();
    Zoome(4);
    u.ansicht->Invalidiere();
    u.ansicht->repaint();
    const int k = MittlererKnoten();
    const double alt = last::Knotenlasten[k].knotenlast[2];
    int i = 0;
    for (auto _ : state) {
        last::Knotenlasten[k].knotenlast[2] = alt - (i++ % 2);
        u.ansicht->Invalidiere();
        u.ansicht->repaint();
    }
    last::Knotenlasten[k].knotenlast[2] = alt;
    ZoomAus();
}

// Zooming in with node and element numbers shown, as the user zooms in on a
// loaded mesh: from the whole mesh eight zoom windows about its middle, each
// drawn. The labels' font is sized in points and comes out in whole logical
// units, so that its pixel size changes with the zoom (the whole mesh shows
// it at 10 and 11 pixels); each step is where it comes out at a new one (12,
// 9, 13, 14, 7, 8, 15 and 16 pixels). Measured once per program run, the first
// time these sizes are asked for: a second round would find them prepared
// (run the program once per figure; filter on this benchmark alone, so that
// nothing before it asked for these sizes).
void BM_Hineinzoomen(benchmark::State& state)
{
    SUmgebung& u = Umgebung();
    last::ZeigeKnotennummern = last::ZeigeElementnummern = 1;
    u.ansicht->Invalidiere();
    u.ansicht->repaint();
    const float faktoren[8] = {3.85f, 5.14f, 6.95f, 11.5f, 12.1f, 13.0f, 24.3f, 26.0f};
    for (auto _ : state)
        for (const float faktor : faktoren) {
            Zoome(faktor);
            u.ansicht->Invalidiere();
            u.ansicht->repaint();
        }
    last::ZeigeKnotennummern = last::ZeigeElementnummern = 0;
    ZoomAus();
}

// The load drawing alone on the recording surface (every call kept).
void BM_ZeichnungAufgezeichnet(benchmark::State& state)
{
    Umgebung();
    const float zoom[4] = {};
    std::size_t befehle = 0;
    for (auto _ : state) {
        CAufzeichnendeZeichenflaeche dc;
        dc.horzres = 1600;
        dc.vertres = 1000;
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        last::ZeichneBelastung(dc, {0, 0, 1600, 1000}, 1440, 900, 0, zoom, 80, 1);
        befehle = dc.befehle.size();
        benchmark::DoNotOptimize(befehle);
    }
    state.counters["Befehle"] = static_cast<double>(befehle);
}

void Zeigerbewegung(benchmark::State& state, bool modus)
{
    SUmgebung& u = Umgebung();
    if (modus)
        u.ansicht->Ansicht().Befehl(last::ID_MODUS_ELEMENTLASTEN);
    u.ansicht->Invalidiere();
    u.ansicht->repaint();
    int i = 0;
    for (auto _ : state)
        Zeigerschritt(*u.ansicht, i++);
    if (modus)
        u.ansicht->Ansicht().Befehl(last::ID_MODUS_ELEMENTLASTEN);
}

void BM_Zeigerbewegung(benchmark::State& state) { Zeigerbewegung(state, false); }
void BM_ZeigerbewegungImModus(benchmark::State& state) { Zeigerbewegung(state, true); }

BENCHMARK(BM_Neuzeichnen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenMitNummern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenOhneKraftbeschriftung)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenMitGleichlast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenNachAenderung)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TastePlus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TasteMinus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuzeichnenGezoomt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Hineinzoomen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZeichnungAufgezeichnet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zeigerbewegung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZeigerbewegungImModus)->Unit(benchmark::kMicrosecond);

} // namespace
