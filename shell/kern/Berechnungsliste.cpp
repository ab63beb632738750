/*
 * Turns the DIARY record of a position into table rows, and table rows into the files and the
 * launch of a computation. Batchzeilen makes one text row per load case; StarteBerechnungsliste
 * has BaueBatch parse such rows into a byte image before it touches a file. BATCH is written
 * first, then LASTD is read or created, then LAST, which repeats entry 1 of the batch.
 */
#include "Berechnungsliste.h"

#include "Dateinamen.h"
#include "Shelleinstellungen.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Starts.h"
#include "Textwoerter.h"
#include "Shellzustand.h"

#include <algorithm>

namespace zel {

namespace {

// A NUL-terminated text in an 81-byte field.
void Feld81(Bytes& b, const std::string& text)
{
    std::string t = text.substr(0, 80);
    t.resize(81, '\0');
    b.insert(b.end(), t.begin(), t.end());
}

} // namespace

bool LeseDiary(Lastfallverzeichnis& diary)
{
    Bytes b;
    if (Positionsverzeichnis.empty() ||
        !LeseDatei(Positionsverzeichnis + Dateiname(Datei::Diary, Positionsendung()), b) ||
        b.size() < Lastfallverzeichnis::Groesse)
        return false;
    CBinaerLeser l(b);
    LeseSatz(l, diary);
    return true;
}

std::vector<SBatchzeile> Batchzeilen(const Lastfallverzeichnis& diary, bool nurOffene)
{
    std::vector<SBatchzeile> zeilen;
    // Both counts come from the file and bound the array indices below, so they are clamped first.
    const int nLF = std::clamp<int>(diary.AnzLF, 0, Lastfallverzeichnis::MaxLastfaelle);
    const int nS = std::clamp<int>(diary.AnzSaetze, 0, 9);
    for (int i = 1; i <= nLF; ++i) {
        std::vector<int> saetze;
        for (int k = 1; k <= nS; ++k) {
            const int s = diary.SatzNr[k];
            // The range test must come first because s is an index; a number outside 0..9 counts
            // as not computed and stays in the open list.
            const bool berechnet = s >= 0 && s <= 9 && diary.SatzBerechnet[i][s] != 0;
            // With sets 1 and 2 and only set 1 computed, the open list shows "2"; once the load
            // case is marked changed it shows "1, 2".
            if (!nurOffene || diary.LFGeaendert[i] != 0 || !berechnet)
                saetze.push_back(s);
        }
        if (!nurOffene || !saetze.empty())
            zeilen.push_back({std::to_string(diary.LFNr[i]), Zahlenliste(saetze)});
    }
    return zeilen;
}

Batchergebnis BaueBatch(const std::vector<SBatchzeile>& zeilen, Bytes& batch)
{
    batch.assign(BatchGroesse, 0);
    int n = 0;
    for (const SBatchzeile& z : zeilen) {
        const int lf = z.lastfall.empty() ? 0 : Atoi(z.lastfall);
        if (lf == 0)
            continue;
        if (lf < 1 || lf > Lastfallverzeichnis::MaxLastfaelle) {
            Meldung(FormatiereC("Die Lastfallnummer %i liegt nicht zwischen 1 und 99.", lf), "Fehler");
            return Batchergebnis::Abgelehnt;
        }
        const auto woerter = Woerter(z.saetze);
        // Rows skipped above take no entry. The limits are tested before the writes, so the
        // highest index reached is 112 + 10 * 20 + 9 = 321.
        if (++n > MaxBatchfaelle || woerter.size() > static_cast<std::size_t>(MaxBatchsaetze)) {
            Meldung("Höchstens 20 Lastfälle mit je höchstens 9 Sätzen.", "Achtung");
            return Batchergebnis::Abgelehnt;
        }
        // Entry 1 has its load case at byte 3, its count at 103 and its first set at 123; the
        // count of entry 20 lands on 122, just below that set.
        batch[2 + n] = static_cast<std::uint8_t>(lf);
        batch[102 + n] = static_cast<std::uint8_t>(woerter.size());
        for (std::size_t j = 1; j <= woerter.size(); ++j)
            batch[112 + 10 * n + j] = static_cast<std::uint8_t>(Atoi(woerter[j - 1]));
    }
    batch[0] = static_cast<std::uint8_t>(n);
    // Gestartet only means here that the batch holds an entry; the launch is left to the caller.
    return n == 0 ? Batchergebnis::KeineLastfaelle : Batchergebnis::Gestartet;
}

Batchergebnis StarteBerechnungsliste(const std::vector<SBatchzeile>& zeilen)
{
    Bytes batch;
    const Batchergebnis e = BaueBatch(zeilen, batch);
    if (e == Batchergebnis::Abgelehnt)
        return e;
    if (e == Batchergebnis::KeineLastfaelle) {
        Meldung("Keine Berechnung, da die Lastfälle fehlen.", "Achtung");
        return e;
    }
    const std::string batchpfad = Positionsverzeichnis + "BATCH" + Positionsendung();
    if (Positionsverzeichnis.empty() || !SchreibeDateiAtomar(batchpfad, batch)) {
        MeldeAnlegefehler(batchpfad);
        return Batchergebnis::NichtGeschrieben;
    }
    // LASTD: the number of the last listing, 3 when missing
    const std::string lastdpfad = Positionsverzeichnis + Dateiname(Datei::Lastd);
    int lastd = 3;
    Bytes l;
    if (LeseDatei(lastdpfad, l) && l.size() >= 2) {
        CBinaerLeser leser(l);
        lastd = leser.I16();
    } else {
        Bytes neu;
        CBinaerSchreiber s(neu);
        s.I16(3);
        SchreibeDateiAtomar(lastdpfad, neu);
    }
    Bytes last;
    // At least one entry exists here, so byte 3 holds a load case; byte 123 is still 0 when entry
    // 1 has no sets.
    Feld81(last, std::to_string(batch[3]));
    Feld81(last, Positionsendung());
    Feld81(last, std::to_string(lastd));
    Feld81(last, std::to_string(batch[123]));
    const std::string lastpfad = Programmverzeichnis + Dateiname(Datei::Last);
    if (!SchreibeDateiAtomar(lastpfad, last)) {
        MeldeAnlegefehler(lastpfad);
        return Batchergebnis::NichtGeschrieben;
    }
    StarteProgramm(SStartbefehl{"orben", {}});
    return Batchergebnis::Gestartet;
}

} // namespace zel
