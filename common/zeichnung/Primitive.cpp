/*
 * Draws the editors' basic shapes on a CZeichenflaeche: lines, markers, texts, value curves, axes,
 * labels and the plate's outline. World coordinates become integer logical ones through Logisch,
 * or through ZoomFactor or a scale passed in, so the world must be set up first, as
 * DrawOutlineFiles does before it draws. Variante chooses between the behaviours of the shell, the
 * geometry editor and the load editor. Pens, brushes and text modes stay selected on the surface,
 * and many routines leave a fixed black pen, white brush or opaque background instead of the
 * caller's. MarkerRadius, SignValues, Welttextrechtecke and LogischePunkte are shared state.
 */
#include "Primitive.h"

#include "BinaerIO.h"
#include "Eingabehilfen.h"
#include "Hilfen.h"
#include "Plattform.h"
#include "Schrift.h"
#include "Welt.h"

#include <cmath>
#include <cstdlib>

namespace {

bool GeometrieVariante()
{
    return Variante == Bibliotheksvariante::Geometrieeditor;
}

const SStift& StiftNachVorzeichen(double wert)
{
    // Zero counts as positive.
    return wert < 0 ? NegativePen : PositivePen;
}

} // namespace

void SelectLinePen(CZeichenflaeche& dc, std::int16_t linientyp)
{
    if (Variante == Bibliotheksvariante::Projektverwaltung) {
        // the shell: -1 red, -2 white, -3 and -4 keep the pen
        if (linientyp == -3 || linientyp == -4)
            return;
        // The negative types mean something only in the shell; in the other variants they fall
        // through to the solid pen.
        if (linientyp == -1) {
            dc.WaehleStift(RedPen);
            return;
        }
        if (linientyp == -2) {
            dc.WaehleStift(WeisserStift());
            return;
        }
    }
    // Solid is the answer for type 1 and for every number no case names.
    const SStift* stift = &SolidPen;
    switch (linientyp) {
    case 2: stift = &DashPen; break;
    case 3: stift = &DotPen; break;
    case 4: stift = &DashDotPen; break;
    default: break;
    }
    // This second switch runs after the common one, so types 2 to 4 keep their pens while 0, 5 and
    // 6 replace the solid one. Outside the geometry editor those three stay solid.
    if (GeometrieVariante()) {
        switch (linientyp) {
        case 0: stift = &RedPen; break;
        case 5: stift = &GreyPen; break;
        case 6: stift = &DashDotDotPen; break;
        default: break;
        }
    }
    dc.WaehleStift(*stift);
}

void DrawWorldLine(CZeichenflaeche& dc, double x1, double y1, double x2, double y2)
{
    if (!GeometrieVariante()) {
        dc.GeheZu(Logisch(x1), Logisch(y1));
        dc.LinieZu(Logisch(x2), Logisch(y2));
        return;
    }
    // Narrowed to float32 first, the precision DrawMarkerCircle works with, so a circle drawn
    // there for the same point shares its centre with the line's end.
    const int X1 = Logisch(static_cast<float>(x1)), Y1 = Logisch(static_cast<float>(y1));
    const int X2 = Logisch(static_cast<float>(x2)), Y2 = Logisch(static_cast<float>(y2));
    dc.GeheZu(X1, Y1);
    dc.LinieZu(X2, Y2);
    if (EndpunkteMarkieren) {
        // The radius is whatever SetMarkerRadius computed last. It belongs to the mapping of that
        // moment, so it has to be set anew when the mapping changes.
        const int rx = MarkerRadius[0], ry = MarkerRadius[1];
        dc.Ellipse(X1 - rx, Y1 - ry, X1 + rx, Y1 + ry);
        dc.Ellipse(X2 - rx, Y2 - ry, X2 + rx, Y2 + ry);
    }
}

std::int32_t SetMarkerRadius(CZeichenflaeche& dc)
{
    // Subtracting the mapped origin removes any offset and leaves the pure length of 3 device
    // units in logical ones.
    const SPunkt a = dc.GeraetZuLogisch({3, 3}), n = dc.GeraetZuLogisch({0, 0});
    const int rx = a.x - n.x, ry = a.y - n.y;
    // With a y axis that points up ry is negative, for example -30 beside rx = 30; the larger
    // value then gives the usable radius.
    const int r = rx > ry ? rx : ry;
    MarkerRadius[0] = MarkerRadius[1] = r;
    return r;
}

