#pragma once
// The start of the editor's benchmarks: the geometry tables, the input state
// and the drawing library at their start, and as the current position the
// largest mesh the mesh dialog accepts, 61 x 47 elements of 1 m, in a
// temporary folder that is both program folder and data path.

#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Regelnetz.h"
#include "Testposition.h"
#include "Weltzustand.h"

#include <string>

inline void GrossesRegelnetz(const CTempVerzeichnis& temp, const std::string& name)
{
    geo::GeometrieZuruecksetzen();
    geo::EditorZuruecksetzen();
    ZeichnungZuruecksetzen();
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    geo::Programmverzeichnis = temp.Pfad();
    geo::Datenpfad = temp.Pfad();
    geo::Positionsname = name;
    geo::Positionsendung = "." + name;
    geo::Positionsverzeichnis = temp.Pfad() + "ZOZEVAV" + name + "/";
    geo::MASTERELEMENT = {1.0, 1.0, 61, 47, 3.0e7, 0.2, 0.2};
    geo::ErzeugeRegelnetz();
}
