/*
 * Loads a position and one load case into the global tables and refuses data the analysis cannot
 * compute. LeseModell takes the counts from PARAMETER first, since they set how many records of
 * each later file are read and checked. PruefeModell then works on the filled tables alone and
 * tests node references, shape and material of each element. LeseGeprueftesModell joins the two in
 * this order. Each refusal shows one message and ends the work at the first error found.
 */
#include "Modell.h"

#include "Modellpruefung.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Tabellen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One number of a record that must be finite, with the name the message
// gives it.
struct SFeld {
    // Just a pointer, so the name must outlive the check; the callers below pass string literals.
    const char* name;
    double wert;
};

// Checks records 1..anzahl of a table; false after a message naming the
// file, the record and the field.
template <typename Satz, typename Felder>
bool AllesEndlich(const Satz* tabelle, int anzahl, const std::string& datei, Felder felder)
{
    // Records count from 1, as in the tables, so the number in the message is the node or element
    // number. With a count of 0 the check passes.
    for (int i = 1; i <= anzahl; ++i) {
        // The callback returns its array by value; the range-based for keeps that temporary alive
        // until the loop over the fields ends.
        for (const SFeld& f : felder(tabelle[i])) {
            if (!std::isfinite(f.wert)) {
                Meldung(FormatiereC("Die Datei %s ist beschädigt: Satz %d enthält im Feld \"%s\" "
                                    "keine gültige Zahl.",
                                    datei.c_str(), i, f.name));
                return false;
            }
        }
    }
    return true;
}

bool KnotenGueltig(int anzahl)
{
    const std::string datei = Dateiname(Datei::Knoten1);
    if (!AllesEndlich(g_Knoten, anzahl, datei, [](const Knotensatz& k) {
            return std::array<SFeld, 2>{{{"x", k.x}, {"y", k.y}}};
        }))
        return false;
    // Component 1 is the x-direction and 2 the y-direction; index 0 of rb is not tested.
    for (int i = 1; i <= anzahl; ++i) {
        for (int c = 1; c <= 2; ++c) {
            const int rb = g_Knoten[i].rb[c];
            if (rb != 0 && rb != 1) {
                Meldung(FormatiereC("Die Datei %s ist beschädigt: Satz %d hat die Lagerkennung %d "
                                    "in %s-Richtung (zulässig sind 0 und 1).",
                                    datei.c_str(), i, rb, c == 1 ? "x" : "y"));
                return false;
            }
        }
    }
    return true;
}

// The material values the mesh dialog accepts, within the bounds of a
// stiffness the run can compute with (PruefeMaterial).
bool MaterialGueltig(int e, const Elementsatz& el)
{
    const std::string fehler = PruefeMaterial(e, el.emodul, el.nue, el.t);
    if (fehler.empty())
        return true;
    Meldung(fehler);
    return false;
}

} // namespace

