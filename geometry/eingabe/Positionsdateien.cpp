#include "Positionsdateien.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Geometrietabellen.h"
#include "Kodierung.h"
#include "Namenspruefung.h"
#include "Weltzustand.h"

#include <cerrno>
#include <cstdlib>

namespace geo {

void SchreibeExt()
{
    std::string inhalt = Positionsendung.substr(0, ExtLaenge - 1);
    inhalt.resize(ExtLaenge, '\0');
    SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Ext), inhalt);
}

std::optional<std::string> LeseDpfad()
{
    Bytes b;
    if (!LeseDatei(Dateipfad(Programmverzeichnis, Datei::Dpfad), b))
        return std::nullopt;
    std::string pfad;
    for (std::size_t i = 0; i < b.size() && i < ExtLaenge && b[i] != 0; ++i)
        pfad.push_back(static_cast<char>(b[i]));
    if (!PruefeDatenpfad(pfad).empty())
        return std::nullopt;
    return pfad;
}

SPositionsordner PositionAusOrdner(std::string pfad)
{
    SPositionsordner o;
    while (pfad.size() > 1 && pfad.back() == '/')
        pfad.pop_back();
    const std::string marke = "/ZOZEVAV";
    const std::size_t stelle = pfad.rfind(marke);
    if (stelle == std::string::npos)
        return o;
    o.gefunden = true;
    o.datenpfad = pfad.substr(0, stelle + 1);
    o.name = pfad.substr(stelle + marke.size());
    return o;
}

std::string ShortenText(const std::string& text)
{
    // characters, not bytes: a name in UTF-8 is never cut inside a letter
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (zeichen == 35)
            return text.substr(0, i) + "...";
        ++zeichen;
    }
    return text;
}

bool LeseD1(std::string& text, std::string& pfad)
{
    Bytes b;
    pfad = Dateipfad(Positionsverzeichnis, Datei::D1Txt);
    if (!LeseDatei(pfad, b)) {
        pfad = Dateipfad(Positionsverzeichnis, Datei::D1);
        if (!LeseDatei(pfad, b)) {
            text.clear();
            return false;
        }
    }
    text = Cp850ZuUtf8(std::string(b.begin(), b.end()));
    return true;
}

} // namespace geo
