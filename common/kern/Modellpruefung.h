#pragma once
// The refusals of a model read from a position's files, shared by the
// solver, the shell's ground-plan preview and the load editor: counts of
// PARAMETER outside the tables, an element corner that names a node the
// model does not have, and an element's material outside what the mesh
// dialog accepts or beyond any stiffness the programs can compute with.
// Each returns the message to show, or an empty text when the model passes.
//
// Bounds of the material (units of the model: m, kN/m²): the E-modulus at
// most MaxEModul = 1e12 kN/m², some 5000 times that of steel (2.1e8) and
// some 1000 times that of diamond, the stiffest solid known (about 1.1e9);
// the thickness at most MaxDicke = 1e6 m, the largest coordinate the drawing
// can show (MaxKoordinate): no plate is thicker than a drawing can be wide.
// Every realistic material lies far within them. Within them every number
// the programs make of a material stays finite:
// - E·t/(1 - ν²) is at most 1e18 / 0.75 < 1.4e18 kN/m (ν within [0, 0.5]).
//   The element stiffness multiplies it by the side ratios b/a and a/b (with
//   factors below 1) and by constants; the load editor's influence functions
//   multiply E/(1 - ν²)·t by 1/a, 1/b and such ratios.
// - The solver's factorisation (K = L D L^T) forms products of two entries of
//   the system. They stay finite while the entries stay below 1e154; a node
//   joins at most four elements, so every element with a side ratio below
//   1e135 keeps them there: with sides within the drawing (at most 2e6 m)
//   every element whose shorter side exceeds 1e-128 m.
// So a material within the bounds can only overflow together with a mesh
// that is no mesh, and a material beyond them is refused whatever the mesh
// (E = 1.7976931348623157e308 on one element made the load editor's node
// forces and the solver's system no numbers). The mesh dialog knows no upper
// bound; the model check refuses such a material when a program reads it.

#include <string>

// Capacity of the node and element tables of the programs.
constexpr int MaxModellknoten = 3000;
constexpr int MaxModellelemente = 3000;

// The largest E-modulus [kN/m²] and thickness [m] of an element (see above).
constexpr double MaxEModul = 1.0e12;
constexpr double MaxDicke = 1.0e6;

// Counts outside 0 .. MaxModellknoten (nodes) or 0 .. MaxModellelemente
// (elements).
std::string PruefeModellzahlen(int anzKnoten, int anzElemente);
// Element element names the node knoten outside 1 .. anzKnoten.
std::string PruefeElementknoten(int element, int knoten, int anzKnoten);
// The material of element element: E-modulus above 0 and at most MaxEModul,
// thickness above 0 and at most MaxDicke, Poisson's ratio within [0, 0.5].
// Anything else has no stiffness, a negative one, one beyond what the
// programs can compute with, or a material law without meaning; the message
// names the element and the field (callers refuse values that are no number
// first, with the file's own message). A value beyond an upper bound (of E,
// t or the Poisson's ratio) is written with every digit it needs to differ
// from the bound.
std::string PruefeMaterial(int element, double emodul, double nue, double t);
