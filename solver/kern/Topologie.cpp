/*
 * Builds the mesh topology from the elements and the hanging nodes of g_IrrKno and writes it to
 * the global tables. BildeKnotenElementTabelle comes first, because BildeIrrKanten finds the small
 * elements at a hanging node in its table. BildeKantenlisten calls BildeIrrKanten itself and then
 * sorts the remaining sides into inner and outer edges, matching elements by corner coordinates
 * and not by node numbers. When a table is full, the functions set g_TabellenUeberlauf, report it
 * and carry on, so the caller has to look at the flag. Corners 1 to 4 run round the element, and
 * side s goes from corner s to the next one.
 */
#include "Topologie.h"

#include "Eingabehilfen.h"
#include "IrrKnoten.h"
#include "Plattform.h"
#include "Tabellen.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// A point of the plane as an exact key (-0.0 and 0.0 are the same point).
struct Punkt {
    double x;
    double y;
    bool operator==(const Punkt& o) const { return x == o.x && y == o.y; }
};

// Equal points must give equal hashes. 0.0 and -0.0 compare equal but differ in their sign bit, so
// both are turned into 0.0 before the bits are taken.
std::uint64_t Bits(double w)
{
    return std::bit_cast<std::uint64_t>(w == 0.0 ? 0.0 : w);
}

struct PunktHash {
    std::size_t operator()(const Punkt& p) const
    {
        std::uint64_t h = Bits(p.x) * 0x9E3779B97F4A7C15ULL;
        h ^= Bits(p.y) + 0x7F4A7C159E3779B9ULL + (h << 6) + (h >> 2);
        return static_cast<std::size_t>(h);
    }
};

// An edge without direction: its two end points in a fixed order.
struct Strecke {
    Punkt p;
    Punkt q;
    bool operator==(const Strecke& o) const { return p == o.p && q == o.q; }
};

// The hash depends on which end is p and which is q, as does operator==. A Strecke used as a key
// must therefore come from Ungerichtet, or the same edge seen from its two elements would count as
// two.
struct StreckeHash {
    std::size_t operator()(const Strecke& s) const
    {
        PunktHash h;
        return h(s.p) * 31 + h(s.q);
    }
};

// Puts the end with the smaller x first, and for equal x the one with the smaller y: (2,0),(0,0)
// and (0,0),(2,0) both give p = (0,0), q = (2,0).
Strecke Ungerichtet(Punkt a, Punkt b)
{
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
        std::swap(a, b);
    return {a, b};
}

Punkt Ort(int knoten)
{
    return {g_Knoten[knoten].x, g_Knoten[knoten].y};
}

// Places a node pair in a fixed order.
std::uint64_t Knotenpaar(int i, int j)
{
    if (i > j)
        std::swap(i, j);
    // The smaller number fills the upper 32 bits, the larger the lower, so (7,3) and (3,7) both
    // give 3 * 2^32 + 7.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 32) |
           static_cast<std::uint32_t>(j);
}

// Local side along the edge for the local numbers p, q of the hanging node in
// the two small elements; 0 when the pair is not one of a side.
int SeiteAusLokalenNummern(int p, int q)
{
    // Side s joins corners s and s+1 (side 4 joins 4 and 1), and the table is symmetric. If two
    // small elements lie side by side below h, h is corner 3 of the left and corner 4 of the right
    // one; tabelle[3][4] = 3, the upper side of both. The diagonal pairs 1,3 and 2,4 give 0.
    static const int tabelle[5][5] = {
        {0, 0, 0, 0, 0}, {0, 0, 1, 0, 4}, {0, 1, 0, 2, 0}, {0, 0, 2, 0, 3}, {0, 4, 0, 3, 0}};
    if (p < 1 || p > 4 || q < 1 || q > 4)
        return 0;
    return tabelle[p][q];
}

} // namespace

// Takes one coordinate difference, so it presumes sides parallel to the axes. Sides 3 and 4 are
// measured against their running direction, which makes all four lengths positive when corner 1 is
// at the lower left and the numbering runs counter-clockwise.
double BerechneKantenlaenge(int kind, int e)
{
    const Elementsatz& el = g_Elemente[e];
    switch (kind) {
    case 1: return g_Knoten[el.knoten[2]].x - g_Knoten[el.knoten[1]].x;
    case 2: return g_Knoten[el.knoten[3]].y - g_Knoten[el.knoten[2]].y;
    case 3: return g_Knoten[el.knoten[3]].x - g_Knoten[el.knoten[4]].x;
    case 4: return g_Knoten[el.knoten[4]].y - g_Knoten[el.knoten[1]].y;
    default:
        Meldung("Kante muß zwischen 1 und 4 liegen!");
        return 0.0;
    }
}

