/*
 * Turns the global tables of the geometry core into the drawing files of a position, and can
 * rebuild the boundary tables from the line network before that. SpeichereZeichnung drives the
 * save: short lines go first, then the optional boundary build, then the files, because each
 * writer takes its table and count as they stand when it is called. The boundary build traces the
 * outline, adds the openings already in Randtabelle, brings all of them into one order and
 * direction, and replaces the tables at the end. Tables count from 1, while the local vectors
 * count from 0, so indices shift by one wherever the two meet.
 */
#include "Zeichnungsdateien.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Kodierung.h"
#include "Linien.h"
#include "Liniennetz.h"
#include "Modelldateien.h"
#include "Oeffnungen.h"
#include "Plattform.h"
#include "Randverfolgung.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

namespace geo {

namespace {

std::string Pfad(Datei d)
{
    return Dateipfad(Positionsverzeichnis, d, Positionsendung);
}

// Both ends are included. With bis below von, as for a count of 0, the result is empty and the
// caller writes an empty file.
template <typename Satz>
Bytes Saetze(const Satz* tabelle, int von, int bis)
{
    Bytes b;
    CBinaerSchreiber s(b);
    for (int i = von; i <= bis; ++i)
        SchreibeSatz(s, tabelle[i]);
    return b;
}

// Overwrites two bytes in place and never extends b, so b must already reach stelle + 2. Going
// through CBinaerSchreiber gives the header the same byte order as the records.
void Setze16(Bytes& b, std::size_t stelle, std::int16_t wert)
{
    Bytes w;
    CBinaerSchreiber s(w);
    s.I16(wert);
    std::copy(w.begin(), w.end(), b.begin() + static_cast<std::ptrdiff_t>(stelle));
}

void Setze64(Bytes& b, std::size_t stelle, double wert)
{
    Bytes w;
    CBinaerSchreiber s(w);
    s.F64(wert);
    std::copy(w.begin(), w.end(), b.begin() + static_cast<std::ptrdiff_t>(stelle));
}

} // namespace

Bytes Zeichnungskopf(std::int16_t linienzahl)
{
    Bytes b(ZeichnungskopfGroesse, 0);
    Setze16(b, 2, AnzRaender);
    Setze16(b, 6, AnzInnenwaende);
    Setze16(b, 12, AnzPunktlager);
    Setze16(b, 16, Betonguete);
    Setze16(b, 18, AnzOeffnungen);
    Setze16(b, 22, linienzahl);
    Setze16(b, 24, 1);
    // title: the text in code page 850, a NUL, zeros to the field's end
    const std::size_t titelfeld = 178;
    std::string titel = Utf8ZuCp850(Projekttitel);
    // The cut comes after the conversion, so it counts bytes of the single-byte code page, not
    // UTF-8 bytes. At most 177 bytes are copied, and the last byte of the field keeps the zero
    // from the buffer's initialisation. The field runs from 34 to 211, right up to the value at
    // 212.
    if (titel.size() > titelfeld - 1)
        titel.resize(titelfeld - 1);
    std::memcpy(b.data() + 34, titel.data(), titel.size());
    Setze64(b, 212, Querdehnzahl);
    Setze64(b, 228, Dicke);
    Setze64(b, 268, Elementlaenge);
    b[312] = Dicke > Eps ? 1 : 0;
    return b;
}

void SchreibeLinien()
{
    // The clamp keeps a count outside the table from reading past it; a negative count writes an
    // empty file.
    const int n = std::clamp<int>(AnzLinien, 0, MaxLinien);
    SchreibeDateiAtomar(Pfad(Datei::Cmac), Saetze(Linientabelle, 1, n));
}

void SchreibeRaender()
{
    const int n = std::clamp<int>(AnzRaender, 0, MaxRaender);
    SchreibeDateiAtomar(Pfad(Datei::Ccurv), Saetze(Randtabelle, 1, n));
    // Two floats per boundary in the order of the boundary records, so the n-th pair belongs to
    // the n-th record.
    Bytes b;
    CBinaerSchreiber s(b);
    for (int i = 1; i <= n; ++i) {
        s.F32(Randschwerpunkt[i].x);
        s.F32(Randschwerpunkt[i].y);
    }
    SchreibeDateiAtomar(Pfad(Datei::Ccurvsp), b);
}

void SchreibePunktlager()
{
    const int n = std::clamp<int>(AnzPunktlager, 0, MaxPunktlager);
    SchreibeDateiAtomar(Pfad(Datei::Cfixed), Saetze(Punktlagertabelle, 1, n));
}

void SchreibeFenster()
{
    Bytes b;
    CBinaerSchreiber s(b);
    for (float w : Fensterkopie)
        s.F32(w);
    SchreibeDateiAtomar(Pfad(Datei::Cwin), b);
}

// linienzahl only goes into the header; the line file takes its count from AnzLinien.
int SpeichereZeichnung(std::int16_t linienzahl, std::int16_t modus)
{
    // The empty drawing of a refused echo, unchanged: the position's files
    // stay as they are.
    if (EchoAbgelehnt && PruefsummeZeichnung(AnzLinien) == GespeichertePruefsumme && AnzKnoten == 0 &&
        AnzLinien == 0)
        return 1;
    ErzeugePositionsverzeichnis();
    EntferneKurzeLinien();
    SchreibeLinien();
    // Must run before SchreibeRaender, which writes the tables built here. On failure the line
    // file is already written, but the boundary files and the header are not.
    if (modus == 2 && !ErzeugeRaender())
        return 0;
    SchreibeRaender();
    SchreibePunktlager();
    SchreibeFenster();
    SchreibeDateiAtomar(Pfad(Datei::Pcad), Zeichnungskopf(linienzahl));
    if (!SchreibeModelldateien())
        return 0;
    // The echo flags and the stored settings block change only after the model files are written,
    // so a failed save leaves them as they were.
    EchoAbgelehnt = 0;
    NetzAusEcho = 0;
    GespeicherterEinstellungsblock = Einstellungsblock;
    return 1;
}

// ---- the boundary build

namespace {

// Rounds down: with Elementlaenge 0.5 a side of 2.7 gives 5 parts, and one of 0.3 gives 1. The
// negated comparisons also send NaN to 1, and the upper bound keeps the cast within 16 bits.
std::int16_t Teilungen(double laenge)
{
    if (!(Elementlaenge > Eps))
        return 1;
    const double t = std::trunc(laenge / Elementlaenge);
    if (!(t >= 1))
        return 1;
    return t > 32767 ? 32767 : static_cast<std::int16_t>(t);
}

struct SRand {
    Randsatz satz;
    Punktsatz schwerpunkt;
};

// All outline records then all opening records, through the temporary file
// CXCURV (each record followed by its centroid), which is removed again.
std::vector<SRand> UmrisseVorOeffnungen(const std::vector<SRand>& raender)
{
    // Two passes over the input keep the given order within the outlines and within the openings.
    std::vector<SRand> geordnet;
    for (int oeffnung = 0; oeffnung < 2; ++oeffnung)
        for (const SRand& r : raender)
            if ((r.satz.IstOeffnung != 0) == (oeffnung != 0))
                geordnet.push_back(r);
    Bytes b;
    CBinaerSchreiber s(b);
    for (const SRand& r : geordnet) {
        SchreibeSatz(s, r.satz);
        s.F32(r.schwerpunkt.x);
        s.F32(r.schwerpunkt.y);
    }
    const std::string pfad = Pfad(Datei::Cxcurv);
    Bytes gelesen;
    // The records are replaced by what was read back only if the file has exactly the written
    // length; otherwise the sorted records in memory are returned as they are.
    if (SchreibeDateiAtomar(pfad, b) && LeseDatei(pfad, gelesen) && gelesen.size() == b.size()) {
        CBinaerLeser l(gelesen);
        for (SRand& r : geordnet) {
            LeseSatz(l, r.satz);
            r.schwerpunkt.x = l.F32();
            r.schwerpunkt.y = l.F32();
        }
    }
    std::error_code f;
    if (std::filesystem::is_regular_file(pfad, f))
        std::filesystem::remove(pfad, f);
    return geordnet;
}

// Drops every side whose first point is that of the side before it (within
// 0.01 m in x and in y).
void EntferneDoppeltePunkte(std::vector<Punktpaar>& p)
{
    auto gleich = [](const Punktpaar& a, const Punktpaar& b) {
        return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
    };
    // Each point is compared with the last one kept, not the last one seen. For x = 0, 0.006,
    // 0.012 at equal y, the second is dropped and the third stays, being 0.012 from the first.
    std::vector<Punktpaar> q;
    for (const Punktpaar& v : p)
        if (q.empty() || !gleich(v, q.back()))
            q.push_back(v);
    // The polygon closes by itself, so points at the end that repeat the first would add a side of
    // almost no length. One point is always left.
    while (q.size() > 1 && gleich(q.back(), q.front()))
        q.pop_back();
    p = q;
}

// The divisions of the sides of boundary b as its edge file holds them.
std::vector<std::int16_t> AlteTeilungen(int b)
{
    // Entry 0 belongs to side 1. A file that cannot be read gives an empty list, which the caller
    // treats as one part per side.
    std::vector<std::int16_t> t;
    Bytes inhalt;
    if (!LeseDatei(Dateipfad(Positionsverzeichnis, Datei::Gmc, b), inhalt))
        return t;
    CBinaerLeser l(inhalt);
    while (l.Reicht(Randseitensatz::Groesse)) {
        Randseitensatz s;
        LeseSatz(l, s);
        t.push_back(s.Teilungen);
    }
    return t;
}

} // namespace

// Randtabelle, Randseitenzahl and Randseiten are replaced here only after all boundaries have
// passed the checks. The edge files are written inside the loop, boundary by boundary.
int ErzeugeRaender()
{
    std::int16_t n = 0;
    const std::int16_t ergebnis = VerfolgeRand(0, 0.0f, 0.0f, n);
    if (ergebnis == -1)
        return 0;
    if (ergebnis != 1 || n < 3) {
        Meldung("cadNode", " RAND NICHT GESCHLOSSEN");
        return 0;
    }
    std::vector<SRand> raender;
    {
        SRand u{};
        u.satz.IstOeffnung = 0;
        u.satz.Umriss = 1;
        u.satz.AnzPunkte = n;
        for (int j = 1; j <= n; ++j) {
            u.satz.x[j] = Randzugpunkte[j].x;
            u.satz.y[j] = Randzugpunkte[j].y;
        }
        raender.push_back(u);
    }
    // Only openings are taken over; the traced outline takes the place of any outline in the
    // table.
    for (int b = 1; b <= AnzRaender && b <= MaxRaender; ++b)
        if (Randtabelle[b].IstOeffnung)
            raender.push_back({Randtabelle[b], Randschwerpunkt[b]});
    if (raender.size() > static_cast<std::size_t>(MaxRaender)) {
        MeldeRandtabelleVoll();
        return 0;
    }
    std::vector<SRand> geordnet = UmrisseVorOeffnungen(raender);

    std::vector<Randseitensatz> alleSeiten;
    std::vector<std::int16_t> seitenzahl;
    for (std::size_t i = 0; i < geordnet.size(); ++i) {
        // The number follows the sorted order, so the outline is boundary 1 and the openings
        // follow from 2. It also names the edge file.
        const int b = static_cast<int>(i) + 1;
        Randsatz& r = geordnet[i].satz;
        std::vector<Punktpaar> p;
        for (int j = 1; j <= std::clamp<int>(r.AnzPunkte, 0, MaxRandseiten); ++j)
            p.push_back({r.x[j], r.y[j]});
        EntferneDoppeltePunkte(p);
        if (p.size() > static_cast<std::size_t>(MaxRandseiten)) {
            Meldung(FormatiereC("Zu viele Polygonseiten (%i > %i) auf Rand %i", static_cast<int>(p.size()),
                                MaxRandseiten, b),
                    " GRENZE ÜBERSCHRITTEN");
            return 0;
        }
        // orientation: the outline counter-clockwise, openings clockwise
        std::vector<Punktpaar> liste(p.size() + 2);
        // PolygonFlaeche gets its points from index 1, so the copy leaves one free element at each
        // end.
        std::copy(p.begin(), p.end(), liste.begin() + 1);
        const float flaeche = PolygonFlaeche(liste.data(), static_cast<std::int16_t>(p.size()));
        // A positive area means counter-clockwise. An opening with area +2 gives false != true and
        // is reversed; with -2 it stays.
        if ((r.IstOeffnung == 0) != (flaeche > 0))
            std::reverse(p.begin(), p.end());
        const Randsatz alt = r;
        // Clearing the whole record removes points beyond the new count when duplicates were
        // dropped; only the four descriptive fields are carried over.
        r = Randsatz{};
        r.Art = alt.Art;
        r.IstOeffnung = alt.IstOeffnung;
        r.Oeffnungsnummer = alt.Oeffnungsnummer;
        r.Umriss = alt.Umriss;
        r.AnzPunkte = static_cast<std::int16_t>(p.size());
        for (std::size_t j = 0; j < p.size(); ++j) {
            r.x[j + 1] = p[j].x;
            r.y[j + 1] = p[j].y;
        }
        // Has to be read before the same file is overwritten further down. Old divisions are
        // matched by side position, and sides beyond the old list get 1.
        const std::vector<std::int16_t> alteTeilungen = AutoElementierung ? std::vector<std::int16_t>{} : AlteTeilungen(b);
        // Needs the final points and their direction, since the loop below looks up the line of
        // side j in Seitenlinie[j].
        SetzeSeitenlinien(r);
        Bytes datei;
        CBinaerSchreiber s(datei);
        const int m = r.AnzPunkte;
        for (int j = 1; j <= m; ++j) {
            const std::int16_t l = r.Seitenlinie[j];
            Randseitensatz seite;
            seite.x1 = RandX(r, j);
            seite.y1 = RandY(r, j);
            seite.x2 = RandX(r, j + 1);
            seite.y2 = RandY(r, j + 1);
            // A side without a line, or whose line has no support set, gets wall value 0 and the
            // code CodeStarr.
            const bool gestuetzt = l > 0 && Linientabelle[l].LagerGesetzt;
            seite.Wandwert1 = gestuetzt ? Linientabelle[l].Wandwert1 : 0;
            seite.Lagerart = gestuetzt ? Linientabelle[l].Lagerart : static_cast<std::uint8_t>(CodeStarr);
            if (AutoElementierung)
                seite.Teilungen = Teilungen(std::hypot(seite.x2 - seite.x1, seite.y2 - seite.y1));
            else
                seite.Teilungen = static_cast<std::size_t>(j) <= alteTeilungen.size() ? alteTeilungen[j - 1] : 1;
            SchreibeSatz(s, seite);
            alleSeiten.push_back(seite);
        }
        SchreibeDateiAtomar(Dateipfad(Positionsverzeichnis, Datei::Gmc, b), datei);
        seitenzahl.push_back(static_cast<std::int16_t>(m));
    }

    // Clears the full range, so that no entry of a previous, longer set of boundaries remains.
    for (int b = 1; b <= MaxRaender; ++b) {
        Randtabelle[b] = Randsatz{};
        Randschwerpunkt[b] = Punktsatz{};
        Randseitenzahl[b] = 0;
    }
    AnzRaender = static_cast<std::int16_t>(geordnet.size());
    for (std::size_t i = 0; i < geordnet.size(); ++i) {
        const int b = static_cast<int>(i) + 1;
        Randtabelle[b] = geordnet[i].satz;
        Randseitenzahl[b] = seitenzahl[i];
        float f = 0;
        BerechneRandflaeche(static_cast<std::int16_t>(b), Randtabelle[b].AnzPunkte, f);
    }
    for (auto& s : Randseiten)
        s = Randseitensatz{};
    // The sides of all boundaries lie one after another: with 4 outline sides, the first opening
    // starts at entry 5. Randseitenzahl gives the lengths needed to find each start. Sides beyond
    // the table's size are left out here.
    for (std::size_t i = 0; i < alleSeiten.size() && i < static_cast<std::size_t>(MaxRandseiten); ++i)
        Randseiten[i + 1] = alleSeiten[i];
    SammleInnenwaende();
    return 1;
}

// Entries above the new count keep their old contents, so readers must stop at AnzInnenwaende.
// Wall lines beyond MaxInnenwaende are ignored, in line order.
int SammleInnenwaende()
{
    int n = 0;
    for (int i = 1; i <= AnzLinien && n < MaxInnenwaende; ++i) {
        const Liniensatz& l = Linientabelle[i];
        if (l.Lagerart != CodeWand)
            continue;
        Innenwandsatz& w = Innenwandtabelle[++n];
        w = Innenwandsatz{};
        w.x1 = static_cast<float>(l.x1);
        w.y1 = static_cast<float>(l.y1);
        w.x2 = static_cast<float>(l.x2);
        w.y2 = static_cast<float>(l.y2);
        w.Wandwert1 = l.Wandwert1;
        w.Wandwert2 = l.Wandwert2;
        if (AutoElementierung)
            w.Teilungen = Teilungen(std::hypot(l.x2 - l.x1, l.y2 - l.y1));
    }
    AnzInnenwaende = static_cast<std::int16_t>(n);
    return n;
}

} // namespace geo
