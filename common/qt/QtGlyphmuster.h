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
// the grey) and checked against the engine on a coloured background, both
// on an image of the glyph's box as the font gives it with a few pixels
// about it (a glyph that reaches that image's edge is read again in the
// middle of a square four times its font's size); masks are kept with the
// font. Before a font's first text is set, a set of test texts is painted
// both ways over the pixels their masks cover; a font, text or glyph that
// does not come out alike is painted by the engine, and so are texts of
// right-to-left scripts and texts with combining marks, and fonts of 64
// pixels and more (the engine fills their glyphs as outlines, and a glyph's
// pixels then may differ by a shade with where in the image it lies).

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

// How the masks of a font were read so far: masks, pixels of the images
// they were read from, and masks read again over the larger square.
struct SMaskenlesung {
    long long masken = 0;
    long long pixel = 0;
    long long quadrate = 0;
};
SMaskenlesung Maskenlesung(const SQtSchrift& schrift);
