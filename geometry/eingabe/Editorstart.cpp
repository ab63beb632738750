/*
 * Takes the editor from its command line to a loaded position and hands the drawing library its
 * copies of the editor's values. The command line is checked first, so a refused one returns its
 * exit code before a global is assigned here.
 */
#include "Editorstart.h"

#include "Geometrietabellen.h"
#include "Kommandozeile.h"
#include "Positionsdateien.h"
#include "Liniennetz.h"
#include "Weltzustand.h"
#include "Geometriezustand.h"

namespace geo {

// These are copies: a later change of name or tolerance reaches the library only with the next
// call.
void UebertrageZeichnungswerte()
{
    ::Eps = Eps;
    ::YAchseNachOben = YAchseNachOben;
    Positionstexte.name = Positionsname;
    Positionstexte.endung = Positionsendung;
    Positionstexte.verzeichnis = Positionsverzeichnis;
    Positionstexte.titel = Projekttitel;
}

std::optional<int> InitApplication(const std::string& kommandozeile)
{
    Kommandozeilenfelder felder;
    if (const auto ende = PruefeKommandozeile(kommandozeile, felder, Startart::Editor))
        return ende;
    Positionsendung = felder[1];
    Datenpfad = felder[2];
    WaehleVariante(Bibliotheksvariante::Geometrieeditor);
    LadeZustand();
    SetzeEingabeZurueck();
    LeseWdev(Programmverzeichnis);
    UebertrageZeichnungswerte();
    return std::nullopt;
}

} // namespace geo
