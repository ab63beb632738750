// Refinement of the marked elements of a level: sons, neighbour lists of the
// next level, new nodes, hanging nodes.
#include "Adaptionsstufe.h"

#include "Interpolation.h"
#include "Knotenraster.h"
#include "Plattform.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace {

// Side index s = 0..3 runs from knoten[s+1] to knoten[s+2] (3: to knoten[1]).

// The two sons of a neighbour across side s that touch that side, in the
// running direction of side s.
constexpr int k_SoehneEntlang[4][2] = {{3, 2}, {0, 3}, {1, 0}, {2, 1}};

// The two sides s of son q on the father's outline, each with the slot of
// the father's list on side s that faces son q (son q covers the start half,
// slot 0, or the end half, slot 1, of that side) and the son of an equally
// large neighbour across side s that faces son q.
struct SAussenseite {
    int seite;
    int slot;
    int spiegelsohn;
};
constexpr SAussenseite k_Aussenseiten[4][2] = {
    {{0, 0, 3}, {3, 1, 1}},
    {{0, 1, 2}, {1, 0, 0}},
    {{1, 1, 3}, {2, 0, 1}},
    {{2, 1, 0}, {3, 0, 2}},
};

constexpr double k_Abstand = 1e-8;  // m

// Single-precision machine epsilon, used as an absolute amount (m).
constexpr double k_EpsVerfeinerung = std::numeric_limits<float>::epsilon();

} // namespace

void Adaptionsstufe::Verfeinere()
{
    for (std::uint32_t i = 0; i < AnzElemente; ++i) {
        Element* e = Elem[i];
        if (e->GibAnzVerf() != 1)
            continue;
        for (std::uint16_t q = 0; q < 4; ++q)
            e->SetzeSohn(q, new Element(AdaptionsArt, e, q));
    }
}

void Adaptionsstufe::BerechneDistanz()
{
    auto x = [&](const Element* e, int k) { return Kno[e->Geo.knoten[k] - 1].Geo.x; };
    auto y = [&](const Element* e, int k) { return Kno[e->Geo.knoten[k] - 1].Geo.y; };
    // Length of side s.
    auto laenge = [&](const Element* e, int s) {
        switch (s) {
        case 0: return std::fabs(x(e, 2) - x(e, 1));
        case 1: return std::fabs(y(e, 3) - y(e, 2));
        case 2: return std::fabs(x(e, 3) - x(e, 4));
        default: return std::fabs(y(e, 4) - y(e, 1));
        }
    };
    // Whether w lies in front of the first half (in w's running direction)
    // of side s of its larger neighbour u: a corner of each coincides.
    auto vorErsterHaelfte = [&](const Element* w, const Element* u, int s) {
        switch (s) {
        case 0: return std::fabs(x(w, 1) - x(u, 4)) <= k_Abstand;
        case 1: return std::fabs(y(w, 2) - y(u, 1)) <= k_Abstand;
        case 2: return std::fabs(x(w, 3) - x(u, 2)) <= k_Abstand;
        default: return std::fabs(y(w, 4) - y(u, 3)) <= k_Abstand;
        }
    };
    auto markiert = [](const Element* e) { return e->GibAnzVerf() == 1; };

    // Unmarked elements facing a marked one.
    for (Element* w : Elem) {
        if (w->GibAnzVerf() != 0)
            continue;
        for (int s = 0; s < 4; ++s) {
            if (w->GibAnzNElem(s) != 1)
                continue;
            Element* u = w->GibNElem(s, 0);
            if (!u || !markiert(u))
                continue;
            Element* a = u->GibSohn(k_SoehneEntlang[s][0]);
            Element* b = u->GibSohn(k_SoehneEntlang[s][1]);
            if (std::fabs(laenge(w, s) - laenge(u, s)) <= k_Abstand) {
                w->SetzeNachbar(s, 0, a);
                w->SetzeNachbar(s, 1, b);
            } else {
                w->SetzeNachbar(s, 0, vorErsterHaelfte(w, u, s) ? a : b);
            }
        }
    }

    // Neighbours among the sons.
    for (Element* w : Elem) {
        if (!markiert(w))
            continue;
        Element* s0 = w->GibSohn(0);
        Element* s1 = w->GibSohn(1);
        Element* s2 = w->GibSohn(2);
        Element* s3 = w->GibSohn(3);
        if (!s0 || !s1 || !s2 || !s3)
            continue;
        s0->SetzeNachbar(1, 0, s1);
        s0->SetzeNachbar(2, 0, s3);
        s1->SetzeNachbar(2, 0, s2);
        s1->SetzeNachbar(3, 0, s0);
        s2->SetzeNachbar(0, 0, s1);
        s2->SetzeNachbar(3, 0, s3);
        s3->SetzeNachbar(0, 0, s0);
        s3->SetzeNachbar(1, 0, s2);
    }

    // The element beyond an outer side of a son of w.
    auto gegenueber = [](const Element* w, const SAussenseite& a) {
        Element* u = w->GibNElem(a.seite, a.slot);
        return u ? u : w->GibNElem(a.seite, 0);
    };

    // The outer sides of the sons.
    for (Element* w : Elem) {
        if (!markiert(w))
            continue;
        for (int q = 0; q < 4; ++q) {
            Element* v = w->GibSohn(q);
            if (!v)
                continue;
            for (const SAussenseite& aussen : k_Aussenseiten[q]) {
                const int s = aussen.seite;
                Element* u = gegenueber(w, aussen);
                if (!u)
                    continue;
                // An unmarked neighbour (as large as the son or larger).
                if (!markiert(u)) {
                    v->SetzeNachbar(s, 0, u);
                    continue;
                }
                // A marked neighbour: the son faces sons of it.
                Element* a = u->GibSohn(k_SoehneEntlang[s][0]);
                Element* b = u->GibSohn(k_SoehneEntlang[s][1]);
                if (u->GibVStufeNr() == w->GibVStufeNr()) {
                    v->SetzeNachbar(s, 0, u->GibSohn(aussen.spiegelsohn));
                } else if (u->GibVStufeNr() > w->GibVStufeNr()) {
                    v->SetzeNachbar(s, 0, a);
                    v->SetzeNachbar(s, 1, b);
                } else {
                    v->SetzeNachbar(s, 0, vorErsterHaelfte(w, u, s) ? a : b);
                }
            }
        }
    }
}

