/*
 * Clears the results of the current position in a fixed order. Counts and set numbers from
 * PARAM00, DIARY and SUPCOUNT come first, because they decide which names belong to results. These
 * names are gathered in one collection, and a single pass over the directory picks the entries
 * that match. Only then is DIARY written back with its marks cleared, followed by listings, plots
 * and protocol. The token helpers decide which names found in DATEIEN and PLOTS may be deleted.
 */
#include "Zuruecksetzen.h"

#include "Archiv.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Modellsaetze.h"
#include "Shellzustand.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <unordered_set>

namespace zel {

namespace {

// Offset of the count of boundary polygons in PARAM00.
constexpr std::size_t Param00Raender = 108;

// The 0 is a fixed prefix, not padding: 7 gives "07" and 12 gives "012".
std::string L(int i)
{
    return "0" + std::to_string(i);
}

void Loesche(const std::string& name)
{
    EntferneDatei(Positionsverzeichnis + name);
}

// The int16 at the start of a file of the position directory; 0 when it is
// missing or shorter.
std::int16_t LeseInt16(const std::string& pfad, bool* vorhanden = nullptr)
{
    Bytes b;
    const bool da = LeseDatei(pfad, b);
    // Lets the caller tell a missing file from one that holds 0 or is too short, which the return
    // value alone can't.
    if (vorhanden)
        *vorhanden = da;
    if (!da || b.size() < 2)
        return 0;
    CBinaerLeser l(b);
    return l.I16();
}

// The lines of a text file with their line ends.
std::vector<std::string> ZeilenMitEnde(const Bytes& b)
{
    std::vector<std::string> zeilen;
    std::string z;
    for (std::uint8_t c : b) {
        z.push_back(static_cast<char>(c));
        if (c == '\n') {
            zeilen.push_back(z);
            z.clear();
        }
    }
    // A last line without a line end still counts.
    if (!z.empty())
        zeilen.push_back(z);
    return zeilen;
}

// The value of a text of 1 to 5 decimal digits; -1 for any other text.
int Ziffernwert(std::string_view text)
{
    // Five digits keep the value at 99999 or below, so the int can't overflow; a longer text is
    // refused, not cut.
    if (text.empty() || text.size() > 5)
        return -1;
    int w = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        w = w * 10 + (c - '0');
    }
    return w;
}

// The names one reset removes: single names, and families "prefix, a number
// 1..bis, suffix" whose members are recognised by their form.
class CErgebnisnamen {
public:
    void Name(std::string name) { m_Namen.insert(std::move(name)); }
    void Familie(std::string vor, int bis, std::string nach)
    {
        // A bound below 1 has no members, so a count of 0 or a negative one read from a file adds
        // no family.
        if (bis >= 1)
            m_Familien.push_back({std::move(vor), bis, std::move(nach)});
    }
    bool Enthaelt(const std::string& name) const
    {
        if (m_Namen.count(name))
            return true;
        const std::string_view n = name;
        for (const SFamilie& f : m_Familien) {
            // The strict length test leaves at least one character for the number, so both substr
            // calls stay in range and zahl[0] below exists. With RPKT, 400 and "1.TXT", the name
            // RPKT121.TXT leaves 12 and matches, while RPKT4011.TXT leaves 401 and doesn't.
            if (n.size() <= f.vor.size() + f.nach.size() || n.substr(0, f.vor.size()) != f.vor ||
                n.substr(n.size() - f.nach.size()) != f.nach)
                continue;
            // the number as the reset writes it: no sign, no leading zero
            const std::string_view zahl = n.substr(f.vor.size(), n.size() - f.vor.size() - f.nach.size());
            const int w = Ziffernwert(zahl);
            if (zahl[0] != '0' && w >= 1 && w <= f.bis)
                return true;
        }
        return false;
    }

private:
    struct SFamilie {
        std::string vor;
        int bis;
        std::string nach;
    };
    std::unordered_set<std::string> m_Namen;
    std::vector<SFamilie> m_Familien;
};

// The letter, digits, then nothing or the extension; the number not below
// kleinste.
bool NummerMitEndung(std::string_view name, char buchstabe, std::string_view endung, int kleinste)
{
    // The extension is cut only when something stands before it; any other ending stays and fails
    // as a number. Ziffernwert gives -1 for a non-number, which lies below both limits in use, 3
    // and 0, so a bare "P" is refused. Leading zeros pass here, unlike in a family: "D03" counts
    // as 3.
    if (name.size() > endung.size() && name.substr(name.size() - endung.size()) == endung)
        name.remove_suffix(endung.size());
    return !name.empty() && name[0] == buchstabe && Ziffernwert(name.substr(1)) >= kleinste;
}

} // namespace

