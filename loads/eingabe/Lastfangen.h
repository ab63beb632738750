#pragma once
// Picking in the load editor's drawing: the element that contains a point,
// the node inside a small rectangle, the element side next to a point, the
// point load, free line load or boundary segment under the cursor, and the
// pick tolerance the load drawing computes after every painting. All in
// world coordinates (metres) over the load editor's tables.
//
// The element search adds up the angles under which the four sides of an
// element are seen from the point: about 2 pi inside, about 0 outside. A
// point within 1 mm of a corner belongs to the first element with that
// corner; a point on a side shared by two elements to the one with the
// higher number. A side is found when it crosses the square of the pick
// tolerance around the point (SchneidetRechteck), segments and free line
// loads likewise when they cross the rectangle.
//
// The tolerance is the world size of 10 device units in the coarser
// direction: 2 max(|5 w / breite|, |5 h / hoehe|), w and h the extent
// maxima without zoom (not the widths), the zoom window's size with it.

#include <cstdint>

namespace last {

// World size of the pick tolerance; 0 before the first drawing.
extern float Fangtoleranz;

void BerechneFangtoleranz(int breite, int hoehe, int zoom, float zx1, float zy1, float zx2, float zy2);
void SucheElement(std::int16_t& element, float x, float y);
void SucheKnoten(double x1, double y1, double x2, double y2, std::int16_t& knoten);
std::int16_t SucheElementkante(float& x, float& y, std::int32_t& element, std::int32_t& seite);
void SuchePunktlast(float x1, float y1, float x2, float y2, std::int16_t& index);
void SucheLinienlast(float x1, float y1, float x2, float y2, std::int16_t& index);
void SucheRandabschnitt(float x1, float y1, float x2, float y2, std::int16_t& rand, std::int16_t& abschnitt,
                        std::int16_t& a, std::int16_t& b);
void FangeRandpunkt(float x1, float y1, float x2, float y2, float& x, float& y);

} // namespace last
