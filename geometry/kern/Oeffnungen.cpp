/*
 * Stores openings as point lists in the boundary table, marks the drawing lines along them as free
 * and tests whether a point lies in one. NeueOeffnung turns the caller's polygon to one
 * orientation, fills a table record, then compares its centroid with earlier openings and rolls
 * everything back on a match. MarkiereOeffnungskanten works on the last boundary in the table, so
 * for a new opening it has to follow a successful NeueOeffnung. PunktInGebiet only reads the
 * table.
 */
#include "Oeffnungen.h"

#include "Linien.h"
#include "Plattform.h"

#include <algorithm>
#include <cmath>

namespace geo {

// The 42 is fixed text, not derived from MaxRaender; the two have to be changed together.
void MeldeRandtabelleVoll()
{
    Meldung("Mehr als 42 Ränder (Umriss und Öffnungen) sind nicht möglich!", "Fehler");
}

// Points are 1-based and slot anzahl + 1 is overwritten with the closing point, so the caller's
// array needs anzahl + 2 elements. A positive shoelace area is reversed: (0,0), (1,0), (1,1),
// (0,1) gives a = 1 and becomes (0,1), (1,1), (1,0), (0,0).
void OrientierePolygon(Punktpaar* punkte, std::int16_t anzahl)
{
    if (punkte == nullptr || anzahl < 1)
        return;
    const int n = anzahl;
    punkte[n + 1] = punkte[1];
    float s = 0.0f;
    for (int i = 1; i <= n; ++i)
        s += punkte[i].x * punkte[i + 1].y - punkte[i + 1].x * punkte[i].y;
    const float a = 0.5f * s;
    if (a > Eps) {
        std::reverse(punkte + 1, punkte + n + 1);
        punkte[n + 1] = punkte[1];
    }
}

// The sign of the area cancels in the quotient, so either orientation gives the same centroid: the
// unit square has sx = 3 and area 1, hence 3 / 6 = 0.5.
void BerechneSchwerpunkt(std::int16_t anzahl, std::int16_t, std::int16_t rand, const Punktpaar* punkte)
{
    if (punkte == nullptr || anzahl < 1 || rand < 0 || rand > MaxRaender)
        return;
    const int n = anzahl;
    auto p = [&](int i) { return i == n + 1 ? punkte[1] : punkte[i]; };
    float s = 0.0f, sx = 0.0f, sy = 0.0f;
    for (int i = 1; i <= n; ++i) {
        const Punktpaar a = p(i), b = p(i + 1);
        const float f = a.x * b.y - b.x * a.y;
        s += f;
        sx += f * (a.x + b.x);
        sy += f * (a.y + b.y);
    }
    const float flaeche = 0.5f * s;
    Randschwerpunkt[rand].x = sx / (6.0f * flaeche);
    Randschwerpunkt[rand].y = sy / (6.0f * flaeche);
}

std::int16_t NeueOeffnung(Punktpaar* punkte, std::int16_t anzahl, std::int16_t nummer)
{
    if (punkte == nullptr || anzahl < 1 || anzahl > MaxRandseiten)
        return 0;
    int b = 0;
    if (nummer == 0) {
        if (AnzRaender >= MaxRaender) {
            MeldeRandtabelleVoll();
            return 0;
        }
        b = AnzRaender + 1;
    } else {
        for (int k = 1; k <= AnzRaender && k <= MaxRaender && b == 0; ++k)
            if (Randtabelle[k].IstOeffnung && Randtabelle[k].Oeffnungsnummer == nummer)
                b = k;
        if (b == 0)
            return 0;
    }
    // Kept for the rollback, because the centroid comparison needs the new values already in the
    // tables.
    const Randsatz alterSatz = Randtabelle[b];
    const Punktsatz alterSchwerpunkt = Randschwerpunkt[b];
    const std::int16_t alteRaender = AnzRaender, alteOeffnungen = AnzOeffnungen;

    OrientierePolygon(punkte, anzahl);
    if (nummer == 0) {
        ++AnzRaender;
        ++AnzOeffnungen;
    }
    Randsatz& r = Randtabelle[b];
    r.AnzPunkte = anzahl;
    r.IstOeffnung = 1;
    r.Oeffnungsnummer = AnzOeffnungen;
    r.Umriss = 0;
    for (int j = 1; j <= anzahl; ++j) {
        r.x[j] = punkte[j].x;
        r.y[j] = punkte[j].y;
    }
    SetzeSeitenlinien(r);
    BerechneSchwerpunkt(anzahl, AnzOeffnungen, static_cast<std::int16_t>(b), punkte);

    const Punktsatz neu = Randschwerpunkt[b];
    for (int k = 1; k < b; ++k) {
        if (!Randtabelle[k].IstOeffnung)
            continue;
        // Both coordinates must agree within 0.03: centroids at x = 2.00 and 2.02 with equal y
        // match, 2.00 and 2.05 do not.
        if (std::fabs(Randschwerpunkt[k].x - neu.x) <= 0.03f && std::fabs(Randschwerpunkt[k].y - neu.y) <= 0.03f) {
            Randtabelle[b] = alterSatz;
            Randschwerpunkt[b] = alterSchwerpunkt;
            AnzRaender = alteRaender;
            AnzOeffnungen = alteOeffnungen;
            Meldung("Öffnung schon definiert!", "Doppelt");
            return 0;
        }
    }
    return 1;
}

void MarkiereOeffnungskanten(std::int16_t anzahl)
{
    if (AnzRaender < 1 || AnzRaender > MaxRaender)
        return;
    Randsatz& r = Randtabelle[AnzRaender];
    if (!r.IstOeffnung)
        return;
    SchliesseRand(r);
    const int n = std::min<int>(anzahl, r.AnzPunkte);
    for (int j = 1; j <= n; ++j) {
        std::int16_t code = 0, l = 0;
        if (!SucheLinieZwischen(RandX(r, j), RandY(r, j), RandX(r, j + 1), RandY(r, j + 1), code, l))
            continue;
        Liniensatz& linie = Linientabelle[l];
        // Same letter and pen as SetzeLinienlager gives a free line.
        linie.Lagerart = CodeFrei;
        linie.LagerGesetzt = 1;
        linie.Stiftart = 3;
        linie.Wandwert1 = 0;
        linie.Wandwert2 = 0;
        SetzeBuchstabe(linie, "F");
    }
}

// Status 0 means inside an opening, 2 on a corner, 1 otherwise, including on an edge; nummer is
// written only with status 0.
void PunktInGebiet(std::int16_t& nummer, double x, double y, std::int16_t& status)
{
    status = 1;
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b) {
        const Randsatz& r = Randtabelle[b];
        if (!r.IstOeffnung)
            continue;
        const int n = std::clamp<int>(r.AnzPunkte, 0, MaxRandseiten);
        if (n < 1)
            continue;
        // the points in reverse order, closed
        auto px = [&](int i) { return static_cast<double>(RandX(r, n - ((i - 1) % n))) - x; };
        // i = 1 reads point n, i = n point 1 and i = n + 1 point n again, so no stored closing
        // point is needed.
        auto py = [&](int i) { return static_cast<double>(RandY(r, n - ((i - 1) % n))) - y; };
        double summe = 0;
        bool abbruch = false;
        for (int i = 1; i <= n + 1; ++i)
            if (std::hypot(px(i), py(i)) < Eps) {
                status = 2;
                return;
            }
        for (int i = 1; i <= n && !abbruch; ++i) {
            const double ax = px(i), ay = py(i), bx = px(i + 1), by = py(i + 1);
            const double ra = std::hypot(ax, ay), rb = std::hypot(bx, by);
            const double skalar = ax * bx + ay * by;
            const double kreuz = ax * by - bx * ay;
            const double c = ra * rb < Eps ? skalar / Eps : skalar / (ra * rb);
            // A cosine of -1 means the point lies between the side's ends; the search then stops
            // without testing later openings.
            if (std::fabs(c + 1) < 1e-5) {
                abbruch = true;
                break;
            }
            if (std::fabs(c - 1) <= 1e-5)
                continue;
            double w = ::Pi / 2;
            if (!(std::fabs(skalar) <= Eps || std::fabs(c) <= Eps)) {
                // The arctangent yields only the acute angle, so a negative cosine needs the
                // supplement: c = -0.5 gives 60, then 120 degrees.
                w = std::atan(std::sqrt((1 - c * c) / (c * c)));
                if (c <= Eps)
                    w = ::Pi - w;
            }
            summe += kreuz > Eps ? w : -w;
        }
        if (abbruch) {
            status = 1;
            return;
        }
        // The signed angles add up to a full turn around an inside point and cancel for an outside
        // one; from a square's centre they are four times Pi / 2.
        if (std::fabs(std::fabs(summe) - 2 * ::Pi) < 0.01) {
            status = 0;
            nummer = r.Oeffnungsnummer;
            return;
        }
    }
}

} // namespace geo
