/*
 * Builds and links the element trees and nodes of an adaptive run. A son copies from its father
 * what holds for its quarter, while sons, neighbours and node-to-element links are entered
 * afterwards through setters that refuse indices out of range. The getters check against the
 * stored counts and answer null or 0 beyond them. GibEckwerte gathers corner coordinates and
 * displacements from the shared node array.
 */
#include "Elementbaum.h"

namespace {

// Whether side number k (1..4) of son q lies on the father's outline.
bool AussenseiteDesSohnes(int q, int k)
{
    // Son q sits at corner q+1, and the two sides meeting there are on the outline: son 2 at
    // corner 3 has sides 2 and 3. The other two sides lie inside the father.
    switch (q) {
    case 0: return k == 1 || k == 4;
    case 1: return k == 1 || k == 2;
    case 2: return k == 2 || k == 3;
    case 3: return k == 3 || k == 4;
    default: return false;
    }
}

} // namespace

Element::Element(std::int32_t adaptionsArt)
{
    ErzeugeSchaetzerdaten(adaptionsArt);
}

Element::Element(std::int32_t adaptionsArt, Element* vater, std::uint16_t quadrant)
    : VStufeNr(vater->VStufeNr + 1), Vater(vater)
{
    // The father must not be null. This only sets the link upwards; the father learns of the son
    // through SetzeSohn.
    const Elementsatz& vg = vater->Geo;
    for (int k = 1; k <= 4; ++k) {
        if (AussenseiteDesSohnes(quadrant, k)) {
            Geo.bcond[k] = vg.bcond[k];
            Geo.lage[k] = vg.lage[k];
        }
    }
    // The shared corner keeps its position, so son 2 takes the father's corner 3 as its own corner
    // 3. The other corners must be filled before GibEckwerte is used.
    if (quadrant <= 3)
        Geo.knoten[quadrant + 1] = vg.knoten[quadrant + 1];
    Geo.emodul = vg.emodul;
    Geo.nue = vg.nue;
    Geo.t = vg.t;

    // Loads per area and per length stay the same on the smaller element.
    Last.flaechenlast[1] = vater->Last.flaechenlast[1];
    Last.flaechenlast[2] = vater->Last.flaechenlast[2];
    for (int k = 1; k <= 4; ++k) {
        if (AussenseiteDesSohnes(quadrant, k)) {
            Last.kantenlast[k][1] = vater->Last.kantenlast[k][1];
            Last.kantenlast[k][2] = vater->Last.kantenlast[k][2];
        }
    }
    ErzeugeSchaetzerdaten(adaptionsArt);
}

Element::~Element()
{
    for (auto& sohn : Sohn)
        sohn = nullptr;
    Vater = nullptr;
}

void Element::ErzeugeSchaetzerdaten(std::int32_t adaptionsArt)
{
    switch (adaptionsArt) {
    case 0: BRM = std::make_unique<BRMDaten>(); break;
    case 1: JH = std::make_unique<JHDaten>(); break;
    case 2: Kelly = std::make_unique<KellyDaten>(); break;
    case 3: ZZ = std::make_unique<ZZDaten>(); break;
    default: break;
    }
}

bool Element::SetzeSohn(std::uint16_t quadrant, Element* sohn)
{
    if (quadrant > 3)
        return false;
    Sohn[quadrant] = sohn;
    // The count follows the highest quadrant, not the number of calls: storing son 2 first gives
    // 3, and GibSohn(0) returns null until son 0 is stored.
    if (AnzSoehne < quadrant + 1)
        AnzSoehne = static_cast<std::uint16_t>(quadrant + 1);
    return true;
}

bool Element::SetzeNachbar(std::int32_t seite, std::int32_t slot, Element* nachbar)
{
    if (seite < 0 || seite >= 4 || slot < 0 || slot >= 2)
        return false;
    NElem[seite][slot] = nachbar;
    if (AnzNElem[seite] < slot + 1)
        AnzNElem[seite] = static_cast<std::uint16_t>(slot + 1);
    return true;
}

std::uint16_t Element::GibAnzNElem(int seite) const
{
    return seite >= 0 && seite <= 3 ? AnzNElem[seite] : 0;
}

Element* Element::GibNElem(int seite, int slot) const
{
    if (seite < 0 || seite > 3 || slot < 0 || slot >= AnzNElem[seite])
        return nullptr;
    return NElem[seite][slot];
}

Element* Element::GibSohn(int q) const
{
    return q >= 0 && q < AnzSoehne ? Sohn[q] : nullptr;
}

Schaetzerdaten* Element::GibSchaetzerdaten(std::int32_t adaptionsArt) const
{
    switch (adaptionsArt) {
    case 0: return BRM.get();
    case 1: return JH.get();
    case 2: return Kelly.get();
    case 3: return ZZ.get();
    default: return nullptr;
    }
}

bool Knoten::FuegeElementHinzu(Element* element, std::int16_t ecke)
{
    // Element and corner number share one index, so both arrays must grow together.
    if (AnzNElem >= MAX_NELEM)
        return false;
    NElem[AnzNElem] = element;
    ElemKnoNr[AnzNElem] = ecke;
    ++AnzNElem;
    return true;
}

Element* Knoten::GibElement(int k) const
{
    return k >= 0 && k < AnzNElem ? NElem[k] : nullptr;
}

std::int16_t Knoten::GibElemKnoNr(int k) const
{
    // 0 cannot be mistaken for a corner, as these count from 1.
    return k >= 0 && k < AnzNElem ? ElemKnoNr[k] : 0;
}

SEckwerte GibEckwerte(const Element& element, const Knoten* kno)
{
    SEckwerte w;
    for (int c = 0; c < 4; ++c) {
        // Corner and node numbers are 1-based, the arrays here 0-based: node 7 is kno[6].
        const Knoten& k = kno[element.Geo.knoten[c + 1] - 1];
        w.x[c] = k.Geo.x;
        w.y[c] = k.Geo.y;
        w.u[c] = k.pp.verformung[1];
        w.v[c] = k.pp.verformung[2];
    }
    return w;
}
