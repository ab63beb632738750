/*
 * Holds the editor's global drawing, mesh and settings tables and the routines that reset them,
 * read packed line fields and compute the change checksum. The material, thickness and boundary
 * counts are references into Einstellungsblock, so a write through either name reaches the same
 * value. PruefsummeZeichnung turns that block and the used line records into bytes through
 * Einstellungsbytes and SchreibeSatz and hashes them in that order. Start values stand both in the
 * definitions and in GeometrieZuruecksetzen, so a changed default must be changed in both places.
 */
#include "Geometrietabellen.h"

#include "Kodierung.h"
#include "Plattform.h"
#include "Randverfolgung.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace geo {

Liniensatz Linientabelle[MaxLinien + 1];
std::int16_t AnzLinien = 0;
Liniensatz GemerkteLinie[2];
Randsatz Randtabelle[MaxRaender + 1];
Punktsatz Randschwerpunkt[MaxRaender + 1];
std::int16_t Randseitenzahl[MaxRaender + 1];
Randseitensatz Randseiten[MaxRandseiten + 1];
Punktlagersatz Punktlagertabelle[MaxPunktlager + 1];
Innenwandsatz Innenwandtabelle[MaxInnenwaende + 1];
// Slot 0 stays empty; slots 1 and 2 are the axes y = 0 and x = 0. AnzHilfslinien starts at 2 to
// match them.
Hilfsliniensatz Hilfslinientabelle[MaxHilfslinien + 1] = {{}, {0.0f, 0}, {0.0f, 1}};
std::int16_t AnzHilfslinien = 2;
Polygonpunktsatz Polygonpunkt[MaxPolygonpunkte + 1];

// The header's references such as Eps and Dicke are bound to this object, not to
// GespeicherterEinstellungsblock. Other settings take effect only when they are assigned into it.
Einstellungsblocksatz Einstellungsblock;
Einstellungsblocksatz GespeicherterEinstellungsblock;

Knotensatz Knotentabelle[MaxKnoten + 1];
Elementsatz Elementtabelle[MaxElemente + 1];
Federsatz Federtabelle[MaxKnoten + 1];
std::int32_t AnzKnoten = 0;
std::int32_t AnzElemente = 0;

Masterelementsatz MASTERELEMENT;
double Elementlaenge = 1.0;
float Punkttoleranz = 0.005f;
float Fangradius = 0.05f;
int FangenEin = 1;
float Senksteifigkeit = 0.0f;
float Fensterkopie[4] = {-3.0f, -2.0f, 50.0f, 30.0f};
double pi = 0.0;
int AutoElementierung = 1;

int EckenOption = 0;
int Lagertext = 0;
int ElementNumerierung = 0;
int Eingabeschalter = 1;
int FlacheSymbolleisten = 0;

std::string Positionsname;
std::string Positionsendung;
int Erststart = 1;
int FensterAusExtensio = 0;
int ScheibeDefiniert = 0;
int EchoAbgelehnt = 0;
int NetzAusEcho = 0;
int GeometrieMarke = 0;
int NetzVorhanden = 0;
std::int32_t GespeichertePruefsumme = 0;
std::string Infotext;

Punktpaar Randzugpunkte[MaxRandzugpunkte + 1];
std::int16_t Randzuglinien[MaxRandzugpunkte + 1];
SAuswahlfenster Auswahlfenster;
float Fangquadrat = 0.1f;
int ScheibeFarbig = 0;
int PunktMarkiert = 0;
Punktsatz MarkierterPunkt;
int Partneranzeige = 0;
int SpurAn = 0;
int Linienfilter = 0;

std::string Buchstabe(const Liniensatz& l)
{
    std::string s;
    // Stops at the first zero byte or after all six bytes, so a field without a terminator is not
    // read past its end.
    for (std::uint8_t c : l.Lagerbuchstabe) {
        if (c == 0)
            break;
        s += static_cast<char>(c);
    }
    return s;
}

void SetzeBuchstabe(Liniensatz& l, const std::string& text)
{
    // Clearing first removes the rest of a longer old text. Those bytes belong to the line record
    // and would otherwise stay in it behind the new terminator.
    std::memset(l.Lagerbuchstabe, 0, sizeof l.Lagerbuchstabe);
    // The bound i + 1 < 6 copies at most five characters, so the sixth byte remains the
    // terminating zero.
    for (std::size_t i = 0; i < text.size() && i + 1 < sizeof l.Lagerbuchstabe; ++i)
        l.Lagerbuchstabe[i] = static_cast<std::uint8_t>(text[i]);
}

