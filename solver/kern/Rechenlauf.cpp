#include "Rechenlauf.h"

#include "Auswertung.h"
#include "Dateinamen.h"
#include "BinaerIO.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Modell.h"

#include <chrono>

namespace {

const char* const k_Abgebrochen = "Die Berechnung wurde abgebrochen!";

} // namespace

std::string Laufzeittext(double sekunden)
{
    long s = static_cast<long>(sekunden);
    if (sekunden - static_cast<double>(s) > 0.5)
        ++s;
    if (s == 0)
        return "Die Berechnung dauerte weniger als 1 Sekunde.";
    if (s == 1)
        return "Die Berechnung dauerte\t1 Sekunde.";
    return "Die Berechnung dauerte\t" + std::to_string(s) + " Sekunden.";
}

bool WerteAus(const std::string& verzeichnis, std::int16_t lastfall, CStatusanzeige& status)
{
    status.SetzeStatus("Berechne Schnittgrößen ...");
    BerechneSchnittgroessen();
    MittleKnotenspannungen();
    status.SetzeStatus("Berechne FE-Lastfall ...");
    BerechneFeLastfall();
    BerechneKantenspruenge();
    status.SetzeStatus("Schreibe ASCII- und Binaerdateien ...");
    const bool bericht = SchreibeOutputFem(verzeichnis, lastfall) == 1;
    const bool dateien = SchreibeErgebnisse(verzeichnis, lastfall) == 1;
    return bericht && dateien;
}

void RechneLinear(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                  CFortschritt* fortschritt)
{
    const std::string& verzeichnis = optionen.verzeichnis;
    if (verzeichnis.size() > MaxPositionsverzeichnis) {
        Meldung("Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + verzeichnis);
        status.SetzeStatus(k_Abgebrochen);
        return;
    }
    if (LeseModell(verzeichnis, optionen.lastfall) == 0 || !PruefeModell()) {
        status.SetzeStatus(k_Abgebrochen);
        return;
    }
    g_IrrKno.LeseIrrKno(verzeichnis);
    if (g_IrrKno.Fehlerhaft()) {
        status.SetzeStatus(k_Abgebrochen);
        return;
    }
    const int art = optionen.elementart == 2 ? 2 : 1;
    status.SetzeStatus("Aufstellen des Gleichungssystems ...");
    if (fortschritt)
        fortschritt->SetzePosition(0);
    status.SetzeStatus("Lösen des Gleichungssystems ...");
    if (BerechneLinear(fortschritt, art) == 0) {
        status.SetzeStatus(k_Abgebrochen);
        return;
    }
    if (!WerteAus(verzeichnis, optionen.lastfall, status)) {
        status.SetzeStatus(k_Abgebrochen);
        return;
    }
    status.SetzeStatus("Berechnung wurde erfolgreich beendet.");
}

void StarteBerechnung(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                      CFortschritt* fortschritt)
{
    const auto start = std::chrono::steady_clock::now();
    RechenlaufzustandZuruecksetzen();
    status.SetzeRechtenStatus(" ");
    status.SetzeStatus("FEM-Berechnung läuft ...");
    if (DateiVorhanden(Dateipfad(optionen.verzeichnis, Datei::Astufen)))
        g_NetzVerfeinert = 1;

    const bool verweigert = optionen.hAdaption && g_NetzVerfeinert == 1;
    if (verweigert) {
        Meldung("Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!");
    } else if (!optionen.hAdaption && !optionen.nichtlinear) {
        RechneLinear(optionen, status, fortschritt);
    } else {
        // The adaptive and the nonlinear runs are not part of this program yet;
        // the dialog does not offer them.
        Meldung("Diese Berechnungsart ist in diesem Programm noch nicht enthalten.");
        status.SetzeStatus(k_Abgebrochen);
    }

    Plattform().Signalton();
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    status.SetzeRechtenStatus(Laufzeittext(t));
    if (verweigert) {
        status.SetzeStatus("");
        status.SetzeRechtenStatus("");
    }
}
