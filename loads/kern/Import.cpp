/*
 * Turns the text file ACADLAST into stored load cases. ImportiereAcadlast drives the run: the file
 * is located and loaded as cards, the cards are classified and cut into blocks, and each block is
 * read into the global current case and stored. The steps share the state in Import and must run
 * in that order, since the block table indexes the cards. Import.felder is a scratch table that
 * every ZerlegeKarten call overwrites from row 1, so a field has to be copied out before the next
 * card is split. A bad block is reported and skipped without stopping the others.
 */
#include "Import.h"

#include "Eingabehilfen.h"
#include "Hilfen.h"
#include "Kodierung.h"
#include "Laden.h"
#include "Lastecho.h"
#include "Lastfaelle.h"
#include "Liste.h"
#include "Plattform.h"
#include "Speichern.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <sys/stat.h>

namespace last {

// Entry 0 of karten, schluessel and bloecke is a placeholder, which is why the counts are size
// minus 1 and loops start at 1.
SImport Import;

namespace {

// The position in this table is the keyword number, so the order must stay in step with the
// Schluessel enum; entry 0 stands for a data card.
const char* const k_Schluessel[] = {"", "LF", "TITEL", "GLEICHLAST", "LINIENLASTEN", "PUNKTLASTEN", "RANDLASTEN",
                                    "PUNKTLAGER"};

// Code page 850 letters of type 0: ü Ü ö Ö ä Ä ß.
bool IstOemBuchstabe(unsigned char c)
{
    return c == 0x81 || c == 0x9A || c == 0x94 || c == 0x99 || c == 0x84 || c == 0x8E || c == 0xE1;
}

// Decides on one code page 850 byte. The c != 0 tests matter because strchr also finds the
// terminating zero, so a zero byte would otherwise count as accepted. A type without a case
// accepts nothing, which blanks the whole field.
bool Erlaubt(unsigned char c, int typ)
{
    switch (typ) {
    case 0:
        if (c == 0)
            return false;
        // Characters outside this set, such as the underscore, are rejected: the name A_1 becomes
        // "A 1".
        if (c < 0x80)
            return std::isalnum(c) || std::strchr("!#$%&\\')({}/[]=?*+,.-\"`", c) != nullptr;
        return IstOemBuchstabe(c);
    case 1: return c != 0 && std::strchr("0123456789-.,", c) != nullptr;
    case 2: return c != 0 && std::strchr("0123456789-.,Ee", c) != nullptr;
    case 3: return c != 0 && std::strchr("0123456789", c) != nullptr;
    case 4: return c != 0 && std::strchr("jnJN", c) != nullptr;
    case 5: return c != 0 && std::strchr("eEmMkKvVsS", c) != nullptr;
    case 6: return c != 0 && std::strchr("mMvV", c) != nullptr;
    case 7: return c != 0 && std::strchr("vVhH", c) != nullptr;
    case 8: return std::isalnum(c) != 0;
    case 9: return c == 'q' || c == 'Q';
    case 11: return c != 0 && std::strchr("mMkK", c) != nullptr;
    default: return false;
    }
}

// Tests characters, not syntax: an empty word or a lone "e" passes. It decides which surplus words
// ZerlegeKarten drops; the value itself is read later.
bool IstZahlfeld(const std::string& text)
{
    for (unsigned char c : text)
        if (std::strchr("0123456789-,.eE", c) == nullptr || c == 0)
            return false;
    return true;
}

// The text of field j of parsed card i (UTF-8).
std::string Feldtext(int karte, int feld)
{
    // The table is empty until the first ZerlegeKarten call, so the card index is checked; feld is
    // not and must stay within 0..MaxKartenfelder.
    if (karte < 1 || karte >= static_cast<int>(Import.felder.size()))
        return {};
    return Import.felder[karte][feld].text;
}

// Unchecked reference into the scratch table: it needs an earlier ZerlegeKarten call, and its
// contents change with the next one.
const SKartenfeld& Feld(int karte, int feld)
{
    return Import.felder[karte][feld];
}

// The whole number of field feld of parsed card karte, when it is one
// within [kleinste, groesste].
bool Ganzzahl(int karte, int feld, std::int32_t kleinste, std::int32_t groesste, std::int32_t& wert)
{
    const SKartenfeld& f = Feld(karte, feld);
    // A missing field was reset to ganzzahl = false, so it fails here just like a malformed or
    // out-of-range one, and wert stays untouched.
    if (!f.ganzzahl || f.ganz < kleinste || f.ganz > groesste)
        return false;
    wert = f.ganz;
    return true;
}

// A text cut to at most grenze characters (UTF-8, at a character boundary).
std::string Gekuerzt(const std::string& utf8, int grenze)
{
    std::size_t i = 0;
    int zeichen = 0;
    while (i < utf8.size()) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. The loop stops only
        // at the start of the next character, so the last one kept is whole: "für" cut to 2 gives
        // "fü", which is 3 bytes.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (zeichen == grenze)
                break;
            ++zeichen;
        }
        ++i;
    }
    return utf8.substr(0, i);
}

