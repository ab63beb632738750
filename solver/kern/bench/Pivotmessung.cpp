// Measures how close the systems of typical and of singular models come to a
// zero pivot: for each model the smallest ratio of a pivot to its row's
// original diagonal in the factorisation and whether the solver accepted the
// system; for the cantilevers the tip deflection against beam theory with
// shear. PivotSchwelle must lie between the two groups.
// Run: build/bin/dravolinek_pivotmessung
#include "Aufzeichnung.h"
#include "Elementmatrizen.h"
#include "Linear.h"
#include "Netze.h"
#include "Profilloeser.h"
#include "Tabellen.h"
#include "Tabellenlader.h"

#include <cstdio>
#include <functional>

namespace {

enum class Soll { Abweisen, Rechnen, Grenzfall };

struct SFall {
    const char* name;
    Soll soll;  // singular: refuse; sound: compute; beyond the limit: either
    int variante;
    std::function<CPositionsbau()> modell;
    std::function<void()> nachher = [] {};  // prints what the solution shows
};

void ZweierplatteZeigen()
{
    std::printf("    u rechts = %.4f / %.4f (richtig 0.2)\n", g_Knotenergebnis[3].verformung[1],
                g_Knotenergebnis[6].verformung[1]);
}

std::function<void()> SpitzeZeigen(int s, int nx, int ny)
{
    return [=] {
        const int spitze = (ny / 2) * (nx + 1) + nx + 1;
        const double v = -g_Knotenergebnis[spitze].verformung[2];
        std::printf("    Spitze %.6f m, Balkentheorie mit Schub %.6f m, Verhaeltnis %.4f\n", v,
                    SKragarm::Balkentheorie(s), v / SKragarm::Balkentheorie(s));
    };
}

} // namespace

int main()
{
    CPlattformFuerTest plattform;
    const SFall faelle[] = {
        {"ungelagert 4 x 2", Soll::Abweisen, KonformesElement, [] { return UngelagerteScheibe(4, 2); }},
        {"ungelagert 54 x 53", Soll::Abweisen, KonformesElement, [] { return UngelagerteScheibe(54, 53); }},
        {"ungelagert 54 x 53 nichtk.", Soll::Abweisen, NichtkonformesElement, [] { return UngelagerteScheibe(54, 53); }},
        {"drehbare Stuetze 1 x 1000", Soll::Abweisen, KonformesElement, DrehbareStuetze},
        {"Nichtkonform 2 x 1", Soll::Abweisen, NichtkonformesElement, Zweierplatte, ZweierplatteZeigen},
        {"Konform 2 x 1", Soll::Rechnen, KonformesElement, Zweierplatte, ZweierplatteZeigen},
        {"Kragarm 40:1, 40 x 4", Soll::Rechnen, KonformesElement, [] { return SKragarm::Modell(40, 40, 4); },
         SpitzeZeigen(40, 40, 4)},
        {"Kragarm 40:1, 40 x 4 nichtk.", Soll::Rechnen, NichtkonformesElement,
         [] { return SKragarm::Modell(40, 40, 4); }, SpitzeZeigen(40, 40, 4)},
        {"Kragarm 40:1, 40 x 8 nichtk.", Soll::Rechnen, NichtkonformesElement,
         [] { return SKragarm::Modell(40, 40, 8); }, SpitzeZeigen(40, 40, 8)},
        {"Kragarm 40:1, 320 x 8", Soll::Rechnen, KonformesElement, [] { return SKragarm::Modell(40, 320, 8); },
         SpitzeZeigen(40, 320, 8)},
        {"Kragarm 100:1, 100 x 4", Soll::Rechnen, KonformesElement, [] { return SKragarm::Modell(100, 100, 4); }},
        {"Kragarm 200:1, 200 x 4", Soll::Rechnen, KonformesElement, [] { return SKragarm::Modell(200, 200, 4); }},
        {"Federplatte", Soll::Rechnen, KonformesElement, Federplatte},
        {"Federplatte nichtk.", Soll::Rechnen, NichtkonformesElement, Federplatte},
        {"Stuetze 1 x 500, Fuss gehalten", Soll::Grenzfall, KonformesElement, [] { return GehalteneStuetze(500); }},
        {"Stuetze 1 x 1000, Fuss gehalten", Soll::Grenzfall, KonformesElement, [] { return GehalteneStuetze(1000); }},
    };
    int fehler = 0;
    for (const SFall& f : faelle) {
        TabellenZuruecksetzen();
        plattform.meldungen.clear();
        LadeInTabellen(f.modell());
        const bool geloest = BerechneLinear(nullptr, f.variante) == 1;
        const bool richtig = f.soll == Soll::Grenzfall || geloest == (f.soll == Soll::Rechnen);
        std::printf("%-30s kleinster Pivotquotient %10.3e  %s%s\n", f.name, KleinsterPivotquotient(),
                    geloest ? "berechnet" : "abgewiesen", richtig ? "" : "  <-- falsch");
        if (geloest)
            f.nachher();
        fehler += richtig ? 0 : 1;
    }
    std::printf("Schwelle %.1e\n", PivotSchwelle);
    return fehler == 0 ? 0 : 1;
}
