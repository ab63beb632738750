/*
 * Turns a goal quantity, either a value at a point or an integral along a cut, into the node loads
 * of a dual problem. BerechneDualeLast clears the loads and branches on Art; the branch finds the
 * contributing elements in the global tables, lets a formula fill DualeLast for each and adds it
 * to the nodes through AddiereElementlast. DualeLast is a buffer shared by all elements, so it
 * must be added before the next formula runs. Separately, SucheZielelemente and
 * AktualisiereZielelemente follow the elements around the point through the refinement tree.
 */
#include "Zielgroesse.h"

#include "Dateinamen.h"
#include "Dualformeln.h"
#include "Eingabehilfen.h"
#include "Laufzustand.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

Zielgroesse g_Zielgroesse;

namespace {

bool KnotenGueltig(int n)
{
    // The same number indexes the table g_Knoten and the node objects, so it has to respect both
    // limits. The test n >= 1 comes first because a negative n would turn into a huge unsigned
    // value.
    return n >= 1 && n <= g_Info.AnzKnoten && static_cast<std::uint32_t>(n) <= MaxKnotenobjekte;
}

bool ElementGueltig(int e)
{
    // The range is tested before g_Elemente is read. Callers may then use all four corners without
    // testing them again.
    if (e < 1 || e > g_Info.AnzElemente)
        return false;
    for (int k = 1; k <= 4; ++k)
        if (!KnotenGueltig(g_Elemente[e].knoten[k]))
            return false;
    return true;
}

// Corner coordinates of an element of the tables.
struct SRechteck {
    // Two x and two y values suffice because the elements are axis-parallel rectangles with corner
    // 1 at the lower left and corners running anticlockwise. Corners (1,1), (4,1), (4,3), (1,3)
    // give a = 3 and b = 2.
    double x1, y1, x2, y4;
    double a() const { return x2 - x1; }
    double b() const { return y4 - y1; }
};

SRechteck Rechteck(int e)
{
    const Elementsatz& el = g_Elemente[e];
    return {g_Knoten[el.knoten[1]].x, g_Knoten[el.knoten[1]].y, g_Knoten[el.knoten[2]].x,
            g_Knoten[el.knoten[4]].y};
}

// Strains of unit pattern i (1..8) of a rectangle a x b at local (x, y).
struct SVerzerrung {
    double exx, eyy, gxy;
};

// Derivatives of the bilinear displacement field when only degree of freedom i is 1; odd i are the
// x displacements and even i the y displacements of corners 1 to 4. For a = 2, b = 1, i = 3 at y =
// 0, exx is 1 / 2: a unit displacement spread over length 2.
SVerzerrung Einheitsverzerrung(int i, double a, double b, double x, double y)
{
    double d[9] = {};
    d[i] = 1.0;
    const double ab = a * b;
    return {(-(b - y) * d[1] + (b - y) * d[3] + y * d[5] - y * d[7]) / ab,
            (-(a - x) * d[2] - x * d[4] + x * d[6] + (a - x) * d[8]) / ab,
            (-(a - x) * d[1] - x * d[3] + x * d[5] + (a - x) * d[7] - (b - y) * d[2] + (b - y) * d[4] + y * d[6] -
             y * d[8]) /
                ab};
}

enum class Komponente { Sxx, Syy, Sxy };

double Spannung(Komponente k, double E, double nu, const SVerzerrung& v)
{
    // Plane-stress stiffness, which requires nu different from 1. The shear component uses the
    // shear modulus E / (2 (1 + nu)) instead.
    const double c = E / (1.0 - nu * nu);
    switch (k) {
    case Komponente::Sxx: return c * (v.exx + nu * v.eyy);
    case Komponente::Syy: return c * (v.eyy + nu * v.exx);
    default: return E / (2.0 * (1.0 + nu)) * v.gxy;
    }
}

void Muster(int i, double q[9])
{
    std::fill(q, q + 9, 0.0);
    q[i] = 1.0;
}

// The forms of a stress component for the eight unit patterns. In a dual
// problem, the dual formula (point value or cut integral) "name" at the
// local point (x, y), linearised about the deformed state; else the
// plane-stress law of the pattern's strains at the local point (xm, ym),
// times laenge (1 for a point value; for a cut integral the element's length
// along the cut, (xm, ym) the middle of the cut).
using Dualformel = double (*)(std::string_view, int, double, double, const double*);

void Spannungsformen(double (&last)[9], Dualformel dual, const char* name, Komponente k, double E, double nu,
                     double a, double b, double x, double y, double laenge, double xm, double ym, int element)
{
    // Because the forms are linear, their values for the eight unit patterns are the entries of
    // the load vector. They go to places 1 to 8; place 0 is left alone.
    for (int i = 1; i <= 8; ++i) {
        if (DualesProblem) {
            double q[9];
            Muster(i, q);
            last[i] = dual(name, element, x, y, q);
        } else {
            last[i] = laenge * Spannung(k, E, nu, Einheitsverzerrung(i, a, b, xm, ym));
        }
    }
}

// The forms of the displacement in direction r (0: ux, 1: uy) at the local
// point (x, y): the bilinear shape functions at the node's entry of that
// direction, 0 at the other.
void Verschiebungsformen(double (&last)[9], int r, double a, double b, double x, double y)
{
    // The four functions sum to 1 and each is 1 at its own corner. For a = 4, b = 2 at (1, 1) they
    // are 0.375, 0.125, 0.125 and 0.375.
    const double N[5] = {0.0, (a - x) * (b - y) / (a * b), x * (b - y) / (a * b), x * y / (a * b),
                         (a - x) * y / (a * b)};
    for (int m = 1; m <= 4; ++m) {
        last[2 * m - 1] = r == 0 ? N[m] : 0.0;
        last[2 * m] = r == 0 ? 0.0 : N[m];
    }
}

// Compares with the diagonal corners 1 and 3 of the node objects, not of the tables. The bounds
// are inclusive on both sides, so a point on a common edge or corner belongs to every element
// touching it.
bool Enthaelt(const Element& e, const Knoten* knoten, double x, double y)
{
    const int n1 = e.Geo.knoten[1];
    const int n3 = e.Geo.knoten[3];
    if (n1 < 1 || n3 < 1 || static_cast<std::uint32_t>(n1) > MaxKnotenobjekte ||
        static_cast<std::uint32_t>(n3) > MaxKnotenobjekte)
        return false;
    const Knotensatz& k1 = knoten[n1 - 1].Geo;
    const Knotensatz& k3 = knoten[n3 - 1].Geo;
    return k1.x <= x && x <= k3.x && k1.y <= y && y <= k3.y;
}

const char* const k_Abbruch = "\nDie Berechnung wird abgebrochen.";

} // namespace

