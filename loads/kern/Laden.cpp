#include "Laden.h"

#include "Ebenengeometrie.h"
#include "Eingabehilfen.h"
#include "Falldateien.h"
#include "Hilfen.h"
#include "Kommandozeile.h"
#include "Lastfaelle.h"
#include "Plattform.h"
#include "Weltzustand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace last {

namespace {

// The model cannot be used: the message, then the end of the program.
bool Modellfehler(const std::string& text)
{
    Meldung(text);
    Plattform().ProzessBeenden(1);
    return false;
}

// Element area over its four corners (shoelace formula).
double Elementflaeche(const Elementsatz& e)
{
    double a = 0.0;
    for (int k = 1; k <= 4; ++k) {
        const Knotensatz& p = Knotentabelle[e.knoten[k]];
        const Knotensatz& q = Knotentabelle[e.knoten[k % 4 + 1]];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5 * std::fabs(a);
}

// The current case: the requested number when the directory lists it, else
// the first listed case, else none.
std::int16_t WaehleLastfall()
{
    const int anz = LFVerzeichnis.AnzLF;
    if (AngeforderterLastfall >= 1 && AngeforderterLastfall <= MaxLastfaelle &&
        SucheLastfall(static_cast<std::int16_t>(AngeforderterLastfall)) > 0)
        return static_cast<std::int16_t>(AngeforderterLastfall);
    if (anz > 0)
        return LFVerzeichnis.LFNr[1];
    return 0;
}

void LeseGleichlast()
{
    Bytes b;
    if (LeseDatei(Positionspfad(Datei::Gleichlast), b) && b.size() >= Gleichlastsatz::Groesse) {
        Gleichlastsatz g;
        CBinaerLeser l(b);
        LeseSatz(l, g);
        Lastfallkopf.GleichlastVorhanden = 1;
        Lastfallkopf.gx = g.wert[0];
        Lastfallkopf.gy = g.wert[1];
    } else {
        Lastfallkopf.GleichlastVorhanden = 0;
    }
}

} // namespace

std::optional<int> InitApplication(const std::string& kommandozeile)
{
    Kommandozeilenfelder felder;
    if (const auto ende = PruefeKommandozeile(kommandozeile, felder, Startart::Editor))
        return ende;
    WaehleVariante(Bibliotheksvariante::Lasteditor);
    PositionName = felder[1];
    Datenpfad = felder[2];
    AngeforderterLastfall = std::atoi(felder[3].c_str());
    if (!LadeLastfall())
        return 1;
    return std::nullopt;
}

bool LadeLastfall()
{
    // 1.-4. paths: the position text loses its point.
    LoescheZeichen(PositionName, 1, 1);
    char laufwerk = 0;
    std::int32_t laufwerksnummer = 0;
    std::string aktuell;
    GetPositionDirectory(laufwerk, laufwerksnummer, aktuell, Datenpfad, Positionsverzeichnis, PositionName);
    if (Programmverzeichnis.empty())
        Programmverzeichnis = aktuell;
    Positionsendung = "." + PositionName;
    DatenpfadOhneTrenner = Datenpfad;
    LoescheZeichen(DatenpfadOhneTrenner, static_cast<std::int16_t>(DatenpfadOhneTrenner.size()), 1);
    // 5. card buffers.
    ReserviereFeldpuffer();
    if (Feldpuffer.empty())
        return false;
    // 6., 7. directory and current case.
    LeseVerzeichnis();
    Lastfallkopf.LFNr = WaehleLastfall();
    // 8. model.
    if (!LeseModell())
        return false;
    // 9. the case's files, or an empty new case.
    if (Lastfallkopf.LFNr > 0) {
        LFNeu = 0;
        LeseLastfallEingabe(Lastfallkopf.LFNr);
    } else {
        LFNeu = 1;
        LoescheLastfall();
    }
    // 10.-13.
    Pi = 4.0 * std::atan(1.0);
    Eps = 1e-5;
    Lastsumme = BildeLastsumme();
    EingabeGeaendert = 0;
    WorldDefined = 0;
    LeseGleichlast();
    UebertrageZeichnungswerte();
    return true;
}

bool LeseModell()
{
    SetzeStandardwerte();
    if (!LeseParameter())
        return false;
    if (AnzKnoten > 0)
        LeseKnoten1(AnzKnoten);
    if (AnzElemente > 0)
        LeseElemente1(AnzElemente);
    for (int e = 1; e <= AnzElemente; ++e)
        for (int k = 1; k <= 4; ++k)
            if (Elementtabelle[e].knoten[k] < 1 || Elementtabelle[e].knoten[k] > AnzKnoten)
                return Modellfehler(FormatiereC("Das Modell ist fehlerhaft: Element %d verweist auf den "
                                                "Knoten %d, den es nicht gibt.",
                                                e, Elementtabelle[e].knoten[k]));
    Flaeche[1] = 0.0;
    for (int e = 1; e <= AnzElemente; ++e)
        Flaeche[1] += Elementflaeche(Elementtabelle[e]);
    if (AnzKnoten > 0)
        BerechneAusdehnung();
    LeseExtensio();
    ZoomFactor = BerechneMassstab(xmin, ymin, xmax, ymax);
    LeseMeml();
    return true;
}

bool LeseParameter()
{
    AnzKnoten = 0;
    AnzElemente = 0;
    Bytes b;
    if (LeseDatei(Positionspfad(Datei::Parameter), b)) {
        if (b.size() < Parametersatz::Groesse)
            return Modellfehler("Die Datei PARAMETER ist beschädigt: sie enthält keine Knoten- und "
                                "Elementanzahl.");
        Parametersatz p;
        CBinaerLeser l(b);
        LeseSatz(l, p);
        if (p.AnzKnoten < 0 || p.AnzKnoten > MaxKnoten || p.AnzElemente < 0 || p.AnzElemente > MaxElemente)
            return Modellfehler(FormatiereC("Das Modell kann nicht gelesen werden: PARAMETER nennt %d Knoten "
                                            "und %d Elemente.\nZulässig sind jeweils 0 bis %d.",
                                            p.AnzKnoten, p.AnzElemente, MaxKnoten));
        AnzKnoten = p.AnzKnoten;
        AnzElemente = p.AnzElemente;
    }
    if (LeseDatei(Positionspfad(Datei::Info), b) && b.size() >= Infoblock::Groesse) {
        CBinaerLeser l(b);
        LeseSatz(l, Info);
    }
    return true;
}

bool LeseVerzeichnis()
{
    LFVerzeichnis = Lastfallverzeichnis{};
    const std::string pfad = PositionspfadMitEndung(Datei::Diary);
    Bytes b;
    if (!LeseDatei(pfad, b))
        return true;
    Lastfallverzeichnis v;
    bool gut = b.size() >= Lastfallverzeichnis::Groesse;
    if (gut) {
        CBinaerLeser l(b);
        LeseSatz(l, v);
        gut = v.AnzLF >= 0 && v.AnzLF <= MaxLastfaelle && v.AnzSaetze >= 0 && v.AnzSaetze <= 9;
        for (int i = 1; gut && i <= v.AnzLF; ++i)
            gut = v.LFNr[i] >= 1 && v.LFNr[i] <= MaxLastfaelle;
    }
    if (!gut) {
        Meldung(FormatiereC("Die Datei %s ist beschädigt.", Dateiname(Datei::Diary, Positionsendung).c_str()),
                "Fehler");
        return false;
    }
    LFVerzeichnis = v;
    return true;
}

void LeseKnoten1(std::int32_t n)
{
    Bytes b;
    if (LeseDatei(Positionspfad(Datei::Knoten1), b))
        LeseSaetze(b, Knotentabelle, std::min(n, MaxKnoten));
}

void LeseElemente1(std::int32_t n)
{
    Bytes b;
    if (LeseDatei(Positionspfad(Datei::Elemente1), b))
        LeseSaetze(b, Elementtabelle, std::min(n, MaxElemente));
}

void BerechneAusdehnung()
{
    if (AnzKnoten < 1)
        return;
    xmin = ymin = 1e10f;
    xmax = ymax = -1e10f;
    for (int i = 1; i <= AnzKnoten; ++i) {
        const float x = static_cast<float>(Knotentabelle[i].x);
        const float y = static_cast<float>(Knotentabelle[i].y);
        if (x < xmin)
            xmin = x;
        if (y < ymin)
            ymin = y;
        if (x > xmax)
            xmax = x;
        if (y > ymax)
            ymax = y;
    }
    float breite = xmax - xmin;
    float hoehe = ymax - ymin;
    if (breite < 1.0f)
        breite = 1.0f;
    if (hoehe < 1.0f)
        hoehe = 1.0f;
    ZoomFactor = BerechneMassstab(xmin, ymin, xmax, ymax);
    xmitte = xmin + 0.5f * breite;
    ymitte = ymin + 0.5f * hoehe;
}

void SetzeStandardwerte()
{
    YAxisUp = 1;
    YSign = 1;
}

void ReserviereFeldpuffer()
{
    Feldpuffer.clear();
    for (int i = 0; i < AnzFeldpuffer; ++i) {
        try {
            Feldpuffer.emplace_back(Feldpuffergroesse, ' ');
        } catch (const std::bad_alloc&) {
            Feldpuffer.clear();
            Meldung(FormatiereC("CStringBE %i", i), "Speicher fehlt");
            Plattform().ProzessBeenden(0);
            return;
        }
    }
}

bool LeseExtensio()
{
    Bytes b;
    if (!LeseDatei(PositionspfadMitEndung(Datei::Extensio), b) || b.size() < 8 * 8)
        return false;
    double w[10] = {};
    CBinaerLeser l(b);
    const int n = b.size() >= 10 * 8 ? 10 : 8;
    for (int i = 0; i < n; ++i)
        w[i] = l.F64();
    xmin = static_cast<float>(w[4]);
    ymin = static_cast<float>(w[5]);
    xmax = static_cast<float>(w[6]);
    ymax = static_cast<float>(w[7]);
    if (n == 10) {
        xmitte = static_cast<float>(w[8]);
        ymitte = static_cast<float>(w[9]);
    } else {
        xmitte = static_cast<float>(0.5 * (w[4] + w[6]));
        ymitte = static_cast<float>(0.5 * (w[5] + w[7]));
    }
    return true;
}

void LeseMeml()
{
    const std::string pfad = Dateipfad(Programmverzeichnis, Datei::Meml);
    Bytes b;
    if (!LeseDatei(pfad, b) || b.size() < 32) {
        std::fill(std::begin(Massstaebe), std::end(Massstaebe), 0.0f);
        Massstaebe[0] = Massstaebe[1] = Massstaebe[2] = 1.0f;
        return;
    }
    CBinaerLeser l(b);
    for (float& m : Massstaebe)
        m = l.F32();
    // A value that is no number is reset like one out of range: the drawing
    // could not use it.
    bool geaendert = false;
    for (int i = 0; i <= 2; ++i) {
        const float w = std::fabs(Massstaebe[i]);
        const bool zuKlein = i < 2 && w < 0.001f;
        if (std::isnan(w) || w > 100.0f || zuKlein) {
            Massstaebe[i] = 1.0f;
            geaendert = true;
        }
    }
    if (geaendert) {
        Bytes neu;
        CBinaerSchreiber s(neu);
        for (float m : Massstaebe)
            s.F32(m);
        SchreibeDateiAtomar(pfad, neu);  // silent, as every write of MEML
    }
}

void LeseLastfallEingabe(std::int16_t n)
{
    const int nk = std::clamp(AnzKnoten, 0, MaxKnoten);
    const int ne = std::clamp(AnzElemente, 0, MaxElemente);
    std::fill(Knotenlasten + 1, Knotenlasten + 1 + nk, Knotenlastsatz{});
    std::fill(Elementlasten + 1, Elementlasten + 1 + ne, Elementlastsatz{});
    Bytes b;
    if (LeseDatei(Loeserpfad(Datei::Knoten2LF, n), b))
        LeseSaetze(b, Knotenlasten, nk);
    if (LeseDatei(Loeserpfad(Datei::Elemente2LF, n), b))
        LeseSaetze(b, Elementlasten, ne);

    // The load editor's own store of the case: title, uniform load and lists.
    const std::string kennung = Lastfallkennung(n);
    SFalldaten daten;
    SLesefehler fehler;
    if (LeseFalldaten(Positionsverzeichnis, kennung, Positionsendung, daten, fehler)) {
        Lastfallkopf = daten.kopf;
        GespeicherterKopf = daten.kopf;
        UebertrageListen(daten, 0, 0, 0);
    } else if (DateiVorhanden(Fallpfad(Datei::Pl, n))) {
        Meldung(fehler.text, fehler.titel);
    }
    Lastfallkopf.LFNr = n;
    Lastfallkopf.LFKennung = kennung;
}

void UebertrageZeichnungswerte()
{
    ::Eps = Eps;
    ModelExtents = {xmin, ymin, xmax, ymax};
    Positionstexte.name = PositionName;
    Positionstexte.endung = Positionsendung;
    Positionstexte.verzeichnis = Positionsverzeichnis;
    Positionstexte.titel.clear();
    Lastfallliste.nummern.assign(LFVerzeichnis.LFNr + 1,
                                 LFVerzeichnis.LFNr + 1 + std::clamp<int>(LFVerzeichnis.AnzLF, 0, MaxLastfaelle));
    Lastfallliste.aktuell = Lastfallkopf.LFNr;
}

} // namespace last
