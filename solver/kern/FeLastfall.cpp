// The finite-element load case: the area forces and side line forces with
// which every element's stress field is in equilibrium, and the jumps of the
// line forces across the edges of the mesh.
#include "Auswertung.h"

#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "NichtlineareFormeln.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <limits>

namespace {

constexpr double k_NormaleX[5] = {0.0, 0.0, 1.0, 0.0, -1.0};
constexpr double k_NormaleY[5] = {0.0, -1.0, 0.0, 1.0, 0.0};

// Local end points k = 1, 2 of side j (increasing coordinate along the side).
void Seitenende(int j, int k, double a, double b, double& x, double& y)
{
    switch (j) {
    case 1: x = k == 1 ? 0.0 : a; y = 0.0; break;
    case 2: x = a; y = k == 1 ? 0.0 : b; break;
    case 3: x = k == 1 ? 0.0 : a; y = b; break;
    default: x = 0.0; y = k == 1 ? 0.0 : b; break;
    }
}

void Addiere(double* ziel, const double* quelle)
{
    ziel[1] += quelle[1];
    ziel[2] += quelle[2];
}

// Sums the edge resultants into the group of edges whose end nodes are both
// supported in x, or the group with an end node free in x.
void SummiereKanten(const Kantensatz* kanten, const Kantensprungsatz* spruenge, int anzahl,
                    double* gelagert, double* frei)
{
    for (int i = 1; i <= anzahl; ++i) {
        const int r1 = g_Knoten[kanten[i].knoten[1]].rb[1];
        const int r2 = g_Knoten[kanten[i].knoten[2]].rb[1];
        if (r1 == 1 && r2 == 1)
            Addiere(gelagert, spruenge[i].resultierende);
        else if (r1 == 0 || r2 == 0)
            Addiere(frei, spruenge[i].resultierende);
    }
}

void KantenResultierende(const Kantensatz* kanten, Kantensprungsatz* spruenge, int anzahl)
{
    for (int i = 1; i <= anzahl; ++i) {
        const double L = BerechneKantenlaenge(kanten[i].kante[1], kanten[i].element[1]);
        Kantensprungsatz& s = spruenge[i];
        s.resultierende[1] = L / 2.0 * (s.sprung_x[1] + s.sprung_x[2]);
        s.resultierende[2] = L / 2.0 * (s.sprung_y[1] + s.sprung_y[2]);
    }
}

} // namespace

void SetzeKantennormalen()
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        for (int j = 1; j <= 4; ++j) {
            g_Elementresiduen[e].normale_x[j] = static_cast<float>(k_NormaleX[j]);
            g_Elementresiduen[e].normale_y[j] = static_cast<float>(k_NormaleY[j]);
        }
    }
}

double BerechneElementresiduumX(int e)
{
    if (DeformierterZustand()) {
        if (!g_NichtlineareFormeln.Vollstaendig())
            return std::numeric_limits<double>::quiet_NaN();
        return DualesProblem ? g_NichtlineareFormeln.ElementresiduumXDual(e)
                             : g_NichtlineareFormeln.ElementresiduumXNl(e);
    }
    const Elementsatz& el = g_Elemente[e];
    const double a = BerechneKantenlaenge(1, e);
    const double b = BerechneKantenlaenge(2, e);
    const double v = SetzeKnotenwerte(e, 2) - SetzeKnotenwerte(e, 4) + SetzeKnotenwerte(e, 6) -
                     SetzeKnotenwerte(e, 8);
    return el.emodul * el.t * v / (2.0 * a * b * (el.nue - 1.0));
}

double BerechneElementresiduumY(int e)
{
    if (DeformierterZustand()) {
        if (!g_NichtlineareFormeln.Vollstaendig())
            return std::numeric_limits<double>::quiet_NaN();
        return DualesProblem ? g_NichtlineareFormeln.ElementresiduumYDual(e)
                             : g_NichtlineareFormeln.ElementresiduumYNl(e);
    }
    const Elementsatz& el = g_Elemente[e];
    const double a = BerechneKantenlaenge(1, e);
    const double b = BerechneKantenlaenge(2, e);
    const double u = SetzeKnotenwerte(e, 1) - SetzeKnotenwerte(e, 3) + SetzeKnotenwerte(e, 5) -
                     SetzeKnotenwerte(e, 7);
    return el.emodul * el.t * u / (2.0 * a * b * (el.nue - 1.0));
}

