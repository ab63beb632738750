/*
 * Keeps the drawing's line table and the boundary records in step while lines are added, split and
 * deleted. A new line goes in through FuegeLinieEin, which appends it, cuts the lines it ends on
 * and inserts the cut points into the boundaries that had the old sides. Lines and boundaries
 * share global tables counted from 1 and refer to each other by number, so a change that shifts
 * slots has to be followed by a fresh search for the line of each side. That search compares end
 * points within a tolerance, because boundaries store copies of coordinates. The later routines
 * delete boundaries together with their edge files, measure areas, locate points and turn circles
 * and arcs into chords.
 */
#include "Linien.h"

#include "Dateinamen.h"
#include "Lagerung.h"
#include "Primitive.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace geo {

namespace {

// Checks the number against both the running count and the table size, so that a count above
// MaxRaender cannot lead to an index past the table.
bool IstRand(int b)
{
    return b >= 1 && b <= AnzRaender && b <= MaxRaender;
}

// Removes a file (never a folder); a missing one is no error.
void EntferneDatei(const std::string& pfad)
{
    // The error_code overloads keep a locked or vanished file from throwing; the code is dropped,
    // so a failed removal goes unnoticed by the caller.
    std::error_code f;
    if (std::filesystem::is_regular_file(pfad, f))
        std::filesystem::remove(pfad, f);
}

// Does nothing when the source is missing or the target name belongs to a folder. An existing
// target file is replaced, and a failed rename is not reported.
void BenenneDateiUm(const std::string& von, const std::string& nach)
{
    std::error_code f;
    if (!std::filesystem::is_regular_file(von, f))
        return;
    if (std::filesystem::is_directory(nach, f))
        return;
    std::filesystem::rename(von, nach, f);
}

std::string Randdatei(int n)
{
    return Dateipfad(Positionsverzeichnis, Datei::Gmc, n);
}

} // namespace

// Equality within a tolerance does not carry over from pair to pair: with a tolerance of 0.005, x
// = 0 matches 0.004 and 0.004 matches 0.008, but 0 does not match 0.008.
std::int16_t PunkteGleich(float xa, float ya, float xb, float yb)
{
    return std::fabs(xb - xa) < Punkttoleranz && std::fabs(yb - ya) < Punkttoleranz ? 1 : 0;
}

// An index outside 1..n falls back to point 1. This is how the closing side gets its end: with 4
// points, j = 5 gives point 1 without relying on a stored repeat. An empty boundary reads slot 1
// as it stands, so callers loop over Punktzahl first.
float RandX(const Randsatz& r, int j)
{
    const int n = Punktzahl(r);
    if (j > n || j < 1 || j > MaxRandseiten)
        j = 1;
    return r.x[j];
}

float RandY(const Randsatz& r, int j)
{
    const int n = Punktzahl(r);
    if (j > n || j < 1 || j > MaxRandseiten)
        j = 1;
    return r.y[j];
}

// Routines that read slot n + 1 directly, such as BerechneRandflaeche, depend on this repeat and
// need it renewed after point 1 or the point count changes. An empty or completely full record is
// left as it is.
void SchliesseRand(Randsatz& r)
{
    const int n = Punktzahl(r);
    if (n >= 1 && n + 1 <= MaxRandseiten) {
        r.x[n + 1] = r.x[1];
        r.y[n + 1] = r.y[1];
        r.Seitenlinie[n + 1] = r.Seitenlinie[1];
    }
}

void SetzeSeitenlinien(Randsatz& r)
{
    const int n = Punktzahl(r);
    for (int j = 1; j <= n; ++j) {
        std::uint8_t richtung = 0;
        const std::int16_t l = SucheLinieMitEnden(RandX(r, j), RandY(r, j), RandX(r, j + 1), RandY(r, j + 1), richtung);
        r.Seitenlinie[j] = l;
        if (l > 0)
            r.Seitenmarke[j] = richtung;
    }
    // Closing comes last because slot n + 1 copies the line number of side 1, which the loop has
    // just replaced.
    SchliesseRand(r);
}

