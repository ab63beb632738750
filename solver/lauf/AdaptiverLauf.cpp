#include "AdaptiverLauf.h"

#include "Adaptionseinstellungen.h"
#include "Adaptionssteuerung.h"
#include "Laufzustand.h"
#include "Modell.h"

namespace {

const char* const k_Abgebrochen = "Die Berechnung wurde abgebrochen!";
const char* const k_Erfolgreich = "Berechnung wurde erfolgreich beendet.";

} // namespace

bool RechneLinearAdaptiv(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                         CFortschritt* fortschritt)
{
    const std::string& verzeichnis = optionen.verzeichnis;
    AdaptionszustandZuruecksetzen();
    AktuelleStufe = 0;
    if (!PruefeVerzeichnislaenge(verzeichnis) || LeseModell(verzeichnis, optionen.lastfall) == 0) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }

    Adaptionssteuerung steuerung(verzeichnis, optionen.lastfall, static_cast<std::int32_t>(g_AdaptionsArt),
                                 MaxAstufeAusEinstellungen(g_MaxAdaptionsstufen),
                                 g_Verfeinerungsschranke / 100.0, g_ZulRelEnergiefehler,
                                 static_cast<std::int32_t>(g_Verfeinerungskriterium));
    if (!steuerung.LeseStartnetz()) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    steuerung.InitialisiereStartstufe();

    bool gut = true;
    bool weiter = true;
    for (std::uint32_t k = 0; weiter; ++k) {
        if (k > 0)
            status.SetzeRechtenStatus("Adaptionsstufe: \t" + std::to_string(k));
        AktuelleStufe = static_cast<int>(k);
        // The linear run reads the level's model files itself.
        DualeIndikatoren.assign(steuerung.GibStufe(k).GibAnzElemente() + 1, 1.0);
        if (!RechneLinear(optionen, status, fortschritt)) {
            gut = false;
            break;
        }
        weiter = steuerung.FuehreAdaptionsschrittAus(k);
        DualeIndikatoren.clear();
        if (steuerung.Abgebrochen()) {
            gut = false;
            break;
        }
    }
    DualeIndikatoren.clear();
    AktuelleStufe = 0;

    if (gut || steuerung.NetzVerfeinert())
        steuerung.SchreibeAdaptionsergebnisse(verzeichnis);
    status.SetzeStatus(gut ? k_Erfolgreich : k_Abgebrochen);
    return gut;
}
