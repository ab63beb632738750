/*
 * Walks the line network from shared end to shared end until the ring of points and lines closes,
 * and finds mesh elements by point or window. VerfolgeRand removes short lines first, picks and
 * orients a start line, and then builds a CEndenraster, because the grid stores line numbers. At
 * each point the grid supplies the lines that meet there, and at a junction BerechneKnickwinkel
 * rates the far ends given by GibFernesEnde. The ring lands in the shared arrays Randzugpunkte and
 * Randzuglinien, which PruefeOeffnungAmRand reads, so that check has to come before the next trace
 * overwrites them. The element searches use the node and element tables and leave the trace alone.
 */
#include "Randverfolgung.h"

#include "Eingabehilfen.h"
#include "Fangen.h"
#include "Geometrietabellen.h"
#include "Linien.h"
#include "Liniennetz.h"
#include "Plattform.h"
#include "Primitive.h"

#include <algorithm>
#include <cmath>

namespace geo {

namespace {

constexpr float k_Zweipi = static_cast<float>(2 * 3.14159265358979323846);
constexpr float k_Pi = static_cast<float>(3.14159265358979323846);

// Angle between two vectors from its cosine, in the atan form of the trace
// and the element search (pi minus it when the cosine is at most grenze).
double WinkelAusKosinus(double c, double grenze)
{
    // The root yields the absolute tangent, so t lies between 0 and pi/2 and the sign of c is
    // lost; the next line restores it. For c = -0.5 the root is 1.732, t is 1.047 and the result
    // is pi - 1.047 = 2.094. Both callers deal with c close to 1 or -1 beforehand, where rounding
    // could make the radicand negative.
    const double t = std::atan(std::sqrt((1 - c * c) / (c * c)));
    return c <= grenze ? ::Pi - t : t;
}

} // namespace

// Files both ends of each line under the cell they lie in. Cell membership is fixed here, while
// Suche compares against the present coordinates, so the line table must not change as long as the
// grid is in use.
CEndenraster::CEndenraster(float weite) : m_Weite(weite)
{
    m_Zellen.reserve(static_cast<std::size_t>(AnzLinien) * 2);
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        Merke(2 * i, X1(l), Y1(l));
        Merke(2 * i + 1, X2(l), Y2(l));
    }
}

// Gathers candidates from the cells round the point, then decides each one with PunkteGleich, so
// the grid only narrows the search and does not affect which ends match.
void CEndenraster::Suche(float x, float y, int auslassen, std::int16_t* liste, std::int16_t kapazitaet,
                         std::int16_t& anzahl)
{
    anzahl = 0;
    const float t = Punkttoleranz;
    if (!(t > 0.0f))
        return;  // nothing coincides
    std::int64_t i0 = 0, j0 = 0, i1 = 0, j1 = 0;
    // The cell search holds only while the tolerance is no wider than a cell and both corners of
    // the search square have a cell; otherwise the whole table is searched. The negated comparison
    // also sends a tolerance that is not a number this way.
    if (!(t <= m_Weite) || !Zelle(x - t, y - t, i0, j0) || !Zelle(x + t, y + t, i1, j1)) {
        SucheLinienAmPunkt(x, y, static_cast<std::int16_t>(auslassen), liste, kapazitaet, anzahl);
        return;
    }
    m_Treffer.clear();
    // One extra ring of cells absorbs rounding at cell borders. With cells of 0.2, a tolerance of
    // 0.05 and x = 1.01, the square reaches from cell 4 to cell 5 and cells 3 to 6 are looked at.
    for (std::int64_t i = i0 - 1; i <= i1 + 1; ++i)
        for (std::int64_t j = j0 - 1; j <= j1 + 1; ++j) {
            const auto z = m_Zellen.find(Schluessel(i, j));
            if (z != m_Zellen.end())
                m_Treffer.insert(m_Treffer.end(), z->second.begin(), z->second.end());
        }
    m_Treffer.insert(m_Treffer.end(), m_Ausserhalb.begin(), m_Ausserhalb.end());
    // cells whose keys collide hold the same ends twice
    std::sort(m_Treffer.begin(), m_Treffer.end());
    // Dropping duplicates relies on the sort before it. The sort also brings the candidates back
    // into table order, which matters because the first of two equal angles wins at a junction.
    m_Treffer.erase(std::unique(m_Treffer.begin(), m_Treffer.end()), m_Treffer.end());
    for (int code : m_Treffer) {
        const int linie = code / 2;
        if (linie == auslassen)
            continue;
        const Liniensatz& l = Linientabelle[linie];
        const bool trifft = code % 2 == 0 ? PunkteGleich(X1(l), Y1(l), x, y) : PunkteGleich(X2(l), Y2(l), x, y);
        if (!trifft)
            continue;
        // Further hits are left out without notice once the list is full. Entries start at index
        // 1, so the caller's array needs kapazitaet + 1 places.
        if (anzahl >= kapazitaet)
            return;
        liste[++anzahl] = static_cast<std::int16_t>(linie);
    }
}

