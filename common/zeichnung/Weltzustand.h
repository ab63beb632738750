#pragma once
// The state of the drawing library: world windows and scale, orientation of
// the y axis, model extents, screen size, tolerances, pens, the marker size,
// the sign table and the outline table of the drawing primitives, the page
// flags of printing, the column tables of the grid control, the load-case
// list, and the values the library reads of its program.
//
// Each program carries its own copy of this state (one process, one
// program) and chooses its variant of the library at start-up: the load
// editor's routines or the geometry editor's. ZeichnungZuruecksetzen brings
// everything back to the start values of the load editor's variant, so that
// tests start from a known state; WaehleVariante then switches the variant
// and sets its start values.
//
// A world length l (metres) becomes the logical length trunc(l * ZoomFactor).

#include "Zeichenflaeche.h"

#include <cstdint>
#include <string>
#include <vector>

// The shell (Projektverwaltung) keeps four world windows, rounds where the
// others truncate in SelectWorld, and switches its preview off on bad input
// through Weltablehnung instead of a message.
enum class Bibliotheksvariante { Lasteditor, Geometrieeditor, Projektverwaltung };

extern Bibliotheksvariante Variante;
// Sets the variant and its start values (pens, tolerance); the other state
// keeps its values.
void WaehleVariante(Bibliotheksvariante variante);
// Everything back to the start values; the variant becomes the load editor's.
void ZeichnungZuruecksetzen();

// --- world mapping

// Logical units per metre; 100 at start.
extern std::int32_t ZoomFactor;

// A stored world window (metres), in the order x1, x2, y1, y2: (x1, y1) the
// lower left corner, (x2, y2) the upper right one as given to DefineWorld.
struct SWeltfenster {
    float x1 = 0;
    float x2 = 0;
    float y1 = 0;
    float y2 = 0;
};
// Windows 1 and 2 (the shell: 1 to 4); record 0 is not used.
constexpr int MaxWeltfenster = 4;
extern SWeltfenster WorldWindow[MaxWeltfenster + 1];
// Called by the shell's variant when a world window is refused (the shell
// switches its ground plan off); nullptr: nothing.
extern void (*Weltablehnung)();

// The window that SelectWorld or SelectExtentsWorld mapped last.
struct SAktuelleWelt {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};
extern SAktuelleWelt CurrentWorld;

// 1 once a window was defined or selected; the views follow the mouse in
// world coordinates only while it is 1.
extern std::int16_t WorldDefined;

// Orientation of the y axis (load editor): YAxisUp 1 and YSign +1 when world
// y points up on the device, YAxisUp 0 and YSign -1 when it points down.
extern std::uint8_t YAxisUp;
extern std::int16_t YSign;

// The world rectangle shown when the whole model is in view (metres); in the
// geometry editor its drawing window.
struct SModellausdehnung {
    float xmin = 0;
    float ymin = 0;
    float xmax = 0;
    float ymax = 0;
};
extern SModellausdehnung ModelExtents;

// Pixel size of the graphics window (WDEV); places prompts and status texts.
extern std::int32_t ScreenWidth;
extern std::int32_t ScreenHeight;

// 4 atan(1), and the program's geometric tolerance (1e-5 in the load editor,
// the settings block's eps, 1e-6 by default, in the geometry editor).
extern double Pi;
extern double Eps;

// Size of the drawing area in metres read by ZoomFromExtent; no program sets
// them, so they stay 0.
extern float ZeichenbereichBreite;
extern float ZeichenbereichHoehe;

// --- values the geometry editor's variant reads of its program

// The settings block's y-axis flag (1: y up); SelectWorld derives YSign from it.
extern std::uint8_t YAchseNachOben;
// When set, DrawWorldLine marks both ends of every line with a small circle.
extern std::uint8_t EndpunkteMarkieren;
// Size factor of rotated texts (the "Font" dialog).
extern float Textfaktor;

// --- pens, created by the program at start-up (WaehleVariante sets them)

extern SStift SolidPen;
extern SStift DashPen;
extern SStift DotPen;
extern SStift DashDotPen;
extern SStift PositivePen;  // black, solid
extern SStift NegativePen;  // red, solid
// The geometry editor's further line-type pens.
extern SStift DashDotDotPen;
extern SStift GreyPen;  // RGB 205, 205, 205
extern SStift RedPen;   // RGB 255, 0, 0

// Half size of the circle marker in logical units (x, y); equal after each
// SetMarkerRadius.
extern std::int32_t MarkerRadius[2];

// Sign per point of the polyline DrawSignedPolyline draws (1-based); points
// beyond the table count as 0. The load editor never writes it.
extern std::vector<std::int16_t> SignValues;

// One point of a point list: a float32 pair (x, y), metres or (x, value).
// Point lists are 1-based arrays with element 0 unused.
struct Punktpaar {
    float x = 0;
    float y = 0;
};

// The outline polygons of the plate known to the program: polygon 1 the outer
// boundary, 2 and up the openings. polygone[k] holds the points of polygon k
// in [1..], element 0 unused; polygone[0] is unused. The load editor never
// fills it.
struct SUmrisstabelle {
    std::vector<std::vector<Punktpaar>> polygone{1};
    int Anzahl() const { return static_cast<int>(polygone.size()) - 1; }
    int Punktzahl(int k) const { return static_cast<int>(polygone[static_cast<std::size_t>(k)].size()) - 1; }
    // Appends a polygon from the points 1..n of a point list.
    void Neu(const Punktpaar* liste, int n);
    void Leeren() { polygone.assign(1, {}); }
};
extern SUmrisstabelle Umrisstabelle;

// The device rectangles of the world texts the shell drew (at most 999); a
// text that would overlap one of them is left out.
constexpr std::size_t MaxWelttextrechtecke = 999;
extern std::vector<SRechteck> Welttextrechtecke;

// Work buffer of logical points of the diagram and fill routines.
extern std::vector<SPunkt> LogischePunkte;

// --- printing

// 1: DrawPageHeader frames the page; 0: it draws nothing.
extern std::int32_t PrintFrame;
// 0: SetPrinterOrientation of the load editor changes nothing.
extern std::int32_t AutoOrientation;
// Set by the view's print preparation: 1 when the drawing is wider than high.
extern std::int32_t LandscapePage;

// Texts of the position the program sets: the name without its point (page
// header), the point and the name (file suffix), the position directory, and
// the title (the geometry editor's project title; the load editor's is empty).
struct SPositionstexte {
    std::string name;
    std::string endung;
    std::string verzeichnis;
    std::string titel;
};
extern SPositionstexte Positionstexte;

// --- grid control

// Columns 0..19 (column 0 is the fixed header column). A column beyond the
// table is class 0 without a copy target.
constexpr int MaxGitterspalten = 20;
extern std::int32_t ColumnCharClass[MaxGitterspalten];
extern std::int32_t ColumnCopyTarget[MaxGitterspalten];
// 1: Enter in column 1 on a text beginning with "E" puts "0.0" into columns 5
// and 6. 0 at start; the load editor never sets it.
extern std::int32_t SonderregelE;

std::int32_t Zeichenklasse(int spalte);
std::int32_t Kopierziel(int spalte);

// --- load cases

// The load editor's load-case directory as StepLoadCaseNumber reads it: the
// numbers of the listed load cases and the current number.
struct SLastfallliste {
    std::vector<std::int16_t> nummern;
    std::int16_t aktuell = 0;
};
extern SLastfallliste Lastfallliste;
