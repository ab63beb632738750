#pragma once
// Stresses, interior residuals and side line forces of the deformed state of
// a rectangular element, for the evaluation of a nonlinear run, and the
// element's energy product for the error estimators.
//
// Local coordinates x in [0, a], y in [0, b] from the element's first node
// (a, b its side lengths). On the rectangle the bilinear displacement field
// gives the gradient H = [[u,x, u,y], [v,x, v,y]] in closed form:
//   u,x = ((u2 - u1)(b - y) + (u3 - u4) y) / (a b),
//   u,y = ((u4 - u1)(a - x) + (u3 - u2) x) / (a b),
// and v,x, v,y likewise. With F = I + H, the Green-Lagrange strain
// E = (H + H^T + H^T H) / 2 and S = D (E11, E22, 2 E12) (St. Venant-Kirchhoff),
// the first Piola-Kirchhoff stress is Pi = F S (first index: deformed
// direction, second: reference direction). The interior residual is
// -t div Pi, taken exactly from the closed form at the four corners and
// averaged; the line force on a side with outward normal n is t Pi n.
// The Cauchy stress is sigma = F S F^T / det F, formed at a point of the
// isoparametric element like the element forces are.
//
// The energy product is t times the integral of Pi : H over the rectangle,
// integrated exactly with 3 x 3 Gauss points (the integrand is of degree four
// in each coordinate); it equals the work of the element's internal forces
// on its own displacements and tends to d.K.d of the linear element for
// small displacements.
//
// All read the current displacements verformung of g_Knotenergebnis.

#include <string_view>

double BerechneSpannungXXNl(int e, double x, double y);  // Pi11
double BerechneSpannungXYNl(int e, double x, double y);  // Pi12
double BerechneSpannungYXNl(int e, double x, double y);  // Pi21
double BerechneSpannungYYNl(int e, double x, double y);  // Pi22

// -t (dPi11/dx + dPi12/dy) and -t (dPi21/dx + dPi22/dy), mean of the corners.
double BerechneElementresiduumXNl(int e);
double BerechneElementresiduumYNl(int e);

// (Pi11 nx + Pi12 ny) t and (Pi21 nx + Pi22 ny) t at local point (x, y).
double BerechneRandkraftXNl(int e, double nx, double ny, double x, double y);
double BerechneRandkraftYNl(int e, double nx, double ny, double x, double y);

// Number 1, 2 or 3 of the stress component named "Sxx", "Syy" or "Sxy"
// (compared exactly); 0 for any other name.
int Spannungskomponente(std::string_view name);

// Component "Sxx", "Syy" or "Sxy" of the Cauchy stress at local point (x, y);
// any other name (compared exactly) gives 0.
double BerechneSpannungNl(std::string_view name, int e, double x, double y);

// t times the integral of Pi : H over the element (not a square root).
double BerechneEnergienormNl(int e);
