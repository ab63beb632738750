#pragma once
// Hanging nodes: the midpoint of a side of an unrefined element that is a
// corner of the two small elements beside it. Its displacements are tied to
// the side's end nodes a and b: u_h = (u_a + u_b) / 2, v_h likewise.

#include "Modellsaetze.h"

#include <cstdint>
#include <string>
#include <vector>

class CDuenneMatrix;
class CFortschritt;
class CGleichungsorte;

// The hanging nodes one refinement level finds; written to IrrKno.bin.
class IrrKnotenliste {
public:
    static constexpr std::uint32_t MaxAnzKnoten = 300;
    explicit IrrKnotenliste(std::uint32_t kapazitaet = MaxAnzKnoten);
    virtual ~IrrKnotenliste() = default;

    void FuegeIrrKnotenHinzu(std::uint32_t knoten, std::uint32_t element, std::uint16_t seite);
    std::uint32_t GibAnzKnoten() const { return AnzKnoten; }
    // Writes IrrKno.bin into the directory (ending in "/"); false after a
    // message when the file cannot be created.
    bool SchreibeIrrKno(const std::string& verzeichnis) const;

    std::uint32_t AnzKnoten = 0;
    std::vector<std::uint32_t> KnotenNr;
    std::vector<std::uint32_t> ElementNr;
    std::vector<std::uint16_t> ElemKantenNr;
};

// The hanging nodes of the mesh being computed, and the constrained solution.
class IrrKnotenZwang {
public:
    virtual ~IrrKnotenZwang() = default;

    // Reads IrrKno.bin of the directory; returns the number of hanging nodes.
    // Without the file there are none. A file that does not fit the model
    // read last is refused with a message: no hanging nodes, and Fehlerhaft()
    // is true until the next read. It does not fit when its length is not
    // 4 + 10 n, a node, element or side is out of range, a node is not at
    // the midpoint of the named side of the named element (within
    // LageToleranz) or is a corner of that element, a node or a side is
    // named twice, or an end node of a named side hangs itself. A file left
    // over from an earlier mesh of the position fails these tests.
    std::uint32_t LeseIrrKno(const std::string& verzeichnis);
    bool Fehlerhaft() const { return m_Fehlerhaft; }
    // Forgets all hanging nodes and the position maps.
    void Leere();

    std::uint32_t GibAnzKnoten() const { return AnzKnoten; }
    std::int32_t GibKnotenNr(std::uint32_t m) const { return m >= 1 && m <= AnzKnoten ? KnotenNr[m] : 0; }
    std::int32_t GibElementNr(std::uint32_t m) const { return m >= 1 && m <= AnzKnoten ? ElementNr[m] : 0; }
    std::uint16_t GibElemKantenNr(std::uint32_t m) const
    {
        return m >= 1 && m <= AnzKnoten ? ElemKantenNr[m] : 0;
    }
    std::int32_t GibAbbildung(int d) const
    {
        return d >= 0 && d < static_cast<int>(Abbildung.size()) ? Abbildung[d] : 0;
    }

    // folge[1..m-1]: strictly ascending degree-of-freedom numbers, the
    // contents of positions 1..m-1 of the system to be solved. Sets
    // Abbildung (degree of freedom -> position) and Zwang (position holds a
    // hanging degree of freedom).
    void BildeZwangsabbildung(const std::int32_t* folge, int m);

    // Solves the system of positions 1..m-1 without the hanging positions;
    // u[1..m-1] receives the solution, 0 at the hanging positions. 0 when the
    // matrix is not positive definite; orte, when given, names the positions
    // in the solver's message.
    std::int16_t LoeseMitZwang(int m, const CDuenneMatrix& K, const double* F, double* u,
                               CFortschritt* fortschritt, const CGleichungsorte* orte = nullptr) const;

    // Fills the hanging positions of u with the mean of the side's end nodes
    // (their solution, or their prescribed displacement when supported).
    // vorgaben[1..2n], when given, holds the values of the degrees of freedom
    // that are not in the system, in place of the load case's prescribed
    // displacements.
    void ErgaenzeZwangsfreiheitsgrade(double* u, const Elementsatz* elemente,
                                      const double* vorgaben = nullptr) const;

    std::uint32_t AnzKnoten = 0;
    std::vector<std::int32_t> KnotenNr{0};
    std::vector<std::int32_t> ElementNr{0};
    std::vector<std::uint16_t> ElemKantenNr{0};
    int AnzFHG = 0;
    std::vector<std::int32_t> Abbildung;
    std::vector<std::uint8_t> Zwang;

private:
    bool m_Fehlerhaft = false;
};

extern IrrKnotenZwang g_IrrKno;

// End nodes (a, b) of side s of an element, in positive coordinate direction.
void SeitenEndknoten(const Elementsatz& e, int s, int& a, int& b);

// Applies the constraints to a system: K := T^T K T, F := T^T F, where
// u_full = T u_reduced. Rows and columns of hanging degrees of freedom
// become 0.
class Zwangstransformation {
public:
    // n: number of degrees of freedom; irr: its Abbildung maps 1..n to 1..n.
    Zwangstransformation(int n, const IrrKnotenZwang& irr, const Elementsatz* elemente);
    virtual ~Zwangstransformation() = default;

    // False after a message when more than four sides with hanging nodes end
    // at one node.
    bool Gueltig() const { return m_Gueltig; }

    void TransformiereSystem(CDuenneMatrix& K, double* F) const;
    void TransformiereZurueck(double* v) const;

    int AnzFHG = 0;
    std::vector<std::int32_t> Index[6];  // [1..5]
    std::vector<double> Gewicht[6];      // [1..5]

private:
    bool m_Gueltig = true;
};

// The transformation of the full system of nd = 2 n degrees of freedom, each
// at its own position, for the hanging nodes of g_IrrKno in g_Elemente; sets
// g_IrrKno's position maps to that system first.
Zwangstransformation VolleZwangstransformation(int nd);
