#pragma once
// A value together with its two first partial derivatives with respect to
// the local coordinates x and y of an element. Sums, products and quotients
// carry the derivatives along exactly (product and quotient rule), so a
// closed-form field built from these numbers yields the exact derivatives
// that the divergence of a stress field needs.

struct SAbl {
    double w = 0.0;   // value
    double dx = 0.0;  // d/dx
    double dy = 0.0;  // d/dy

    constexpr SAbl() = default;
    constexpr SAbl(double wert) : w(wert) {}
    constexpr SAbl(double wert, double ddx, double ddy) : w(wert), dx(ddx), dy(ddy) {}
};

constexpr SAbl operator+(SAbl a, SAbl b) { return {a.w + b.w, a.dx + b.dx, a.dy + b.dy}; }
constexpr SAbl operator-(SAbl a, SAbl b) { return {a.w - b.w, a.dx - b.dx, a.dy - b.dy}; }
constexpr SAbl operator-(SAbl a) { return {-a.w, -a.dx, -a.dy}; }
constexpr SAbl operator*(SAbl a, SAbl b)
{
    return {a.w * b.w, a.dx * b.w + a.w * b.dx, a.dy * b.w + a.w * b.dy};
}
constexpr SAbl operator/(SAbl a, SAbl b)
{
    const double q = a.w / b.w;
    return {q, (a.dx - q * b.dx) / b.w, (a.dy - q * b.dy) / b.w};
}
constexpr SAbl& operator+=(SAbl& a, SAbl b) { return a = a + b; }
