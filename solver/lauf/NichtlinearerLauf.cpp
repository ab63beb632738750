#include "Rechenlauf.h"
#include "NichtlinearerLauf.h"

#include "Adaptionseinstellungen.h"
#include "Adaptionsstufe.h"
#include "Adaptionssteuerung.h"
#include "Adaptivzustand.h"
#include "Auswertung.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Nichtlineareinstellungen.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Material.h"
#include "Modell.h"
#include "NewtonRaphson.h"
#include "Nichtlinear.h"
#include "Protokoll.h"
#include "Tabellen.h"
#include "Zielpruefung.h"

#include <algorithm>
#include <string>
#include <vector>

const char* const k_EinflussfunktionNichtlinear =
    "Die Einflussfunktion kann nur bei linearer Berechnung bestimmt werden!\n"
    "Bitte schalten Sie \"Geometrisch nichtlinear\" oder \"Einflussfunktion\" aus.";

namespace {

const char* const k_AbgebrochenAdaptiv = "Berechnung wurde abgebrochen.";

// The evaluation of a nonlinear state takes the formulas of the deformed
// state, whoever starts the run.
void BereiteNichtlinearenLaufVor()
{
    MeldeNichtlineareFormelnAn();
    GeometrischNichtlinear = 1;
}

// Model, load case and hanging nodes of the directory into the tables;
// false after a message.
bool LeseNetz(const SBerechnungsoptionen& optionen)
{
    if (LeseGeprueftesModell(optionen.verzeichnis, optionen.lastfall) == 0)
        return false;
    g_IrrKno.LeseIrrKno(optionen.verzeichnis);
    return !g_IrrKno.Fehlerhaft();
}

// How one load step of the adaptive run ended. DualNichtGeloest: the system
// of the dual problem could not be solved.
enum class Schritt { Gut, NichtKonvergiert, NichtGeloest, DualNichtGeloest, Abbruch };

// What the evaluation of a primal state leaves beside its result files and
// no model read brings back: the spring forces and the load sums of its last
// solve. A model read clears the spring forces (the model files carry none),
// and the dual solve puts its own into both; the primal results written
// after the dual problem take them from here.
struct SPrimaleNebenwerte {
    std::vector<Federsatz> federn;
    Lastsummen summen;

