#pragma once
// The fonts of the Qt drawing surfaces: a font of the drawing code (SSchrift,
// logical units) realised for a scale (device pixels per logical unit) on a
// device as a QFont with its metrics, and the texts laid out in it.
//
// A realised font belongs to the QFont it comes out as, whatever scale asked
// for it: the drawing code asks for its fonts in logical units, so a drawing
// mapped anew (zoomed, or widened by longer arrows) asks for other logical
// sizes that come out as the same pixel size, and finds that font with its
// laid-out texts ready. Fonts are kept for the whole program run, the most
// recently used ones first, across the surfaces of successive paintings.
//
// Sizes: a font height of h logical units is |h| times the vertical scale in
// device pixels (negative: the character size, positive: the cell height);
// a width other than 0 stretches the font to that average character width.

#include "QtGlyphmuster.h"
#include "Zeichenflaeche.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStaticText>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QPaintDevice;

// A text laid out in one font: its advance width in device pixels, the
// static text prepared for painting it upright (on first use), and its
// glyphs for setting it into an image (QtGlyphmuster.h; on first use).
struct SQtText {
    double breite = 0;
    QString text;
    QStaticText statisch;
    bool vorbereitet = false;
    std::vector<SQtGlyphe> glyphen;
    std::int8_t setzbar = 0;  // 0 not yet known, 1 yes, -1 no
};

class CGlyphspeicher;

struct SQtSchrift {
    QFont font;
    int dpiX = 0;
    int dpiY = 0;
    bool drucker = false;
    std::unique_ptr<QFontMetricsF> metrik;
    // What the drawing asks of the metrics for every text, read once.
    double aufstieg = 0;    // ascent
    double abstieg = 0;     // descent
    double zeilenhoehe = 0;  // height
    double maxBreite = 0;   // widest character
    // The text laid out in this font; looked up by its bytes (UTF-8). The
    // text asked for last is found without a lookup: a drawing measures a
    // text and then writes it.
    SQtText& Text(const std::string& text);
    // Changes when the laid-out texts are dropped (a reference to one of
    // them stays valid while it stays the same).
    std::uint64_t Generation() const { return m_Generation; }
    // The glyphs' masks of this font (QtGlyphmuster.h; made on first use).
    std::shared_ptr<CGlyphspeicher> glyphen;

private:
    std::unordered_map<std::string, SQtText> m_Texte;
    std::unordered_map<std::string, SQtText>::pointer m_Letzter = nullptr;
    std::uint64_t m_Generation = 0;
};

// The realised font for schrift at the scale (sx, sy) on the device (drucker:
// the device is a printer). Held by the store; the pointer stays valid while
// a caller holds it.
std::shared_ptr<SQtSchrift> RealisiereSchrift(const SSchrift& schrift, double sx, double sy,
                                              const QPaintDevice& geraet, bool drucker);
