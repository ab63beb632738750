/*
 * Joins the program's arguments into one command line, splits it into the globals for position and
 * data path, and opens the computation dialog. The globals must be set before the dialog is
 * constructed.
 */
#include "Programmstart.h"

#include "FemBerechnungDlg.h"
#include "Kommandozeile.h"
#include "Laufzustand.h"

std::string VerbindeArgumente(int argc, const char* const* argv)
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        // Separators go between arguments: "a" and "b" give "a b".
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return text;
}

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
