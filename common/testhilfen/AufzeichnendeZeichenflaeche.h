#pragma once
// A drawing surface for tests: it paints nothing and keeps every output call
// with its logical and device coordinates and the pen, brush, font, colours
// and modes selected at that moment. The test sets the device (printing,
// printable size, pixels per inch, size in millimetres) and the font
// metrics; text widths are the sum of one width per character.

#include "Zeichenflaeche.h"

#include <functional>
#include <string>
#include <vector>

enum class Befehlsart { Linie, Ellipse, Polygon, Text };

struct SZeichenbefehl {
    Befehlsart art = Befehlsart::Linie;
    // Linie: two points; Ellipse: the corners (left, top), (right, bottom);
    // Polygon: its points; Text: the point of its top left corner.
    std::vector<SPunkt> logisch;
    std::vector<SPunkt> geraet;
    std::string text;
    SStift stift;
    SPinsel pinsel;
    SSchrift schrift;
    Farbe textfarbe = 0;
    Farbe hintergrundfarbe = 0;
    Hintergrundmodus hintergrundmodus = Hintergrundmodus::Deckend;
    Fuellmodus fuellmodus = Fuellmodus::Alternierend;
};

class CAufzeichnendeZeichenflaeche : public CZeichenflaeche {
public:
    // --- device, set by the test
    bool drucken = false;
    int horzres = 640;
    int vertres = 480;
    int logpixelsX = 96;
    int logpixelsY = 96;
    int horzsize = 169;  // millimetres
    int vertsize = 127;

    // --- fonts, set by the test (logical units)
    STextmetrik metrik{16, 13, 3, 3, 0, 7, 14};
    // Width of one character; 0 takes metrik.mittlereBreite.
    int zeichenbreite = 0;
    // When set, gives the metrics of any font (CreateScaledFont measures a
    // font that is not selected).
    std::function<STextmetrik(const SSchrift&)> metrikFuer;

    std::vector<SZeichenbefehl> befehle;

    bool Druckt() const override { return drucken; }
    int Geraetewert(Geraetekennung kennung) const override;
    STextmetrik Textmetrik(const SSchrift& schrift) const override;
    using CZeichenflaeche::Textmetrik;
    SGroesse Textausdehnung(const std::string& text) const override;

    // The recorded calls of one kind, in order.
    std::vector<SZeichenbefehl> Befehle(Befehlsart art) const;
    void Leeren() { befehle.clear(); }

protected:
    void GibLinieAus(SPunkt logischVon, SPunkt logischBis, SPunkt geraetVon, SPunkt geraetBis) override;
    void GibEllipseAus(const SRechteck& logisch, const SRechteck& geraet) override;
    void GibPolygonAus(const SPunkt* logisch, const SPunkt* geraet, int anzahl) override;
    void GibTextAus(SPunkt logisch, SPunkt geraet, const std::string& text) override;

private:
    SZeichenbefehl Neu(Befehlsart art) const;
};
