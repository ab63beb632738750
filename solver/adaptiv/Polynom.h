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
// fields) are held in the object itself; only larger ones on the heap. Its
// inner loops use Festpolynom, polynomials of degrees fixed when compiling,
// whose arithmetic is Polynom's own (the routines of Polynomarithmetik), so
// that both give the same numbers to the last bit.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The arithmetic on coefficient arrays, row i holding the coefficients of
// x^i y^0 .. x^i y^gy; each routine in one order of operations. Called with
// constant degrees, the compiler unrolls the loops.
namespace Polynomarithmetik {

// r += a, then r += vorzeichen b, for anzahl coefficients.
inline __attribute__((always_inline)) void Verbinde(const double* a, const double* b, double vorzeichen, double* r,
                                                    std::size_t anzahl)
{
#pragma GCC unroll 9
    for (std::size_t n = 0; n < anzahl; ++n)
        r[n] += a[n];
#pragma GCC unroll 9
    for (std::size_t n = 0; n < anzahl; ++n)
        r[n] += vorzeichen * b[n];
}

// r += p q; the degrees are (px, py), (qx, qy) and (px + qx, py + qy). A
// coefficient 0 of p adds nothing, also where q's is not a number or
// infinite (r, begun at +0, is never -0, which alone adding +0 would
// change).
inline __attribute__((always_inline)) void Multipliziere(const double* p, unsigned px, unsigned py,
                                                         const double* q, unsigned qx, unsigned qy, double* r)
{
    const unsigned ry = py + qy + 1;
#pragma GCC unroll 3
    for (unsigned i = 0; i <= px; ++i)
#pragma GCC unroll 3
        for (unsigned j = 0; j <= py; ++j) {
            const double c = p[i * (py + 1) + j];
#pragma GCC unroll 3
            for (unsigned k = 0; k <= qx; ++k)
#pragma GCC unroll 3
                for (unsigned l = 0; l <= qy; ++l)
                    r[(i + k) * ry + (j + l)] += c == 0.0 ? 0.0 : c * q[k * (qy + 1) + l];
        }
}

// The integral over [0, a] x [0, b] of the polynomial of degrees (gx, gy).
inline __attribute__((always_inline)) double Integral(const double* k, unsigned gx, unsigned gy, double a, double b)
{
    double summe = 0.0;
    double ax = a;  // a^(i+1)
#pragma GCC unroll 3
    for (unsigned i = 0; i <= gx; ++i, ax *= a) {
        double by = b;  // b^(j+1)
#pragma GCC unroll 3
        for (unsigned j = 0; j <= gy; ++j, by *= b)
            summe += k[i * (gy + 1) + j] * ax * by / ((i + 1.0) * (j + 1.0));
    }
    return summe;
}

} // namespace Polynomarithmetik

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

// A polynomial of degrees GX, GY fixed when compiling, coefficients as in
// Polynom (all 0 to begin with); the same operations as Polynom's, of
// operands of the same degrees.
template <unsigned GX, unsigned GY>
struct Festpolynom {
    static constexpr std::size_t k_Anzahl = (GX + 1) * (GY + 1);
    double k[k_Anzahl] = {};

    Festpolynom() = default;
    // For generic code written for Polynom(gradX, gradY): the degrees must
    // be GX, GY.
    Festpolynom(unsigned, unsigned) {}
    // The coefficients of p, whose degrees are GX, GY.
    explicit Festpolynom(const Polynom& p)
    {
        for (unsigned i = 0; i <= GX; ++i)
            for (unsigned j = 0; j <= GY; ++j)
                k[i * (GY + 1) + j] = p.GibKoeff(i, j);
    }
    double GibKoeff(unsigned i, unsigned j) const { return i > GX || j > GY ? 0.0 : k[i * (GY + 1) + j]; }
    void SetzeKonstante(double x) { k[0] = x; }
    void SetzeKoeff(unsigned i, unsigned j, double x)
    {
        if (i <= GX && j <= GY)
            k[i * (GY + 1) + j] = x;
    }
};

template <unsigned GX, unsigned GY>
inline __attribute__((always_inline)) Festpolynom<GX, GY> operator+(const Festpolynom<GX, GY>& a, const Festpolynom<GX, GY>& b)
{
    Festpolynom<GX, GY> r;
    Polynomarithmetik::Verbinde(a.k, b.k, 1.0, r.k, r.k_Anzahl);
    return r;
}

template <unsigned GX, unsigned GY>
inline __attribute__((always_inline)) Festpolynom<GX, GY> operator-(const Festpolynom<GX, GY>& a, const Festpolynom<GX, GY>& b)
{
    Festpolynom<GX, GY> r;
    Polynomarithmetik::Verbinde(a.k, b.k, -1.0, r.k, r.k_Anzahl);
    return r;
}

template <unsigned GX, unsigned GY>
inline __attribute__((always_inline)) Festpolynom<GX, GY> operator*(double faktor, Festpolynom<GX, GY> p)
{
    for (double& k : p.k)
        k *= faktor;
    return p;
}

template <unsigned PX, unsigned PY, unsigned QX, unsigned QY>
inline __attribute__((always_inline)) Festpolynom<PX + QX, PY + QY> operator*(const Festpolynom<PX, PY>& p, const Festpolynom<QX, QY>& q)
{
    Festpolynom<PX + QX, PY + QY> r;
    Polynomarithmetik::Multipliziere(p.k, PX, PY, q.k, QX, QY, r.k);
    return r;
}

template <unsigned GX, unsigned GY>
inline __attribute__((always_inline)) double IntegralUeberRechteck(const Festpolynom<GX, GY>& p, double a, double b)
{
    return Polynomarithmetik::Integral(p.k, GX, GY, a, b);
}
