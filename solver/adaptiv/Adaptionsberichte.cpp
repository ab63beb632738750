// The run report Ausgabe<k>.txt and the marker files ADAPTIONSPARAMETER and
// ASTUFEN of an adaptive run.

#include "Adaptionssaetze.h"
#include "Zielgroesse.h"
#include "Adaptionseinstellungen.h"
#include "Adaptionssteuerung.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Laufzustand.h"
#include "Plattform.h"

#include <cmath>

// Builds the whole report as one string and writes it in a single call at the end: first the run's
// settings, then one table row per level of Stufen, then the details of the last level. It returns
// nothing, so a caller learns of a failed write only through the Meldung.
void Adaptionssteuerung::SchreibeAusgabe()
{
    // Has to run before the header is put together, because the header prints AnzBaumstufen.
    ZaehleBaumstufen();
    std::string t;
    t += FormatiereC("MAX_ASTUFE:                   %3u\n", static_cast<unsigned>(MAX_ASTUFE));
    t += FormatiereC("AdaptionsArt:                 %3i\n", AdaptionsArt);
    t += FormatiereC("Verfeinerungskriterium:       %3i\n", Verfeinerungskriterium);
    t += FormatiereC("VSchranke:                    %3lf\n", VSchranke);
    t += FormatiereC("zul_rel_Fehler:               %3lf\n", zul_rel_Fehler);
    t += "Pfad:                         " + Pfad + "\n";
    t += FormatiereC("Lastfall:                     %3u\n", static_cast<unsigned>(Lastfall));
    t += FormatiereC("Anzahl Knoten:                %3u\n", AnzKnoten);
    t += FormatiereC("Anzahl Elemente (Startnetz):  %3u\n", AnzElemente);
    t += FormatiereC("Anzahl Adaptionsstufen:       %3u\n", AnzStufen);
    t += FormatiereC("Anzahl Stufen im Elementbaum: %3u\n\n", AnzBaumstufen);
    t += "Adapionsstufen - Übersicht\n";
    t += "--------------------------\n\n";

    // The kind of adaption picks the table layout. A value outside 0 to 3 gets no table, but the
    // header above and the last level's details below are still written.
    if (AdaptionsArt >= 0 && AdaptionsArt <= 2) {
        t += " Nr. |      ||u||E²    |      ||e||E²    |  e % E  | AnzKnoten | AnzElemente | AnzFHG "
             "|  omega  |  mittl. ||e||E² | Std-Abw. ||e||E² |      MaxEta²  \n";
        t += std::string(150, '-') + "\n";
        for (std::uint32_t q = 0; q < AnzStufen; ++q) {
            const Adaptionsstufe& s = *Stufen[q];
            // Widths and order here must stay in step with the heading and the argument list. The
            // relative error is held as a square, so the root comes before the percentage: 0.0025
            // gives 0.05 and prints as 5.000.
            t += FormatiereC(" %3u | %15.7E | %15.7E | %7.3lf |   %5u   |  %5u      |  %5u | %7.3lf | "
                             "%15.7E |  %15.7E | %15.7E\n",
                             q, s.GibUENorm(), s.GibEeENorm(), 100.0 * std::sqrt(s.GibRelEFehler()),
                             s.GibAnzKnoten(), s.GibAnzElemente(), s.GibAnzFHG(), s.GibOmega(),
                             s.GibMittelwert(), s.GibStandardabweichung(), s.GibMaxEta());
        }
    } else if (AdaptionsArt == 3) {
        // Kind 3 also reports the L2 norms and the L2 error, and leaves out the mean and standard
        // deviation columns.
        t += " Nr. |      ||u||E²    |      ||u||L2²   |      ||e||E²    |      ||e||L2²   |  e % E  "
             "|  e % L2 | AnzKnoten | AnzElemente | AnzFHG | omega  |      MaxEta²  \n";
        t += std::string(160, '-') + "\n";
        for (std::uint32_t q = 0; q < AnzStufen; ++q) {
            const Adaptionsstufe& s = *Stufen[q];
            t += FormatiereC(" %3u | %15.7E | %15.7E | %15.7E | %15.7E | %7.3lf | %7.3lf |   %5u   |  "
                             "%5u  | %5u  | %7.3lf | %15.7E\n",
                             q, s.GibUENorm(), s.GibUL2Norm(), s.GibEeENorm(), s.GibEeL2Norm(),
                             100.0 * std::sqrt(s.GibRelEFehler()),
                             100.0 * std::sqrt(s.GibRelL2Fehler()), s.GibAnzKnoten(),
                             s.GibAnzElemente(), s.GibAnzFHG(), s.GibOmega(), s.GibMaxEta());
        }
    }
    // Without a level, AnzStufen - 1 would not be a valid index into Stufen.
    if (AnzStufen > 0) {
        t += "\n\n";
        Stufen[AnzStufen - 1]->SchreibeStufenInfo(t, AnzStufen - 1);
    }

    // The file number is the index of the last level, matching the "Nr." column: three levels give
    // 2. The cast comes before the subtraction, so no levels give -1 and not a wrapped unsigned
    // value.
    const std::string pfad = Dateipfad(Pfad, Datei::Ausgabe, static_cast<int>(AnzStufen) - 1);
    // The text is converted as a whole only here, so everything appended above must be UTF-8.
    if (!SchreibeDateiAtomar(pfad, Utf8ZuCp1252(t)))
        Meldung("Fehler: Datei \"Ausgabe.txt\" kann nicht erstellt werden!");
}

