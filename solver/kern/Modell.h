#pragma once
// Reading the model and a load case of a position into the global tables,
// and the checks that make sure the tables describe a model the analysis can
// compute: finite numbers, support flags 0 or 1, and elements that are
// rectangles with sides parallel to the axes whose nodes run counter-clockwise
// from the lower left corner.

#include <cstdint>
#include <string>

// Relative tolerance for coordinates that must coincide: an element side
// parallel to an axis, a hanging node at the midpoint of its side. A
// deviation d is accepted while d <= LageToleranz * L, with L the shorter
// side of the element concerned.
constexpr double LageToleranz = 1.0e-6;

// Reads PARAMETER, KNOTEN1, ELEMENTE1, ELEMENTE2LF<n>, KNOTEN2LF<n> and FEDER1
// of the position directory (ending in "/"). Returns 1 when the model and
// the load case were read, 0 after a message. Missing KNOTEN1, ELEMENTE1,
// KNOTEN2LF<n>, FEDER1 and short files leave the records they would have
// filled as they were. Counts outside 0..3000 are refused before anything is
// read. A record with a number that is not finite (NaN, infinity) in a field
// the analysis reads or carries into its result files, or a node with a
// support flag other than 0 or 1, is refused with a message that names the
// file and the record.
std::int16_t LeseModell(const std::string& verzeichnis, std::int16_t lastfall);

// Checks that the model in the tables can be computed: every element refers
// to existing nodes, is a rectangle of positive width and height with its
// four sides parallel to the axes (within LageToleranz), and has the
// material values the mesh dialog accepts: E-Modul and thickness greater
// than 0, Poisson's ratio from 0 to 0.5 (plane strain adds its own bound in
// the nonlinear run). Returns false after a message that names the element.
bool PruefeModell();

// LeseModell followed by PruefeModell: the one way in which a run reads a
// model, at its start and wherever it reads the position's files again
// (goal check, dual load case and its restoring, new levels). Returns 1 when
// the model was read and can be computed, 0 after a message.
std::int16_t LeseGeprueftesModell(const std::string& verzeichnis, std::int16_t lastfall);
