/*
 * Builds the log of a run as UTF-8 text in memory and puts it on disk in one go. Table headings,
 * rows, closing blocks and the header all pass through Text, so the file shows them in the order
 * of the calls. Zeile also keeps a flag that tells whether all numbers so far were finite.
 * Schliesse converts and writes the text once, at the latest from the destructor.
 */
#include "Protokoll.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Namenspruefung.h"
#include "Laufzustand.h"
#include "Uhr.h"

#include <cmath>


namespace {

// Reference of the percentage column where the table's own reference is 0.
constexpr double k_EinKiloNewton = 1.0;

} // namespace

CNlProtokoll::CNlProtokoll(const std::string& verzeichnis) : m_Verzeichnis(verzeichnis)
{
    m_Text.reserve(4096);
}

CNlProtokoll::~CNlProtokoll()
{
    // The result is dropped here, so a caller who needs to know whether the file was written calls
    // Schliesse beforehand.
    Schliesse();
}

void CNlProtokoll::Text(const std::string& text)
{
    // Text added after Schliesse stays in memory and does not reach the file.
    m_Text += text;
}

void CNlProtokoll::Tabellenkopf()
{
    Text("Nr.\t  ||R-P||\t\t  e [%]\t\t  ||du||\n\n");
}

void CNlProtokoll::Zeile(int i, double r, double r0, double d)
{
    double e;
    // Exact comparison: a tiny reference other than 0 is still divided by. With r0 = 0 and r =
    // 0.25 the row shows 25 %, as it does for r0 = 8 and r = 2.
    if (r0 == 0.0) {
        // Nothing to relate to: the table says what e means instead.
        if (i == 0)
            Text("||R-P||o = 0, daher e = (||R-P||/1 kN)*100\n\n");
        e = 100.0 * r / k_EinKiloNewton;
    } else {
        e = 100.0 * r / r0;
    }
    // Once false the flag stays false for the rest of the log. e is tested as well because 100 r /
    // r0 can overflow although r and r0 are finite.
    m_Endlich = m_Endlich && std::isfinite(r) && std::isfinite(e) && std::isfinite(d);
    Text(FormatiereC("  %i\t", i));
    Text(FormatiereC("  %.6lf\t\t", r));
    Text(FormatiereC("  %.6lf\t", e));
    Text(FormatiereC("  %.6lf\t", d));
    Text("\n\n");
}

void CNlProtokoll::Erfolg()
{
    Text("\n\n\nBerechnung erfolgreich beendet.\n\n\n");
}

void CNlProtokoll::Fehlerblock(int lastschritt, Abbruch grund, bool ergebnisseGespeichert)
{
    Text("\n\n*** ERROR ***\n\n");
    // There is no default: a new value of Abbruch needs its own case, or the block gives no step
    // and no reason.
    switch (grund) {
    case Abbruch::NichtKonvergiert:
        Text(FormatiereC("Die Berechnung wurde beim %i. Lastschritt abgebrochen, da die Lösung "
                         "nicht konvergiert!\n\n\n",
                         lastschritt));
        break;
    case Abbruch::NichtGeloest:
        Text(FormatiereC("Die Berechnung wurde beim %i. Lastschritt abgebrochen, da das "
                         "Gleichungssystem nicht gelöst werden konnte!\n\n\n",
                         lastschritt));
        break;
    case Abbruch::Sonstiges:
        Text(FormatiereC("Die Berechnung wurde beim %i. Lastschritt abgebrochen!\n\n\n", lastschritt));
        break;
    }
    if (ergebnisseGespeichert)
        Text("Die Ergebnisse des letzten Lastschrittes werden gespeichert. Diese sollten jedoch\n"
             "nicht weiterverwendet werden!\n\n\n");
}

bool CNlProtokoll::Schliesse()
{
    // A repeated call returns true whatever became of the file, so only the first call tells
    // whether writing succeeded.
    if (m_Geschlossen)
        return true;
    // Set before writing, so a failed attempt is not repeated by the destructor.
    m_Geschlossen = true;
    return SchreibeDateiAtomar(Dateipfad(m_Verzeichnis, Datei::OutputNonlinear), Utf8ZuCp1252(m_Text));
}

void SchreibeNichtlinearKopf(CNlProtokoll& p)
{
    // The clock is read once, so date and time belong to the same moment.
    const SOrtszeit z = Uhr().Ortszeit();
    p.Text("*** ZELPAR - Nichtlineare Berechnung *************************\n\n");
    p.Text("Projekt: " + PositionsnameAusVerzeichnis(p.Verzeichnis()) + "\n\n");
    p.Text("Pfad:    " + p.Verzeichnis() + "\n\n");
    p.Text(FormatiereC("Datum:   %d.%d.%d\t", z.tag, z.monat, z.jahr));
    p.Text(FormatiereC("%d:%d\n\n\n", z.stunde, z.minute));
    p.Text("*** Optionen *************************************************\n\n");
    // The settings are read from the run's global variables at this moment, so they must be set
    // before the header is written.
    p.Text(FormatiereC("Anzahl Lastschritte:     %i\n\n", AnzLastschritte));
    p.Text(FormatiereC("Max. Anzahl Iterationen: %i\n\n", MaxIterationen));
    p.Text(FormatiereC("Konvergenzkriterium:     ||R-P|| <= %.4lE*||R-P||o\n\n", Konvergenztoleranz));
    if (Materialgesetz == 0)
        p.Text("Materialgesetz:          St. Venant - ebener Spannungszustand\n\n\n");
    else if (Materialgesetz == 1)
        p.Text("Materialgesetz:          St. Venant - ebener Verzerrungszustand\n\n\n");
    p.Text("*** Erläuterungen ********************************************\n\n");
    p.Text("||R-P||o = L2-Norm der Ungleichgewichtskräfte in der 0.ten Iteration\n\n");
    p.Text("||R-P||  = L2-Norm der Ungleichgewichtskräfte in der i.ten Iteration\n\n");
    p.Text("||du||   = L2-Norm der Verschiebungsinkremente in der i.ten Iteration\n\n");
    p.Text("e        = (||R-P||/||R-P||o)*100\n\n\n");
    p.Text("**************************************************************\n\n\n");
}
