#pragma once
// The load editor's data: the model of the position, the directory of its
// load cases and the loads of the current load case, held in global tables
// that live for the whole run of the program (namespace last, so that the
// names do not clash with the drawing library's and the solver's).
//
// Every table is 1-based with slot 0 unused, and has a fixed capacity: 3000
// nodes and elements, 50 point loads, 20 free line loads, 11550 boundary
// loads, 20 point supports, 42 boundaries of 275 segments, 99 load cases.
// The records that are also files (the header PL, the lists SOURCE, LLOAD,
// ELOAD, MACRO, FIXPTL) list their fields once, in file order (Felder). Texts
// are held as UTF-8 and become code page 1252 in the files' 81-byte fields.
//
// Change detection: the change sum (BildeLastsumme) adds, in float32, the
// prescribed displacements and node forces of every node and the area and
// edge loads of every element; the lists and the uniform load are not part
// of it. VergleicheSatz compares two records by the sum of their byte
// differences (unsigned bytes, 16-bit accumulator), so swapped bytes count
// as equal.

#include "Dateinamen.h"
#include "Modellsaetze.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace last {

constexpr int MaxKnoten = 3000;
constexpr int MaxElemente = 3000;
constexpr int MaxPunktlasten = 50;
constexpr int MaxLinienlasten = 20;
constexpr int MaxRandlasten = 11550;
constexpr int MaxPunktlager = 20;
constexpr int MaxRaender = 42;
constexpr int MaxAbschnitte = 275;
constexpr int MaxLastfaelle = Lastfallverzeichnis::MaxLastfaelle;
constexpr int MaxTeile = 10;          // pieces of one divided free line load
// The largest magnitude of a load value: the range of the float fields of
// the lists and of the float change sum; a uniform load within it times the
// plate's area stays a finite number.
constexpr double MaxLastwert = std::numeric_limits<float>::max();
constexpr int MaxNamenlaenge = 80;    // characters of a load's name
constexpr int MaxTitellaenge = 82;    // characters of a load case's title
constexpr int Namensfeld = 81;        // bytes of a name in the files
constexpr int AnzFeldpuffer = 121;    // card buffers 0..120 of the import
constexpr int Feldpuffergroesse = 819;  // 13 fields of 63 characters

// ---- records of the load lists (also the records of their files)

// SOURCE: a point load at (x, y) [m], Px, Py [kN].
struct Punktlastsatz {
    float x = 0, y = 0, Px = 0, Py = 0;
    static constexpr std::size_t Groesse = 16;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.x);
        f(r.y);
        f(r.Px);
        f(r.Py);
    }
};

// LLOAD: a free line load from (x_von, y_von) to (x_nach, y_nach) [m], loads
// at both ends [kN/m], and its division into AnzTeile pieces: px[1..AnzTeile
// + 1], py[..] at the division points; ErsterPunkt the running number of its
// first division point.
struct Linienlastsatz {
    float x_von = 0, y_von = 0, x_nach = 0, y_nach = 0;
    float px_links = 0, px_rechts = 0, py_links = 0, py_rechts = 0;
    double px[12] = {};
    double py[12] = {};
    std::int16_t AnzTeile = 0;
    std::int16_t ErsterPunkt = 0;
    static constexpr std::size_t Groesse = 228;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.x_von);
        f(r.y_von);
        f(r.x_nach);
        f(r.y_nach);
        f(r.px_links);
        f(r.px_rechts);
        f(r.py_links);
        f(r.py_rechts);
        FelderVon(f, r.px);
        FelderVon(f, r.py);
        f(r.AnzTeile);
        f(r.ErsterPunkt);
    }
};

// Kinds of a boundary load: which of u/r is prescribed in x and in y.
enum : std::int16_t {
    TypKeiner = 0,
    TypVerschiebungen = 1,  // u_x, u_y
    TypKraefte = 2,         // r_x, r_y
    TypUxRy = 3,
    TypRxUy = 4,
};

// ELOAD: a load on segment Abschnitt of boundary Rand; the values at the
// segment's start and end are displacements [m] or loads [kN/m] as Typ says.
struct Randlastsatz {
    float x_Anfang = 0, y_Anfang = 0, x_Ende = 0, y_Ende = 0;
    std::uint8_t ux = 0, rx = 0, uy = 0, ry = 0;
    std::int16_t Rand = 0;
    std::int16_t Abschnitt = 0;
    std::int16_t Typ = 0;
    static constexpr std::size_t Groesse = 28;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.x_Anfang);
        f(r.y_Anfang);
        f(r.x_Ende);
        f(r.y_Ende);
        f(r.ux);
        f(r.rx);
        f(r.uy);
        f(r.ry);
        f(r.Rand);
        f(r.Abschnitt);
        f(r.Typ);
        f.Luecke(2);
    }
};

