#pragma once
// The geometrically nonlinear analysis as the rest of the solver sees it:
// the element formulas of the deformed state that the evaluation of a solved
// load case uses while GeometrischNichtlinear is set.
//
// The library keeps no state of its own: the settings, flags and work vectors
// of a nonlinear run and the table of formulas lie in the solver core
// (Laufzustand.h, NichtlineareFormeln.h), whose one reset,
// SolverkernZuruecksetzen, reaches them.

// Enters the stresses, residuals and line forces of the deformed state and of
// the dual problem into the evaluation (NichtlineareFormeln.h). The program
// calls it once at start-up; calling it again does no harm.
void MeldeNichtlineareFormelnAn();
