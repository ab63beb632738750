// Fonts scaled through the device's inch, the page header on the printed
// page, and turning the printed page.

#include "Aufzeichnung.h"
#include "AufzeichnendeZeichenflaeche.h"
#include "Schrift.h"
#include "Welt.h"

#include <gtest/gtest.h>

namespace {

// The tests change globals such as PrintFrame, LandscapePage, AutoOrientation and Positionstexte,
// hence the reset on both sides. The surfaces are created in the tests themselves, because each
// needs its own resolution and mapping.
class Schrift : public ::testing::Test {
protected:
    void SetUp() override { ZeichnungZuruecksetzen(); }
    void TearDown() override { ZeichnungZuruecksetzen(); }
    CPlattformFuerTest plattform;
};

TEST_F(Schrift, AchtPunktAufDemDruckerUndAufDemBildschirm)
{
    // 300 dpi, one pixel per unit: 80 * 300 / 72 = 333 tenths, 33 pixels
    CAufzeichnendeZeichenflaeche drucker;
    drucker.logpixelsX = drucker.logpixelsY = 300;
    EXPECT_EQ(CreateScaledFont(drucker, "ARIAL", 80, 0, 0, 0, 1).hoehe, -33);

    // the screen mapping of a 10 by 5 m window in 600 by 600 pixels at
    // 96 dpi: 106 tenths of a pixel are 177 units at 0.6 pixel per unit
    CAufzeichnendeZeichenflaeche schirm;
    schirm.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    // In the isotropic mode both axes take the smaller scale. 600 pixels for 1000 units give 0.6,
    // and the height follows although 600 for 500 would allow more. A font of 10.6 pixels is
    // therefore 17.7 units high, rounded to 18.
    schirm.SetzeFensterausdehnung(1000, 500);
    schirm.SetzeViewportausdehnung(600, -600);
    // Both origins are moved away from zero, because an offset must not enter the font height,
    // which is a distance. They also show below that the function puts back what it changes on the
    // surface.
    schirm.SetzeViewportursprung(0, 450);
    schirm.SetzeFensterursprung(-300, 77);
    const SSchrift s = CreateScaledFont(schirm, "ARIAL", 80, 0, 0, 0, 1);
    EXPECT_EQ(s.hoehe, -18);
    // the surface is left as it was
    EXPECT_EQ(schirm.Viewportursprung(), (SPunkt{0, 450}));
    EXPECT_EQ(schirm.Fensterursprung(), (SPunkt{-300, 77}));
    EXPECT_EQ(schirm.Schrift(), Systemschrift());
}

TEST_F(Schrift, StilbitsEscapementUndName)
{
    CAufzeichnendeZeichenflaeche dc;
    struct SFall {
        // The style is a set of bits: 15 switches on all four effects checked here. Without the
        // bold bit the weight is 0 and not a normal weight of 400.
        int stil;
        int gewicht;
        bool kursiv, unter, durch;
    } faelle[] = {
        {0, 0, false, false, false},
        {SchriftFett, 700, false, false, false},
        {SchriftKursiv | SchriftUnterstrichen, 0, true, true, false},
        {15, 700, true, true, true},
    };
    for (const auto& f : faelle) {
        const SSchrift s = CreateScaledFont(dc, "Courier New", 100, 0, f.stil, 900, 1);
        EXPECT_EQ(s.gewicht, f.gewicht);
        EXPECT_EQ(s.kursiv, f.kursiv);
        EXPECT_EQ(s.unterstrichen, f.unter);
        EXPECT_EQ(s.durchgestrichen, f.durch);
        EXPECT_EQ(s.escapement, 900);
        EXPECT_EQ(s.orientierung, 900);
        EXPECT_EQ(s.name, "Courier New");
        EXPECT_EQ(s.breite, 0);
    }
}

TEST_F(Schrift, BreiteRelativZurNatuerlichenBreite)
{
    CAufzeichnendeZeichenflaeche dc;
    int gemessen = 0;
    // The hook replaces the metrics of the surface and counts how often they are asked for. It
    // reports a width of 7 for any font, so the results below depend on the ratio of width to
    // height alone.
    dc.metrikFuer = [&gemessen](const SSchrift& s) {
        ++gemessen;
        STextmetrik m;
        m.hoehe = -s.hoehe;
        m.mittlereBreite = 7;
        return m;
    };
    // width 0: one font, nothing measured
    EXPECT_EQ(CreateScaledFont(dc, "ARIAL", 80, 0, 0, 0, 1).breite, 0);
    EXPECT_EQ(gemessen, 0);
    // width equal to the height: the natural average width
    EXPECT_EQ(CreateScaledFont(dc, "ARIAL", 80, 80, 0, 0, 1).breite, 7);
    EXPECT_EQ(gemessen, 1);
    // half the height: 7 * 53 / 106 = 3.5, rounded 4
    EXPECT_EQ(CreateScaledFont(dc, "ARIAL", 80, 40, 0, 0, 1).breite, 4);
}

TEST_F(Schrift, OhneLogischenZollAusAufloesungUndMillimetern)
{
    CAufzeichnendeZeichenflaeche dc;
    // 2540 pixels on 254 millimetres are 10 per millimetre. The logical inch is set to the
    // contradicting 96, so the result tells which source was used: the last argument 0 takes
    // resolution and millimetres, 1 takes the logical inch.
    dc.horzres = dc.vertres = 2540;
    dc.horzsize = dc.vertsize = 254;  // 254 pixels per inch
    dc.logpixelsX = dc.logpixelsY = 96;
    // 80 * 254 / 72 = 282.2 tenths: 28 pixels
    EXPECT_EQ(CreateScaledFont(dc, "ARIAL", 80, 0, 0, 0, 0).hoehe, -28);
    EXPECT_EQ(CreateScaledFont(dc, "ARIAL", 80, 0, 0, 0, 1).hoehe, -11);
}

// A page of the page grid's size: one pixel per grid unit.
struct SSeitenfall {
    int breite, hoehe;
    int querformat;
    int links, rechts, oben, unten, linie, textX, textY;
};

TEST_F(Schrift, SeitenkopfAufDerSeite)
{
    // In landscape the left edge moves 100 grid units to the right, from 2 to 102, and the text
    // moves with it from 1559 to 1659. On a larger page the grid is stretched: the line at 150
    // becomes 150 * 2480 / 2363 = 157.
    const SSeitenfall faelle[] = {
        {3383, 2363, 1, 102, 3381, 2, 2361, 150, 1659, 50},
        {3383, 2363, 0, 2, 3381, 2, 2361, 150, 1559, 50},
        // A4 landscape at 300 dpi
        {3508, 2480, 1, 105, 3506, 2, 2478, 157, 1720, 52},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.breite);
        CAufzeichnendeZeichenflaeche dc;
        dc.drucken = true;
        dc.horzres = f.breite;
        dc.vertres = f.hoehe;
        dc.logpixelsX = dc.logpixelsY = 300;
        dc.metrik.mittlereBreite = 14;
        // The mapping mode is set to something other than text, to show that the header switches
        // to device pixels and leaves the surface in that mode.
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        LandscapePage = f.querformat;
        Positionstexte.name = "HALLE1";
        const SSchrift vorher = dc.Schrift();

        // The text passed in does not appear on the page. The header is built from Positionstexte,
        // and with no title set it ends in the two blanks that would separate name and title.
        DrawPageHeader(dc, "beliebig", 80);

        EXPECT_EQ(dc.Modus(), Abbildungsmodus::Text);
        const auto linien = dc.Befehle(Befehlsart::Linie);
        ASSERT_EQ(linien.size(), 5u);
        // The frame is drawn as one round from the upper left corner: down, right, up and back to
        // the left. The line below the header comes last.
        const std::vector<SPunkt> rahmen[] = {
            {{f.links, f.oben}, {f.links, f.unten}},
            {{f.links, f.unten}, {f.rechts, f.unten}},
            {{f.rechts, f.unten}, {f.rechts, f.oben}},
            {{f.rechts, f.oben}, {f.links, f.oben}},
            {{f.links, f.linie}, {f.rechts, f.linie}},
        };
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(linien[i].geraet, rahmen[i]) << i;
            EXPECT_EQ(linien[i].stift, SchwarzerStift());
        }
        const auto texte = dc.Befehle(Befehlsart::Text);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0].text, "Pos. HALLE1  ");
        EXPECT_EQ(texte[0].geraet[0], (SPunkt{f.textX, f.textY}));
        EXPECT_EQ(texte[0].schrift.name, "ARIAL");
        EXPECT_EQ(texte[0].schrift.escapement, 1);
        EXPECT_EQ(texte[0].schrift.hoehe, -33);
        // the header font lives only during the call
        EXPECT_EQ(dc.Schrift(), vorher);
    }
}

