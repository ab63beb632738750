/*
 * Decides whether a figure can be left out because nothing of it would show. The constructor maps
 * the widened device rectangle to logical units once, and every test compares against that stored
 * box. An object therefore fits only the mapping that was set when it was built; after a change of
 * mapping a new one is needed.
 */
#include "Sichtbereich.h"

#include "Welt.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The widening in device pixels.
constexpr int k_Rand = 3;

} // namespace

CSichtbereich::CSichtbereich(const CZeichenflaeche& dc, const SRechteck& geraet)
{
    const SPunkt a = dc.GeraetZuLogisch({geraet.left - k_Rand, geraet.top - k_Rand});
    const SPunkt b = dc.GeraetZuLogisch({geraet.right + k_Rand, geraet.bottom + k_Rand});
    // A mapping with y upwards swaps top and bottom, so the corners are sorted; the tests rely on
    // m_X0 <= m_X1 and m_Y0 <= m_Y1.
    m_X0 = std::min(a.x, b.x);
    m_X1 = std::max(a.x, b.x);
    m_Y0 = std::min(a.y, b.y);
    m_Y1 = std::max(a.y, b.y);
}

bool CSichtbereich::Ausserhalb(int x0, int y0, int x1, int y1) const
{
    // The comparisons are strict: a box that just touches the edge still counts as showing.
    return std::max(x0, x1) < m_X0 || std::min(x0, x1) > m_X1 || std::max(y0, y1) < m_Y0 ||
           std::min(y0, y1) > m_Y1;
}

bool CSichtbereich::WeltAusserhalb(double x0, double y0, double x1, double y1) const
{
    return Ausserhalb(Logisch(x0), Logisch(y0), Logisch(x1), Logisch(y1));
}

bool CSichtbereich::TextAusserhalb(const CZeichenflaeche& dc, double x, double y, const std::string& text) const
{
    const int X = Logisch(x), Y = Logisch(y);
    // a text shows in part when the point it is placed by shows
    if (!Ausserhalb(X, Y, X, Y))
        return false;
    const SGroesse g = dc.Textausdehnung(text);
    const int w = std::abs(g.cx), h = std::abs(g.cy);
    // For w = 100 and h = 20 the box reaches 120 units to either side of the point and 40 up and
    // down.
    return Ausserhalb(X - w - h, Y - 2 * h, X + w + h, Y + 2 * h);
}
