#pragma once
// What the load editor's dialogs hold: each dialog is a plain record of
// texts and flags that the view fills before the window layer shows it and
// reads after OK. The checks of the texts on OK are here too, so that every
// dialog refuses the same input with the same message: a number that is not
// finite ("1e999"), an element, case or segment number outside its table, a
// title too long for its field, a source position or data path the name
// check refuses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace last {

// Results of a modal show.
constexpr int DialogOk = 1;
constexpr int DialogAbbruch = 2;
constexpr int DialogFehlt = -1;       // no window could be made
constexpr int DialogOkUndEnde = 1006;  // dialog 153 "OK + Ende"

// 131 "Flächenlast über die ganze Scheibe [kN/m²] "
struct SFlaechenlastDlg {
    int LoeschenAngefordert = 0;
    std::string px, py;
};

// 202 "Elementlast [kN/m²]"
struct SElementlastDlg {
    std::string px, py;
    int LoeschenAngefordert = 0;
};

// 204 "Knotenlasten"
struct SKnotenlastDlg {
    int knoten = 0;
    std::string x, y, Px, Py, u, v;
};

// 157 "Punktlasten"
struct SPunktlastDlg {
    std::int16_t Punktlastindex = 0;
    int LoeschenAngefordert = 0;
    std::string x, y, Px, Py, kommentar;
};

// 158 "Linienlasten": element and side shown and editable, the horizontal
// and vertical components at the start and end of the side. xLast and yLast
// are carried through unchanged (boundary-load edit).
struct SLinienlastDlg {
    std::int16_t Elementnummer = 0;
    std::int16_t Kantennummer = 0;
    int LoeschenAngefordert = 0;
    int Konstant = 0;
    std::string element, kante, txAnfang, txEnde, tyAnfang, tyEnde;
    int xLast = 0, yLast = 0;
};

// The free line load (template 156, which the program has not).
struct SFreieLinienlastDlg {
    std::int16_t Linienlastindex = 0;
    int LoeschenAngefordert = 0;
    int Konstant = 0;
    std::string x_von, y_von, x_nach, y_nach, px_links, px_rechts, py_links, py_rechts, kommentar;
};

// 149 "LF-Nummer eingeben"
struct SLFNummerDlg {
    std::vector<int> nummern;  // listed cases
    std::string text;          // the combo box's text
    int nummer = 0;
};

// 152 "Übernahme eines LF"
struct SUebernahmeDlg {
    std::string position;
    std::string nummer;  // whole number
    std::string pfad;
    int addieren = 0;
};

// 195 "Lastfälle": the entries "%2i" and the ones selected.
struct SLastfaelleDlg {
    std::vector<std::string> eintraege;
    std::vector<std::string> gewaehlt;
};

// 198 "Titel des Lastfalls"
struct STitelDlg {
    std::string titel;
};

// 197 "Skalierung der Zeichnung": A (1000 Linienlasten), B (no control),
// C (1014 Einzelkräfte).
struct SSkalierungDlg {
    std::string a, b, c;
};

// 153 "LF Speichern" (no command opens it)
struct SLFSpeichernDlg {
    std::int16_t nummer = 0;
    std::string titel;
};

// A refused input: the message and its caption.
struct SEingabefehler {
    std::string text;
    std::string titel = "Fehler";
};

// The text of a value field: refused when the number it holds is not finite
// or beyond ±MaxLastwert (the range of a float).
std::optional<SEingabefehler> PruefeZahlentext(const std::string& text);
// Every text of the list (first refusal).
std::optional<SEingabefehler> PruefeZahlentexte(std::initializer_list<const std::string*> texte);
// A load-case number 1..99 as typed into dialogs 149 and 152.
std::optional<SEingabefehler> PruefeLastfallnummer(const std::string& text, int& nummer);
// A title of at most 82 characters.
std::optional<SEingabefehler> PruefeTitel(const std::string& titel);
// Dialog 152: number, source position and data path.
std::optional<SEingabefehler> PruefeUebernahme(const SUebernahmeDlg& d);
// Dialog 158 after OK: the element 1..AnzElemente (a boundary load: boundary
// 1..42 and segment 1..275).
std::optional<SEingabefehler> PruefeKante(const SLinienlastDlg& d, bool randlast);
// Whole number of a text (blanks around, sign); nothing when it is none.
std::optional<int> GanzeZahl(const std::string& text);

// The value of a field: the stored value when the text is the one shown
// (a value shown with fewer decimals stays exact), else the typed number.
double Feldwert(const std::string& text, const std::string& gezeigt, double gespeichert);

} // namespace last
