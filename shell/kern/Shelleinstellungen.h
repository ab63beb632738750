#pragma once
// The shell's settings files in the program folder: the plot settings
// (PSCALA, PMEDIUM1/PMEDIUM, PGLINFO, LASINFO, PLOTINFO: raw little-endian
// records, read and written field by field) and the print, header and screen
// settings (DRUCKER1.INI, IDZ, INC1, INC2, WDEV). A file that is missing or
// too short to hold its record counts as missing and gives the defaults; a
// file that cannot be written is left as it was, without a message (the
// dialogs close all the same). Fields no dialog edits are written back as
// they were read; a record made from the defaults has zero padding.
//
// A field that holds no usable value gets its default, without a message;
// the other fields of the file stay as read. Usable is a value within the
// field's range, and nothing that is no number:
// - the plot generation (PSCALA): the paper size DIN A0 to A5 (it picks one
//   of the six columns of the plot area tables), the scale 1:1 to 1:32767,
//   the letter sizes finite, above 0 and at most 100, the reduction finite,
//   above 0 and at most 1 (1: none), the direction of the axis texts 1 or
//   2 (the table k_Plotzahlfelder); its dialog refuses a typed value outside
//   these ranges with a message and stores nothing;
// - whole numbers the plot programs and the printing take as they stand
//   (baud rate, stop and data bits, which are not checked against the lists
//   in the labels, header count): every value of the field; in the text of
//   DRUCKER1.INI a word that begins with a whole number of at most
//   2147483647 in size; WDEV, whose dialog takes digits only, 0 to
//   2147483647 (the check the editors' reader shares);
// - choices: the plot medium 1 or 2
//   (PMEDIUM 0, 1 or 2), the port "LPT1", "LPT2", "COM1" or "COM2"; flag
//   bytes that count as set when not 0 take every value;
// - texts of fixed fields: a closing NUL within the field;
// - fields that no dialog shows are the plot programs' own and stay as
//   read (the preview checks the text scale where it uses it).
//
// The printer's control sequences are typed as text: "+" and blanks
// separate, "#" followed by a decimal number stands for the byte of that
// code, any other character from 33 to 123 for itself. A stored sequence is
// shown in the same form, so that the shown text parses back to the bytes.

#include "BinaerIO.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

namespace zel {

// PSCALA, 100 bytes: plot generation.
struct Plotskalierung {
    std::int16_t Papierformat = 4;   // DIN A n
    std::int16_t Massstab = 1;       // 1 : n
    std::int16_t Wert4 = 2;          // not shown
    // Plot area per paper size A0..A5: left, right, lower, upper.
    std::int16_t Plotrahmen[4][6] = {{-22190, -15120, -6875, 170, 603, 0},
                                     {22190, 15120, 6875, 15370, 10603, 0},
                                     {-15740, -10760, -10875, 602, 521, 0},
                                     {15740, 10760, 10875, 10602, 7721, 0}};
    double DxfHoehe = 0.1;            // letter height of DXF files
    double PltBreite = 1.0;           // letter width of PLT files
    double PltHoehe = 1.0;            // letter height of PLT files
    double Textskalierung = 1.0;      // text scale of the preview (not shown)
    std::int16_t Schriftrichtung = 1; // 1 vertical, 2 horizontal
    float Verkleinerung = 1.0F;
    std::uint8_t MitDxf = 0;          // 1 plot and DXF files, 0 plot files only
    static constexpr std::size_t Groesse = 100;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Papierformat);
        f(r.Massstab);
        f(r.Wert4);
        FelderVon(f, r.Plotrahmen);
        f.Luecke(2);
        f(r.DxfHoehe);
        f(r.PltBreite);
        f(r.PltHoehe);
        f(r.Textskalierung);
        f(r.Schriftrichtung);
        f.Luecke(2);
        f(r.Verkleinerung);
        f(r.MitDxf);
        f.Luecke(3);
    }
};

// PGLINFO, 250 bytes: conversion of plot files into printer commands.
struct Plotumwandlung {
    std::uint8_t DurchProgramm = 0;  // 1 by the conversion program, 0 by the printer
    std::int16_t Wert1 = 1;
    std::int16_t Wert2 = 1;
    std::uint8_t Verzeichnis[81] = {}; // NUL-terminated
    std::uint8_t Optionen[81] = {};
    std::uint8_t Weitere[82] = {};
    static constexpr std::size_t Groesse = 250;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.DurchProgramm);
        f.Luecke(1);
        f(r.Wert1);
        f(r.Wert2);
        FelderVon(f, r.Verzeichnis);
        FelderVon(f, r.Optionen);
        FelderVon(f, r.Weitere);
    }
};

