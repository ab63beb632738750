/*
 * Builds the rectangular mesh from MASTERELEMENT and renumbers the mesh after elements are
 * deleted. Both ways send corner coordinates through CKnotensuche, which returns a node already
 * lying there or appends one, so neighbouring elements share their corner numbers. Afterwards the
 * line count is 0 and ErzeugeRandlinien must succeed before MarkiereRandseiten runs. All of it
 * works on the shared tables and counters, whose entries count from 1.
 */
#include "Regelnetz.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Netzlinien.h"
#include "Plattform.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace geo {

namespace {

bool Passt(double x, double y, const Knotensatz& k, double toleranz)
{
    // The comparison with the tolerance is strict, so with a tolerance of 0 nothing would match;
    // the second part still lets identical coordinates count as one node.
    return (std::fabs(x - k.x) < toleranz && std::fabs(y - k.y) < toleranz) ||
           (x == k.x && y == k.y);
}

int NeuerKnoten(std::int32_t& anzahl, double x, double y)
{
    // A full table gives 0 and leaves the count alone. Only x and y are written below, so the
    // record's other fields keep what they held.
    if (anzahl >= MaxKnoten || anzahl < 0)
        return 0;
    ++anzahl;
    Knotentabelle[anzahl].x = x;
    Knotentabelle[anzahl].y = y;
    return anzahl;
}

} // namespace

int SucheOderNeuerKnoten(std::int32_t& anzahl, float x, float y)
{
    const double tol = Punkttoleranz;
    const int n = std::min(anzahl, static_cast<std::int32_t>(MaxKnoten));
    // The lowest matching number wins, and CKnotensuche keeps the same rule.
    for (int i = 1; i <= n; ++i)
        if (Passt(x, y, Knotentabelle[i], tol))
            return i;
    return NeuerKnoten(anzahl, x, y);
}

// ---- grid search

CKnotensuche::CKnotensuche(std::int32_t anzahl)
    : m_Toleranz(Punkttoleranz)
{
    m_Raster = m_Toleranz > 0.0;
    // With cells twice the tolerance wide, a match lies at most one cell away. For a tolerance of
    // 0.01 the cells are 0.02 wide: 0.039 falls into cell 1 and 0.041 into cell 2, so the
    // neighbours have to be searched as well.
    m_Zellweite = m_Raster ? 2.0 * m_Toleranz : 1.0;
    // The size must stay a power of two, because Finde masks with size - 1. The value 0 marks a
    // free slot, which is why cell numbers are stored plus 1.
    m_Tabelle.assign(8192, 0);
    const int n = std::min(anzahl, static_cast<std::int32_t>(MaxKnoten));
    for (int i = 1; i <= n; ++i)
        Merke(i);
}

CKnotensuche::SZelle CKnotensuche::Zelle(double x, double y) const
{
    auto index = [this](double v) {
        double q = std::floor(v / m_Zellweite);
        // Clamping keeps the conversion to an integer defined. Far-out points then share a border
        // cell, where Passt still tells them apart.
        if (!(q > -1e15))  // also NaN
            q = -1e15;
        if (q > 1e15)
            q = 1e15;
        return static_cast<std::int64_t>(q);
    };
    return {index(x), index(y)};
}

std::uint64_t CKnotensuche::Schluessel(std::int64_t i, std::int64_t j)
{
    std::uint64_t h = static_cast<std::uint64_t>(i) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(j) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return h;
}

// Looks the key up by linear probing and returns the cell number plus 1, or 0 if the cell is
// absent and anlegen is false.
std::size_t CKnotensuche::Finde(std::uint64_t schluessel, bool anlegen)
{
    // At most half of the slots are filled, so each probe run meets a free one and ends. The 8192
    // slots double once 4096 cells exist. The cells keep their positions; only the slots are
    // worked out anew from the stored keys.
    if (anlegen && 2 * (m_Zellen.size() + 1) > m_Tabelle.size()) {
        std::vector<std::size_t> neu(m_Tabelle.size() * 2, 0);
        for (std::size_t z = 0; z < m_Zellen.size(); ++z) {
            std::size_t p = m_Schluessel[z] & (neu.size() - 1);
            while (neu[p] != 0)
                p = (p + 1) & (neu.size() - 1);
            neu[p] = z + 1;
        }
        m_Tabelle.swap(neu);
    }
    std::size_t p = schluessel & (m_Tabelle.size() - 1);
    while (m_Tabelle[p] != 0) {
        if (m_Schluessel[m_Tabelle[p] - 1] == schluessel)
            return m_Tabelle[p];
        p = (p + 1) & (m_Tabelle.size() - 1);
    }
    if (!anlegen)
        return 0;
    m_Zellen.emplace_back();
    m_Schluessel.push_back(schluessel);
    m_Tabelle[p] = m_Zellen.size();
    return m_Tabelle[p];
}

