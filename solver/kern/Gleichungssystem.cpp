/*
 * Builds the linear equation system of the plane element mesh, solves it for the free
 * displacements and derives the support and spring forces. A sparse matrix is laid out from the
 * mesh, filled with the element matrices and paired with the load vector; constraints of hanging
 * nodes are then worked in, supported unknowns are removed, and the solution is expanded again to
 * all nodes. Mesh, loads and results live in the global tables, while matrix and vectors pass from
 * function to function. Throughout, indices start at 1 and node i owns the unknowns 2i-1 (x) and
 * 2i (y).
 */
#include "Gleichungssystem.h"

#include "Eingabehilfen.h"
#include "Elementmatrizen.h"
#include "IrrKnoten.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <algorithm>
#include <cassert>
#include <utility>

// Works in two passes, first from nodes to elements, then from nodes to neighbouring nodes, and
// returns the matrix with all values 0. An inner node of a regular mesh has 9 neighbours including
// itself, so each of its two rows stores 18 entries.
CDuenneMatrix BildeSteifigkeitsmuster()
{
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;
    const auto NK = static_cast<std::size_t>(nk);
    // The elements at each node (node i: elemente[eStart[i]] ..
    // elemente[eStart[i+1]-1]).
    std::vector<int> eStart(NK + 2, 0);
    // Node i is counted one place further on, at i + 1, so that the running sum below turns counts
    // into starts. With node 1 in one element and node 2 in two, the counts 0 0 1 2 become 0 0 1
    // 3, and node 2 owns places 1 and 2.
    for (int e = 1; e <= ne; ++e)
        for (int a = 1; a <= 4; ++a)
            ++eStart[static_cast<std::size_t>(g_Elemente[e].knoten[a]) + 1];
    for (std::size_t i = 1; i < eStart.size(); ++i)
        eStart[i] += eStart[i - 1];
    std::vector<int> elemente(static_cast<std::size_t>(eStart[NK + 1]));
    {
        // A copy of the starts that moves on with each entry, so eStart itself stays valid for the
        // second pass.
        std::vector<int> frei(eStart.begin(), eStart.end() - 1);
        for (int e = 1; e <= ne; ++e)
            for (int a = 1; a <= 4; ++a)
                elemente[static_cast<std::size_t>(frei[static_cast<std::size_t>(g_Elemente[e].knoten[a])]++)] = e;
    }
    // The nodes each node shares an element with, and the node itself,
    // ascending and each once (node i: nachbar[start[i]] ..
    // nachbar[start[i+1]-1]).
    std::vector<int> start(NK + 2, 0);
    std::vector<int> nachbar;
    // Upper bound: each element at a node contributes at most its four corners, plus the node
    // itself. The vector therefore never grows while it is filled.
    nachbar.reserve(static_cast<std::size_t>(eStart[NK + 1]) * 4 + NK);
    std::vector<int> marke(NK + 1, 0);  // last node that listed node k
    for (int i = 1; i <= nk; ++i) {
        const auto I = static_cast<std::size_t>(i);
        start[I] = static_cast<int>(nachbar.size());
        // Marked before its elements are visited, or the node would be listed a second time as
        // their corner. Listing it here also gives a node without elements its diagonal block.
        marke[I] = i;
        nachbar.push_back(i);
        for (int z = eStart[I]; z < eStart[I + 1]; ++z) {
            const Elementsatz& el = g_Elemente[elemente[static_cast<std::size_t>(z)]];
            for (int b = 1; b <= 4; ++b) {
                const int k = el.knoten[b];
                // The mark holds the number of the current node rather than a flag, so it needs no
                // clearing between nodes.
                if (marke[static_cast<std::size_t>(k)] != i) {
                    marke[static_cast<std::size_t>(k)] = i;
                    nachbar.push_back(k);
                }
            }
        }
        // A handful of nodes: sorted by insertion.
        for (std::size_t x = static_cast<std::size_t>(start[I]) + 1; x < nachbar.size(); ++x) {
            const int k = nachbar[x];
            std::size_t y = x;
            for (; y > static_cast<std::size_t>(start[I]) && nachbar[y - 1] > k; --y)
                nachbar[y] = nachbar[y - 1];
            nachbar[y] = k;
        }
    }
    start[NK + 1] = static_cast<int>(nachbar.size());
    // Rows 2i-1 and 2i: the x and y columns of each of these nodes.
    const std::size_t eintraege = 4 * nachbar.size();
    // Row d occupies the places from zeilenStart[d] up to zeilenStart[d+1] - 1. Index 0 is unused
    // and row 1 starts at the initial 0.
    std::vector<int> zeilenStart(2 * NK + 2, 0);
    std::vector<int> spalte(eintraege);
    std::size_t z = 0;
    for (std::size_t i = 1; i <= NK; ++i) {
        for (std::size_t zeile = 0; zeile < 2; ++zeile) {
            for (int t = start[i]; t < start[i + 1]; ++t) {
                const int k = nachbar[static_cast<std::size_t>(t)];
                spalte[z++] = 2 * k - 1;
                spalte[z++] = 2 * k;
            }
            // The end of the row just written is the start of the next one. For node 1 with 4
            // neighbours, row 1 ends at 8, stored under index 2, and row 2 at 16, stored under
            // index 3.
            zeilenStart[2 * i + zeile] = static_cast<int>(z);
        }
    }
    return CDuenneMatrix::AusZeilen(std::move(zeilenStart), std::move(spalte), std::vector<double>(eintraege, 0.0));
}