void DrawMarkerCircle(CZeichenflaeche& dc, float x, float y)
{
    const int X = Logisch(x), Y = Logisch(y);
    const int rx = MarkerRadius[0], ry = MarkerRadius[1];
    dc.Ellipse(X - rx, Y - ry, X + rx, Y + ry);
}

void DrawCrossMarker(CZeichenflaeche& dc, float x, float y)
{
    const int X = Logisch(x), Y = Logisch(y);
    // The arm is 40 % of the mean character width, so crosses grow with the font. A width of 7
    // gives 2; a width of 2 truncates to 0, and the minimum below keeps the cross visible.
    int h = CAbbildung::Abschneiden(0.4 * dc.Textmetrik().mittlereBreite);
    if (h == 0)
        h = 2;
    dc.GeheZu(X, Y - h);
    dc.LinieZu(X, Y + h + 1);
    dc.GeheZu(X - h, Y);
    dc.LinieZu(X + h + 1, Y);
}

void DrawCenteredText(CZeichenflaeche& dc, std::int32_t x, std::int32_t y, const std::string& text,
                      std::int32_t /*unbenutzt1*/, std::int32_t /*unbenutzt2*/, std::int16_t farbart)
{
    const int w = dc.Textausdehnung(text).cx;
    // x is the middle of the text and y is passed on unchanged, so the centring is horizontal
    // only.
    const int links = x - w / 2;
    if (farbart == 1 || farbart == 2) {
        dc.SetzeTextfarbe(farbart == 1 ? Rgb(255, 0, 0) : Rgb(97, 49, 10));
        dc.Textausgabe(links, y, text);
        // The colour goes to black, not to the one set before; a caller with its own text colour
        // must set it again after types 1 and 2.
        dc.SetzeTextfarbe(Rgb(0, 0, 0));
        return;
    }
    dc.Textausgabe(links, y, text);
}

