/*
 * Moves the settings between their files in the program folder and the structs that hold them. The
 * binary records share one path: LeseRecord decodes a file and then has PruefeFelder replace
 * unusable fields, and SchreibeRecord runs the same check before encoding, so both directions keep
 * the same rules. The text settings with free wording are in code page 1252 on disk and in UTF-8
 * in memory. Readers and writers work on the struct handed in or returned; the four globals are
 * assigned here only by EinstellungenZuruecksetzen.
 */
#include "Shelleinstellungen.h"

#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Shellzustand.h"
#include "Textwoerter.h"
#include "Zustandsdateien.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <type_traits>

namespace zel {

Plotskalierung PSCALA;
Plotumwandlung PGLINFO;
Druckersteuerung LASINFO;
Plotterschnittstelle PLOTINFO;

void EinstellungenZuruecksetzen()
{
    PSCALA = Plotskalierung{};
    PGLINFO = Plotumwandlung{};
    LASINFO = Druckersteuerung{};
    PLOTINFO = Plotterschnittstelle{};
}

namespace {

std::string Datei(const char* name)
{
    return Programmverzeichnis + name;
}

template <typename Satz>
bool LeseRecord(const char* name, Satz& r)
{
    Bytes b;
    // The size is checked before anything is decoded, so a short file leaves r untouched; bytes
    // beyond Groesse are ignored.
    if (!LeseDatei(Datei(name), b) || b.size() < Satz::Groesse)
        return false;
    CBinaerLeser l(b);
    LeseSatz(l, r);
    PruefeFelder(r);
    return true;
}

template <typename Satz>
bool SchreibeRecord(const char* name, const Satz& r)
{
    // The check works on a copy: the caller's record keeps its unusable values even though the
    // file gets the defaults.
    Satz geprueft = r;
    PruefeFelder(geprueft);
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, geprueft);
    // If Felder and Groesse ever disagree, nothing is written, since LeseRecord would reject a
    // shorter file as missing.
    return b.size() == Satz::Groesse && SchreibeDateiAtomar(Datei(name), b);
}

// A fixed text field without its closing NUL holds no text the dialogs could
// have written: it gets the default text.
template <std::size_t N>
void Abgeschlossen(std::uint8_t (&feld)[N], const std::string& vorgabe)
{
    for (std::uint8_t c : feld)
        if (c == 0)
            return;
    if (!SetzeFeldtext(feld, vorgabe))
        SetzeFeldtext(feld, "");
}

// The decimal number at the start of a text, after blanks and a sign:
// whether a digit stands there, and its size held at 2147483647 (as strtol
// holds a value beyond its range at the range's end) with whether it lay
// beyond.
struct SGanzeZahl {
    bool ziffern = false;
    bool negativ = false;
    long long betrag = 0;
    bool zuGross = false;
};

// Reads "  -12ab" as negative with size 12. Only one sign is taken, so "+-5" yields no digits.
SGanzeZahl GanzeZahlAmAnfang(const std::string& text)
{
    SGanzeZahl z;
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        z.negativ = text[i++] == '-';
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        z.ziffern = true;
        z.betrag = z.betrag * 10 + (text[i] - '0');
        // Clamping after each digit keeps the product far inside long long however many digits
        // follow; zuGross stays set once the limit was passed.
        if (z.betrag > 0x7FFFFFFFLL) {
            z.betrag = 0x7FFFFFFFLL;
            z.zuGross = true;
        }
    }
    return z;
}

std::string ErstesWort(const std::string& zeile)
{
    std::size_t a = 0;
    while (a < zeile.size() && std::isspace(static_cast<unsigned char>(zeile[a])))
        ++a;
    std::size_t e = a;
    while (e < zeile.size() && !std::isspace(static_cast<unsigned char>(zeile[e])))
        ++e;
    return zeile.substr(a, e - a);
}

} // namespace

double Zahlwert(const SPlotzahlfeld& f, const Plotskalierung& r)
{
    return std::visit([&](auto wert) { return static_cast<double>(r.*wert); }, f.wert);
}

void SetzeZahlwert(const SPlotzahlfeld& f, Plotskalierung& r, double w)
{
    // The cast does not check anything: w must fit the field's type, as the table's ranges and the
    // defaults do.
    std::visit([&](auto wert) { r.*wert = static_cast<std::remove_reference_t<decltype(r.*wert)>>(w); }, f.wert);
}

