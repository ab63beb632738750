#pragma once
// The adaptive linear run: the load case is computed on a mesh refined level
// by level. The controller of the adaptive refinement reads the start mesh;
// then each level's model files are solved by the linear run, and the
// controller's step reads the results, estimates the error, marks, refines
// and writes the next level's model files, until the last level allowed by
// the settings is estimated or a step refines nothing. The run ends with the
// marker files ADAPTIONSPARAMETER and ASTUFEN; the position's model files
// then hold the last level's mesh.
//
// A failed model read, solve, result read or file write stops the run at
// once with "Die Berechnung wurde abgebrochen!": nothing is estimated from
// results of another level or an earlier run. The reports written so far
// stay; the marker files are written only when the model files already hold
// a mesh refined by the run.
//
// Goal-oriented estimate ("mit Fehlerschätzung"): the goal is read once from
// EINFLUSSPARAMETER of the run's directory; a missing definition, a goal
// point or cut end outside the plate, a cut that cannot be followed, and with
// "mit Grundlösungen" a point on the outline or at a supported node, are
// refused before anything is written. Each level then solves the dual
// problem first (the load-case swap of Lastfalltausch.h; with "mit
// Grundlösungen" also the goal value by reciprocal work), estimates it,
// puts the user's load case back and solves the primal problem. On the last
// permitted level with "Zeige Lösung" the primal solve is left out: the
// level's results are the dual solution, its estimate that of the dual
// problem, its ASTUFEN record zero; the load-case files hold the user's load
// case all the same. A failure in the dual branch stops the run with the
// user's load case back in its files.
//
// Influence function ("Einflussfunktion"): the goal read the same way; the
// load case of the start mesh is computed, and every refined level gets the
// goal's dual load as its node loads.

#include "Rechenlauf.h"

// The settings of the run are the globals of Adaptionseinstellungen.h.
// AktuelleStufe is the level being computed, 0 again after the run.
bool RechneLinearAdaptiv(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                         CFortschritt* fortschritt);
