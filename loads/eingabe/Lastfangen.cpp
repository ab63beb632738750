/*
 * Finds what lies at a picked place in world coordinates: an element, a node, an element edge, a
 * point or line load, or a boundary segment. The searches read the global tables, which count from
 * 1, so an index of 0 means nothing was found. Line-like objects first pass a cheap range
 * comparison and then the exact test SchneidetRechteck. BerechneFangtoleranz has to run before
 * SucheElementkante, which takes its catch distance from the shared Fangtoleranz; the other
 * searches get their rectangle or point from the caller.
 */
#include "Lastfangen.h"

#include "Ebenengeometrie.h"
#include "Lasttabellen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace last {

// Half the side of the catch square in world units. While it is still 0, SucheElementkante
// searches with a square shrunk to a point.
float Fangtoleranz = 0.0f;

namespace {

const Knotensatz& Ecke(const Elementsatz& e, int k)
{
    const int n = e.knoten[k];
    // A node number outside the table falls back to record 0, so a bad element record cannot index
    // past the array.
    return Knotentabelle[n >= 1 && n <= MaxKnoten ? n : 0];
}

// The segment's ranges overlap the rectangle's (widened by rand).
bool Ueberlappt(double x1, double y1, double x2, double y2, double xa, double ya, double xb, double yb,
                double rand)
{
    const double smin = std::min(xa, xb), smax = std::max(xa, xb);
    const double tmin = std::min(ya, yb), tmax = std::max(ya, yb);
    // Strict comparisons let mere touching count as overlap. Passing is not yet a hit: the segment
    // (0,3)-(3,0) overlaps the square 0..1 in both ranges but runs past it, so callers that need a
    // real crossing ask SchneidetRechteck afterwards.
    if (x2 + rand < smin || smax + rand < x1)
        return false;
    if (y2 + rand < tmin || tmax + rand < y1)
        return false;
    return true;
}

// f(r, s, seg) for each boundary segment whose ranges meet the rectangle
// (x1 <= x2, y1 <= y2, widened by 0.01) until f says true; true then.
template <class F> bool DurchsucheRandabschnitte(float x1, float y1, float x2, float y2, F f)
{
    const int anzR = std::clamp<int>(AnzRaender, 0, MaxRaender);
    for (int r = 1; r <= anzR; ++r) {
        const int anzA = std::clamp<int>(AnzAbschnitte[r], 0, MaxAbschnitte);
        for (int s = 1; s <= anzA; ++s) {
            const Randabschnittssatz& seg = Randabschnitte[r][s];
            // The range test stands first, so f is called only for segments near the rectangle.
            if (Ueberlappt(x1, y1, x2, y2, seg.x1, seg.y1, seg.x2, seg.y2, 0.01) && f(r, s, seg))
                return true;
        }
    }
    return false;
}

} // namespace

// Converts 5 pixels to world units on each axis, takes the larger and doubles it. A zoom window of
// 20 by 20 on 1000 by 500 pixels gives 0.1 and 0.2, hence a tolerance of 0.4. With neither zoom
// nor positive model extents the starting 0.1 remains and yields 0.2.
void BerechneFangtoleranz(int breite, int hoehe, int zoom, float zx1, float zy1, float zx2, float zy2)
{
    double tx = 0.1, ty = 0.1;
    // A client area without width or height would otherwise divide by zero.
    const double b = breite != 0 ? breite : 1;
    const double h = hoehe != 0 ? hoehe : 1;
    if (zoom) {
        tx = 5.0 / b * (static_cast<double>(zx2) - zx1);
        ty = 5.0 / h * (static_cast<double>(zy2) - zy1);
    } else if (xmax > 0 && ymax > 0) {
        tx = 5.0 / b * xmax;
        ty = 5.0 / h * ymax;
    }
    // The absolute values matter because a zoom window may run backwards on an axis, making tx or
    // ty negative.
    const double t = std::fabs(tx) > std::fabs(ty) ? std::fabs(tx) : std::fabs(ty);
    Fangtoleranz = static_cast<float>(2.0 * t);
}