double BildeBetrag(double x)
{
    return std::fabs(x);
}

// Finds the element by the sum of the angles under which its sides are seen from the point: a full
// turn inside, zero outside. A corner hit returns the first such element at once; otherwise the
// loop runs on and the last match wins, which decides for a point on a common side. The result is
// 0 when nothing matches.
void LiegtImNetz(std::int16_t& element, double x, double y)
{
    element = 0;
    const double pi = 4.0 * std::atan(1.0);
    for (int q = 1; q <= g_Info.AnzElemente; ++q) {
        if (!ElementGueltig(q))
            continue;
        double dx[6], dy[6];
        for (int k = 1; k <= 4; ++k) {
            const Knotensatz& K = g_Knoten[g_Elemente[q].knoten[k]];
            dx[k] = K.x - x;
            dy[k] = K.y - y;
        }
        // Repeats corner 1 so that side 4 closes the outline.
        dx[5] = dx[1];
        dy[5] = dy[1];
        bool ecke = false;
        // Besides recognising corners, this keeps the distances away from zero, by which the
        // cosine below is divided.
        for (int k = 1; k <= 5 && !ecke; ++k)
            ecke = std::sqrt(dx[k] * dx[k] + dy[k] * dy[k]) < 0.001;
        if (ecke) {
            element = static_cast<std::int16_t>(q);
            return;
        }
        double summe = 0.0;
        for (int k = 1; k <= 4; ++k) {
            const double punkt = dx[k] * dx[k + 1] + dy[k] * dy[k + 1];
            const double c = punkt / (std::sqrt(dx[k] * dx[k] + dy[k] * dy[k]) *
                                      std::sqrt(dx[k + 1] * dx[k + 1] + dy[k + 1] * dy[k + 1]));
            const double kreuz = dx[k] * dy[k + 1] - dx[k + 1] * dy[k];
            // Cosine -1 means the two corners lie in opposite directions, so the point is on this
            // side. The side is seen under pi and the other three together add another pi, so the
            // point counts as inside.
            if (std::fabs(c + 1.0) < 1e-10) {
                summe += pi;  // on side k
            } else if (std::fabs(c - 1.0) > 1e-10) {
                double phi;
                // A right angle is handled apart because the formula below divides by c * c.
                if (punkt == 0.0)
                    phi = pi / 2.0;
                else {
                    // The arctangent yields the acute angle only, so a negative cosine needs the
                    // supplement. For c = -0.5 it gives atan(sqrt(3)) = 60 degrees, corrected to
                    // 120.
                    phi = std::atan(std::sqrt((1.0 - c * c) / (c * c)));
                    if (c < 0.0)
                        phi = pi - phi;
                }
                // The sign of the cross product gives the sense of rotation; for a point outside,
                // the signed angles cancel.
                summe += kreuz > 0.0 ? phi : -phi;
            }
        }
        // The absolute value accepts corners listed in either sense of rotation.
        if (std::fabs(std::fabs(summe) - 2.0 * pi) < 0.05)
            element = static_cast<std::int16_t>(q);
    }
}

