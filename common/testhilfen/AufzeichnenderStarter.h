#pragma once
// A starter for tests: records every launch (program, arguments, folder,
// waited or not) instead of starting a process, answers with found or not,
// and runs an optional action for each launch, as the started program would
// (write files). Installed for the lifetime of the object.

#include "Programmstart.h"

#include <functional>
#include <string>
#include <vector>

// Records every launch instead of starting a process; runs an optional
// action for each, as the started program would (write files).
class CAufzeichnenderStarter : public CProgrammstarter {
public:
    struct SStart {
        SStartbefehl befehl;
        std::string ordner;
        bool warten = false;
    };
    CAufzeichnenderStarter() { SetzeProgrammstarter(this); }
    ~CAufzeichnenderStarter() override { SetzeProgrammstarter(nullptr); }
    bool Starte(const SStartbefehl& befehl, const std::string& ordner, bool warten) override
    {
        starts.push_back({befehl, ordner, warten});
        if (aktion)
            aktion(befehl);
        return gefunden;
    }
    bool OeffneOrdner(const std::string& pfad) override
    {
        geoeffnet.push_back(pfad);
        return true;
    }
    std::vector<SStart> starts;
    std::vector<std::string> geoeffnet;
    std::function<void(const SStartbefehl&)> aktion;
    bool gefunden = true;
};
