#pragma once
// The position of the geometry benchmarks: a temporary position BENCH, the
// 53 x 53 mesh of 1 m elements and its outline supports.
#include "Aufzeichnung.h"
#include "Geometrietabellen.h"
#include "Lagerung.h"
#include "Regelnetz.h"
#include "Testposition.h"

namespace bench {

constexpr int k_N = 53;

struct SUmgebung {
    CPlattformFuerTest plattform{"ZELPAR"};
    CTempVerzeichnis temp;
    SUmgebung()
    {
        geo::GeometrieZuruecksetzen();
        geo::Programmverzeichnis = temp.Pfad();
        geo::Datenpfad = temp.Pfad();
        geo::Positionsname = "BENCH";
        geo::Positionsendung = ".BENCH";
        geo::Positionsverzeichnis = temp.Pfad() + "ZOZEVAVBENCH/";
        ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    }
};

// Outline supports as the support input gives them, one line at a time:
// left fixed, bottom roller, top elastic, right free.
inline void SetzeRandlager()
{
    const double b = k_N;
    for (int i = 1; i <= geo::AnzLinien; ++i) {
        geo::Liniensatz& l = geo::Linientabelle[i];
        std::uint8_t code = 0;
        if (l.x1 == 0.0 && l.x2 == 0.0)
            code = geo::CodeStarr;
        else if (l.y1 == 0.0 && l.y2 == 0.0)
            code = geo::CodeRolle;
        else if (l.y1 == b && l.y2 == b)
            code = geo::CodeElastisch;
        else if (l.x1 == b && l.x2 == b)
            code = geo::CodeFrei;
        if (code == 0)
            continue;
        l.Lagerart = code;
        l.LagerGesetzt = 1;
        geo::SetzeFedersteifigkeit(l, 5000.0f);
        geo::UebertrageLinienlager(static_cast<std::int16_t>(i));
    }
}

inline void Erzeuge(int n)
{
    geo::MASTERELEMENT.nx = n;
    geo::MASTERELEMENT.ny = n;
    geo::MASTERELEMENT.dx = 1.0;
    geo::MASTERELEMENT.dy = 1.0;
    geo::Punkttoleranz = 0.01f;
    geo::ErzeugeRegelnetz();
}

} // namespace bench
