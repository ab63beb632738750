#include "QtGlyphmuster.h"

#include "QtAnzeigeliste.h"
#include "QtSchriften.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStaticText>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// Fonts below this many pixels are set from masks: the raster engine paints
// their glyphs from the masks it keeps (larger ones it fills as outlines,
// whose pixels may differ by a shade with where in the image they lie).
// QT_MAX_CACHED_GLYPH_SIZE moves the engine's limit.
int Grenzpixel()
{
    static const int grenze = [] {
        const int umgebung = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return umgebung > 0 ? std::min(umgebung, 64) : 64;
    }();
    return grenze;
}
// Masks kept at most for one font.
constexpr std::size_t k_MaxMasken = 1 << 16;
// The colour of the checks: every channel differs.
constexpr std::uint32_t k_Probefarbe = 0xFF3080F0u;

// x * a / 255 for each 8-bit channel of x, rounded as the raster engine
// rounds it.
inline std::uint32_t Mal(std::uint32_t x, std::uint32_t a)
{
    constexpr std::uint64_t k_Kanaele = 0x00FF00FF00FF00FFull;
    std::uint64_t t = ((static_cast<std::uint64_t>(x) | (static_cast<std::uint64_t>(x) << 24)) & k_Kanaele) * a;
    t = ((t + ((t >> 8) & k_Kanaele) + 0x0080008000800080ull) >> 8) & k_Kanaele;
    return static_cast<std::uint32_t>(t) | static_cast<std::uint32_t>(t >> 24);
}

} // namespace

// The glyph store's own types, outside the anonymous namespace, since the
// store is a class other sources name. A glyph's coverages, w x h from
// (ox, oy) of its whole pixel:
struct SGlyphmaske {
    std::int16_t ox = 0, oy = 0, w = 0, h = 0;
    std::uint32_t anfang = 0;
    bool setzbar = false;
};

// The colour times each coverage (the source part of the blend).
struct SGlyphfarbe {
    explicit SGlyphfarbe(std::uint32_t w) : wert(w)
    {
        for (std::uint32_t a = 0; a < 256; ++a)
            mal[a] = Mal(w, a);
    }
    std::uint32_t wert;
    std::uint32_t mal[256];
};

namespace {

// A mask blended onto the pixels with its whole pixel at (x0, y0). Written
// without a branch per pixel: a coverage of 0 leaves the pixel as it is (x *
// 255 / 255 is x), one of 255 sets the colour (x * 0 / 255 is 0).
void Blende(const SBildpixel& bild, const SGlyphmaske& m, const std::uint8_t* deckung, int x0, int y0, const SGlyphfarbe& farbe)
{
    const int gx = x0 + m.ox, gy = y0 + m.oy;
    const int c0 = std::max(0, -gx), c1 = std::min<int>(m.w, bild.breite - gx);
    const int r0 = std::max(0, -gy), r1 = std::min<int>(m.h, bild.hoehe - gy);
    for (int r = r0; r < r1; ++r) {
        std::uint32_t* zeile = bild.bits + (gy + r) * bild.zeile + gx;
        const std::uint8_t* d = deckung + r * m.w;
        for (int c = c0; c < c1; ++c)
            zeile[c] = farbe.mal[d[c]] + Mal(zeile[c], 255 - d[c]);
    }
}

SBildpixel Pixel(QImage& bild)
{
    return {reinterpret_cast<std::uint32_t*>(bild.bits()), bild.bytesPerLine() / 4, bild.width(), bild.height()};
}

// An image of varied colours to check on.
QImage Muster(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        auto* zeile = reinterpret_cast<std::uint32_t*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x)
            zeile[x] = 0xFF000000u | static_cast<std::uint32_t>(((x * 37 + y * 11) & 255) << 16) |
                       static_cast<std::uint32_t>(((x * 13 + y * 71) & 255) << 8) |
                       static_cast<std::uint32_t>((x * 5 + y * 3 + 77) & 255);
    }
    return bild;
}

QPen Stift(std::uint32_t wert)
{
    return Qstift({Linienstil::Durchgezogen, 0, Rgb(static_cast<int>((wert >> 16) & 0xFF),
                                                   static_cast<int>((wert >> 8) & 0xFF),
                                                   static_cast<int>(wert & 0xFF))});
}

