#pragma once
// The linear run of a load case and its evaluation, which every kind of run
// uses, and the start of a run. The window layer only supplies the status
// lines, the progress bar and the options; the start button's handler
// (StarteBerechnung) lies with the run drivers above this library.

#include "Plattform.h"

#include <cstdint>
#include <string>

// Final texts of the status line after a run.
inline constexpr const char* k_Abgebrochen = "Die Berechnung wurde abgebrochen!";
inline constexpr const char* k_Erfolgreich = "Berechnung wurde erfolgreich beendet.";

struct SBerechnungsoptionen {
    std::string verzeichnis;  // position directory (ending in "/") as the dialog holds it
    std::int16_t lastfall = 1;
    int elementart = 1;       // 1 "Konform (empfohlen)", 2 "Nichtkonform"
    bool hAdaption = false;   // "h-Adaption"
    bool nichtlinear = false; // "Geometrisch nichtlinear"
};

// Brings back the state in which a run starts, so that nothing of an
// earlier run or another position reaches it: every table zero, no hanging
// nodes, level 0, no RECOVERY read yet (each run reads that of its own
// position), the run's directory as g_Positionsverzeichnis, and the marker
// of a refined mesh only while the directory is that in which it was found.
// The core's state is cleared by its one reset (SolverkernZuruecksetzen with
// Ruecksetzung::Lauf); the libraries above add theirs in the run drivers.
void BeginneLauf(const std::string& verzeichnis);

// Sets g_NetzVerfeinert when the directory holds the refinement marker
// ASTUFEN, and remembers the directory for BeginneLauf.
void PruefeVerfeinerungsmarke(const std::string& verzeichnis);

// False after the message "Der Pfad der Position ist zu lang ..." when the
// directory has more than MaxPositionsverzeichnis bytes.
bool PruefeVerzeichnislaenge(const std::string& verzeichnis);

// One linear analysis of the load case with its evaluation; failures show in
// the status line ("Die Berechnung wurde abgebrochen!"). Returns true on
// success.
bool RechneLinear(const SBerechnungsoptionen& optionen, CStatusanzeige& status,
                  CFortschritt* fortschritt);

// Stresses, finite-element load case, report and result files of a solved
// load case. Returns false, with no file written, when the mesh did not fit
// the tables or a result is not a finite number, or after a message when the
// deformed state is to be evaluated without its formulas; and false when a
// result could not be written.
bool WerteAus(const std::string& verzeichnis, std::int16_t lastfall, CStatusanzeige& status);

// Text of the right status line after a run of the given duration: below
// half a second "less than 1 second", otherwise the rounded seconds (0.5
// rounds down).
std::string Laufzeittext(double sekunden);
