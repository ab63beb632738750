/*
 * Checks the texts of the load dialogs and converts them to numbers. The checks return an error
 * record with the message, or nothing when the input is accepted; combined checks stop at the
 * first refusal. Whole numbers go through GanzeZahl, so the number checks agree on what counts as
 * one.
 */
#include "Lastdialoge.h"

#include "Eingabehilfen.h"
#include "Lasttabellen.h"
#include "Namenspruefung.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace last {

std::optional<SEingabefehler> PruefeZahlentext(const std::string& text)
{
    // the whole text, not only what the field's reading takes: 400 digits
    // are no number a load can have
    std::string t = text;
    // A decimal comma is accepted: "2,5" is read as 2.5.
    for (char& c : t)
        if (c == ',')
            c = '.';
    const char* p = t.c_str();
    char* ende = nullptr;
    const double w = std::strtod(p, &ende);
    // within the range of the float fields (the coordinates and loads of the
    // lists; a load the store refuses beyond it)
    if (std::fabs(w) <= MaxLastwert && std::fabs(LeseZahl(text)) <= MaxLastwert)
        return std::nullopt;
    return SEingabefehler{FormatiereC("Der Wert %s ist keine darstellbare Zahl.", text.c_str())};
}

std::optional<SEingabefehler> PruefeZahlentexte(std::initializer_list<const std::string*> texte)
{
    for (const std::string* t : texte)
        if (auto f = PruefeZahlentext(*t))
            return f;
    return std::nullopt;
}

std::optional<int> GanzeZahl(const std::string& text)
{
    const char* p = text.c_str();
    char* ende = nullptr;
    errno = 0;
    const long w = std::strtol(p, &ende, 10);
    // No digits, or a value outside the range of long or int, yields nothing.
    if (ende == p || errno != 0 || w < INT_MIN || w > INT_MAX)
        return std::nullopt;
    while (*ende == ' ' || *ende == '\t')
        ++ende;
    // Only blanks and tabs may follow the digits: "12 " is 12, while "12a" is refused.
    if (*ende != '\0')
        return std::nullopt;
    return static_cast<int>(w);
}

std::optional<SEingabefehler> PruefeLastfallnummer(const std::string& text, int& nummer)
{
    const auto n = GanzeZahl(text);
    if (!n || *n < 1 || *n > MaxLastfaelle)
        return SEingabefehler{FormatiereC("Die Lastfallnummer muss zwischen 1 und %d liegen.", MaxLastfaelle)};
    // Written only on success; after a refusal the caller's number is unchanged.
    nummer = *n;
    return std::nullopt;
}

std::optional<SEingabefehler> PruefeTitel(const std::string& titel)
{
    // characters, not bytes: the field holds the title in code page 1252
    int zeichen = 0;
    for (unsigned char c : titel)
        zeichen += (c & 0xC0) != 0x80 ? 1 : 0;
    if (zeichen <= MaxTitellaenge)
        return std::nullopt;
    return SEingabefehler{FormatiereC("Der Titel ist zu lang (höchstens %d Zeichen).", MaxTitellaenge)};
}

std::optional<SEingabefehler> PruefeUebernahme(const SUebernahmeDlg& d)
{
    int nummer = 0;
    if (auto f = PruefeLastfallnummer(d.nummer, nummer))
        return f;
    const std::string meldung = PruefePosition(d.position, d.pfad + "/");
    if (!meldung.empty())
        return SEingabefehler{meldung};
    return std::nullopt;
}

std::optional<SEingabefehler> PruefeKante(const SLinienlastDlg& d, bool randlast)
{
    const auto e = GanzeZahl(d.element);
    const auto k = GanzeZahl(d.kante);
    // For a boundary load the two fields hold the boundary and its segment, and both must be whole
    // numbers within their tables.
    if (randlast) {
        if (!e || !k || *e < 1 || *e > MaxRaender || *k < 1 || *k > MaxAbschnitte)
            return SEingabefehler{FormatiereC("Rand (1 bis %d) oder Abschnitt (1 bis %d) existiert nicht!",
                                              MaxRaender, MaxAbschnitte)};
        return std::nullopt;
    }
    if (!e || *e < 1 || *e > AnzElemente || *e > MaxElemente)
        return SEingabefehler{"Das gewählte Element existiert nicht!"};
    return std::nullopt;
}

double Feldwert(const std::string& text, const std::string& gezeigt, double gespeichert)
{
    // The texts are compared, not the numbers: with 1.23456 stored and "1.23" shown, an untouched
    // field returns 1.23456.
    return text == gezeigt ? gespeichert : LeseZahl(text);
}

} // namespace last