float Federsteifigkeit(const Liniensatz& l)
{
    // Reinterprets the bits and does not convert the number: a stiffness of 1.0 is stored as the
    // integer 0x3F800000. Reading Wandwert1 as a plain integer gives no usable stiffness.
    return std::bit_cast<float>(l.Wandwert1);
}

void SetzeFedersteifigkeit(Liniensatz& l, float steifigkeit)
{
    l.Wandwert1 = std::bit_cast<std::int32_t>(steifigkeit);
}

Bytes Einstellungsbytes(const Einstellungsblocksatz& b)
{
    Bytes bytes;
    bytes.reserve(Einstellungsblocksatz::Groesse);
    CBinaerSchreiber s(bytes);
    for (std::uint8_t m : b.Marken)
        s.U8(m);
    s.U8(b.YAchseNachOben);
    // Four flags and the axis byte make five bytes; three zeros bring Eps to offset 8.
    s.Null(3);
    s.F64(b.Eps);
    s.F64(b.ElementlaengeKopie);
    s.F64(b.Querdehnzahl);
    s.F64(b.EModul);
    s.F64(b.Dicke);
    s.I16(b.AnzRaender);
    s.I16(b.AnzOeffnungen);
    s.I16(b.Betonguete);
    s.I16(b.AnzPunktlager);
    s.I16(b.AnzInnenwaende);
    for (std::int16_t w : b.Reserve)
        s.I16(w);
    // Converted before its length is taken, because the field counts code page bytes: "Wände" has
    // six bytes in UTF-8 but five here, followed by 79 zeros.
    const std::string titel = Utf8ZuCp850(b.Projekttitel);
    for (char c : titel)
        s.U8(static_cast<std::uint8_t>(c));
    const std::size_t titelfeld = MaxProjekttitel + 1;
    // A title of 84 bytes or more gets just one terminating zero. With 200 bytes the image grows
    // to 74 + 200 + 1 = 275 bytes, the fill to 236 below is skipped, and the whole title still
    // counts in the checksum.
    s.Null(titel.size() < titelfeld ? titelfeld - titel.size() : 1);
    if (bytes.size() < Einstellungsblocksatz::Groesse)
        s.Null(Einstellungsblocksatz::Groesse - bytes.size());
    return bytes;
}

namespace {

constexpr std::uint32_t k_FnvStart = 2166136261u;
constexpr std::uint32_t k_FnvFaktor = 16777619u;

void Mische(std::uint32_t& h, const Bytes& bytes)
{
    for (std::uint8_t b : bytes) {
        // The XOR must come before the multiplication, otherwise the sums differ. The product
        // wraps modulo 2^32, which is well defined for unsigned values.
        h ^= b;
        h *= k_FnvFaktor;
    }
}

} // namespace

std::int32_t PruefsummeZeichnung(std::int16_t anzahl)
{
    std::uint32_t h = k_FnvStart;
    Mische(h, Einstellungsbytes(Einstellungsblock));
    Bytes satz;
    satz.reserve(Liniensatz::Groesse);
    // Limits the count to the table. With 0 or a negative count the loop does not run and the sum
    // covers the settings block alone.
    const int n = anzahl > MaxLinien ? MaxLinien : anzahl;
    for (int i = 1; i <= n; ++i) {
        // Emptied for each line, since the writer appends; without this, earlier records would be
        // hashed again.
        satz.clear();
        CBinaerSchreiber s(satz);
        SchreibeSatz(s, Linientabelle[i]);
        Mische(h, satz);
    }
    return std::bit_cast<std::int32_t>(h);
}

// The leading :: names the library's globals, the plain names those of geo. This is a one-way
// copy, so a later change of Eps reaches the library only after another call.
void UebernimmBibliothekswerte()
{
    ::YAchseNachOben = YAchseNachOben;
    ::Eps = Eps;
}

// Works through the references and so changes Einstellungsblock itself, and with it the checksum.
// Projekttitel keeps its value. Querdehnzahl becomes 0 here, whereas a freshly constructed block
// has 0.16.
void InitialisiereGeometrie()
{
    std::memset(Einstellungsblock.Reserve, 0, sizeof Einstellungsblock.Reserve);
    std::memset(Einstellungsblock.Marken, 0, sizeof Einstellungsblock.Marken);
    AnzRaender = 0;
    AnzOeffnungen = 0;
    Querdehnzahl = 0.0;
    EModul = 0.0;
    Dicke = 0.0;
    Eps = 1e-6;
    YAchseNachOben = 1;
}

void SetzeMasterelementStandard()
{
    // The defaults are the member initialisers of Masterelementsatz; change them there.
    MASTERELEMENT = Masterelementsatz{};
    YAchseNachOben = 1;
}

