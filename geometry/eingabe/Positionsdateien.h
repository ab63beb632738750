#pragma once
// The small files through which the geometry editor and the shell share the
// current position, the data path and the screen size (EXT, DPFAD, WDEV in
// the working folder), the position a chosen folder names, and the mesh
// listing as the editor shows it.
//
// EXT: 81 bytes, "." + the position's name, then NUL bytes to the end.
// DPFAD: its first 81 bytes up to the first NUL are the data path.
// WDEV: two decimal integers, the width and the height of the screen.
// A position folder is data path + "ZOZEVAV" + name; the name is what
// follows the last "/ZOZEVAV" (matched as written), the data path what goes
// before it, with its "/".

#include "Zustandsdateien.h"
#include "Bildschirmgroesse.h"

#include <optional>
#include <string>

namespace geo {

// The shared readers and writers live in the common core; the editor keeps
// its names for them.
using ::ExtLaenge;
using ::PositionAusOrdner;
using ::ShortenText;
using ::SPositionsordner;

// EXT for Positionsendung. A file that cannot be written is skipped silently.
void SchreibeExt();
// The data path of DPFAD, or nothing when DPFAD is missing or its path fails
// the name check (as if it were missing).
std::optional<std::string> LeseDpfad();
// The reader of WDEV lives in the drawing library; the editor calls it with
// its working folder.
using ::LeseWdev;

// The mesh listing D1.TXT of the position, or its older name D1, as text
// (code page 850 converted); pfad is the file shown or, when neither is
// there, the path of D1. false when neither can be read.
bool LeseD1(std::string& text, std::string& pfad);

} // namespace geo
