#include "Laden.h"

#include "Ebenengeometrie.h"
#include "Eingabehilfen.h"
#include "Falldateien.h"
#include "Hilfen.h"
#include "Kommandozeile.h"
#include "Lastecho.h"
#include "Lastfaelle.h"
#include "Modellpruefung.h"
#include "Plattform.h"
#include "Weltzustand.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>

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

// The directory as far as it can be read. Its entries 1..AnzLF that name a
// case 1..99 not listed before are kept with their rows. When anything is
// wrong (the count, the number of stress-point sets, an entry, a number
// after the count, a short file, a case whose header is stored but that no
// entry lists: beschaedigt), every stored case that no kept entry lists is
// listed again: in the place of a damaged entry, or else of an entry whose
// case has no stored header (a number changed by the damage), with its row,
// or at the end. So a damaged entry loses no stored case, and the next
// store writes the mended directory.
Lastfallverzeichnis LesbaresVerzeichnis(const Lastfallverzeichnis& v, bool& beschaedigt)
{
    const bool anzahlGut = v.AnzLF >= 0 && v.AnzLF <= MaxLastfaelle;
    const int anz = anzahlGut ? v.AnzLF : MaxLastfaelle;
    beschaedigt = beschaedigt || !anzahlGut || v.AnzSaetze < 0 || v.AnzSaetze > 9;
    bool gespeichert[MaxLastfaelle + 1] = {};
    for (int n = 1; n <= MaxLastfaelle; ++n)
        gespeichert[n] = DateiVorhanden(Fallpfad(Datei::Pl, n));
    bool gelistet[MaxLastfaelle + 1] = {};
    bool lesbar[MaxLastfaelle + 1] = {};
    int unlesbar = 0;
    for (int i = 1; i <= MaxLastfaelle; ++i) {
        const int n = v.LFNr[i];
        lesbar[i] = i <= anz && n >= 1 && n <= MaxLastfaelle && !gelistet[n];
        if (lesbar[i])
            gelistet[n] = true;
        else if (i <= anz || n != 0)
            beschaedigt = true;
        if (!lesbar[i] && i <= anz)
            ++unlesbar;
    }
    std::vector<std::int16_t> fehlend;
    for (int n = 1; n <= MaxLastfaelle; ++n)
        if (gespeichert[n] && !gelistet[n])
            fehlend.push_back(static_cast<std::int16_t>(n));
    if (!fehlend.empty())
        beschaedigt = true;
    if (!beschaedigt)
        return v;

    Lastfallverzeichnis w;
    w.AnzSaetze = std::clamp<std::int16_t>(v.AnzSaetze, 0, 9);
    std::copy(std::begin(v.SatzNr), std::end(v.SatzNr), std::begin(w.SatzNr));
    // entries without a stored header that give way to stored cases
    int ohneKopfWeichen = std::max(0, static_cast<int>(fehlend.size()) - unlesbar);
    std::size_t naechster = 0;
    auto uebernimm = [&](int i, std::int16_t n) {
        const int j = ++w.AnzLF;
        w.LFNr[j] = n;
        if (i > 0) {
            w.LFGeaendert[j] = v.LFGeaendert[i];
            std::copy(std::begin(v.SatzBerechnet[i]), std::end(v.SatzBerechnet[i]), std::begin(w.SatzBerechnet[j]));
        }
    };
    for (int i = 1; i <= anz; ++i) {
        const bool weicht = lesbar[i] && !gespeichert[v.LFNr[i]] && ohneKopfWeichen > 0;
        if (lesbar[i] && !weicht) {
            uebernimm(i, v.LFNr[i]);
            continue;
        }
        if (weicht)
            --ohneKopfWeichen;
        if (naechster < fehlend.size())
            uebernimm(i, fehlend[naechster++]);
    }
    while (naechster < fehlend.size())
        uebernimm(0, fehlend[naechster++]);
    return w;
}

// Case 1's stored header (PL01) says that case 1 has a uniform load, so
// that the file Gleichlast belongs beside it.
bool GleichlastInFallEins()
{
    Bytes b;
    Lastfallkopfsatz k;
    return LeseDatei(Fallpfad(Datei::Pl, 1), b) && LeseKopf(b, k) && k.GleichlastVorhanden == 1;
}

