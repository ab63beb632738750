/*
 * Computes an element's size, strain energy, relative error and marking value and keeps them in
 * the object. The size must be set first, because the energy integration divides by a and b. The
 * last two values read ee_ENorm and sums over the level, so they can follow only once the
 * indicators and energies of the level are complete. Global run settings switch the energy and the
 * marking value to other formulas.
 */
#include "Schaetzerdaten.h"

#include "Laufzustand.h"
#include "Rechteckformeln.h"
#include "Zielwert.h"

#include <cmath>

void Schaetzerdaten::SetzeAbmessungen(double xa, double ya, double xb, double yb)
{
    a = std::fabs(xb - xa);
    b = std::fabs(yb - ya);
}

double Schaetzerdaten::BerechneEnergienorm(double E, double nu, double t, const double u[4],
                                           const double v[4])
{
    if (GeometrischNichtlinear) {
        u_ENorm = BerechneEnergienormNl(AktuellesElement + 1);
        return u_ENorm;
    }
    // Corner k sits at local (0,0), (a,0), (a,b), (0,b); N_k = X_k(x) Y_k(y).
    const double g = 0.5 / std::sqrt(3.0);
    // About 0.2113 and 0.7887; each has weight 1/2 in its direction.
    const double punkte[2] = {0.5 - g, 0.5 + g};  // Gauss points on [0, 1]
    const double faktor = E / (1.0 - nu * nu);
    double summe = 0.0;
    for (double xi : punkte) {
        for (double eta : punkte) {
            // Derivatives of the four shape functions at (xi a, eta b).
            const double dx[4] = {-(1.0 - eta) / a, (1.0 - eta) / a, eta / a, -eta / a};
            const double dy[4] = {-(1.0 - xi) / b, -xi / b, xi / b, (1.0 - xi) / b};
            double exx = 0.0, eyy = 0.0, gxy = 0.0;
            for (int k = 0; k < 4; ++k) {
                exx += dx[k] * u[k];
                eyy += dy[k] * v[k];
                gxy += dy[k] * u[k] + dx[k] * v[k];
            }
            summe += faktor * (exx * exx + 2.0 * nu * exx * eyy + eyy * eyy +
                               0.5 * (1.0 - nu) * gxy * gxy);
        }
    }
    // Each of the four points carries a quarter of the area.
    u_ENorm = t * summe * a * b / 4.0;
    return u_ENorm;
}

double Schaetzerdaten::BerechneRelFehler(double uSumme, double eeSumme)
{
    rel_EFehler = RelativerFehler(ee_ENorm, uSumme, eeSumme);
    return rel_EFehler;
}

double Schaetzerdaten::BerechneXsi(double zul, double eeSumme, double uSumme, std::uint32_t n)
{
    if (Zielorientiert) {
        // Zielwert is read only after this call. A goal value of 0 yields the marking value 0
        // instead of a division by zero.
        BestimmeZielwert();
        xsi_ENorm = Zielwert != 0.0 ? std::fabs(ee_ENorm / (zul * Zielwert / n)) : 0.0;
    } else {
        // The root turns the squared norm into an error: ee = 4, sums of 400 together, n = 100 and
        // zul = 0.5 give 2 / (0.5 * 2) = 2, twice the permissible error.
        xsi_ENorm = std::sqrt(ee_ENorm) / (zul * std::sqrt((eeSumme + uSumme) / n));
    }
    return xsi_ENorm;
}
