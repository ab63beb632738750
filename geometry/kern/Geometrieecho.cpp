/*
 * Writes the mesh as a text echo of keyword blocks and reads such an echo back into the node and
 * element tables. Reading runs in stages over shared tables: LeseKarten fills Kartentabelle and
 * marks the keywords and block lengths, LeseKarte splits one card into Feldtabelle, and
 * InterpretiereKarten checks the fields and stores them. LeseKarte clears Feldtabelle first, so
 * the fields of a card must be used before the next card is read. LeseEcho drives the whole: it
 * then exchanges the rounded numbers for those of the binary model files where both agree, and
 * rebuilds springs and boundary lines.
 */
#include "Geometrieecho.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Geometriezustand.h"
#include "Netzlinien.h"
#include "Plattform.h"
#include "Regelnetz.h"
#include "Zahltext.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace geo {

// 6 and 7 are the block names of the solver's echo of an adaptation level.
std::string Schluesselworte[AnzSchluesselworte] = {"",       "PARAMETER",     "KNOTEN", "ELEMENTE",
                                                   "MASTERELEMENT", "LAGER", "LAGERE", "MASTER"};
// Entry 0 is a placeholder, so cards are numbered from 1, their count is size() - 1 and card
// number 0 can mean "not found".
std::vector<Kartensatz> Kartentabelle(1);
// Fields count from 1 as well; the contents belong to the card LeseKarte took last.
Feldsatz Feldtabelle[MaxFelder + 1];
// Words of the last card minus the fields asked for: above 0 words are left over, below 0 fields
// are missing. LeseKarte leaves it unchanged when the card number is out of range.
int Restworte = 0;
// 1 only for a LAGER block, not for LAGERE; UebernimmModelldateien then keeps the side codes of
// the echo instead of those in the binary file.
int EchoMitLagerblock = 0;

// ---- writer

void SchreibeEchoParameter(std::string& ziel)
{
    ziel += "PARAMETER\n";
    ziel += FormatiereC("%i %i\n", AnzKnoten, AnzElemente);
}

// The number written is the table index, which is also what the corner nodes of the elements refer
// to. The three decimals go with the tolerance of 5e-4 in UebernimmModelldateien; whoever changes
// one must change the other.
void SchreibeEchoKnoten(std::string& ziel)
{
    ziel += "KNOTEN\n";
    // "%i  %.3f  %.3f" per node, without a format string (thousands of cards)
    for (int i = 1; i <= AnzKnoten; ++i) {
        HaengeGanzzahlAn(ziel, i);
        ziel += "  ";
        HaengeFestkommaAn(ziel, Knotentabelle[i].x, 3);
        ziel += "  ";
        HaengeFestkommaAn(ziel, Knotentabelle[i].y, 3);
        ziel += '\n';
    }
}

void SchreibeEchoElemente(std::string& ziel)
{
    ziel += "ELEMENTE\n";
    for (int i = 1; i <= AnzElemente; ++i) {
        // "%i  %i  %i  %i  %i %.3lE  %.2f %.3f"
        const Elementsatz& e = Elementtabelle[i];
        HaengeGanzzahlAn(ziel, i);
        for (int k = 1; k <= 4; ++k) {
            ziel += "  ";
            HaengeGanzzahlAn(ziel, e.knoten[k]);
        }
        ziel += ' ';
        HaengeExponentAn(ziel, e.emodul, 3);
        ziel += "  ";
        HaengeFestkommaAn(ziel, e.nue, 2);
        ziel += ' ';
        HaengeFestkommaAn(ziel, e.t, 3);
        ziel += '\n';
    }
}

namespace {

// Counterpart of SeitencodeVonBuchstabe. A code without a letter of its own is written as 'n' and
// so comes back as CodeKeins.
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

// The cards carry no element number: card i of the block belongs to element i, with one letter for
// each of the sides 1 to 4. The order must therefore be that of the ELEMENTE block.
void SchreibeEchoLager(std::string& ziel)
{
    ziel += "LAGER\n";
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        for (int k = 1; k <= 4; ++k) {
            ziel += Seitenbuchstabe(e.bcond[k]);
            ziel += k < 4 ? "  " : "\n";
        }
    }
}

void SchreibeEchoMasterelement(std::string& ziel)
{
    const Masterelementsatz& m = MASTERELEMENT;
    ziel += "MASTERELEMENT\n";
    ziel += FormatiereC("%.3f  %.3f  %i %i %.3lE %.2f %.2f\n", m.dx, m.dy, m.nx, m.ny, m.E, m.nu, m.t);
}