// MACRO: the load state of one boundary segment (Typ 0: no load).
struct Randabschnittszustand {
    std::int16_t Typ = 0;
    float x_Anfang = 0, y_Anfang = 0, x_Ende = 0, y_Ende = 0;
    std::uint8_t ux = 0, rx = 0, uy = 0, ry = 0;
    static constexpr std::size_t Groesse = 24;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Typ);
        f.Luecke(2);
        f(r.x_Anfang);
        f(r.y_Anfang);
        f(r.x_Ende);
        f(r.y_Ende);
        f(r.ux);
        f(r.rx);
        f(r.uy);
        f(r.ry);
    }
};

// One segment of a boundary: end points, length [m], number of element sides
// along it, kind.
struct Randabschnittssatz {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float Laenge = 0;
    std::int16_t Teilung = 0;
    std::int16_t Abschnittsart = 0;
};

// A point support: x, y [m] and four further values nothing fills.
struct Punktlagersatz {
    float x = 0, y = 0;
    float weitere[4] = {};
};

// FIXPTL: the movement of a point support, [1] u, [2] v [m].
struct Punktlagerbewegung {
    float wert[5] = {};
    static constexpr std::size_t Groesse = 20;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.wert);
    }
};

// PL<code>.<position>: the header of a load case, 248 bytes. LFNr 0 is a new
// case without a number; LFKennung is "0" + number. Texts are UTF-8 here,
// code page 1252 in the file (fields of 81 and 83 bytes).
struct Lastfallkopfsatz {
    std::int16_t AnzPunktlasten = 0;
    std::int16_t LFNr = 0;
    std::int16_t AnzLinienlasten = 0;
    std::int16_t AnzTeilpunkte = 0;
    std::int16_t AnzRandlasten = 0;
    std::uint8_t GleichlastVorhanden = 0;
    std::uint8_t RandlastenVorhanden = 0;
    std::uint8_t Reserve18 = 0;  // cleared with the case
    double gx = 0.0;  // uniform area load [kN/m²]
    double gy = 0.0;
    std::string LFKennung;
    std::string Titel;
    static constexpr std::size_t Groesse = 248;
    static constexpr std::size_t Kennungsfeld = 81;
    static constexpr std::size_t Titelfeld = 83;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.AnzPunktlasten);
        f(r.LFNr);
        f(r.AnzLinienlasten);
        f(r.AnzTeilpunkte);
        f(r.AnzRandlasten);
        f.Luecke(6);
        f(r.GleichlastVorhanden);
        f(r.RandlastenVorhanden);
        f(r.Reserve18);
        f.Luecke(1);
        f(r.gx);
        f(r.gy);
        f.Luecke(48);
        f.Text(r.LFKennung, Kennungsfeld);
        f.Text(r.Titel, Titelfeld);
    }
};

// ---- 1. model of the position
extern std::int32_t AnzKnoten;
extern std::int32_t AnzElemente;
extern Knotensatz Knotentabelle[MaxKnoten + 1];
extern Elementsatz Elementtabelle[MaxElemente + 1];
extern Infoblock Info;

// ---- 2. loads the solver reads (KNOTEN2LF<n>, ELEMENTE2LF<n>)
extern Knotenlastsatz Knotenlasten[MaxKnoten + 1];
extern Elementlastsatz Elementlasten[MaxElemente + 1];

// ---- 3. header of the current case and its saved copy
extern Lastfallkopfsatz Lastfallkopf;
extern Lastfallkopfsatz GespeicherterKopf;

// ---- 4. directory of the load cases (DIARY)
extern Lastfallverzeichnis LFVerzeichnis;

// ---- 5., 6. point and free line loads with their names
extern Punktlastsatz Punktlasten[MaxPunktlasten + 1];
extern std::string Punktlastnamen[MaxPunktlasten + 1];
extern Linienlastsatz Linienlasten[MaxLinienlasten + 1];
extern std::string Linienlastnamen[MaxLinienlasten + 1];

// ---- 7. boundaries, their segments and loads. Nothing of this program fills
// the segment table: AnzRaender stays 0. Flaeche[1] is the area of the plate
// (the sum of the element areas), the area the uniform load acts on.
extern std::int16_t AnzRaender;
extern std::int16_t AnzAbschnitte[MaxRaender + 1];
extern double Flaeche[MaxRaender + 1];
extern Randabschnittssatz Randabschnitte[MaxRaender + 1][MaxAbschnitte + 1];
extern Randlastsatz Randlasten[MaxRandlasten + 1];
extern Randabschnittszustand Randabschnittszustaende[MaxRaender + 1][MaxAbschnitte + 1];
extern std::string Randlastnamen[MaxRaender + 1][MaxAbschnitte + 1];

