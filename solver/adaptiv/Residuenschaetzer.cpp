// Indicator and weights of the residual estimators.
#include "Schaetzerdaten.h"

#include "Laufzustand.h"

#include <cmath>

// Expects a, b and Sprung to be filled already. Both parts are cleared on entry because the loops
// below add to them, so a repeated call starts afresh.
double Residuenschaetzer::BerechneIndikator(double E, double nu, const Elementlastsatz& last,
                                            const Elementresiduensatz& res)
{
    Kantenanteil = 0.0;
    Innenanteil = 0.0;
    for (int c = 0; c < 2; ++c) {
        Residuum[c] = DualerLauf ? -res.residuum[c + 1]
                                 : Lastfaktor * last.flaechenlast[c + 1] - res.residuum[c + 1];
    }

    const double wK = Kantengewicht(E, nu);
    const double wI = Innengewicht(E, nu);
    // Mean square of a jump running linearly from d to e: d = e = 2 gives 4, while d = 1, e = -1
    // gives 1/3, so opposite ends do not cancel.
    auto quadratintegral = [](double d, double e) { return (d * d + d * e + e * e) / 3.0; };
    for (int s = 1; s <= 4; ++s) {
        for (int h = 1; h <= 2; ++h) {
            Kantenanteil += wK * a * quadratintegral(Sprung[0][s][h][1], Sprung[0][s][h][2]);
            Kantenanteil += wK * b * quadratintegral(Sprung[1][s][h][1], Sprung[1][s][h][2]);
        }
    }
    for (int c = 0; c < 2; ++c)
        Innenanteil += wI * Residuum[c] * Residuum[c] * a * b;
    ee_ENorm = Kantenanteil + Innenanteil;

    // Index of the element in DualeIndikatoren; the run driver sizes it for
    // the level, an element outside it keeps the start value 1.
    const bool imFeld = AktuellesElement >= 0 &&
                        static_cast<std::size_t>(AktuellesElement) < DualeIndikatoren.size();
    // The dual estimate has to run before the goal-oriented primal one, which reads what is stored
    // here. The stored value is the plain weighted sum, without a root.
    if (DualerLauf) {
        if (imFeld)
            DualeIndikatoren[static_cast<std::size_t>(AktuellesElement)] = ee_ENorm;
    } else if (Zielorientiert) {
        // With ee = 4 and a dual indicator of 9 the result is 6. The fallback 1 leaves sqrt(ee).
        const double dual = imFeld ? DualeIndikatoren[static_cast<std::size_t>(AktuellesElement)] : 1.0;
        ee_ENorm = std::sqrt(ee_ENorm * dual);
    }
    return ee_ENorm;
}

namespace {

double Diagonale(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

// lambda + 5 mu of the plane material.
double LameSumme(double E, double nu)
{
    // The denominator vanishes at nu = 0.5, so nu must stay below it. E = 1 and nu = 0.25 give
    // lambda = mu = 0.4 and a sum of 2.4.
    const double lambda = E * nu / ((1.0 + nu) * (1.0 - 2.0 * nu));
    const double mu = E / (2.0 * (1.0 + nu));
    return lambda + 5.0 * mu;
}

} // namespace

double BRMDaten::Kantengewicht(double E, double nu) const
{
    return Diagonale(a, b) / (E / (1.0 - nu));
}

double BRMDaten::Innengewicht(double E, double nu) const
{
    const double h = Diagonale(a, b);
    // One power of h more than the edge weight: a = 3, b = 4 give h = 5, and with E / (1 - nu) =
    // 10 the weights are 0.5 and 2.5.
    return h * h / (E / (1.0 - nu));
}

double JHDaten::Kantengewicht(double E, double nu) const
{
    return 1.44 * Diagonale(a, b) / LameSumme(E, nu);
}

double JHDaten::Innengewicht(double E, double nu) const
{
    const double h = Diagonale(a, b);
    return 0.4 * 0.4 * h * h / LameSumme(E, nu);
}

double KellyDaten::Kantengewicht(double E, double nu) const
{
    return Diagonale(a, b) / (6.0 * E / (1.0 - nu));
}

double KellyDaten::Innengewicht(double E, double nu) const
{
    const double h = Diagonale(a, b);
    // For the same element this is 1/24 of the BRM interior weight, while the edge weight is 1/6
    // of its counterpart.
    return h * h / (24.0 * E / (1.0 - nu));
}
