/*
 * Deletes load cases with their files, clears the input of the current case and takes the loads of
 * another case over into it. A deletion by marks works on list positions: block files and logs are
 * cleaned while LFVerzeichnis still holds the old order, then the list is closed up and stored.
 * Removing the current case goes the other way, first the list, then its files and blocks. The
 * take-over reads its source and checks the limits before it changes the current case.
 */
#include "Lastfaelle.h"

#include "Eingabehilfen.h"
#include "Falldateien.h"
#include "Lastecho.h"
#include "Liste.h"
#include "Plattform.h"
#include "Speichern.h"

#include <algorithm>
#include <vector>

namespace last {

// These three name the source of UebernimmLastfall and have to be set before it is called.
std::string QuellVerzeichnis;
std::string QuellEndung;
std::string QuellKennung;

namespace {

int AnzGelistet()
{
    // The clamp keeps loops over the list inside its tables when the count is out of range: a
    // count of -3 gives 0 and the loops do not run.
    return std::clamp<int>(LFVerzeichnis.AnzLF, 0, MaxLastfaelle);
}

// Drops the blocks of the cases marked 0 from a block file; a file that
// cannot be read shows lesefehler and stays. A last block the reader left
// out as cut goes too, with its message unless its case is marked.
void StreicheBloecke(const std::string& pfad, const char* lesefehler, SBlockdatei (*zerlege)(const Bytes&),
                     const std::int16_t* marken)
{
    Bytes b;
    if (!LeseDatei(pfad, b)) {
        Meldung(lesefehler, "Fehler");
        return;
    }
    SBlockdatei d = zerlege(b);
    // A mark belongs to a list position, a block to a case number, so the number is looked up
    // first. With the cases 1, 4, 7 and the marks 1, 0, 1 the block of case 4 goes. A block whose
    // number is not listed stays.
    const auto markiert = [&](int n) {
        for (int j = 1; j <= AnzGelistet(); ++j)
            if (LFVerzeichnis.LFNr[j] == n && marken[j] == 0)
                return true;
        return false;
    };
    d.Streiche(markiert);
    // The message about a cut block follows only when the file was written without it.
    if (SchreibeOderMelde(pfad, d.Text()))
        MeldeAbgeschnittenenBlock(pfad, d, markiert(d.abgeschnitten));
}

bool SchreibeVerzeichnis()
{
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, LFVerzeichnis);
    const std::string pfad = PositionspfadMitEndung(Datei::Diary);
    return SchreibeOderMelde(pfad, b);
}

void SchreibeLog(Datei log, const std::int16_t* marken)
{
    // A log that does not exist is not created by a deletion.
    if (!DateiVorhanden(Positionspfad(log)))
        return;
    std::vector<std::int16_t> behalten;
    for (int j = 1; j <= AnzGelistet(); ++j)
        if (marken[j] != 0)
            behalten.push_back(LFVerzeichnis.LFNr[j]);
    SchreibeBlocklog(log, behalten);
}

} // namespace

// The marks count from 1 like the list. This and the three functions after it must run before the
// list is closed up, or the marks would meet other cases.
void StreicheD2Bloecke(const std::int16_t* marken)
{
    StreicheBloecke(Positionspfad(Datei::D2Txt), "Fehler beim Öffnen der Dateien D2 und D2NEUD2 in LSTORE", ZerlegeD2,
                    marken);
}

void StreicheEchoBloecke(const std::int16_t* marken)
{
    StreicheBloecke(PositionspfadMitEndung(Datei::EchoL), "Fehler beim Öffnen der Dateien ECHO_L und LNEU in LWRITE",
                    ZerlegeEcho, marken);
}

void SchreibeD2LogW(const std::int16_t* marken)
{
    SchreibeLog(Datei::D2logw, marken);
}

void SchreibeD2Log(const std::int16_t* marken)
{
    SchreibeLog(Datei::D2log, marken);
}

void LoescheLastfalldateien(std::int16_t n)
{
    Bytes b;
    Lastfallkopfsatz kopf;
    // The header is read before it is removed, because it alone tells which load files the case
    // has. Without a header file nothing is deleted.
    if (!LeseDatei(Fallpfad(Datei::Pl, n), b))
        return;
    // A damaged header goes too (a header left behind would list the case
    // again); the lists it would name stay.
    EntferneDatei(Fallpfad(Datei::Pl, n));
    if (!LeseKopf(b, kopf))
        return;
    if (kopf.RandlastenVorhanden)
        EntferneDatei(Fallpfad(Datei::Eload, n));
    if (kopf.AnzPunktlasten > 0)
        EntferneDatei(Fallpfad(Datei::Source, n));
    if (kopf.AnzLinienlasten > 0)
        EntferneDatei(Fallpfad(Datei::Lload, n));
}