// The word begins with a whole number other than 0 (an optional sign, then
// digits of which one is not 0): as atoi reads it, without its overflow.
bool BeginntMitZahlUngleichNull(const std::string& wort)
{
    // Reading stops at the first character that is no digit: "007a" and "-3" count, "0" and "-0"
    // do not. Such a card still opens a block, and the stricter Ganzzahl check later rejects "-3"
    // or "12B" with a message, so its cards do not fall into the block before.
    std::size_t i = !wort.empty() && (wort[0] == '-' || wort[0] == '+') ? 1 : 0;
    bool ziffer = false;
    for (; i < wort.size() && std::isdigit(static_cast<unsigned char>(wort[i])); ++i)
        if (wort[i] != '0')
            ziffer = true;
    return ziffer;
}

// The result is always false, so a caller can report the reason and give up in one return
// statement.
bool Blockfehler(int b, const char* grund)
{
    Meldung(FormatiereC("Der Lastfall im Block %d von ACADLAST wird übergangen: %s", b, grund), "Hinweis");
    return false;
}

// For each of the four listed types, one flag of the pair ux/rx and one of the pair uy/ry becomes
// 1. Any other type leaves all four at 0.
void SetzeSchalter(std::int16_t typ, std::uint8_t& ux, std::uint8_t& rx, std::uint8_t& uy, std::uint8_t& ry)
{
    ux = rx = uy = ry = 0;
    switch (typ) {
    case TypVerschiebungen: ux = uy = 1; break;
    case TypKraefte: rx = ry = 1; break;
    case TypUxRy: ux = ry = 1; break;
    case TypRxUy: rx = uy = 1; break;
    default: break;
    }
}

// Builds the value from the highest byte down, so the lowest byte comes first in the file. A
// buffer that is too short gives 0, which PruefeAcadlastZeit then compares like any other time.
std::int64_t Int64Bei(const Bytes& b, std::size_t stelle)
{
    if (stelle + 8 > b.size())
        return 0;
    std::uint64_t w = 0;
    for (int i = 7; i >= 0; --i)
        w = (w << 8) | b[stelle + static_cast<std::size_t>(i)];
    return static_cast<std::int64_t>(w);
}

// The low half goes first, matching the byte order that Int64Bei reads.
void SchreibeInt64(CBinaerSchreiber& s, std::int64_t w)
{
    const auto u = static_cast<std::uint64_t>(w);
    s.U32(static_cast<std::uint32_t>(u));
    s.U32(static_cast<std::uint32_t>(u >> 32));
}

} // namespace

// The result is handed to LeseLastkarten as kopieren. As the position directory is looked at
// first, a file copied there by an earlier import takes precedence over the one in the program
// directory.
std::int16_t SucheAcadlast(const std::string& endung)
{
    const std::string name = Dateiname(Datei::Acadlast) + endung;
    if (DateiVorhanden(Positionsverzeichnis + name))
        return 2;
    if (DateiVorhanden(Programmverzeichnis + name))
        return 1;
    return 0;
}

