/*
 * Checks the command line first and opens the dialog only when that yields no exit code. The
 * dialog's own result is discarded, so once the window was opened the exit code is 0.
 */
#include "Solverstart.h"

#include "FemBerechnungDlg.h"
#include "Kommandozeile.h"
#include "Laufzustand.h"

namespace dravofenster {

std::optional<int> LeseKommandozeile(const std::string& kommandozeile)
{
    if (const auto ende = PruefeKommandozeile(kommandozeile, g_Kommandozeilenfelder, Startart::Rechner))
        return ende;
    g_Position = g_Kommandozeilenfelder[1];
    g_Datenpfad = g_Kommandozeilenfelder[2];
    return std::nullopt;
}

int StarteProgramm(const std::string& kommandozeile)
{
    if (const auto ende = LeseKommandozeile(kommandozeile))
        return *ende;
    CFemBerechnungDlg dialog;
    dialog.exec();
    return 0;
}

} // namespace dravofenster
