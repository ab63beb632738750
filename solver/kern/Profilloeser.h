#pragma once
// Symmetric system matrices in compressed rows, and the one equation solver
// of the program: square-root-free Cholesky (K = L D L^T) in profile storage.
//
// Row n of the factor comes from its own row of K reduced by the rows
// already factorised: l_nj = (k_nj - sum_{i<j} l_ni d_i l_ji) / d_j and the
// pivot d_n = k_nn - sum_{j<n} l_nj^2 d_j. The pivot is the part of the
// diagonal stiffness that the earlier degrees of freedom leave over; in a
// system without enough supports it is zero in exact arithmetic and only
// rounding leaves a remainder, a multiple of machine epsilon times k_nn that
// grows with the size and slenderness of the mesh. A pivot
// is therefore accepted only when d_n > PivotSchwelle * k_nn (k_nn the
// original diagonal of the row), which refuses mechanisms and loose parts
// and still passes the soft but genuine stiffness of slender members and
// elastic supports.
//
// Each row of the profile lies in one run of memory, from the diagonal
// leftwards, so that every reduction is an inner product of two runs. Rows
// are reduced two at a time, so that each earlier row is read once for both;
// the inner products are summed in independent parts of four. The order of
// the rows (reverse Cuthill-McKee over the nodes, i.e. over groups of rows
// with the same columns, when it at least halves the profile) and the places
// of K's entries in it are worked out once per pattern. Measured
// against CHOLMOD's sparse Cholesky with AMD ordering (the comparison
// benchmark), this profile solver is the faster on the regular and on the
// refined meshes up to the 3000-node limit, so it is the only solver.
//
// A pivot that is not accepted stops the factorisation. Only then is the
// row it stopped at found (the first whose diagonal place holds no accepted
// pivot of the diagonal the profile had), mapped back to the equation of K
// and named in the message by the caller's description of the equations
// (its node and direction); the factorisation itself does no work for it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CFortschritt;

// Square sparse matrix of order n, rows and columns 1..n; each row holds its
// stored columns in ascending order. System matrices are symmetric and are
// stored with both triangles, so that a whole row can be read directly.
class CDuenneMatrix {
public:
    CDuenneMatrix() = default;

    // Empty pattern of order n; rows are then appended in order with
    // NeueZeile/Eintrag (columns ascending within a row).
    explicit CDuenneMatrix(int ordnung);
    void NeueZeile() { m_Start.push_back(static_cast<int>(m_Wert.size())); }
    void Eintrag(int spalte, double wert)
    {
        m_Spalte.push_back(spalte);
        m_Wert.push_back(wert);
    }
    // Room for this many entries, so that appending them moves nothing.
    void Reserviere(std::size_t eintraege)
    {
        m_Spalte.reserve(eintraege);
        m_Wert.reserve(eintraege);
    }

    // Pattern from sorted, duplicate-free column lists of rows 1..n
    // (spalten[0] unused); all values 0.
    static CDuenneMatrix AusMuster(const std::vector<std::vector<int>>& spalten);

    // Matrix from entries (zeile, spalte, wert); equal places are summed in
    // the order given.
    struct Tripel {
        int zeile;
        int spalte;
        double wert;
    };
    static CDuenneMatrix AusTripeln(int ordnung, std::vector<Tripel> tripel);

    // Dense 1-based matrix (rows and columns 1..n of a (n+1) x (n+1) array);
    // entries that are exactly 0 are not stored.
    static CDuenneMatrix AusDicht(const std::vector<std::vector<double>>& k);

    // Matrix from whole rows: row i holds spalten[start[i]] ..
    // spalten[start[i+1]-1] (ascending) with their werte; start has n + 2
    // places, start[0] = start[1] = 0, start[n+1] = spalten.size().
    static CDuenneMatrix AusZeilen(std::vector<int> start, std::vector<int> spalten, std::vector<double> werte)
    {
        CDuenneMatrix m;
        m.m_Ordnung = static_cast<int>(start.size()) - 2;
        m.m_Start = std::move(start);
        m.m_Spalte = std::move(spalten);
        m.m_Wert = std::move(werte);
        return m;
    }

    int Ordnung() const { return m_Ordnung; }
    int Anfang(int zeile) const { return m_Start[zeile]; }
    int Ende(int zeile) const { return m_Start[zeile + 1]; }
    int Spalte(int platz) const { return m_Spalte[platz]; }
    double Wert(int platz) const { return m_Wert[platz]; }
    double& Wert(int platz) { return m_Wert[platz]; }
    std::size_t AnzEintraege() const { return m_Wert.size(); }

    // Place of (zeile, spalte), -1 when not stored.
    int Platz(int zeile, int spalte) const;
    // Value at (zeile, spalte); 0 when not stored.
    double operator()(int zeile, int spalte) const;

private:
    int m_Ordnung = 0;
    std::vector<int> m_Start{0, 0};  // rows 1..n: [m_Start[i], m_Start[i+1]); m_Start[0] = m_Start[1]
    std::vector<int> m_Spalte;
    std::vector<double> m_Wert;
};

// Machine epsilon of single precision: leading entries of a row below this
// magnitude are left out of the profile.
constexpr double ProfilEpsilon = 1.1920929e-7;

