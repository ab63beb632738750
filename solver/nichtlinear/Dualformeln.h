#pragma once
// Element formulas of the dual (influence-function) problem of an adaptive
// nonlinear run, linearised about the converged primal state.
//
// Dual stress: the dual solution z = (uz, vz) (the node displacements while
// the dual problem is evaluated) acts on the configuration deformed by the
// primal displacements (PrimaleVerschiebungen): with the deformed corners
// X_m = x_m + U_m, Y_m = y_m + V_m, the Jacobian J of the deformed
// quadrilateral over (xi, eta) and the spatial derivatives
//   dN/dX = (Y_eta dN/dxi - Y_xi dN/deta) / det J,
//   dN/dY = (-X_eta dN/dxi + X_xi dN/deta) / det J,
// the strain is eps = (duz/dX, dvz/dY, duz/dY + dvz/dX) and sigma = D eps.
// The interior residual is -t div sigma with respect to the local
// (undeformed) coordinates, exact, at the element's first node; the line
// force is t sigma n.
//
// Dual loads of a goal quantity: the directional derivative of the second
// Piola-Kirchhoff stress at the current state in the direction of a nodal
// pattern q[1..8], dS = D B q with B = dE/du (the strain-displacement matrix
// of the current state), at a point or integrated along a cut through the
// element (two Gauss points in the free coordinate, exact for the at most
// quadratic integrand).
//
// Local coordinates x in [0, a], y in [0, b] from the element's first node;
// natural coordinates xi = 2x/a - 1, eta = 2y/b - 1.

#include <string_view>

double BerechneSpannungXXDual(int e, double x, double y);
double BerechneSpannungXYDual(int e, double x, double y);
double BerechneSpannungYYDual(int e, double x, double y);

// -t (dsxx/dx + dsxy/dy) and -t (dsxy/dx + dsyy/dy) at the first node.
double BerechneElementresiduumXDual(int e);
double BerechneElementresiduumYDual(int e);

// (sxx nx + sxy ny) t and (sxy nx + syy ny) t at local point (x, y).
double BerechneRandkraftXDual(int e, double nx, double ny, double x, double y);
double BerechneRandkraftYDual(int e, double nx, double ny, double x, double y);

// dS component "Sxx", "Syy" or "Sxy" at local point (x, y) for the pattern
// q[1..8] (u1, v1, ..., u4, v4); any other name gives 0.
double BerechneDualPunktwert(std::string_view name, int e, double x, double y, const double* q);

// dS integrated along a cut: "SxxI" (dS xx) and "SxyI" (dS xy) over y on the
// vertical cut at local x; "SyyI" (dS yy) and "SyxI" (dS xy) over x on the
// horizontal cut at local y; any other name gives 0. The thickness does not
// enter.
double BerechneDualSchnittintegral(std::string_view name, int e, double x, double y, const double* q);
