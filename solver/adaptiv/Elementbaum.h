#pragma once
// The mesh of an adaptive run as a forest of element trees, and its nodes.
//
// Every element of the start mesh is the root of one tree; refining an
// element gives it four sons, the quarters of the rectangle. Son q is the
// quarter at corner knoten[q+1] of the father (0 lower left, 1 lower right,
// 2 upper right, 3 upper left); its two sides on the father's outline are
// 0 and 3, 0 and 1, 1 and 2, 2 and 3 (side index s = side number - 1, side s
// running from knoten[s+1] to knoten[s+2]). The leaves of all trees form the
// mesh of one adaptation level.
//
// An element knows its father, its sons, and for each side the elements
// across it: slot 0 holds the one element of the same size or larger, or, when
// two half-length elements face the side, the one at the start half; slot 1
// the one at the end half. Each element keeps its own copy of its model and
// load records, the results of the level's run, and the estimator data of the
// run's estimator type (0 BRM, 1 JH, 2 Kelly, 3 ZZ).
//
// The nodes of all levels are Knoten objects in one array of MaxKnotenobjekte
// (node n is entry n-1), shared by every level of the run. A node of the start
// mesh also lists the start elements that use it.

#include "Schaetzerdaten.h"
#include "Tabellen.h"

#include <cstdint>
#include <memory>

// Node objects of one adaptive run; the refinement creates no node beyond.
constexpr std::uint32_t MaxKnotenobjekte = 3000;

class Element {
public:
    static constexpr int MaxAnzSoehne = 4;  // sons of a refinement, also the number of sides

    // A root: an element of the start mesh, all records zero.
    explicit Element(std::int32_t adaptionsArt);
    // Son q (0..3) of the father: its corner knoten[q+1], the supports and edge
    // loads of its outer sides, material and area load come from the father.
    Element(std::int32_t adaptionsArt, Element* vater, std::uint16_t quadrant);
    // Deletes the estimator data; neither sons nor neighbours.
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // False (nothing stored) for a quadrant above 3.
    bool SetzeSohn(std::uint16_t quadrant, Element* sohn);
    // False (nothing stored) for a side not below 4 or a slot not below 2.
    bool SetzeNachbar(std::int32_t seite, std::int32_t slot, Element* nachbar);

    std::uint16_t GibAnzNElem(int seite) const;
    // Null for a side above 3 or a slot not below the side's count.
    Element* GibNElem(int seite, int slot) const;
    // Null for q not below AnzSoehne.
    Element* GibSohn(int q) const;
    std::uint16_t GibAnzSoehne() const { return AnzSoehne; }
    Element* GibVater() const { return Vater; }
    std::int32_t GibVStufeNr() const { return VStufeNr; }
    std::int16_t GibAnzVerf() const { return AnzVerf; }
    void SetzeAnzVerf(std::int16_t wert) { AnzVerf = wert; }
    double GibEtaNeu() const { return eta_neu; }
    void SetzeEtaNeu(double wert) { eta_neu = wert; }

    BRMDaten* GibBRMDaten() const { return BRM.get(); }
    JHDaten* GibJHDaten() const { return JH.get(); }
    KellyDaten* GibKellyDaten() const { return Kelly.get(); }
    ZZDaten* GibZZDaten() const { return ZZ.get(); }
    // The common part of the estimator data of the given type; null when the
    // element has none of that type.
    Schaetzerdaten* GibSchaetzerdaten(std::int32_t adaptionsArt) const;

    std::int32_t VStufeNr = 0;   // refinement depth: 0 in the start mesh
    std::uint16_t AnzSoehne = 0; // highest quadrant stored + 1
    std::uint16_t AnzNElem[4] = {};
    Element* Vater = nullptr;
    Element* Sohn[4] = {};
    Element* NElem[4][2] = {};
    std::int16_t AnzVerf = 0;    // 1: marked for refinement (stays 1 once refined)
    std::unique_ptr<ZZDaten> ZZ;
    std::unique_ptr<BRMDaten> BRM;
    std::unique_ptr<JHDaten> JH;
    std::unique_ptr<KellyDaten> Kelly;
    double eta_neu = 0.0;
    Elementsatz Geo;
    Elementlastsatz Last;
    Elementspannungssatz Spannung;
    Elementresiduensatz Residuen;

private:
    void ErzeugeSchaetzerdaten(std::int32_t adaptionsArt);
};

class Knoten {
public:
    static constexpr std::uint16_t MAX_NELEM = 4;

    Knoten() = default;
    virtual ~Knoten() = default;

    // False (nothing stored) when four elements are listed already.
    bool FuegeElementHinzu(Element* element, std::int16_t ecke);
    // Null for k not below AnzNElem.
    Element* GibElement(int k) const;
    Element* GibNElem(int k) const { return GibElement(k); }
    std::uint16_t GibAnzNElem() const { return AnzNElem; }
    std::int16_t GibElemKnoNr(int k) const;
    void SetzeVStufeNr(std::int32_t wert) { VStufeNr = wert; }
    std::int32_t GibVStufeNr() const { return VStufeNr; }

    Knotensatz Geo;
    Knotenlastsatz lc;
    Knotenergebnissatz pp;
    double Wert4LF = 0.0;
    std::int32_t VStufeNr = 0;         // 0 in the start mesh, else the refined element's depth + 1
    std::int16_t ElemKnoNr[4] = {};    // corner number 1..4 in each listed element
    std::uint16_t AnzNElem = 0;
    Element* NElem[4] = {};
};

// Corner values of an element from the node objects (node n is kno[n-1]):
// coordinates and computed displacements of corners 1..4 at index 0..3. The
// corner numbers must lie in 1..number of node objects in use.
struct SEckwerte {
    double x[4] = {};
    double y[4] = {};
    double u[4] = {};
    double v[4] = {};
};
SEckwerte GibEckwerte(const Element& element, const Knoten* kno);
