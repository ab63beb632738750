#pragma once
// The system a linear run hands to the equation solver, built from the model
// in the tables, for comparing solvers on it.

#include "Elementmatrizen.h"
#include "Gleichungssystem.h"
#include "IrrKnoten.h"
#include "Profilloeser.h"
#include "Tabellen.h"

#include <algorithm>
#include <vector>

struct SSystem {
    CDuenneMatrix K;
    std::vector<double> F;
};

// The model in the tables, assembled, constrained and reduced as the linear
// run does it; with hanging nodes without their positions, as the
// constrained solution passes it on.
inline SSystem SystemDesLinearenLaufs()
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        for (auto& zeile : g_Elemente[e].esm)
            std::fill(std::begin(zeile), std::end(zeile), 0.0);
        BerechneElementsteifigkeit(e, KonformesElement);
    }
    const int nd = 2 * g_Info.AnzKnoten;
    CDuenneMatrix K = BildeSteifigkeitsmuster();
    MontiereElementmatrizen(K);
    std::vector<double> F(static_cast<std::size_t>(nd) + 1, 0.0);
    BildeLastvektor(F.data());
    if (!WendeZwangsbedingungenAn(K, F.data()))
        return {};
    const SFreiheitsgrade fhg = BildeFreiheitsgrade();
    std::vector<double> feder, w;
    if (!LeseFedern(fhg, feder) || !LeseVorgaben(fhg, 1.0, w))
        return {};
    SSystem s;
    BildeReduziertesSystem(K, F.data(), fhg, feder, w, s.K, s.F);
    if (g_IrrKno.GibAnzKnoten() == 0)
        return s;
    const int nf = fhg.Anzahl();
    g_IrrKno.BildeZwangsabbildung(fhg.frei.data(), nf + 1);
    std::vector<int> kompakt(static_cast<std::size_t>(nf) + 1, 0);
    int nk = 0;
    for (int p = 1; p <= nf; ++p)
        if (!g_IrrKno.Zwang[static_cast<std::size_t>(p)])
            kompakt[static_cast<std::size_t>(p)] = ++nk;
    SSystem c{CDuenneMatrix(nk), std::vector<double>(static_cast<std::size_t>(nk) + 1, 0.0)};
    for (int p = 1; p <= nf; ++p) {
        if (kompakt[static_cast<std::size_t>(p)] == 0)
            continue;
        for (int q = s.K.Anfang(p); q < s.K.Ende(p); ++q)
            if (const int j = kompakt[static_cast<std::size_t>(s.K.Spalte(q))]; j > 0)
                c.K.Eintrag(j, s.K.Wert(q));
        c.K.NeueZeile();
        c.F[static_cast<std::size_t>(kompakt[static_cast<std::size_t>(p)])] = s.F[static_cast<std::size_t>(p)];
    }
    return c;
}