// Adds up the signed angles under which the point sees the four sides. From the centre of a square
// these are four right angles, together 2 Pi; from outside they cancel to 0. The search continues
// after a hit, so of several enclosing elements the last one wins.
void SucheElement(std::int16_t& element, float x, float y)
{
    element = 0;
    const double eps2 = Eps * Eps;
    const int anz = std::clamp(AnzElemente, 0, MaxElemente);
    for (int i = 1; i <= anz; ++i) {
        double dx[6], dy[6], r[6];
        for (int k = 1; k <= 5; ++k) {
            // Corner 5 repeats corner 1 and closes the outline for the side from 4 to 1.
            const Knotensatz& p = Ecke(Elementtabelle[i], k == 5 ? 1 : k);
            dx[k] = p.x - x;
            dy[k] = p.y - y;
            r[k] = std::sqrt(dx[k] * dx[k] + dy[k] * dy[k]);
            // A point on a corner ends the search at once, replacing an earlier hit. It also keeps
            // the divisor r[k] * r[k + 1] below away from zero.
            if (r[k] < 0.001) {
                element = static_cast<std::int16_t>(i);
                return;
            }
        }
        double summe = 0.0;
        for (int k = 1; k <= 4; ++k) {
            const double d = dx[k] * dx[k + 1] + dy[k] * dy[k + 1];
            const double c = dx[k] * dy[k + 1] - dx[k + 1] * dy[k];
            // q is the cosine of the angle between the directions to the two corners; the sign of
            // the cross product c gives its sense of rotation.
            const double q = d / (r[k] * r[k + 1]);
            // The corners lie in opposite directions, so the point is on the side between them and
            // the angle is a half turn.
            if (std::fabs(q + 1.0) < eps2) {
                summe += Pi;
                continue;
            }
            // Both corners lie in the same direction, as with a repeated node, and the side
            // contributes no angle.
            if (std::fabs(q - 1.0) <= eps2)
                continue;
            double w;
            // A right angle has q = 0, which the arctangent formulas would divide by.
            if (d == 0.0)
                w = Pi / 2.0;
            else if (q > 0)
                w = std::atan(std::sqrt((1.0 - q * q) / (q * q)));
            else
                w = Pi - std::atan(std::sqrt((1.0 - q * q) / (q * q)));
            summe += c > 0 ? w : -w;
        }
        if (std::fabs(std::fabs(summe) - 2.0 * Pi) < 0.05)
            element = static_cast<std::int16_t>(i);
    }
}

// Returns the lowest-numbered node inside the rectangle, borders included. Only y1 and y2 may come
// in either order; x1 must not exceed x2.
void SucheKnoten(double x1, double y1, double x2, double y2, std::int16_t& knoten)
{
    if (y1 > y2)
        std::swap(y1, y2);
    knoten = 0;
    const int anz = std::clamp(AnzKnoten, 0, MaxKnoten);
    for (int i = 1; i <= anz; ++i) {
        const Knotensatz& k = Knotentabelle[i];
        if (x1 <= k.x && k.x <= x2 && y1 <= k.y && k.y <= y2) {
            knoten = static_cast<std::int16_t>(i);
            return;
        }
    }
}

// Returns 1 with the first edge that meets the square around the point, so of two elements sharing
// an edge the lower number is reported. On 0, element and seite keep their previous values.
std::int16_t SucheElementkante(float& x, float& y, std::int32_t& element, std::int32_t& seite)
{
    const double t = Fangtoleranz;
    const double x1 = x - t, y1 = y - t, x2 = x + t, y2 = y + t;
    const int anz = std::clamp(AnzElemente, 0, MaxElemente);
    for (int i = 1; i <= anz; ++i) {
        for (int k = 1; k <= 4; ++k) {
            const Knotensatz& a = Ecke(Elementtabelle[i], k);
            // The remainder wraps the last side round: k = 4 gives corner 1.
            const Knotensatz& b = Ecke(Elementtabelle[i], k % 4 + 1);
            if (!Ueberlappt(x1, y1, x2, y2, a.x, a.y, b.x, b.y, 0.0))
                continue;
            if (SchneidetRechteck(x1, y1, x2, y2, a.x, a.y, b.x, b.y) == 1) {
                element = i;
                seite = k;
                return 1;
            }
        }
    }
    return 0;
}

