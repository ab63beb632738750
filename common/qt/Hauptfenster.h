#pragma once
// What the window programs share at their start and with their main window:
// main() up to the program's own start, the main window created after the
// start before any window unless that start ends the program, shown
// maximised with the event loop run and its keys kept off the menu bar, and
// the hints of its commands.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QString;
class QWidget;

// main() of a window program: the application object (Qt takes its own
// options out of argv there), the C number format, the application name
// name, the caption titel of the message boxes and the window platform; then
// start(), whose result is the exit code.
int FuehreFensterprogrammAus(int& argc, char** argv, const char* name, const std::string& titel,
                             const std::function<int()>& start);

// A new main window after the start before any window, whose exit code
// startcode holds when the program must end without one: nothing then (ende
// holds the code), else the window, not yet shown (ende is 0).
template <class Rahmen>
std::optional<std::unique_ptr<Rahmen>> ErzeugeHauptfenster(std::optional<int> startcode, int& ende)
{
    if (startcode) {
        ende = *startcode;
        return std::nullopt;
    }
    ende = 0;
    return std::make_unique<Rahmen>();
}

// Keeps the keys of the window fenster off its menu bar once a command
// chosen there with the keys has opened another window: the focus goes back
// to the widget that had it before. ZeigeMaximiertUndLaufe does this for the
// main window.
void BehalteDieTastenNachDerMenueleiste(QWidget& fenster);

// Shows the window maximised - its geometry set to the free area of the
// primary screen first, for a desktop without a window manager - and runs
// the event loop.
void ZeigeMaximiertUndLaufe(QWidget& fenster);

// The window of ErzeugeHauptfenster shown maximised, the event loop run; the
// exit code: ende without a window, else 0 whatever ended the event loop.
template <class Rahmen>
int LaufeHauptfenster(std::optional<std::unique_ptr<Rahmen>> rahmen, int ende)
{
    if (!rahmen)
        return ende;
    ZeigeMaximiertUndLaufe(**rahmen);
    return 0;
}

// The status line prompt and the tool tip of a command from its hint
// "prompt\ntool tip"; a hint without a line break gives both.
void SetzeBefehlshinweis(QAction& befehl, const QString& hinweis);
