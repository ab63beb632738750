/*
 * Writes and reads the small state files and takes position folders apart. Writers pad the text to
 * a fixed size; readers cut it at the first NUL and check it before handing it on, so callers get
 * either a checked value or nothing. The folder and text functions work on strings alone and touch
 * no files.
 */
#include "Zustandsdateien.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Kommandozeile.h"
#include "Namenspruefung.h"

#include <cerrno>
#include <cstdlib>

std::string Zustandsbild(const std::string& text)
{
    // Keeps at most 80 bytes so that the last one is always NUL: ".P7" becomes 3 characters and 78
    // NUL bytes.
    std::string bild = text.substr(0, ExtLaenge - 1);
    bild.resize(ExtLaenge, '\0');
    return bild;
}

namespace {

// An unreadable file gives nothing, an empty one an empty text. A file shorter than 81 bytes or
// without a NUL is accepted as well.
std::optional<std::string> LeseBild(const std::string& pfad)
{
    Bytes b;
    if (!LeseDatei(pfad, b))
        return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < b.size() && i < ExtLaenge && b[i] != 0; ++i)
        text.push_back(static_cast<char>(b[i]));
    return text;
}

} // namespace

bool SchreibeExt(const std::string& programmverzeichnis, const std::string& endung)
{
    return SchreibeDateiAtomar(Dateipfad(programmverzeichnis, Datei::Ext), Zustandsbild(endung));
}

bool SchreibeDpfad(const std::string& programmverzeichnis, const std::string& datenpfad)
{
    return SchreibeDateiAtomar(Dateipfad(programmverzeichnis, Datei::Dpfad), Zustandsbild(datenpfad));
}

std::optional<std::string> LeseExt(const std::string& programmverzeichnis)
{
    std::optional<std::string> endung = LeseBild(Dateipfad(programmverzeichnis, Datei::Ext));
    // The test for empty must come before the access to the first character. The name is checked
    // without its "."; an empty result from the check means accepted.
    if (!endung || endung->empty() || (*endung)[0] != '.' || !PruefePositionsname(endung->substr(1)).empty())
        return std::nullopt;
    return endung;
}

std::optional<std::string> LeseDpfad(const std::string& programmverzeichnis)
{
    std::optional<std::string> pfad = LeseBild(Dateipfad(programmverzeichnis, Datei::Dpfad));
    if (!pfad)
        return std::nullopt;
    // checked with its closing "/", as a data path from a command line
    *pfad = DatenpfadMitSchraegstrich(*pfad);
    if (!PruefeDatenpfad(*pfad).empty())
        return std::nullopt;
    return pfad;
}

std::optional<std::int32_t> LeseWdevGroesse(const char*& text, int basis)
{
    // the shell's dialog takes digits only: a negative size was never
    // written by it, and no window has one
    char* ende = nullptr;
    // strtoll sets errno only on failure, so an old value would make a good number look out of
    // range.
    errno = 0;
    const long long w = std::strtoll(text, &ende, basis);
    if (ende == text)
        return std::nullopt;
    // Moved even when the number is then refused for its range, but not when no number was found.
    text = ende;
    if (errno != 0 || w < 0 || w > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(w);
}

bool LeseWdev(const std::string& programmverzeichnis, std::int32_t& breite, std::int32_t& hoehe)
{
    Bytes b;
    if (!LeseDatei(Dateipfad(programmverzeichnis, Datei::Wdev), b))
        return false;
    const std::string text(b.begin(), b.end());
    const char* p = text.c_str();
    // Collected here first so that a bad second number leaves the caller's values alone. Each call
    // moves p on: "1920 1080" gives 1920, then 1080 after the skipped blank.
    std::int32_t werte[2] = {};
    for (std::int32_t& w : werte) {
        const auto g = LeseWdevGroesse(p, 10);
        if (!g)
            return false;
        w = *g;
    }
    breite = werte[0];
    hoehe = werte[1];
    return true;
}

SPositionsordner PositionAusOrdner(std::string pfad)
{
    SPositionsordner o;
    // Without this a closing "/" would end up in the name. A lone "/" is kept.
    while (pfad.size() > 1 && pfad.back() == '/')
        pfad.pop_back();
    const std::string marke = "/ZOZEVAV";
    // The last mark counts: "/d/ZOZEVAVA/ZOZEVAVB" gives the data path "/d/ZOZEVAVA/" and the name
    // "B". The name can be empty although gefunden is true.
    const std::size_t stelle = pfad.rfind(marke);
    if (stelle == std::string::npos)
        return o;
    o.gefunden = true;
    o.datenpfad = pfad.substr(0, stelle + 1);
    o.name = pfad.substr(stelle + marke.size());
    return o;
}

SPositionsordner PositionImOrdner(const std::string& pfad)
{
    SPositionsordner o = PositionAusOrdner(pfad);
    // Without a further "/" find returns npos and the whole name stays.
    o.name = o.name.substr(0, o.name.find('/'));
    return o;
}

std::string ShortenText(const std::string& text)
{
    // characters, not bytes: a name in UTF-8 is never cut inside a letter
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. The cut
        // therefore falls on the first byte of the 36th character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (zeichen == 35)
            return text.substr(0, i) + "...";
        ++zeichen;
    }
    return text;
}
