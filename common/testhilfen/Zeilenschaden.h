#pragma once
// Damages of the lines of a text file, shared by the mutation runs of the
// programs' readers: two lines swapped, a line inserted, dropped or
// doubled, a word of a line replaced. Each draws its choices from zahl(n)
// (a number 0..n-1, in the order written here, so that a run with the same
// seed damages the same places) and returns what it did, empty when the
// text has no line for it.

#include "Eingabehilfen.h"

#include <string>
#include <utility>
#include <vector>

template <typename Zahl>
std::string VertauscheZeilen(std::vector<std::string>& zeilen, Zahl&& zahl)
{
    const int n = static_cast<int>(zeilen.size());
    if (n < 2)
        return {};
    const int i = zahl(n);
    const int j = zahl(n);
    std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]);
    return FormatiereC("Zeilen %d und %d vertauscht", i + 1, j + 1);
}

// The line neu() is drawn after its place.
template <typename Zahl, typename Neu>
std::string FuegeZeileEin(std::vector<std::string>& zeilen, Zahl&& zahl, Neu&& neu)
{
    const int i = zahl(static_cast<int>(zeilen.size()) + 1);
    const std::string zeile = neu();
    zeilen.insert(zeilen.begin() + i, zeile);
    return FormatiereC("Zeile \"%s\" vor %d", zeile.c_str(), i + 1);
}

template <typename Zahl>
std::string EntferneZeile(std::vector<std::string>& zeilen, Zahl&& zahl)
{
    if (zeilen.empty())
        return {};
    const int i = zahl(static_cast<int>(zeilen.size()));
    zeilen.erase(zeilen.begin() + i);
    return FormatiereC("Zeile %d entfernt", i + 1);
}

template <typename Zahl>
std::string VerdoppleZeile(std::vector<std::string>& zeilen, Zahl&& zahl)
{
    if (zeilen.empty())
        return {};
    const int i = zahl(static_cast<int>(zeilen.size()));
    zeilen.insert(zeilen.begin() + i, zeilen[static_cast<std::size_t>(i)]);
    return FormatiereC("Zeile %d doppelt", i + 1);
}

// A word of a line (its words split at blanks; one more place appends the
// word) becomes wort(); the line is joined again from vorsatz and the words
// with trenner between them. A line without words has one empty word when
// leerIstWort is set, else none.
template <typename Zahl, typename Wort>
std::string ErsetzeWort(std::vector<std::string>& zeilen, Zahl&& zahl, Wort&& wort, const std::string& vorsatz,
                        const std::string& trenner, bool leerIstWort)
{
    if (zeilen.empty())
        return {};
    const int i = zahl(static_cast<int>(zeilen.size()));
    std::string& zeile = zeilen[static_cast<std::size_t>(i)];
    std::vector<std::string> w;
    std::string teil;
    for (char c : zeile + " ") {
        if (c == ' ') {
            if (!teil.empty())
                w.push_back(teil);
            teil.clear();
        } else {
            teil += c;
        }
    }
    if (w.empty() && leerIstWort)
        w.push_back("");
    const int k = zahl(static_cast<int>(w.size()) + 1);
    const std::string neu = wort();
    if (k == static_cast<int>(w.size()))
        w.push_back(neu);
    else
        w[static_cast<std::size_t>(k)] = neu;
    std::string t;
    for (const std::string& x : w)
        t += (t.empty() ? "" : trenner) + x;
    zeile = vorsatz + t;
    return FormatiereC("Zeile %d Wort %d = \"%s\"", i + 1, k + 1, neu.c_str());
}
