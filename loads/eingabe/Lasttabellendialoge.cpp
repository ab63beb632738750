/*
 * Turns the load tables into cell texts and edited texts back into the load tables. The table kind
 * picks row count, header, decimals and storage slot, so that building, clearing and taking over
 * agree on one layout. Taking over needs the texts as shown next to the edited ones, because cells
 * are compared as texts before anything is parsed. It then writes the solver file of a numbered
 * case and, for area loads, decides whether the uniform load still holds. Row r of a table is
 * record r of the 1-based arrays.
 */
#include "Lasttabellendialoge.h"

#include "BinaerIO.h"
#include "Eingabehilfen.h"
#include "Gitterzellen.h"
#include "Lasttabellen.h"
#include "Plattform.h"
#include "Speichern.h"
#include "Zahltext.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace last {

namespace {

// The count is clamped because it sizes the text table and bounds the record index: a negative
// count gives 0 rows, one beyond the arrays the array limit.
int Anzahl(Lasttabelle art)
{
    return art == Lasttabelle::Knotenlasten ? std::clamp(AnzKnoten, 0, MaxKnoten)
                                            : std::clamp(AnzElemente, 0, MaxElemente);
}

// Decimals of the values: "%.4f" for the node loads, "%.2f" else.
int Stellen(Lasttabelle art) { return art == Lasttabelle::Knotenlasten ? 4 : 2; }

// The length of this list also sets the column count: 4, 5 or 10 with the empty corner cell above
// the row numbers.
std::vector<std::string> Kopf(Lasttabelle art)
{
    switch (art) {
    case Lasttabelle::Elementlasten: return {"", "Element", "px [kN/m²]", "py [kN/m²]"};
    case Lasttabelle::Knotenlasten: return {"", "u [m]", "v [m]", "Px [kN]", "Py [kN]"};
    case Lasttabelle::Linienlasten:
        return {"", "Element", "Kante 1 (tx)", "Kante 2 (tx)", "Kante 3 (tx)", "Kante 4 (tx)", "Kante 1 (ty)",
                "Kante 2 (ty)", "Kante 3 (ty)", "Kante 4 (ty)"};
    }
    return {};
}

// The stored value of row r, column c (value columns only).
double& Wert(Lasttabelle art, int r, int c)
{
    // Columns 2 and 3 of the area loads are components 1 and 2. In the node table columns 1 and 2
    // are the displacements and 3 and 4 the forces, so column 4 is knotenlast[2].
    switch (art) {
    case Lasttabelle::Elementlasten: return Elementlasten[r].flaechenlast[c - 1];
    case Lasttabelle::Knotenlasten:
        return c <= 2 ? Knotenlasten[r].verformung[c] : Knotenlasten[r].knotenlast[c - 2];
    case Lasttabelle::Linienlasten:
        // Columns 2 to 5 are tx of edges 1 to 4, columns 6 to 9 their ty: column 7 is
        // kantenlast[2][2].
        return c <= 5 ? Elementlasten[r].kantenlast[c - 1][1] : Elementlasten[r].kantenlast[c - 5][2];
    }
    return Elementlasten[0].flaechenlast[0];
}

// The element tables show the element number in column 1, so their values start one column later
// than in the node table.
int ErsteWertspalte(Lasttabelle art) { return art == Lasttabelle::Knotenlasten ? 1 : 2; }

} // namespace

const char* Tabellentitel(Lasttabelle art)
{
    switch (art) {
    case Lasttabelle::Elementlasten: return "Elementlasten";
    case Lasttabelle::Knotenlasten: return "Knotenlasten";
    case Lasttabelle::Linienlasten: return "Linienlasten";
    }
    return "";
}

std::string Lasttabellenmuster(Lasttabelle art, int spalte)
{
    // Column 0 gets an empty pattern. The integer pattern applies to column 1 of the element
    // tables, as the node table already has a value there.
    if (spalte < ErsteWertspalte(art))
        return spalte >= 1 ? BreitesteGanzzahl(MaxElemente) : std::string();
    return BreitesteFestkommazahl(Spaltenbetrag, Stellen(art));
}

STabellentexte BildeLasttabelle(Lasttabelle art)
{
    STabellentexte t;
    const int n = Anzahl(art);
    const std::vector<std::string> kopf = Kopf(art);
    const int spalten = static_cast<int>(kopf.size());
    // One row more than the records, so the header stays even when there are none.
    t.zellen.assign(n + 1, std::vector<std::string>(spalten));
    t.zellen[0] = kopf;
    const int stellen = Stellen(art);
    for (int r = 1; r <= n; ++r) {
        t.zellen[r][0] = std::to_string(r);
        if (art != Lasttabelle::Knotenlasten)
            t.zellen[r][1] = std::to_string(r);
        for (int c = ErsteWertspalte(art); c < spalten; ++c)
            t.zellen[r][c] = Festkommatext(Wert(art, r, c), stellen);
    }
    return t;
}