std::uint32_t Adaptionsstufe::ErzeugeKnoten()
{
    // The displacements of new nodes are interpolated in the element of the
    // global tables with the same number: they must hold this level's model.
    assert(g_Info.AnzElemente == static_cast<std::int32_t>(AnzElemente));

    const float toleranz = 1e-5f;  // m
    const std::string meldung =
        "Es können nicht mehr als " + std::to_string(MaxKnotenobjekte) + " Knoten angelegt werden!";
    std::uint32_t naechster = AnzKnoten;

    // Existing nodes by position; a node whose position cannot be filed
    // (never in a checked model) makes every search walk all nodes.
    CKnotenraster raster(MaxKnotenobjekte);
    bool alleImRaster = true;
    for (std::uint32_t j = 0; j < naechster; ++j)
        alleImRaster = raster.Lege(j, Kno[j].Geo.x, Kno[j].Geo.y) && alleImRaster;

    for (std::uint32_t i = 0; i < AnzElemente; ++i) {
        Element* e = Elem[i];
        if (e->GibAnzVerf() != 1)
            continue;
        const std::int32_t* kn = e->Geo.knoten;
        const Knotensatz& k1 = Kno[kn[1] - 1].Geo;
        const Knotensatz& k2 = Kno[kn[2] - 1].Geo;
        const Knotensatz& k3 = Kno[kn[3] - 1].Geo;
        const double xm = (k1.x + k2.x) / 2.0;
        const double ym = (k2.y + k3.y) / 2.0;
        // Midpoints of sides 1..4, then the centre.
        const double px[5] = {xm, k2.x, xm, k1.x, xm};
        const double py[5] = {k1.y, ym, k3.y, ym, ym};
        // End nodes of sides 1..4.
        const int ende[4][2] = {{kn[1], kn[2]}, {kn[2], kn[3]}, {kn[3], kn[4]}, {kn[4], kn[1]}};

        std::uint32_t nr[5] = {};
        for (int p = 0; p < 5; ++p) {
            auto passt = [&](std::uint32_t j) {
                return std::fabs(Kno[j].Geo.x - px[p]) < toleranz && std::fabs(Kno[j].Geo.y - py[p]) < toleranz;
            };
            if (alleImRaster) {
                if (const std::uint32_t j = raster.Finde(px[p], py[p], passt); j != CKnotenraster::Kein)
                    nr[p] = j + 1;
                continue;
            }
            for (std::uint32_t j = 0; j < naechster; ++j) {
                if (passt(j)) {
                    nr[p] = j + 1;
                    break;
                }
            }
        }
        for (int p = 0; p < 5; ++p) {
            if (nr[p] != 0)
                continue;
            if (naechster >= MaxKnotenobjekte) {
                Meldung(meldung);
                return 0;
            }
            Knoten& k = Kno[naechster];
            k = Knoten();
            k.Geo.nknoten = static_cast<std::int32_t>(naechster + 1);
            k.Geo.x = px[p];
            k.Geo.y = py[p];
            if (p < 4) {
                // On side p+1: the side's support, and in each held direction
                // the mean of the end nodes' prescribed displacements.
                const std::uint8_t c = e->Geo.bcond[p + 1];
                const Knotenlastsatz& la = Kno[ende[p][0] - 1].lc;
                const Knotenlastsatz& lb = Kno[ende[p][1] - 1].lc;
                const bool senkrecht = p == 1 || p == 3;
                for (int r = 1; r <= 2; ++r) {
                    const bool gehalten = c == LagerStarr || (c == LagerRolle && (r == 1) == senkrecht);
                    if (gehalten) {
                        k.Geo.rb[r] = 1;
                        k.lc.verformung[r] = (la.verformung[r] + lb.verformung[r]) / 2.0;
                    }
                }
            }
            const int elementNr = static_cast<int>(i) + 1;
            k.pp.verformung[1] = InterpoliereU(elementNr, px[p], py[p]);
            k.pp.verformung[2] = InterpoliereV(elementNr, px[p], py[p]);
            k.SetzeVStufeNr(e->GibVStufeNr() + 1);
            alleImRaster = raster.Lege(naechster, k.Geo.x, k.Geo.y) && alleImRaster;
            nr[p] = ++naechster;
        }

        const std::int32_t ecken[4][4] = {
            {kn[1], static_cast<std::int32_t>(nr[0]), static_cast<std::int32_t>(nr[4]), static_cast<std::int32_t>(nr[3])},
            {static_cast<std::int32_t>(nr[0]), kn[2], static_cast<std::int32_t>(nr[1]), static_cast<std::int32_t>(nr[4])},
            {static_cast<std::int32_t>(nr[4]), static_cast<std::int32_t>(nr[1]), kn[3], static_cast<std::int32_t>(nr[2])},
            {static_cast<std::int32_t>(nr[3]), static_cast<std::int32_t>(nr[4]), static_cast<std::int32_t>(nr[2]), kn[4]},
        };
        for (int q = 0; q < 4; ++q)
            if (Element* sohn = e->GibSohn(q))
                for (int k = 0; k < 4; ++k)
                    sohn->Geo.knoten[k + 1] = ecken[q][k];
    }
    return naechster - AnzKnoten;
}

