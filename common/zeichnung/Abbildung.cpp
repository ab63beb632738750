/*
 * Keeps the extents and origins of the mapping and converts points and sizes with them. Setting an
 * extent first corrects the viewport's aspect, then recomputes the cached factors that the inline
 * ZuGeraet reads; where its short cut is not certain, ZuGeraetGeteilt divides instead. No extent
 * is ever zero, which the divisions rely on.
 */
#include "Abbildung.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

long long Betrag(int v)
{
    // Widened first, since the magnitude of the smallest int does not fit an int.
    return std::llabs(static_cast<long long>(v));
}

} // namespace

void CAbbildung::SetzeModus(Abbildungsmodus modus)
{
    if (modus == m_Modus)
        return;
    m_Modus = modus;
    m_Fenster = {1, 1};
    m_Viewport = {1, 1};
    Vorberechne();
}

bool CAbbildung::SetzeFensterausdehnung(int cx, int cy)
{
    if (m_Modus == Abbildungsmodus::Text)
        return true;
    if (cx == 0 || cy == 0)
        return false;
    m_Fenster = {cx, cy};
    // The viewport as already shrunk is corrected again, so the order of calls counts: window 1000
    // by 500, then viewport 800 by 600 gives 800 by 400; the other way round it gives 600 by 300.
    KorrigiereIsotrop();
    Vorberechne();
    return true;
}

bool CAbbildung::SetzeViewportausdehnung(int cx, int cy)
{
    if (m_Modus == Abbildungsmodus::Text)
        return true;
    if (cx == 0 || cy == 0)
        return false;
    m_Viewport = {cx, cy};
    KorrigiereIsotrop();
    Vorberechne();
    return true;
}

SGroesse CAbbildung::Fensterausdehnung() const
{
    return m_Modus == Abbildungsmodus::Text ? SGroesse{1, 1} : m_Fenster;
}

SGroesse CAbbildung::Viewportausdehnung() const
{
    return m_Modus == Abbildungsmodus::Text ? SGroesse{1, 1} : m_Viewport;
}

void CAbbildung::KorrigiereIsotrop()
{
    // Pixels per unit: |vx| / |wx| against |vy| / |wy|, compared and scaled
    // in 64-bit integers so that the fitting extent is exact.
    const long long wx = Betrag(m_Fenster.cx), wy = Betrag(m_Fenster.cy);
    const long long vx = Betrag(m_Viewport.cx), vy = Betrag(m_Viewport.cy);
    // Cross-multiplied to avoid fractions: for window 1000 by 500 and viewport 800 by 600, 400000
    // < 600000, so y has the larger scale and cy becomes 800 * 500 / 1000 = 400.
    const long long links = vx * wy, rechts = vy * wx;
    if (links > rechts) {
        long long neu = vy * wx / wy;
        // The integer division can give 0, which would later be a divisor in ZuLogisch.
        if (neu < 1)
            neu = 1;
        m_Viewport.cx = static_cast<int>(m_Viewport.cx < 0 ? -neu : neu);
    } else if (rechts > links) {
        long long neu = vx * wy / wx;
        if (neu < 1)
            neu = 1;
        m_Viewport.cy = static_cast<int>(m_Viewport.cy < 0 ? -neu : neu);
    }
}

void CAbbildung::Vorberechne()
{
    // Device origins beyond 2^25 take the division (the bound of
    // SchnellZuGeraet holds for the product alone then).
    constexpr int k_Grenze = 1 << 25;
    m_Schnell = m_Modus == Abbildungsmodus::Isotrop && std::abs(m_ViewportUrsprung.x) < k_Grenze &&
                std::abs(m_ViewportUrsprung.y) < k_Grenze;
    // Must run after every change of mode, extent or viewport origin, or ZuGeraet would use stale
    // factors.
    m_FaktorX = static_cast<double>(m_Viewport.cx) / m_Fenster.cx;
    m_FaktorY = static_cast<double>(m_Viewport.cy) / m_Fenster.cy;
    m_VersatzX = m_ViewportUrsprung.x + 0.5;
    m_VersatzY = m_ViewportUrsprung.y + 0.5;
}

double CAbbildung::SkalaX() const
{
    const SGroesse f = Fensterausdehnung(), v = Viewportausdehnung();
    return static_cast<double>(v.cx) / f.cx;
}

double CAbbildung::SkalaY() const
{
    const SGroesse f = Fensterausdehnung(), v = Viewportausdehnung();
    return static_cast<double>(v.cy) / f.cy;
}

SPunkt CAbbildung::ZuGeraetGeteilt(SPunkt l) const
{
    return abbildung_detail::Uebertrage(l, m_FensterUrsprung, m_Fenster, m_ViewportUrsprung, m_Viewport,
                                        m_Modus == Abbildungsmodus::Text);
}

SPunkt CAbbildung::ZuLogisch(SPunkt g) const
{
    // The same transfer as ZuGeraetGeteilt with the two sides exchanged.
    return abbildung_detail::Uebertrage(g, m_ViewportUrsprung, m_Viewport, m_FensterUrsprung, m_Fenster,
                                        m_Modus == Abbildungsmodus::Text);
}

SGroesse CAbbildung::GroesseZuLogisch(SGroesse g) const
{
    const SGroesse f = Fensterausdehnung(), v = Viewportausdehnung();
    return {Runden(static_cast<double>(g.cx) * f.cx / v.cx), Runden(static_cast<double>(g.cy) * f.cy / v.cy)};
}

SGroesse CAbbildung::GroesseZuGeraet(SGroesse l) const
{
    const SGroesse f = Fensterausdehnung(), v = Viewportausdehnung();
    return {Runden(static_cast<double>(l.cx) * v.cx / f.cx), Runden(static_cast<double>(l.cy) * v.cy / f.cy)};
}