std::int16_t LeseLastkarten(const std::string& name, std::int16_t kopieren)
{
    Import.karten.assign(1, std::string());
    const std::string imProgramm = Programmverzeichnis + name;
    const std::string inPosition = Positionsverzeichnis + name;
    // Any value of kopieren other than 1 or 2 gives an empty path and so ends in the message
    // below.
    const std::string pfad = kopieren == 2 ? inPosition : (kopieren == 1 ? imProgramm : std::string());
    Bytes b;
    if (pfad.empty() || !LeseDatei(pfad, b)) {
        Meldung(" Weder der File " + imProgramm + " existiert, noch der File " + inPosition, "Hinweis");
        return 0;
    }
    for (std::string& z : Textzeilen(b)) {
        // Lines beyond MaxKarten are dropped, which also keeps the returned count within 16 bits.
        if (Import.AnzKarten() >= MaxKarten)
            break;
        Import.karten.push_back(std::move(z));
    }
    // The bytes as read are copied, not the cards, so the copy also holds lines beyond the card
    // limit and keeps its code page.
    if (kopieren == 1)
        SchreibeOderMelde(inPosition, b);
    return static_cast<std::int16_t>(Import.AnzKarten());
}

std::int16_t OrdneLastkarten(int n, int anzSchluessel)
{
    Import.schluessel.assign(static_cast<std::size_t>(n) + 1, 0);
    // The whole line has to equal the keyword, so "LF 3" keeps the number 0 here and is recognised
    // by its words in the loop below.
    for (int c = 1; c <= n; ++c)
        for (int s = 1; s <= anzSchluessel; ++s)
            if (Import.karten[static_cast<std::size_t>(c)] == k_Schluessel[s])
                Import.schluessel[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(s);
    Import.bloecke.assign(1, SBlock{});
    std::vector<std::string> worte;
    std::int16_t anzahl = 0;
    for (int c = 1; c <= n; ++c) {
        SplitAtBlanks(Import.karten[static_cast<std::size_t>(c)], worte, anzahl);
        if (anzahl < 1)
            continue;
        // The card after TITEL is passed over, because a title reading "LF 2" would otherwise
        // start a block.
        if (worte[1] == "TITEL" && c < n) {
            ++c;
            continue;
        }
        if (worte[1] == "LF" && anzahl >= 2 && BeginntMitZahlUngleichNull(worte[2])) {
            // A new block closes the one before it. Cards ahead of the first LF card belong to no
            // block.
            if (Import.AnzBloecke() > 0)
                Import.bloecke.back().letzte = c - 1;
            // The end n is provisional and stands only for the last block. With 20 cards and LF
            // cards at 1 and 9 the blocks are 1..8 and 9..20.
            Import.bloecke.push_back({c, n});
        }
    }
    return static_cast<std::int16_t>(Import.AnzBloecke());
}

std::int16_t SucheSchluesselzeile(std::int16_t schluessel, int b)
{
    if (b < 1 || b > Import.AnzBloecke())
        return 0;
    const SBlock& blk = Import.bloecke[static_cast<std::size_t>(b)];
    const int ende = std::min(blk.letzte, Import.AnzKarten());
    for (int c = blk.erste; c <= ende; ++c) {
        // This test comes before the title is skipped, so a search for SchluesselTitel finds its
        // own card. The first match wins; a repeated section in the same block is not reached.
        if (Import.schluessel[static_cast<std::size_t>(c)] == schluessel)
            return static_cast<std::int16_t>(c);
        // the title card is data, whatever it reads
        if (Import.schluessel[static_cast<std::size_t>(c)] == SchluesselTitel)
            ++c;
    }
    return 0;
}

// The result keeps the length of the input, with a blank in place of each rejected character;
// ZerlegeKarten relies on those blanks to see that something was rejected. For type 1, "1,5kN"
// becomes "1.5" followed by two blanks.
std::string PruefeFeld(const std::string& text, int typ)
{
    std::string t(text.size(), ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Only ASCII is turned to upper case; code page 850 letters lie above 0x7F and pass
        // unchanged.
        if (typ != 0 && c < 0x80)
            c = static_cast<unsigned char>(std::toupper(c));
        if (!Erlaubt(c, typ))
            continue;
        if ((typ == 1 || typ == 2) && c == ',')
            c = '.';
        t[i] = static_cast<char>(c);
    }
    return t;
}

bool LeseGanzzahl(const std::string& text, std::int32_t kleinste, std::int32_t groesste, std::int32_t& wert)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    std::int64_t w = 0;
    for (char c : text) {
        // Before each step w is at most groesste, so the 64-bit sum cannot overflow. "4294967297"
        // against the 32-bit maximum is refused at its tenth digit instead of wrapping to 1.
        // Leading zeros are allowed: "007" gives 7.
        w = 10 * w + (c - '0');
        if (w > groesste)
            return false;
    }
    if (w < kleinste)
        return false;
    wert = static_cast<std::int32_t>(w);
    return true;
}

