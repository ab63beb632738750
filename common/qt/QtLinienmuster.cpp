#include "QtLinienmuster.h"

#include "QtAnzeigeliste.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// Lines up to this extent each way are set from patterns.
constexpr int k_MaxAusdehnung = 127;
// Patterns kept at most (then they are read anew).
constexpr std::size_t k_MaxMuster = 1 << 16;

// The direction of a line as the raster engine tells it apart: along its
// longer axis (x when both are alike), with or against it.
enum class Richtung : std::uint8_t { Keine, Runter, Hoch, Rechts, Links };

Richtung RichtungVon(int dx, int dy)
{
    if (std::abs(dx) < std::abs(dy))
        return dy > 0 ? Richtung::Runter : Richtung::Hoch;
    return dx > 0 ? Richtung::Rechts : Richtung::Links;
}

struct SVersatz {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

// The pixels of one pattern in the store's offsets.
struct SMuster {
    std::uint32_t anfang = 0;
    std::uint32_t anzahl = 0;
};

// The patterns used last, found without the map: a slot for each key's
// hash (a drawing uses a few hundred keys).
constexpr std::size_t k_Schnellplaetze = 4096;
constexpr std::uint64_t k_Leer = ~std::uint64_t{0};
struct SSchnellplatz {
    std::uint64_t schluessel = k_Leer;
    SMuster muster;
};

class CMusterspeicher {
public:
    int Setze(const SBildpixel& bild, const QLine* linien, int anzahl, std::uint32_t wert, bool deckend,
              const CLinienmaler& male);

private:
    int SetzeGeteilt(const SBildpixel& bild, const QLine* linien, int anzahl, std::uint32_t wert,
                     const CLinienmaler& male);
    void SetzeLinie(const SBildpixel& bild, const QLine& l, Richtung vorher, std::uint32_t wert);
    const SMuster& Muster(int dx, int dy, Richtung vorher);
    SMuster Lies(int dx, int dy, Richtung vorher);
    bool Stimmt();

