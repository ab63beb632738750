/*
 * Supplies the goal value once per solution and turns squared errors into relative ones.
 * RelativerFehler fetches the value through BestimmeZielwert, which works on its first call and
 * afterwards returns at once; ZielwertVergessen resets the shared flag, so it has to run before a
 * new solution is measured.
 */
#include "Zielwert.h"

#include "Auswertung.h"
#include "Laufzustand.h"
#include "Tabellen.h"
#include "Zieleinstellungen.h"
#include "Zielgroesse.h"
#include "ZielwertGrundloesung.h"

#include <cmath>

namespace {

bool s_Bestimmt = false;

} // namespace

void ZielwertVergessen()
{
    s_Bestimmt = false;
}

void BestimmeZielwert()
{
    if (s_Bestimmt)
        return;
    // Set before the cases below, so a call that finds no value is not repeated either: it leaves
    // Zielwert as it was.
    s_Bestimmt = true;
    const Zielgroesse& z = g_Zielgroesse;
    if (ZielMitGrundloesungen()) {
        Zielwert = g_ZielwertGrundloesung;
        return;
    }
    if (z.Art == 1) {
        Zielwert = 1.0;
        return;
    }
    if (z.Art != 0)
        return;
    BerechnePunktwert(g_Positionsverzeichnis, z.x, z.y);
    const SZielpunkt ort = OrtDesZielpunkts(z.x, z.y);
    if (ort.knoten != 0) {
        const Knotenergebnissatz& r = g_Knotenergebnis[ort.knoten];
        switch (z.Groesse) {
        case 0: Zielwert = r.Sxx; break;
        case 1: Zielwert = r.Syy; break;
        case 2: Zielwert = r.Sxy; break;
        case 3: Zielwert = r.verformung[1]; break;
        case 4: Zielwert = r.verformung[2]; break;
        default: break;
        }
        return;
    }
    if (ort.element == 0)
        return;
    const int e = ort.element;
    // Local coordinates count from the element's node 1: node 1 at (2, 1) and the point (2.5,
    // 1.25) give (0.5, 0.25).
    const double lx = z.x - g_Knoten[g_Elemente[e].knoten[1]].x;
    const double ly = z.y - g_Knoten[g_Elemente[e].knoten[1]].y;
    switch (z.Groesse) {
    case 0: Zielwert = BerechneSpannungen(e, lx, ly).Sxx; break;
    case 1: Zielwert = BerechneSpannungen(e, lx, ly).Syy; break;
    case 2: Zielwert = BerechneSpannungen(e, lx, ly).Sxy; break;
    case 3: Zielwert = BerechneVerschiebungUx(e, lx, ly); break;
    case 4: Zielwert = BerechneVerschiebungUy(e, lx, ly); break;
    default: break;
    }
}

double RelativerFehler(double ee, double uSumme, double eeSumme)
{
    if (Zielorientiert && !DualerLauf) {
        BestimmeZielwert();
        // Either operand may be negative: ee = -0.02 against a goal value of 4 gives 0.005.
        return Zielwert != 0.0 ? std::fabs(ee / Zielwert) : 0.0;
    }
    const double nenner = uSumme + eeSumme;
    return nenner != 0.0 ? ee / nenner : 0.0;
}
