/*
 * Edits the drawing's line and boundary tables, which are global, count from 1 and are filled up
 * to AnzLinien and AnzRaender; index 0 stands for "none". An outline passes through the shared
 * work arrays Randzugpunkte and Randzuglinien: a trace fills them and SpeichereUmriss turns them
 * into a record, so nothing else may write to them in between. KopiereRandInRandzug fills the same
 * arrays from a stored boundary, while SpeicherePolygonAlsRand takes its points straight from the
 * caller. Removing a boundary shifts the ones behind it, so a boundary number held across
 * EntferneRandsatz or a merge has to be looked up again.
 */
#include "Liniennetz.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Linien.h"
#include "Oeffnungen.h"
#include "Primitive.h"
#include "Randverfolgung.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace geo {

// Entry 0 of liste stays unused, so the array needs kapazitaet + 1 elements. Passing 0 for
// auslassen leaves no line out, since line numbers start at 1.
void SucheLinienAmPunkt(float x, float y, std::int16_t auslassen, std::int16_t* liste, std::int16_t kapazitaet,
                        std::int16_t& anzahl)
{
    anzahl = 0;
    for (int i = 1; i <= AnzLinien; ++i) {
        if (i == auslassen)
            continue;
        const Liniensatz& l = Linientabelle[i];
        for (int ende = 0; ende < 2; ++ende) {
            const bool trifft = ende == 0 ? PunkteGleich(X1(l), Y1(l), x, y) : PunkteGleich(X2(l), Y2(l), x, y);
            if (!trifft)
                continue;
            if (anzahl >= kapazitaet)
                return;
            liste[++anzahl] = static_cast<std::int16_t>(i);
        }
    }
}

// One pass counts the ends at the point and notes the far end of each line found: A for a line
// that ends here, B for one that starts here. The tables are changed only after that count has
// passed the check, so a third line at the point leaves all of them as they were.
void VerbindeLinien(float x, float y)
{
    int enden = 0;
    int linieA = 0, linieB = 0;
    float ax = 0, ay = 0, bx = 0, by = 0;
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (PunkteGleich(X1(l), Y1(l), x, y)) {
            ++enden;
            linieB = i;
            bx = X2(l);
            by = Y2(l);
        }
        if (PunkteGleich(X2(l), Y2(l), x, y)) {
            ++enden;
            linieA = i;
            ax = X1(l);
            ay = Y1(l);
        }
    }
    // Two lines that both start or both end here, or one line with both
    // ends here, give no joined line.
    if (enden != 2 || linieA == 0 || linieB == 0 || linieA == linieB)
        return;

    std::int16_t code = 0, l = 0;
    if (SucheLinieZwischen(ax, ay, x, y, code, l)) {
        // Put aside before the deletion, because the support for the joined line is read from
        // GemerkteLinie further down, when the line itself is gone.
        MerkeLinie(l, 0);
        LoescheLinie(l);
    }
    // The second line is searched by its end points again instead of using linieB, so the step
    // does not depend on line numbers staying the same after the first deletion.
    if (SucheLinieZwischen(x, y, bx, by, code, l)) {
        MerkeLinie(l, 1);
        LoescheLinie(l);
    }
    // Taken after both deletions, so the new record goes directly behind the lines that remain.
    const int nr = AnzLinien + 1;
    if (!InitialisiereLinie(nr))
        return;
    Liniensatz& neu = Linientabelle[nr];
    neu.x1 = ax;
    neu.y1 = ay;
    neu.x2 = bx;
    neu.y2 = by;
    // The joined line is no single element side any more.
    neu.Seite = 0;
    neu.Element = 0;
    neu.Knoten1 = 0;
    neu.Knoten2 = 0;
    const Liniensatz& erste = GemerkteLinie[0];
    if (erste.LagerGesetzt) {
        neu.Lagerart = erste.Lagerart;
        neu.Stiftart = erste.Stiftart;
        std::memcpy(neu.Lagerbuchstabe, erste.Lagerbuchstabe, sizeof neu.Lagerbuchstabe);
        neu.Wandwert1 = erste.Wandwert1;
        neu.LagerGesetzt = 1;
    } else {
        neu.LagerGesetzt = 0;
    }
    // The count is raised last, when the record is complete; a refused InitialisiereLinie
    // therefore leaves no half-filled line within the counted range.
    AnzLinien = static_cast<std::int16_t>(nr);
}

