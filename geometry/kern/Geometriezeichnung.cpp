/*
 * Draws a whole position on one surface. ZeichneGeometrie fixes the scale and has the window
 * mapped, then paints outline fills, axes, lines, elements and markers in that order, so that
 * later items lie over earlier ones. World values pass through Log, which reads the global
 * ZoomFactor, while the axes symbol and the dimensions are laid out in device units and mapped
 * back by CGeraetestift. Pen, brush, font and fill mode are state of the surface shared by the
 * routines, so what a routine leaves selected matters to the next one.
 */
#include "Geometriezeichnung.h"

#include "Dateinamen.h"
#include "Ebenengeometrie.h"
#include "Eingabehilfen.h"
#include "Fangen.h"
#include "Linien.h"
#include "Primitive.h"
#include "Randverfolgung.h"
#include "Schrift.h"
#include "Welt.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace geo {

const SStift GreenPen{Linienstil::Durchgezogen, 4, Rgb(0, 130, 0)};
const SStift DarkRedPen{Linienstil::Durchgezogen, 4, Rgb(150, 0, 0)};
const SStift OrangePen{Linienstil::Durchgezogen, 4, Rgb(255, 180, 0)};

// The reference is to a pen at namespace scope, so it stays valid after the call and can go
// straight to WaehleStift.
const SStift& Lagerstift(std::uint8_t code)
{
    switch (code) {
    case CodeElastisch: return OrangePen;
    case CodeFrei: return GreenPen;
    case CodeStarr: return DarkRedPen;
    case CodeRolle: return ::RedPen;
    default: return ::SolidPen;
    }
}

