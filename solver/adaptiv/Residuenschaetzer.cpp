// Indicator and weights of the residual estimators. They are formed by the
// estimation of a level, which this library does not contain yet; until then
// no indicator is computed and every weight is 0.
#include "Schaetzerdaten.h"

double Residuenschaetzer::BerechneIndikator(double, double, const Elementlastsatz&,
                                            const Elementresiduensatz&)
{
    return 0.0;
}

double BRMDaten::Kantengewicht(double, double) const
{
    return 0.0;
}

double BRMDaten::Innengewicht(double, double) const
{
    return 0.0;
}

double JHDaten::Kantengewicht(double, double) const
{
    return 0.0;
}

double JHDaten::Innengewicht(double, double) const
{
    return 0.0;
}

double KellyDaten::Kantengewicht(double, double) const
{
    return 0.0;
}

double KellyDaten::Innengewicht(double, double) const
{
    return 0.0;
}
