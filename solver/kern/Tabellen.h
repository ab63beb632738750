#pragma once
// The solver's global tables: the model and load case read from the position
// (records of the model files), the mesh topology, and the results of a
// computed load case. All tables are 1-based with record 0 unused, have
// static storage and fixed capacities, and keep their contents until they are
// filled again. TabellenZuruecksetzen() brings every table back to zero.

#include "Modellsaetze.h"

#include <cstdint>
#include <vector>

constexpr int MaxKnoten = 3000;
constexpr int MaxElemente = 3000;
constexpr int MaxKanten = 6000;

// The node-element table of INFO (Infoblock) lies in Modellsaetze.h; its
// capacity is that of the node table.
static_assert(Infoblock::Knotenplaetze == MaxKnoten);

// One edge of the mesh (start and end point in positive coordinate direction).
struct Kantensatz {
    double x[3] = {};
    double y[3] = {};
    std::int16_t element[3] = {};  // [1] recording element, [2] neighbour (0 on the outline)
    std::int16_t kante[3] = {};    // side numbers of these elements along the edge
    std::int16_t knoten[3] = {};   // [1] start node, [2] end node
    static constexpr std::size_t Groesse = 68;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.x);
        FelderVon(f, r.y);
        FelderVon(f, r.element);
        FelderVon(f, r.kante);
        FelderVon(f, r.knoten);
        f.Luecke(2);
    }
};

// Line-force jumps along an edge, at its two ends, and the edge resultant.
struct Kantensprungsatz {
    double sprung_x[3] = {};
    double sprung_y[3] = {};
    double resultierende[3] = {};
    static constexpr std::size_t Groesse = 72;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.sprung_x);
        FelderVon(f, r.sprung_y);
        FelderVon(f, r.resultierende);
    }
};

// Applied edge line load on an edge, at its two ends.
struct Kantenlastsatz {
    double last_x[3] = {};
    double last_y[3] = {};
    static constexpr std::size_t Groesse = 48;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.last_x);
        FelderVon(f, r.last_y);
    }
};

// Edge data of one hanging node: [0] the whole side (unused), [1] the half
// from the first end node to the hanging node, [2] from there to the second.
struct IrrKantenblock {
    Kantensatz kante[3];
    Kantensprungsatz sprung[3];
    // In IrrKanten.bin the edges and their jumps are interleaved entry by
    // entry: 9 x 46 = 414 bytes per hanging node.
    static constexpr std::size_t Groesse = 414;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        for (int k = 0; k < 3; ++k) {
            for (int i = 0; i < 3; ++i) {
                f(r.kante[k].x[i]);
                f(r.kante[k].y[i]);
                f(r.kante[k].element[i]);
                f(r.kante[k].kante[i]);
                f(r.kante[k].knoten[i]);
                f(r.sprung[k].sprung_x[i]);
                f(r.sprung[k].sprung_y[i]);
                f(r.sprung[k].resultierende[i]);
            }
        }
    }
};

struct IrrKantensatz {
    std::int32_t Anzahl = 0;
    std::int32_t knoten[3][3] = {};
    double sprung[3][3][3] = {};  // [half][component][end]
    static constexpr std::size_t Groesse = 256;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Anzahl);
        FelderVon(f, r.knoten);
        FelderVon(f, r.sprung);
    }
};

struct IrrKanten2satz {
    std::int32_t element[3][3] = {};
    std::int32_t kante[3][3] = {};
    static constexpr std::size_t Groesse = 72;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.element);
        FelderVon(f, r.kante);
    }
};

// Index of the six values of a stress point.
enum Spannungswert { WSxx = 0, WSyy, WSxy, WS1, WS2, WPhi, AnzSpannungswerte };

struct Knotenergebnissatz {
    double verformung[3] = {};
    double Sxx = 0.0, Syy = 0.0, Sxy = 0.0, S1 = 0.0, S2 = 0.0, phi = 0.0;
    static constexpr std::size_t Groesse = 72;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.verformung);
        f(r.Sxx);
        f(r.Syy);
        f(r.Sxy);
        f(r.S1);
        f(r.S2);
        f(r.phi);
    }
};

struct Elementspannungssatz {
    double mitte[AnzSpannungswerte] = {};       // at the centre
    double ecke[AnzSpannungswerte][5] = {};     // at corners 1..4
    double viertel[AnzSpannungswerte][5] = {};  // at quarter points 1..4
    static constexpr std::size_t Groesse = 528;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.mitte);
        FelderVon(f, r.ecke);
        FelderVon(f, r.viertel);
    }
};

struct Kantenmittenspannung {
    double wert[AnzSpannungswerte][5] = {};  // at the midpoints of sides 1..4
};

struct Elementresiduensatz {
    double residuum[3] = {};
    double randkraft_x[5][3] = {};
    double randkraft_y[5][3] = {};
    double resultierende[7][3] = {};
    float normale_x[5] = {};
    float normale_y[5] = {};
    static constexpr std::size_t Groesse = 472;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.residuum);
        FelderVon(f, r.randkraft_x);
        FelderVon(f, r.randkraft_y);
        FelderVon(f, r.resultierende);
        FelderVon(f, r.normale_x);
        FelderVon(f, r.normale_y);
    }
};

struct Lastsummen {
    double vektor[10][3] = {};
    static constexpr std::size_t Groesse = 240;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.vektor);
    }
};

// model and load case
extern Knotensatz g_Knoten[MaxKnoten + 1];
extern Elementsatz g_Elemente[MaxElemente + 1];
extern Federsatz g_Federn[MaxKnoten + 1];
extern Knotenlastsatz g_Knotenlast[MaxKnoten + 1];
extern Elementlastsatz g_Elementlast[MaxElemente + 1];

// topology
extern Infoblock g_Info;
extern Kantensatz g_Innenkanten[MaxKanten + 1];
extern Kantensatz g_Aussenkanten[MaxKanten + 1];
extern IrrKantensatz g_IrrKanten[MaxKanten + 1];
extern IrrKanten2satz g_IrrKanten2[MaxKanten + 1];
// one block per hanging node plus the unused block 0; empty when released
extern std::vector<IrrKantenblock> g_IrrKantenblock;

// results
extern Knotenergebnissatz g_Knotenergebnis[MaxKnoten + 1];
extern Elementspannungssatz g_Elementspannung[MaxElemente + 1];
extern Kantenmittenspannung g_Kantenmittenspannung[MaxElemente + 1];
extern Elementresiduensatz g_Elementresiduen[MaxElemente + 1];
extern Kantenlastsatz g_Innenkantenlast[MaxKanten + 1];
extern Kantenlastsatz g_Aussenkantenlast[MaxKanten + 1];
extern Kantensprungsatz g_Innenkantensprung[MaxKanten + 1];
extern Kantensprungsatz g_Aussenkantensprung[MaxKanten + 1];
extern Lastsummen g_Lastsummen;
extern double g_Knoten4[MaxKnoten + 1];

// Set when the mesh did not fit a table of fixed capacity (a fifth element
// at a node, more than MaxKanten edges of one kind); the tables then
// describe only part of the mesh, and the run stops before it writes any
// result.
extern bool g_TabellenUeberlauf;

// Every table zero and g_TabellenUeberlauf cleared.
void TabellenZuruecksetzen();
