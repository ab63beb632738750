/*
 * Collects a position in memory as record tables and writes them as files in one go. Entry 0 of
 * the node, element and spring tables is an unused placeholder, so an index is also the record's
 * number and the counts are size minus one. Nodes and elements are added first; supports, springs
 * and loads then refer to them by number. Load cases come into being on first mention and are kept
 * as long as the node and element tables.
 */
#include "Positionsbau.h"

#include "Dateinamen.h"

#include <cmath>
#include <stdexcept>
#include <sys/stat.h>

// Calls mkdir for each prefix that ends in "/" and for the whole path: "/d/x/" gives "/", "/d/",
// "/d/x/". The result is ignored because folders that exist already make mkdir fail too.
void ErzeugeVerzeichnis(const std::string& pfad)
{
    std::string teil;
    for (std::size_t i = 0; i < pfad.size(); ++i) {
        teil.push_back(pfad[i]);
        if (pfad[i] == '/' || i + 1 == pfad.size())
            mkdir(teil.c_str(), 0755);
    }
}

CPositionsbau CPositionsbau::Rechtecknetz(int nx, int ny, double breite, double hoehe,
                                          double emodul, double nue, double dicke)
{
    // nx and ny must be at least 1, being divisors. Each line is computed from its index instead
    // of by adding steps, so rounding errors do not pile up across the mesh.
    std::vector<double> xs, ys;
    for (int i = 0; i <= nx; ++i)
        xs.push_back(breite * i / nx);
    for (int j = 0; j <= ny; ++j)
        ys.push_back(hoehe * j / ny);
    return Gitternetz(xs, ys, emodul, nue, dicke);
}

CPositionsbau CPositionsbau::Gitternetz(const std::vector<double>& xs, const std::vector<double>& ys,
                                        double emodul, double nue, double dicke)
{
    CPositionsbau p;
    const int nx = static_cast<int>(xs.size()) - 1;
    const int ny = static_cast<int>(ys.size()) - 1;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i)
            p.NeuerKnoten(xs[i], ys[j]);
    // Node number of grid point (i, j), valid because p starts empty and the loop above adds nodes
    // row by row. With nx = 2, element i = 1, j = 0 gets the corners 2, 3, 6, 5: counter-clockwise
    // from the lower left for ascending grid lines.
    auto nr = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            int e = p.NeuesElement(nr(i, j), nr(i + 1, j), nr(i + 1, j + 1), nr(i, j + 1), emodul,
                                   nue, dicke);
            // The sides count 1 bottom, 2 right, 3 top, 4 left; a flag is set where that side lies
            // on the mesh's outer edge. The reference holds only until the next NeuesElement,
            // which may move the table.
            Elementsatz& el = p.elemente[e];
            el.lage[1] = j == 0;
            el.lage[2] = i == nx - 1;
            el.lage[3] = j == ny - 1;
            el.lage[4] = i == 0;
        }
    }
    return p;
}

int CPositionsbau::NeuerKnoten(double x, double y)
{
    Knotensatz k;
    k.nknoten = static_cast<int>(knoten.size());
    k.x = x;
    k.y = y;
    knoten.push_back(k);
    // Springs run parallel to the nodes, and load cases already begun must grow too, so that the
    // new number is valid in all of them.
    federn.emplace_back();
    for (auto& [nr, lf] : lastfaelle)
        lf.knoten.resize(knoten.size());
    return static_cast<int>(knoten.size()) - 1;
}

int CPositionsbau::NeuesElement(int n1, int n2, int n3, int n4, double emodul, double nue,
                                double dicke)
{
    Elementsatz e;
    e.knoten[1] = n1;
    e.knoten[2] = n2;
    e.knoten[3] = n3;
    e.knoten[4] = n4;
    e.emodul = emodul;
    e.nue = nue;
    e.t = dicke;
    elemente.push_back(e);
    for (auto& [nr, lf] : lastfaelle)
        lf.elemente.resize(elemente.size());
    return static_cast<int>(elemente.size()) - 1;
}

// Searches from number 1, so the placeholder at the origin never matches; among coinciding nodes
// the lowest number wins.
int CPositionsbau::KnotenBei(double x, double y) const
{
    for (int i = 1; i < static_cast<int>(knoten.size()); ++i)
        if (std::fabs(knoten[i].x - x) < 1e-9 && std::fabs(knoten[i].y - y) < 1e-9)
            return i;
    return 0;
}