int LiegtImNetz(double x, double y)
{
    std::int16_t e = 0;
    LiegtImNetz(e, x, y);
    return e;
}

SZielpunkt OrtDesZielpunkts(double x, double y)
{
    SZielpunkt o;
    o.element = LiegtImNetz(x, y);
    if (o.element == 0)
        return o;
    // A node is reported only if its coordinates equal the point's exactly, which is stricter than
    // the 0.001 corner tolerance of the search above.
    for (int m = 1; m <= 4; ++m) {
        const int n = g_Elemente[o.element].knoten[m];
        if (g_Knoten[n].x == x && g_Knoten[n].y == y)
            o.knoten = n;
    }
    return o;
}

Zielgroesse::Zielgroesse() = default;

Zielgroesse::~Zielgroesse()
{
    Leere();
}

void Zielgroesse::Leere()
{
    std::fill(std::begin(DualeLast), std::end(DualeLast), 0.0);
    // Neither 0 nor 1, so BerechneDualeLast builds no load until a goal has been read. The node
    // and element pointers are not owned and are merely forgotten.
    Art = -1;
    x = y = 0.0;
    Groesse = 0;
    AnzZielknoten = 0;
    AnzZielelemente = 0;
    std::fill(std::begin(Zielknoten), std::end(Zielknoten), nullptr);
    KnotenAmPunkt = nullptr;
    std::fill(std::begin(Zielelemente), std::end(Zielelemente), nullptr);
    KnotenNrAmPunkt = 0;
    xStart = xEnde = yStart = yEnde = 0.0;
}

void ZielgroesseZuruecksetzen()
{
    g_Zielgroesse = Zielgroesse();
}

std::int32_t Zielgroesse::LeseEinflussparameter(const std::string& verzeichnis)
{
    Einflussparameter p;
    Bytes b;
    // A missing or too short file leaves p as constructed, and the checks below then judge those
    // values like any others.
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Einflussparameter), b) && b.size() >= Einflussparameter::Laenge) {
        CBinaerLeser l(b);
        LeseSatz(l, p);
    }
    const bool endlich = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.xStart) &&
                         std::isfinite(p.xEnde) && std::isfinite(p.yStart) && std::isfinite(p.yEnde);
    // A point value knows five components, 0 to 4, a cut four, 0 to 3. Anything else, or a
    // non-finite coordinate even of the kind not in use, yields Art -1; the remaining fields are
    // copied all the same.
    const bool brauchbar = endlich && ((p.Art == 0 && p.Groesse >= 0 && p.Groesse <= 4) ||
                                       (p.Art == 1 && p.Groesse >= 0 && p.Groesse <= 3));
    Art = brauchbar ? p.Art : -1;
    x = p.x;
    y = p.y;
    Groesse = p.Groesse;
    xStart = p.xStart;
    xEnde = p.xEnde;
    yStart = p.yStart;
    yEnde = p.yEnde;
    return Art;
}