bool ImBereich(const SPlotzahlfeld& f, double w)
{
    // NaN fails both comparisons
    return (f.untenOffen ? w > f.unten : w >= f.unten) && w <= f.oben;
}

bool Ganzzahlig(const SPlotzahlfeld& f)
{
    return std::holds_alternative<std::int16_t Plotskalierung::*>(f.wert);
}

double GetippterZahlwert(const SPlotzahlfeld& f, const std::string& text)
{
    if (Ganzzahlig(f))
        return Atoi(text);
    // A float field is rounded to float before the range check, so the value judged is the value
    // stored: 1.00000001 becomes 1 and passes the upper bound of Verkleinerung.
    if (std::holds_alternative<float Plotskalierung::*>(f.wert))
        return LeseEndlicheFloatzahl(text);
    return LeseEndlicheZahl(text);
}

std::string Ablehnung(const SPlotzahlfeld& f, double w)
{
    // The arguments must match the pattern in number and type: "%lld" needs the long long first,
    // "%g" the doubles. A7 as paper size gives 7, 0 and 5. Schriftrichtung has no pattern, so it
    // must not be passed here.
    if (f.mitEingabe)
        return FormatiereC(f.meldung, static_cast<long long>(w), f.unten, f.oben);
    return FormatiereC(f.meldung, f.unten, f.oben);
}

void PruefeFelder(Plotskalierung& r)
{
    // A freshly built record supplies the defaults, so they are stated only in the struct: a
    // Papierformat of 6 becomes 4, a Massstab of 0 becomes 1.
    const Plotskalierung vorgabe;
    for (const SPlotzahlfeld& f : k_Plotzahlfelder)
        if (!ImBereich(f, Zahlwert(f, r)))
            SetzeZahlwert(f, r, Zahlwert(f, vorgabe));
}

void PruefeFelder(Plotumwandlung& r)
{
    Abgeschlossen(r.Verzeichnis, Programmverzeichnis);
    Abgeschlossen(r.Optionen, k_Standardoptionen);
    Abgeschlossen(r.Weitere, k_WeitereOptionen);
}

void PruefeFelder(Druckersteuerung& r)
{
    Abgeschlossen(r.Start, "");
    Abgeschlossen(r.Ende, "");
}

void PruefeFelder(Plotterschnittstelle& r)
{
    const std::string port = Feldtext(r.Port);
    // The comparison is exact, so "com1" or a field filled without a NUL also falls back to COM1.
    if (port != "LPT1" && port != "LPT2" && port != "COM1" && port != "COM2")
        SetzeFeldtext(r.Port, Feldtext(Plotterschnittstelle{}.Port));
}

// The record type selects Groesse, Felder and the PruefeFelder overload; only the file name has to
// be paired with it by hand.
bool LesePscala(Plotskalierung& r) { return LeseRecord("PSCALA", r); }
bool LesePglinfo(Plotumwandlung& r) { return LeseRecord("PGLINFO", r); }
bool LeseLasinfo(Druckersteuerung& r) { return LeseRecord("LASINFO", r); }
bool LesePlotinfo(Plotterschnittstelle& r) { return LeseRecord("PLOTINFO", r); }
bool SchreibePscala(const Plotskalierung& r) { return SchreibeRecord("PSCALA", r); }
bool SchreibePglinfo(const Plotumwandlung& r) { return SchreibeRecord("PGLINFO", r); }
bool SchreibeLasinfo(const Druckersteuerung& r) { return SchreibeRecord("LASINFO", r); }
bool SchreibePlotinfo(const Plotterschnittstelle& r) { return SchreibeRecord("PLOTINFO", r); }

void SetzeUmwandlungDurchProgramm(Plotumwandlung& r, const std::string& optionen)
{
    r.DurchProgramm = 1;
    r.Wert1 = 1;
    r.Wert2 = 1;
    // a folder longer than the field is not stored cut: the field stays empty
    if (!SetzeFeldtext(r.Verzeichnis, Programmverzeichnis))
        SetzeFeldtext(r.Verzeichnis, "");
    // Unlike the folder, options that are too long are cut, to the 80 bytes that leave room for
    // the NUL.
    if (!SetzeFeldtext(r.Optionen, optionen))
        SetzeFeldtext(r.Optionen, optionen.substr(0, sizeof r.Optionen - 1));
    SetzeFeldtext(r.Weitere, k_WeitereOptionen);
}

