/*
 * Drives the load steps and the iteration inside each. A step alternates between solving for du,
 * applying it to the displacements in g_Knotenergebnis and measuring the residual of the new
 * state. Because that state carries over, steps must run in ascending order, and the first failure
 * ends the run. The dual solve uses the same tangent system but overwrites the state with its
 * solution.
 */
#include "NewtonRaphson.h"

#include "Auswertung.h"
#include "Dateinamen.h"
#include "Nichtlineareinstellungen.h"
#include "Eingabehilfen.h"
#include "Laufzustand.h"
#include "Plattform.h"
#include "Protokoll.h"
#include "Tabellen.h"
#include "Tangentensystem.h"

#include <algorithm>
#include <cmath>

namespace {

void NulleInnereKraefte()
{
    std::fill(InnereKraefte.begin(), InnereKraefte.end(), 0.0);
}

// The element routines add into InnereKraefte; without clearing it first, forces of the previous
// state would stay in the residual.
double Residuum(double lambda)
{
    NulleInnereKraefte();
    return BerechneResiduumNorm(lambda);
}

bool Loese(CFortschritt* fortschritt, double lambda, int flag)
{
    NulleInnereKraefte();
    return LoeseTangentensystem(fortschritt, lambda, flag) == 1;
}

// The state := du (setzen) or += du.
void UebernehmeInkrement(bool setzen)
{
    for (int j = 1; j <= g_Info.AnzKnoten; ++j)
        for (int c = 1; c <= 2; ++c) {
            // Entries count from 1: node 1 uses 1 and 2, node 3 uses 5 and 6.
            const double w = du[2 * static_cast<std::size_t>(j) - 2 + static_cast<std::size_t>(c)];
            double& u = g_Knotenergebnis[j].verformung[c];
            u = setzen ? w : u + w;
        }
}

} // namespace

void MeldeNichtKonvergiert()
{
    Meldung("Die Berechnung wurde abgebrochen, da die Lösung nicht konvergiert!\n\n"
            "Überprüfen Sie Folgendes:\n\n"
            "  - max. Anzahl Iterationen\n"
            "  - Anzahl Lastschritte\n"
            "  - Konvergenztoleranz\n\n");
}

std::int16_t IteriereLastschritt(CFortschritt* fortschritt, CNlProtokoll* protokoll, int k)
{
    // Raised before the check so that refused settings also leave the flag set; it is lowered once
    // iteration can begin.
    NichtKonvergiert = 1;
    if (!PruefeNichtlineareEinstellungen())
        return LastschrittFehlgeschlagen;
    NichtKonvergiert = 0;

    const double tol = Konvergenztoleranz;
    const int itmax = MaxIterationen;
    const int N = AnzLastschritte;
    // Declared before the load vector is built, because the work vectors live only as long as this
    // call.
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    // The casts matter: step 1 of 4 gives 0.25, while integer division would give 0.
    const double lambda = static_cast<double>(k) / static_cast<double>(N);

    // Every failing exit from here on goes through this helper, since the flag has just been
    // lowered.
    auto fehlschlag = [](std::int16_t ergebnis) {
        NichtKonvergiert = 1;
        return ergebnis;
    };

    // Serves both as log row number and as the count held against itmax. With a limit of 3, a step
    // entered at 0 gets up to four corrections, while the first step, entering the loop at 2, gets
    // two.
    int i = 0;
    double r0 = 0.0;
    if (k == 1 && !NeuesNetz) {
        // The first step starts from the undeformed state.
        for (int j = 1; j <= g_Info.AnzKnoten; ++j)
            g_Knotenergebnis[j].verformung[1] = g_Knotenergebnis[j].verformung[2] = 0.0;
        double r = Residuum(lambda);
        r0 = r;
        double d = BerechneNormDu();
        if (protokoll) {
            protokoll->Tabellenkopf();
            protokoll->Zeile(0, r, r0, d);
        }
        if (!std::isfinite(r))
            return fehlschlag(LastschrittNichtKonvergiert);
        i = 1;
        if (!Loese(fortschritt, lambda, 0))
            return fehlschlag(LastschrittFehlgeschlagen);
        // The predictor solves for the whole displacement from zero, so it is assigned; the
        // corrections below are added.
        UebernehmeInkrement(true);
        r = Residuum(lambda);
        d = BerechneNormDu();
        if (protokoll)
            protokoll->Zeile(1, r, r0, d);
        if (!std::isfinite(r))
            return fehlschlag(LastschrittNichtKonvergiert);
        i = 2;
    }
    if (!NeuesNetz)
        AddiereVorgabeinkrement(1.0 / static_cast<double>(N));
    if (i == 0 && protokoll)
        protokoll->Tabellenkopf();

    // Convergence is judged only after a correction, so each pass through here solves at least
    // once, even if the starting state is already in equilibrium.
    for (;;) {
        if (fortschritt)
            fortschritt->SetzePosition(0);
        if (!Loese(fortschritt, lambda, 1))
            return fehlschlag(LastschrittFehlgeschlagen);
        UebernehmeInkrement(false);
        const double r = Residuum(lambda);
        const double d = BerechneNormDu();
        // Without a predictor, the residual after the first correction becomes the reference for
        // the log.
        if (i == 0)
            r0 = r;
        const bool konvergiert = r <= tol;
        // A NaN residual fails the comparison with tol, so it needs the finiteness test to stop
        // before the limit.
        const bool ende = !konvergiert && (i >= itmax || !std::isfinite(r));
        // Logged before either exit, so the deciding iteration appears in the table as well.
        if (protokoll)
            protokoll->Zeile(i, r, r0, d);
        if (konvergiert)
            return LastschrittKonvergiert;
        if (ende)
            return fehlschlag(LastschrittNichtKonvergiert);
        ++i;
    }
}

