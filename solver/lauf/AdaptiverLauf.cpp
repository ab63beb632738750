/*
 * Drives the level loop of the adaptive linear run. Once the model, the goal and the start mesh
 * have been read, each pass solves one level through RechneLinear and hands it to the controller,
 * whose step tells whether another level follows. Goal-oriented passes solve the dual problem
 * first and put the user's load case back. Failures inside the loop and its normal end meet in the
 * common clean-up at the bottom, with gut telling them apart.
 */
#include "Rechenlauf.h"
#include "AdaptiverLauf.h"

#include "Adaptionseinstellungen.h"
#include "Adaptionssteuerung.h"
#include "Adaptivzustand.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Modell.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Zielgroesse.h"
#include "Zielpruefung.h"
#include "ZielwertGrundloesung.h"

bool RechneLinearAdaptiv(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                         CFortschritt* fortschritt)
{
    const std::string& verzeichnis = optionen.verzeichnis;
    AdaptivZuruecksetzen(Ruecksetzung::Lauf);
    if (!PruefeVerzeichnislaenge(verzeichnis) || LeseGeprueftesModell(verzeichnis, optionen.lastfall) == 0) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    const bool zielorientiert = g_MitFehlerschaetzung != 0;
    // The goal-oriented estimate takes precedence: with both settings on, the influence function
    // stays off.
    const bool einflussfunktion = !zielorientiert && g_Einflussfunktion != 0;
    if ((zielorientiert || einflussfunktion) && !PruefeZiel(verzeichnis)) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }

    // The refinement threshold is divided by 100 on the way in, so a setting of 50 arrives as 0.5.
    Adaptionssteuerung steuerung(verzeichnis, optionen.lastfall, static_cast<std::int32_t>(g_AdaptionsArt),
                                 MaxAstufeAusEinstellungen(g_MaxAdaptionsstufen),
                                 g_Verfeinerungsschranke / 100.0, g_ZulRelEnergiefehler,
                                 static_cast<std::int32_t>(g_Verfeinerungskriterium));
    if (!steuerung.LeseStartnetz()) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    steuerung.SetzeEinflussfunktion(einflussfunktion);
    steuerung.InitialisiereStartstufe();

    // Setting up the start level can already abort; the loop is then not entered.
    bool gut = !steuerung.Abgebrochen();
    bool weiter = gut;
    for (std::uint32_t k = 0; weiter; ++k) {
        if (k > 0)
            status.SetzeRechtenStatus("Adaptionsstufe: \t" + std::to_string(k));
        AktuelleStufe = static_cast<int>(k);
        // Sized anew for each level, with one entry more than elements because element numbers
        // start at 1.
        DualeIndikatoren.assign(steuerung.GibStufe(k).GibAnzElemente() + 1, 1.0);
        // The last permitted level keeps the dual solution with "Zeige
        // Lösung".
        const bool dualZeigen = zielorientiert && g_ZeigeLoesung != 0 &&
                                static_cast<std::int64_t>(k) + 1 >= steuerung.GibMaxAstufe();
        if (zielorientiert) {
            // The swap saves the level's load case from the tables.
            if (LeseGeprueftesModell(verzeichnis, optionen.lastfall) == 0 || !steuerung.StelleDualesProblemAuf()) {
                gut = false;
                break;
            }
            status.SetzeStatus("Löse duales Problem ...");
            bool dual = RechneLinear(optionen, status, fortschritt);
            if (dual && ZielMitGrundloesungen())
                dual = BerechneZielwert(verzeichnis, optionen.lastfall, g_Zielgroesse.Groesse, g_Zielgroesse.x,
                                        g_Zielgroesse.y);
            if (!dual) {
                steuerung.StelleBenutzerlastfallWiederHer();
                gut = false;
                break;
            }
            const bool zurueck = dualZeigen ? steuerung.StelleBenutzerlastfallWiederHer(true)
                                            : steuerung.StelleLastfallWiederHer(k);
            if (!zurueck) {
                DualerLauf = 0;
                gut = false;
                break;
            }
        }
        // With the dual solution to be shown, a primal solve here would replace its results before
        // the step below reads them.
        if (!dualZeigen && !RechneLinear(optionen, status, fortschritt)) {
            gut = false;
            break;
        }
        // False can mean a regular end or an abort, so Abgebrochen is asked separately below.
        weiter = steuerung.FuehreAdaptionsschrittAus(k);
        // DualerLauf is cleared only after the step, so it keeps its value while the dual results
        // are estimated.
        if (dualZeigen) {
            DualerLauf = 0;
            steuerung.SetzeLetzteStufeDual(!steuerung.Abgebrochen());
        }
        DualeIndikatoren.clear();
        if (steuerung.Abgebrochen()) {
            gut = false;
            break;
        }
    }
    // The breaks skip the clean-up inside the loop, so the shared state is reset here for every
    // way out of it.
    DualeIndikatoren.clear();
    DualerLauf = 0;
    AktuelleStufe = 0;

    if (gut || steuerung.NetzVerfeinert())
        steuerung.SchreibeAdaptionsergebnisse(verzeichnis);
    status.SetzeStatus(gut ? k_Erfolgreich : k_Abgebrochen);
    return gut;
}
