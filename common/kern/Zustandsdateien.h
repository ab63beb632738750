#pragma once
// The small files in the programs' working folder through which the shell and
// the editors share the current position, the data path and the screen size,
// and the position a folder path names.
//
// EXT: 81 bytes, "." + the position's name, then NUL bytes to the end.
// DPFAD: 81 bytes, the data path with its closing "/", then NUL bytes.
// A reader takes the bytes up to the first NUL or the 81st byte; a name or
// path that fails the one name check (Namenspruefung.h) is not used, as if
// the file were missing.
// WDEV: two decimal integers, the width and the height of the screen, each
// from 0 to 2147483647 pixels.
// A position folder is data path + "ZOZEVAV" + name; the name is what follows
// the last "/ZOZEVAV" (matched as written), the data path what goes before
// it, with its "/".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

constexpr std::size_t ExtLaenge = 81;

// The 81 bytes of a state file: the text, then NUL bytes. The text must have
// at most 80 bytes (the callers check names and paths first).
std::string Zustandsbild(const std::string& text);

// EXT and DPFAD in the folder programmverzeichnis (ending in "/"). The writers
// return false when the file could not be written (the callers stay silent).
bool SchreibeExt(const std::string& programmverzeichnis, const std::string& endung);
bool SchreibeDpfad(const std::string& programmverzeichnis, const std::string& datenpfad);
// The position suffix of EXT ("." + name), or nothing when EXT is missing,
// does not begin with "." or names a position the name check refuses.
std::optional<std::string> LeseExt(const std::string& programmverzeichnis);
// The data path of DPFAD with its closing "/" (added when missing), or
// nothing when DPFAD is missing or the path with it fails the name check.
std::optional<std::string> LeseDpfad(const std::string& programmverzeichnis);
// One size of WDEV, the one check of the shell's and the editors' readers:
// the whole number at text (white space before it skipped), read as strtol
// reads it in the given base (10: decimal; 0: as "%i", octal and hexadecimal
// by their prefixes), when it lies from 0 to 2147483647; nothing when no
// number stands there or it lies outside. text is moved behind the number.
std::optional<std::int32_t> LeseWdevGroesse(const char*& text, int basis);
// Width and height of WDEV (decimal); false (values untouched) when WDEV is
// missing or does not begin with two sizes that LeseWdevGroesse accepts.
bool LeseWdev(const std::string& programmverzeichnis, std::int32_t& breite, std::int32_t& hoehe);

struct SPositionsordner {
    bool gefunden = false;  // the path holds "/ZOZEVAV"
    std::string datenpfad;  // ending in "/"
    std::string name;
};
SPositionsordner PositionAusOrdner(std::string pfad);
// The same for a folder anywhere inside a position directory (the shell's
// choosers): the name ends at the next "/", so ".../ZOZEVAVP1/SUB" names P1.
SPositionsordner PositionImOrdner(const std::string& pfad);

// The status line of the folder chooser: the text when it has at most 35
// characters, else its first 35 characters and "...".
std::string ShortenText(const std::string& text);
