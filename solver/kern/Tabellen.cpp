/*
 * Holds the global tables through which the solver's steps hand each other the mesh, loads, edges
 * and results, and puts them back to their empty state between uses. The fixed tables have one
 * place more than their maximum, so that numbers from 1 up to the maximum index them directly. A
 * table added here also needs its line in TabellenZuruecksetzen, or its old values outlive the
 * reset.
 */
#include "Tabellen.h"

#include <algorithm>

Knotensatz g_Knoten[MaxKnoten + 1];
Elementsatz g_Elemente[MaxElemente + 1];
Federsatz g_Federn[MaxKnoten + 1];
Knotenlastsatz g_Knotenlast[MaxKnoten + 1];
Elementlastsatz g_Elementlast[MaxElemente + 1];

Infoblock g_Info;
Kantensatz g_Innenkanten[MaxKanten + 1];
Kantensatz g_Aussenkanten[MaxKanten + 1];
IrrKantensatz g_IrrKanten[MaxKanten + 1];
IrrKanten2satz g_IrrKanten2[MaxKanten + 1];
std::vector<IrrKantenblock> g_IrrKantenblock;

Knotenergebnissatz g_Knotenergebnis[MaxKnoten + 1];
Elementspannungssatz g_Elementspannung[MaxElemente + 1];
Kantenmittenspannung g_Kantenmittenspannung[MaxElemente + 1];
Elementresiduensatz g_Elementresiduen[MaxElemente + 1];
Kantenlastsatz g_Innenkantenlast[MaxKanten + 1];
Kantenlastsatz g_Aussenkantenlast[MaxKanten + 1];
Kantensprungsatz g_Innenkantensprung[MaxKanten + 1];
Kantensprungsatz g_Aussenkantensprung[MaxKanten + 1];
Lastsummen g_Lastsummen;
double g_Knoten4[MaxKnoten + 1];
// While this is set, WerteAus returns false before it writes any file.
bool g_TabellenUeberlauf = false;

namespace {

// Taking the array by reference lets N come from its type, so place 0 is cleared too and a mere
// pointer does not compile.
template <typename T, std::size_t N>
void Leere(T (&tabelle)[N])
{
    std::fill(std::begin(tabelle), std::end(tabelle), T{});
}

} // namespace

void TabellenZuruecksetzen()
{
    Leere(g_Knoten);
    Leere(g_Elemente);
    Leere(g_Federn);
    Leere(g_Knotenlast);
    Leere(g_Elementlast);
    g_Info = Infoblock{};
    Leere(g_Innenkanten);
    Leere(g_Aussenkanten);
    Leere(g_IrrKanten);
    Leere(g_IrrKanten2);
    g_IrrKantenblock.clear();
    Leere(g_Knotenergebnis);
    Leere(g_Elementspannung);
    Leere(g_Kantenmittenspannung);
    Leere(g_Elementresiduen);
    Leere(g_Innenkantenlast);
    Leere(g_Aussenkantenlast);
    Leere(g_Innenkantensprung);
    Leere(g_Aussenkantensprung);
    g_Lastsummen = Lastsummen{};
    Leere(g_Knoten4);
    g_TabellenUeberlauf = false;
}