// Adds to the values already in K, so K must come fresh from BildeSteifigkeitsmuster; a second
// call would double the stiffness. The esm of every element has to be filled beforehand.
void MontiereElementmatrizen(CDuenneMatrix& K)
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        const Elementsatz& el = g_Elemente[e];
        int fhg[9];
        for (int k = 1; k <= 4; ++k) {
            fhg[2 * k - 1] = 2 * el.knoten[k] - 1;
            fhg[2 * k] = 2 * el.knoten[k];
        }
        // The element's nodes by ascending x column.
        int folge[4] = {1, 2, 3, 4};
        // The walk along the row only moves forward, so the corners must be visited by ascending
        // column. For corner nodes 7, 8, 3, 2 the order becomes 4, 3, 1, 2.
        for (int r = 1; r < 4; ++r) {
            const int b = folge[r];
            int t = r;
            for (; t > 0 && fhg[2 * folge[t - 1] - 1] > fhg[2 * b - 1]; --t)
                folge[t] = folge[t - 1];
            folge[t] = b;
        }
        // The two rows of a node store the same columns, and the two columns
        // of a node lie side by side (BildeSteifigkeitsmuster): the place of
        // the x column of node b in the x row of node a gives all four
        // places of the node pair. The four places are found in one walk
        // along the row.
        for (int a = 1; a <= 4; ++a) {
            // zy is the row after zx, so versatz is the length of the x row. Adding it to a place
            // in the x row gives the same column in the y row.
            const int zx = fhg[2 * a - 1], zy = fhg[2 * a];
            const int versatz = K.Anfang(zy) - K.Anfang(zx);
            int platz[5];
            int q = K.Anfang(zx);
            for (const int b : folge) {
                const int sx = fhg[2 * b - 1];
                // There is no test for the end of the row: the search relies on the pattern
                // holding every corner of every element at this node.
                while (K.Spalte(q) < sx)
                    ++q;
                platz[b] = q;
            }
            for (int b = 1; b <= 4; ++b) {
                const int p = platz[b];
                assert(K.Spalte(p) == fhg[2 * b - 1] && K.Spalte(p + 1) == fhg[2 * b] &&
                       K.Spalte(p + versatz) == fhg[2 * b - 1]);
                K.Wert(p) += el.esm[2 * a - 1][2 * b - 1];
                K.Wert(p + 1) += el.esm[2 * a - 1][2 * b];
                K.Wert(p + versatz) += el.esm[2 * a][2 * b - 1];
                K.Wert(p + versatz + 1) += el.esm[2 * a][2 * b];
            }
        }
    }
}

// F needs 2 * nk + 1 places; F[0] is not touched and the rest is overwritten, so it need not be
// cleared. As a side effect the knotenkraft of every element is computed anew.
void BildeLastvektor(double* F)
{
    const int nk = g_Info.AnzKnoten;
    const int nd = 2 * nk;
    for (int i = 1; i <= nk; ++i)
        for (int c = 1; c <= 2; ++c)
            F[2 * i - 2 + c] = g_Knotenlast[i].knotenlast[c];
    // The element loads are summed on their own and added to the nodal loads once at the end.
    // Adding them to F directly could round differently in the last digits.
    std::vector<double> elementlast(static_cast<std::size_t>(nd) + 1, 0.0);
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        BerechneElementlasten(e, BerechneKantenlaenge(1, e), BerechneKantenlaenge(2, e));
        for (int k = 1; k <= 4; ++k) {
            const int knoten = g_Elemente[e].knoten[k];
            elementlast[2 * knoten - 1] += g_Elementlast[e].knotenkraft[2 * k - 1];
            elementlast[2 * knoten] += g_Elementlast[e].knotenkraft[2 * k];
        }
    }
    for (int d = 1; d <= nd; ++d)
        F[d] += elementlast[d];
}

