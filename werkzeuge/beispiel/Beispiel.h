#pragma once
// The example position of the solver: a wall panel (deep beam) 8 m long and
// 4 m high of concrete, 32 x 16 elements of 0.25 m, on two bearing pads at its
// bottom corners (the left one held, the right one sliding horizontally),
// under its self weight and a line load of 50 kN/m on its top edge, as load
// case 1.

#include "Positionsbau.h"

CPositionsbau Beispielwandscheibe();

// The regular mesh the example is made of (element size, counts, material),
// for the geometry echo of the position.
struct SBeispielnetz {
    double dx, dy;
    int nx, ny;
    double emodul, nue, dicke;
};
SBeispielnetz BeispielRegelnetz();
