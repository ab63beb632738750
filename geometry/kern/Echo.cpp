/*
 * Writes the mesh as a text echo of keyword blocks and reads such an echo back into the global
 * tables. On the way out, EchoText joins the blocks from the current tables. On the way in,
 * LeseEcho finds the file, splits it into cards in Kartentabelle, measures the blocks and lets
 * Interpretiere read them card by card through Feldtabelle, which the next card overwrites. The
 * tables are used from index 1. OrdneKarten must run before a block is looked up, and the node and
 * element counts are published after the whole file has been accepted.
 */
#include "Echo.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Netzlinien.h"
#include "Plattform.h"
#include "Zustand.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

namespace geo {

// The index is the key number that OrdneKarten stores in a card and SucheBlock looks for: 1
// PARAMETER, 2 KNOTEN, 3 ELEMENTE, 4 MASTERELEMENT, 5 LAGER. Reordering the words would break the
// fixed numbers used in Interpretiere. Slot 0 is empty because key 0 marks a card without a
// keyword.
std::string Schluesselworte[AnzSchluesselworte] = {"",       "PARAMETER",     "KNOTEN",
                                                   "ELEMENTE", "MASTERELEMENT", "LAGER"};
// Entry 0 is a placeholder, so card numbers start at 1 and the number of cards is size() - 1.
std::vector<Kartensatz> Kartentabelle(1);
// Holds the fields of the card read last. Slot 0 is unused, and LeseKarte refills the table, so a
// value needed later must be copied out first.
Feldsatz Feldtabelle[MaxFelder + 1];

// ---- writer

void SchreibeEchoParameter(std::string& ziel)
{
    ziel += "PARAMETER\n";
    ziel += FormatiereC("%i %i\n", AnzKnoten, AnzElemente);
}

// Coordinates are printed to three decimals, so a node at 1.23456 comes back as 1.235 when the
// echo is read.
void SchreibeEchoKnoten(std::string& ziel)
{
    ziel += "KNOTEN\n";
    for (int i = 1; i <= AnzKnoten; ++i)
        ziel += FormatiereC("%i  %.3f  %.3f\n", i, Knotentabelle[i].x, Knotentabelle[i].y);
}

void SchreibeEchoElemente(std::string& ziel)
{
    ziel += "ELEMENTE\n";
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        // The column order must match k_Elemente in Interpretiere: number, four nodes, then
        // emodul, nue and t. The exponent form of emodul is the reason its column is read with
        // field type 2, which accepts E and a plus sign.
        ziel += FormatiereC("%i  %i  %i  %i  %i %.3lE  %.2f %.3f\n", i, e.knoten[1], e.knoten[2],
                            e.knoten[3], e.knoten[4], e.emodul, e.nue, e.t);
    }
}

namespace {

// Inverse of SeitencodeVonBuchstabe; both must change together. A code without a letter of its own
// is written as 'n', which is read back as CodeKeins.
char Seitenbuchstabe(std::uint8_t code)
{
    switch (code) {
    case CodeElastisch: return 'e';
    case CodeFrei: return 'f';
    case CodeStarr: return 's';
    case CodeRolle: return 'r';
    default: return 'n';
    }
}

} // namespace

// The cards carry no element number. The reader assigns them by position, so they must follow the
// same order as the ELEMENTE block.
void SchreibeEchoLager(std::string& ziel)
{
    ziel += "LAGER\n";
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        ziel += FormatiereC("%c  %c  %c  %c\n", Seitenbuchstabe(e.bcond[1]), Seitenbuchstabe(e.bcond[2]),
                            Seitenbuchstabe(e.bcond[3]), Seitenbuchstabe(e.bcond[4]));
    }
}

void SchreibeEchoMasterelement(std::string& ziel)
{
    const Masterelementsatz& m = MASTERELEMENT;
    ziel += "MASTERELEMENT\n";
    ziel += FormatiereC("%.3f  %.3f  %i %i %.3lE %.2f %.2f\n", m.dx, m.dy, m.nx, m.ny, m.E, m.nu, m.t);
}

