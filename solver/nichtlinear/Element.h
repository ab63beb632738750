#pragma once
// Four-node element of the geometrically nonlinear analysis in the total
// Lagrangian description: internal node forces and consistent tangent
// stiffness of one element in its current state.
//
// The element is the bilinear isoparametric quadrilateral on the reference
// (undeformed) configuration, integrated with 2 x 2 Gauss points. At each
// point the displacement gradient H = grad u is formed from the reference
// derivatives of the shape functions; the Green-Lagrange strain is
//   E = (H + H^T + H^T H) / 2
// (the same as (F^T F - I) / 2 with F = I + H, but without the cancellation
// that form suffers at small strains), S = D (E11, E22, 2 E12) is the second
// Piola-Kirchhoff stress, and with B = dE/du (3 x 8) and G the matrix of the
// shape-function gradients
//   f = sum B^T S t det J,   K = sum (B^T D B + G^T [S] G) t det J.
// f and K are the first and second derivatives of the discrete strain energy
// W = sum (1/2) E^T D E t det J; K is symmetric.

struct SPunktkinematik {
    double NX[5] = {};  // dN_k/dX at the point, k = 1..4
    double NY[5] = {};  // dN_k/dY
    double detJ = 0.0;  // det of the Jacobian of the reference element
    double ux = 0.0, uy = 0.0, vx = 0.0, vy = 0.0;  // displacement gradient H
};

// Shape-function derivatives and displacement gradient at the natural point
// (xi, eta) of the quadrilateral with reference corners (X[k], Y[k]) and
// displacements d[1..8] = u1, v1, ..., u4, v4 (corners 1..4 at (-1,-1),
// (1,-1), (1,1), (-1,1)).
SPunktkinematik Punktkinematik(const double X[5], const double Y[5], const double d[9], double xi,
                               double eta);

// Green-Lagrange strain vector eps[1..3] = (E11, E22, 2 E12) of the gradient.
void Verzerrung(const SPunktkinematik& k, double (&eps)[4]);

// Internal forces f[1..8] (assigned) and, when K is not null, the tangent
// K[1..8][1..8] (assigned) of one element from its reference corners,
// displacements, material matrix and thickness.
void NlElement(const double X[5], const double Y[5], const double d[9], const double (&D)[4][4],
               double t, double (&f)[9], double (*K)[9]);

// Global element routines on the solver's tables (reference coordinates of
// g_Knoten, displacements verformung of g_Knotenergebnis, material of
// g_Elemente and Materialgesetz). fhg[1..8] are the global degrees of freedom
// of the element's u1, v1, ..., u4, v4.
//
// Adds the element's internal forces into InnereKraefte[fhg[a]].
void BerechneInnereKraefte(int e, const int* fhg);
// Assigns the tangent to esm[1..8][1..8] of the element and adds its internal
// forces into InnereKraefte exactly as BerechneInnereKraefte does.
void BerechneTangentenmatrix(int e, const int* fhg);

// The element's eight global degrees of freedom, in the order above.
void ElementFreiheitsgrade(int e, int (&fhg)[9]);
// The reference corners X[1..4], Y[1..4] (g_Knoten) and the displacements
// d[1..8] = u1, v1, ..., u4, v4 (verformung of g_Knotenergebnis) of element
// e, d[0] = 0; X[0] and Y[0] stay as they are.
void ElementDaten(int e, double (&X)[5], double (&Y)[5], double (&d)[9]);
