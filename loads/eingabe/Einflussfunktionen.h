#pragma once
// Dual loads of influence functions: a stress component at a point of an
// element, or its integral along a straight horizontal or vertical section,
// is a linear functional of the nodal displacements. Its eight coefficients
// per element (the functional applied to the unit displacement of one degree
// of freedom) times the element's thickness are applied as node forces; the
// solver computes that load case as the dual problem of its goal-oriented
// estimate.
//
// Every element is taken as an axis-parallel rectangle a x b with its corners
// knoten[1..4] at the local points (0, 0), (a, 0), (a, b), (0, b); the
// degrees of freedom are d(2l-1) = u and d(2l) = v of corner l. The bilinear
// strains at local (x, y) are
//   exx = ((b - y)(d3 - d1) + y (d5 - d7)) / (a b)
//   eyy = ((a - x)(d8 - d2) + x (d6 - d4)) / (a b)
//   gxy = ((a - x)(d7 - d1) + x (d5 - d3) + (b - y)(d4 - d2) + y (d6 - d8)) / (a b)
// and plane stress gives Sxx = E/(1 - nu²)(exx + nu eyy), Syy likewise and
// Sxy = E/(2(1 + nu)) gxy. Along a section the stress is linear in the free
// coordinate, so its integral over the element's stretch is the exact
// integral of that linear function (length times the value at the middle).
//
// The searches for the elements of a section probe the centres of a row or
// column of equal elements, starting at x = 0 (y = 0); a probe in no element
// is skipped.

#include <cstdint>

namespace last {

// The coefficients of the last computation, 1..8 (slot 0 unused).
extern double Knotenwerte[9];

// Point values at local (x, y).
void BerechneKnotenwerteSxx(double E, double nu, double a, double b, double x, double y);
void BerechneKnotenwerteSyy(double E, double nu, double a, double b, double x, double y);
void BerechneKnotenwerteSxy(double E, double nu, double a, double b, double x, double y);
// Integrals over the element's stretch of a vertical section at local x = xs.
void BerechneIntegralSxx(double E, double nu, double a, double b, double xs);
void BerechneIntegralSxy(double E, double nu, double a, double b, double xs);
// Integrals over the element's stretch of a horizontal section at local y = ys.
void BerechneIntegralSyy(double E, double nu, double a, double b, double ys);
void BerechneIntegralSyx(double E, double nu, double a, double b, double ys);

// The complete section (richtung 0 horizontal, 1 vertical) through the centre
// of element e into SchnittElemente; returns the count.
int SucheSchnittElemente(double a, double b, int e, int richtung);
// The elements from von to bis along the section through von into
// TeilschnittElemente; 0 (list unchanged) when not both lie on it.
int SucheTeilschnitt(double a, double b, int von, int bis, int richtung);
// The first element of the row (richtung 0, at y = c) or column (richtung 1,
// at x = c); 0 when there is none.
int SucheErstesSchnittElement(double a, double b, float c, int richtung);
// Refills Info.NElem and Info.ElemKnoNr from the element table: the elements
// at each node in ascending order with the node's corner number in each.
void BildeKnotenInzidenz();
// The drawing scale of single forces from the largest coefficient and the
// smaller side of the picked element (ElementA, ElementB); MEML is written
// silently. All coefficients zero: the scale stays.
void SetzeKraftmassstab();

// ---- what the OK of the three definition dialogs computes. Each clears the
// case (LoescheAlleLasten), applies the dual load, sets the definition and
// writes EINFLUSSPARAMETER; the input is marked changed. False only when
// EINFLUSSPARAMETER could not be written (after its message; the loads stay).

// Point in element e at local (x, y); komponente 0 Sxx, 1 Syy, 2 Sxy. The
// point written is the corner of e plus (x, y).
bool WendePunktwertAn(int e, double x, double y, int komponente);
// Node k: the average of the point values of the elements meeting there
// (q of them); q = 0 leaves the case cleared. Returns q through anzahl.
bool WendeKnotenpunktAn(int k, int komponente, int* anzahl = nullptr);
// Section through the elements liste[1..liste[0]] (all of size ElementA x
// ElementB); komponente 0 Sxx, 1 Sxy at local x = lokalX (vertical), 2 Syy,
// 3 Syx at local y = lokalY (horizontal). (globalX, globalY) is the section
// point; its coordinate across the section is taken from the first element
// and the local coordinate, so the file names the section the loads belong to.
bool WendeSchnittAn(const std::int16_t* liste, int komponente, double lokalX, double lokalY, int richtung,
                    int art, double globalX, double globalY);

} // namespace last
