#pragma once
// Settings of the goal-oriented estimate, kept for the life of the process and
// set by the goal dialog: the goal kind (0 point value, 1 integral along a
// cut), the component of a point value (0 sxx, 1 syy, 2 sxy, 3 ux, 4 uy), the
// point, "mit Grundlösungen" (the dual load of a point value from the
// fundamental solutions of the infinite plate) and "Zeige Lösung" (the last
// level of an adaptive run keeps the dual solution as its result).
//
// A run does not take its goal from these globals: it reads the definition
// from EINFLUSSPARAMETER of its own directory once at its start
// (g_Zielgroesse), and "mit Grundlösungen" holds only for a point value.

extern int g_Zielart;
extern int g_Groesse;
extern double g_Zielx;
extern double g_Ziely;
extern int MitGrundloesungen;
extern int g_ZeigeLoesung;

// Every goal setting back to its start value 0 (tests).
void ZieleinstellungenZuruecksetzen();

// The running goal-oriented estimate builds its dual load from fundamental
// solutions: "mit Grundlösungen" is on and the goal read at the run's start is
// a point value.
bool ZielMitGrundloesungen();
