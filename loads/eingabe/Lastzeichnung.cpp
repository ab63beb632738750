/*
 * Draws a load case in two passes over the same load routines. The first pass draws nothing and
 * widens the shared extents xmin to ymax by the load figures; the world window is then defined
 * from them, and the second pass draws the mesh and the loads on top. The extents are put back
 * before the origin symbol, because its dimension texts state their width and height. Measuring,
 * defining the world, drawing, restoring and computing the pick tolerance must stay in this order.
 */
#include "Lastzeichnung.h"

#include "Eingabehilfen.h"
#include "Hilfen.h"
#include "Lastfangen.h"
#include "Lasttabellen.h"
#include "Primitive.h"
#include "Schrift.h"
#include "Welt.h"
#include "Zahltext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace last {

namespace {

constexpr Farbe k_Belastet = Rgb(142, 142, 142);

const Knotensatz& Eckknoten(const Elementsatz& e, int k)
{
    // A node number outside the table leads to record 0, so a bad mesh entry cannot index past the
    // array. k runs from 1 to 4.
    const int n = e.knoten[k];
    return Knotentabelle[n >= 1 && n <= MaxKnoten ? n : 0];
}

SPunkt Logpunkt(double x, double y)
{
    return {Logisch(x), Logisch(y)};
}

// A step prompt of the drawing routines (the view never asks for one): the
// key that ended it.
int Schritt(CZeichenflaeche& dc, std::string text)
{
    return PromptForKey(dc, text);
}

// "K%i  %.0f kN" of the node and its force, without a format string (a
// redraw writes thousands of them).
std::string Knotenlasttext(int knoten, double kraft)
{
    std::string text = "K";
    HaengeGanzzahlAn(text, knoten);
    text += "  ";
    HaengeFestkommaAn(text, kraft, 0);
    text += " kN";
    return text;
}

double Vorzeichen(double v)
{
    // Zero counts as positive, so the result can serve as a factor without making a figure
    // collapse.
    return v < 0 ? -1.0 : 1.0;
}

// The box of the logical points lies wholly outside what shows.
bool Ausserhalb(const CSichtbereich& sicht, const SPunkt* p, int n)
{
    // Tests the enclosing box, not the outline: a slanted figure may be drawn although it misses
    // the view, but none that shows is dropped. Needs at least one point.
    int x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int k = 1; k < n; ++k) {
        x0 = std::min(x0, p[k].x);
        x1 = std::max(x1, p[k].x);
        y0 = std::min(y0, p[k].y);
        y1 = std::max(y1, p[k].y);
    }
    return sicht.Ausserhalb(x0, y0, x1, y1);
}

// The same for world points 1..n of a point list.
bool Ausserhalb(const CSichtbereich& sicht, const Punktpaar* z, int n)
{
    // Starts at index 1 because these point lists leave index 0 unused.
    double x0 = z[1].x, x1 = z[1].x, y0 = z[1].y, y1 = z[1].y;
    for (int k = 2; k <= n; ++k) {
        x0 = std::min(x0, static_cast<double>(z[k].x));
        x1 = std::max(x1, static_cast<double>(z[k].x));
        y0 = std::min(y0, static_cast<double>(z[k].y));
        y1 = std::max(y1, static_cast<double>(z[k].y));
    }
    return sicht.WeltAusserhalb(x0, y0, x1, y1);
}

} // namespace

