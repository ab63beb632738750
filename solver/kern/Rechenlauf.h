#pragma once
// The runs the start button of the computation dialog starts. The window
// layer only supplies the status lines, the progress bar and the options.

#include "Plattform.h"

#include <cstdint>
#include <string>

struct SBerechnungsoptionen {
    std::string verzeichnis;  // position directory (ending in "/") as the dialog holds it
    std::int16_t lastfall = 1;
    int elementart = 1;       // 1 "Konform (empfohlen)", 2 "Nichtkonform"
    bool hAdaption = false;   // "h-Adaption"
    bool nichtlinear = false; // "Geometrisch nichtlinear"
};

// Everything the start button does between disabling and enabling it: the
// status texts, the refinement marker test, the chosen run, the beep and the
// elapsed time in the right status line.
void StarteBerechnung(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                      CFortschritt* fortschritt);

// One linear analysis of the load case with its evaluation; failures show in
// the status line ("Die Berechnung wurde abgebrochen!").
void RechneLinear(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                  CFortschritt* fortschritt);

// Stresses, finite-element load case, report and result files of a solved
// load case. Returns false when a result could not be written.
bool WerteAus(const std::string& verzeichnis, std::int16_t lastfall, CStatusanzeige& status);

// Text of the right status line after a run of the given duration: below
// half a second "less than 1 second", otherwise the rounded seconds (0.5
// rounds down).
std::string Laufzeittext(double sekunden);
