#include "Netzlinien.h"

#include "Geometrietabellen.h"
#include "Lagerung.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace geo {

namespace {

std::uint64_t Seitenschluessel(std::int32_t lo, std::int32_t hi)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(lo)) << 32) |
           static_cast<std::uint32_t>(hi);
}

struct SSeite {
    std::int32_t lo;
    std::int32_t hi;
};

SSeite Seite(const Elementsatz& e, int j)
{
    const std::int32_t a = e.knoten[j];
    const std::int32_t b = e.knoten[j == 4 ? 1 : j + 1];
    return {std::min(a, b), std::max(a, b)};
}

bool IstNetzknoten(std::int32_t k)
{
    return k >= 1 && k <= AnzKnoten;
}

// Letter and pen of a mesh line by its code; only codes 1, 2, 3 and 5 mark
// the line's support as set.
void SetzeLinienlager(Liniensatz& l, std::uint8_t code)
{
    l.Lagerart = code;
    l.LagerGesetzt = 0;
    const char* buchstabe = "";
    std::int16_t stift = 0;
    switch (code) {
    case CodeElastisch: buchstabe = "E"; stift = 2; break;
    case CodeFrei: buchstabe = "F"; stift = 3; break;
    case CodeStarr: buchstabe = "S"; stift = 1; break;
    case CodeRolle: buchstabe = "R"; stift = 2; break;
    default: break;
    }
    SetzeBuchstabe(l, buchstabe);
    l.Stiftart = stift;
    if (WirktAufKnoten(code))
        l.LagerGesetzt = 1;
}

float Endfeder(const Federsatz* federn, const Liniensatz& l)
{
    const float* a = federn[l.Knoten1].wert;
    const float* b = federn[l.Knoten2].wert;
    switch (Richtung(l)) {
    case Linienrichtung::Waagerecht: return std::fmax(a[2], b[2]);
    case Linienrichtung::Senkrecht: return std::fmax(a[1], b[1]);
    default: return std::fmax(std::fmax(a[1], a[2]), std::fmax(b[1], b[2]));
    }
}

} // namespace

bool ErzeugeRandlinien(const Federsatz* federn)
{
    if (!federn)
        federn = Federtabelle;
    std::unordered_map<std::uint64_t, int> gesehen;
    gesehen.reserve(static_cast<std::size_t>(AnzElemente) * 4);
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        for (int j = 1; j <= 4; ++j) {
            const SSeite s = Seite(e, j);
            if (!IstNetzknoten(s.lo) || !IstNetzknoten(s.hi))
                continue;
            if (!gesehen.emplace(Seitenschluessel(s.lo, s.hi), i).second)
                continue;
            const int nr = AnzLinien + 1;
            if (!InitialisiereLinie(nr))
                return false;
            AnzLinien = static_cast<std::int16_t>(nr);
            Liniensatz& l = Linientabelle[nr];
            l.x1 = Knotentabelle[s.lo].x;
            l.y1 = Knotentabelle[s.lo].y;
            l.x2 = Knotentabelle[s.hi].x;
            l.y2 = Knotentabelle[s.hi].y;
            l.Knoten1 = static_cast<std::int16_t>(s.lo);
            l.Knoten2 = static_cast<std::int16_t>(s.hi);
            l.Seite = static_cast<std::int16_t>(j);
            l.Element = static_cast<std::int16_t>(i);
            SetzeLinienlager(l, e.bcond[j]);
            if (l.Lagerart == CodeElastisch)
                SetzeFedersteifigkeit(l, Endfeder(federn, l));
        }
    }
    UebertrageAlleLinienlager();
    return true;
}

