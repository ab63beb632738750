#include "Abbildung.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double k_Min = static_cast<double>(std::numeric_limits<int>::min());
constexpr double k_Max = static_cast<double>(std::numeric_limits<int>::max());

int Halte(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= k_Min)
        return std::numeric_limits<int>::min();
    if (v >= k_Max)
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

long long Betrag(int v)
{
    return std::llabs(static_cast<long long>(v));
}

// A point from one side of the mapping to the other (logical to device or
// back): its offset from the origin of its side, scaled by the ratio of the
// extents (only shifted in the text mode), plus the origin of the other side.
SPunkt Uebertrage(SPunkt p, SPunkt vonUrsprung, SGroesse von, SPunkt nachUrsprung, SGroesse nach,
                  bool nurVerschieben)
{
    if (nurVerschieben)
        return {p.x - vonUrsprung.x + nachUrsprung.x, p.y - vonUrsprung.y + nachUrsprung.y};
    const double x = (static_cast<double>(p.x) - vonUrsprung.x) * nach.cx / von.cx + nachUrsprung.x;
    const double y = (static_cast<double>(p.y) - vonUrsprung.y) * nach.cy / von.cy + nachUrsprung.y;
    return {CAbbildung::Runden(x), CAbbildung::Runden(y)};
}

} // namespace

int CAbbildung::Abschneiden(double wert)
{
    return Halte(std::trunc(wert));
}

int CAbbildung::Runden(double wert)
{
    return Halte(std::floor(wert + 0.5));
}

std::int16_t CAbbildung::Abschneiden16(double wert)
{
    const int v = Abschneiden(wert);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(v) & 0xFFFFu));
}

void CAbbildung::SetzeModus(Abbildungsmodus modus)
{
    if (modus == m_Modus)
        return;
    m_Modus = modus;
    m_Fenster = {1, 1};
    m_Viewport = {1, 1};
}

bool CAbbildung::SetzeFensterausdehnung(int cx, int cy)
{
    if (m_Modus == Abbildungsmodus::Text)
        return true;
    if (cx == 0 || cy == 0)
        return false;
    m_Fenster = {cx, cy};
    KorrigiereIsotrop();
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
    const long long links = vx * wy, rechts = vy * wx;
    if (links > rechts) {
        long long neu = vy * wx / wy;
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

SPunkt CAbbildung::ZuGeraet(SPunkt l) const
{
    return Uebertrage(l, m_FensterUrsprung, m_Fenster, m_ViewportUrsprung, m_Viewport,
                      m_Modus == Abbildungsmodus::Text);
}

SPunkt CAbbildung::ZuLogisch(SPunkt g) const
{
    return Uebertrage(g, m_ViewportUrsprung, m_Viewport, m_FensterUrsprung, m_Fenster,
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
