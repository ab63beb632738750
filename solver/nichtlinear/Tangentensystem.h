#pragma once
// One linearised solve of the geometrically nonlinear analysis and the
// vectors and norms of the Newton-Raphson iteration around it.
//
// The tangent system K_T(u) du = lambda P - R(u) is assembled from the element
// tangents of the current state u (the displacements verformung of
// g_Knotenergebnis) into the sparse pattern of the linear solve, and reduced,
// constrained and solved by the same steps (Gleichungssystem.h). R(u) are the
// internal forces: the element forces plus c u of every spring, a spring
// being a linear support on the total displacement (stiffness c in the
// tangent, force -c u). P is the external load vector at load factor 1.
//
// The first solve of a run (flag 0, the predictor) imposes lambda times the
// prescribed displacements through the coupling columns; later solves
// (corrections) keep the supported degrees of freedom fixed. In both the
// increment at supported degrees of freedom is 0: the run adds the
// prescribed displacements to the state itself (AddiereVorgabeinkrement).
// A hanging node's increment is the mean of its side's end nodes, an end
// node that is supported contributing its imposed value of this solve
// (lambda times the prescribed value in the predictor, 0 in a correction).
//
// The work vectors du, InnereKraefte and AeussereLasten (Laufzustand.h) hold
// the increment, R(u) and P; a run allocates them (CNlArbeitsvektoren).

#include <cstdint>

class CFortschritt;

// Allocates du, InnereKraefte and AeussereLasten with 2n + 1 zeros for the
// model in the tables, and releases them at the end of its scope.
class CNlArbeitsvektoren {
public:
    CNlArbeitsvektoren();
    ~CNlArbeitsvektoren();
    CNlArbeitsvektoren(const CNlArbeitsvektoren&) = delete;
    CNlArbeitsvektoren& operator=(const CNlArbeitsvektoren&) = delete;
};

// AeussereLasten[1..2n] = node loads plus the equivalent nodal forces of the
// element loads of the load case in the tables (prescribed displacements are
// not loads).
void BerechneLastvektor();

// One tangent solve at load factor lambda (flag 0: predictor with the
// prescribed displacements, otherwise a correction). InnereKraefte must be 0
// on entry and holds R(u) of the current state afterwards, esm of every
// element its tangent. Right-hand side lambda P - R(u), or P alone while
// DualesProblem is set. On success writes du (0 at supported degrees of
// freedom), the reactions into lagerkraft (with the spring forces -c (u + du),
// or -c du for the dual problem, added), the spring forces, the load sums 0
// and 1, and returns 1. A spring in a supported direction, a prescribed value
// in a free direction (predictor only) and a singular system show their
// message and return 0 with du, reactions, spring forces and load sums as
// they were.
std::int16_t LoeseTangentensystem(CFortschritt* fortschritt, double lambda, int flag);

// Euclidean norm of R(u) - lambda P over the free degrees of freedom, the
// hanging nodes' components condensed onto their side's end nodes.
// InnereKraefte must be 0 on entry and holds R(u) afterwards. A mesh whose
// constraints cannot be formed gives NaN (not converged).
double BerechneResiduumNorm(double lambda);

// Norm of lambda P over the free degrees of freedom, condensed like the
// residual: the scale for a relative convergence test.
double BerechneLastnorm(double lambda);

// Euclidean norm of du[1..2n], supported degrees of freedom included.
double BerechneNormDu();

// Adds anteil times the prescribed displacements of the load case to the
// current state and puts every hanging node, in its free directions, at the
// mean of its side's end nodes: a hanging node that satisfied its constraint
// moves by the mean of their increments, and the state after the predictor
// (whose increment already holds the hanging nodes' share of the imposed
// values) is not moved twice.
void AddiereVorgabeinkrement(double anteil);
