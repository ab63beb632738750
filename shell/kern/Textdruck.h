#pragma once
// Text printing of the result listings of a position. The pages are made
// before anything is printed: the text of a page is collected line by line
// and measured word-wrapped in the page's width on the printer's surface; a
// page is full as soon as its measured bottom reaches the page's bottom (the
// last line may reach past it). A listing page starts with the header lines
// of INC1 and INC2 (as many as IDZ says), the title line (" Position" and
// the name, the date, the page numbering from the 73rd character back) and a
// line of dashes. PAGENR carries the numbering from one printout to the
// next: it holds page and sheet one above those of the next printout.

#include "Shelleinstellungen.h"
#include "Zeichenflaeche.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zel {

// PAGENR: page, sheet, numbering style 0..4, date flag.
struct Seitennumerierung {
    std::int16_t Seite = 1;
    std::int16_t Blatt = 1;
    std::int16_t Stil = 0;
    std::int16_t Datum = 0;
};
Seitennumerierung LesePagenr();
bool SchreibePagenr(const Seitennumerierung& n);

// "Seite %i\n", "Blatt %i\n", "Blatt %i  Seite %i\n", "Blatt %i  Seite\n",
// "Seite %i  Blatt\n" by the style (others as style 0).
std::string Numerierungstext(const Seitennumerierung& n);
// " Position <name>" (and two blanks and the date), blanks up to 73 - L (L
// the numbering's length with its line end, at most 40), the numbering.
std::string Titelzeile(const std::string& name, const std::string& datum, const std::string& numerierung);
std::string Strichzeile();
// Today's date DD.MM.YYYY by the clock of Uhr.h.
std::string HeutigesDatum();

// The file of listing n: D<n>.TXT in the position directory, else D<n>;
// empty when neither exists.
std::string Listingdatei(int n);

// The printer's page in device pixels with the margins of DRUCKER1.INI
// (a margin of 0 mm counts as 1 mm).
struct SDruckseite {
    std::vector<std::string> kopf;  // header lines, drawn first
    std::string text;               // the page's collected text
};
struct SDruckflaeche {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;
};
SDruckflaeche Druckflaeche(const CZeichenflaeche& dc, const Textdruckeinstellung& e);
// Font height -(size x LOGPIXELSY / 72) for the surface.
int Schrifthoehe(const CZeichenflaeche& dc, int punkte);

// Fills pages with the lines (UTF-8) on the measuring surface, its font
// selected; anfang(i) is the start of page i (0-based: title and dashes, or
// nothing), kopf the header lines of every page.
std::vector<SDruckseite> FuelleSeiten(const CZeichenflaeche& dc, const SDruckflaeche& f,
                                      const std::vector<std::string>& kopf,
                                      const std::function<std::string(int)>& anfang,
                                      const std::vector<std::string>& zeilen);
// Draws a page as FuelleSeiten measured it.
void ZeichneDruckseite(CZeichenflaeche& dc, const SDruckflaeche& f, const SDruckseite& s);

// The pages of the listings in the given order with headers, title and
// numbering. vollstaendig false when a listing was missing: the pages made
// so far are printed, PAGENR is left. nach: the numbering after the last
// page (to be written raised by one).
struct SErgebnisdruck {
    std::vector<SDruckseite> seiten;
    bool vollstaendig = true;
    Seitennumerierung nach;
};
SErgebnisdruck BaueErgebnisdruck(const CZeichenflaeche& dc, const SDruckflaeche& f,
                                 const std::vector<int>& nummern);
// After a complete printout: page and sheet raised once more.
void SchliesseErgebnisdruckAb(const SErgebnisdruck& d);

// The lines of a text file (OEM 850 converted) as pages, no headers.
std::vector<SDruckseite> BaueTextdateidruck(const CZeichenflaeche& dc, const SDruckflaeche& f,
                                            const std::vector<std::string>& zeilen);
// The lines of a text file, whole; false when it is missing.
bool LeseTextzeilen(const std::string& pfad, std::vector<std::string>& zeilen);

// Copies the listings into one file (a relative name lies in the program
// folder), each followed by an empty line; a missing listing ends the copy
// with what was copied. false when the file could not be written.
bool DruckeInDatei(const std::vector<int>& nummern, const std::string& datei);

} // namespace zel
