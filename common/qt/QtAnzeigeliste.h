#pragma once
// One drawing of the Qt surface in device pixels: its lines, polygons,
// ellipses and texts in the order they were drawn, each with everything it
// is painted with (pen in device pixels, brush, fill mode, font, colours,
// background). The surface collects a drawing here and paints it at once; a
// view that keeps its drawing in an image compares the new drawing with the
// one its image shows and paints only when they differ.
//
// Lines are painted as runs, each run by one call of QPainter::drawLines: a
// run ends where the surface's pen, brush, font, background or mapping
// changed or another figure was drawn. The raster engine joins the lines of
// one call like the segments of a path (where a line does not start at the
// last pixel of the one before, it may draw the line's first pixel too), so
// the same lines cut into other runs would come out different by a pixel
// here and there.
//
// Painting an image (RGB32 or premultiplied ARGB32, painter at identity, no
// clip, plain source-over), a filled polygon that is an upright rectangle
// within the image, outlined by a solid one-pixel pen or not at all, is set
// into the pixels as the raster engine paints it: the fill covers the
// rectangle without its right and bottom edge, the pen then draws all four
// edges. So are the lines of a solid one-pixel pen that the engine does not
// clip to the image (QtLinienmuster.h; the others of their run are painted
// by QPainter) and upright texts on a transparent background
// (QtGlyphmuster.h). Everything else is painted by QPainter. A figure whose
// pixels such rectangles painted later cover wholly (a box around what it
// may paint: its points, its pen's width, a text's widest characters with
// room for glyphs reaching out) is left out, a run of lines only as a whole
// (leaving out some of its lines could change the pixels of the others).

#include "QtSchriften.h"
#include "Zeichenflaeche.h"

#include <QColor>
#include <QLine>
#include <QPen>
#include <QRect>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
namespace qtanzeige {
class CPixel;
}

// A pen as the device paints it: its style, its width in device pixels (0:
// one pixel) and its colour.
struct SQtStift {
    Linienstil stil = Linienstil::Durchgezogen;
    int breite = 0;
    Farbe farbe = Rgb(0, 0, 0);
    friend bool operator==(const SQtStift&, const SQtStift&) = default;
};

QPen Qstift(const SQtStift& stift);
QColor Qfarbe(Farbe farbe);

// Everything of the surface one figure is painted with.
struct SQtZustand {
    SQtStift stift;
    SPinsel pinsel;
    Fuellmodus fuellmodus = Fuellmodus::Alternierend;
    Hintergrundmodus hintergrundmodus = Hintergrundmodus::Deckend;
    Farbe hintergrundfarbe = Rgb(255, 255, 255);
    Farbe textfarbe = Rgb(0, 0, 0);
    int escapement = 0;
    const SQtSchrift* schrift = nullptr;  // of texts; held by the list
    friend bool operator==(const SQtZustand&, const SQtZustand&) = default;
};

class CQtAnzeigeliste {
public:
    bool Leer() const { return m_Figuren.empty(); }
    void Leeren();

    // The state the following figures are painted with; schrift is the font
    // of the following texts. A changed state ends the run of lines.
    void SetzeZustand(const SQtZustand& zustand, const std::shared_ptr<SQtSchrift>& schrift);

    void Linie(SPunkt von, SPunkt bis)
    {
        if (!m_LaufOffen)
            NeuerLauf();
        m_Linien.emplace_back(von.x, von.y, bis.x, bis.y);
        ++m_Figuren.back().b;
    }
    // The run of lines drawn last ends here.
    void BeendeLinien() { m_LaufOffen = false; }
    void Ellipse(const SRechteck& r);
    void Polygon(const SPunkt* punkte, int anzahl);
    // eintrag: the text laid out in the font of the state (SQtSchrift::Text),
    // when the caller has it at hand.
    void Text(SPunkt p, const std::string& text, SQtText* eintrag = nullptr);

    // What a painting did: rectangles, runs of lines set wholly, lines and
    // texts set into the pixels directly, and figures left out because
    // rectangles painted later cover them.
    struct SBericht {
        int gesetzt = 0;
        int laeufe = 0;
        int linien = 0;
        int texte = 0;
        int ausgelassen = 0;
    };
    // Paints the drawing onto the painter (begun on a device, transform at
    // identity, no antialiasing).
    SBericht Male(QPainter& maler) const;

    friend bool operator==(const CQtAnzeigeliste& a, const CQtAnzeigeliste& b);

private:
    enum class Art : std::uint8_t { Linien, Ellipse, Polygon, Text };
    struct SFigur {
        Art art = Art::Linien;
        std::uint32_t zustand = 0;
        // Linien (a run): first line, count; Ellipse: left, top, right,
        // bottom; Polygon: first point, count; Text: text, x, y.
        std::int32_t a = 0, b = 0, c = 0, d = 0;
        friend bool operator==(const SFigur&, const SFigur&) = default;
    };
    // A text's layout as the surface found it, valid while its font's
    // generation stays.
    struct STextverweis {
        SQtText* eintrag = nullptr;
        std::uint64_t generation = 0;
    };
    void Neu(Art art, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
    void NeuerLauf();
    SQtText& Eintrag(const SFigur& text, SQtSchrift& schrift) const;
    // Painting an image: whether figure i is a rectangle that fills its
    // pixels opaquely when painted, and which (r).
    bool Deckt(std::size_t i, const qtanzeige::CPixel& pixel, QRect& r) const;
    // The pixels figure i may paint (with its pen), empty when not known.
    QRect Bereich(std::size_t i) const;
    // Which figures are painted: not those that rectangles painted later
    // cover wholly.
    std::vector<char> Sichtbar(const qtanzeige::CPixel& pixel, int breite, int hoehe) const;

    std::vector<SFigur> m_Figuren;
    std::vector<SQtZustand> m_Zustaende;
    std::vector<SPunkt> m_Punkte;
    // The lines of all runs, as they are handed to the painter.
    std::vector<QLine> m_Linien;
    // The last figure is a run that the next line joins.
    bool m_LaufOffen = false;
    std::vector<std::string> m_Texte;
    std::vector<STextverweis> m_Textverweise;
    // The fonts the texts use, held while the list lives.
    std::vector<std::shared_ptr<SQtSchrift>> m_Schriften;
};
