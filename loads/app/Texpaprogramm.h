#pragma once
// The load editor TEXPA after its application object exists: the start
// before any window (command line, load of the position, WDEV), then the
// main window, maximised, and the event loop. Returns the exit code: 0 after
// a normal end, the start's code when it must end without a window.

#include <memory>
#include <optional>
#include <string>

namespace lastfenster {

class CMainFrame;

// The start without the event loop: nothing when the editor must end (ende
// holds the code), else its main window, not yet shown.
std::optional<std::unique_ptr<CMainFrame>> ErzeugeTexpa(const std::string& kommandozeile, int& ende);

int StarteTexpa(const std::string& kommandozeile);

} // namespace lastfenster