// The reader finds blocks by keyword, so their order here is free. What counts is that a keyword
// stands alone on its line and its data cards follow it directly.
std::string EchoText()
{
    std::string t;
    // Only an estimate to avoid repeated growth; 10 nodes and 4 elements reserve 64 + 40 * 18 =
    // 784 bytes. A longer text still grows normally.
    t.reserve(64 + 40 * static_cast<std::size_t>(AnzKnoten + 2 * AnzElemente));
    SchreibeEchoParameter(t);
    SchreibeEchoKnoten(t);
    SchreibeEchoElemente(t);
    SchreibeEchoLager(t);
    SchreibeEchoMasterelement(t);
    return t;
}

// ---- choice of the file

namespace {

// Seconds and nanoseconds compared in that order, so two files saved within the same second can
// still be told apart. The zero value doubles as the mark for "no such file".
struct SZeit {
    long long sekunden = 0;
    long nano = 0;
    bool operator<(const SZeit& o) const
    {
        return sekunden != o.sekunden ? sekunden < o.sekunden : nano < o.nano;
    }
    bool Null() const { return sekunden == 0 && nano == 0; }
};

// Modification time; 0 for a file that cannot be read.
SZeit Aenderungszeit(const std::string& pfad)
{
    struct stat st {};
    // Directories and other non-regular entries count as missing, just like a failed stat.
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {static_cast<long long>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec};
}

} // namespace

// Picks the newer of the two echo files by modification time. A missing file has time zero and so
// loses against an existing one; if both are missing the result is EchoKeins.
int WaehleEchoquelle()
{
    const std::string acadgeo = Dateipfad(Positionsverzeichnis, Datei::Acadgeo, Positionsendung);
    const std::string echo = Dateipfad(Positionsverzeichnis, Datei::EchoG, Positionsendung);
    const SZeit ta = Aenderungszeit(acadgeo);
    const SZeit te = Aenderungszeit(echo);
    int art = EchoKeins;
    if (!ta.Null() || !te.Null())
        art = ta < te ? EchoEchoG : EchoAcadgeo;  // a tie goes to ACADGEO
    // The file Datei::Fecho in the program folder overrides the comparison of times, but not when
    // the ECHO_G file itself is missing.
    if (DateiVorhanden(Dateipfad(Programmverzeichnis, Datei::Fecho)) && !te.Null())
        art = EchoEchoG;
    return art;
}

// ---- cards

std::string BeschaffeEchodatei(const std::string& kurzname, const std::string& positionsverzeichnis,
                               const std::string& arbeitsverzeichnis)
{
    // Folder and name are joined without a separator, so both folder strings must already end in
    // one.
    const std::string arbeit = arbeitsverzeichnis + kurzname;
    const std::string position = positionsverzeichnis + kurzname;
    Bytes inhalt;
    if (LeseDatei(arbeit, inhalt)) {
        // An echo dropped into the working folder replaces the position's.
        SchreibeDateiAtomar(position, inhalt);
        // The cards are read from the working copy itself, so this load does not depend on the
        // write to the position folder.
        return arbeit;
    }
    if (DateiVorhanden(position))
        return position;
    Meldung(" Weder der File " + arbeit + " existiert, noch der File" + position, "Hinweis");
    Plattform().ProzessBeenden(1);
    // Reached if ProzessBeenden comes back. The empty path becomes -1 in LeseKarten and a return
    // of 0 in LeseEcho.
    return {};
}

// Replaces the card table with the lines of the file and returns their number. An unreadable file
// yields 0 cards, which Interpretiere later reports as a missing PARAMETER block.
int LeseKartendatei(const std::string& pfad)
{
    GibKartenFrei();
    Bytes inhalt;
    if (!LeseDatei(pfad, inhalt))
        return 0;
    std::size_t anfang = 0;
    int zeile = 0;
    while (anfang < inhalt.size()) {
        std::size_t ende = anfang;
        // The end of the data closes a line as well, so a last line without a newline is kept,
        // while a final newline adds no empty card.
        while (ende < inhalt.size() && inhalt[ende] != '\n')
            ++ende;
        std::size_t laenge = ende - anfang;
        // Drops the carriage return of a CR LF ending; left in place, it would keep "KNOTEN" from
        // matching its keyword.
        if (laenge > 0 && inhalt[anfang + laenge - 1] == '\r')
            --laenge;
        // Counted before the comment test, so messages cite the line number of the file even when
        // lines starting with ';' were skipped. Those lines get no card and do not count towards a
        // block.
        ++zeile;
        std::string text(reinterpret_cast<const char*>(inhalt.data()) + anfang, laenge);
        if (text.empty() || text[0] != ';') {
            Kartensatz k;
            k.text = std::move(text);
            k.zeile = zeile;
            Kartentabelle.push_back(std::move(k));
        }
        anfang = ende + 1;
    }
    return static_cast<int>(Kartentabelle.size()) - 1;
}

