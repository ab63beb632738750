#include "Falldateien.h"

#include "Eingabehilfen.h"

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

    if (k.AnzPunktlasten > 0) {
        const std::string p = pfad(Datei::Source);
        if (!lies(p))
            return false;
        daten.punkte = LeseListe<Punktlastsatz>(b, k.AnzPunktlasten);
        k.AnzPunktlasten = static_cast<std::int16_t>(daten.punkte.size());
        daten.punktnamen = LeseNamen(pfad(Datei::Soutxt), daten.punkte.size());
    }
    if (k.AnzLinienlasten > 0) {
        const std::string p = pfad(Datei::Lload);
        if (!lies(p))
            return false;
        daten.linien = LeseListe<Linienlastsatz>(b, k.AnzLinienlasten);
        for (const Linienlastsatz& l : daten.linien)
            if (l.AnzTeile < 0 || l.AnzTeile > MaxTeile) {
                fehler = {Beschaedigt(p), "Dateifehler"};
                return false;
            }
        k.AnzLinienlasten = static_cast<std::int16_t>(daten.linien.size());
        daten.liniennamen = LeseNamen(pfad(Datei::Lltxt), daten.linien.size());
    }
    if (k.AnzRandlasten > 0) {
        const std::string p = pfad(Datei::Eload);
        if (!lies(p))
            return false;
        daten.randlasten = LeseListe<Randlastsatz>(b, k.AnzRandlasten);
        for (const Randlastsatz& r : daten.randlasten)
            if (r.Rand < 1 || r.Rand > MaxRaender || r.Abschnitt < 1 || r.Abschnitt > MaxAbschnitte) {
                fehler = {Beschaedigt(p), "Dateifehler"};
                return false;
            }
        k.AnzRandlasten = static_cast<std::int16_t>(daten.randlasten.size());
        daten.randnamen = LeseNamen(pfad(Datei::Eltxt), daten.randlasten.size());
    }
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
