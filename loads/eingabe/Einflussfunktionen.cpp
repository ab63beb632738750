/*
 * Turns a stress component at a point, at a node or along a section into node forces. A strain
 * formula evaluated for eight unit displacements leaves its coefficients in the shared
 * Knotenwerte, and TrageEin multiplies them by the thickness and puts them into Knotenlasten, so
 * each element has to be entered before the next one is computed. The Wende functions clear the
 * loads first, then enter the new ones, set the definition, adjust the drawing scale and write the
 * parameters. They take the element size from ElementA and ElementB, which must be set beforehand.
 * The section searches probe element centres and collect the element numbers from which a section
 * load is built.
 */
#include "Einflussfunktionen.h"

#include "BinaerIO.h"
#include "Einfluss.h"
#include "Lastfangen.h"
#include "Lasttabellen.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace last {

// Overwritten by every Berechne function. After a node or section load it holds the values of the
// last element entered, and SetzeKraftmassstab scales by those.
double Knotenwerte[9] = {};

namespace {

// Fills Knotenwerte[k] with f applied to the unit vector e(k).
void FuerEinheitsvektoren(const std::function<double(const double* d)>& f)
{
    // f is linear without a constant term, so its value for the k-th unit vector is exactly the
    // coefficient of d[k]. Slot 0 stays zero to keep the indices equal to the degrees of freedom.
    for (int k = 1; k <= 8; ++k) {
        double d[9] = {};
        d[k] = 1.0;
        Knotenwerte[k] = f(d);
    }
}

double Exx(const double* d, double a, double b, double, double y)
{
    // On the lower side (y = 0) this becomes (d3 - d1) / a, the elongation of that side over its
    // length; a and b must not be zero.
    return ((b - y) * (d[3] - d[1]) + y * (d[5] - d[7])) / (a * b);
}
double Eyy(const double* d, double a, double b, double x, double)
{
    return ((a - x) * (d[8] - d[2]) + x * (d[6] - d[4])) / (a * b);
}
double Gxy(const double* d, double a, double b, double x, double y)
{
    return ((a - x) * (d[7] - d[1]) + x * (d[5] - d[3]) + (b - y) * (d[4] - d[2]) + y * (d[6] - d[8])) / (a * b);
}

// Bounded by the table size as well as by the count, so a count larger than the table cannot lead
// to an index past its end.
bool GueltigesElement(int e) { return e >= 1 && e <= std::min(AnzElemente, MaxElemente); }

const Knotensatz& Elementecke(int e, int l)
{
    // An invalid element or node number falls back to entry 0 of Knotentabelle, so the reference
    // returned always points into the table.
    const int n = GueltigesElement(e) ? Elementtabelle[e].knoten[l] : 0;
    return Knotentabelle[n >= 1 && n <= MaxKnoten ? n : 0];
}

// The probes of the row (richtung 0) or column (1) through the centre of e,
// appended to liste (entry 0 the count).
int Sondiere(double a, double b, int e, int richtung, std::int16_t* liste)
{
    // The count is zeroed before the checks, so a refused element or size leaves an empty list.
    // The negated comparisons also refuse NaN.
    liste[0] = 0;
    if (!GueltigesElement(e) || !(a > 0.0) || !(b > 0.0))
        return 0;
    const float xc = static_cast<float>(Elementecke(e, 1).x + a / 2);
    const float yc = static_cast<float>(Elementecke(e, 1).y + b / 2);
    // With xmax = 10 and a = 2 this gives six probes at 1, 3, 5, 7, 9 and 11. The extra probe
    // keeps the last element when the quotient comes out just below a whole number: 4.9999 still
    // gives five. Clamping happens in double, before the conversion to int, and keeps the count
    // within the list.
    const double n = richtung == 0 ? std::trunc(xmax / a) : std::trunc(ymax / b);
    const int anzahl = static_cast<int>(std::clamp(n + 1.0, 0.0, double(MaxSchnittelemente)));
    int gefunden = 0;
    for (int j = 1; j <= anzahl; ++j) {
        std::int16_t el = 0;
        if (richtung == 0)
            SucheElement(el, static_cast<float>(j * a - a / 2), yc);
        else
            SucheElement(el, xc, static_cast<float>(j * b - b / 2));
        if (el > 0)
            liste[++gefunden] = el;
    }
    liste[0] = static_cast<std::int16_t>(gefunden);
    return gefunden;
}

// Node forces of element e from t times the coefficients, times faktor; added
// or assigned.
void TrageEin(int e, double faktor, bool addieren)
{
    const Elementsatz& el = Elementtabelle[e];
    for (int l = 1; l <= 4; ++l) {
        const int n = el.knoten[l];
        if (n < 1 || n > MaxKnoten)
            continue;
        Knotenlastsatz& k = Knotenlasten[n];
        // Corner l owns the coefficients 2l - 1 (horizontal) and 2l (vertical); corner 3 takes
        // numbers 5 and 6.
        const double px = el.t * Knotenwerte[2 * l - 1] * faktor;
        const double py = el.t * Knotenwerte[2 * l] * faktor;
        if (addieren) {
            k.knotenlast[1] += px;
            k.knotenlast[2] += py;
        } else {
            k.knotenlast[1] = px;
            k.knotenlast[2] = py;
        }
    }
}

void Punktwerte(int komponente, double E, double nu, double a, double b, double x, double y)
{
    // Zeroed first so that an unknown component yields no load instead of entering the
    // coefficients of the previous element again.
    std::fill(std::begin(Knotenwerte), std::end(Knotenwerte), 0.0);
    switch (komponente) {
    case 0: BerechneKnotenwerteSxx(E, nu, a, b, x, y); break;
    case 1: BerechneKnotenwerteSyy(E, nu, a, b, x, y); break;
    case 2: BerechneKnotenwerteSxy(E, nu, a, b, x, y); break;
    default: break;
    }
}

} // namespace

