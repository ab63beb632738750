#pragma once
// Set-up shared by the tests of the geometry editor's user interface, with
// and without windows.

#include "Editorzustand.h"
#include "Geometrietesthilfen.h"

// Everything back to the start of the program: the geometry tables and the
// drawing library, the state of the input, the plate shown unfilled.
inline void EditorUndZeichnungZuruecksetzen()
{
    GeometrieUndZeichnungZuruecksetzen();
    geo::EditorZuruecksetzen();
    geo::ScheibeFarbig = 0;
}