void CKnotensuche::Merke(int knoten)
{
    const Knotensatz& k = Knotentabelle[knoten];
    const SZelle z = Zelle(k.x, k.y);
    m_Zellen[Finde(Schluessel(z.i, z.j), true) - 1].push_back(knoten);
}

int CKnotensuche::SucheOderNeuerKnoten(std::int32_t& anzahl, float xf, float yf)
{
    const double x = xf;
    const double y = yf;
    const SZelle z = Zelle(x, y);
    int best = 0;
    // Without a tolerance only identical coordinates match, and these fall into the same cell.
    const int weite = m_Raster ? 1 : 0;
    for (std::int64_t di = -weite; di <= weite; ++di)
        for (std::int64_t dj = -weite; dj <= weite; ++dj) {
            const std::size_t zelle = Finde(Schluessel(z.i + di, z.j + dj), false);
            if (zelle == 0)
                continue;
            for (int k : m_Zellen[zelle - 1]) {
                // Cells are visited by position, not by node number, so the lowest match has to be
                // picked out. Passt also rejects nodes of another cell that happens to share the
                // key.
                if ((best == 0 || k < best) && Passt(x, y, Knotentabelle[k], m_Toleranz))
                    best = k;
            }
        }
    if (best != 0)
        return best;
    const int neu = NeuerKnoten(anzahl, x, y);
    // Entered at once, so that the next corner at this place finds the node.
    if (neu != 0)
        Merke(neu);
    return neu;
}

// ---- generator

namespace {

void Fehler(const std::string& text)
{
    Meldung(text, "Fehler", Knoepfe::Ok, Symbol::Fehler);
}

} // namespace

void SchreibePVI(const std::vector<std::int16_t>& tabelle, int zeilen, int spalten)
{
    if (zeilen <= 0 || spalten <= 0)
        return;
    const auto breite = static_cast<std::size_t>(spalten) + 2;
    Bytes b;
    CBinaerSchreiber s(b);
    s.I16(static_cast<std::int16_t>(zeilen));
    s.I16(static_cast<std::int16_t>(spalten));
    std::string text = FormatiereC("Schichten = %i\n", zeilen) + FormatiereC("MaxPunkteX = %i\n", spalten);
    for (int r = 1; r <= zeilen + 1; ++r)
        for (int c = 1; c <= spalten + 1; ++c) {
            // Row 0 and column 0 of the table are unused. With 3 columns of elements the width is
            // 5, and row 2, column 1 is entry 11.
            const std::int16_t k = tabelle[static_cast<std::size_t>(r) * breite + static_cast<std::size_t>(c)];
            s.I16(k);
            text += FormatiereC("Zeile %i Spalte %i Knoten = %i\n", r, c, k);
        }
    // Nothing reads these files: a failed write stays silent.
    SchreibeDateiAtomar(Dateipfad(Positionsverzeichnis, Datei::Pvi), b);
    SchreibeDateiAtomar(Dateipfad(Positionsverzeichnis, Datei::PviTxt), text);
}

