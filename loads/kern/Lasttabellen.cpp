/*
 * Defines the load editor's shared tables and the small operations that work directly on them. The
 * element counts of the load lists sit in Lastfallkopf, so the removal functions change a list and
 * that header together. Header and name texts pass through one pair of field routines that convert
 * between UTF-8 in memory and fixed-width code page 1252 fields in the files. The path functions
 * build on Positionsverzeichnis and partly on Positionsendung, so both must be set before a file
 * is addressed.
 */
#include "Lasttabellen.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Import.h"
#include "Lastfaelle.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "Weltzustand.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace last {

std::int32_t AnzKnoten = 0;
std::int32_t AnzElemente = 0;
Knotensatz Knotentabelle[MaxKnoten + 1];
Elementsatz Elementtabelle[MaxElemente + 1];
Infoblock Info;

Knotenlastsatz Knotenlasten[MaxKnoten + 1];
Elementlastsatz Elementlasten[MaxElemente + 1];

// Holds the counts of the point, line and boundary load lists, so replacing the header also
// changes how many records of those arrays are valid.
Lastfallkopfsatz Lastfallkopf;
Lastfallkopfsatz GespeicherterKopf;

Lastfallverzeichnis LFVerzeichnis;

Punktlastsatz Punktlasten[MaxPunktlasten + 1];
std::string Punktlastnamen[MaxPunktlasten + 1];
Linienlastsatz Linienlasten[MaxLinienlasten + 1];
std::string Linienlastnamen[MaxLinienlasten + 1];

std::int16_t AnzRaender = 0;
std::int16_t AnzAbschnitte[MaxRaender + 1];
double Flaeche[MaxRaender + 1];
Randabschnittssatz Randabschnitte[MaxRaender + 1][MaxAbschnitte + 1];
// A flat list with room for one load on each possible segment: 42 * 275 = 11550.
// Randabschnittszustaende holds the same kind of values addressed by boundary and segment.
Randlastsatz Randlasten[MaxRandlasten + 1];
Randabschnittszustand Randabschnittszustaende[MaxRaender + 1][MaxAbschnitte + 1];
std::string Randlastnamen[MaxRaender + 1][MaxAbschnitte + 1];

std::int16_t AnzPunktlager = 0;
Punktlagersatz Punktlagertabelle[MaxPunktlager + 1];
Punktlagerbewegung Punktlagerbewegungen[MaxPunktlager + 1];
std::string Punktlagernamen[MaxPunktlager + 1];

double& Eps = ::Eps;
double& Pi = ::Pi;
float Lastsumme = 0.0f;
int LFNeu = 0;
int EingabeGeaendert = 0;
bool LoeserdateienGelesen[MaxLastfaelle + 1] = {};
std::vector<std::string> Feldpuffer;

std::string Datenpfad;
std::string PositionName;
std::string Positionsendung;
std::string Positionsverzeichnis;
std::string Programmverzeichnis;
std::string DatenpfadOhneTrenner;
std::int32_t AngeforderterLastfall = 0;

float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
float xmitte = 0, ymitte = 0;

float Massstaebe[8] = {};

std::string Listenname;