    std::unordered_map<std::uint64_t, SMuster> m_Muster;
    std::vector<SVersatz> m_Versatz;
    std::vector<SSchnellplatz> m_Schnell = std::vector<SSchnellplatz>(k_Schnellplaetze);
    // The lines of one call of the engine.
    std::vector<QLine> m_Aufruf;
    // White but while a pattern is read.
    QImage m_Probe;
    // 0 not yet checked against the engine, 1 matching, -1 not.
    int m_Geprueft = 0;
};

// A line the patterns give (of some length, at most k_MaxAusdehnung each
// way) with its ends within x0..x1, y0..y1. The extent is taken in 64 bits:
// the ends of a line in a deeply zoomed view may lie anywhere in the int
// range, and their difference need not fit an int.
bool Gegeben(const QLine& l, int x0, int y0, int x1, int y1)
{
    const std::int64_t dx = std::int64_t{l.x2()} - l.x1(), dy = std::int64_t{l.y2()} - l.y1();
    return (dx != 0 || dy != 0) && std::abs(dx) <= k_MaxAusdehnung && std::abs(dy) <= k_MaxAusdehnung &&
           std::min(l.x1(), l.x2()) >= x0 && std::max(l.x1(), l.x2()) <= x1 && std::min(l.y1(), l.y2()) >= y0 &&
           std::max(l.y1(), l.y2()) <= y1;
}

// Set from the patterns: not clipped by the engine, no end more than a pixel
// beyond the image's edges (the engine leaves out the pixels outside the
// image, as the setting does).
bool Setzbar(const SBildpixel& bild, const QLine& l)
{
    return Gegeben(l, -1, -1, bild.breite + 1, bild.hoehe + 1);
}

// Both ends on pixels of the image.
bool Innen(const SBildpixel& bild, const QLine& l)
{
    return Gegeben(l, 0, 0, bild.breite - 1, bild.hoehe - 1);
}

// A line of the direction r one pixel left of or above the image: the engine
// paints none of its pixels, and paints the line after it as after a line of
// that direction.
QLine Vorlaeufer(Richtung r)
{
    switch (r) {
    case Richtung::Runter: return QLine(-1, 0, -1, 2);
    case Richtung::Hoch: return QLine(-1, 2, -1, 0);
    case Richtung::Rechts: return QLine(0, -1, 2, -1);
    case Richtung::Links: return QLine(2, -1, 0, -1);
    case Richtung::Keine: break;
    }
    return {};
}

int CMusterspeicher::Setze(const SBildpixel& bild, const QLine* linien, int anzahl, std::uint32_t wert,
                           bool deckend, const CLinienmaler& male)
{
    if (m_Geprueft == 0)
        m_Geprueft = Stimmt() ? 1 : -1;
    if (m_Geprueft < 0)
        return -1;
    // on an opaque background only a run within the image, which the
    // patterns give whole (none of its lines goes to the engine)
    if (deckend && !std::all_of(linien, linien + anzahl, [&bild](const QLine& l) { return Innen(bild, l); }))
        return -1;
    return SetzeGeteilt(bild, linien, anzahl, wert, male);
}

int CMusterspeicher::SetzeGeteilt(const SBildpixel& bild, const QLine* linien, int anzahl, std::uint32_t wert,
                                  const CLinienmaler& male)
{
    // the direction of the line the engine painted last
    Richtung vorher = Richtung::Keine;
    int gesetzt = 0;
    int i = 0;
    while (i < anzahl) {
        if (Setzbar(bild, linien[i])) {
            SetzeLinie(bild, linien[i], vorher, wert);
            vorher = RichtungVon(linien[i].dx(), linien[i].dy());
            ++gesetzt;
            ++i;
            continue;
        }
        // A call of the engine: after a line of the direction before, the
        // lines the patterns cannot give and the next one they could give
        // (the engine may leave out a clipped line wholly, and then paints
        // the next one after the line before; the direction of a line it
        // paints within the image is known).
        m_Aufruf.clear();
        if (vorher != Richtung::Keine)
            m_Aufruf.push_back(Vorlaeufer(vorher));
        while (i < anzahl && !Setzbar(bild, linien[i]))
            m_Aufruf.push_back(linien[i++]);
        if (i < anzahl) {
            m_Aufruf.push_back(linien[i]);
            vorher = RichtungVon(linien[i].dx(), linien[i].dy());
            ++i;
        }
        male(m_Aufruf.data(), static_cast<int>(m_Aufruf.size()));
    }
    return gesetzt;
}

void CMusterspeicher::SetzeLinie(const SBildpixel& bild, const QLine& l, Richtung vorher, std::uint32_t wert)
{
    const SMuster& m = Muster(l.dx(), l.dy(), vorher);
    const SVersatz* v = m_Versatz.data() + m.anfang;
    for (std::uint32_t k = 0; k < m.anzahl; ++k) {
        const int x = l.x1() + v[k].x, y = l.y1() + v[k].y;
        if (static_cast<unsigned>(x) < static_cast<unsigned>(bild.breite) &&
            static_cast<unsigned>(y) < static_cast<unsigned>(bild.hoehe))
            bild.bits[y * bild.zeile + x] = wert;
    }
}

const SMuster& CMusterspeicher::Muster(int dx, int dy, Richtung vorher)
{
    const std::uint64_t schluessel = (static_cast<std::uint64_t>(dx + 32768) << 24) |
                                     (static_cast<std::uint64_t>(dy + 32768) << 8) |
                                     static_cast<std::uint64_t>(vorher);
    SSchnellplatz& platz = m_Schnell[(schluessel * 0x9E3779B97F4A7C15ull) >> 52];
    if (platz.schluessel == schluessel)
        return platz.muster;
    auto it = m_Muster.find(schluessel);
    if (it == m_Muster.end()) {
        if (m_Muster.size() >= k_MaxMuster) {
            m_Muster.clear();
            m_Versatz.clear();
            std::fill(m_Schnell.begin(), m_Schnell.end(), SSchnellplatz{});
        }
        it = m_Muster.emplace(schluessel, Lies(dx, dy, vorher)).first;
    }
    platz = {schluessel, it->second};
    return platz.muster;
}

SMuster CMusterspeicher::Lies(int dx, int dy, Richtung vorher)
{
    // The line from the middle of the scratch image, after a short line of
    // the direction before it in its corner (far enough not to touch it).
    constexpr int c = k_MaxAusdehnung + 16, seite = 2 * c;
    if (m_Probe.isNull()) {
        m_Probe = QImage(seite, seite, QImage::Format_RGB32);
        m_Probe.fill(Qt::white);
    }
    QLine lauf[2];
    int n = 0;
    switch (vorher) {
    case Richtung::Runter: lauf[n++] = QLine(2, 2, 2, 6); break;
    case Richtung::Hoch: lauf[n++] = QLine(2, 6, 2, 2); break;
    case Richtung::Rechts: lauf[n++] = QLine(2, 2, 6, 2); break;
    case Richtung::Links: lauf[n++] = QLine(6, 2, 2, 2); break;
    case Richtung::Keine: break;
    }
    lauf[n++] = QLine(c, c, c + dx, c + dy);
    {
        QPainter maler(&m_Probe);
        maler.setRenderHint(QPainter::Antialiasing, false);
        maler.setPen(Qstift({Linienstil::Durchgezogen, 0, Rgb(0, 0, 0)}));
        maler.drawLines(lauf, n);
    }
    SMuster m{static_cast<std::uint32_t>(m_Versatz.size()), 0};
    const std::uint32_t weiss = 0xFFFFFFFFu;
    for (int y = c + std::min(0, dy) - 2; y <= c + std::max(0, dy) + 2; ++y) {
        auto* zeile = reinterpret_cast<std::uint32_t*>(m_Probe.scanLine(y));
        for (int x = c + std::min(0, dx) - 2; x <= c + std::max(0, dx) + 2; ++x)
            if (zeile[x] != weiss) {
                m_Versatz.push_back({static_cast<std::int16_t>(x - c), static_cast<std::int16_t>(y - c)});
                zeile[x] = weiss;
            }
    }
    for (int y = 0; y < 9; ++y)
        std::fill_n(reinterpret_cast<std::uint32_t*>(m_Probe.scanLine(y)), 9, weiss);
    m.anzahl = static_cast<std::uint32_t>(m_Versatz.size()) - m.anfang;
    return m;
}

bool CMusterspeicher::Stimmt()
{
    // Runs of short and longer lines in all directions, joined end to end
    // (turning back and going on) or scattered, painted by the engine in one
    // call and set from the patterns: first within the image, some reaching
    // its edges, then runs whose lines also end on the pixels about its
    // edges, leave it, lie wholly outside it or are longer than the patterns
    // kept.
    constexpr int w = 120, h = 90;
    QImage gemalt(w, h, QImage::Format_RGB32), gesetzt(w, h, QImage::Format_RGB32);
    gemalt.fill(Qt::white);
    gesetzt.fill(Qt::white);
    std::uint32_t zufall = 12345;
    auto Zahl = [&zufall](int n) {
        zufall = zufall * 1103515245u + 12345u;
        return static_cast<int>((zufall >> 16) % static_cast<std::uint32_t>(n));
    };
    // a coordinate about the image of size n, often one on or next to its edges
    auto Aussen = [&Zahl](int n) {
        const int rand[] = {-3, -2, -1, 0, 1, n - 2, n - 1, n, n + 1, n + 2};
        return Zahl(3) == 0 ? rand[Zahl(10)] : Zahl(n + 60) - 30;
    };
    const SBildpixel pixel{reinterpret_cast<std::uint32_t*>(gesetzt.bits()), gesetzt.bytesPerLine() / 4, w, h};
    const QPen stift = Qstift({Linienstil::Durchgezogen, 0, Rgb(0, 0, 0)});
    QPainter p(&gemalt), q(&gesetzt);
    for (QPainter* maler : {&p, &q}) {
        maler->setRenderHint(QPainter::Antialiasing, false);
        maler->setPen(stift);
    }
    const auto male = [&q](const QLine* linien, int anzahl) { q.drawLines(linien, anzahl); };
    for (int lauf = 0; lauf < 120; ++lauf) {
        const bool innen = lauf < 60;
        std::vector<QLine> linien;
        QPoint a = innen ? QPoint(Zahl(w), Zahl(h)) : QPoint(Aussen(w), Aussen(h));
        const int anzahl = 1 + Zahl(8);
        for (int i = 0; i < anzahl; ++i) {
            QPoint b;
            if (innen) {
                const int weite = Zahl(4) == 0 ? 40 : 6;
                do
                    b = QPoint(a.x() + Zahl(2 * weite + 1) - weite, a.y() + Zahl(2 * weite + 1) - weite);
                while (b == a || b.x() < 0 || b.x() >= w || b.y() < 0 || b.y() >= h);
            } else {
                do
                    b = Zahl(3) == 0 ? QPoint(Aussen(w), Aussen(h))
                                     : QPoint(a.x() + Zahl(13) - 6, a.y() + Zahl(13) - 6);
                while (b == a);
                if (Zahl(8) == 0)
                    b = QPoint(a.x() + 130 + Zahl(20), a.y() - Zahl(20));  // beyond the patterns
            }
            linien.emplace_back(a, b);
            a = Zahl(3) == 0 ? (innen ? QPoint(Zahl(w), Zahl(h)) : QPoint(Aussen(w), Aussen(h))) : b;
        }
        p.drawLines(linien.data(), static_cast<int>(linien.size()));
        SetzeGeteilt(pixel, linien.data(), static_cast<int>(linien.size()), 0xFF000000u, male);
    }
    p.end();
    q.end();
    for (int y = 0; y < h; ++y)
        if (std::memcmp(gemalt.constScanLine(y), gesetzt.constScanLine(y), static_cast<std::size_t>(w) * 4) != 0)
            return false;
    return true;
}

} // namespace

int SetzeLinienlauf(const SBildpixel& bild, const QLine* linien, int anzahl, std::uint32_t wert, bool deckend,
                    const CLinienmaler& male)
{
    static CMusterspeicher s_Speicher;
    return s_Speicher.Setze(bild, linien, anzahl, wert, deckend, male);
}
