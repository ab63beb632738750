#pragma once
// Common set-up of the tests of the adaptive refinement: a recording
// platform, empty tables and run state, the settings of the adaptive run at
// their start values, no goal quantity, a temporary position directory.

#include "Adaptionseinstellungen.h"
#include "Adaptionsstufe.h"
#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Tabellen.h"
#include "Testposition.h"
#include "Zielgroesse.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

class AdaptivTest : public ::testing::Test {
protected:
    AdaptivTest() { Zuruecksetzen(); }
    ~AdaptivTest() override { Zuruecksetzen(); }
    static void Zuruecksetzen()
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }
    std::string Position(const std::string& name = "POS") const
    {
        return temp.Pfad() + "ZOZEVAV" + name + "/";
    }
    // Size of a file of the position, -1 when it is missing.
    long Groesse(const std::string& name) const
    {
        struct stat st {};
        if (stat((Position() + name).c_str(), &st) != 0)
            return -1;
        return static_cast<long>(st.st_size);
    }
    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
};
