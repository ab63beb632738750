/*
 * Builds the elasticity matrix that links strain to stress and checks beforehand that the chosen
 * law can be evaluated for the whole mesh.
 */
#include "Material.h"

#include "Laufzustand.h"
#include "Plattform.h"
#include "Tabellen.h"

void SetzeMaterialmatrix(double (&D)[4][4], double emodul, double nue, int gesetz)
{
    // Tested before D is cleared, which is what keeps the old contents for an unknown law.
    if (gesetz != 0 && gesetz != 1)
        return;
    const double mu = emodul / (2.0 * (1.0 + nue));
    double d11, d12;
    if (gesetz == 0) {
        d11 = emodul / (1.0 - nue * nue);
        d12 = emodul * nue / (1.0 - nue * nue);
    } else {
        // The factor 1 - 2 nue reaches zero at nue = 0.5, the reason for PruefeMaterialgesetz. For
        // emodul 1 and nue 0.25, lambda and mu are both 0.4 and d11 is 1.2.
        const double lambda = emodul * nue / ((1.0 + nue) * (1.0 - 2.0 * nue));
        d11 = lambda + 2.0 * mu;
        d12 = lambda;
    }
    for (auto& zeile : D)
        for (double& w : zeile)
            w = 0.0;
    D[1][1] = D[2][2] = d11;
    D[1][2] = D[2][1] = d12;
    D[3][3] = mu;
}

void SetzeMaterialmatrix(double (&D)[4][4], int e)
{
    SetzeMaterialmatrix(D, g_Elemente[e].emodul, g_Elemente[e].nue, Materialgesetz);
}

bool PruefeMaterialgesetz()
{
    if (Materialgesetz != 1)
        return true;
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        // Written as a negation so that NaN is refused too.
        if (!(g_Elemente[e].nue < 0.5)) {
            Meldung("Ebener Verzerrungszustand: die Querdehnzahl muss kleiner als 0.5 sein!");
            return false;
        }
    }
    return true;
}
