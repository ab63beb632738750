#pragma once
// Goal value of a point-value goal by reciprocal work, with the influence
// function built from fundamental solutions.
//
// The dual solution of a point value with "mit Grundlösungen" is g = h + K:
// the finite-element correction h (the dual run's node displacements) plus
// the fundamental solution K of the infinite plate with its source at the goal
// point (Grundloesungen.h; U_i. for a displacement, D_.,jk for a stress). By
// the reciprocal theorem the goal value of the primal problem is the work of
// the primal loads on g:
//   J = sum_n P_n . g_n                                   (node loads)
//     + sum_e sum_s [sum_q w_q L_s t_s . K(xi_q)            (edge loads)
//                    + L_s / 2 t_s . (h_A + h_B)]
//     + sum_e [sum_s sum_q w_q L_s F(xi_q, s, p_e)         (area loads)
//              + a b / 4 p_e . (h_1 + h_2 + h_3 + h_4)],
// the fundamental parts with the 4-point rule along each side (the area
// integral of K p turned into the sides' integrals of the boundary integrand
// F), the finite-element parts exactly (bilinear h, constant loads). At the
// node at the goal point g is 0: a node force there does no work. Prescribed
// displacements and springs of the primal problem do not enter. Elements and
// sides without load are skipped (the kernel is singular at the goal point).
//
// The primal loads are those of the copies of the user's load case that the
// dual set-up made (ORG_KNOTEN2LF<n>, ORG_ELEMENTE2LF<n>, Lastfalltausch.h);
// the mesh is that of the tables, which hold the dual run.

#include <cstdint>
#include <string>

// The goal value of the last evaluation; 0 at program start.
extern double g_ZielwertGrundloesung;

// J of the goal component groesse (0 sxx, 1 syy, 2 sxy, 3 ux, 4 uy) at
// (x0, y0) for the dual results of load case lastfall in the directory. False
// after a message (g_ZielwertGrundloesung unchanged) when the dual results or
// the copies of the user's load case are missing or short, or J is not a
// finite number.
bool BerechneZielwert(const std::string& verzeichnis, std::int16_t lastfall, std::int32_t groesse, double x0,
                      double y0);

// The node results (Knoten3LF<n>) of nodes 1..g_Info.AnzKnoten into
// g_Knotenergebnis; false when the file is missing or short (nothing read).
bool LeseKnotenergebnisse(const std::string& verzeichnis, std::int16_t lastfall);

// Node loads, prescribed displacements, area and edge loads of every element's
// nodes and of every element 0, and the load-case files of load case lastfall
// written (SchreibeLastdateien).
bool SetzeLastfallNull(const std::string& verzeichnis, std::int16_t lastfall);
// KNOTEN2LF<n> and ELEMENTE2LF<n> from the tables; false after a message when
// they could not be written (then neither is).
bool SchreibeLastdateien(const std::string& verzeichnis, std::int16_t lastfall);
