#pragma once
// Start of the solver: the command line with which the shell starts it
// (".POS @Datenpfad/"), then the computation dialog as its only window.

#include "Kommandozeile.h"

#include <optional>
#include <string>

namespace dravofenster {

// Checks the command line and splits it into g_Kommandozeilenfelder,
// g_Position and g_Datenpfad. A text without "@" leaves both empty. Returns
// the exit code when the program must end before its window opens (after a
// message: no command line, or a field longer than 80 characters).
std::optional<int> LeseKommandozeile(const std::string& kommandozeile);

// Everything after the application, the platform and the program title are
// set up: the command line, then the computation dialog, shown modally.
// Returns the exit code.
int StarteProgramm(const std::string& kommandozeile);

} // namespace dravofenster
