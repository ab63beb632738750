// Time and memory of a whole adaptive run through the computing layer, with
// every file it writes and the default settings: a generated deep beam whose
// start mesh (20 x 10 or 24 x 12 elements) gives five levels ("max. Anzahl
// Adaptionsstufen" 4) ending at about 2500 and 2800 nodes, and the bundled
// example position (default 3, four levels). Per level the time of the linear run (model
// read, solve, evaluation, result files) and of the adaptive step (results
// read back, estimate, marking, refinement, report, next level's files).
// The goal-oriented run of the deep beam with a point goal "mit
// Grundlösungen" solves the dual problem of every level as well; the parts of
// the fundamental solutions (the dual load case of a level, the goal value by
// reciprocal work) are timed beside one linear solve of a level of the same
// size. The hanging-node transformation of that level's system is timed
// on its own as well.
// Run: build/bin/dravolinek_lauf_bench
#include "Adaptionseinstellungen.h"
#include "AdaptiverLauf.h"
#include "Aufzeichnung.h"
#include "Beispiel.h"
#include "BinaerIO.h"
#include "Elementmatrizen.h"
#include "Gleichungssystem.h"
#include "Berechnungsstart.h"
#include "Grundloesungslast.h"
#include "IrrKnoten.h"
#include "Lastfalltausch.h"
#include "Linear.h"
#include "Modell.h"
#include "Profilloeser.h"
#include "Rechenlauf.h"
#include "Zielgroesse.h"
#include "ZielwertGrundloesung.h"
#include "Laufzustand.h"
#include "Spitzenspeicher.h"
#include "Tabellen.h"
#include "Testposition.h"
#include "Wandtraeger.h"
#include "Wandtraegerlauf.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

// The status lines with the moment each text was set.
class CZeitstatus : public CStatusanzeige {
public:
    void SetzeStatus(const std::string& text) override { Merke(text, false); }
    void SetzeRechtenStatus(const std::string& text) override { Merke(text, true); }
    struct SEintrag {
        std::string text;
        bool rechts;
        Uhr::time_point zeit;
    };
    std::vector<SEintrag> eintraege;

private:
    void Merke(const std::string& text, bool rechts) { eintraege.push_back({text, rechts, Uhr::now()}); }
};

double Millisekunden(Uhr::time_point a, Uhr::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void Lauf(benchmark::State& state, const CPositionsbau& position, double maxStufen, bool ziel = false,
          double schranke = 30.0, double zulFehler = 3.0)
{
    CTempVerzeichnis temp;
    const std::string verzeichnis = temp.Pfad() + "ZOZEVAVWAND/";
    CAufzeichnendePlattform plattform;
    SetzePlattform(&plattform);
    const SBerechnungsoptionen o = StelleWandtraegerlaufEin(verzeichnis, maxStufen, ziel, schranke, zulFehler);

    // Per level: linear run, adaptive step.
    std::vector<double> loesung, schritt, knoten;
    int laeufe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LoescheBaum(verzeichnis);
        position.Schreibe(verzeichnis);
        if (ziel)
            SchreibeZiel(verzeichnis, k_Wandtraegerziel);
        CZeitstatus status;
        state.ResumeTiming();
        const auto beginn = Uhr::now();
        const bool gut = StarteBerechnung(o, status, nullptr);
        const auto ende = Uhr::now();
        if (!gut) {
            state.SkipWithError("Berechnung fehlgeschlagen");
            break;
        }
        // A level starts with its linear run(s) and ends where the next one
        // starts; its (last) linear run ends with its last success text.
        std::vector<Uhr::time_point> anfang{beginn}, geloest;
        for (const auto& e : status.eintraege) {
            if (e.rechts && e.text.rfind("Adaptionsstufe:", 0) == 0)
                anfang.push_back(e.zeit);
            if (!e.rechts && e.text == "Berechnung wurde erfolgreich beendet.") {
                if (geloest.size() < anfang.size())
                    geloest.push_back(e.zeit);
                else if (ziel && !geloest.empty())
                    geloest.back() = e.zeit;
            }
        }
        anfang.push_back(ende);
        const std::size_t stufen = geloest.size();
        loesung.resize(stufen, 0.0);
        schritt.resize(stufen, 0.0);
        for (std::size_t k = 0; k < stufen && k + 1 < anfang.size(); ++k) {
            loesung[k] += Millisekunden(anfang[k], geloest[k]);
            schritt[k] += Millisekunden(geloest[k], anfang[k + 1]);
        }
        ++laeufe;
        // Node count of each level from ASTUFEN (field 3 of each 85-byte record).
        Bytes astufen;
        LeseDatei(verzeichnis + "ASTUFEN", astufen);
        knoten.clear();
        for (std::size_t q = 0; (q + 1) * 85 <= astufen.size(); ++q) {
            CBinaerLeser l(astufen.data() + 85 * q + 24, 8);
            knoten.push_back(l.F64());
        }
    }
    for (std::size_t k = 0; k < loesung.size() && laeufe > 0; ++k) {
        state.counters["L" + std::to_string(k) + "_loesung_ms"] = loesung[k] / laeufe;
        state.counters["L" + std::to_string(k) + "_schritt_ms"] = schritt[k] / laeufe;
        if (k < knoten.size())
            state.counters["L" + std::to_string(k) + "_Knoten"] = knoten[k];
    }
    state.counters["Stufen"] = static_cast<double>(loesung.size());
    state.counters["Knoten"] = g_Info.AnzKnoten;
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
    AdaptionseinstellungenZuruecksetzen();
    SetzePlattform(nullptr);
}