// The reader finds blocks by keyword, so it does not depend on this order. The reserved size is
// only an estimate that saves reallocations: 100 nodes and 80 elements give 64 + 40 * 260 = 10464
// bytes, and the string still grows beyond that if needed.
std::string EchoText()
{
    std::string t;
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

// Time of a file with its nanoseconds, so that two files saved within the same second can still be
// put in order. Both parts 0 stand for "no file".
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
    // The path must name a regular file; a folder of that name counts as missing.
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {static_cast<long long>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec};
}

} // namespace

// The newer of the two files wins. A missing one has time 0 and so loses against an existing one;
// EchoKeins remains only when both are missing. With times of 100 s + 0 ns for ACADGEO and 100 s +
// 5 ns for the echo, ta < te holds and the echo is chosen.
int WaehleEchoquelle()
{
    const std::string acadgeo = Dateipfad(Positionsverzeichnis, Datei::Acadgeo, Positionsendung);
    const std::string echo = Dateipfad(Positionsverzeichnis, Datei::EchoG, Positionsendung);
    const SZeit ta = Aenderungszeit(acadgeo);
    const SZeit te = Aenderungszeit(echo);
    int art = EchoKeins;
    if (!ta.Null() || !te.Null())
        art = ta < te ? EchoEchoG : EchoAcadgeo;  // a tie goes to ACADGEO
    // The mere presence of this file in the program folder gives the echo precedence over a newer
    // ACADGEO, provided that the echo exists.
    if (DateiVorhanden(Dateipfad(Programmverzeichnis, Datei::Fecho)) && !te.Null())
        art = EchoEchoG;
    return art;
}

// ---- cards

std::string BeschaffeEchodatei(const std::string& kurzname, const std::string& positionsverzeichnis,
                               const std::string& arbeitsverzeichnis)
{
    const std::string arbeit = arbeitsverzeichnis + kurzname;
    const std::string position = positionsverzeichnis + kurzname;
    // An echo dropped into the working folder is read instead of the
    // position's; it replaces the position's once it has been read whole
    // (LeseEcho), so that a damaged one changes nothing of the position.
    if (DateiVorhanden(arbeit))
        return arbeit;
    if (DateiVorhanden(position))
        return position;
    // Neither folder has the file, so the program is told to end. Should ProzessBeenden return,
    // the empty path makes LeseKarten give -1 and LeseEcho 0.
    Meldung(" Weder der File " + arbeit + " existiert, noch der File" + position, "Hinweis");
    Plattform().ProzessBeenden(1);
    return {};
}

// Splits the file at '\n', drops one '\r' before it and stores each line as a card. Empty lines
// become cards too and count towards the block length. The result is the number of cards, and it
// is 0 both for an empty file and for one that cannot be read.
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
        while (ende < inhalt.size() && inhalt[ende] != '\n')
            ++ende;
        std::size_t laenge = ende - anfang;
        if (laenge > 0 && inhalt[anfang + laenge - 1] == '\r')
            --laenge;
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

// Two passes: the first marks keyword and data cards, the second measures the blocks. A keyword
// must fill the whole card exactly; with a trailing blank the card counts as data. An empty card
// is neither of the two.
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
    // Each keyword closes the block before it, and the extra step i = n + 1 closes the last one.
    // With keywords on cards 1 and 3 of 6, the block lengths become 2 and 4, the keyword card
    // included.
    int letzte = 0;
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
    Kartentabelle.assign(1, Kartensatz{});
}

// Returns -1 when no file was found, otherwise the number of cards. An unreadable file gives 0,
// which Interpretiere later refuses because the PARAMETER block is missing.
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

// When a keyword occurs twice, only its first block is found; the later one goes unread.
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
    // With gewandelt at 0, a field that gets no word from the card fails the test in Zahl. Feldart
    // is not reset here; LeseKarte sets it for the fields it uses.
    for (int k = 1; k <= MaxFelder; ++k) {
        Feldsatz& f = Feldtabelle[k];
        f.text.assign(61, ' ');
        f.gewandelt = 0;
        f.ueberlauf = 0;
        f.eindeutig = 0;
        f.wert = 0.0;
        f.ganz = 0;
    }
}

