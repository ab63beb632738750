#pragma once
// The small plate the tests of goal-oriented runs compute, and the goal
// definition file EINFLUSSPARAMETER these runs read from the position.

#include "BinaerIO.h"
#include "Modellsaetze.h"
#include "Testposition.h"

#include <cstdint>
#include <string>

// The plate 3 x 1.5 m of 6 x 3 elements (E 3e7, nu 0.25, t 0.3) held at
// nodes 1, 8, 15, 22 (its left side), ty = -40 kN/m times faktor on side 3
// of elements 13..18 (its top).
inline CPositionsbau Zielplatte(double faktor = 1.0)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(6, 3, 3.0, 1.5, 3e7, 0.25, 0.3);
    p.Lastfall(1);
    for (int j = 0; j <= 3; ++j)
        p.Lager(1 + 7 * j, true, true);
    for (int i = 13; i <= 18; ++i)
        p.Kantenlast(1, i, 3, 0.0, -40.0 * faktor);
    return p;
}

// A goal at the point (x, y): the component groesse (3 ux, 4 uy, ...).
inline Einflussparameter Punktziel(std::int32_t groesse, double x, double y)
{
    Einflussparameter p;
    p.Art = 0;
    p.Groesse = groesse;
    p.x = x;
    p.y = y;
    return p;
}

// Writes the goal definition into EINFLUSSPARAMETER of the directory (ends
// in "/"); false when the file could not be written.
inline bool SchreibeZiel(const std::string& verzeichnis, const Einflussparameter& p)
{
    Bytes b;
    CBinaerSchreiber w(b);
    SchreibeSatz(w, p);
    return SchreibeDateiAtomar(verzeichnis + "EINFLUSSPARAMETER", b);
}