bool CEndenraster::Zelle(float x, float y, std::int64_t& i, std::int64_t& j) const
{
    const double a = std::floor(static_cast<double>(x) / m_Weite);
    const double b = std::floor(static_cast<double>(y) / m_Weite);
    // Below 1e15 a double still holds whole numbers exactly, so the conversion keeps the cell
    // number. A coordinate that is not a number fails the comparison and is refused too.
    if (!(std::fabs(a) < 1e15 && std::fabs(b) < 1e15))
        return false;
    i = static_cast<std::int64_t>(a);
    j = static_cast<std::int64_t>(b);
    return true;
}

std::uint64_t CEndenraster::Schluessel(std::int64_t i, std::int64_t j)
{
    // Two cells may share a key. That costs time but does not change the result, as Suche tests
    // real coordinates and removes repeated codes.
    return static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(j);
}

void CEndenraster::Merke(int code, float x, float y)
{
    std::int64_t i = 0, j = 0;
    if (Zelle(x, y, i, j))
        m_Zellen[Schluessel(i, j)].push_back(code);
    else
        m_Ausserhalb.push_back(code);
}

float BerechneKnickwinkel(float ax, float ay, float qx, float qy, float bx, float by, std::uint8_t umriss,
                          std::uint8_t oeffnung, std::uint8_t dritte, float& kreuz)
{
    const float ux = ax - qx, uy = ay - qy;
    const float wx = bx - qx, wy = by - qy;
    const float lu = std::sqrt(ux * ux + uy * uy), lw = std::sqrt(wx * wx + wy * wy);
    // Returns before kreuz is written, so callers have to preset it.
    if (lu < 0.01f || lw < 0.01f)
        return 0.0f;
    const float k = ux * wy - wx * uy;
    kreuz = k;
    const float skalar = ux * wx + uy * wy;
    const float c = skalar / (lu * lw);
    float theta;
    if (std::fabs(c + 1) < 1e-6f)
        theta = k_Pi;
    else if (std::fabs(c - 1) <= 1e-6f)
        theta = k_Pi / 2;
    else if (std::fabs(skalar) < 0.001f)
        theta = k_Pi / 2;
    else
        theta = static_cast<float>(WinkelAusKosinus(c, 0.0));
    // Both senses favour the right turn. Coming from (0,0) to (1,0), the way on to (1,-1) has k =
    // 1 and theta = 1.57: the outline rates it 4.71 and takes the largest, an opening rates it
    // 1.57 and takes the smallest. The left turn to (1,1) has k = -1 and gets the two values the
    // other way round.
    if (oeffnung)
        return k < 0 ? k_Zweipi - theta : theta;
    if (umriss || dritte)
        return k > 0 ? k_Zweipi - theta : theta;
    return theta;
}

// A line number out of range leaves all three outputs as they were, so callers preset them. The
// second end is not tested: a point on neither end is treated like one on the second.
void GibFernesEnde(std::int16_t linie, float x, float y, float& fx, float& fy, std::uint8_t& vorwaerts)
{
    if (linie < 0 || linie > MaxLinien)
        return;
    const Liniensatz& l = Linientabelle[linie];
    if (PunkteGleich(X1(l), Y1(l), x, y)) {
        fx = X2(l);
        fy = Y2(l);
        vorwaerts = 1;
    } else {
        fx = X1(l);
        fy = Y1(l);
        vorwaerts = 0;
    }
}

