#pragma once
// Cholesky factorisation M = L L^T of a symmetric positive definite matrix in
// profile storage, and the solution of M x = b for three right-hand sides;
// the recovery estimator projects its stresses with them.
//
// Row i of the lower triangle holds the columns erste[i] .. i, stored from
// anfang[i] on. The factor replaces the matrix in the textbook row-by-row
// (left-looking) form
//   L_ij = (M_ij - L_i,erste L_j,erste - ... - L_i,j-1 L_j,j-1) / L_jj,
//   L_ii = sqrt(M_ii - L_i,erste^2 - ... - L_i,i-1^2),
// each sum subtracted term by term in ascending order, from the later of the
// two rows' first columns. Several rows (8, or 16 with AVX2) are formed at a
// time: left of their diagonals they do not depend on each other, so a
// column of all of them is formed at once, lane by lane in vector registers,
// each lane doing its row's operations in its row's order. The factor is
// therefore the same to the last bit as row by row, only several times
// faster, because one row's sum has to wait for each subtraction before the
// next.
//
// The substitutions keep the same orders: forward y_i = (b_i - L_i,erste
// y_erste - ... - L_i,i-1 y_i-1) / L_ii, backward x_i = y_i / L_ii, then
// x_k -= L_ik x_i for every k of row i, rows from the last to the first.

#include <cstddef>
#include <cstdint>
#include <span>

// A pivot counts as not positive when M_ii - sum L_ik^2 is not above
// pivotschranke M_ii (also when it is not a number). Returns the number of
// rows when the matrix is factored; otherwise the first row with a pivot
// that is not positive, the matrix then neither kept nor factored.
std::uint32_t ZerlegeProfil(std::span<double> a, std::span<const std::uint32_t> erste,
                            std::span<const std::size_t> anfang, double pivotschranke);

// Solves L L^T x_c = b_c for c = 0, 1, 2 with the factor of ZerlegeProfil;
// x[c] holds b_c on entry and x_c on return, each of the rows' length.
void LoeseProfil(std::span<const double> a, std::span<const std::uint32_t> erste,
                 std::span<const std::size_t> anfang, double* const x[3]);

// Both routines run on wider registers where the equation solver's kernel
// runs its AVX2 copy (Loeserkern in Profilloeser.h, which tests set with
// SetzeLoeserkern); both copies give the same bits.