// Without hanging nodes the system stays as it is and the result is true. If the transformation is
// not valid, the result is false and K and F are still unchanged.
bool WendeZwangsbedingungenAn(CDuenneMatrix& K, double* F)
{
    if (g_IrrKno.GibAnzKnoten() == 0)
        return true;
    const int nd = 2 * g_Info.AnzKnoten;
    const Zwangstransformation T = VolleZwangstransformation(nd);
    if (!T.Gueltig())
        return false;
    T.TransformiereSystem(K, F);
    return true;
}

// frei leads from an equation of the reduced system to its unknown, pos leads back and is 0 for a
// supported one. With rb = 1, 0, 0, 1 for the unknowns 1 to 4, frei is 0, 2, 3 and pos is 0, 1, 2,
// 0. The leading 0 in frei keeps the equations counting from 1.
SFreiheitsgrade BildeFreiheitsgrade()
{
    const int nk = g_Info.AnzKnoten;
    const int nd = 2 * nk;
    SFreiheitsgrade f;
    f.rb.assign(static_cast<std::size_t>(nd) + 1, 0);
    f.pos.assign(static_cast<std::size_t>(nd) + 1, 0);
    f.frei.assign(1, 0);
    for (int i = 1; i <= nk; ++i)
        for (int c = 1; c <= 2; ++c)
            f.rb[2 * i - 2 + c] = g_Knoten[i].rb[c];
    for (int d = 1; d <= nd; ++d) {
        if (f.rb[d] == 0) {
            f.frei.push_back(d);
            f.pos[d] = static_cast<int>(f.frei.size()) - 1;
        }
    }
    return f;
}

// BildeReduziertesSystem adds springs only to rows of free unknowns, so a spring at a supported
// one would have no effect and is refused. After false, feder is filled only up to the rejected
// entry.
bool LeseFedern(const SFreiheitsgrade& fhg, std::vector<double>& feder)
{
    const int nk = g_Info.AnzKnoten;
    feder.assign(2 * static_cast<std::size_t>(nk) + 1, 0.0);
    for (int i = 1; i <= nk; ++i) {
        for (int c = 1; c <= 2; ++c) {
            const int d = 2 * i - 2 + c;
            feder[d] = g_Federn[i].wert[c];
            if (feder[d] != 0.0 && fhg.rb[d] == 1) {
                Meldung("Federauflager dürfen nicht gelagert werden!");
                return false;
            }
        }
    }
    return true;
}

// A prescribed displacement needs a support, since a free unknown gets its value from the
// solution. The test uses the unscaled value, so a wrong entry is refused even when faktor is 0.
bool LeseVorgaben(const SFreiheitsgrade& fhg, double faktor, std::vector<double>& w)
{
    const int nk = g_Info.AnzKnoten;
    w.assign(2 * static_cast<std::size_t>(nk) + 1, 0.0);
    for (int i = 1; i <= nk; ++i) {
        for (int c = 1; c <= 2; ++c) {
            const int d = 2 * i - 2 + c;
            const double wert = g_Knotenlast[i].verformung[c];
            if (wert != 0.0 && fhg.rb[d] == 0) {
                Meldung("Knoten mit eingeprägten Lagerverschiebungen müssen gelagert werden!");
                return false;
            }
            w[d] = faktor * wert;
        }
    }
    return true;
}

