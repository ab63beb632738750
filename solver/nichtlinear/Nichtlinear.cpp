/*
 * Stores the addresses of the deformed-state and dual element functions in the global table
 * g_NichtlineareFormeln, so that callers can reach them through pointers; it has to run before the
 * first of these entries is used.
 */
#include "Nichtlinear.h"

#include "Dualformeln.h"
#include "NichtlineareFormeln.h"
#include "Rechteckformeln.h"

void MeldeNichtlineareFormelnAn()
{
    SNichtlineareFormeln& f = g_NichtlineareFormeln;
    f.SpannungNl = &BerechneSpannungNl;
    f.ElementresiduumXNl = &BerechneElementresiduumXNl;
    f.ElementresiduumYNl = &BerechneElementresiduumYNl;
    f.RandkraftXNl = &BerechneRandkraftXNl;
    f.RandkraftYNl = &BerechneRandkraftYNl;
    f.ElementresiduumXDual = &BerechneElementresiduumXDual;
    f.ElementresiduumYDual = &BerechneElementresiduumYDual;
    f.RandkraftXDual = &BerechneRandkraftXDual;
    f.RandkraftYDual = &BerechneRandkraftYDual;
}
