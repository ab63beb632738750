/*
 * Weights the four corner displacements of a rectangle by products of side distances, with one
 * shared helper for both components.
 */
#include "Interpolation.h"

#include "Tabellen.h"
#include "Topologie.h"

namespace {

double Interpoliere(int e, double x, double y, int richtung)
{
    const Elementsatz& el = g_Elemente[e];
    const double a = BerechneKantenlaenge(1, e);
    const double b = BerechneKantenlaenge(2, e);
    const double s = x - g_Knoten[el.knoten[1]].x;
    const double r = y - g_Knoten[el.knoten[1]].y;
    auto w = [&](int k) { return g_Knotenergebnis[el.knoten[k]].verformung[richtung]; };
    // The four weights add up to a * b, which must not be zero; at the centre each corner counts
    // one quarter.
    return (w(1) * (a - s) * (b - r) + w(2) * s * (b - r) + w(3) * s * r + w(4) * (a - s) * r) /
           (a * b);
}

} // namespace

double InterpoliereU(int e, double x, double y)
{
    return Interpoliere(e, x, y, 1);
}

double InterpoliereV(int e, double x, double y)
{
    return Interpoliere(e, x, y, 2);
}