int ZeichneBelastung(CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int zoomAn,
                     const float zoomfenster[4], int groesse, int knotenlastnummern)
{
    // The measuring calls below receive xmin to ymax by reference and overwrite them, hence the
    // copy.
    const float alt[4] = {xmin, ymin, xmax, ymax};
    const double sL = 0.025 * Massstaebe[MassstabLinienlasten];
    const double sF = 0.025 * Massstaebe[MassstabEinzelkraefte];
    // The measuring calls get no visible area: a load outside the present view must widen the
    // extents as well, or the full drawing would depend on the zoom.
    ZeichneKantenlasten(dc, 0, sL, 1, xmin, ymin, xmax, ymax);
    ZeichneKnotenlasten(dc, 0, sF, 1, xmin, ymin, xmax, ymax, knotenlastnummern);
    // Defines and selects the world from the widened extents and paints the mesh first, so that
    // the loads are not covered by its filled areas.
    ZeichneNetz(1, dc, rechteck, breite, hoehe, zoomAn, zoomfenster, groesse);
    // Built after the mesh call, which selects the world window on the surface.
    const CSichtbereich sicht(dc, rechteck);
    if (Lastfallkopf.GleichlastVorhanden)
        ZeichneGleichlast(dc, 0);
    else
        ZeichneElementlasten(dc, 0, &sicht);
    // With messen 0 the extents passed along are not written.
    ZeichneKantenlasten(dc, 0, sL, 0, xmin, ymin, xmax, ymax, &sicht);
    ZeichneKnotenlasten(dc, 0, sF, 0, xmin, ymin, xmax, ymax, knotenlastnummern, &sicht);
    SetMarkerRadius(dc);
    // Without this the dimensions would include the arrows, and the next painting would widen the
    // extents once more.
    xmin = alt[0];
    ymin = alt[1];
    xmax = alt[2];
    ymax = alt[3];
    ZeichneUrsprung(dc);
    BerechneFangtoleranz(breite, hoehe, zoomAn, zoomfenster[0], zoomfenster[1], zoomfenster[2], zoomfenster[3]);
    return 1;
}

int ZeichneNetz(int zeichnen, CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int zoomAn,
                const float zoomfenster[4], int groesse)
{
    // Sets up world window 2 and, if asked, paints the mesh. With zeichnen 0 it serves as set-up
    // alone. The corners of the zoom window are sorted because it may have been dragged in any
    // direction: (3, 2) to (1, 1) becomes 1, 1, 3, 2.
    std::int32_t definiert;
    if (zoomAn)
        definiert = DefineWorld(2, std::min(zoomfenster[0], zoomfenster[2]), std::min(zoomfenster[1], zoomfenster[3]),
                                std::max(zoomfenster[0], zoomfenster[2]), std::max(zoomfenster[1], zoomfenster[3]));
    else
        definiert = DefineWorld(2, xmin, ymin, xmax, ymax);
    // A world that could not be defined is not selected; the result 0 reports it, yet the mesh is
    // still painted if asked for.
    if (definiert)
        SelectWorld(2, dc, 0, rechteck, breite, hoehe, groesse);
    if (zeichnen) {
        const CSichtbereich sicht(dc, rechteck);
        ZeichneNetzflaechen(dc, &sicht);
    }
    return definiert ? 1 : 0;
}

void ZeichneNetzflaechen(CZeichenflaeche& dc, const CSichtbereich* sicht)
{
    // Mode, pen and brush are kept and put back at the end, so the caller's drawing state
    // survives.
    const Hintergrundmodus modus = dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    const SStift stift = dc.WaehleStift(SolidPen);
    const SPinsel pinsel = dc.WaehlePinsel(HellgrauerPinsel());
    const int anz = std::clamp(AnzElemente, 0, MaxElemente);
    SPunkt p[4];
    for (int i = 1; i <= anz; ++i) {
        for (int k = 1; k <= 4; ++k) {
            const Knotensatz& n = Eckknoten(Elementtabelle[i], k);
            p[k - 1] = Logpunkt(n.x, n.y);
        }
        // Without a visible area each element is drawn.
        if (!sicht || !Ausserhalb(*sicht, p, 4))
            dc.Polygon(p, 4);
    }
    dc.WaehlePinsel(pinsel);
    dc.WaehleStift(stift);
    dc.SetzeHintergrundmodus(modus);
}