// Marks each card as keyword, data or blank, then gives each keyword card the length of its block,
// itself included. The match is exact, so a keyword with a trailing blank is taken for data.
void OrdneKarten()
{
    const int n = static_cast<int>(Kartentabelle.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        Kartensatz& k = Kartentabelle[static_cast<std::size_t>(i)];
        k.schluessel = 0;
        k.daten = 0;
        k.blocklaenge = 0;
        for (int s = 1; s < AnzSchluesselworte; ++s)
            if (!Schluesselworte[s].empty() && k.text == Schluesselworte[s]) {
                k.schluessel = s;
                break;
            }
        if (k.schluessel == 0 && !k.text.empty())
            k.daten = 1;
    }
    int letzte = 0;
    // The extra pass at n + 1 acts as a keyword behind the last card and closes the last block.
    // With PARAMETER on card 1, data on 2 and KNOTEN on 3, card 1 gets length 3 - 1 = 2. Blank
    // cards are counted too.
    for (int i = 1; i <= n + 1; ++i) {
        if (i <= n && Kartentabelle[static_cast<std::size_t>(i)].schluessel == 0)
            continue;
        if (letzte > 0)
            Kartentabelle[static_cast<std::size_t>(letzte)].blocklaenge = i - letzte;
        letzte = i;
    }
}

void GibKartenFrei()
{
    // One empty record must remain as entry 0, since the card count is computed as size() - 1.
    Kartentabelle.assign(1, Kartensatz{});
}

int LeseKarten(const std::string& kurzname, const std::string& positionsverzeichnis,
               const std::string& arbeitsverzeichnis)
{
    const std::string pfad = BeschaffeEchodatei(kurzname, positionsverzeichnis, arbeitsverzeichnis);
    if (pfad.empty())
        return -1;
    const int n = LeseKartendatei(pfad);
    OrdneKarten();
    return n;
}

// Returns the card number of the first block with key k, or 0 when there is none. A second block
// with the same keyword is therefore ignored.
int SucheBlock(int k)
{
    const int n = static_cast<int>(Kartentabelle.size()) - 1;
    for (int i = 1; i <= n; ++i)
        if (Kartentabelle[static_cast<std::size_t>(i)].schluessel == k)
            return i;
    return 0;
}

// ---- fields

void LoescheFelder()
{
    for (int k = 1; k <= MaxFelder; ++k) {
        Feldsatz& f = Feldtabelle[k];
        f.text.assign(61, ' ');
        f.gewandelt = 0;
        f.ueberlauf = 0;
        f.wert = 0.0;
        f.ganz = 0;
    }
}

namespace {

bool IstZahlenart(int feldart)
{
    return feldart == 1 || feldart == 2 || feldart == 3;
}

// Decides whether a character may stand in a field of the given type. Types 1 and 2 are decimal
// numbers, the latter with exponent and plus sign; type 3 is an unsigned integer. An unknown type
// accepts nothing.
bool InKlasse(unsigned char c, int feldart)
{
    // strchr also finds the terminating zero of the set, so a zero byte has to be ruled out first.
    auto in = [c](const char* menge) { return c != 0 && std::strchr(menge, c) != nullptr; };
    const bool ziffer = c >= '0' && c <= '9';
    const bool klein = c >= 'a' && c <= 'z';
    const bool gross = c >= 'A' && c <= 'Z';
    switch (feldart) {
    case 0:
        return ziffer || klein || gross || in("!#$%&\\')({}/[]=?*+,.-\"`") || c == 0x81 ||
               c == 0x9A || c == 0x94 || c == 0x99 || c == 0x84 || c == 0x8E || c == 0xE1;
    case 1: return in("0123456789-,.");
    case 2: return in("0123456789+-,.Ee");
    case 3: return ziffer;
    case 4: return in("jnJN");
    case 5: return in("bBeEfFsStTrRwWxXyY");
    case 6: return ziffer || klein || gross;
    case 7: return in("abcdABCD");
    case 8: return in("0123456789 +");
    case 9: return in("vVeE");
    case 10: return in("0123456789 ,");
    case 11: return in("dDeEfFgG");
    case 15: return in("sfwSFWuU");
    default: return false;
    }
}

// Splits at blanks only; runs of blanks count as one separator, and a tab stays part of its word.
std::vector<std::string> Worte(const std::string& karte)
{
    std::vector<std::string> worte;
    std::size_t i = 0;
    while (i < karte.size()) {
        while (i < karte.size() && karte[i] == ' ')
            ++i;
        const std::size_t a = i;
        while (i < karte.size() && karte[i] != ' ')
            ++i;
        if (i > a)
            worte.push_back(karte.substr(a, i - a));
    }
    return worte;
}

} // namespace