void LasttabellenZuruecksetzen()
{
    AnzKnoten = 0;
    AnzElemente = 0;
    std::fill(std::begin(Knotentabelle), std::end(Knotentabelle), Knotensatz{});
    std::fill(std::begin(Elementtabelle), std::end(Elementtabelle), Elementsatz{});
    Info = Infoblock{};
    std::fill(std::begin(Knotenlasten), std::end(Knotenlasten), Knotenlastsatz{});
    std::fill(std::begin(Elementlasten), std::end(Elementlasten), Elementlastsatz{});
    Lastfallkopf = Lastfallkopfsatz{};
    GespeicherterKopf = Lastfallkopfsatz{};
    LFVerzeichnis = Lastfallverzeichnis{};
    std::fill(std::begin(Punktlasten), std::end(Punktlasten), Punktlastsatz{});
    std::fill(std::begin(Punktlastnamen), std::end(Punktlastnamen), std::string());
    std::fill(std::begin(Linienlasten), std::end(Linienlasten), Linienlastsatz{});
    std::fill(std::begin(Linienlastnamen), std::end(Linienlastnamen), std::string());
    AnzRaender = 0;
    std::fill(std::begin(AnzAbschnitte), std::end(AnzAbschnitte), std::int16_t{0});
    std::fill(std::begin(Flaeche), std::end(Flaeche), 0.0);
    for (auto& rand : Randabschnitte)
        std::fill(std::begin(rand), std::end(rand), Randabschnittssatz{});
    std::fill(std::begin(Randlasten), std::end(Randlasten), Randlastsatz{});
    for (auto& rand : Randabschnittszustaende)
        std::fill(std::begin(rand), std::end(rand), Randabschnittszustand{});
    for (auto& rand : Randlastnamen)
        std::fill(std::begin(rand), std::end(rand), std::string());
    AnzPunktlager = 0;
    std::fill(std::begin(Punktlagertabelle), std::end(Punktlagertabelle), Punktlagersatz{});
    std::fill(std::begin(Punktlagerbewegungen), std::end(Punktlagerbewegungen), Punktlagerbewegung{});
    std::fill(std::begin(Punktlagernamen), std::end(Punktlagernamen), std::string());
    // Eps and Pi are references, so these assignments change the drawing library's own variables.
    Eps = 1e-5;
    Pi = 4.0 * std::atan(1.0);
    Lastsumme = 0.0f;
    LFNeu = 0;
    EingabeGeaendert = 0;
    std::fill(std::begin(LoeserdateienGelesen), std::end(LoeserdateienGelesen), false);
    // Leaves the vector with no elements; the card buffers must be allocated again before one is
    // indexed.
    Feldpuffer.clear();
    Datenpfad.clear();
    PositionName.clear();
    Positionsendung.clear();
    Positionsverzeichnis.clear();
    Programmverzeichnis.clear();
    DatenpfadOhneTrenner.clear();
    AngeforderterLastfall = 0;
    xmin = ymin = xmax = ymax = 0.0f;
    xmitte = ymitte = 0.0f;
    std::fill(std::begin(Massstaebe), std::end(Massstaebe), 0.0f);
    Listenname.clear();
    QuellVerzeichnis.clear();
    QuellEndung.clear();
    QuellKennung.clear();
    Import = SImport{};
}

namespace {

// Removes record i (1..anzahl) of a list: later records move down.
template <class Satz> void EntferneSatz(Satz* liste, std::int16_t& anzahl, int i)
{
    const int n = anzahl;
    // Also absorbs the 0 that a failed search returns, and an empty list.
    if (i < 1 || i > n)
        return;
    // With 4 records and i = 2, records 3 and 4 move to 2 and 3 and the count becomes 3. Slot 4
    // keeps its old content, so readers must go by the count.
    for (int k = i; k < n; ++k)
        liste[k] = liste[k + 1];
    --anzahl;
}

} // namespace

// Changes the records and their count only; Linienlastnamen and the header's AnzTeilpunkte stay as
// they are.
void LoescheLinienlast(std::int16_t i) { EntferneSatz(Linienlasten, Lastfallkopf.AnzLinienlasten, i); }

void LoeschePunktlast(std::int16_t i) { EntferneSatz(Punktlasten, Lastfallkopf.AnzPunktlasten, i); }

std::int16_t SucheRandlast(std::int16_t rand, std::int16_t abschnitt)
{
    // The count can come from a header file, and LeseKopf takes it over as read; the limit keeps
    // the scan inside the table.
    const int n = std::min<int>(Lastfallkopf.AnzRandlasten, MaxRandlasten);
    for (int k = 1; k <= n; ++k)
        if (Randlasten[k].Rand == rand && Randlasten[k].Abschnitt == abschnitt)
            return static_cast<std::int16_t>(k);
    return 0;
}

void LoescheRandlast(std::int16_t rand, std::int16_t abschnitt)
{
    const int i = SucheRandlast(rand, abschnitt);
    // Leaves before the flag is looked at, so a miss changes nothing in the header, even when the
    // list is empty.
    if (i == 0)
        return;
    EntferneSatz(Randlasten, Lastfallkopf.AnzRandlasten, i);
    if (Lastfallkopf.AnzRandlasten == 0)
        Lastfallkopf.RandlastenVorhanden = 0;
}