int LoescheZeichnung()
{
    EchoAbgelehnt = 0;
    // Runs over the whole table and not just to AnzLinien, so records behind the current count are
    // reset too.
    for (int i = 1; i <= MaxLinien; ++i)
        Linientabelle[i] = Liniensatz{};
    AnzElemente = 0;
    AnzKnoten = 0;
    AnzLinien = 0;
    // Needs the old AnzRaender as its limit, so the counter may be set to 0 only after this loop.
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b) {
        Randtabelle[b] = Randsatz{};
        Randschwerpunkt[b] = Punktsatz{};
    }
    for (auto& s : Randseiten)
        s = Randseitensatz{};
    std::memset(Randseitenzahl, 0, sizeof Randseitenzahl);
    AnzPunktlager = 0;
    AnzRaender = 0;
    AnzOeffnungen = 0;
    FensterAusExtensio = 0;
    AutoElementierung = 1;
    return 1;
}

int SetzeEingabeZurueck()
{
    // The two branches exclude each other: with a fitted window the helper lines stay untouched,
    // otherwise Fensterkopie does.
    if (FensterAusExtensio) {
        Fensterkopie[0] = ::ModelExtents.xmin;
        Fensterkopie[1] = ::ModelExtents.ymin;
        Fensterkopie[2] = ::ModelExtents.xmax;
        Fensterkopie[3] = ::ModelExtents.ymax;
    } else {
        Hilfslinientabelle[1] = {0.0f, 0};
        Hilfslinientabelle[2] = {0.0f, 1};
        AnzHilfslinien = 2;
    }
    return 0;
}

// Seven 4-byte values give 28 bytes, and the two 4-byte pieces of the doubles bring the file to
// 36. The order is the file format, so a new or moved value shifts everything behind it.
void SchreibeEinstellungen()
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I32(EckenOption);
    s.I32(::EndpunkteMarkieren);
    s.I32(Lagertext);
    s.I32(ElementNumerierung);
    s.F32(::Textfaktor);
    s.I32(Eingabeschalter);
    s.I32(FlacheSymbolleisten);
    // The first four bytes of the two doubles, as the file has always held.
    Bytes d;
    // Both doubles are written to a buffer of their own, where they take bytes 0 to 7 and 8 to 15;
    // the two inserts then pick bytes 0 to 3 and 8 to 11.
    CBinaerSchreiber sd(d);
    sd.F64(Elementlaenge);
    sd.F64(Querdehnzahl);
    b.insert(b.end(), d.begin(), d.begin() + 4);
    b.insert(b.end(), d.begin() + 8, d.begin() + 12);
    SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Moltumem1), b);
}

// ---- the older boundary build

void TeileLinie(std::int16_t linie, float x, float y)
{
    if (!IstLinie(linie))
        return;
    TeileLinieAmPunkt(linie, x, y, false);
    AktualisiereRandseiten();
}

// With A = (-1, 0) and Q = (0, 0), going on to B = (0, 1) gives pi/2, straight on to (1, 0) gives
// pi, and (0, -1) gives 3 pi/2. The largest angle is thus the sharpest right turn.
float Eckwinkel(float ax, float ay, float qx, float qy, float bx, float by)
{
    const double ux = static_cast<double>(ax) - qx, uy = static_cast<double>(ay) - qy;
    const double wx = static_cast<double>(bx) - qx, wy = static_cast<double>(by) - qy;
    if (std::hypot(ux, uy) < 0.01 || std::hypot(wx, wy) < 0.01)
        return 0.0f;
    const double links = std::atan2(ux * wy - uy * wx, ux * wx + uy * wy);
    // atan2 gives the counter-clockwise angle in -pi..pi, so the clockwise one lies in pi..3 pi
    // before the reduction. Going straight back to A gives 2 pi and is reduced to 0, the least
    // attractive way on.
    double w = 2 * ::Pi - links;
    if (w >= 2 * ::Pi)
        w -= 2 * ::Pi;
    return static_cast<float>(w);
}

