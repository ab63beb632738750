/*
 * Keeps the drawing state of a surface and turns logical output calls into device output. Lines,
 * ellipses, polygons and texts are mapped to pixels here and handed, with their logical
 * coordinates, to the virtual output methods of the concrete surface. Setters for the pen, brush,
 * font and background call a hook before a real change, so that collected output can still go out
 * under the old state. Wrapped text is split into lines by measuring with the selected font; its
 * height and its output both build on that one split.
 */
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
    // Positive, so this is the cell height including internal leading.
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
    // The remembered line ends hold device points of the former mapping; kept valid, the next line
    // could start at a stale pixel.
    m_EndeGueltig = false;
    // Called last, so the surface already finds the new mapping when the hook runs.
    AbbildungGeaendert();
    return alt;
}

SPunkt CZeichenflaeche::SetzeFensterursprung(int x, int y)
{
    const SPunkt alt = m_Abbildung.Fensterursprung();
    m_Abbildung.SetzeFensterursprung({x, y});
    m_EndeGueltig = false;
    AbbildungGeaendert();
    return alt;
}

SPunkt CZeichenflaeche::SetzeViewportursprung(int x, int y)
{
    const SPunkt alt = m_Abbildung.Viewportursprung();
    m_Abbildung.SetzeViewportursprung({x, y});
    m_EndeGueltig = false;
    AbbildungGeaendert();
    return alt;
}