int ZeichneGleichlast(CZeichenflaeche& dc, int schritt)
{
    const std::string text = FormatiereC("Flächenlast %.2f/%.2f kN/m2", Lastfallkopf.gx, Lastfallkopf.gy);
    DrawWorldText(dc, xmitte, ymitte, text, 0.0);
    // Returns the key that ended the prompt in step mode, else 0.
    return schritt ? Schritt(dc, text) : 0;
}

int ZeichneElementlasten(CZeichenflaeche& dc, int schritt, const CSichtbereich* sicht)
{
    const SPinsel pinsel = dc.WaehlePinsel(SPinsel{Pinselart::Voll, k_Belastet});
    const SStift stift = dc.WaehleStift(SolidPen);
    const Fuellmodus modus = dc.SetzeFuellmodus(Fuellmodus::Alternierend);
    const int anz = std::clamp(AnzElemente, 0, MaxElemente);
    SPunkt p[4];
    // the labels of the loads met so far: loads repeat over many elements
    std::unordered_map<std::uint64_t, std::string> beschriftungen;
    for (int i = 1; i <= anz; ++i) {
        // The load is tested and shown in single precision. The test is written as a negated
        // comparison, so a load that is not a number is skipped like one below Eps.
        const float px = static_cast<float>(Elementlasten[i].flaechenlast[1]);
        const float py = static_cast<float>(Elementlasten[i].flaechenlast[2]);
        // the values as float32 against Eps: 0.00001 stays below 1e-5
        if (!(std::sqrt(static_cast<double>(px) * px + static_cast<double>(py) * py) >= Eps))
            continue;
        for (int k = 1; k <= 4; ++k) {
            const Knotensatz& n = Eckknoten(Elementtabelle[i], k);
            p[k - 1] = Logpunkt(n.x, n.y);
        }
        // In step mode nothing is left out, since the prompt refers to the figure just drawn.
        const bool aussen = sicht && !schritt;
        if (!aussen || !Ausserhalb(*sicht, p, 4)) {
            dc.WaehlePinsel(SPinsel{Pinselart::Voll, k_Belastet});
            dc.Polygon(p, 4);
        }
        // The label sits at the middle of the diagonal from corner 1 to corner 3: (0, 0) and (1,
        // 1) give (0.5, 0.5).
        const Knotensatz& a = Eckknoten(Elementtabelle[i], 1);
        const Knotensatz& c = Eckknoten(Elementtabelle[i], 3);
        // The bit patterns of both floats form one 64-bit key, px in the upper half and py in the
        // lower. Equal loads thus share an entry without a float comparison or a hash of two
        // values.
        std::uint32_t bx, by;
        std::memcpy(&bx, &px, sizeof bx);
        std::memcpy(&by, &py, sizeof by);
        // Inserts an empty text for a load not met before and otherwise returns the existing one,
        // so a load repeated over a thousand elements is formatted once.
        auto [eintrag, neu] = beschriftungen.try_emplace(std::uint64_t{bx} << 32 | by);
        if (neu)
            eintrag->second = FormatiereC("%.1f/%.1f", static_cast<double>(px), static_cast<double>(py));
        const std::string& text = eintrag->second;
        const double mx = 0.5 * (a.x + c.x), my = 0.5 * (a.y + c.y);
        // Tested apart from the area, because a label wider than its element can reach into the
        // view while the element lies outside.
        if (!aussen || !sicht->TextAusserhalb(dc, mx, my, text))
            DrawWorldText(dc, mx, my, text, 0.0);
        // 27 is Esc. It leaves the loop, not the function, so that the drawing state below is
        // still put back.
        if (schritt && Schritt(dc, text) == 27)
            break;
    }
    dc.SetzeFuellmodus(modus);
    dc.WaehleStift(stift);
    dc.WaehlePinsel(pinsel);
    return 0;
}

