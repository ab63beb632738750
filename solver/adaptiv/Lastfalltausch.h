#pragma once
// The load-case swap of the dual problem of a goal-oriented estimate.
//
// The solver computes the load case whose files lie in the position
// directory. For the dual problem of a level the user's load case is saved
// under ORG_ names, the dual load case is written in its place and computed,
// and the user's load case is written back:
//   ORG_KNOTEN2LF<n>   the node-load records of nodes 1..count (72 bytes each)
//   ORG_ELEMENTE2LF<n> the element-load records of elements 1..count (216)
//   ORG_Gleichlast     a copy of Gleichlast, empty when there was none
// The records saved are those of the tables as the last model read left them.
// The copies are written together and read back before anything is zeroed;
// when they cannot be, the user's load case stays as it was and the swap
// stops. A Gleichlast that did not exist is never created (the load editor
// reads one that exists as a uniform load). The dual load case has no
// prescribed displacements, and loads only where the goal puts them. The
// ORG_ files stay after the restore and are overwritten by the next swap.
//
// All files are those of the directory given (the run's position directory)
// and of load case n. The node objects of the adaptive run (node j is
// kno[j-1]) carry the node loads of the levels: they are zeroed with the load
// case and get the user's node loads back with it.

#include "Adaptionsstufe.h"
#include "Elementbaum.h"

#include <cstdint>
#include <string>

struct SLastfalltausch {
    std::string Pfad;
    std::int16_t Lastfall = 1;
    Knoten* Kno = nullptr;
};

// The three copies from the tables and Gleichlast; false after a message when
// they could not be written and read back whole.
bool SichereLastfall(const SLastfalltausch& t);
// Node loads, prescribed displacements, area and edge loads 0 in the tables,
// the node objects' node loads 0, and the load-case files written so (a
// Gleichlast of zeros only where one exists); false after a message when the
// files could not be written (then none is).
bool NulleLastfall(const SLastfalltausch& t);
// KNOTEN2LF<n> from the node objects 1..g_Info.AnzKnoten: the node loads the
// goal quantity put there, no prescribed displacement. False after a message.
bool SchreibeDualeKnotenlast(const SLastfalltausch& t);
// The copies back into the tables and the load-case files (Gleichlast as it
// was, or none), and the node loads into the node objects. False after a
// message when a copy is missing or short, or a file could not be written;
// then no load-case file is changed.
bool StelleSicherungWiederHer(const SLastfalltausch& t);

// The dual problem in place of the user's load case: DualerLauf and
// Zielorientiert set, the copies, the load case zeroed, the model read, the
// dual load of g_Zielgroesse (or from the fundamental solutions, after the
// level's hanging nodes are read) written, and the model read again. False
// after a message when a step failed: the user's load case is then back in
// its files (or, when the copies could not be made, was never touched) and
// DualerLauf is clear.
bool StelleDualesProblemAuf(const SLastfalltausch& t);
// Forgets the counts of the load case saved last (the start of a run).
void LastfalltauschZuruecksetzen();
// The user's load case back in its files and tables (StelleSicherungWiederHer,
// the model read); DualerLauf cleared unless dualBleibt. False after a message.
bool StelleBenutzerlastfallWiederHer(const SLastfalltausch& t, bool dualBleibt = false);
// The level reads and estimates the dual results (the indicators go to
// DualeIndikatoren), then the user's load case comes back. False when the
// results could not be read or their estimate is not finite (after the
// message; the load case is back all the same) or the restore failed.
bool StelleLastfallWiederHer(const SLastfalltausch& t, Adaptionsstufe& stufe);

// The model of the directory and load case read, and the displacements of the
// node objects 1..g_Info.AnzKnoten carried into the node results (the start of
// the iteration on a refined mesh). False when the model could not be read.
bool LeseModellNeu(const SLastfalltausch& t);