std::int16_t SucheStartlinieOeffnung(float x, float y)
{
    UebernimmBibliothekswerte();
    // Hits 1000 m away or farther are ignored. The strict comparison keeps the earlier of two
    // equal hits: distances of 2, 1, 1 and 1 to the right, left, down and up select the line on
    // the left.
    float best = 1000.0f;
    int linie = 0;
    auto pruefe = [&](int i, float cx, float cy) {
        const float d = std::sqrt((cx - x) * (cx - x) + (cy - y) * (cy - y));
        if (d < best) {
            best = d;
            linie = i;
        }
    };
    // rays to the right, to the left, down, up
    for (int strahl = 0; strahl < 4; ++strahl) {
        const bool waagerecht = strahl < 2;
        for (int i = 1; i <= AnzLinien; ++i) {
            const Liniensatz& l = Linientabelle[i];
            float cx = 0, cy = 0;
            if (waagerecht) {
                // Lines nearly parallel to the ray are left out, as they have no usable crossing
                // with it.
                if (std::fabs(l.y2 - l.y1) < 0.05)
                    continue;
                if (y < std::min(l.y1, l.y2) - 0.01 || y > std::max(l.y1, l.y2) + 0.01)
                    continue;
                if (strahl == 0)
                    IntersectLines(x, y, 10000.0, y, l.x1, l.y1, l.x2, l.y2, cx, cy);
                else
                    IntersectLines(-1000.0, y, x, y, l.x1, l.y1, l.x2, l.y2, cx, cy);
                // Counts a crossing only if it lies strictly on the ray's side of the point; a
                // line passing exactly through the point is no hit for this ray.
                if (strahl == 0 ? cx > x : cx < x)
                    pruefe(i, cx, cy);
            } else {
                if (std::fabs(l.x2 - l.x1) < 0.05)
                    continue;
                if (x < std::min(l.x1, l.x2) - 0.01 || x > std::max(l.x1, l.x2) + 0.01)
                    continue;
                if (strahl == 2)
                    IntersectLines(x, y, x, -10000.0, l.x1, l.y1, l.x2, l.y2, cx, cy);
                else
                    IntersectLines(x, y, x, 10000.0, l.x1, l.y1, l.x2, l.y2, cx, cy);
                if (strahl == 2 ? cy < y : cy > y)
                    pruefe(i, cx, cy);
            }
        }
    }
    return static_cast<std::int16_t>(linie);
}

int IstInnenwandlinie(std::int16_t linie)
{
    if (linie < 0 || linie > MaxLinien)
        return 0;
    const Liniensatz& l = Linientabelle[linie];
    return l.Lagerart == CodeWand || (l.Lagerart == CodeStarr && l.Linienart == 6) ? 1 : 0;
}

std::int16_t PruefeOeffnungAmRand(std::int16_t anzahl)
{
    if (AnzRaender < 1)
        return 1;
    const int n = std::clamp<int>(anzahl, 0, MaxRandzugpunkte);
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b) {
        // Compares line numbers, not coordinates, so an opening that touches the outline in a
        // single point passes. Records of other openings are skipped.
        const Randsatz& r = Randtabelle[b];
        if (r.IstOeffnung)
            continue;
        const int m = std::clamp<int>(r.AnzPunkte, 0, MaxRandseiten);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= m; ++j)
                if (Randzuglinien[i] == r.Seitenlinie[j])
                    return -1;
    }
    return 0;
}

