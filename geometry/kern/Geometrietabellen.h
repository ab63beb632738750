#pragma once
// The geometry editor's model: two descriptions of one plate held side by
// side in global tables that live for the whole run of the program.
//
// The drawing is a table of straight lines (outline, openings, supports drawn
// as lines), the boundaries traced from them, helper lines and a settings
// block with material, thickness, counts and title. The mesh is a table of
// nodes, four-node elements and one spring record per node, in exactly the
// records of the solver's model files, so that it is saved as they are.
//
// All tables are 1-based (slot 0 unused; the line table keeps its work line
// there) and have fixed capacities: 6000 lines, 3000 nodes and elements, 42
// boundaries of at most 275 sides. Unsaved changes are found by a checksum
// over the bytes of the settings block and of the line records: a 32-bit
// FNV-1a hash, in which every byte and its place count, so that turning a
// fixed line into a roller or swapping two values changes the sum.

#include "Modellsaetze.h"
#include "Pfade.h"

#include <cstdint>
#include <string>

namespace geo {

constexpr int MaxLinien = 6000;
constexpr int MaxKnoten = 3000;
constexpr int MaxElemente = 3000;
constexpr int MaxRaender = 42;
constexpr int MaxRandseiten = 275;   // sides of one boundary; point n + 1 repeats point 1
constexpr int MaxPolygonpunkte = 275;
constexpr int MaxHilfslinien = 100;
constexpr int MaxProjekttitel = 83;  // characters of the title
constexpr int MaxPunktlager = 100;
constexpr int MaxInnenwaende = 11;
constexpr int MaxRandzugpunkte = 277;  // a trace writes point 276 before it stops

// Support codes of lines; the same numbers are the side codes `bcond` of the
// elements. Only 1, 2, 3 and 5 act on nodes and springs.
enum : std::uint8_t {
    CodeKeins = 0,
    CodeElastisch = 1,
    CodeFrei = 2,
    CodeStarr = 3,
    CodeT = 4,
    CodeRolle = 5,
    CodeWand = 6,
    CodeX = 7,
    CodeY = 8,
    CodeB = 9,
};

// One line of the drawing (72 bytes; the record of the drawing file CMAC, so
// its offsets are a file format). Mesh lines carry the element side and the
// two nodes they were built from; lines drawn by hand have 0 there.
struct Liniensatz {
    std::uint8_t Lagerart = 0;
    std::uint8_t Linienart = 0;         // 6 inner wall, 0 new line, 3 reset record
    std::uint8_t Lagerbuchstabe[6] = {};  // "S", "E", ... NUL-terminated
    std::int16_t LagerGesetzt = 0;
    std::int16_t Stiftart = 0;
    std::int16_t Partnerlinie = 0;
    std::int16_t Seite = 0;             // element side 1..4 of a mesh line
    std::int16_t Element = 0;
    std::int16_t Knoten1 = 0;           // smaller end node of a mesh line
    std::int16_t Knoten2 = 0;           // larger end node
    double x1 = 0.0, y1 = 0.0;          // m
    double x2 = 0.0, y2 = 0.0;
    // Elastic line: its spring stiffness in kN/m, the bits of a float32.
    // Inner wall: its first wall value.
    std::int32_t Wandwert1 = 0;
    std::int32_t Wandwert2 = 0;
    static constexpr std::size_t Groesse = 72;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Lagerart);
        f(r.Linienart);
        f.Luecke(6);
        FelderVon(f, r.Lagerbuchstabe);
        f(r.LagerGesetzt);
        f(r.Stiftart);
        f(r.Partnerlinie);
        f(r.Seite);
        f(r.Element);
        f(r.Knoten1);
        f(r.Knoten2);
        f(r.x1);
        f(r.y1);
        f(r.x2);
        f(r.y2);
        f(r.Wandwert1);
        f(r.Wandwert2);
        f.Luecke(4);
    }
};

// Support letter of a line as text, and setting it (at most 5 characters).
std::string Buchstabe(const Liniensatz& l);
void SetzeBuchstabe(Liniensatz& l, const std::string& text);
// Spring stiffness of an elastic line (kN/m), kept in Wandwert1.
float Federsteifigkeit(const Liniensatz& l);
void SetzeFedersteifigkeit(Liniensatz& l, float steifigkeit);

// One boundary: the outline (opening flag 0) or an opening (3044 bytes; the
// record of CCURV). Points and sides 1..AnzPunkte; point n + 1 repeats point 1.
struct Randsatz {
    std::uint8_t Art = 0;
    std::uint8_t IstOeffnung = 0;
    std::uint8_t Seitenmarke[MaxRandseiten + 1] = {};
    std::int16_t Oeffnungsnummer = 0;  // 0 for the outline
    std::int16_t Umriss = 0;           // 1 for the outline
    std::int16_t AnzPunkte = 0;
    std::int16_t Seitenlinie[MaxRandseiten + 1] = {};  // line of side k
    float x[MaxRandseiten + 1] = {};
    float y[MaxRandseiten + 1] = {};
    static constexpr std::size_t Groesse = 3044;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Art);
        f(r.IstOeffnung);
        FelderVon(f, r.Seitenmarke);
        f(r.Oeffnungsnummer);
        f(r.Umriss);
        f(r.AnzPunkte);
        FelderVon(f, r.Seitenlinie);
        FelderVon(f, r.x);
        FelderVon(f, r.y);
    }
};