std::string Listentoken(const std::string& zeile, char buchstabe)
{
    std::size_t a = 0;
    while (a < zeile.size() && (zeile[a] == ' ' || zeile[a] == '\t' || zeile[a] == '\r' || zeile[a] == '\n'))
        ++a;
    // The letter is taken where it first occurs, even inside a word; the form tests of the callers
    // reject what isn't a letter followed by a number.
    a = zeile.find(buchstabe, a);
    if (a == std::string::npos)
        return {};
    // A tab doesn't end the token: "D3", a tab and "Text" stay together and then fail the number
    // test.
    std::size_t e = a;
    while (e < zeile.size() && zeile[e] != ' ' && zeile[e] != '\r' && zeile[e] != '\n')
        ++e;
    return zeile.substr(a, e - a);
}

bool EntfernbarerName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool Ergebnislistenname(const std::string& token)
{
    return NummerMitEndung(token, 'D', ".TXT", 3);
}

bool Plotdateiname(const std::string& token)
{
    return NummerMitEndung(token, 'P', ".PLT", 0);
}

void SetzePositionZurueck(bool mitListen)
{
    // With an empty directory the names below would be relative to the working directory, and
    // files there would be removed.
    if (Positionsverzeichnis.empty())
        return;
    const std::string& V = Positionsverzeichnis;
    const std::string X = Positionsendung();

    // 1. boundary polygons
    int nRand = 0;
    {
        Bytes b;
        // The count needs bytes 108 and 109, so a file under 110 bytes leaves nRand at 0. A
        // negative count becomes 0 too, and no boundary family is formed.
        if (LeseDatei(V + "PARAM00" + X, b) && b.size() >= Param00Raender + 2) {
            CBinaerLeser l(b.data() + Param00Raender, 2);
            nRand = std::max<int>(0, l.I16());
        }
    }
    // 2. the load-case directory, a short one read as far as it goes
    Lastfallverzeichnis diary;
    {
        Bytes b;
        if (LeseDatei(V + Dateiname(Datei::Diary, X), b)) {
            CBinaerLeser l(b);
            LeseSatz(l, diary);
        }
    }
    // Both counts come from the file and bound the loops over the arrays of diary, so they are
    // clamped first; a stored 12 sets is taken as 9.
    const int nLF = std::clamp<int>(diary.AnzLF, 0, Lastfallverzeichnis::MaxLastfaelle);
    const int nS = std::clamp<int>(diary.AnzSaetze, 0, 9);
    std::vector<std::string> saetze;
    for (int k = 1; k <= nS; ++k)
        saetze.push_back(std::to_string(diary.SatzNr[k]));

    CErgebnisnamen namen;
    // 3. fixed files
    for (const char* n : {"MATRIX", "LU", "ZEQS", "INFO-T", "INFO-U", "U_AND_T", "ORIGINCG", "BATCH", "RESTART"})
        namen.Name(n + X);
    for (const char* n : {"RHSIN", "RHSOUT"})
        namen.Name(n);
    for (const char* n : {"RHS", "BETA", "BEW1BIN", "WEIGHTS", "SUMSUPER", "SUMMIMX", "SSSX", "UTMIMX", "BVMIMX",
                          "KEEPIND", "OPTIONS"})
        namen.Name(n + X);
    for (const char* n : {"SUPINFO", "LOX0", "LOX50", "LOX100", "LOX150", "LOX200", "LOX250", "LOX300", "LOX350",
                          "LOX400", "LOX600", "LOX800"})
        namen.Name(n);
    for (const char* n : {"SFCLU", "SLQLR10"})
        namen.Name(n + X);

    // 4. per listed load case; the RPKT texts of the boundaries do not
    // depend on the load case
    static const std::pair<const char*, bool> proFall[] = {
        {"EZERO", true}, {"ZFED", true},   {"UT8", true},    {"U_T", true},   {"SUM", true},   {"SSS", true},
        {"PRMOB", true}, {"BS", true},     {"MEXTR", true},  {"ASG", true},   {"ASG", false},  {"AVMNT", false},
        {"QBV", true},   {"QBVIF", false}, {"BVIF", false},  {"SSSX", true},  {"BFED", true},  {"COP", true},
        {"QEXTR", true}, {"QEXTP", false}, {"EXTP", false},
    };
    // i is the place in the list, not the load case's own number. For i = 3, set 5 and the suffix
    // .WAND1 this gives EZERO03.WAND1, ASG03.TXT and W503.WAND1, among others.
    for (int i = 1; i <= nLF; ++i) {
        for (const auto& [n, mitX] : proFall)
            namen.Name(n + L(i) + (mitX ? X : std::string(".TXT")));
        for (const std::string& s : saetze)
            for (const char* n : {"W", "M", "Q"})
                namen.Name(n + s + L(i) + X);
    }
    // These texts go only when at least one load case is listed; the RPKT files with the
    // position's suffix in step 6 go regardless.
    if (nLF > 0)
        for (const std::string& s : saetze)
            namen.Familie("RPKT", nRand, s + ".TXT");

    // 5. superposition groups
    bool supcount = false;
    // The presence of SUPCOUNT matters apart from its value: with a count of 0 the fixed names
    // below are still taken, but no numbered group.
    const int n = LeseInt16(V + "SUPCOUNT", &supcount);
    if (supcount) {
        Loesche("SUPCOUNT");
        for (const std::string& name : {"UTMIMX" + X, std::string("SUPHIST"), std::string("SUPSTRNG.C"), "BVMIMX" + X,
                                        "SUMMIMX" + X, "COPS" + X})
            namen.Name(name);
        for (const char* b : {"BV_S", "UT_S", "SSSX", "BFED_S"})
            namen.Familie(b, n, X);
        // (STPTS of each set: step 6)
        for (const std::string& S : saetze)
            for (const char* b : {"W_S", "M_S", "Q_S"})
                namen.Familie(b, n, S + X);
    }

    // 6. stress-point sets
    for (const std::string& name : {"BETA" + X, "WEIGHTS" + X, std::string("AS_TXT.C"), "BV_AS" + X, "GL_AS" + X})
        namen.Name(name);
    for (const std::string& S : saetze) {
        namen.Name("SINFO" + S + X);
        namen.Name("SINFOX" + S + X);
        namen.Familie("RPKT", nRand, S + X);
        namen.Name("SP_AS" + S + X);
        namen.Name("STPTS" + S + X);
    }

    // steps 3 to 6 at once: every file of the directory one of the names
    {
        // Matches are collected first and removed after the walk, because it is unspecified
        // whether an open directory iterator notices files removed meanwhile. An error ends the
        // walk quietly, and the names found until then are still removed.
        std::vector<std::string> weg;
        std::error_code f;
        for (std::filesystem::directory_iterator it(V, f), ende; !f && it != ende; it.increment(f)) {
            const std::string name = it->path().filename().string();
            if (namen.Enthaelt(name))
                weg.push_back(name);
        }
        for (const std::string& name : weg)
            Loesche(name);
    }

    // 7. nothing computed any more
    for (int i = 1; i <= nLF; ++i) {
        diary.LFGeaendert[i] = 1;
        for (int k = 1; k <= nS; ++k) {
            // The marks are indexed by the set's own number, not by its place k, so a number from
            // the file outside 0 to 9 has to be skipped.
            const int satz = diary.SatzNr[k];
            if (satz >= 0 && satz <= 9)
                diary.SatzBerechnet[i][satz] = 0;
        }
    }
    {
        // When no DIARY could be read, this writes one from the default record.
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, diary);
        SchreibeDateiAtomar(V + Dateiname(Datei::Diary, X), b);
    }

    // 8. listings: the result listings go, D1 and D2 and every other name
    // stay
    if (LeseInt16(V + Dateiname(Datei::Lastd)) > 0 && mitListen) {
        Bytes b;
        std::string d1;
        std::string d2;
        if (LeseDatei(V + Dateiname(Datei::Dateien), b)) {
            for (const std::string& zeile : ZeilenMitEnde(b)) {
                const std::string t = Listentoken(zeile, 'D');
                // zeile keeps its line end, so d1 and d2 can be joined below without a separator.
                // If a token occurs twice, the later line wins.
                if (t == "D1")
                    d1 = zeile;
                else if (t == "D2")
                    d2 = zeile;
                else if (Ergebnislistenname(t))
                    Loesche(t);
            }
        }
        // D1 comes before D2 whatever their order was. All other lines leave the list, even those
        // whose files were not removed.
        SchreibeDateiAtomar(V + Dateiname(Datei::Dateien), d1 + d2);
        Loesche(Dateiname(Datei::D2log));
        Bytes l;
        CBinaerSchreiber s(l);
        // 2 is the highest number among the listings that stay, D1 and D2.
        s.I16(2);
        SchreibeDateiAtomar(V + Dateiname(Datei::Lastd), l);
    }

    // 9. plots
    if (LeseInt16(V + "NEXTPLOT" + X) > 0 && mitListen) {
        Bytes b;
        if (LeseDatei(V + "PLOTS", b))
            for (const std::string& zeile : ZeilenMitEnde(b)) {
                // The form test confines removal to names such as P3 or P3.PLT; a line that names
                // PARAM00 leaves that file alone.
                const std::string t = Listentoken(zeile, 'P');
                if (Plotdateiname(t))
                    Loesche(t);
            }
    }

    // 10. protocol: the records the shell wrote, then the reset
    {
        Bytes alt;
        std::string neu;
        // The old protocol is walked in steps of the fixed record size, so a cut-off rest at the
        // end is dropped: of two and a half records, two are looked at. Bytes 4 to 7 hold the
        // second word, which is zero in the shell's own records; a record with any other value
        // there is left out.
        if (LeseDatei(V + "TTABLE", alt))
            for (std::size_t o = 0; o + Protokollsatz::Groesse <= alt.size(); o += Protokollsatz::Groesse)
                if (alt[o + 4] == 0 && alt[o + 5] == 0 && alt[o + 6] == 0 && alt[o + 7] == 0)
                    neu.append(reinterpret_cast<const char*>(alt.data() + o), Protokollsatz::Groesse);
        Protokollsatz satz;
        satz.zeit = Sekundenzeit();
        satz.text = "Position zurückgesetzt.";
        neu += Protokollbytes(satz);
        SchreibeDateiAtomar(V + "TTABLE", neu);
    }
}

} // namespace zel