namespace {

// Uses the ZoomFactor in force at the call, so nothing may be converted before ZeichneGeometrie
// has set it. With a factor of 100, 2.345 becomes 234 and -2.345 becomes -234.
int Log(double wert)
{
    return CAbbildung::Abschneiden(wert * ::ZoomFactor);
}

// Drawing in device units on a surface mapped in logical units: each device
// point goes back to its logical point.
class CGeraetestift {
public:
    CGeraetestift(CZeichenflaeche& dc, SPunkt ursprung) : m_Dc(dc), m_O(ursprung) {}
    // The offset is cut to whole device units before it is added to the origin, so equal offsets
    // give equal lengths wherever the origin lies.
    SPunkt L(double dx, double dy) const
    {
        return m_Dc.GeraetZuLogisch({m_O.x + CAbbildung::Abschneiden(dx), m_O.y + CAbbildung::Abschneiden(dy)});
    }
    void Linie(double x1, double y1, double x2, double y2)
    {
        const SPunkt a = L(x1, y1), b = L(x2, y2);
        m_Dc.GeheZu(a.x, a.y);
        m_Dc.LinieZu(b.x, b.y);
    }
    // The first point only moves the pen and the others draw to it, so a closed shape has to
    // repeat its first point at the end.
    void Zug(std::initializer_list<std::pair<double, double>> punkte)
    {
        bool erster = true;
        for (const auto& p : punkte) {
            const SPunkt q = L(p.first, p.second);
            if (erster)
                m_Dc.GeheZu(q.x, q.y);
            else
                m_Dc.LinieZu(q.x, q.y);
            erster = false;
        }
    }

private:
    CZeichenflaeche& m_Dc;
    // Device point that offsets count from; with {0, 0} the arguments of L are absolute device
    // coordinates.
    SPunkt m_O;
};

// Open arrowhead at the end e of a dimension line and the tick across it:
// (dx, dy) points from the line toward the end, (nx, ny) across it toward
// the drawing.
void Masspfeil(CGeraetestift& g, double ex, double ey, double dx, double dy, double nx, double ny, int r)
{
    // The tip stays r short of the end and the barbs start 6r before it. With r = 1, an end at
    // (100, 50) and a line pointing right, the tip is at (99, 50) and the barbs at (94, 47) and
    // (94, 53).
    const double tx = ex - dx * r, ty = ey - dy * r;
    const double bx = ex - dx * 6 * r, by = ey - dy * 6 * r;
    g.Zug({{bx + nx * 3 * r, by + ny * 3 * r}, {tx, ty}, {bx - nx * 3 * r, by - ny * 3 * r}});
    // The tick is uneven: 3r away from the drawing and 6r toward it.
    g.Linie(ex - nx * 3 * r, ey - ny * 3 * r, ex + nx * 6 * r, ey + ny * 6 * r);
}

// Start point of a text turned by escapement tenths of a degree
// (counter-clockwise on the device) whose middle along its baseline is to lie
// at the device point c: c moved back by half the text's length.
SPunkt TextMitteAuf(CZeichenflaeche& dc, SPunkt c, const std::string& text, int escapement)
{
    // The extent comes in logical units and is scaled to a device length; fabs keeps it positive
    // whatever the sign of the scale. The font meant for the text must already be selected.
    const double w = std::fabs(dc.Textausdehnung(text).cx * dc.Abbildung().SkalaX());
    const double winkel = escapement / 10.0 * ::Pi / 180.0;
    // Device y grows downward, hence the minus before the sine. For escapement 900, a length of 40
    // and c = (100, 200) the direction is (0, -1) and the text starts at (100, 220), running up to
    // 180.
    const double lx = std::cos(winkel), ly = -std::sin(winkel);  // along the text
    return {CAbbildung::Runden(c.x - w / 2 * lx), CAbbildung::Runden(c.y - w / 2 * ly)};
}

void ZeichneAchsen(CZeichenflaeche& dc)
{
    // Unit of all symbol sizes, by integer division: a page 4760 dots wide gives r = 7.
    const int r = dc.Druckt() ? dc.Geraetewert(Geraetekennung::Horzres) / 680 : 1;
    // Turns the y shaft and the side of the width dimension: device y grows downward, so with the
    // y axis up the shaft has to run to negative offsets.
    const int s = YAchseNachOben ? 1 : -1;
    const SPunkt o = dc.LogischZuGeraet({0, 0});
    CGeraetestift g(dc, o);
    dc.WaehleStift(::SolidPen);
    const SPunkt a = g.L(-5 * r, -5 * r), b = g.L(5 * r, 5 * r);
    dc.Ellipse(a.x, a.y, b.x, b.y);
    g.Linie(0, 0, 35 * r, 0);
    g.Linie(0, 0, 0, -25 * r * s);
    // Each arrowhead repeats its first point to close the outline; Zug draws lines only and fills
    // nothing.
    g.Zug({{35 * r, -5 * r}, {35 * r, 5 * r}, {55 * r, 0}, {35 * r, -5 * r}});
    g.Zug({{-5 * r, -25 * r * s}, {5 * r, -25 * r * s}, {0, -45 * r * s}, {-5 * r, -25 * r * s}});
    // Without a fitted or loaded window there is nothing to dimension, and only the symbol is
    // drawn.
    if (!FensterAusExtensio)
        return;

    // dimensions of the drawing window
    const SModellausdehnung& m = ::ModelExtents;
    const int hoehe = CAbbildung::Abschneiden(static_cast<double>(::Textfaktor) * 80);
    const bool druck = dc.Druckt();
    CGeraetestift nullpunkt(dc, {0, 0});
    const SSchrift gerade = CreateScaledFont(dc, "ARIAL", hoehe, 0, 0, druck ? 1 : 0, 1);
    // Kept until the end of the routine, because the turned font is selected in between.
    const SSchrift alt = dc.WaehleSchrift(gerade);

    // width below the lower edge
    const std::string breiteText = FormatiereC("%.2lf", static_cast<double>(m.xmax - m.xmin));
    const SGroesse ab = dc.Textausdehnung(breiteText);
    const int xm = Log((static_cast<double>(m.xmin) + m.xmax) / 2);
    // Half the text height is added in logical units and the 17r gap in device units, so the gap
    // keeps its size at every scale.
    SPunkt oben = dc.LogischZuGeraet({xm, Log(m.ymin) + CAbbildung::Abschneiden(s * ab.cy / 2.0)});
    oben.y += 17 * r * s;
    const SPunkt textpunkt = dc.GeraetZuLogisch(oben);
    DrawCenteredText(dc, textpunkt.x, textpunkt.y, breiteText, 0, 1, 0);
    const double halbeBreite = std::fabs(ab.cx * dc.Abbildung().SkalaX()) / 2;

    const SPunkt p1 = dc.LogischZuGeraet({Log(m.xmin), Log(m.ymin)});
    const SPunkt p2 = dc.LogischZuGeraet({Log(m.xmax), Log(m.ymax)});
    const SPunkt mitte = dc.LogischZuGeraet({xm, Log((static_cast<double>(m.ymin) + m.ymax) / 2)});
    const double yd = p1.y + 17.0 * r * s;
    const double xd = p1.x - 17.0 * r;
    // Taken from the mapped corners, so gap and arrows also come out right if x is mapped in
    // reverse. With r = 1, half a text width of 20 and the middle at 300, the left part ends at
    // 275 and the right one starts at 325.
    const double richtungX = p2.x >= p1.x ? 1 : -1;
    nullpunkt.Linie(p1.x, yd, mitte.x - richtungX * (halbeBreite + 5 * r), yd);
    nullpunkt.Linie(mitte.x + richtungX * (halbeBreite + 5 * r), yd, p2.x, yd);
    // The normal (0, -s) points from the dimension line back to the drawing, which is where the
    // long part of the tick goes.
    Masspfeil(nullpunkt, p1.x, yd, -richtungX, 0, 0, -s, r);
    Masspfeil(nullpunkt, p2.x, yd, richtungX, 0, 0, -s, r);

    // height left of the left edge, turned by 90 degrees
    const int esc = druck ? 900 : -900;
    const SSchrift gedreht = CreateScaledFont(dc, "ARIAL", hoehe, 0, 0, esc, 1);
    // Must come before TextMitteAuf and the second Textausdehnung, since both measure with the
    // selected font.
    dc.WaehleSchrift(gedreht);
    const std::string hoeheText = FormatiereC("%.2lf", static_cast<double>(m.ymax - m.ymin));
    const SPunkt mitteHoehe{p1.x - (druck ? 17 : 6) * r, mitte.y};
    const SPunkt start = dc.GeraetZuLogisch(TextMitteAuf(dc, mitteHoehe, hoeheText, esc));
    dc.Textausgabe(start.x, start.y, hoeheText);
    const double halbeHoehe = std::fabs(dc.Textausdehnung(hoeheText).cx * dc.Abbildung().SkalaX()) / 2;
    const double richtungY = p2.y >= p1.y ? 1 : -1;
    nullpunkt.Linie(xd, p1.y, xd, mitte.y - richtungY * (halbeHoehe + 5 * r));
    nullpunkt.Linie(xd, mitte.y + richtungY * (halbeHoehe + 5 * r), xd, p2.y);
    Masspfeil(nullpunkt, xd, p1.y, 0, -richtungY, 1, 0, r);
    Masspfeil(nullpunkt, xd, p2.y, 0, richtungY, 1, 0, r);

    dc.WaehleSchrift(alt);
}

void FuelleUmrisse(CZeichenflaeche& dc)
{
    if (!(GeometrieMarke || Dicke >= Eps))
        return;
    // The brush is put back after the loop, so the greys do not reach later drawing.
    const SPinsel alt = dc.Pinsel();
    std::vector<SPunkt> punkte;
    int j = 0;
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b) {
        const Randsatz& r = Randtabelle[b];
        if (r.IstOeffnung)
            continue;
        // Counted after the openings are skipped, so they use up no grey step; max keeps the
        // channel from going negative.
        ++j;
        const int grau = std::max(0, 215 - 12 * j);
        dc.WaehlePinsel({Pinselart::Voll, Rgb(grau, grau, grau)});
        dc.SetzeFuellmodus(Fuellmodus::Alternierend);
        // Keeps the index inside the coordinate arrays of the record, whatever count it carries.
        const int n = std::clamp<int>(r.AnzPunkte, 0, MaxRandseiten);
        punkte.clear();
        for (int i = 1; i <= n; ++i)
            punkte.push_back({Log(r.x[i]), Log(r.y[i])});
        dc.Polygon(punkte.data(), n);
    }
    dc.WaehlePinsel(alt);
}

} // namespace

