#pragma once
// The mapping of a drawing surface from logical units onto device pixels, and
// every rounding and truncation of the drawing code in one place.
//
// Two modes exist. In the text mode a logical unit is one device pixel and
// only the two origins shift the picture. In the isotropic mode the window
// extent (wx, wy) in logical units is mapped onto the viewport extent
// (vx, vy) in pixels:
//   device = (logical - window origin) * v / w + viewport origin,
// separately in x and y, rounded to the nearest pixel (halves upward). A
// negative vy turns the y axis up. The isotropic mode keeps a logical unit
// equally long in x and y: whenever an extent is set, the viewport extent is
// shrunk to the largest extent of the window's aspect that fits into the
// requested one (both signs kept), computed exactly in integers, never below
// one pixel.
//
// World lengths in metres become logical units by truncation toward zero of
// the product with the drawing scale (Abschneiden); values beyond the range
// of int32 are held at its ends and NaN becomes 0, so no conversion has
// undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>

struct SPunkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const SPunkt&, const SPunkt&) = default;
};

struct SGroesse {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const SGroesse&, const SGroesse&) = default;
};

struct SRechteck {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const SRechteck&, const SRechteck&) = default;
};

enum class Abbildungsmodus { Text, Isotrop };

class CAbbildung {
public:
    // Truncation toward zero (trunc), held within int32; NaN gives 0.
    static int Abschneiden(double wert);
    // Rounding to the nearest integer, halves upward (floor(v + 0.5)), held
    // within int32; NaN gives 0. Used by the conversions between logical
    // and device units.
    static int Runden(double wert);
    // Truncation to 16 bits as a cast of the truncated value does it
    // (the upper bits dropped).
    static std::int16_t Abschneiden16(double wert);

    Abbildungsmodus Modus() const { return m_Modus; }
    // Switching to another mode sets both extents to (1, 1); the origins
    // stay. The mode it already has changes nothing.
    void SetzeModus(Abbildungsmodus modus);

    // In the text mode both calls change nothing and succeed. A zero extent
    // is refused (false) and leaves the mapping as it was.
    bool SetzeFensterausdehnung(int cx, int cy);
    bool SetzeViewportausdehnung(int cx, int cy);
    SGroesse Fensterausdehnung() const;
    SGroesse Viewportausdehnung() const;

    void SetzeFensterursprung(SPunkt p)
    {
        m_FensterUrsprung = p;
        Vorberechne();
    }
    void SetzeViewportursprung(SPunkt p)
    {
        m_ViewportUrsprung = p;
        Vorberechne();
    }
    SPunkt Fensterursprung() const { return m_FensterUrsprung; }
    SPunkt Viewportursprung() const { return m_ViewportUrsprung; }

    // Inline: a redraw maps hundreds of thousands of points.
    SPunkt ZuGeraet(SPunkt logisch) const;
    SPunkt ZuLogisch(SPunkt geraet) const;
    // A size (a difference of points) without the origins.
    SGroesse GroesseZuLogisch(SGroesse geraet) const;
    SGroesse GroesseZuGeraet(SGroesse logisch) const;

    // Device pixels per logical unit, with sign.
    double SkalaX() const;
    double SkalaY() const;

private:
    void KorrigiereIsotrop();
    void Vorberechne();
    // ZuGeraet through the division of the extents.
    SPunkt ZuGeraetGeteilt(SPunkt logisch) const;

    Abbildungsmodus m_Modus = Abbildungsmodus::Text;
    SGroesse m_Fenster{1, 1};
    SGroesse m_Viewport{1, 1};
    SPunkt m_FensterUrsprung;
    SPunkt m_ViewportUrsprung;
    // Logical to device in the isotropic mode as one multiplication and
    // addition per coordinate: the factor v / w of the extents and the
    // device origin plus one half, computed once per mapping (ZuGeraet).
    bool m_Schnell = false;
    double m_FaktorX = 1, m_FaktorY = 1;
    double m_VersatzX = 0.5, m_VersatzY = 0.5;
};

namespace abbildung_detail {

// A double held within int32 and truncated; NaN gives 0.
inline int Halte(double v)
{
    constexpr double k_Min = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double k_Max = static_cast<double>(std::numeric_limits<int>::max());
    if (std::isnan(v))
        return 0;
    if (v <= k_Min)
        return std::numeric_limits<int>::min();
    if (v >= k_Max)
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// A point from one side of the mapping to the other (logical to device or
// back): its offset from the origin of its side, scaled by the ratio of the
// extents (only shifted in the text mode), plus the origin of the other side.
inline SPunkt Uebertrage(SPunkt p, SPunkt vonUrsprung, SGroesse von, SPunkt nachUrsprung, SGroesse nach,
                         bool nurVerschieben)
{
    if (nurVerschieben)
        return {p.x - vonUrsprung.x + nachUrsprung.x, p.y - vonUrsprung.y + nachUrsprung.y};
    const double x = (static_cast<double>(p.x) - vonUrsprung.x) * nach.cx / von.cx + nachUrsprung.x;
    const double y = (static_cast<double>(p.y) - vonUrsprung.y) * nach.cy / von.cy + nachUrsprung.y;
    return {CAbbildung::Runden(x), CAbbildung::Runden(y)};
}

// Logical to device through the factor and offset of the mapping: the
// division of Uebertrage and this product differ by less than 1e-7 at the
// magnitudes allowed here (below 2^26), so where the product lies farther
// than 1e-5 from the next whole number both round alike; false leaves the
// point to the division (a half that the division hits exactly, or a far
// point).
inline bool SchnellZuGeraet(int p, int ursprung, double faktor, double versatz, int& geraet)
{
    constexpr double k_Grenze = 67108864.0;  // 2^26
    const double q = (static_cast<double>(p) - ursprung) * faktor + versatz;
    // floor, exact within the bound (checked below, with the rest: NaN and
    // far values fail both tests)
    const double b = std::fabs(q) < k_Grenze ? q : 0.0;
    int ganz = static_cast<int>(b);
    ganz -= b < ganz ? 1 : 0;
    const double rest = q - ganz;
    geraet = ganz;
    return std::fabs(q) < k_Grenze && std::fabs(rest - 0.5) < 0.5 - 1e-5;
}

} // namespace abbildung_detail

inline int CAbbildung::Abschneiden(double wert)
{
    // within int32 the cast truncates by itself
    if (wert > -2147483648.0 && wert < 2147483648.0)
        return static_cast<int>(wert);
    return abbildung_detail::Halte(std::trunc(wert));
}

inline std::int16_t CAbbildung::Abschneiden16(double wert)
{
    const int v = Abschneiden(wert);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(v) & 0xFFFFu));
}

inline int CAbbildung::Runden(double wert)
{
    return abbildung_detail::Halte(std::floor(wert + 0.5));
}

inline SPunkt CAbbildung::ZuGeraet(SPunkt l) const
{
    SPunkt g;
    const bool x = abbildung_detail::SchnellZuGeraet(l.x, m_FensterUrsprung.x, m_FaktorX, m_VersatzX, g.x);
    const bool y = abbildung_detail::SchnellZuGeraet(l.y, m_FensterUrsprung.y, m_FaktorY, m_VersatzY, g.y);
    if (m_Schnell & x & y)
        return g;
    return ZuGeraetGeteilt(l);
}
