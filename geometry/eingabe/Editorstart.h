#pragma once
// The start of the geometry editor before its window exists: the command
// line (".POS @Datenpfad/", checked by the one name check), the load of the
// position, the reset of the input, the drawing library in the geometry
// editor's variant, and the screen size of WDEV.

#include <optional>
#include <string>

namespace geo {

// Returns the exit code when the editor must end without a window (after
// its message); otherwise the position is loaded and the window may open.
std::optional<int> InitApplication(const std::string& kommandozeile);

// The values the drawing library reads of the editor, brought up to date:
// tolerance, y axis, the texts of the page header. Called at start-up and
// before each painting.
void UebertrageZeichnungswerte();

} // namespace geo