// Keeps the equations of the free unknowns and moves the known displacements w to the right-hand
// side. K and F stay unchanged, and the springs enter Kr only.
void BildeReduziertesSystem(const CDuenneMatrix& K, const double* F, const SFreiheitsgrade& fhg,
                            const std::vector<double>& feder, const std::vector<double>& w,
                            CDuenneMatrix& Kr, std::vector<double>& Fr)
{
    const int nf = fhg.Anzahl();
    const int nd = static_cast<int>(fhg.rb.size()) - 1;
    // The rows of the free degrees of freedom without the supported columns,
    // written in place (at most as many entries as K has) and then cut to
    // their length.
    std::vector<int> start(static_cast<std::size_t>(nf) + 2, 0);
    std::vector<int> spalte(K.AnzEintraege());
    std::vector<double> wert(K.AnzEintraege());
    Fr.assign(static_cast<std::size_t>(nf) + 1, 0.0);
    std::size_t z = 0;
    for (int p = 1; p <= nf; ++p) {
        const int d = fhg.frei[p];
        for (int q = K.Anfang(d); q < K.Ende(d); ++q) {
            // pos rises with the number of the unknown, so the remaining columns keep the order
            // they have in K.
            const int j = fhg.pos[K.Spalte(q)];
            if (j > 0) {
                spalte[z] = j;
                // The spring is added to the diagonal entry found on the way, so the row must
                // store one.
                wert[z] = j == p ? K.Wert(q) + feder[d] : K.Wert(q);
                ++z;
            }
        }
        start[static_cast<std::size_t>(p) + 1] = static_cast<int>(z);
        Fr[p] = F[d];
    }
    spalte.resize(z);
    wert.resize(z);
    Kr = CDuenneMatrix::AusZeilen(std::move(start), std::move(spalte), std::move(wert));
    for (int d = 1; d <= nd; ++d) {
        if (w[d] == 0.0)
            continue;
        // Row d is read in place of column d, which is right only because K is symmetric and
        // stored in full. An entry of 200 with a displacement of 0.01 lowers the load of that
        // equation by 2.
        for (int q = K.Anfang(d); q < K.Ende(d); ++q) {
            const int p = fhg.pos[K.Spalte(q)];
            if (p > 0)
                Fr[p] -= w[d] * K.Wert(q);
        }
    }
}

namespace {

// The elements with the node as a corner, ascending.
std::vector<int> ElementeAmKnoten(int knoten)
{
    std::vector<int> elemente;
    for (int e = 1; e <= g_Info.AnzElemente; ++e)
        for (int k = 1; k <= 4; ++k)
            if (g_Elemente[e].knoten[k] == knoten) {
                elemente.push_back(e);
                // Leaves the corner loop, so an element is listed once even if the node occurred
                // at two of its corners.
                break;
            }
    return elemente;
}

std::string Elementliste(const std::vector<int>& elemente)
{
    std::string text;
    // The list {3, 7} becomes "Element 3, Element 7".
    for (const int e : elemente)
        text += (text.empty() ? "Element " : ", Element ") + std::to_string(e);
    return text;
}

// Equation p of the reduced system belongs to the free degree of freedom
// frei[p].
class COrteDerFreiheitsgrade final : public CGleichungsorte {
public:
    explicit COrteDerFreiheitsgrade(const SFreiheitsgrade& fhg) : m_Fhg(fhg) {}
    std::string Ort(int gleichung) const override
    {
        return Zerlegungsort(m_Fhg.frei[static_cast<std::size_t>(gleichung)]);
    }

private:
    // Only a reference: the object must not outlive the table it was built from.
    const SFreiheitsgrade& m_Fhg;
};

} // namespace

// Turns the number of an unknown into a message that helps to find the faulty spot in the mesh:
// node, direction and the elements involved. d counts in the full system, not in the reduced one.
std::string Zerlegungsort(int d)
{
    // Integer division maps both unknowns of a node to it: 7 and 8 both give node 4, the odd one
    // meaning x.
    const int knoten = (d + 1) / 2;
    std::string text = FormatiereC("Die Zerlegung bricht an der Gleichung von Knoten %d in Richtung %s ab.\n",
                                   knoten, d % 2 == 1 ? "x" : "y");
    const std::vector<int> amKnoten = ElementeAmKnoten(knoten);
    if (amKnoten.empty())
        text += FormatiereC("Am Knoten %d liegt kein Element.", knoten);
    else
        text += FormatiereC("Am Knoten %d %s ", knoten, amKnoten.size() == 1 ? "liegt" : "liegen") +
                Elementliste(amKnoten) + ".";
    // A hanging node is tied to the end nodes of the side it lies on. Elements touching only the
    // hanging node therefore act on this equation too, though they do not have the node as a
    // corner.
    for (std::uint32_t m = 1; m <= g_IrrKno.GibAnzKnoten(); ++m) {
        int a = 0, b = 0;
        SeitenEndknoten(g_Elemente[g_IrrKno.GibElementNr(m)], g_IrrKno.GibElemKantenNr(m), a, b);
        if (a != knoten && b != knoten)
            continue;
        const int h = g_IrrKno.GibKnotenNr(m);
        std::vector<int> auch;
        for (const int e : ElementeAmKnoten(h))
            if (std::find(amKnoten.begin(), amKnoten.end(), e) == amKnoten.end())
                auch.push_back(e);
        // Elements already named above are left out, and if none remain the line is omitted.
        if (!auch.empty())
            text += FormatiereC("\nÜber den hängenden Knoten %d wirken auf diese Gleichung auch ", h) +
                    Elementliste(auch) + ".";
    }
    return text;
}

