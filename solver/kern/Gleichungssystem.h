#pragma once
// The steps of one system solve on the global tables that the linear
// analysis and the tangent solve of the nonlinear analysis share: the sparse
// pattern and assembly of the element matrices esm, the load vector, the
// hanging-node transformation K := T^T K T, F := T^T F, the reduction to the
// free (unsupported) degrees of freedom with the spring stiffnesses on the
// diagonal and the prescribed values moved to the right-hand side
// (F_r -= K[:, d] w_d), the solution with the profile solver (leaving out the
// hanging degrees of freedom and filling them with the mean of their side's
// end nodes afterwards), the support reactions R = K U - F with the spring
// forces added, and the load sums 0 and 1. When the factorisation stops, its
// message names the node and direction of the equation it stopped at and
// the elements whose stiffness that equation holds (Zerlegungsort).
//
// Degree of freedom 2i-1 is x and 2i is y of node i; all vectors are 1-based
// with 2n + 1 entries.

#include "Profilloeser.h"

#include <cstdint>
#include <string>
#include <vector>

class CFortschritt;

// Pattern of the system matrix over 2n degrees of freedom: every degree of
// freedom couples with both of every node it shares an element with.
CDuenneMatrix BildeSteifigkeitsmuster();
// Adds esm[1..8][1..8] of every element at its degrees of freedom; K has
// the pattern BildeSteifigkeitsmuster gives.
void MontiereElementmatrizen(CDuenneMatrix& K);

// F[1..2n] = node loads plus the equivalent nodal forces of the element loads
// (which are written into knotenkraft of every element load record).
void BildeLastvektor(double* F);

// With hanging nodes: K := T^T K T and F := T^T F. False after a message when
// the constraints cannot be formed.
bool WendeZwangsbedingungenAn(CDuenneMatrix& K, double* F);

// Supports and the free degrees of freedom f_1 < ... < f_p.
struct SFreiheitsgrade {
    std::vector<int> rb;              // [d] support flag of degree of freedom d
    std::vector<std::int32_t> frei;   // [1..p] free degrees of freedom, [0] = 0
    std::vector<int> pos;             // [d] position in the reduced system, 0 = supported
    int Anzahl() const { return static_cast<int>(frei.size()) - 1; }
};
SFreiheitsgrade BildeFreiheitsgrade();

// Spring stiffness per degree of freedom. A spring in a supported direction:
// the message "Federauflager dürfen nicht gelagert werden!" and false.
bool LeseFedern(const SFreiheitsgrade& fhg, std::vector<double>& feder);

// Prescribed values faktor * verformung of the load case per degree of
// freedom. A nonzero value in an unsupported direction: the message
// "Knoten mit eingeprägten Lagerverschiebungen müssen gelagert werden!" and false.
bool LeseVorgaben(const SFreiheitsgrade& fhg, double faktor, std::vector<double>& w);

// Reduced system over the free degrees of freedom: K and F restricted, the
// springs added to the diagonal, minus the coupling columns of the
// prescribed values w on the right.
void BildeReduziertesSystem(const CDuenneMatrix& K, const double* F, const SFreiheitsgrade& fhg,
                            const std::vector<double>& feder, const std::vector<double>& w,
                            CDuenneMatrix& Kr, std::vector<double>& Fr);

// Solves the reduced system for ur[1..p]. With hanging nodes their positions
// are left out of the solve and filled afterwards with the mean of their
// side's end nodes, where an end node that is supported contributes its
// value in w. 0 after the solver's message, which goes on with the
// Zerlegungsort of the degree of freedom whose equation it stopped at.
std::int16_t LoeseReduziertesSystem(const CDuenneMatrix& Kr, const std::vector<double>& Fr,
                                    const SFreiheitsgrade& fhg, const std::vector<double>& w,
                                    std::vector<double>& ur, CFortschritt* fortschritt);

// Where a factorisation stopped, in the lines that follow "Stiffness matrix
// is not positiv definit!": the node and direction of degree of freedom d,
// numbered as the model files in the tables number the nodes, e.g.
//   Die Zerlegung bricht an der Gleichung von Knoten 17 in Richtung y ab.
//   Am Knoten 17 liegen Element 5, Element 6.
// and for every hanging node whose side ends at that node the elements at
// the hanging node that are not at the node itself, since the constraint
// adds their stiffness to its equation:
//   Über den hängenden Knoten 23 wirken auf diese Gleichung auch Element 9, Element 10.
std::string Zerlegungsort(int d);

// U[1..2n]: ur at the free degrees of freedom, w at the supported ones.
std::vector<double> VollerVektor(const std::vector<double>& ur, const SFreiheitsgrade& fhg,
                                 const std::vector<double>& w);

// lagerkraft of every node: at supported degrees of freedom (K U - F), 0 at
// free ones; plus the spring force -c * federweg[d], which is also written
// into the spring record (+0 in supported directions and without a spring).
void SchreibeReaktionen(const CDuenneMatrix& K, const double* F, const std::vector<double>& U,
                        const SFreiheitsgrade& fhg, const std::vector<double>& feder,
                        const std::vector<double>& federweg);

// Load sums: vector 0 the applied loads of the load case (area loads times
// element area, edge loads times side length, node loads), vector 1 the sum
// of lagerkraft.
void BildeLastsummen();
