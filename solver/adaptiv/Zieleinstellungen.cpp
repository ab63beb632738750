/*
 * Holds the process-wide goal settings, all starting at zero, and decides from switch and running
 * goal whether fundamental solutions apply.
 */
#include "Zieleinstellungen.h"

#include "Zielgroesse.h"

int g_Zielart = 0;
int g_Groesse = 0;
double g_Zielx = 0.0;
double g_Ziely = 0.0;
int MitGrundloesungen = 0;
int g_ZeigeLoesung = 0;

void ZieleinstellungenZuruecksetzen()
{
    g_Zielart = 0;
    g_Groesse = 0;
    g_Zielx = 0.0;
    g_Ziely = 0.0;
    MitGrundloesungen = 0;
    g_ZeigeLoesung = 0;
}

bool ZielMitGrundloesungen()
{
    return MitGrundloesungen != 0 && g_Zielgroesse.Art == 0;
}