// All checks come before the tables are cleared, so a refused mesh leaves the present one as it
// is. Fewer than one row or column empties the mesh and counts as success.
int ErzeugeRegelnetz()
{
    const int nx = MASTERELEMENT.nx;
    const int ny = MASTERELEMENT.ny;
    const float dx = static_cast<float>(MASTERELEMENT.dx);
    const float dy = static_cast<float>(MASTERELEMENT.dy);

    const bool leer = nx < 1 || ny < 1;
    if (!leer) {
        // The product is formed only after both factors have passed their limits, which keeps it
        // from overflowing.
        if (nx > MaxNetzSpalten || ny > MaxNetzZeilen || (nx + 1) * (ny + 1) > MaxKnoten) {
            Fehler(FormatiereC("Das Netz mit %i x %i Elementen ist zu groß.\n"
                               "Möglich sind höchstens %i Elemente in x-Richtung, %i in "
                               "y-Richtung und %i Knoten.",
                               nx, ny, MaxNetzSpalten, MaxNetzZeilen, MaxKnoten));
            return 0;
        }
        if (!(dx > 0.0f) || !(dy > 0.0f)) {
            Fehler("Elementlänge und Elementhöhe müssen größer als 0 sein.");
            return 0;
        }
        if (!std::isfinite(static_cast<float>(nx) * dx) || !std::isfinite(static_cast<float>(ny) * dy)) {
            Fehler("Die Abmessungen der Scheibe sind zu groß.");
            return 0;
        }
    }

    // A new mesh starts from cleared nodes, springs and side codes.
    for (int i = 1; i <= MaxKnoten; ++i) {
        Knotentabelle[i] = Knotensatz{};
        Federtabelle[i] = Federsatz{};
    }
    AnzElemente = 0;
    AnzKnoten = 0;
    AnzLinien = 0;
    if (leer)
        return 1;

    const auto breite = static_cast<std::size_t>(nx) + 2;
    std::vector<std::int16_t> punkt(static_cast<std::size_t>(ny + 2) * breite, 0);
    auto eintrag = [&](int r, int c) -> std::int16_t& {
        return punkt[static_cast<std::size_t>(r) * breite + static_cast<std::size_t>(c)];
    };
    // Starts empty, matching AnzKnoten = 0, and fills up as corners are added.
    CKnotensuche suche(0);
    for (int r = 1; r <= ny; ++r)
        for (int c = 1; c <= nx; ++c) {
            const float x0 = static_cast<float>(c - 1) * dx;
            const float y0 = static_cast<float>(r - 1) * dy;
            const float x1 = static_cast<float>(c) * dx;
            // The next row computes the same height as r * dy, which can differ in the last digit;
            // the node tolerance merges the two.
            const float y1 = y0 + dy;
            const int p1 = suche.SucheOderNeuerKnoten(AnzKnoten, x0, y0);
            const int p2 = suche.SucheOderNeuerKnoten(AnzKnoten, x1, y0);
            const int p3 = suche.SucheOderNeuerKnoten(AnzKnoten, x1, y1);
            const int p4 = suche.SucheOderNeuerKnoten(AnzKnoten, x0, y1);
            eintrag(r, c) = static_cast<std::int16_t>(p1);
            eintrag(r, c + 1) = static_cast<std::int16_t>(p2);
            eintrag(r + 1, c + 1) = static_cast<std::int16_t>(p3);
            eintrag(r + 1, c) = static_cast<std::int16_t>(p4);
            // Corners run counter-clockwise from the lower left. In a mesh of 2 x 1 elements
            // larger than the tolerance, the first gets nodes 1, 2, 3, 4 and the second 2, 5, 6,
            // 3.
            Elementsatz& e = Elementtabelle[++AnzElemente];
            e = Elementsatz{};
            e.knoten[1] = p1;
            e.knoten[2] = p2;
            e.knoten[3] = p3;
            e.knoten[4] = p4;
            e.emodul = MASTERELEMENT.E;
            e.nue = MASTERELEMENT.nu;
            e.t = MASTERELEMENT.t;
        }
    // On failure the nodes and elements stay in the tables, but sides are not marked and no PVI
    // files are written.
    if (!ErzeugeRandlinien())
        return 0;
    MarkiereRandseiten();
    SchreibePVI(punkt, ny, nx);
    return 1;
}

// ---- deletion

