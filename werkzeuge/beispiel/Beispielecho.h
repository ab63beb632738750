#pragma once
// The geometry echo of the example position, for the program that writes the
// position and for the tests that build it themselves.

#include "Beispiel.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Echo.h"
#include "Geometrietabellen.h"

#include <cstddef>
#include <string>

// ECHO_G.<name> in the position's folder, written by the geometry editor's
// own writer from the mesh and its regular-mesh parameters; the geometry
// tables are left holding the mesh. False when the file cannot be written.
inline bool SchreibeBeispielecho(const CTestposition& p, const std::string& verzeichnis, const std::string& name)
{
    geo::GeometrieZuruecksetzen();
    geo::AnzKnoten = p.AnzKnoten();
    geo::AnzElemente = p.AnzElemente();
    for (int k = 1; k <= p.AnzKnoten(); ++k) {
        geo::Knotentabelle[k] = p.knoten[static_cast<std::size_t>(k)];
        geo::Federtabelle[k] = p.federn[static_cast<std::size_t>(k)];
    }
    for (int e = 1; e <= p.AnzElemente(); ++e)
        geo::Elementtabelle[e] = p.elemente[static_cast<std::size_t>(e)];
    const SBeispielnetz n = BeispielRegelnetz();
    geo::MASTERELEMENT = {n.dx, n.dy, n.nx, n.ny, n.emodul, n.nue, n.dicke};
    return SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::EchoG, "." + name), geo::EchoText());
}
