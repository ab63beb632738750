#pragma once
// The save of a drawing: the drawing's own files in the position directory
// (lines CMAC, boundaries CCURV with their centroids CCURVSP, point supports
// CFIXED, the window CWIN and the header PCAD, raw little-endian records,
// records 1..count) and then the model files the solver reads. Nothing in
// the suite reads the drawing files back; a drawing file that cannot be
// written is left out without a message, and the save goes on.
//
// The save can also build the boundary records and their edge files
// GMC<n> from the line network first (mode 2, which no command uses): the
// traced outline comes first, the openings after it; a boundary whose signed
// area has the wrong sign (an outline must run counter-clockwise, an opening
// clockwise) is turned round; a side starting where the side before it
// starts (within 0.01 m) is dropped; each side is divided into
// trunc(length / Elementlaenge) parts, at least 1.

#include "BinaerIO.h"

#include <cstdint>

namespace geo {

constexpr std::size_t ZeichnungskopfGroesse = 320;

// The header PCAD: counts, the given line count, title, material, element
// length and whether the plate has a thickness; all other bytes 0.
Bytes Zeichnungskopf(std::int16_t linienzahl);

// The save; returns 1, or 0 when the model files could not be written (the
// state stays unsaved) or, in mode 2, when the boundary build failed.
int SpeichereZeichnung(std::int16_t linienzahl, std::int16_t modus);

void SchreibeLinien();       // CMAC
void SchreibeRaender();      // CCURV and CCURVSP
void SchreibePunktlager();   // CFIXED
void SchreibeFenster();      // CWIN: the window copy

// The boundary build of mode 2: 1, or 0 after its message (outline open,
// more than 275 sides on a boundary, more than 42 boundaries).
int ErzeugeRaender();
// The inner walls (code 6, at most 11) into Innenwandtabelle; their number.
int SammleInnenwaende();

} // namespace geo