// The uniform load of case 1 from the file Gleichlast. A damaged file (too
// short, or a value that is not finite or lies beyond ±MaxLastwert), or one
// that is missing or cannot be read while case 1's header says that it has
// a uniform load, is not taken: the uniform load comes from case 1's block
// of the echo when that holds a usable one, and the next store writes the
// file anew from it; otherwise there is none, and the next store removes
// the file and clears the header's flag while the element loads keep the
// area load they carry. Either way the message says so. A missing file of
// a case 1 without a uniform load is no damage: no uniform load, no word.
void LeseGleichlast()
{
    const bool erwartet = GleichlastInFallEins();
    Lastfallkopf.GleichlastVorhanden = 0;
    const std::string pfad = Positionspfad(Datei::Gleichlast);
    Bytes b;
    const bool gelesen = LeseDatei(pfad, b);
    if (!gelesen && !erwartet)
        return;
    Gleichlastsatz g;
    if (b.size() >= Gleichlastsatz::Groesse) {
        CBinaerLeser l(b);
        LeseSatz(l, g);
    }
    if (!gelesen || b.size() < Gleichlastsatz::Groesse || !SatzInnerhalb(g, MaxLastwert)) {
        const std::string grund = gelesen || DateiVorhanden(pfad) ? Beschaedigt(pfad)
                                                                  : FormatiereC("Die Datei %s fehlt.", pfad.c_str());
        const std::string echo = PositionspfadMitEndung(Datei::EchoL);
        double gx = 0.0;
        double gy = 0.0;
        if (!LeseEchoGleichlast(1, gx, gy)) {
            Meldung(grund + " Die Gleichlast kann nicht gelesen werden und wird beim nächsten Speichern entfernt; "
                            "die Elementlasten behalten ihre Werte.",
                    "Dateifehler");
            return;
        }
        Meldung(grund + FormatiereC(" Die Gleichlast (g_x = %.3f kN/m², g_y = %.3f kN/m²) wird aus dem Lastfall 1 "
                                    "der Datei %s übernommen und beim nächsten Speichern wieder in die Datei "
                                    "Gleichlast geschrieben.",
                                    gx, gy, echo.c_str()),
                "Dateifehler");
        g.wert[0] = gx;
        g.wert[1] = gy;
    }
    Lastfallkopf.GleichlastVorhanden = 1;
    Lastfallkopf.gx = g.wert[0];
    Lastfallkopf.gy = g.wert[1];
}

// Records 1..n of a solver load file into the table, the others zero. A
// file with a number that is not finite or beyond ±MaxLastwert is not
// taken: its message, and the table stays zero. True when the file was
// taken or is missing.
template <typename Satz>
bool LeseLoeserdatei(const std::string& pfad, Satz* tabelle, int n)
{
    std::fill(tabelle + 1, tabelle + 1 + n, Satz{});
    Bytes b;
    if (!LeseDatei(pfad, b))
        return true;
    if (SaetzeInnerhalb(tabelle + 1, LeseSaetze(b, tabelle, n), MaxLastwert))
        return true;
    std::fill(tabelle + 1, tabelle + 1 + n, Satz{});
    Meldung(Beschaedigt(pfad), "Dateifehler");
    return false;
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
    // The third field as atoi reads it (leading digits; none: 0), kept
    // within the range of an int.
    const long nummer = std::strtol(felder[3].c_str(), nullptr, 10);
    AngeforderterLastfall = static_cast<std::int32_t>(std::clamp<long>(nummer, INT32_MIN, INT32_MAX));
    if (!LadeLastfall())
        return 1;
    return std::nullopt;
}