// As in SucheKnoten, x1 must not exceed x2, and the first load in table order wins when several
// lie in the rectangle.
void SuchePunktlast(float x1, float y1, float x2, float y2, std::int16_t& index)
{
    if (y1 > y2)
        std::swap(y1, y2);
    index = 0;
    const int anz = std::clamp<int>(Lastfallkopf.AnzPunktlasten, 0, MaxPunktlasten);
    for (int i = 1; i <= anz; ++i) {
        const Punktlastsatz& p = Punktlasten[i];
        if (x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2) {
            index = static_cast<std::int16_t>(i);
            return;
        }
    }
}

void SucheLinienlast(float x1, float y1, float x2, float y2, std::int16_t& index)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    index = 0;
    const int anz = std::clamp<int>(Lastfallkopf.AnzLinienlasten, 0, MaxLinienlasten);
    for (int i = 1; i <= anz; ++i) {
        const Linienlastsatz& l = Linienlasten[i];
        // The ranges are widened by 0.01 only for this preselection; the exact test below uses the
        // rectangle as given.
        if (!Ueberlappt(x1, y1, x2, y2, l.x_von, l.y_von, l.x_nach, l.y_nach, 0.01))
            continue;
        if (SchneidetRechteck(x1, y1, x2, y2, l.x_von, l.y_von, l.x_nach, l.y_nach) == 1) {
            index = static_cast<std::int16_t>(i);
            return;
        }
    }
}

void SucheRandabschnitt(float x1, float y1, float x2, float y2, std::int16_t& rand, std::int16_t& abschnitt,
                        std::int16_t& a, std::int16_t& b)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    rand = abschnitt = a = b = 0;
    // The result can be dropped because rand and abschnitt stay 0 unless a segment is hit.
    DurchsucheRandabschnitte(x1, y1, x2, y2, [&](int r, int s, const Randabschnittssatz& seg) {
        if (SchneidetRechteck(x1, y1, x2, y2, seg.x1, seg.y1, seg.x2, seg.y2) != 1)
            return false;
        rand = static_cast<std::int16_t>(r);
        abschnitt = static_cast<std::int16_t>(s);
        return true;
    });
}

// Moves the point onto the boundary. A segment end inside the rectangle takes precedence over
// every segment merely crossing it, hence the two passes; if neither finds anything, x and y stay
// as they were.
void FangeRandpunkt(float x1, float y1, float x2, float y2, float& x, float& y)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const bool gefangen = DurchsucheRandabschnitte(x1, y1, x2, y2, [&](int, int, const Randabschnittssatz& seg) {
        const float px[2] = {seg.x1, seg.x2};
        const float py[2] = {seg.y1, seg.y2};
        for (int j = 0; j < 2; ++j) {
            if (x1 <= px[j] && px[j] <= x2 && y1 <= py[j] && py[j] <= y2) {
                x = px[j];
                y = py[j];
                return true;
            }
        }
        return false;
    });
    if (gefangen)
        return;
    std::int16_t rand = 0, abschnitt = 0, a = 0, b = 0;
    SucheRandabschnitt(x1, y1, x2, y2, rand, abschnitt, a, b);
    if (abschnitt <= 0)
        return;
    const Randabschnittssatz& seg = Randabschnitte[rand][abschnitt];
    const double dx = static_cast<double>(seg.x2) - seg.x1, dy = static_cast<double>(seg.y2) - seg.y1;
    const double l = std::sqrt(dx * dx + dy * dy);
    // A segment of zero length has no direction to project on.
    if (l <= 0.0)
        return;
    const double ux = dx / l, uy = dy / l;
    // s is the distance from the segment's start to the foot of the perpendicular. For
    // (0,0)-(10,0) and the point (4,0.3), s is 4 and the result (4,0). It must be computed before
    // x and y are overwritten.
    const double s = (x - seg.x1) * ux + (y - seg.y1) * uy;
    x = static_cast<float>(seg.x1 + s * ux);
    y = static_cast<float>(seg.y1 + s * uy);
}

} // namespace last