// Rand and Abschnitt serve as the indices and are not checked here; the caller must pass values
// within 42 and 275.
void MerkeRandabschnittszustand(const Randlastsatz& r)
{
    Randabschnittszustand& z = Randabschnittszustaende[r.Rand][r.Abschnitt];
    z.Typ = r.Typ;
    z.x_Anfang = r.x_Anfang;
    z.y_Anfang = r.y_Anfang;
    z.x_Ende = r.x_Ende;
    z.y_Ende = r.y_Ende;
    z.ux = r.ux;
    z.rx = r.rx;
    z.uy = r.uy;
    z.ry = r.ry;
}

// Rounding to float32 after each step makes the result depend on the order of the additions, so
// the loops must keep their order for sums to stay comparable. Equal sums do not prove equal
// loads: +5 on one node and -5 on another cancel.
float BildeLastsumme()
{
    // Each addition in extended precision, the sum stored back as float32
    // (beyond its range as an infinity, which the conversion alone would
    // leave undefined).
    float summe = 0.0f;
    auto addiere = [&summe](long double w) {
        // Once the sum is infinite, further finite loads leave it infinite.
        const long double s = static_cast<long double>(summe) + w;
        constexpr long double grenze = std::numeric_limits<float>::max();
        summe = s > grenze ? std::numeric_limits<float>::infinity()
                : s < -grenze ? -std::numeric_limits<float>::infinity()
                              : static_cast<float>(s);
    };
    const int nk = std::clamp(AnzKnoten, 0, MaxKnoten);
    for (int i = 1; i <= nk; ++i)
        for (int j = 1; j <= 2; ++j)
            addiere(static_cast<long double>(Knotenlasten[i].verformung[j]) + Knotenlasten[i].knotenlast[j]);
    const int ne = std::clamp(AnzElemente, 0, MaxElemente);
    for (int i = 1; i <= ne; ++i) {
        const Elementlastsatz& e = Elementlasten[i];
        addiere(static_cast<long double>(e.flaechenlast[1]) + e.flaechenlast[2]);
        for (int k = 1; k <= 4; ++k)
            addiere(static_cast<long double>(e.kantenlast[k][1]) + e.kantenlast[k][2]);
    }
    return summe;
}

int VergleicheSatz(const void* a, const void* b, std::int16_t n)
{
    const auto* pa = static_cast<const unsigned char*>(a);
    const auto* pb = static_cast<const unsigned char*>(b);
    // The total wraps at 16 bits, so a difference of exactly 65536 would count as equal. That
    // takes at least 258 bytes, since 257 * 255 = 65535.
    std::int16_t summe = 0;
    for (int i = 0; i < n; ++i)
        summe = static_cast<std::int16_t>(summe + (static_cast<int>(pb[i]) - static_cast<int>(pa[i])));
    return summe != 0 ? 1 : 0;
}

// Returns the position, not the case number: with cases 3 and 7 listed in that order, a search for
// 7 gives 2.
std::int16_t SucheLastfall(std::int16_t n)
{
    const int anz = std::clamp<int>(LFVerzeichnis.AnzLF, 0, MaxLastfaelle);
    for (int i = 1; i <= anz; ++i)
        if (LFVerzeichnis.LFNr[i] == n)
            return static_cast<std::int16_t>(i);
    return 0;
}

std::string Fallpfad(Datei datei, int lastfall)
{
    return Lastfalldateipfad(Positionsverzeichnis, datei, lastfall, Positionsendung);
}

std::string Loeserpfad(Datei datei, int lastfall)
{
    return Dateipfad(Positionsverzeichnis, datei, lastfall);
}

std::string Positionspfad(Datei datei)
{
    return Dateipfad(Positionsverzeichnis, datei);
}

std::string PositionspfadMitEndung(Datei datei)
{
    return Dateipfad(Positionsverzeichnis, datei, Positionsendung);
}