void BerechneKnotenwerteSxx(double E, double nu, double a, double b, double x, double y)
{
    const double c = E / (1 - nu * nu);
    FuerEinheitsvektoren([&](const double* d) { return c * (Exx(d, a, b, x, y) + nu * Eyy(d, a, b, x, y)); });
}

void BerechneKnotenwerteSyy(double E, double nu, double a, double b, double x, double y)
{
    const double c = E / (1 - nu * nu);
    FuerEinheitsvektoren([&](const double* d) { return c * (Eyy(d, a, b, x, y) + nu * Exx(d, a, b, x, y)); });
}

void BerechneKnotenwerteSxy(double E, double nu, double a, double b, double x, double y)
{
    // Equal to E / (2(1 + nu)), the factor used in the integrals: E = 30000 and nu = 0.2 give
    // 24000 / 1.92 = 12500.
    const double c = (1 - nu) * E / (2 * (1 - nu * nu));
    FuerEinheitsvektoren([&](const double* d) { return c * Gxy(d, a, b, x, y); });
}

void BerechneIntegralSxx(double E, double nu, double a, double b, double xs)
{
    const double c = E / (1 - nu * nu);
    FuerEinheitsvektoren([&](const double* d) {
        // Integrating over y from 0 to b turns both (b - y) and y into b²/2, which over a b leaves
        // b / (2a). The eyy part does not depend on y, so it is multiplied by b and only the
        // divisor a remains.
        return c * (b * (d[3] - d[1] + d[5] - d[7]) / (2 * a) + nu * ((a - xs) * (d[8] - d[2]) + xs * (d[6] - d[4])) / a);
    });
}

void BerechneIntegralSxy(double E, double nu, double a, double b, double xs)
{
    const double c = E / (2 * (1 + nu));
    FuerEinheitsvektoren([&](const double* d) {
        return c * (((a - xs) * (d[7] - d[1]) + xs * (d[5] - d[3])) / a + b * (d[4] - d[2] + d[6] - d[8]) / (2 * a));
    });
}

void BerechneIntegralSyy(double E, double nu, double a, double b, double ys)
{
    const double c = E / (1 - nu * nu);
    FuerEinheitsvektoren([&](const double* d) {
        // The same with the axes exchanged: x runs from 0 to a, the eyy part gets a / (2b), and
        // the exx part, constant in x, keeps the divisor b.
        return c * (a * (d[8] - d[2] + d[6] - d[4]) / (2 * b) + nu * ((b - ys) * (d[3] - d[1]) + ys * (d[5] - d[7])) / b);
    });
}

void BerechneIntegralSyx(double E, double nu, double a, double b, double ys)
{
    const double c = E / (2 * (1 + nu));
    FuerEinheitsvektoren([&](const double* d) {
        return c * (a * (d[5] + d[7] - d[1] - d[3]) / (2 * b) + ((b - ys) * (d[4] - d[2]) + ys * (d[6] - d[8])) / b);
    });
}

int SucheSchnittElemente(double a, double b, int e, int richtung)
{
    return Sondiere(a, b, e, richtung, SchnittElemente);
}