namespace {

constexpr int k_Knotenliste = 21;

// Walks from point to point: Randzugpunkte[k] is the current end and Randzuglinien[k] the line
// leading on from it. Returns 1 once the walk is back at point 1, and 0 with the points so far
// when it stops earlier.
std::int16_t UmrissAlt(std::int16_t& anzahl, bool protokoll)
{
    anzahl = 0;
    // Also a limit: a line whose first point is 1000 or more away from (-100, -100) cannot become
    // the start, and without a start line the result is 0 with anzahl 0.
    float best = 1000.0f;
    int start = 0;
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        const float d = std::hypot(X1(l) + 100.0f, Y1(l) + 100.0f);
        if (d < best) {
            best = d;
            start = i;
        }
    }
    if (start == 0)
        return 0;
    int k = 2;
    Randzugpunkte[1] = {X1(Linientabelle[start]), Y1(Linientabelle[start])};
    Randzugpunkte[2] = {X2(Linientabelle[start]), Y2(Linientabelle[start])};
    Randzuglinien[1] = static_cast<std::int16_t>(start);
    int aktuell = start;
    std::int16_t liste[k_Knotenliste + 1] = {};
    for (;;) {
        const Punktpaar q = Randzugpunkte[k];
        std::int16_t n = 0;
        SucheLinienAmPunkt(q.x, q.y, static_cast<std::int16_t>(aktuell), liste, k_Knotenliste, n);
        if (n == 0) {
            // Punkttoleranz is global and used by other point comparisons, so the wider value
            // applies to this one search and is put back at once.
            const float alt = Punkttoleranz;
            Punkttoleranz = 0.05f;
            SucheLinienAmPunkt(q.x, q.y, static_cast<std::int16_t>(aktuell), liste, k_Knotenliste, n);
            Punkttoleranz = alt;
        }
        // The second condition also ends a walk that circles without meeting point 1 again, and
        // keeps k within MaxRandseiten + 1 points.
        if (n == 0 || k >= MaxRandseiten + 1)
            break;
        int wahl = 0;
        // Starts below 0 so that a continuation with angle 0 is still taken when there is no
        // other. On equal angles the line listed first wins.
        float groesster = -1.0f;
        Punktpaar fern{};
        for (int j = 1; j <= n; ++j) {
            float fx = 0, fy = 0;
            std::uint8_t vor = 0;
            GibFernesEnde(liste[j], q.x, q.y, fx, fy, vor);
            float w = Eckwinkel(Randzugpunkte[k - 1].x, Randzugpunkte[k - 1].y, q.x, q.y, fx, fy);
            // An angle just under 2 pi is nearly the way back. With 6.25 the difference is about
            // 0.03, so it counts as 0 and does not beat a real continuation.
            if (std::fabs(w - 2 * ::Pi) < 0.1)
                w = 0.0f;
            if (w > groesster) {
                groesster = w;
                wahl = liste[j];
                fern = {fx, fy};
            }
        }
        Randzuglinien[k] = static_cast<std::int16_t>(wahl);
        ++k;
        Randzugpunkte[k] = fern;
        aktuell = wahl;
        if (PunkteGleich(fern.x, fern.y, Randzugpunkte[1].x, Randzugpunkte[1].y)) {
            // The last point repeats the first and is not counted: a square ends with k = 5 and
            // gives 4 points and 4 lines.
            anzahl = static_cast<std::int16_t>(k - 1);
            return 1;
        }
    }
    // No closing point here, so all k points count, unlike in the closed case.
    anzahl = static_cast<std::int16_t>(k);
    if (protokoll) {
        Bytes b;
        CBinaerSchreiber s(b);
        s.I16(static_cast<std::int16_t>(k));
        for (int i = 1; i <= k; ++i) {
            s.F32(Randzugpunkte[i].x);
            s.F32(Randzugpunkte[i].y);
        }
        SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Cfail), b);
    }
    return 0;
}

} // namespace

std::int16_t VerfolgeUmrissMitProtokoll(std::int16_t& anzahl)
{
    return UmrissAlt(anzahl, true);
}

std::int16_t VerfolgeUmriss(std::int16_t& anzahl)
{
    return UmrissAlt(anzahl, false);
}