// The zoom check stands before any global is written, so a refused window leaves scale and mapping
// as they were. The order after it is binding: ZoomFactor before the first Log, and FitWorld
// before anything is drawn.
std::int16_t ZeichneGeometrie(CZeichenflaeche& dc, std::int32_t unbenutzt, SRechteck clientbereich,
                              std::int32_t zeichenbreite, std::int32_t zeichenhoehe, std::int16_t zoomAktiv,
                              std::int32_t texthoehe, std::int16_t, float zx1, float zy1, float zx2, float zy2)
{
    // 1.
    if (zoomAktiv && (zx2 - zx1 < Eps || zy2 - zy1 < Eps))
        return 0;
    UebernimmBibliothekswerte();
    // 2.
    const SModellausdehnung& m = ::ModelExtents;
    ::ZoomFactor = FensterAusExtensio ? BerechneMassstab(m.xmin, m.ymin, m.xmax, m.ymax) : 100;
    // 3.
    const float x1 = zoomAktiv ? zx1 : m.xmin, y1 = zoomAktiv ? zy1 : m.ymin;
    const float x2 = zoomAktiv ? zx2 : m.xmax, y2 = zoomAktiv ? zy2 : m.ymax;
    // The window rectangle goes in as a closed ring from index 1, the first corner repeated as the
    // fifth point.
    Randzugpunkte[1] = {x1, y1};
    Randzugpunkte[2] = {x2, y1};
    Randzugpunkte[3] = {x2, y2};
    Randzugpunkte[4] = {x1, y2};
    Randzugpunkte[5] = {x1, y1};
    FitWorld(2, Randzugpunkte, 5, 1.0, 1.0, 0, dc, unbenutzt, clientbereich, zeichenbreite, zeichenhoehe,
             texthoehe);
    // 4.
    if (ScheibeFarbig && AnzRaender > 0)
        FuelleUmrisse(dc);
    NachFuellung();
    // 5., 6.
    dc.SetzeHintergrundmodus(Hintergrundmodus::Deckend);
    ZeichneAchsen(dc);
    // 7.
    SetzeFangquadrat(zeichenbreite, zeichenhoehe, zoomAktiv, zx1, zy1, zx2, zy2);
    // 8. lines, elements, the marked point
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    dc.WaehleStift(::SolidPen);
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (l.LagerGesetzt) {
            // WeiseLagerZu redraws the line in the pen it finds selected, so the support's pen has
            // to be chosen first. Passing the line's own code back leaves the code unchanged;
            // SolidPen is then restored for the next line.
            dc.WaehleStift(Lagerstift(l.Lagerart));
            DrawWorldLine(dc, l.x1, l.y1, l.x2, l.y2);
            WeiseLagerZu(dc, static_cast<std::int16_t>(i), l.Lagerart);
            dc.WaehleStift(::SolidPen);
        } else {
            DrawWorldLine(dc, l.x1, l.y1, l.x2, l.y2);
        }
    }
    if (ScheibeFarbig) {
        const SPinsel alt = dc.WaehlePinsel(HellgrauerPinsel());
        dc.SetzeFuellmodus(Fuellmodus::Alternierend);
        dc.WaehleStift(::SolidPen);
        SPunkt ecken[4];
        for (int e = 1; e <= AnzElemente && e <= MaxElemente; ++e) {
            const Elementsatz& el = Elementtabelle[e];
            // One node number outside the table drops the whole element, so an element whose
            // fourth node is 0 is not drawn.
            bool gueltig = true;
            for (int j = 1; j <= 4; ++j) {
                const int k = el.knoten[j];
                if (k < 1 || k > AnzKnoten || k > MaxKnoten) {
                    gueltig = false;
                    break;
                }
                // Node slots count from 1, polygon corners from 0.
                ecken[j - 1] = {Log(Knotentabelle[k].x), Log(Knotentabelle[k].y)};
            }
            if (gueltig)
                dc.Polygon(ecken, 4);
        }
        dc.WaehlePinsel(alt);
    }
    if (PunktMarkiert)
        ZeichnePunktscheibe(dc, MarkierterPunkt.x, MarkierterPunkt.y, 4);
    dc.SetzeHintergrundmodus(Hintergrundmodus::Deckend);
    if (Partneranzeige)
        ZeichnePartnerlinien(dc);
    // 9.
    return 1;
}

