#pragma once
// Evaluation of a solved load case: stresses, point values, the
// finite-element load case with its edge jumps, the result files and the
// text report.

#include "BinaerIO.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// --- stresses at centres, corners, quarter points, side midpoints, nodes ---
void BerechneSchnittgroessen();
void MittleKnotenspannungen();
double BerechneS1(double Sxx, double Syy, double Sxy);
double BerechneS2(double Sxx, double Syy, double Sxy);
double BerechnePhi(double Sxx, double Syy, double Sxy);

// --- point evaluation inside an element (local x, y from knoten[1]) ---
double SetzeKnotenwerte(int e, int k);
double BerechneVerschiebungUx(int e, double x, double y);
double BerechneVerschiebungUy(int e, double x, double y);
// The three plane-stress components at a point, from one strain evaluation.
struct SSpannung {
    double Sxx, Syy, Sxy;
};
SSpannung BerechneSpannungen(int e, double x, double y);
double BerechneSpannungSxx(int e, double x, double y);
double BerechneSpannungSyy(int e, double x, double y);
double BerechneSpannungSxy(int e, double x, double y);
std::int32_t SucheElement(double x, double y);
void BerechnePunktwert(const std::string& verzeichnis, double x, double y);

extern std::int32_t Punktknoten;
extern std::int32_t Punktelement;
extern double PunktUx, PunktUy, PunktSxx, PunktSyy, PunktSxy;

// --- finite-element load case and edge jumps ---
void BerechneFeLastfall();
void BerechneKantenspruenge();
void SetzeKantennormalen();
double BerechneElementresiduumX(int e);
double BerechneElementresiduumY(int e);
double BerechneRandkraftX(int e, double nx, double ny, double x, double y);
double BerechneRandkraftY(int e, double nx, double ny, double x, double y);

// --- result files and report; 1 when everything was written ---
// A file that cannot be written keeps its old contents. ELEMENTE1,
// SummeLF<n>.bin and Federn.bin are reported each with a message of its own;
// all other files, together with those listed in nichtGeschrieben (files of
// the same evaluation that failed before, such as the report), in one
// message at the end.
std::int16_t SchreibeErgebnisse(const std::string& verzeichnis, std::int16_t lastfall,
                                const std::vector<std::string>& nichtGeschrieben = {});
// The report. A failure is reported with a message of its own, or, when
// nichtGeschrieben is given, only added there for a later message.
std::int16_t SchreibeOutputFem(const std::string& verzeichnis, std::int16_t lastfall,
                               std::vector<std::string>* nichtGeschrieben = nullptr);
// True when every number that the report and the result files would hold
// is finite; false after a message that names the first file with a NaN or
// an infinity.
bool ErgebnisseEndlich(std::int16_t lastfall);
// The message of a run whose figures for the named file are not all finite
// numbers: "Die Berechnung hat keine gültigen Zahlen ergeben ...".
void MeldeKeineGueltigenZahlen(const std::string& datei);
