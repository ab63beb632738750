#pragma once
// The start-up load of a position: its paths, the editor's settings files in
// the working folder (display settings MOLTUMEM1 and point tolerance FMARGIN
// once per run, snapping FANGEN on every load), the geometry echo or an empty
// drawing, the window file EXTENSIO, the marker GEOMETRY, and the change
// checksum of the state just loaded.

namespace geo {

// Loads the position named by Positionsendung (".WAND1") under Datenpfad.
// Programmverzeichnis is the working folder, taken from the process when it
// is still empty.
void LadeZustand();

// The window file EXTENSIO.<position>: values 5 to 8 of its eight doubles
// become the drawing window; a file shorter than eight doubles is ignored,
// and so is a window the drawing cannot use (a value that is no number or
// lies beyond MaxKoordinate, the sides reversed or of no width).
void LeseFenster();

// Settings files of the working folder.
void LeseEinstellungen();   // MOLTUMEM1
void LeseToleranz();        // FMARGIN
void LeseFangen();          // FANGEN

// The work line and the two saved-line records live in the tables from the
// start; kept as the step of the first load.
void ReserviereLinienpuffer();

} // namespace geo