std::int16_t LoeseDualLinearisiert(CFortschritt* fortschritt)
{
    CNlArbeitsvektoren vektoren;
    BerechneLastvektor();
    if (!Loese(fortschritt, 1.0, 1))
        return 0;
    // The tangent is formed at the primal state, so that state may be replaced only after the
    // solve has succeeded.
    UebernehmeInkrement(true);
    return 1;
}

std::int16_t BerechneNichtlinear(CFortschritt* fortschritt, const std::string& verzeichnis)
{
    // Comes before the log object is created, so a refused run returns without one.
    if (!PruefeNichtlinearenLauf())
        return 1;
    CNlProtokoll protokoll(verzeichnis);
    SchreibeNichtlinearKopf(protokoll);

    std::int16_t ergebnis = LastschrittKonvergiert;
    // Lives outside the loop because the error block names the failing step. After a full run it
    // is AnzLastschritte + 1, hence the non-finite case below passes AnzLastschritte instead.
    int k = 1;
    for (; k <= AnzLastschritte; ++k) {
        protokoll.Text(FormatiereC("\nLastschritt: %i\n\n", k));
        ergebnis = IteriereLastschritt(fortschritt, &protokoll, k);
        if (ergebnis != LastschrittKonvergiert)
            break;
    }
    // A log row that is not a finite number makes the run a failure, like
    // any other result that is not finite.
    const bool endlich = protokoll.Endlich();
    if (ergebnis == LastschrittKonvergiert && !endlich) {
        MeldeKeineGueltigenZahlen(Dateiname(Datei::OutputNonlinear));
        protokoll.Fehlerblock(AnzLastschritte, CNlProtokoll::Abbruch::Sonstiges, false);
        protokoll.Schliesse();
        return 1;
    }
    if (ergebnis == LastschrittNichtKonvergiert)
        MeldeNichtKonvergiert();
    // A plain run writes no results after a failure, so the error block has
    // no remark about kept results.
    if (ergebnis == LastschrittKonvergiert)
        protokoll.Erfolg();
    else
        protokoll.Fehlerblock(k,
                              ergebnis == LastschrittFehlgeschlagen ? CNlProtokoll::Abbruch::NichtGeloest
                                                                    : CNlProtokoll::Abbruch::NichtKonvergiert,
                              false);
    protokoll.Schliesse();
    return ergebnis == LastschrittKonvergiert ? 0 : 1;
}
