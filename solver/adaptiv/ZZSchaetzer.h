#pragma once
// Recovery error estimator of an adaptation level (Zienkiewicz-Zhu type).
//
// The element stresses of the finite-element solution, discontinuous from
// element to element, are projected onto continuous nodal stresses sigma by a
// global L2 projection with the consistent mass matrix of the mesh:
//   M sigma_c = r_c,  M_nm = sum over elements of integral phi_n phi_m,
//   r_c,n = sum over elements of integral phi_n S_c  (c = Sxx, Syy, Sxy),
// with the bilinear shape functions phi of the element corners; a hanging
// node is a corner of its small elements only. The recovered stress of an
// element is its own bilinear interpolant of the nodal values at its corners,
// and the element's error is the difference between recovered and
// finite-element stresses, measured in the energy norm (times the thickness,
// like the energy norm of the solution) and in the L2 norm (ZZDaten). The
// level figures are the sums over the elements; the relative errors are ratios
// of squared norms, ee / (ee + u).
//
// The mass matrix is symmetric positive definite and sparse. It is held in
// profile storage after a reverse Cuthill-McKee numbering of the nodes (nodes
// made by refinement are numbered after all others, so the node numbers
// themselves would give a nearly full profile), and factorised M = L L^T
// in the row-by-row form (Profilcholesky, which forms several rows at once
// with the same operations):
//   L_ij = (M_ij - sum_{k<j} L_ik L_jk) / L_jj,  L_ii = sqrt(M_ii - sum_{k<i} L_ik^2).
// A pivot M_ii - sum L_ik^2 not above FLT_EPSILON times the row's diagonal M_ii
// (a node that no element uses has M_ii = 0) shows the singular-matrix message
// and leaves all nodal stresses zero, so that every element's error is then
// its own stress norm.
//
// LoeseCholeskyVoll is the same factorisation on full storage, for small
// systems.

#include "Elementbaum.h"

#include <array>
#include <cstdint>
#include <vector>

// Solves A X = B for a symmetric positive definite A of order n in full
// row-major storage (only the lower triangle is read; it is replaced by the
// Cholesky factor), with m right-hand sides B (n rows of m columns, row-major)
// and the solution X (likewise). Returns 1; 0 after the message "Die
// Steifigkeitsmatrix ist singulär! ..." when a pivot is below the single-
// precision epsilon 1.1920929e-7 (or not a number), X then all zero.
std::int16_t LoeseCholeskyVoll(int n, double* A, const double* B, int m, double* X);

// Message of a singular projection or full Cholesky system.
extern const char* const k_MeldungSingulaer;

class ZZSchaetzer {
public:
    // elem: the level's elements (not owned; element i is elem[i]); kno: the
    // node objects, node n is kno[n-1]; the corners of every element lie in
    // 1..anzKnoten.
    ZZSchaetzer(const std::vector<Element*>& elem, Knoten* kno, std::uint32_t anzKnoten,
                std::uint32_t anzElemente);
    virtual ~ZZSchaetzer() = default;
    ZZSchaetzer(const ZZSchaetzer&) = delete;
    ZZSchaetzer& operator=(const ZZSchaetzer&) = delete;

    // The whole estimate; writes the level's six figures.
    void Schaetze(double& ee_ENorm, double& ee_L2Norm, double& u_ENorm, double& u_L2Norm,
                  double& rel_EFehler, double& rel_L2Fehler);

    // Steps of Schaetze.
    void BildeInzidenz();
    void AssembliereMassenmatrix();
    void AssembliereRechteSeite();
    // False after the message when the mass matrix is singular (nodal
    // stresses then zero).
    bool LoeseProjektion();
    // Recovered stresses of every element from the nodal stresses.
    void BildeInterpolation();

    std::uint32_t GibAnzFHG() const { return AnzFHG; }
    // Projected stress c (0 Sxx, 1 Syy, 2 Sxy) of node n (1-based); 0 outside.
    double GibKnotenspannung(std::uint32_t n, int c) const;
    // Stored entries of the factor (the size of the profile).
    std::size_t GibProfilgroesse() const { return Au.size(); }

private:
    // Place of entry (i, j), j <= i, of the profile in the new numbering.
    std::size_t Platz(std::uint32_t i, std::uint32_t j) const { return Zeilenanfang[i] + (j - Erste[i]); }
    void Nummeriere();

    const std::vector<Element*>& Elem;
    Knoten* Kno;
    std::uint32_t AnzElemente;
    std::uint32_t AnzZeiInzi;
    std::uint32_t AnzSpaInzi = 4;
    std::vector<std::array<std::int32_t, 4>> Inzi_u;  // corner nodes (1-based) of each element
    std::uint32_t AnzFHG;  // unknowns per stress component: the level's nodes

    // Profile of the mass matrix in the new numbering: row i holds columns
    // Erste[i]..i from Zeilenanfang[i] on; Au is replaced by the factor.
    std::vector<std::uint32_t> Neu;  // node n-1 -> its row
    std::vector<std::uint32_t> Erste;
    std::vector<std::size_t> Zeilenanfang;
    std::vector<double> Au;
    std::vector<double> iinstu;    // [row in the new numbering][3]
    std::vector<double> sigma_sq;  // [node n-1][3]
};
