#pragma once
// Geometrically nonlinear analysis of one load case in N equal load steps by
// the full Newton-Raphson method (total Lagrangian), and the linearised solve
// of the dual problem about a converged state.
//
// Load step k (1..N) seeks the state u with R(u) = lambda P, lambda = k / N,
// R the internal forces (Tangentensystem.h), P the loads, and the supported
// degrees of freedom at k / N times their prescribed values:
//   predictor, in step 1 only: from u = 0, K_T(0) du = lambda P with the
//     prescribed values lambda u_bar imposed; u := du (the linear solution);
//   the step's prescribed increment: u += u_bar / N (hanging nodes follow);
//   corrections i: K_T(u) du = lambda P - R(u), u += du,
//     r_i = ||R(u) - lambda P|| over the free degrees of freedom,
// until r_i <= Konvergenztoleranz (absolute: the stricter test whenever the
// loads exceed 1 kN) or the iteration limit is reached. Near the solution the
// residual falls quadratically, r_(i+1) ~ c r_i^2.
//
// Every iteration is one row of the log (Protokoll.h). Rows are numbered from
// 0 in each step; in step 1 row 0 is the unloaded state and row 1 the
// predictor, so its corrections start at 2; row 0's residual is the table's
// reference r0.
//
// The state is verformung of g_Knotenergebnis; it outlives the calls: step
// k + 1 starts from step k. The work vectors du, InnereKraefte and
// AeussereLasten live for one call.

#include <cstdint>
#include <string>

class CFortschritt;
class CNlProtokoll;

// Results of a load step's iteration.
constexpr std::int16_t LastschrittKonvergiert = 0;
// The iteration limit was reached, or the residual is not a finite number.
constexpr std::int16_t LastschrittNichtKonvergiert = 1;
// A tangent system could not be solved; its message has been shown.
constexpr std::int16_t LastschrittFehlgeschlagen = 2;

// One load step k as above. While NeuesNetz is set (equilibrium on a mesh
// just refined within the step) the state is kept as it is: no predictor, no
// prescribed increment. protokoll may be null. Stops at the first failed
// tangent solve. Sets NichtKonvergiert unless the step converged. Settings
// a run cannot use (Nichtlineareinstellungen.h) give their message and
// LastschrittFehlgeschlagen.
std::int16_t IteriereLastschritt(CFortschritt* fortschritt, CNlProtokoll* protokoll, int k);

// The dual problem of an adaptive nonlinear run: with DualesProblem set and
// the dual load case in the tables, one tangent solve at the state in
// g_Knotenergebnis with the dual loads as right-hand side and homogeneous
// supports; the solution replaces the state. 1 when solved; 0 after the
// solve's message, the state untouched.
std::int16_t LoeseDualLinearisiert(CFortschritt* fortschritt);

// The plain nonlinear run of the model, load case and hanging nodes in the
// tables: settings and material checked, the log OUTPUTNONLINEAR.txt written
// into the position directory, load steps 1..N from the undeformed state.
// Returns 0 when every step converged (the state of the last step is in
// g_Knotenergebnis, with the reactions, spring forces and load sums of its
// last solve), 1 when the run was refused, did not converge (message box
// "Die Berechnung wurde abgebrochen, da die Lösung nicht konvergiert! ...")
// or stopped at a failed solve (that solve's message only).
std::int16_t BerechneNichtlinear(CFortschritt* fortschritt, const std::string& verzeichnis);

// The message box of a run whose load step did not converge.
void MeldeNichtKonvergiert();
