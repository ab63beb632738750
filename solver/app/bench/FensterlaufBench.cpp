// What the computation dialog adds to a run: the same computation started
// from the dialog (shown on the offscreen platform, "&Start der Berechnung")
// and by StarteBerechnung without a window, in alternate order in every
// round. Case 0: a linear run of the 3000-node wall (49 x 59 elements); case
// 1: the adaptive run of the 24 x 12 deep beam (five levels, as
// Wandtraegerlauf/24/12 of dravolinek_lauf_bench). Counters: the medians of
// both, their ratio (window / no window) and the paints of the progress bar
// and of the status line per window run.
// Run: build/bin/dravolinek_fenster_bench
#include "FemBerechnungDlg.h"

#include "Aufzeichnung.h"
#include "Berechnungsstart.h"
#include "Dateinamen.h"
#include "Laufzustand.h"
#include "Malzaehler.h"
#include "Messwand.h"
#include "Testposition.h"
#include "Wandtraeger.h"
#include "Wandtraegerlauf.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dravofenster;

namespace {

using Uhr = std::chrono::steady_clock;

class CStilleStatus : public CStatusanzeige {
public:
    void SetzeStatus(const std::string&) override {}
    void SetzeRechtenStatus(const std::string&) override {}
};

// Standard output sent to /dev/null for the lifetime of the object (the
// dialog writes its final status lines there).
class CStilleAusgabe {
public:
    CStilleAusgabe()
    {
        std::fflush(stdout);
        m_Alt = dup(1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~CStilleAusgabe()
    {
        std::fflush(stdout);
        dup2(m_Alt, 1);
        close(m_Alt);
    }
    CStilleAusgabe(const CStilleAusgabe&) = delete;
    CStilleAusgabe& operator=(const CStilleAusgabe&) = delete;

private:
    int m_Alt;
};

// The offscreen platform says at every window it opens that it cannot pass
// on size hints; that says nothing about the run.
void Meldungsfilter(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (!text.contains(QStringLiteral("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

double Millisekunden(Uhr::time_point a, Uhr::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct SFall {
    CPositionsbau position;
    bool adaptiv;
};

SFall Fall(int fall)
{
    if (fall == 0)
        return {Messwand(49, 59, 3.0e7), false};
    return {Wandtraeger(24, 12), true};
}

void Fensterlauf(benchmark::State& state)
{
    const int nummer = static_cast<int>(state.range(0));
    const SFall fall = Fall(nummer);
    CTempVerzeichnis temp;
    const std::string verzeichnis = BildePositionsverzeichnis(temp.Pfad(), "WAND");
    CAufzeichnendePlattform plattform;
    SetzePlattform(&plattform);
    const QtMessageHandler alterFilter = qInstallMessageHandler(Meldungsfilter);
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    if (fall.adaptiv)
        o = StelleWandtraegerlaufEin(verzeichnis, 4.0, false, 30.0, 3.0);

    std::vector<double> ohne, mit;
    int malBalken = 0, malStatus = 0, runde = 0;
    bool gut = true;
    for (auto _ : state) {
        double zeitMit = 0.0;
        for (int arm = 0; arm < 2 && gut; ++arm) {
            const bool mitFenster = (arm + runde) % 2 == 0;
            LoescheBaum(verzeichnis);
            fall.position.Schreibe(verzeichnis);
            if (!mitFenster) {
                CStilleStatus status;
                const auto beginn = Uhr::now();
                gut = StarteBerechnung(o, status, nullptr);
                ohne.push_back(Millisekunden(beginn, Uhr::now()));
                continue;
            }
            g_Position = ".WAND";
            g_Datenpfad = temp.Pfad();
            CFemBerechnungDlg dialog;
            dialog.findChild<QCheckBox*>(QStringLiteral("hAdaption"))->setChecked(fall.adaptiv);
            dialog.show();
            while (!dialog.windowHandle() || !dialog.windowHandle()->isExposed())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::processEvents();
            CMalzaehler balken(dialog.findChild<QProgressBar*>(QStringLiteral("fortschritt")));
            CMalzaehler status(dialog.findChild<QLabel*>(QStringLiteral("status")));
            {
                CStilleAusgabe still;
                const auto beginn = Uhr::now();
                dialog.OnStartDerBerechnung();
                zeitMit = Millisekunden(beginn, Uhr::now());
            }
            mit.push_back(zeitMit);
            malBalken += balken.anzahl;
            malStatus += status.anzahl;
            gut = dialog.findChild<QLabel*>(QStringLiteral("status"))->text() ==
                  QStringLiteral("Berechnung wurde erfolgreich beendet.");
        }
        if (!gut) {
            state.SkipWithError("Berechnung fehlgeschlagen");
            break;
        }
        state.SetIterationTime(zeitMit / 1000.0);
        ++runde;
    }
    if (runde > 0) {
        state.counters["ohne_ms"] = Median(ohne);
        state.counters["mit_ms"] = Median(mit);
        state.counters["Verhaeltnis"] = Median(mit) / Median(ohne);
        state.counters["Balkenbilder"] = static_cast<double>(malBalken) / runde;
        state.counters["Statusbilder"] = static_cast<double>(malStatus) / runde;
    }
    state.SetLabel(fall.adaptiv ? "Wandtraegerlauf/24/12" : "Wand 49 x 59, linear");
    AdaptionseinstellungenZuruecksetzen();
    qInstallMessageHandler(alterFilter);
    SetzePlattform(nullptr);
}

BENCHMARK(Fensterlauf)->Arg(0)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fensterlauf)->Arg(1)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
