#pragma once
// Run-wide state of the solver: what the command line named, the position
// directory, and the flags the computation dialog sets.

#include "Eingabehilfen.h"

#include <string>

extern Kommandozeilenfelder g_Kommandozeilenfelder;
extern std::string g_Position;   // name of the position (the point removed by the dialog)
extern std::string g_Datenpfad;  // data path, ending in "/"
extern std::string g_Positionsverzeichnis;  // data path + "ZOZEVAV" + position + "/"

// Number of the adaptation level being computed; 0 outside an adaptive run.
extern int AktuelleStufe;
// 1 once a run has found the refinement marker ASTUFEN.
extern int g_NetzVerfeinert;
// Set while "Geometrisch nichtlinear" is checked.
extern unsigned char GeometrischNichtlinear;

// Longest position directory the programs accept (the field of the
// computation dialog holds at most 120 characters).
constexpr std::size_t MaxPositionsverzeichnis = 120;

// Puts the run state back to its start values.
void LaufzustandZuruecksetzen();
