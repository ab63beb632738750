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
// The indicator ee_ENorm itself is computed by the estimators (below, and the
// recovery estimator of the level for ZZDaten).

#include "Modellsaetze.h"
#include "Polynom.h"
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

// Common part of the three residual estimators. The indicator of an element
// is the squared traction jumps on its sides plus its squared interior
// residual, each weighted:
//   ee = sum over sides s and halves h of
//          w_K (a (dx^2 + dx ex + ex^2) / 3 + b (dy^2 + dy ey + ey^2) / 3)
//        + w_I (Rx^2 + Ry^2) a b,
// where dx, ex (dy, ey) are the x (y) jump at the two ends of the side or
// half side (linear in between, so L (d^2 + d e + e^2) / 3 is the integral of
// its square over a length L); the x terms take the width a and the y terms
// the height b on every side. R is the area load times Lastfaktor minus the
// area force of the finite-element stresses (in the dual problem minus that
// force alone). The weights w_K = Kantengewicht and w_I = Innengewicht, with
// h = sqrt(a^2 + b^2), lambda = E nu / ((1+nu)(1-2nu)), mu = E / (2(1+nu)):
//   BRM    h / (E/(1-nu)),          h^2 / (E/(1-nu))
//   JH     1.44 h / (lambda + 5 mu), 0.16 h^2 / (lambda + 5 mu)
//   Kelly  h / (6 E/(1-nu)),        h^2 / (24 E/(1-nu))
// The jumps and residuals are forces per length and per area of the plate
// (stress times thickness), so the indicators grow with the thickness.
// The dual estimate stores its indicators in DualeIndikatoren; a goal-oriented
// primal estimate takes sqrt(ee * dual indicator) of the element.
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

// Data of the recovery estimator for one element, in the element's local
// frame (origin at corner 1, corners at (0,0), (a,0), (a,b), (0,b)):
//   - phiu: the bilinear shape functions of the four corners;
//   - Au: the element mass matrix, integral of phiu[j] phiu[k],
//     a b / 36 [[4,2,1,2],[2,4,2,1],[1,2,4,2],[2,1,2,4]];
//   - iinst: the right-hand sides of the projection, integral of phiu[j] S_c
//     for the finite-element stresses S_0 = Sxx, S_1 = Syy, S_2 = Sxy;
//   - sigma_Intp: the recovered stresses, the element's own interpolant of the
//     projected nodal stresses, sum over the corners j of phiu[j] sigma[node j];
//   - the energy error t * integral of (d0^2 + d1^2 - 2 nu d0 d1
//     + 2 (1 + nu) d2^2) / E with d_c = recovered minus finite-element stress
//     (the thickness as in u_ENorm, so that ee / (ee + u) does not depend on
//     it), the L2 error integral of d0^2 + d1^2 + d2^2 and the L2 norm of the
//     stresses integral of Sxx^2 + Syy^2 + Sxy^2 (no thickness factor).
// The stresses are those of the bilinear displacement field in plane stress,
// Sxx = E/(1-nu^2) (exx + nu eyy), Syy = E/(1-nu^2) (eyy + nu exx),
// Sxy = E/(2(1+nu)) gxy; all integrals are exact (closed form over the
// rectangle). The element indicator is not formed by BerechneIndikator: the
// recovery estimator of the level computes it.
class ZZDaten : public virtual Schaetzerdaten {
public:
    ZZDaten();
    double BerechneIndikator(double E, double nu, const Elementlastsatz& last,
                             const Elementresiduensatz& res) override;
    // Stores and returns ee_ENorm; sigma: the element's recovered stresses.
    virtual double BerechneEnergiefehler(double E, double nu, double t, const double u[4],
                                         const double v[4], const Polynom sigma[3]);

    void BerechneMassenmatrix();
    void BildeFormfunktionen();
    void BerechneRechteSeite(double E, double nu, double t, const double u[4], const double v[4]);
    // Sxx, Syy, Sxy of the finite-element solution as polynomials of degree 1
    // in x and y (no xy term).
    void BildeSpannungspolynome(double E, double nu, const double u[4], const double v[4],
                                Polynom s[3]) const;
    // Stores and returns sigma_L2Norm.
    double BerechneSpannungsnorm(double E, double nu, const double u[4], const double v[4]);
    // Stores and returns ee_L2Norm.
    double BerechneL2Fehler(double E, double nu, const double u[4], const double v[4],
                            const Polynom sigma[3]);
    // Both errors, as the two above store them, the differences and their
    // squares formed once.
    void BerechneFehler(double E, double nu, double t, const double u[4], const double v[4],
                        const Polynom sigma[3]);
    // ee_L2Norm / (level u_L2Norm + level ee_L2Norm); 0 when both are 0.
    double BerechneRelL2Fehler(double uL2Summe, double eeL2Summe);
    // sqrt(ee_L2Norm) / (zul sqrt((ee_L2 + u_L2 of the level) / n)); 0 when
    // the level has no L2 norm.
    double BerechneXsiL2(double zul, double eeL2Summe, double uL2Summe, std::uint32_t n);

    // One entry; 0 for an index outside the array.
    double GibAu(int j, int k) const;
    double GibIinst(int j, int c) const;
    double GibPhiuKoeff(int j, unsigned kx, unsigned ky) const;
    double GibEeL2Norm() const { return ee_L2Norm; }
    double GibSigmaL2Norm() const { return sigma_L2Norm; }
    double GibRelL2Fehler() const { return rel_L2Fehler; }
    double GibXsiL2Norm() const { return xsi_L2Norm; }

    Polynom phiu[4];
    double Au[4][4] = {};     // element mass matrix
    double iinst[4][3] = {};  // right-hand sides of Sxx, Syy, Sxy
    Polynom sigma_Intp[3];    // recovered Sxx, Syy, Sxy on the element
    double ee_L2Norm = 0.0;
    double sigma_L2Norm = 0.0;
    double rel_L2Fehler = 0.0;
    double xsi_L2Norm = 0.0;
};
