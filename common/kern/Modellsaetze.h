#pragma once
// Records of the model and load-case files of a position (PARAMETER, KNOTEN1,
// ELEMENTE1, FEDER1, INFO, KNOTEN2LF<n>, ELEMENTE2LF<n>, Gleichlast, DIARY). The files are
// headerless arrays of fixed-size little-endian records; record i (1-based)
// starts at (i - 1) * size. Arrays inside a record are used from index 1;
// index 0 is present in the file and written as 0. Each record lists its
// fields once, in file order, for reading and writing (Felder).

#include "BinaerIO.h"

#include <cstdint>

// PARAMETER
struct Parametersatz {
    std::int32_t AnzKnoten = 0;
    std::int32_t AnzElemente = 0;
    static constexpr std::size_t Groesse = 8;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.AnzKnoten);
        f(r.AnzElemente);
    }
};

// KNOTEN1
struct Knotensatz {
    std::int32_t nknoten = 0;  // number as the geometry editor counts; unused by the solver
    double x = 0.0;            // m
    double y = 0.0;            // m, upwards
    std::int32_t rb[3] = {};   // [1] u held, [2] v held (1 = supported)
    static constexpr std::size_t Groesse = 32;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.nknoten);
        f(r.x);
        f(r.y);
        FelderVon(f, r.rb);
    }
};

// Support codes of element sides (`bcond`).
enum Lagerart : std::uint8_t {
    LagerKeins = 0,
    LagerElastisch = 1,
    LagerFrei = 2,
    LagerStarr = 3,
    LagerRolle = 5,
};

// ELEMENTE1: an axis-parallel rectangle, corners counter-clockwise from the
// lower left; side k runs from knoten[k] to knoten[k+1].
struct Elementsatz {
    std::int32_t knoten[5] = {};
    double emodul = 0.0;  // kN/m²
    double nue = 0.0;
    double t = 0.0;       // m
    double esm[9][9] = {};  // element stiffness, order u1 v1 u2 v2 u3 v3 u4 v4
    std::uint8_t bcond[5] = {};  // support code of sides 1..4
    std::uint8_t lage[5] = {};   // 1 when side k lies on an outline
    static constexpr std::size_t Groesse = 704;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.knoten);
        f(r.emodul);
        f(r.nue);
        f(r.t);
        FelderVon(f, r.esm);
        FelderVon(f, r.bcond);
        FelderVon(f, r.lage);
        f.Luecke(2);
    }
};

// FEDER1: six floats; [1] cx, [2] cy (kN/m), [4] Fx, [5] Fy spring forces.
struct Federsatz {
    float wert[6] = {};
    static constexpr std::size_t Groesse = 24;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.wert);
    }
};

// KNOTEN2LF<n>
struct Knotenlastsatz {
    double verformung[3] = {};  // prescribed support displacements u, v [m]
    double knotenlast[3] = {};  // node loads Px, Py [kN]
    double lagerkraft[3] = {};  // support reactions incl. spring forces [kN]
    static constexpr std::size_t Groesse = 72;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.verformung);
        FelderVon(f, r.knotenlast);
        FelderVon(f, r.lagerkraft);
    }
};

// ELEMENTE2LF<n>
struct Elementlastsatz {
    double flaechenlast[3] = {};   // px, py [kN/m²]
    double kantenlast[5][3] = {};  // [k][1] tx, [k][2] ty of side k [kN/m]
    double knotenkraft[9] = {};    // equivalent nodal forces u1..v4 [kN]
    static constexpr std::size_t Groesse = 216;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.flaechenlast);
        FelderVon(f, r.kantenlast);
        FelderVon(f, r.knotenkraft);
    }
};

// Gleichlast: two doubles of the load editor's uniform load.
struct Gleichlastsatz {
    double wert[2] = {};
    static constexpr std::size_t Groesse = 16;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.wert);
    }
};

