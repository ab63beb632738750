/*
 * Reads a stored load case into an SFalldaten, checks it there and copies it into the global
 * tables in a separate step. The counts in the header decide which list files LeseFalldaten opens,
 * and each list is accepted or rejected as a whole. UebertrageListen indexes the tables without
 * checks of its own, so it relies on the limits tested while reading and on offsets that leave
 * enough room.
 */
#include "Falldateien.h"

#include "Eingabehilfen.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace last {

namespace {

std::string Fehlt(const std::string& pfad)
{
    return FormatiereC("Der File %s fehlt", pfad.c_str());
}

template <typename Satz>
std::vector<Satz> LeseListe(const Bytes& b, int anzahl)
{
    std::vector<Satz> liste;
    CBinaerLeser l(b);
    // Ends at the count or when fewer bytes than a whole record remain, so a record cut off at the
    // end is dropped.
    for (int i = 0; i < anzahl && l.Reicht(Satz::Groesse); ++i) {
        Satz s;
        LeseSatz(l, s);
        liste.push_back(s);
    }
    return liste;
}

std::vector<std::string> LeseNamen(const std::string& pfad, std::size_t anzahl)
{
    // The result has the requested length even if the name file cannot be read; the names are then
    // empty and no error is raised.
    std::vector<std::string> namen(anzahl);
    Bytes b;
    if (LeseDatei(pfad, b))
        for (std::size_t k = 0; k < anzahl; ++k)
            namen[k] = NamensfeldText(b, k);
    return namen;
}

} // namespace

std::string Beschaedigt(const std::string& pfad)
{
    return FormatiereC("Die Datei %s ist beschädigt.", pfad.c_str());
}

std::string Falldateipfad(const std::string& verzeichnis, Datei datei, const std::string& kennung,
                          const std::string& endung)
{
    return verzeichnis + Dateiname(datei) + kennung + endung;
}

bool KopfBrauchbar(const Lastfallkopfsatz& k)
{
    // A NaN fails every comparison, so writing the tests as "within the limit" also rejects gx or
    // gy that are not numbers.
    return k.AnzPunktlasten >= 0 && k.AnzPunktlasten <= MaxPunktlasten && k.AnzLinienlasten >= 0 &&
           k.AnzLinienlasten <= MaxLinienlasten && k.AnzRandlasten >= 0 && k.AnzRandlasten <= MaxRandlasten &&
           k.AnzTeilpunkte >= 0 && k.AnzTeilpunkte <= MaxLinienlasten * MaxTeile && std::fabs(k.gx) <= MaxLastwert &&
           std::fabs(k.gy) <= MaxLastwert;
}

bool SatzBrauchbar(const Punktlastsatz& p)
{
    return SatzInnerhalb(p, MaxLastwert);
}

bool SatzBrauchbar(const Linienlastsatz& l)
{
    return SatzInnerhalb(l, MaxLastwert) && l.AnzTeile >= 0 && l.AnzTeile <= MaxTeile;
}

bool SatzBrauchbar(const Randlastsatz& r)
{
    // Boundary and segment later serve as indices into the name and state tables, so a record
    // outside these ranges must not pass.
    return SatzInnerhalb(r, MaxLastwert) && r.Rand >= 1 && r.Rand <= MaxRaender && r.Abschnitt >= 1 &&
           r.Abschnitt <= MaxAbschnitte && r.Typ >= TypKeiner && r.Typ <= TypRxUy;
}

bool LeseFalldaten(const std::string& verzeichnis, const std::string& kennung, const std::string& endung,
                   SFalldaten& daten, SLesefehler& fehler)
{
    // Clears what an earlier call left, so that a failure does not return old lists.
    daten = SFalldaten{};
    fehler = {};
    auto pfad = [&](Datei d) { return Falldateipfad(verzeichnis, d, kennung, endung); };
    Bytes b;
    const std::string pl = pfad(Datei::Pl);
    if (!LeseDatei(pl, b)) {
        fehler = {Fehlt(pl), "Dateifehler"};
        return false;
    }
    Lastfallkopfsatz& k = daten.kopf;
    if (!LeseKopf(b, k) || !KopfBrauchbar(k)) {
        fehler = {Beschaedigt(pl), "Dateifehler"};
        return false;
    }
    // Without the flag the count has no meaning; at 0 the boundary files are not opened and cannot
    // be reported as missing.
    if (k.RandlastenVorhanden == 0)
        k.AnzRandlasten = 0;

    // The records of one kind and their names: a count above 0 reads the
    // file and shortens the count to the records it holds. A missing file,
    // or one with a record that is no usable load, leaves this list empty
    // (its count 0) with the first such message; the other lists are read.
    auto liesSaetze = [&](Datei datei, Datei namensdatei, auto& anzahl, auto& saetze,
                          std::vector<std::string>& namen) {
        if (anzahl <= 0)
            return;
        const std::string p = pfad(datei);
        using Satz = typename std::decay_t<decltype(saetze)>::value_type;
        SLesefehler f;
        if (LeseDatei(p, b)) {
            saetze = LeseListe<Satz>(b, anzahl);
            // One unusable record rejects the whole list. An empty list passes, so a file too
            // short for even one record gives count 0 without a message.
            if (!std::all_of(saetze.begin(), saetze.end(), [](const Satz& s) { return SatzBrauchbar(s); }))
                f = {Beschaedigt(p), "Dateifehler"};
        } else {
            f = {Fehlt(p), "Dateifehler"};
        }
        if (f.Vorhanden()) {
            saetze.clear();
            // Only the first message is kept, so the order of the calls below decides which one
            // the caller sees.
            if (!fehler.Vorhanden())
                fehler = f;
        }
        // A header count of 5 with 3 records in the file becomes 3. The names are read afterwards,
        // so both lists have the same length, as UebertrageListen needs.
        anzahl = static_cast<std::int16_t>(saetze.size());
        namen = LeseNamen(pfad(namensdatei), saetze.size());
    };
    liesSaetze(Datei::Source, Datei::Soutxt, k.AnzPunktlasten, daten.punkte, daten.punktnamen);
    liesSaetze(Datei::Lload, Datei::Lltxt, k.AnzLinienlasten, daten.linien, daten.liniennamen);
    liesSaetze(Datei::Eload, Datei::Eltxt, k.AnzRandlasten, daten.randlasten, daten.randnamen);
    // True means only that the header was usable; fehler may still carry the message of a rejected
    // list.
    return true;
}

void UebertrageListen(const SFalldaten& daten, int abPunkt, int abLinie, int abRand)
{
    for (std::size_t i = 0; i < daten.punkte.size(); ++i) {
        // The tables count from 1: offset 0 puts the first record at index 1, offset 2 at index 3.
        Punktlasten[abPunkt + 1 + i] = daten.punkte[i];
        Punktlastnamen[abPunkt + 1 + i] = daten.punktnamen[i];
    }
    for (std::size_t i = 0; i < daten.linien.size(); ++i) {
        Linienlasten[abLinie + 1 + i] = daten.linien[i];
        Linienlastnamen[abLinie + 1 + i] = daten.liniennamen[i];
    }
    for (std::size_t i = 0; i < daten.randlasten.size(); ++i) {
        const Randlastsatz& r = daten.randlasten[i];
        Randlasten[abRand + 1 + i] = r;
        MerkeRandabschnittszustand(r);
        // Names of boundary loads are stored by segment, so of two records for the same segment
        // the later name remains.
        Randlastnamen[r.Rand][r.Abschnitt] = daten.randnamen[i];
    }
}

} // namespace last
