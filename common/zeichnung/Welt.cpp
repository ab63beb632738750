/*
 * Keeps the numbered world windows and sets up the surface so that a window appears centred on the
 * screen rectangle or the page. DefineWorld stores a window, SelectWorld maps it, and FitWorld
 * does both for the bounds of a point list. SelectExtentsWorld maps ModelExtents instead of a
 * stored window. In both mapping routines the extents come first, then the origins, then the font,
 * because each later step is computed from the earlier ones. Variante decides the valid indices,
 * the rounding and the source of the y direction.
 */
#include "Welt.h"

#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Primitive.h"
#include "Schrift.h"

#include <cmath>
#include <cstdlib>

namespace {

int Abschneiden(double v)
{
    return CAbbildung::Abschneiden(v);
}

bool Projekt()
{
    return Variante == Bibliotheksvariante::Projektverwaltung;
}

bool IndexGueltig(std::int16_t index)
{
    // Window numbers start at 1, so 0 is refused in every variant.
    return index >= 1 && index <= (Projekt() ? MaxWeltfenster : 2);
}

void Abgelehnt()
{
    if (Projekt() && Weltablehnung)
        Weltablehnung();
}

void Indexfehler()
{
    Meldung("Index-Fehler in SelectWorld", "Fehler");
    Abgelehnt();
}

// The shell rounds the window extent, the free room and the origins; the
// editors truncate.
int Ganz(double v)
{
    return Projekt() ? CAbbildung::Runden(v) : CAbbildung::Abschneiden(v);
}

bool Geometrie()
{
    return Variante == Bibliotheksvariante::Geometrieeditor;
}

// The size of the page the window is centred on: the printable area while
// printing, else the rectangle's size.
SGroesse Seitengroesse(const CZeichenflaeche& dc, const SRechteck& r, bool seiteBeimDrucken)
{
    // SelectWorld asks for the printable area while printing; SelectExtentsWorld passes false and
    // is centred on the rectangle even then.
    if (seiteBeimDrucken && dc.Druckt())
        return {dc.Geraetewert(Geraetekennung::Horzres), dc.Geraetewert(Geraetekennung::Vertres)};
    return {r.right - r.left, r.bottom - r.top};
}

void WaehleWeltschrift(CZeichenflaeche& dc, std::int32_t groesse)
{
    // The size is converted through the current mapping, so this has to run after extents and
    // origins are set. The previously selected font is not handed back.
    dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", groesse, 0, 0, dc.Druckt() ? 1 : 0, 1));
}

} // namespace

// A refused call returns 0 and leaves the stored window and WorldDefined as they were. Only equal
// coordinates are refused; a window with x1 greater than x2 is accepted.
std::int32_t DefineWorld(std::int16_t index, float x1, float y1, float x2, float y2)
{
    if (x1 == x2 || y1 == y2 || !IndexGueltig(index)) {
        if (Geometrie()) {
            // Reported, and the editor goes on with its former window (the
            // drawing is kept; ending here would lose it unsaved).
            Meldung(FormatiereC("x1 = %.2f y1 = %.2f x2 = %.2f y2 = %.2f", x1, y1, x2, y2),
                    "Bereichs-Fehler in DefineWorld");
        }
        Abgelehnt();
        return 0;
    }
    // The order here is x1, x2, y1, y2, unlike CurrentWorld, which takes x1, y1, x2, y2.
    WorldWindow[index] = {x1, x2, y1, y2};
    WorldDefined = 1;
    return 1;
}

void SelectWorld(std::int16_t index, CZeichenflaeche& dc, std::int32_t /*unbenutzt*/, SRechteck rechteck,
                 std::int32_t cx, std::int32_t cy, std::int32_t groesse)
{
    const bool geometrie = Geometrie();
    // Only the geometry editor derives YSign here. The other variants use the value it already
    // has, which must agree with YAxisUp for the vertical centring below to come out right.
    if (geometrie)
        YSign = YAchseNachOben ? 1 : -1;
    const bool yOben = geometrie ? YAchseNachOben != 0 : YAxisUp != 0;

    WorldDefined = 1;
    if (!IndexGueltig(index)) {
        Indexfehler();
        return;
    }
    const SWeltfenster& w = WorldWindow[index];
    CurrentWorld = {w.x1, w.y1, w.x2, w.y2};

    int wx = Ganz((static_cast<double>(w.x2) - w.x1) * ZoomFactor);
    int wy = Ganz((static_cast<double>(w.y2) - w.y1) * ZoomFactor);
    if (geometrie) {
        // A window narrower than one logical unit gets 1000 units.
        if (wx == 0)
            wx = 1000;
        if (wy == 0)
            wy = 1000;
    }
    dc.SetzeFensterausdehnung(wx, wy);
    // A negative height makes logical y grow upwards on the device.
    dc.SetzeViewportausdehnung(cx, yOben ? -cy : cy);

    // Read back rather than taken from cx and cy, so that the centring uses the extent the surface
    // really holds.
    const SGroesse e = dc.Viewportausdehnung();
    const SGroesse seite = Seitengroesse(dc, rechteck, true);
    const int ox = Ganz((seite.cx - e.cx) * 0.5);
    // Example with y upwards: page height 600, e.cy = -400 and YSign 1 give oy = 100, and the
    // origin becomes 100 + 400 = 500. The window then runs from 500 at the bottom up to 100,
    // leaving 100 free at both ends.
    const int oy = Ganz((seite.cy + YSign * e.cy) * 0.5);
    dc.SetzeViewportursprung(ox, yOben ? oy - e.cy : oy);
    // Puts the corner (x1, y1) of the window on the viewport origin.
    dc.SetzeFensterursprung(Ganz(ZoomFactor * static_cast<double>(w.x1)),
                            Ganz(ZoomFactor * static_cast<double>(w.y1)));

    WaehleWeltschrift(dc, groesse);

    if (geometrie) {
        // The radius is a logical size of device pixels, so it can only be taken once the mapping
        // stands. It is held at 3 or more, replacing what SetMarkerRadius stored.
        const std::int32_t r = std::max<std::int32_t>(SetMarkerRadius(dc), 3);
        MarkerRadius[0] = MarkerRadius[1] = r;
    }
}

