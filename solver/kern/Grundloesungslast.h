#pragma once
// The load case of the finite-element correction of an influence function
// built from fundamental solutions, and the boundary tractions of the dual
// problem.
//
// For a point-value goal with "mit Grundlösungen" the influence function is
// the fundamental solution of the infinite plate with its source at the goal
// point (Grundloesungen.h) plus a finite-element correction that restores the
// boundary conditions of the real plate: at every supported degree of freedom
// the correction is prescribed minus the fundamental displacement there, and
// along the free outline it carries minus the fundamental solution's line
// force. The line force tau of an outer edge from A to B (length L, its side s
// of its element, whose outward normal is the plate's) becomes the consistent
// node forces of the 8-point Gauss rule,
//   F_A = sum_q w_q L tau(xi_q) (1 - xi_q),   F_B = sum_q w_q L tau(xi_q) xi_q,
// (1 - xi_q taken as the abscissa xi_(9-q) of the mirrored point). A
// component of an edge whose two end nodes are both held in that direction
// gets no line force.
//
// Files written into the directory given (the run's position directory):
//   KNOTEN2LF<n>  the node loads and prescribed displacements of the dual
//                 load case (all other node loads and displacements zero);
//   RECLAST       per node Fx, Fy, ux, uy of it (32 bytes each);
//   RANDKRAEFTE   per outer edge, in the order of the outer-edge table, the
//                 line forces tx and ty at the start and end node (32 bytes).
// The three are written together or not at all.
//
// The outer-edge table is rebuilt from the mesh in the tables (with the
// hanging nodes of g_IrrKno) before it is used, so that it never describes
// another mesh.

#include "BinaerIO.h"

#include <cstdint>
#include <string>

// One record of RANDKRAEFTE: tx and ty at the start node ([1]) and at the end
// node ([2]) of an outer edge; in the file tx[1], tx[2], ty[1], ty[2].
struct Randkraftsatz {
    double tx[3] = {};
    double ty[3] = {};
    static constexpr std::size_t Groesse = 32;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.tx[1]);
        f(r.tx[2]);
        f(r.ty[1]);
        f(r.ty[2]);
    }
};

// Builds the dual load case of the goal component groesse (0 sxx, 1 syy,
// 2 sxy, 3 ux, 4 uy; another code gives a load case of zeros) at (x0, y0) into
// g_Knotenlast and writes the three files (the node-load file of load case
// lastfall). False after a message when a value
// is not a finite number (the goal point on the outline or at a supported
// node), the edge tables overflowed, or the files could not be written;
// nothing is written then.
bool SchreibeGrundloesungslast(const std::string& verzeichnis, std::int32_t groesse, double x0, double y0,
                               std::int16_t lastfall = 1);

// Writes RANDKRAEFTE alone; no other table than the edge tables changes. False
// after a message as above.
bool SchreibeRandkraefte(const std::string& verzeichnis, std::int32_t groesse, double x0, double y0);

// Node loads and prescribed displacements of every node 0, written as the
// node-load file of load case 1; false after a message when it cannot be
// written.
bool LoescheKnotenlasten(const std::string& verzeichnis);

// The node-load file of load case 1 and RECLAST from g_Knotenlast; false after
// a message when they cannot be written.
bool SchreibeReclast(const std::string& verzeichnis);

// Empties the inner and outer edge tables.
void LoescheKantenlisten();

// True when the kernels are singular at a node or along an outer edge of the
// mesh in the tables: the point lies on the outline, or at a supported node.
// Builds the edge tables of that mesh.
bool GrundloesungSingulaer(double x0, double y0);

// Removes RANDKRAEFTE and RECLAST of the directory: a run that does not write
// them must not leave those of another mesh or goal behind.
void EntferneDualeRanddateien(const std::string& verzeichnis);
