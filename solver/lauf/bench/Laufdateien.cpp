// Writes every file of a whole run into a given folder and leaves them there,
// so that the files of two builds can be compared byte for byte (a change
// meant only to make the run faster must not change one byte). The runs are
// those of the solver's benchmarks: the adaptive run of the 24 x 12 deep
// beam (five levels) and its goal-oriented run with a point goal "mit
// Grundlösungen" (dravolinek_lauf_bench), the linear run of the 3000-node
// wall (dravolinek_bench GanzerLauf) and its plain nonlinear run of 10 load
// steps with E = 1e4 kN/m² (dravolinek_nichtlinear_lauf_bench).
// Run: build/bin/dravolinek_laufdateien <leerer Ordner> adaptiv|ziel|linear|nichtlinear
#include "Aufzeichnung.h"
#include "Berechnungsstart.h"
#include "Laufzustand.h"
#include "Messwand.h"
#include "Wandtraeger.h"
#include "Wandtraegerlauf.h"

#include <cstdio>
#include <string>

namespace {

class CStilleStatus : public CStatusanzeige {
public:
    void SetzeStatus(const std::string&) override {}
    void SetzeRechtenStatus(const std::string&) override {}
};

} // namespace

int main(int argc, char** argv)
{
    const std::string art = argc == 3 ? argv[2] : "";
    if (art != "adaptiv" && art != "ziel" && art != "linear" && art != "nichtlinear") {
        std::fprintf(stderr, "Aufruf: %s <Ordner> adaptiv|ziel|linear|nichtlinear\n", argv[0]);
        return 2;
    }
    std::string verzeichnis = argv[1];
    if (verzeichnis.empty() || verzeichnis.back() != '/')
        verzeichnis += '/';
    CAufzeichnendePlattform plattform;
    SetzePlattform(&plattform);
    SBerechnungsoptionen o;
    if (art == "adaptiv" || art == "ziel") {
        const bool ziel = art == "ziel";
        o = StelleWandtraegerlaufEin(verzeichnis, 4.0, ziel, 30.0, ziel ? 0.1 : 3.0);
        Wandtraeger(24, 12).Schreibe(verzeichnis);
        if (ziel)
            SchreibeZiel(verzeichnis, k_Wandtraegerziel);
    } else {
        // the walls of the linear and the nonlinear benchmark
        const bool nichtlinear = art == "nichtlinear";
        Messwand(49, 59, nichtlinear ? 1.0e4 : 3.0e7).Schreibe(verzeichnis);
        o.verzeichnis = verzeichnis;
        o.nichtlinear = nichtlinear;
        AnzLastschritte = 10;
    }
    CStilleStatus status;
    const bool gut = StarteBerechnung(o, status, nullptr);
    std::printf("%s\n", gut ? "erfolgreich" : "fehlgeschlagen");
    return gut ? 0 : 1;
}
