/*
 * Checks position names and data paths and recovers a name from a directory. The checks return the
 * first objection as text, and PruefePosition chains them, so a later check runs only when the
 * earlier ones returned nothing.
 */
#include "Namenspruefung.h"

#include "Dateinamen.h"

namespace {

bool IstSteuerzeichen(char c)
{
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count
    // as control characters.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

} // namespace

std::string PruefePositionsname(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return "Der Positionsname darf nicht leer, \".\" oder \"..\" sein.";
    for (char c : name)
        if (c == '/' || c == '\\' || c == '@' || IstSteuerzeichen(c))
            return "Der Positionsname " + name +
                   " enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen).";
    if (name.size() > MaxPositionsname)
        return "Der Positionsname ist zu lang (höchstens 79 Zeichen):\n" + name;
    return {};
}

std::string PruefeDatenpfad(const std::string& datenpfad)
{
    // Slashes and backslashes are allowed here, unlike in a name, and an empty path passes.
    for (char c : datenpfad)
        if (c == '@' || IstSteuerzeichen(c))
            return "Der Datenpfad " + datenpfad +
                   " enthält ein unzulässiges Zeichen (@ oder Steuerzeichen).";
    if (datenpfad.size() > MaxDatenpfad)
        return "Der Datenpfad ist zu lang (höchstens 80 Zeichen):\n" + datenpfad;
    return {};
}

std::string PruefePosition(const std::string& name, const std::string& datenpfad)
{
    if (std::string m = PruefePositionsname(name); !m.empty())
        return m;
    if (std::string m = PruefeDatenpfad(datenpfad); !m.empty())
        return m;
    // Still needed after both single checks: 80 + 7 + 79 + 1 = 167 bytes could come through them.
    const std::string verzeichnis = BildePositionsverzeichnis(datenpfad, name);
    if (verzeichnis.size() > MaxPositionsverzeichnis)
        return "Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + verzeichnis;
    return {};
}

std::string PositionsnameAusVerzeichnis(const std::string& verzeichnis)
{
    std::string v = verzeichnis;
    // Strips repeated slashes too; a path of slashes alone gives an empty name.
    while (!v.empty() && v.back() == '/')
        v.pop_back();
    const std::size_t schnitt = v.find_last_of('/');
    std::string name = schnitt == std::string::npos ? v : v.substr(schnitt + 1);
    const std::string vorsatz = "ZOZEVAV";
    // Compares at the start only and erases once, so the same letters further on stay in the name.
    if (name.compare(0, vorsatz.size(), vorsatz) == 0)
        name.erase(0, vorsatz.size());
    return name;
}
