#pragma once
// Fundamental solutions of the infinite plate and Gauss-Legendre rules along
// element sides.
//
// With the option "mit Grundlösungen" the influence function of a point value
// (a displacement or a stress at the goal point) is split into a singular part,
// the closed-form Kelvin solution of the infinite plate with its source at the
// goal point, and a regular finite-element correction. This module gives the
// closed forms of the singular part.
//
// Notation: (x0, y0) is the source point (the goal point), (x, y) the field
// point; r is their distance, r,1 = (x - x0)/r and r,2 = (y - y0)/r the
// direction cosines, n = (n1, n2) the outward normal of an element side
// (side 1 bottom (0, -1), 2 right (1, 0), 3 top (0, 1), 4 left (-1, 0)),
// dr/dn = n1 r,1 + n2 r,2, and d the Kronecker symbol. Indices run over 1 (x)
// and 2 (y). The kernels are the plane-strain solutions with the constants
// equivalent to plane stress with E and nu of element 1 (read at every call):
// nu' = nu / (1 + nu) and the shear modulus mu = E / (2 (1 + nu)); t is the
// thickness of element 1.
//
//   U_ij   = [((3 - 4nu') ln(1/r) d_ij + r,i r,j) / (8 pi mu (1 - nu'))
//             - (7 - 8nu') d_ij / (16 pi mu (1 - nu'))] / t
//            displacement j at the field point from a unit force i at the source;
//   T_ij   = -1 / (4 pi (1 - nu') r) [((1 - 2nu') d_ij + 2 r,i r,j) dr/dn
//             - (1 - 2nu') (r,i n_j - r,j n_i)]
//            the line force j (stress vector times t) of the field U_i. on a
//            side with normal n; over a closed contour it sums to -d_ij when
//            the source lies inside, to 0 otherwise;
//   D_a,jk = [(1 - 2nu') (d_aj r,k + d_ak r,j - d_jk r,a) + 2 r,a r,j r,k]
//            / (4 pi (1 - nu') r t)
//            the stress jk at the source from a unit force a at the field
//            point, that is minus the stress jk of the field U_a. at the field
//            point: component a of the influence function of a stress;
//   S_a,jk = mu / (2 pi (1 - nu') r^2) {2 dr/dn [(1 - 2nu') d_jk r,a
//             + nu' (d_aj r,k + d_ak r,j) - 4 r,a r,j r,k]
//             + 2nu' (n_j r,k r,a + n_k r,j r,a)
//             + (1 - 2nu') (2 n_a r,j r,k + n_k d_aj + n_j d_ak)
//             - (1 - 4nu') n_a d_jk}
//            the line force a of the field D_.,jk on a side with normal n.
//
// Area loads: for a constant load p = (px, py) on a rectangle the area
// integrals of U_ij p_j and D_a,jk p_a equal the sums over its four sides of
// the line integrals of
//   F_U,i  = r (2 ln r + 1) / (8 pi mu t) [(p.r^) n_i / (2 (1 - nu')) - dr/dn p_i],
//   F_D,jk = 1 / (8 pi t) {[(1 - 2nu')/2 L (n_j p_k + n_k p_j)
//             + nu' d_jk (L (p.n) + 2 dr/dn (p.r^)) - (p.r^)(n_j r,k + n_k r,j)]
//             / (1 - nu') + 2 dr/dn (p_j r,k + p_k r,j)},  L = 2 ln r + 1,
// each side with its own outward normal (p.r^ = px r,1 + py r,2).
//
// Nothing guards r = 0: the kernels are singular at the source.
//
// Gauss-Legendre rules on a side of length L: the 4- and 8-point rules mapped
// from [-1, 1] to [0, 1] (xi = (1 + x)/2, w = W/2), points in increasing order
// of xi, multiplied by L; exact for polynomials of degree 7 and 15. They are
// symmetric: xi_(n+1-q) = 1 - xi_q.

#include <cstdint>

double BerechneAbstand(double x1, double y1, double x2, double y2);
double BerechneRichtungX(double x1, double y1, double x2, double y2);
double BerechneRichtungY(double x1, double y1, double x2, double y2);

// Outward normal of side s (1..4); another side gives the message
// "Kante muß zwischen 1 und 4 liegen!" and 0.
int BerechneNormaleX(int s);
int BerechneNormaleY(int s);

double BerechneGrundloesungU(int i, int j, double x0, double y0, double x, double y);
double BerechneGrundloesungT(int i, int j, double x0, double y0, double x, double y, int s);
double BerechneGrundloesungD(int a, int j, int k, double x0, double y0, double x, double y);
double BerechneGrundloesungS(int a, int j, int k, double x0, double y0, double x, double y, int s);
double BerechneFlaechenlastintegrandU(int i, double x0, double y0, double x, double y, int s, double px,
                                     double py);
double BerechneFlaechenlastintegrandD(int j, int k, double x0, double y0, double x, double y, int s,
                                     double px, double py);

// xi_q L and w_q L of point q; a point outside the rule gives the message
// "Gausspunkt muß zwischen 1 und 4 liegen!" (or "... 1 und 8 ...") and 0.
double BerechneGausspunkt4(int q, double L);
double BerechneGaussgewicht4(int q, double L);
double BerechneGausspunkt8(int q, double L);
double BerechneGaussgewicht8(int q, double L);

// The kernels of a point-value goal by its code Groesse: 0 sxx, 1 syy, 2 sxy
// (stress goals, displacements D_a,jk and line forces S_a,jk with (j, k) =
// (1, 1), (2, 2), (1, 2)), 3 ux, 4 uy (displacement goals, U_ia and T_ia with
// i = 1, 2). Any other code selects no kernel.
struct SGrundloesungsziel {
    bool gueltig = false;
    bool spannung = false;
    int i = 0;        // displacement goal
    int j = 0, k = 0; // stress goal
};
SGrundloesungsziel GrundloesungszielAus(std::int32_t groesse);
// Component a (1 x, 2 y) of the influence function's singular part at the
// field point; 0 for no kernel.
double Verschiebungskern(const SGrundloesungsziel& z, int a, double x0, double y0, double x, double y);
// Component a of its line force on side s.
double Linienkraftkern(const SGrundloesungsziel& z, int a, double x0, double y0, double x, double y,
                       int s);
// The boundary integrand of a constant area load (px, py) on side s.
double Flaechenlastintegrand(const SGrundloesungsziel& z, double x0, double y0, double x, double y, int s,
                             double px, double py);