// Drops stray words from numeric positions while the card has more words than fields. For types 3,
// 1, 1 the card "1 x 0.5 0.7" loses "x" and then fits. After an erase k stays put, because the
// next word has moved into that place.
void BereinigeFelder(std::vector<std::string>& worte, int n, const int* feldart)
{
    int k = 1;
    while (static_cast<int>(worte.size()) > n && k <= n && k <= static_cast<int>(worte.size())) {
        const std::string& w = worte[static_cast<std::size_t>(k - 1)];
        if (IstZahlenart(feldart[k - 1]) && w.find_first_not_of("0123456789-,.eE") != std::string::npos)
            worte.erase(worte.begin() + (k - 1));
        else
            ++k;
    }
}

// Copies the accepted characters and leaves a blank in place of the others, so positions are kept.
// Letters become upper case except in type 0, and a decimal comma becomes a point: "0,25" of type
// 1 gives "0.25". Returns true as soon as one character was accepted.
bool PruefeFeldtyp(const std::string& wort, int feldart, std::string& text)
{
    text.assign(wort.size(), ' ');
    bool angenommen = false;
    for (std::size_t i = 0; i < wort.size(); ++i) {
        auto c = static_cast<unsigned char>(wort[i]);
        if (feldart != 0 && c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 'a' + 'A');
        if ((feldart == 1 || feldart == 2) && c == ',')
            c = '.';
        if (InKlasse(c, feldart)) {
            text[i] = static_cast<char>(c);
            angenommen = true;
        }
    }
    return angenommen;
}

// Converts the first blank-delimited run of the text. A blank left by PruefeFeldtyp thus ends the
// number: "12x5" of type 3 arrives as "12 5" and gives 12. Text without a number leaves the value
// 0.
void WandleFeld(Feldsatz& feld)
{
    const std::string& t = feld.text;
    std::size_t i = t.find_first_not_of(' ');
    feld.gewandelt = 1;
    if (i == std::string::npos)
        return;
    std::size_t ende = t.find(' ', i);
    if (ende == std::string::npos)
        ende = t.size();
    if (feld.Feldart == 3) {
        std::int64_t w = 0;
        for (std::size_t k = i; k < ende && t[k] >= '0' && t[k] <= '9'; ++k) {
            w = w * 10 + (t[k] - '0');
            // Saturates instead of wrapping. The value stays at most 1e12 before the next step, so
            // w * 10 + 9 fits easily into 64 bits, and callers' range checks still see a number
            // that is too large.
            if (w > 1000000000000LL)
                w = 1000000000000LL;
        }
        feld.ganz = w;
        feld.wert = static_cast<double>(w);
        return;
    }
    // from_chars accepts a leading minus but no leading plus.
    if (t[i] == '+')
        ++i;
    double w = 0.0;
    const auto r = std::from_chars(t.data() + i, t.data() + ende, w, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && !std::isfinite(w))) {
        // Kept as a flag because the value itself falls back to 0; ZahlenGueltig turns the flag
        // into an error message.
        feld.ueberlauf = 1;
        w = 0.0;
    } else if (r.ec != std::errc()) {
        w = 0.0;
    }
    feld.wert = w;
    // Limits the value before the cast, since converting a double outside the range of int64 is
    // undefined.
    feld.ganz = static_cast<std::int64_t>(std::fmax(-1e12, std::fmin(1e12, w)));
}