int SucheTeilschnitt(double a, double b, int von, int bis, int richtung)
{
    static std::int16_t liste[MaxSchnittelemente + 1];
    // The row goes into a scratch list first; TeilschnittElemente is written only once both ends
    // have been found in it.
    const int n = Sondiere(a, b, von, richtung, liste);
    int i = 0, j = 0;
    for (int p = 1; p <= n; ++p) {
        if (liste[p] == von)
            i = p;
        if (liste[p] == bis)
            j = p;
    }
    if (i == 0 || j == 0)
        return 0;
    // The ends may come in either order: in the row 4, 5, 6, 7 the call with von = 7 and bis = 5
    // gives positions 4 and 2 and the list 5, 6, 7.
    const int von_ = std::min(i, j), bis_ = std::max(i, j);
    int anzahl = 0;
    for (int p = von_; p <= bis_; ++p)
        TeilschnittElemente[++anzahl] = liste[p];
    TeilschnittElemente[0] = static_cast<std::int16_t>(anzahl);
    return anzahl;
}

int SucheErstesSchnittElement(double a, double b, float c, int richtung)
{
    const double schritt = richtung == 0 ? a : b;
    const double grenze = richtung == 0 ? xmax : ymax;
    if (!(schritt > 0.0) || !std::isfinite(c))
        return 0;
    for (int j = 1; j <= MaxSchnittelemente + 1; ++j) {
        const double p = j * schritt - schritt / 2;
        std::int16_t el = 0;
        if (richtung == 0)
            SucheElement(el, static_cast<float>(p), c);
        else
            SucheElement(el, c, static_cast<float>(p));
        if (el > 0)
            return el;
        // Tested after the probe, so the first centre beyond the edge is still tried. With a step
        // of 2 and a limit of 10 the last probe is at 11.
        if (p > grenze)
            break;
    }
    return 0;
}

void BildeKnotenInzidenz()
{
    const int anzKnoten = std::clamp(AnzKnoten, 0, MaxKnoten);
    const int anzElemente = std::clamp(AnzElemente, 0, MaxElemente);
    for (int i = 1; i <= anzKnoten; ++i)
        for (int k = 1; k <= 4; ++k)
            Info.NElem[i][k] = Info.ElemKnoNr[i][k] = 0;
    // one pass over the elements fills the same entries as a scan per node:
    // the elements arrive in ascending order
    int frei[MaxKnoten + 1] = {};
    for (int k = 1; k <= anzElemente; ++k) {
        for (int l = 1; l <= 4; ++l) {
            const int n = Elementtabelle[k].knoten[l];
            // A node has room for four elements; further ones are passed over. Unused places keep
            // the 0 from above, which WendeKnotenpunktAn takes as the end of the list.
            if (n < 1 || n > anzKnoten || frei[n] >= 4)
                continue;
            ++frei[n];
            Info.NElem[n][frei[n]] = k;
            Info.ElemKnoNr[n][frei[n]] = l;
        }
    }
}

void SetzeKraftmassstab()
{
    int m = 1;
    for (int i = 2; i <= 8; ++i)
        if (std::fabs(Knotenwerte[m]) < std::fabs(Knotenwerte[i]))
            m = i;
    const float f = 100000.0f * static_cast<float>(std::min(ElementA, ElementB));
    // The scale is f over the largest coefficient: a smaller side of 0.5 gives f = 50000, and with
    // a coefficient of 25000 the scale is 2. A zero coefficient gives infinity and a zero side
    // gives zero or NaN, which the next check rejects.
    const float massstab = std::fabs(1.0f / (static_cast<float>(Knotenwerte[m]) / f));
    // all values zero (or no usable element size): the scale stays
    if (!std::isfinite(massstab) || !(massstab > 0.0f))
        return;
    Massstaebe[MassstabEinzelkraefte] = massstab;
    Bytes b;
    CBinaerSchreiber s(b);
    // The whole scale table is written, although only the entry for single forces has changed.
    for (float w : Massstaebe)
        s.F32(w);
    SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Meml), b);  // silent when it fails
}