SStift CZeichenflaeche::WaehleStift(const SStift& stift)
{
    SStift alt = m_Stift;
    // Selecting an equal pen skips the hook, so a surface that collects lines need not flush
    // between them.
    if (!(stift == m_Stift)) {
        // The hook runs while m_Stift still holds the former pen; assigning first would let a
        // flush draw the collected output with the new one.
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

void CZeichenflaeche::LinieZu(int x, int y)
{
    // The start point is looked up among the two ends of the last line before it is mapped. After
    // a line (0,0) to (10,0), a line from (10,0) matches entry 1, and one from (0,0) after GeheZu
    // matches entry 0. GeheZu need not clear the memory, because the logical coordinates are
    // compared.
    const SPunkt von = m_Position, bis{x, y};
    SPunkt geraetVon;
    if (m_EndeGueltig && m_EndeLogisch[1] == von)
        geraetVon = m_EndeGeraet[1];
    else if (m_EndeGueltig && m_EndeLogisch[0] == von)
        geraetVon = m_EndeGeraet[0];
    else
        geraetVon = m_Abbildung.ZuGeraet(von);
    const SPunkt geraetBis = m_Abbildung.ZuGeraet(bis);
    m_EndeLogisch[0] = von;
    m_EndeGeraet[0] = geraetVon;
    m_EndeLogisch[1] = bis;
    m_EndeGeraet[1] = geraetBis;
    m_EndeGueltig = true;
    GibLinieAus(von, bis, geraetVon, geraetBis);
    // Moved only after the output, so Position() still gives the start point inside GibLinieAus.
    m_Position = bis;
}

void CZeichenflaeche::Ellipse(int left, int top, int right, int bottom)
{
    // The two corners are mapped separately and not sorted: where the mapping flips y, the device
    // rectangle can have its top below its bottom.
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
    // The device points lie in a member buffer that the next call overwrites, so an output that
    // keeps them has to copy them.
    GibPolygonAus(punkte, m_Geraetepunkte.data(), anzahl);
}

void CZeichenflaeche::Textausgabe(int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    GibTextAus({x, y}, m_Abbildung.ZuGeraet({x, y}), text);
}

namespace {

// One line with its tabs expanded to the next multiple of 8 characters
// (characters of UTF-8 counted once).
std::string OhneTabulatoren(const std::string& zeile)
{
    std::string aus;
    int spalte = 0;
    for (char c : zeile) {
        if (c == '\t') {
            // A tab gives at least one blank, even at a multiple of 8: after "ab" it adds 6
            // blanks, after 8 characters another 8.
            do {
                aus.push_back(' ');
                ++spalte;
            } while (spalte % 8 != 0);
            continue;
        }
        aus.push_back(c);
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++spalte;
    }
    return aus;
}

// Length of the UTF-8 character that starts at byte i.
std::size_t Zeichenlaenge(const std::string& s, std::size_t i)
{
    // At least 1, also for a stray continuation byte, so loops that advance by this length come to
    // an end.
    std::size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

} // namespace

std::vector<std::string> CZeichenflaeche::UmbruchtextZeilen(int breite, const std::string& text) const
{
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    // The bound includes text.size(), so an empty text gives one empty line and a final line end
    // is followed by an empty piece, which is dropped at the end.
    while (a <= text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos)
            e = text.size();
        // Tabs are expanded before wrapping, so their stops count from the start of the source
        // line, not of the wrapped one.
        std::string quelle = OhneTabulatoren(text.substr(a, e - a));
        if (!quelle.empty() && quelle.back() == '\r')
            quelle.pop_back();
        // fill the line word by word; blanks stay with the word before them
        std::string zeile;
        std::size_t i = 0;
        while (i < quelle.size()) {
            std::size_t w = i;
            while (w < quelle.size() && quelle[w] != ' ')
                w += Zeichenlaenge(quelle, w);
            while (w < quelle.size() && quelle[w] == ' ')
                ++w;
            const std::string wort = quelle.substr(i, w - i);
            std::string ohneBlanks = zeile + wort;
            // Only the measured copy loses its trailing blanks: blanks behind the last word may
            // reach past the width without causing a break.
            while (!ohneBlanks.empty() && ohneBlanks.back() == ' ')
                ohneBlanks.pop_back();
            // An empty line takes the word however wide it is; otherwise an empty line would be
            // put out before it. The breaking below then cuts it.
            if (zeile.empty() || Textausdehnung(ohneBlanks).cx <= breite) {
                zeile += wort;
            } else {
                zeilen.push_back(zeile);
                zeile = wort;
            }
            // a word wider than the line: broken between characters
            std::string kern = zeile;
            while (!kern.empty() && kern.back() == ' ')
                kern.pop_back();
            // Cuts off the longest fitting piece until the rest fits or is a single character.
            // With characters 10 wide and a width of 50, a word of 12 gives pieces of 5 and 5; the
            // last 2 stay in zeile, where following words can join them.
            while (Textausdehnung(kern).cx > breite && kern.size() > Zeichenlaenge(kern, 0)) {
                std::size_t teil = 0;
                while (teil < kern.size()) {
                    const std::size_t n = teil + Zeichenlaenge(kern, teil);
                    // The first character is taken without measuring, so a width narrower than one
                    // character still makes progress.
                    if (teil > 0 && Textausdehnung(kern.substr(0, n)).cx > breite)
                        break;
                    teil = n;
                }
                if (teil >= kern.size())
                    break;
                zeilen.push_back(kern.substr(0, teil));
                // kern is zeile without its trailing blanks, so both are cut at the same byte and
                // zeile keeps the blanks before the next word.
                zeile = zeile.substr(teil);
                kern = kern.substr(teil);
            }
            i = w;
        }
        // Also reached for an empty source line, which keeps blank lines in the text.
        zeilen.push_back(zeile);
        if (e == text.size())
            break;
        a = e + 1;
    }
    // a text that ends with its line end has no empty line behind it
    if (zeilen.size() > 1 && zeilen.back().empty() && !text.empty() && text.back() == '\n')
        zeilen.pop_back();
    return zeilen;
}

int CZeichenflaeche::UmbruchtextHoehe(const SRechteck& rechteck, const std::string& text) const
{
    // Needed because the split returns one empty line for an empty text, which would count as a
    // full line height.
    if (text.empty())
        return 0;
    const int zeilen = static_cast<int>(UmbruchtextZeilen(rechteck.right - rechteck.left, text).size());
    return zeilen * Textmetrik().hoehe;
}

int CZeichenflaeche::UmbruchtextAusgabe(const SRechteck& rechteck, const std::string& text)
{
    if (text.empty())
        return 0;
    const int h = Textmetrik().hoehe;
    int y = rechteck.top;
    for (const std::string& z : UmbruchtextZeilen(rechteck.right - rechteck.left, text)) {
        // An empty line draws nothing, but y still advances, so the returned height agrees with
        // UmbruchtextHoehe.
        Textausgabe(rechteck.left, y, z);
        y += h;
    }
    return y - rechteck.top;
}

void CZeichenflaeche::Zuruecksetzen()
{
    // Comes first, so collected output is flushed under the old state and mapping. The members are
    // then set directly rather than through the setters, which would call the hook again for each
    // change.
    ZustandGeaendert();
    m_Abbildung = CAbbildung();
    m_EndeGueltig = false;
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
