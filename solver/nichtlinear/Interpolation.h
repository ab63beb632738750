#pragma once
// Bilinear interpolation of the computed displacements inside a rectangle of
// the mesh, used to give the nodes that a refinement creates the displacement
// of the state they are created in.
//
// With (x1, y1) the first corner of element e, a and b its width and height,
// s = x - x1 and r = y - y1, the value at the global point (x, y) is
//   [u1 (a - s)(b - r) + u2 s (b - r) + u3 s r + u4 (a - s) r] / (a b),
// u1..u4 the displacements of corners 1..4. Outside the element the same
// formula extrapolates. Everything is read from the global tables: the
// element's corners (g_Elemente), their coordinates (g_Knoten) and their
// displacements (verformung of g_Knotenergebnis), which must hold the mesh and
// the state being refined.

// u (InterpoliereU) and v (InterpoliereV) of element e (1-based) at the
// global point (x, y).
double InterpoliereU(int e, double x, double y);
double InterpoliereV(int e, double x, double y);
