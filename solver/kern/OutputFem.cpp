// The readable report OUTPUTFEM.txt of a computed load case, written in
// Windows code page 1252 with a decimal point.
#include "Auswertung.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Festkomma.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "Tabellen.h"

namespace {

// The number with the given decimals and a tab, as "%.<stellen>f\t" of the
// C locale.
void Fest(std::string& t, double w, int stellen)
{
    HaengeFestkomma(t, w, stellen);
    t += '\t';
}

void Zahl2(std::string& t, double w)
{
    Fest(t, w, 2);
}

void Ganz(std::string& t, int w)
{
    t += std::to_string(w);
    t += '\t';
}

// Shared by the three stress tables. Their rows must supply the six values after the number in
// exactly this order.
const char* const k_Spannungskopf = "Nr.\t Sxx\t  Syy\t  Sxy\t  S1\t  S2\t phi\n\n";

} // namespace

// Builds the whole report in memory and writes it in one call at the end, so the tables must
// already hold the finished results. A failed write returns 0; with a list given, the file name is
// added to it and no message appears, while a null pointer brings the message instead.
std::int16_t SchreibeOutputFem(const std::string& verzeichnis, std::int16_t lastfall,
                               std::vector<std::string>* nichtGeschrieben)
{
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;
    std::string t;
    // A rough size that saves repeated reallocation, not a limit: 100 nodes and 80 elements
    // reserve 40000 + 40000 + 2000 = 82000 bytes, and the string still grows beyond that if
    // needed.
    t.reserve(static_cast<std::size_t>(nk) * 400 + static_cast<std::size_t>(ne) * 500 + 2000);

    t += "\n\n\n--- Grundinformation ---\n\n";
    t += "Anzahl der Knoten:\t\t" + std::to_string(nk) + "\n";
    t += "Anzahl der Elemente:\t\t" + std::to_string(ne) + "\n";
    t += "Berechneter Lastfall (Nr.):\t" + std::to_string(lastfall) + "\n";

    // The first index selects the sum (0, 1 and 9 are printed), the second the direction, 1 for x
    // and 2 for y.
    const auto& v = g_Lastsummen.vektor;
    t += "\n\n\n--- Globale Lastkontrolle ---\n\n";
    t += "Summe der aufgebrachten Lasten (jeweils immer x- und y-Richtung):\t" +
         FormatiereC("%.2f\t%.2f\n", v[0][1], v[0][2]);
    t += "Summe der äquiv. Knotenkräfte (FEM):\t" + FormatiereC("%.2f\t%.2f\n", v[1][1], v[1][2]);
    t += "Summe der Scheibenkräfte (LF ph):\t" + FormatiereC("%.2f\t%.2f\n", v[9][1], v[9][2]);

    t += "\n\n\n--- Knotenkoordinaten und Randbedingungen ---\n\n";
    t += "Nr.\t x\t y\t u\t v\n\n ";
    for (int i = 1; i <= nk; ++i) {
        Ganz(t, i);
        Zahl2(t, g_Knoten[i].x);
        Zahl2(t, g_Knoten[i].y);
        Ganz(t, g_Knoten[i].rb[1]);
        Ganz(t, g_Knoten[i].rb[2]);
        t += "\n";
    }

    t += "\n\n\n--- Elementkoinzidenzen ---\n\n";
    for (int e = 1; e <= ne; ++e) {
        Ganz(t, e);
        for (int k = 1; k <= 4; ++k)
            Ganz(t, g_Elemente[e].knoten[k]);
        t += "\n";
    }

    t += "\n\n\n--- Knotenverformungen ---\n\n";
    t += "Nr.\t u\t v\n\n";
    for (int i = 1; i <= nk; ++i) {
        Ganz(t, i);
        // Displacements get 12 decimals because they are often tiny: 0.0004 would appear as 0.00
        // with the two decimals used elsewhere.
        Fest(t, g_Knotenergebnis[i].verformung[1], 12);
        Fest(t, g_Knotenergebnis[i].verformung[2], 12);
        t += "\n";
    }

    t += "\n\n\n--- Lagerreaktionen (Kräfte) ---\n\n";
    t += "Nr.\t Fx\t Fy\n\n";
    for (int i = 1; i <= nk; ++i) {
        Ganz(t, i);
        // The reactions are kept in the load table, not in g_Knotenergebnis like the
        // displacements.
        Zahl2(t, g_Knotenlast[i].lagerkraft[1]);
        Zahl2(t, g_Knotenlast[i].lagerkraft[2]);
        t += "\n";
    }

    t += "\n\n\n--- Federkräfte ---\n\n";
    t += "Nr.\t Fx\t Fy\n\n";
    for (int i = 1; i <= nk; ++i) {
        Ganz(t, i);
        // Entries 1 and 2 of the same record are the spring constants cx and cy; the forces are in
        // 4 and 5.
        Zahl2(t, g_Federn[i].wert[4]);
        Zahl2(t, g_Federn[i].wert[5]);
        t += "\n";
    }

    t += "\n\n\n--- Schnittgrößen in den Elementmittelpunkten ---\n\n";
    t += k_Spannungskopf;
    for (int e = 1; e <= ne; ++e) {
        Ganz(t, e);
        // Stress values count from 0, unlike nodes, elements and sides, which count from 1.
        for (int w = 0; w < AnzSpannungswerte; ++w)
            Zahl2(t, g_Elementspannung[e].mitte[w]);
        t += "\n";
    }

    t += "\n\n\n--- Schnittgrößen in den Mittelpunkten der lokalen Elementkanten  ---\n\n";
    t += k_Spannungskopf;
    for (int e = 1; e <= ne; ++e) {
        Ganz(t, e);
        for (int k = 1; k <= 4; ++k) {
            // Only the row of side 1 carries the element number. The rows of sides 2 to 4 start
            // with a tab in its place, which keeps the values in their columns.
            if (k > 1)
                t += "\t ";
            for (int w = 0; w < AnzSpannungswerte; ++w)
                Zahl2(t, g_Kantenmittenspannung[e].wert[w][k]);
            t += "\n";
        }
        // An empty line separates the block of four rows from the next element.
        t += "\n";
    }

    t += "\n\n\n--- Gemittelte Knotenschnittgrößen ---\n\n";
    t += k_Spannungskopf;
    for (int i = 1; i <= nk; ++i) {
        const Knotenergebnissatz& r = g_Knotenergebnis[i];
        Ganz(t, i);
        // The nodal values are named fields and not an array, so this list alone keeps them in
        // step with the heading.
        for (double w : {r.Sxx, r.Syy, r.Sxy, r.S1, r.S2, r.phi})
            Zahl2(t, w);
        t += "\n";
    }

    // The text is collected as UTF-8 and converted once as a whole, so every string added above
    // has to be UTF-8; a part already in code page 1252 would be converted twice.
    if (!SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::OutputFem), Utf8ZuCp1252(t))) {
        if (nichtGeschrieben)
            nichtGeschrieben->push_back(Dateiname(Datei::OutputFem));
        else
            Meldung("Fehler: Datei \"OUTPUTFEM.txt\" kann nicht erstellt werden!");
        return 0;
    }
    return 1;
}
