/*
 * Turns the support codes of lines into side codes of elements and into fixities and springs of
 * nodes. A node is worked out afresh from the supported lines ending there, so the result does not
 * depend on the order in which lines were given their supports. UebertrageLinienlager does this
 * for the two ends of one line by scanning the table, and UebertrageAlleLinienlager does it for
 * the mesh through an index, which spares a scan per node.
 */
#include "Lagerung.h"

#include "Geometrietabellen.h"

#include <cmath>

namespace geo {

// The limit 0.1 is a length, not an angle, and dy is tested first: (0, 0) to (5, 0.05) is
// horizontal, and so is a line shorter than 0.1 both ways.
Linienrichtung Richtung(double x1, double y1, double x2, double y2)
{
    const float dx = static_cast<float>(x2) - static_cast<float>(x1);
    const float dy = static_cast<float>(y2) - static_cast<float>(y1);
    if (std::fabs(dy) < 0.1f)
        return Linienrichtung::Waagerecht;
    if (std::fabs(dx) < 0.1f)
        return Linienrichtung::Senkrecht;
    return Linienrichtung::Schraeg;
}

Linienrichtung Richtung(const Liniensatz& l)
{
    return Richtung(l.x1, l.y1, l.x2, l.y2);
}

// CodeFrei counts although it holds nothing: a node with only free lines is still recalculated,
// which clears its fixities and springs.
bool WirktAufKnoten(std::uint8_t code)
{
    return code == CodeElastisch || code == CodeFrei || code == CodeStarr || code == CodeRolle;
}

namespace {

bool IstNetzknoten(int k)
{
    return k >= 1 && k <= AnzKnoten;
}

// Fixities and springs of node k from the supported lines that end there.
template <typename Linien>
void BerechneKnotenlager(int k, const Linien& linien)
{
    bool haltX = false;
    bool haltY = false;
    bool federX = false;
    bool federY = false;
    float cx = 0.0f;
    float cy = 0.0f;
    // The first spring is taken as it is and later ones only if larger: 200 and 500 give 500, not
    // their sum.
    auto nimmX = [&](float c) {
        cx = federX ? std::fmax(cx, c) : c;
        federX = true;
    };
    auto nimmY = [&](float c) {
        cy = federY ? std::fmax(cy, c) : c;
        federY = true;
    };
    for (int nr : linien) {
        const Liniensatz& l = Linientabelle[nr];
        const Linienrichtung r = Richtung(l);
        switch (l.Lagerart) {
        case CodeStarr:
            haltX = haltY = true;
            break;
        case CodeRolle:
            // A roller holds across its line: a horizontal one fixes y, a vertical one x, an
            // inclined one both.
            if (r != Linienrichtung::Waagerecht)
                haltX = true;
            if (r != Linienrichtung::Senkrecht)
                haltY = true;
            break;
        case CodeElastisch:
            // The spring also acts across the line; an inclined line gets 1.0 in both directions
            // in place of its own stiffness.
            if (r == Linienrichtung::Waagerecht) {
                nimmY(Federsteifigkeit(l));
            } else if (r == Linienrichtung::Senkrecht) {
                nimmX(Federsteifigkeit(l));
            } else {
                nimmX(1.0f);
                nimmY(1.0f);
            }
            break;
        default:
            break;
        }
    }
    Knotentabelle[k].rb[1] = haltX ? 1 : 0;
    Knotentabelle[k].rb[2] = haltY ? 1 : 0;
    float* f = Federtabelle[k].wert;
    // A fixity outranks a spring in the same direction, so a fixed line beside an elastic one
    // leaves the spring at 0.
    f[1] = haltX || !federX ? 0.0f : cx;
    f[2] = haltY || !federY ? 0.0f : cy;
    f[4] = 0.0f;
    f[5] = 0.0f;
}

// Writes any code, also one without effect on nodes; a line not tied to an element side is passed
// over.
void SchreibeSeitencode(const Liniensatz& l)
{
    if (l.Element >= 1 && l.Element <= AnzElemente && l.Seite >= 1 && l.Seite <= 4)
        Elementtabelle[l.Element].bcond[l.Seite] = l.Lagerart;
}

// Supported lines ending at node k, found by a scan of the line table.
std::vector<int> LinienAmKnoten(int k)
{
    std::vector<int> linien;
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        // One test for both ends, so a line starting and ending at k is listed once.
        if (WirktAufKnoten(l.Lagerart) && (l.Knoten1 == k || l.Knoten2 == k))
            linien.push_back(i);
    }
    return linien;
}

} // namespace

void UebertrageLinienlager(std::int16_t linie)
{
    if (linie < 0 || linie > AnzLinien)
        return;
    const Liniensatz& l = Linientabelle[linie];
    SchreibeSeitencode(l);
    if (!WirktAufKnoten(l.Lagerart))
        return;
    // Each end takes in its neighbouring lines as well, so their fixities survive a change to this
    // line.
    for (int k : {static_cast<int>(l.Knoten1), static_cast<int>(l.Knoten2)}) {
        if (IstNetzknoten(k))
            BerechneKnotenlager(k, LinienAmKnoten(k));
    }
}

void UebertrageAlleLinienlager()
{
    // Node-to-line index of the supported lines (compressed rows).
    std::vector<int> anfang(static_cast<std::size_t>(AnzKnoten) + 2, 0);
    // Counts are stored one place beyond their node, so the running sum turns them into starts.
    // With two lines at node 1 and one at node 2, the starts are 0 and 2 and the total is 3.
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        SchreibeSeitencode(l);
        if (!WirktAufKnoten(l.Lagerart))
            continue;
        const int a = l.Knoten1;
        const int b = l.Knoten2;
        if (IstNetzknoten(a))
            ++anfang[static_cast<std::size_t>(a) + 1];
        if (IstNetzknoten(b) && b != a)
            ++anfang[static_cast<std::size_t>(b) + 1];
    }
    for (std::size_t k = 1; k < anfang.size(); ++k)
        anfang[k] += anfang[k - 1];
    std::vector<int> linien(static_cast<std::size_t>(anfang.back()));
    // Next free place of each node; after the second pass it is the end of the node's range.
    std::vector<int> fuell(anfang.begin(), anfang.end() - 1);
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        // This pass must apply the same conditions as the counting pass, or entries would run into
        // the next node's range.
        if (!WirktAufKnoten(l.Lagerart))
            continue;
        const int a = l.Knoten1;
        const int b = l.Knoten2;
        if (IstNetzknoten(a))
            linien[static_cast<std::size_t>(fuell[static_cast<std::size_t>(a)]++)] = i;
        if (IstNetzknoten(b) && b != a)
            linien[static_cast<std::size_t>(fuell[static_cast<std::size_t>(b)]++)] = i;
    }
    // View of one node's part of linien, giving the range loop its begin and end without a copy;
    // valid only while linien is unchanged.
    struct SBereich {
        const int* von;
        const int* bis;
        const int* begin() const { return von; }
        const int* end() const { return bis; }
    };
    for (int k = 1; k <= AnzKnoten; ++k) {
        const auto a = static_cast<std::size_t>(anfang[static_cast<std::size_t>(k)]);
        const auto e = static_cast<std::size_t>(fuell[static_cast<std::size_t>(k)]);
        // A node where no supported line ends is skipped and keeps its values.
        if (a < e)
            BerechneKnotenlager(k, SBereich{linien.data() + a, linien.data() + e});
    }
}

} // namespace geo
