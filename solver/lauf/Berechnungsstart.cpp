#include "Berechnungsstart.h"

#include "AdaptiverLauf.h"
#include "Laufzustand.h"

#include <chrono>

namespace {

const char* const k_Abgebrochen = "Die Berechnung wurde abgebrochen!";

} // namespace

bool StarteBerechnung(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                      CFortschritt* fortschritt)
{
    const auto start = std::chrono::steady_clock::now();
    status.SetzeRechtenStatus(" ");
    status.SetzeStatus("FEM-Berechnung läuft ...");
    bool erfolgreich = false;
    bool verweigert = false;
    if (!PruefeVerzeichnislaenge(optionen.verzeichnis)) {
        status.SetzeStatus(k_Abgebrochen);
    } else {
        BeginneLauf(optionen.verzeichnis);
        PruefeVerfeinerungsmarke(optionen.verzeichnis);
        verweigert = optionen.hAdaption && g_NetzVerfeinert == 1;
        if (verweigert) {
            Meldung("Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!");
        } else if (optionen.hAdaption && !optionen.nichtlinear) {
            erfolgreich = RechneLinearAdaptiv(optionen, status, fortschritt);
        } else if (!optionen.hAdaption && !optionen.nichtlinear) {
            erfolgreich = RechneLinear(optionen, status, fortschritt);
        } else {
            // The nonlinear runs are not part of this program yet; the
            // dialog does not offer them.
            Meldung("Diese Berechnungsart ist in diesem Programm noch nicht enthalten.");
            status.SetzeStatus(k_Abgebrochen);
        }
    }

    Plattform().Signalton();
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    status.SetzeRechtenStatus(Laufzeittext(t));
    if (verweigert) {
        status.SetzeStatus("");
        status.SetzeRechtenStatus("");
    }
    return erfolgreich;
}
