/*
 * Turns the texts of the editor's small dialogs into values, checks them and writes files to the
 * program or position folder. Tolerance and snapping change the running globals first and write
 * their file afterwards, so a failed write still leaves the new value in force. The checks for
 * title and rectangle store nothing themselves; the caller acts on the returned message or flag.
 * The mask panel and folder functions are pure conversions of a text.
 */
#include "Kleineingaben.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Hilfen.h"
#include "Kodierung.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace geo {

// ---------------------------------------------------------------- tolerance

std::string ToleranzText(float wert)
{
    return FormatiereC("%.2f", static_cast<double>(wert));
}

bool SchreibeFmargin(float wert)
{
    // Six decimals are written, so 0.05 becomes 0.050000, finer than the two decimals of
    // ToleranzText.
    return SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Fmargin),
                               FormatiereC("%f", static_cast<double>(wert)));
}

std::string SchreibeStandardtoleranz()
{
    const float wert = 0.05f;
    SchreibeFmargin(wert);
    return ToleranzText(wert);
}

bool UebernehmeToleranz(float wert, const std::string& gezeigt, const std::string& text, std::string& fehler)
{
    // Reading an unedited "0.00" back would turn a small valid tolerance into 0 and have it
    // refused below.
    if (text != gezeigt)
        wert = static_cast<float>(std::atof(CommaToPoint(text).c_str()));
    // with no tolerance no two points coincide: the outline of four lines
    // would never close
    if (!(wert > 0.0f) || !std::isfinite(wert)) {
        // The negated comparison also catches NaN. Text without a leading number reads as 0 and
        // ends here too, before Punkttoleranz or FMARGIN is touched.
        fehler = "Die Toleranz muss größer als 0 sein.";
        return false;
    }
    // The result of the write is dropped: true means the value was accepted, not that it reached
    // the file.
    Punkttoleranz = wert;
    SchreibeFmargin(wert);
    return true;
}

// ---------------------------------------------------------------- snapping

std::string FangradiusText(float radius)
{
    return FormatiereC("%.2f", static_cast<double>(radius));
}

void UebernehmeFangen(const std::string& gezeigt, const std::string& text, int ein)
{
    if (text != gezeigt)
        Fangradius = static_cast<float>(LeseZahl(text));
    // Any nonzero box state is reduced to 1, so the file holds only 0 or 1.
    FangenEin = ein != 0 ? 1 : 0;
    Bytes b;
    CBinaerSchreiber s(b);
    // The order of these two writes is the file's layout and must match whatever reads it.
    s.F32(Fangradius);
    s.I32(FangenEin);
    SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Fangen), b);
}

// ---------------------------------------------------------------- title

std::optional<std::string> PruefeTitel(const std::string& titel)
{
    int zeichen = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes (10xxxxxx) are skipped, so "Tür" has
    // 4 bytes but counts as 3.
    for (unsigned char c : titel)
        if ((c & 0xC0) != 0x80)
            ++zeichen;
    if (zeichen <= MaxTitelzeichen)
        return std::nullopt;
    return FormatiereC("Der Titel ist zu lang (höchstens %d Zeichen).", MaxTitelzeichen);
}

// ---------------------------------------------------------------- rectangle

bool LeseRechteck(const std::string& x, const std::string& y, float& b, float& h, std::string& fehler)
{
    // Both outputs are overwritten even when the input is refused; the caller may use them only
    // after true.
    b = static_cast<float>(std::atof(x.c_str()));
    h = static_cast<float>(std::atof(y.c_str()));
    if (!(b > 0.0f) || !(h > 0.0f) || !std::isfinite(b) || !std::isfinite(h)) {
        fehler = "Breite und Höhe der Scheibe müssen größer als 0 sein.";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- drawing info

std::string Zeichnungsinfotext()
{
    std::string t;
    t += "Position: " + Positionsname + "\n";
    t += "Titel: " + Projekttitel + "\n";
    t += "File: " + Infotext + "\n";
    t += FormatiereC("Linien: %i\n", static_cast<int>(AnzLinien));
    t += FormatiereC("Wandscheibe B %i nue = %.2f\n", static_cast<int>(Betonguete), Querdehnzahl);
    t += FormatiereC("Stärke: %.2f m\n", Dicke);
    t += FormatiereC("Öffnungen: %i\n", static_cast<int>(AnzOeffnungen));
    return t;
}

std::string SchreibeZeichnungsinfo()
{
    // With the error code the call reports a failure without throwing, and a folder that already
    // exists is no error.
    std::error_code f;
    std::filesystem::create_directories(Positionsverzeichnis, f);
    std::string datei;
    for (char c : Zeichnungsinfotext()) {
        if (c == '\n')
            datei += '\r';
        datei += c;
    }
    const std::string pfad = Dateipfad(Positionsverzeichnis, Datei::Infotext);
    // The text is shown from the file rather than from memory, so it appears as code page 1252
    // could hold it.
    SchreibeDateiAtomar(pfad, Utf8ZuCp1252(datei));
    Bytes b;
    if (!LeseDatei(pfad, b))
        return {};
    return Cp1252ZuUtf8(std::string(b.begin(), b.end()));
}

// ---------------------------------------------------------------- mask panel

std::optional<double> ElementlaengeBeimTippen(const std::string& text)
{
    const std::string t = text.substr(0, 20);
    if (t.empty())
        return std::nullopt;
    // The first character is taken unfiltered, which lets a sign through: "-2" reads as -2 and
    // then becomes 1.0. "1,5m" is reduced to "1.5".
    std::string sauber(1, t[0]);
    for (std::size_t i = 1; i < t.size(); ++i) {
        const char c = t[i] == ',' ? '.' : t[i];
        if (std::string_view("0123456789. ").find(c) != std::string_view::npos)
            sauber += c;
    }
    double wert = std::atof(sauber.c_str());
    // Half-typed input such as "0," reads as 0 and gives 1.0 until more digits follow.
    if (!(wert >= 0.001))
        wert = 1.0;
    return wert;
}

double ElementlaengeBeiOK(const std::string& text)
{
    // Nothing is filtered or raised here: "0,0005" stays 0.0005, while typing it gives 1.0, and an
    // empty text gives 0.
    return std::atof(CommaToPoint(text).c_str());
}

// ---------------------------------------------------------------- folders

std::string PositionAusOrdnername(const std::string& ordner)
{
    constexpr std::string_view k_Vorsilbe = "ZOZEVAV";
    // The comparison is case-sensitive, and a name shorter than the prefix simply differs.
    // "ZOZEVAVhaus1" gives "HAUS1"; the bare prefix gives an empty name too.
    if (ordner.compare(0, k_Vorsilbe.size(), k_Vorsilbe) != 0)
        return {};
    std::string name = ordner.substr(k_Vorsilbe.size());
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace geo
