/*
 * Frames one computation: checks the directory, resets the state left by earlier runs, hands over
 * to one of four solvers and reports the elapsed time. The solver's return value becomes the
 * result, while a refusal leaves it false. Refused, failed and successful runs all leave through
 * the same tail.
 */
#include "Rechenlauf.h"
#include "Berechnungsstart.h"

#include "AdaptiverLauf.h"
#include "Adaptivzustand.h"
#include "Laufzustand.h"
#include "NichtlinearerLauf.h"

#include <chrono>

bool StarteBerechnung(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                      CFortschritt* fortschritt)
{
    // A steady clock keeps changes of the system time out of the measured duration, which also
    // covers the checks below.
    const auto start = std::chrono::steady_clock::now();
    status.SetzeRechtenStatus(" ");
    status.SetzeStatus("FEM-Berechnung läuft ...");
    bool erfolgreich = false;
    if (!PruefeVerzeichnislaenge(optionen.verzeichnis)) {
        status.SetzeStatus(k_Abgebrochen);
    } else {
        BeginneLauf(optionen.verzeichnis);
        AdaptivZuruecksetzen(Ruecksetzung::Lauf);
        PruefeVerfeinerungsmarke(optionen.verzeichnis);
        // The evaluation follows the kind of run chosen.
        GeometrischNichtlinear = optionen.nichtlinear ? 1 : 0;
        // The marker blocks adaptive runs only; with hAdaption off, the same refined mesh is still
        // computed, linearly or nonlinearly.
        if (optionen.hAdaption && g_NetzVerfeinert == 1) {
            // Nothing is computed; the run ends as every other refused run.
            Meldung("Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!");
            status.SetzeStatus(k_Abgebrochen);
        } else if (optionen.hAdaption && !optionen.nichtlinear) {
            erfolgreich = RechneLinearAdaptiv(optionen, status, fortschritt);
        } else if (!optionen.hAdaption && !optionen.nichtlinear) {
            erfolgreich = RechneLinear(optionen, status, fortschritt);
        } else if (!optionen.hAdaption) {
            erfolgreich = RechneNichtlinear(optionen, status, fortschritt);
        } else {
            erfolgreich = RechneNichtlinearAdaptiv(optionen, status, fortschritt);
        }
    }

    // Reached on refusal too, so the right status line is filled in every case.
    Plattform().Signalton();
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    status.SetzeRechtenStatus(Laufzeittext(t));
    return erfolgreich;
}