// LASINFO, 328 bytes: printer control when the printer converts itself.
struct Druckersteuerung {
    std::uint8_t Grafikmodus = 0;
    std::uint8_t Start[81] = {};
    std::uint8_t Ende[81] = {};
    std::uint8_t Reserviert[162] = {};
    static constexpr std::size_t Groesse = 328;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Grafikmodus);
        f.Luecke(3);
        FelderVon(f, r.Start);
        FelderVon(f, r.Ende);
        FelderVon(f, r.Reserviert);
    }
};

// PLOTINFO, 14 bytes: the plotter's port.
struct Plotterschnittstelle {
    std::int16_t Baudrate = 9600;
    std::int16_t Stopbits = 1;
    std::int16_t Datenbits = 8;
    std::uint8_t Paritaet = 'N';
    std::uint8_t Port[5] = {'C', 'O', 'M', '1', 0};
    std::uint8_t Parallel = 0;
    static constexpr std::size_t Groesse = 14;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Baudrate);
        f(r.Stopbits);
        f(r.Datenbits);
        f(r.Paritaet);
        FelderVon(f, r.Port);
        f(r.Parallel);
        f.Luecke(1);
    }
};

// The records the dialogs last read or wrote.
extern Plotskalierung PSCALA;
extern Plotumwandlung PGLINFO;
extern Druckersteuerung LASINFO;
extern Plotterschnittstelle PLOTINFO;
void EinstellungenZuruecksetzen();

// The fields of the plot generation (PSCALA) that hold a number of a
// range, in the order dialog 131 checks them: one table for the reader, the
// writer and the dialog. Read or written, a value outside its range (NaN
// included) gives the field's default; typed into the dialog, it is refused
// with the field's message.
struct SPlotzahlfeld {
    std::variant<std::int16_t Plotskalierung::*, float Plotskalierung::*, double Plotskalierung::*> wert;
    double unten;     // the lowest value, or with untenOffen the bound above which they lie
    bool untenOffen;
    double oben;      // the highest value
    int feld;         // the edit field of dialog 131 that shows it; 0: radio buttons
    // The refusal of a typed value (caption "Fehler"): a printf pattern of
    // the two bounds ("%g", lower then upper), with mitEingabe after the
    // typed whole number ("%lld").
    const char* meldung;
    bool mitEingabe = false;
};
inline constexpr const char* k_Buchstabenfehler = "Die Buchstabengröße muss größer als %g und höchstens %g sein.";
inline constexpr SPlotzahlfeld k_Plotzahlfelder[] = {
    // DIN A0 to A5: a column of the plot area tables
    {&Plotskalierung::Papierformat, 0, false, std::size(Plotskalierung{}.Plotrahmen[0]) - 1, 1000,
     "Das Papierformat DIN A%lld gibt es nicht: es muss zwischen %g und %g liegen.", true},
    {&Plotskalierung::Massstab, 1, false, 32767, 1008,
     "Die Maßstabszahl n von 1 : n muss zwischen %g und %g liegen."},
    // 1: none
    {&Plotskalierung::Verkleinerung, 0, true, 1, 1009,
     "Die Verkleinerung muss größer als %g und höchstens %g sein."},
    // a hundred times the default PLT letter and a thousand times the
    // default DXF letter: no letter that large has a use on a sheet of A0
    // or smaller
    {&Plotskalierung::PltBreite, 0, true, 100, 1002, k_Buchstabenfehler},
    {&Plotskalierung::PltHoehe, 0, true, 100, 1001, k_Buchstabenfehler},
    {&Plotskalierung::DxfHoehe, 0, true, 100, 1005, k_Buchstabenfehler},
    // vertical or horizontal
    {&Plotskalierung::Schriftrichtung, 1, false, 2, 0, nullptr},
};
// The field's value in r, as a double.
double Zahlwert(const SPlotzahlfeld& f, const Plotskalierung& r);
// Sets the field in r to w (a value of the field's type).
void SetzeZahlwert(const SPlotzahlfeld& f, Plotskalierung& r, double w);
bool ImBereich(const SPlotzahlfeld& f, double w);
// A whole number field (int16), else a real one.
bool Ganzzahlig(const SPlotzahlfeld& f);
// The value a text typed into the field gives: a whole number as Atoi
// reads it, a real number as LeseEndlicheZahl (for a float field
// LeseEndlicheFloatzahl).
double GetippterZahlwert(const SPlotzahlfeld& f, const std::string& text);
// The field's refusal of the typed value w.
std::string Ablehnung(const SPlotzahlfeld& f, double w);

// Each sets the fields of the record that hold no usable value to their
// defaults (PGLINFO's folder: the program folder).
void PruefeFelder(Plotskalierung& r);
void PruefeFelder(Plotumwandlung& r);
void PruefeFelder(Druckersteuerung& r);
void PruefeFelder(Plotterschnittstelle& r);

