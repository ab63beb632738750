#pragma once
// What the window programs share at their start and with their main window:
// main() up to the program's own start (number format, names, the one font of
// all windows, German for what Qt shows), the main window created after the
// start before any window unless that start ends the program, shown
// maximised with the event loop run and its keys kept off the menu bar, and
// the hints of its commands.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLocale;
class QString;
class QWidget;

// What every window program does right after creating its application
// object: the C number format, the application name and the caption titel of
// the message boxes, the application font, German for what Qt shows, and
// Return and Enter as under Qt's own theme (RichteEingabetasteEin).
void RichteFensterprogrammEin(const char* name, const std::string& titel);

// German for what Qt shows whatever the user's locale: the default locale
// German (Germany), which Qt's own dialogs take for dates, the names of
// months and days and the types of files, and Qt's own texts in German
// (LadeQtUebersetzungen). Numbers are not touched: the programs read and
// write every number with a decimal point through the C number format
// (SetzeZahlenformatC) and never through a locale of Qt; no field of theirs
// formats or parses a number by locale (no validator, spin box or number
// held as a Qt variant).
void SetzeDeutscheSprache();

// The one font of every window of the suite, set once as the application's
// font: the dialogs' "MS Sans Serif" 8 pt, on Linux Liberation Sans. Menus,
// tool bars, status bars and dialogs all take it; only a field that shows a
// listing in columns keeps a fixed-pitch font of its own (SetzeEigeneSchrift).
void SetzeAnwendungsschrift();

// Qt's own texts (the buttons of its standard dialogs, the file and folder
// chooser, the print dialogs) in the language of sprache, from Qt's
// translations folder (Debian qt6-translations-l10n); the translator stays
// installed for the rest of the run, a former one of this function is
// replaced. False when no translation of that language is found (Qt's texts
// stay English).
bool LadeQtUebersetzungen(const QLocale& sprache);

// main() of a window program: the application object (Qt takes its own
// options out of argv there), RichteFensterprogrammEin and the window
// platform; then start(), whose result is the exit code.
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
