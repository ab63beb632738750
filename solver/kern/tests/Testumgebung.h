#pragma once
// Common set-up of the solver tests: a recording platform, empty tables, and a
// temporary position directory.

#include "Aufzeichnung.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Profilloeser.h"
#include "Tabellen.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <string>

// The final status texts of a run, spelled out here so that a typo in the
// program's own constants shows.
inline const std::string k_TextErfolgreich = "Berechnung wurde erfolgreich beendet.";
inline const std::string k_TextAbgebrochen = "Die Berechnung wurde abgebrochen!";

class SolverTest : public ::testing::Test {
protected:
    // Every test starts and ends with the solver core as at program load:
    // empty tables, the run state (RECOVERY, estimation and nonlinear flags)
    // and the settings at their start values, no nonlinear formulas.
    SolverTest() { SolverkernZuruecksetzen(Ruecksetzung::Alles); }
    ~SolverTest() override { SolverkernZuruecksetzen(Ruecksetzung::Alles); }
    std::string Position(const std::string& name = "POS") const
    {
        return temp.Pfad() + "ZOZEVAV" + name + "/";
    }
    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
};

// Keeps the choice of the equation solver's kernel copy and restores it at
// the end of the scope, so that a test that chooses a copy leaves the
// choice of the environment to the next.
class CLoeserkernBehalten {
public:
    CLoeserkernBehalten() : m_Vorher(Loeserkern()) {}
    ~CLoeserkernBehalten() { SetzeLoeserkern(m_Vorher); }
    CLoeserkernBehalten(const CLoeserkernBehalten&) = delete;
    CLoeserkernBehalten& operator=(const CLoeserkernBehalten&) = delete;

private:
    ELoeserkern m_Vorher;
};