// Fills Feldtabelle from card nr, using feldart[k - 1] as the type of field k. Missing or rejected
// words leave a blank field with value 0 and gewandelt 0, and a card number outside the table
// leaves the fields in that state.
void LeseKarte(int nr, int n, const int* feldart)
{
    LoescheFelder();
    if (n > MaxFelder)
        n = MaxFelder;
    for (int k = 1; k <= n; ++k)
        Feldtabelle[k].Feldart = feldart[k - 1];
    if (nr < 1 || nr >= static_cast<int>(Kartentabelle.size()))
        return;
    std::vector<std::string> worte = Worte(Kartentabelle[static_cast<std::size_t>(nr)].text);
    if (static_cast<int>(worte.size()) > n)
        BereinigeFelder(worte, n, feldart);
    const int m = std::min(static_cast<int>(worte.size()), n);
    for (int k = 1; k <= m; ++k) {
        Feldsatz& f = Feldtabelle[k];
        std::string text;
        if (!PruefeFeldtyp(worte[static_cast<std::size_t>(k - 1)], f.Feldart, text))
            continue;
        f.text = text;
        // Types 0 and 4 need no conversion and are simply marked as done. Types other than these
        // and the numeric ones deliver their text with gewandelt still 0.
        if (f.Feldart == 0 || f.Feldart == 4)
            f.gewandelt = 1;
        else if (IstZahlenart(f.Feldart))
            WandleFeld(f);
    }
}

// Copies the field table after each card, since the next LeseKarte overwrites it. Row 0 is empty,
// so row i belongs to the i-th card and its fields are again counted from 1.
std::vector<std::vector<Feldsatz>> LeseBlock(int erste, int anzahl, int n, const int* feldart)
{
    std::vector<std::vector<Feldsatz>> zeilen(1);
    for (int i = 0; i < anzahl; ++i) {
        LeseKarte(erste + i, n, feldart);
        zeilen.emplace_back(Feldtabelle, Feldtabelle + MaxFelder + 1);
    }
    return zeilen;
}

// ---- interpretation

namespace {

void Echofehler(const std::string& text)
{
    Meldung(text, "Fehler", Knoepfe::Ok, Symbol::Fehler);
}

int Datenkarten(int schluesselkarte)
{
    // blocklaenge includes the keyword card, hence the subtraction.
    return Kartentabelle[static_cast<std::size_t>(schluesselkarte)].blocklaenge - 1;
}

bool BlockVollstaendig(int karte, std::int64_t noetig, const char* block, const std::string& name)
{
    if (Datenkarten(karte) >= noetig)
        return true;
    Echofehler(FormatiereC("Im Block %s der Echodatei %s fehlen Karten: %lli erwartet, %i vorhanden.",
                           block, name.c_str(), static_cast<long long>(noetig), Datenkarten(karte)));
    return false;
}

// The numbers of card nr must fit a double.
bool ZahlenGueltig(int nr, int n, const std::string& name)
{
    for (int k = 1; k <= n; ++k)
        if (Feldtabelle[k].ueberlauf) {
            Echofehler(FormatiereC("Die Zahl in Zeile %i der Echodatei %s ist zu groß.",
                                   Kartentabelle[static_cast<std::size_t>(nr)].zeile, name.c_str()));
            return false;
        }
    return true;
}

// An unknown letter keeps the previous code. Upper case counts as unknown, because type 0 fields
// are not converted to upper case.
std::uint8_t SeitencodeVonBuchstabe(char c, std::uint8_t alt)
{
    switch (c) {
    case 'e': return CodeElastisch;
    case 'f': return CodeFrei;
    case 'n': return CodeKeins;
    case 'r': return CodeRolle;
    case 's': return CodeStarr;
    default: return alt;
    }
}

} // namespace

