#pragma once
// The mesh dialog "Eingabe der Geometrie" without its window: the texts it
// shows of the regular mesh's parameters, and what its OK stores.
//
// Shown: element length, element height, Poisson's ratio and thickness with
// "%.3f", the E-modulus with "%.1E", the two counts as whole numbers. A text
// left as it was shown stands for the exact value behind it (3.14e7 shown as
// "3.1E+07" stays 3.14e7); an edited text is read as a number with a decimal
// comma allowed.
//
// OK refuses, with a message and nothing stored (the dialog stays open), in
// this order: a mesh whose node estimate max(nx ny + 2 nx + 1,
// nx ny + 2 ny + 1) exceeds 3000 (counts below 1 estimated as 1); more than
// 149 elements in x or 399 in y (the generator's corner table); a count below
// 1; an element length or height not above 0; an E-modulus or a thickness not
// above 0; a Poisson's ratio outside [0, 0.5]; any value that is not a finite
// number. Accepted, it stores the seven values in MASTERELEMENT and sets the
// point tolerance to a tenth of the smaller element side, at most 0.01 m.

#include <string>

namespace geo {

struct SNetzeingabe {
    std::string laenge;        // 1000
    std::string hoehe;         // 1005
    int nx = 0;                // 1006
    int ny = 0;                // 1007
    std::string emodul;        // 1019
    std::string querdehnzahl;  // 1020
    std::string dicke;         // 1023
};

// What the dialog shows when it opens.
SNetzeingabe NetzeingabeAusMasterelement();

// The largest count of nodes a mesh of nx by ny elements may need.
long Knotenschaetzung(long nx, long ny);

struct SNetzfehler {
    std::string text;
    std::string titel;
    int feld = 0;  // the control that gets the focus
};

// OK of the dialog: gezeigt is what it showed at opening, eingabe what it
// holds now. true when stored; otherwise fehler tells why.
bool UebernehmeNetzeingabe(const SNetzeingabe& gezeigt, const SNetzeingabe& eingabe, SNetzfehler& fehler);

} // namespace geo
