#pragma once
// Runs of one-pixel lines set into the pixels of an image exactly as Qt's
// raster engine paints them with QPainter::drawLines, without the engine's
// work per line (a drawing of a loaded mesh hands it some 100,000 lines of a
// few pixels each).
//
// Method: the raster engine paints a line with integer end points, a solid
// one-pixel pen and no antialiasing as a pattern of pixels that depends only
// on the line's extent (dx, dy) and, within one call, on the direction of
// the line painted before it (a line that turns back on its axis starts half
// a pixel earlier); the pattern moves with the line as long as the engine
// does not clip the line to the image. The pattern of each such key is
// painted once by QPainter into a scratch image and read back, and kept for
// the whole program run; a run of lines is then set pixel by pixel from the
// patterns. On first use a set of test runs is painted both ways; if they
// differ (another version of Qt), the engine paints every run.

#include <QLine>

#include <cstddef>
#include <cstdint>

// The pixels of an image with 32 bits per pixel, rows of zeile pixels.
struct SBildpixel {
    std::uint32_t* bits = nullptr;
    std::ptrdiff_t zeile = 0;
    int breite = 0;
    int hoehe = 0;
};

// Sets the run linien[0..anzahl-1] into the pixels as one call of
// QPainter::drawLines paints it on that image (painter at identity, no
// clip, no antialiasing, source-over) with the solid one-pixel pen of the
// opaque colour wert (0xFFRRGGBB). Returns false and sets nothing when it
// cannot: a line of no length, longer than the patterns kept, or with an end
// outside the image, or patterns that do not match this Qt.
bool SetzeLinienlauf(const SBildpixel& bild, const QLine* linien, int anzahl, std::uint32_t wert);