// Creates the load case when it is new, and Schreibe then writes files for it even if no load is
// set. The resizing makes every current node and element number valid for the setters below.
SLastfallbau& CPositionsbau::Lastfall(int lf)
{
    SLastfallbau& l = lastfaelle[lf];
    l.knoten.resize(knoten.size());
    l.elemente.resize(elemente.size());
    return l;
}

void CPositionsbau::Lager(int k, bool inX, bool inY)
{
    knoten.at(k).rb[1] = inX ? 1 : 0;
    knoten.at(k).rb[2] = inY ? 1 : 0;
}

void CPositionsbau::Feder(int k, float cx, float cy)
{
    federn.at(k).wert[1] = cx;
    federn.at(k).wert[2] = cy;
}

// Replaces an earlier load on this node rather than adding to it, as the other setters do with
// their values. An unknown node number throws std::out_of_range.
void CPositionsbau::Knotenlast(int lf, int k, double px, double py)
{
    auto& r = Lastfall(lf).knoten.at(k);
    r.knotenlast[1] = px;
    r.knotenlast[2] = py;
}

void CPositionsbau::Verschiebung(int lf, int k, double u, double v)
{
    auto& r = Lastfall(lf).knoten.at(k);
    r.verformung[1] = u;
    r.verformung[2] = v;
}

void CPositionsbau::Flaechenlast(int lf, int e, double px, double py)
{
    auto& r = Lastfall(lf).elemente.at(e);
    r.flaechenlast[1] = px;
    r.flaechenlast[2] = py;
}

void CPositionsbau::Kantenlast(int lf, int e, int seite, double tx, double ty)
{
    auto& r = Lastfall(lf).elemente.at(e);
    r.kantenlast[seite][1] = tx;
    r.kantenlast[seite][2] = ty;
}

namespace {

template <typename Satz>
void SchreibeTabelle(const std::string& pfad, const std::vector<Satz>& tabelle)
{
    // The count passed leaves out the placeholder at index 0, so a table without real records
    // passes 0.
    if (!SchreibeDateiAtomar(pfad, SaetzeAlsBytes(tabelle.data(), static_cast<int>(tabelle.size()) - 1)))
        throw std::runtime_error("kann nicht schreiben: " + pfad);
}

} // namespace

// Stops with an exception at the first file that fails; those written before it stay. A file
// switched off is skipped, not deleted.
void CPositionsbau::Schreibe(const std::string& verzeichnis) const
{
    ErzeugeVerzeichnis(verzeichnis);
    if (schreibeParameter) {
        Parametersatz p{AnzKnoten(), AnzElemente()};
        // The empty first record takes the placeholder's place, which lets the single parameter
        // record go through the same table writer.
        std::vector<Parametersatz> t{Parametersatz{}, p};
        SchreibeTabelle(Dateipfad(verzeichnis, Datei::Parameter), t);
    }
    if (schreibeKnoten)
        SchreibeTabelle(Dateipfad(verzeichnis, Datei::Knoten1), knoten);
    if (schreibeElemente)
        SchreibeTabelle(Dateipfad(verzeichnis, Datei::Elemente1), elemente);
    if (schreibeFedern)
        SchreibeTabelle(Dateipfad(verzeichnis, Datei::Feder1), federn);
    for (const auto& [nr, lf] : lastfaelle) {
        // Works on copies because the method is const. The tables are public and may have been
        // changed directly, so they are brought to the current length here.
        auto kn = lf.knoten;
        kn.resize(knoten.size());
        auto el = lf.elemente;
        el.resize(elemente.size());
        if (lf.schreibeKnotenlast)
            SchreibeTabelle(Dateipfad(verzeichnis, Datei::Knoten2LF, nr), kn);
        if (lf.schreibeElementlast)
            SchreibeTabelle(Dateipfad(verzeichnis, Datei::Elemente2LF, nr), el);
    }
    if (schreibeIrrKno && !irrKnoten.empty()) {
        Bytes b;
        CBinaerSchreiber s(b);
        // Written column by column, not record by record: two hanging nodes give 2, node, node,
        // element, element, side, side.
        s.I32(static_cast<int>(irrKnoten.size()));
        for (const auto& h : irrKnoten)
            s.I32(h.knoten);
        for (const auto& h : irrKnoten)
            s.I32(h.element);
        for (const auto& h : irrKnoten)
            s.U16(static_cast<std::uint16_t>(h.seite));
        if (!SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::IrrKno), b))
            throw std::runtime_error("kann IrrKno.bin nicht schreiben");
    }
}