    void Halte()
    {
        federn.assign(g_Federn, g_Federn + g_Info.AnzKnoten + 1);
        summen = g_Lastsummen;
    }
    void SetzeZurueck() const
    {
        if (federn.size() != static_cast<std::size_t>(g_Info.AnzKnoten) + 1)
            return;
        for (int j = 1; j <= g_Info.AnzKnoten; ++j) {
            g_Federn[j].wert[4] = federn[static_cast<std::size_t>(j)].wert[4];
            g_Federn[j].wert[5] = federn[static_cast<std::size_t>(j)].wert[5];
        }
        g_Lastsummen = summen;
    }
};

// The iteration of load step ls on the mesh of the position's files and,
// when it converged, the evaluation of its state.
Schritt RechneLastschritt(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                          CFortschritt* fortschritt, CNlProtokoll& protokoll, int ls, bool& ausgewertet,
                          SPrimaleNebenwerte& nebenwerte)
{
    if (!LeseNetz(optionen)) {
        status.SetzeStatus(k_Abgebrochen);
        return Schritt::Abbruch;
    }
    if (fortschritt)
        fortschritt->SetzePosition(0);
    status.SetzeStatus("Start Newton-Raphson-Verfahren ...");
    const std::int16_t ergebnis = IteriereLastschritt(fortschritt, &protokoll, ls);
    if (ergebnis != LastschrittKonvergiert) {
        status.SetzeStatus(k_Abgebrochen);
        return ergebnis == LastschrittFehlgeschlagen ? Schritt::NichtGeloest : Schritt::NichtKonvergiert;
    }
    if (!WerteAus(optionen.verzeichnis, optionen.lastfall, status)) {
        status.SetzeStatus(k_Abgebrochen);
        return Schritt::Abbruch;
    }
    ausgewertet = true;
    nebenwerte.Halte();
    return Schritt::Gut;
}

// The dual problem of level k in a goal-oriented run, about the converged
// primal state in the node results, whose evaluation the result files hold.
// The primal displacements are kept aside; the user's load case is swapped
// for the goal's dual load case (linearised about that state), which is
// solved with the tangent of that state, evaluated and estimated; then the
// user's load case, the primal state and its results come back. On any
// failure the user's load case is back in its files (or was never touched)
// and the run must stop; ausgewertet tells whether the result files then
// hold the primal state of the level.
Schritt LoeseDualesProblem(Adaptionssteuerung& steuerung, const SBerechnungsoptionen& optionen,
                           CStatusanzeige& status, CFortschritt* fortschritt, std::uint32_t k,
                           const SPrimaleNebenwerte& nebenwerte, bool& ausgewertet)
{
    const int n = g_Info.AnzKnoten;
    PrimaleVerschiebungen.assign(2 * static_cast<std::size_t>(n) + 1, 0.0);
    for (int j = 1; j <= n; ++j) {
        PrimaleVerschiebungen[2 * static_cast<std::size_t>(j) - 1] = g_Knotenergebnis[j].verformung[1];
        PrimaleVerschiebungen[2 * static_cast<std::size_t>(j)] = g_Knotenergebnis[j].verformung[2];
    }
    // The primal state and what its last solve left, back in the tables.
    auto primalZurueck = [&] {
        for (int j = 1; j <= n; ++j) {
            g_Knotenergebnis[j].verformung[1] = PrimaleVerschiebungen[2 * static_cast<std::size_t>(j) - 1];
            g_Knotenergebnis[j].verformung[2] = PrimaleVerschiebungen[2 * static_cast<std::size_t>(j)];
        }
        nebenwerte.SetzeZurueck();
        PrimaleVerschiebungen.clear();
    };

    // The dual load of the goal, linearised about the state, needs the flag
    // while it is built.
    DualesProblem = 1;
    if (!steuerung.StelleDualesProblemAuf()) {
        DualesProblem = 0;
        primalZurueck();
        status.SetzeStatus(k_Abgebrochen);
        return Schritt::Abbruch;
    }
    status.SetzeStatus("Löse duales Problem ...");
    if (fortschritt)
        fortschritt->SetzePosition(0);
    if (LoeseDualLinearisiert(fortschritt) == 0) {
        // The solve has shown its message; the result files still hold the
        // primal state.
        DualesProblem = 0;
        steuerung.StelleBenutzerlastfallWiederHer();
        primalZurueck();
        status.SetzeStatus(k_Abgebrochen);
        return Schritt::DualNichtGeloest;
    }
    // The dual results are written for the estimate of the dual problem,
    // which reads them back.
    const bool dualAusgewertet = WerteAus(optionen.verzeichnis, optionen.lastfall, status);
    DualesProblem = 0;
    const bool zurueck = dualAusgewertet ? steuerung.StelleLastfallWiederHer(k)
                                         : steuerung.StelleBenutzerlastfallWiederHer();
    primalZurueck();
    DualerLauf = 0;
    if (!zurueck) {
        // The load case in the tables may not be the user's: no evaluation.
        ausgewertet = ausgewertet && !dualAusgewertet;
        status.SetzeStatus(k_Abgebrochen);
        return Schritt::Abbruch;
    }
    // The primal results again, which the adaptive step reads.
    const bool primal = WerteAus(optionen.verzeichnis, optionen.lastfall, status);
    if (!primal)
        ausgewertet = false;
    if (!dualAusgewertet || !primal) {
        status.SetzeStatus(k_Abgebrochen);
        return Schritt::Abbruch;
    }
    return Schritt::Gut;
}

std::string Stufentext(int ls, int k)
{
    return "Lastschritt:  " + std::to_string(ls) + "\t\tAdaptionsstufe:  " + std::to_string(k);
}

void Lastschrittkopf(CNlProtokoll& protokoll, int ls)
{
    protokoll.Text(FormatiereC("\n\n\nLastschritt: %i\n\n", ls));
    protokoll.Text(std::string(62, '*') + "\n");
}

} // namespace