std::vector<SHaengenderKnoten> HaengendeKnoten(double zusatz)
{
    std::vector<SHaengenderKnoten> ergebnis;
    std::unordered_map<std::uint64_t, int> anzahl;
    anzahl.reserve(static_cast<std::size_t>(AnzElemente) * 4);
    std::vector<std::vector<std::int32_t>> nachbarn(static_cast<std::size_t>(AnzKnoten) + 1);
    for (int i = 1; i <= AnzElemente; ++i)
        for (int j = 1; j <= 4; ++j) {
            const SSeite s = Seite(Elementtabelle[i], j);
            if (!IstNetzknoten(s.lo) || !IstNetzknoten(s.hi) || s.lo == s.hi)
                continue;
            if (anzahl[Seitenschluessel(s.lo, s.hi)]++ == 0) {
                nachbarn[static_cast<std::size_t>(s.lo)].push_back(s.hi);
                nachbarn[static_cast<std::size_t>(s.hi)].push_back(s.lo);
            }
        }
    auto hatSeite = [&](std::int32_t p, std::int32_t q) {
        const auto it = anzahl.find(Seitenschluessel(std::min(p, q), std::max(p, q)));
        return it != anzahl.end() && it->second > 0;
    };
    std::vector<std::uint8_t> haengt(static_cast<std::size_t>(AnzKnoten) + 1, 0);
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        for (int j = 1; j <= 4; ++j) {
            const std::int32_t a = e.knoten[j];
            const std::int32_t b = e.knoten[j == 4 ? 1 : j + 1];
            if (!IstNetzknoten(a) || !IstNetzknoten(b) || a == b)
                continue;
            if (anzahl[Seitenschluessel(std::min(a, b), std::max(a, b))] != 1)
                continue;
            const Knotensatz& ka = Knotentabelle[a];
            const Knotensatz& kb = Knotentabelle[b];
            const double laenge = std::fabs(kb.x - ka.x) + std::fabs(kb.y - ka.y);
            if (!(laenge > 0.0))
                continue;
            const double toleranz = 1.0e-6 * laenge + zusatz;
            for (std::int32_t h : nachbarn[static_cast<std::size_t>(a)]) {
                if (h == b || haengt[static_cast<std::size_t>(h)] || !hatSeite(h, b))
                    continue;
                if (h == e.knoten[1] || h == e.knoten[2] || h == e.knoten[3] || h == e.knoten[4])
                    continue;
                const Knotensatz& kh = Knotentabelle[h];
                if (std::fabs(kh.x - 0.5 * (ka.x + kb.x)) <= toleranz &&
                    std::fabs(kh.y - 0.5 * (ka.y + kb.y)) <= toleranz) {
                    haengt[static_cast<std::size_t>(h)] = 1;
                    ergebnis.push_back({h, i, static_cast<std::uint16_t>(j)});
                    break;
                }
            }
        }
    }
    return ergebnis;
}

int RichteHaengendeKnotenAus()
{
    int n = 0;
    for (const SHaengenderKnoten& h : HaengendeKnoten(1.5e-3)) {
        const Elementsatz& e = Elementtabelle[h.element];
        const Knotensatz& a = Knotentabelle[e.knoten[h.seite]];
        const Knotensatz& b = Knotentabelle[e.knoten[h.seite == 4 ? 1 : h.seite + 1]];
        Knotensatz& k = Knotentabelle[h.knoten];
        const double x = 0.5 * (a.x + b.x);
        const double y = 0.5 * (a.y + b.y);
        if (k.x != x || k.y != y) {
            k.x = x;
            k.y = y;
            ++n;
        }
    }
    return n;
}

void MarkiereRandseiten()
{
    std::unordered_map<std::uint64_t, int> anzahl;
    anzahl.reserve(static_cast<std::size_t>(AnzElemente) * 4);
    for (int i = 1; i <= AnzElemente; ++i)
        for (int j = 1; j <= 4; ++j) {
            const SSeite s = Seite(Elementtabelle[i], j);
            ++anzahl[Seitenschluessel(s.lo, s.hi)];
        }
    // the side with a hanging node and its two halves count as shared
    for (const SHaengenderKnoten& h : HaengendeKnoten()) {
        const SSeite s = Seite(Elementtabelle[h.element], h.seite);
        anzahl[Seitenschluessel(s.lo, s.hi)] += 2;
        anzahl[Seitenschluessel(std::min(s.lo, h.knoten), std::max(s.lo, h.knoten))] += 2;
        anzahl[Seitenschluessel(std::min(s.hi, h.knoten), std::max(s.hi, h.knoten))] += 2;
    }
    for (int i = 1; i <= AnzElemente; ++i)
        for (int j = 1; j <= 4; ++j) {
            const SSeite s = Seite(Elementtabelle[i], j);
            // A side from a node to itself counts as shared, as it meets
            // itself.
            const bool geteilt = s.lo == s.hi || anzahl[Seitenschluessel(s.lo, s.hi)] > 1;
            Elementtabelle[i].lage[j] = geteilt ? 0 : 1;
        }
}

} // namespace geo
