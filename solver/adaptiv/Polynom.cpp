#include "Polynom.h"

#include "Eingabehilfen.h"

#include <algorithm>
#include <cmath>

Polynom::Polynom(unsigned gradX, unsigned gradY)
    : Grad_x(gradX), Grad_y(gradY),
      Koeff(static_cast<std::size_t>(gradX + 1) * (gradY + 1), 0.0)
{
}

double Polynom::GibKoeff(unsigned i, unsigned j) const
{
    if (i > Grad_x || j > Grad_y)
        return 0.0;
    return K(i, j);
}

void Polynom::AddiereKoeff(unsigned i, unsigned j, double x)
{
    if (i <= Grad_x && j <= Grad_y)
        K(i, j) += x;
}

void Polynom::SetzeKonstante(double x)
{
    K(0, 0) = x;
}

void Polynom::SetzeKoeffX(unsigned i, double x)
{
    if (i <= Grad_x)
        K(i, 0) = x;
}

void Polynom::SetzeKoeffY(unsigned j, double x)
{
    if (j <= Grad_y)
        K(0, j) = x;
}

void Polynom::SetzeKoeff(unsigned i, unsigned j, double x)
{
    if (i <= Grad_x && j <= Grad_y)
        K(i, j) = x;
}

Polynom& Polynom::operator*=(double faktor)
{
    for (double& k : Koeff)
        k *= faktor;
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

Polynom Verbinde(const Polynom& a, const Polynom& b, double vorzeichen)
{
    Polynom p(std::max(a.GibGradX(), b.GibGradX()), std::max(a.GibGradY(), b.GibGradY()));
    for (unsigned i = 0; i <= a.GibGradX(); ++i)
        for (unsigned j = 0; j <= a.GibGradY(); ++j)
            p.AddiereKoeff(i, j, a.GibKoeff(i, j));
    for (unsigned i = 0; i <= b.GibGradX(); ++i)
        for (unsigned j = 0; j <= b.GibGradY(); ++j)
            p.AddiereKoeff(i, j, vorzeichen * b.GibKoeff(i, j));
    return p;
}

} // namespace

Polynom operator+(const Polynom& a, const Polynom& b)
{
    return Verbinde(a, b, 1.0);
}

Polynom operator-(const Polynom& a, const Polynom& b)
{
    return Verbinde(a, b, -1.0);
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
    Polynom r(p.GibGradX() + q.GibGradX(), p.GibGradY() + q.GibGradY());
    for (unsigned i = 0; i <= p.GibGradX(); ++i)
        for (unsigned j = 0; j <= p.GibGradY(); ++j) {
            const double c = p.GibKoeff(i, j);
            if (c == 0.0)
                continue;
            for (unsigned k = 0; k <= q.GibGradX(); ++k)
                for (unsigned l = 0; l <= q.GibGradY(); ++l)
                    r.AddiereKoeff(i + k, j + l, c * q.GibKoeff(k, l));
        }
    return r;
}

double IntegralUeberRechteck(const Polynom& p, double a, double b)
{
    double summe = 0.0;
    double ax = a;  // a^(i+1)
    for (unsigned i = 0; i <= p.GibGradX(); ++i, ax *= a) {
        double by = b;  // b^(j+1)
        for (unsigned j = 0; j <= p.GibGradY(); ++j, by *= b)
            summe += p.GibKoeff(i, j) * ax * by / ((i + 1.0) * (j + 1.0));
    }
    return summe;
}
