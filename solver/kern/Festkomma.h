#pragma once
// Decimal fixed-point text of a double, as printf's "%.<n>f" in the C locale
// gives it: the exact binary value rounded to n decimals, ties to even.
//
// The value is m * 2^e with an integer mantissa m < 2^53. Scaled by 10^n it
// is m * 10^n * 2^e; m * 10^n is formed exactly in 128-bit integers
// (m * 10^n < 2^110 for n <= 17) and shifted right by -e, the bits shifted
// out deciding the rounding (above half up, exactly half to the even
// neighbour). The digits are then written from that integer. Values this
// cannot hold (more than 17 decimals, magnitudes of 2^18 * 2^53 and more,
// infinities, NaN) take the library's own conversion; the text is the same
// either way.

#include <string>

// Appends w with n decimals (n >= 0) to t.
void HaengeFestkomma(std::string& t, double w, int n);
