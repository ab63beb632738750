/*
 * Holds the process-wide settings of the adaptive run, puts them back to their start values and
 * turns the level setting into a bounded level count.
 */
#include "Adaptionseinstellungen.h"

#include <cmath>

double g_ZulRelEnergiefehler = 3.0;
double g_MaxAdaptionsstufen = 3.0;
double g_Verfeinerungsschranke = 30.0;
double g_AdaptionsArt = 1.0;
double g_Verfeinerungskriterium = 0.0;
int g_Einflussfunktion = 0;
unsigned char g_MitFehlerschaetzung = 0;

void AdaptionseinstellungenZuruecksetzen()
{
    g_ZulRelEnergiefehler = 3.0;
    g_MaxAdaptionsstufen = 3.0;
    g_Verfeinerungsschranke = 30.0;
    g_AdaptionsArt = 1.0;
    g_Verfeinerungskriterium = 0.0;
    g_Einflussfunktion = 0;
    g_MitFehlerschaetzung = 0;
    ZieleinstellungenZuruecksetzen();
}

int MaxAstufeAusEinstellungen(double maxAdaptionsstufen)
{
    const double m = maxAdaptionsstufen + 1.0;
    if (!(m >= 1.0))  // below 1, or not a number
        return 1;
    if (m >= MaxAnzStufen)
        return MaxAnzStufen;
    // The fraction is dropped: a setting of 3.7 gives m = 4.7 and so 4 levels.
    return static_cast<int>(m);
}
