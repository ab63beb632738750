// Element quantities of the recovery estimator (local frame of the element).
#include "Schaetzerdaten.h"

#include <cmath>

ZZDaten::ZZDaten() = default;

double ZZDaten::BerechneIndikator(double, double, const Elementlastsatz&, const Elementresiduensatz&)
{
    // The recovery estimator measures the whole level at once; the element
    // indicator is not formed here.
    return 0.0;
}

void ZZDaten::BerechneMassenmatrix()
{
    static const double muster[4][4] = {{4, 2, 1, 2}, {2, 4, 2, 1}, {1, 2, 4, 2}, {2, 1, 2, 4}};
    const double f = a * b / 36.0;
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 4; ++k)
            Au[j][k] = f * muster[j][k];
}

void ZZDaten::BildeFormfunktionen()
{
    const double ab = a * b;
    for (Polynom& p : phiu)
        p = Polynom(1, 1);
    phiu[0].SetzeKonstante(1.0);
    phiu[0].SetzeKoeff(1, 0, -1.0 / a);
    phiu[0].SetzeKoeff(0, 1, -1.0 / b);
    phiu[0].SetzeKoeff(1, 1, 1.0 / ab);
    phiu[1].SetzeKoeff(1, 0, 1.0 / a);
    phiu[1].SetzeKoeff(1, 1, -1.0 / ab);
    phiu[2].SetzeKoeff(1, 1, 1.0 / ab);
    phiu[3].SetzeKoeff(0, 1, 1.0 / b);
    phiu[3].SetzeKoeff(1, 1, -1.0 / ab);
}

void ZZDaten::BildeSpannungspolynome(double E, double nu, const double u[4], const double v[4],
                                     Polynom s[3]) const
{
    const double ab = a * b;
    // Strains of the bilinear field: each is linear in the other coordinate.
    const double exx0 = (u[1] - u[0]) / a, exxY = (u[0] - u[1] + u[2] - u[3]) / ab;
    const double eyy0 = (v[3] - v[0]) / b, eyyX = (v[0] - v[1] + v[2] - v[3]) / ab;
    const double gxy0 = (u[3] - u[0]) / b + (v[1] - v[0]) / a;
    const double gxyX = exxY;  // from du/dy
    const double gxyY = eyyX;  // from dv/dx
    const double D = E / (1.0 - nu * nu);
    const double G = E / (2.0 * (1.0 + nu));
    for (int c = 0; c < 3; ++c)
        s[c] = Polynom(1, 1);
    s[0].SetzeKonstante(D * (exx0 + nu * eyy0));
    s[0].SetzeKoeff(0, 1, D * exxY);
    s[0].SetzeKoeff(1, 0, D * nu * eyyX);
    s[1].SetzeKonstante(D * (eyy0 + nu * exx0));
    s[1].SetzeKoeff(1, 0, D * eyyX);
    s[1].SetzeKoeff(0, 1, D * nu * exxY);
    s[2].SetzeKonstante(G * gxy0);
    s[2].SetzeKoeff(1, 0, G * gxyX);
    s[2].SetzeKoeff(0, 1, G * gxyY);
}

void ZZDaten::BerechneRechteSeite(double E, double nu, double, const double u[4], const double v[4])
{
    Polynom s[3];
    BildeSpannungspolynome(E, nu, u, v, s);
    for (int j = 0; j < 4; ++j)
        for (int c = 0; c < 3; ++c)
            iinst[j][c] = IntegralUeberRechteck(phiu[j] * s[c], a, b);
}

double ZZDaten::BerechneSpannungsnorm(double E, double nu, const double u[4], const double v[4])
{
    Polynom s[3];
    BildeSpannungspolynome(E, nu, u, v, s);
    sigma_L2Norm = IntegralUeberRechteck(s[0] * s[0] + s[1] * s[1] + s[2] * s[2], a, b);
    return sigma_L2Norm;
}

double ZZDaten::BerechneEnergiefehler(double E, double nu, double t, const double u[4],
                                      const double v[4], const Polynom sigma[3])
{
    Polynom s[3];
    BildeSpannungspolynome(E, nu, u, v, s);
    const Polynom d0 = sigma[0] - s[0], d1 = sigma[1] - s[1], d2 = sigma[2] - s[2];
    const Polynom dichte = d0 * d0 + d1 * d1 - (2.0 * nu) * (d0 * d1) + (2.0 * (1.0 + nu)) * (d2 * d2);
    ee_ENorm = t * IntegralUeberRechteck(dichte, a, b) / E;
    return ee_ENorm;
}

double ZZDaten::BerechneL2Fehler(double E, double nu, const double u[4], const double v[4],
                                 const Polynom sigma[3])
{
    Polynom s[3];
    BildeSpannungspolynome(E, nu, u, v, s);
    const Polynom d0 = sigma[0] - s[0], d1 = sigma[1] - s[1], d2 = sigma[2] - s[2];
    ee_L2Norm = IntegralUeberRechteck(d0 * d0 + d1 * d1 + d2 * d2, a, b);
    return ee_L2Norm;
}

double ZZDaten::BerechneRelL2Fehler(double uL2Summe, double eeL2Summe)
{
    const double nenner = uL2Summe + eeL2Summe;
    rel_L2Fehler = nenner != 0.0 ? ee_L2Norm / nenner : 0.0;
    return rel_L2Fehler;
}

double ZZDaten::BerechneXsiL2(double zul, double eeL2Summe, double uL2Summe, std::uint32_t n)
{
    const double nenner = zul * std::sqrt((eeL2Summe + uL2Summe) / n);
    xsi_L2Norm = nenner > 0.0 ? std::sqrt(ee_L2Norm) / nenner : 0.0;
    return xsi_L2Norm;
}

double ZZDaten::GibAu(int j, int k) const
{
    return j >= 0 && j < 4 && k >= 0 && k < 4 ? Au[j][k] : 0.0;
}

double ZZDaten::GibIinst(int j, int c) const
{
    return j >= 0 && j < 4 && c >= 0 && c < 3 ? iinst[j][c] : 0.0;
}

double ZZDaten::GibPhiuKoeff(int j, unsigned kx, unsigned ky) const
{
    return j >= 0 && j < 4 ? phiu[j].GibKoeff(kx, ky) : 0.0;
}
