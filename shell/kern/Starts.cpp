/*
 * Builds the command lines of the suite's programs from the current position and passes them to
 * the program starter, waited or not.
 */
#include "Starts.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Shellzustand.h"

namespace zel {

namespace {

SStartbefehl Befehl(const char* programm)
{
    // Position and data path are read at this moment, so a command built before a change of
    // position still names the old one.
    return {programm, {Positionsendung(), "@" + Datenpfad}};
}

} // namespace

SStartbefehl BefehlGeometrie() { return Befehl("moltu2"); }
SStartbefehl BefehlLasteditor() { return Befehl("texpa"); }
SStartbefehl BefehlRechner() { return Befehl("dravolinek"); }
SStartbefehl BefehlSpannungspunkte() { return Befehl("sirpa"); }
SStartbefehl BefehlGrafik() { return Befehl("quenta"); }

bool StarteProgramm(const SStartbefehl& befehl)
{
    return Programmstarter().Starte(befehl, Programmverzeichnis, false);
}

bool StarteProgrammUndWarte(const SStartbefehl& befehl)
{
    return Programmstarter().Starte(befehl, Programmverzeichnis, true);
}

bool Knoten1Vorhanden()
{
    return !Positionsverzeichnis.empty() && DateiVorhanden(Dateipfad(Positionsverzeichnis, Datei::Knoten1));
}

} // namespace zel
