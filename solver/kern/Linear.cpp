#include "Linear.h"

#include "Dateinamen.h"
#include "Elementmatrizen.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Plattform.h"
#include "Profilloeser.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <algorithm>
#include <vector>

SRecovery g_Recovery;

namespace {

// Pattern of the stiffness matrix: every degree of freedom couples with both
// degrees of freedom of every node it shares an element with, and with itself.
CDuenneMatrix Steifigkeitsmuster(int nk, int ne)
{
    std::vector<std::vector<int>> nachbarn(static_cast<std::size_t>(nk) + 1);
    for (int e = 1; e <= ne; ++e) {
        const Elementsatz& el = g_Elemente[e];
        for (int a = 1; a <= 4; ++a)
            for (int b = 1; b <= 4; ++b)
                nachbarn[static_cast<std::size_t>(el.knoten[a])].push_back(el.knoten[b]);
    }
    std::vector<std::vector<int>> spalten(2 * static_cast<std::size_t>(nk) + 1);
    for (int i = 1; i <= nk; ++i) {
        auto& n = nachbarn[static_cast<std::size_t>(i)];
        n.push_back(i);
        std::sort(n.begin(), n.end());
        n.erase(std::unique(n.begin(), n.end()), n.end());
        std::vector<int> zeile;
        zeile.reserve(2 * n.size());
        for (int j : n) {
            zeile.push_back(2 * j - 1);
            zeile.push_back(2 * j);
        }
        spalten[2 * static_cast<std::size_t>(i) - 1] = zeile;
        spalten[2 * static_cast<std::size_t>(i)] = std::move(zeile);
    }
    return CDuenneMatrix::AusMuster(spalten);
}

void Montiere(CDuenneMatrix& K, int ne)
{
    for (int e = 1; e <= ne; ++e) {
        const Elementsatz& el = g_Elemente[e];
        int fhg[9];
        for (int k = 1; k <= 4; ++k) {
            fhg[2 * k - 1] = 2 * el.knoten[k] - 1;
            fhg[2 * k] = 2 * el.knoten[k];
        }
        for (int i = 1; i <= 8; ++i)
            for (int j = 1; j <= 8; ++j)
                K.Wert(K.Platz(fhg[i], fhg[j])) += el.esm[i][j];
    }
}

} // namespace

void RecoveryZuruecksetzen()
{
    MitRecovery = 0;
    g_Recovery = SRecovery{};
}

void BearbeiteRecovery()
{
    const std::string pfad = Dateipfad(g_Positionsverzeichnis, Datei::Recovery);
    if (AktuelleStufe == 0) {
        Bytes b;
        if (LeseDatei(pfad, b) && b.size() >= 24) {
            CBinaerLeser l(b);
            g_Recovery.x = l.F64();
            g_Recovery.y = l.F64();
            g_Recovery.Groesse = l.I32();
            g_Recovery.Status = l.I32();
            MitRecovery = 1;
        }
    }
    // The dual loads of the fundamental solution (level 0) or of the recovered
    // load case (later levels) come with the goal-oriented estimator.
    if (MitRecovery && (AktuelleStufe == 0 || AktuelleStufe == 1)) {
        Bytes b;
        CBinaerSchreiber s(b);
        s.F64(g_Recovery.x);
        s.F64(g_Recovery.y);
        s.I32(g_Recovery.Groesse);
        s.I32(AktuelleStufe);
        SchreibeDateiAtomar(pfad, b);  // a file that cannot be written is skipped
    }
}

