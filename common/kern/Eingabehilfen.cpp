/*
 * Splits the command line, edits and splits short texts, and converts between numbers and text.
 * The conversions use one shared C locale, so the decimal point does not depend on the process
 * locale.
 */
#include "Eingabehilfen.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace {

// Created on the first call and kept for the life of the process; callers must not free it.
locale_t CLocale()
{
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

std::int16_t ZerlegeKommandozeile(const std::string& kommandozeile, Kommandozeilenfelder& felder)
{
    return ZerlegeKommandozeile(kommandozeile, felder, MaxKommandozeilenfeld);
}

std::int16_t ZerlegeKommandozeile(const std::string& kommandozeile, Kommandozeilenfelder& felder,
                                  std::size_t grenze)
{
    const std::size_t at1 = kommandozeile.find('@');
    if (at1 == std::string::npos)
        return KZ_KEIN_AT;

    std::int16_t ergebnis = KZ_ZWEI_FELDER;
    const std::size_t at2 = kommandozeile.find('@', at1 + 1);
    // Without a second "@" field 3 keeps the caller's old value, which still has to pass the
    // length check.
    std::string feld3 = felder[3];
    if (at2 != std::string::npos) {
        feld3 = kommandozeile.substr(at2 + 1);
        ergebnis = KZ_DREI_FELDER;
    }

    // Everything before the first "@" without its last character; a leading
    // "@" leaves no position at all.
    std::string feld1 = at1 > 0 ? kommandozeile.substr(0, at1 - 1) : std::string();

    std::string feld2;
    if (at2 != std::string::npos) {
        // For ".POS @path @3" the signs stand at 5 and 11, so laenge is 5 and field 2 is the 4
        // characters "path". With "@@" laenge is 0, and laenge - 1 would wrap round.
        const std::size_t laenge = at2 - at1 - 1;
        feld2 = laenge > 0 ? kommandozeile.substr(at1 + 1, laenge - 1) : std::string();
    } else {
        feld2 = kommandozeile.substr(at1 + 1);
    }

    // Checked before the first assignment, so a refusal changes no field.
    if (feld1.size() > grenze || feld2.size() > grenze || feld3.size() > grenze)
        return KZ_ZU_LANG;

    felder[1] = std::move(feld1);
    felder[2] = std::move(feld2);
    felder[3] = std::move(feld3);
    return ergebnis;
}

std::int16_t LoescheZeichen(std::string& text, std::int16_t position, std::int16_t anzahl)
{
    if (position < 1 || anzahl < 1)
        return 0;
    // Last position to delete, counted from 1: position 2 and anzahl 3 give 4, and "ABCDE" becomes
    // "AE".
    const std::size_t ende = static_cast<std::size_t>(position) + static_cast<std::size_t>(anzahl) - 1;
    if (ende > text.size())
        return 1;
    text.erase(static_cast<std::size_t>(position) - 1, static_cast<std::size_t>(anzahl));
    return 1;
}

std::vector<std::string> Woerter(const std::string& text)
{
    std::vector<std::string> w;
    std::string z;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!z.empty())
                w.push_back(z);
            // Runs of blanks leave z empty and so add no empty words.
            z.clear();
        } else {
            z.push_back(c);
        }
    }
    if (!z.empty())
        w.push_back(z);
    return w;
}

double LeseZahl(const std::string& text)
{
    std::string puffer;
    const std::size_t n = text.size() < 120 ? text.size() : 120;
    puffer.reserve(n);
    // "1,5" reads as 1.5, but "1.234,5" becomes "1.234.5" and reads as 1.234.
    for (std::size_t i = 0; i < n && text[i] != '\0'; ++i)
        puffer.push_back(text[i] == ',' ? '.' : text[i]);
    if (puffer.empty())
        return 0.0;
    return strtod_l(puffer.c_str(), nullptr, CLocale());
}

std::string FormatiereC(const char* format, ...)
{
    // Switches the calling thread only; alt is put back before returning.
    locale_t alt = uselocale(CLocale());
    va_list args;
    va_start(args, format);
    va_list kopie;
    // The first vsnprintf uses up args, so a second pass needs this copy.
    va_copy(kopie, args);
    char klein[256];
    int n = std::vsnprintf(klein, sizeof klein, format, args);
    va_end(args);
    std::string ergebnis;
    // n leaves out the closing zero, so a text of 256 characters already takes the larger buffer.
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof klein) {
        ergebnis.assign(klein, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        std::vector<char> gross(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(gross.data(), gross.size(), format, kopie);
        ergebnis.assign(gross.data(), static_cast<std::size_t>(n));
    }
    va_end(kopie);
    uselocale(alt);
    return ergebnis;
}

std::string FormatiereZahl(std::int16_t art, std::int16_t stellen, double wert)
{
    switch (art) {
    // 3.14159 with 2 digits gives "3.14"; art 2 turns 1234.5 into "1.23E+03".
    case 1: return FormatiereC("%.*f", static_cast<int>(stellen), wert);
    case 2: return FormatiereC("%.*E", static_cast<int>(stellen), wert);
    default: return {};
    }
}
