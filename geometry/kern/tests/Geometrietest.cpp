/*
 * Helpers that let tests describe meshes, supports and drawings by coordinates, working directly
 * on the geometry core's global tables. The lookups search those tables as they stand, so Netz has
 * to run first; LinieZwischen then yields the line number that SetzeLager takes.
 */
#include "Geometrietest.h"

#include "Lagerung.h"
#include "Linien.h"
#include "Oeffnungen.h"
#include "Randverfolgung.h"
#include "Regelnetz.h"
#include "Weltzustand.h"

#include <cmath>

int Netz(int nx, int ny, double dx, double dy)
{
    geo::MASTERELEMENT.nx = nx;
    geo::MASTERELEMENT.ny = ny;
    geo::MASTERELEMENT.dx = dx;
    geo::MASTERELEMENT.dy = dy;
    return geo::ErzeugeRegelnetz();
}

void SetzeLager(int linie, std::uint8_t code, float steifigkeit)
{
    geo::Liniensatz& l = geo::Linientabelle[linie];
    l.Lagerart = code;
    l.LagerGesetzt = 1;
    if (code == geo::CodeElastisch)
        geo::SetzeFedersteifigkeit(l, steifigkeit);
    // Comes last because the transfer is handed only the line number, so the support must already
    // be in the table.
    geo::UebertrageLinienlager(static_cast<std::int16_t>(linie));
}

int KnotenBei(double x, double y)
{
    // Entries count from 1, which leaves 0 free for "none"; with coincident nodes the lowest
    // number wins.
    for (int k = 1; k <= geo::AnzKnoten; ++k)
        if (std::fabs(geo::Knotentabelle[k].x - x) < 1e-6 && std::fabs(geo::Knotentabelle[k].y - y) < 1e-6)
            return k;
    return 0;
}

int LinieZwischen(double xa, double ya, double xb, double yb)
{
    const int a = KnotenBei(xa, ya);
    const int b = KnotenBei(xb, yb);
    for (int i = 1; i <= geo::AnzLinien; ++i) {
        const geo::Liniensatz& l = geo::Linientabelle[i];
        // Either direction matches, so callers may name the ends in any order.
        if ((l.Knoten1 == a && l.Knoten2 == b) || (l.Knoten1 == b && l.Knoten2 == a))
            return i;
    }
    return 0;
}

int Linie(double x1, double y1, double x2, double y2)
{
    return geo::NeueLinie(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                          static_cast<float>(y2));
}

void VierLinienRechteck()
{
    Linie(0, 0, 4, 0);
    Linie(4, 0, 4, 3);
    Linie(4, 3, 0, 3);
    Linie(0, 3, 0, 0);
}

Bytes Bild(const geo::Liniensatz& l)
{
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, l);
    return b;
}

std::int16_t Oeffnung(std::initializer_list<Punktpaar> punkte)
{
    int n = 0;
    // Pre-increment fills from index 1: four points occupy 1 to 4 and leave n = 4.
    for (const Punktpaar& p : punkte)
        geo::Randzugpunkte[++n] = p;
    return geo::NeueOeffnung(geo::Randzugpunkte, static_cast<std::int16_t>(n), 0);
}
