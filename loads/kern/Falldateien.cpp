#include "Falldateien.h"

#include "Eingabehilfen.h"

#include <type_traits>

namespace last {

namespace {

std::string Fehlt(const std::string& pfad)
{
    return FormatiereC("Der File %s fehlt", pfad.c_str());
}

std::string Beschaedigt(const std::string& pfad)
{
    return FormatiereC("Die Datei %s ist beschädigt.", pfad.c_str());
}

template <typename Satz>
std::vector<Satz> LeseListe(const Bytes& b, int anzahl)
{
    std::vector<Satz> liste;
    CBinaerLeser l(b);
    for (int i = 0; i < anzahl && l.Reicht(Satz::Groesse); ++i) {
        Satz s;
        LeseSatz(l, s);
        liste.push_back(s);
    }
    return liste;
}

std::vector<std::string> LeseNamen(const std::string& pfad, std::size_t anzahl)
{
    std::vector<std::string> namen(anzahl);
    Bytes b;
    if (LeseDatei(pfad, b))
        for (std::size_t k = 0; k < anzahl; ++k)
            namen[k] = NamensfeldText(b, k);
    return namen;
}

} // namespace

std::string Falldateipfad(const std::string& verzeichnis, Datei datei, const std::string& kennung,
                          const std::string& endung)
{
    return verzeichnis + Dateiname(datei) + kennung + endung;
}

bool LeseFalldaten(const std::string& verzeichnis, const std::string& kennung, const std::string& endung,
                   SFalldaten& daten, SLesefehler& fehler)
{
    daten = SFalldaten{};
    auto pfad = [&](Datei d) { return Falldateipfad(verzeichnis, d, kennung, endung); };
    Bytes b;
    // A file of the case into b; false with the message when it is missing.
    auto lies = [&](const std::string& p) {
        if (LeseDatei(p, b))
            return true;
        fehler = {Fehlt(p), "Dateifehler"};
        return false;
    };
    const std::string pl = pfad(Datei::Pl);
    if (!lies(pl))
        return false;
    Lastfallkopfsatz& k = daten.kopf;
    if (!LeseKopf(b, k) || k.AnzPunktlasten < 0 || k.AnzPunktlasten > MaxPunktlasten ||
        k.AnzLinienlasten < 0 || k.AnzLinienlasten > MaxLinienlasten || k.AnzRandlasten < 0 ||
        k.AnzRandlasten > MaxRandlasten) {
        fehler = {Beschaedigt(pl), "Dateifehler"};
        return false;
    }
    if (k.RandlastenVorhanden == 0)
        k.AnzRandlasten = 0;

    // The records of one kind and their names: a count above 0 reads the
    // file, checks each record and shortens the count to the records the
    // file holds.
    auto liesSaetze = [&](Datei datei, Datei namensdatei, auto& anzahl, auto& saetze,
                          std::vector<std::string>& namen, auto gueltig) {
        if (anzahl <= 0)
            return true;
        const std::string p = pfad(datei);
        if (!lies(p))
            return false;
        using Satz = typename std::decay_t<decltype(saetze)>::value_type;
        saetze = LeseListe<Satz>(b, anzahl);
        for (const Satz& s : saetze)
            if (!gueltig(s)) {
                fehler = {Beschaedigt(p), "Dateifehler"};
                return false;
            }
        anzahl = static_cast<std::int16_t>(saetze.size());
        namen = LeseNamen(pfad(namensdatei), saetze.size());
        return true;
    };
    if (!liesSaetze(Datei::Source, Datei::Soutxt, k.AnzPunktlasten, daten.punkte, daten.punktnamen,
                    [](const Punktlastsatz&) { return true; }) ||
        !liesSaetze(Datei::Lload, Datei::Lltxt, k.AnzLinienlasten, daten.linien, daten.liniennamen,
                    [](const Linienlastsatz& l) { return l.AnzTeile >= 0 && l.AnzTeile <= MaxTeile; }) ||
        !liesSaetze(Datei::Eload, Datei::Eltxt, k.AnzRandlasten, daten.randlasten, daten.randnamen,
                    [](const Randlastsatz& r) {
                        return r.Rand >= 1 && r.Rand <= MaxRaender && r.Abschnitt >= 1 &&
                               r.Abschnitt <= MaxAbschnitte;
                    }))
        return false;
    fehler = {};
    return true;
}

void UebertrageListen(const SFalldaten& daten, int abPunkt, int abLinie, int abRand)
{
    for (std::size_t i = 0; i < daten.punkte.size(); ++i) {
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
        Randlastnamen[r.Rand][r.Abschnitt] = daten.randnamen[i];
    }
}

} // namespace last
