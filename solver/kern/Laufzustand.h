#pragma once
// Run-wide state of the solver: what the command line named, the position
// directory, and the flags the computation dialog sets.

#include "Eingabehilfen.h"
#include "Namenspruefung.h"

#include <string>
#include <vector>

extern Kommandozeilenfelder g_Kommandozeilenfelder;
extern std::string g_Position;   // name of the position (the point removed by the dialog)
extern std::string g_Datenpfad;  // data path, ending in "/"
extern std::string g_Positionsverzeichnis;  // data path + "ZOZEVAV" + position + "/"

// Number of the adaptation level being computed; 0 outside an adaptive run.
extern int AktuelleStufe;
// 1 once a run has found the refinement marker ASTUFEN.
extern int g_NetzVerfeinert;
// The directory in which the refinement marker was found last; a run in
// another directory clears g_NetzVerfeinert.
extern std::string g_VerfeinertesVerzeichnis;
// Set while "Geometrisch nichtlinear" is checked.
extern unsigned char GeometrischNichtlinear;

// Settings of a nonlinear run: number of equal load steps, iteration limit
// per load step, bound on the residual norm, material law (0 plane stress,
// 1 plane strain, St. Venant-Kirchhoff). Process-wide, not stored in a file.
extern int AnzLastschritte;
extern int MaxIterationen;
extern double Konvergenztoleranz;
extern int Materialgesetz;

// Flags of the adaptive nonlinear run: the dual (influence-function) problem
// is being solved; equilibrium is re-established on a refined mesh; the last
// load step ended at the iteration limit.
extern unsigned char DualesProblem;
extern unsigned char NeuesNetz;
extern unsigned char NichtKonvergiert;
// Copy of the primal displacements while the dual problem is solved: 2n + 1
// entries, 2k-1 = u and 2k = v of node k; empty otherwise.
extern std::vector<double> PrimaleVerschiebungen;

// Work vectors of a Newton-Raphson computation, 2n + 1 entries each (entry 0
// unused), held by the routine that runs the computation and empty outside
// it: the last displacement increment, the internal forces of the current
// state and the external loads at load factor 1.
extern std::vector<double> du;
extern std::vector<double> InnereKraefte;
extern std::vector<double> AeussereLasten;

// Clears the flags and vectors of a nonlinear run; the settings stay (they
// are set by the settings dialog before a run). Part of the reset at the
// start of every run.
void NichtlinearenLaufzustandZuruecksetzen();

// Run-wide state of the error estimation. It holds for one run only:
// RechenlaufzustandZuruecksetzen() puts it back to its start values at the
// start of every run, so that nothing of one run reaches the next.
//
// The goal-oriented estimate is on; set by the first dual set-up of a run.
extern unsigned char Zielorientiert;
// The current solution and estimate are those of the dual problem.
extern unsigned char DualerLauf;
// 1 when the linear solve of this run found RECOVERY on level 0.
extern int MitRecovery;
// 1 when the current estimate of a level has read RANDKRAEFTE; set anew by
// every estimate.
extern int RandkraefteGelesen;
// Factor on the element area and edge loads in the estimators (1.0, or the
// load-step fraction of an adaptive nonlinear run).
extern double Lastfaktor;
// 0-based index in the level of the element being estimated.
extern int AktuellesElement;
// Per element index (0..element count) the indicator of the dual problem;
// set up with 1.0 for every level by the run driver, empty otherwise.
extern std::vector<double> DualeIndikatoren;
// The goal value of the current solution.
extern double Zielwert;

// Puts the run-wide state of a computation back to its start values (the
// estimation state above and the flags and vectors of the nonlinear run);
// the run drivers call it at the start of every run.
void RechenlaufzustandZuruecksetzen();

// Puts the run state back to its start values, the nonlinear settings
// included.
void LaufzustandZuruecksetzen();

// What a reset of a library of the solver brings back.
enum class Ruecksetzung {
    // All that a run computes, reads or leaves behind; the settings, what the
    // command line and the dialog named, the refinement marker and the
    // nonlinear formulas stay. The start of every run.
    Lauf,
    // Everything the library holds, as at program load (tests).
    Alles,
};

// The one reset of the solver's computing core, the state of every library
// file in one place: the tables, the hanging nodes, RECOVERY, the point
// values, the level number, the profile solver's kept order and the run state
// above (estimation, nonlinear flags and vectors). With Alles also the settings, the position and paths of
// the command line and the dialog, the refinement marker and its directory,
// and the nonlinear formulas (a program enters them again at start-up).
void SolverkernZuruecksetzen(Ruecksetzung art);