std::int16_t SucheLinieMitEnden(float xa, float ya, float xb, float yb, std::uint8_t& richtung)
{
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (PunkteGleich(X1(l), Y1(l), xa, ya) && PunkteGleich(X2(l), Y2(l), xb, yb)) {
            richtung = 1;
            return static_cast<std::int16_t>(i);
        }
    }
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (PunkteGleich(X2(l), Y2(l), xa, ya) && PunkteGleich(X1(l), Y1(l), xb, yb)) {
            richtung = 0;
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

// One pass tests both directions per line, so the lowest number wins whatever its direction. code
// and linie are written only on a match; callers must look at the return value before using them.
std::int16_t SucheLinieZwischen(float xa, float ya, float xb, float yb, std::int16_t& code, std::int16_t& linie)
{
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        const bool vorwaerts = PunkteGleich(X1(l), Y1(l), xa, ya) && PunkteGleich(X2(l), Y2(l), xb, yb);
        const bool rueckwaerts = PunkteGleich(X2(l), Y2(l), xa, ya) && PunkteGleich(X1(l), Y1(l), xb, yb);
        if (vorwaerts || rueckwaerts) {
            code = l.Lagerart;
            linie = static_cast<std::int16_t>(i);
            return 1;
        }
    }
    return 0;
}

// Reports one side per call. To visit all boundaries that share a side, the caller adds each
// boundary found to auslassen and calls again, as TeileLinieAmPunkt does. The list is read from
// index 1, and a null list skips nothing.
std::int16_t SucheRandseite(float xa, float ya, float xb, float yb, std::int16_t& rand, std::int16_t& seite,
                            std::int16_t anzahlAuslassen, const std::int16_t* auslassen)
{
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b) {
        bool aus = false;
        for (int s = 1; s <= anzahlAuslassen && auslassen; ++s)
            aus = aus || auslassen[s] == b;
        if (aus)
            continue;
        const Randsatz& r = Randtabelle[b];
        const int n = Punktzahl(r);
        for (int k = 1; k <= n; ++k) {
            const float px = RandX(r, k), py = RandY(r, k);
            const float qx = RandX(r, k + 1), qy = RandY(r, k + 1);
            if ((PunkteGleich(px, py, xa, ya) && PunkteGleich(qx, qy, xb, yb)) ||
                (PunkteGleich(px, py, xb, yb) && PunkteGleich(qx, qy, xa, ya))) {
                rand = static_cast<std::int16_t>(b);
                seite = static_cast<std::int16_t>(k);
                return 1;
            }
        }
    }
    return 0;
}

// The count is raised only after the record is filled, so a refused slot leaves the table as it
// was. Partner, element and node numbers start at 0, which marks the line as hand-drawn for
// EntferneKurzeLinien.
std::int16_t NeueLinie(float x1, float y1, float x2, float y2, int, int, int)
{
    const int nr = AnzLinien + 1;
    if (!InitialisiereLinie(nr))
        return 0;
    Liniensatz& l = Linientabelle[nr];
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.LagerGesetzt = 0;
    l.Lagerart = 0;
    l.Linienart = 0;
    l.Stiftart = 0;
    SetzeBuchstabe(l, " ");
    l.Partnerlinie = 0;
    l.Seite = 0;
    l.Element = 0;
    l.Knoten1 = 0;
    l.Knoten2 = 0;
    l.Wandwert1 = 0;
    l.Wandwert2 = 0;
    AnzLinien = static_cast<std::int16_t>(nr);
    return static_cast<std::int16_t>(nr);
}

void LoescheLinie(std::int16_t linie)
{
    if (!IstLinie(linie))
        return;
    // The partner's link is cleared before the shift, while both numbers still name the right
    // slots. The test for a link back protects a partner that has meanwhile been paired with
    // another line.
    const int p = Linientabelle[linie].Partnerlinie;
    if (IstLinie(p) && Linientabelle[p].Partnerlinie == linie)
        Linientabelle[p].Partnerlinie = 0;
    std::copy(Linientabelle + linie + 1, Linientabelle + AnzLinien + 1, Linientabelle + linie);
    --AnzLinien;
}

void VerschiebeLetzteLinie(std::int16_t linie)
{
    if (linie < 0 || linie + 1 >= AnzLinien)
        return;
    // A copy by value is needed, since the shift overwrites the last slot. The shift itself runs
    // backwards because its target overlaps the source from above.
    const Liniensatz letzte = Linientabelle[AnzLinien];
    std::copy_backward(Linientabelle + linie + 1, Linientabelle + AnzLinien, Linientabelle + AnzLinien + 1);
    Linientabelle[linie + 1] = letzte;
}

