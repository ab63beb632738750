#pragma once
// Builds position directories from a short description: nodes, rectangular
// elements (or a regular nx x ny mesh), supports, springs, load cases with
// node loads, prescribed displacements, area and edge loads, and hanging
// nodes. Writes exactly the file layouts the programs read. The tests build
// their positions with it, the example writer (werkzeuge/beispiel) its
// example.

#include "Modellsaetze.h"

#include <map>
#include <string>
#include <vector>

// Creates the folder and the folders above it that are missing; failures
// are not reported (a write into the folder then fails).
void ErzeugeVerzeichnis(const std::string& pfad);

struct SHaengenderKnoten {
    int knoten = 0;
    int element = 0;
    int seite = 0;
};

struct SLastfallbau {
    std::vector<Knotenlastsatz> knoten;     // index 0 unused
    std::vector<Elementlastsatz> elemente;  // index 0 unused
    bool schreibeKnotenlast = true;
    bool schreibeElementlast = true;
};

class CPositionsbau {
public:
    CPositionsbau() = default;
    // Regular mesh of nx x ny equal rectangles over [0, breite] x [0, hoehe].
    // Nodes are numbered row by row from the lower left (x runs fastest),
    // elements likewise.
    static CPositionsbau Rechtecknetz(int nx, int ny, double breite, double hoehe, double emodul,
                                      double nue, double dicke);
    // The same with given grid lines (ascending).
    static CPositionsbau Gitternetz(const std::vector<double>& xs, const std::vector<double>& ys,
                                    double emodul, double nue, double dicke);

    int NeuerKnoten(double x, double y);
    int NeuesElement(int n1, int n2, int n3, int n4, double emodul, double nue, double dicke);

    int AnzKnoten() const { return static_cast<int>(knoten.size()) - 1; }
    int AnzElemente() const { return static_cast<int>(elemente.size()) - 1; }
    // Node at (x, y) within 1e-9, else 0.
    int KnotenBei(double x, double y) const;

    void Lager(int k, bool inX, bool inY);
    void Feder(int k, float cx, float cy);
    void Knotenlast(int lf, int k, double px, double py);
    void Verschiebung(int lf, int k, double u, double v);
    void Flaechenlast(int lf, int e, double px, double py);
    void Kantenlast(int lf, int e, int seite, double tx, double ty);
    void Haengend(int k, int e, int seite) { irrKnoten.push_back({k, e, seite}); }
    SLastfallbau& Lastfall(int lf);

    // Writes the files into verzeichnis (created when missing; ends in "/").
    void Schreibe(const std::string& verzeichnis) const;

    std::vector<Knotensatz> knoten{1};
    std::vector<Elementsatz> elemente{1};
    std::vector<Federsatz> federn{1};
    std::map<int, SLastfallbau> lastfaelle;
    std::vector<SHaengenderKnoten> irrKnoten;
    bool schreibeParameter = true;
    bool schreibeKnoten = true;
    bool schreibeElemente = true;
    bool schreibeFedern = true;
    bool schreibeIrrKno = true;  // only when irrKnoten is not empty
};
