/*
 * Turns font sizes into logical units for a surface and uses them to print the page header.
 * CreateScaledFont measures through the mapping the surface holds at the call, so callers set the
 * mapping first and ask for the font afterwards. DrawPageHeader follows that order: text mapping,
 * frame, rule, font, text. The two orientation routines work on the print job's settings, and only
 * SetPrinterOrientation also resets the printer.
 */
#include "Schrift.h"

#include "Hilfen.h"
#include "Weltzustand.h"

#include <cmath>
#include <cstdlib>

SSchrift CreateScaledFont(const CZeichenflaeche& dc, const std::string& name, std::int32_t hoehe,
                          std::int32_t breite, std::int32_t stil, std::int32_t escapement,
                          std::int32_t logischerZoll)
{
    // A device that reports no physical size leaves the factor at 0, which avoids the division and
    // ends in a font height of 0.
    double px = 0, py = 0;
    if (logischerZoll) {
        px = dc.Geraetewert(Geraetekennung::LogpixelsX);
        py = dc.Geraetewert(Geraetekennung::LogpixelsY);
    } else {
        const int mmX = dc.Geraetewert(Geraetekennung::Horzsize);
        const int mmY = dc.Geraetewert(Geraetekennung::Vertsize);
        px = mmX > 0 ? dc.Geraetewert(Geraetekennung::Horzres) * 25.4 / mmX : 0;
        py = mmY > 0 ? dc.Geraetewert(Geraetekennung::Vertres) * 25.4 / mmY : 0;
    }
    // Ten times the requested sizes in device pixels, then logical units.
    const SGroesse geraet{CAbbildung::Abschneiden(breite * px / 72.0), CAbbildung::Abschneiden(hoehe * py / 72.0)};
    const SGroesse s = dc.Abbildung().GroesseZuLogisch(geraet);

    SSchrift schrift;
    // Example at 96 pixels per inch with one logical unit per pixel: hoehe 120 gives trunc(120 *
    // 96 / 72) = 160, then trunc(16.0 + 0.5) = 16, stored as -16.
    schrift.hoehe = -CAbbildung::Abschneiden(std::abs(static_cast<double>(s.cy)) / 10.0 + 0.5);
    schrift.breite = 0;
    schrift.escapement = escapement;
    schrift.orientierung = escapement;
    schrift.gewicht = (stil & SchriftFett) ? 700 : 0;
    schrift.kursiv = (stil & SchriftKursiv) != 0;
    schrift.unterstrichen = (stil & SchriftUnterstrichen) != 0;
    schrift.durchgestrichen = (stil & SchriftDurchgestrichen) != 0;
    schrift.name = name;

    // The font is measured while its width is still 0, so the metrics give the natural average. An
    // average of 10 with a cx to cy ratio of 0.8 becomes 8. The test of s.cy keeps the division
    // defined.
    if (breite != 0 && s.cy != 0) {
        // The natural average width of this font, scaled by the ratio of the
        // requested width to the requested height.
        const int mittel = dc.Textmetrik(schrift).mittlereBreite;
        schrift.breite = CAbbildung::Abschneiden(mittel * std::abs(static_cast<double>(s.cx)) /
                                         std::abs(static_cast<double>(s.cy)) +
                                     0.5);
    }
    return schrift;
}

void SetPrintDialogOrientation(CDruckinfo* drucken, std::int16_t ausrichtung)
{
    if (drucken == nullptr)
        return;
    if (Variante == Bibliotheksvariante::Lasteditor && AutoOrientation == 0)
        return;
    if (drucken->Ausrichtung() != ausrichtung)
        drucken->SetzeAusrichtung(ausrichtung);
}

void SetPrinterOrientation(CZeichenflaeche& dc, CDruckinfo* drucken, std::int16_t ausrichtung)
{
    if (drucken == nullptr)
        return;
    if (Variante == Bibliotheksvariante::Lasteditor && AutoOrientation == 0)
        return;
    // An unchanged orientation returns here, so the printer is reset only when the setting really
    // changes. The new value is stored before the reset, which is what makes it take effect.
    if (drucken->Ausrichtung() == ausrichtung)
        return;
    drucken->SetzeAusrichtung(ausrichtung);
    drucken->SetzeGeraetZurueck();
}

std::string Seitenkopftext()
{
    return "Pos. " + Positionstexte.name + "  " + Positionstexte.titel;
}

void DrawPageHeader(CZeichenflaeche& dc, const std::string& /*arbeitstext*/, std::int32_t groesse)
{
    if (PrintFrame == 0)
        return;
    const std::string text = Seitenkopftext();
    // From here logical units are device pixels, matching the resolution read below.
    // CreateScaledFont further down depends on this mode too.
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Text);

    const int W = dc.Geraetewert(Geraetekennung::Horzres);
    const int H = dc.Geraetewert(Geraetekennung::Vertres);
    const double sx = W / 3383.0, sy = H / 2363.0;
    const int mx = CAbbildung::Abschneiden(2 * sx + 0.5), my = CAbbildung::Abschneiden(2 * sy + 0.5);
    // With LandscapePage 1 the left edge, the rule's start and the text move right by 100 grid
    // units; the right edge stays.
    const int b = LandscapePage == 1 ? CAbbildung::Abschneiden(100 * sx) : 0;

    dc.GeheZu(mx + b, my);
    dc.LinieZu(mx + b, H - my);
    dc.LinieZu(W - mx, H - my);
    dc.LinieZu(W - mx, my);
    dc.LinieZu(mx + b, my);

    const int linie = CAbbildung::Abschneiden(150 * sy);
    dc.GeheZu(mx + b, linie);
    dc.LinieZu(W - mx, linie);

    const SSchrift schrift = CreateScaledFont(dc, "ARIAL", groesse, 0, 0, 1, 1);
    const SSchrift alt = dc.WaehleSchrift(schrift);
    const int a = dc.Textmetrik().mittlereBreite;
    // Half the text width is estimated from the character count and the average width, not
    // measured.
    const double halb = Zeichenzahl(text) * 0.5 * a;
    const int x = CAbbildung::Abschneiden((1650 - halb) * sx + 0.5);
    const int y = CAbbildung::Abschneiden(50 * sy + 0.5);
    dc.Textausgabe(x + b, y, text);
    dc.WaehleSchrift(alt);
}