namespace {

bool IstZahlenart(int feldart)
{
    return feldart == 1 || feldart == 2 || feldart == 3;
}

// Tells whether a character may stand in a field of the given kind; an unknown kind accepts
// nothing. Kinds 1 to 3 are the numeric ones: decimal, decimal with exponent, and whole number
// without sign.
bool InKlasse(unsigned char c, int feldart)
{
    // The test for 0 is needed because strchr also finds the terminating zero of the set and would
    // accept that byte.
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

// Only blanks separate words, and several in a row act as one. A tab stays part of its word.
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

// Drops words that cannot be numbers from numeric places, but only while the card has more words
// than fields. After an erase k stays, because the next word has moved up to the same place. With
// three numeric fields, "1 x= 2.5 3" loses "x=" and becomes 1, 2.5, 3.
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

// Copies the word and leaves a blank at the place of each character outside the class, so that
// WandleFeld can tell a clean number from a mutilated one: "12.7" as a whole number becomes "12
// 7". A decimal "0,3" becomes "0.3". The result is false only when no character was accepted.
bool PruefeFeldtyp(const std::string& wort, int feldart, std::string& text)
{
    text.assign(wort.size(), ' ');
    bool angenommen = false;
    for (std::size_t i = 0; i < wort.size(); ++i) {
        auto c = static_cast<unsigned char>(wort[i]);
        // Kind 0 keeps its case because the side letters of the supports are recognised in lower
        // case only.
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

// Expects a text that has passed PruefeFeldtyp, and a value of 0 from LoescheFelder. The leading
// number is converted in any case; eindeutig tells whether it was the whole field. A blank text
// counts as converted but not as eindeutig, with the value still 0.
void WandleFeld(Feldsatz& feld)
{
    const std::string& t = feld.text;
    std::size_t i = t.find_first_not_of(' ');
    feld.gewandelt = 1;
    feld.eindeutig = 0;
    if (i == std::string::npos)
        return;
    std::size_t ende = t.find(' ', i);
    if (ende == std::string::npos)
        ende = t.size();
    // one number: nothing but blanks after it (a character outside the
    // field's class inside a number, as in "12.7" for a whole number or
    // "1e309" for a decimal, splits it in two)
    const bool einWort = t.find_first_not_of(' ', ende) == std::string::npos;
    if (feld.Feldart == 3) {
        std::int64_t w = 0;
        std::size_t k = i;
        for (; k < ende && t[k] >= '0' && t[k] <= '9'; ++k) {
            w = w * 10 + (t[k] - '0');
            // The cap after each digit keeps w * 10 far within 64 bits however long the number is.
            // A capped count is still above any 32-bit limit, so the range checks refuse it.
            if (w > 1000000000000LL)
                w = 1000000000000LL;
        }
        feld.ganz = w;
        feld.wert = static_cast<double>(w);
        // a whole number is all digits: a sign or point dropped from the
        // word ("-3", "12.7") makes it no whole number
        feld.eindeutig = einWort && k == ende && i == 0 && ende == t.size() ? 1 : 0;
        return;
    }
    // std::from_chars reads a leading minus but no plus, so the plus is skipped by hand.
    if (t[i] == '+')
        ++i;
    double w = 0.0;
    const auto r = std::from_chars(t.data() + i, t.data() + ende, w, std::chars_format::general);
    // A number such as 1E400 has a form that can be read but fits no double. It gets a flag of its
    // own so that ZahlenGueltig can report it separately from a malformed card.
    if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && !std::isfinite(w))) {
        feld.ueberlauf = 1;
        w = 0.0;
    } else if (r.ec != std::errc()) {
        w = 0.0;
    } else {
        // The conversion must have used the word to its end: "1.2.3" stops after 1.2 and so is not
        // eindeutig.
        feld.eindeutig = einWort && r.ptr == t.data() + ende ? 1 : 0;
    }
    feld.wert = w;
    // Converting a double outside the 64-bit range to an integer is undefined, hence the limits of
    // ±1e12 before the cast. The fraction is cut off toward zero.
    feld.ganz = static_cast<std::int64_t>(std::fmax(-1e12, std::fmin(1e12, w)));
}

// Fills Feldtabelle from card nr, with feldart giving the kinds of fields 1 to n from index 0 on.
// Nothing is reported here: missing or unsuitable words leave their fields with gewandelt 0, and
// the caller has to check the fields and Restworte.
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
    // Taken after the clean-up, so words dropped by BereinigeFelder do not count as surplus.
    Restworte = static_cast<int>(worte.size()) - n;
    const int m = std::min(static_cast<int>(worte.size()), n);
    for (int k = 1; k <= m; ++k) {
        Feldsatz& f = Feldtabelle[k];
        std::string text;
        if (!PruefeFeldtyp(worte[static_cast<std::size_t>(k - 1)], f.Feldart, text))
            continue;
        f.text = text;
        // Text of kinds 0 and 4 is ready as it stands and numbers are converted; the remaining
        // kinds keep their text with gewandelt 0.
        if (f.Feldart == 0 || f.Feldart == 4)
            f.gewandelt = 1;
        else if (IstZahlenart(f.Feldart))
            WandleFeld(f);
    }
}

// Copies the whole field table after each card, since the next LeseKarte clears it. Row 0 stays
// empty, so the card erste + i ends up in row i + 1 and its field k at index k.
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

// The block length includes the keyword card, hence minus one. Empty cards are counted as well.
int Datenkarten(int schluesselkarte)
{
    return Kartentabelle[static_cast<std::size_t>(schluesselkarte)].blocklaenge - 1;
}

// Checks only for too few cards; KeineUeberzaehligenKarten looks for too many. It must pass before
// the cards are read by position, otherwise the reading would run on into the next block.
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
    // Called before the test with Zahl, which also refuses an overflow but would lead to the more
    // general message about the layout of the card.
    for (int k = 1; k <= n; ++k)
        if (Feldtabelle[k].ueberlauf) {
            Echofehler(FormatiereC("Die Zahl in Zeile %i der Echodatei %s ist zu groß.",
                                   Kartentabelle[static_cast<std::size_t>(nr)].zeile, name.c_str()));
            return false;
        }
    return true;
}

