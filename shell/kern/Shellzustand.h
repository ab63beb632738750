#pragma once
// The shell's current position and its state files in the program folder.
//
// The shell knows between runs only what lies in small files of its program
// folder: the current position (EXT, "." + name in 81 bytes), the data path
// (DPFAD, the path with its closing "/" in 81 bytes), the list of the last ten
// positions (LISTEP, two lines per entry: the name, then the data path
// without its closing "/") and the flag file IO of the ground-plan preview
// (present: the last preview was drawn to its end). Every command of the
// shell reads and changes the current position only through this state.
//
// Names and paths read from the files pass the one name check; one that
// fails is not used (EXT, DPFAD as if missing, a LISTEP entry left out). A
// LISTEP that lost a line keeps every entry whose two lines are still there.
// All
// whole-file writes go through SchreibeDateiAtomar.

#include "Pfade.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace zel {

// The paths every program keeps (Pfade.h): Programmverzeichnis, the working
// folder at start-up with "/" appended, home of all state files; Datenpfad,
// the current data path with its closing "/" (empty while no usable path is
// known); Positionsverzeichnis, Datenpfad + "ZOZEVAV" + PositionName + "/"
// (empty while Datenpfad is).
using ::Datenpfad;
using ::Positionsverzeichnis;
using ::Programmverzeichnis;
// Current position name without the leading point; may be empty.
extern std::string PositionName;
// The data path without its closing "/", as LISTEP and the position bar keep
// it.
extern std::string DatenpfadOhne;
// 1 while the ground-plan preview is shown.
extern std::int32_t GrundrissAn;
// Text scale of the plot settings (the double at byte 80 of PSCALA); 1.0
// when PSCALA is missing or unusable.
extern float Textskalierung;

// The recent-position list, 1-based, slot 0 unused.
constexpr int MaxListe = 10;
extern int ListeAnzahl;
extern std::string ListePosition[MaxListe + 1];
extern std::string ListePfad[MaxListe + 1];
// Set whenever the list is read or changed; the position bar refills its
// list when it finds it set and clears it.
extern int ListeGeaendert;

// Everything back to the state before start-up.
void ZustandZuruecksetzen();
// Programmverzeichnis = ordner + "/".
void SetzeProgrammverzeichnis(const std::string& ordner);

// "." + PositionName: the suffix of the position's files and the text of EXT.
std::string Positionsendung();
// Positionsverzeichnis from Datenpfad and PositionName.
void BildePositionsverzeichnis();
// Sets the data path (with its closing "/") and both of its forms, and the
// position directory.
void SetzeDatenpfad(const std::string& mitSchraegstrich);

// Reads EXT and DPFAD and sets the current position. EXT missing or unusable:
// position "1". DPFAD missing or unusable: the program folder is the data
// path and DPFAD is written; a program folder that fails the data-path check
// is not used: its message once, the data path stays empty, no DPFAD.
void LesePosition();
// Reads PSCALA, looks for the marker NOCM, reads the preview's model, LISTEP
// and the flag file IO (removed when present); 1 when IO was there.
int LesePositionsdaten();
// Puts the current position at the head of the list in memory (at most
// MaxListe entries; the last one drops out of a full list).
void SetzePositionVorne();
// Puts the current position at the head of the list and rewrites LISTEP,
// leaving out later entries equal to the first one (they stay in memory).
void SchreibeListep();
// Rewrites LISTEP with every entry of the list in memory.
bool SchreibeListeGanz();
// The entry k of the combo box: name, three blanks, path, 52 blanks.
std::string Listeneintrag(int k);
// Removes entry k (1-based) from the list in memory; a list of one entry
// keeps it.
void EntferneListeneintrag(int k);

// A file that must exist: when it cannot be read, "Der File %s fehlt" (the
// program's title as caption) and the program ends with -1. No command of
// the shell calls it.
void PruefeDatei(const std::string& pfad);

// Opens the file named by p1 + p2 + p3 + p4 (empty parts add nothing; a
// name without a leading "/" lies in Programmverzeichnis) in the C library's
// mode ("rb", "r", "ab", ...); the handle is null when that failed. A file
// that is required and cannot be opened ends the program: "Der File %s
// fehlt" with the whole name (the program's title as caption), then the
// process ends with 0. Result 1 when the file is open, else 0. Whole files
// are written through SchreibeDateiAtomar, not through this routine.
// "Der File %s fehlt" (the program's title as caption), then the program
// ends with 0: the shell's required files.
void BeendeWegenFehlenderDatei(const std::string& pfad);

int OeffneDatei(std::FILE*& datei, const char* modus, int erforderlich, const std::string& p1,
                const std::string& p2 = {}, const std::string& p3 = {}, const std::string& p4 = {});

// EXT and DPFAD of the current state (false when the write failed).
bool SchreibeExtDatei();
bool SchreibeDpfadDatei();

} // namespace zel