std::int16_t SpeichereUmriss(std::int16_t anzahl)
{
    if (anzahl < 1 || anzahl > MaxRandseiten)
        return 0;
    if (AnzRaender >= MaxRaender) {
        MeldeRandtabelleVoll();
        return 0;
    }
    const int b = AnzRaender + 1;
    Randsatz& r = Randtabelle[b];
    r = Randsatz{};
    r.IstOeffnung = 0;
    r.Umriss = 1;
    r.Oeffnungsnummer = 0;
    r.AnzPunkte = anzahl;
    for (int j = 1; j <= anzahl; ++j) {
        r.x[j] = Randzugpunkte[j].x;
        r.y[j] = Randzugpunkte[j].y;
        r.Seitenlinie[j] = Randzuglinien[j];
        // The mark is 1 when the side runs along its line from first to second point, and 0 when
        // it runs against it.
        if (IstLinie(Randzuglinien[j]))
            r.Seitenmarke[j] = PunkteGleich(X1(Linientabelle[Randzuglinien[j]]), Y1(Linientabelle[Randzuglinien[j]]),
                                            r.x[j], r.y[j])
                                   ? 1
                                   : 0;
    }
    SchliesseRand(r);
    AnzRaender = static_cast<std::int16_t>(b);
    float f = 0;
    BerechneRandflaeche(static_cast<std::int16_t>(b), anzahl, f);
    return 1;
}

// Reads punkte[1..anzahl]; the last point is paired with the first, so the polygon need not be
// closed by the caller. The unit square taken counter-clockwise sums to 2 and gives 1, clockwise
// -1.
float PolygonFlaeche(const Punktpaar* punkte, std::int16_t anzahl)
{
    double s = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const Punktpaar& a = punkte[i];
        const Punktpaar& b = punkte[i == anzahl ? 1 : i + 1];
        s += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(0.5 * s);
}

void EntferneRandsatz(std::int16_t k)
{
    if (k < 1 || k > AnzRaender || k > MaxRaender)
        return;
    // Both values are read before the shift, which overwrites record k with its successor.
    const bool oeffnung = Randtabelle[k].IstOeffnung != 0;
    const int nummer = Randtabelle[k].Oeffnungsnummer;
    for (int i = k; i < AnzRaender; ++i) {
        Randtabelle[i] = Randtabelle[i + 1];
        Randschwerpunkt[i] = Randschwerpunkt[i + 1];
        Randseitenzahl[i] = Randseitenzahl[i + 1];
    }
    Randtabelle[AnzRaender] = Randsatz{};
    Randschwerpunkt[AnzRaender] = Punktsatz{};
    Randseitenzahl[AnzRaender] = 0;
    --AnzRaender;
    // Keeps the opening numbers without gaps: of openings 1, 2 and 3, removing 2 turns 3 into 2.
    // Removing an outline leaves the numbers alone.
    if (oeffnung) {
        for (int i = 1; i <= AnzRaender; ++i)
            if (Randtabelle[i].IstOeffnung && Randtabelle[i].Oeffnungsnummer > nummer)
                --Randtabelle[i].Oeffnungsnummer;
        if (AnzOeffnungen > 0)
            --AnzOeffnungen;
    }
}

std::int16_t SucheOeffnungsrand(std::int16_t nummer)
{
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b)
        if (Randtabelle[b].IstOeffnung && Randtabelle[b].Oeffnungsnummer == nummer)
            return static_cast<std::int16_t>(b);
    return 0;
}

void EntferneOeffnungMitNummer(std::int16_t nummer)
{
    const std::int16_t b = SucheOeffnungsrand(nummer);
    if (b > 0)
        EntferneRandsatz(b);
}

std::int16_t HaengePunktAnRand(std::int16_t rand, float x, float y)
{
    if (rand < 1 || rand > MaxRaender)
        return 0;
    Randsatz& r = Randtabelle[rand];
    const int n = Punktzahl(r);
    if (n >= MaxRandseiten)
        return 0;
    r.AnzPunkte = static_cast<std::int16_t>(n + 1);
    r.x[n + 1] = x;
    r.y[n + 1] = y;
    SchliesseRand(r);
    return 1;
}

void KopiereRandInRandzug(std::int16_t rand, std::int16_t& anzahl)
{
    anzahl = 0;
    if (rand < 1 || rand > MaxRaender)
        return;
    const Randsatz& r = Randtabelle[rand];
    const int n = Punktzahl(r);
    // Copies one entry more than n, so the arrays look like a closed trace, with the first side's
    // line repeated at the closing point.
    for (int j = 1; j <= n + 1; ++j) {
        Randzugpunkte[j] = {RandX(r, j), RandY(r, j)};
        Randzuglinien[j] = j <= n ? r.Seitenlinie[j] : r.Seitenlinie[1];
    }
    anzahl = static_cast<std::int16_t>(n);
}

