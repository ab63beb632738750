#pragma once
// A drawing surface (screen window, printed page, image, or a recorder in the
// tests) as the drawing code sees it: a mapping from logical units onto
// device pixels (CAbbildung), one selected pen, brush and font, a text colour,
// a background colour and mode, a polygon fill mode and a current position,
// and the output calls line-to, ellipse, polygon and text. All coordinates of
// the output calls are logical; the surface converts them to device pixels
// with its mapping and hands both to the concrete output.
//
// Conventions of the output, the same on every surface:
// - LinieZu draws from the current position to the point and leaves out the
//   point's own pixel, then makes the point the current position.
// - A pen of width 0 is one device pixel wide at any scale; a wider pen is
//   that many logical units wide.
// - Ellipse and polygon are outlined with the pen and filled with the brush;
//   the polygon is closed and filled by the fill mode (alternate: even-odd,
//   winding: non-zero).
// - Text is placed with the top left corner of its box at the point; the
//   escapement of the font (tenths of a degree) turns the text about that
//   point counter-clockwise as seen on the device. With an opaque background
//   the text box is filled with the background colour first.
// - Font heights are logical units: a negative height is the size of the
//   characters without internal leading, a positive one the cell height.
// - Pens, brushes and fonts are values: selecting one hands back the one
//   selected before; there is nothing to delete.

#include "Abbildung.h"

#include <cstdint>
#include <string>
#include <vector>

using Farbe = std::uint32_t;  // 0x00BBGGRR