Einflussparameter Zielgroesse::Definition() const
{
    Einflussparameter p;
    p.Art = Art;
    p.x = x;
    p.y = y;
    p.Groesse = Groesse;
    p.xStart = xStart;
    p.xEnde = xEnde;
    p.yStart = yStart;
    p.yEnde = yEnde;
    return p;
}

// Enters an element and sorts its corners: a node exactly at the goal point goes to KnotenAmPunkt,
// the others into Zielknoten. Nothing is entered once the element list is full.
void Zielgroesse::HaengeZielelementAn(Element* element, Knoten* knoten)
{
    if (AnzZielelemente >= MaxZielelemente)
        return;
    Zielelemente[AnzZielelemente++] = element;
    for (int m = 1; m <= 4; ++m) {
        const int n = element->Geo.knoten[m];
        if (n < 1 || static_cast<std::uint32_t>(n) > MaxKnotenobjekte)
            continue;
        Knoten* k = &knoten[n - 1];
        if (k->Geo.x == x && k->Geo.y == y) {
            KnotenAmPunkt = k;
            continue;
        }
        // Neighbouring target elements share corners, so the filled part of the list is searched
        // to enter each node once.
        if (std::find(Zielknoten, Zielknoten + AnzZielknoten, k) == Zielknoten + AnzZielknoten &&
            AnzZielknoten < MaxZielknoten)
            Zielknoten[AnzZielknoten++] = k;
    }
}

void Zielgroesse::SucheZielelemente(Knoten* knoten, Element* const* startelemente, std::uint32_t anzahl)
{
    // Starts from empty lists, so it can be called again for another mesh. It only collects
    // elements; no loads are computed here.
    AnzZielelemente = 0;
    AnzZielknoten = 0;
    KnotenAmPunkt = nullptr;
    for (std::uint32_t i = 0; i < anzahl; ++i)
        if (startelemente[i] && Enthaelt(*startelemente[i], knoten, x, y))
            HaengeZielelementAn(startelemente[i], knoten);
}

bool Zielgroesse::AktualisiereZielelemente(Knoten* knoten)
{
    // The old loads are cleared through the stored pointers before the lists are rebuilt, because
    // afterwards nothing here would lead back to those nodes.
    for (int i = 0; i < AnzZielknoten; ++i)
        Zielknoten[i]->lc.knotenlast[1] = Zielknoten[i]->lc.knotenlast[2] = 0.0;
    if (KnotenAmPunkt)
        KnotenAmPunkt->lc.knotenlast[1] = KnotenAmPunkt->lc.knotenlast[2] = 0.0;
    AnzZielknoten = 0;
    KnotenAmPunkt = nullptr;
    // HaengeZielelementAn writes into Zielelemente, so the old list has to be copied before it is
    // read and refilled.
    Element* alt[MaxZielelemente];
    const int anzAlt = AnzZielelemente;
    std::copy(Zielelemente, Zielelemente + anzAlt, alt);
    AnzZielelemente = 0;
    for (int i = 0; i < anzAlt; ++i) {
        // Goes down one generation only, so it has to run after each refinement. A son is kept if
        // it contains the point; an element without sons stays as it is.
        if (alt[i]->GibAnzSoehne() > 0) {
            for (int q = 0; q < alt[i]->GibAnzSoehne(); ++q)
                if (Element* sohn = alt[i]->GibSohn(q); sohn && Enthaelt(*sohn, knoten, x, y))
                    HaengeZielelementAn(sohn, knoten);
        } else {
            HaengeZielelementAn(alt[i], knoten);
        }
    }
    // The load is built from the global tables, not from the lists just renewed, so the tables
    // must already describe the refined mesh.
    return BerechneDualeLast(knoten);
}

