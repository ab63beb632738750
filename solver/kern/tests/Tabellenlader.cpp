/*
 * Overwrites the solver's global tables with a position held in memory: counts, nodes, springs,
 * elements, the loads of one load case and the list of irregular nodes. Edge tables are not built
 * here; tests call BildeKantenlisten afterwards.
 */
#include "Tabellenlader.h"

#include "IrrKnoten.h"
#include "Tabellen.h"

void LadeInTabellen(const CPositionsbau& p, int lastfall)
{
    g_Info.AnzKnoten = p.AnzKnoten();
    g_Info.AnzElemente = p.AnzElemente();
    for (int i = 1; i <= p.AnzKnoten(); ++i) {
        g_Knoten[i] = p.knoten[i];
        g_Federn[i] = p.federn[i];
        g_Knotenlast[i] = Knotenlastsatz{};
    }
    for (int e = 1; e <= p.AnzElemente(); ++e) {
        g_Elemente[e] = p.elemente[e];
        g_Elementlast[e] = Elementlastsatz{};
    }
    // A load case that is not found leaves the zero loads set above.
    auto lf = p.lastfaelle.find(lastfall);
    if (lf != p.lastfaelle.end()) {
        // Entries count from 1, so a vector of size 5 reaches node 4 at most.
        for (int i = 1; i <= p.AnzKnoten() && i < static_cast<int>(lf->second.knoten.size()); ++i)
            g_Knotenlast[i] = lf->second.knoten[i];
        for (int e = 1; e <= p.AnzElemente() && e < static_cast<int>(lf->second.elemente.size()); ++e)
            g_Elementlast[e] = lf->second.elemente[e];
    }
    // Emptied first because the entries below are appended.
    g_IrrKno.Leere();
    g_IrrKno.AnzKnoten = static_cast<std::uint32_t>(p.irrKnoten.size());
    for (const auto& h : p.irrKnoten) {
        g_IrrKno.KnotenNr.push_back(h.knoten);
        g_IrrKno.ElementNr.push_back(h.element);
        g_IrrKno.ElemKantenNr.push_back(static_cast<std::uint16_t>(h.seite));
    }
}