bool Gleich(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return false;
    return true;
}

} // namespace

class CGlyphspeicher {
public:
    explicit CGlyphspeicher(const QFont& font) : m_Font(font) {}

    bool Pruefe();
    // Lays the text out and finds the masks of its glyphs.
    bool Bereite(SQtText& text);
    void Setze(const SBildpixel& bild, const SQtText& text, int x, int y, const SGlyphfarbe& farbe) const;

    int geprueft = 0;
    SMaskenlesung lesung;

private:
    // The mask of the glyph at the fraction (fx, fy) of a pixel (64ths),
    // read on first use; -1 when there are too many.
    std::int64_t Maske(quint32 glyph, int fx, int fy);
    SGlyphmaske Lies(quint32 glyph, int fx, int fy);
    // Reads the mask from the glyph painted alone on an image of breite x
    // hoehe pixels with its whole pixel at (x, y); false when it reaches the
    // image's edge (it may reach beyond) or, leer false, paints nothing.
    bool LiesIn(quint32 glyph, int fx, int fy, int x, int y, int breite, int hoehe, bool leer, SGlyphmaske& m);

    QFont m_Font;
    QRawFont m_Roh;
    std::unordered_map<std::uint64_t, std::uint32_t> m_Index;
    std::vector<SGlyphmaske> m_Masken;
    std::vector<std::uint8_t> m_Deckung;
};

