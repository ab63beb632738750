#pragma once
// Linear finite-element analysis of one load case on the global tables.

#include <cstdint>

class CFortschritt;

// Computes element matrices and loads, assembles, applies the hanging-node
// constraints, removes the supported degrees of freedom, adds the springs,
// moves prescribed displacements to the right-hand side and solves. Writes
// the displacements, support reactions (with the spring forces added),
// spring forces and load sums 0 and 1. Returns 1 on success, 0 after a
// message with none of these written. The steps are those of
// Gleichungssystem.h, which the tangent solve of the nonlinear analysis
// shares.
std::int16_t BerechneLinear(CFortschritt* fortschritt, int variante);

// Reads RECOVERY of the position directory on level 0 and rewrites it; sets
// MitRecovery (Laufzustand.h) when it was read. With it, writes the boundary
// tractions RANDKRAEFTE of the goal at the point of RECOVERY on level 0, and
// on later levels the load case of the fundamental solutions into the tables
// (Grundloesungslast.h). False after a message when those could not be
// formed or written.
bool BearbeiteRecovery();

// Point and goal quantity of the last RECOVERY read.
struct SRecovery {
    double x = 0.0;
    double y = 0.0;
    std::int32_t Groesse = 0;
    std::int32_t Status = 0;
};
extern SRecovery g_Recovery;

// Forgets a RECOVERY read by an earlier run (MitRecovery 0 and the point
// cleared), so that every run reads the file of its own position; the start
// of every run calls it.
void RecoveryZuruecksetzen();
