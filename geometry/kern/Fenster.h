#pragma once
// The drawing window of the geometry editor and its scale.
//
// The scale (logical units per metre) follows from the size of the window in
// steps (BerechneMassstab of the drawing library, shared with the load
// editor and the shell).
//
// The drawing window is the drawing library's ModelExtents (x1, y1, x2, y2
// in metres) with its scale ZoomFactor; the editor keeps a copy of the window
// in Fensterkopie.

#include "Ebenengeometrie.h"

namespace geo {

// Window (-3, -2) to (50, 30) and its copy, scale 100.
void SetzeStandardFenster();
// The window and its copy become (x1, y1) to (x2, y2), the scale follows
// from its size.
void SetzeZeichenfenster(float x1, float y1, float x2, float y2);
// The window fitted exactly to the nodes of the mesh (no margin); nothing
// without nodes. Sets FensterAusExtensio.
void PasseFensterAnNetz();

} // namespace geo
