/*
 * Tests a goal step by step and stops at the first failure. The mesh must already be in the
 * tables, since the trial load is sized by g_Info.AnzKnoten. The goal and the hanging nodes read
 * here stay in g_Zielgroesse and g_IrrKno afterwards, while the trial load is discarded.
 */
#include "Zielpruefung.h"

#include "Grundloesungslast.h"
#include "IrrKnoten.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Zieleinstellungen.h"
#include "Zielgroesse.h"

#include <vector>

const char* const k_GrundloesungenNichtlinear =
    "Bei geometrisch nichtlinearer Berechnung kann nicht mit Grundlösungen gerechnet werden!\n"
    "Bitte schalten Sie \"mit Grundlösungen\" unter \"Zielgröße definieren...\" aus.";

bool PruefeZiel(const std::string& verzeichnis, Grundloesungsziel grundloesungen)
{
    ZielgroesseZuruecksetzen();
    if (g_Zielgroesse.LeseEinflussparameter(verzeichnis) == -1) {
        Meldung("Es wurde keine Einflussfunktion definiert oder die Datei 'EINFLUSSPARAMETER' kann nicht "
                "geöffnet werden!");
        return false;
    }
    // With Pruefen the same goal passes here and meets the singularity test at the end instead.
    if (grundloesungen == Grundloesungsziel::Verweigern && ZielMitGrundloesungen()) {
        Meldung(k_GrundloesungenNichtlinear);
        return false;
    }
    g_IrrKno.LeseIrrKno(verzeichnis);
    if (g_IrrKno.Fehlerhaft())
        return false;
    // The dual load on the start mesh, into scratch node objects: the point
    // must lie in the plate, the cut must be followed to its end.
    std::vector<Knoten> probe(static_cast<std::size_t>(g_Info.AnzKnoten) + 1);
    // Building on a copy keeps changes to the goal object's own members out of g_Zielgroesse;
    // probe has one extra entry because node numbers start at 1.
    Zielgroesse z = g_Zielgroesse;
    if (!z.BerechneDualeLast(probe.data()))
        return false;
    if (ZielMitGrundloesungen() && GrundloesungSingulaer(g_Zielgroesse.x, g_Zielgroesse.y)) {
        Meldung("Mit Grundlösungen darf der Zielpunkt nicht auf dem Rand der Scheibe oder an einem "
                "gelagerten Knoten liegen!");
        return false;
    }
    return true;
}
