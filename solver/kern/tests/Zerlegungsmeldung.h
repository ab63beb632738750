#pragma once
// The message of a run whose factorisation stops, spelled out for the tests:
// the solver's line, then the node and direction of the equation it stopped
// at and the elements at that node.

#include <string>

// amKnoten: the rest of the last line, e.g. "liegt Element 1" or
// "liegen Element 4, Element 5".
inline std::string NichtPositivDefinit(int knoten, char richtung, const std::string& amKnoten)
{
    const std::string k = std::to_string(knoten);
    return "Stiffness matrix is not positiv definit!\nDie Zerlegung bricht an der Gleichung von Knoten " + k +
           " in Richtung " + richtung + " ab.\nAm Knoten " + k + " " + amKnoten + ".";
}