// Adds DualeLast times thickness and factor to the corner nodes. Element numbers index the table
// from 1, node objects start at 0. The sum matters because a node receives a share from each
// contributing element around it.
void Zielgroesse::AddiereElementlast(int element, Knoten* knoten, double faktor)
{
    const Elementsatz& el = g_Elemente[element];
    for (int m = 1; m <= 4; ++m) {
        Knotenlastsatz& lc = knoten[el.knoten[m] - 1].lc;
        lc.knotenlast[1] += el.t * DualeLast[2 * m - 1] * faktor;
        lc.knotenlast[2] += el.t * DualeLast[2 * m] * faktor;
    }
}

bool Zielgroesse::BerechneDualeLast(Knoten* knoten)
{
    // The node loads of the nodes of the mesh's elements to 0.
    auto loesche = [&] {
        for (int e = 1; e <= g_Info.AnzElemente; ++e) {
            if (!ElementGueltig(e))
                continue;
            for (int m = 1; m <= 4; ++m) {
                Knotenlastsatz& lc = knoten[g_Elemente[e].knoten[m] - 1].lc;
                lc.knotenlast[1] = lc.knotenlast[2] = 0.0;
            }
        }
    };
    // The branches below only add to the loads, so what an earlier call left must go first. With
    // an unknown Art the loads stay zero and the result is true.
    loesche();
    bool gut = true;
    if (Art == 0)
        gut = DualeLastPunkt(knoten);
    else if (Art == 1)
        gut = DualeLastSchnitt(knoten);
    // No part of a load that could not be completed stays.
    if (!gut)
        loesche();
    return gut;
}

// Computes the load of a point value. A goal at a node is averaged over the elements meeting
// there, since stresses may jump between them; any other point uses the single element found by
// the search.
bool Zielgroesse::DualeLastPunkt(Knoten* knoten)
{
    const SZielpunkt ort = OrtDesZielpunkts(x, y);
    KnotenNrAmPunkt = ort.knoten;
    if (ort.element == 0) {
        Meldung(FormatiereC("Der Punkt der Zielgröße (%.3f, %.3f) liegt in keinem Element der Scheibe!", x, y) +
                k_Abbruch);
        return false;
    }
    // NElem and ElemKnoNr, read below, come from this table, so it has to be built for the current
    // mesh first.
    BildeKnotenElementTabelle();
    if (g_TabellenUeberlauf)
        return false;

    // The contributing elements with the local point of the goal in each.
    struct SBeitrag {
        int element;
        double lx, ly;
    };
    SBeitrag beitrag[4];
    int n = 0;
    if (KnotenNrAmPunkt != 0) {
        for (int k = 1; k <= 4; ++k) {
            const int e = g_Info.NElem[KnotenNrAmPunkt][k];
            if (e == 0 || !ElementGueltig(e))
                continue;
            const SRechteck r = Rechteck(e);
            const double a = r.a(), b = r.b();
            double lx = 0.0, ly = 0.0;
            // Local position of the node in the element: 1 to 4 are corners, -1 to -4 the middles
            // of the sides below, right, above and left, where a hanging node sits. For -2 the
            // local point is (a, b / 2).
            switch (g_Info.ElemKnoNr[KnotenNrAmPunkt][k]) {
            case 1: break;
            case 2: lx = a; break;
            case 3: lx = a; ly = b; break;
            case 4: ly = b; break;
            case -1: lx = a / 2; break;
            case -2: lx = a; ly = b / 2; break;
            case -3: lx = a / 2; ly = b; break;
            case -4: ly = b / 2; break;
            // An unknown position is skipped before n grows, so the mean below counts only
            // elements that really contribute.
            default: continue;
            }
            beitrag[n++] = {e, lx, ly};
        }
    } else {
        const SRechteck r = Rechteck(ort.element);
        beitrag[n++] = {ort.element, x - r.x1, y - r.y1};
    }
    for (int i = 0; i < n; ++i) {
        const int e = beitrag[i].element;
        const Elementsatz& el = g_Elemente[e];
        const SRechteck r = Rechteck(e);
        const double E = el.emodul, nu = el.nue, a = r.a(), b = r.b();
        const double lx = beitrag[i].lx, ly = beitrag[i].ly;
        // Cleared for every element, so a Groesse without a case adds zeros and not the previous
        // element's values.
        std::fill(std::begin(DualeLast), std::end(DualeLast), 0.0);
        switch (Groesse) {
        case 0: DualeLastSxx(E, nu, a, b, lx, ly, e); break;
        case 1: DualeLastSyy(E, nu, a, b, lx, ly, e); break;
        case 2: DualeLastSxy(E, nu, a, b, lx, ly, e); break;
        case 3: DualeLastUx(E, nu, a, b, lx, ly); break;
        case 4: DualeLastUy(E, nu, a, b, lx, ly); break;
        default: break;
        }
        // Equal weights that sum to 1: three elements meeting at a hanging node count one third
        // each.
        AddiereElementlast(e, knoten, 1.0 / n);
    }
    return true;
}

