// Writes the example position: a wall panel (deep beam) 8 m long and 4 m
// high of concrete, on two bearing pads at its bottom corners, under its self
// weight and a line load on its top edge, as load case 1; beside the model
// files the geometry echo ECHO_G.<NAME>, from which the geometry editor
// loads the position.
//
//   beispielposition <Datenpfad/> <NAME>   writes <Datenpfad/>ZOZEVAV<NAME>/

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Echo.h"
#include "Geometrietabellen.h"
#include "Testposition.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr double k_Laenge = 8.0;     // m
constexpr double k_Hoehe = 4.0;      // m
constexpr int k_ElementeX = 32;      // elements of 0.25 m x 0.25 m
constexpr int k_ElementeY = 16;
constexpr double k_EModul = 3.0e7;   // kN/m², concrete
constexpr double k_Nue = 0.2;
constexpr double k_Dicke = 0.25;     // m
constexpr double k_Lagerlaenge = 0.5;  // m, each pad
constexpr double k_Eigenlast = -25.0 * k_Dicke;  // kN/m², 25 kN/m³ concrete
constexpr double k_Randlast = -50.0;             // kN/m on the top edge

CTestposition Wandscheibe()
{
    CTestposition p = CTestposition::Rechtecknetz(k_ElementeX, k_ElementeY, k_Laenge, k_Hoehe,
                                                  k_EModul, k_Nue, k_Dicke);
    // Left pad held in both directions, right pad sliding horizontally.
    const double dx = k_Laenge / k_ElementeX;
    for (int i = 0; i * dx <= k_Lagerlaenge + 1e-9; ++i) {
        p.Lager(p.KnotenBei(i * dx, 0.0), true, true);
        p.Lager(p.KnotenBei(k_Laenge - i * dx, 0.0), false, true);
    }
    // The bottom sides of the elements on the pads carry their support code.
    for (int i = 1; i * dx <= k_Lagerlaenge + 1e-9; ++i) {
        p.elemente[i].bcond[1] = LagerStarr;
        p.elemente[k_ElementeX + 1 - i].bcond[1] = LagerRolle;
    }

    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, k_Eigenlast);
    const int obersteReihe = (k_ElementeY - 1) * k_ElementeX;
    for (int i = 1; i <= k_ElementeX; ++i)
        p.Kantenlast(1, obersteReihe + i, 3, 0.0, k_Randlast);
    return p;
}

// The geometry echo of the position, written by the geometry editor's own
// writer from the mesh and its regular-mesh parameters.
bool SchreibeEcho(const CTestposition& p, const std::string& verzeichnis, const std::string& name)
{
    geo::GeometrieZuruecksetzen();
    geo::AnzKnoten = p.AnzKnoten();
    geo::AnzElemente = p.AnzElemente();
    for (int k = 1; k <= p.AnzKnoten(); ++k) {
        geo::Knotentabelle[k] = p.knoten[static_cast<std::size_t>(k)];
        geo::Federtabelle[k] = p.federn[static_cast<std::size_t>(k)];
    }
    for (int e = 1; e <= p.AnzElemente(); ++e)
        geo::Elementtabelle[e] = p.elemente[static_cast<std::size_t>(e)];
    geo::MASTERELEMENT = {k_Laenge / k_ElementeX, k_Hoehe / k_ElementeY, k_ElementeX, k_ElementeY,
                          k_EModul, k_Nue, k_Dicke};
    return SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::EchoG, "." + name), geo::EchoText());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s <Datenpfad/> <Position>\n", argv[0]);
        return 2;
    }
    std::string datenpfad = argv[1];
    if (datenpfad.empty() || datenpfad.back() != '/')
        datenpfad += '/';
    const std::string verzeichnis = Positionsverzeichnis(datenpfad, argv[2]);
    try {
        // A fresh position: no results or refinement marker of earlier runs.
        LoescheBaum(verzeichnis);
        const CTestposition p = Wandscheibe();
        p.Schreibe(verzeichnis);
        if (!SchreibeEcho(p, verzeichnis, argv[2])) {
            std::fprintf(stderr, "Die Echodatei kann nicht geschrieben werden.\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Beispielposition geschrieben: %s\n", verzeichnis.c_str());
    return 0;
}
