/*
 * Runs the linear analysis of one level on the global tables and handles RECOVERY before it.
 * BerechneLinear first calls BearbeiteRecovery, then builds the element matrices, the full system,
 * the reduced system and the solution. Every step that can fail comes before the first
 * displacement is stored, so a failed solve leaves the displacements in g_Knotenergebnis as they
 * were. g_Recovery and MitRecovery carry the goal point from level 0 to the later levels.
 */
#include "Linear.h"

#include "Dateinamen.h"
#include "Elementmatrizen.h"
#include "Gleichungssystem.h"
#include "Grundloesungslast.h"
#include "Laufzustand.h"
#include "Tabellen.h"
#include "Topologie.h"

#include <algorithm>
#include <vector>

SRecovery g_Recovery;

void RecoveryZuruecksetzen()
{
    MitRecovery = 0;
    g_Recovery = SRecovery{};
}

bool BearbeiteRecovery()
{
    const std::string pfad = Dateipfad(g_Positionsverzeichnis, Datei::Recovery);
    // The file is read on level 0 only; later levels work with the values kept in g_Recovery.
    if (AktuelleStufe == 0) {
        Bytes b;
        // The record takes 24 bytes: two doubles of 8 and two 32-bit integers of 4. A missing or
        // shorter file leaves MitRecovery unchanged.
        if (LeseDatei(pfad, b) && b.size() >= 24) {
            CBinaerLeser l(b);
            g_Recovery.x = l.F64();
            g_Recovery.y = l.F64();
            g_Recovery.Groesse = l.I32();
            g_Recovery.Status = l.I32();
            MitRecovery = 1;
        }
    }
    if (MitRecovery) {
        const bool gut = AktuelleStufe == 0
                             ? SchreibeRandkraefte(g_Positionsverzeichnis, g_Recovery.Groesse, g_Recovery.x,
                                                   g_Recovery.y)
                             : SchreibeGrundloesungslast(g_Positionsverzeichnis, g_Recovery.Groesse, g_Recovery.x,
                                                         g_Recovery.y);
        if (!gut)
            return false;
    }
    if (MitRecovery && (AktuelleStufe == 0 || AktuelleStufe == 1)) {
        Bytes b;
        CBinaerSchreiber s(b);
        s.F64(g_Recovery.x);
        s.F64(g_Recovery.y);
        s.I32(g_Recovery.Groesse);
        // The last field receives the level number instead of the status that was read, so the
        // file holds 0 after level 0 and 1 after level 1; g_Recovery.Status keeps the old value.
        s.I32(AktuelleStufe);
        SchreibeDateiAtomar(pfad, b);  // a file that cannot be written is skipped
    }
    return true;
}

std::int16_t BerechneLinear(CFortschritt* fortschritt, int variante)
{
    if (!BearbeiteRecovery())
        return 0;

    const int nd = 2 * g_Info.AnzKnoten;
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        for (auto& zeile : g_Elemente[e].esm)
            std::fill(std::begin(zeile), std::end(zeile), 0.0);
        BerechneElementsteifigkeit(e, variante);
    }
    CDuenneMatrix K = BildeSteifigkeitsmuster();
    MontiereElementmatrizen(K);

    // Entry 0 stays unused so that node k has its entries at 2k-1 and 2k. With 3 nodes the vector
    // has 7 entries, and node 3 uses 5 and 6.
    std::vector<double> F(static_cast<std::size_t>(nd) + 1, 0.0);
    BildeLastvektor(F.data());
    if (!WendeZwangsbedingungenAn(K, F.data()))
        return 0;

    const SFreiheitsgrade fhg = BildeFreiheitsgrade();
    std::vector<double> feder, w;
    if (!LeseFedern(fhg, feder) || !LeseVorgaben(fhg, 1.0, w))
        return 0;

    // The reduced system gets its own matrix and vector, because SchreibeReaktionen takes K and F
    // in full size after the solve.
    CDuenneMatrix Kr;
    std::vector<double> Fr, ur;
    BildeReduziertesSystem(K, F.data(), fhg, feder, w, Kr, Fr);
    if (LoeseReduziertesSystem(Kr, Fr, fhg, w, ur, fortschritt) == 0)
        return 0;

    // Displacements of all degrees of freedom: the solution, and the
    // prescribed values at the supported ones.
    const std::vector<double> U = VollerVektor(ur, fhg, w);
    for (int i = 1; i <= g_Info.AnzKnoten; ++i) {
        g_Knotenergebnis[i].verformung[1] = U[2 * i - 1];
        g_Knotenergebnis[i].verformung[2] = U[2 * i];
    }
    SchreibeReaktionen(K, F.data(), U, fhg, feder, U);
    BildeLastsummen();
    return 1;
}
