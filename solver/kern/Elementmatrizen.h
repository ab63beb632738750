#pragma once
// Stiffness of the four-node rectangle in plane stress and the nodal forces
// equivalent to its area and edge loads.

// Element variants of the computation dialog.
constexpr int KonformesElement = 1;    // "Konform (empfohlen)": exactly integrated
constexpr int NichtkonformesElement = 2;  // "Nichtkonform": strains at the centre only

// Fills esm[1..8][1..8] of element e (order u1 v1 u2 v2 u3 v3 u4 v4). Variant
// 1 is the bilinear rectangle integrated exactly, any other value the
// centre-point rectangle.
void BerechneElementsteifigkeit(int e, int variante);

// Fills knotenkraft[1..8] of the load record of element e from its area load
// and edge loads; a and b are its width and height.
void BerechneElementlasten(int e, double a, double b);
