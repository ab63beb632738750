#pragma once
// Polynomials in two variables with double coefficients,
//   f(x, y) = sum over i = 0..Grad_x, j = 0..Grad_y of Koeff[i][j] x^i y^j.
// The recovery estimator keeps its shape functions and stress fields as such
// polynomials (degree 1 in x and in y) in the local frame of an element and
// integrates them in closed form over the element's rectangle [0, a] x [0, b]:
//   integral of x^i y^j = a^(i+1) b^(j+1) / ((i+1)(j+1)),
// so that the integral of a product of two bilinear fields is exact.
//
// Coefficient access outside the degrees reads 0 and writes nothing. Sums and
// differences take the larger degree in each variable; a product of two
// polynomials has the sum of their degrees.
//
// The estimator makes several such polynomials per element and step, so up
// to nine coefficients (degree 2 in x and in y, the product of two bilinear
// fields) are held in the object itself; only larger ones on the heap.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class Polynom {
public:
    // Degree 1 in x and in y, all four coefficients 0.
    Polynom() : Polynom(1, 1) {}
    Polynom(unsigned gradX, unsigned gradY) : Grad_x(gradX), Grad_y(gradY)
    {
        if (AnzKoeff() > k_Eingebettet)
            LegeFreiAn();
    }
    virtual ~Polynom() = default;
    Polynom(const Polynom&) = default;
    Polynom& operator=(const Polynom&) = default;

    unsigned GibGradX() const { return Grad_x; }
    unsigned GibGradY() const { return Grad_y; }

    // Koeff[i][j]; 0 when i > Grad_x or j > Grad_y.
    double GibKoeff(unsigned i, unsigned j) const { return i > Grad_x || j > Grad_y ? 0.0 : K(i, j); }
    // Koeff[i][j] += x; nothing outside the degrees.
    void AddiereKoeff(unsigned i, unsigned j, double x)
    {
        if (i <= Grad_x && j <= Grad_y)
            K(i, j) += x;
    }
    void SetzeKonstante(double x) { K(0, 0) = x; }
    void SetzeKoeffX(unsigned i, double x) { SetzeKoeff(i, 0, x); }
    void SetzeKoeffY(unsigned j, double x) { SetzeKoeff(0, j, x); }
    void SetzeKoeff(unsigned i, unsigned j, double x)
    {
        if (i <= Grad_x && j <= Grad_y)
            K(i, j) = x;
    }

    Polynom& operator*=(double faktor);

    // The polynomial as text, terms by ascending total degree, e.g.
    // "1 + 2*x + 3*y - 0.5*x*y^2"; "0" when every coefficient is 0.
    std::string GibText() const;

private:
    friend Polynom operator+(const Polynom& a, const Polynom& b);
    friend Polynom operator-(const Polynom& a, const Polynom& b);
    // a + vorzeichen b.
    static Polynom Verbinde(const Polynom& a, const Polynom& b, double vorzeichen);
    friend Polynom operator*(const Polynom& p, const Polynom& q);
    friend double IntegralUeberRechteck(const Polynom& p, double a, double b);

    static constexpr std::size_t k_Eingebettet = 9;

    void LegeFreiAn();
    std::size_t AnzKoeff() const { return (std::size_t{Grad_x} + 1) * (std::size_t{Grad_y} + 1); }

    // Row i holds the coefficients of x^i y^0 .. x^i y^Grad_y.
    double* Koeff() { return Frei.empty() ? Fest.data() : Frei.data(); }
    const double* Koeff() const { return Frei.empty() ? Fest.data() : Frei.data(); }
    double& K(unsigned i, unsigned j) { return Koeff()[i * (Grad_y + 1) + j]; }
    double K(unsigned i, unsigned j) const { return Koeff()[i * (Grad_y + 1) + j]; }

    unsigned Grad_x;
    unsigned Grad_y;
    std::array<double, k_Eingebettet> Fest{};  // the coefficients when they fit
    std::vector<double> Frei;                  // otherwise these; then Fest is unused
};

Polynom operator+(const Polynom& a, const Polynom& b);
Polynom operator-(const Polynom& a, const Polynom& b);
Polynom operator*(const Polynom& p, double faktor);
Polynom operator*(double faktor, const Polynom& p);
// Product of two polynomials: degrees add.
Polynom operator*(const Polynom& p, const Polynom& q);

// Integral of p over the rectangle [0, a] x [0, b].
double IntegralUeberRechteck(const Polynom& p, double a, double b);