void LoescheTabellenwerte(Lasttabelle art, STabellentexte& t)
{
    // Changes the texts alone; the load tables keep their values until the texts are taken over.
    // The zero has the table's decimals, so it equals the text of a stored 0 and counts as
    // unchanged.
    const std::string null = Festkommatext(0.0, Stellen(art));
    for (int r = 1; r < t.Zeilen(); ++r) {
        if (art != Lasttabelle::Knotenlasten)
            t.zellen[r][1] = std::to_string(r);
        for (int c = ErsteWertspalte(art); c < t.Spalten(); ++c)
            t.zellen[r][c] = null;
    }
}

bool UebernimmLasttabelle(Lasttabelle art, const STabellentexte& gezeigt, const STabellentexte& neu)
{
    // The smallest of the three row counts, each without its header, so no index leaves a text
    // table or the records.
    const int n = std::min({Anzahl(art), neu.Zeilen() - 1, gezeigt.Zeilen() - 1});
    const int spalten = std::min(neu.Spalten(), gezeigt.Spalten());
    bool geaendert = false;
    bool gleich = true;
    float px1 = 0, py1 = 0;
    for (int r = 1; r <= n; ++r) {
        for (int c = ErsteWertspalte(art); c < spalten; ++c) {
            const std::string& text = neu.zellen[r][c];
            if (text == gezeigt.zellen[r][c])
                continue;  // unchanged: the stored value stays exact
            const double w = text.empty() ? 0.0 : LeseZahl(text);
            double& ziel = Wert(art, r, c);
            // Compared before the limit is applied: a number beyond MaxLastwert is stored as 0 and
            // still counts as a change when it differs from the old value.
            if (ziel != w)
                geaendert = true;
            ziel = std::fabs(w) <= MaxLastwert ? w : 0.0;
        }
        // Looks at the stored values after the row is taken over, unchanged cells included, since
        // one differing element ends the uniform load: 5.00 in row 1 and 5.02 in row 7 differ by
        // 0.02.
        if (art == Lasttabelle::Elementlasten) {
            const float px = static_cast<float>(Elementlasten[r].flaechenlast[1]);
            const float py = static_cast<float>(Elementlasten[r].flaechenlast[2]);
            if (r == 1) {
                px1 = px;
                py1 = py;
            } else if (std::fabs(px1 - px) > 0.01f || std::fabs(py1 - py) > 0.01f) {
                gleich = false;
            }
        }
    }
    if (geaendert)
        EingabeGeaendert = 1;

    bool gut = true;
    if (Lastfallkopf.LFNr != 0) {
        const bool knoten = art == Lasttabelle::Knotenlasten;
        const std::string pfad = Loeserpfad(knoten ? Datei::Knoten2LF : Datei::Elemente2LF, Lastfallkopf.LFNr);
        const Bytes b = knoten ? SaetzeAlsBytes(Knotenlasten, Anzahl(art)) : SaetzeAlsBytes(Elementlasten, Anzahl(art));
        // unread loads on disk stay unless the user agrees; the input stays
        // in the tables, marked unsaved
        const std::int16_t n = Lastfallkopf.LFNr;
        // The consent comes first; without it the write is not tried.
        if (!DarfLoeserdateienSchreiben(n) || !SchreibeOderMelde(pfad, b)) {
            EingabeGeaendert = 1;
            gut = false;
        } else if (n >= 1 && n <= MaxLastfaelle) {
            // The range test above protects this index.
            LoeserdateienGelesen[n] = true;
        }
    }
    if (art == Lasttabelle::Elementlasten) {
        // Also true for a table without rows, where px1 and py1 are still 0.
        if (std::fabs(px1) + std::fabs(py1) < 0.01f)
            gleich = false;
        if (!gleich) {
            // a new case without a number keeps its files as they are, and
            // so does another case's input while case 1, whose uniform load
            // the file is, is stored (its store writes the file)
            const std::string datei = Positionspfad(Datei::Gleichlast);
            std::error_code fehler;
            if (Lastfallkopf.LFNr != 0 && !ErsetztLastfallEins() && std::filesystem::is_regular_file(datei, fehler))
                std::filesystem::remove(datei, fehler);
            // Losing the uniform load is a change of its own, even if no cell differed.
            if (Lastfallkopf.GleichlastVorhanden != 0)
                EingabeGeaendert = 1;
            Lastfallkopf.GleichlastVorhanden = 0;
        }
    }
    return gut;
}

} // namespace last
