// One run of one position in a process of its own, as the program does it
// after its start: the nonlinear formulas entered, the dialog's settings of
// the kind, one start of the computation. The tests compare its files with
// those of the same run in a process that has run other positions before.
//
//   dravolinek_einzellauf <kind 0..5> <position directory/>
// Exit code 0 when the run ended "erfolgreich", 1 when not, 2 on wrong use.
#include "Aufzeichnung.h"
#include "Berechnungsstart.h"
#include "FesteUhr.h"
#include "Laufarten.h"
#include "Nichtlinear.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s <Laufart 0..5> <Positionsverzeichnis/>\n", argv[0]);
        return 2;
    }
    const int art = std::atoi(argv[1]);
    if (art < 0 || art > 5)
        return 2;
    CFesteUhr uhr(k_Laufdatum);
    CPlattformFuerTest plattform;
    MeldeNichtlineareFormelnAn();
    CAufzeichnendeStatusanzeige status;
    const SBerechnungsoptionen o = StelleEin(k_Laufarten[art], argv[2]);
    if (StarteBerechnung(o, status, nullptr))
        return 0;
    for (const auto& m : plattform.meldungen)
        std::fprintf(stderr, "%s\n", m.text.c_str());
    return 1;
}