std::int16_t BerechneLinear(CFortschritt* fortschritt, int variante)
{
    BearbeiteRecovery();

    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;
    const int nd = 2 * nk;

    for (int e = 1; e <= ne; ++e) {
        for (auto& zeile : g_Elemente[e].esm)
            std::fill(std::begin(zeile), std::end(zeile), 0.0);
        BerechneElementsteifigkeit(e, variante);
    }

    CDuenneMatrix K = Steifigkeitsmuster(nk, ne);
    Montiere(K, ne);

    // Load vector: node loads plus the equivalent nodal forces of the elements.
    std::vector<double> F(static_cast<std::size_t>(nd) + 1, 0.0);
    std::vector<int> rb(static_cast<std::size_t>(nd) + 1, 0);
    for (int i = 1; i <= nk; ++i) {
        for (int c = 1; c <= 2; ++c) {
            rb[2 * i - 2 + c] = g_Knoten[i].rb[c];
            F[2 * i - 2 + c] = g_Knotenlast[i].knotenlast[c];
        }
    }
    std::vector<double> elementlast(static_cast<std::size_t>(nd) + 1, 0.0);
    for (int e = 1; e <= ne; ++e) {
        BerechneElementlasten(e, BerechneKantenlaenge(1, e), BerechneKantenlaenge(2, e));
        for (int k = 1; k <= 4; ++k) {
            const int knoten = g_Elemente[e].knoten[k];
            elementlast[2 * knoten - 1] += g_Elementlast[e].knotenkraft[2 * k - 1];
            elementlast[2 * knoten] += g_Elementlast[e].knotenkraft[2 * k];
        }
    }
    for (int d = 1; d <= nd; ++d)
        F[d] += elementlast[d];

    const bool mitZwang = g_IrrKno.GibAnzKnoten() > 0;
    if (mitZwang) {
        std::vector<std::int32_t> identitaet(static_cast<std::size_t>(nd) + 1);
        for (int d = 0; d <= nd; ++d)
            identitaet[d] = d;
        g_IrrKno.BildeZwangsabbildung(identitaet.data(), nd + 1);
        Zwangstransformation T(nd, g_IrrKno, g_Elemente);
        if (!T.Gueltig())
            return 0;
        T.TransformiereSystem(K, F.data());
    }

    // Free degrees of freedom and their positions in the reduced system.
    std::vector<std::int32_t> frei{0};
    std::vector<int> pos(static_cast<std::size_t>(nd) + 1, 0);
    for (int d = 1; d <= nd; ++d) {
        if (rb[d] == 0) {
            frei.push_back(d);
            pos[d] = static_cast<int>(frei.size()) - 1;
        }
    }
    const int nf = static_cast<int>(frei.size()) - 1;

    std::vector<double> feder(static_cast<std::size_t>(nd) + 1, 0.0);
    for (int i = 1; i <= nk; ++i) {
        for (int c = 1; c <= 2; ++c) {
            const int d = 2 * i - 2 + c;
            feder[d] = g_Federn[i].wert[c];
            if (feder[d] != 0.0 && rb[d] == 1) {
                Meldung("Federauflager dürfen nicht gelagert werden!");
                return 0;
            }
        }
    }
    std::vector<double> w(static_cast<std::size_t>(nd) + 1, 0.0);
    for (int i = 1; i <= nk; ++i) {
        for (int c = 1; c <= 2; ++c) {
            const int d = 2 * i - 2 + c;
            w[d] = g_Knotenlast[i].verformung[c];
            if (w[d] != 0.0 && rb[d] == 0) {
                Meldung("Knoten mit eingeprägten Lagerverschiebungen müssen gelagert werden!");
                return 0;
            }
        }
    }

    // Reduced system with the springs on its diagonal.
    CDuenneMatrix Kr(nf);
    std::vector<double> Fr(static_cast<std::size_t>(nf) + 1, 0.0);
    for (int p = 1; p <= nf; ++p) {
        const int d = frei[p];
        for (int q = K.Anfang(d); q < K.Ende(d); ++q) {
            const int j = pos[K.Spalte(q)];
            if (j > 0)
                Kr.Eintrag(j, j == p ? K.Wert(q) + feder[d] : K.Wert(q));
        }
        Kr.NeueZeile();
        Fr[p] = F[d];
    }
    // Prescribed displacements: minus their coupling columns on the right.
    for (int d = 1; d <= nd; ++d) {
        if (w[d] == 0.0)
            continue;
        for (int q = K.Anfang(d); q < K.Ende(d); ++q) {
            const int p = pos[K.Spalte(q)];
            if (p > 0)
                Fr[p] -= w[d] * K.Wert(q);
        }
    }

    std::vector<double> ur(static_cast<std::size_t>(nf) + 1, 0.0);
    if (mitZwang) {
        g_IrrKno.BildeZwangsabbildung(frei.data(), nf + 1);
        if (g_IrrKno.LoeseMitZwang(nf + 1, Kr, Fr.data(), ur.data(), fortschritt) == 0)
            return 0;
        g_IrrKno.ErgaenzeZwangsfreiheitsgrade(ur.data(), g_Elemente);
    } else if (LoeseGleichungssystem(nf + 1, Kr, Fr.data(), ur.data(), fortschritt) == 0) {
        return 0;
    }

    // Displacements of all degrees of freedom.
    std::vector<double> U(static_cast<std::size_t>(nd) + 1, 0.0);
    for (int d = 1; d <= nd; ++d)
        U[d] = pos[d] > 0 ? ur[pos[d]] : w[d];
    for (int i = 1; i <= nk; ++i) {
        g_Knotenergebnis[i].verformung[1] = U[2 * i - 1];
        g_Knotenergebnis[i].verformung[2] = U[2 * i];
    }

    // Reactions K U - F at the supported degrees of freedom, plus the spring forces.
    for (int i = 1; i <= nk; ++i) {
        for (int c = 1; c <= 2; ++c) {
            const int d = 2 * i - 2 + c;
            double r = 0.0;
            if (rb[d] == 1) {
                for (int q = K.Anfang(d); q < K.Ende(d); ++q)
                    r += K.Wert(q) * U[K.Spalte(q)];
                r -= F[d];
            }
            // A node without a spring has the force +0.0, not -0.0 (which the
            // report would print as "-0.00").
            double federkraft = 0.0;
            if (pos[d] > 0 && feder[d] != 0.0)
                federkraft = -feder[d] * ur[pos[d]] + 0.0;
            g_Federn[i].wert[3 + c] = static_cast<float>(federkraft);
            g_Knotenlast[i].lagerkraft[c] = r + federkraft;
        }
    }

    // Load sums: applied loads (vector 0) and reactions (vector 1).
    double* last = g_Lastsummen.vektor[0];
    double* reaktion = g_Lastsummen.vektor[1];
    for (int c = 1; c <= 2; ++c) {
        last[c] = 0.0;
        reaktion[c] = 0.0;
    }
    for (int e = 1; e <= ne; ++e) {
        const double a = BerechneKantenlaenge(1, e);
        const double b = BerechneKantenlaenge(2, e);
        for (int c = 1; c <= 2; ++c) {
            double summe = a * b * g_Elementlast[e].flaechenlast[c];
            for (int k = 1; k <= 4; ++k)
                summe += BerechneKantenlaenge(k, e) * g_Elementlast[e].kantenlast[k][c];
            last[c] += summe;
        }
    }
    for (int i = 1; i <= nk; ++i) {
        for (int c = 1; c <= 2; ++c) {
            last[c] += g_Knotenlast[i].knotenlast[c];
            reaktion[c] += g_Knotenlast[i].lagerkraft[c];
        }
    }
    return 1;
}
