#pragma once
// The shell's view painted on a drawing surface: the ground plan of the
// current position (every element a grey quadrilateral, the origin with two
// axis arrows, the overall width and height as dimension lines in metres),
// its background and its title.
//
// The drawing area is 90 % of the client rectangle on the screen and 80 % of
// the printable page when printing (rounded). World window 2 is the bounding
// box of the nodes; the shell's library variant maps it isotropically,
// centred, y up. Element corners are round(ZoomFactor * coordinate). The
// dimension drawing moves logical points by device pixels (17 below and left
// of the box, arrowheads of 6 by 3 pixels, origin arrows of 35 and 25
// pixels). After all elements were drawn the flag file IO receives "OKAY".
// The plate outline of the outline files is drawn on the same window with
// the library's typed polylines (points truncated to logical units).

#include "Zeichenflaeche.h"

#include <string>

namespace zel {

// The shell's variant of the drawing library and its refusal hook (which
// switches the ground plan off).
void WaehleShellVariante();

// OnDraw: the view's picture for the client rectangle.
void ZeichneAnsicht(CZeichenflaeche& dc, SRechteck client);
// The background: a polygon of the clip box filled with RGB(250, 250, 250),
// without outline.
void LoescheHintergrund(CZeichenflaeche& dc, SRechteck clip);
// "Wandscheibe Position %s".
std::string Ansichtstitel();

int ZeichneGrundriss(CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int schriftgroesse);
int ZeichneElemente(CZeichenflaeche& dc);
void ZeichneBemassung(CZeichenflaeche& dc);

// The plate outline from the outline files of the position: world window 2
// is mapped onto the bounding box as for the ground plan; the outline of
// PGRAND.<position> is drawn in line type 0 and the pieces of POLYGON.
// <position> in line type 1 (both solid black in the shell), each point at
// trunc(ZoomFactor * coordinate); then the polygons of the outline table are
// filled, the first light grey (RGB 192, 192, 192), the others white,
// alternate fill mode, polygons of more than 1000 points left out. A file
// that is missing (or no position directory) or refused as damaged switches
// the ground plan off and nothing of it is drawn; the other file is still
// drawn. Result 1 when both files were drawn, else 0.
int DrawPlateOutline(CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int schriftgroesse);

} // namespace zel
