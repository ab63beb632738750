#pragma once
// The geometrically nonlinear runs of a load case, "Geometrisch nichtlinear"
// without and with "h-Adaption".
//
// The plain run reads the model, the load case and the hanging nodes, follows
// the load in AnzLastschritte equal steps by Newton-Raphson iteration
// (NewtonRaphson.h) and evaluates the state of the last step like a linear
// run: stresses, finite-element load case, report and result files, now of
// the deformed state. The log OUTPUTNONLINEAR.txt records every iteration.
//
// The adaptive run refines the mesh between and within the load steps with
// the controller of the adaptive run (Adaptionssteuerung.h). With S load
// steps and at most A adaptation levels per step the run has M = S A + 1
// levels, L = A of them per step. Each load step s begins with the
// equilibrium iteration at load factor s / S on the first level it reaches;
// each adaptive step estimates the level's state, and when it refines, the
// state is carried over to the new mesh (interpolated at new nodes) and
// brought into equilibrium there at the same load factor. After S steps a
// last level is estimated without refinement. Once the controller refines no
// further, the remaining load steps are computed on the last mesh without
// adaptive steps. The run ends with the marker files of the adaptive run.
//
// Goal-oriented estimate ("mit Fehlerschätzung"): the goal is read and
// checked on the start mesh before anything is written, as in the adaptive
// linear run (Zielpruefung.h); "mit Grundlösungen" is refused. Every level,
// once its state is in equilibrium and evaluated, solves the dual problem
// before its adaptive step: the primal displacements are kept aside, the
// user's load case is swapped for the goal's dual load case, built with the
// stress derivatives at the state (DualesProblem set), which is solved with
// the tangent of the state (homogeneous supports), evaluated and estimated;
// then the user's load case, the primal state and the primal results (with
// the spring forces and load sums of the primal solve) come back. "Zeige
// Lösung" belongs to the linear run only. Any failure of the dual step stops
// the run with "Die Berechnung wurde abgebrochen!", the user's load case in
// its files. A goal value of 0 ends the refinement at its level (one message);
// the remaining load steps are computed on that mesh. The influence function
// ("Einflussfunktion") belongs to the linear run: a nonlinear run with it
// refuses to start.
//
// Both runs enter the formulas of the deformed state into the evaluation and
// set GeometrischNichtlinear, so that no caller evaluates a nonlinear state
// with the linear formulas. Settings a run cannot use (a count below 1, a
// negative tolerance) or plane strain with nu >= 0.5 refuse the start. A
// failed model read, a failed solve or a step that does not converge stops
// the run with "Die Berechnung wurde abgebrochen!" (the adaptive run:
// "Berechnung wurde abgebrochen." when a step did not converge or could not
// be solved); no result of an unconverged state is written.

#include "Rechenlauf.h"

// The plain nonlinear run. True when it ended with "Berechnung wurde
// erfolgreich beendet.".
bool RechneNichtlinear(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                       CFortschritt* fortschritt);

// The adaptive nonlinear run, with the settings of Adaptionseinstellungen.h
// and the nonlinear settings. AktuelleStufe is the level being computed, 0
// again after the run. True when it ended with "Berechnung wurde erfolgreich
// beendet.".
bool RechneNichtlinearAdaptiv(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                              CFortschritt* fortschritt);

// The refusal of a nonlinear run asked for the influence function.
extern const char* const k_EinflussfunktionNichtlinear;