void BildeKnotenElementTabelle()
{
    const int nk = g_Info.AnzKnoten;
    for (int i = 1; i <= nk; ++i) {
        for (int k = 1; k <= 4; ++k) {
            g_Info.NElem[i][k] = 0;
            g_Info.ElemKnoNr[i][k] = 0;
        }
    }
    std::vector<int> anzahl(static_cast<std::size_t>(nk) + 1, 0);
    bool gemeldet = false;
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        for (int l = 1; l <= 4; ++l) {
            const int i = g_Elemente[e].knoten[l];
            // Node numbers outside the table are passed over, since they would index beyond anzahl
            // and NElem.
            if (i < 1 || i > nk)
                continue;
            if (anzahl[i] == 4) {
                if (!gemeldet)
                    Meldung(FormatiereC("Am Knoten %d treffen mehr als vier Elemente zusammen; "
                                        "das Netz ist fehlerhaft.",
                                        i));
                gemeldet = true;
                g_TabellenUeberlauf = true;
                continue;
            }
            // Slots fill from 1 without gaps and, as e ascends, with ascending element numbers.
            const int k = ++anzahl[i];
            g_Info.NElem[i][k] = e;
            g_Info.ElemKnoNr[i][k] = l;
        }
    }
    // The large element does not have the hanging node as a corner, so the loop above does not
    // enter it. It takes the first free slot: with small elements 8 and 9 at h and h on side 1 of
    // element 5, NElem becomes 8, 9, 5, 0 and ElemKnoNr of the third slot is -1. The negative sign
    // tells a side number from a corner number.
    for (std::uint32_t m = 1; m <= g_IrrKno.GibAnzKnoten(); ++m) {
        const int h = g_IrrKno.GibKnotenNr(m);
        const int E = g_IrrKno.GibElementNr(m);
        const int s = g_IrrKno.GibElemKantenNr(m);
        bool gelistet = false;
        int frei = 0;
        for (int k = 1; k <= 4; ++k) {
            if (g_Info.NElem[h][k] == E)
                gelistet = true;
            if (g_Info.NElem[h][k] == 0 && frei == 0)
                frei = k;
        }
        if (!gelistet && frei > 0) {
            g_Info.NElem[h][frei] = E;
            g_Info.ElemKnoNr[h][frei] = -s;
        }
    }
}