// The saved record is an independent copy, so it outlives the deletion of the line. Numbers up to
// MaxLinien are accepted, not just those up to AnzLinien.
void MerkeLinie(std::int16_t linie, std::int16_t k)
{
    if ((k == 0 || k == 1) && linie >= 0 && linie <= MaxLinien)
        GemerkteLinie[k] = Linientabelle[linie];
}

std::int16_t FuegePunktInRand(std::int16_t rand, std::int16_t position, float x, float y)
{
    if (rand < 1 || rand > MaxRaender)
        return 0;
    Randsatz& r = Randtabelle[rand];
    const int alt = Punktzahl(r);
    if (alt >= MaxRandseiten || position < 1 || position > alt + 1)
        return 0;
    const int n = alt + 1;
    // The count has to be raised before the search below: when a point is appended at position 5
    // of a 4-point boundary, RandX would otherwise take index 5 for point 1.
    r.AnzPunkte = static_cast<std::int16_t>(n);
    // Runs from the top down so that no entry is overwritten before it has moved. Inserting at 3
    // of 4 moves points 4 and 3 to 5 and 4; side 2 keeps its line number and now ends at the new
    // point.
    for (int i = n; i >= position + 1; --i) {
        r.x[i] = r.x[i - 1];
        r.y[i] = r.y[i - 1];
        r.Seitenlinie[i] = r.Seitenlinie[i - 1];
    }
    r.x[position] = x;
    r.y[position] = y;
    std::uint8_t richtung = 0;
    const std::int16_t l = SucheLinieMitEnden(RandX(r, position), RandY(r, position), RandX(r, position + 1),
                                              RandY(r, position + 1), richtung);
    r.Seitenlinie[position] = l;
    return l;
}

void TeileLinieAmPunkt(std::int16_t l, float x, float y, bool lagerGanz)
{
    if (!IstLinie(l))
        return;
    Liniensatz& alt = Linientabelle[l];
    // The old ends are saved before the line is shortened, because the boundary search further
    // down still looks for the uncut side.
    const float ax = X1(alt), ay = Y1(alt), bx = X2(alt), by = Y2(alt);
    alt.x2 = x;
    alt.y2 = y;
    const std::int16_t rest = NeueLinie(x, y, bx, by, 1, 0, 0);
    if (rest == 0)
        return;
    const Liniensatz& q = Linientabelle[l];
    Liniensatz& r = Linientabelle[rest];
    // NeueLinie left the set flag and Linienart of the piece at 0, and the second branch keeps
    // them so. Neither branch copies partner, element or nodes: the piece starts without a link to
    // the mesh.
    if (lagerGanz) {
        if (q.LagerGesetzt) {
            r.LagerGesetzt = 1;
            r.Lagerart = q.Lagerart;
            r.Linienart = q.Linienart;
            r.Stiftart = q.Stiftart;
            r.Wandwert1 = q.Wandwert1;
            r.Wandwert2 = q.Wandwert2;
            std::copy(std::begin(q.Lagerbuchstabe), std::end(q.Lagerbuchstabe), std::begin(r.Lagerbuchstabe));
        } else {
            r.LagerGesetzt = 0;
        }
    } else {
        r.Lagerart = q.Lagerart;
        r.Stiftart = q.Stiftart;
        r.Wandwert1 = q.Wandwert1;
        r.Wandwert2 = q.Wandwert2;
        std::copy(std::begin(q.Lagerbuchstabe), std::end(q.Lagerbuchstabe), std::begin(r.Lagerbuchstabe));
    }
    // The piece moves to l + 1 before the boundaries are searched, so that FuegePunktInRand stores
    // its final number. Every line formerly behind l is now one number higher, and r may name a
    // different line from here on.
    VerschiebeLetzteLinie(l);
    std::int16_t auslassen[MaxRaender + 1] = {};
    std::int16_t anzahl = 0;
    std::int16_t b = 0, seite = 0;
    // Each boundary found goes on the skip list. Without it, a cut within the tolerance of an end
    // would leave a side that still matches the old ends, and the same boundary would be found
    // again. The point goes in at seite + 1, between the two ends of the side.
    while (SucheRandseite(ax, ay, bx, by, b, seite, anzahl, auslassen)) {
        if (anzahl >= MaxRaender)
            break;
        auslassen[++anzahl] = b;
        FuegePunktInRand(b, static_cast<std::int16_t>(seite + 1), x, y);
    }
}

