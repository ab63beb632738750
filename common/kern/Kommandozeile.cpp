/*
 * Turns the start arguments into checked fields, or into an exit code after a message. The fields
 * are split into a local copy, completed and checked there, and handed to the caller only on
 * success, so a refused command line leaves felder untouched.
 */
#include "Kommandozeile.h"

#include "Namenspruefung.h"
#include "Plattform.h"

#include <limits>

namespace {

// The 0 becomes a filled optional, which differs from nullopt: callers must test whether a value
// is present, not whether it is nonzero.
int FehlendeEingabe()
{
    Meldung("Kommandozeile: .POS @Datenpfad\\ ", "Fehlende Eingabe");
    return 0;
}

} // namespace

std::string VerbindeArgumente(int argc, const char* const* argv)
{
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            text += ' ';
        text += argv[i];
    }
    return text;
}

std::string NameDerPosition(const std::string& feld)
{
    // Removes one point only: "..A" becomes ".A", and "." becomes an empty name, which
    // PruefePosition refuses.
    return !feld.empty() && feld[0] == '.' ? feld.substr(1) : feld;
}

std::string DatenpfadMitSchraegstrich(const std::string& datenpfad)
{
    if (datenpfad.empty() || datenpfad.back() == '/')
        return datenpfad;
    return datenpfad + '/';
}

std::optional<int> PruefeKommandozeile(const std::string& kommandozeile, Kommandozeilenfelder& felder,
                                       Startart art)
{
    if (kommandozeile.empty())
        return FehlendeEingabe();
    if (art == Startart::Rechner) {
        // Starts from the caller's fields, unlike the editor branch, which starts from empty ones.
        Kommandozeilenfelder zerlegt = felder;
        const std::int16_t ergebnis = ZerlegeKommandozeile(kommandozeile, zerlegt);
        // Without "@" the fields stay as they were.
        if (ergebnis == KZ_KEIN_AT)
            return std::nullopt;
        if (ergebnis != KZ_ZU_LANG)
            zerlegt[2] = DatenpfadMitSchraegstrich(zerlegt[2]);
        if (ergebnis == KZ_ZU_LANG || zerlegt[2].size() > MaxKommandozeilenfeld) {
            Meldung("Position oder Datenpfad ist länger als 80 Zeichen:\n" + kommandozeile,
                    "Fehlerhafte Eingabe");
            return 1;
        }
        felder = zerlegt;
        return std::nullopt;
    }
    // An editor: the name check tells what is wrong with a long field.
    Kommandozeilenfelder zerlegt;
    if (ZerlegeKommandozeile(kommandozeile, zerlegt, std::numeric_limits<std::size_t>::max()) ==
        KZ_KEIN_AT)
        return FehlendeEingabe();
    zerlegt[2] = DatenpfadMitSchraegstrich(zerlegt[2]);
    // An empty message means that name and path passed.
    if (const std::string m = PruefePosition(NameDerPosition(zerlegt[1]), zerlegt[2]); !m.empty()) {
        Meldung(m, k_Namensfehler);
        return 1;
    }
    felder = zerlegt;
    return std::nullopt;
}
