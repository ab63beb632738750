// Displacements and stresses at a point of an element, and the evaluation of
// a solved position at a point given in global coordinates.
#include "Auswertung.h"

#include "Dateinamen.h"
#include "NichtlineareFormeln.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <limits>

// Number of the node hit by the last SucheElement call, 0 when the point lay on no node.
std::int32_t Punktknoten = 0;
// Result of SucheElement: above 0 the element holding the point, -1 for a point on a node, 0 for a
// point found nowhere. The five values below are renewed only in the first case, so check this
// number before reading them.
std::int32_t Punktelement = 0;
double PunktUx = 0.0, PunktUy = 0.0, PunktSxx = 0.0, PunktSyy = 0.0, PunktSxy = 0.0;

namespace {

struct Verzerrung {
    double exx, eyy, gxy;
};

// Derivatives of the bilinear displacement field, with x and y measured from the element's first
// node. Odd places of d are x displacements, even ones y displacements. exx varies only with y and
// eyy only with x, while gxy varies with both.
Verzerrung Verzerrungen(int e, double x, double y)
{
    const double a = BerechneKantenlaenge(1, e);
    const double b = BerechneKantenlaenge(2, e);
    double d[9];
    for (int k = 1; k <= 8; ++k)
        d[k] = SetzeKnotenwerte(e, k);
    const double ab = a * b;
    Verzerrung v;
    v.exx = (-(b - y) * d[1] + (b - y) * d[3] + y * d[5] - y * d[7]) / ab;
    v.eyy = (-(a - x) * d[2] - x * d[4] + x * d[6] + (a - x) * d[8]) / ab;
    v.gxy = (-(a - x) * d[1] - x * d[3] + x * d[5] + (a - x) * d[7] - (b - y) * d[2] + (b - y) * d[4] +
             y * d[6] - y * d[8]) /
            ab;
    return v;
}

// Weights each corner by the area of the rectangle opposite to it: at x = a, y = b only the third
// node remains, with weight ab / ab = 1; at the centre each corner counts 1/4. versatz 0 picks the
// x displacements, 1 the y displacements.
double Interpoliere(int e, double x, double y, int versatz)
{
    const double a = BerechneKantenlaenge(1, e);
    const double b = BerechneKantenlaenge(2, e);
    return ((a - x) * (b - y) * SetzeKnotenwerte(e, 1 + versatz) + x * (b - y) * SetzeKnotenwerte(e, 3 + versatz) +
            x * y * SetzeKnotenwerte(e, 5 + versatz) + (a - x) * y * SetzeKnotenwerte(e, 7 + versatz)) /
           (a * b);
}

} // namespace

// Reads one of the eight nodal displacements and changes no table. k runs through the nodes in
// pairs: k = 5 gives node (5 + 1) / 2 = 3 and direction 1, k = 6 gives 7 / 2 = 3 in integers and
// direction 2. Any k outside 1..8 gives 0 after a message.
double SetzeKnotenwerte(int e, int k)
{
    if (k < 1 || k > 8) {
        Meldung("Fehler bei Setzeknotenwerte!");
        return 0.0;
    }
    const int knoten = g_Elemente[e].knoten[(k + 1) / 2];
    return g_Knotenergebnis[knoten].verformung[k % 2 == 1 ? 1 : 2];
}

double BerechneVerschiebungUx(int e, double x, double y)
{
    return Interpoliere(e, x, y, 0);
}

double BerechneVerschiebungUy(int e, double x, double y)
{
    return Interpoliere(e, x, y, 1);
}

SSpannung BerechneSpannungen(int e, double x, double y)
{
    if (DeformierterZustand()) {
        const auto& nl = g_NichtlineareFormeln;
        if (!nl.Vollstaendig()) {
            // NaN marks all three stresses as not available; a zero would pass for a real result.
            const double nan = std::numeric_limits<double>::quiet_NaN();
            return {nan, nan, nan};
        }
        return {nl.SpannungNl("Sxx", e, x, y), nl.SpannungNl("Syy", e, x, y), nl.SpannungNl("Sxy", e, x, y)};
    }
    const Elementsatz& el = g_Elemente[e];
    const Verzerrung v = Verzerrungen(e, x, y);
    // Plane stress law. With emodul = 15 and nue = 0.25, d is 15 / 0.9375 = 16 and the shear
    // factor 15 / 2.5 = 6, so exx = 0.5 alone gives Sxx = 8 and Syy = 2.
    const double d = el.emodul / (1.0 - el.nue * el.nue);
    return {d * (v.exx + el.nue * v.eyy), d * (v.eyy + el.nue * v.exx),
            el.emodul / (2.0 * (1.0 + el.nue)) * v.gxy};
}

