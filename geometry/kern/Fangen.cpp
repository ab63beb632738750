/*
 * Finds what lies under a picked point: line ends, lines, guide lines, point supports, overlapping
 * lines, and whether a point is inside a polygon. SetzeFangquadrat turns a few pixels into the
 * world size Fangquadrat, which the point searches use as half the side of the pick square. Line
 * searches discard distant lines by bounding box and then apply the exact rectangle test. Snapping
 * functions change the passed coordinates in place. Tables are searched from index 1, so a
 * returned 0 means that nothing was found.
 */
#include "Fangen.h"

#include "Abbildung.h"
#include "Ebenengeometrie.h"
#include "Liniennetz.h"
#include "Primitive.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace geo {

namespace {

// Converts a world coordinate to whole logical units, so hits are decided in the same grid for the
// square and the point.
int Logisch(float wert)
{
    return CAbbildung::Abschneiden(static_cast<double>(wert) * ::ZoomFactor);
}

// Whether the point p lies in the pick square about (x, y), in logical units.
bool ImFangquadrat(float x, float y, float px, float py)
{
    int l = Logisch(x - Fangquadrat), r = Logisch(x + Fangquadrat);
    int u = Logisch(y - Fangquadrat), o = Logisch(y + Fangquadrat);
    // A negative ZoomFactor reverses the order of the edges.
    if (l > r)
        std::swap(l, r);
    if (u > o)
        std::swap(u, o);
    const int cx = Logisch(px), cy = Logisch(py);
    // Half open, so the lower edge hits and the upper does not. With x = 2, Fangquadrat 0.5 and
    // ZoomFactor 10 the square runs from 15 to 25: a point at 1.5 hits, one at 2.5 misses. If both
    // edges fall on the same unit, nothing hits.
    return cx >= l && cx < r && cy >= u && cy < o;
}

struct SBox {
    double xmin, xmax, ymin, ymax;
};

SBox Box(const Liniensatz& l)
{
    double xa = l.x1, xb = l.x2, ya = l.y1, yb = l.y2;
    OrdneZwei(xa, xb);
    OrdneZwei(ya, yb);
    return {xa, xb, ya, yb};
}

struct SQuadrat {
    double xlo, ylo, xhi, yhi;
};

SQuadrat Fangrechteck(float x, float y)
{
    // The edges are rounded to single precision before they are widened to double for the
    // comparison with the line data.
    double xlo = static_cast<float>(x - geo::Fangquadrat), xhi = static_cast<float>(x + geo::Fangquadrat);
    double ylo = static_cast<float>(y - geo::Fangquadrat), yhi = static_cast<float>(y + geo::Fangquadrat);
    OrdneZwei(xlo, xhi);
    OrdneZwei(ylo, yhi);
    return {xlo, ylo, xhi, yhi};
}

// True when a gap wider than rand separates the boxes on at least one axis. With rand 0.1, a box
// ending at 1.0 is outside a square starting at 1.2, as 1.1 < 1.2. A gap of exactly rand is still
// inside.
bool AusserhalbMitRand(const SBox& b, const SQuadrat& q, double rand)
{
    return rand + q.xhi < b.xmin || rand + b.xmax < q.xlo || rand + q.yhi < b.ymin || rand + b.ymax < q.ylo;
}

} // namespace

// Sets the half side to five pixels in world units. A zoomed window 16 wide on 800 pixels gives 16
// * 5 / 800 = 0.1. The larger of the two axes wins, and 0.1 is used when there is neither a zoom
// nor a positive extent.
void SetzeFangquadrat(int breite, int hoehe, std::int16_t gezoomt, float x1, float y1, float x2, float y2)
{
    // At least 1, so a window of size zero does not lead to a division by zero.
    const float b = static_cast<float>(std::max(breite, 1)), h = static_cast<float>(std::max(hoehe, 1));
    float hx = 0.1f, hy = 0.1f;
    if (gezoomt) {
        hx = (x2 - x1) * 5.0f / b;
        hy = (y2 - y1) * 5.0f / h;
    } else if (::ModelExtents.xmax > 0 && ::ModelExtents.ymax > 0) {
        hx = 5.0f / b * ::ModelExtents.xmax;
        hy = 5.0f / h * ::ModelExtents.ymax;
    }
    Fangquadrat = std::max(std::fabs(hx), std::fabs(hy));
}

