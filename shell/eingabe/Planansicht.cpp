/*
 * Paints the current position: ZeichneAnsicht prepares the surface and the drawing area,
 * ZeichneGrundriss fits world window 2 to the node box, and the elements are drawn before the
 * dimensions. Coordinates in metres become logical units through ZoomFactor, while arrowheads and
 * offsets are kept in device pixels. DefineWorld and SelectWorld have to run before anything is
 * drawn in the window. GrundrissAn is the shared switch: it is tested before drawing and cleared
 * when a box or an outline file is refused. DrawPlateOutline is a separate entry using the same
 * window and reads its lines from files.
 */
#include "Planansicht.h"

#include "Abbildung.h"
#include "BinaerIO.h"
#include "Eingabehilfen.h"
#include "Grundriss.h"
#include "Primitive.h"
#include "Schrift.h"
#include "Shellzustand.h"
#include "Umrissdateien.h"
#include "Welt.h"
#include "Weltzustand.h"

#include <cmath>

namespace zel {

namespace {

int Rund(double v)
{
    return CAbbildung::Runden(v);
}

// Metres to logical units, rounded: at ZoomFactor 100, 0.126 m is 12.6 and becomes 13. The outline
// drawing truncates instead.
int L(double meter)
{
    return Rund(ZoomFactor * meter);
}

// The logical point moved by (dx, dy) device pixels.
SPunkt Versetzt(const CZeichenflaeche& dc, SPunkt logisch, int dx, int dy)
{
    // The detour through device coordinates keeps offsets the same size at any scale. Device y
    // grows downwards, so a positive dy moves down on the view although logical y points up.
    SPunkt g = dc.LogischZuGeraet(logisch);
    g.x += dx;
    g.y += dy;
    return dc.GeraetZuLogisch(g);
}

void Linie(CZeichenflaeche& dc, SPunkt a, SPunkt b)
{
    dc.GeheZu(a.x, a.y);
    dc.LinieZu(b.x, b.y);
}

// Closed outline of three points relative to p, in device pixels.
void Pfeilspitze(CZeichenflaeche& dc, SPunkt p, int x1, int y1, int x2, int y2, int x3, int y3)
{
    // The three corners are all measured from p, not from one another, and the last line returns
    // to the first corner.
    const SPunkt a = Versetzt(dc, p, x1, y1), b = Versetzt(dc, p, x2, y2), c = Versetzt(dc, p, x3, y3);
    dc.GeheZu(a.x, a.y);
    dc.LinieZu(b.x, b.y);
    dc.LinieZu(c.x, c.y);
    dc.LinieZu(a.x, a.y);
}

void Beschriftung(CZeichenflaeche& dc, SPunkt p, const std::string& text, int escapement)
{
    // The escapement is in tenths of a degree, so -900 is a quarter turn. The earlier font is put
    // back because ZeichneBemassung measures the height text after the width label has been drawn.
    const SSchrift vorher = dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", 80, 0, 0, escapement, 1));
    DrawCenteredText(dc, p.x, p.y, text, 0, 1, 0);
    dc.WaehleSchrift(vorher);
}

void SchalteGrundrissAus()
{
    GrundrissAn = 0;
}

} // namespace

void WaehleShellVariante()
{
    WaehleVariante(Bibliotheksvariante::Projektverwaltung);
    // Connects the library's refusal of a world window with GrundrissAn; ZeichneGrundriss relies
    // on this hook to stop after a refused box.
    Weltablehnung = &SchalteGrundrissAus;
}

std::string Ansichtstitel()
{
    return "Wandscheibe Position " + PositionName;
}

void LoescheHintergrund(CZeichenflaeche& dc, SRechteck clip)
{
    // The invisible pen keeps the outline away. Pen and brush are put back at the end, so the
    // painting that follows finds the surface as before.
    const SStift stift = dc.WaehleStift(UnsichtbarerStift());
    const SPinsel pinsel = dc.WaehlePinsel(SPinsel{Pinselart::Voll, Rgb(250, 250, 250)});
    // The clip corners are used as logical coordinates without conversion, so this belongs before
    // ZeichneAnsicht changes the mapping mode.
    const SPunkt ecken[4] = {{clip.left, clip.top}, {clip.right, clip.top}, {clip.right, clip.bottom},
                             {clip.left, clip.bottom}};
    dc.Polygon(ecken, 4);
    dc.WaehlePinsel(pinsel);
    dc.WaehleStift(stift);
}

void ZeichneAnsicht(CZeichenflaeche& dc, SRechteck client)
{
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    int breite = 0, hoehe = 0;
    // On paper the size comes from the device, since client describes the window. On the screen a
    // client area of 1000 x 600 gives 900 x 540.
    if (dc.Druckt()) {
        breite = Rund(0.8 * dc.Geraetewert(Geraetekennung::Horzres));
        hoehe = Rund(0.8 * dc.Geraetewert(Geraetekennung::Vertres));
    } else {
        breite = Rund(0.9 * (client.right - client.left));
        hoehe = Rund(0.9 * (client.bottom - client.top));
    }
    if (GrundrissAn)
        ZeichneGrundriss(dc, client, breite, hoehe, Rund(Textskalierung * 80.0));
    dc.WaehleSchrift(FesteSchrift());
}

int ZeichneGrundriss(CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int schriftgroesse)
{
    // Must precede the test below: a refused box clears GrundrissAn through the hook, and the test
    // then sees it.
    DefineWorld(2, Box.xmin, Box.ymin, Box.xmax, Box.ymax);
    // Only the current position's own mesh is drawn: a box the world window
    // refused (none read yet), a position without nodes and a data path
    // without a position draw no origin and no dimensions, which would show
    // 0.00 or the sizes of the position read before.
    if (!GrundrissAn || AnzKnoten < 1 || PositionName.empty())
        return 0;
    SelectWorld(2, dc, 0, rechteck, breite, hoehe, schriftgroesse);
    ZeichneElemente(dc);
    ZeichneBemassung(dc);
    return 0;
}

int ZeichneElemente(CZeichenflaeche& dc)
{
    const SPinsel grau{Pinselart::Voll, Rgb(192, 192, 192)};
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    dc.WaehleStift(SchwarzerStift());
    const SPinsel vorher = dc.WaehlePinsel(grau);
    dc.SetzeFuellmodus(Fuellmodus::Alternierend);
    SPunkt ecken[4];
    for (int e = 1; e <= AnzElemente; ++e) {
        for (int j = 1; j <= 4; ++j) {
            // Elements and their node numbers count from 1, the corner array from 0. The corners
            // keep the stored node order, which has to run around the element for a plain
            // quadrilateral.
            const Knotensatz& k = Knoten[Elemente[e].knoten[j]];
            ecken[j - 1] = {L(k.x), L(k.y)};
        }
        dc.Polygon(ecken, 4);
    }
    // This mode is still set on return, so what is drawn next starts with an opaque background.
    dc.SetzeHintergrundmodus(Hintergrundmodus::Deckend);
    SchreibeDateiAtomar(Programmverzeichnis + "IO", std::string("OKAY"));
    dc.WaehlePinsel(vorher);
    return 1;
}

void ZeichneBemassung(CZeichenflaeche& dc)
{
    dc.WaehleStift(SchwarzerStift());
    const double xmin = Box.xmin, ymin = Box.ymin, xmax = Box.xmax, ymax = Box.ymax;

    // origin symbol
    const SPunkt o{0, 0};
    const SPunkt a = Versetzt(dc, o, -5, -5), b = Versetzt(dc, o, 5, 5);
    dc.Ellipse(a.x, a.y, b.x, b.y);
    Linie(dc, o, Versetzt(dc, o, 35, 0));
    Pfeilspitze(dc, o, 35, -5, 35, 5, 55, 0);
    // -25 pixels is upwards on the view, so this is the y axis; its arrowhead reaches to 45
    // pixels, that of the x axis to 55.
    Linie(dc, o, Versetzt(dc, o, 0, -25));
    Pfeilspitze(dc, o, -5, -25, 5, -25, 0, -45);

    // width label below the box
    const std::string breitentext = FormatiereC("%.2f", xmax - xmin);
    // The text size is needed twice: for placing the label and for the gap left in the dimension
    // line.
    const SGroesse bt = dc.Textausdehnung(breitentext);
    const int xmitte = Rund((xmin + xmax) * 0.5 * ZoomFactor);
    const SPunkt bp = Versetzt(dc, {xmitte, Rund(ymin * ZoomFactor + Rund(0.5 * bt.cy))}, 0, 17);
    Beschriftung(dc, bp, breitentext, 0);

    // height label left of the box, turned
    const std::string hoehentext = FormatiereC("%.2f", ymax - ymin);
    const SGroesse ht = dc.Textausdehnung(hoehentext);
    const int ymitte = Rund((ymin + ymax) * 0.5 * ZoomFactor);
    SPunkt hp = Versetzt(dc, {L(xmin), ymitte}, -10, 0);
    // The label is turned, so its length ht.cx runs along y, and half of it is taken off the
    // middle height.
    hp.y -= Rund(0.5 * ht.cx);
    Beschriftung(dc, hp, hoehentext, -900);

    // width dimension line, 17 pixels below the bottom edge
    const int w1 = bt.cx;
    const int yUnten = L(ymin);
    const SPunkt links = Versetzt(dc, {L(xmin), yUnten}, 0, 17);
    // The line stops half a text width and 5 pixels before the middle. With xmitte 400 and w1 40
    // it ends 5 pixels left of 380 and goes on 5 pixels right of 420.
    const SPunkt linksEnde = Versetzt(dc, {xmitte - w1 / 2, yUnten}, -5, 17);
    Linie(dc, links, linksEnde);
    // The tip lies 1 pixel inside the end of the line and the base 6 pixels inside; the tick after
    // it marks the end itself.
    Pfeilspitze(dc, links, 6, -3, 6, 3, 1, 0);
    Linie(dc, Versetzt(dc, links, 0, -3), Versetzt(dc, links, 0, 6));
    const SPunkt rechts = Versetzt(dc, {L(xmax), yUnten}, 0, 17);
    const SPunkt rechtsAnfang = Versetzt(dc, {xmitte + w1 / 2, yUnten}, 5, 17);
    Linie(dc, rechtsAnfang, rechts);
    Pfeilspitze(dc, rechts, -6, -3, -6, 3, -1, 0);
    Linie(dc, Versetzt(dc, rechts, 0, -3), Versetzt(dc, rechts, 0, 6));

    // height dimension line, 17 pixels left of the left edge
    const int w2 = ht.cx;
    const int xLinks = L(xmin);
    const SPunkt unten = Versetzt(dc, {xLinks, L(ymin)}, -17, 0);
    // The pixel offset is +5 here and -5 at the upper part because device y runs downwards: both
    // widen the gap around the label.
    const SPunkt untenEnde = Versetzt(dc, {xLinks, ymitte - w2 / 2}, -17, 5);
    Linie(dc, unten, untenEnde);
    Pfeilspitze(dc, unten, -3, -6, 3, -6, 0, -1);
    Linie(dc, Versetzt(dc, unten, -3, 0), Versetzt(dc, unten, 6, 0));
    const SPunkt oben = Versetzt(dc, {xLinks, L(ymax)}, -17, 0);
    const SPunkt obenAnfang = Versetzt(dc, {xLinks, ymitte + w2 / 2}, -17, -5);
    Linie(dc, obenAnfang, oben);
    Pfeilspitze(dc, oben, -3, 6, 3, 6, 0, 1);
    Linie(dc, Versetzt(dc, oben, -3, 0), Versetzt(dc, oben, 6, 0));
}

namespace {

// The point lists of one outline file of the position; false when the file
// is missing or was refused.
bool Umrisslisten(const std::string& name, bool nurEine, std::vector<std::vector<Punktpaar>>& listen)
{
    // Emptied first, because DrawPlateOutline goes through the lists without asking whether the
    // reading succeeded.
    listen.clear();
    // without a position directory the name would point into the program folder
    if (Positionsverzeichnis.empty())
        return false;
    return LeseUmrisslisten(Positionsverzeichnis + name + Positionsendung(), nurEine, listen) ==
           Umrisslesung::Gelesen;
}

void FuelleUmrisspolygon(CZeichenflaeche& dc, int k)
{
    const auto& p = Umrisstabelle.polygone[static_cast<std::size_t>(k)];
    std::vector<SPunkt> ecken;
    ecken.reserve(p.size());
    // Entry 0 is a placeholder and the points start at 1. The first point is added again to close
    // the ring, so 4 points give 5 corners. front() needs at least one point, which the caller
    // ensures by skipping empty polygons.
    for (std::size_t i = 1; i < p.size(); ++i)
        ecken.push_back({Logisch(p[i].x), Logisch(p[i].y)});
    ecken.push_back(ecken.front());
    dc.Polygon(ecken.data(), static_cast<int>(ecken.size()));
}

} // namespace

int DrawPlateOutline(CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int schriftgroesse)
{
    DefineWorld(2, Box.xmin, Box.ymin, Box.xmax, Box.ymax);
    SelectWorld(2, dc, 0, rechteck, breite, hoehe, schriftgroesse);

    std::vector<std::vector<Punktpaar>> umriss, stuecke;
    // Both files are read before either result is judged, so a missing PGRAND does not keep
    // POLYGON from being drawn.
    const bool umrissGelesen = Umrisslisten("PGRAND", true, umriss);
    const bool stueckeGelesen = Umrisslisten("POLYGON", false, stuecke);
    if (!umrissGelesen || !stueckeGelesen)
        GrundrissAn = 0;

    // The lists carry an unused entry 0, so the number of points is size() - 1.
    for (const auto& p : umriss)
        DrawTypedPolyline(dc, p.data(), static_cast<std::int16_t>(p.size() - 1), 0, 0, ZoomFactor);
    SelectLinePen(dc, 1);
    for (const auto& p : stuecke)
        DrawTypedPolyline(dc, p.data(), static_cast<std::int16_t>(p.size() - 1), 1, 0, ZoomFactor);

    const SPinsel grau{Pinselart::Voll, Rgb(192, 192, 192)};
    const SPinsel weiss{Pinselart::Voll, Rgb(255, 255, 255)};
    const SPinsel vorher = dc.Pinsel();
    dc.SetzeFuellmodus(Fuellmodus::Alternierend);
    // The table counts from 1, and the order matters: the grey first polygon is filled before the
    // white ones, which would otherwise be covered.
    for (int k = 1; k <= Umrisstabelle.Anzahl(); ++k) {
        const int n = Umrisstabelle.Punktzahl(k);
        if (n < 1 || n > MaxUmrisspunkte)
            continue;
        dc.WaehlePinsel(k == 1 ? grau : weiss);
        FuelleUmrisspolygon(dc, k);
    }
    dc.WaehlePinsel(vorher);
    return umrissGelesen && stueckeGelesen ? 1 : 0;
}

} // namespace zel