void FuegeLinieEin(float x1, float y1, float x2, float y2, int, std::int16_t linie1, std::int16_t linie2,
                   int erstesEnde, int zweitesEnde, int anhaengen)
{
    // The line is appended before the cuts; pieces inserted behind earlier lines push its number
    // up by one each.
    if (anhaengen && NeueLinie(x1, y1, x2, y2, 1, 0, 0) == 0)
        return;
    if (linie1 > 0 && erstesEnde && IstLinie(linie1)) {
        TeileLinieAmPunkt(linie1, x1, y1, true);
        // The first cut put a piece directly behind linie1. With linie1 = 3 and linie2 = 7, the
        // line meant by 7 is now number 8.
        if (linie2 > linie1)
            ++linie2;
    }
    if (linie2 > 0 && zweitesEnde && IstLinie(linie2))
        TeileLinieAmPunkt(linie2, x2, y2, true);
    // The cuts shifted line numbers throughout the table, so the sides of every boundary are
    // searched again, not just those that were split. The direction found is discarded and the
    // side flags stay as they are.
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b) {
        Randsatz& r = Randtabelle[b];
        SchliesseRand(r);
        const int n = Punktzahl(r);
        for (int j = 1; j <= n; ++j) {
            std::uint8_t richtung = 0;
            r.Seitenlinie[j] = SucheLinieMitEnden(RandX(r, j), RandY(r, j), RandX(r, j + 1), RandY(r, j + 1), richtung);
        }
        SchliesseRand(r);
    }
}

std::int16_t EntferneKurzeLinien()
{
    // One pass that keeps the order of the lines and does what deleting the
    // short lines one by one from the front would do, partner links included:
    // at the moment a line goes, the table holds the lines kept so far
    // (1..w), the line itself (w + 1) and the lines not yet looked at.
    const int n = AnzLinien;
    int w = 0;
    int entfernt = 0;
    for (int o = 1; o <= n; ++o) {
        Liniensatz& l = Linientabelle[o];
        const double laenge = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (l.Element == 0 && laenge < MinLinienlaenge) {
            // c is the number this line would have at this moment if deletions were done singly,
            // and partner numbers are read in that same numbering. For o = 5 with one line already
            // removed, w = 3 and c = 4: partner 2 sits in slot 2 among the kept lines, while
            // partner 6 is still unmoved in slot 5 + (6 - 4) = 7.
            const int c = w + 1;
            const int p = l.Partnerlinie;
            if (p >= 1 && p <= n - entfernt && p != c) {
                Liniensatz& q = p < c ? Linientabelle[p] : Linientabelle[o + (p - c)];
                if (q.Partnerlinie == c)
                    q.Partnerlinie = 0;
            }
            ++entfernt;
            continue;
        }
        ++w;
        if (w != o)
            Linientabelle[w] = l;
    }
    AnzLinien = static_cast<std::int16_t>(w);
    return static_cast<std::int16_t>(entfernt);
}

// Unlike the renewal in FuegeLinieEin, a side for which no line is found keeps its previous number
// instead of getting 0.
void AktualisiereRandseiten()
{
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b) {
        Randsatz& r = Randtabelle[b];
        const int n = Punktzahl(r);
        for (int j = 1; j <= n; ++j) {
            std::uint8_t richtung = 0;
            const std::int16_t l =
                SucheLinieMitEnden(RandX(r, j), RandY(r, j), RandX(r, j + 1), RandY(r, j + 1), richtung);
            if (l > 0)
                r.Seitenlinie[j] = l;
        }
        SchliesseRand(r);
    }
}

std::string GibLinientext(std::int16_t linie)
{
    if (linie < 1 || linie > MaxLinien)
        return {};
    const Liniensatz& l = Linientabelle[linie];
    if (l.LagerGesetzt == 0)
        return {};
    if (l.Linienart == 6) {
        int nummer = 0;
        for (int i = 1; i <= linie; ++i)
            if (Linientabelle[i].LagerGesetzt && Linientabelle[i].Linienart == 6)
                ++nummer;
        return "W" + std::to_string(nummer);
    }
    return Buchstabe(l);
}

int AktiviereLinienlager(std::int16_t linie, std::int16_t)
{
    if (linie < 1 || linie > MaxLinien)
        return 1;
    // The flag is set first because the transfer works from the supported lines, and this line is
    // meant to be among them. The return value is 1 for an invalid number as well.
    Linientabelle[linie].LagerGesetzt = 1;
    UebertrageLinienlager(linie);
    return 1;
}

void LoescheVierWerte(std::int16_t& a, std::int16_t& b, std::int16_t& c, std::int16_t& d)
{
    a = b = c = d = 0;
}