void OrdneZwei(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

// The border counts as inside. The limits are not sorted, so xmin > xmax or ymin > ymax yields 0.
int PunktInRechteck(float x, float y, float xmin, float ymin, float xmax, float ymax)
{
    return xmin <= x && x <= xmax && ymin <= y && y <= ymax ? 1 : 0;
}

// Returns the line that crosses the pick square and leaves x and y unchanged.
std::int16_t SucheLinieBeiPunkt(float& x, float& y, std::int16_t& aus1, std::int16_t& gefunden, std::int16_t& aus3,
                                std::int16_t& aus4)
{
    UebernimmBibliothekswerte();
    aus1 = aus3 = aus4 = 0;
    gefunden = 0;
    const SQuadrat q = Fangrechteck(x, y);
    // About 1.7 times the half side, wider than the square's half diagonal. It merely preselects;
    // SchneidetRechteck decides.
    const double e = 1.2 * std::sqrt(2.0 * geo::Fangquadrat * geo::Fangquadrat);
    // Runs backwards, so of several lines under the point the one with the highest index is
    // returned, unlike in FangeAufLinie.
    for (int i = AnzLinien; i >= 1; --i) {
        const Liniensatz& l = Linientabelle[i];
        if (AusserhalbMitRand(Box(l), q, e))
            continue;
        if (SchneidetRechteck(q.xlo, q.ylo, q.xhi, q.yhi, l.x1, l.y1, l.x2, l.y2)) {
            gefunden = 1;
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

// Finds the first line near the point and moves the point onto it. gefunden is written on a hit
// alone, so the caller has to preset it.
std::int16_t FangeAufLinie(float& x, float& y, std::int16_t& gefunden)
{
    UebernimmBibliothekswerte();
    const float r = std::sqrt(2.0f * geo::Fangquadrat * geo::Fangquadrat);
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        const SBox b = Box(l);
        bool trifft = false;
        // level or plumb within 3 cm, compared in single precision as the
        // points come in
        if (std::fabs(static_cast<float>(b.ymax - b.ymin)) < 0.03f) {
            // For a nearly level line the distance in y is compared with r, the half diagonal of
            // the square: 0.141 for a Fangquadrat of 0.1. The line is also lengthened by r at both
            // ends, so a pick just past an end still hits.
            trifft = std::fabs(b.ymin - y) < r && x + r >= b.xmin && x - r <= b.xmax;
        } else if (std::fabs(static_cast<float>(b.xmax - b.xmin)) < 0.03f) {
            trifft = std::fabs(b.xmin - x) < r && y + r >= b.ymin && y - r <= b.ymax;
        } else {
            const SQuadrat q = Fangrechteck(x, y);
            const double g = 0.1 * (q.xhi - q.xlo);
            trifft = !AusserhalbMitRand(b, q, g) && SchneidetRechteck(q.xlo, q.ylo, q.xhi, q.yhi, l.x1, l.y1, l.x2, l.y2);
        }
        if (trifft) {
            ProjiziereAufLinie(x, y, static_cast<std::int16_t>(i));
            gefunden = 1;
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

// Prefers the point where the line crosses a nearby guide line; otherwise drops a perpendicular
// onto the line.
void ProjiziereAufLinie(float& x, float& y, std::int16_t linie)
{
    if (linie < 0 || linie > MaxLinien)
        return;
    UebernimmBibliothekswerte();
    const Liniensatz& l = Linientabelle[linie];
    for (int a = 1; a <= AnzHilfslinien && a <= MaxHilfslinien; ++a) {
        const Hilfsliniensatz& h = Hilfslinientabelle[a];
        float cx = 0, cy = 0;
        // Direction 0 is a level guide at y = wert, 1 a plumb one at x = wert. The guide is given
        // to IntersectLines as a segment from -1000 to 1000.
        if (h.richtung == 0 && std::fabs(h.wert - y) < 0.1f)
            IntersectLines(l.x1, l.y1, l.x2, l.y2, -1000.0, h.wert, 1000.0, h.wert, cx, cy);
        else if (h.richtung == 1 && std::fabs(h.wert - x) < 0.1f)
            IntersectLines(l.x1, l.y1, l.x2, l.y2, h.wert, -1000.0, h.wert, 1000.0, cx, cy);
        else
            continue;
        if (ImFangquadrat(x, y, cx, cy)) {
            x = cx;
            y = cy;
            return;
        }
    }
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
    const double laenge = std::sqrt(dx * dx + dy * dy);
    // Avoids dividing by a length near zero; the point then stays where it is. The negated form
    // catches a NaN length as well.
    if (!(laenge >= Eps))
        return;
    const double ux = dx / laenge, uy = dy / laenge;
    // Distance of the foot point from the first end. For the line (0,0) to (4,0) and the point (1,
    // 0.2) t is 1, giving (1, 0). t is not limited, so the foot may lie beyond an end.
    const double t = (x - l.x1) * ux + (y - l.y1) * uy;
    x = static_cast<float>(l.x1 + t * ux);
    y = static_cast<float>(l.y1 + t * uy);
}

// Snaps to the first candidate in a fixed order: line ends, the origin, crossings of guide lines,
// then corners if EckenOption is set. Returns 1 on a hit. On a miss x, y, linie and art keep the
// caller's values.
std::int16_t FangePunkt(float& x, float& y, std::int16_t& frei, std::int16_t& linie, std::int16_t& ersterPunkt,
                        std::int16_t& zweiterPunkt, std::int32_t& art)
{
    frei = 0;
    ersterPunkt = 0;
    zweiterPunkt = 0;
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        const float x1 = static_cast<float>(l.x1), y1 = static_cast<float>(l.y1);
        const float x2 = static_cast<float>(l.x2), y2 = static_cast<float>(l.y2);
        if (ImFangquadrat(x, y, x1, y1)) {
            x = x1;
            y = y1;
            linie = static_cast<std::int16_t>(i);
            ersterPunkt = 1;
            art = 0;
            return 1;
        }
        if (ImFangquadrat(x, y, x2, y2)) {
            x = x2;
            y = y2;
            linie = static_cast<std::int16_t>(i);
            zweiterPunkt = 1;
            art = 0;
            return 1;
        }
    }
    if (ImFangquadrat(x, y, 0.0f, 0.0f)) {
        x = 0.0f;
        y = 0.0f;
        linie = 0;
        return 1;
    }
    const int hn = std::min<int>(AnzHilfslinien, MaxHilfslinien);
    for (int h = 1; h <= hn; ++h) {
        if (Hilfslinientabelle[h].richtung != 0)
            continue;
        for (int v = 1; v <= hn; ++v) {
            if (Hilfslinientabelle[v].richtung != 1)
                continue;
            const float px = Hilfslinientabelle[v].wert, py = Hilfslinientabelle[h].wert;
            if (ImFangquadrat(x, y, px, py)) {
                x = px;
                y = py;
                // Here linie holds the index of the level guide line, not of an entry in
                // Linientabelle; art 2 tells the cases apart.
                linie = static_cast<std::int16_t>(h);
                zweiterPunkt = 1;
                art = 2;
                return 1;
            }
        }
    }
    if (EckenOption != 0) {
        for (int a = 1; a <= AnzLinien; ++a)
            for (int b = 1; b <= AnzLinien; ++b) {
                if (a == b)
                    continue;
                // A corner takes x from the first end of line a and y from that of line b. Starts
                // at (1,5) and (4,2) offer (1,2) and, with the roles exchanged, (4,5), which is
                // why both orders are tried.
                const float px = static_cast<float>(Linientabelle[a].x1);
                const float py = static_cast<float>(Linientabelle[b].y1);
                if (ImFangquadrat(x, y, px, py)) {
                    x = px;
                    y = py;
                    linie = static_cast<std::int16_t>(a);
                    ersterPunkt = 1;
                    art = 3;
                    return 1;
                }
            }
    }
    return 0;
}

// Treats the two points as opposite corners of a rectangle and returns the first line that meets
// it. The corners may come in either order.
std::int16_t SucheLinieAmSegment(double xa, double ya, double xb, double yb, std::int16_t& aus,
                                 std::int16_t& gefunden)
{
    UebernimmBibliothekswerte();
    aus = 0;
    gefunden = 0;
    OrdneZwei(xa, xb);
    OrdneZwei(ya, yb);
    const SQuadrat q{xa, ya, xb, yb};
    const double g = 0.1 * (xb - xa);
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        // With the filter on, lines that have LagerGesetzt are passed over, except those of
        // Linienart 6.
        if (Linienfilter && l.LagerGesetzt != 0 && l.Linienart != 6)
            continue;
        if (AusserhalbMitRand(Box(l), q, g))
            continue;
        if (SchneidetRechteck(q.xlo, q.ylo, q.xhi, q.yhi, l.x1, l.y1, l.x2, l.y2)) {
            gefunden = 1;
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

std::int16_t SucheHilfslinieBeiPunkt(float x, float y)
{
    for (int a = 1; a <= AnzHilfslinien && a <= MaxHilfslinien; ++a) {
        const Hilfsliniensatz& h = Hilfslinientabelle[a];
        // The point's own coordinate is passed for the direction along the guide, so the distance
        // across it decides.
        if (h.richtung == 0 ? ImFangquadrat(x, y, x, h.wert) : ImFangquadrat(x, y, h.wert, y))
            return static_cast<std::int16_t>(a);
    }
    return 0;
}

namespace {

struct SGeordnet {
    double ax, ay, bx, by, laenge, ux, uy;
};

// The ends of a line in the order lower x first (lower y first when
// plumb), with its length and unit direction.
SGeordnet Geordnet(const Liniensatz& l)
{
    SGeordnet g{l.x1, l.y1, l.x2, l.y2, 0, 0, 0};
    if (g.bx < g.ax - 1e-9 || (std::fabs(g.bx - g.ax) <= 1e-9 && g.by < g.ay)) {
        std::swap(g.ax, g.bx);
        std::swap(g.ay, g.by);
    }
    g.laenge = std::hypot(g.bx - g.ax, g.by - g.ay);
    if (g.laenge > 0) {
        g.ux = (g.bx - g.ax) / g.laenge;
        g.uy = (g.by - g.ay) / g.laenge;
    }
    return g;
}

} // namespace

// Returns the first other line that lies on the same straight line and shares a stretch with the
// given one. It overwrites Randzugpunkte[1] to [5] as working space.
std::int16_t SucheUeberlappendeLinie(std::int16_t linie)
{
    if (linie < 1 || linie > AnzLinien)
        return 0;
    const SGeordnet a = Geordnet(Linientabelle[linie]);
    for (int j = 1; j <= AnzLinien; ++j) {
        if (j == linie)
            continue;
        const SGeordnet b = Geordnet(Linientabelle[j]);
        if (std::fabs(a.ux - b.ux) >= 0.01 || std::fabs(a.uy - b.uy) >= 0.01)
            continue;
        Randzugpunkte[1] = {static_cast<float>(a.ax), static_cast<float>(a.ay)};
        Randzugpunkte[2] = {static_cast<float>(a.bx), static_cast<float>(a.by)};
        Randzugpunkte[3] = {static_cast<float>(b.bx), static_cast<float>(b.by)};
        Randzugpunkte[4] = {static_cast<float>(b.ax), static_cast<float>(b.ay)};
        Randzugpunkte[5] = Randzugpunkte[1];
        // The four ends form a quadrilateral; parallel lines lying on one another enclose almost
        // no area.
        if (std::fabs(PolygonFlaeche(Randzugpunkte, 4)) >= 0.1)
            continue;
        const double aussen = std::max({std::hypot(b.bx - a.ax, b.by - a.ay), std::hypot(a.bx - b.ax, a.by - b.ay),
                                        a.laenge, b.laenge});
        // Lines that merely touch end to end span the sum of their lengths. For 0 to 4 and 4 to 6
        // the span is 6 = 4 + 2, so the pair is skipped; for 0 to 4 and 3 to 6 it is 6 against 7,
        // so the search goes on to the tests below.
        if (std::fabs(aussen - (a.laenge + b.laenge)) < 0.1)
            continue;
        const bool beginntInnen = b.ax >= std::min(a.ax, a.bx) - 0.01 && b.ax <= std::max(a.ax, a.bx) + 0.01 &&
                                  b.ay >= std::min(a.ay, a.by) - 0.01 && b.ay <= std::max(a.ay, a.by) + 0.01;
        const bool endetOben = std::fabs(b.bx - a.bx) < 0.01 && std::fabs(b.by - a.by) < 0.01;
        if (beginntInnen || endetOben)
            return static_cast<std::int16_t>(j);
    }
    return 0;
}

std::int16_t SuchePunktlagerImRechteck(double xa, double ya, double xb, double yb, std::int16_t& aus)
{
    aus = 0;
    // Only y is put in order here, so the caller must pass xa <= xb. Supports on the border count
    // as hits.
    OrdneZwei(ya, yb);
    for (int i = 1; i <= AnzPunktlager && i <= MaxPunktlager; ++i) {
        const Punktlagersatz& p = Punktlagertabelle[i];
        if (p.x >= xa && p.x <= xb && p.y >= ya && p.y <= yb) {
            aus = 1;
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

// Adds up the signed angles under which the sides are seen from the point. From the centre of a
// square these are four times Pi / 2, giving 2 * Pi and the result 1; from outside they cancel to
// about 0. The points count from 1, and the last side is closed back to the first.
int PunktImPolygon(const Punktpaar* punkte, std::int16_t anzahl, float x, float y)
{
    if (punkte == nullptr || anzahl < 1)
        return 0;
    const double eps2 = Eps * Eps;
    double summe = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const Punktpaar& p = punkte[i];
        const Punktpaar& q = punkte[i == anzahl ? 1 : i + 1];
        const double ax = p.x - x, ay = p.y - y, bx = q.x - x, by = q.y - y;
        const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        // Closer than 0.001 to a corner the angle has no reliable direction, and the point counts
        // as outside.
        if (la < 0.001 || lb < 0.001)
            return 0;
        const double skalar = ax * bx + ay * by;
        const double c = skalar / (la * lb);
        // The corners lie in opposite directions, so the point is on the side between them. The
        // sign of the cross product would be mere rounding noise there.
        if (std::fabs(c + 1) < eps2) {
            summe += ::Pi;
            continue;
        }
        if (std::fabs(c - 1) < eps2)
            continue;
        // Rounding can push c slightly past 1 or -1, where acos would return NaN.
        const double w = skalar == 0 ? ::Pi / 2 : std::acos(std::clamp(c, -1.0, 1.0));
        summe += ax * by - bx * ay > 0 ? w : -w;
    }
    // The sign of the sum follows the sense in which the corners run, so its absolute value is
    // compared.
    return std::fabs(std::fabs(summe) - 2 * ::Pi) < 0.05 ? 1 : 0;
}

} // namespace geo
