#pragma once
// The refusals of a model read from a position's files, shared by the
// solver, the shell's ground-plan preview and the load editor: counts of
// PARAMETER outside the tables, an element corner that names a node the
// model does not have, and an element's material outside what the mesh
// dialog accepts. Each returns the message to show, or an empty text when
// the model passes.

#include <string>

// Capacity of the node and element tables of the programs.
constexpr int MaxModellknoten = 3000;
constexpr int MaxModellelemente = 3000;

// Counts outside 0 .. MaxModellknoten (nodes) or 0 .. MaxModellelemente
// (elements).
std::string PruefeModellzahlen(int anzKnoten, int anzElemente);
// Element element names the node knoten outside 1 .. anzKnoten.
std::string PruefeElementknoten(int element, int knoten, int anzKnoten);
// The material of element element: E-modulus and thickness above 0,
// Poisson's ratio within [0, 0.5]. Anything else has no stiffness, a
// negative one or a material law without meaning; the message names the
// element and the field (callers refuse values that are no number first,
// with the file's own message).
std::string PruefeMaterial(int element, double emodul, double nue, double t);