namespace {

// The loaded position starts from empty records: nothing of an earlier mesh
// stays in the tables, and a refused file leaves an empty mesh.
void LeereNetz()
{
    for (int i = 1; i <= MaxKnoten; ++i) {
        Knotentabelle[i] = Knotensatz{};
        Federtabelle[i] = Federsatz{};
    }
    for (int i = 1; i <= MaxElemente; ++i)
        Elementtabelle[i] = Elementsatz{};
    AnzKnoten = 0;
    AnzElemente = 0;
}

// Checks the counts and block lengths first and then reads the cards, so the loops below cannot
// run into the next block. On a failure it may leave records partly filled; InterpretiereKarten
// clears them.
bool Interpretiere(const std::string& name)
{

    const int kp = SucheBlock(1);
    if (kp == 0) {
        Echofehler("Die Echodatei " + name + " enthält keinen Block PARAMETER.");
        return false;
    }
    if (!BlockVollstaendig(kp, 1, "PARAMETER", name))
        return false;
    static const int k_Parameter[] = {3, 3};
    LeseKarte(kp + 1, 2, k_Parameter);
    const std::int64_t nk = Feldtabelle[1].ganz;
    const std::int64_t ne = Feldtabelle[2].ganz;
    // The bounds keep the loops inside the fixed tables and make the later casts to int32
    // lossless.
    if (nk < 0 || nk > MaxKnoten || ne < 0 || ne > MaxElemente) {
        Echofehler(FormatiereC("Die Echodatei %s nennt %lli Knoten und %lli Elemente; möglich sind "
                               "je 0 bis %i.",
                               name.c_str(), static_cast<long long>(nk), static_cast<long long>(ne),
                               MaxKnoten));
        return false;
    }

    const int kk = SucheBlock(2);
    if (nk > 0) {
        if (kk == 0) {
            Echofehler("Die Echodatei " + name + " enthält keinen Block KNOTEN.");
            return false;
        }
        if (!BlockVollstaendig(kk, nk, "KNOTEN", name))
            return false;
    }
    const int ke = SucheBlock(3);
    if (ne > 0) {
        if (ke == 0) {
            Echofehler("Die Echodatei " + name + " enthält keinen Block ELEMENTE.");
            return false;
        }
        if (!BlockVollstaendig(ke, ne, "ELEMENTE", name))
            return false;
    }
    const int kl = SucheBlock(5);
    // LAGER and MASTERELEMENT may be missing, but a LAGER block that is present needs one card per
    // element.
    if (kl > 0 && !BlockVollstaendig(kl, ne, "LAGER", name))
        return false;
    const int km = SucheBlock(4);
    if (km > 0 && !BlockVollstaendig(km, 1, "MASTERELEMENT", name))
        return false;

    static const int k_Knoten[] = {3, 1, 1};
    for (int i = 1; i <= nk; ++i) {
        LeseKarte(kk + i, 3, k_Knoten);
        if (!ZahlenGueltig(kk + i, 3, name))
            return false;
        Knotensatz& k = Knotentabelle[i];
        // The record's place comes from the card's position, not from the number printed on it;
        // that number is merely stored. ganz can reach 1e12, so it is limited to INT32_MAX before
        // narrowing.
        k.nknoten = static_cast<std::int32_t>(std::min<std::int64_t>(Feldtabelle[1].ganz, INT32_MAX));
        k.x = Feldtabelle[2].wert;
        k.y = Feldtabelle[3].wert;
    }
    static const int k_Elemente[] = {3, 3, 3, 3, 3, 2, 1, 1};
    for (int i = 1; i <= ne; ++i) {
        LeseKarte(ke + i, 8, k_Elemente);
        if (!ZahlenGueltig(ke + i, 8, name))
            return false;
        Elementsatz& e = Elementtabelle[i];
        for (int j = 1; j <= 4; ++j) {
            const std::int64_t kn = Feldtabelle[j + 1].ganz;
            // Checked in 64 bits before the cast. With 12 nodes, 0 and 13 are both refused, and a
            // missing field reads as 0 and is refused too.
            if (kn < 1 || kn > nk) {
                Echofehler(FormatiereC("In der Echodatei %s nennt Element %i den Knoten %lli; es gibt "
                                       "nur die Knoten 1 bis %lli.",
                                       name.c_str(), i, static_cast<long long>(kn),
                                       static_cast<long long>(nk)));
                return false;
            }
            e.knoten[j] = static_cast<std::int32_t>(kn);
        }
        e.emodul = Feldtabelle[6].wert;
        e.nue = Feldtabelle[7].wert;
        e.t = Feldtabelle[8].wert;
    }
    if (kl > 0) {
        static const int k_Lager[] = {0, 0, 0, 0};
        for (int i = 1; i <= ne; ++i) {
            LeseKarte(kl + i, 4, k_Lager);
            Elementsatz& e = Elementtabelle[i];
            for (int j = 1; j <= 4; ++j) {
                const Feldsatz& f = Feldtabelle[j];
                // A side without a letter on the card keeps the code its record already has.
                if (f.gewandelt && !f.text.empty())
                    e.bcond[j] = SeitencodeVonBuchstabe(f.text[0], e.bcond[j]);
            }
        }
    }
    if (km > 0) {
        static const int k_Master[] = {1, 1, 3, 3, 2, 1, 1};
        LeseKarte(km + 1, 7, k_Master);
        if (!ZahlenGueltig(km + 1, 7, name))
            return false;
        Masterelementsatz& m = MASTERELEMENT;
        m.dx = Feldtabelle[1].wert;
        m.dy = Feldtabelle[2].wert;
        m.nx = static_cast<std::int32_t>(std::min<std::int64_t>(Feldtabelle[3].ganz, INT32_MAX));
        m.ny = static_cast<std::int32_t>(std::min<std::int64_t>(Feldtabelle[4].ganz, INT32_MAX));
        m.E = Feldtabelle[5].wert;
        m.nu = Feldtabelle[6].wert;
        m.t = Feldtabelle[7].wert;
    }
    // Set last, so that a refused file leaves the counts at the zero from LeereNetz.
    AnzKnoten = static_cast<std::int32_t>(nk);
    AnzElemente = static_cast<std::int32_t>(ne);
    return true;
}

} // namespace