void ZeichneKantenlasten(CZeichenflaeche& dc, int schritt, double sL, int messen, float& x1, float& y1,
                         float& x2, float& y2, const CSichtbereich* sicht)
{
    // Measures or draws, by messen; x1 to y2 change in measuring mode alone. For each loaded side
    // it finds the direction, sets loads along the side apart as single arrowheads and gives the
    // others a diagram with two arrows.
    const bool aussen = sicht && !schritt;
    const int anz = std::clamp(AnzElemente, 0, MaxElemente);
    for (int i = 1; i <= anz; ++i) {
        for (int k = 1; k <= 4; ++k) {
            const double tx = Elementlasten[i].kantenlast[k][1];
            const double ty = Elementlasten[i].kantenlast[k][2];
            if (!(std::fabs(tx) >= 0.001 || std::fabs(ty) >= 0.001))
                continue;
            const Knotensatz& na = Eckknoten(Elementtabelle[i], k);
            // Side k runs from corner k to the next one; k % 4 + 1 leads side 4 back to corner 1.
            const Knotensatz& nb = Eckknoten(Elementtabelle[i], k % 4 + 1);
            // Ordering the ends by coordinate gives opposite sides of a rectangle the same
            // direction: the lower side from (0, 0) to (1, 0) and the upper from (1, 1) to (0, 1)
            // both run along +x.
            const double ax = std::min(na.x, nb.x), ay = std::min(na.y, nb.y);
            const double bx = std::max(na.x, nb.x), by = std::max(na.y, nb.y);
            const double l = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
            // A side without length has no direction and would divide by zero below.
            if (l <= 0.0)
                continue;
            const double ex = (bx - ax) / l, ey = (by - ay) / l;
            const double t = std::sqrt(tx * tx + ty * ty);
            if (2.0 * t < 0.001)
                continue;
            const double cx = tx / t, cy = ty / t;
            // The cosine between side and load. Within 0.01 of 1 or -1, about 8 degrees, the load
            // counts as parallel: tx 10 and ty 1 on a horizontal side give 0.995.
            const double skalar = ex * cx + ey * cy;
            const bool parallel = std::fabs(skalar + 1.0) < 0.01 || std::fabs(skalar - 1.0) < 0.01;
            if (parallel) {
                if (messen)
                    continue;
                // The tip is at the end the load points to. Head length and half width follow from
                // side length and scale, not from the load: with l 1 and sL 0.025 the head is
                // 0.125 long and reaches 0.0625 to either side.
                const double g = Vorzeichen(skalar);
                const double tipx = skalar >= 0 ? bx : ax, tipy = skalar >= 0 ? by : ay;
                const double ux = (bx - ax) / l, uy = (by - ay) / l;
                const double basx = tipx - 5.0 * l * g * sL * ux, basy = tipy - 5.0 * l * g * sL * uy;
                const double hx = 2.5 * l * g * sL * uy, hy = 2.5 * l * g * sL * -ux;
                if (aussen && sicht->WeltAusserhalb(std::min({tipx, basx + hx, basx - hx}),
                                                    std::min({tipy, basy + hy, basy - hy}),
                                                    std::max({tipx, basx + hx, basx - hx}),
                                                    std::max({tipy, basy + hy, basy - hy})))
                    continue;
                DrawWorldLine(dc, tipx, tipy, basx + hx, basy + hy);
                DrawWorldLine(dc, tipx, tipy, basx - hx, basy - hy);
                continue;
            }
            const double sy = ey > 0.01 ? 1.0 : (ey < -0.01 ? -1.0 : 0.0);
            const double sx = -ex > 0 ? 1.0 : -1.0;
            // The offset of the diagram from its side, each component weighted by its share of the
            // load. On a horizontal side ty -10 with sL 0.025 gives dqx 0 and dqy -0.25, and ty
            // +10 gives the same: the diagram keeps its place, and the arrowheads tell the
            // direction.
            const double dqx = std::fabs(tx) * std::fabs(cx) * sL * (sy != 0.0 ? sy : 1.0);
            const double dqy = std::fabs(ty) * std::fabs(cy) * sx * sL * (sy > 0 ? Vorzeichen(cy) : 1.0);
            const double px[3] = {0, ax, bx}, py[3] = {0, ay, by};
            const double qx[3] = {0, ax + dqx, bx + dqx}, qy[3] = {0, ay + dqy, by + dqy};
            // Points 1 to 4 run from one end of the side over the two ordinates to the other end.
            Punktpaar z[5];
            z[1] = {static_cast<float>(ax), static_cast<float>(ay)};
            z[2] = {static_cast<float>(qx[1]), static_cast<float>(qy[1])};
            z[3] = {static_cast<float>(qx[2]), static_cast<float>(qy[2])};
            z[4] = {static_cast<float>(bx), static_cast<float>(by)};
            if (messen) {
                UpdateBoundingBox(z, 4, x1, y1, x2, y2);
                continue;
            }
            // an arrowhead reaches at most 0.3 of its ordinate's length
            // (at least 0.01) beyond the diagram's corners
            if (aussen) {
                const double r = 0.3 * (std::fabs(dqx) + std::fabs(dqy)) + 0.01;
                if (sicht->WeltAusserhalb(std::min({ax, bx, qx[1], qx[2]}) - r, std::min({ay, by, qy[1], qy[2]}) - r,
                                          std::max({ax, bx, qx[1], qx[2]}) + r, std::max({ay, by, qy[1], qy[2]}) + r))
                    continue;
            }
            DrawSignedPolyline(dc, z, 4);
            // a is the load across the side and decides which end of the ordinate carries the tip.
            // On a horizontal side ty -10 gives a = 10, so the tip is at the far end below the
            // side and points down; ty +10 gives -10, so the tip is on the side and points up.
            const double nx = std::fabs(ey) < 0.01 ? 0.0 : ey;
            const double ny = std::fabs(ex) < 0.01 ? 0.0 : -ex;
            const double a = nx * tx + ny * ty;
            for (int w = 1; w <= 2; ++w) {
                DrawWorldLine(dc, px[w], py[w], qx[w], qy[w]);
                const double tipx = a >= 0 ? qx[w] : px[w], tipy = a >= 0 ? qy[w] : py[w];
                double lo = std::sqrt((qx[w] - px[w]) * (qx[w] - px[w]) + (qy[w] - py[w]) * (qy[w] - py[w]));
                // The lower bound keeps the division below defined for an ordinate of almost no
                // length.
                if (lo < 0.01)
                    lo = 0.01;
                const double ux = (qx[w] - px[w]) / lo, uy = (qy[w] - py[w]) / lo;
                const double g = std::fabs(a) <= Eps ? 1.0 : Vorzeichen(a);
                // The head takes a quarter of the ordinate and 5 % of it to either side: 0.25
                // gives 0.0625 and 0.0125. With g -1 the base moves from the side towards the far
                // end.
                const double basx = tipx - 0.25 * lo * g * ux, basy = tipy - 0.25 * lo * g * uy;
                const double hx = 0.05 * lo * g * uy, hy = 0.05 * lo * g * -ux;
                DrawWorldLine(dc, tipx, tipy, basx + hx, basy + hy);
                DrawWorldLine(dc, tipx, tipy, basx - hx, basy - hy);
            }
            // Esc leaves both loops at once. Parallel loads and skipped sides issue no prompt.
            if (schritt && Schritt(dc, FormatiereC("Element %i, Kante %i", i, k)) == 27)
                return;
        }
    }
}