double BerechneSpannungSxx(int e, double x, double y)
{
    return BerechneSpannungen(e, x, y).Sxx;
}

double BerechneSpannungSyy(int e, double x, double y)
{
    return BerechneSpannungen(e, x, y).Syy;
}

double BerechneSpannungSxy(int e, double x, double y)
{
    return BerechneSpannungen(e, x, y).Sxy;
}

// Nodes are tried before elements because the element bounds include their edges, so a corner
// point would otherwise be given to an element. On an edge shared by two elements the lower
// element number wins.
std::int32_t SucheElement(double x, double y)
{
    Punktknoten = 0;
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        if (g_Knoten[i].x - 1e-8 <= x && x <= g_Knoten[i].x + 1e-8 && g_Knoten[i].y - 1e-8 <= y &&
            y <= g_Knoten[i].y + 1e-8) {
            Punktknoten = i;
            return -1;
        }
    }
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        const Elementsatz& el = g_Elemente[e];
        bool gueltig = true;
        // Node numbers are checked first, since they index g_Knoten in the bounds test below.
        for (int k = 1; k <= 4; ++k)
            gueltig = gueltig && el.knoten[k] >= 1 && el.knoten[k] <= g_Info.AnzKnoten;
        if (!gueltig)
            continue;
        // Nodes 1 and 3 bound x, nodes 1 and 4 bound y, which presumes a rectangle parallel to the
        // axes.
        if (g_Knoten[el.knoten[1]].x <= x && x <= g_Knoten[el.knoten[3]].x &&
            g_Knoten[el.knoten[1]].y <= y && y <= g_Knoten[el.knoten[4]].y)
            return e;
    }
    return 0;
}

void BerechnePunktwert(const std::string& verzeichnis, double x, double y)
{
    Bytes datei;
    // The counts must be in place before the tables are read, as they are passed to each
    // LeseSaetze call.
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Parameter), datei) && datei.size() >= Parametersatz::Groesse) {
        Parametersatz p;
        CBinaerLeser l(datei);
        LeseSatz(l, p);
        // Counts beyond the tables are not taken over.
        if (p.AnzKnoten >= 0 && p.AnzKnoten <= MaxKnoten && p.AnzElemente >= 0 && p.AnzElemente <= MaxElemente) {
            g_Info.AnzKnoten = p.AnzKnoten;
            g_Info.AnzElemente = p.AnzElemente;
        }
    }
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Knoten1), datei))
        LeseSaetze(datei, g_Knoten, g_Info.AnzKnoten);
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Knoten3LF, 1), datei))
        LeseSaetze(datei, g_Knotenergebnis, g_Info.AnzKnoten);
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Elemente1), datei))
        LeseSaetze(datei, g_Elemente, g_Info.AnzElemente);

    Punktelement = SucheElement(x, y);
    if (Punktelement > 0) {
        const int e = Punktelement;
        // The element functions expect distances from node 1: with that node at (2, 1), the point
        // (2.5, 1.25) becomes (0.5, 0.25).
        const double dx = x - g_Knoten[g_Elemente[e].knoten[1]].x;
        const double dy = y - g_Knoten[g_Elemente[e].knoten[1]].y;
        PunktUx = BerechneVerschiebungUx(e, dx, dy);
        PunktUy = BerechneVerschiebungUy(e, dx, dy);
        const SSpannung sp = BerechneSpannungen(e, dx, dy);
        PunktSxx = sp.Sxx;
        PunktSyy = sp.Syy;
        PunktSxy = sp.Sxy;
    }
}