struct Punktsatz {
    float x = 0.0f;
    float y = 0.0f;
};

// One side of a boundary as the boundary build writes it (28 bytes; the
// record of the edge files GMC<n>, and of the work table of edges).
struct Randseitensatz {
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    std::int32_t frei = 0;         // not set
    std::int32_t Wandwert1 = 0;    // of the side's line; 0 without support
    std::int16_t Teilungen = 0;    // divisions of the side
    std::uint8_t frei2 = 0;
    std::uint8_t Lagerart = 0;     // of the side's line; 3 without support
    static constexpr std::size_t Groesse = 28;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.x1);
        f(r.y1);
        f(r.x2);
        f(r.y2);
        f(r.frei);
        f(r.Wandwert1);
        f(r.Teilungen);
        f(r.frei2);
        f(r.Lagerart);
    }
};

// A point support of the drawing (24 bytes; the record of CFIXED): its
// position and four values. Nothing the user reaches creates one.
struct Punktlagersatz {
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t Wert[4] = {};
    static constexpr std::size_t Groesse = 24;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.x);
        f(r.y);
        FelderVon(f, r.Wert);
    }
};

// An inner wall gathered by the boundary build.
struct Innenwandsatz {
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    std::int32_t Wandwert1 = 0;
    std::int32_t Wandwert2 = 0;
    std::int16_t Teilungen = 0;
};

// Settings of the drawing. Its byte image (Einstellungsbytes, 236 bytes) is
// what the change checksum reads:
//   0 four flag bytes, 4 YAchseNachOben, 8 Eps, 16 element length (copy),
//   24 Querdehnzahl, 32 EModul, 40 Dicke (float64), 48 AnzRaender,
//   50 AnzOeffnungen, 52 Betonguete, 54 AnzPunktlager, 56 AnzInnenwaende,
//   58 eight reserved words (int16), 74 Projekttitel in code page 850,
//   NUL-terminated (84 bytes), the rest 0. A longer title is taken whole.
struct Einstellungsblocksatz {
    std::uint8_t Marken[4] = {};
    std::uint8_t YAchseNachOben = 1;
    double Eps = 1e-6;
    double ElementlaengeKopie = 1.0;
    double Querdehnzahl = 0.16;
    double EModul = 0.0;   // kN/m²
    double Dicke = 0.0;    // m; a plate is defined when it exceeds Eps
    std::int16_t AnzRaender = 0;
    std::int16_t AnzOeffnungen = 0;
    std::int16_t Betonguete = 0;
    std::int16_t AnzPunktlager = 0;
    std::int16_t AnzInnenwaende = 0;
    std::int16_t Reserve[8] = {};
    std::string Projekttitel;  // UTF-8 in memory
    static constexpr std::size_t Groesse = 236;
};

Bytes Einstellungsbytes(const Einstellungsblocksatz& b);

// Parameters of the regular mesh.
struct Masterelementsatz {
    double dx = 1.0;   // element width, m
    double dy = 1.0;   // element height, m
    std::int32_t nx = 10;
    std::int32_t ny = 10;
    double E = 30000000.0;
    double nu = 0.16;
    double t = 0.2;
};

// A helper line: orientation 0 horizontal at y = wert, 1 vertical at x = wert.
struct Hilfsliniensatz {
    float wert = 0.0f;
    std::int16_t richtung = 0;
};

// A vertex of the polygon input: its point and the next vertex.
struct Polygonpunktsatz {
    float x = 0.0f, y = 0.0f, xn = 0.0f, yn = 0.0f;
};

// ---- the drawing
extern Liniensatz Linientabelle[MaxLinien + 1];  // [0] the work line
extern std::int16_t AnzLinien;
extern Liniensatz GemerkteLinie[2];
extern Randsatz Randtabelle[MaxRaender + 1];  // [0] the last boundary removed
extern Punktsatz Randschwerpunkt[MaxRaender + 1];
extern std::int16_t Randseitenzahl[MaxRaender + 1];  // sides per boundary (boundary build)
extern Randseitensatz Randseiten[MaxRandseiten + 1];  // work table of edges
extern Punktlagersatz Punktlagertabelle[MaxPunktlager + 1];
extern Innenwandsatz Innenwandtabelle[MaxInnenwaende + 1];
extern Hilfsliniensatz Hilfslinientabelle[MaxHilfslinien + 1];
extern std::int16_t AnzHilfslinien;
extern Polygonpunktsatz Polygonpunkt[MaxPolygonpunkte + 1];