// ---- 8. point supports (nothing sets AnzPunktlager)
extern std::int16_t AnzPunktlager;
extern Punktlagersatz Punktlagertabelle[MaxPunktlager + 1];
extern Punktlagerbewegung Punktlagerbewegungen[MaxPunktlager + 1];
extern std::string Punktlagernamen[MaxPunktlager + 1];

// ---- 9. working values
// The tolerance and pi are the drawing library's (its picking and segment
// tests read them): 1e-5 after the start-up load, 1e-6 from the first store.
extern double& Eps;
extern double& Pi;
extern float Lastsumme;     // change sum at the last load or store
extern int LFNeu;           // 1 while the current case has no number
extern int EingabeGeaendert;
// Cases whose solver load files (KNOTEN2LF<n>, ELEMENTE2LF<n>) this run
// has read into the tables or written: [n], n = 1..99.
extern bool LoeserdateienGelesen[MaxLastfaelle + 1];
// Card buffers of the keyword import, allocated at start-up.
extern std::vector<std::string> Feldpuffer;

// ---- paths and position (set by the start-up load)
extern std::string Datenpfad;             // ending in "/"
extern std::string PositionName;          // without the point
extern std::string Positionsendung;       // "." + name
extern std::string Positionsverzeichnis;  // data path + "ZOZEVAV" + name + "/"
extern std::string Programmverzeichnis;   // working folder, ending in "/"
extern std::string DatenpfadOhneTrenner;  // the data path without its last character
extern std::int32_t AngeforderterLastfall;  // third command-line field, 0 when none

// ---- extents of the model and centre of the drawing [m]
extern float xmin, ymin, xmax, ymax;
extern float xmitte, ymitte;

// ---- drawing scales of MEML
enum : int { MassstabLinienlasten = 0, MassstabFrei = 1, MassstabEinzelkraefte = 2 };
extern float Massstaebe[8];

// ---- the store's listing name ("D2.TXT" or "D2"), written into LAST
extern std::string Listenname;

// Every table, count, text and working value of the load editor's core back
// to its state at program start, the take-over's source and the import's
// cards included (the drawing library has its own reset).
void LasttabellenZuruecksetzen();

// ---- list edits and look-ups

// Removes line load i (1..AnzLinienlasten): later records move down.
void LoescheLinienlast(std::int16_t i);
// Removes point load i (1..AnzPunktlasten).
void LoeschePunktlast(std::int16_t i);
// Removes the first boundary load on (rand, abschnitt); RandlastenVorhanden
// becomes 0 with the last one. Nothing happens when there is none.
void LoescheRandlast(std::int16_t rand, std::int16_t abschnitt);
// Index of the first boundary load on (rand, abschnitt), 0 when none.
std::int16_t SucheRandlast(std::int16_t rand, std::int16_t abschnitt);
// The kind and values of boundary load r into the state of its segment.
void MerkeRandabschnittszustand(const Randlastsatz& r);
// The change sum.
float BildeLastsumme();
// 1 when the byte sums of the first n bytes of a and b differ.
int VergleicheSatz(const void* a, const void* b, std::int16_t n);
// List position 1..AnzLF of case n, 0 when it is not listed.
std::int16_t SucheLastfall(std::int16_t n);

// ---- files of the current position

// Per-case file of the load editor: position directory + name + "0n" +
// position suffix.
std::string Fallpfad(Datei datei, int lastfall);
// Solver file of a case: position directory + name + n.
std::string Loeserpfad(Datei datei, int lastfall);
// A file of the position directory, with or without the position suffix.
std::string Positionspfad(Datei datei);
std::string PositionspfadMitEndung(Datei datei);
// Writes the file whole (SchreibeDateiAtomar); when that fails, the
// message MeldeAnlegefehler. true when the file was written.
bool SchreibeOderMelde(const std::string& pfad, const Bytes& inhalt);
bool SchreibeOderMelde(const std::string& pfad, const std::string& inhalt);

// ---- record texts

// The header as its 248 bytes and back.
Bytes KopfAlsBytes(const Lastfallkopfsatz& kopf);
// false when the bytes are too short; the header is then unchanged.
bool LeseKopf(const Bytes& b, Lastfallkopfsatz& kopf);
// A name as an 81-byte field: code page 1252, NUL, zero fill; names of more
// than 80 bytes are cut at a character boundary.
void SchreibeNamensfeld(Bytes& ziel, const std::string& name);
// The name fields of a file: entry k (0-based) as UTF-8; the text stops at
// the first NUL or the field's end.
std::string NamensfeldText(const Bytes& datei, std::size_t k);

} // namespace last