// Computes the load of a cut integral by walking from start element S to end element Z with a
// probe point (gx, gy), adding each element's share on the way. Only horizontal and vertical cuts
// are accepted. On a false return shares may already have been added; BerechneDualeLast removes
// them.
bool Zielgroesse::DualeLastSchnitt(Knoten* knoten)
{
    // Exact comparison. A cut whose end points coincide counts as vertical.
    const bool senkrecht = xStart == xEnde;
    const bool waagerecht = !senkrecht && yStart == yEnde;
    if (!senkrecht && !waagerecht) {
        Meldung(std::string("Der Schnitt der Zielgröße ist weder waagerecht noch senkrecht!") + k_Abbruch);
        return false;
    }
    BildeKnotenElementTabelle();
    if (g_TabellenUeberlauf)
        return false;
    int S = LiegtImNetz(xStart, yStart);
    int Z = LiegtImNetz(xEnde, yEnde);
    if (S == 0 || Z == 0) {
        Meldung(FormatiereC("Der Schnitt der Zielgröße von (%.3f, %.3f) bis (%.3f, %.3f) beginnt oder endet "
                            "außerhalb der Scheibe!",
                            xStart, yStart, xEnde, yEnde) +
                k_Abbruch);
        return false;
    }

    // Start element: the start point as the walk needs it.
    auto passt = [&](int e) {
        // Half open in the direction of the walk, so a start on a common side belongs to the
        // element ahead. For a horizontal cut starting at x = 1 between elements 0..1 and 1..2,
        // only the second fits.
        const SRechteck r = Rechteck(e);
        return waagerecht ? r.y1 <= yStart && yStart <= r.y4 && r.x1 <= xStart && xStart < r.x2
                          : r.y1 <= yStart && yStart < r.y4 && r.x1 <= xStart && xStart <= r.x2;
    };
    // The search may have returned an element behind or beside the start. Those sharing a corner
    // node with it are tried, and S stays unchanged if none fits.
    if (!passt(S)) {
        int neu = S;
        for (int m = 1; m <= 4; ++m) {
            const int n = g_Elemente[S].knoten[m];
            for (int k = 1; k <= 4; ++k)
                if (const int e = g_Info.NElem[n][k]; e != 0 && ElementGueltig(e) && passt(e))
                    neu = e;
        }
        S = neu;
    }
    const SRechteck rs = Rechteck(S);
    // End element in the row (column) of the start element.
    {
        const SRechteck rz = Rechteck(Z);
        // An end on a common side may have been assigned to the neighbouring row or column, which
        // the walk would not reach. It is replaced by an adjoining element that starts on the same
        // line as the start element and finishes at the cut's end.
        const bool ausserhalb = waagerecht ? rz.y1 != rs.y1 && rz.y4 != rs.y4 : rz.x1 != rs.x1 && rz.x2 != rs.x2;
        if (ausserhalb) {
            for (int m = 1; m <= 4; ++m) {
                const int n = g_Elemente[Z].knoten[m];
                for (int k = 1; k <= 4; ++k) {
                    const int e = g_Info.NElem[n][k];
                    if (e == 0 || !ElementGueltig(e))
                        continue;
                    const SRechteck r = Rechteck(e);
                    if (waagerecht ? r.y1 == rs.y1 && r.x2 == xEnde : r.x1 == rs.x1 && r.y4 == yEnde)
                        Z = e;
                }
            }
        }
    }

    // The probe stays within the mesh's bounding box and passes each element
    // once; beyond that it has missed the end element.
    double xmin = g_Knoten[1].x, xmax = xmin, ymin = g_Knoten[1].y, ymax = ymin;
    for (int n = 2; n <= g_Info.AnzKnoten; ++n) {
        xmin = std::min(xmin, g_Knoten[n].x);
        xmax = std::max(xmax, g_Knoten[n].x);
        ymin = std::min(ymin, g_Knoten[n].y);
        ymax = std::max(ymax, g_Knoten[n].y);
    }
    // The probe starts at the middle of the start element along the cut, so
    // that each step of half the element and half the smallest neighbour
    // lands in the next element whatever the start coordinate.
    double gx = senkrecht ? xStart + rs.a() / 2.0 : rs.x1 + rs.a() / 2.0;
    double gy = senkrecht ? rs.y1 + rs.b() / 2.0 : yStart + rs.b() / 2.0;
    int C = S;
    int voriges = 0;
    double H = 0.0, Eh = 0.0;
    // The bound on the number of steps guarantees an end even if the probe never meets Z.
    for (int schritt = 0; schritt <= 4 * g_Info.AnzElemente + 4; ++schritt) {
        if (C != 0) {
            const Elementsatz& el = g_Elemente[C];
            const SRechteck r = Rechteck(C);
            const double E = el.emodul, nu = el.nue, a = r.a(), b = r.b();
            // A probe step that stays inside a tall element (entered from a
            // small one) finds it again; it counts once.
            if (C != voriges) {
                std::fill(std::begin(DualeLast), std::end(DualeLast), 0.0);
                switch (Groesse) {
                case 0: DualeLastSxxI(E, nu, a, b, xStart - r.x1, C); break;
                case 1: DualeLastSxyI(E, nu, a, b, xStart - r.x1, C); break;
                case 2: DualeLastSyyI(E, nu, a, b, yStart - r.y1, C); break;
                case 3: DualeLastSyxI(E, nu, a, b, yStart - r.y1, C); break;
                default: break;
                }
                AddiereElementlast(C, knoten, 1.0);
            }
            voriges = C;
            // Tested after the load has been added, so the end element is included; a cut within
            // one element finishes in the first pass.
            if (C == Z)
                return true;
            // Smallest width and height among this element and those at its corners. A step based
            // on them does not jump over a small neighbour, and they also serve to cross gaps,
            // where no element supplies a size.
            H = a;
            Eh = b;
            for (int m = 1; m <= 4; ++m) {
                const int n = el.knoten[m];
                for (int k = 1; k <= 4; ++k)
                    if (const int e = g_Info.NElem[n][k]; e != 0 && ElementGueltig(e)) {
                        const SRechteck rn = Rechteck(e);
                        H = std::min(H, rn.a());
                        Eh = std::min(Eh, rn.b());
                    }
            }
            if (senkrecht) {
                // The probe moves to a quarter line on the cut's side of the element, away from
                // the middle, where two smaller neighbours would meet. For an element from 0 to 4,
                // a cut at x = 3 gives gx = 3 and a cut at x = 2 gives gx = 1.
                gx = r.x1 + a / 2.0 < xStart ? r.x1 + 3.0 * a / 4.0 : r.x1 + a / 4.0;
                // Half of this element plus half the smallest height: from the middle 1 of an
                // element 0..2 with Eh = 1 the probe goes to 2.5, the middle of a small element
                // 2..3.
                gy = gy + b / 2.0 + Eh / 2.0;
            } else {
                gy = r.y1 + b / 2.0 < yStart ? r.y1 + 3.0 * b / 4.0 : r.y1 + b / 4.0;
                gx = gx + a / 2.0 + H / 2.0;
            }
        } else if (senkrecht) {
            // No element at the probe, as in an opening of the plate: go on by the last known
            // smallest size until the mesh begins again.
            gy += Eh;
        } else {
            gx += H;
        }
        // Outside the bounding box no element can follow, and a size that is not positive would
        // stop the probe from advancing.
        if (gx < xmin || gx > xmax || gy < ymin || gy > ymax || !(Eh > 0.0 && H > 0.0))
            break;
        C = LiegtImNetz(gx, gy);
    }
    Meldung(FormatiereC("Der Schnitt der Zielgröße von (%.3f, %.3f) bis (%.3f, %.3f) lässt sich nicht bis zu "
                        "seinem Ende verfolgen!",
                        xStart, yStart, xEnde, yEnde) +
            k_Abbruch);
    return false;
}