// EINFLUSSPARAMETER: the definition of a goal quantity (influence
// function), written by the solver's goal dialog and by the load editor.
// Art: -1 none, 0 value at the point (x, y), 1 integral along a cut.
// Groesse: for Art 0 the component 0 sxx, 1 syy, 2 sxy, 3 ux, 4 uy; for Art 1
// 0 sxx, 1 sxy, 2 syy, 3 syx. A horizontal cut has yStart = yEnde and runs
// from xStart to xEnde, a vertical one xStart = xEnde and runs from yStart
// to yEnde. 56 bytes, no gaps (Laenge: the field Groesse is the component,
// so the record's size has another name than in the other records).
struct Einflussparameter {
    std::int32_t Art = -1;
    double x = 0.0;
    double y = 0.0;
    std::int32_t Groesse = 0;
    double xStart = 0.0;
    double xEnde = 0.0;
    double yStart = 0.0;
    double yEnde = 0.0;
    static constexpr std::size_t Laenge = 56;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.Art);
        f(r.x);
        f(r.y);
        f(r.Groesse);
        f(r.xStart);
        f(r.xEnde);
        f(r.yStart);
        f(r.yEnde);
    }
};

// INFO: counts of the mesh and the node-element table, 120,056 bytes,
// written by the geometry editor and the solver, read whole by the load
// editor.
struct Infoblock {
    static constexpr int Knotenplaetze = 3000;
    std::int32_t AnzKnoten = 0;
    std::int32_t AnzElemente = 0;
    std::int32_t AnzInnenkanten = 0;
    std::int32_t AnzAussenkanten = 0;
    // NElem[i][k]: k-th element (k = 1..4) at node i, 0 = none.
    std::int32_t NElem[Knotenplaetze + 1][5] = {};
    // ElemKnoNr[i][k]: local number of node i in that element; -s when node i
    // hangs on side s of a large element.
    std::int32_t ElemKnoNr[Knotenplaetze + 1][5] = {};
    static constexpr std::size_t Groesse = 120056;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.AnzKnoten);
        f(r.AnzElemente);
        f(r.AnzInnenkanten);
        f(r.AnzAussenkanten);
        FelderVon(f, r.NElem);
        FelderVon(f, r.ElemKnoNr);
    }
};

// DIARY.<position>: the load-case directory of a position, 1322 bytes,
// written by the load editor, read by the shell. The list of stress-point
// sets SatzNr[0..9] fills bytes 4..23, so its last entry shares bytes 22..23
// with LFNr[0]; LFNr[0] is therefore never read or written (the bytes belong
// to SatzNr[9], which other programs write). LFNr[1..99] are the listed
// load-case numbers in list order, LFGeaendert[i] = 1 when listed case i was
// stored again after it was first listed, SatzBerechnet[i][j] nonzero when
// stress-point set j was computed for listed case i.
struct Lastfallverzeichnis {
    static constexpr int MaxLastfaelle = 99;
    std::int16_t AnzLF = 0;
    std::int16_t AnzSaetze = 0;
    std::int16_t SatzNr[10] = {};
    std::int16_t LFNr[100] = {};
    std::uint8_t LFGeaendert[100] = {};
    std::uint8_t SatzBerechnet[100][10] = {};
    static constexpr std::size_t Groesse = 1322;
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        f(r.AnzLF);
        f(r.AnzSaetze);
        FelderVon(f, r.SatzNr);
        for (int i = 1; i <= MaxLastfaelle; ++i)
            f(r.LFNr[i]);
        FelderVon(f, r.LFGeaendert);
        FelderVon(f, r.SatzBerechnet);
    }
};

// Records 1..anzahl of a 1-based table as the bytes of one file.
template <typename Satz>
Bytes SaetzeAlsBytes(const Satz* tabelle, int anzahl)
{
    Bytes b;
    b.reserve(static_cast<std::size_t>(anzahl > 0 ? anzahl : 0) * Satz::Groesse);
    CBinaerSchreiber s(b);
    for (int i = 1; i <= anzahl; ++i)
        SchreibeSatz(s, tabelle[i]);
    return b;
}

// Reads records 1..anzahl of a file's bytes into a 1-based table; a short
// file leaves the records it does not hold as they were. Returns the number
// of whole records read.
template <typename Satz>
int LeseSaetze(const Bytes& datei, Satz* tabelle, int anzahl)
{
    CBinaerLeser l(datei);
    int i = 1;
    for (; i <= anzahl && l.Reicht(Satz::Groesse); ++i)
        LeseSatz(l, tabelle[i]);
    return i - 1;
}