// Clears the mesh before reading and again after a failure, because records read before the error
// would otherwise stay behind. The master element is not cleared here; LeseEcho resets it.
bool InterpretiereKarten(const std::string& name)
{
    LeereNetz();
    if (Interpretiere(name))
        return true;
    LeereNetz();
    return false;
}

// Returns 1 once the mesh, its boundary lines and the window are loaded, otherwise 0. The short
// file name is handed back in name even on failure. An art other than EchoAcadgeo and EchoTmp
// reads the ECHO_G file.
int LeseEcho(int art, std::string& name)
{
    Datei datei = Datei::EchoG;
    if (art == EchoAcadgeo)
        datei = Datei::Acadgeo;
    const std::string kurzname =
        art == EchoTmp ? std::string("ECHO_G.TMP") : Dateiname(datei, Positionsendung);
    name = kurzname;
    InitialisiereGeometrie();
    const int karten = LeseKarten(kurzname, Positionsverzeichnis, Programmverzeichnis);
    if (karten < 0)
        return 0;
    if (!InterpretiereKarten(kurzname)) {
        GibKartenFrei();
        SetzeMasterelementStandard();
        AnzLinien = 0;
        return 0;
    }
    GibKartenFrei();

    // Elastic sides take their stiffness from the springs the last save
    // wrote, when FEDER1 belongs to this mesh (one record per node).
    std::vector<Federsatz> federn(static_cast<std::size_t>(AnzKnoten) + 1);
    Bytes b;
    const std::string feder1 = Dateipfad(Positionsverzeichnis, Datei::Feder1);
    // The exact size serves as the test of belonging: a file from a mesh with one node more or
    // less differs by Federsatz::Groesse bytes and is not used.
    const bool passend = AnzKnoten > 0 && LeseDatei(feder1, b) &&
                         b.size() == static_cast<std::size_t>(AnzKnoten) * Federsatz::Groesse;
    if (passend)
        LeseSaetze(b, federn.data(), AnzKnoten);
    bool elastisch = false;
    for (int i = 1; i <= AnzElemente; ++i)
        for (int j = 1; j <= 4; ++j)
            elastisch = elastisch || Elementtabelle[i].bcond[j] == CodeElastisch;
    if (elastisch && !passend)
        Meldung("Die Datei " + feder1 +
                    " fehlt oder gehört nicht zu diesem Netz. Die elastisch gelagerten Ränder "
                    "erhalten die Federsteifigkeit 0; bitte geben Sie sie neu ein.",
                "Hinweis");
    AnzLinien = 0;
    // Needs the interpreted elements and the springs, and must come before MarkiereRandseiten and
    // LeseFenster, which are skipped when it fails.
    if (!ErzeugeRandlinien(federn.data()))
        return 0;
    MarkiereRandseiten();
    LeseFenster();
    return 1;
}

} // namespace geo
