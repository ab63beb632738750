/*
 * Starts the load editor in two steps: ErzeugeTexpa makes the window or sets the exit code, and
 * StarteTexpa hands both to the event loop.
 */
#include "Texpaprogramm.h"

#include "Hauptfenster.h"
#include "Lasteditorstart.h"
#include "Lastrahmen.h"

namespace lastfenster {

std::optional<std::unique_ptr<CMainFrame>> ErzeugeTexpa(const std::string& kommandozeile, int& ende)
{
    return ErzeugeHauptfenster<CMainFrame>(last::StarteLasteditor(kommandozeile), ende);
}

int StarteTexpa(const std::string& kommandozeile)
{
    int ende = 0;
    auto rahmen = ErzeugeTexpa(kommandozeile, ende);
    return LaufeHauptfenster(std::move(rahmen), ende);
}

} // namespace lastfenster
