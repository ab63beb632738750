#pragma once
// Settings of the adaptive run and of its goal-oriented estimate. They are
// globals with fixed start values, edited by the settings dialogs of the
// computation dialog and kept for the life of the process, across runs; the
// run drivers read them at the start of each run.

// Allowed relative energy error in percent (0..100).
extern double g_ZulRelEnergiefehler;
// Largest number of adaptation levels after the start mesh (per load step in
// a nonlinear run); the run computes at most this number + 1 levels.
extern double g_MaxAdaptionsstufen;
// Refinement bound in percent (0..100): the share of the elements above the
// allowed error that one step refines.
extern double g_Verfeinerungsschranke;
// Estimator: 0 "Babuska - Rheinbold - Miller", 1 "Johnson - Hansbo",
// 2 "Kelly et al.", 3 "Zienkiewicz - Zhu"; truncated where an integer is needed.
extern double g_AdaptionsArt;
// Marking criterion: 0 "Zienkiewicz - Zhu (xsi)", 1 "Babuska (eta_neu)".
extern double g_Verfeinerungskriterium;
// "Einflussfunktion": the run computes the influence function of the goal
// quantity defined in EINFLUSSPARAMETER.
extern int g_Einflussfunktion;
// "mit Fehlerschätzung": every level solves the dual problem first.
extern unsigned char g_MitFehlerschaetzung;

// The goal definition of the goal-oriented estimate and its two options.
#include "Zieleinstellungen.h"

// Puts every setting back to its start value, the goal settings included
// (tests).
void AdaptionseinstellungenZuruecksetzen();

// Number of levels of an adaptive run, (int)(g_MaxAdaptionsstufen + 1),
// held within 1..MaxAnzStufen so that no setting overflows the conversion.
int MaxAstufeAusEinstellungen(double maxAdaptionsstufen);
// Every level adds at least one node, and a run holds at most 3000.
constexpr int MaxAnzStufen = 3000;
