#include "Polynom.h"

#include "Eingabehilfen.h"

#include <algorithm>
#include <cmath>

void Polynom::LegeFreiAn()
{
    Frei.assign(AnzKoeff(), 0.0);
}

Polynom& Polynom::operator*=(double faktor)
{
    double* k = Koeff();
    for (std::size_t n = 0; n < AnzKoeff(); ++n)
        k[n] *= faktor;
    return *this;
}

std::string Polynom::GibText() const
{
    std::string text;
    // Terms by total degree, within one degree the higher power of x first.
    for (unsigned grad = 0; grad <= Grad_x + Grad_y; ++grad) {
        for (unsigned i = std::min(grad, Grad_x) + 1; i-- > 0;) {
            const unsigned j = grad - i;
            if (j > Grad_y)
                break;
            const double k = K(i, j);
            if (k == 0.0)
                continue;
            const bool erster = text.empty();
            if (!erster)
                text += k < 0.0 ? " - " : " + ";
            else if (k < 0.0)
                text += "-";
            const double betrag = std::fabs(k);
            const bool mitZahl = betrag != 1.0 || (i == 0 && j == 0);
            std::string term = mitZahl ? FormatiereC("%g", betrag) : std::string();
            auto potenz = [&](const char* name, unsigned n) {
                if (n == 0)
                    return;
                if (!term.empty())
                    term += "*";
                term += name;
                if (n > 1)
                    term += FormatiereC("^%u", n);
            };
            potenz("x", i);
            potenz("y", j);
            text += term;
        }
    }
    return text.empty() ? "0" : text;
}

namespace {

// The loops of the sum, the product and the integral. The estimator's
// polynomials (degrees 1 and 2 in x and in y) call them with constant
// degrees, so that the compiler unrolls them; the order of the operations
// is the same.

// r += p q; the degrees are (px, py), (qx, qy) and (px + qx, py + qy).
inline __attribute__((always_inline)) void Multipliziere(const double* p, unsigned px, unsigned py,
                                                         const double* q, unsigned qx, unsigned qy, double* r)
{
    const unsigned ry = py + qy + 1;
#pragma GCC unroll 3
    for (unsigned i = 0; i <= px; ++i)
#pragma GCC unroll 3
        for (unsigned j = 0; j <= py; ++j) {
            // A coefficient 0 adds nothing, also where the other factor is
            // not a number or infinite (r, begun at +0, is never -0, which
            // alone adding +0 would change).
            const double c = p[i * (py + 1) + j];
#pragma GCC unroll 3
            for (unsigned k = 0; k <= qx; ++k)
#pragma GCC unroll 3
                for (unsigned l = 0; l <= qy; ++l)
                    r[(i + k) * ry + (j + l)] += c == 0.0 ? 0.0 : c * q[k * (qy + 1) + l];
        }
}

// r += a, then r += vorzeichen b, for anzahl coefficients.
inline __attribute__((always_inline)) void VerbindeKoeffizienten(const double* a, const double* b, double vorzeichen,
                                                                 double* r, std::size_t anzahl)
{
#pragma GCC unroll 9
    for (std::size_t n = 0; n < anzahl; ++n)
        r[n] += a[n];
#pragma GCC unroll 9
    for (std::size_t n = 0; n < anzahl; ++n)
        r[n] += vorzeichen * b[n];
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

} // namespace

Polynom Polynom::Verbinde(const Polynom& a, const Polynom& b, double vorzeichen)
{
    Polynom p(std::max(a.Grad_x, b.Grad_x), std::max(a.Grad_y, b.Grad_y));
    if (a.Grad_x == b.Grad_x && a.Grad_y == b.Grad_y) {
        // The same layout: coefficient by coefficient.
        if (p.AnzKoeff() == 4)
            VerbindeKoeffizienten(a.Koeff(), b.Koeff(), vorzeichen, p.Koeff(), 4);
        else if (p.AnzKoeff() == 9)
            VerbindeKoeffizienten(a.Koeff(), b.Koeff(), vorzeichen, p.Koeff(), 9);
        else
            VerbindeKoeffizienten(a.Koeff(), b.Koeff(), vorzeichen, p.Koeff(), p.AnzKoeff());
        return p;
    }
    for (unsigned i = 0; i <= a.Grad_x; ++i)
        for (unsigned j = 0; j <= a.Grad_y; ++j)
            p.AddiereKoeff(i, j, a.K(i, j));
    for (unsigned i = 0; i <= b.Grad_x; ++i)
        for (unsigned j = 0; j <= b.Grad_y; ++j)
            p.AddiereKoeff(i, j, vorzeichen * b.K(i, j));
    return p;
}

Polynom operator+(const Polynom& a, const Polynom& b)
{
    return Polynom::Verbinde(a, b, 1.0);
}

Polynom operator-(const Polynom& a, const Polynom& b)
{
    return Polynom::Verbinde(a, b, -1.0);
}

Polynom operator*(const Polynom& p, double faktor)
{
    Polynom q(p);
    q *= faktor;
    return q;
}

Polynom operator*(double faktor, const Polynom& p)
{
    return p * faktor;
}

Polynom operator*(const Polynom& p, const Polynom& q)
{
    Polynom r(p.Grad_x + q.Grad_x, p.Grad_y + q.Grad_y);
    if (p.Grad_x == 1 && p.Grad_y == 1 && q.Grad_x == 1 && q.Grad_y == 1)
        Multipliziere(p.Koeff(), 1, 1, q.Koeff(), 1, 1, r.Koeff());
    else
        Multipliziere(p.Koeff(), p.Grad_x, p.Grad_y, q.Koeff(), q.Grad_x, q.Grad_y, r.Koeff());
    return r;
}

double IntegralUeberRechteck(const Polynom& p, double a, double b)
{
    if (p.Grad_x == 2 && p.Grad_y == 2)
        return Integral(p.Koeff(), 2, 2, a, b);
    return Integral(p.Koeff(), p.Grad_x, p.Grad_y, a, b);
}
