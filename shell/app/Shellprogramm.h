#pragma once
// The shell ZELPAR after its application object exists: the program folder
// (the working folder at start), the library variant, the current position,
// the main window, maximised, and the event loop. Returns 0.

#include <string>

namespace zelfenster {

// programmordner: where the other programs are looked for first (the
// shell's own folder).
int StarteZelpar(const std::string& programmordner);

} // namespace zelfenster