int ZeichneKnotenlasten(CZeichenflaeche& dc, int schritt, double sF, int messen, float& x1, float& y1,
                        float& x2, float& y2, int beschriften, const CSichtbereich* sicht)
{
    // Builds an arrow above the node that points down, turns it into the force's direction and
    // moves it to the node. Measuring uses the same eight points, so the extents fit what is drawn
    // later.
    const bool aussen = sicht && !schritt;
    const int anz = std::clamp(AnzKnoten, 0, MaxKnoten);
    for (int i = 1; i <= anz; ++i) {
        const double fx = Knotenlasten[i].knotenlast[1];
        const double fy = Knotenlasten[i].knotenlast[2];
        const double f = std::sqrt(fx * fx + fy * fy);
        if (!(f >= Eps))
            continue;
        const double m = std::min(f, 1000.0);
        // h is the length of the head, a third of the arrow: a force of 20 with sF 0.025 gives
        // 0.25, so the tail is 0.75 from the node and the head 0.5 wide.
        const double h = 0.5 * sF * m;
        const double o = std::fabs(h);
        // Outline from the tip over the head's corner and the shaft round to the tip again, before
        // turning.
        const double lx[8] = {0, o, 0.5 * o, 0.5 * o, -0.5 * o, -0.5 * o, -o, 0};
        const double ly[8] = {0, h, h, 3 * h, 3 * h, h, h, 0};
        // The angle from straight down: fy = -f gives 0 and leaves the arrow as built. A force
        // along +x gives 90 degrees, which puts the tail left of the node. The cosine cannot tell
        // left from right, so a negative fx turns the other way. Clamping keeps a quotient rounded
        // past 1 from yielding no number.
        double phi = std::acos(std::clamp(-fy / f, -1.0, 1.0));
        if (fx < 0)
            phi = -phi;
        const double c = std::cos(phi), s = std::sin(phi);
        const Knotensatz& n = Knotentabelle[i];
        Punktpaar z[9];
        for (int j = 0; j < 8; ++j)
            z[j + 1] = {static_cast<float>(n.x + lx[j] * c - ly[j] * s),
                        static_cast<float>(n.y + lx[j] * s + ly[j] * c)};
        if (messen) {
            UpdateBoundingBox(z, 8, x1, y1, x2, y2);
            continue;
        }
        if (!aussen || !Ausserhalb(*sicht, z, 8))
            DrawSignedPolyline(dc, z, 8);
        // Saves building the text when neither a label nor a prompt needs it.
        if (!beschriften && !schritt)
            continue;
        const std::string text = Knotenlasttext(i, f);
        if (beschriften && (!aussen || !sicht->TextAusserhalb(dc, n.x, n.y, text)))
            DrawWorldText(dc, n.x, n.y, text, 0.0);
        // Esc is passed on to the caller here, and there is no drawing state to put back.
        if (schritt && Schritt(dc, text) == 27)
            return 27;
    }
    return 0;
}

