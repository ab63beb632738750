#pragma once
// The solver's linear run on a stored load case, as the load editor's tests
// use it to check what the editor stored: the run itself and the load and
// reaction sums it writes.

#include "Lasttesthilfen.h"
#include "Rechenlauf.h"

#include <string>
#include <vector>

// The solver's last status line after a run without error.
inline constexpr const char* k_Rechenerfolg = "Berechnung wurde erfolgreich beendet.";

// The solver, linear, on case 1 of the position directory: its status lines.
inline std::vector<std::string> RechneLastfall1(const std::string& verzeichnis)
{
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    o.lastfall = 1;
    o.elementart = 1;
    CAufzeichnendeStatusanzeige status;
    RechneLinear(o, status, nullptr);
    return status.status;
}

// The sums of case 1 as the solver wrote them: applied loads and reactions.
inline void PruefeSummenLF1(const std::string& verzeichnis, double lastX, double lastY, double lagerX,
                            double lagerY)
{
    const Bytes summe = Inhalt(verzeichnis + "SummeLF1.bin");
    EXPECT_NEAR(DoubleBei(summe, 8), lastX, 1e-9);
    EXPECT_NEAR(DoubleBei(summe, 16), lastY, 1e-9);
    EXPECT_NEAR(DoubleBei(summe, 32), lagerX, 1e-9);
    EXPECT_NEAR(DoubleBei(summe, 40), lagerY, 1e-9);
}
