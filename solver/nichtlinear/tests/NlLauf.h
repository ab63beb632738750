#pragma once
// Reading the log OUTPUTNONLINEAR.txt of a nonlinear run back for tests: its
// text and its tables of iteration rows.

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Kodierung.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

struct SNlZeile {
    int nr = -1;
    double r = 0.0;  // ||R-P||
    double e = 0.0;  // e [%]
    double d = 0.0;  // ||du||
};

struct SNlTabelle {
    int schritt = 0;
    std::vector<SNlZeile> zeilen;
};

// The log of the position directory as UTF-8 text; "" when there is none.
inline std::string NlProtokolltext(const std::string& verzeichnis)
{
    Bytes b;
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::OutputNonlinear), b))
        return {};
    return Cp1252ZuUtf8(std::string(b.begin(), b.end()));
}

// The tables: a line "Lastschritt: k" opens one, every row "  i\t  r\t\t  e\t
// d\t" belongs to the last one opened.
inline std::vector<SNlTabelle> NlTabellen(const std::string& text)
{
    std::vector<SNlTabelle> tabellen;
    std::istringstream ein(text);
    std::string zeile;
    while (std::getline(ein, zeile)) {
        int k = 0;
        if (std::sscanf(zeile.c_str(), "Lastschritt: %d", &k) == 1) {
            tabellen.push_back({k, {}});
            continue;
        }
        SNlZeile z;
        char ende = 0;
        if (zeile.size() > 2 && zeile[0] == ' ' && zeile[1] == ' ' && !tabellen.empty() &&
            std::sscanf(zeile.c_str(), "  %d\t  %lf\t\t  %lf\t  %lf%c", &z.nr, &z.r, &z.e, &z.d, &ende) == 5 &&
            ende == '\t')
            tabellen.back().zeilen.push_back(z);
    }
    return tabellen;
}
