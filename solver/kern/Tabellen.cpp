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

namespace {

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
}

// ---- writing ----

void SchreibeSatz(CBinaerSchreiber& s, const Infoblock& r)
{
    s.I32(r.AnzKnoten);
    s.I32(r.AnzElemente);
    s.I32(r.AnzInnenkanten);
    s.I32(r.AnzAussenkanten);
    for (const auto& zeile : r.NElem)
        for (std::int32_t w : zeile)
            s.I32(w);
    for (const auto& zeile : r.ElemKnoNr)
        for (std::int32_t w : zeile)
            s.I32(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const Kantensatz& r)
{
    for (double w : r.x)
        s.F64(w);
    for (double w : r.y)
        s.F64(w);
    for (std::int16_t w : r.element)
        s.I16(w);
    for (std::int16_t w : r.kante)
        s.I16(w);
    for (std::int16_t w : r.knoten)
        s.I16(w);
    s.Null(2);
}

void SchreibeSatz(CBinaerSchreiber& s, const Kantensprungsatz& r)
{
    for (double w : r.sprung_x)
        s.F64(w);
    for (double w : r.sprung_y)
        s.F64(w);
    for (double w : r.resultierende)
        s.F64(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const Kantenlastsatz& r)
{
    for (double w : r.last_x)
        s.F64(w);
    for (double w : r.last_y)
        s.F64(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const IrrKantensatz& r)
{
    s.I32(r.Anzahl);
    for (const auto& zeile : r.knoten)
        for (std::int32_t w : zeile)
            s.I32(w);
    for (const auto& haelfte : r.sprung)
        for (const auto& komponente : haelfte)
            for (double w : komponente)
                s.F64(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const IrrKanten2satz& r)
{
    for (const auto& zeile : r.element)
        for (std::int32_t w : zeile)
            s.I32(w);
    for (const auto& zeile : r.kante)
        for (std::int32_t w : zeile)
            s.I32(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const Knotenergebnissatz& r)
{
    for (double w : r.verformung)
        s.F64(w);
    for (double w : {r.Sxx, r.Syy, r.Sxy, r.S1, r.S2, r.phi})
        s.F64(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const Elementspannungssatz& r)
{
    for (double w : r.mitte)
        s.F64(w);
    for (const auto& feld : r.ecke)
        for (double w : feld)
            s.F64(w);
    for (const auto& feld : r.viertel)
        for (double w : feld)
            s.F64(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const Elementresiduensatz& r)
{
    for (double w : r.residuum)
        s.F64(w);
    for (const auto& seite : r.randkraft_x)
        for (double w : seite)
            s.F64(w);
    for (const auto& seite : r.randkraft_y)
        for (double w : seite)
            s.F64(w);
    for (const auto& seite : r.resultierende)
        for (double w : seite)
            s.F64(w);
    for (float w : r.normale_x)
        s.F32(w);
    for (float w : r.normale_y)
        s.F32(w);
}

void SchreibeSatz(CBinaerSchreiber& s, const Lastsummen& r)
{
    for (const auto& v : r.vektor)
        for (double w : v)
            s.F64(w);
}

void SchreibeIrrKantenblock(CBinaerSchreiber& s, const IrrKantenblock& r)
{
    for (int k = 0; k < 3; ++k) {
        const Kantensatz& ks = r.kante[k];
        const Kantensprungsatz& sp = r.sprung[k];
        for (int i = 0; i < 3; ++i) {
            s.F64(ks.x[i]);
            s.F64(ks.y[i]);
            s.I16(ks.element[i]);
            s.I16(ks.kante[i]);
            s.I16(ks.knoten[i]);
            s.F64(sp.sprung_x[i]);
            s.F64(sp.sprung_y[i]);
            s.F64(sp.resultierende[i]);
        }
    }
}

// ---- reading ----

void LeseSatz(CBinaerLeser& l, Infoblock& r)
{
    r.AnzKnoten = l.I32();
    r.AnzElemente = l.I32();
    r.AnzInnenkanten = l.I32();
    r.AnzAussenkanten = l.I32();
    for (auto& zeile : r.NElem)
        for (std::int32_t& w : zeile)
            w = l.I32();
    for (auto& zeile : r.ElemKnoNr)
        for (std::int32_t& w : zeile)
            w = l.I32();
}

void LeseSatz(CBinaerLeser& l, Kantensatz& r)
{
    for (double& w : r.x)
        w = l.F64();
    for (double& w : r.y)
        w = l.F64();
    for (std::int16_t& w : r.element)
        w = l.I16();
    for (std::int16_t& w : r.kante)
        w = l.I16();
    for (std::int16_t& w : r.knoten)
        w = l.I16();
    l.Ueberspringe(2);
}

void LeseSatz(CBinaerLeser& l, Kantensprungsatz& r)
{
    for (double& w : r.sprung_x)
        w = l.F64();
    for (double& w : r.sprung_y)
        w = l.F64();
    for (double& w : r.resultierende)
        w = l.F64();
}

void LeseSatz(CBinaerLeser& l, Kantenlastsatz& r)
{
    for (double& w : r.last_x)
        w = l.F64();
    for (double& w : r.last_y)
        w = l.F64();
}

void LeseSatz(CBinaerLeser& l, IrrKantensatz& r)
{
    r.Anzahl = l.I32();
    for (auto& zeile : r.knoten)
        for (std::int32_t& w : zeile)
            w = l.I32();
    for (auto& haelfte : r.sprung)
        for (auto& komponente : haelfte)
            for (double& w : komponente)
                w = l.F64();
}

void LeseSatz(CBinaerLeser& l, IrrKanten2satz& r)
{
    for (auto& zeile : r.element)
        for (std::int32_t& w : zeile)
            w = l.I32();
    for (auto& zeile : r.kante)
        for (std::int32_t& w : zeile)
            w = l.I32();
}

void LeseSatz(CBinaerLeser& l, Knotenergebnissatz& r)
{
    for (double& w : r.verformung)
        w = l.F64();
    for (double* w : {&r.Sxx, &r.Syy, &r.Sxy, &r.S1, &r.S2, &r.phi})
        *w = l.F64();
}

void LeseSatz(CBinaerLeser& l, Elementspannungssatz& r)
{
    for (double& w : r.mitte)
        w = l.F64();
    for (auto& feld : r.ecke)
        for (double& w : feld)
            w = l.F64();
    for (auto& feld : r.viertel)
        for (double& w : feld)
            w = l.F64();
}

void LeseSatz(CBinaerLeser& l, Elementresiduensatz& r)
{
    for (double& w : r.residuum)
        w = l.F64();
    for (auto& seite : r.randkraft_x)
        for (double& w : seite)
            w = l.F64();
    for (auto& seite : r.randkraft_y)
        for (double& w : seite)
            w = l.F64();
    for (auto& seite : r.resultierende)
        for (double& w : seite)
            w = l.F64();
    for (float& w : r.normale_x)
        w = l.F32();
    for (float& w : r.normale_y)
        w = l.F32();
}

void LeseSatz(CBinaerLeser& l, Lastsummen& r)
{
    for (auto& v : r.vektor)
        for (double& w : v)
            w = l.F64();
}

void LeseIrrKantenblock(CBinaerLeser& l, IrrKantenblock& r)
{
    for (int k = 0; k < 3; ++k) {
        Kantensatz& ks = r.kante[k];
        Kantensprungsatz& sp = r.sprung[k];
        for (int i = 0; i < 3; ++i) {
            ks.x[i] = l.F64();
            ks.y[i] = l.F64();
            ks.element[i] = l.I16();
            ks.kante[i] = l.I16();
            ks.knoten[i] = l.I16();
            sp.sprung_x[i] = l.F64();
            sp.sprung_y[i] = l.F64();
            sp.resultierende[i] = l.F64();
        }
    }
}