namespace {

// Line force (x, y) at local point (x, y) of a side with outward normal
// (nx, ny): the stress times the normal times the thickness; in the deformed
// state the first Piola-Kirchhoff stress (or the dual stress).
void Randkraft(int e, double nx, double ny, double x, double y, double& fx, double& fy)
{
    if (DeformierterZustand()) {
        const auto& nl = g_NichtlineareFormeln;
        if (!nl.Vollstaendig()) {
            fx = fy = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        fx = DualesProblem ? nl.RandkraftXDual(e, nx, ny, x, y) : nl.RandkraftXNl(e, nx, ny, x, y);
        fy = DualesProblem ? nl.RandkraftYDual(e, nx, ny, x, y) : nl.RandkraftYNl(e, nx, ny, x, y);
        return;
    }
    const SSpannung s = BerechneSpannungen(e, x, y);
    fx = (nx * s.Sxx + ny * s.Sxy) * g_Elemente[e].t;
    fy = (nx * s.Sxy + ny * s.Syy) * g_Elemente[e].t;
}

} // namespace

double BerechneRandkraftX(int e, double nx, double ny, double x, double y)
{
    double fx, fy;
    Randkraft(e, nx, ny, x, y, fx, fy);
    return fx;
}

double BerechneRandkraftY(int e, double nx, double ny, double x, double y)
{
    double fx, fy;
    Randkraft(e, nx, ny, x, y, fx, fy);
    return fy;
}

void BerechneFeLastfall()
{
    SetzeKantennormalen();
    const int ne = g_Info.AnzElemente;
    for (int e = 1; e <= ne; ++e) {
        Elementresiduensatz& r = g_Elementresiduen[e];
        r.residuum[1] = BerechneElementresiduumX(e);
        r.residuum[2] = BerechneElementresiduumY(e);
    }
    for (int e = 1; e <= ne; ++e) {
        Elementresiduensatz& r = g_Elementresiduen[e];
        const double a = BerechneKantenlaenge(1, e);
        const double b = BerechneKantenlaenge(2, e);
        for (int j = 1; j <= 4; ++j) {
            for (int k = 1; k <= 2; ++k) {
                double x, y;
                Seitenende(j, k, a, b, x, y);
                Randkraft(e, k_NormaleX[j], k_NormaleY[j], x, y, r.randkraft_x[j][k], r.randkraft_y[j][k]);
            }
        }
    }
    for (int e = 1; e <= ne; ++e) {
        Elementresiduensatz& r = g_Elementresiduen[e];
        for (int j = 1; j <= 4; ++j) {
            const double L = BerechneKantenlaenge(j, e);
            r.resultierende[j][1] = L * (r.randkraft_x[j][1] + r.randkraft_x[j][2]) / 2.0;
            r.resultierende[j][2] = L * (r.randkraft_y[j][1] + r.randkraft_y[j][2]) / 2.0;
        }
    }
    for (int e = 1; e <= ne; ++e) {
        Elementresiduensatz& r = g_Elementresiduen[e];
        const double ab = BerechneKantenlaenge(1, e) * BerechneKantenlaenge(2, e);
        r.resultierende[5][1] = ab * r.residuum[1];
        r.resultierende[5][2] = ab * r.residuum[2];
    }
    for (int e = 1; e <= ne; ++e) {
        Elementresiduensatz& r = g_Elementresiduen[e];
        for (int c = 1; c <= 2; ++c)
            r.resultierende[6][c] = r.resultierende[1][c] + r.resultierende[2][c] + r.resultierende[3][c] +
                                    r.resultierende[4][c] + r.resultierende[5][c];
    }
}

void BerechneKantenspruenge()
{
    BildeKantenlisten();
    const int na = g_Info.AnzAussenkanten;
    const int ni = g_Info.AnzInnenkanten;

    for (int i = 1; i <= na; ++i) {
        const int e = g_Aussenkanten[i].element[1];
        const int s = g_Aussenkanten[i].kante[1];
        Kantensprungsatz& sp = g_Aussenkantensprung[i];
        Kantenlastsatz& l = g_Aussenkantenlast[i];
        for (int k = 1; k <= 2; ++k) {
            sp.sprung_x[k] = g_Elementresiduen[e].randkraft_x[s][k];
            sp.sprung_y[k] = g_Elementresiduen[e].randkraft_y[s][k];
            l.last_x[k] = g_Elementlast[e].kantenlast[s][1];
            l.last_y[k] = g_Elementlast[e].kantenlast[s][2];
        }
    }
    for (int i = 1; i <= ni; ++i) {
        const int e1 = g_Innenkanten[i].element[1], s1 = g_Innenkanten[i].kante[1];
        const int e2 = g_Innenkanten[i].element[2], s2 = g_Innenkanten[i].kante[2];
        Kantensprungsatz& sp = g_Innenkantensprung[i];
        Kantenlastsatz& l = g_Innenkantenlast[i];
        for (int k = 1; k <= 2; ++k) {
            sp.sprung_x[k] = g_Elementresiduen[e1].randkraft_x[s1][k] + g_Elementresiduen[e2].randkraft_x[s2][k];
            sp.sprung_y[k] = g_Elementresiduen[e1].randkraft_y[s1][k] + g_Elementresiduen[e2].randkraft_y[s2][k];
            l.last_x[k] = g_Elementlast[e1].kantenlast[s1][1] + g_Elementlast[e2].kantenlast[s2][1];
            l.last_y[k] = g_Elementlast[e1].kantenlast[s1][2] + g_Elementlast[e2].kantenlast[s2][2];
        }
    }

    // Halves of the sides with a hanging node: at the far end the sum of the
    // small and the large element's line forces, at the hanging node the
    // large element's value at its side midpoint plus the small element's.
    const int nh = g_IrrKantenblock.empty() ? 0 : static_cast<int>(g_IrrKantenblock.size()) - 1;
    for (int m = 1; m <= nh; ++m) {
        IrrKantenblock& block = g_IrrKantenblock[m];
        for (int j = 1; j <= 2; ++j) {
            const Kantensatz& ks = block.kante[j];
            Kantensprungsatz& sp = block.sprung[j];
            const int klein = ks.element[j], sKlein = ks.kante[j];
            const int gross = ks.element[3 - j], sGross = ks.kante[3 - j];
            const Elementresiduensatz& rk = g_Elementresiduen[klein];
            const Elementresiduensatz& rg = g_Elementresiduen[gross];
            for (int k = 1; k <= 2; ++k) {
                if (k == j) {
                    sp.sprung_x[k] = rk.randkraft_x[sKlein][k] + rg.randkraft_x[sGross][k];
                    sp.sprung_y[k] = rk.randkraft_y[sKlein][k] + rg.randkraft_y[sGross][k];
                } else {
                    sp.sprung_x[k] = (rg.randkraft_x[sGross][1] + rg.randkraft_x[sGross][2]) / 2.0 +
                                     rk.randkraft_x[sKlein][k];
                    sp.sprung_y[k] = (rg.randkraft_y[sGross][1] + rg.randkraft_y[sGross][2]) / 2.0 +
                                     rk.randkraft_y[sKlein][k];
                }
                g_IrrKanten[m].sprung[j][1][k] = sp.sprung_x[k];
                g_IrrKanten[m].sprung[j][2][k] = sp.sprung_y[k];
            }
        }
    }

    KantenResultierende(g_Aussenkanten, g_Aussenkantensprung, na);
    KantenResultierende(g_Innenkanten, g_Innenkantensprung, ni);

    double(&v)[10][3] = g_Lastsummen.vektor;
    for (int n = 2; n <= 6; ++n)
        v[n][1] = v[n][2] = 0.0;
    for (int e = 1; e <= g_Info.AnzElemente; ++e)
        Addiere(v[2], g_Elementresiduen[e].resultierende[5]);
    SummiereKanten(g_Aussenkanten, g_Aussenkantensprung, na, v[3], v[4]);
    SummiereKanten(g_Innenkanten, g_Innenkantensprung, ni, v[5], v[6]);
    // The sides with a hanging node are no inner edges of the tables; their
    // halves are, with the resultant of each half over its own length. Only
    // with them does the sum of all element forces and jumps vanish on a
    // refined mesh as on a regular one: the large element's line force is
    // linear along its side, so the two halves together carry its resultant,
    // and each small element's side lies in one half. The records of the
    // halves keep their resultants at 0.
    for (int m = 1; m <= nh; ++m) {
        for (int j = 1; j <= 2; ++j) {
            const Kantensatz& ks = g_IrrKantenblock[m].kante[j];
            const Kantensprungsatz& sp = g_IrrKantenblock[m].sprung[j];
            // a block that no side of the mesh filled carries nothing
            if (ks.element[j] < 1 || ks.element[j] > g_Info.AnzElemente || ks.kante[j] < 1 || ks.kante[j] > 4)
                continue;
            Kantensatz halbe[2] = {ks, ks};
            Kantensprungsatz resultierende[2];
            const double L = BerechneKantenlaenge(ks.kante[j], ks.element[j]);
            resultierende[1].resultierende[1] = L / 2.0 * (sp.sprung_x[1] + sp.sprung_x[2]);
            resultierende[1].resultierende[2] = L / 2.0 * (sp.sprung_y[1] + sp.sprung_y[2]);
            SummiereKanten(halbe, resultierende, 1, v[5], v[6]);
        }
    }
    for (int c = 1; c <= 2; ++c) {
        v[8][c] = v[2][c] + v[4][c] + v[6][c];
        v[7][c] = v[3][c] + v[5][c];
        v[9][c] = v[8][c] + v[7][c];
    }
}