// Any other character, an upper-case letter included, leaves the side with the code it had before.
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
    // Clears up to the table limits and not just up to the current counts, because a refused echo
    // may have filled records while the counts were still 0.
    for (int i = 1; i <= MaxKnoten; ++i) {
        Knotentabelle[i] = Knotensatz{};
        Federtabelle[i] = Federsatz{};
    }
    for (int i = 1; i <= MaxElemente; ++i)
        Elementtabelle[i] = Elementsatz{};
    AnzKnoten = 0;
    AnzElemente = 0;
}

// Line of the file that card nr stands on.
int Zeile(int nr)
{
    return nr >= 1 && nr < static_cast<int>(Kartentabelle.size()) ? Kartentabelle[static_cast<std::size_t>(nr)].zeile
                                                                  : 0;
}

// Always returns false, so that a check can report and refuse in one return statement.
bool Kartenfehler(int nr, const std::string& name, const std::string& grund)
{
    Echofehler(FormatiereC("Die Echodatei %s ist in Zeile %i fehlerhaft: ", name.c_str(), Zeile(nr)) + grund);
    return false;
}

// Field k of the card just parsed holds one number, read whole.
bool Zahl(int k)
{
    const Feldsatz& f = Feldtabelle[k];
    return f.gewandelt && f.eindeutig && !f.ueberlauf && std::isfinite(f.wert);
}

// The block of keyword card kp holds exactly the anzahl cards the counts of
// PARAMETER give it: the first anzahl cards after the keyword are checked by
// the caller; here a data card beyond them is refused.
bool KeineUeberzaehligenKarten(int kp, std::int64_t anzahl, const char* block, const std::string& name)
{
    // Empty cards beyond the expected ones are tolerated. For a keyword on card 10 with block
    // length 6 and three expected cards, cards 14 and 15 are examined, and the first with data is
    // reported.
    const int ende = kp + Kartentabelle[static_cast<std::size_t>(kp)].blocklaenge;
    for (int nr = kp + 1 + static_cast<int>(anzahl); nr < ende; ++nr)
        if (Kartentabelle[static_cast<std::size_t>(nr)].daten)
            return Kartenfehler(nr, name,
                                FormatiereC("der Block %s hat hier eine Karte zu viel; erwartet sind %lli.",
                                            block, static_cast<long long>(anzahl)));
    return true;
}

