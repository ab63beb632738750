#include "Zeichenflaeche.h"

#include <algorithm>

SStift SchwarzerStift() { return {Linienstil::Durchgezogen, 0, Rgb(0, 0, 0)}; }
SStift WeisserStift() { return {Linienstil::Durchgezogen, 0, Rgb(255, 255, 255)}; }
SStift UnsichtbarerStift() { return {Linienstil::Unsichtbar, 0, Rgb(0, 0, 0)}; }
SPinsel WeisserPinsel() { return {Pinselart::Voll, Rgb(255, 255, 255)}; }
SPinsel HellgrauerPinsel() { return {Pinselart::Voll, Rgb(192, 192, 192)}; }
SPinsel SchwarzerPinsel() { return {Pinselart::Voll, Rgb(0, 0, 0)}; }
SPinsel LeererPinsel() { return {Pinselart::Leer, Rgb(0, 0, 0)}; }

SSchrift Systemschrift()
{
    SSchrift s;
    s.hoehe = 16;
    s.gewicht = 700;
    s.name = "MS Sans Serif";
    return s;
}

SSchrift FesteSchrift()
{
    SSchrift s;
    s.hoehe = 16;
    s.name = "Courier New";
    return s;
}

Abbildungsmodus CZeichenflaeche::SetzeAbbildungsmodus(Abbildungsmodus modus)
{
    const Abbildungsmodus alt = m_Abbildung.Modus();
    m_Abbildung.SetzeModus(modus);
    AbbildungGeaendert();
    return alt;
}

SPunkt CZeichenflaeche::SetzeFensterursprung(int x, int y)
{
    const SPunkt alt = m_Abbildung.Fensterursprung();
    m_Abbildung.SetzeFensterursprung({x, y});
    AbbildungGeaendert();
    return alt;
}

SPunkt CZeichenflaeche::SetzeViewportursprung(int x, int y)
{
    const SPunkt alt = m_Abbildung.Viewportursprung();
    m_Abbildung.SetzeViewportursprung({x, y});
    AbbildungGeaendert();
    return alt;
}

SStift CZeichenflaeche::WaehleStift(const SStift& stift)
{
    SStift alt = m_Stift;
    if (!(stift == m_Stift)) {
        ZustandGeaendert();
        m_Stift = stift;
    }
    return alt;
}

SPinsel CZeichenflaeche::WaehlePinsel(const SPinsel& pinsel)
{
    SPinsel alt = m_Pinsel;
    if (!(pinsel == m_Pinsel)) {
        ZustandGeaendert();
        m_Pinsel = pinsel;
    }
    return alt;
}

SSchrift CZeichenflaeche::WaehleSchrift(const SSchrift& schrift)
{
    SSchrift alt = m_Schrift;
    if (!(schrift == m_Schrift)) {
        ZustandGeaendert();
        m_Schrift = schrift;
    }
    return alt;
}

Farbe CZeichenflaeche::SetzeTextfarbe(Farbe farbe)
{
    const Farbe alt = m_Textfarbe;
    m_Textfarbe = farbe;
    return alt;
}

Farbe CZeichenflaeche::SetzeHintergrundfarbe(Farbe farbe)
{
    const Farbe alt = m_Hintergrundfarbe;
    if (farbe != alt) {
        ZustandGeaendert();
        m_Hintergrundfarbe = farbe;
    }
    return alt;
}

Hintergrundmodus CZeichenflaeche::SetzeHintergrundmodus(Hintergrundmodus modus)
{
    const Hintergrundmodus alt = m_Hintergrundmodus;
    if (modus != alt) {
        ZustandGeaendert();
        m_Hintergrundmodus = modus;
    }
    return alt;
}

Fuellmodus CZeichenflaeche::SetzeFuellmodus(Fuellmodus modus)
{
    const Fuellmodus alt = m_Fuellmodus;
    m_Fuellmodus = modus;
    return alt;
}

SPunkt CZeichenflaeche::GeheZu(int x, int y)
{
    const SPunkt alt = m_Position;
    m_Position = {x, y};
    return alt;
}

void CZeichenflaeche::LinieZu(int x, int y)
{
    const SPunkt von = m_Position, bis{x, y};
    GibLinieAus(von, bis, m_Abbildung.ZuGeraet(von), m_Abbildung.ZuGeraet(bis));
    m_Position = bis;
}

void CZeichenflaeche::Ellipse(int left, int top, int right, int bottom)
{
    const SPunkt a = m_Abbildung.ZuGeraet({left, top}), b = m_Abbildung.ZuGeraet({right, bottom});
    GibEllipseAus({left, top, right, bottom}, {a.x, a.y, b.x, b.y});
}

void CZeichenflaeche::Polygon(const SPunkt* punkte, int anzahl)
{
    if (anzahl < 2 || punkte == nullptr)
        return;
    m_Geraetepunkte.resize(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i)
        m_Geraetepunkte[static_cast<std::size_t>(i)] = m_Abbildung.ZuGeraet(punkte[i]);
    GibPolygonAus(punkte, m_Geraetepunkte.data(), anzahl);
}

void CZeichenflaeche::Textausgabe(int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    GibTextAus({x, y}, m_Abbildung.ZuGeraet({x, y}), text);
}

void CZeichenflaeche::Zuruecksetzen()
{
    ZustandGeaendert();
    m_Abbildung = CAbbildung();
    m_Stift = SchwarzerStift();
    m_Pinsel = WeisserPinsel();
    m_Schrift = Systemschrift();
    m_Textfarbe = Rgb(0, 0, 0);
    m_Hintergrundfarbe = Rgb(255, 255, 255);
    m_Hintergrundmodus = Hintergrundmodus::Deckend;
    m_Fuellmodus = Fuellmodus::Alternierend;
    m_Position = {};
    AbbildungGeaendert();
}
