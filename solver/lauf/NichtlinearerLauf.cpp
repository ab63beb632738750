#include "Rechenlauf.h"
#include "NichtlinearerLauf.h"

#include "Adaptionseinstellungen.h"
#include "Adaptionsstufe.h"
#include "Adaptionssteuerung.h"
#include "Eingabehilfen.h"
#include "Einstellungen.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Material.h"
#include "Modell.h"
#include "NewtonRaphson.h"
#include "Nichtlinear.h"
#include "Protokoll.h"
#include "Tabellen.h"

#include <algorithm>
#include <string>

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
    if (LeseModell(optionen.verzeichnis, optionen.lastfall) == 0 || !PruefeModell())
        return false;
    g_IrrKno.LeseIrrKno(optionen.verzeichnis);
    return !g_IrrKno.Fehlerhaft();
}

// How one load step of the adaptive run ended.
enum class Schritt { Gut, NichtKonvergiert, NichtGeloest, Abbruch };

// The iteration of load step ls on the mesh of the position's files and,
// when it converged, the evaluation of its state.
Schritt RechneLastschritt(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                          CFortschritt* fortschritt, CNlProtokoll& protokoll, int ls, bool& ausgewertet)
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
    return Schritt::Gut;
}

// After a refinement: the model of the position (the new level's files)
// into the tables and the displacements the refinement gave the node
// objects (their level's results, interpolated at new nodes) into the node
// results, from which the iteration on the new mesh starts. False after a
// message when the model cannot be read or is not the new level's.
bool LeseModellNeu(Adaptionssteuerung& steuerung, const SBerechnungsoptionen& optionen)
{
    if (LeseModell(optionen.verzeichnis, optionen.lastfall) == 0)
        return false;
    const std::uint32_t stufen = steuerung.GibAnzStufen();
    if (stufen == 0 ||
        static_cast<std::uint32_t>(g_Info.AnzKnoten) != steuerung.GibStufe(stufen - 1).GibAnzKnoten()) {
        Meldung("Fehler: Die Modelldateien der Position gehören nicht zur neuen Adaptionsstufe!");
        return false;
    }
    const Knoten* kno = steuerung.GibKnoten();
    for (int j = 1; j <= g_Info.AnzKnoten; ++j)
        for (int c = 1; c <= 2; ++c)
            g_Knotenergebnis[j].verformung[c] = kno[j - 1].pp.verformung[c];
    return true;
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
    AdaptionszustandZuruecksetzen();
    AktuelleStufe = 0;
    if (!PruefeNichtlineareEinstellungen() || !PruefeVerzeichnislaenge(verzeichnis) || !LeseNetz(optionen) ||
        !PruefeMaterialgesetz()) {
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
            const Schritt s = RechneLastschritt(optionen, status, fortschritt, protokoll, ls, ausgewertet);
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
            if (LeseModell(verzeichnis, optionen.lastfall) == 0) {
                status.SetzeStatus(k_Abgebrochen);
                halte(Schritt::Abbruch);
                break;
            }
            DualeIndikatoren.assign(steuerung.GibStufe(static_cast<std::uint32_t>(k)).GibAnzElemente() + 1, 1.0);
            // Each load step's equilibrium iteration on its first level.
            if (ersteStufe) {
                ersteStufe = false;
                protokoll.Text("\nGleichgewichtsiteration neue Laststufe:\n");
                const Schritt s = RechneLastschritt(optionen, status, fortschritt, protokoll, ls, ausgewertet);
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
                if (!LeseModellNeu(steuerung, optionen)) {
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
                const Schritt s = RechneLastschritt(optionen, status, fortschritt, protokoll, ls, ausgewertet);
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
    case Schritt::Abbruch:
        protokoll.Fehlerblock(fehlschritt, CNlProtokoll::Abbruch::Sonstiges, ausgewertet);
        status.SetzeStatus(k_Abgebrochen);
        break;
    }
    protokoll.Schliesse();
    return ende == Schritt::Gut;
}