// The mesh parameters are only what the mesh dialog shows when it opens: a
// value that dialog would refuse (a length or height that is no float above
// 0, counts outside 1..149 and 1..399, an E-modulus or thickness not above
// 0, a Poisson's ratio outside [0, 0.5]) gets its default, the value the
// dialog starts with after an echo without the block.
void PruefeMasterelement(Masterelementsatz& m)
{
    const Masterelementsatz vorgabe;
    const auto seite = [](double w) {
        // The comparison with the largest float comes before the cast, which would be undefined
        // for larger values. The last test catches positive numbers such as 1e-50 that become 0 as
        // a float. A NaN already fails w > 0.
        return w > 0.0 && w <= std::numeric_limits<float>::max() && static_cast<float>(w) > 0.0f;
    };
    const auto positiv = [](double w) { return std::isfinite(w) && w > 0.0; };
    if (!seite(m.dx))
        m.dx = vorgabe.dx;
    if (!seite(m.dy))
        m.dy = vorgabe.dy;
    if (m.nx < 1 || m.nx > MaxNetzSpalten)
        m.nx = vorgabe.nx;
    if (m.ny < 1 || m.ny > MaxNetzZeilen)
        m.ny = vorgabe.ny;
    if (!positiv(m.E))
        m.E = vorgabe.E;
    // Written as a negated range so that a NaN, for which both comparisons are false, gets the
    // default too.
    if (!(m.nu >= 0.0 && m.nu <= 0.5))
        m.nu = vorgabe.nu;
    if (!positiv(m.t))
        m.t = vorgabe.t;
}