// Returns 0 if the constrained solution fails; without hanging nodes the result of
// LoeseGleichungssystem is passed on. ur is resized here, and the length nf + 1 includes the
// unused place 0.
std::int16_t LoeseReduziertesSystem(const CDuenneMatrix& Kr, const std::vector<double>& Fr,
                                    const SFreiheitsgrade& fhg, const std::vector<double>& w,
                                    std::vector<double>& ur, CFortschritt* fortschritt)
{
    const int nf = fhg.Anzahl();
    ur.assign(static_cast<std::size_t>(nf) + 1, 0.0);
    const COrteDerFreiheitsgrade orte(fhg);
    if (g_IrrKno.GibAnzKnoten() > 0) {
        // The constraints must first be expressed in the numbering of the reduced system, which
        // frei supplies. Only after a successful solution are the tied entries of ur completed.
        g_IrrKno.BildeZwangsabbildung(fhg.frei.data(), nf + 1);
        if (g_IrrKno.LoeseMitZwang(nf + 1, Kr, Fr.data(), ur.data(), fortschritt, &orte) == 0)
            return 0;
        g_IrrKno.ErgaenzeZwangsfreiheitsgrade(ur.data(), g_Elemente, w.data());
        return 1;
    }
    return LoeseGleichungssystem(nf + 1, Kr, Fr.data(), ur.data(), fortschritt, &orte);
}

// Free unknowns take the solved value, all others their prescribed one, which is 0 for a rigid
// support.
std::vector<double> VollerVektor(const std::vector<double>& ur, const SFreiheitsgrade& fhg,
                                 const std::vector<double>& w)
{
    const std::size_t nd = fhg.rb.size() - 1;
    std::vector<double> U(nd + 1, 0.0);
    for (std::size_t d = 1; d <= nd; ++d)
        U[d] = fhg.pos[d] > 0 ? ur[static_cast<std::size_t>(fhg.pos[d])] : w[d];
    return U;
}

// The force at a support is what the row of K times the displacements leaves over after the
// applied load. U must therefore be the full vector with the prescribed values, and K must not
// contain the springs.
void SchreibeReaktionen(const CDuenneMatrix& K, const double* F, const std::vector<double>& U,
                        const SFreiheitsgrade& fhg, const std::vector<double>& feder,
                        const std::vector<double>& federweg)
{
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        for (int c = 1; c <= 2; ++c) {
            const int d = 2 * i - 2 + c;
            double r = 0.0;
            if (fhg.rb[d] == 1) {
                for (int q = K.Anfang(d); q < K.Ende(d); ++q)
                    r += K.Wert(q) * U[K.Spalte(q)];
                r -= F[d];
            }
            // A node without a spring has the force +0.0, not -0.0 (which the
            // report would print as "-0.00").
            double federkraft = 0.0;
            // The spring pulls back against its travel: a stiffness of 500 and a travel of 0.02
            // give -10. With a travel of 0 the product is -0.0, which the added 0.0 turns
            // positive.
            if (fhg.pos[d] > 0 && feder[d] != 0.0)
                federkraft = -feder[d] * federweg[d] + 0.0;
            g_Federn[i].wert[3 + c] = static_cast<float>(federkraft);
            // At most one of the two terms differs from 0, since r belongs to supported unknowns
            // and the spring force to free ones.
            g_Knotenlast[i].lagerkraft[c] = r + federkraft;
        }
    }
}

// Needs the support forces of SchreibeReaktionen. Only the first two sums are set here;
// BerechneKantenspruenge fills the others.
void BildeLastsummen()
{
    double* last = g_Lastsummen.vektor[0];
    double* reaktion = g_Lastsummen.vektor[1];
    for (int c = 1; c <= 2; ++c) {
        last[c] = 0.0;
        reaktion[c] = 0.0;
    }
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        const double a = BerechneKantenlaenge(1, e);
        const double b = BerechneKantenlaenge(2, e);
        for (int c = 1; c <= 2; ++c) {
            // Area load times area, then each side load times its length. A 2 by 3 element with an
            // area load of 5 and a load of 4 on side 1 gives 30 + 8 = 38.
            double summe = a * b * g_Elementlast[e].flaechenlast[c];
            for (int k = 1; k <= 4; ++k)
                summe += BerechneKantenlaenge(k, e) * g_Elementlast[e].kantenlast[k][c];
            last[c] += summe;
        }
    }
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        for (int c = 1; c <= 2; ++c) {
            last[c] += g_Knotenlast[i].knotenlast[c];
            reaktion[c] += g_Knotenlast[i].lagerkraft[c];
        }
    }
}