std::int16_t VerfolgeRand(std::int16_t modus, float x, float y, std::int16_t& anzahl)
{
    UebernimmBibliothekswerte();
    // 1.
    EntferneKurzeLinien();
    float rx = modus == 0 ? -1000.0f : x;
    const float ry = modus == 0 ? -1000.0f : y;
    const std::uint8_t umriss = modus == 0 ? 1 : 0;
    const std::uint8_t oeffnung = modus == 0 ? 0 : 1;

    // 2. the start line
    int start = 0;
    if (modus == 0) {
        float best = 1000000.0f;
        for (int i = 1; i <= AnzLinien; ++i) {
            // Inner walls are barred only as the start; the walk may still take one at a junction.
            if (IstInnenwandlinie(static_cast<std::int16_t>(i)))
                continue;
            const Liniensatz& l = Linientabelle[i];
            const float dx = X1(l) - rx, dy = Y1(l) - ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < best) {
                best = d;
                start = i;
            }
        }
    } else {
        start = SucheStartlinieOeffnung(x, y);
    }
    anzahl = 0;
    if (start == 0)
        return 0;

    // 3., 4. the start line and its direction
    const Liniensatz& s = Linientabelle[start];
    int k = 1;
    Randzugpunkte[1] = {X1(s), Y1(s)};
    Randzugpunkte[2] = {X2(s), Y2(s)};
    Randzuglinien[1] = static_cast<std::int16_t>(start);
    bool vorwaerts = true;
    // The fixed value 1000 for an almost vertical line avoids dividing by a difference near 0.
    const float steigung = std::fabs(X2(s) - X1(s)) < 0.005f ? 1000.0f : (Y2(s) - Y1(s)) / (X2(s) - X1(s));
    // A 45 degree line can point straight at the reference point, which makes the cross product 0
    // and the direction undecided. For (0,0) to (1,1) seen from (-1000,-1000) it is 0; after the
    // shift to (0,-1000) it is -1000, so the line is walked forward.
    if (std::fabs(steigung - 1) < 0.1f)
        rx += 1000.0f;
    float kreuz = 0.0f;
    BerechneKnickwinkel(X1(s), Y1(s), rx, ry, X2(s), Y2(s), umriss, oeffnung, 0, kreuz);
    // A bottom side stored from (4,0) to (0,0) gives 1004 * 1000 - 1000 * 1000 = 4000 and is
    // turned round, so the outline runs along it from (0,0) to (4,0). Point 2 needs no change
    // here, since step 5 writes it again from vorwaerts.
    if (kreuz > 0) {
        Randzugpunkte[1] = {X2(s), Y2(s)};
        vorwaerts = false;
    }

    int aktuell = start;
    std::int16_t ergebnis = 0;
    // At least 0.2 wide, so that the wider dead-end search below can still use the cells.
    CEndenraster raster(std::max(0.2f, Punkttoleranz));
    bool zuViele = false;
    // Step 5: the next point is the far end of the current line.
    auto weiter = [&]() {
        ++k;
        // This limit also ends a walk that circles without coming back to point 1.
        if (k > MaxRandseiten) {
            Meldung(FormatiereC("Rand hat zuviele Polygonseiten. Stopp bei %i > %i !\n", k, MaxRandseiten), "Fehler");
            zuViele = true;
            return false;
        }
        return true;
    };
    std::int16_t liste[MaxKnotenlinien + 1] = {};
    bool schritt5 = true;
    for (;;) {
        if (schritt5) {
            if (!weiter())
                break;
            const Liniensatz& l = Linientabelle[aktuell];
            Randzugpunkte[k] = vorwaerts ? Punktpaar{X2(l), Y2(l)} : Punktpaar{X1(l), Y1(l)};
            schritt5 = false;
        }
        // 6. the lines at the current point
        const Punktpaar q = Randzugpunkte[k];
        std::int16_t n = 0;
        raster.Suche(q.x, q.y, aktuell, liste, MaxKnotenlinien, n);
        if (n == 0) {
            // Suche reads the global tolerance, so it is widened for one call and restored before
            // either way out; the end tests that follow use the normal value again.
            const float alt = Punkttoleranz;
            Punkttoleranz = 0.2f;
            raster.Suche(q.x, q.y, aktuell, liste, MaxKnotenlinien, n);
            Punkttoleranz = alt;
            if (n == 0) {
                ergebnis = 0;
                break;
            }
        }
        if (n == 1) {
            const int L = liste[1];
            const Liniensatz& l = Linientabelle[L];
            Randzuglinien[k] = static_cast<std::int16_t>(L);
            aktuell = L;
            if (PunkteGleich(q.x, q.y, X1(l), Y1(l))) {
                if (!weiter())
                    break;
                Randzugpunkte[k] = {X2(l), Y2(l)};
                vorwaerts = true;
            } else if (PunkteGleich(q.x, q.y, X2(l), Y2(l))) {
                if (!weiter())
                    break;
                Randzugpunkte[k] = {X1(l), Y1(l)};
                vorwaerts = false;
            } else {
                // found only under the wider tolerance: on along it
                schritt5 = true;
                continue;
            }
        } else {
            const Punktpaar a = Randzugpunkte[k - 1];
            int wahl = 0;
            // 10 lies above 2 pi, so the first usable angle of an opening beats it.
            float bester = modus == 0 ? 0.0f : 10.0f;
            for (int j = 1; j <= n; ++j) {
                float fx = 0, fy = 0;
                std::uint8_t vor = 0;
                GibFernesEnde(liste[j], q.x, q.y, fx, fy, vor);
                float kr = 0;
                float w = BerechneKnickwinkel(a.x, a.y, q.x, q.y, fx, fy, umriss, oeffnung, 0, kr);
                if (std::fabs(w - k_Zweipi) < 0.1f)
                    w = 0.0f;
                // Written as a negation so that an angle that is not a number also ends up here
                // and counts as a right angle.
                if (!(std::fabs(w) < 7.0f))
                    w = k_Pi / 2;
                if (modus == 0 ? w > bester : w < bester) {
                    bester = w;
                    wahl = liste[j];
                }
            }
            // No candidate beat the start value (every way leads straight
            // back): the first one, never the work line.
            if (wahl == 0)
                wahl = liste[1];
            const Liniensatz& l = Linientabelle[wahl];
            Randzuglinien[k] = static_cast<std::int16_t>(wahl);
            aktuell = wahl;
            const bool ersterPunkt = PunkteGleich(q.x, q.y, X1(l), Y1(l));
            if (!weiter())
                break;
            Randzugpunkte[k] = ersterPunkt ? Punktpaar{X2(l), Y2(l)} : Punktpaar{X1(l), Y1(l)};
            vorwaerts = ersterPunkt;
            Randzuglinien[k] = static_cast<std::int16_t>(wahl);
        }
        // 7. closed?
        if (PunkteGleich(Randzugpunkte[k].x, Randzugpunkte[k].y, Randzugpunkte[1].x, Randzugpunkte[1].y)) {
            // The closing point repeats point 1 and is dropped, so k is both the number of points
            // and of sides: a square reaches k = 5 and ends with 4.
            --k;
            ergebnis = 1;
            break;
        }
    }
    // 8.
    anzahl = static_cast<std::int16_t>(std::min(k, static_cast<int>(MaxRandzugpunkte)));
    if (zuViele)
        return -1;
    if (modus != 0) {
        // The result of the check replaces the closed flag, so for an opening the return value
        // does not tell whether the loop closed.
        ergebnis = PruefeOeffnungAmRand(anzahl);
        if (ergebnis == -1)
            Meldung("Rand der Öffnung fällt mit dem Rand der Scheibe zusammen!", "Fehler");
    }
    return ergebnis;
}