void WeiseLagerZu(CZeichenflaeche& dc, std::int16_t linie, std::int16_t code)
{
    if (linie < 1 || linie > AnzLinien)
        return;
    const SStift stift = dc.Stift();
    // The former label is built from the record as it stands, so it is drawn before the fields
    // change. A line without a set support is labelled with its number.
    Liniensatz& l = Linientabelle[linie];
    // 1. the former label
    ZeichneLinientext(dc, linie, l.LagerGesetzt ? GibLinientext(linie) : std::to_string(linie));
    // 2.
    l.LagerGesetzt = 1;
    l.Lagerart = static_cast<std::uint8_t>(code);
    struct SArt {
        const char* buchstabe;
        std::int16_t stift;
    };
    // Indexed by support code: code 5 gives the letter R and pen kind 2. Codes 0 and 4 have no
    // letter.
    static const SArt arten[10] = {{nullptr, 0}, {"E", 2}, {"F", 3}, {"S", 1}, {nullptr, 0},
                                   {"R", 2},     {"W", 2}, {"X", 1}, {"Y", 2}, {"B", 2}};
    // A code without a letter, or outside 1 to 9, leaves letter and Stiftart as they were,
    // although LagerGesetzt and Lagerart are already written.
    if (code >= 1 && code <= 9 && arten[code].buchstabe) {
        SetzeBuchstabe(l, arten[code].buchstabe);
        l.Stiftart = arten[code].stift;
    }
    // 3. the line in the pen selected when the routine began (writing the
    // label selects the thin black pen)
    dc.WaehleStift(stift);
    DrawWorldLine(dc, l.x1, l.y1, l.x2, l.y2);
    // 4. the new label
    ZeichneLinientext(dc, linie, GibLinientext(linie));
}