std::int16_t LesePlotmedium()
{
    // a medium that is neither printer nor plotter counts as missing
    Bytes b;
    // PMEDIUM1 takes precedence; if it is missing, short or holds another value, PMEDIUM is tried.
    if (LeseDatei(Datei("PMEDIUM1"), b) && b.size() >= 2) {
        CBinaerLeser l(b);
        const std::int16_t m = l.I16();
        if (m == 1 || m == 2)
            return m;
    }
    if (LeseDatei(Datei("PMEDIUM"), b) && b.size() >= 2) {
        CBinaerLeser l(b);
        const std::int16_t m = l.I16();
        if (m >= 0 && m <= 2)
            return m == 0 ? 2 : m;
    }
    return 1;
}

bool SchreibePlotmedium(std::int16_t medium)
{
    Bytes b;
    CBinaerSchreiber s(b);
    // The value is not checked here; LesePlotmedium ignores anything but 1 or 2 and falls back to
    // PMEDIUM.
    s.I16(medium);
    return SchreibeDateiAtomar(Datei("PMEDIUM1"), b);
}

std::optional<std::string> ParseSteuersequenz(const std::string& text)
{
    std::string aus;
    bool inCode = false;
    bool ziffern = true;  // still within the code's leading digits
    unsigned wert = 0;
    bool ende = false;
    auto beendeCode = [&] {
        inCode = false;
        // A "#" without digits also has the value 0 and ends the sequence, as does "#256", whose
        // low byte is 0.
        if (wert == 0)
            ende = true;  // the NUL ends the stored string
        else
            aus.push_back(static_cast<char>(wert));
    };
    for (char z : text) {
        const auto c = static_cast<unsigned char>(z);
        if (inCode) {
            // Inside a code every character from 33 to 123 is swallowed, "+" included, so it takes
            // a blank to end one: "#27 + E" gives the bytes 27 and 69, but "#27+E" only 27.
            if (c >= 33 && c <= 123) {
                // Only the low byte is kept at each digit: "#283" runs through 2 and 28 to 283,
                // which leaves 27.
                if (ziffern && c >= '0' && c <= '9')
                    wert = (wert * 10 + (c - '0')) & 0xFFu;
                else
                    ziffern = false;
                continue;
            }
            // The character that ends the code is dropped with it; nothing is lost, as it would
            // store no byte on its own either.
            beendeCode();
        } else if (c == '+' || c == ' ') {
            continue;
        } else if (c == '#') {
            inCode = true;
            ziffern = true;
            wert = 0;
            continue;
        } else if (c >= 32 && c <= 123) {
            aus.push_back(z);
        }
        // One byte over the limit is enough to know the result, so the rest of the text need not
        // be read.
        if (ende || aus.size() > MaxSteuersequenz)
            break;
    }
    // A code at the very end of the text has no character after it to close it.
    if (inCode && !ende)
        beendeCode();
    if (aus.size() > MaxSteuersequenz)
        return std::nullopt;
    return aus;
}

std::string ZeigeSteuersequenz(const std::string& bytes)
{
    std::string s;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (i > 0)
            s += " + ";
        // Blank, "#" and "+" have a meaning when typed and so appear as codes: the bytes 27, 69,
        // 35 show as "#27 + E + #35".
        if (c >= 33 && c <= 123 && c != '#' && c != '+')
            s.push_back(static_cast<char>(c));
        else
            s += "#" + std::to_string(c);
    }
    return s;
}

int Atoi(const std::string& text)
{
    const SGanzeZahl z = GanzeZahlAmAnfang(text);
    // The size never exceeds 2147483647, so neither sign overflows int; the lowest result is
    // -2147483647.
    return static_cast<int>(z.negativ ? -z.betrag : z.betrag);
}

std::int16_t Atoi16(const std::string& text)
{
    // Keeps the low 16 bits: 70000 gives 4464 and 40000 gives -25536.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<unsigned>(Atoi(text)) & 0xFFFFu));
}

bool BeginntMitGanzerZahl(const std::string& text)
{
    const SGanzeZahl z = GanzeZahlAmAnfang(text);
    return z.ziffern && !z.zuGross;
}