bool InitialisiereLinie(int i)
{
    // Slot 6000 is still valid. The return after ProzessBeenden keeps the write below from running
    // past the table should that call come back.
    if (i > MaxLinien) {
        Meldung("Mehr als " + std::to_string(MaxLinien) + " Linien. Zeichnung zu groß!",
                "Speicher fehlt");
        Plattform().ProzessBeenden(0);
        return false;
    }
    // A negative index is refused without a message; index 0 passes, as it is the work line.
    if (i < 0)
        return false;
    Liniensatz& l = Linientabelle[i];
    // The fixed code is also the resting value of a line without support, so LagerGesetzt is
    // cleared along with it.
    l.Lagerart = CodeStarr;
    l.Linienart = 3;
    SetzeBuchstabe(l, "");
    l.LagerGesetzt = 0;
    l.Stiftart = 0;
    l.Partnerlinie = 0;
    l.x1 = l.y1 = l.x2 = l.y2 = 0.0;
    l.Wandwert1 = 0;
    l.Wandwert2 = 0;
    return true;
}

void LoeschePolygonpunkt(int i)
{
    // An index outside the table is ignored silently; slot 0 may be cleared too.
    if (i >= 0 && i <= MaxPolygonpunkte)
        Polygonpunkt[i] = Polygonpunktsatz{};
}

void GeometrieZuruecksetzen()
{
    for (auto& l : Linientabelle)
        l = Liniensatz{};
    AnzLinien = 0;
    GemerkteLinie[0] = GemerkteLinie[1] = Liniensatz{};
    for (auto& r : Randtabelle)
        r = Randsatz{};
    for (auto& p : Randschwerpunkt)
        p = Punktsatz{};
    std::memset(Randseitenzahl, 0, sizeof Randseitenzahl);
    for (auto& r : Randseiten)
        r = Randseitensatz{};
    for (auto& p : Punktlagertabelle)
        p = Punktlagersatz{};
    for (auto& w : Innenwandtabelle)
        w = Innenwandsatz{};
    for (auto& h : Hilfslinientabelle)
        h = Hilfsliniensatz{};
    // Has to follow the loop above, which has just cleared both axes.
    Hilfslinientabelle[1] = {0.0f, 0};
    Hilfslinientabelle[2] = {0.0f, 1};
    AnzHilfslinien = 2;
    for (auto& p : Polygonpunkt)
        p = Polygonpunktsatz{};
    // Assigns into the existing object, so the references stay valid and Eps, Dicke and the
    // boundary counts are reset along with it.
    Einstellungsblock = Einstellungsblocksatz{};
    GespeicherterEinstellungsblock = Einstellungsblocksatz{};
    for (auto& k : Knotentabelle)
        k = Knotensatz{};
    for (auto& e : Elementtabelle)
        e = Elementsatz{};
    for (auto& f : Federtabelle)
        f = Federsatz{};
    AnzKnoten = 0;
    AnzElemente = 0;
    MASTERELEMENT = Masterelementsatz{};
    Elementlaenge = 1.0;
    Punkttoleranz = 0.005f;
    Fangradius = 0.05f;
    FangenEin = 1;
    Senksteifigkeit = 0.0f;
    Fensterkopie[0] = -3.0f;
    Fensterkopie[1] = -2.0f;
    Fensterkopie[2] = 50.0f;
    Fensterkopie[3] = 30.0f;
    pi = 0.0;
    AutoElementierung = 1;
    EckenOption = 0;
    Lagertext = 0;
    ElementNumerierung = 0;
    Eingabeschalter = 1;
    FlacheSymbolleisten = 0;
    PfadeZuruecksetzen();
    Positionsname.clear();
    Positionsendung.clear();
    Erststart = 1;
    FensterAusExtensio = 0;
    ScheibeDefiniert = 0;
    GeometrieMarke = 0;
    NetzVorhanden = 0;
    GespeichertePruefsumme = 0;
    EchoAbgelehnt = 0;
    NetzAusEcho = 0;
    Infotext.clear();
    for (auto& p : Randzugpunkte)
        p = Punktpaar{};
    std::memset(Randzuglinien, 0, sizeof Randzuglinien);
    Auswahlfenster = SAuswahlfenster{};
    Fangquadrat = 0.1f;
    ScheibeFarbig = 0;
    PunktMarkiert = 0;
    MarkierterPunkt = Punktsatz{};
    Partneranzeige = 0;
    SpurAn = 0;
    Linienfilter = 0;
}

} // namespace geo
