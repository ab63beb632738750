#pragma once
// The start of a computation: what the start button of the computation
// dialog does between disabling and enabling it. It chooses the run by the
// two options "h-Adaption" and "Geometrisch nichtlinear" and drives it over
// the libraries of the solver core and of the adaptive refinement.

#include "Rechenlauf.h"

// The status texts, the length of the directory, the start of the run
// (BeginneLauf), the refinement marker test, the chosen run, the beep and the
// elapsed time in the right status line. A mesh refined before (ASTUFEN in
// the directory) is not refined again: after the message the run ends as
// every refused run, with "Die Berechnung wurde abgebrochen!" and the
// elapsed time. Returns true when the run ended with
// "Berechnung wurde erfolgreich beendet.".
bool StarteBerechnung(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                      CFortschritt* fortschritt);