// Checks the counts and the length of all blocks first, then reads the cards of nodes, elements,
// supports and mesh parameters. Records are stored while the checks still go on, so a false result
// can leave the tables half filled; InterpretiereKarten clears them.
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
    if (!Zahl(1) || !Zahl(2) || Restworte > 0)
        return Kartenfehler(kp + 1, name,
                            "die Karte des Blocks PARAMETER muss die Knoten- und die Elementanzahl als "
                            "ganze Zahlen enthalten.");
    const std::int64_t nk = Feldtabelle[1].ganz;
    const std::int64_t ne = Feldtabelle[2].ganz;
    // Both counts serve as loop bounds and table indices below, so they are limited before any
    // record is written. A mesh with 0 nodes and 0 elements is accepted.
    if (nk < 0 || nk > MaxKnoten || ne < 0 || ne > MaxElemente) {
        Echofehler(FormatiereC("Die Echodatei %s nennt %lli Knoten und %lli Elemente; möglich sind "
                               "je 0 bis %i.",
                               name.c_str(), static_cast<long long>(nk), static_cast<long long>(ne),
                               MaxKnoten));
        return false;
    }
    if (!KeineUeberzaehligenKarten(kp, 1, "PARAMETER", name))
        return false;

    const int kk = SucheBlock(2);
    // A missing KNOTEN block is allowed only for a count of 0. The same goes for ELEMENTE, so kk
    // and ke are valid card numbers whenever their loops run.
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
    // The supports: the editor's LAGER block, else the solver's LAGERE
    // block of an adaptation level (letters s, r and n).
    int kl = SucheBlock(5);
    const char* lagerblock = "LAGER";
    if (kl == 0) {
        kl = SucheBlock(6);
        lagerblock = "LAGERE";
    }
    if (kl > 0 && !BlockVollstaendig(kl, ne, lagerblock, name))
        return false;
    const int km = SucheBlock(4);
    if (km > 0 && !BlockVollstaendig(km, 1, "MASTERELEMENT", name))
        return false;
    // Asks for block 5 again instead of using kl, which may by now point to the LAGERE block.
    EchoMitLagerblock = SucheBlock(5) > 0;

    static const int k_Knoten[] = {3, 1, 1};
    for (int i = 1; i <= nk; ++i) {
        LeseKarte(kk + i, 3, k_Knoten);
        if (!ZahlenGueltig(kk + i, 3, name))
            return false;
        if (!Zahl(1) || !Zahl(2) || !Zahl(3) || Restworte > 0)
            return Kartenfehler(kk + i, name,
                                FormatiereC("die Karte des Knotens %i muss die Knotennummer und zwei "
                                            "Koordinaten enthalten.",
                                            i));
        Knotensatz& k = Knotentabelle[i];
        // The number on the card is only kept, capped to 32 bits; the place in the table follows
        // from the position of the card. A card numbered 7 that comes third becomes node 3 for the
        // elements.
        k.nknoten = static_cast<std::int32_t>(std::min<std::int64_t>(Feldtabelle[1].ganz, INT32_MAX));
        k.x = Feldtabelle[2].wert;
        k.y = Feldtabelle[3].wert;
    }
    if (kk > 0 && !KeineUeberzaehligenKarten(kk, nk, "KNOTEN", name))
        return false;
    static const int k_Elemente[] = {3, 3, 3, 3, 3, 2, 1, 1};
    for (int i = 1; i <= ne; ++i) {
        LeseKarte(ke + i, 8, k_Elemente);
        if (!ZahlenGueltig(ke + i, 8, name))
            return false;
        // A surplus of words shows in Restworte, whereas a missing word shows as a field that Zahl
        // refuses.
        bool vollstaendig = Restworte <= 0;
        for (int k = 1; k <= 8; ++k)
            vollstaendig = vollstaendig && Zahl(k);
        if (!vollstaendig)
            return Kartenfehler(ke + i, name,
                                FormatiereC("die Karte des Elements %i muss die Elementnummer, vier "
                                            "Eckknoten als ganze Zahlen, den E-Modul, die Querdehnzahl "
                                            "und die Dicke enthalten.",
                                            i));
        Elementsatz& e = Elementtabelle[i];
        for (int j = 1; j <= 4; ++j) {
            // Field 1 is the element number, so corner j stands in field j + 1. The corner is
            // checked before it is stored, so that every corner of an accepted mesh names a loaded
            // node.
            const std::int64_t kn = Feldtabelle[j + 1].ganz;
            if (kn < 1 || kn > nk)
                return Kartenfehler(ke + i, name,
                                    FormatiereC("Element %i nennt den Knoten %lli; es gibt nur die "
                                                "Knoten 1 bis %lli.",
                                                i, static_cast<long long>(kn), static_cast<long long>(nk)));
            e.knoten[j] = static_cast<std::int32_t>(kn);
        }
        e.emodul = Feldtabelle[6].wert;
        e.nue = Feldtabelle[7].wert;
        e.t = Feldtabelle[8].wert;
        if (!(e.emodul > 0.0))
            return Kartenfehler(ke + i, name,
                                FormatiereC("der Elastizitätsmodul des Elements %i muss größer als 0 sein.", i));
        if (!(e.nue >= 0.0 && e.nue <= 0.5))
            return Kartenfehler(ke + i, name,
                                FormatiereC("die Querdehnzahl des Elements %i muss zwischen 0 und 0.5 liegen.", i));
        if (!(e.t > 0.0))
            return Kartenfehler(ke + i, name,
                                FormatiereC("die Dicke des Elements %i muss größer als 0 sein.", i));
    }
    if (ke > 0 && !KeineUeberzaehligenKarten(ke, ne, "ELEMENTE", name))
        return false;
    if (kl > 0) {
        static const int k_Lager[] = {0, 0, 0, 0};
        for (int i = 1; i <= ne; ++i) {
            LeseKarte(kl + i, 4, k_Lager);
            Elementsatz& e = Elementtabelle[i];
            for (int j = 1; j <= 4; ++j) {
                const Feldsatz& f = Feldtabelle[j];
                // Only the first character counts. A field without a usable word keeps the code
                // that the emptied record started with.
                if (f.gewandelt && !f.text.empty())
                    e.bcond[j] = SeitencodeVonBuchstabe(f.text[0], e.bcond[j]);
            }
        }
        if (!KeineUeberzaehligenKarten(kl, ne, lagerblock, name))
            return false;
    }
    if (km > 0) {
        static const int k_Master[] = {1, 1, 3, 3, 2, 1, 1};
        LeseKarte(km + 1, 7, k_Master);
        // Here only an overflow refuses the file. A missing number reads as 0, which
        // PruefeMasterelement turns into the default, except for nu, where 0 is a permitted value.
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
        PruefeMasterelement(m);
        if (!KeineUeberzaehligenKarten(km, 1, "MASTERELEMENT", name))
            return false;
    }
    // The MASTER block of the solver's level echo holds zeros only: the mesh
    // parameters stay as they are.
    AnzKnoten = static_cast<std::int32_t>(nk);
    AnzElemente = static_cast<std::int32_t>(ne);
    return true;
}

} // namespace

bool InterpretiereKarten(const std::string& name)
{
    // Clears before reading so that nothing of the old mesh remains, and again after a refusal,
    // because nodes or elements may already have been stored by then.
    LeereNetz();
    if (Interpretiere(name))
        return true;
    LeereNetz();
    return false;
}

namespace {

bool Seitencode(std::uint8_t c)
{
    return c == CodeKeins || c == CodeElastisch || c == CodeFrei || c == CodeStarr || c == CodeRolle;
}

} // namespace

