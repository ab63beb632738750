#pragma once
// St. Venant-Kirchhoff material of the nonlinear analysis: the second
// Piola-Kirchhoff stress is a linear function of the Green-Lagrange strain,
// S = D E, with the elasticity matrix D of plane stress or plane strain
// acting on the strain vector (Exx, Eyy, 2 Exy).
//
// With mu = E / (2 (1 + nu)) and lambda = E nu / ((1 + nu)(1 - 2 nu)):
//   plane stress (Materialgesetz 0): D11 = D22 = E / (1 - nu^2),
//                                     D12 = D21 = E nu / (1 - nu^2);
//   plane strain (Materialgesetz 1): D11 = D22 = lambda + 2 mu, D12 = lambda;
//   both: D33 = mu, D13 = D23 = D31 = D32 = 0.
// Plane stress is formed directly from E and nu, so it stays finite up to
// nu = 0.5 like the linear element; plane strain needs nu < 0.5.

// Fills D[1..3][1..3] for element e from its emodul and nue and the setting
// Materialgesetz; for any other Materialgesetz than 0 and 1 D stays as it is.
void SetzeMaterialmatrix(double (&D)[4][4], int e);

// The same from the values themselves.
void SetzeMaterialmatrix(double (&D)[4][4], double emodul, double nue, int gesetz);

// Plane strain needs nu < 0.5 in every element: otherwise the message
// "Ebener Verzerrungszustand: die Querdehnzahl muss kleiner als 0.5 sein!"
// and false. Plane stress always passes. Called before the first solve.
bool PruefeMaterialgesetz();
