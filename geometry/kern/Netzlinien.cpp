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

bool KnotenImNetz(std::int32_t k)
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
            if (!KnotenImNetz(s.lo) || !KnotenImNetz(s.hi))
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
            if (!KnotenImNetz(s.lo) || !KnotenImNetz(s.hi) || s.lo == s.hi)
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
            if (!KnotenImNetz(a) || !KnotenImNetz(b) || a == b)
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

namespace {

// Classes of nodes that share one coordinate: the ends of every element side
// along which the other coordinate changes while this one is the same.
class CKlassen {
public:
    explicit CKlassen(int n) : m_Eltern(static_cast<std::size_t>(n) + 1)
    {
        for (std::size_t i = 0; i < m_Eltern.size(); ++i)
            m_Eltern[i] = static_cast<std::int32_t>(i);
    }
    std::int32_t Wurzel(std::int32_t k)
    {
        while (m_Eltern[static_cast<std::size_t>(k)] != k) {
            std::int32_t& e = m_Eltern[static_cast<std::size_t>(k)];
            e = m_Eltern[static_cast<std::size_t>(e)];
            k = e;
        }
        return k;
    }
    void Vereinige(std::int32_t a, std::int32_t b) { m_Eltern[static_cast<std::size_t>(Wurzel(a))] = Wurzel(b); }

private:
    std::vector<std::int32_t> m_Eltern;
};

// One coordinate of the mesh: the value of each class, and the hanging nodes
// whose class lies at the middle of the classes of their side's ends.
struct SKoordinate {
    std::vector<double> wert;  // by class root
    std::vector<double> echo;
    struct SMitte {
        std::int32_t h, a, b;
    };
    std::vector<SMitte> mitten;

    // Every hanging class the middle of its ends' classes, the coarser ones
    // first (repeated until nothing changes: a class is finer than the ends
    // it hangs between). Returns the largest distance of a middle from the
    // echo.
    double Setze()
    {
        for (std::size_t runde = 0; runde <= mitten.size() && runde < 64; ++runde) {
            bool geaendert = false;
            for (const SMitte& m : mitten) {
                const double neu = 0.5 * (wert[static_cast<std::size_t>(m.a)] + wert[static_cast<std::size_t>(m.b)]);
                double& w = wert[static_cast<std::size_t>(m.h)];
                if (w != neu) {
                    w = neu;
                    geaendert = true;
                }
            }
            if (!geaendert)
                break;
        }
        double abstand = 0.0;
        for (const SMitte& m : mitten)
            abstand = std::max(abstand, std::fabs(wert[static_cast<std::size_t>(m.h)] -
                                                  echo[static_cast<std::size_t>(m.h)]));
        return abstand;
    }

    // The classes the middles hang from taken within the echo's rounding of
    // their echo values, so that the middles come within it too: projections
    // in turn onto each middle's equation and onto every class's rounding
    // interval (they meet: the exact mesh lies in all of them), then the
    // middles set again. Returns the largest distance of a middle from the
    // echo.
    double Angleichen(double rundung)
    {
        for (int runde = 0; runde < 5000; ++runde) {
            double rest = 0.0;
            for (const SMitte& m : mitten)
                for (std::int32_t c : {m.h, m.a, m.b}) {
                    const double e = echo[static_cast<std::size_t>(c)];
                    double& w = wert[static_cast<std::size_t>(c)];
                    const double neu = std::clamp(w, e - rundung, e + rundung);
                    rest = std::max(rest, std::fabs(neu - w));
                    w = neu;
                }
            for (const SMitte& m : mitten) {
                double& h = wert[static_cast<std::size_t>(m.h)];
                double& a = wert[static_cast<std::size_t>(m.a)];
                double& b = wert[static_cast<std::size_t>(m.b)];
                const double r = h - 0.5 * (a + b);
                rest = std::max(rest, std::fabs(r));
                if (m.a == m.b) {
                    h -= 0.5 * r;
                    a += 0.5 * r;
                } else {
                    h -= r / 1.5;
                    a += r / 3.0;
                    b += r / 3.0;
                }
            }
            if (rest < 1e-13)
                break;
        }
        return Setze();
    }
};

} // namespace

int RichteEchonetzAus()
{
    const std::vector<SHaengenderKnoten> haengend = HaengendeKnoten(1.5e-3);
    if (haengend.empty())
        return 0;
    // The echo rounds each coordinate to 3 decimals the same way, so nodes
    // that share a coordinate share it in the echo too; a hanging node put at
    // the exact middle of its side takes every node of its classes along.
    CKlassen kx(AnzKnoten), ky(AnzKnoten);
    for (int i = 1; i <= AnzElemente; ++i)
        for (int j = 1; j <= 4; ++j) {
            const SSeite s = Seite(Elementtabelle[i], j);
            if (!KnotenImNetz(s.lo) || !KnotenImNetz(s.hi))
                continue;
            const Knotensatz& a = Knotentabelle[s.lo];
            const Knotensatz& b = Knotentabelle[s.hi];
            if (a.x == b.x && a.y != b.y)
                kx.Vereinige(s.lo, s.hi);
            else if (a.y == b.y && a.x != b.x)
                ky.Vereinige(s.lo, s.hi);
        }
    SKoordinate x, y;
    for (SKoordinate* c : {&x, &y}) {
        c->wert.resize(static_cast<std::size_t>(AnzKnoten) + 1);
        c->echo.resize(c->wert.size());
    }
    for (int k = 1; k <= AnzKnoten; ++k) {
        x.wert[static_cast<std::size_t>(kx.Wurzel(k))] = Knotentabelle[k].x;
        y.wert[static_cast<std::size_t>(ky.Wurzel(k))] = Knotentabelle[k].y;
    }
    x.echo = x.wert;
    y.echo = y.wert;
    for (const SHaengenderKnoten& h : haengend) {
        const Elementsatz& e = Elementtabelle[h.element];
        const std::int32_t a = e.knoten[h.seite];
        const std::int32_t b = e.knoten[h.seite == 4 ? 1 : h.seite + 1];
        for (auto [c, k] : {std::pair{&x, &kx}, std::pair{&y, &ky}}) {
            const SKoordinate::SMitte m{k->Wurzel(h.knoten), k->Wurzel(a), k->Wurzel(b)};
            // along its side the hanging node shares the class of both ends
            // (nothing to set); a class set from itself is no middle
            if (m.h != m.a && m.h != m.b)
                c->mitten.push_back(m);
        }
    }
    // The middles from the classes as the echo gives them; when one lies
    // further from the echo than its rounding (a line of a refined level
    // across the whole plate, written rounded, between its own hanging
    // nodes), the classes it hangs from are moved within the rounding as
    // well. Further off (an echo edited by hand) the mesh stays as read.
    constexpr double rundung = 5e-4;
    for (SKoordinate* c : {&x, &y})
        if (c->Setze() > rundung + 1e-9 && c->Angleichen(rundung) > 1.5e-3)
            return 0;
    int n = 0;
    for (int k = 1; k <= AnzKnoten; ++k) {
        Knotensatz& kn = Knotentabelle[k];
        const double nx = x.wert[static_cast<std::size_t>(kx.Wurzel(k))];
        const double ny = y.wert[static_cast<std::size_t>(ky.Wurzel(k))];
        if (kn.x != nx || kn.y != ny) {
            kn.x = nx;
            kn.y = ny;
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
