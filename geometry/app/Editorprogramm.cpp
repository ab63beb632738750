/*
 * Chains the editor's start: InitApplication handles the command line before a window is made, its
 * result goes to ErzeugeHauptfenster, and LaufeHauptfenster takes over the frame and the exit
 * code.
 */
#include "Editorprogramm.h"

#include "Editorstart.h"
#include "Geometrierahmen.h"
#include "Hauptfenster.h"

namespace geofenster {

std::optional<std::unique_ptr<CMainFrame>> ErzeugeEditor(const std::string& kommandozeile, int& ende)
{
    return ErzeugeHauptfenster<CMainFrame>(geo::InitApplication(kommandozeile), ende);
}

int StarteMoltu(const std::string& kommandozeile)
{
    int ende = 0;
    auto rahmen = ErzeugeEditor(kommandozeile, ende);
    return LaufeHauptfenster(std::move(rahmen), ende);
}

} // namespace geofenster