std::vector<std::int16_t> GemeinsameRandlinien(std::int16_t rand)
{
    std::vector<std::int16_t> linien;
    const int letzter = std::min<int>(AnzRaender, MaxRaender);
    // The last boundary itself is refused as well, since it would share every side with itself.
    if (rand < 1 || rand >= letzter)
        return linien;
    const Randsatz& a = Randtabelle[rand];
    const Randsatz& b = Randtabelle[letzter];
    for (int j = 1; j <= Punktzahl(a); ++j) {
        const std::int16_t l = a.Seitenlinie[j];
        // Sides without a line carry 0 and must not match each other.
        if (l == 0)
            continue;
        for (int i = 1; i <= Punktzahl(b); ++i)
            if (b.Seitenlinie[i] == l) {
                linien.push_back(l);
                break;
            }
    }
    return linien;
}

// Works in two stages: the new outline is first collected in neu, and the outline record is
// overwritten only when all checks have passed, so a return of 0 leaves the tables unchanged.
std::int16_t VerschmelzeOeffnungMitUmriss(std::int16_t rand)
{
    if (rand < 1 || rand > AnzRaender || rand > MaxRaender || !Randtabelle[rand].IstOeffnung)
        return 0;
    int umriss = 0;
    for (int b = 1; b <= AnzRaender && b <= MaxRaender && umriss == 0; ++b)
        if (!Randtabelle[b].IstOeffnung)
            umriss = b;
    if (umriss == 0)
        return 0;
    const Randsatz& h = Randtabelle[rand];
    Randsatz& o = Randtabelle[umriss];
    const int n = Punktzahl(o), m = Punktzahl(h);
    auto geteilt = [&](int j) {
        const std::int16_t l = o.Seitenlinie[j];
        if (l == 0)
            return false;
        for (int i = 1; i <= m; ++i)
            if (h.Seitenlinie[i] == l)
                return true;
        return false;
    };
    // The shared sides must form one run i..i + L - 1 (cyclic) of the outline.
    int anzahlGeteilt = 0, anfang = 0;
    for (int j = 1; j <= n; ++j) {
        if (!geteilt(j))
            continue;
        ++anzahlGeteilt;
        // A run begins at a shared side whose predecessor is not shared. A second beginning sets
        // anfang to -1, which is refused below, as is an outline with all sides shared.
        if (!geteilt(j == 1 ? n : j - 1))
            anfang = anfang == 0 ? j : -1;
    }
    if (anzahlGeteilt == 0 || anzahlGeteilt == n || anfang <= 0)
        return 0;
    auto op = [&](int j) { return Punktpaar{RandX(o, (j - 1) % n + 1), RandY(o, (j - 1) % n + 1)}; };
    // Side j leads from point j to point j + 1. With n = 4 and only side 2 shared, the run goes
    // from point 2 to point 3, and the outline keeps points 3, 4, 1, 2.
    const Punktpaar von = op(anfang), bis = op(anfang + anzahlGeteilt);
    // The opening's other sides lead from the run's start to its end.
    int hs = 0;
    for (int i = 1; i <= m && hs == 0; ++i)
        if (PunkteGleich(RandX(h, i), RandY(h, i), von.x, von.y))
            hs = i;
    if (hs == 0)
        return 0;
    std::vector<Punktpaar> neu;
    for (int j = anfang + anzahlGeteilt; j <= anfang + n; ++j)
        neu.push_back(op(j));  // the outline from the run's end round to its start
    bool erreicht = false;
    // Follows the opening in its own order from the point after the run's start. A four-sided
    // opening sharing one side adds its two other corners, so the square above becomes a six-point
    // outline.
    for (int s = 1; s < m; ++s) {
        const int i = (hs - 1 + s) % m + 1;
        if (PunkteGleich(RandX(h, i), RandY(h, i), bis.x, bis.y)) {
            erreicht = true;
            break;
        }
        neu.push_back({RandX(h, i), RandY(h, i)});
    }
    if (!erreicht || neu.size() > static_cast<std::size_t>(MaxRandseiten))
        return 0;
    o.AnzPunkte = static_cast<std::int16_t>(neu.size());
    for (std::size_t j = 0; j < neu.size(); ++j) {
        o.x[j + 1] = neu[j].x;
        o.y[j + 1] = neu[j].y;
    }
    SetzeSeitenlinien(o);
    float f = 0;
    BerechneRandflaeche(static_cast<std::int16_t>(umriss), o.AnzPunkte, f);
    // Comes last: the removal shifts the records behind rand, after which umriss and the
    // references h and o could mean other boundaries.
    EntferneRandsatz(rand);
    return 1;
}