void Adaptionsstufe::AktualisiereIrrKnoten()
{
    irrKno = IrrKnotenliste(IrrKnotenliste::MaxAnzKnoten);
    for (std::uint32_t i = 0; i < AnzElemente; ++i) {
        const Element* e = Elem[i];
        for (int s = 0; s < 4; ++s) {
            if (e->GibAnzNElem(s) <= 1)
                continue;
            const Element* nb = e->GibNElem(s, 0);
            if (!nb)
                continue;
            const Knotensatz& a = Kno[e->Geo.knoten[s + 1] - 1].Geo;
            const Knotensatz& b = Kno[e->Geo.knoten[s == 3 ? 1 : s + 2] - 1].Geo;
            const double mx = (a.x + b.x) / 2.0;
            const double my = (a.y + b.y) / 2.0;
            for (int j = 1; j <= 4; ++j) {
                const std::int32_t n = nb->Geo.knoten[j];
                const Knotensatz& k = Kno[n - 1].Geo;
                if (std::fabs(k.x - mx) < k_EpsVerfeinerung && std::fabs(k.y - my) < k_EpsVerfeinerung)
                    irrKno.FuegeIrrKnotenHinzu(static_cast<std::uint32_t>(n), i + 1,
                                               static_cast<std::uint16_t>(s + 1));
            }
        }
    }
}
