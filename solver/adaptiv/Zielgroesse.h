#pragma once
// The goal quantity of a goal-oriented estimate and its dual load.
//
// A goal quantity is a linear functional J(u) of the displacement field: the
// value of a stress or displacement component at a point, or the integral of
// a stress component along a horizontal or vertical cut (EINFLUSSPARAMETER).
// On a mesh of bilinear rectangles J is, element by element, a linear form of
// the eight nodal displacements d = (u1, v1, ..., u4, v4):
//   J_e(d) = t sum_i DualeLast[i] d_i,
// where DualeLast[i] is the quantity for the unit pattern d_i = 1, all other
// entries 0, evaluated with the element's bilinear field and plane-stress law
// (Sxx = E/(1-nu^2)(exx + nu eyy), Syy = E/(1-nu^2)(eyy + nu exx),
// Sxy = E/(2(1+nu)) gxy). The node loads t DualeLast[2m-1], t DualeLast[2m] on
// the element's node m therefore do the work J(u) on any nodal field: they are
// the load of the dual problem.
//   - Point value: the element that contains the point gives its form. At a
//     node of the mesh the forms of all elements at the node are averaged (a
//     hanging node also in its large element, at the midpoint of that side).
//   - Cut: every element from the start element to the end element of the
//     cut adds its form integrated over its whole height (vertical cut, Sxx or
//     Sxy at the local x of the cut) or width (horizontal cut, Syy or Syx at
//     the local y); the integrand is linear in the free coordinate, so the
//     integral is the length times the value at the middle. The elements are
//     found by a probe that steps from element to element.
// While DualesProblem is set (the dual problem of a nonlinear run) the stress
// forms come from the linearised formulas about the deformed state
// (BerechneDualPunktwert, BerechneDualSchnittintegral).
//
// The node loads go into the node objects of the adaptive run (node n is
// knoten[n-1]); the mesh is that of the global tables (elements, nodes and,
// for hanging nodes, g_IrrKno), which must hold the level being loaded.
//
// LiegtImNetz finds the element that contains a point by the sum of the
// angles under which the point sees the element's sides (2 pi inside): the
// first element with a corner within 0.001, else the last element whose sum
// is 2 pi within 0.05 (a point on a common side belongs to the higher number).

#include "Elementbaum.h"
#include "Modellsaetze.h"

#include <cstdint>
#include <string>

class Zielgroesse {
public:
    static constexpr int MaxZielknoten = 12;
    static constexpr int MaxZielelemente = 4;

    Zielgroesse();
    virtual ~Zielgroesse();

    // Reads EINFLUSSPARAMETER of the directory (the run's position directory)
    // and returns Art. A missing, short or unusable file (a kind other than 0
    // or 1, a component outside those of its kind, a coordinate that is not a
    // finite number) gives Art -1 without a message.
    std::int32_t LeseEinflussparameter(const std::string& verzeichnis);
    // The definition as a record of the file.
    Einflussparameter Definition() const;

    // The start elements whose rectangles contain the goal point (bounds
    // included), their nodes, and the node at the point.
    void SucheZielelemente(Knoten* knoten, Element* const* startelemente, std::uint32_t anzahl);
    // After a refinement: the sons of the goal elements that contain the goal
    // point replace them; then BerechneDualeLast.
    bool AktualisiereZielelemente(Knoten* knoten);
    // The dual load of the mesh in the tables into the node objects' node
    // loads (all others 0). False after a message when the goal point, or the
    // start or end of the cut, lies in no element, or the walk along the cut
    // cannot reach its end element (a cut on a column boundary, a cut given
    // from its upper or right end, a cut that is neither horizontal nor
    // vertical): then no node of the mesh carries a load.
    bool BerechneDualeLast(Knoten* knoten);

    // The forms of one element into DualeLast[1..8] (local coordinates from the
    // element's node 1; element number for the nonlinear variants).
    void DualeLastSxx(double E, double nu, double a, double b, double x, double y, int element);
    void DualeLastSyy(double E, double nu, double a, double b, double x, double y, int element);
    void DualeLastSxy(double E, double nu, double a, double b, double x, double y, int element);
    void DualeLastUx(double E, double nu, double a, double b, double x, double y);
    void DualeLastUy(double E, double nu, double a, double b, double x, double y);
    void DualeLastSxxI(double E, double nu, double a, double b, double x, int element);
    void DualeLastSxyI(double E, double nu, double a, double b, double x, int element);
    void DualeLastSyyI(double E, double nu, double a, double b, double y, int element);
    void DualeLastSyxI(double E, double nu, double a, double b, double y, int element);

    double DualeLast[9] = {};
    std::int32_t Art = -1;
    double x = 0.0;
    double y = 0.0;
    std::int32_t Groesse = 0;
    std::int32_t AnzZielknoten = 0;
    std::int32_t AnzZielelemente = 0;
    Knoten* Zielknoten[MaxZielknoten] = {};
    Knoten* KnotenAmPunkt = nullptr;
    Element* Zielelemente[MaxZielelemente] = {};
    std::int32_t KnotenNrAmPunkt = 0;
    double xStart = 0.0;
    double xEnde = 0.0;
    double yStart = 0.0;
    double yEnde = 0.0;

private:
    void Leere();
    void HaengeZielelementAn(Element* element, Knoten* knoten);
    void AddiereElementlast(int element, Knoten* knoten, double faktor);
    bool DualeLastPunkt(Knoten* knoten);
    bool DualeLastSchnitt(Knoten* knoten);
};

// The goal quantity of the adaptive run.
extern Zielgroesse g_Zielgroesse;

// The element of the tables that contains (x, y), 0 if none.
void LiegtImNetz(std::int16_t& element, double x, double y);
int LiegtImNetz(double x, double y);

// Where the goal point lies in the mesh of the tables: the element that
// LiegtImNetz gives (0 if none) and the node of that element at exactly the
// point (0 if none).
struct SZielpunkt {
    int element = 0;
    int knoten = 0;
};
SZielpunkt OrtDesZielpunkts(double x, double y);

double BildeBetrag(double x);

// Puts g_Zielgroesse back to its state at program start (tests, run start).
void ZielgroesseZuruecksetzen();
