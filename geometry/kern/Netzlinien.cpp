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

void MarkiereRandseiten()
{
    std::unordered_map<std::uint64_t, int> anzahl;
    anzahl.reserve(static_cast<std::size_t>(AnzElemente) * 4);
    for (int i = 1; i <= AnzElemente; ++i)
        for (int j = 1; j <= 4; ++j) {
            const SSeite s = Seite(Elementtabelle[i], j);
            ++anzahl[Seitenschluessel(s.lo, s.hi)];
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
