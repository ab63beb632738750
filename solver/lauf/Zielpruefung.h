#pragma once
// The check of a run's goal before anything is written, shared by the
// adaptive linear and the adaptive nonlinear run.
//
// The goal is read once from EINFLUSSPARAMETER of the run's directory into
// g_Zielgroesse. On the start mesh in the tables (with its hanging nodes) the
// goal's dual load is built into scratch node objects: the goal point must
// lie in an element of the plate, a cut must be followed from its start to its
// end element. With "mit Grundlösungen" on for a point value, the point may
// not lie on the outline or at a supported node, where the kernels of the
// infinite plate are singular; a geometrically nonlinear run refuses the
// option altogether, since its dual problem is linearised about the deformed
// state and the fundamental solutions are those of the undeformed linear
// plate. Each refusal is one message; the files stay as they were.

#include <string>

enum class Grundloesungsziel {
    Pruefen,    // "mit Grundlösungen" allowed where the kernels are finite
    Verweigern  // "mit Grundlösungen" refused (nonlinear run)
};

// True when the run may start with its goal; false after a message.
bool PruefeZiel(const std::string& verzeichnis, Grundloesungsziel grundloesungen = Grundloesungsziel::Pruefen);

// The message of a nonlinear run asked for "mit Grundlösungen".
extern const char* const k_GrundloesungenNichtlinear;