bool RechneNichtlinear(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                       CFortschritt* fortschritt)
{
    BereiteNichtlinearenLaufVor();
    if (!PruefeNichtlineareEinstellungen() || !PruefeVerzeichnislaenge(optionen.verzeichnis) ||
        !LeseNetz(optionen)) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    if (fortschritt)
        fortschritt->SetzePosition(0);
    status.SetzeStatus("Start Newton-Raphson-Verfahren ...");
    if (BerechneNichtlinear(fortschritt, optionen.verzeichnis) != 0 ||
        !WerteAus(optionen.verzeichnis, optionen.lastfall, status)) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    status.SetzeStatus(k_Erfolgreich);
    return true;
}

bool RechneNichtlinearAdaptiv(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                              CFortschritt* fortschritt)
{
    const std::string& verzeichnis = optionen.verzeichnis;
    BereiteNichtlinearenLaufVor();
    AdaptivZuruecksetzen(Ruecksetzung::Lauf);
    if (!PruefeNichtlineareEinstellungen() || !PruefeVerzeichnislaenge(verzeichnis) || !LeseNetz(optionen) ||
        !PruefeMaterialgesetz()) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    // The goal of a goal-oriented run, checked on the start mesh before
    // anything is written. The influence function is a linear notion: its
    // load is the goal's dual load for a unit goal (for a stress some E t),
    // whose nonlinear response means nothing.
    const bool zielorientiert = g_MitFehlerschaetzung != 0;
    if (!zielorientiert && g_Einflussfunktion != 0) {
        Meldung(k_EinflussfunktionNichtlinear);
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    if (zielorientiert && !PruefeZiel(verzeichnis, Grundloesungsziel::Verweigern)) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }

    // S load steps of L levels each, and a last level that is only estimated.
    const int S = AnzLastschritte;
    const int M = MaxAstufeAusEinstellungen(static_cast<double>(S) * g_MaxAdaptionsstufen);
    const int L = (M - 1) / S;
    Adaptionssteuerung steuerung(verzeichnis, optionen.lastfall, static_cast<std::int32_t>(g_AdaptionsArt), M,
                                 g_Verfeinerungsschranke / 100.0, g_ZulRelEnergiefehler,
                                 static_cast<std::int32_t>(g_Verfeinerungskriterium));
    if (!steuerung.LeseStartnetz()) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    CNlProtokoll protokoll(verzeichnis);
    SchreibeNichtlinearKopf(protokoll);
    steuerung.InitialisiereStartstufe();

    Schritt ende = Schritt::Gut;
    int fehlschritt = 0;
    bool ausgewertet = false;  // the result files hold a state of this run
    bool verfeinert = true;    // the controller may still refine
    SPrimaleNebenwerte nebenwerte;
    int k = 0;
    int ls = 1;
    auto halte = [&](Schritt s) {
        ende = s;
        fehlschritt = ls;
    };

    for (int durchgang = 1; durchgang <= S + 1 && ende == Schritt::Gut; ++durchgang) {
        ls = std::min(durchgang, S);
        const bool neuerLastschritt = durchgang <= S;
        Lastfaktor = static_cast<double>(ls) / static_cast<double>(S);

        if (!verfeinert) {
            // No more levels: the remaining load steps on the last mesh.
            if (!neuerLastschritt)
                break;
            Lastschrittkopf(protokoll, ls);
            status.SetzeRechtenStatus(Stufentext(ls, k - 1));
            protokoll.Text("\nGleichgewichtsiteration neue Laststufe:\n");
            const Schritt s =
                RechneLastschritt(optionen, status, fortschritt, protokoll, ls, ausgewertet, nebenwerte);
            if (s != Schritt::Gut)
                halte(s);
            continue;
        }

        if (k < M - 1)
            Lastschrittkopf(protokoll, ls);
        bool ersteStufe = neuerLastschritt;
        for (bool weiter = true; weiter; ++k) {
            status.SetzeRechtenStatus(Stufentext(ls, k));
            if (k < M - 1)
                protokoll.Text(FormatiereC("\n\n*** Adaptionsstufe %i ***\n\n", k));
            AktuelleStufe = k;
            if (LeseGeprueftesModell(verzeichnis, optionen.lastfall) == 0) {
                status.SetzeStatus(k_Abgebrochen);
                halte(Schritt::Abbruch);
                break;
            }
            DualeIndikatoren.assign(steuerung.GibStufe(static_cast<std::uint32_t>(k)).GibAnzElemente() + 1, 1.0);
            // Each load step's equilibrium iteration on its first level.
            if (ersteStufe) {
                ersteStufe = false;
                protokoll.Text("\nGleichgewichtsiteration neue Laststufe:\n");
                const Schritt s =
                    RechneLastschritt(optionen, status, fortschritt, protokoll, ls, ausgewertet, nebenwerte);
                if (s != Schritt::Gut) {
                    halte(s);
                    break;
                }
            }
            // The goal-oriented estimate needs the dual problem of the level.
            if (zielorientiert) {
                const Schritt s = LoeseDualesProblem(steuerung, optionen, status, fortschritt,
                                                     static_cast<std::uint32_t>(k), nebenwerte, ausgewertet);
                if (s != Schritt::Gut) {
                    halte(s);
                    break;
                }
            }
            weiter = steuerung.FuehreAdaptionsschrittAus(static_cast<std::uint32_t>(k));
            DualeIndikatoren.clear();
            if (steuerung.Abgebrochen()) {
                status.SetzeStatus(k_Abgebrochen);
                halte(Schritt::Abbruch);
                break;
            }
            if (!weiter) {
                verfeinert = false;
            } else {
                // The state carried over to the new mesh, evaluated there so
                // that results and model files describe the same mesh, and
                // brought into equilibrium at the same load factor.
                protokoll.Text(FormatiereC("\n\nNetzverfeinerung %i\n\n", k + 1));
                if (!steuerung.LeseModellNeu()) {
                    status.SetzeStatus(k_Abgebrochen);
                    halte(Schritt::Abbruch);
                    break;
                }
                if (!WerteAus(verzeichnis, optionen.lastfall, status)) {
                    status.SetzeStatus(k_Abgebrochen);
                    halte(Schritt::Abbruch);
                    break;
                }
                ausgewertet = true;
                protokoll.Text("\nGleichgewichtsiteration neues Netz:\n");
                NeuesNetz = 1;
                const Schritt s =
                    RechneLastschritt(optionen, status, fortschritt, protokoll, ls, ausgewertet, nebenwerte);
                NeuesNetz = 0;
                if (s != Schritt::Gut) {
                    halte(s);
                    break;
                }
            }
            if (neuerLastschritt && k == L * ls - 1)
                weiter = false;
        }
    }
    DualeIndikatoren.clear();
    AktuelleStufe = 0;
    DualesProblem = 0;
    DualerLauf = 0;
    PrimaleVerschiebungen.clear();

    // A log row that is not a finite number stops the run like any other
    // figure that is not finite.
    if (ende == Schritt::Gut && !protokoll.Endlich()) {
        MeldeKeineGueltigenZahlen(Dateiname(Datei::OutputNonlinear));
        ende = Schritt::Abbruch;
        fehlschritt = ls;
    }
    // The marker files whenever the model files hold a mesh of this run.
    if (ende == Schritt::Gut || steuerung.NetzVerfeinert())
        steuerung.SchreibeAdaptionsergebnisse(verzeichnis);

    switch (ende) {
    case Schritt::Gut:
        protokoll.Erfolg();
        status.SetzeStatus(k_Erfolgreich);
        break;
    case Schritt::NichtKonvergiert:
        MeldeNichtKonvergiert();
        protokoll.Fehlerblock(fehlschritt, CNlProtokoll::Abbruch::NichtKonvergiert, ausgewertet);
        status.SetzeStatus(k_AbgebrochenAdaptiv);
        break;
    case Schritt::NichtGeloest:
        // The solve has shown its message.
        protokoll.Fehlerblock(fehlschritt, CNlProtokoll::Abbruch::NichtGeloest, ausgewertet);
        status.SetzeStatus(k_AbgebrochenAdaptiv);
        break;
    case Schritt::DualNichtGeloest:
        // The dual solve has shown its message; the load steps were not at
        // fault.
        protokoll.Fehlerblock(fehlschritt, CNlProtokoll::Abbruch::NichtGeloest, ausgewertet);
        status.SetzeStatus(k_Abgebrochen);
        break;
    case Schritt::Abbruch:
        protokoll.Fehlerblock(fehlschritt, CNlProtokoll::Abbruch::Sonstiges, ausgewertet);
        status.SetzeStatus(k_Abgebrochen);
        break;
    }
    protokoll.Schliesse();
    return ende == Schritt::Gut;
}
