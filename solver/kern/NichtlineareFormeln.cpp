#include "NichtlineareFormeln.h"

#include "Laufzustand.h"

SNichtlineareFormeln g_NichtlineareFormeln;

bool DeformierterZustand()
{
    return GeometrischNichtlinear != 0 && g_NichtlineareFormeln.Vollstaendig();
}