std::int32_t PruefsummeEinstellungen()
{
    return 0;
}

namespace {

// The lower limit of 0.1 on the length prevents a division by zero; coincident points give angle
// 0. The snap ignores direction: a level line drawn leftwards gives 0 rather than pi, and a plumb
// line drawn downwards gives +pi/2.
double Textwinkel(float dx, float dy)
{
    const float l = std::max(0.1f, std::sqrt(dx * dx + dy * dy));
    if (std::fabs(dy / l) < 0.01f)
        return 0.0;
    if (std::fabs(dx / l) < 0.01f)
        return ::Pi / 2;
    return std::atan2(dy / l, dx / l);
}

} // namespace

void ZeichneLinientext(CZeichenflaeche& dc, std::int16_t linie, const std::string& text, std::int16_t)
{
    if (linie < 0 || linie > MaxLinien)
        return;
    const Liniensatz& l = Linientabelle[linie];
    const float dx = X2(l) - X1(l), dy = Y2(l) - Y1(l);
    DrawWorldText(dc, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2, text, Textwinkel(dx, dy));
}

// ---- older routines

void LoescheHilfslinie(std::int16_t index)
{
    // The shift reads up to slot AnzHilfslinien, so a count above the table size is refused along
    // with an invalid index.
    if (index < 1 || index > AnzHilfslinien || AnzHilfslinien > MaxHilfslinien)
        return;
    std::copy(Hilfslinientabelle + index + 1, Hilfslinientabelle + AnzHilfslinien + 1, Hilfslinientabelle + index);
    --AnzHilfslinien;
}

void LoeschePunktlager(std::int16_t index)
{
    if (index < 1 || index > AnzPunktlager || AnzPunktlager > MaxPunktlager)
        return;
    std::copy(Punktlagertabelle + index + 1, Punktlagertabelle + AnzPunktlager + 1, Punktlagertabelle + index);
    --AnzPunktlager;
}

void EntferneErstesPunktlager(std::int16_t art)
{
    if (AnzPunktlager < 1)
        return;
    // With two supports and art 1, support 2 takes slot 1 and one remains. With art 2 slot 1
    // stays, and lowering the count drops the last support instead.
    if (!(art == 2 || (art == 1 && AnzPunktlager == 1)))
        Punktlagertabelle[1] = Punktlagertabelle[2];
    --AnzPunktlager;
}

void LoescheRand(std::int16_t rand)
{
    if (!IstRand(rand))
        return;
    if (AnzRaender >= 2) {
        // The old GMCX goes first, then the removed boundary's file takes that name, which frees
        // its number. The loop can then rename in rising order without hitting an existing file:
        // removing 2 of 4 gives GMC2 to GMCX, GMC3 to GMC2, GMC4 to GMC3.
        EntferneDatei(Dateipfad(Positionsverzeichnis, Datei::Gmcx));
        BenenneDateiUm(Randdatei(rand), Dateipfad(Positionsverzeichnis, Datei::Gmcx));
        for (int k = rand; k <= AnzRaender - 1; ++k) {
            if (Randtabelle[k].Art) {
                Randtabelle[0] = Randtabelle[k];
                Randschwerpunkt[0] = Randschwerpunkt[k];
            }
            Randtabelle[k] = Randtabelle[k + 1];
            // An outline that moves down a slot has its Umriss lowered by one as well; this is the
            // value SucheRandBeiPunkt hands out. Openings keep theirs.
            if (Randtabelle[k].IstOeffnung == 0)
                --Randtabelle[k].Umriss;
            Randschwerpunkt[k] = Randschwerpunkt[k + 1];
            BenenneDateiUm(Randdatei(k + 1), Randdatei(k));
            Randseitenzahl[k] = Randseitenzahl[k + 1];
        }
    } else if (Randtabelle[rand].Art) {
        Randtabelle[0] = Randtabelle[rand];
        Randschwerpunkt[0] = Randschwerpunkt[rand];
    }
    Randseitenzahl[AnzRaender] = 0;
    --AnzRaender;
}

