/*
 * Arithmetic, text output and integration for polynomials in x and y whose degrees are chosen at
 * run time. The operators only fix the degrees of the result and hand the coefficient arrays to
 * the routines of Polynomarithmetik, which add into a result that must start at zero. Common small
 * degrees are passed as constants so that the loops can be unrolled; the numbers are the same
 * either way.
 */
#include "Polynom.h"

#include "Eingabehilfen.h"

#include <algorithm>
#include <cmath>

// A non-empty Frei is what makes Koeff() leave the embedded array, so this must run before the
// first coefficient access.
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
        // The test precedes the decrement, so the unsigned i still reaches 0 and the loop then
        // ends without wrapping.
        for (unsigned i = std::min(grad, Grad_x) + 1; i-- > 0;) {
            const unsigned j = grad - i;
            // j grows as i falls, so the remaining terms of this degree lie outside too.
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
            // A factor 1 is left out except in the constant term: -1 for x y^2 after another term
            // gives " - x*y^2".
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

Polynom Polynom::Verbinde(const Polynom& a, const Polynom& b, double vorzeichen)
{
    Polynom p(std::max(a.Grad_x, b.Grad_x), std::max(a.Grad_y, b.Grad_y));
    // Equal counts would not do: with degrees (1, 0) index 1 belongs to x, with (0, 1) to y.
    if (a.Grad_x == b.Grad_x && a.Grad_y == b.Grad_y) {
        // The same layout: coefficient by coefficient.
        if (p.AnzKoeff() == 4)
            Polynomarithmetik::Verbinde(a.Koeff(), b.Koeff(), vorzeichen, p.Koeff(), 4);
        else if (p.AnzKoeff() == 9)
            Polynomarithmetik::Verbinde(a.Koeff(), b.Koeff(), vorzeichen, p.Koeff(), 9);
        else
            Polynomarithmetik::Verbinde(a.Koeff(), b.Koeff(), vorzeichen, p.Koeff(), p.AnzKoeff());
        return p;
    }
    // Row lengths may differ, so terms are matched by their powers; p's degrees cover both
    // operands, and none is dropped.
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
        Polynomarithmetik::Multipliziere(p.Koeff(), 1, 1, q.Koeff(), 1, 1, r.Koeff());
    else
        Polynomarithmetik::Multipliziere(p.Koeff(), p.Grad_x, p.Grad_y, q.Koeff(), q.Grad_x, q.Grad_y, r.Koeff());
    return r;
}

double IntegralUeberRechteck(const Polynom& p, double a, double b)
{
    // For x y with a = 2, b = 3 the result is 4 * 9 / 4 = 9.
    if (p.Grad_x == 2 && p.Grad_y == 2)
        return Polynomarithmetik::Integral(p.Koeff(), 2, 2, a, b);
    return Polynomarithmetik::Integral(p.Koeff(), p.Grad_x, p.Grad_y, a, b);
}