namespace {

// Serves both public overloads. The message is already shown when this returns false, so callers
// only need to stop.
template <typename Inhalt>
bool SchreibeOderMeldeInhalt(const std::string& pfad, const Inhalt& inhalt)
{
    if (SchreibeDateiAtomar(pfad, inhalt))
        return true;
    MeldeAnlegefehler(pfad);
    return false;
}

} // namespace

bool SchreibeOderMelde(const std::string& pfad, const Bytes& inhalt)
{
    return SchreibeOderMeldeInhalt(pfad, inhalt);
}

bool SchreibeOderMelde(const std::string& pfad, const std::string& inhalt)
{
    return SchreibeOderMeldeInhalt(pfad, inhalt);
}

namespace {

// A text in code page 1252 cut to at most grenze bytes (one byte per
// character, so every cut is a character boundary).
std::string Feldtext(const std::string& utf8, std::size_t grenze)
{
    // Converted before cutting because the limit counts file bytes: "ü" takes two bytes in UTF-8
    // but one here.
    std::string t = Utf8ZuCp1252(utf8);
    if (t.size() > grenze)
        t.resize(grenze);
    return t;
}

void SchreibeTextfeld(CBinaerSchreiber& s, const std::string& utf8, std::size_t feld)
{
    // Holding back one byte guarantees a closing NUL. In an 81-byte field "Wind" takes 4 bytes and
    // 77 zeros follow; feld must be at least 1.
    const std::string t = Feldtext(utf8, feld - 1);
    for (char c : t)
        s.U8(static_cast<std::uint8_t>(c));
    s.Null(feld - t.size());
}

std::string LeseTextfeld(CBinaerLeser& l, std::size_t feld)
{
    std::string t;
    bool ende = false;
    // Reads on to the field's end even after the NUL, so that the reader stands at the start of
    // the next field.
    for (std::size_t i = 0; i < feld; ++i) {
        const std::uint8_t c = l.U8();
        if (c == 0)
            ende = true;
        if (!ende)
            t.push_back(static_cast<char>(c));
    }
    return Cp1252ZuUtf8(t);
}

// Adds the text fields that Lastfallkopfsatz::Felder asks for. Writer and reader run through that
// same field list, which keeps both directions in step.
struct KopfSchreiber : CFeldSchreiber {
    using CFeldSchreiber::operator();
    void Text(const std::string& t, std::size_t feld) { SchreibeTextfeld(s, t, feld); }
};

struct KopfLeser : CFeldLeser {
    using CFeldLeser::operator();
    void Text(std::string& t, std::size_t feld) { t = LeseTextfeld(l, feld); }
};

} // namespace

Bytes KopfAlsBytes(const Lastfallkopfsatz& kopf)
{
    Bytes b;
    // Only reserves space; the length itself results from Felder: 84 bytes of numbers and gaps +
    // 81 + 83 = 248. A changed field list needs a matching Groesse, because LeseKopf tests against
    // it.
    b.reserve(Lastfallkopfsatz::Groesse);
    CBinaerSchreiber s(b);
    KopfSchreiber f{{s}};
    Lastfallkopfsatz::Felder(f, kopf);
    return b;
}

bool LeseKopf(const Bytes& b, Lastfallkopfsatz& kopf)
{
    // Tested before the first field is read, so a short file cannot leave a half-filled header.
    // Bytes beyond the 248 are ignored.
    if (b.size() < Lastfallkopfsatz::Groesse)
        return false;
    CBinaerLeser l(b);
    KopfLeser f{{l}};
    Lastfallkopfsatz::Felder(f, kopf);
    return true;
}

void SchreibeNamensfeld(Bytes& ziel, const std::string& name)
{
    CBinaerSchreiber s(ziel);
    SchreibeTextfeld(s, name, Namensfeld);
}

std::string NamensfeldText(const Bytes& datei, std::size_t k)
{
    const std::size_t anfang = k * Namensfeld;
    // Entry 2 starts at byte 162 and needs a file of at least 243 bytes. A missing or incomplete
    // entry gives an empty text, just like a stored empty name.
    if (anfang + Namensfeld > datei.size())
        return {};
    CBinaerLeser l(datei.data() + anfang, Namensfeld);
    return LeseTextfeld(l, Namensfeld);
}

} // namespace last