// Profile storage of the lower triangle of K (order N): A[1..S] and the
// diagonal places p[1..N+1], row i stored from its diagonal leftwards to its
// first column with |K[i][j]| >= eps. A holds ProfilReserve zeros after
// A[S], so that the solver may read a few places past the end of a run.
constexpr int ProfilReserve = 4;
struct SProfil {
    std::vector<int> p;
    std::vector<double> A;
    std::size_t S() const { return p.size() < 2 ? 0 : static_cast<std::size_t>(p.back() - 1); }
};
SProfil BildeProfil(const CDuenneMatrix& K, int N);

// Smallest accepted ratio d_n / k_nn of a pivot to its row's original
// diagonal. Rounding leaves singular systems ratios from 1e-16 up to a few
// 1e-9 on the largest and most slender meshes; a 40:1 cantilever or a plate
// held only by springs of 1e-6 E t keeps all its ratios above 1e-6, and a
// 200:1 cantilever still above 2e-8. Beyond a slenderness of about 500 (a
// strip one element wide and held at one end) sound systems fall as low as
// singular ones and are refused as well.
constexpr double PivotSchwelle = 1.0e-8;

// Smallest ratio d_n / k_nn of the last factorisation (1 when it had no
// row), for measurements of how close a system is to singular.
double KleinsterPivotquotient();

// Entries of the profile of the last system solved (in the order it was
// solved in), for measurements.
std::size_t LetzteProfilgroesse();

// The first line of the message of a factorisation that stops at a pivot.
inline constexpr const char* k_NichtPositivDefinit = "Stiffness matrix is not positiv definit!";

// What the equations of a system belong to, for the message of a
// factorisation that stops: Ort(gleichung), gleichung 1..N in the order of
// the system handed to the solver, gives the lines that follow
// k_NichtPositivDefinit (an empty text adds none).
class CGleichungsorte {
public:
    virtual ~CGleichungsorte() = default;
    virtual std::string Ort(int gleichung) const = 0;
};

// Solves K u = F for the order N = m - 1 (entries 1..N of F and u). Only the
// lower triangle of K is read. When the reverse Cuthill-McKee order of the
// rows (Umnummerierung.h) at least halves the profile, the system is solved
// in that order (the same system; u comes back in the order of K). The order
// and the places of K's entries in it depend only on K's pattern: they are
// kept for the next system of the same pattern (the next tangent system of a
// mesh), and worked out anew for any other. Returns 1 with u[1..N] the solution; 0 after
// the message "Stiffness matrix is not positiv definit!" when a pivot is not
// a finite number above PivotSchwelle times its row's diagonal; with orte,
// the message goes on with what orte says about the equation of K whose
// pivot that was. The progress bar runs over the back substitution.
std::int16_t LoeseGleichungssystem(int m, const CDuenneMatrix& K, const double* F, double* u,
                                   CFortschritt* fortschritt, const CGleichungsorte* orte = nullptr);

// The two phases on a profile: A[1..S] with the diagonal places p[1..N+1]
// (row i from its diagonal leftwards), followed by ProfilReserve places that
// are read but never used. Phase 1 factorises A in place (0 after
// the message when a pivot is not accepted), phase 2 solves for V in place.
// Each entry of a row is reduced by one inner product over two runs of
// adjacent places (the earlier row and the same row further left), summed in
// four independent parts.
std::int16_t LoeseCholesky(double* A, double* V, const int* p, int N, int phase,
                           CFortschritt* fortschritt);

// LoeseCholesky exists as one copy for every processor and, in builds for
// x86 processors (unless DRAVO_OHNE_AVX2 is defined), as a second copy of
// the same code compiled for AVX2: the same operations in the same order on
// wider registers, so both give the same bits. Which one runs is chosen
// once, at the first solve: the AVX2 copy when the processor has AVX2,
// unless the environment variable DRAVO_LOESERKERN is "allgemein"; tests may
// choose a copy themselves.
enum class ELoeserkern { Allgemein, Avx2 };

// The AVX2 copies (of this kernel and of the other profile factorisations
// that follow the same choice) need x86 processors and the compiler's
// function targets; every other build has the generic copy only.
#if (defined(__x86_64__) || defined(__i386__)) && !defined(DRAVO_OHNE_AVX2)
#define DRAVO_AVX2_KOPIE 1
#endif

// True when this build holds the AVX2 copy.
bool Avx2KernGebaut();
// True when this build holds the AVX2 copy and the processor can run it.
bool Avx2KernLauffaehig();
// The copy for the value of DRAVO_LOESERKERN (nullptr: not set): the
// generic one for "allgemein" or when the AVX2 copy cannot run, otherwise
// the AVX2 copy.
ELoeserkern LoeserkernNachUmgebung(const char* wert, bool avx2Lauffaehig);
// The copy the solves use.
ELoeserkern Loeserkern();
// Chooses the copy for the following solves; false, and nothing changed,
// for the AVX2 copy when it cannot run.
bool SetzeLoeserkern(ELoeserkern kern);

// Forgets the order kept from the last system and the smallest pivot ratio.
void ProfilloeserZuruecksetzen();
