#pragma once
// The state of the geometry editor's user interface: display switches the
// painting reads, the input modes of the drawing view and the state of its
// mouse and key input, the hint line, the values of the support window, and
// the flag of unsaved input. Like the model tables they are globals that
// live for the whole program run; EditorZuruecksetzen brings them back to
// their start values for tests.
//
// Unsaved input is known from three things: the change checksum of the drawing
// (settings block and lines, PruefsummeZeichnung) against its value at the
// last load or save, and EingabeGeaendert, which every command that changes a
// stored value sets (also where the checksum cannot see it: a new mesh of the
// same size with another material) and a successful save clears, and a mesh
// rebuilt from the echo alone (NetzAusEcho), which the model files do not
// hold until it is saved.

#include "Abbildung.h"

#include <cstdint>
#include <string>

namespace geo {

// Commands of the view named by their numbers.
enum : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PAGE_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_SCHEIBE_FARBIG = 32785,
    ID_LAGER_SETZEN = 32786,
    ID_VERKLEINERN = 32800,
    ID_OEFFNUNGEN_EINZELN = 32801,
    ID_TABELLARISCHE_EINGABE = 32817,
    ID_NUMERIERUNG_ELEMENTE = 32823,
    ID_FONT = 32838,
    ID_ZOOM = 32872,
    ID_HOCH_QUERFORMAT = 32876,
    ID_RAHMEN = 32877,
    ID_DATEI_D1 = 32878,
    ID_TEXTDATEI_ABMESSUNGEN = 32883,
    ID_GEOMETRIE = 32890,
    ID_ELEMENTE = 32892,
    ID_KNOTEN = 32893,
    ID_NUMERIERUNG_KNOTEN = 32902,
    ID_GRUNDRISS_ANPASSEN = 32906,
    ID_OEFFNUNGEN_MEHRERE = 32907,
};

// ---- display switches (0/1)
extern int KnotenNumerierung;   // node numbers and markers of held nodes
extern int SchalterE;
extern std::string Hinweistext;   // the hint line of the frame's hint bar
extern std::string Tastaturtext;  // typed coordinates of the line input

// ---- input modes and the state of the mouse and key input
extern int AktuellerBefehl;      // the mode command Space starts again
extern int LagerModus;           // support input
extern int ElementLoeschModus;   // single-element deletion
extern int FensterLoeschModus;   // window deletion
extern int ZoomModus;
extern int WerkzeugAktiv;        // a mode is on: the hint bar is white
// The line, helper-line, opening and join inputs, which no command switches
// on; they are cleared with the other modes.
extern int LinienModus;
extern int PolygonModus;
extern int EinzellinienModus;
extern int HilfslinieHModus;
extern int HilfslinieVModus;
extern int OeffnungsModus;
extern int VerbindeModus;
extern int Achsensperre;
extern int SperreX;
extern int SperreY;
extern std::int16_t Eingabezustand;  // 0: no point taken
extern int GummirahmenSichtbar;      // the rubber rectangle is on the screen
extern SPunkt Kreuzposition;         // client pixels of the crosshair; (-1, -1) off the drawing (the start)
extern int KreuzNachzeichnen;        // flipped at every painting; 1: the next move repaints
extern SPunkt Cursorposition;        // logical units of world window 2
extern float PunktX, PunktY;         // world point of the last click (m)
extern std::int16_t EscGedrueckt;    // an Esc waits for its partner
extern std::int64_t EscZeit1, EscZeit2;  // milliseconds of the monotonic clock
extern std::uint8_t GewaehlteLagerart;   // code chosen in the support window
extern SPunkt Kontextpunkt;          // screen pixels of the last context request
extern int Kontextklick;
extern int OeffnenKlick;             // an open is in progress

// ---- the support window
extern int GanzerRandAngefordert;    // "Ganzer &Rand" waits for the view
// The stiffness a click on a line gives an elastic support (kN/m); 1000 at
// every opening of the window, then what is typed.
extern float Lagersteifigkeit;

// ---- unsaved input
extern int EingabeGeaendert;

void EditorZuruecksetzen();

} // namespace geo