bool CGlyphspeicher::Pruefe()
{
    if (m_Font.pixelSize() <= 0 || m_Font.pixelSize() >= Grenzpixel() || m_Font.underline() || m_Font.strikeOut() ||
        m_Font.overline())
        return false;
    // glyphs reaching into each other, blanks, digits, signs and umlauts
    const char* const texte[] = {"K1234  15 kN", "3.0/-2.0", "Fl\xC3\xA4" "chenlast 12.50/-3.25 kN/m2",
                                 "WAVATo fi ff \xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "0123456789"};
    const QFontMetricsF metrik(m_Font);
    int verglichen = 0;
    for (const char* t : texte) {
        SQtText text;
        text.text = QString::fromUtf8(t);
        if (!Bereite(text))
            continue;
        ++verglichen;
        // Compared on the pixels the masks cover and the text's line, with
        // room about them: each mask was read from its glyph alone, so a
        // glyph the engine puts elsewhere differs on the pixels of its mask.
        int x0 = 0, y0 = 0;
        int x1 = static_cast<int>(std::ceil(metrik.horizontalAdvance(text.text)));
        int y1 = static_cast<int>(std::ceil(metrik.height()));
        for (const SQtGlyphe& g : text.glyphen) {
            const SGlyphmaske& m = m_Masken[g.maske];
            if (m.w == 0)
                continue;
            x0 = std::min(x0, g.x + m.ox);
            y0 = std::min(y0, g.y + m.oy);
            x1 = std::max(x1, g.x + m.ox + m.w);
            y1 = std::max(y1, g.y + m.oy + m.h);
        }
        const int rand = m_Font.pixelSize() / 2 + 8;
        const int x = rand - x0, y = rand - y0;
        const QImage muster = Muster(x1 - x0 + 2 * rand, y1 - y0 + 2 * rand);
        QImage gemalt = muster.copy(), gesetzt = muster.copy();
        {
            QStaticText statisch(text.text);
            statisch.setTextFormat(Qt::PlainText);
            statisch.prepare(QTransform(), m_Font);
            QPainter maler(&gemalt);
            maler.setFont(m_Font);
            maler.setPen(Stift(k_Probefarbe));
            maler.drawStaticText(QPointF(x, y), statisch);
        }
        Setze(Pixel(gesetzt), text, x, y, SGlyphfarbe(k_Probefarbe));
        if (!Gleich(gemalt, gesetzt))
            return false;
    }
    return verglichen > 0;
}

bool CGlyphspeicher::Bereite(SQtText& text)
{
    // Left to right scripts only (Hebrew and beyond may be reordered), and
    // no combining marks (an accent typed after its letter): what the
    // engine paints for a text with marks depends on what it painted before.
    for (const QChar z : text.text) {
        if (z.unicode() >= 0x0590)
            return false;
        const QChar::Category art = z.category();
        if (art == QChar::Mark_NonSpacing || art == QChar::Mark_SpacingCombining || art == QChar::Mark_Enclosing)
            return false;
    }
    QTextLayout layout(text.text, m_Font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    if (!zeile.isValid())
        return false;
    zeile.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QList<QGlyphRun> laeufe = layout.glyphRuns();
    // one font for all glyphs (no fallback fonts), the same for every text
    if (laeufe.size() > 1)
        return false;
    text.glyphen.clear();
    if (laeufe.empty())
        return true;
    const QGlyphRun& lauf = laeufe.front();
    if (m_Roh.isValid() && !(lauf.rawFont() == m_Roh))
        return false;
    m_Roh = lauf.rawFont();
    const QList<quint32> glyphen = lauf.glyphIndexes();
    const QList<QPointF> positionen = lauf.positions();
    if (glyphen.size() != positionen.size())
        return false;
    for (qsizetype i = 0; i < glyphen.size(); ++i) {
        const std::int64_t x64 = std::llround(positionen[i].x() * 64), y64 = std::llround(positionen[i].y() * 64);
        if (x64 != positionen[i].x() * 64 || y64 != positionen[i].y() * 64)
            return false;  // not on the engine's grid of 64ths
        const std::int64_t m = Maske(glyphen[i], static_cast<int>(x64 & 63), static_cast<int>(y64 & 63));
        if (m < 0 || !m_Masken[static_cast<std::size_t>(m)].setzbar)
            return false;
        text.glyphen.push_back({static_cast<std::uint32_t>(m), static_cast<std::int32_t>(x64 >> 6),
                                static_cast<std::int32_t>(y64 >> 6)});
    }
    return true;
}

void CGlyphspeicher::Setze(const SBildpixel& bild, const SQtText& text, int x, int y, const SGlyphfarbe& farbe) const
{
    for (const SQtGlyphe& g : text.glyphen) {
        const SGlyphmaske& m = m_Masken[g.maske];
        Blende(bild, m, m_Deckung.data() + m.anfang, x + g.x, y + g.y, farbe);
    }
}

std::int64_t CGlyphspeicher::Maske(quint32 glyph, int fx, int fy)
{
    const std::uint64_t schluessel = (static_cast<std::uint64_t>(glyph) << 12) | static_cast<std::uint64_t>(fx << 6) |
                                     static_cast<std::uint64_t>(fy);
    const auto it = m_Index.find(schluessel);
    if (it != m_Index.end())
        return it->second;
    if (m_Masken.size() >= k_MaxMasken)
        return -1;
    ++lesung.masken;
    m_Masken.push_back(Lies(glyph, fx, fy));
    const auto index = static_cast<std::uint32_t>(m_Masken.size() - 1);
    m_Index.emplace(schluessel, index);
    return index;
}

SGlyphmaske CGlyphspeicher::Lies(quint32 glyph, int fx, int fy)
{
    // First over the glyph's box as the font gives it, with a few pixels
    // about it; a glyph that reaches the edge of that image, or paints
    // nothing although its box is not empty, again in the middle of a square
    // with room on every side.
    SGlyphmaske m;
    const QRectF kasten = m_Roh.boundingRect(glyph);
    constexpr int rand = 3;
    // a box of sound numbers within the square (no NaN or infinity passes)
    const auto klein = [grenze = 4.0 * m_Font.pixelSize() + 64](double v) { return std::fabs(v) < grenze; };
    if (klein(kasten.left()) && klein(kasten.top()) && klein(kasten.right()) && klein(kasten.bottom())) {
        const double gx = fx / 64.0, gy = fy / 64.0;
        const int x0 = static_cast<int>(std::floor(gx + std::min(kasten.left(), 0.0))) - rand;
        const int y0 = static_cast<int>(std::floor(gy + std::min(kasten.top(), 0.0))) - rand;
        const int x1 = static_cast<int>(std::ceil(gx + std::max(kasten.right(), 0.0))) + rand;
        const int y1 = static_cast<int>(std::ceil(gy + std::max(kasten.bottom(), 0.0))) + rand;
        if (LiesIn(glyph, fx, fy, -x0, -y0, x1 - x0 + 1, y1 - y0 + 1, kasten.isEmpty(), m))
            return m;
    }
    const int seite = 4 * m_Font.pixelSize() + 64, c = seite / 2;
    ++lesung.quadrate;
    LiesIn(glyph, fx, fy, c, c, seite, seite, true, m);
    return m;
}

bool CGlyphspeicher::LiesIn(quint32 glyph, int fx, int fy, int x, int y, int breite, int hoehe, bool leer,
                            SGlyphmaske& m)
{
    QGlyphRun lauf;
    lauf.setRawFont(m_Roh);
    lauf.setGlyphIndexes({glyph});
    lauf.setPositions({QPointF(fx / 64.0, fy / 64.0)});
    const auto Male = [&](QImage& bild, std::uint32_t wert) {
        QPainter maler(&bild);
        maler.setPen(Stift(wert));
        maler.drawGlyphRun(QPointF(x, y), lauf);
    };
    QImage weiss(breite, hoehe, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    Male(weiss, 0xFF000000u);
    lesung.pixel += static_cast<long long>(breite) * hoehe;

    m = SGlyphmaske{};
    int x0 = breite, y0 = hoehe, x1 = -1, y1 = -1;
    bool grau = true;
    for (int r = 0; r < hoehe; ++r) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(weiss.constScanLine(r));
        for (int c = 0; c < breite; ++c)
            if (zeile[c] != 0xFFFFFFFFu) {
                x0 = std::min(x0, c);
                x1 = std::max(x1, c);
                y0 = std::min(y0, r);
                y1 = std::max(y1, r);
                grau = grau && qRed(zeile[c]) == qGreen(zeile[c]) && qRed(zeile[c]) == qBlue(zeile[c]);
            }
    }
    if (x1 < 0) {
        // a blank: nothing painted
        m.setzbar = leer;
        return leer;
    }
    // touching the image's edge: it may reach beyond
    if (x0 == 0 || y0 == 0 || x1 == breite - 1 || y1 == hoehe - 1)
        return false;
    if (!grau)
        return true;
    m.anfang = static_cast<std::uint32_t>(m_Deckung.size());
    m.ox = static_cast<std::int16_t>(x0 - x);
    m.oy = static_cast<std::int16_t>(y0 - y);
    m.w = static_cast<std::int16_t>(x1 - x0 + 1);
    m.h = static_cast<std::int16_t>(y1 - y0 + 1);
    for (int r = y0; r <= y1; ++r) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(weiss.constScanLine(r));
        for (int c = x0; c <= x1; ++c)
            m_Deckung.push_back(static_cast<std::uint8_t>(255 - qRed(zeile[c])));
    }

    // the same glyph on colours, by the engine and from the mask
    QImage gemalt = Muster(breite, hoehe), gesetzt = gemalt.copy();
    Male(gemalt, k_Probefarbe);
    Blende(Pixel(gesetzt), m, m_Deckung.data() + m.anfang, x, y, SGlyphfarbe(k_Probefarbe));
    m.setzbar = Gleich(gemalt, gesetzt);
    return true;
}

bool SetzeText(const SBildpixel& bild, SQtSchrift& schrift, SQtText& text, int x, int y, std::uint32_t wert)
{
    if (!schrift.glyphen)
        schrift.glyphen = std::make_shared<CGlyphspeicher>(schrift.font);
    CGlyphspeicher& speicher = *schrift.glyphen;
    if (speicher.geprueft == 0)
        speicher.geprueft = speicher.Pruefe() ? 1 : -1;
    if (speicher.geprueft < 0)
        return false;
    if (text.setzbar == 0)
        text.setzbar = speicher.Bereite(text) ? 1 : -1;
    if (text.setzbar < 0)
        return false;
    // the colour of the last text again (texts of one colour follow each other)
    static SGlyphfarbe s_Farbe(0xFF000000u);
    if (s_Farbe.wert != wert)
        s_Farbe = SGlyphfarbe(wert);
    speicher.Setze(bild, text, x, y, s_Farbe);
    return true;
}

SMaskenlesung Maskenlesung(const SQtSchrift& schrift)
{
    return schrift.glyphen ? schrift.glyphen->lesung : SMaskenlesung{};
}
