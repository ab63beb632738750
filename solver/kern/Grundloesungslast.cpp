/*
 * Builds the load that the singular part of an influence function puts on the regular
 * finite-element part, and writes it to the model's files. The edge tables are rebuilt first, then
 * the node loads are cleared, supported directions get the negative fundamental displacement and
 * the outer edges add the negative line forces. The results reach the files only after a check for
 * finite numbers. The functions share the global node, edge and node load tables, so their order
 * matters. Others write cleared or current loads, test whether a goal point is singular, or remove
 * the files.
 */
#include "Grundloesungslast.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Grundloesungen.h"
#include "Modellsaetze.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <cmath>
#include <vector>

namespace {

const char* const k_NichtEndlich =
    "Die Last des dualen Problems aus den Grundlösungen enthält keine gültige Zahl:\n"
    "der Zielpunkt (%.4f, %.4f) liegt auf dem Rand der Scheibe oder an einem gelagerten Knoten.";

// The old lists are emptied first, while their counters still tell how many entries to reset.
// False means the tables have flagged an overflow and the edges must not be used.
bool BildeKantentabellen()
{
    LoescheKantenlisten();
    BildeKnotenElementTabelle();
    BildeKantenlisten();
    return !g_TabellenUeberlauf;
}

// Line forces of the outer edges, and with knotenkraefte the consistent node
// forces added into g_Knotenlast.
std::vector<Randkraftsatz> Randkraefte(const SGrundloesungsziel& z, double x0, double y0, bool knotenkraefte)
{
    const int na = g_Info.AnzAussenkanten;
    std::vector<Randkraftsatz> rk(static_cast<std::size_t>(na) + 1);
    // Without a kernel the records stay zero but keep their number, so a file written from them
    // still has one record per outer edge.
    if (!z.gueltig)
        return rk;
    for (int e = 1; e <= na; ++e) {
        const Kantensatz& k = g_Aussenkanten[e];
        const int A = k.knoten[1];
        const int B = k.knoten[2];
        const int s = k.kante[1];
        const Knotensatz& a = g_Knoten[A];
        const Knotensatz& b = g_Knoten[B];
        const bool waagerecht = s == 1 || s == 3;
        // punkt walks from knoten[1] in the positive axis direction, which requires knoten[1] to
        // be the left or lower end. For a = (2, 0) and b = (5, 0), L is 3 and xi = 0.5 gives x =
        // 3.5.
        const double L = waagerecht ? std::fabs(b.x - a.x) : std::fabs(b.y - a.y);
        auto punkt = [&](double xi, double& x, double& y) {
            x = waagerecht ? a.x + xi * L : a.x;
            y = waagerecht ? a.y : a.y + xi * L;
        };
        for (int c = 1; c <= 2; ++c) {
            // A direction held at both ends takes no edge load and its line forces stay 0. If just
            // one end is held, the edge is still integrated and both nodes receive their share.
            if (a.rb[c] == 1 && b.rb[c] == 1)
                continue;
            auto tau = [&](double xi) {
                double x, y;
                punkt(xi, x, y);
                // The minus sign makes the regular part cancel the line force of the singular part
                // on the boundary.
                return -Linienkraftkern(z, c, x0, y0, x, y, s);
            };
            double* feld = c == 1 ? rk[e].tx : rk[e].ty;
            feld[1] = tau(0.0);
            feld[2] = tau(1.0);
            if (!knotenkraefte)
                continue;
            double FA = 0.0, FB = 0.0;
            for (int q = 1; q <= 8; ++q) {
                const double t = BerechneGaussgewicht8(q, L) * tau(BerechneGausspunkt8(q, 1.0));
                // By the symmetry of the rule, point 9 - q is 1 - xi_q, the linear shape function
                // of node A, while xi_q is that of B. A constant tau = 2 on L = 3 gives FA = FB =
                // 3, together the full 6.
                FA += t * BerechneGausspunkt8(9 - q, 1.0);
                FB += t * BerechneGausspunkt8(q, 1.0);
            }
            // Neighbouring outer edges share a node, so the forces are added. The caller must have
            // cleared the node loads before, or old values would remain in the sum.
            g_Knotenlast[A].knotenlast[c] += FA;
            g_Knotenlast[B].knotenlast[c] += FB;
        }
    }
    return rk;
}

bool Endlich(const std::vector<Randkraftsatz>& rk)
{
    for (const Randkraftsatz& r : rk)
        for (int k = 1; k <= 2; ++k)
            if (!std::isfinite(r.tx[k]) || !std::isfinite(r.ty[k]))
                return false;
    return true;
}

Bytes RandkraefteAlsBytes(const std::vector<Randkraftsatz>& rk)
{
    // Entry 0 is the unused place of the 1-based vector, hence the count is one less than the
    // size.
    return SaetzeAlsBytes(rk.data(), static_cast<int>(rk.size()) - 1);
}

Bytes ReclastAlsBytes()
{
    Bytes b;
    CBinaerSchreiber s(b);
    // Four values per node, forces before displacements; a reader has to keep this order.
    for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
        const Knotenlastsatz& l = g_Knotenlast[n];
        s.F64(l.knotenlast[1]);
        s.F64(l.knotenlast[2]);
        s.F64(l.verformung[1]);
        s.F64(l.verformung[2]);
    }
    return b;
}

