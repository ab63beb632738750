#pragma once
// The geometry echo ECHO_G.<position>: the mesh as text, in the blocks
// PARAMETER (node and element count), KNOTEN (number, x, y), ELEMENTE
// (number, four corner nodes, E-modulus, Poisson's ratio, thickness), LAGER
// (one letter per element side: n none, e elastic, f free, s fixed, r
// roller) and MASTERELEMENT (the regular mesh's parameters). The shell keeps
// copies as ACADGEO.<position>, read the same way.
//
// The reader is a small card interpreter. Every line that does not start
// with ";" is a card (LF or CR LF ends it, any length); a card equal to a
// keyword starts a block, which is found by its keyword wherever it stands.
// The solver's echo of an adaptation level names its support block LAGERE
// (letters s, r, n) and its mesh parameters MASTER (zeros): LAGERE stands in
// for a missing LAGER block, MASTER is not read.
// A data card is split at blanks into words; each word is checked character
// by character against the class of its field type (a character outside it
// becomes a blank), then converted, so "1.5m" reads 1.5 and "3,0E7" reads
// 3.0E7.
//
// A file that is not plainly the mesh is refused as a whole, with one
// message naming the file and, for a card, its line: counts outside
// 0..3000; a missing block; a block with fewer or more data cards than the
// counts of PARAMETER announce; a PARAMETER card without two whole numbers;
// a node card without its number and two finite coordinates; an element
// card whose corners are not whole numbers within 1..AnzKnoten, whose
// E-modulus or thickness is not above 0 or whose Poisson's ratio lies
// outside [0, 0.5]; a number split by a foreign character ("12.7" as a
// whole number, "1e309" as a decimal) or one too large for a double. The
// MASTERELEMENT block only gives the mesh dialog its starting values: a value
// there that the dialog would refuse gets its default, without a message.

#include <cstdint>
#include <string>
#include <vector>

namespace geo {

// ---- writer: each appends its block to the text
void SchreibeEchoParameter(std::string& ziel);
void SchreibeEchoKnoten(std::string& ziel);
void SchreibeEchoElemente(std::string& ziel);
void SchreibeEchoLager(std::string& ziel);
void SchreibeEchoMasterelement(std::string& ziel);
// All five blocks.
std::string EchoText();

// ---- choice and load
enum { EchoKeins = 0, EchoAcadgeo = 2, EchoEchoG = 3, EchoTmp = 4 };
// Which echo to load: ACADGEO when it is not older than ECHO_G, else
// ECHO_G; ECHO_G whenever the marker FECHO lies in the working folder and
// ECHO_G exists; 0 when neither exists.
int WaehleEchoquelle();
// Loads the echo of the given kind into the model (lines and side flags
// built, EXTENSIO read) and puts its short name ("ECHO_G.WAND1") into name.
// When the model files do not hold the mesh read (UebernimmModelldateien),
// the rounded mesh is aligned for the solver (RichteEchonetzAus) and
// NetzAusEcho is set. Returns 1; 0 after a message, with an empty mesh.
int LeseEcho(int art, std::string& name);

// When the position's model files PARAMETER, KNOTEN1 and ELEMENTE1 hold the
// mesh just read from the echo (same counts and corners, every number within
// the echo's rounding), takes their exact values: coordinates and node
// fixities, material, element stiffness, and the side codes when the echo
// had no LAGER block (the solver's LAGERE block knows only s, r and n). A
// mesh refined by the solver thus keeps the coordinates its hanging nodes
// need. Returns true when taken.
bool UebernimmModelldateien();

// ---- card interpreter
struct Kartensatz {
    std::string text;
    int zeile = 0;          // line of the file
    int schluessel = 0;     // keyword number, 0 for other cards
    int daten = 0;          // 1 for a data card
    int blocklaenge = 0;    // keyword card: its card and the cards up to the next keyword
};
constexpr int AnzSchluesselworte = 21;
extern std::string Schluesselworte[AnzSchluesselworte];
extern std::vector<Kartensatz> Kartentabelle;  // cards 1..n, [0] unused

constexpr int MaxFelder = 9;
struct Feldsatz {
    std::string text;
    double wert = 0.0;
    std::int64_t ganz = 0;    // integer fields; wider than 16 bits, so a count
                              // beyond the tables is seen as such
    int gewandelt = 0;
    int ueberlauf = 0;        // the number does not fit a double
    int eindeutig = 0;        // the text is one number, read to its end
    int Feldart = 0;
};
extern Feldsatz Feldtabelle[MaxFelder + 1];
// Words of the last card parsed beyond its fields (after BereinigeFelder);
// negative when the card had fewer words.
extern int Restworte;
// 1 when the echo read last had the editor's LAGER block (all support
// codes), 0 when its supports came from the solver's LAGERE block or none.
extern int EchoMitLagerblock;

// Steps of the load: the card file is looked for under its short name in the
// working folder and in the position directory; one found in the working
// folder is copied into the position directory once LeseEcho has taken it. Returns the number of cards, -1 when neither holds it
// (after " Weder der File ..." and the end of the program).
int LeseKarten(const std::string& kurzname, const std::string& positionsverzeichnis,
               const std::string& arbeitsverzeichnis);
std::string BeschaffeEchodatei(const std::string& kurzname, const std::string& positionsverzeichnis,
                               const std::string& arbeitsverzeichnis);
int LeseKartendatei(const std::string& pfad);
void OrdneKarten();
void GibKartenFrei();
// First card with keyword k; 0 when there is none.
int SucheBlock(int k);
// Parses card nr into fields 1..n of the field table with the given types.
void LeseKarte(int nr, int n, const int* feldart);
// Parses the cards erste..erste + anzahl - 1 the same way; one row of fields
// per card.
std::vector<std::vector<Feldsatz>> LeseBlock(int erste, int anzahl, int n, const int* feldart);
void LoescheFelder();
// Removes, while there are more words than fields, every word at a numeric
// field's place that holds a character outside "0123456789-,.eE".
void BereinigeFelder(std::vector<std::string>& worte, int n, const int* feldart);
// Field text of a word under its type; true when a character was kept.
bool PruefeFeldtyp(const std::string& wort, int feldart, std::string& text);
void WandleFeld(Feldsatz& feld);
// Fills the model from the cards; false after a message.
bool InterpretiereKarten(const std::string& name);

} // namespace geo
