#pragma once
// Element formulas of the deformed state for the evaluation of a solved load
// case. While GeometrischNichtlinear is set, the point stresses (at element
// points, averaged at nodes and at single points) are the Cauchy stresses of
// the deformed state, and the finite-element load case takes its area forces
// and side line forces from the first Piola-Kirchhoff stress of the deformed
// state, or, while DualesProblem is set too, from the stress of the dual
// solution on the deformed configuration.
//
// The formulas belong to the nonlinear analysis, a library above this one; it
// enters them here (MeldeNichtlineareFormelnAn in Nichtlinear.h). A deformed
// state is never evaluated in the linear way: without the formulas the
// evaluation of a run is refused with a message (PruefeNichtlineareFormeln),
// and a value asked for all the same is not a number, which no result file
// takes.

#include <string_view>

struct SNichtlineareFormeln {
    // Cauchy stress component "Sxx", "Syy" or "Sxy" at local point (x, y).
    double (*SpannungNl)(std::string_view name, int e, double x, double y) = nullptr;
    // Area force of the finite-element load case (times the thickness).
    double (*ElementresiduumXNl)(int e) = nullptr;
    double (*ElementresiduumYNl)(int e) = nullptr;
    // Line force at local point (x, y) for the outward normal (nx, ny).
    double (*RandkraftXNl)(int e, double nx, double ny, double x, double y) = nullptr;
    double (*RandkraftYNl)(int e, double nx, double ny, double x, double y) = nullptr;
    // The same for the dual solution of an adaptive nonlinear run.
    double (*ElementresiduumXDual)(int e) = nullptr;
    double (*ElementresiduumYDual)(int e) = nullptr;
    double (*RandkraftXDual)(int e, double nx, double ny, double x, double y) = nullptr;
    double (*RandkraftYDual)(int e, double nx, double ny, double x, double y) = nullptr;

    bool Vollstaendig() const
    {
        return SpannungNl && ElementresiduumXNl && ElementresiduumYNl && RandkraftXNl && RandkraftYNl &&
               ElementresiduumXDual && ElementresiduumYDual && RandkraftXDual && RandkraftYDual;
    }
};

extern SNichtlineareFormeln g_NichtlineareFormeln;

// True while the evaluation works on the deformed state: GeometrischNichtlinear
// is set.
bool DeformierterZustand();

// Message of an evaluation of the deformed state without its formulas.
inline constexpr const char* k_NichtlineareFormelnFehlen =
    "Die Formeln des verformten Zustands fehlen:\n"
    "das geometrisch nichtlineare Ergebnis kann nicht ausgewertet werden.";

// False after the message above when the deformed state is to be evaluated
// and the formulas are not all entered; true otherwise.
bool PruefeNichtlineareFormeln();
