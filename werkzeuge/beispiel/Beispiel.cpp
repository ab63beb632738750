#include "Beispiel.h"

namespace {

constexpr double k_Laenge = 8.0;     // m
constexpr double k_Hoehe = 4.0;      // m
constexpr int k_ElementeX = 32;      // elements of 0.25 m x 0.25 m
constexpr int k_ElementeY = 16;
constexpr double k_EModul = 3.0e7;   // kN/m², concrete
constexpr double k_Nue = 0.2;
constexpr double k_Dicke = 0.25;     // m
constexpr double k_Lagerlaenge = 0.5;  // m, each pad
constexpr double k_Eigenlast = -25.0 * k_Dicke;  // kN/m², 25 kN/m³ concrete
constexpr double k_Randlast = -50.0;             // kN/m on the top edge

} // namespace

SBeispielnetz BeispielRegelnetz()
{
    return {k_Laenge / k_ElementeX, k_Hoehe / k_ElementeY, k_ElementeX, k_ElementeY,
            k_EModul, k_Nue, k_Dicke};
}

CPositionsbau Beispielwandscheibe()
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(k_ElementeX, k_ElementeY, k_Laenge, k_Hoehe,
                                                  k_EModul, k_Nue, k_Dicke);
    // Left pad held in both directions, right pad sliding horizontally.
    const double dx = k_Laenge / k_ElementeX;
    for (int i = 0; i * dx <= k_Lagerlaenge + 1e-9; ++i) {
        p.Lager(p.KnotenBei(i * dx, 0.0), true, true);
        p.Lager(p.KnotenBei(k_Laenge - i * dx, 0.0), false, true);
    }
    // The bottom sides of the elements on the pads carry their support code.
    for (int i = 1; i * dx <= k_Lagerlaenge + 1e-9; ++i) {
        p.elemente[i].bcond[1] = LagerStarr;
        p.elemente[k_ElementeX + 1 - i].bcond[1] = LagerRolle;
    }

    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, k_Eigenlast);
    const int obersteReihe = (k_ElementeY - 1) * k_ElementeX;
    for (int i = 1; i <= k_ElementeX; ++i)
        p.Kantenlast(1, obersteReihe + i, 3, 0.0, k_Randlast);
    return p;
}