extern Einstellungsblocksatz Einstellungsblock;
extern Einstellungsblocksatz GespeicherterEinstellungsblock;
// The settings the other routines use by their own names.
inline std::uint8_t& YAchseNachOben = Einstellungsblock.YAchseNachOben;
inline double& Eps = Einstellungsblock.Eps;
inline double& Querdehnzahl = Einstellungsblock.Querdehnzahl;
inline double& EModul = Einstellungsblock.EModul;
inline double& Dicke = Einstellungsblock.Dicke;
inline std::int16_t& AnzRaender = Einstellungsblock.AnzRaender;
inline std::int16_t& AnzOeffnungen = Einstellungsblock.AnzOeffnungen;
inline std::int16_t& Betonguete = Einstellungsblock.Betonguete;
inline std::int16_t& AnzPunktlager = Einstellungsblock.AnzPunktlager;
inline std::int16_t& AnzInnenwaende = Einstellungsblock.AnzInnenwaende;
inline std::string& Projekttitel = Einstellungsblock.Projekttitel;

// ---- the mesh (records of the model files)
extern Knotensatz Knotentabelle[MaxKnoten + 1];
extern Elementsatz Elementtabelle[MaxElemente + 1];
extern Federsatz Federtabelle[MaxKnoten + 1];  // wert[1] cx, [2] cy, [4] Fx, [5] Fy
extern std::int32_t AnzKnoten;
extern std::int32_t AnzElemente;

// ---- mesh parameters and other settings
extern Masterelementsatz MASTERELEMENT;
extern double Elementlaenge;
extern float Punkttoleranz;    // two points coincide when both differences are below it
extern float Fangradius;
extern int FangenEin;
extern float Senksteifigkeit;  // stiffness of the support window, kN/m
extern float Fensterkopie[4];  // x1, y1, x2, y2
extern double pi;
extern int AutoElementierung;

// ---- display settings kept in MOLTUMEM1 (the end-point marks and the text
// factor are the drawing library's values EndpunkteMarkieren and Textfaktor)
extern int EckenOption;
extern int Lagertext;
extern int ElementNumerierung;
extern int Eingabeschalter;
extern int FlacheSymbolleisten;

// ---- position and state of the load
// The working folder, the data path and the position directory are the
// paths every program keeps (Pfade.h); the editor reaches them by their names.
using ::Programmverzeichnis;
using ::Datenpfad;
using ::Positionsverzeichnis;
extern std::string Positionsname;         // without the point
extern std::string Positionsendung;       // "." + name
extern int Erststart;
extern int FensterAusExtensio;
extern int ScheibeDefiniert;
extern int GeometrieMarke;
extern int NetzVorhanden;
extern std::int32_t GespeichertePruefsumme;
extern std::string Infotext;
// 1 after the position's echo was refused: the empty drawing that stands in
// for it is not saved over the position's files until it is changed.
extern int EchoAbgelehnt;
// 1 while the mesh shown was rebuilt from the echo alone (an archive such as
// a duplicate's ACADGEO, or an echo whose model files PARAMETER, KNOTEN1 and
// ELEMENTE1 do not hold it): the model files lack it until it is saved, so
// it counts as unsaved input.
extern int NetzAusEcho;

// ---- traces and picking (the trace's work list Randzug: Randverfolgung.h)
// The window the user dragged to delete elements: xmin, ymin, xmax, ymax.
struct SAuswahlfenster {
    float xmin = 0.0f, ymin = 0.0f, xmax = 0.0f, ymax = 0.0f;
};
extern SAuswahlfenster Auswahlfenster;
// Half width of the pick square in metres, set at every drawing.
extern float Fangquadrat;

// ---- display switches the drawing reads (set by the view)
extern int ScheibeFarbig;       // the plate is shown filled
extern int PunktMarkiert;       // a point selected in a table is marked
extern Punktsatz MarkierterPunkt;
extern int Partneranzeige;      // linked lines drawn green (nothing sets it)
extern int SpurAn;              // the trace file CTRACE is written
extern int Linienfilter;        // 1: the segment search skips supported lines (not inner walls)

// Every table, count and setting back to its state at program load (the
// drawing library's state has its own reset).
void GeometrieZuruecksetzen();

// Clears the counts, flags and material of the settings block before an echo
// is read; Eps 1e-6, YAchseNachOben 1.
void InitialisiereGeometrie();
// Mesh parameters to their defaults; YAchseNachOben 1.
void SetzeMasterelementStandard();
// Resets line record i for a new line. Beyond line 6000: "Mehr als 6000
// Linien. Zeichnung zu groß!" and the end of the program; returns false then
// (callers return at once). Seite, Element, Knoten1, Knoten2 keep their
// values.
bool InitialisiereLinie(int i);
// The four values of polygon vertex i to 0.
void LoeschePolygonpunkt(int i);

// The drawing library reads the y-axis flag and the zero test of the
// settings block under its own names: copied there before the library maps
// a window or cuts two lines.
void UebernimmBibliothekswerte();

// Change checksum of the settings block and line records 1..anzahl.
std::int32_t PruefsummeZeichnung(std::int16_t anzahl);

} // namespace geo