void LeseFeldwert(SKartenfeld& feld, int typ)
{
    if (typ == 1 || typ == 2) {
        // beyond the float range the value is infinite, which no reader takes
        const double w = LeseZahl(feld.text);
        // The comparison is also false for a value that is not a number, which therefore becomes
        // infinite too. Testing before the cast matters, since converting a double outside the
        // float range is undefined.
        feld.wert = std::fabs(w) <= std::numeric_limits<float>::max() ? static_cast<float>(w)
                                                                       : std::numeric_limits<float>::infinity();
    } else if (typ == 3) {
        // The text has already lost its trailing blanks, so "12m" arrives as "12"; rein still
        // records the rejected letter and keeps it from passing as a whole number.
        feld.ganzzahl = feld.rein && LeseGanzzahl(feld.text, 0, std::numeric_limits<std::int32_t>::max(), feld.ganz);
    }
}

// Row i receives card erste + i - 1. The entry typen[0] is not used, and typen must reach up to
// index n.
void ZerlegeKarten(int erste, int anzahl, int n, const int* typen)
{
    // The field table is made once; the rows parsed now are cleared.
    if (Import.felder.size() != static_cast<std::size_t>(MaxZerlegteKarten) + 1)
        Import.felder.assign(static_cast<std::size_t>(MaxZerlegteKarten) + 1,
                             std::vector<SKartenfeld>(static_cast<std::size_t>(MaxKartenfelder) + 1));
    // Clearing comes first, so that fields a short card lacks, and rows beyond the last card, do
    // not show values of a card split earlier.
    for (int i = 1; i <= anzahl && i <= MaxZerlegteKarten; ++i)
        for (SKartenfeld& f : Import.felder[static_cast<std::size_t>(i)])
            f = SKartenfeld{};
    std::vector<std::string> worte;
    std::int16_t m = 0;
    for (int i = 1; i <= anzahl && i <= MaxZerlegteKarten; ++i) {
        const int c = erste + i - 1;
        if (c < 1 || c > Import.AnzKarten())
            break;
        SplitAtBlanks(Import.karten[static_cast<std::size_t>(c)], worte, m);
        // Extra fields: numeric fields holding other characters are dropped.
        for (int j = 1; j <= n && m > n;) {
            const int t = typen[j];
            // After a removal j stays, because the next word has moved into its place. With types
            // 1, 1 the card "Last 1.5 2" loses "Last" and yields 1.5 and 2. The loop ends once
            // only n words are left.
            if ((t == 1 || t == 2 || t == 3) && !IstZahlfeld(worte[static_cast<std::size_t>(j)])) {
                worte.erase(worte.begin() + j);
                --m;
            } else {
                ++j;
            }
        }
        for (int j = 1; j <= n && j <= MaxKartenfelder; ++j) {
            SKartenfeld& f = Import.felder[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // A missing field keeps its defaults: a real reads as 0, while a whole number is
            // refused by Ganzzahl.
            if (j > m)
                continue;
            std::string roh = worte[static_cast<std::size_t>(j)].substr(0, MaxFeldlaenge);
            std::string geprueft = PruefeFeld(roh, typen[j]);
            // A word from the split holds no blank itself, so a blank here marks a rejected
            // character.
            f.rein = geprueft.find(' ') == std::string::npos;
            f.vorhanden = geprueft.find_first_not_of(' ') != std::string::npos;
            const std::size_t ende = geprueft.find_last_not_of(' ');
            geprueft = ende == std::string::npos ? std::string() : geprueft.substr(0, ende + 1);
            // Conversion to UTF-8 comes after the check, since Erlaubt judges single code page 850
            // bytes.
            f.text = Cp850ZuUtf8(geprueft);
            if (f.vorhanden)
                LeseFeldwert(f, typen[j]);
        }
    }
}

void SucheAbschnittNachPunkten(float x1, float y1, float x2, float y2, std::int16_t& rand, std::int16_t& abschnitt)
{
    rand = 0;
    abschnitt = 0;
    for (int i = 1; i <= AnzRaender; ++i) {
        for (int j = 1; j <= AnzAbschnitte[i]; ++j) {
            const Randabschnittssatz& a = Randabschnitte[i][j];
            // Start is compared with start and end with end, each coordinate on its own: 3.05
            // matches 3.0, 3.2 does not, and a segment given in the opposite direction is not
            // found. An infinite coordinate matches nothing.
            if (std::fabs(a.x1 - x1) <= 0.1f && std::fabs(a.y1 - y1) <= 0.1f && std::fabs(a.x2 - x2) <= 0.1f &&
                std::fabs(a.y2 - y2) <= 0.1f) {
                rand = static_cast<std::int16_t>(i);
                abschnitt = static_cast<std::int16_t>(j);
            }
        }
    }
}

// Writes straight into the global current case, so a false result can leave it half filled;
// ImportiereLastfall clears it then. b must name an existing block.
bool LeseLastfallblock(int b)
{
    const SBlock blk = Import.bloecke[static_cast<std::size_t>(b)];
    const int letzte = std::min(blk.letzte, Import.AnzKarten());
    // Guards every section, so that a list cut short does not go on reading cards of the next
    // block.
    auto imBlock = [&](int c) { return c >= blk.erste && c <= letzte; };

    // header: "LF n" and the counts
    {
        const int typen[] = {0, 0, 3};
        ZerlegeKarten(blk.erste, 2, 2, typen);
        std::int32_t nummer = 0;
        if (!Ganzzahl(1, 2, 1, MaxLastfaelle, nummer))
            return Blockfehler(b, "die Nummer des Lastfalls liegt nicht zwischen 1 und 99.");
        Lastfallkopf.LFNr = static_cast<std::int16_t>(nummer);
        if (!imBlock(blk.erste + 1))
            return Blockfehler(b, "die Zeile mit den Anzahlen fehlt.");
        const int typen2[] = {0, 3, 3};
        // Both counts need type 3, so their card is split on its own and now occupies row 1 in
        // place of the LF card.
        ZerlegeKarten(blk.erste + 1, 1, 2, typen2);
        std::int32_t p = 0;
        std::int32_t l = 0;
        // The limits must hold before the tables are cleared below, because the counts set how far
        // the fills run from entry 1.
        if (!Ganzzahl(1, 1, 0, MaxPunktlasten, p) || !Ganzzahl(1, 2, 0, MaxLinienlasten, l))
            return Blockfehler(b, "zu viele Punkt- oder Linienlasten.");
        Lastfallkopf.AnzPunktlasten = static_cast<std::int16_t>(p);
        Lastfallkopf.AnzLinienlasten = static_cast<std::int16_t>(l);
        // a number the block does not give leaves an empty load, never one
        // of an earlier block
        std::fill(Punktlasten + 1, Punktlasten + 1 + p, Punktlastsatz{});
        std::fill(Punktlastnamen + 1, Punktlastnamen + 1 + p, std::string());
        std::fill(Linienlasten + 1, Linienlasten + 1 + l, Linienlastsatz{});
        std::fill(Linienlastnamen + 1, Linienlastnamen + 1 + l, std::string());
    }

    // TITEL
    if (const int k = SucheSchluesselzeile(SchluesselTitel, b); k > 0 && imBlock(k + 1))
        Lastfallkopf.Titel = Gekuerzt(Cp850ZuUtf8(Import.karten[static_cast<std::size_t>(k) + 1]), MaxTitellaenge);

    // GLEICHLAST: found by the one reader of the section, its values card
    // read with the types (1, 1)
    const SGleichlastabschnitt gleichlast = LeseGleichlastabschnitt(
        std::span<const std::string>(Import.karten).subspan(static_cast<std::size_t>(blk.erste),
                                                            static_cast<std::size_t>(letzte - blk.erste + 1)));
    if (gleichlast.vorhanden) {
        if (gleichlast.werte == 0)
            return Blockfehler(b, "die Werte der Gleichlast fehlen.");
        const int typen[] = {0, 1, 1};
        // werte counts from the LF card, which is index 0 of the span, so 0 can stand for a
        // missing values card. In a block starting at card 9, werte = 3 means card 12.
        ZerlegeKarten(blk.erste + static_cast<int>(gleichlast.werte), 1, 2, typen);
        Lastfallkopf.gx = Feld(1, 1).wert;
        Lastfallkopf.gy = Feld(1, 2).wert;
        Lastfallkopf.GleichlastVorhanden = 1;
    } else {
        Lastfallkopf.GleichlastVorhanden = 0;
    }

    // A list of n loads after its key line, two lines each: the load's number
    // (1..n) and name, then its values, which werte(v, line) takes; false
    // with the block's message when the list is short or a number is wrong.
    auto lastliste = [&](std::int16_t schluessel, int n, std::string* namen, const char* fehlt, const char* ausserhalb,
                         auto werte) {
        // With a count of 0 the key line is not even looked for, so the section may be absent.
        if (n <= 0)
            return true;
        const int k = SucheSchluesselzeile(schluessel, b);
        // The last card needed is k + 2n: with the key line at card 10 and three loads, the list
        // takes cards 11 to 16.
        if (k == 0 || !imBlock(k + 2 * n))
            return Blockfehler(b, fehlt);
        for (int j = 1; j <= n; ++j) {
            const int typenName[] = {0, 3, 0};
            ZerlegeKarten(k + 2 * j - 1, 1, 2, typenName);
            std::int32_t v = 0;
            // Keeps v inside the counted entries before it is used as an index. If a number occurs
            // twice, the later values replace the earlier ones, and the number left out keeps its
            // empty load.
            if (!Ganzzahl(1, 1, 1, n, v))
                return Blockfehler(b, ausserhalb);
            namen[j] = Feldtext(1, 2);
            // The values card is split into the same row 1, so the number and the name have to be
            // taken beforehand.
            werte(v, k + 2 * j);
        }
        return true;
    };

    // LINIENLASTEN
    if (!lastliste(SchluesselLinienlasten, Lastfallkopf.AnzLinienlasten, Linienlastnamen,
                   "die Linienlasten fehlen.", "die Nummer einer Linienlast liegt außerhalb ihrer Anzahl.",
                   [](int v, int zeile) {
                       const int typen[] = {0, 1, 1, 1, 1, 1, 1, 1, 1};
                       ZerlegeKarten(zeile, 1, 8, typen);
                       Linienlastsatz& l = Linienlasten[v];
                       l = Linienlastsatz{};
                       l.x_von = Feld(1, 1).wert;
                       l.y_von = Feld(1, 2).wert;
                       l.x_nach = Feld(1, 3).wert;
                       l.y_nach = Feld(1, 4).wert;
                       l.px_links = Feld(1, 5).wert;
                       l.py_links = Feld(1, 6).wert;
                       l.px_rechts = Feld(1, 7).wert;
                       l.py_rechts = Feld(1, 8).wert;
                   }))
        return false;

    // PUNKTLASTEN
    if (!lastliste(SchluesselPunktlasten, Lastfallkopf.AnzPunktlasten, Punktlastnamen, "die Punktlasten fehlen.",
                   "die Nummer einer Punktlast liegt außerhalb ihrer Anzahl.", [](int v, int zeile) {
                       const int typen[] = {0, 1, 1, 1, 1};
                       ZerlegeKarten(zeile, 1, 4, typen);
                       // The four values are assigned by position, so their order must match the
                       // members of Punktlastsatz.
                       Punktlasten[v] = {Feld(1, 1).wert, Feld(1, 2).wert, Feld(1, 3).wert, Feld(1, 4).wert};
                   }))
        return false;

    // RANDLASTEN
    for (auto& rand : Randabschnittszustaende)
        for (auto& z : rand)
            z = Randabschnittszustand{};
    if (const int k = SucheSchluesselzeile(SchluesselRandlasten, b); k > 0) {
        if (!imBlock(k + 1))
            return Blockfehler(b, "die Anzahl der Randlasten fehlt.");
        const int typenAnzahl[] = {0, 3};
        ZerlegeKarten(k + 1, 1, 1, typenAnzahl);
        std::int32_t c = 0;
        if (!Ganzzahl(1, 1, 0, MaxRandlasten, c))
            return Blockfehler(b, "zu viele Randlasten.");
        // Here the two lines of a load are not adjacent: the count is followed by c cards with
        // numbers and names, then c cards with values. For k = 30 and c = 3 these are cards 32 to
        // 34 and 35 to 37.
        if (!imBlock(k + 1 + 2 * c))
            return Blockfehler(b, "die Randlasten fehlen.");
        for (int i = 1; i <= c; ++i) {
            const int typen[] = {0, 3, 3, 3, 0};
            ZerlegeKarten(k + 1 + i, 1, 4, typen);
            std::int32_t rand = 0;
            std::int32_t abschnitt = 0;
            std::int32_t typ = 0;
            // The limits are those of the tables, not of the model's present edges; they keep the
            // index into Randlastnamen valid.
            if (!Ganzzahl(1, 1, 1, MaxRaender, rand) || !Ganzzahl(1, 2, 1, MaxAbschnitte, abschnitt) ||
                !Ganzzahl(1, 3, TypKeiner, TypRxUy, typ))
                return Blockfehler(b, "eine Randlast liegt außerhalb der Ränder.");
            Randlastsatz& r = Randlasten[i];
            r = Randlastsatz{};
            r.Rand = static_cast<std::int16_t>(rand);
            r.Abschnitt = static_cast<std::int16_t>(abschnitt);
            r.Typ = static_cast<std::int16_t>(typ);
            Randlastnamen[rand][abschnitt] = Feldtext(1, 4);
        }
        for (int i = 1; i <= c; ++i) {
            const int typen[] = {0, 1, 1, 1, 1, 1, 1, 1, 1};
            ZerlegeKarten(k + 1 + c + i, 1, 8, typen);
            Randlastsatz& r = Randlasten[i];
            r.x_Anfang = Feld(1, 5).wert;
            r.x_Ende = Feld(1, 6).wert;
            r.y_Anfang = Feld(1, 7).wert;
            r.y_Ende = Feld(1, 8).wert;
            SetzeSchalter(r.Typ, r.ux, r.rx, r.uy, r.ry);
            std::int16_t gefundenerRand = 0;
            std::int16_t gefundenerAbschnitt = 0;
            // The first four values are the end points of the segment. If the model has a segment
            // there, its numbers replace those of the card; otherwise the card's numbers stay.
            SucheAbschnittNachPunkten(Feld(1, 1).wert, Feld(1, 2).wert, Feld(1, 3).wert, Feld(1, 4).wert,
                                      gefundenerRand, gefundenerAbschnitt);
            if (gefundenerRand > 0) {
                // The name is filed under edge and segment, so it has to follow the load, and must
                // be copied before r takes the new numbers.
                if (gefundenerRand != r.Rand || gefundenerAbschnitt != r.Abschnitt)
                    Randlastnamen[gefundenerRand][gefundenerAbschnitt] = Randlastnamen[r.Rand][r.Abschnitt];
                r.Rand = gefundenerRand;
                r.Abschnitt = gefundenerAbschnitt;
            }
            // Comes last because it is given the whole record, whose flags, edge and segment are
            // settled only now.
            MerkeRandabschnittszustand(r);
        }
        Lastfallkopf.AnzRandlasten = static_cast<std::int16_t>(c);
        // Set even when the section gives a count of 0; the flag tells that the section exists,
        // not that it holds loads.
        Lastfallkopf.RandlastenVorhanden = 1;
    } else {
        Lastfallkopf.RandlastenVorhanden = 0;
        Lastfallkopf.AnzRandlasten = 0;
    }

    // PUNKTLAGER: no point supports in this program, so nothing is read.

    // every real a finite float (the reader makes one beyond that range
    // infinite)
    if (!LastenBrauchbar())
        return Blockfehler(b, "eine Zahl liegt außerhalb des darstellbaren Bereichs.");
    return true;
}

bool ImportiereLastfall(int k)
{
    // The directory is read anew for each block, so that a block starts from what the store before
    // it left on disk.
    LeseVerzeichnis();
    if (k > Import.AnzBloecke())
        return false;
    // Cleared before reading, because sections absent from the block would otherwise keep values
    // of the preceding case.
    LoescheLastfall();
    if (!LeseLastfallblock(k)) {
        LoescheLastfall();
        return false;
    }
    // The number comes from the block itself, so the identifier can be formed only after a
    // successful read.
    Lastfallkopf.LFKennung = Lastfallkennung(Lastfallkopf.LFNr);
    return SpeichereLastfall() == 1;
}

std::int16_t ImportiereAcadlast()
{
    const std::string name = Dateiname(Datei::Acadlast) + Positionsendung;
    LoescheLastfall();
    // Cards, keyword numbers, blocks and fields of an earlier import are discarded together.
    Import = SImport{};
    // Without cards the import ends here: the current case is already cleared, and no time stamp
    // is recorded.
    if (LeseLastkarten(name, SucheAcadlast(Positionsendung)) == 0)
        return 0;
    // SchluesselPunktlager is the highest keyword number, so passing it makes all keywords take
    // part in the comparison.
    OrdneLastkarten(Import.AnzKarten(), SchluesselPunktlager);
    // The result of each block is ignored, so a skipped block does not stop those after it and
    // still counts in the returned number.
    for (int k = 1; k <= Import.AnzBloecke(); ++k)
        ImportiereLastfall(k);
    // Runs after the file may have been copied into the position directory, so the stamp is taken
    // from that copy when it exists.
    PruefeAcadlastZeit(2);
    Lastsumme = BildeLastsumme();
    return static_cast<std::int16_t>(Import.AnzBloecke());
}

bool PruefeAcadlastZeit(int modus)
{
    // As long as the Timelast file exists, the answer is false in both modes and mode 2 records
    // nothing.
    if (DateiVorhanden(Positionspfad(Datei::Timelast)))
        return false;
    Bytes alt;
    // The old stamp is read before mode 2 replaces it, so the result still compares with the
    // previous import.
    const bool mitAlt = LeseDatei(Positionspfad(Datei::Timelw), alt);
    if (!mitAlt && modus == 1)
        return true;
    const std::string name = Dateiname(Datei::Acadlast) + Positionsendung;
    std::string pfad = Positionsverzeichnis + name;
    // Same preference as SucheAcadlast, so the time belongs to the file an import would read.
    if (!DateiVorhanden(pfad))
        pfad = Programmverzeichnis + name;
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0)
        return true;
    const auto zeit = static_cast<std::int64_t>(st.st_mtime);
    if (modus == 2) {
        Bytes b;
        CBinaerSchreiber s(b);
        // The order and widths fix the layout that the last line of this function reads: six
        // fields fill bytes 0 to 15, the size 16 to 23 and the modification time 24 to 31. A field
        // added or widened before the time would shift its offset of 24.
        s.U32(static_cast<std::uint32_t>(st.st_dev));
        s.U32(static_cast<std::uint32_t>(st.st_ino));
        s.U16(static_cast<std::uint16_t>(st.st_mode));
        s.I16(static_cast<std::int16_t>(st.st_nlink));
        s.I16(static_cast<std::int16_t>(st.st_uid));
        s.I16(static_cast<std::int16_t>(st.st_gid));
        SchreibeInt64(s, static_cast<std::int64_t>(st.st_size));
        SchreibeInt64(s, zeit);
        s.U32(static_cast<std::uint32_t>(st.st_ctime));
        SchreibeDateiAtomar(Positionspfad(Datei::Timelw), b);
    }
    // Any difference counts, so a file with an older time is also reported as changed; without an
    // old stamp the answer is true.
    return !mitAlt || Int64Bei(alt, 24) != zeit;
}

bool IstUngerade(std::int16_t n)
{
    const double h = n / 2.0;
    // Half of an odd number has the fraction 0.5, for negative numbers too: 7 gives 3.5 and -3
    // gives -1.5, while 4 gives 2 with no remainder.
    return std::fabs(h - std::trunc(h)) > 1e-7;
}

} // namespace last
