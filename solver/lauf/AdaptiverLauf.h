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

#include "Rechenlauf.h"

// The settings of the run are the globals of Adaptionseinstellungen.h.
// AktuelleStufe is the level being computed, 0 again after the run.
bool RechneLinearAdaptiv(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                         CFortschritt* fortschritt);
