// Element quantities of the recovery estimator (local frame of the element).
#include "Schaetzerdaten.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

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

namespace {

// The element's polynomials go through Festpolynom when they are bilinear,
// as the estimator makes them, otherwise through Polynom: the same
// operations, the fixed ones without the general ones' bookkeeping. The
// routines below are written once for both.
using Bilinear = Festpolynom<1, 1>;

bool IstBilinear(const Polynom& p)
{
    return p.GibGradX() == 1 && p.GibGradY() == 1;
}

template <typename P>
P Als(const Polynom& p)
{
    if constexpr (std::is_same_v<P, Polynom>)
        return p;
    else
        return P(p);
}

// Sxx, Syy, Sxy of the bilinear field on the element a x b.
template <typename P>
void Spannungen(double a, double b, double E, double nu, const double u[4], const double v[4], P s[3])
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
        s[c] = P(1, 1);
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

// iinst[j][c] = integral of phi_j S_c.
template <typename P>
void RechteSeite(double a, double b, const Polynom phiu[4], const P s[3], double iinst[4][3])
{
    for (int j = 0; j < 4; ++j) {
        const P phi = Als<P>(phiu[j]);
        for (int c = 0; c < 3; ++c)
            iinst[j][c] = IntegralUeberRechteck(phi * s[c], a, b);
    }
}

template <typename P>
double Spannungsnorm(double a, double b, const P s[3])
{
    return IntegralUeberRechteck(s[0] * s[0] + s[1] * s[1] + s[2] * s[2], a, b);
}

// The integrals over the element of the energy density of the difference d
// between recovered and finite-element stresses (times E) and of its square.
template <typename P>
void Fehlerintegrale(double a, double b, double nu, const Polynom sigma[3], const P s[3], double* energie,
                     double* l2)
{
    const P d0 = Als<P>(sigma[0]) - s[0], d1 = Als<P>(sigma[1]) - s[1], d2 = Als<P>(sigma[2]) - s[2];
    const auto q0 = d0 * d0, q1 = d1 * d1, q2 = d2 * d2;
    if (energie)
        *energie = IntegralUeberRechteck(q0 + q1 - (2.0 * nu) * (d0 * d1) + (2.0 * (1.0 + nu)) * q2, a, b);
    if (l2)
        *l2 = IntegralUeberRechteck(q0 + q1 + q2, a, b);
}

// Fehlerintegrale with the element's stresses, through Festpolynom when
// sigma is bilinear.
void Fehlerintegrale(double a, double b, double E, double nu, const double u[4], const double v[4],
                     const Polynom sigma[3], double* energie, double* l2)
{
    if (std::all_of(sigma, sigma + 3, IstBilinear)) {
        Bilinear s[3];
        Spannungen(a, b, E, nu, u, v, s);
        Fehlerintegrale(a, b, nu, sigma, s, energie, l2);
    } else {
        Polynom s[3];
        Spannungen(a, b, E, nu, u, v, s);
        Fehlerintegrale(a, b, nu, sigma, s, energie, l2);
    }
}

} // namespace

void ZZDaten::BildeSpannungspolynome(double E, double nu, const double u[4], const double v[4],
                                     Polynom s[3]) const
{
    Spannungen(a, b, E, nu, u, v, s);
}

void ZZDaten::BerechneRechteSeite(double E, double nu, double, const double u[4], const double v[4])
{
    if (std::all_of(std::begin(phiu), std::end(phiu), IstBilinear)) {
        Bilinear s[3];
        Spannungen(a, b, E, nu, u, v, s);
        RechteSeite(a, b, phiu, s, iinst);
    } else {
        Polynom s[3];
        Spannungen(a, b, E, nu, u, v, s);
        RechteSeite(a, b, phiu, s, iinst);
    }
}

double ZZDaten::BerechneSpannungsnorm(double E, double nu, const double u[4], const double v[4])
{
    Bilinear s[3];
    Spannungen(a, b, E, nu, u, v, s);
    sigma_L2Norm = Spannungsnorm(a, b, s);
    return sigma_L2Norm;
}

double ZZDaten::BerechneEnergiefehler(double E, double nu, double t, const double u[4], const double v[4],
                                      const Polynom sigma[3])
{
    double integral = 0.0;
    Fehlerintegrale(a, b, E, nu, u, v, sigma, &integral, nullptr);
    ee_ENorm = t * integral / E;
    return ee_ENorm;
}

double ZZDaten::BerechneL2Fehler(double E, double nu, const double u[4], const double v[4],
                                 const Polynom sigma[3])
{
    Fehlerintegrale(a, b, E, nu, u, v, sigma, nullptr, &ee_L2Norm);
    return ee_L2Norm;
}

void ZZDaten::BerechneFehler(double E, double nu, double t, const double u[4], const double v[4],
                             const Polynom sigma[3])
{
    double integral = 0.0;
    Fehlerintegrale(a, b, E, nu, u, v, sigma, &integral, &ee_L2Norm);
    ee_ENorm = t * integral / E;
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
