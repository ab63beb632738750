#pragma once
// The goal value of the current solution for a goal-oriented estimate.
//
// The goal-oriented estimate measures the error relative to the goal value
// J(u) of the primal solution: for a point value with "mit Grundlösungen" the
// value by reciprocal work (ZielwertGrundloesung.h); for an integral along a
// cut 1.0; for a point value otherwise the solution at the goal point: at a
// node of the mesh that node's averaged result, else the value in the element
// that carried the dual load (the one LiegtImNetz gives, Zielgroesse.h). The
// solution is read from the result files of load case 1 of the run's
// directory (g_Positionsverzeichnis) into the tables.
//
// The value is determined once per solution: the estimate of a level forgets
// it at its start (ZielwertVergessen), its first use determines it, and every
// element and the marking then use the same value. RelativerFehler gives the
// relative error of an element and of a level against that value, or, outside
// a goal-oriented primal estimate, against the level's energy.

// Brings Zielwert (Laufzustand.h) up to date for the current solution; a goal
// point in no element leaves it as it is.
void BestimmeZielwert();
// The next BestimmeZielwert determines the value anew.
void ZielwertVergessen();

// The relative error of the squared error ee (an element's or the level's)
// against the level's sums of squared norms: in a goal-oriented primal
// estimate |ee / goal value| (0 for a goal value 0, the run ends at it),
// else ee / (uSumme + eeSumme) (0 when the level has neither solution nor
// error, as without load).
double RelativerFehler(double ee, double uSumme, double eeSumme);
