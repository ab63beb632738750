/*
 * Checks the settings of a nonlinear run, both for single values before they are stored and for
 * the complete set before a solve.
 */
#include "Nichtlineareinstellungen.h"

#include "Laufzustand.h"
#include "Material.h"
#include "Plattform.h"

#include <cmath>
#include <limits>

const char* const MeldungAnzLastschritte = "Anzahl Lastschritte muss > NULL sein!";
const char* const MeldungMaxIterationen = "Max. Anzahl Iterationen muss > NULL sein!";
const char* const MeldungKonvergenztoleranz = "Konvergenztoleranz muss >= NULL sein!";

bool AnzahlAlsEinstellung(double wert, int& anzahl)
{
    const double gespeichert = std::trunc(wert);
    // Judged after truncation: 2.7 is stored as 2, 0.9 becomes 0 and is refused. The negated test
    // also catches NaN, and the upper bound must precede the cast, which is undefined for values
    // beyond int.
    if (!(gespeichert >= 1.0) || gespeichert > static_cast<double>(std::numeric_limits<int>::max()))
        return false;
    anzahl = static_cast<int>(gespeichert);
    return true;
}

bool ToleranzZulaessig(double wert)
{
    return wert >= 0.0;
}

bool PruefeNichtlineareEinstellungen()
{
    if (AnzLastschritte < 1) {
        Meldung(MeldungAnzLastschritte);
        return false;
    }
    if (MaxIterationen < 1) {
        Meldung(MeldungMaxIterationen);
        return false;
    }
    if (!ToleranzZulaessig(Konvergenztoleranz)) {
        Meldung(MeldungKonvergenztoleranz);
        return false;
    }
    return true;
}

bool PruefeNichtlinearenLauf()
{
    // The short circuit skips the material check once a setting has failed, so at most one message
    // appears.
    return PruefeNichtlineareEinstellungen() && PruefeMaterialgesetz();
}
