/*
 * Keeps the picked influence definition in globals, clears the loads that would compete with it
 * and writes the definition record. LoescheAlleLasten works on the load tables first, then drops
 * the two set flags and ends in SchreibeEinflussparameter with -1 for both component and kind. The
 * writer takes the point and the section direction from the globals, so these must be set before
 * it is called.
 */
#include "Einfluss.h"

#include "Einflussfunktionen.h"

#include "BinaerIO.h"
#include "Eingabehilfen.h"
#include "Lasttabellen.h"
#include "Plattform.h"
#include "Speichern.h"

#include <algorithm>
#include <filesystem>

namespace last {

std::int16_t EinflussPunktGesetzt = 0;
std::int16_t EinflussSchnittGesetzt = 0;
double EinflussX = 0.0, EinflussY = 0.0;
double ElementA = 0.0, ElementB = 0.0;
double LokalX = 0.0, LokalY = 0.0;
std::int16_t EinflussElement = 0;
std::int16_t EinflussKnoten = 0;
std::int16_t SchnittArt = 0;
std::int16_t SchnittRichtung = 0;
std::int16_t SchnittElemente[MaxSchnittelemente + 1] = {};
std::int16_t TeilschnittElemente[MaxSchnittelemente + 1] = {};

// Touches memory only; an EINFLUSSPARAMETER already on disk stays as it is.
void EinflussZuruecksetzen()
{
    EinflussPunktGesetzt = EinflussSchnittGesetzt = 0;
    EinflussX = EinflussY = ElementA = ElementB = LokalX = LokalY = 0.0;
    EinflussElement = EinflussKnoten = SchnittArt = SchnittRichtung = 0;
    std::fill(std::begin(SchnittElemente), std::end(SchnittElemente), 0);
    std::fill(std::begin(TeilschnittElemente), std::end(TeilschnittElemente), 0);
    std::fill(std::begin(Knotenwerte), std::end(Knotenwerte), 0.0);
}

namespace {

// An element or node number out of range falls back to entry 0, so the reference is valid even for
// a broken table; k itself is not checked and must be a corner number.
const Knotensatz& Ecke(int element, int k)
{
    const int e = element >= 1 && element <= MaxElemente ? element : 0;
    const int n = Elementtabelle[e].knoten[k];
    return Knotentabelle[n >= 1 && n <= MaxKnoten ? n : 0];
}

} // namespace

bool LoescheAlleLasten()
{
    const int anz = std::clamp(AnzElemente, 0, MaxElemente);
    for (int i = 1; i <= anz; ++i) {
        for (int l = 1; l <= 4; ++l) {
            // Neighbouring elements share corners, so a node may be cleared several times, which
            // does no harm. A node that is no element's corner keeps its values.
            const int n = Elementtabelle[i].knoten[l];
            if (n >= 1 && n <= MaxKnoten) {
                Knotenlastsatz& k = Knotenlasten[n];
                k.knotenlast[1] = k.knotenlast[2] = 0.0;
                k.verformung[1] = k.verformung[2] = 0.0;
            }
            Elementlasten[i].kantenlast[l][1] = Elementlasten[i].kantenlast[l][2] = 0.0;
        }
        Elementlasten[i].flaechenlast[1] = Elementlasten[i].flaechenlast[2] = 0.0;
    }
    Lastfallkopf.gx = Lastfallkopf.gy = 0.0;
    Lastfallkopf.GleichlastVorhanden = 0;
    // the file goes with the input only while it is not a stored case 1's
    // that the input is not (the store as case 1 removes it then)
    const std::string gleichlast = Positionspfad(Datei::Gleichlast);
    std::error_code fehler;
    // A file that does not exist is no error. A failed removal is reported but does not change the
    // return value.
    if (!ErsetztLastfallEins() && std::filesystem::is_regular_file(gleichlast, fehler) &&
        !std::filesystem::remove(gleichlast, fehler))
        Meldung(FormatiereC("Die Datei %s kann nicht gelöscht werden.", gleichlast.c_str()), "Fehler");
    EinflussPunktGesetzt = 0;
    EinflussSchnittGesetzt = 0;
    return SchreibeEinflussparameter(-1, -1, 0, 0);
}

bool SchreibeEinflussparameter(std::int32_t komponente, std::int32_t art, std::int32_t erstes,
                               std::int32_t letztes, bool melden)
{
    Einflussparameter p;
    p.Art = art;
    p.Groesse = komponente;
    p.x = EinflussX;
    p.y = EinflussY;
    // A horizontal section runs from corner 1 of the first element to corner 2 of the last, at the
    // height EinflussY. With those corners at x = 2 and x = 5 the record gets xStart 2 and xEnde
    // 5. A vertical one ends at corner 4 of the last element instead.
    if (erstes > 0 && letztes > 0) {
        if (SchnittRichtung == 1) {
            p.xStart = p.xEnde = EinflussX;
            p.yStart = Ecke(erstes, 1).y;
            p.yEnde = Ecke(letztes, 4).y;
        } else {
            p.xStart = Ecke(erstes, 1).x;
            p.xEnde = Ecke(letztes, 2).x;
            p.yStart = p.yEnde = EinflussY;
        }
    }
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, p);
    if (!SchreibeDateiAtomar(Positionspfad(Datei::Einflussparameter), b)) {
        if (melden)
            Meldung("Fehler: Datei: \"EINFLUSSPARAMETER\" kann nicht gespeichert werden!");
        return false;
    }
    return true;
}

} // namespace last
