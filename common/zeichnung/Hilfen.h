#pragma once
// Small routines the editors share: the position directory, file names from
// pieces, the characters of a text, splitting a line into blank-separated
// words, insisting on a file, a prompt near the bottom of the graphics window
// that waits for a key, and plane geometry on 1-based float32 point lists
// (bounding box, direction of a segment, a point against the plate's outline,
// scaling values to a power of ten), and stepping through the load cases.
//
// Point against outline: the angles under which the point sees consecutive
// vertices are added up; a sum of 2 pi means inside. For the vectors a and b
// from the point to two consecutive vertices, c = a.b / (|a| |b|) (Eps in
// place of a product |a| |b| below Eps); nothing is added when |c - 1| is
// within Eps; otherwise the angle is pi / 2 when |a.b| <= Eps, else
// atan(sqrt((1 - c^2) / c^2)), taken as pi minus itself for negative c, and
// added when a x b is positive, subtracted otherwise. Openings are walked
// from their last vertex to their first, the outer polygon from the first to
// the last, each closed by repeating its first vertex.
//
// Texts are std::string throughout: nothing is cut to a buffer size.

#include "Weltzustand.h"
#include "Zeichenflaeche.h"

#include <cstdint>
#include <string>
#include <vector>

// --- paths and strings

// Characters of a UTF-8 text (the bytes that do not continue a character).
int Zeichenzahl(const std::string& text);

// The current directory with "/" appended (at most one), its first
// character as the drive letter and that character's code minus 64 as the
// drive number, and the position directory data path + "ZOZEVAV" + name + "/".
void GetPositionDirectory(char& laufwerk, std::int32_t& laufwerksnummer, std::string& aktuellesVerzeichnis,
                          const std::string& datenpfad, std::string& positionsverzeichnis,
                          const std::string& positionsname);

// The four texts joined.
void ConcatFour(std::string& ziel, const std::string& a, const std::string& b, const std::string& c,
                const std::string& d);

// Words of the line (maximal runs of characters other than the blank) into
// worte[1..anzahl]; worte[0] is unused. Words keep their full length.
void SplitAtBlanks(const std::string& zeile, std::vector<std::string>& worte, std::int16_t& anzahl);

// true when the file can be opened for reading. When not: message "Der File
// %s fehlt" / "Dateifehler"; the load editor's variant then ends the program
// with exit code -1 (the caller returns at once should the platform return),
// the geometry editor's only warns.
bool CheckFileExists(const std::string& pfad);

// --- screen texts

// Waits for a key in the user-interface thread: the program installs one
// (a nested event loop on Qt). Returns the key's code, or a negative value
// when the program is to end meanwhile.
class CTastenwarter {
public:
    virtual ~CTastenwarter() = default;
    virtual int WarteAufTaste() = 0;
};
void SetzeTastenwarter(CTastenwarter* warter);
CTastenwarter* Tastenwarter();

// Appends four blanks while the text is shorter than 60 characters, writes it
// at the logical point of the device point (trunc(0.05 ScreenWidth),
// trunc(0.85 ScreenHeight)) and waits for a key: 27 for Escape, else 0 (also
// when the program is to end, or when no key waiting is installed).
std::int32_t PromptForKey(CZeichenflaeche& dc, std::string& text);
// Writes the text at the logical point of (trunc(0.25 ScreenWidth),
// trunc(0.85 ScreenHeight)).
void ShowStatusText(CZeichenflaeche& dc, const std::string& text);
// The bell character on standard output.
void PrintBell();

// The drawing's width and height in device units: 80 % of the page when the
// surface prints, else 90 % of the window's client rectangle.
void Zeichengroesse(const CZeichenflaeche& dc, const SRechteck& client, int& breite, int& hoehe);

// --- geometry

// Widens the bounds by the points 1..n; 0.
std::int16_t UpdateBoundingBox(const Punktpaar* punkte, std::int16_t n, float& xmin, float& ymin, float& xmax,
                               float& ymax);

// Length, differences, normal (unit direction turned clockwise), unit
// direction and angle of a segment (0 for horizontal, Pi / 2 for vertical,
// else atan2). 1 when longer than 1e-6; else 0 with the unit (0.1, 0.1).
std::int16_t SegmentDirection(float x1, float y1, float x2, float y2, float& laenge, float& dx, float& dy,
                              float& nx, float& ny, float& ux, float& uy, float& winkel);

// Point against the openings (outline polygons 2 and up): status 2 on a
// vertex, 1 on an edge or outside all, 0 inside the opening in nummer.
void PointInOpening(std::int16_t& nummer, double x, double y, std::int16_t& status);
// Point against the whole outline: status 0 and number 1 inside the plate,
// 1 outside (also inside an opening: number 0), 2 on a vertex, 3 on an edge,
// with the polygon's number.
void PointInOutline(std::int16_t& nummer, double x, double y, std::int16_t& status);
// 1 when the point lies within Eps in x and y of a vertex of any polygon.
std::int16_t PointOnOutlineVertex(double x, double y);

// Multiplies the values (second of each pair) by 10^k, the smallest k >= 0
// that brings the largest magnitude to at least 1 (1e5 when it is below
// 1e-20); suffix "*E+k" for k > 0, else empty. 0.
std::int16_t ScaleToPowerOfTen(Punktpaar* punkte, std::int16_t n, std::string& suffix);

// Codes 7, 199, 200: the current load case + 1; 8, 207, 208: - 1; others
// leave the number as it was. 1 when the number is listed.
std::int16_t StepLoadCaseNumber(std::int16_t& lastfall, std::int32_t unbenutzt, std::int16_t taste);

// --- the geometry editor's own

// The first comma becomes a point.
std::string CommaToPoint(std::string text);
// 1 when position directory + name + position suffix can be opened.
std::int16_t PositionFileExists(const std::string& name);
// 1 when the byte differences (second minus first, unsigned) of the first
// anzahl bytes do not sum to 0.
std::int32_t CompareByteSums(const void* erster, const void* zweiter, std::int16_t anzahl);
