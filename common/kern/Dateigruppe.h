#pragma once
// Several files saved as one set, collected one by one and written with
// SchreibeDateienAtomar: all reach their targets or none of the old files is
// touched.

#include "BinaerIO.h"

#include <string>
#include <vector>

class CDateigruppe {
public:
    void Hinzufuegen(const std::string& pfad, Bytes inhalt);
    void Hinzufuegen(const std::string& pfad, const std::string& inhalt);
    // A file the set no longer has: removed once every file of the set has
    // reached its target (never when the write failed); a folder of that
    // name is left alone.
    void Entferne(const std::string& pfad);
    // True when every file reached its target. Otherwise false with the path
    // of the first file that could not be written in fehlpfad.
    bool Schreibe(std::string* fehlpfad = nullptr);

private:
    std::vector<SDateiinhalt> m_Dateien;
    std::vector<std::string> m_Entfernen;
};