std::int16_t SpeicherePolygonAlsRand(const Punktpaar* punkte, std::int16_t anzahl)
{
    if (anzahl < 1 || anzahl > MaxRandseiten)
        return 0;
    if (AnzRaender >= MaxRaender) {
        MeldeRandtabelleVoll();
        return 0;
    }
    // The sign of the area decides the kind of boundary; an area of exactly 0 counts as an
    // outline.
    const bool uhrzeigersinn = PolygonFlaeche(punkte, anzahl) < 0;
    const int b = AnzRaender + 1;
    Randsatz& r = Randtabelle[b];
    r = Randsatz{};
    r.AnzPunkte = anzahl;
    for (int j = 1; j <= anzahl; ++j) {
        r.x[j] = punkte[j].x;
        r.y[j] = punkte[j].y;
    }
    if (uhrzeigersinn) {
        ++AnzOeffnungen;
        r.IstOeffnung = 1;
        r.Oeffnungsnummer = AnzOeffnungen;
        r.Umriss = 0;
    } else {
        r.IstOeffnung = 0;
        r.Oeffnungsnummer = 0;
        r.Umriss = 1;
    }
    // Must precede the loop over the side lines below, which reads the line numbers from
    // r.Seitenlinie. That loop replaces the support those lines had before.
    SetzeSeitenlinien(r);
    AnzRaender = static_cast<std::int16_t>(b);
    if (uhrzeigersinn)
        for (int j = 1; j <= anzahl; ++j)
            if (IstLinie(r.Seitenlinie[j])) {
                Liniensatz& l = Linientabelle[r.Seitenlinie[j]];
                l.Lagerart = CodeT;
                l.LagerGesetzt = 1;
                l.Stiftart = 2;
                SetzeBuchstabe(l, "T");
            }
    float f = 0;
    BerechneRandflaeche(static_cast<std::int16_t>(b), anzahl, f);
    return 1;
}

std::int16_t LinieVerschoben(std::int16_t linie, float x1, float y1, float x2, float y2)
{
    if (linie < 0 || linie > MaxLinien)
        return 0;
    const Liniensatz& l = Linientabelle[linie];
    // The differences are summed, not taken as a distance: one end moved by 0.006 in both x and y
    // gives 0.012 and already counts as moved.
    const double d = std::fabs(l.x1 - x1) + std::fabs(l.y1 - y1) + std::fabs(l.x2 - x2) + std::fabs(l.y2 - y2);
    return d > 0.01 ? 1 : 0;
}

// To be called after the line has its new ends, with the old ones as arguments. Each end moves at
// most once, and the old first point is tested before the second.
void ZieheLinienendenNach(std::int16_t linie, float altX1, float altY1, float altX2, float altY2)
{
    if (!IstLinie(linie))
        return;
    const Liniensatz& neu = Linientabelle[linie];
    auto nahe = [](double x, double y, float px, float py) { return std::fabs(x - px) + std::fabs(y - py) < 0.01; };
    for (int i = 1; i <= AnzLinien; ++i) {
        if (i == linie)
            continue;
        Liniensatz& l = Linientabelle[i];
        for (int ende = 0; ende < 2; ++ende) {
            double& x = ende == 0 ? l.x1 : l.x2;
            double& y = ende == 0 ? l.y1 : l.y2;
            if (nahe(x, y, altX1, altY1)) {
                x = neu.x1;
                y = neu.y1;
            } else if (nahe(x, y, altX2, altY2)) {
                x = neu.x2;
                y = neu.y2;
            }
        }
    }
}

std::int16_t ZeichneLinienOhneLager(CZeichenflaeche& dc, const SStift& stift)
{
    dc.WaehleStift(stift);
    std::int16_t gezeichnet = 0;
    for (int i = 1; i <= AnzLinien; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (l.LagerGesetzt)
            continue;
        DrawWorldLine(dc, l.x1, l.y1, l.x2, l.y2);
        gezeichnet = 1;
    }
    return gezeichnet;
}

} // namespace geo
