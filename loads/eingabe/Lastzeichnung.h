#pragma once
// The drawing of the current load case, on the screen and on a printed page:
// the mesh as grey element areas, the uniform area load as a text or the
// loaded elements filled darker with their values, the edge loads as load
// diagrams with arrows, the node forces as arrows with labels, and an origin
// symbol with the plate's dimensions. Everything is drawn in world window 2
// (metres, ZoomFactor logical units per metre).
//
// Scales: an edge load of 1 kN/m is drawn 0.025 MassstabLinienlasten metres
// long, a force of 1 kN 0.025 MassstabEinzelkraefte metres (forces above
// 1000 kN as long as 1000 kN). An edge load stands on its side as a
// rectangle of that height with an arrowhead at each ordinate; one parallel
// to its side is one arrowhead at the side's end. A node force is an
// 8-point arrow of length 1.5 s F and width s F with its tip on the node.
// Before drawing, the extents are widened by every diagram and arrow so that
// all loads fit; the widened extents are given back afterwards.
//
// Given what shows of the surface (sicht; the whole drawing passes its
// drawing's), the routines leave out the figures that lie wholly outside it
// (a zoomed drawing shows a small part of them); a step prompt is never left
// out.

#include "Sichtbereich.h"
#include "Weltzustand.h"
#include "Zeichenflaeche.h"

#include <cstdint>

namespace last {

// 1 when drawn (the view passes its drawing rectangle, area size, zoom).
int ZeichneBelastung(CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int zoomAn,
                     const float zoomfenster[4], int groesse, int knotenlastnummern);

int ZeichneNetz(int zeichnen, CZeichenflaeche& dc, SRechteck rechteck, int breite, int hoehe, int zoomAn,
                const float zoomfenster[4], int groesse);
void ZeichneNetzflaechen(CZeichenflaeche& dc, const CSichtbereich* sicht = nullptr);
int ZeichneGleichlast(CZeichenflaeche& dc, int schritt);
int ZeichneElementlasten(CZeichenflaeche& dc, int schritt, const CSichtbereich* sicht = nullptr);
void ZeichneKantenlasten(CZeichenflaeche& dc, int schritt, double sL, int messen, float& x1, float& y1,
                         float& x2, float& y2, const CSichtbereich* sicht = nullptr);
int ZeichneKnotenlasten(CZeichenflaeche& dc, int schritt, double sF, int messen, float& x1, float& y1,
                        float& x2, float& y2, int beschriften, const CSichtbereich* sicht = nullptr);
void ZeichneUrsprung(CZeichenflaeche& dc);

} // namespace last