TEST_F(Schrift, OhneRahmenZeichnetDerSeitenkopfNichts)
{
    CAufzeichnendeZeichenflaeche dc;
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    // Without the frame the whole header is skipped, including the change to the text mode, so the
    // caller's mapping stays valid.
    PrintFrame = 0;
    DrawPageHeader(dc, "", 80);
    EXPECT_TRUE(dc.befehle.empty());
    EXPECT_EQ(dc.Modus(), Abbildungsmodus::Isotrop);
}

TEST_F(Schrift, SeitenkopfDesGeometrieeditorsMitTitel)
{
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    Positionstexte.name = "P1";
    Positionstexte.titel = "Wandscheibe";
    EXPECT_EQ(Seitenkopftext(), "Pos. P1  Wandscheibe");
    CAufzeichnendeZeichenflaeche dc;
    dc.drucken = true;
    DrawPageHeader(dc, "", 80);
    ASSERT_EQ(dc.Befehle(Befehlsart::Text).size(), 1u);
    EXPECT_EQ(dc.Befehle(Befehlsart::Text)[0].text, "Pos. P1  Wandscheibe");
}

// Stands in for the print job: it holds the orientation as a plain number and counts the resets of
// the device, so a needless reset becomes visible.
class CAufzeichnendeDruckinfo : public CDruckinfo {
public:
    int ausrichtung = 1;
    int zurueckgesetzt = 0;
    int Ausrichtung() const override { return ausrichtung; }
    void SetzeAusrichtung(int a) override { ausrichtung = a; }
    void SetzeGeraetZurueck() override { ++zurueckgesetzt; }
};