double LeseEndlicheZahl(const std::string& text)
{
    const double w = LeseZahl(text);
    // The 0 returned for unusable text fails the range check of the real number fields in
    // k_Plotzahlfelder, whose lower bound 0 is open.
    return std::isfinite(w) ? w : 0.0;
}

float LeseEndlicheFloatzahl(const std::string& text)
{
    const double w = LeseEndlicheZahl(text);
    // The size is compared before the cast, because converting a double beyond the float range is
    // undefined.
    return std::fabs(w) <= static_cast<double>(std::numeric_limits<float>::max()) ? static_cast<float>(w) : 0.0F;
}

Textdruckeinstellung LeseDrucker1Ini()
{
    Textdruckeinstellung e;
    std::vector<std::string> z;
    if (!LeseZeilendatei(Datei("DRUCKER1.INI"), z))
        return e;
    // Padding to four lines makes the fixed indices below valid for a shorter file; the added
    // empty lines leave their defaults in place.
    z.resize(4);
    if (const std::string schrift = OhneEndleerzeichen(z[0]); !schrift.empty())
        e.Schrift = Cp1252ZuUtf8(schrift);
    // a size or margin that is no whole number keeps its default
    std::string* zahlen[] = {&e.Groesse, &e.LinkerRand, &e.ObererRand};
    for (int i = 0; i < 3; ++i)
        if (const std::string wort = ErstesWort(z[static_cast<std::size_t>(i) + 1]); BeginntMitGanzerZahl(wort))
            *zahlen[i] = Cp1252ZuUtf8(wort);
    return e;
}

bool SchreibeDrucker1Ini(const Textdruckeinstellung& e)
{
    std::string t;
    // The order must match the line numbers LeseDrucker1Ini reads by.
    for (const std::string* s : {&e.Schrift, &e.Groesse, &e.LinkerRand, &e.ObererRand})
        t += Utf8ZuCp1252(*s) + "\n";
    return SchreibeDateiAtomar(Datei("DRUCKER1.INI"), t);
}

Kopfzeilen LeseKopfzeilen()
{
    Kopfzeilen k;
    Bytes b;
    if (LeseDatei(Datei("IDZ"), b) && b.size() >= 2) {
        CBinaerLeser l(b);
        k.Anzahl = l.I16();
    }
    std::vector<std::string> z;
    if (LeseZeilendatei(Datei("INC1"), z) && !z.empty())
        k.Zeile1 = Cp1252ZuUtf8(z[0]);
    z.clear();
    if (LeseZeilendatei(Datei("INC2"), z) && !z.empty())
        k.Zeile2 = Cp1252ZuUtf8(z[0]);
    return k;
}

bool SchreibeKopfzeilen(const Kopfzeilen& k)
{
    Bytes idz;
    CBinaerSchreiber s(idz);
    s.I16(k.Anzahl);
    bool ok = SchreibeDateiAtomar(Datei("INC1"), Utf8ZuCp1252(k.Zeile1));
    // The write stands left of "&& ok" so that it still runs after an earlier failure; the result
    // is true only if all three succeed.
    ok = SchreibeDateiAtomar(Datei("INC2"), Utf8ZuCp1252(k.Zeile2)) && ok;
    return SchreibeDateiAtomar(Datei("IDZ"), idz) && ok;
}

Grafikgroesse LeseWdev()
{
    Grafikgroesse g;
    std::vector<std::string> z;
    if (!LeseZeilendatei(Datei("WDEV"), z))
        return g;
    // "%i": decimal, or octal and hexadecimal by their prefixes; a size
    // outside its range keeps the default
    auto zahl = [&](std::size_t i, int& ziel) {
        // Each line is judged alone: "0x400" followed by "abc" gives 1024 by the default 480.
        if (i >= z.size())
            return;
        const char* a = z[i].c_str();
        if (const auto w = LeseWdevGroesse(a, 0))
            ziel = *w;
    };
    zahl(0, g.Breite);
    zahl(1, g.Hoehe);
    return g;
}

bool SchreibeWdev(const Grafikgroesse& g)
{
    // std::to_string writes no leading zeros, so the reader cannot take a size for octal.
    return SchreibeDateiAtomar(Datei("WDEV"), std::to_string(g.Breite) + "\n" + std::to_string(g.Hoehe) + "\n");
}

} // namespace zel
