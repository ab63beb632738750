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
    // True when every file reached its target. Otherwise false with the path
    // of the first file that could not be written in fehlpfad.
    bool Schreibe(std::string* fehlpfad = nullptr);

private:
    std::vector<SDateiinhalt> m_Dateien;
};
