#pragma once
// The one reset of the adaptive refinement library: all it holds between the
// calls of a run, in one place.

#include "Laufzustand.h"

// Lauf: the directory of the level read last, the allowable relative error
// of the levels, the goal quantity, the goal value determined for the current
// solution and that of the fundamental solutions; the settings of the
// refinement and of the goal stay. Alles: the settings too, as at program
// load. The run drivers call it with Lauf at the start of an adaptive run,
// after the solver core's reset (SolverkernZuruecksetzen).
void AdaptivZuruecksetzen(Ruecksetzung art);