bool LadeLastfall()
{
    // 1.-4. paths: the position text loses its point.
    if (!PositionName.empty() && PositionName[0] == '.')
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
    for (int i = 1; i <= AnzKnoten; ++i)
        for (const auto& [name, wert] : {std::pair{"x", Knotentabelle[i].x}, std::pair{"y", Knotentabelle[i].y}}) {
            if (!std::isfinite(wert))
                return Modellfehler(FormatiereC("Die Datei %s ist beschädigt: Satz %d enthält im Feld \"%s\" "
                                                "keine gültige Zahl.",
                                                Dateiname(Datei::Knoten1).c_str(), i, name));
            if (std::fabs(wert) > MaxKoordinate)
                return Modellfehler(FormatiereC("Die Datei %s ist beschädigt: Satz %d enthält im Feld \"%s\" "
                                                "den Wert %g; Koordinaten liegen zwischen -%.0f und %.0f m.",
                                                Dateiname(Datei::Knoten1).c_str(), i, name, wert, MaxKoordinate,
                                                MaxKoordinate));
        }
    for (int e = 1; e <= AnzElemente; ++e)
        for (int k = 1; k <= 4; ++k)
            if (Elementtabelle[e].knoten[k] < 1 || Elementtabelle[e].knoten[k] > AnzKnoten)
                return Modellfehler(FormatiereC("Das Modell ist fehlerhaft: Element %d verweist auf den "
                                                "Knoten %d, den es nicht gibt.",
                                                e, Elementtabelle[e].knoten[k]));
    // The material, as the solver checks it: the influence functions turn it
    // into node forces, which a value that is no number or lies outside its
    // range would make no number.
    for (int e = 1; e <= AnzElemente; ++e) {
        const Elementsatz& el = Elementtabelle[e];
        for (const auto& [name, wert] :
             {std::pair{"E-Modul", el.emodul}, std::pair{"Querdehnzahl", el.nue}, std::pair{"Dicke", el.t}})
            if (!std::isfinite(wert))
                return Modellfehler(FormatiereC("Die Datei %s ist beschädigt: Satz %d enthält im Feld \"%s\" "
                                                "keine gültige Zahl.",
                                                Dateiname(Datei::Elemente1).c_str(), e, name));
        if (const std::string fehler = PruefeMaterial(e, el.emodul, el.nue, el.t); !fehler.empty())
            return Modellfehler(fehler);
    }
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
    const std::string name = Dateiname(Datei::Diary, Positionsendung);
    Bytes b;
    if (!LeseDatei(pfad, b)) {
        // Without a directory the cases whose header is stored are listed
        // again, so that no store of this run drops them from the list.
        bool beschaedigt = true;
        LFVerzeichnis = LesbaresVerzeichnis(Lastfallverzeichnis{}, beschaedigt);
        if (LFVerzeichnis.AnzLF > 0)
            Meldung(FormatiereC("Die Datei %s fehlt. Die gespeicherten Lastfälle werden wieder in das "
                                "Lastfallverzeichnis eingetragen.",
                                name.c_str()),
                    "Hinweis");
        return true;
    }
    // A short file: the bytes it holds, zeros after them.
    const bool ganz = b.size() >= Lastfallverzeichnis::Groesse;
    b.resize(std::max(b.size(), Lastfallverzeichnis::Groesse), 0);
    Lastfallverzeichnis v;
    CBinaerLeser l(b);
    LeseSatz(l, v);
    bool beschaedigt = !ganz;
    LFVerzeichnis = LesbaresVerzeichnis(v, beschaedigt);
    if (beschaedigt)
        Meldung(FormatiereC("Die Datei %s ist beschädigt.", name.c_str()), "Fehler");
    return !beschaedigt;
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
    // A window the drawing cannot use, or a centre that is no number or lies
    // beyond the coordinates it can show, is ignored like a short file.
    if (!FensterBrauchbar(w[4], w[5], w[6], w[7]) ||
        (n == 10 && !(std::fabs(w[8]) <= MaxKoordinate && std::fabs(w[9]) <= MaxKoordinate)))
        return false;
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
    // A value that is no number is reset like one out of range, and so is a
    // scale of 0 for the single forces: the drawing could not use them (a
    // scale of 0 draws no force, and the keys cannot change it). The values
    // this program only carries become 0 when they are no finite number, so
    // that MEML is never written with one.
    bool geaendert = false;
    for (int i = 0; i < 8; ++i) {
        const float w = std::fabs(Massstaebe[i]);
        bool unbrauchbar = !std::isfinite(w);
        if (i < 2)
            unbrauchbar = unbrauchbar || w > 100.0f || w < 0.001f;
        else if (i == 2)
            unbrauchbar = unbrauchbar || w > 100.0f || w == 0.0f;
        if (unbrauchbar) {
            Massstaebe[i] = i <= 2 ? 1.0f : 0.0f;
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
    bool gelesen = LeseLoeserdatei(Loeserpfad(Datei::Knoten2LF, n), Knotenlasten, nk);
    gelesen = LeseLoeserdatei(Loeserpfad(Datei::Elemente2LF, n), Elementlasten, ne) && gelesen;
    if (gelesen && n >= 1 && n <= MaxLastfaelle)
        LoeserdateienGelesen[n] = true;

    // The load editor's own store of the case: title, uniform load and lists.
    const std::string kennung = Lastfallkennung(n);
    SFalldaten daten;
    SLesefehler fehler;
    if (LeseFalldaten(Positionsverzeichnis, kennung, Positionsendung, daten, fehler)) {
        Lastfallkopf = daten.kopf;
        GespeicherterKopf = daten.kopf;
        UebertrageListen(daten, 0, 0, 0);
    }
    if (fehler.Vorhanden() && DateiVorhanden(Fallpfad(Datei::Pl, n)))
        Meldung(fehler.text, fehler.titel);
    Lastfallkopf.LFNr = n;
    Lastfallkopf.LFKennung = kennung;
}

void UebertrageZeichnungswerte()
{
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
