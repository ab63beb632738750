// Time of one error estimate of an adaptation level of about 3000 nodes, for
// each of the four estimators: a uniform 53 x 53 mesh (2916 nodes), and a
// 40 x 40 mesh whose left quarter is refined once (2931 nodes, 40 hanging
// nodes, the new nodes numbered after all others).
// Run: build/bin/dravolinek_adaptiv_bench
#include "AdaptivTestlauf.h"
#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Tabellen.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// A wall of nx x ny squares of 0.25 m, held at its foot, under its own weight
// and a horizontal load at the top.
CPositionsbau Wand(int nx, int ny)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, 0.25 * nx, 0.25 * ny, 3.0e7, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].y == 0.0)
            p.Lager(k, true, true);
    for (int e = 1; e <= p.AnzElemente(); ++e) {
        p.Flaechenlast(1, e, 0.0, -6.25);
        if (e > p.AnzElemente() - nx)
            p.Kantenlast(1, e, 3, 10.0, 0.0);
    }
    return p;
}

struct SLevel {
    CTempVerzeichnis temp;
    CAufzeichnendePlattform plattform;
    std::unique_ptr<CAdaptivTestlauf> lauf;
    std::size_t stufe = 0;
};

// Computes the wall and reads the level to be estimated; verfeinert: the left
// quarter of a 40 x 40 wall refined once, else a uniform 53 x 53 wall.
std::unique_ptr<SLevel> BaueStufe(std::int32_t art, bool verfeinert)
{
    auto s = std::make_unique<SLevel>();
    SetzePlattform(&s->plattform);  // the caller puts it back
    SolverkernZuruecksetzen(Ruecksetzung::Alles);
    AdaptivZuruecksetzen(Ruecksetzung::Alles);
    const int n = verfeinert ? 40 : 53;
    s->lauf = std::make_unique<CAdaptivTestlauf>(Wand(n, n), s->temp.Pfad() + "ZOZEVAVWAND/", art);
    if (!s->lauf->Starte())
        return nullptr;
    if (verfeinert) {
        std::vector<int> links;
        for (int e = 1; e <= n * n; ++e)
            if ((e - 1) % n < n / 4)
                links.push_back(e);
        s->lauf->Markiere(0, links);
        if (s->lauf->Verfeinere(0) == 0 || !s->lauf->Rechne() || !s->lauf->LeseStufe(1))
            return nullptr;
        s->stufe = 1;
    }
    return s;
}

void Schaetzung(benchmark::State& state)
{
    const auto art = static_cast<std::int32_t>(state.range(0));
    const bool verfeinert = state.range(1) != 0;
    auto s = BaueStufe(art, verfeinert);
    if (!s) {
        SetzePlattform(nullptr);
        state.SkipWithError("Stufe nicht berechnet");
        return;
    }
    Adaptionsstufe& stufe = s->lauf->Stufe(s->stufe);
    for (auto _ : state)
        benchmark::DoNotOptimize(stufe.SchaetzeFehler());
    state.counters["Knoten"] = stufe.GibAnzKnoten();
    state.counters["Elemente"] = stufe.GibAnzElemente();
    state.counters["Haengend"] = stufe.GibIrrKno().GibAnzKnoten();
    state.counters["eProzent"] = 100.0 * std::sqrt(stufe.GibRelEFehler());
    if (art == 3)
        state.counters["Profil"] = static_cast<double>(stufe.ZZ->GibProfilgroesse());
    if (!s->plattform.meldungen.empty())
        state.SkipWithError("Meldung bei der Schaetzung");
    SetzePlattform(nullptr);
    s.reset();
}

// art: 0 BRM, 1 JH, 2 Kelly, 3 ZZ; then 0 uniform, 1 refined.
BENCHMARK(Schaetzung)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"Art", "Verfeinert"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
