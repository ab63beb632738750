/*
 * Sums the work of the user's loads on the dual displacements, and clears or writes the load
 * tables of a load case. BerechneZielwert first fills g_Knotenergebnis from the dual result file,
 * reads the saved loads into local vectors so that the load tables stay untouched, forms nodal
 * displacements with and without the kernel, and then adds node, edge and area loads to one sum.
 * SetzeLastfallNull works on the load tables instead and ends in SchreibeLastdateien. Nodes and
 * elements are numbered from 1 throughout.
 */
#include "ZielwertGrundloesung.h"

#include "Auswertung.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Grundloesungen.h"
#include "Plattform.h"
#include "Tabellen.h"

#include <cmath>
#include <vector>

double g_ZielwertGrundloesung = 0.0;

namespace {

// Guards every access by corner number: an element with a corner outside 1..AnzKnoten is passed
// over by the callers.
bool Gueltig(const Elementsatz& el)
{
    for (int m = 1; m <= 4; ++m)
        if (el.knoten[m] < 1 || el.knoten[m] > g_Info.AnzKnoten)
            return false;
    return true;
}

} // namespace

bool LeseKnotenergebnisse(const std::string& verzeichnis, std::int16_t lastfall)
{
    Bytes b;
    // The size is compared before anything is decoded, so a short file cannot leave a mixture of
    // old and new results in the table.
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Knoten3LF, lastfall), b) ||
        b.size() < static_cast<std::size_t>(g_Info.AnzKnoten) * Knotenergebnissatz::Groesse)
        return false;
    LeseSaetze(b, g_Knotenergebnis, g_Info.AnzKnoten);
    return true;
}

bool SchreibeLastdateien(const std::string& verzeichnis, std::int16_t lastfall)
{
    const std::vector<SDateiinhalt> dateien = {
        {Dateipfad(verzeichnis, Datei::Knoten2LF, lastfall), SaetzeAlsBytes(g_Knotenlast, g_Info.AnzKnoten)},
        {Dateipfad(verzeichnis, Datei::Elemente2LF, lastfall), SaetzeAlsBytes(g_Elementlast, g_Info.AnzElemente)}};
    // A negative result means success; otherwise it is the index of the file that failed, 0 for
    // the node loads and 1 for the element loads.
    const int fehler = SchreibeDateienAtomar(dateien);
    if (fehler < 0)
        return true;
    const std::string& pfad = dateien[static_cast<std::size_t>(fehler)].pfad;
    // Only the part after the last slash is shown. Without a slash, npos + 1 wraps to 0 and the
    // whole path appears.
    Meldung(FormatiereC("Fehler: Datei: \"%s\" kann nicht gespeichert werden!",
                        pfad.substr(pfad.find_last_of('/') + 1).c_str()));
    return false;
}

bool SetzeLastfallNull(const std::string& verzeichnis, std::int16_t lastfall)
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        Elementsatz& el = g_Elemente[e];
        if (!Gueltig(el))
            continue;
        for (int m = 1; m <= 4; ++m) {
            // A node shared by several elements is cleared repeatedly, which does no harm; a node
            // that belongs to no valid element keeps its values.
            Knotenlastsatz& l = g_Knotenlast[el.knoten[m]];
            l.knotenlast[1] = l.knotenlast[2] = 0.0;
            l.verformung[1] = l.verformung[2] = 0.0;
        }
        Elementlastsatz& l = g_Elementlast[e];
        l.flaechenlast[1] = l.flaechenlast[2] = 0.0;
        for (int s = 1; s <= 4; ++s)
            l.kantenlast[s][1] = l.kantenlast[s][2] = 0.0;
    }
    return SchreibeLastdateien(verzeichnis, lastfall);
}