void LoescheLastfaelle()
{
    const std::string lfdel = PositionspfadMitEndung(Datei::Lfdel);
    Bytes b;
    if (!LeseDatei(lfdel, b))
        return;
    // Marks the file does not hold keep their case.
    std::int16_t marken[MaxLastfaelle + 2];
    std::fill(std::begin(marken), std::end(marken), std::int16_t{1});
    CBinaerLeser l(b);
    // Each mark takes two bytes; reading stops at the end of the file or of the list, whichever
    // comes first.
    for (int j = 1; j <= AnzGelistet() && l.Reicht(2); ++j)
        marken[j] = l.I16();

    StreicheD2Bloecke(marken);
    StreicheEchoBloecke(marken);
    SchreibeD2LogW(marken);
    SchreibeD2Log(marken);

    Lastfallverzeichnis& v = LFVerzeichnis;
    // The clamp bounds the second index of SatzBerechnet.
    const int saetze = std::clamp<int>(v.AnzSaetze, 0, 9);
    int geloescht = 0;
    // The position advances only past a kept case, since after a deletion the next case has moved
    // into the same place. With the cases 1, 4, 7 and the marks 1, 0, 1, case 4 goes at j = 2,
    // case 7 moves there and is tested next, and the loop ends with two cases.
    for (int j = 1; j <= v.AnzLF;) {
        if (marken[j] != 0) {
            ++j;
            continue;
        }
        ++geloescht;
        LoescheLastfalldateien(v.LFNr[j]);
        for (int i = j; i < v.AnzLF; ++i) {
            v.LFNr[i] = v.LFNr[i + 1];
            v.LFGeaendert[i] = v.LFGeaendert[i + 1];
            for (int s = 1; s <= saetze; ++s)
                v.SatzBerechnet[i][s] = v.SatzBerechnet[i + 1][s];
            // The mark moves along with its case; otherwise the case moved up would be judged by
            // the mark of the deleted one.
            marken[i] = marken[i + 1];
        }
        --v.AnzLF;
    }
    // Clears the places that became free behind the shortened list: two cases left and one deleted
    // clears position 3.
    for (int i = v.AnzLF + 1; i <= v.AnzLF + geloescht; ++i) {
        v.LFNr[i] = 0;
        v.LFGeaendert[i] = 0;
        for (int s = 1; s <= saetze; ++s)
            v.SatzBerechnet[i][s] = 0;
    }
    SchreibeVerzeichnis();
    // The marks are used up. Left behind, they would be applied by position to the shortened list
    // at the next call.
    EntferneDatei(lfdel);
}

// Number and code of the case stay, so the emptied input still belongs to the same case. The load
// lists are emptied through their counts alone; the element and node loads are zeroed one by one
// because they have no count of their own.
void LoescheLastfall()
{
    Lastfallkopfsatz& k = Lastfallkopf;
    k.AnzPunktlasten = 0;
    k.AnzLinienlasten = 0;
    k.AnzRandlasten = 0;
    k.gx = k.gy = 0.0;
    k.Reserve18 = 0;
    k.RandlastenVorhanden = 0;
    k.GleichlastVorhanden = 0;
    k.Titel.clear();
    const int ne = std::clamp(AnzElemente, 0, MaxElemente);
    for (int i = 1; i <= ne; ++i) {
        Elementlasten[i].flaechenlast[1] = Elementlasten[i].flaechenlast[2] = 0.0;
        for (int s = 1; s <= 4; ++s)
            Elementlasten[i].kantenlast[s][1] = Elementlasten[i].kantenlast[s][2] = 0.0;
    }
    const int nk = std::clamp(AnzKnoten, 0, MaxKnoten);
    for (int i = 1; i <= nk; ++i) {
        Knotenlasten[i].verformung[1] = Knotenlasten[i].verformung[2] = 0.0;
        Knotenlasten[i].knotenlast[1] = Knotenlasten[i].knotenlast[2] = 0.0;
    }
    // Gleichlast is the uniform load of a stored case 1: clearing the input
    // leaves it to the store as case 1.
    if (!LastfallEinsGespeichert())
        EntferneDatei(Positionspfad(Datei::Gleichlast));
}

