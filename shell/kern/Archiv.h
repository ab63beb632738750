#pragma once
// Input archives of a position and its protocol TTABLE, and the copies that
// duplicate a position.
//
// The input of a position is its three echo files ECHO_G, ECHO_L and ECHO_S
// (suffix "." + name). Saving copies them into any folder as ACADGEO,
// ACADLAST and ACADPKT; loading copies such archives into a new position's
// directory under its name; duplicating copies the echoes of a position as
// archives into a new position together with its mesh (KNOTEN1, ELEMENTE1:
// the records PARAMETER counts, taken whole from the source's files). Copies
// are byte-exact; each file is written whole under a temporary name (the
// files of one duplicate or load as one group: all or none).
//
// TTABLE: records of 92 bytes appended in time order: uint32 seconds since
// 1970 (UTC), int32 0, 84 bytes of text in code page 1252 (at most 83 bytes,
// NUL, zeros).

#include "Dateigruppe.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// Byte-exact copy; false when the source is missing or the target cannot be
// written (then it is untouched).
bool KopiereTextdatei(const std::string& quelle, const std::string& ziel);

struct Protokollsatz {
    std::uint32_t zeit = 0;
    std::int32_t zweitesWort = 0;
    std::string text;  // UTF-8 in memory
    static constexpr std::size_t Groesse = 92;
    static constexpr std::size_t Textlaenge = 83;
};
// The time of a protocol record: the clock's local time as seconds since
// 1970, unsigned.
std::uint32_t Sekundenzeit();
// The record's 92 bytes.
std::string Protokollbytes(const Protokollsatz& satz);
// Appends a record with the current time (the clock of Uhr.h); false when
// TTABLE cannot be opened.
bool SchreibeProtokollsatz(const std::string& verzeichnis, const std::string& text);
std::vector<Protokollsatz> LeseProtokoll(const std::string& verzeichnis);

// The list line of one copy: source, two blanks, arrow, two blanks, target.
std::string Kopierzeile(const std::string& quelle, const std::string& ziel);

// Saving the current position's input into zielordner. Returns the list
// lines; a target that cannot be written gives "Die Datei %s kann nicht
// angelegt werden." ("Fehler") and stops (then no TTABLE record).
std::vector<std::string> SaveInputSet(std::string zielordner);

// Loading the archive archivname from archivordner into the directory
// neuesVerzeichnis (ending in "/") as neuerName. nullopt when a file could
// not be written (after the message).
std::optional<std::vector<std::string>> LoadInputSet(const std::string& archivordner,
                                                      const std::string& neuesVerzeichnis,
                                                      const std::string& neuerName,
                                                      const std::string& archivname);

// The new position directory under the current data path: made when
// missing. An existing one asks "Die Position %s gibt es schon. Soll sie
// überschrieben werden?" ("Achtung", Ja/Nein, default Nein). false when the
// user said Nein or the folder could not be made (message).
bool BereiteNeuePositionVor(const std::string& neuerName);

// The files of a duplicate of the source position (its directory ending in
// "/", its name) as neuerName under the current data path: ACADGEO with
// KNOTEN1 and ELEMENTE1 when ECHO_G exists, ACADLAST, ACADPKT. A mesh whose
// KNOTEN1 or ELEMENTE1 holds fewer records than PARAMETER counts (or whose
// PARAMETER cannot be read whole) is refused with a message naming the
// file, before anything is written: nothing.
std::optional<CDateigruppe> SammleDuplikat(const std::string& quellverzeichnis, const std::string& quellname,
                                           const std::string& neuerName);
// Writes them into the new position's directory, then the TTABLE record
// "Platte dupliziert (Original Pos. %s)". false when a file could not be
// written (after the message).
bool SchreibeDuplikat(CDateigruppe& dateien, const std::string& quellname, const std::string& neuerName);

} // namespace zel
