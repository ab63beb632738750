#pragma once
// The geometry editor MOLTU2 after its application object exists: the start
// before any window (command line, load of the position), then the main
// window, maximised, and the event loop. Returns the exit code: 0 after a
// normal end and after the message of an empty command line, 1 when the
// command line names a position or data path the name check refuses.

#include <memory>
#include <optional>
#include <string>

namespace geofenster {

class CMainFrame;

// The start without the event loop: nothing (and a message shown) when the
// editor must end, else its main window, not yet shown.
std::optional<std::unique_ptr<CMainFrame>> ErzeugeEditor(const std::string& kommandozeile, int& ende);

int StarteMoltu(const std::string& kommandozeile);

} // namespace geofenster
