// Writes every file of a whole run into a given folder and leaves them there,
// so that the files of two builds can be compared byte for byte (a change
// meant only to make the run faster must not change one byte). The runs are
// those of dravolinek_lauf_bench: the adaptive run of the 24 x 12 deep beam
// (five levels) and its goal-oriented run with a point goal "mit
// Grundlösungen".
// Run: build/bin/dravolinek_laufdateien <leerer Ordner> adaptiv|ziel
#include "Aufzeichnung.h"
#include "Berechnungsstart.h"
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
    if (argc != 3 || (std::string(argv[2]) != "adaptiv" && std::string(argv[2]) != "ziel")) {
        std::fprintf(stderr, "Aufruf: %s <Ordner> adaptiv|ziel\n", argv[0]);
        return 2;
    }
    const bool ziel = std::string(argv[2]) == "ziel";
    std::string verzeichnis = argv[1];
    if (verzeichnis.empty() || verzeichnis.back() != '/')
        verzeichnis += '/';
    CAufzeichnendePlattform plattform;
    SetzePlattform(&plattform);
    const SBerechnungsoptionen o = StelleWandtraegerlaufEin(verzeichnis, 4.0, ziel, 30.0, ziel ? 0.1 : 3.0);
    Wandtraeger(24, 12).Schreibe(verzeichnis);
    if (ziel)
        SchreibeZiel(verzeichnis, k_Wandtraegerziel);
    CStilleStatus status;
    const bool gut = StarteBerechnung(o, status, nullptr);
    std::printf("%s\n", gut ? "erfolgreich" : "fehlgeschlagen");
    return gut ? 0 : 1;
}