// The mode 1 appends to the current loads, any other value replaces them. Returns 0 after a
// message, with the current case unchanged, and 1 once the loads are taken over.
int UebernimmLastfall(std::int16_t modus)
{
    SFalldaten daten;
    SLesefehler fehler;
    // A source that could not be read whole is not taken over at all.
    if (!LeseFalldaten(QuellVerzeichnis, QuellKennung, QuellEndung, daten, fehler) || fehler.Vorhanden()) {
        Meldung(fehler.text, fehler.titel);
        return 0;
    }
    const Lastfallkopfsatz& q = daten.kopf;
    const bool anhaengen = modus == 1;
    // These are the numbers of entries that stay in front of the new ones. They must be taken
    // before the header is overwritten below: with 3 point loads present and 4 in the source, the
    // new count is 7; when replacing, it is 4.
    const int nP = anhaengen ? Lastfallkopf.AnzPunktlasten : 0;
    const int nL = anhaengen ? Lastfallkopf.AnzLinienlasten : 0;
    const int nR = anhaengen ? Lastfallkopf.AnzRandlasten : 0;
    struct SPruefung {
        const char* was;
        int zusammen;
        int hoechstens;
    };
    // All three limits are checked before the first change, so a refused source leaves no
    // half-filled lists.
    for (const SPruefung& p : {SPruefung{"Punktlasten", nP + q.AnzPunktlasten, MaxPunktlasten},
                               SPruefung{"Linienlasten", nL + q.AnzLinienlasten, MaxLinienlasten},
                               SPruefung{"Randlasten", nR + q.AnzRandlasten, MaxRandlasten}}) {
        if (p.zusammen > p.hoechstens) {
            Meldung(FormatiereC("Der Lastfall kann nicht übernommen werden: zusammen %d %s, höchstens %d sind "
                                "möglich.",
                                p.zusammen, p.was, p.hoechstens),
                    "Fehler");
            return 0;
        }
    }

    // Holds the header of the source in both modes, including the source's own number and code.
    GespeicherterKopf = q;
    if (!anhaengen) {
        // The current case keeps its number and code: the taken-over loads
        // belong to it, and its name file is the one written below.
        const std::int16_t nummer = Lastfallkopf.LFNr;
        const std::string kennung = Lastfallkopf.LFKennung;
        Lastfallkopf = q;
        Lastfallkopf.LFNr = nummer;
        Lastfallkopf.LFKennung = kennung;
    }
    UebertrageListen(daten, nP, nL, nR);
    if (q.AnzPunktlasten > 0) {
        Lastfallkopf.AnzPunktlasten = static_cast<std::int16_t>(nP + q.AnzPunktlasten);
        Bytes b;
        // The name file is written whole, so when appending it also repeats the names that were
        // there before.
        for (int i = 1; i <= Lastfallkopf.AnzPunktlasten; ++i)
            SchreibeNamensfeld(b, Punktlastnamen[i]);
        const std::string pfad =
            Positionsverzeichnis + Dateiname(Datei::Soutxt) + Lastfallkopf.LFKennung + Positionsendung;
        SchreibeOderMelde(pfad, b);
    }
    if (q.AnzRandlasten > 0)
        Lastfallkopf.AnzRandlasten = static_cast<std::int16_t>(nR + q.AnzRandlasten);
    if (q.AnzLinienlasten > 0)
        Lastfallkopf.AnzLinienlasten = static_cast<std::int16_t>(nL + q.AnzLinienlasten);
    return 1;
}

void EntferneLastfall()
{
    // The whole table is searched, not just the counted part, and only the first entry with this
    // number is taken out.
    const std::int16_t n = Lastfallkopf.LFNr;
    Lastfallverzeichnis& v = LFVerzeichnis;
    for (int p = 1; p <= MaxLastfaelle; ++p) {
        if (v.LFNr[p] != n)
            continue;
        for (int i = p; i < MaxLastfaelle; ++i)
            v.LFNr[i] = v.LFNr[i + 1];
        // The last place has no successor to move up and is cleared by hand.
        v.LFNr[MaxLastfaelle] = 0;
        if (v.AnzLF > 0)
            --v.AnzLF;
        break;
    }
    // The list is stored first, so it no longer names the case by the time its files disappear.
    SchreibeVerzeichnis();
    LoescheLastfalldateien(n);
    // Its blocks; the logs follow the files.
    ErsetzeD2Block(n, true);
    ErsetzeEchoBlock(n, true);
}

std::int32_t Betrag(std::int32_t v)
{
    // Expects a value above the smallest 32-bit number, whose negation does not fit the type.
    return v < 0 ? -v : v;
}

} // namespace last
