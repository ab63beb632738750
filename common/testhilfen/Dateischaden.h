#pragma once
// The damages of the mutation runs, on the bytes of a file or on its lines:
// a byte changed, the file cut or given a tail, two lines swapped, a line
// dropped, doubled or inserted, a word of a line replaced. Each returns what it did, for the report of
// a case; the random numbers come from one seeded source, so a run repeats.

#include "BinaerIO.h"
#include "Eingabehilfen.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

class CDateischaden {
public:
    explicit CDateischaden(unsigned saat) : m_Zufall(saat) {}

    // 0 .. n - 1 (0 when n is not positive).
    int Zahl(int n) { return n <= 0 ? 0 : static_cast<int>(m_Zufall() % static_cast<unsigned>(n)); }

    // A byte at a random place: one of the characters given (when not empty,
    // in one case of four), else any value.
    std::string Byte(Bytes& b, const std::string& zeichen = {})
    {
        if (b.empty())
            return "leer";
        const int i = Zahl(static_cast<int>(b.size()));
        const bool aus = !zeichen.empty() && Zahl(4) == 0;
        const auto neu = static_cast<std::uint8_t>(aus ? zeichen[static_cast<std::size_t>(
                                                                Zahl(static_cast<int>(zeichen.size())))]
                                                       : Zahl(256));
        b[static_cast<std::size_t>(i)] = neu;
        return FormatiereC("Byte %d = %d", i, neu);
    }
    std::string Abschneiden(Bytes& b)
    {
        const int i = b.empty() ? 0 : Zahl(static_cast<int>(b.size()));
        b.resize(static_cast<std::size_t>(i));
        return FormatiereC("abgeschnitten bei %d", i);
    }
    // 1 .. hoechstens random bytes at the end.
    std::string Anhaengen(Bytes& b, int hoechstens)
    {
        const int n = 1 + Zahl(hoechstens);
        for (int i = 0; i < n; ++i)
            b.push_back(static_cast<std::uint8_t>(Zahl(256)));
        return FormatiereC("%d Bytes angehängt", n);
    }

    // ---- lines (empty result: the text had too few lines)
    std::string Vertauschen(std::vector<std::string>& zeilen)
    {
        if (zeilen.size() < 2)
            return {};
        const int i = Zahl(static_cast<int>(zeilen.size())), j = Zahl(static_cast<int>(zeilen.size()));
        std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]);
        return FormatiereC("Zeilen %d und %d vertauscht", i + 1, j + 1);
    }
    std::string Entfernen(std::vector<std::string>& zeilen)
    {
        if (zeilen.empty())
            return {};
        const int i = Zahl(static_cast<int>(zeilen.size()));
        zeilen.erase(zeilen.begin() + i);
        return FormatiereC("Zeile %d entfernt", i + 1);
    }
    std::string Verdoppeln(std::vector<std::string>& zeilen)
    {
        if (zeilen.empty())
            return {};
        const int i = Zahl(static_cast<int>(zeilen.size()));
        zeilen.insert(zeilen.begin() + i, zeilen[static_cast<std::size_t>(i)]);
        return FormatiereC("Zeile %d doppelt", i + 1);
    }
    std::string Einfuegen(std::vector<std::string>& zeilen, const std::string& neu)
    {
        const int i = Zahl(static_cast<int>(zeilen.size()) + 1);
        zeilen.insert(zeilen.begin() + i, neu);
        return FormatiereC("Zeile \"%s\" vor %d", neu.substr(0, 40).c_str(), i + 1);
    }

    // A word of a line (its words split at blanks; one more place appends the
    // word) becomes neu; the line is joined again from vorsatz and the words
    // with trenner between them. A line without words has one empty word when
    // leerIstWort is set, else none.
    std::string ErsetzeWort(std::vector<std::string>& zeilen, const std::string& neu, const std::string& vorsatz,
                            const std::string& trenner, bool leerIstWort)
    {
        if (zeilen.empty())
            return {};
        const int i = Zahl(static_cast<int>(zeilen.size()));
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
        const int k = Zahl(static_cast<int>(w.size()) + 1);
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

private:
    std::mt19937 m_Zufall;
};