// The index is only checked for validity; the mapped area comes from ModelExtents and no stored
// window is read or changed. Sizes and origins are truncated in all variants.
void SelectExtentsWorld(std::int16_t index, CZeichenflaeche& dc, std::int32_t /*unbenutzt*/,
                        SRechteck rechteck, std::int32_t cx, std::int32_t cy, std::int32_t groesse)
{
    if (!IndexGueltig(index)) {
        Indexfehler();
        return;
    }
    const bool yOben = Geometrie() ? YAchseNachOben != 0 : true;
    const SModellausdehnung& m = ModelExtents;
    CurrentWorld = {m.xmin, m.ymin, m.xmax, m.ymax};

    dc.SetzeFensterausdehnung(Abschneiden((static_cast<double>(m.xmax) - m.xmin) * ZoomFactor),
                              Abschneiden((static_cast<double>(m.ymax) - m.ymin) * ZoomFactor));
    dc.SetzeViewportausdehnung(cx, yOben ? -cy : cy);

    const SGroesse e = dc.Viewportausdehnung();
    const SGroesse seite = Seitengroesse(dc, rechteck, false);
    const int ox = Abschneiden((seite.cx - e.cx) * 0.5);
    // e.cy is negative here, so adding it gives the free height, and subtracting it moves the
    // origin to the lower edge of the centred area.
    if (yOben)
        dc.SetzeViewportursprung(ox, Abschneiden((seite.cy + e.cy) * 0.5) - e.cy);
    else
        dc.SetzeViewportursprung(ox, Abschneiden((seite.cy - e.cy) * 0.5));
    dc.SetzeFensterursprung(Abschneiden(ZoomFactor * static_cast<double>(m.xmin)),
                            Abschneiden(ZoomFactor * static_cast<double>(m.ymin)));

    WaehleWeltschrift(dc, groesse);
}

std::int32_t FitWorld(std::int16_t index, const Punktpaar* punkte, std::int16_t n, double fx, double fy,
                      std::int16_t rand, CZeichenflaeche& dc, std::int32_t unbenutzt, SRechteck rechteck,
                      std::int32_t cx, std::int32_t cy, std::int32_t groesse)
{
    // The sign of n is ignored. Points are read from index 1, so the array needs |n| + 1 elements.
    const int anzahl = std::abs(static_cast<int>(n));
    // the shell's variant takes at most 1000 points and returns 1 without a
    // window for bad input
    if (Projekt() && (anzahl < 2 || anzahl > 1000 || !IndexGueltig(index) || punkte == nullptr))
        return 1;
    if (anzahl < 2 || !IndexGueltig(index) || punkte == nullptr)
        return 0;
    float xmin = punkte[1].x, xmax = punkte[1].x, ymin = punkte[1].y, ymax = punkte[1].y;
    for (int i = 2; i <= anzahl; ++i) {
        const Punktpaar& p = punkte[i];
        if (p.x > xmax)
            xmax = p.x;
        else if (p.x < xmin)
            xmin = p.x;
        if (p.y > ymax)
            ymax = p.y;
        else if (p.y < ymin)
            ymin = p.y;
    }
    // A positive rand overrides both factors. They scale the coordinates about the world origin,
    // so -10..20 becomes -11..22.
    if (rand > 0)
        fx = fy = 1.1;
    DefineWorld(index, static_cast<float>(xmin * fx), static_cast<float>(ymin * fy),
                static_cast<float>(xmax * fx), static_cast<float>(ymax * fy));
    SelectWorld(index, dc, unbenutzt, rechteck, cx, cy, groesse);
    return 1;
}

std::int32_t ZoomFromExtent(float x1, float y1, float x2, float y2, std::int32_t vorgabe)
{
    const double dx = std::fabs(static_cast<double>(x2) - x1);
    const double dy = std::fabs(static_cast<double>(y2) - y1);
    // An extent under 0.01 in both directions has no usable size, so the caller's default is
    // returned, as it is when the drawing area's size is not positive.
    if (dx < 0.01 && dy < 0.01)
        return vorgabe;
    const double d = dx >= dy ? dx : dy;
    const double s = dx >= dy ? ZeichenbereichBreite : ZeichenbereichHoehe;
    // The larger side decides, with a tie going to the width: dx = 10, dy = 4 and a drawing width
    // of 500 give 100 * 10 / 500 = 2.
    return s > 0 ? Abschneiden(100 * d / s) : vorgabe;
}

void WorldToLogical(const float& x, const float& y, std::int16_t& lx, std::int16_t& ly)
{
    // The product is formed in double and cut towards zero: with ZoomFactor 100, 1.239 becomes 123
    // and -1.239 becomes -123.
    lx = CAbbildung::Abschneiden16(static_cast<double>(x) * ZoomFactor);
    ly = CAbbildung::Abschneiden16(static_cast<double>(y) * ZoomFactor);
}
