/*
 * Holds the entered formulas and permits an evaluation when GeometrischNichtlinear is off or all
 * nine pointers are set.
 */
#include "NichtlineareFormeln.h"

#include "Laufzustand.h"
#include "Plattform.h"

SNichtlineareFormeln g_NichtlineareFormeln;

bool DeformierterZustand()
{
    return GeometrischNichtlinear != 0;
}

bool PruefeNichtlineareFormeln()
{
    if (!DeformierterZustand() || g_NichtlineareFormeln.Vollstaendig())
        return true;
    Meldung(k_NichtlineareFormelnFehlen);
    return false;
}