void Zielgroesse::DualeLastSxx(double E, double nu, double a, double b, double x_, double y_, int element)
{
    Spannungsformen(DualeLast, BerechneDualPunktwert, "Sxx", Komponente::Sxx, E, nu, a, b, x_, y_, 1.0, x_, y_,
                    element);
}

void Zielgroesse::DualeLastSyy(double E, double nu, double a, double b, double x_, double y_, int element)
{
    Spannungsformen(DualeLast, BerechneDualPunktwert, "Syy", Komponente::Syy, E, nu, a, b, x_, y_, 1.0, x_, y_,
                    element);
}

void Zielgroesse::DualeLastSxy(double E, double nu, double a, double b, double x_, double y_, int element)
{
    Spannungsformen(DualeLast, BerechneDualPunktwert, "Sxy", Komponente::Sxy, E, nu, a, b, x_, y_, 1.0, x_, y_,
                    element);
}

// The displacement follows from the shape functions alone, so the material values stay unnamed and
// no element number is needed for a dual formula.
void Zielgroesse::DualeLastUx(double, double, double a, double b, double x_, double y_)
{
    Verschiebungsformen(DualeLast, 0, a, b, x_, y_);
}

void Zielgroesse::DualeLastUy(double, double, double a, double b, double x_, double y_)
{
    Verschiebungsformen(DualeLast, 1, a, b, x_, y_);
}