// Arguments: start mesh nx, ny; refinement bound in percent; allowed relative
// error in thousandths of a percent.
void Zielwandtraegerlauf(benchmark::State& state)
{
    Lauf(state, Wandtraeger(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), 4.0, true,
         static_cast<double>(state.range(2)), static_cast<double>(state.range(3)) / 1000.0);
}

// On a uniform level of about 2800 nodes with every kind of load: the dual
// load case from the fundamental solutions (range 0 = 0), the goal value by
// reciprocal work (1), and one linear solve of the level (2).
void Grundloesungsteile(benchmark::State& state)
{
    CTempVerzeichnis temp;
    const std::string verzeichnis = temp.Pfad() + "ZOZEVAVWAND/";
    CAufzeichnendePlattform plattform;
    SetzePlattform(&plattform);
    CPositionsbau p = Wandtraeger(66, 41);  // 67 x 42 = 2814 nodes
    p.Schreibe(verzeichnis);
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    CAufzeichnendeStatusanzeige status;
    BeginneLauf(verzeichnis);
    RechneLinear(o, status, nullptr);  // the results that stand for the dual run's
    LeseModell(verzeichnis, 1);
    ZielgroesseZuruecksetzen();
    SchreibeZiel(verzeichnis, k_Wandtraegerziel);
    g_Zielgroesse.LeseEinflussparameter(verzeichnis);
    SichereLastfall({verzeichnis, 1, nullptr});
    const int teil = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        LeseModell(verzeichnis, 1);
        state.ResumeTiming();
        switch (teil) {
        case 0: SchreibeGrundloesungslast(verzeichnis, 4, 1.3, 0.7); break;
        case 1: BerechneZielwert(verzeichnis, 1, 4, 1.3, 0.7); break;
        default: BerechneLinear(nullptr, 1); break;
        }
    }
    state.counters["Knoten"] = g_Info.AnzKnoten;
    state.SetLabel(teil == 0 ? "duale Last aus Grundloesungen" : teil == 1 ? "Zielwert reziprok" : "lineare Loesung");
    SetzePlattform(nullptr);
}