// Looks the opening up by its own number, not by its slot, and takes the first match. The lines
// have to be collected before LoescheRand, which puts the next boundary into this slot.
void LoescheOeffnung(std::int16_t nummer, std::int16_t modus)
{
    int b = 0;
    for (int k = 1; k <= AnzRaender && k <= MaxRaender && b == 0; ++k)
        if (Randtabelle[k].IstOeffnung && Randtabelle[k].Oeffnungsnummer == nummer)
            b = k;
    if (b == 0)
        return;
    if (modus == 1) {
        // The lines along the opening, deleted from the highest number down,
        // so that deleting one does not move another still to be deleted.
        const Randsatz& r = Randtabelle[b];
        std::vector<std::int16_t> linien;
        for (int j = 1; j <= Punktzahl(r); ++j) {
            std::int16_t code = 0, l = 0;
            if (SucheLinieZwischen(RandX(r, j), RandY(r, j), RandX(r, j + 1), RandY(r, j + 1), code, l))
                linien.push_back(l);
        }
        std::sort(linien.begin(), linien.end(), std::greater<>());
        // A line can be found for more than one side. Deleting its number twice would also remove
        // the line that had moved into the freed slot.
        linien.erase(std::unique(linien.begin(), linien.end()), linien.end());
        for (std::int16_t l : linien)
            LoescheLinie(l);
    }
    LoescheRand(static_cast<std::int16_t>(b));
    if (AnzOeffnungen > 0)
        --AnzOeffnungen;
}

// An opening takes precedence: if one has this line as a side, only that opening goes and the
// outlines stay. Otherwise every outline with the line is removed. The test uses the stored side
// numbers, so it must run before the line is deleted and the numbers shift.
void LoescheLinieMitRand(std::int16_t linie)
{
    if (!IstLinie(linie))
        return;
    auto hatSeite = [&](const Randsatz& r) {
        for (int j = 1; j <= Punktzahl(r); ++j)
            if (r.Seitenlinie[j] == linie)
                return true;
        return false;
    };
    int oeffnung = 0;
    for (int b = 1; b <= AnzRaender && b <= MaxRaender && oeffnung == 0; ++b)
        if (Randtabelle[b].IstOeffnung && hatSeite(Randtabelle[b]))
            oeffnung = b;
    if (oeffnung) {
        LoescheOeffnung(Randtabelle[oeffnung].Oeffnungsnummer, 0);
    } else {
        // Counts down because LoescheRand moves later boundaries forward: with hits at 2 and 4,
        // removing 4 first leaves 2 in its place.
        for (int b = std::min<int>(AnzRaender, MaxRaender); b >= 1; --b)
            if (!Randtabelle[b].IstOeffnung && hatSeite(Randtabelle[b]))
                LoescheRand(static_cast<std::int16_t>(b));
    }
    // The copy must be taken before the deletion, which fills the slot with the next line. The
    // sides are then searched again because the lines behind have moved down.
    MerkeLinie(linie, 0);
    LoescheLinie(linie);
    AktualisiereRandseiten();
}

// The closing edge is read from slot n + 1, so the boundary must be closed beforehand; only a full
// record goes back to point 1. The area is signed, positive for counter-clockwise points. A 4 x 3
// rectangle from the origin gives s = 24, area 12, sx = 144 and centroid x = 144 / 72 = 2. The
// sign cancels in the centroid; a tiny area leaves the stored centroid unchanged.
void BerechneRandflaeche(std::int16_t rand, std::int16_t anzahl, float& flaeche)
{
    if (rand < 0 || rand > MaxRaender)
        return;
    const Randsatz& r = Randtabelle[rand];
    const int n = std::clamp<int>(anzahl, 0, MaxRandseiten);
    double s = 0, sx = 0, sy = 0;
    for (int i = 1; i <= n; ++i) {
        const double xi = r.x[i], yi = r.y[i];
        const double xj = i + 1 <= MaxRandseiten ? r.x[i + 1] : r.x[1];
        const double yj = i + 1 <= MaxRandseiten ? r.y[i + 1] : r.y[1];
        const double f = xi * yj - xj * yi;
        s += f;
        sx += f * (xi + xj);
        sy += f * (yi + yj);
    }
    flaeche = static_cast<float>(0.5 * s);
    if (std::fabs(flaeche) >= Eps) {
        Randschwerpunkt[rand].x = static_cast<float>(sx / (6 * flaeche));
        Randschwerpunkt[rand].y = static_cast<float>(sy / (6 * flaeche));
    }
}

