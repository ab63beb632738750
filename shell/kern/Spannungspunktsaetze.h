#pragma once
// The stress-point sets of a position as the shell shows them: the set
// protocol (per listed load case the entered sets and the computed ones,
// from DIARY) and the reinforcement angles of the sets in STRBIB.
//
// STRBIB holds ten records of 68 bytes, record v for set number v (0..9);
// the float at byte 36 of a record is the angle between the reinforcement
// direction as-x and the x axis, the float at byte 40 the angle between as-x
// and as-y, both in radians. The other bytes are kept as read. Angles are
// shown in degrees (radians / pi x 180 with pi as a float); a second angle
// below 0.1 degrees in magnitude is shown as 90.
//
// A usable angle is finite and at most one turn (2 pi, 360 degrees) either
// way: one turn describes every direction, the grid's columns are made as
// wide as that, and beyond it a damaged record would show any number (a
// float of 1e38 radians even gives "inf" in degrees). An angle that is not
// usable, read or written, is taken as 0, the angle of a set that has no
// record yet (shown 0.00 and 90.00), without a message.
//
// Set number 10 comes from other programs and has no record: the protocol
// leaves it out, the angle table leaves out every set outside 0..9, and a
// typed set number outside 0..9 is refused before anything is written.

#include "BinaerIO.h"
#include "Modellsaetze.h"
#include "Shellzustand.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zel {

struct SProtokollzeile {
    std::string lastfall;
    std::string eingegeben;
    std::string berechnet;
};
std::vector<SProtokollzeile> Satzprotokoll(const Lastfallverzeichnis& diary);

constexpr std::size_t StrbibGroesse = 680;
constexpr std::size_t StrbibSatz = 68;
using Strbib = std::array<std::uint8_t, StrbibGroesse>;

float StrbibWinkel(const Strbib& s, int satz, int welcher);  // welcher 1 or 2, radians
void SetzeStrbibWinkel(Strbib& s, int satz, int welcher, float rad);
bool WinkelBrauchbar(float rad);
// Sets every angle of the record that is not usable to 0; the other bytes
// stay.
void PruefeWinkel(Strbib& s);

struct SWinkelzeile {
    std::string satz;
    std::string winkel1;  // degrees, "%.2f"
    std::string winkel2;
};
std::vector<SWinkelzeile> Winkelzeilen(const Lastfallverzeichnis& diary, const Strbib& s, int maxZeilen);

// Takes the typed rows into the record. A row whose set number (atoi) is 0
// is skipped, an empty first angle leaves both angles of its row. A set
// number outside 0..9: "Die Satznummer %i liegt nicht zwischen 0 und 9."
// ("Fehler") and false, the record unchanged. A typed angle is read as
// LeseEndlicheZahl reads it (text that gives no finite number is 0); one
// beyond 360 degrees either way: "Der Winkel %s des Satzes %i muss zwischen
// -360 und 360 Grad liegen." ("Fehler", the typed text) and false, the
// record unchanged.
bool UebernimmWinkel(const std::vector<SWinkelzeile>& zeilen, Strbib& s);

// STRBIB and DIARY of the current position. Reading and writing check the
// angles (PruefeWinkel).
std::string StrbibPfad();
std::string DiaryPfad();
bool LeseStrbib(Strbib& s);
bool SchreibeStrbib(const Strbib& s);

} // namespace zel
