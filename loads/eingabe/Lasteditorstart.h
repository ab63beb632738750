#pragma once
// The load editor's start before its window exists: the command line
// (".POS @Datenpfad/ [n]"), the library variant, the start-up load of the
// position and its current load case, and the screen size of WDEV. Pens and
// screen defaults come with the variant.

#include <optional>
#include <string>

namespace last {

// The exit code when the program must end without a window (empty or
// refused command line, unusable model), else nothing.
std::optional<int> StarteLasteditor(const std::string& kommandozeile);

} // namespace last