// Adds up the signed angles under which the sides are seen from the point: about 2 pi in magnitude
// inside, pi on a side, 0 outside, for either sense of rotation. From the centre of a square, four
// sides give pi/2 each. Openings are skipped, so a point within one still counts as inside its
// outline. The first match ends the search; without one, nummer keeps its value.
void SucheRandBeiPunkt(std::int16_t anzahlRaender, std::int16_t& nummer, float x, float y, std::int16_t& status)
{
    status = 1;
    const int m = std::clamp<int>(anzahlRaender, 0, MaxRaender);
    for (int b = 1; b <= m; ++b) {
        const Randsatz& r = Randtabelle[b];
        if (r.IstOeffnung)
            continue;
        const int n = Punktzahl(r);
        double summe = 0;
        bool ecke = false;
        for (int j = 1; j <= n && !ecke; ++j) {
            const double ax = RandX(r, j) - x, ay = RandY(r, j) - y;
            const double bx = RandX(r, j + 1) - x, by = RandY(r, j + 1) - y;
            const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
            if (la < 0.001 || lb < 0.001) {
                ecke = true;
                break;
            }
            // Rounding can push the cosine slightly past 1, where acos would return NaN. Both
            // lengths are at least 0.001 here thanks to the vertex test.
            const double c = std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0);
            // a side through the point adds nothing: the sides then sum to
            // pi (on the boundary)
            if (std::fabs(c + 1) < 1e-5)
                continue;
            const double w = std::acos(c);
            summe += ax * by - bx * ay >= 0 ? w : -w;
        }
        if (ecke) {
            status = 2;
            nummer = r.Umriss;
            return;
        }
        const double s = std::fabs(summe);
        if (std::fabs(s - 2 * ::Pi) < 0.05) {
            status = 0;
            nummer = r.Umriss;
            return;
        }
        if (std::fabs(s - ::Pi) < 0.05) {
            status = 3;
            nummer = r.Umriss;
            return;
        }
    }
}

// From 0 to 10 in steps of 3 gives trunc(3.33) + 1 = 4. A zero step yields infinity or NaN and
// ends in 1, as does a result beyond 16 bits, whose conversion would be undefined.
std::int16_t AnzahlTeilstuecke(double a, double b, double c)
{
    const double v = std::trunc((b - a) / c) + 1;
    if (!std::isfinite(v) || v > 32767 || v < -32768)
        return 1;
    return static_cast<std::int16_t>(v);
}

// Reads as many edges as the side counts of all boundaries add up to, limited to the table. The
// origin is always part of the box: edges between x = 5 and x = 8 give xmin = 0 and xmax = 8.
void BestimmeAusdehnungRandseiten(double& xmin, double& ymin, double& xmax, double& ymax)
{
    xmin = ymin = xmax = ymax = 0.0;
    int n = 0;
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b)
        n += Randseitenzahl[b];
    n = std::clamp(n, 0, MaxRandseiten);
    for (int i = 1; i <= n; ++i) {
        const Randseitensatz& s = Randseiten[i];
        xmin = std::min({xmin, static_cast<double>(s.x1), static_cast<double>(s.x2)});
        xmax = std::max({xmax, static_cast<double>(s.x1), static_cast<double>(s.x2)});
        ymin = std::min({ymin, static_cast<double>(s.y1), static_cast<double>(s.y2)});
        ymax = std::max({ymax, static_cast<double>(s.y1), static_cast<double>(s.y2)});
    }
}

namespace {

// n chords from angle a0 in steps of schritt: edges of the work table (as
// far as it has room) and new lines.
std::int16_t Sehnen(float xc, float yc, float r, double a0, double schritt, std::int16_t n, std::int16_t& ersteLinie)
{
    ersteLinie = 0;
    for (int i = 1; i <= n; ++i) {
        // Both angles come from the index instead of a running sum, so the end of one chord and
        // the start of the next are computed alike and rounding does not build up.
        const double w0 = a0 + (i - 1) * schritt, w1 = a0 + i * schritt;
        const float xa = static_cast<float>(xc + r * std::cos(w0)), ya = static_cast<float>(yc + r * std::sin(w0));
        const float xb = static_cast<float>(xc + r * std::cos(w1)), yb = static_cast<float>(yc + r * std::sin(w1));
        if (i <= MaxRandseiten) {
            Randseitensatz& s = Randseiten[i];
            s = Randseitensatz{};
            s.x1 = xa;
            s.y1 = ya;
            s.x2 = xb;
            s.y2 = yb;
        }
        const int nr = AnzLinien + 1;
        // Chords already appended remain when the table refuses another. ersteLinie is still 0
        // only if the very first one was refused; the return value is the requested n in either
        // case.
        if (!InitialisiereLinie(nr))
            return n;
        Liniensatz& l = Linientabelle[nr];
        l.x1 = xa;
        l.y1 = ya;
        l.x2 = xb;
        l.y2 = yb;
        l.LagerGesetzt = 0;
        AnzLinien = static_cast<std::int16_t>(nr);
        if (i == 1)
            ersteLinie = static_cast<std::int16_t>(nr);
    }
    return n;
}

} // namespace

