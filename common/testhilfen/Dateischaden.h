#pragma once
// The damages of the mutation runs, on the bytes of a file or on its lines:
// a byte changed, the file cut or given a tail, two lines swapped, a line
// dropped, doubled or inserted. Each returns what it did, for the report of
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

    // 0 .. n - 1.
    int Zahl(int n) { return static_cast<int>(m_Zufall() % static_cast<unsigned>(n)); }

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

private:
    std::mt19937 m_Zufall;
};
