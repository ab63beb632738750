#pragma once
// Common set-up of the solver tests: a recording platform, empty tables, and a
// temporary position directory.

#include "Aufzeichnung.h"
#include "Tabellen.h"
#include "Testposition.h"

#include <gtest/gtest.h>

class SolverTest : public ::testing::Test {
protected:
    SolverTest() { TabellenZuruecksetzen(); }
    std::string Position(const std::string& name = "POS") const
    {
        return temp.Pfad() + "ZOZEVAV" + name + "/";
    }
    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
};
