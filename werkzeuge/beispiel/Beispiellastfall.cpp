#include "Beispiellastfall.h"

#include "Laden.h"
#include "Lasttabellen.h"
#include "Speichern.h"

#include <cstdio>

bool SchreibeBeispiellastfall(const std::string& datenpfad, const std::string& name,
                              const std::string& programmordner)
{
    last::LasttabellenZuruecksetzen();
    last::Programmverzeichnis = programmordner;
    last::Datenpfad = datenpfad;
    last::PositionName = "." + name;
    bool gut = last::LadeLastfall();
    if (gut) {
        // The start found no listed case; case 1 is read from its solver
        // files. Every element carries the self weight: it is the uniform
        // load.
        last::LeseLastfallEingabe(1);
        last::Lastfallkopfsatz& k = last::Lastfallkopf;
        k.Titel = "Eigengewicht und Auflast 50 kN/m";
        k.GleichlastVorhanden = 1;
        k.gx = last::Elementlasten[1].flaechenlast[1];
        k.gy = last::Elementlasten[1].flaechenlast[2];
        // the store writes Gleichlast from this header with the other files
        gut = last::SpeichereLastfall() == 1;
    }
    last::LasttabellenZuruecksetzen();
    if (!gut)
        std::fprintf(stderr, "Der Lastfall 1 der Beispielposition kann nicht gespeichert werden.\n");
    return gut;
}