// k sets the sense and the number of turns: n = 8 with k = 1 steps by 45 degrees through one turn,
// k = -1 runs the other way. The check on n also prevents the division by zero.
std::int16_t ErzeugeKreis(float xc, float yc, float r, std::int16_t n, std::int16_t& ersteLinie, std::int16_t k)
{
    if (n <= 0) {
        ersteLinie = 0;
        return n;
    }
    return Sehnen(xc, yc, r, 0.0, 2 * ::Pi * k / n, n, ersteLinie);
}

// The two end points need not be equally far from the centre; the radius is the mean of both
// distances. atan2 jumps at 180 degrees, so an arc from 170 to -170 degrees gets its end raised to
// 190 and spans 20 degrees instead of running back through 340.
void BerechneBogen(float xc, float yc, float xa, float ya, float xe, float ye, float& anfangswinkel,
                   float& endwinkel, float& radius)
{
    radius = static_cast<float>((std::hypot(xa - xc, ya - yc) + std::hypot(xe - xc, ye - yc)) / 2);
    anfangswinkel = static_cast<float>(std::atan2(ya - yc, xa - xc));
    endwinkel = static_cast<float>(std::atan2(ye - yc, xe - xc));
    if (anfangswinkel > 0 && endwinkel < 0)
        endwinkel = static_cast<float>(endwinkel + 2 * ::Pi);
}

// The sign of a1 - a0 decides the direction, so angles from BerechneBogen should be passed on with
// their added turn intact.
std::int16_t ErzeugeBogen(float xc, float yc, float r, float a0, float a1, std::int16_t n, std::int16_t& ersteLinie)
{
    if (n <= 0) {
        ersteLinie = 0;
        return n;
    }
    return Sehnen(xc, yc, r, a0, (static_cast<double>(a1) - a0) / n, n, ersteLinie);
}

std::int16_t KreisDurchDreiPunkte(float x1, float y1, float x2, float y2, float x3, float y3, float& xc,
                                  float& yc, float& r)
{
    // d is twice the signed area of the triangle. The limit is absolute, so small triangles are
    // refused too: legs of 0.3 at a right angle give 0.09 and the result 0, with the outputs
    // untouched.
    const double d = static_cast<double>(y3 - y1) * (x2 - x1) - static_cast<double>(x3 - x1) * (y2 - y1);
    if (std::fabs(d) < 0.1)
        return 0;
    // Centre from the two perpendicular bisectors: |c - p1|² = |c - p2|² = |c - p3|².
    const double bx = x2 - x1, by = y2 - y1, cx = x3 - x1, cy = y3 - y1;
    // Works relative to point 1, and den equals 2d, so the check above has ruled out zero. For
    // (0,0), (4,0), (0,2): b2 = 16, c2 = 4, den = 16, which gives the centre (2, 1) and r =
    // sqrt(5).
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    const double den = 2 * (bx * cy - by * cx);
    const double ux = (cy * b2 - by * c2) / den, uy = (bx * c2 - cx * b2) / den;
    xc = static_cast<float>(x1 + ux);
    yc = static_cast<float>(y1 + uy);
    r = static_cast<float>(std::hypot(ux, uy));
    return 1;
}

// The arms reach 100 units to each side in the same coordinates as the point, not in pixels.
void ZeichneKreuz(CZeichenflaeche& dc, float x, float y)
{
    DrawWorldLine(dc, x - 100.0, y, x + 100.0, y);
    DrawWorldLine(dc, x, y - 100.0, x, y + 100.0);
}

// Uses the same angle rule as the line labels, so a number on a nearly level or plumb side is
// snapped straight.
void ZeichneNummer(CZeichenflaeche& dc, float xa, float ya, float xb, float yb, std::int16_t nummer)
{
    DrawWorldText(dc, (static_cast<double>(xa) + xb) / 2, (static_cast<double>(ya) + yb) / 2,
                  std::to_string(nummer), Textwinkel(xb - xa, yb - ya));
}

} // namespace geo
