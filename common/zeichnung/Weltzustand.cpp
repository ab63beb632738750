/*
 * Defines the shared globals of the drawing code with their start values and can bring them back
 * to these. The pens get their values from one routine, which runs during static initialisation
 * and again with each choice of variant. A reset ends by choosing the load editor's variant, so
 * the pens, the variant and the tolerance are written in one place. The column lookups guard the
 * two grid tables against indices outside them.
 */
#include "Weltzustand.h"

#include <cmath>

Bibliotheksvariante Variante = Bibliotheksvariante::Lasteditor;

std::int32_t ZoomFactor = 100;
SWeltfenster WorldWindow[MaxWeltfenster + 1];
void (*Weltablehnung)() = nullptr;
std::vector<SRechteck> Welttextrechtecke;
SAktuelleWelt CurrentWorld;
std::int16_t WorldDefined = 0;
std::uint8_t YAxisUp = 1;
std::int16_t YSign = 1;
SModellausdehnung ModelExtents;
std::int32_t ScreenWidth = 640;
std::int32_t ScreenHeight = 480;
double Pi = 4.0 * std::atan(1.0);
double Eps = 1e-5;
float ZeichenbereichBreite = 0;
float ZeichenbereichHoehe = 0;

std::uint8_t YAchseNachOben = 1;
std::uint8_t EndpunkteMarkieren = 0;
float Textfaktor = 1.0f;

SStift SolidPen;
SStift DashPen;
SStift DotPen;
SStift DashDotPen;
SStift PositivePen;
SStift NegativePen;
SStift DashDotDotPen;
SStift GreyPen;
SStift RedPen;

std::int32_t MarkerRadius[2] = {0, 0};
std::vector<std::int16_t> SignValues;
SUmrisstabelle Umrisstabelle;
std::vector<SPunkt> LogischePunkte;

std::int32_t PrintFrame = 1;
std::int32_t AutoOrientation = 1;
std::int32_t LandscapePage = 0;
SPositionstexte Positionstexte;

std::int32_t ColumnCharClass[MaxGitterspalten] = {};
std::int32_t ColumnCopyTarget[MaxGitterspalten] = {};
std::int32_t SonderregelE = 0;

SLastfallliste Lastfallliste;

namespace {

SStift Stift(Linienstil stil, int breite, Farbe farbe)
{
    return {stil, breite, farbe};
}

// The pens both editors create at start-up; the geometry editor's line-type
// pens 5, 6 and 0 besides.
void SetzeStifte()
{
    // All nine pens have width 0, so a change of ZoomFactor does not thicken their lines.
    const Farbe schwarz = Rgb(0, 0, 0);
    SolidPen = Stift(Linienstil::Durchgezogen, 0, schwarz);
    DashPen = Stift(Linienstil::Strich, 0, schwarz);
    DotPen = Stift(Linienstil::Punkt, 0, schwarz);
    DashDotPen = Stift(Linienstil::StrichPunkt, 0, schwarz);
    PositivePen = Stift(Linienstil::Durchgezogen, 0, schwarz);
    NegativePen = Stift(Linienstil::Durchgezogen, 0, Rgb(255, 0, 0));
    DashDotDotPen = Stift(Linienstil::StrichPunktPunkt, 0, schwarz);
    GreyPen = Stift(Linienstil::Durchgezogen, 0, Rgb(205, 205, 205));
    RedPen = Stift(Linienstil::Durchgezogen, 0, Rgb(255, 0, 0));
}

} // namespace

void SUmrisstabelle::Neu(const Punktpaar* liste, int n)
{
    // The vector starts with one empty point, so that liste[1] lands at p[1]; liste[0] is not
    // read. Four points give a vector of five, for which Punktzahl returns 4. With n of 0 or less
    // a polygon is still appended, with 0 points.
    std::vector<Punktpaar> p(1);
    for (int i = 1; i <= n; ++i)
        p.push_back(liste[i]);
    polygone.push_back(std::move(p));
}

void WaehleVariante(Bibliotheksvariante variante)
{
    Variante = variante;
    SetzeStifte();
    // The shell shares 1e-5 with the load editor. A tolerance stored in Eps before this call is
    // lost.
    Eps = variante == Bibliotheksvariante::Geometrieeditor ? 1e-6 : 1e-5;
}

void ZeichnungZuruecksetzen()
{
    ZoomFactor = 100;
    for (auto& w : WorldWindow)
        w = {};
    Weltablehnung = nullptr;
    Welttextrechtecke.clear();
    CurrentWorld = {};
    WorldDefined = 0;
    YAxisUp = 1;
    YSign = 1;
    ModelExtents = {};
    ScreenWidth = 640;
    ScreenHeight = 480;
    Pi = 4.0 * std::atan(1.0);
    ZeichenbereichBreite = 0;
    ZeichenbereichHoehe = 0;
    YAchseNachOben = 1;
    EndpunkteMarkieren = 0;
    Textfaktor = 1.0f;
    MarkerRadius[0] = MarkerRadius[1] = 0;
    SignValues.clear();
    Umrisstabelle.Leeren();
    LogischePunkte.clear();
    PrintFrame = 1;
    AutoOrientation = 1;
    LandscapePage = 0;
    Positionstexte = {};
    for (int i = 0; i < MaxGitterspalten; ++i)
        ColumnCharClass[i] = ColumnCopyTarget[i] = 0;
    SonderregelE = 0;
    Lastfallliste = {};
    // Variante, Eps and the pens are not touched above; this call resets them.
    WaehleVariante(Bibliotheksvariante::Lasteditor);
}

std::int32_t Zeichenklasse(int spalte)
{
    // The range test has to stand before the access: columns -1 and 20 give 0 without reading the
    // table.
    return spalte >= 0 && spalte < MaxGitterspalten ? ColumnCharClass[spalte] : 0;
}

std::int32_t Kopierziel(int spalte)
{
    return spalte >= 0 && spalte < MaxGitterspalten ? ColumnCopyTarget[spalte] : 0;
}

// The pens exist from the start, as if the program had created them.
namespace {
struct SStartwerte {
    // Stands below the pen definitions, so it runs after their own initialisation.
    SStartwerte() { SetzeStifte(); }
} s_Startwerte;
} // namespace
