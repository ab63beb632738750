#pragma once
// Set-up shared by the geometry editor's test programs: the start state of
// the geometry tables and of the drawing library in the geometry editor's
// variant, the date the tests' clock stands at, the working folder and data
// path below a temporary folder, the current position, a test position's
// mesh in the tables, and reading a file back whole (Dateiinhalt.h).

#include "BinaerIO.h"
#include "Dateiinhalt.h"
#include "Geometrietabellen.h"
#include "Testposition.h"
#include "Uhr.h"
#include "Weltzustand.h"

#include <string>

// The geometry tables and the drawing library in the geometry editor's
// variant back to their start.
inline void GeometrieUndZeichnungZuruecksetzen()
{
    geo::GeometrieZuruecksetzen();
    ZeichnungZuruecksetzen();
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
}

// The mesh of the test position in the geometry tables, as an editor that
// read it holds it: node and element counts and records.
inline void UebernimmNetz(const CPositionsbau& p)
{
    geo::AnzKnoten = p.AnzKnoten();
    geo::AnzElemente = p.AnzElemente();
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        geo::Knotentabelle[k] = p.knoten[static_cast<std::size_t>(k)];
    for (int e = 1; e <= p.AnzElemente(); ++e)
        geo::Elementtabelle[e] = p.elemente[static_cast<std::size_t>(e)];
}

// Tuesday, 3 July 2007, 10 o'clock.
inline SOrtszeit Dienstag3Juli2007()
{
    SOrtszeit z;
    z.jahr = 2007;
    z.monat = 7;
    z.tag = 3;
    z.stunde = 10;
    z.wochentag = 2;
    return z;
}

// Creates the working folder "arbeit/" and the data path "daten/" in the
// temporary folder and makes the working folder the program's folder.
inline void LegeTestordnerAn(const CTempVerzeichnis& temp, std::string& arbeit, std::string& daten)
{
    arbeit = temp.Pfad() + "arbeit/";
    daten = temp.Pfad() + "daten/";
    ErzeugeVerzeichnis(arbeit);
    ErzeugeVerzeichnis(daten);
    geo::Programmverzeichnis = arbeit;
}

// Makes name the current position on the data path (paths as the start-up
// builds them).
inline void WaehlePosition(const std::string& daten, const std::string& name)
{
    geo::Datenpfad = daten;
    geo::Positionsname = name;
    geo::Positionsendung = "." + name;
    geo::Positionsverzeichnis = daten + "ZOZEVAV" + name + "/";
}