// Replaces the rounded echo values by the full ones of the binary model files, but only when these
// describe the same mesh. Needs the tables and EchoMitLagerblock as InterpretiereKarten left them.
// On false the tables are unchanged, since the copying starts only after every record has passed.
bool UebernimmModelldateien()
{
    const std::string& v = Positionsverzeichnis;
    Bytes p, kb, eb;
    // The exact sizes make sure that each record counted in the echo is there, so the byte offsets
    // used below stay within the buffers.
    if (!LeseDatei(Dateipfad(v, Datei::Parameter), p) || p.size() != Parametersatz::Groesse ||
        !LeseDatei(Dateipfad(v, Datei::Knoten1), kb) ||
        kb.size() != static_cast<std::size_t>(AnzKnoten) * Knotensatz::Groesse ||
        !LeseDatei(Dateipfad(v, Datei::Elemente1), eb) ||
        eb.size() != static_cast<std::size_t>(AnzElemente) * Elementsatz::Groesse)
        return false;
    Parametersatz zahlen;
    CBinaerLeser lp(p);
    LeseSatz(lp, zahlen);
    if (zahlen.AnzKnoten != AnzKnoten || zahlen.AnzElemente != AnzElemente)
        return false;
    // the echo's numbers are rounded: x and y to 3 decimals, E to 4
    // significant digits, Poisson's ratio to 2 decimals, the thickness to 3
    auto nahe = [](double datei, double echo, double rundung) {
        // An echo value of 1.235 accepts 1.2346 from the file (0.0004 off, 0.0005 allowed) but not
        // 1.236. The two tiny extra terms cover floating-point error when the difference lies
        // right at the limit.
        return std::isfinite(datei) && std::fabs(datei - echo) <= rundung * (1.0 + 1e-9) + 1e-12 * std::fabs(echo);
    };
    // first the check of every record, then the copy: nothing is taken from
    // files that do not match the echo as a whole
    {
        CBinaerLeser l(kb);
        Knotensatz d;
        for (int i = 1; i <= AnzKnoten; ++i) {
            LeseSatz(l, d);
            const Knotensatz& e = Knotentabelle[i];
            if (!nahe(d.x, e.x, 5e-4) || !nahe(d.y, e.y, 5e-4) || (d.rb[1] != 0 && d.rb[1] != 1) ||
                (d.rb[2] != 0 && d.rb[2] != 1))
                return false;
        }
    }
    // ELEMENTE1 record: knoten[0..4] at byte 0, emodul 20, nue 28, t 36, esm
    // 44 (81 doubles), bcond[0..4] 692
    constexpr std::size_t k_Material = 20, k_Steifigkeit = 44, k_Seiten = 692;
    for (int i = 1; i <= AnzElemente; ++i) {
        const std::uint8_t* satz = eb.data() + static_cast<std::size_t>(i - 1) * Elementsatz::Groesse;
        const Elementsatz& e = Elementtabelle[i];
        CBinaerLeser lk(satz, k_Material);
        // Skips knoten[0], which the echo does not contain.
        lk.I32();
        for (int j = 1; j <= 4; ++j)
            if (lk.I32() != e.knoten[j] || !Seitencode(satz[k_Seiten + static_cast<std::size_t>(j)]))
                return false;
        // Three doubles make 24 bytes, from byte 20 up to 44, where the stiffness begins.
        CBinaerLeser lm(satz + k_Material, 24);
        const double emodul = lm.F64(), nue = lm.F64(), t = lm.F64();
        // For E the tolerance is relative, because the echo keeps four significant digits:
        // 2.100E+11 allows 1.05e8 either way, so 2.1004e11 matches. The range checks of the echo
        // are repeated here, since a value within the tolerance can still lie just outside the
        // range.
        if (!nahe(emodul, e.emodul, 5e-4 * e.emodul) || !(emodul > 0.0) || !nahe(nue, e.nue, 5e-3) ||
            !(nue >= 0.0 && nue <= 0.5) || !nahe(t, e.t, 5e-4) || !(t > 0.0))
            return false;
    }
    {
        CBinaerLeser l(kb);
        Knotensatz d;
        // Takes over the coordinates and rb; nknoten stays as the echo gave it.
        for (int i = 1; i <= AnzKnoten; ++i) {
            LeseSatz(l, d);
            Knotensatz& k = Knotentabelle[i];
            k.x = d.x;
            k.y = d.y;
            k.rb[0] = d.rb[0];
            k.rb[1] = d.rb[1];
            k.rb[2] = d.rb[2];
        }
    }
    for (int i = 1; i <= AnzElemente; ++i) {
        const std::uint8_t* satz = eb.data() + static_cast<std::size_t>(i - 1) * Elementsatz::Groesse;
        Elementsatz& e = Elementtabelle[i];
        CBinaerLeser lm(satz + k_Material, 24);
        e.emodul = lm.F64();
        e.nue = lm.F64();
        e.t = lm.F64();
        // the element stiffness as the file holds it; the solver computes
        // its own, so one that is not finite is left at 0
        CBinaerLeser ls(satz + k_Steifigkeit, sizeof e.esm);
        bool endlich = true;
        for (auto& zeile : e.esm)
            for (double& w : zeile) {
                w = ls.F64();
                endlich = endlich && std::isfinite(w);
            }
        // One unusable value discards the whole matrix, not just the single entry.
        if (!endlich)
            std::memset(e.esm, 0, sizeof e.esm);
        // Supports from a LAGER block take precedence over those in the file. Codes from a LAGERE
        // block, or from no block at all, are overwritten.
        if (!EchoMitLagerblock)
            for (int j = 1; j <= 4; ++j)
                e.bcond[j] = satz[k_Seiten + static_cast<std::size_t>(j)];
    }
    return true;
}