bool WendePunktwertAn(int e, double x, double y, int komponente)
{
    // The loads are cleared before the element is checked, so a refused number leaves an empty
    // case. The result of the clearing is handed on to SchreibeEinflussparameter, or returned
    // directly on refusal.
    const bool melden = LoescheAlleLasten();
    EingabeGeaendert = 1;
    if (!GueltigesElement(e))
        return melden;
    const Elementsatz& el = Elementtabelle[e];
    EinflussX = Elementecke(e, 1).x + x;
    EinflussY = Elementecke(e, 1).y + y;
    EinflussElement = static_cast<std::int16_t>(e);
    LokalX = x;
    LokalY = y;
    Punktwerte(komponente, el.emodul, el.nue, ElementA, ElementB, x, y);
    // Assigning is enough here: one element contributes and the case has just been cleared.
    TrageEin(e, 1.0, false);
    EinflussPunktGesetzt = 1;
    SetzeKraftmassstab();
    return SchreibeEinflussparameter(komponente, 0, 0, 0, melden);
}

bool WendeKnotenpunktAn(int k, int komponente, int* anzahl)
{
    const bool melden = LoescheAlleLasten();
    EingabeGeaendert = 1;
    if (anzahl)
        *anzahl = 0;
    if (k < 1 || k > std::min(AnzKnoten, MaxKnoten))
        return melden;
    const double a = ElementA, b = ElementB;
    BildeKnotenInzidenz();
    int q = 0;
    while (q < 4 && Info.NElem[k][q + 1] != 0)
        ++q;
    if (anzahl)
        *anzahl = q;
    // Leaves before the division by q below.
    if (q == 0)
        return melden;
    for (int i = 1; i <= q; ++i) {
        const int e = Info.NElem[k][i];
        const Elementsatz& el = Elementtabelle[e];
        const int c = Info.ElemKnoNr[k][i];
        // The corner number the node has in this element gives the local point: corner 2 is (a,
        // 0), corner 3 is (a, b). All elements at the node are taken with the same size a x b.
        const double x = (c == 2 || c == 3) ? a : 0.0;
        const double y = (c == 3 || c == 4) ? b : 0.0;
        Punktwerte(komponente, el.emodul, el.nue, a, b, x, y);
        // With four elements each one counts a quarter. The forces must be added because these
        // elements share nodes.
        TrageEin(e, 1.0 / q, true);
    }
    EinflussX = Knotentabelle[k].x;
    EinflussY = Knotentabelle[k].y;
    EinflussKnoten = static_cast<std::int16_t>(k);
    EinflussPunktGesetzt = 1;
    SetzeKraftmassstab();
    return SchreibeEinflussparameter(komponente, 0, 0, 0, melden);
}

bool WendeSchnittAn(const std::int16_t* liste, int komponente, double lokalX, double lokalY, int richtung,
                    int art, double globalX, double globalY)
{
    // a copy: the clearing below does not touch the lists, but the caller may
    // pass one of them
    std::int16_t elemente[MaxSchnittelemente + 1];
    const int n = std::clamp<int>(liste[0], 0, MaxSchnittelemente);
    std::copy(liste, liste + n + 1, elemente);
    const bool melden = LoescheAlleLasten();
    EingabeGeaendert = 1;
    const double a = ElementA, b = ElementB;
    int erstes = 0, letztes = 0;
    for (int i = 1; i <= n; ++i) {
        const int e = elemente[i];
        if (!GueltigesElement(e))
            continue;
        const Elementsatz& el = Elementtabelle[e];
        switch (komponente) {
        case 0: BerechneIntegralSxx(el.emodul, el.nue, a, b, lokalX); break;
        case 1: BerechneIntegralSxy(el.emodul, el.nue, a, b, lokalX); break;
        case 2: BerechneIntegralSyy(el.emodul, el.nue, a, b, lokalY); break;
        case 3: BerechneIntegralSyx(el.emodul, el.nue, a, b, lokalY); break;
        default: std::fill(std::begin(Knotenwerte), std::end(Knotenwerte), 0.0); break;
        }
        // Neighbours along the section share two nodes, which receive forces from both elements.
        TrageEin(e, 1.0, true);
        if (erstes == 0)
            erstes = e;
        letztes = e;
    }
    EinflussX = globalX;
    EinflussY = globalY;
    // A vertical section whose first element has its corner at x = 6 and lokalX = 0.5 lies at x =
    // 6.5, while y stays as passed in. Without a valid element both passed coordinates stay.
    if (erstes != 0) {
        if (richtung == 1)
            EinflussX = Elementecke(erstes, 1).x + lokalX;
        else
            EinflussY = Elementecke(erstes, 1).y + lokalY;
    }
    SchnittRichtung = static_cast<std::int16_t>(richtung);
    SchnittArt = static_cast<std::int16_t>(art);
    EinflussSchnittGesetzt = 1;
    SetzeKraftmassstab();
    return SchreibeEinflussparameter(komponente, 1, erstes, letztes, melden);
}

} // namespace last
