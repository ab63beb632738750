#pragma once
// Starting the programs of the suite (and others) as separate processes. A
// launch is a program's lower-case name and its arguments, never a command
// line for a shell: each argument reaches the program whole, blanks
// included. The window programs install a starter on processes; tests
// install a recording one or point the process starter at a stand-in.
//
// A program that cannot be found or started is no error the user sees: the
// launch returns false and the caller goes on with what follows it.

#include <string>
#include <vector>

struct SStartbefehl {
    std::string programm;                // "moltu2", "texpa", "dravolinek", ...
    std::vector<std::string> argumente;  // [".P7", "@/d/statik/"]
    friend bool operator==(const SStartbefehl&, const SStartbefehl&) = default;
};

class CProgrammstarter {
public:
    virtual ~CProgrammstarter() = default;
    // Starts the program in the folder ordner; with warten the call returns
    // only when the program has ended. False when it could not be started.
    virtual bool Starte(const SStartbefehl& befehl, const std::string& ordner, bool warten) = 0;
    // Shows a folder in the desktop's file manager.
    virtual bool OeffneOrdner(const std::string& pfad) = 0;
};

// The installed starter; without one, nothing is started (false).
CProgrammstarter& Programmstarter();
void SetzeProgrammstarter(CProgrammstarter* starter);
