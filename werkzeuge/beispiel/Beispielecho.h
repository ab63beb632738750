#pragma once
// The geometry of the example position as the geometry editor leaves it, for
// the program that writes the position and for the tests that build it
// themselves.

#include "Beispiel.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Geometriezustand.h"
#include "Zeichnungsdateien.h"

#include <cstddef>
#include <string>

// The mesh and its regular-mesh parameters go into the editor's tables and
// its writer makes the echo ECHO_G.<name>; the position is then opened from
// the echo as the editor does at start-up and saved as its Ctrl+S does, so
// that the folder holds everything a save writes: the echo, PARAMETER,
// KNOTEN1, ELEMENTE1, FEDER1, the listing D1.TXT, LASTD, DATEIEN and the
// drawing files. The editor's working folder is programmordner (an existing
// folder, ending in "/"), one of its own, so that no settings file or echo
// lying in the caller's working folder is read and the files the editor
// keeps there stay out of it. The geometry tables are left holding the
// position; the caller's working folder is kept. False when a file cannot be
// written or the echo not read.
inline bool SchreibeBeispielgeometrie(const CPositionsbau& p, const std::string& datenpfad,
                                      const std::string& name, const std::string& programmordner)
{
    const std::string arbeitsordner = geo::Programmverzeichnis;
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
    const std::string verzeichnis = BildePositionsverzeichnis(datenpfad, name);
    if (!SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::EchoG, "." + name), geo::EchoText()))
        return false;

    geo::GeometrieZuruecksetzen();
    geo::Programmverzeichnis = programmordner;
    geo::Datenpfad = datenpfad;
    geo::Positionsendung = "." + name;
    geo::LadeZustand();
    const bool gespeichert = geo::EchoAbgelehnt == 0 && geo::AnzElemente == p.AnzElemente() &&
                             geo::SpeichereZeichnung(geo::AnzLinien, 1) == 1;
    geo::Programmverzeichnis = arbeitsordner;
    return gespeichert;
}
