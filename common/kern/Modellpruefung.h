#pragma once
// The two refusals of a model read from a position's files, shared by the
// solver and the shell's ground-plan preview: counts of PARAMETER outside the
// tables, and an element corner that names a node the model does not have.
// Each returns the message to show, or an empty text when the model passes.

#include <string>

// Capacity of the node and element tables of the programs.
constexpr int MaxModellknoten = 3000;
constexpr int MaxModellelemente = 3000;

// Counts outside 0 .. MaxModellknoten (nodes) or 0 .. MaxModellelemente
// (elements).
std::string PruefeModellzahlen(int anzKnoten, int anzElemente);
// Element element names the node knoten outside 1 .. anzKnoten.
std::string PruefeElementknoten(int element, int knoten, int anzKnoten);