std::int16_t LeseModell(const std::string& verzeichnis, std::int16_t lastfall)
{
    Bytes datei;
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Parameter), datei)) {
        Meldung("Ihr angegebener Datenpfad existiert nicht!");
        return 0;
    }
    // A file too short for the whole record is refused here, before LeseSatz takes the counts from
    // it.
    if (datei.size() < Parametersatz::Groesse) {
        Meldung("Die Datei PARAMETER ist beschädigt: sie enthält keine Knoten- und "
                "Elementanzahl.");
        return 0;
    }
    Parametersatz parameter;
    CBinaerLeser leser(datei);
    LeseSatz(leser, parameter);
    // Stops the build if the two pairs of limits drift apart, so that a count accepted for the
    // model also fits the limits of the tables.
    static_assert(MaxKnoten == MaxModellknoten && MaxElemente == MaxModellelemente);
    // The counts are tested while they are still in the local record. Refused counts therefore
    // never reach g_Info, and the previous ones stay in force.
    if (const std::string fehler = PruefeModellzahlen(parameter.AnzKnoten, parameter.AnzElemente);
        !fehler.empty()) {
        Meldung(fehler);
        return 0;
    }
    // From here on the global tables change. A later return of 0 does not restore them, so they
    // can then hold the new counts with records of an earlier model, and the caller must not
    // compute with them.
    g_Info.AnzKnoten = parameter.AnzKnoten;
    g_Info.AnzElemente = parameter.AnzElemente;
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;

    // The stiffness matrices of ELEMENTE1, the equivalent nodal forces of
    // ELEMENTE2LF, the reactions of KNOTEN2LF and the spring forces of FEDER1
    // are recomputed by every run and not checked; every other number is read
    // or written back into the result files.
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Knoten1), datei))
        LeseSaetze(datei, g_Knoten, nk);
    // The check also runs when KNOTEN1 was missing or short, because the records left from before
    // are then part of the model. The other tables below are handled in the same way.
    if (!KnotenGueltig(nk))
        return 0;
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Elemente1), datei))
        LeseSaetze(datei, g_Elemente, ne);
    if (!AllesEndlich(g_Elemente, ne, Dateiname(Datei::Elemente1), [](const Elementsatz& e) {
            return std::array<SFeld, 3>{{{"E-Modul", e.emodul}, {"Querdehnzahl", e.nue}, {"Dicke", e.t}}};
        }))
        return 0;
    // Besides PARAMETER this is the one file that must exist: its absence is how a load case
    // number that was never entered is recognised.
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Elemente2LF, lastfall), datei)) {
        Meldung("Ihr angegebener Lastfall existiert nicht!");
        return 0;
    }
    LeseSaetze(datei, g_Elementlast, ne);
    if (!AllesEndlich(g_Elementlast, ne, Dateiname(Datei::Elemente2LF, lastfall), [](const Elementlastsatz& l) {
            return std::array<SFeld, 10>{{{"px", l.flaechenlast[1]},
                                          {"py", l.flaechenlast[2]},
                                          {"tx Seite 1", l.kantenlast[1][1]},
                                          {"ty Seite 1", l.kantenlast[1][2]},
                                          {"tx Seite 2", l.kantenlast[2][1]},
                                          {"ty Seite 2", l.kantenlast[2][2]},
                                          {"tx Seite 3", l.kantenlast[3][1]},
                                          {"ty Seite 3", l.kantenlast[3][2]},
                                          {"tx Seite 4", l.kantenlast[4][1]},
                                          {"ty Seite 4", l.kantenlast[4][2]}}};
        }))
        return 0;
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Knoten2LF, lastfall), datei))
        LeseSaetze(datei, g_Knotenlast, nk);
    // The entries with index 0 are tested although they are unused, since they are carried into
    // the result files. The reactions lagerkraft[1] and lagerkraft[2] are left out because the run
    // computes them anew.
    if (!AllesEndlich(g_Knotenlast, nk, Dateiname(Datei::Knoten2LF, lastfall), [](const Knotenlastsatz& l) {
            return std::array<SFeld, 7>{{{"eingeprägte Verschiebung u", l.verformung[1]},
                                         {"eingeprägte Verschiebung v", l.verformung[2]},
                                         {"Knotenlast Px", l.knotenlast[1]},
                                         {"Knotenlast Py", l.knotenlast[2]},
                                         {"unbenutzt (Verschiebung)", l.verformung[0]},
                                         {"unbenutzt (Knotenlast)", l.knotenlast[0]},
                                         {"unbenutzt (Lagerkraft)", l.lagerkraft[0]}}};
        }))
        return 0;
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Feder1), datei))
        LeseSaetze(datei, g_Federn, nk);
    // Values 4 and 5 are the spring forces, which each run recomputes, so a number there that is
    // not finite does not refuse the model.
    if (!AllesEndlich(g_Federn, nk, Dateiname(Datei::Feder1), [](const Federsatz& f) {
            return std::array<SFeld, 4>{{{"cx", f.wert[1]},
                                         {"cy", f.wert[2]},
                                         {"unbenutzt (Wert 0)", f.wert[0]},
                                         {"unbenutzt (Wert 3)", f.wert[3]}}};
        }))
        return 0;
    return 1;
}

bool PruefeModell()
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        const Elementsatz& el = g_Elemente[e];
        for (int k = 1; k <= 4; ++k) {
            // Has to come before the corner lookup below, which uses these numbers as indices into
            // g_Knoten.
            if (const std::string fehler = PruefeElementknoten(e, el.knoten[k], g_Info.AnzKnoten);
                !fehler.empty()) {
                Meldung(fehler);
                return false;
            }
        }
        const Knotensatz& k1 = g_Knoten[el.knoten[1]];
        const Knotensatz& k2 = g_Knoten[el.knoten[2]];
        const Knotensatz& k3 = g_Knoten[el.knoten[3]];
        const Knotensatz& k4 = g_Knoten[el.knoten[4]];
        // The width is taken from side 1 and the height from side 2. This fixes the node order as
        // well: for corners (0,0), (0,1), (1,1), (1,0), which run clockwise, a is 0 and the
        // element is refused. Starting at another corner also makes a or b zero or negative.
        const double a = k2.x - k1.x;
        const double b = k3.y - k2.y;
        // Sides 1 and 3 horizontal, 2 and 4 vertical: together with a > 0 and
        // b > 0 the four corners are those of an axis-parallel rectangle.
        const double toleranz = LageToleranz * std::min(a, b);
        // With a = 2 and b = 0.5 the tolerance is 1e-6 * 0.5 = 5e-7, so a corner 1e-7 off its line
        // passes and one 1e-6 off does not. The signs of a and b are tested first because a
        // negative length would give a negative tolerance. A coordinate that is not a number makes
        // a comparison false and so refuses the element.
        const bool rechteck = a > 0.0 && b > 0.0 && std::fabs(k2.y - k1.y) <= toleranz &&
                              std::fabs(k3.x - k2.x) <= toleranz &&
                              std::fabs(k4.y - k3.y) <= toleranz &&
                              std::fabs(k1.x - k4.x) <= toleranz;
        if (!rechteck) {
            Meldung(FormatiereC("Das Modell ist fehlerhaft: Element %d ist kein Rechteck mit "
                                "positiver Breite und Höhe,\ndessen Knoten links unten beginnend "
                                "gegen den Uhrzeigersinn laufen.",
                                e));
            return false;
        }
        if (!MaterialGueltig(e, el))
            return false;
    }
    return true;
}

std::int16_t LeseGeprueftesModell(const std::string& verzeichnis, std::int16_t lastfall)
{
    // The short circuit matters: PruefeModell must see only tables that LeseModell has accepted,
    // and a second message after a failed read is avoided.
    if (LeseModell(verzeichnis, lastfall) != 1 || !PruefeModell())
        return 0;
    return 1;
}
