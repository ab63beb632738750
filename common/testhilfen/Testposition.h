#pragma once
// The tests' positions: the writer of position directories (Positionsbau.h),
// a temporary folder for each test and the removal of a whole tree.

#include "Positionsbau.h"

#include <string>

// A temporary folder, removed with everything in it when the object dies.
class CTempVerzeichnis {
public:
    CTempVerzeichnis();
    ~CTempVerzeichnis();
    CTempVerzeichnis(const CTempVerzeichnis&) = delete;
    CTempVerzeichnis& operator=(const CTempVerzeichnis&) = delete;
    // Ends in "/".
    const std::string& Pfad() const { return m_Pfad; }

private:
    std::string m_Pfad;
};

void LoescheBaum(const std::string& pfad);
