#pragma once
// The one check of position names and data paths, used wherever a name or a
// path enters the editors or the shell: typed, chosen in a dialog, read from
// a file or from a command line.
//
// Names and paths are the file system's bytes (UTF-8 on Linux); the limits
// count bytes, and nothing is ever cut to fit:
// - a position name is not empty, not "." or "..", holds no "/", "\", "@" or
//   control character, and has at most 79 bytes (the position field "." +
//   name has at most 80);
// - a data path holds no "@" or control character and has at most 80 bytes
//   with its closing "/";
// - the position directory (data path + "ZOZEVAV" + name + "/") has at most
//   120 bytes.
// Each check returns the message to show (caption "Fehler"), or an empty
// text when the name or path is fine.

#include <cstddef>
#include <string>

constexpr std::size_t MaxPositionsname = 79;
constexpr std::size_t MaxDatenpfad = 80;
// Longest position directory the programs accept (the field of the solver's
// computation dialog holds at most 120 characters).
constexpr std::size_t MaxPositionsverzeichnis = 120;

// Caption of the messages below.
inline constexpr const char* k_Namensfehler = "Fehler";

std::string PruefePositionsname(const std::string& name);
std::string PruefeDatenpfad(const std::string& datenpfad);
// The name, the data path, then the length of the position directory.
std::string PruefePosition(const std::string& name, const std::string& datenpfad);

// The position's name from its directory: the last folder of the path, without
// a trailing "/", and without the leading "ZOZEVAV" when it has one (the
// folder is "ZOZEVAV" + name, and the name itself may contain those letters:
// "/d/ZOZEVAVAZOZEVAVB/" gives "AZOZEVAVB"). A folder without the prefix is
// taken whole.
std::string PositionsnameAusVerzeichnis(const std::string& verzeichnis);
