/*
 * Decides which characters a grid column takes and cleans a cell's text by those rules when its
 * edit ends. BereinigeZellentext puts the characters to IsCharAllowedInColumn, which looks them up
 * in the set that Zeichensatz returns for the class and the current Variante. The Breiteste
 * functions build sample texts for column widths and share nothing with the cleaning.
 */
#include "Gitterzellen.h"

#include "Eingabehilfen.h"
#include "Weltzustand.h"
#include "Zahltext.h"

#include <cmath>
#include <cstring>

namespace {

bool Shell()
{
    return Variante == Bibliotheksvariante::Projektverwaltung;
}

const char* Zeichensatz(std::int32_t klasse)
{
    const bool geometrie = Variante == Bibliotheksvariante::Geometrieeditor;
    switch (klasse) {
    case 1: return "0123456789-,.+";
    case 2: return "0123456789-,.+Ee";
    case 3: return "0123456789";
    case 4: return "jnJN";
    case 5: return Shell() ? "hHvV" : geometrie ? "gGbB" : "kKmM";
    case 6: return Shell() ? "123456789, " : geometrie ? "eEfFrRsStT" : "eEkKmMvVsS";
    case 7: return Shell() ? "123456789gaveGAVE" : nullptr;
    case 8: return Shell() ? "uUoO" : nullptr;
    default: return nullptr;
    }
}

char Gross(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::int32_t IsCharAllowedInColumn(char zeichen, std::int32_t klasse)
{
    if (klasse == 0 || (Shell() && (klasse < 0 || klasse > 8)))
        return 1;
    const char* satz = Zeichensatz(klasse);
    // strchr also finds the terminating zero of a set, so without this test '\0' would count as
    // allowed.
    if (satz == nullptr || zeichen == '\0')
        return 0;
    return std::strchr(satz, zeichen) != nullptr ? 1 : 0;
}

std::optional<std::string> BereinigeZellentext(const std::string& text, std::int32_t klasse)
{
    std::string sauber;
    int trenner = 0;
    int zeichen = 0;
    // the shell's lists of numbers (classes 1 and 6) keep every separator
    const bool alleTrenner = Shell() && (klasse == 1 || klasse == 6);
    for (char c : text) {
        if (!alleTrenner && (c == '.' || c == ',')) {
            ++trenner;
            // A later separator is gone before the class is asked, in class 0 too: "1,234.5"
            // becomes "1.2345".
            if (trenner > 1)
                continue;
            c = '.';
        }
        if (!IsCharAllowedInColumn(c, klasse))
            continue;
        // Only kept characters are counted, so dropped ones cannot make a text too long; the 141st
        // kept one refuses it.
        sauber += c;
        // A character of UTF-8 counts once, at its first byte.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++zeichen > MaxZellentext)
            return std::nullopt;
    }
    if (klasse != 0)
        for (char& c : sauber)
            c = Gross(c);
    return sauber;
}

std::string ZellentextZuLangMeldung()
{
    return FormatiereC("Der eingegebene Text ist zu lang (höchstens %d Zeichen).", MaxZellentext);
}

std::string BreitesteGanzzahl(long long groesste, bool negativ)
{
    return (negativ ? "-" : "") + std::to_string(groesste);
}

std::string BreitesteFestkommazahl(double betrag, int stellen)
{
    // fabs comes first, so the minus sign appears whichever sign betrag has.
    return Festkommatext(-std::fabs(betrag), stellen);
}

std::string BreitesteExponentzahl(int stellen)
{
    std::string text = "-0";
    if (stellen > 0)
        text += "." + std::string(static_cast<std::size_t>(stellen), '0');
    return text + "E+000";
}
