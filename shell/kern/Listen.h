#pragma once
// The lists of a position the shell shows: the run protocol (TTABLE, one
// line per record with its local date and time; a line that names a program
// run starts that program again), the result text listings (DATEIEN, one
// line per listing, shown without their first 12 characters) and the plots
// (PLOTS.<position>, one line per plot file under PLOTS/<folder>/ of the
// program folder).
//
// Lines are read whole. Removing touches files only, never a folder, and
// never a name read from a file that holds "/" or is "." or "..": such an
// entry stays as if its file could not be removed. A plot name or plot
// folder with a path separator ("/" or "\\") or ".." is left out of the
// plot program's launches and of COLA.BAT in the same way.

#include "Programmstart.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// A file that existed (not a folder) and is gone now.
bool EntferneVorhandeneDatei(const std::string& pfad);

// --- run protocol

// "%d.%m. %H:%M:%S  " of the record's time (unsigned seconds since 1970,
// local time) and its text (UTF-8).
std::vector<std::string> Protokollzeilen();
// The program a protocol line names, with the position, the data path and
// the number behind "@" where the line carries one ("Eingabe LF 3": the load
// editor on load case 3); nothing when the line names none or its number is
// not above 0.
std::optional<SStartbefehl> StartAusProtokollzeile(const std::string& zeile);

// --- result text listings

inline constexpr const char* k_TexteKopf = "  Datei   Lastfall             Satz                 Inhalt";
// The lines of DATEIEN as the list shows them (bytes in code page 1252):
// trailing white space removed, without the first 12 characters when longer.
std::vector<std::string> LeseTexteliste();
// "D2" of "  D2   Lastfälle": the leading run of "D0123456789".
std::string Eintragsname(const std::string& eintrag);
// The listing's file: name + ".TXT" when that exists, else the name.
std::string Listendatei(const std::string& eintrag);
// The listing number: the name without its "D"s (atoi).
int Listennummer(const std::string& eintrag);
SStartbefehl BefehlTextanzeige(const std::string& datei);
SStartbefehl BefehlFormulardruck(const std::string& datei);
// The entry names the mesh listing of the geometry editor (D1.TXT, or D1
// where it was saved under its older name): its name is "D1", wherever its
// line stands ("D1", "D1.TXT   Netz"; "D01" or "d1" name other files).
bool IstNetzliste(const std::string& eintrag);
// Removes the files of the chosen entries (name + ".TXT", else the name) and
// the entries whose file went, and every other line that names a file that
// went (its name is one whose file went and no file of that name is left:
// the second line of a listing listed twice); rewrites DATEIEN (12 blanks
// before each entry) from what the file holds now, so that lines another
// program added for other listings stay, and LASTD (the highest remaining
// listing number, 0 for none). eintraege are the lines of DATEIEN as
// LeseTexteliste gives them (the list's heading is not among them), auswahl
// indices into them. The mesh listing is never removed: its entries stay,
// as entries whose file cannot be removed do. Returns the entries that
// stayed among the chosen ones (new indices). DATEIEN that cannot be
// written ends the program ("Der File %s fehlt").
std::vector<int> LoescheListen(std::vector<std::string>& eintraege, const std::vector<int>& auswahl);

// --- plots

// The lines of the list file with trailing white space removed, those of at
// least 2 characters.
std::vector<std::string> LesePlotliste(const std::string& listendatei);
// "P12" of "P12: Grundriss" and of "  P12 Grundriss".
std::string Plotname(const std::string& eintrag);
int Plotnummer(const std::string& eintrag);
// "PLOTS/<position>/<name>.PLT", relative to the program folder.
std::string Plotdatei(const std::string& name);

// PGLINFO missing: "Die Datei PGLINFO (Steuerbefehle zur Plotdarstellung)
// existiert noch nicht." and nothing started.
void BetrachtePlot(const std::string& eintrag);
// By PMEDIUM (missing: "Der File %s fehlt", the program ends): 3 each plot
// through the plot program with the options of PGLINFO; 4 COLA.BAT, written
// and never run; anything else nothing.
void PlottePlots(const std::vector<std::string>& eintraege);
// Removes the plot files of the chosen entries from PLOTS/<PLOTDIR>/ (no
// PLOTDIR: the position's name) and the entries whose file went, and every
// other line that names a plot whose file went (a plot listed twice);
// rewrites the list file PLOTS.<position> from what it holds now, so that
// lines another program added for other plots stay, and NEXTPLOT (highest
// number + 1). Returns the entries that stayed among the chosen ones (new
// indices).
std::vector<int> LoeschePlots(std::vector<std::string>& eintraege, const std::vector<int>& auswahl);

} // namespace zel