void ZeichneUrsprung(CZeichenflaeche& dc)
{
    // On paper the sizes grow with the page width: 2040 dots give a factor of 3, so 5 units become
    // 15. The screen uses them as they are.
    const double u = dc.Druckt() ? dc.Geraetewert(Geraetekennung::Horzres) / 680.0 : 1.0;
    // device units (times u) as logical lengths
    auto lx = [&](double d) { return dc.Abbildung().GroesseZuLogisch({CAbbildung::Abschneiden(d * u), 0}).cx; };
    auto ly = [&](double d) {
        // Lengths are made positive; the direction of the y axis is applied separately through ys.
        return std::abs(dc.Abbildung().GroesseZuLogisch({0, CAbbildung::Abschneiden(d * u)}).cy);
    };
    const SStift stift = dc.WaehleStift(SolidPen);
    const SPinsel pinsel = dc.WaehlePinsel(SchwarzerPinsel());
    const int r = lx(5);
    // Empty brush for the circle, so it stays an outline, then black again for the axis heads.
    dc.WaehlePinsel(LeererPinsel());
    dc.Ellipse(-r, -r, r, r);
    dc.WaehlePinsel(SchwarzerPinsel());
    const int ys = YSign >= 0 ? 1 : -1;
    // x axis and its head
    const int ax = lx(35), ay = ly(25) * ys, kopf = lx(20) / 4 > 0 ? lx(20) / 4 : 1, breite = ly(5) / 2;
    dc.GeheZu(0, 0);
    dc.LinieZu(ax, 0);
    // The head is a quarter of 20 units long but at least 1, so it does not vanish at coarse
    // scales.
    const SPunkt xkopf[3] = {{ax, 0}, {ax - kopf, breite}, {ax - kopf, -breite}};
    dc.Polygon(xkopf, 3);
    dc.GeheZu(0, 0);
    dc.LinieZu(0, ay);
    const SPunkt ykopf[3] = {{0, ay}, {breite, ay - kopf * ys}, {-breite, ay - kopf * ys}};
    dc.Polygon(ykopf, 3);
    dc.WaehlePinsel(pinsel);

    // width dimension below the plate, height dimension left of it
    const SSchrift alt = dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", 80, 0, 0, dc.Druckt() ? 1 : 0, 1));
    // Taken from the extents as they are now, so the caller must have restored them.
    const int x1 = Logisch(xmin), x2 = Logisch(xmax), y1 = Logisch(ymin), y2 = Logisch(ymax);
    const int yb = y1 - ly(17) * ys;
    const std::string breitentext = FormatiereC("%.2lf", static_cast<double>(xmax) - xmin);
    const SGroesse tb = dc.Textausdehnung(breitentext);
    const int mitte = (x1 + x2) / 2;
    DrawCenteredText(dc, mitte, yb + tb.cy / 2 * ys, breitentext);
    const int pfeil = lx(6), halb = ly(3);
    auto Massline = [&](int a, int b, int y, int luecke) {
        dc.GeheZu(a, y);
        // The line leaves a gap of luecke on both sides of its middle for the text. If the text is
        // wider than the dimension, max and min stop each piece at its own end: a 0, b 100 and
        // luecke 70 leave just the ends.
        dc.LinieZu(std::max(a, (a + b) / 2 - luecke), y);
        dc.GeheZu(std::min(b, (a + b) / 2 + luecke), y);
        dc.LinieZu(b, y);
        dc.GeheZu(a, y);
        dc.LinieZu(a + pfeil, y + halb);
        dc.GeheZu(a, y);
        dc.LinieZu(a + pfeil, y - halb);
        dc.GeheZu(b, y);
        dc.LinieZu(b - pfeil, y + halb);
        dc.GeheZu(b, y);
        dc.LinieZu(b - pfeil, y - halb);
        dc.GeheZu(a, y - 2 * halb);
        dc.LinieZu(a, y + 2 * halb);
        dc.GeheZu(b, y - 2 * halb);
        dc.LinieZu(b, y + 2 * halb);
    };
    Massline(x1, x2, yb, tb.cx / 2 + lx(2));
    // A quarter turn in tenths of a degree, with opposite signs on paper and on the screen.
    dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", 80, 0, 0, dc.Druckt() ? 900 : -900, 1));
    const std::string hoehentext = FormatiereC("%.2lf", static_cast<double>(ymax) - ymin);
    const SGroesse th = dc.Textausdehnung(hoehentext);
    const int xh = x1 - lx(dc.Druckt() ? 17 : 6);
    dc.Textausgabe(xh - th.cy, (y1 + y2) / 2 - th.cx / 2 * ys, hoehentext);
    // Sorted because logical y may run downwards, in which case y1 is the larger one.
    const int ya = std::min(y1, y2), ye = std::max(y1, y2), luecke = th.cx / 2 + ly(2);
    dc.GeheZu(xh, ya);
    dc.LinieZu(xh, std::max(ya, (ya + ye) / 2 - luecke));
    dc.GeheZu(xh, std::min(ye, (ya + ye) / 2 + luecke));
    dc.LinieZu(xh, ye);
    dc.GeheZu(xh - lx(3), ya);
    dc.LinieZu(xh + lx(3), ya);
    dc.GeheZu(xh - lx(3), ye);
    dc.LinieZu(xh + lx(3), ye);
    dc.WaehleSchrift(alt);
    dc.WaehleStift(stift);
}

} // namespace last
