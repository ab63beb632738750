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
// does not clip the line, which it does only where the line reaches more
// than a pixel beyond the image (its pixels outside the image are then left
// out). The pattern of each such key is painted once by QPainter into a
// scratch image and read back, and kept for the whole program run; a run of
// lines is then set pixel by pixel from the patterns.
//
// A line the patterns cannot give (clipped by the engine, longer than the
// patterns kept, of no length) is painted by the engine, in a call of its
// own with the lines of the run that follow it up to the next line the
// patterns give, and that one too: so the engine paints them after the same
// lines as in the one call (after the line before the call, a line of that
// direction one pixel outside the image, which paints nothing, heads the
// call), and the direction of the last line of the call is known for the
// next line set from the patterns. Within a run every pixel gets the same
// opaque colour, so the order in which its lines are set does not change
// the image.
//
// With an opaque background (which shows in no gap of a solid line) the
// engine paints a run some of whose lines leave the image otherwise: a line
// there may lack a pixel it has after the same lines on a transparent
// background. There a run is set only when all its lines lie within the
// image (and the patterns give them all), and is otherwise left to the
// engine whole.
//
// On first use a set of test runs, some of whose lines leave the image, is
// painted both ways; if they differ (another version of Qt), the engine
// paints every run.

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

// Calls of QPainter::drawLines on the image of a run, with the run's pen:
// refers to a function object f(const QLine*, int) that outlives it (made
// for every run, so it allocates nothing).
class CLinienmaler {
public:
    template <class F>
    CLinienmaler(const F& f)
        : m_F(&f), m_Rufe([](const void* g, const QLine* linien, int anzahl) {
              (*static_cast<const F*>(g))(linien, anzahl);
          })
    {
    }
    void operator()(const QLine* linien, int anzahl) const { m_Rufe(m_F, linien, anzahl); }

private:
    const void* m_F;
    void (*m_Rufe)(const void*, const QLine*, int);
};

// Sets the run linien[0..anzahl-1] into the pixels as one call of
// QPainter::drawLines paints it on that image (painter at identity, no
// clip, no antialiasing, source-over) with the solid one-pixel pen of the
// opaque colour wert (0xFFRRGGBB), on a transparent background or, deckend,
// an opaque one: the lines the patterns give are set, the others are handed
// to male. Returns the number of lines set, or -1 when it set nothing and
// handed nothing on (patterns that do not match this Qt; on an opaque
// background a run that is not set whole).
int SetzeLinienlauf(const SBildpixel& bild, const QLine* linien, int anzahl, std::uint32_t wert, bool deckend,
                    const CLinienmaler& male);
