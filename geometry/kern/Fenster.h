#pragma once
// The drawing scale and the drawing window of the geometry editor.
//
// The scale (logical units per metre) follows from the size of the window in
// steps: 10 when either side exceeds 100 m, else 20, 25, 30, 50, 100 or 250
// when both sides exceed 50, 40, 30, 20, 10 or 5 m, 500 when neither exceeds
// 2 m, otherwise 100. All comparisons are strict, so a long narrow window
// (60 m by 3 m) gets 100.
//
// The drawing window is the drawing library's ModelExtents (x1, y1, x2, y2
// in metres) with its scale ZoomFactor; the editor keeps a copy of the window
// in Fensterkopie.

namespace geo {

int BerechneMassstab(float x1, float y1, float x2, float y2);

// Window (-3, -2) to (50, 30) and its copy, scale 100.
void SetzeStandardFenster();
// The window and its copy become (x1, y1) to (x2, y2), the scale follows
// from its size.
void SetzeZeichenfenster(float x1, float y1, float x2, float y2);
// The window fitted exactly to the nodes of the mesh (no margin); nothing
// without nodes. Sets FensterAusExtensio.
void PasseFensterAnNetz();

} // namespace geo