// Each reads its file into the record (true) or leaves it as it is (false:
// missing or short); the fields are checked as above.
bool LesePscala(Plotskalierung& r);
bool LesePglinfo(Plotumwandlung& r);
bool LeseLasinfo(Druckersteuerung& r);
bool LesePlotinfo(Plotterschnittstelle& r);
// Each writes its file whole, a field without a usable value as its
// default; false when it could not be written.
bool SchreibePscala(const Plotskalierung& r);
bool SchreibePglinfo(const Plotumwandlung& r);
bool SchreibeLasinfo(const Druckersteuerung& r);
bool SchreibePlotinfo(const Plotterschnittstelle& r);

// The options of the conversion by the program that the dialog offers first
// (a LaserJet), and the further options it always writes.
inline constexpr const char* k_Standardoptionen = "/FL /M0.9 /D+W";
inline constexpr const char* k_WeitereOptionen = "/FV";
// PGLINFO for the conversion by the program: the program folder (empty when
// it does not fit into its 80 bytes), the options, "/FV", both words 1.
void SetzeUmwandlungDurchProgramm(Plotumwandlung& r, const std::string& optionen);

// The plot medium as the output dialog shows it: PMEDIUM1 when it holds 1
// or 2, else PMEDIUM when it holds 0, 1 or 2 (0 counting as 2), else 1.
std::int16_t LesePlotmedium();
bool SchreibePlotmedium(std::int16_t medium);

// A fixed text field: the bytes up to the first NUL or the field's end; and
// back (false when the text does not fit before the closing NUL).
template <std::size_t N>
std::string Feldtext(const std::uint8_t (&feld)[N])
{
    std::string s;
    for (std::size_t i = 0; i < N && feld[i] != 0; ++i)
        s.push_back(static_cast<char>(feld[i]));
    return s;
}
template <std::size_t N>
bool SetzeFeldtext(std::uint8_t (&feld)[N], const std::string& text)
{
    if (text.size() >= N)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        feld[i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
    return true;
}

// Longest control sequence (bytes before the closing NUL).
constexpr std::size_t MaxSteuersequenz = 80;
inline constexpr const char* k_SequenzZuLang = "Die Steuersequenz ist zu lang (höchstens 80 Zeichen).";
// The bytes of a typed sequence (code page 1252); nothing when it would be
// longer than 80 bytes. A code of 0 ends the sequence.
std::optional<std::string> ParseSteuersequenz(const std::string& text);
// The typed form of stored bytes: 33..123 but "#" and "+" as themselves,
// every other byte as "#" and its decimal code, joined by " + ".
std::string ZeigeSteuersequenz(const std::string& bytes);

// The value of the decimal number at the start of a text (leading blanks and
// a sign allowed), 0 when there is none; kept in 16 bits as a short would.
std::int16_t Atoi16(const std::string& text);
int Atoi(const std::string& text);
// The text begins (after blanks) with a whole number, optionally signed, of
// at most 2147483647 in size.
bool BeginntMitGanzerZahl(const std::string& text);

// A number typed into a field of real numbers (a decimal comma counts as a
// point): 0 when the text gives no finite number, as for text that is no
// number at all; for a float field also when it lies beyond the float
// range.
double LeseEndlicheZahl(const std::string& text);
float LeseEndlicheFloatzahl(const std::string& text);

// DRUCKER1.INI: font, size, left and top margin (texts as the dialog shows
// them, UTF-8; the file is in code page 1252). A line that is missing, an
// empty font name or a size or margin that does not begin with a whole
// number (BeginntMitGanzerZahl) gives that line's default.
struct Textdruckeinstellung {
    std::string Schrift = "Courier New";
    std::string Groesse = "10";
    std::string LinkerRand = "20";
    std::string ObererRand = "10";
};
Textdruckeinstellung LeseDrucker1Ini();
bool SchreibeDrucker1Ini(const Textdruckeinstellung& e);

// IDZ (count of header lines, 0 when missing), INC1 and INC2 (the first line
// of each, UTF-8; empty when missing).
struct Kopfzeilen {
    std::int16_t Anzahl = 0;
    std::string Zeile1;
    std::string Zeile2;
};
Kopfzeilen LeseKopfzeilen();
bool SchreibeKopfzeilen(const Kopfzeilen& k);

// WDEV: width and height of the graphics window, one a line ("%i":
// decimal, octal or hexadecimal); each 640 or 480 when missing, not a number
// or outside 0 to 2147483647 (LeseWdevGroesse).
struct Grafikgroesse {
    int Breite = 640;
    int Hoehe = 480;
};
Grafikgroesse LeseWdev();
bool SchreibeWdev(const Grafikgroesse& g);

} // namespace zel