constexpr Farbe Rgb(int r, int g, int b)
{
    return static_cast<Farbe>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RotAnteil(Farbe f) { return static_cast<int>(f & 0xFF); }
constexpr int GruenAnteil(Farbe f) { return static_cast<int>((f >> 8) & 0xFF); }
constexpr int BlauAnteil(Farbe f) { return static_cast<int>((f >> 16) & 0xFF); }

enum class Linienstil { Durchgezogen, Strich, Punkt, StrichPunkt, StrichPunktPunkt, Unsichtbar };

struct SStift {
    Linienstil stil = Linienstil::Durchgezogen;
    int breite = 0;  // logical units; 0: one device pixel
    Farbe farbe = Rgb(0, 0, 0);
    friend bool operator==(const SStift&, const SStift&) = default;
};

enum class Pinselart { Voll, Leer };

struct SPinsel {
    Pinselart art = Pinselart::Voll;
    Farbe farbe = Rgb(255, 255, 255);
    friend bool operator==(const SPinsel&, const SPinsel&) = default;
};

// Style bits of a font request.
constexpr int SchriftFett = 1;
constexpr int SchriftKursiv = 2;
constexpr int SchriftUnterstrichen = 4;
constexpr int SchriftDurchgestrichen = 8;

struct SSchrift {
    int hoehe = 0;           // logical units; < 0 character size, > 0 cell height, 0 default
    int breite = 0;          // average character width, logical units; 0 natural
    int escapement = 0;      // tenths of a degree, counter-clockwise on the device
    int orientierung = 0;    // tenths of a degree (each character; follows the escapement)
    int gewicht = 0;         // 0 the face's default, 700 bold
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    std::string name;        // face name as the drawing code writes it ("ARIAL")
    friend bool operator==(const SSchrift&, const SSchrift&) = default;
};

// Text metrics of a font, logical units.
struct STextmetrik {
    int hoehe = 0;            // ascent + descent
    int oberlaenge = 0;       // ascent
    int unterlaenge = 0;      // descent
    int internerAbstand = 0;  // internal leading
    int externerAbstand = 0;  // external leading
    int mittlereBreite = 0;   // average character width
    int maximaleBreite = 0;
};

enum class Hintergrundmodus { Transparent, Deckend };
enum class Fuellmodus { Alternierend, Umlauf };

// Values a surface reports about its device.
enum class Geraetekennung {
    Horzres,     // printable width in pixels (screen: the drawing area)
    Vertres,     // printable height in pixels
    LogpixelsX,  // pixels per logical inch
    LogpixelsY,
    Horzsize,    // printable width in millimetres
    Vertsize,
};

// Stock objects.
SStift SchwarzerStift();
SStift WeisserStift();
SStift UnsichtbarerStift();
SPinsel WeisserPinsel();
SPinsel HellgrauerPinsel();  // RGB 192, 192, 192
SPinsel SchwarzerPinsel();
SPinsel LeererPinsel();
SSchrift Systemschrift();     // the default font of a surface
SSchrift FesteSchrift();      // the stock fixed-pitch font

class CZeichenflaeche {
public:
    virtual ~CZeichenflaeche() = default;

    // --- device
    // True only while a printed page is being drawn.
    virtual bool Druckt() const = 0;
    virtual int Geraetewert(Geraetekennung kennung) const = 0;

    // --- mapping
    Abbildungsmodus SetzeAbbildungsmodus(Abbildungsmodus modus);
    Abbildungsmodus Modus() const { return m_Abbildung.Modus(); }
    // A zero extent is refused (false), the mapping stays as it was.
    bool SetzeFensterausdehnung(int cx, int cy)
    {
        m_EndeGueltig = false;
        return m_Abbildung.SetzeFensterausdehnung(cx, cy);
    }
    bool SetzeViewportausdehnung(int cx, int cy)
    {
        m_EndeGueltig = false;
        return m_Abbildung.SetzeViewportausdehnung(cx, cy);
    }
    SGroesse Fensterausdehnung() const { return m_Abbildung.Fensterausdehnung(); }
    SGroesse Viewportausdehnung() const { return m_Abbildung.Viewportausdehnung(); }
    // Both return the former origin.
    SPunkt SetzeFensterursprung(int x, int y);
    SPunkt SetzeViewportursprung(int x, int y);
    SPunkt Fensterursprung() const { return m_Abbildung.Fensterursprung(); }
    SPunkt Viewportursprung() const { return m_Abbildung.Viewportursprung(); }
    SPunkt LogischZuGeraet(SPunkt p) const { return m_Abbildung.ZuGeraet(p); }
    SPunkt GeraetZuLogisch(SPunkt p) const { return m_Abbildung.ZuLogisch(p); }
    const CAbbildung& Abbildung() const { return m_Abbildung; }

    // --- objects and attributes; each setter returns the former value
    SStift WaehleStift(const SStift& stift);
    SPinsel WaehlePinsel(const SPinsel& pinsel);
    SSchrift WaehleSchrift(const SSchrift& schrift);
    const SStift& Stift() const { return m_Stift; }
    const SPinsel& Pinsel() const { return m_Pinsel; }
    const SSchrift& Schrift() const { return m_Schrift; }
    Farbe SetzeTextfarbe(Farbe farbe);
    Farbe Textfarbe() const { return m_Textfarbe; }
    Farbe SetzeHintergrundfarbe(Farbe farbe);
    Farbe Hintergrundfarbe() const { return m_Hintergrundfarbe; }
    Hintergrundmodus SetzeHintergrundmodus(Hintergrundmodus modus);
    Hintergrundmodus HintergrundmodusAktuell() const { return m_Hintergrundmodus; }
    Fuellmodus SetzeFuellmodus(Fuellmodus modus);
    Fuellmodus FuellmodusAktuell() const { return m_Fuellmodus; }

    // --- output, logical coordinates
    // Returns the former current position.
    SPunkt GeheZu(int x, int y)
    {
        const SPunkt alt = m_Position;
        m_Position = {x, y};
        return alt;
    }
    void LinieZu(int x, int y);
    void Ellipse(int left, int top, int right, int bottom);
    // Points 0 .. anzahl-1; fewer than two points draw nothing.
    void Polygon(const SPunkt* punkte, int anzahl);
    void Textausgabe(int x, int y, const std::string& text);
    SPunkt Position() const { return m_Position; }
    // Word-wrapped text in the width of the rectangle from its top left
    // corner: tabs expanded to the next multiple of 8 characters, a line end
    // starts a new line, a word wider than the rectangle is broken between
    // characters; lines follow each other by the font's height. Nothing is
    // clipped: the text may reach below the rectangle. Returns the height.
    int UmbruchtextAusgabe(const SRechteck& rechteck, const std::string& text);
    // The height that text takes so in the rectangle's width (its lines
    // times the font's height), measured by Textausdehnung.
    int UmbruchtextHoehe(const SRechteck& rechteck, const std::string& text) const;
    // The lines that text breaks into in the width.
    std::vector<std::string> UmbruchtextZeilen(int breite, const std::string& text) const;

    // --- measuring, logical units
    virtual STextmetrik Textmetrik(const SSchrift& schrift) const = 0;
    STextmetrik Textmetrik() const { return Textmetrik(m_Schrift); }
    // Width and height of a text in the selected font.
    virtual SGroesse Textausdehnung(const std::string& text) const = 0;

    // Back to the state of a new surface: text mode, origins 0, black pen,
    // white brush, the default font, black text on an opaque white
    // background, alternate fill, current position (0, 0).
    void Zuruecksetzen();

protected:
    // Output in device pixels; logical coordinates come along for recorders.
    virtual void GibLinieAus(SPunkt logischVon, SPunkt logischBis, SPunkt geraetVon, SPunkt geraetBis) = 0;
    virtual void GibEllipseAus(const SRechteck& logisch, const SRechteck& geraet) = 0;
    virtual void GibPolygonAus(const SPunkt* logisch, const SPunkt* geraet, int anzahl) = 0;
    virtual void GibTextAus(SPunkt logisch, SPunkt geraet, const std::string& text) = 0;
    // Called after the pen, brush, font or an attribute changed, before the
    // next output; a surface that collects output flushes it here.
    virtual void ZustandGeaendert() {}
    // Called after the mapping changed.
    virtual void AbbildungGeaendert() {}

private:
    CAbbildung m_Abbildung;
    SStift m_Stift = SchwarzerStift();
    SPinsel m_Pinsel = WeisserPinsel();
    SSchrift m_Schrift = Systemschrift();
    Farbe m_Textfarbe = Rgb(0, 0, 0);
    Farbe m_Hintergrundfarbe = Rgb(255, 255, 255);
    Hintergrundmodus m_Hintergrundmodus = Hintergrundmodus::Deckend;
    Fuellmodus m_Fuellmodus = Fuellmodus::Alternierend;
    SPunkt m_Position;
    // Both ends of the last line and their device points: a polyline starts
    // each line where the last one ended, an arrowhead at a line's end starts
    // twice from the same tip, so such points are mapped once. Valid while
    // the mapping stays.
    SPunkt m_EndeLogisch[2];
    SPunkt m_EndeGeraet[2];
    bool m_EndeGueltig = false;
    std::vector<SPunkt> m_Geraetepunkte;  // work buffer of Polygon
};

// The print job as the drawing code sees it while a page is prepared: the
// orientation held by the job's printer settings (1 portrait, 2 landscape),
// and the reset of the printer with changed settings, which makes the next
// page come out in the orientation held.
class CDruckinfo {
public:
    virtual ~CDruckinfo() = default;
    virtual int Ausrichtung() const = 0;
    virtual void SetzeAusrichtung(int ausrichtung) = 0;
    virtual void SetzeGeraetZurueck() = 0;
};