// The last level of the deep beam's adaptive run (start mesh 24 x 12, five
// levels) in the tables, with its hanging nodes, computed in a folder of its
// own with a recording platform; bereit is false after the benchmark was
// marked as failed. The settings and the platform are put back at the end.
class CVerfeinerteStufe {
public:
    explicit CVerfeinerteStufe(benchmark::State& state)
    {
        SetzePlattform(&m_Plattform);
        Wandtraeger(24, 12).Schreibe(m_Verzeichnis);
        SBerechnungsoptionen o;
        o.verzeichnis = m_Verzeichnis;
        o.hAdaption = true;
        AdaptionseinstellungenZuruecksetzen();
        g_MaxAdaptionsstufen = 4.0;
        CAufzeichnendeStatusanzeige status;
        if (!StarteBerechnung(o, status, nullptr)) {
            state.SkipWithError("adaptiver Lauf fehlgeschlagen");
            return;
        }
        BeginneLauf(m_Verzeichnis);
        LeseModell(m_Verzeichnis, 1);
        g_IrrKno.LeseIrrKno(m_Verzeichnis);
        bereit = true;
    }
    ~CVerfeinerteStufe()
    {
        AdaptionseinstellungenZuruecksetzen();
        SetzePlattform(nullptr);
    }
    CVerfeinerteStufe(const CVerfeinerteStufe&) = delete;
    CVerfeinerteStufe& operator=(const CVerfeinerteStufe&) = delete;

    bool bereit = false;

private:
    CTempVerzeichnis m_Temp;
    const std::string m_Verzeichnis = m_Temp.Pfad() + "ZOZEVAVWAND/";
    CAufzeichnendePlattform m_Plattform;
};

// One linear solve (assembly, hanging-node constraints, solution, reactions)
// of the last level of the deep beam's adaptive run (start mesh 24 x 12,
// five levels): about 2800 nodes, many of them hanging, numbered in the
// order the refinement created them. Argument 0: the first solve of the
// level (the solver works out its order anew); 1: a further solve of the
// same mesh (the order kept).
void VerfeinerteStufe(benchmark::State& state)
{
    const CVerfeinerteStufe stufe(state);
    if (!stufe.bereit)
        return;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            state.PauseTiming();
            ProfilloeserZuruecksetzen();
            state.ResumeTiming();
        }
        if (BerechneLinear(nullptr, 1) != 1)
            state.SkipWithError("Berechnung fehlgeschlagen");
    }
    state.counters["Knoten"] = g_Info.AnzKnoten;
    state.counters["haengend"] = g_IrrKno.GibAnzKnoten();
    state.counters["Spitzenspeicher_MB"] = SpitzenspeicherMB();
}

// The hanging-node transformation K := T^T K T alone, on the assembled system
// of the refined level of VerfeinerteStufe; each pass transforms a fresh copy
// of K, only the transformation is timed.
void ZwangVerfeinerteStufe(benchmark::State& state)
{
    const CVerfeinerteStufe stufe(state);
    if (!stufe.bereit)
        return;
    const int nd = 2 * g_Info.AnzKnoten;
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        for (auto& zeile : g_Elemente[e].esm)
            std::fill(std::begin(zeile), std::end(zeile), 0.0);
        BerechneElementsteifigkeit(e, 1);
    }
    CDuenneMatrix K0 = BildeSteifigkeitsmuster();
    MontiereElementmatrizen(K0);
    std::vector<double> F0(static_cast<std::size_t>(nd) + 1, 1.0);
    const Zwangstransformation T = VolleZwangstransformation(nd);
    for (auto _ : state) {
        CDuenneMatrix K = K0;
        std::vector<double> F = F0;
        const auto anfang = Uhr::now();
        T.TransformiereSystem(K, F.data());
        const auto ende = Uhr::now();
        benchmark::DoNotOptimize(K.AnzEintraege());
        state.SetIterationTime(std::chrono::duration<double>(ende - anfang).count());
    }
    state.counters["Eintraege"] = static_cast<double>(K0.AnzEintraege());
    state.counters["haengend"] = g_IrrKno.GibAnzKnoten();
}

void Wandtraegerlauf(benchmark::State& state)
{
    Lauf(state, Wandtraeger(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))), 4.0);
}

void Beispiellauf(benchmark::State& state)
{
    Lauf(state, Beispielwandscheibe(), 3.0);
}

BENCHMARK(Wandtraegerlauf)->Args({20, 10})->Args({24, 12})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Beispiellauf)->Unit(benchmark::kMillisecond)->Iterations(2);
// Start mesh 24 x 12, refinement bound 30 %, allowed error 0.1 % of the goal
// value: five levels to about 2600 nodes.
BENCHMARK(Zielwandtraegerlauf)->Args({24, 12, 30, 100})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Grundloesungsteile)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(VerfeinerteStufe)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ZwangVerfeinerteStufe)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