bool SchreibeGemeinsam(const std::vector<SDateiinhalt>& dateien)
{
    const int fehler = SchreibeDateienAtomar(dateien);
    // A negative result means success; otherwise it is the index of the file that failed, which is
    // named in the message.
    if (fehler < 0)
        return true;
    const std::string& pfad = dateien[static_cast<std::size_t>(fehler)].pfad;
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is taken as the name.
    const std::string name = pfad.substr(pfad.find_last_of('/') + 1);
    Meldung(FormatiereC("Fehler: Datei: \"%s\" kann nicht gespeichert werden!", name.c_str()));
    return false;
}

SDateiinhalt Knotenlastdatei(const std::string& verzeichnis, std::int16_t lastfall = 1)
{
    return {Dateipfad(verzeichnis, Datei::Knoten2LF, lastfall), SaetzeAlsBytes(g_Knotenlast, g_Info.AnzKnoten)};
}

} // namespace

void LoescheKantenlisten()
{
    // The second condition keeps the loop inside the table should a counter exceed MaxKanten. The
    // counters may be zeroed only after both loops, which run on them.
    for (int i = 1; i <= g_Info.AnzInnenkanten && i <= MaxKanten; ++i)
        g_Innenkanten[i] = Kantensatz{};
    for (int i = 1; i <= g_Info.AnzAussenkanten && i <= MaxKanten; ++i)
        g_Aussenkanten[i] = Kantensatz{};
    g_Info.AnzInnenkanten = 0;
    g_Info.AnzAussenkanten = 0;
}

// Clears forces and prescribed displacements in memory and then writes load case 1; if writing
// fails, the table stays cleared.
bool LoescheKnotenlasten(const std::string& verzeichnis)
{
    for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
        Knotenlastsatz& l = g_Knotenlast[n];
        l.verformung[1] = l.verformung[2] = 0.0;
        l.knotenlast[1] = l.knotenlast[2] = 0.0;
    }
    return SchreibeGemeinsam({Knotenlastdatei(verzeichnis)});
}

bool SchreibeReclast(const std::string& verzeichnis)
{
    return SchreibeGemeinsam({Knotenlastdatei(verzeichnis), {Dateipfad(verzeichnis, Datei::Reclast), ReclastAlsBytes()}});
}

