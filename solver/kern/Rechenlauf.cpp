#include "Rechenlauf.h"

#include "Auswertung.h"
#include "Dateinamen.h"
#include "BinaerIO.h"
#include "Grundloesungslast.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Modell.h"
#include "Namenspruefung.h"
#include "NichtlineareFormeln.h"
#include "Tabellen.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

bool PruefeVerzeichnislaenge(const std::string& verzeichnis)
{
    if (verzeichnis.size() <= MaxPositionsverzeichnis)
        return true;
    Meldung("Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + verzeichnis, "Fehler");
    return false;
}

void PruefeVerfeinerungsmarke(const std::string& verzeichnis)
{
    if (DateiVorhanden(Dateipfad(verzeichnis, Datei::Astufen))) {
        g_NetzVerfeinert = 1;
        g_VerfeinertesVerzeichnis = verzeichnis;
    }
}

namespace {

// A run allocates and frees buffers of a few megabytes for every level and
// every file (systems, profiles, file images). By default the C library
// hands such buffers back to the system when they are freed, and every new
// one then costs a page fault per 4 KB page; about a tenth of an adaptive
// run went into those. The process keeps freed memory for its next buffers
// instead; the peak stays what the largest level needs.
void BehalteFreigegebenenSpeicher()
{
#if defined(__GLIBC__)
    static const bool einmal = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        return true;
    }();
    (void)einmal;
#endif
}

} // namespace

void BeginneLauf(const std::string& verzeichnis)
{
    BehalteFreigegebenenSpeicher();
    SolverkernZuruecksetzen(Ruecksetzung::Lauf);
    g_Positionsverzeichnis = verzeichnis;
    EntferneDualeRanddateien(verzeichnis);
    if (verzeichnis != g_VerfeinertesVerzeichnis)
        g_NetzVerfeinert = 0;
}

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
    if (!PruefeNichtlineareFormeln())
        return false;
    status.SetzeStatus("Berechne Schnittgrößen ...");
    BerechneSchnittgroessen();
    MittleKnotenspannungen();
    status.SetzeStatus("Berechne FE-Lastfall ...");
    BerechneFeLastfall();
    BerechneKantenspruenge();
    // A mesh that overflowed a table, or a result that is not a finite
    // number, leaves every file as it was.
    if (g_TabellenUeberlauf || !ErgebnisseEndlich(lastfall))
        return false;
    status.SetzeStatus("Schreibe ASCII- und Binaerdateien ...");
    std::vector<std::string> nichtGeschrieben;
    const bool bericht = SchreibeOutputFem(verzeichnis, lastfall, &nichtGeschrieben) == 1;
    const bool dateien = SchreibeErgebnisse(verzeichnis, lastfall, nichtGeschrieben) == 1;
    return bericht && dateien;
}

bool RechneLinear(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                  CFortschritt* fortschritt)
{
    const std::string& verzeichnis = optionen.verzeichnis;
    if (!PruefeVerzeichnislaenge(verzeichnis)) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    if (LeseGeprueftesModell(verzeichnis, optionen.lastfall) == 0) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    g_IrrKno.LeseIrrKno(verzeichnis);
    if (g_IrrKno.Fehlerhaft()) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    const int art = optionen.elementart == 2 ? 2 : 1;
    status.SetzeStatus("Aufstellen des Gleichungssystems ...");
    if (fortschritt)
        fortschritt->SetzePosition(0);
    status.SetzeStatus("Lösen des Gleichungssystems ...");
    if (BerechneLinear(fortschritt, art) == 0) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    if (!WerteAus(verzeichnis, optionen.lastfall, status)) {
        status.SetzeStatus(k_Abgebrochen);
        return false;
    }
    status.SetzeStatus(k_Erfolgreich);
    return true;
}
