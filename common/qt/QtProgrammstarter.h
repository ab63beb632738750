#pragma once
// Launches as processes (QProcess, never through a shell). A program is
// looked up by its lower-case name in a given folder (the folder of the
// starting program's executable), then on PATH, never in the working folder.
// Its output goes to the starter's own output (an unread pipe would block a
// program that writes status lines). A waited launch runs a nested event
// loop until the program ends: the windows repaint, but the user's input to
// them is dropped (Eingabesperre.h), so no command runs meanwhile. A folder
// is shown with the desktop's opener.

#include "Programmstart.h"

#include <string>

class CQtProgrammstarter : public CProgrammstarter {
public:
    explicit CQtProgrammstarter(std::string programmordner);
    bool Starte(const SStartbefehl& befehl, const std::string& ordner, bool warten) override;
    bool OeffneOrdner(const std::string& pfad) override;
    // The executable's path, or empty when it cannot be found.
    std::string Finde(const std::string& name) const;
    // True while a waited launch runs.
    static bool Wartet();

private:
    std::string m_Programmordner;
};
