/*
 * Realises requested fonts as QFonts with metrics and lays out texts in them on demand. A request
 * is first sought among recent requests by its exact values; on a miss its QFont is built and
 * sought among the realised fonts, so that different requests can share one entry. Both lists live
 * in function statics without a lock, which ties their use to one thread. Each entry then gathers
 * its own measured texts through Text.
 */
#include "QtSchriften.h"

#include "QtPlattform.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t k_MaxTexte = 32768;

} // namespace

// The result refers into a map node, which stays in place while other texts are added and goes
// only when the map is cleared.
SQtText& SQtSchrift::Text(const std::string& text)
{
    if (m_Letzter != nullptr && m_Letzter->first == text)
        return m_Letzter->second;
    auto it = m_Texte.find(text);
    if (it == m_Texte.end()) {
        // a capacity mesh labels each of its nodes and elements
        if (m_Texte.size() >= k_MaxTexte) {
            // This also frees the node m_Letzter points to; it is set again below before anything
            // reads it. The new generation tells holders of references that theirs are gone.
            m_Texte.clear();
            ++m_Generation;
        }
        SQtText t;
        t.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        t.breite = metrik->horizontalAdvance(t.text);
        it = m_Texte.emplace(text, std::move(t)).first;
    }
    m_Letzter = &*it;
    return it->second;
}

namespace {

// The QFont that schrift comes out as at the scale on the device.
QFont Qschrift(const SSchrift& schrift, double sx, double sy, const QPaintDevice& geraet)
{
    QFont f(Schriftfamilie(QString::fromStdString(schrift.name)));
    f.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // The sign of the scale is dropped, as a y-up mapping has a negative one: height -12 at scale
    // -2 gives 24 pixels. Height 0 gives 12 pixels at any scale.
    double pixel = std::abs(schrift.hoehe) * std::fabs(sy);
    if (schrift.hoehe == 0)
        pixel = 12;
    if (schrift.hoehe > 0) {
        // A cell height: the character size is the share of the em in it.
        QFont probe = f;
        // Measured at 100 pixels, the ratio of cell height to character size suffers little from
        // rounding. If the probe is 120 high, a cell of 30 pixels gives 30 * 100 / 120 = 25.
        probe.setPixelSize(100);
        const QFontMetricsF m(probe, &geraet);
        if (m.height() > 0)
            pixel = pixel * 100 / m.height();
    }
    // Qt accepts only pixel sizes above 0, so a tiny scale still ends at 1.
    f.setPixelSize(std::max(1, CAbbildung::Runden(pixel)));
    f.setWeight(schrift.gewicht >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(schrift.kursiv);
    f.setUnderline(schrift.unterstrichen);
    f.setStrikeOut(schrift.durchgestrichen);
    if (schrift.breite != 0) {
        // Size, weight and slant must be set before this, since they change the natural width. A
        // width of 6 at scale 2 asks for 12 pixels; against a natural 10 that is a stretch of 120
        // percent.
        const QFontMetricsF natuerlich(f, &geraet);
        const double gewuenscht = std::abs(schrift.breite) * std::fabs(sx);
        if (natuerlich.averageCharWidth() > 0)
            f.setStretch(
                std::clamp(CAbbildung::Runden(100 * gewuenscht / natuerlich.averageCharWidth()), 1, 4000));
    }
    return f;
}

// A request of the drawing code and the font it came out as.
struct SAnfrage {
    SSchrift schrift;
    double sx = 0;
    double sy = 0;
    int dpiX = 0;
    int dpiY = 0;
    bool drucker = false;
    std::shared_ptr<SQtSchrift> realisiert;
};

// Most recently used first, each list bounded.
template <typename T>
void NachVorn(std::vector<T>& liste, std::size_t i)
{
    // Rotating the first i + 1 elements keeps the order of the others: with i = 2, a b c d becomes
    // c a b d.
    if (i > 0)
        std::rotate(liste.begin(), liste.begin() + static_cast<std::ptrdiff_t>(i),
                    liste.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

std::vector<SAnfrage>& Anfragen()
{
    static std::vector<SAnfrage> s_Anfragen;
    return s_Anfragen;
}

std::vector<std::shared_ptr<SQtSchrift>>& Schriften()
{
    static std::vector<std::shared_ptr<SQtSchrift>> s_Schriften;
    return s_Schriften;
}

constexpr std::size_t k_MaxAnfragen = 64;
constexpr std::size_t k_MaxSchriften = 32;

} // namespace

std::shared_ptr<SQtSchrift> RealisiereSchrift(const SSchrift& schrift, double sx, double sy,
                                              const QPaintDevice& geraet, bool drucker)
{
    const int dpiX = geraet.logicalDpiX(), dpiY = geraet.logicalDpiY();
    auto& anfragen = Anfragen();
    for (std::size_t i = 0; i < anfragen.size(); ++i) {
        const SAnfrage& a = anfragen[i];
        // The scales are compared exactly. One that differs in its last digit misses here but can
        // still find its font in the second list.
        if (a.sx == sx && a.sy == sy && a.dpiX == dpiX && a.dpiY == dpiY && a.drucker == drucker &&
            a.schrift == schrift) {
            NachVorn(anfragen, i);
            // Read from the front, because after the rotation the reference a names another
            // element.
            return anfragen.front().realisiert;
        }
    }

    const QFont font = Qschrift(schrift, sx, sy, geraet);
    auto& schriften = Schriften();
    std::shared_ptr<SQtSchrift> realisiert;
    for (std::size_t i = 0; i < schriften.size(); ++i) {
        const SQtSchrift& s = *schriften[i];
        // Resolution and printer flag count besides the QFont, as the metrics were measured on a
        // device with these.
        if (s.dpiX == dpiX && s.dpiY == dpiY && s.drucker == drucker && s.font == font) {
            NachVorn(schriften, i);
            realisiert = schriften.front();
            break;
        }
    }
    if (!realisiert) {
        realisiert = std::make_shared<SQtSchrift>();
        realisiert->font = font;
        realisiert->dpiX = dpiX;
        realisiert->dpiY = dpiY;
        realisiert->drucker = drucker;
        realisiert->metrik = std::make_unique<QFontMetricsF>(font, &geraet);
        realisiert->aufstieg = realisiert->metrik->ascent();
        realisiert->abstieg = realisiert->metrik->descent();
        realisiert->zeilenhoehe = realisiert->metrik->height();
        realisiert->maxBreite = realisiert->metrik->maxWidth();
        // The last entry is the one unused for longest. Requests and callers that share the font
        // keep it alive.
        if (schriften.size() >= k_MaxSchriften)
            schriften.pop_back();
        schriften.insert(schriften.begin(), realisiert);
    }
    if (anfragen.size() >= k_MaxAnfragen)
        anfragen.pop_back();
    anfragen.insert(anfragen.begin(), SAnfrage{schrift, sx, sy, dpiX, dpiY, drucker, realisiert});
    return realisiert;
}
