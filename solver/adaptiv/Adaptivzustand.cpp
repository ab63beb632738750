/*
 * Clears the adaptive library's state by calling each part's own reset in turn; the user settings
 * fall only with Ruecksetzung::Alles.
 */
#include "Adaptivzustand.h"

#include "Adaptionseinstellungen.h"
#include "Adaptionsstufe.h"
#include "Zielgroesse.h"
#include "Zielwert.h"
#include "ZielwertGrundloesung.h"

void AdaptivZuruecksetzen(Ruecksetzung art)
{
    AdaptionszustandZuruecksetzen();
    ZielgroesseZuruecksetzen();
    ZielwertVergessen();
    g_ZielwertGrundloesung = 0.0;
    if (art == Ruecksetzung::Alles)
        AdaptionseinstellungenZuruecksetzen();
}
