#pragma once
// Upright texts on a transparent background set into the pixels of an image
// exactly as QPainter::drawStaticText paints them with a solid pen, without
// the engine's work per glyph (a drawing of a loaded mesh writes some 6,000
// labels of about ten glyphs each).
//
// Method: the raster engine paints a text glyph after glyph; each glyph is a
// mask of coverages (0..255) that depends on the glyph and on the fraction
// of a pixel its position has, placed at the whole pixel of its position,
// and blended onto the pixels: the colour where the coverage is full,
// otherwise the colour scaled by the coverage plus the pixel scaled by what
// the coverage leaves (premultiplied source-over, each channel x * a / 255
// rounded in 8 bits as the engine rounds it). The glyphs of a text and their
// positions come from QTextLayout; a glyph's mask is read once per fraction
// from the glyph painted alone in black on white (the coverage is 255 less
// the grey) and checked against the engine on a coloured background; masks
// are kept with the font. Before a font's first text is set, a set of test
// texts is painted both ways; a font, text or glyph that does not come out
// alike is painted by the engine.

#include "QtLinienmuster.h"

#include <cstdint>

struct SQtSchrift;
struct SQtText;

// The glyphs of a text, their positions in whole pixels from the text's top
// left corner and their masks in the font's store (filled by SetzeText).
struct SQtGlyphe {
    std::uint32_t maske = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Sets text in schrift with its top left corner at (x, y) into the pixels,
// in the opaque colour wert (0xFFRRGGBB), as drawStaticText paints it on
// that image (painter at identity, no clip, source-over, pen of that
// colour). Returns false and sets nothing when the text cannot be set so.
bool SetzeText(const SBildpixel& bild, SQtSchrift& schrift, SQtText& text, int x, int y, std::uint32_t wert);