// Writes two files into the given folder, which need not be Pfad. They are independent: if the
// first fails, a message is issued and the second is still attempted.
void Adaptionssteuerung::SchreibeAdaptionsergebnisse(const std::string& verzeichnis)
{
    {
        Adaptionsparametersatz p;
        p.MAX_ASTUFE = MAX_ASTUFE;
        // ASTUFEN gets no count of its own, so this field records how many level records were
        // written there.
        p.AnzStufen = static_cast<std::int32_t>(AnzStufen);
        p.AdaptionsArt = AdaptionsArt;
        p.Verfeinerungskriterium = Verfeinerungskriterium;
        p.VSchranke = VSchranke;
        p.zul_rel_Fehler = zul_rel_Fehler;
        p.Lastfall = Lastfall;
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, p);
        if (!SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::Adaptionsparameter), b))
            Meldung("Fehler: Datei: \"ADAPTIONSPARAMETER\" kann nicht gespeichert werden!");
    }

    // The records are collected back to back in level order and written once; with no levels the
    // file is still written, but empty.
    Bytes b;
    CBinaerSchreiber s(b);
    for (std::uint32_t q = 0; q < AnzStufen; ++q) {
        const Adaptionsstufe& stufe = *Stufen[q];
        Stufensatz r;
        r.u_ENorm = stufe.GibUENorm();
        r.ee_ENorm = stufe.GibEeENorm();
        // Only runs without a goal take the root. A stored 0.0025 becomes 0.25 percent in a
        // goal-oriented run and 5 percent otherwise.
        r.eProzent = Zielorientiert ? 100.0 * stufe.GibRelEFehler()
                                    : 100.0 * std::sqrt(stufe.GibRelEFehler());
        r.AnzKnoten = stufe.GibAnzKnoten();
        r.AnzElemente = stufe.GibAnzElemente();
        r.AnzFHG = stufe.GibAnzFHG();
        r.omega = stufe.GibOmega();
        // The goal of a goal-oriented run is the definition it read at its
        // start; "mit Grundlösungen" held for it only for a point value.
        if (Zielorientiert) {
            // Every record of the run repeats the same goal; without one, these fields keep the
            // defaults of Stufensatz.
            r.Groesse = g_Zielgroesse.Groesse;
            r.xZiel = g_Zielgroesse.x;
            r.yZiel = g_Zielgroesse.y;
        }
        r.Zielorientiert = Zielorientiert;
        r.MitGrundloesungen = Zielorientiert ? (ZielMitGrundloesungen() ? 1 : 0) : MitGrundloesungen;
        // The last level's figures are those of the dual problem when it
        // kept the dual solution.
        if (q + 1 == AnzStufen && m_LetzteStufeDual)
            r.u_ENorm = r.ee_ENorm = r.eProzent = r.AnzKnoten = r.AnzElemente = r.AnzFHG = r.omega = 0.0;
        // Must follow the zeroing above, which leaves the goal and both flags of the last record
        // intact.
        SchreibeSatz(s, r);
    }
    if (!SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::Astufen), b))
        Meldung("Fehler: Datei: \"ASTUFEN\" kann nicht gespeichert werden!");
}
