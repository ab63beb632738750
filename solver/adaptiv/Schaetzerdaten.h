#pragma once
// Error-estimator data of one element of an adaptive run.
//
// Every element carries one object of the estimator the run uses: BRMDaten,
// JHDaten or KellyDaten for the three residual estimators, ZZDaten for the
// recovery estimator. All share the part Schaetzerdaten (a virtual base),
// which holds the element's size and its squared norms, and computes four of
// them:
//   - SetzeAbmessungen: the width a = |xb - xa| and height b = |yb - ya|;
//   - BerechneEnergienorm: the strain energy of the bilinear displacement field
//     of the rectangle without the factor 1/2,
//       u_ENorm = t * integral over [0,a]x[0,b] of eps^T D eps,
//     eps = (du/dx, dv/dy, du/dy + dv/dx), D the plane-stress matrix
//     E/(1-nu^2) [[1, nu, 0], [nu, 1, 0], [0, 0, (1-nu)/2]]; that is q^T K q
//     for the corner displacements q and the element stiffness K. The
//     integrand is quadratic in each coordinate, so the 2 x 2 Gauss rule used
//     here is exact. While GeometrischNichtlinear is set it is instead the
//     energy product of the deformed state, BerechneEnergienormNl of the
//     element AktuellesElement + 1 of the tables (the caller sets
//     AktuellesElement to the element's 0-based index in the level, whose
//     model and state the tables then hold); the arguments are not used;
//   - BerechneRelFehler: ee / (sum of u + sum of ee) over the level, a ratio
//     of squared norms (in a goal-oriented primal estimate |ee / goal value|);
//   - BerechneXsi: the marking value, the element's error divided by the
//     permissible error per element, sqrt(ee) / (zul sqrt((ee_sum + u_sum)/n))
//     (in a goal-oriented run |ee / (zul goal value / n)|).
// The indicator ee_ENorm itself is computed by the estimators.

#include "Modellsaetze.h"
#include "Tabellen.h"

#include <cstdint>

class Schaetzerdaten {
public:
    virtual ~Schaetzerdaten() = default;
    // The element's indicator (squared error); stores and returns ee_ENorm.
    virtual double BerechneIndikator(double E, double nu, const Elementlastsatz& last,
                                     const Elementresiduensatz& res) = 0;

    void SetzeAbmessungen(double xa, double ya, double xb, double yb);
    // u[k-1], v[k-1]: displacements of corner k = 1..4.
    double BerechneEnergienorm(double E, double nu, double t, const double u[4], const double v[4]);
    double BerechneRelFehler(double uSumme, double eeSumme);
    double BerechneXsi(double zul, double eeSumme, double uSumme, std::uint32_t n);

    double GibEeENorm() const { return ee_ENorm; }
    double GibUENorm() const { return u_ENorm; }
    double GibRelEFehler() const { return rel_EFehler; }
    double GibXsiENorm() const { return xsi_ENorm; }
    void SetzeEeENorm(double wert) { ee_ENorm = wert; }

    double a = 0.0;            // width (extent in x)
    double b = 0.0;            // height (extent in y)
    double ee_ENorm = 0.0;     // indicator: squared error in the energy norm
    double u_ENorm = 0.0;      // squared energy norm of the solution on the element
    double rel_EFehler = 0.0;  // relative error
    double xsi_ENorm = 0.0;    // marking value
};

// Common part of the three residual estimators: traction jumps on the sides
// and the interior residual, weighted by the estimator's two weights.
class Residuenschaetzer : public virtual Schaetzerdaten {
public:
    double BerechneIndikator(double E, double nu, const Elementlastsatz& last,
                             const Elementresiduensatz& res) override;
    virtual double Kantengewicht(double E, double nu) const = 0;
    virtual double Innengewicht(double E, double nu) const = 0;

    // [component x, y][side 1..4][half 1..2][end 1, 2]; index 0 unused.
    double Sprung[2][5][3][3] = {};
    double Residuum[2] = {};  // interior residual x, y (force per area)
    double Kantenanteil = 0.0;
    double Innenanteil = 0.0;
};

class BRMDaten : public virtual Residuenschaetzer {
public:
    double Kantengewicht(double E, double nu) const override;
    double Innengewicht(double E, double nu) const override;
};

class JHDaten : public virtual Residuenschaetzer {
public:
    double Kantengewicht(double E, double nu) const override;
    double Innengewicht(double E, double nu) const override;
};

class KellyDaten : public virtual Residuenschaetzer {
public:
    double Kantengewicht(double E, double nu) const override;
    double Innengewicht(double E, double nu) const override;
};

// Data of the recovery estimator; its indicator comes from the projection of
// the stresses over the whole level, not from this object.
class ZZDaten : public virtual Schaetzerdaten {
public:
    double BerechneIndikator(double E, double nu, const Elementlastsatz& last,
                             const Elementresiduensatz& res) override;

    double Au[4][4] = {};     // element mass matrix
    double iinst[4][3] = {};  // right-hand sides of Sxx, Syy, Sxy
    double ee_L2Norm = 0.0;
    double sigma_L2Norm = 0.0;
    double rel_L2Fehler = 0.0;
    double xsi_L2Norm = 0.0;
};