namespace {

bool Ueberschneiden(const SRechteck& a, const SRechteck& b)
{
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The shell: the text turned by the angle in a font of the text scale; a
// text that would overlap one drawn before is left out.
void ProjektWelttext(CZeichenflaeche& dc, int X, int Y, const std::string& text, double winkel)
{
    // Font angles are in tenths of a degree, 3600 to the full turn, with the sign reversed: pi / 6
    // gives -300.
    const int escapement = CAbbildung::Runden(-winkel / (2 * Pi) * 3600);
    const SSchrift schrift =
        CreateScaledFont(dc, "ARIAL", CAbbildung::Runden(static_cast<double>(Textfaktor) * 80), 0, 0, escapement, 1);
    // The former font is kept because both ways out, the early one for an overlap included, have
    // to select it again.
    const SSchrift alt = dc.WaehleSchrift(schrift);
    const SGroesse g = dc.Textausdehnung(text);
    // Goes back from the centre by half the text width along the writing direction: at angle 0 a
    // width of 200 starts at X - 100.
    const SPunkt start{X - CAbbildung::Abschneiden(g.cx * std::cos(winkel) / 2), Y - CAbbildung::Abschneiden(g.cx * std::sin(winkel) / 2)};
    const SPunkt a = dc.LogischZuGeraet(start);
    const SPunkt b = dc.LogischZuGeraet({start.x + g.cx, start.y + g.cy});
    // Compared in device units. The mapping may turn an axis round, so min and max put the corners
    // in the order Ueberschneiden relies on.
    const SRechteck r{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // Earlier texts win: the order of the calls decides which of two colliding labels is seen. The
    // list is not emptied here and lasts from call to call.
    for (const SRechteck& frueher : Welttextrechtecke)
        if (Ueberschneiden(r, frueher)) {
            dc.WaehleSchrift(alt);
            return;
        }
    // When the list is full the text is still drawn, but later texts no longer keep clear of it.
    if (Welttextrechtecke.size() < MaxWelttextrechtecke)
        Welttextrechtecke.push_back(r);
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    dc.Textausgabe(start.x, start.y, text);
    dc.WaehleSchrift(alt);
}

} // namespace

void DrawWorldText(CZeichenflaeche& dc, double x, double y, const std::string& text, double winkel)
{
    const int X = Logisch(x), Y = Logisch(y);
    if (Variante == Bibliotheksvariante::Projektverwaltung) {
        ProjektWelttext(dc, X, Y, text, winkel);
        return;
    }
    if (!GeometrieVariante()) {
        // This branch writes in the font already selected; the angle only moves the starting point
        // so that the text's middle falls on (X, Y).
        const int w = dc.Textausdehnung(text).cx;
        dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
        dc.Textausgabe(X - CAbbildung::Abschneiden(w * std::cos(winkel) / 2), Y - CAbbildung::Abschneiden(w * std::sin(winkel) / 2),
                       text);
        return;
    }
    // A text is never written upside down: the angle is kept within a half
    // turn about the horizontal.
    if (winkel > Pi / 2)
        winkel -= Pi;
    else if (winkel < -Pi / 2)
        winkel += Pi;
    // Computed after the angle was brought into the half turn, in tenths of a degree: 0.5 rad
    // gives 286.47, truncated to 286.
    const int e = CAbbildung::Abschneiden(winkel * 180 / Pi * 10);
    // Screen and printer take opposite signs, so 286 becomes -286 on the screen and stays 286 in
    // print. A printed text at angle 0 gets 1, a tenth of a degree.
    const int escapement = dc.Druckt() ? (e == 0 ? 1 : e) : -e;
    const SSchrift schrift =
        CreateScaledFont(dc, "ARIAL", CAbbildung::Abschneiden(static_cast<double>(Textfaktor) * 80), 0, 0, escapement, 1);
    const SSchrift alt = dc.WaehleSchrift(schrift);
    // Measured only after the turned font is selected, since the width depends on it.
    const int w = dc.Textausdehnung(text).cx;
    dc.WaehleStift(SolidPen);
    dc.SetzeTextfarbe(Rgb(0, 0, 0));
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    dc.Textausgabe(X - CAbbildung::Abschneiden(w * std::cos(winkel) / 2), Y - CAbbildung::Abschneiden(w * std::sin(winkel) / 2), text);
    dc.WaehleSchrift(alt);
}

std::int16_t SignChanges(float a, float b)
{
    // A zero on either side is no change, so a curve that only touches the axis is not split.
    return ((a > 0 && b < 0) || (a < 0 && b > 0)) ? 1 : 0;
}

namespace {

std::int16_t Vorzeichenwert(int i)
{
    // An index outside the table reads as 0, meaning no sign, so SignValues may be shorter than
    // the point list.
    return i >= 0 && static_cast<std::size_t>(i) < SignValues.size() ? SignValues[static_cast<std::size_t>(i)] : 0;
}

} // namespace

void DrawSignedPolyline(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n)
{
    if (punkte == nullptr)
        return;
    // Without signs the points form one connected line with a single pen; with signs each segment
    // is moved to and drawn on its own, because its pen may differ.
    if (SignValues.empty() && n >= 2) {
        // no signs: every segment with PositivePen, one after the other
        const double z = ZoomFactor;
        dc.WaehleStift(PositivePen);
        dc.GeheZu(CAbbildung::Abschneiden16(punkte[1].x * z), CAbbildung::Abschneiden16(punkte[1].y * z));
        for (int i = 2; i <= n; ++i)
            dc.LinieZu(CAbbildung::Abschneiden16(punkte[i].x * z), CAbbildung::Abschneiden16(punkte[i].y * z));
        return;
    }
    for (int i = 1; i <= n - 1; ++i) {
        // The sign at the segment's end point decides, and the one at its start only when that is
        // 0. Signs -1 and 0 thus draw a negative segment, while 0 and 0 draw a positive one.
        std::int16_t s = Vorzeichenwert(i + 1);
        if (s == 0)
            s = Vorzeichenwert(i);
        dc.WaehleStift(s < 0 ? NegativePen : PositivePen);
        const double z = ZoomFactor;
        dc.GeheZu(CAbbildung::Abschneiden16(punkte[i].x * z), CAbbildung::Abschneiden16(punkte[i].y * z));
        dc.LinieZu(CAbbildung::Abschneiden16(punkte[i + 1].x * z), CAbbildung::Abschneiden16(punkte[i + 1].y * z));
    }
}

void DrawValueBar(CZeichenflaeche& dc, double x, double y, double winkel, double wert)
{
    // The bar is centred on (x, y) and as long as the value's magnitude: a value of 4 at x = 10
    // and angle 0 runs from 8 to 12. The sign shows only in the pen.
    const double h = std::fabs(wert) / 2;
    dc.WaehleStift(wert < 0 ? NegativePen : PositivePen);
    dc.GeheZu(Logisch(x + h * std::cos(winkel + Pi)), Logisch(y + h * std::sin(winkel + Pi)));
    dc.LinieZu(Logisch(x + h * std::cos(winkel)), Logisch(y + h * std::sin(winkel)));
    dc.WaehleStift(SchwarzerStift());
}

void IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                    float& x, float& y)
{
    // Each line is put as y = m x + b. A vertical one has no slope, so 1e6 stands in and the
    // result there is an approximation.
    const double m1 = std::fabs(x2 - x1) > Eps ? (y2 - y1) / (x2 - x1) : 1e6;
    const double b1 = y1 - m1 * x1;
    const double m2 = std::fabs(x4 - x3) > Eps ? (y4 - y3) / (x4 - x3) : 1e6;
    const double b2 = y3 - m2 * x3;
    const double d = m2 - m1;
    // The lines count as endless, so the point may lie beyond the given ends. For (0,0)-(1,1) and
    // (0,2)-(1,1): m1 = 1, b1 = 0, m2 = -1, b2 = 2, d = -2, which gives x = 1 and y = 1.
    if (std::fabs(d) > 0) {
        x = static_cast<float>((b1 - b2) / d);
        y = static_cast<float>((b1 * m2 - m1 * b2) / d);
    } else {
        // Equal slopes, which includes two vertical lines, have no single intersection; the first
        // line's starting point is returned, with no sign to the caller that this happened.
        x = static_cast<float>(x1);
        y = static_cast<float>(y1);
    }
}

void DrawEllipseFilled(CZeichenflaeche& dc, std::int32_t left, std::int32_t top, std::int32_t right,
                       std::int32_t bottom, std::int16_t flag)
{
    // Flag 0 fills white, any other value light grey; the white brush remains selected afterwards.
    dc.WaehlePinsel(flag == 0 ? WeisserPinsel() : HellgrauerPinsel());
    dc.SetzeFuellmodus(Fuellmodus::Alternierend);
    dc.Ellipse(left, top, right, bottom);
    dc.WaehlePinsel(WeisserPinsel());
}

namespace {

// Polygon k of the outline table, closed by repeating its first point.
void FuelleUmriss(CZeichenflaeche& dc, int k)
{
    const int n = Umrisstabelle.Punktzahl(k);
    // Besides skipping empty polygons this guarantees that front() below has an element.
    if (n < 1)
        return;
    const auto& p = Umrisstabelle.polygone[static_cast<std::size_t>(k)];
    // LogischePunkte is a shared scratch list that DrawDiagramAxes fills as well, so its content
    // does not outlast the next such call.
    LogischePunkte.clear();
    for (int i = 1; i <= n; ++i)
        LogischePunkte.push_back({Logisch(p[static_cast<std::size_t>(i)].x), Logisch(p[static_cast<std::size_t>(i)].y)});
    LogischePunkte.push_back(LogischePunkte.front());
    dc.Polygon(LogischePunkte.data(), static_cast<int>(LogischePunkte.size()));
}

} // namespace

std::int16_t FillOpenings(CZeichenflaeche& dc)
{
    dc.WaehlePinsel(WeisserPinsel());
    dc.SetzeFuellmodus(Fuellmodus::Alternierend);
    // Begins at 2 because polygon 1 is the plate's outer edge, not an opening.
    for (int k = 2; k <= Umrisstabelle.Anzahl(); ++k) {
        // the shell fills polygons of at most 1000 points
        if (Variante == Bibliotheksvariante::Projektverwaltung && Umrisstabelle.Punktzahl(k) > 1000)
            continue;
        FuelleUmriss(dc, k);
    }
    return 1;
}

namespace {

void Wertkurve(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, const SStift& grundstift,
               std::int16_t nurMarken, std::int16_t ohneVorzeichen, std::int16_t senkrechte, std::int32_t massstab)
{
    // A negative count is taken by its magnitude, so -5 draws five points.
    const int anzahl = std::abs(static_cast<int>(n));
    if (punkte == nullptr)
        return;
    dc.WaehleStift(grundstift);
    // Marks are placed by DrawCrossMarker through Logisch, so massstab has no effect in this mode.
    if (nurMarken) {
        for (int i = 1; i <= anzahl; ++i)
            DrawCrossMarker(dc, punkte[i].x, punkte[i].y);
        dc.WaehleStift(SchwarzerStift());
        return;
    }
    const double s = massstab;
    // Both the position and the value are multiplied by the same scale and truncated towards zero;
    // the value 0 is the base line.
    auto L = [s](double v) { return CAbbildung::Abschneiden(s * v); };
    for (int i = 1; i <= anzahl - 1; ++i) {
        const double xi = punkte[i].x, vi = punkte[i].y;
        const double xj = punkte[i + 1].x, vj = punkte[i + 1].y;
        bool kreuzt = false;
        // A segment that changes sign is split where it meets the base line, so that each part
        // gets the pen of its own sign.
        if (!ohneVorzeichen && SignChanges(punkte[i].y, punkte[i + 1].y)) {
            kreuzt = true;
            // Two points at the same position have no slope to divide by; the crossing is then put
            // at that position.
            double x0 = xi;
            if (std::fabs(xj - xi) > Eps) {
                const double m = (vj - vi) / (xj - xi);
                // Zero of the straight line through both points: from (0, 2) to (4, -2) the slope
                // is -1 and x0 = -(2 - 0) / -1 = 2.
                x0 = -(vi - m * xi) / m;
            }
            dc.WaehleStift(StiftNachVorzeichen(vi));
            dc.GeheZu(L(xi), L(vi));
            dc.LinieZu(L(x0), 0);
            dc.WaehleStift(StiftNachVorzeichen(vj));
            // No new move is needed: the first part ended on the base line, and the second goes on
            // from there with the other pen.
            dc.LinieZu(L(xj), L(vj));
        } else if (!ohneVorzeichen) {
            // The signs do not oppose each other here, so one negative end means the other is
            // negative or zero and the whole segment lies on the negative side.
            dc.WaehleStift(vi < 0 || vj < 0 ? NegativePen : PositivePen);
            dc.GeheZu(L(xi), L(vi));
            dc.LinieZu(L(xj), L(vj));
        } else {
            dc.WaehleStift(grundstift);
            dc.GeheZu(L(xi), L(vi));
            dc.LinieZu(L(xj), L(vj));
        }
        // The upright line at point i is left out when the segment starting there crosses the base
        // line.
        if (senkrechte && !kreuzt) {
            dc.WaehleStift(StiftNachVorzeichen(vi));
            dc.GeheZu(L(xi), 0);
            dc.LinieZu(L(xi), L(vi));
            dc.WaehleStift(PositivePen);
        }
    }
    // The loop handles the starting point of each segment, so the last point needs its upright
    // line here; a single point gets its only one this way.
    if (senkrechte && anzahl >= 1) {
        const double xn = punkte[anzahl].x, vn = punkte[anzahl].y;
        dc.WaehleStift(StiftNachVorzeichen(vn));
        dc.GeheZu(L(xn), 0);
        dc.LinieZu(L(xn), L(vn));
        dc.WaehleStift(PositivePen);
    }
    dc.WaehleStift(SchwarzerStift());
}

} // namespace

void DrawValueCurveTyped(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t linientyp,
                         std::int16_t nurMarken, std::int16_t ohneVorzeichen, std::int16_t senkrechte,
                         std::int32_t massstab)
{
    SelectLinePen(dc, linientyp);
    // Copied before drawing, because Wertkurve selects other pens on the way and comes back to
    // this one. For the shell's types that keep the pen, this is the pen the caller had selected.
    const SStift linienstift = dc.Stift();
    Wertkurve(dc, punkte, n, linienstift, nurMarken, ohneVorzeichen, senkrechte, massstab);
}

void DrawValueCurve(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t nurMarken,
                    std::int16_t ohneVorzeichen, std::int16_t senkrechte, std::int32_t massstab)
{
    // PositivePen is the base pen here; it serves the marks and the segments drawn without regard
    // to sign.
    Wertkurve(dc, punkte, n, PositivePen, nurMarken, ohneVorzeichen, senkrechte, massstab);
}

void DrawDiagramAxes(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t beschriftung)
{
    if (punkte == nullptr || n < 1)
        return;
    const int anzahl = n;
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    const STextmetrik tm = dc.Textmetrik();

    LogischePunkte.clear();
    for (int i = 1; i <= anzahl; ++i)
        LogischePunkte.push_back({CAbbildung::Abschneiden(30.0 * punkte[i].x), CAbbildung::Abschneiden(30.0 * punkte[i].y)});
    // Label spacing: 25 points give g = 3 and labels at points 2, 5, 8 and so on to 23. Above 40
    // points the step stays at 5.
    const int g = anzahl <= 10 ? 1 : anzahl <= 20 ? 2 : anzahl <= 30 ? 3 : anzahl <= 40 ? 4 : 5;

    const int x0 = LogischePunkte.front().x;
    int ende = LogischePunkte.back().x;
    // The axis runs on by one mean point spacing: three points at 0, 30 and 60 end it at 60 + 60 /
    // 2 = 90. A single point has no spacing, hence the test.
    if (anzahl > 1)
        ende = LogischePunkte.back().x + (LogischePunkte.back().x - x0) / (anzahl - 1);

    dc.GeheZu(x0, 0);
    dc.LinieZu(ende, 0);

    const int yText = CAbbildung::Abschneiden(0.1 * tm.hoehe);
    // Starts with the second point, as the first lies on the vertical axis. The list counts from 0
    // and punkte from 1, hence the i - 1.
    for (int i = 2; i <= anzahl; i += g)
        dc.Textausgabe(LogischePunkte[static_cast<std::size_t>(i - 1)].x, yText, FormatiereC("%5.2lf", static_cast<double>(punkte[i].x)));
    // A step above 1 can pass over the last point, so it is labelled here; with a step of 1 the
    // loop has already done so.
    if (g > 1)
        dc.Textausgabe(LogischePunkte.back().x, yText, FormatiereC("%5.2lf", static_cast<double>(punkte[anzahl].x)));

    double vmin = punkte[1].y, vmax = punkte[1].y;
    for (int i = 2; i <= anzahl; ++i) {
        vmin = std::fmin(vmin, static_cast<double>(punkte[i].y));
        vmax = std::fmax(vmax, static_cast<double>(punkte[i].y));
    }
    // The vertical axis has to include the base line: values from 3 to 8 give the range 0 to 8,
    // and values from -8 to -3 give -8 to 0.
    if (vmin > 0 && vmax > 0)
        vmin = 0;
    if (vmin < 0 && vmax < 0)
        vmax = 0;
    // After zero has been included, so small a range means that all values are practically 0; -1
    // to 1 gives the axis a length and the labels distinct places.
    if (vmax - vmin < Eps * Eps) {
        vmin = -1;
        vmax = 1;
    }
    dc.GeheZu(x0, CAbbildung::Abschneiden(30 * vmin));
    dc.LinieZu(x0, CAbbildung::Abschneiden(30 * vmax));

    // Eleven labels divide the range into tenths: -1 to 1 is labelled in steps of 0.2.
    for (int k = 0; k <= 10; ++k) {
        double t = vmin + k * (vmax - vmin) / 10;
        if (beschriftung == -1 && t < 0)
            t = -t;
        dc.Textausgabe(x0 + tm.mittlereBreite, CAbbildung::Abschneiden(30 * t), FormatiereC(" %5.2lf", t));
    }
    // The background mode ends as opaque whatever it was before the call.
    dc.SetzeHintergrundmodus(Hintergrundmodus::Deckend);
}

namespace {

// The label of DrawDimensionLabel; empty where no case names one.
std::string Masstext(const std::string& text, int nummer, int unternummer)
{
    if (GeometrieVariante()) {
        // With 3 and 2 both kinds of variant give "3.2", but 3 and 0 give "3" only outside the
        // geometry editor, where no case covers it and the label stays empty.
        if (nummer > 0 && unternummer > 0)
            return FormatiereC("%d.%d", nummer, unternummer);
        // Tested before the codes -1 and -3, so with nummer 0 the value of unternummer is printed
        // as it stands.
        if (nummer == 0)
            return FormatiereC("%d", unternummer);
        if (unternummer == -1)
            return FormatiereC("W%d", nummer);
        if (unternummer == -3)
            return text;
        return {};
    }
    if (unternummer > 0)
        return FormatiereC("%d.%d", nummer, unternummer);
    if (unternummer == 0)
        return FormatiereC("%d", nummer);
    if (unternummer == -1)
        return FormatiereC("W%d", nummer);
    if (unternummer == -3)
        return text;
    return {};
}

} // namespace

void DrawDimensionLabel(CZeichenflaeche& dc, const std::string& text, float x1, float y1, float x2, float y2,
                        std::int16_t nummer, std::int16_t unternummer, std::int16_t /*flag*/)
{
    const std::string label = Masstext(text, nummer, unternummer);
    if (label.empty())
        return;
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double laenge = std::sqrt(dx * dx + dy * dy);
    // Too short to have a direction: the label goes to the first end, and the division by the
    // length below is avoided.
    if (laenge < 0.1) {
        DrawCenteredText(dc, Logisch(x1), Logisch(y1), label, 0, 1, 0);
        return;
    }
    const double ux = dx / laenge, uy = dy / laenge;
    int X = Logisch((static_cast<double>(x1) + x2) / 2);
    int Y = Logisch((static_cast<double>(y1) + y2) / 2);
    const STextmetrik tm = dc.Textmetrik();
    const double th = tm.hoehe, tw = tm.mittlereBreite;
    const double s = GeometrieVariante() ? 1.0 : static_cast<double>(YSign);
    // The label is moved off the line by amounts taken from the font size. Horizontal lines shift
    // it by a full text height or a tenth the other way, depending on the drawing direction, so
    // swapping the ends moves the label.
    if (std::fabs(uy) < Eps) {
        Y = CAbbildung::Abschneiden(Y + (ux > 0 ? th * s : th * (-0.1) * s));
    } else if (std::fabs(ux) < Eps) {
        // A line with falling y gets its label 1.2 mean character widths to the right, one with
        // rising y as far to the left.
        X = CAbbildung::Abschneiden(uy < 0 ? X + tw * 1.2 : X - tw * 1.2);
        Y = CAbbildung::Abschneiden(Y + th * 0.5 * s);
    } else {
        // Shifts along the normal (uy, -ux). With unit (0.8, 0.6), mean width 10 and height 16 the
        // moves are 4.5 and -9.6, truncated to 4 and -9.
        X += CAbbildung::Abschneiden(tw * uy * 0.75);
        Y += CAbbildung::Abschneiden(th * (-ux) * 0.75);
    }
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    DrawCenteredText(dc, X, Y, label, 0, 1, 0);
    dc.SetzeHintergrundmodus(Hintergrundmodus::Deckend);
}

void DrawTypedPolyline(CZeichenflaeche& dc, const Punktpaar* punkte, std::int16_t n, std::int16_t linientyp,
                       std::int16_t nurMarken, std::int32_t massstab)
{
    const int anzahl = std::abs(static_cast<int>(n));
    // Selected even if nothing is drawn afterwards; the black pen at the end is set in every case.
    SelectLinePen(dc, linientyp);
    // the shell draws polylines of at most 1000 points
    if (punkte != nullptr && !(Variante == Bibliotheksvariante::Projektverwaltung && anzahl > 1000)) {
        if (nurMarken) {
            for (int i = 1; i <= anzahl; ++i)
                DrawCrossMarker(dc, punkte[i].x, punkte[i].y);
        } else if (anzahl >= 2) {
            // A line needs two points, so a single one draws nothing here, whereas marks appear
            // from one point on.
            dc.GeheZu(CAbbildung::Abschneiden(massstab * static_cast<double>(punkte[1].x)),
                      CAbbildung::Abschneiden(massstab * static_cast<double>(punkte[1].y)));
            for (int i = 2; i <= anzahl; ++i)
                dc.LinieZu(CAbbildung::Abschneiden(massstab * static_cast<double>(punkte[i].x)),
                           CAbbildung::Abschneiden(massstab * static_cast<double>(punkte[i].y)));
        }
    }
    dc.WaehleStift(SchwarzerStift());
}

namespace {

// Point lists of an outline file: int16 count, then that many float32 pairs,
// repeated to the end of the file. A count that is negative or runs past the
// end stops the reading with a message; what was read before is drawn.
std::vector<std::vector<Punktpaar>> LeseUmrissdatei(const std::string& pfad, bool nurEine)
{
    std::vector<std::vector<Punktpaar>> listen;
    Bytes inhalt;
    // A file that cannot be read gives an empty result without a message from here;
    // DrawOutlineFiles has called CheckFileExists before.
    if (!LeseDatei(pfad, inhalt))
        return listen;
    CBinaerLeser l(inhalt);
    // Ending exactly behind a list is the normal end; a single leftover byte is reported as
    // incomplete by the next test.
    while (l.Rest() > 0) {
        if (!l.Reicht(2)) {
            Meldung(FormatiereC("Die Datei %s ist unvollständig.", pfad.c_str()), "Dateifehler");
            break;
        }
        const int n = l.I16();
        // A pair takes 8 bytes, so a count of 3 needs 24 more. Checking the whole block first
        // means the loop below cannot read past the end.
        if (n < 0 || !l.Reicht(static_cast<std::size_t>(n) * 8)) {
            Meldung(FormatiereC("Die Datei %s ist unvollständig.", pfad.c_str()), "Dateifehler");
            break;
        }
        // The first element stays unused, so the list can go straight to the drawing routines that
        // count from 1.
        std::vector<Punktpaar> p(1);
        for (int i = 0; i < n; ++i) {
            Punktpaar q;
            q.x = l.F32();
            q.y = l.F32();
            p.push_back(q);
        }
        listen.push_back(std::move(p));
        if (nurEine)
            break;
    }
    return listen;
}

std::string Positionsdatei(const std::string& name)
{
    return Positionstexte.verzeichnis + name + Positionstexte.endung;
}

} // namespace

std::int16_t DrawOutlineFiles(std::int16_t umrisse, std::int16_t fensternummer, std::int16_t rechteckFlag,
                              float x1, float y1, float x2, float y2, std::int16_t fuellen, CZeichenflaeche& dc,
                              std::int32_t unbenutzt, SRechteck rechteck, std::int32_t cx, std::int32_t cy,
                              std::int32_t groesse)
{
    const SPinsel weiss{Pinselart::Voll, Rgb(255, 255, 255)};
    const SPinsel grau{Pinselart::Voll, Rgb(192, 192, 192)};

    // Either branch sets up world 2 before anything is drawn, because the scale used below depends
    // on it; if the setup fails, nothing is drawn and 0 is returned.
    if (rechteckFlag) {
        Punktpaar p[6];
        p[1] = {x1, y1};
        p[2] = {x2, y1};
        p[3] = {x2, y2};
        p[4] = {x1, y2};
        // The first corner is repeated to close the rectangle, and index 0 is left out, so five
        // points are passed on.
        p[5] = {x1, y1};
        if (!FitWorld(2, p, 5, 1, 1, 0, dc, unbenutzt, rechteck, cx, cy, groesse))
            return 0;
    } else {
        const std::string welt = Positionsdatei("WORLD" + std::to_string(fensternummer));
        // The extents come from ModelExtents, yet the call still matters: a missing file brings a
        // message and, in the load editor, asks the platform to end the program.
        if (CheckFileExists(welt)) {
            Bytes inhalt;
            LeseDatei(welt, inhalt);  // four 4-byte values; not used
        }
        if (!DefineWorld(2, ModelExtents.xmin, ModelExtents.ymin, ModelExtents.xmax, ModelExtents.ymax))
            return 0;
        SelectWorld(2, dc, unbenutzt, rechteck, cx, cy, groesse);
    }

    // PGRAND contributes its first list only, with line type 0, which is red in the geometry
    // editor; POLYGON contributes every list, in solid lines. The count passed on leaves out the
    // unused first element.
    if (umrisse) {
        const std::string pgrand = Positionsdatei("PGRAND");
        if (CheckFileExists(pgrand))
            for (const auto& p : LeseUmrissdatei(pgrand, true))
                DrawTypedPolyline(dc, p.data(), static_cast<std::int16_t>(p.size() - 1), 0, 0, ZoomFactor);
        SelectLinePen(dc, 1);
        const std::string polygon = Positionsdatei("POLYGON");
        if (CheckFileExists(polygon))
            for (const auto& p : LeseUmrissdatei(polygon, false))
                DrawTypedPolyline(dc, p.data(), static_cast<std::int16_t>(p.size() - 1), 1, 0, ZoomFactor);
    }

    // The filling takes its polygons from Umrisstabelle, not from the files just read, and is left
    // out in print.
    if (fuellen && !dc.Druckt()) {
        dc.SetzeFuellmodus(Fuellmodus::Alternierend);
        for (int k = 1; k <= Umrisstabelle.Anzahl(); ++k) {
            // The order matters: the plate is filled grey first and the openings are then painted
            // white over it.
            dc.WaehlePinsel(k == 1 ? grau : weiss);
            FuelleUmriss(dc, k);
        }
    }
    return 1;
}