bool SchreibeGrundloesungslast(const std::string& verzeichnis, std::int32_t groesse, double x0, double y0,
                               std::int16_t lastfall)
{
    // An unknown groesse is no error here: the loads and line forces are all zero and the three
    // files are still written.
    const SGrundloesungsziel z = GrundloesungszielAus(groesse);
    if (!BildeKantentabellen())
        return false;
    const int nk = g_Info.AnzKnoten;
    for (int n = 1; n <= nk; ++n) {
        Knotenlastsatz& l = g_Knotenlast[n];
        l.verformung[1] = l.verformung[2] = 0.0;
        l.knotenlast[1] = l.knotenlast[2] = 0.0;
    }
    // Supported degrees of freedom: minus the fundamental displacement.
    if (z.gueltig)
        for (int n = 1; n <= nk; ++n)
            for (int c = 1; c <= 2; ++c)
                if (g_Knoten[n].rb[c] == 1)
                    g_Knotenlast[n].verformung[c] = -Verschiebungskern(z, c, x0, y0, g_Knoten[n].x, g_Knoten[n].y);
    const std::vector<Randkraftsatz> rk = Randkraefte(z, x0, y0, true);

    // The line forces alone would not show a goal point on a supported node whose edges are
    // skipped, so the prescribed displacements and node forces are tested too. On failure the
    // files are left alone, but g_Knotenlast keeps the computed values.
    bool endlich = Endlich(rk);
    for (int n = 1; n <= nk && endlich; ++n)
        for (int c = 1; c <= 2; ++c)
            endlich = endlich && std::isfinite(g_Knotenlast[n].verformung[c]) &&
                      std::isfinite(g_Knotenlast[n].knotenlast[c]);
    if (!endlich) {
        Meldung(FormatiereC(k_NichtEndlich, x0, y0));
        return false;
    }
    return SchreibeGemeinsam({Knotenlastdatei(verzeichnis, lastfall),
                              {Dateipfad(verzeichnis, Datei::Reclast), ReclastAlsBytes()},
                              {Dateipfad(verzeichnis, Datei::Randkraefte), RandkraefteAlsBytes(rk)}});
}

bool SchreibeRandkraefte(const std::string& verzeichnis, std::int32_t groesse, double x0, double y0)
{
    if (!BildeKantentabellen())
        return false;
    // With false the node forces are not formed, so g_Knotenlast stays as it is; the edge tables
    // have been rebuilt, though.
    const std::vector<Randkraftsatz> rk = Randkraefte(GrundloesungszielAus(groesse), x0, y0, false);
    if (!Endlich(rk)) {
        Meldung(FormatiereC(k_NichtEndlich, x0, y0));
        return false;
    }
    return SchreibeGemeinsam({{Dateipfad(verzeichnis, Datei::Randkraefte), RandkraefteAlsBytes(rk)}});
}

bool GrundloesungSingulaer(double x0, double y0)
{
    double xmin = 0.0, xmax = 0.0, ymin = 0.0, ymax = 0.0;
    for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
        const Knotensatz& k = g_Knoten[n];
        if (n == 1 || k.x < xmin)
            xmin = k.x;
        if (n == 1 || k.x > xmax)
            xmax = k.x;
        if (n == 1 || k.y < ymin)
            ymin = k.y;
        if (n == 1 || k.y > ymax)
            ymax = k.y;
    }
    // The tolerance grows with the size of the model, and the 1 keeps it positive for a box
    // without extent. A 4 by 2 plate gives 1e-9 * 7 = 7e-9.
    const double tol = 1e-9 * (1.0 + (xmax - xmin) + (ymax - ymin));
    for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
        const Knotensatz& k = g_Knoten[n];
        if ((k.rb[1] == 1 || k.rb[2] == 1) && std::fabs(k.x - x0) <= tol && std::fabs(k.y - y0) <= tol)
            return true;
    }
    // Changes global state in what looks like a pure query: the edge lists are emptied and built
    // again.
    BildeKantentabellen();
    for (int e = 1; e <= g_Info.AnzAussenkanten; ++e) {
        const Knotensatz& a = g_Knoten[g_Aussenkanten[e].knoten[1]];
        const Knotensatz& b = g_Knoten[g_Aussenkanten[e].knoten[2]];
        // The longer extent decides the direction of the edge. The point must then match the other
        // coordinate and lie between the ends, both within tol: on the edge (0, 0) to (4, 0), (2,
        // 0) is singular and (5, 0) is not.
        const bool aufX = std::fabs(a.y - b.y) <= std::fabs(a.x - b.x);
        if (aufX && std::fabs(y0 - a.y) <= tol && x0 >= std::min(a.x, b.x) - tol && x0 <= std::max(a.x, b.x) + tol)
            return true;
        if (!aufX && std::fabs(x0 - a.x) <= tol && y0 >= std::min(a.y, b.y) - tol && y0 <= std::max(a.y, b.y) + tol)
            return true;
    }
    return false;
}

// The node load file written along with these two is kept.
void EntferneDualeRanddateien(const std::string& verzeichnis)
{
    EntferneDatei(Dateipfad(verzeichnis, Datei::Randkraefte));
    EntferneDatei(Dateipfad(verzeichnis, Datei::Reclast));
}