void BildeIrrKanten()
{
    int n = static_cast<int>(g_IrrKno.GibAnzKnoten());
    if (n > MaxKanten) {
        Meldung(FormatiereC("Mehr als %d hängende Knoten; es werden nur die ersten %d behandelt.",
                            MaxKanten, MaxKanten));
        n = MaxKanten;
        g_TabellenUeberlauf = true;
    }
    // Replaces all earlier blocks. Block 0 stays empty so that m counts from 1 as in g_IrrKno.
    g_IrrKantenblock.assign(static_cast<std::size_t>(n) + 1, IrrKantenblock{});

    for (int m = 1; m <= n; ++m) {
        const int h = g_IrrKno.GibKnotenNr(m);
        const int E = g_IrrKno.GibElementNr(m);
        const int s = g_IrrKno.GibElemKantenNr(m);
        int a = 0, b = 0;
        SeitenEndknoten(g_Elemente[E], s, a, b);

        IrrKantenblock& block = g_IrrKantenblock[m];
        Kantensatz& h1 = block.kante[1];
        Kantensatz& h2 = block.kante[2];
        h1.x[1] = g_Knoten[a].x;
        h1.y[1] = g_Knoten[a].y;
        h1.x[2] = g_Knoten[h].x;
        h1.y[2] = g_Knoten[h].y;
        h1.knoten[1] = static_cast<std::int16_t>(a);
        h1.knoten[2] = static_cast<std::int16_t>(h);
        // The large element is entry 2 of the first half but entry 1 of the second; the small
        // elements fill the opposite entries below. Code that reads the blocks must keep to this
        // crossed order. Node and element numbers up to 3000 fit into 16 bits.
        h1.element[2] = static_cast<std::int16_t>(E);
        h1.kante[2] = static_cast<std::int16_t>(s);
        h2.x[1] = g_Knoten[h].x;
        h2.y[1] = g_Knoten[h].y;
        h2.x[2] = g_Knoten[b].x;
        h2.y[2] = g_Knoten[b].y;
        h2.knoten[1] = static_cast<std::int16_t>(h);
        h2.knoten[2] = static_cast<std::int16_t>(b);
        h2.element[1] = static_cast<std::int16_t>(E);
        h2.kante[1] = static_cast<std::int16_t>(s);

        // The two small elements at h: the first to half 1, the second to half 2.
        int klein[2] = {0, 0};
        int lokal[2] = {0, 0};
        int gefunden = 0;
        // Skipping E leaves the small elements; lokal keeps the corner number that h has in each.
        for (int k = 1; k <= 4 && gefunden < 2; ++k) {
            const int el = g_Info.NElem[h][k];
            if (el != 0 && el != E) {
                klein[gefunden] = el;
                lokal[gefunden] = g_Info.ElemKnoNr[h][k];
                ++gefunden;
            }
        }
        // The table lists the small elements by number, not by position. The one that also has
        // corner a belongs to half 1, so the pair is swapped when the first lacks it. If only one
        // was found and it does not touch a, the swap moves it to half 2 and leaves 0 in half 1.
        bool hatA = false;
        if (klein[0] > 0)
            for (int l = 1; l <= 4; ++l)
                if (g_Elemente[klein[0]].knoten[l] == a)
                    hatA = true;
        if (!hatA) {
            std::swap(klein[0], klein[1]);
            std::swap(lokal[0], lokal[1]);
        }
        int p = lokal[0];
        int q = lokal[1];
        // Both small elements lie on the same side of the line a-b, so one side number serves for
        // both.
        if (const int seite = SeiteAusLokalenNummern(p, q); seite != 0)
            p = q = seite;
        h1.element[1] = static_cast<std::int16_t>(klein[0]);
        h1.kante[1] = static_cast<std::int16_t>(p);
        h2.element[2] = static_cast<std::int16_t>(klein[1]);
        h2.kante[2] = static_cast<std::int16_t>(q);

        IrrKantensatz& ik = g_IrrKanten[m];
        ik = IrrKantensatz{};
        // Every record carries the total number of hanging nodes treated, not a count of its own.
        ik.Anzahl = n;
        ik.knoten[1][1] = a;
        ik.knoten[1][2] = h;
        ik.knoten[2][1] = h;
        ik.knoten[2][2] = b;

        IrrKanten2satz& ik2 = g_IrrKanten2[m];
        ik2 = IrrKanten2satz{};
        ik2.element[1][1] = h1.element[1];
        ik2.kante[1][1] = h1.kante[1];
        ik2.element[1][2] = h1.element[2];
        ik2.kante[1][2] = h1.kante[2];
        ik2.element[2][1] = h2.element[1];
        ik2.kante[2][1] = h2.kante[1];
        ik2.element[2][2] = h2.element[2];
        ik2.kante[2][2] = h2.kante[2];
    }
}