namespace {

// KTEMP: the corners of the remaining elements (x, y, rb[0] of each corner
// node). Kept on disk as a record of the deletion; nothing reads it.
void SchreibeKtemp(const std::vector<char>& weg)
{
    Bytes b;
    CBinaerSchreiber s(b);
    for (int i = 1; i <= AnzElemente; ++i) {
        if (weg[static_cast<std::size_t>(i)])
            continue;
        for (int k = 1; k <= 4; ++k) {
            const Knotensatz& n = Knotentabelle[Elementtabelle[i].knoten[k]];
            s.F64(n.x);
            s.F64(n.y);
            s.I32(n.rb[0]);
        }
    }
    SchreibeDateiAtomar(Dateipfad(Positionsverzeichnis, Datei::Ktemp), b);
}

bool IstKnoten(std::int32_t k, std::int32_t anzahl)
{
    return k >= 1 && k <= anzahl;
}

} // namespace

void LoescheElemente(const std::vector<int>& nummern)
{
    std::vector<char> weg(static_cast<std::size_t>(AnzElemente) + 1, 0);
    bool etwas = false;
    // Numbers out of range are ignored, and a repeated number just sets its mark again.
    for (int e : nummern)
        if (e >= 1 && e <= AnzElemente) {
            weg[static_cast<std::size_t>(e)] = 1;
            etwas = true;
        }
    if (!etwas)
        return;
    // Has to run before the table is closed up, as weg refers to the old element numbers.
    SchreibeKtemp(weg);

    // Close the element table up; whole records move with their element.
    int neu = 0;
    for (int i = 1; i <= AnzElemente; ++i)
        if (!weg[static_cast<std::size_t>(i)])
            Elementtabelle[++neu] = Elementtabelle[i];
    AnzElemente = neu;

    // Number the nodes anew from the corners, in the order of first use.
    const std::int32_t alteAnzahl = AnzKnoten;
    // The renumbering below overwrites the tables while it still needs the old values, so it reads
    // from these copies.
    std::vector<Knotensatz> alteKnoten(Knotentabelle, Knotentabelle + alteAnzahl + 1);
    std::vector<Federsatz> alteFedern(Federtabelle, Federtabelle + alteAnzahl + 1);
    for (int k = 1; k <= alteAnzahl; ++k) {
        Knotentabelle[k].x = 0.0;
        Knotentabelle[k].y = 0.0;
        Knotentabelle[k].rb[1] = 0;
        Knotentabelle[k].rb[2] = 0;
    }
    AnzKnoten = 0;
    std::vector<int> herkunft(static_cast<std::size_t>(MaxKnoten) + 1, 0);
    CKnotensuche suche(0);
    for (int i = 1; i <= AnzElemente; ++i)
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t alt = Elementtabelle[i].knoten[k];
            // An invalid corner becomes 0 and creates no node.
            if (!IstKnoten(alt, alteAnzahl)) {
                Elementtabelle[i].knoten[k] = 0;
                continue;
            }
            const Knotensatz& a = alteKnoten[static_cast<std::size_t>(alt)];
            const std::int32_t vorher = AnzKnoten;
            const int n = suche.SucheOderNeuerKnoten(AnzKnoten, static_cast<float>(a.x),
                                                     static_cast<float>(a.y));
            // A grown count means that n is new. If old nodes merge within the tolerance, the
            // first one met supplies the springs. When the first of the two elements above goes,
            // corners 2, 5, 6, 3 become 1, 2, 3, 4, and herkunft holds 2, 5, 6, 3.
            if (AnzKnoten != vorher)
                herkunft[static_cast<std::size_t>(n)] = alt;
            Elementtabelle[i].knoten[k] = n;
        }
    // A node moves to the record of its new number with its coordinates and
    // its springs only: the record keeps its own number (nknoten, rb[0]), and
    // the fixities come from the supported lines again.
    for (int k = 1; k <= AnzKnoten; ++k)
        Federtabelle[k] = alteFedern[static_cast<std::size_t>(herkunft[static_cast<std::size_t>(k)])];
    // Clears the springs of numbers no longer in use, so that nodes added later do not inherit
    // them.
    for (int k = AnzKnoten + 1; k <= alteAnzahl; ++k)
        Federtabelle[k] = Federsatz{};

    AnzLinien = 0;
    if (!ErzeugeRandlinien())
        return;
    MarkiereRandseiten();
}

void LoescheElement(int e)
{
    if (e < 1 || e > AnzElemente)
        return;
    LoescheElemente({e});
}

} // namespace geo