// The cut integrals: the integrand is linear in the free coordinate, so the
// integral is the length times the value at the middle.
void Zielgroesse::DualeLastSxxI(double E, double nu, double a, double b, double x_, int element)
{
    // Vertical cut: x_ is fixed and the element's height b is the length. The strains are taken at
    // (x_, b / 2), which for a linear integrand makes b times the middle value the exact integral.
    Spannungsformen(DualeLast, BerechneDualSchnittintegral, "SxxI", Komponente::Sxx,
                    E, nu, a, b, x_, 0.0, b, x_, b / 2.0, element);
}

void Zielgroesse::DualeLastSxyI(double E, double nu, double a, double b, double x_, int element)
{
    Spannungsformen(DualeLast, BerechneDualSchnittintegral, "SxyI", Komponente::Sxy,
                    E, nu, a, b, x_, 0.0, b, x_, b / 2.0, element);
}

void Zielgroesse::DualeLastSyyI(double E, double nu, double a, double b, double y_, int element)
{
    // Horizontal cut: the roles are exchanged, with length a and the middle at (a / 2, y_).
    Spannungsformen(DualeLast, BerechneDualSchnittintegral, "SyyI", Komponente::Syy,
                    E, nu, a, b, 0.0, y_, a, a / 2.0, y_, element);
}

void Zielgroesse::DualeLastSyxI(double E, double nu, double a, double b, double y_, int element)
{
    // The same shear component as in DualeLastSxyI, integrated along x instead of y; the dual
    // formula tells the two apart by name.
    Spannungsformen(DualeLast, BerechneDualSchnittintegral, "SyxI", Komponente::Sxy,
                    E, nu, a, b, 0.0, y_, a, a / 2.0, y_, element);
}