// Only the brush is restored: after kind 4 the line pen and the alternating fill mode stay
// selected.
void ZeichnePunktscheibe(CZeichenflaeche& dc, float x, float y, std::int16_t art)
{
    const int X = Log(x), Y = Log(y);
    const SPinsel alt = dc.Pinsel();
    if (art == 4) {
        dc.WaehlePinsel({Pinselart::Voll, Rgb(255, 0, 0)});
        SelectLinePen(dc, 0);
        dc.SetzeFuellmodus(Fuellmodus::Alternierend);
    } else if (art == 0) {
        dc.WaehlePinsel({Pinselart::Voll, Rgb(0, 0, 0)});
    }
    // The radii are added directly to logical units and not multiplied by ZoomFactor, so the disc
    // does not grow with the scale.
    const int rx = ::MarkerRadius[0], ry = ::MarkerRadius[1];
    dc.Ellipse(X - rx, Y - ry, X + rx, Y + ry);
    dc.WaehlePinsel(alt);
}

// Leaves SolidPen selected, not the pen found on entry.
void ZeichnePartnerlinien(CZeichenflaeche& dc)
{
    dc.WaehleStift(GreenPen);
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (l.Partnerlinie != 0)
            DrawWorldLine(dc, l.x1, l.y1, l.x2, l.y2);
    }
    dc.WaehleStift(::SolidPen);
}

void ZeichneKoordinaten(CZeichenflaeche& dc, std::int16_t linie)
{
    // Checked against the table size and not AnzLinien, so record 0 and records beyond the last
    // line are accepted too.
    if (linie < 0 || linie > MaxLinien)
        return;
    const Liniensatz& l = Linientabelle[linie];
    DrawWorldText(dc, l.x1, l.y1, FormatiereC("%.2f %.2f", l.x1, l.y1), 0.0);
}

void SchreibeSpur(const std::string& text)
{
    if (!SpurAn)
        return;
    // Opened and closed on each call, so the text is handed to the system before the return.
    // Binary mode keeps line ends as given, and a file that cannot be opened drops the text
    // silently.
    std::ofstream datei(Dateipfad(Programmverzeichnis, Datei::Ctrace), std::ios::binary | std::ios::app);
    datei << text;
}

int ZeichneNichts()
{
    return 0;
}

// Called by ZeichneGeometrie between the fills and the axes, which ignores the result.
int NachFuellung()
{
    return 1;
}

} // namespace geo
