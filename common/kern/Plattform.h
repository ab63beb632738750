#pragma once
// Services of the desktop that the computing code needs: message boxes, the
// beep, the end of the process, and the status lines and progress bar of a
// working window. The computing code only talks to these interfaces; each
// program installs the window implementation, tests install a recording one.

#include <string>

enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class Symbol { Keins, Information, Warnung, Fehler, Frage };
enum class Antwort { Ok, Abbrechen, Ja, Nein };

class CPlattform {
public:
    virtual ~CPlattform() = default;
    // Modal message box; returns the button the user chose.
    virtual Antwort Meldung(const std::string& text, const std::string& titel,
                            Knoepfe knoepfe, Symbol symbol) = 0;
    // The same with the button that Return chooses (otherwise the first one).
    // An implementation that cannot name it shows the plain box.
    virtual Antwort MeldungMitVorgabe(const std::string& text, const std::string& titel,
                                      Knoepfe knoepfe, Symbol symbol, Antwort vorgabe)
    {
        return Meldung(text, titel, knoepfe, symbol);
    }
    // Simple system beep.
    virtual void Signalton() = 0;
    // Plays the WAV file and returns at once; a missing file or player plays
    // nothing.
    virtual void SpieleWav(const std::string& pfad) { (void)pfad; }
    // Ends the process at once with the given exit code. An implementation
    // for tests may record the call and return; callers return right after.
    virtual void ProzessBeenden(int code) = 0;
    // Opens a help file of the program at its contents page. The file is
    // looked for beside the executable (case and extension ignored) and
    // shown by the desktop's opener; when there is none, nothing happens.
    virtual void OeffneHilfe(const std::string& datei) { (void)datei; }
};

// The installed implementation. Without one, messages go to standard error
// and are answered with the first button.
CPlattform& Plattform();
void SetzePlattform(CPlattform* plattform);

// Caption of message boxes that name none: the program's title.
const std::string& Anwendungstitel();
void SetzeAnwendungstitel(const std::string& titel);

// Message box with an OK button and the program's title as caption.
void Meldung(const std::string& text);
// Message box with the given caption and buttons.
Antwort Meldung(const std::string& text, const std::string& titel,
                Knoepfe knoepfe = Knoepfe::Ok, Symbol symbol = Symbol::Keins);
// "Die Datei <pfad> kann nicht angelegt werden." with the caption "Fehler":
// a file the program writes could not be created or written.
void MeldeAnlegefehler(const std::string& pfad, Symbol symbol = Symbol::Keins);
// Message box whose default button is vorgabe ("Bildschirm löschen ?": Nein).
Antwort Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol,
                Antwort vorgabe);

// The two status lines of a working window (the main line and the line on
// the right, used for level, load step and elapsed time).
class CStatusanzeige {
public:
    virtual ~CStatusanzeige() = default;
    virtual void SetzeStatus(const std::string& text) = 0;
    virtual void SetzeRechtenStatus(const std::string& text) = 0;
};

// A progress bar: range and position.
class CFortschritt {
public:
    virtual ~CFortschritt() = default;
    virtual void SetzeBereich(int von, int bis) = 0;
    virtual void SetzePosition(int position) = 0;
};
