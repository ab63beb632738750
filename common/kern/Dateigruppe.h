#pragma once
// Several files saved as one set. Every file is first written and closed
// under a temporary name beside its target; only when all of them are out
// are they renamed over their targets. A failure on the way removes the
// temporaries and leaves every old file of the set as it was.

#include "BinaerIO.h"

#include <string>
#include <vector>

class CDateigruppe {
public:
    void Hinzufuegen(const std::string& pfad, Bytes inhalt);
    void Hinzufuegen(const std::string& pfad, const std::string& inhalt);
    // True when every file reached its target. Otherwise false with the path
    // of the first file that could not be written in fehlpfad.
    bool Schreibe(std::string* fehlpfad = nullptr);

private:
    struct SEintrag {
        std::string pfad;
        Bytes inhalt;
    };
    std::vector<SEintrag> m_Dateien;
};
