// Stresses at the thirteen points of every element and averaged at the nodes.
#include "Auswertung.h"

#include "Tabellen.h"
#include "Topologie.h"

#include <cmath>

namespace {

// Principal values: S1 the normal stress in the direction BerechnePhi gives,
// S2 the other one.
void Hauptspannungen(double Sxx, double Syy, double Sxy, double& S1, double& S2)
{
    const double m = (Sxx + Syy) / 2.0;
    const double d = (Sxx - Syy) / 2.0;
    const double R = std::sqrt(d * d + Sxy * Sxy);
    bool groesste;
    if (std::fabs(Sxy) <= 1e-8)
        groesste = d >= 0.0;  // direction 0: the value nearest Sxx
    else if (std::fabs(Sxx - Syy) <= 1e-8)
        groesste = true;      // direction +-45 with the sign of Sxy
    else
        groesste = d > 0.0;   // phi within (-45, 45) points to the larger value when Sxx > Syy
    S1 = groesste ? m + R : m - R;
    S2 = groesste ? m - R : m + R;
}

void SetzePunkt(double (&ziel)[AnzSpannungswerte][5], int k, int e, double x, double y)
{
    const SSpannung sp = BerechneSpannungen(e, x, y);
    const double sxx = sp.Sxx, syy = sp.Syy, sxy = sp.Sxy;
    ziel[WSxx][k] = sxx;
    ziel[WSyy][k] = syy;
    ziel[WSxy][k] = sxy;
    ziel[WS1][k] = BerechneS1(sxx, syy, sxy);
    ziel[WS2][k] = BerechneS2(sxx, syy, sxy);
    ziel[WPhi][k] = BerechnePhi(sxx, syy, sxy);
}

} // namespace

double BerechneS1(double Sxx, double Syy, double Sxy)
{
    double s1, s2;
    Hauptspannungen(Sxx, Syy, Sxy, s1, s2);
    return s1;
}

double BerechneS2(double Sxx, double Syy, double Sxy)
{
    double s1, s2;
    Hauptspannungen(Sxx, Syy, Sxy, s1, s2);
    return s2;
}

double BerechnePhi(double Sxx, double Syy, double Sxy)
{
    double phi;
    if (std::fabs(Sxy) <= 1e-8)
        return 0.0;
    if (std::fabs(Sxx - Syy) <= 1e-8)
        phi = (Sxy > 0.0 ? 0.5 : -0.5) * std::atan(1e20) * 180.0 / 3.141592653589793;
    else
        phi = 0.5 * std::atan(2.0 * Sxy / (Sxx - Syy)) * 180.0 / 3.141592653589793;
    return std::fabs(phi) <= 0.01 ? 0.0 : phi;
}

void BerechneSchnittgroessen()
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        const double a = BerechneKantenlaenge(1, e);
        const double b = BerechneKantenlaenge(2, e);
        Elementspannungssatz& es = g_Elementspannung[e];

        double mitte[AnzSpannungswerte][5] = {};
        SetzePunkt(mitte, 1, e, a / 2.0, b / 2.0);
        for (int w = 0; w < AnzSpannungswerte; ++w)
            es.mitte[w] = mitte[w][1];

        const double ecke[5][2] = {{0, 0}, {0, 0}, {a, 0}, {a, b}, {0, b}};
        const double viertel[5][2] = {{0, 0}, {a / 4, b / 4}, {3 * a / 4, b / 4}, {3 * a / 4, 3 * b / 4}, {a / 4, 3 * b / 4}};
        const double seite[5][2] = {{0, 0}, {a / 2, 0}, {a, b / 2}, {a / 2, b}, {0, b / 2}};
        for (int k = 1; k <= 4; ++k) {
            SetzePunkt(es.ecke, k, e, ecke[k][0], ecke[k][1]);
            SetzePunkt(es.viertel, k, e, viertel[k][0], viertel[k][1]);
            SetzePunkt(g_Kantenmittenspannung[e].wert, k, e, seite[k][0], seite[k][1]);
        }
    }
}

void MittleKnotenspannungen()
{
    BildeKnotenElementTabelle();
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        double sxx = 0.0, syy = 0.0, sxy = 0.0;
        int anzahl = 0;
        for (int j = 1; j <= 4; ++j) {
            const int e = g_Info.NElem[i][j];
            if (e == 0)
                continue;
            const int k = g_Info.ElemKnoNr[i][j];
            // A corner of the element, or for a hanging node the midpoint of
            // the large element's side on which it lies.
            const auto& werte = k > 0 ? g_Elementspannung[e].ecke : g_Kantenmittenspannung[e].wert;
            const int stelle = k > 0 ? k : -k;
            sxx += werte[WSxx][stelle];
            syy += werte[WSyy][stelle];
            sxy += werte[WSxy][stelle];
            ++anzahl;
        }
        // A node that no element lists has no stresses.
        if (anzahl > 0) {
            sxx /= anzahl;
            syy /= anzahl;
            sxy /= anzahl;
        }
        Knotenergebnissatz& r = g_Knotenergebnis[i];
        r.Sxx = sxx;
        r.Syy = syy;
        r.Sxy = sxy;
        r.S1 = BerechneS1(sxx, syy, sxy);
        r.S2 = BerechneS2(sxx, syy, sxy);
        r.phi = BerechnePhi(sxx, syy, sxy);
    }
}
