#pragma once
// What the editor's small dialogs store, without their windows: the point
// tolerance (FMARGIN), the snap settings (FANGEN), the project title, the
// rectangular plate, the facts about the drawing (INFOTEXT), the element
// length of the mask panel, and the position name of a "ZOZEVAV" folder.
//
// Refused input keeps the dialog open and stores nothing: the caller shows
// the message with the caption "Fehler".
//
// Shown precision: a value shown with fewer decimals than it holds keeps its
// exact value while its text is unedited (a tolerance of 0.004 is shown
// "0.00" and stays 0.004).

#include <optional>
#include <string>

namespace geo {

// ---- tolerance "Toleranzmaß (interne Variable)"
std::string ToleranzText(float wert);
// "Standardeinstellung": FMARGIN gets 0.05; the running tolerance stays.
// Returns the text the dialog then shows.
std::string SchreibeStandardtoleranz();
// OK: the first comma becomes a point, the text is read as a C decimal
// number (the shown text unedited stands for wert, the value behind it); a
// value not above 0 (or not finite) is refused with fehler. Accepted:
// Punkttoleranz and FMARGIN ("%f").
bool UebernehmeToleranz(float wert, const std::string& gezeigt, const std::string& text, std::string& fehler);
// FMARGIN with "%f" of the value; false when it could not be written.
bool SchreibeFmargin(float wert);

// ---- snapping "Fangen"
std::string FangradiusText(float radius);
// OK: Fangradius from the text (decimal comma allowed; the shown text
// unedited keeps the radius), FangenEin from the box; FANGEN written (radius
// as float32, the switch as int32, little-endian). A failed write is silent.
void UebernehmeFangen(const std::string& gezeigt, const std::string& text, int ein);

// ---- project title "Titel des Projekts"
constexpr int MaxTitelzeichen = 60;
// nullopt when the title fits, else the message.
std::optional<std::string> PruefeTitel(const std::string& titel);

// ---- rectangular plate "Rechteckige Scheibe": the upper right corner, read
// as C numbers; width and height must be finite and above 0.
bool LeseRechteck(const std::string& x, const std::string& y, float& b, float& h, std::string& fehler);

// ---- facts about the drawing: the seven lines of INFOTEXT (UTF-8, LF).
std::string Zeichnungsinfotext();
// Makes sure the position's folder exists, writes INFOTEXT (code page 1252,
// CR LF) and reads it back; the text shown (UTF-8), empty when it could not
// be read.
std::string SchreibeZeichnungsinfo();

// ---- element length of the mask panel
// While typing: the first 20 characters; from the second on a comma becomes
// a point and only "0123456789. " is taken; below 0.001 gives 1.0. nullopt
// for an empty text (nothing changes).
std::optional<double> ElementlaengeBeimTippen(const std::string& text);
// OK: the first comma a point, read as a C decimal number, no lower limit.
double ElementlaengeBeiOK(const std::string& text);

// ---- the position of a "ZOZEVAV" folder: the name behind "ZOZEVAV" in
// capitals; empty when the folder's name does not begin with it.
std::string PositionAusOrdnername(const std::string& ordner);

} // namespace geo
