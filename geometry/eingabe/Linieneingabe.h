#pragma once
// The state of the view's second family of inputs, which no command of the
// editor switches on: lines and polylines drawn with the mouse, points typed
// as coordinates, helper lines, openings by a click inside a loop of lines
// and the joining of two lines. The polygon table and the view share the
// vertex list (Polygonpunkt, AnzPolygonseiten).
//
// Typed coordinates: the characters "0123456789+-,." collect in
// Tastaturtext (a comma as a point); Enter reads the text as a C decimal
// number, first x (TastaturZustand 1), then y (2); a complete point (3)
// starts or continues the line. Helper lines take the typed words split at
// blanks: one word is the line's coordinate.

#include "Abbildung.h"
#include "Geometrietabellen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace geo {

// Device points of one segment of the current polyline.
struct SEckpunkte {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

extern float FangX, FangY;          // snapped start of the current polyline (m)
extern float AnfangX, AnfangY;      // start of the current segment (m)
extern SPunkt StartGeraet;          // device point of the polyline's first point
extern std::int16_t AnzPolygonpunkte;
extern std::int16_t AnzPolygonseiten;  // also the sides the polygon table hands over
extern std::int16_t Linienmarke;       // the line count when the last polyline was closed
extern int LetzterPunktInListe;        // the last vertex is already in Polygonpunkt
extern SEckpunkte Eckpunkttabelle[MaxPolygonpunkte + 1];
extern std::int16_t TastaturZustand;   // 1 x expected, 2 y expected, 3 point complete
extern float TastaturX, TastaturY;
extern std::int16_t Startlinie;        // the line the current segment starts on, 0 none

void LinieneingabeZuruecksetzen();

// The typed text as a C decimal number (nothing readable: 0).
float LeseTastaturzahl(const std::string& text);
// The typed text split at blanks, any length; x from the first word, y from
// the second (0 when missing).
struct SKoordinaten {
    std::vector<std::string> woerter;
    float x = 0.0f, y = 0.0f;
};
SKoordinaten ZerlegeKoordinaten(const std::string& text);

} // namespace geo