std::int16_t SucheElementBeiPunkt(float x, float y)
{
    const double eps = Eps;
    for (int e = 1; e <= AnzElemente && e <= MaxElemente; ++e) {
        const Elementsatz& el = Elementtabelle[e];
        double dx[6], dy[6], r[6];
        bool gueltig = true;
        for (int j = 1; j <= 5; ++j) {
            // Entry 5 repeats the first corner, so that side 4 closes the element. A single
            // invalid corner number skips the whole element.
            const int k = el.knoten[j == 5 ? 1 : j];
            if (k < 1 || k > AnzKnoten || k > MaxKnoten) {
                gueltig = false;
                break;
            }
            dx[j] = Knotentabelle[k].x - x;
            dy[j] = Knotentabelle[k].y - y;
            r[j] = std::sqrt(dx[j] * dx[j] + dy[j] * dy[j]);
        }
        if (!gueltig)
            continue;
        // A point on a corner ends the whole search, not just the test of this element.
        for (int j = 1; j <= 5; ++j)
            if (r[j] < eps)
                return 0;
        double summe = 0.0;
        for (int j = 1; j <= 4; ++j) {
            const double skalar = dx[j] * dx[j + 1] + dy[j] * dy[j + 1];
            const double kreuz = dx[j] * dy[j + 1] - dx[j + 1] * dy[j];
            const double produkt = r[j] * r[j + 1];
            const double c = produkt < eps ? skalar / eps : skalar / produkt;
            if (std::fabs(c + 1) < 1e-5)
                return 0;
            // The point lies on the extension of the side and sees it under the angle 0, so it
            // adds nothing.
            if (std::fabs(c - 1) <= 1e-5)
                continue;
            const double w = std::fabs(skalar) <= eps || std::fabs(c) <= eps ? ::Pi / 2 : WinkelAusKosinus(c, eps);
            summe += kreuz > eps ? w : -w;
        }
        // The absolute value accepts both corner orders. From the centre of a square each side
        // spans a right angle, 4 * 1.5708 = 6.2832; from outside the signed angles cancel.
        if (std::fabs(std::fabs(summe) - 2 * ::Pi) < 0.01)
            return static_cast<std::int16_t>(e);
    }
    return 0;
}

int ElementImRechteck(int element)
{
    if (element < 1 || element > AnzElemente || element > MaxElemente)
        return 0;
    const Elementsatz& el = Elementtabelle[element];
    for (int j = 1; j <= 4; ++j) {
        const int k = el.knoten[j];
        if (k < 1 || k > AnzKnoten || k > MaxKnoten)
            return 0;
        const float x = static_cast<float>(Knotentabelle[k].x), y = static_cast<float>(Knotentabelle[k].y);
        if (!PunktInRechteck(x, y, Auswahlfenster.xmin, Auswahlfenster.ymin, Auswahlfenster.xmax,
                             Auswahlfenster.ymax))
            return 0;
    }
    return 1;
}

} // namespace geo