bool BerechneZielwert(const std::string& verzeichnis, std::int16_t lastfall, std::int32_t groesse, double x0,
                      double y0)
{
    const SGrundloesungsziel z = GrundloesungszielAus(groesse);
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;

    // The dual finite-element displacements h and the copies of the user's
    // loads.
    if (!LeseKnotenergebnisse(verzeichnis, lastfall)) {
        Meldung(FormatiereC("Fehler: Die Ergebnisse des dualen Problems (Datei: \"%s\") fehlen oder sind "
                            "unvollständig!",
                            Dateiname(Datei::Knoten3LF, lastfall).c_str()));
        return false;
    }
    std::vector<Knotenlastsatz> knotenlast(static_cast<std::size_t>(nk) + 1);
    std::vector<Elementlastsatz> elementlast(static_cast<std::size_t>(ne) + 1);
    Bytes b;
    // Both files pass through the same buffer, so the order of the terms matters: the node records
    // are decoded before the element file replaces the bytes.
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::OrgKnoten2LF, lastfall), b) ||
        LeseSaetze(b, knotenlast.data(), nk) < nk || !LeseDatei(Dateipfad(verzeichnis, Datei::OrgElemente2LF, lastfall), b) ||
        LeseSaetze(b, elementlast.data(), ne) < ne) {
        Meldung("Fehler: Die Sicherung des Lastfalls fehlt oder ist unvollständig!\n"
                "Der Zielwert kann nicht berechnet werden.");
        return false;
    }

    std::vector<double> hx(static_cast<std::size_t>(nk) + 1), hy(hx.size()), gx(hx.size()), gy(hx.size());
    // The search has to come before Punktknoten is read, since the node at the goal point is taken
    // from there.
    SucheElement(x0, y0);
    const int amPunkt = Punktknoten;
    for (int n = 1; n <= nk; ++n) {
        hx[n] = g_Knotenergebnis[n].verformung[1];
        hy[n] = g_Knotenergebnis[n].verformung[2];
        // The kernel is not evaluated at its own source point. Only gx and gy become 0 there; hx
        // and hy keep the node's value for the edge and area sums. Without a valid kernel, g is
        // simply h.
        if (n == amPunkt || !z.gueltig) {
            gx[n] = n == amPunkt ? 0.0 : hx[n];
            gy[n] = n == amPunkt ? 0.0 : hy[n];
            continue;
        }
        gx[n] = hx[n] + Verschiebungskern(z, 1, x0, y0, g_Knoten[n].x, g_Knoten[n].y);
        gy[n] = hy[n] + Verschiebungskern(z, 2, x0, y0, g_Knoten[n].x, g_Knoten[n].y);
    }

    double J = 0.0;
    for (int n = 1; n <= nk; ++n) {
        const double px = knotenlast[n].knotenlast[1], py = knotenlast[n].knotenlast[2];
        // Unloaded components are left out rather than multiplied: 0 times an infinite kernel
        // value would be NaN and spoil the whole sum.
        if (px != 0.0)
            J += px * gx[n];
        if (py != 0.0)
            J += py * gy[n];
    }
    // End nodes of sides 1 to 4, row 0 unused. Sides 3 and 4 start at nodes 4 and 1, the same
    // direction in which punkt runs along them.
    static const int k_Ende[5][2] = {{0, 0}, {1, 2}, {2, 3}, {4, 3}, {1, 4}};
    for (int e = 1; e <= ne; ++e) {
        const Elementsatz& el = g_Elemente[e];
        const Elementlastsatz& last = elementlast[e];
        if (!Gueltig(el))
            continue;
        const Knotensatz* k[5] = {nullptr, &g_Knoten[el.knoten[1]], &g_Knoten[el.knoten[2]], &g_Knoten[el.knoten[3]],
                                  &g_Knoten[el.knoten[4]]};
        const double a = std::fabs(k[2]->x - k[1]->x);
        const double bh = std::fabs(k[3]->y - k[2]->y);
        // Maps xi from 0 to 1 onto side s in the direction of growing x or y: side 2 from (3, 1)
        // with bh = 2 and xi = 0.25 gives (3, 1.5).
        auto punkt = [&](int s, double xi, double& x, double& y) {
            switch (s) {
            case 1: x = k[1]->x + xi * a; y = k[1]->y; break;
            case 2: x = k[2]->x; y = k[2]->y + xi * bh; break;
            case 3: x = k[4]->x + xi * a; y = k[4]->y; break;
            default: x = k[1]->x; y = k[1]->y + xi * bh; break;
            }
        };
        for (int s = 1; s <= 4; ++s) {
            const double tx = last.kantenlast[s][1], ty = last.kantenlast[s][2];
            if (tx == 0.0 && ty == 0.0)
                continue;
            const double L = s == 1 || s == 3 ? a : bh;
            if (z.gueltig)
                for (int q = 1; q <= 4; ++q) {
                    double x, y;
                    punkt(s, BerechneGausspunkt4(q, 1.0), x, y);
                    // The point is requested for unit length because punkt scales it, whereas the
                    // weight is requested for L and so already carries the side length.
                    J += BerechneGaussgewicht4(q, L) *
                         (tx * Verschiebungskern(z, 1, x0, y0, x, y) + ty * Verschiebungskern(z, 2, x0, y0, x, y));
                }
            const int A = el.knoten[k_Ende[s][0]], B = el.knoten[k_Ende[s][1]];
            // Exact because h is linear along a side: L = 2, tx = 3 and end values 0.1 and 0.3
            // give 2 / 2 * 3 * 0.4 = 1.2.
            J += L / 2.0 * (tx * (hx[A] + hx[B]) + ty * (hy[A] + hy[B]));
        }
        const double px = last.flaechenlast[1], py = last.flaechenlast[2];
        if (px == 0.0 && py == 0.0)
            continue;
        // All four sides contribute, including those shared with a neighbour, because the integral
        // over this element's area is replaced by one around its whole boundary.
        if (z.gueltig)
            for (int s = 1; s <= 4; ++s) {
                const double L = s == 1 || s == 3 ? a : bh;
                for (int q = 1; q <= 4; ++q) {
                    double x, y;
                    punkt(s, BerechneGausspunkt4(q, 1.0), x, y);
                    J += BerechneGaussgewicht4(q, L) * Flaechenlastintegrand(z, x0, y0, x, y, s, px, py);
                }
            }
        double sx = 0.0, sy = 0.0;
        for (int m = 1; m <= 4; ++m) {
            sx += hx[el.knoten[m]];
            sy += hy[el.knoten[m]];
        }
        // Area times the mean of the corner values: a = 2, bh = 1, px = 4 and a corner sum of 0.2
        // give 2 / 4 * 4 * 0.2 = 0.4.
        J += a * bh / 4.0 * (px * sx + py * sy);
    }
    // One test at the end is enough, since an infinite or NaN term stays non-finite through all
    // later additions. The global value is assigned only after it.
    if (!std::isfinite(J)) {
        Meldung(FormatiereC("Der Zielwert aus den Grundlösungen ist keine gültige Zahl:\nder Zielpunkt (%.4f, %.4f) "
                            "liegt an einer belasteten Stelle der Scheibe.",
                            x0, y0));
        return false;
    }
    g_ZielwertGrundloesung = J;
    return true;
}
