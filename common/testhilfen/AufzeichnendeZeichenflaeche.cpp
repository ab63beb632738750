/*
 * Turns drawing calls into entries of befehle. Each of the Gib methods starts with Neu, which
 * copies the selected state, then adds its coordinates and appends the entry, so the list keeps
 * call order. Device and font queries answer from public fields, which a test sets before the code
 * under test asks.
 */
#include "AufzeichnendeZeichenflaeche.h"

#include "Hilfen.h"

int CAufzeichnendeZeichenflaeche::Geraetewert(Geraetekennung kennung) const
{
    switch (kennung) {
    case Geraetekennung::Horzres: return horzres;
    case Geraetekennung::Vertres: return vertres;
    case Geraetekennung::LogpixelsX: return logpixelsX;
    case Geraetekennung::LogpixelsY: return logpixelsY;
    case Geraetekennung::Horzsize: return horzsize;
    case Geraetekennung::Vertsize: return vertsize;
    }
    return 0;
}

STextmetrik CAufzeichnendeZeichenflaeche::Textmetrik(const SSchrift& schrift) const
{
    // metrikFuer wins over metrik when set; otherwise each font gets the same metrics and schrift
    // has no effect.
    return metrikFuer ? metrikFuer(schrift) : metrik;
}

SGroesse CAufzeichnendeZeichenflaeche::Textausdehnung(const std::string& text) const
{
    const STextmetrik m = Textmetrik();
    // Zero or a negative width falls back to the mean width. With zeichenbreite 10, five counted
    // characters measure 50; the height comes from the metrics in both cases.
    const int breite = zeichenbreite > 0 ? zeichenbreite : m.mittlereBreite;
    return {Zeichenzahl(text) * breite, m.hoehe};
}

std::vector<SZeichenbefehl> CAufzeichnendeZeichenflaeche::Befehle(Befehlsart art) const
{
    std::vector<SZeichenbefehl> auswahl;
    for (const auto& b : befehle)
        if (b.art == art)
            auswahl.push_back(b);
    return auswahl;
}

SZeichenbefehl CAufzeichnendeZeichenflaeche::Neu(Befehlsart art) const
{
    // logisch, geraet and text stay empty here for the caller to fill.
    SZeichenbefehl b;
    b.art = art;
    b.stift = Stift();
    b.pinsel = Pinsel();
    b.schrift = Schrift();
    b.textfarbe = Textfarbe();
    b.hintergrundfarbe = Hintergrundfarbe();
    b.hintergrundmodus = HintergrundmodusAktuell();
    b.fuellmodus = FuellmodusAktuell();
    return b;
}

void CAufzeichnendeZeichenflaeche::GibLinieAus(SPunkt logischVon, SPunkt logischBis, SPunkt geraetVon,
                                               SPunkt geraetBis)
{
    SZeichenbefehl b = Neu(Befehlsart::Linie);
    b.logisch = {logischVon, logischBis};
    b.geraet = {geraetVon, geraetBis};
    befehle.push_back(std::move(b));
}

void CAufzeichnendeZeichenflaeche::GibEllipseAus(const SRechteck& logisch, const SRechteck& geraet)
{
    SZeichenbefehl b = Neu(Befehlsart::Ellipse);
    b.logisch = {{logisch.left, logisch.top}, {logisch.right, logisch.bottom}};
    b.geraet = {{geraet.left, geraet.top}, {geraet.right, geraet.bottom}};
    befehle.push_back(std::move(b));
}

void CAufzeichnendeZeichenflaeche::GibPolygonAus(const SPunkt* logisch, const SPunkt* geraet, int anzahl)
{
    SZeichenbefehl b = Neu(Befehlsart::Polygon);
    // Copies the points, so the entry outlives the caller's arrays; both must hold at least anzahl
    // points.
    b.logisch.assign(logisch, logisch + anzahl);
    b.geraet.assign(geraet, geraet + anzahl);
    befehle.push_back(std::move(b));
}

void CAufzeichnendeZeichenflaeche::GibTextAus(SPunkt logisch, SPunkt geraet, const std::string& text)
{
    SZeichenbefehl b = Neu(Befehlsart::Text);
    b.logisch = {logisch};
    b.geraet = {geraet};
    b.text = text;
    befehle.push_back(std::move(b));
}