TEST_F(Schrift, DruckerausrichtungNachVarianteUndSchalter)
{
    // The Lasteditor obeys AutoOrientation and leaves the orientation alone when it is 0. The
    // Geometrieeditor ignores the switch. In both, the device is reset once and only when the
    // orientation really changes.
    struct SFall {
        Bibliotheksvariante variante;
        int automatisch;
        int vorher, gewuenscht;
        int nachher, zurueckgesetzt;
    } faelle[] = {
        {Bibliotheksvariante::Lasteditor, 1, 1, 2, 2, 1},
        {Bibliotheksvariante::Lasteditor, 1, 2, 2, 2, 0},  // already so: no reset
        {Bibliotheksvariante::Lasteditor, 0, 1, 2, 1, 0},  // switched off
        {Bibliotheksvariante::Geometrieeditor, 0, 1, 2, 2, 1},  // no switch
        {Bibliotheksvariante::Geometrieeditor, 1, 2, 1, 1, 1},
    };
    for (const auto& f : faelle) {
        ZeichnungZuruecksetzen();
        WaehleVariante(f.variante);
        AutoOrientation = f.automatisch;
        CAufzeichnendeZeichenflaeche dc;
        CAufzeichnendeDruckinfo info;
        info.ausrichtung = f.vorher;
        SetPrinterOrientation(dc, &info, static_cast<std::int16_t>(f.gewuenscht));
        EXPECT_EQ(info.ausrichtung, f.nachher);
        EXPECT_EQ(info.zurueckgesetzt, f.zurueckgesetzt);

        // The dialog follows the same decision as the print job, but the device is not reset for
        // it, so the count stays 0 even where the orientation changes.
        CAufzeichnendeDruckinfo dialog;
        dialog.ausrichtung = f.vorher;
        SetPrintDialogOrientation(&dialog, static_cast<std::int16_t>(f.gewuenscht));
        EXPECT_EQ(dialog.ausrichtung, f.nachher);
        EXPECT_EQ(dialog.zurueckgesetzt, 0);
    }
    // without a print job (screen, preview of nothing) nothing happens
    CAufzeichnendeZeichenflaeche dc;
    SetPrinterOrientation(dc, nullptr, 2);
    SetPrintDialogOrientation(nullptr, 2);
}

} // namespace