// Returns 1 when the mesh has been loaded, else 0; name receives the file name in either case. The
// steps build on each other: the cards fill the tables, the model files refine them, and only then
// are springs and boundary lines derived.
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
        // InterpretiereKarten has emptied only the mesh tables; the mesh parameters and the line
        // count are reset here.
        GibKartenFrei();
        SetzeMasterelementStandard();
        AnzLinien = 0;
        return 0;
    }
    GibKartenFrei();
    // Reached only after the echo was accepted. BeschaffeEchodatei prefers the working folder, so
    // a file found there is the one just read, and it now replaces that of the position.
    const std::string arbeitsecho = Programmverzeichnis + kurzname;
    Bytes inhalt;
    if (LeseDatei(arbeitsecho, inhalt))
        SchreibeDateiAtomar(Positionsverzeichnis + kurzname, inhalt);
    // 1 means that the mesh rests on the rounded numbers of the echo alone; only such a mesh goes
    // through RichteEchonetzAus.
    NetzAusEcho = UebernimmModelldateien() ? 0 : 1;
    if (NetzAusEcho)
        RichteEchonetzAus();

    // Elastic sides take their stiffness from the springs the last save
    // wrote, when FEDER1 belongs to this mesh (one record per node).
    std::vector<Federsatz> federn(static_cast<std::size_t>(AnzKnoten) + 1);
    Bytes b;
    const std::string feder1 = Dateipfad(Positionsverzeichnis, Datei::Feder1);
    const bool passend = AnzKnoten > 0 && LeseDatei(feder1, b) &&
                         b.size() == static_cast<std::size_t>(AnzKnoten) * Federsatz::Groesse;
    bool unbrauchbar = false;
    if (passend) {
        LeseSaetze(b, federn.data(), AnzKnoten);
        // A stiffness that is not a finite number of at least 0 leaves its
        // node without spring.
        for (int i = 1; i <= AnzKnoten; ++i)
            for (int c = 1; c <= 2; ++c) {
                float& w = federn[static_cast<std::size_t>(i)].wert[c];
                // Negated so that a NaN is caught together with negative and infinite values.
                if (!(std::isfinite(w) && w >= 0.0f)) {
                    w = 0.0f;
                    unbrauchbar = true;
                }
            }
    }
    bool elastisch = false;
    for (int i = 1; i <= AnzElemente; ++i)
        for (int j = 1; j <= 4; ++j)
            elastisch = elastisch || Elementtabelle[i].bcond[j] == CodeElastisch;
    // Unusable springs matter only when at least one side is elastic; otherwise the mesh loads
    // without this message.
    if (elastisch && (!passend || unbrauchbar))
        Meldung("Die Datei " + feder1 +
                    " fehlt oder gehört nicht zu diesem Netz. Die elastisch gelagerten Ränder "
                    "erhalten die Federsteifigkeit 0; bitte geben Sie sie neu ein.",
                "Hinweis");
    // The count is set back before ErzeugeRandlinien builds the lines from the mesh and the
    // springs.
    AnzLinien = 0;
    if (!ErzeugeRandlinien(federn.data()))
        return 0;
    MarkiereRandseiten();
    LeseFenster();
    return 1;
}

} // namespace geo