void BildeKantenlisten()
{
    if (g_IrrKno.GibAnzKnoten() > 0)
        BildeIrrKanten();
    int anzInnen = 0;
    int anzAussen = 0;

    // Node pairs of the sides and halves that carry a hanging node.
    std::unordered_set<std::uint64_t> ueberspringen;
    for (std::uint32_t m = 1; m <= g_IrrKno.GibAnzKnoten(); ++m) {
        const int h = g_IrrKno.GibKnotenNr(m);
        int a = 0, b = 0;
        SeitenEndknoten(g_Elemente[g_IrrKno.GibElementNr(m)], g_IrrKno.GibElemKantenNr(m), a, b);
        // Three pairs are needed: a-b stops the side of the large element, a-h and h-b those of
        // the small ones. Without them these sides would enter the tables below as well as the
        // blocks.
        ueberspringen.insert(Knotenpaar(a, b));
        ueberspringen.insert(Knotenpaar(a, h));
        ueberspringen.insert(Knotenpaar(h, b));
    }

    // Elements with a corner at a point, ascending.
    const int ne = g_Info.AnzElemente;
    // The key is the position, so elements meet here even if they use different nodes at the same
    // point. The ascending order of each list is what the binary search and the backward walk
    // below rely on.
    std::unordered_map<Punkt, std::vector<int>, PunktHash> ecken;
    ecken.reserve(static_cast<std::size_t>(ne) * 2 + 8);
    for (int e = 1; e <= ne; ++e)
        for (int l = 1; l <= 4; ++l) {
            auto& liste = ecken[Ort(g_Elemente[e].knoten[l])];
            // An element with two corners at one point is listed once; comparing with the last
            // entry is enough because e ascends.
            if (liste.empty() || liste.back() != e)
                liste.push_back(e);
        }

    std::unordered_set<Strecke, StreckeHash> erfasst;
    erfasst.reserve(static_cast<std::size_t>(ne) * 3 + 8);
    bool gemeldet = false;

    for (int e = 1; e <= ne; ++e) {
        const Elementsatz& el = g_Elemente[e];
        for (int s = 1; s <= 4; ++s) {
            const int i1 = el.knoten[s];
            const int i2 = el.knoten[s == 4 ? 1 : s + 1];
            if (ueberspringen.count(Knotenpaar(i1, i2)))
                continue;
            const Punkt p1 = Ort(i1);
            const Punkt p2 = Ort(i2);
            // The first element to reach an edge records it, and its later neighbour finds it
            // taken. The neighbour search can therefore stop at numbers above e.
            if (!erfasst.insert(Ungerichtet(p1, p2)).second)
                continue;

            // The highest-numbered later element with corners at both points.
            int nachbar = 0;
            const auto& l1 = ecken[p1];
            const auto& l2 = ecken[p2];
            for (auto it = l1.rbegin(); it != l1.rend() && *it > e; ++it) {
                if (std::binary_search(l2.begin(), l2.end(), *it)) {
                    nachbar = *it;
                    break;
                }
            }
            int nl = 0;
            if (nachbar > 0)
                for (int l = 4; l >= 1; --l)
                    if (Ort(g_Elemente[nachbar].knoten[l]) == p2)
                        nl = l;

            Kantensatz k;
            k.x[1] = p1.x;
            k.y[1] = p1.y;
            k.x[2] = p2.x;
            k.y[2] = p2.y;
            k.element[1] = static_cast<std::int16_t>(e);
            k.kante[1] = static_cast<std::int16_t>(s);
            if (nachbar > 0) {
                k.element[2] = static_cast<std::int16_t>(nachbar);
                k.kante[2] = static_cast<std::int16_t>(nl);
            }
            // An edge without a neighbour lies on the outline. The reference picks the counter to
            // raise, which stops at MaxKanten, so the counts stored in g_Info do not exceed the
            // tables.
            int& anzahl = nachbar > 0 ? anzInnen : anzAussen;
            if (anzahl >= MaxKanten) {
                if (!gemeldet)
                    Meldung(FormatiereC("Das Netz hat mehr als %d Kanten einer Art; es kann nicht "
                                        "ausgewertet werden.",
                                        MaxKanten));
                gemeldet = true;
                g_TabellenUeberlauf = true;
                continue;
            }
            (nachbar > 0 ? g_Innenkanten : g_Aussenkanten)[++anzahl] = k;
        }
    }
    g_Info.AnzInnenkanten = anzInnen;
    g_Info.AnzAussenkanten = anzAussen;

    // Every edge in positive coordinate direction, with its end nodes.
    auto richte = [](Kantensatz& k) {
        if (k.kante[1] == 3)
            std::swap(k.x[1], k.x[2]);
        else if (k.kante[1] == 4)
            std::swap(k.y[1], k.y[2]);
        int a = 0, b = 0;
        SeitenEndknoten(g_Elemente[k.element[1]], k.kante[1], a, b);
        k.knoten[1] = static_cast<std::int16_t>(a);
        k.knoten[2] = static_cast<std::int16_t>(b);
    };
    for (int i = 1; i <= anzInnen; ++i)
        richte(g_Innenkanten[i]);
    for (int i = 1; i <= anzAussen; ++i)
        richte(g_Aussenkanten[i]);
}
