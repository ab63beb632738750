/*
 * Carries the logic of three influence dialogs on plain text fields: a Fuelle function fills them
 * from the picked definition, the Geaendert handlers keep dependent fields in step, and Ok checks
 * the input and applies it. The globals of the click (EinflussX, LokalX, ElementA and so on) serve
 * as limits and as the values to fall back to after bad input. The section dialog also works on
 * the shared list SchnittElemente, which its searches refill. Each Ok asks for confirmation last,
 * once the input has passed.
 */
#include "Einflussdialoge.h"

#include "Einfluss.h"
#include "Einflussfunktionen.h"
#include "Eingabehilfen.h"
#include "Lastfangen.h"
#include "Lasttabellen.h"
#include "Plattform.h"

#include <algorithm>
#include <cmath>

namespace last {

namespace {

constexpr const char* k_Warnung = "Achtung!  Alle vorhandenen Lasten werden gelöscht!";
constexpr const char* k_KeinElement = "Das gewählte Element existiert nicht!";
constexpr const char* k_KeinKnoten = "Der gewählte Knoten existiert nicht!";
constexpr const char* k_NichtImElement = "An der gewählten Stelle ist kein Element vorhanden!";
constexpr const char* k_XAusserhalb = "Schnittkoordinate muss >= Null und <= Elementlänge sein!";
constexpr const char* k_YAusserhalb = "Schnittkoordinate muss >= Null und <= Elementhöhe sein!";

std::string Z3(double w) { return FormatiereC("%.3f", w); }
std::string Z0(double w) { return FormatiereC("%.0f", w); }
std::string Z2(double w) { return FormatiereC("%.2f", w); }

// Handlers use this to ignore an emptied field, so clearing it before typing a new number raises
// no message.
bool Leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// The typed number when it lies in 1..hoechste, else 0.
int NummerAus(const std::string& text, int hoechste)
{
    // The range is tested before the cast, which keeps the conversion defined and turns NaN into
    // 0. Fractions are cut off: 3.7 gives 3, while 0.5 is below 1 and gives 0.
    const double w = LeseZahl(text);
    if (!std::isfinite(w) || w < 1 || w > hoechste)
        return 0;
    return static_cast<int>(w);
}

// The element or node of a typed number, 0 when it is none of the model.
int ElementAus(const std::string& text) { return NummerAus(text, std::min(AnzElemente, MaxElemente)); }
int KnotenAus(const std::string& text) { return NummerAus(text, std::min(AnzKnoten, MaxKnoten)); }

// Corner 1 is the origin of the local coordinates: with the corner at x = 2.000, local 0.250 is
// global 2.250. Invalid numbers lead to entry 0 of the node table.
const Knotensatz& Ecke1(int e)
{
    const int n = e >= 1 && e <= MaxElemente ? Elementtabelle[e].knoten[1] : 0;
    return Knotentabelle[n >= 1 && n <= MaxKnoten ? n : 0];
}

// The warning before all loads go: true for OK.
bool Bestaetigt()
{
    return Meldung(k_Warnung, Anwendungstitel(), Knoepfe::OkAbbrechen, Symbol::Warnung) == Antwort::Ok;
}

// The coordinates of the click, local and global, into the dialog's fields.
template <class Dialog> void Klickkoordinaten(Dialog& d)
{
    d.globalX = Z3(EinflussX);
    d.globalY = Z3(EinflussY);
    d.lokalX = Z3(LokalX);
    d.lokalY = Z3(LokalY);
}

// The element's size and the click's coordinates.
template <class Dialog> void FuelleElementfelder(Dialog& d)
{
    d.a = Z3(ElementA);
    d.b = Z3(ElementB);
    Klickkoordinaten(d);
}

} // namespace

// ---------------------------------------------------------------- 207

SEinflussPunktwertDlg FuellePunktwertDlg()
{
    SEinflussPunktwertDlg d;
    FuelleElementfelder(d);
    d.element = Z0(EinflussElement);
    return d;
}

// The local coordinates are kept and the global ones follow the new element. For an unknown number
// only the element field returns to the picked one.
void SEinflussPunktwertDlg::ElementGeaendert()
{
    if (Leer(element))
        return;
    const int e = ElementAus(element);
    if (e == 0) {
        Meldung(k_KeinElement);
        element = Z0(EinflussElement);
        return;
    }
    globalX = Z3(LeseZahl(lokalX) + Ecke1(e).x);
    globalY = Z3(LeseZahl(lokalY) + Ecke1(e).y);
}

// Both limits belong to the element. With ElementA = 0.5 a typed 0.6 is refused and the field
// returns to the clicked LokalX, while 0.5 itself is accepted.
void SEinflussPunktwertDlg::LokalGeaendert(bool x)
{
    const double w = LeseZahl(x ? lokalX : lokalY);
    if (w < 0 || w > (x ? ElementA : ElementB)) {
        Meldung(x ? k_XAusserhalb : k_YAusserhalb);
        (x ? lokalX : lokalY) = Z3(x ? LokalX : LokalY);
    } else {
        GlobalAusLokal(x, w);
    }
}

void SEinflussPunktwertDlg::LokalXGeaendert() { LokalGeaendert(true); }
void SEinflussPunktwertDlg::LokalYGeaendert() { LokalGeaendert(false); }

void SEinflussPunktwertDlg::SetzeHalbe(bool x)
{
    // Half the size always lies within the element, so no range check is needed here.
    const double halbe = (x ? ElementA : ElementB) / 2;
    (x ? lokalX : lokalY) = Z3(halbe);
    GlobalAusLokal(x, halbe);
}

void SEinflussPunktwertDlg::SetzeXHalbe() { SetzeHalbe(true); }
void SEinflussPunktwertDlg::SetzeYHalbe() { SetzeHalbe(false); }

void SEinflussPunktwertDlg::GlobalAusLokal(bool x, double lokal)
{
    // Without a valid element there is no origin to add, and the global field stays as it was.
    if (const int e = ElementAus(element))
        (x ? globalX : globalY) = Z3(lokal + (x ? Ecke1(e).x : Ecke1(e).y));
}

void SEinflussPunktwertDlg::GlobalGeaendert(bool x)
{
    // Starts at 0 so that a search without a hit reads as no element.
    std::int16_t e = 0;
    SucheElement(e, static_cast<float>(LeseZahl(globalX)), static_cast<float>(LeseZahl(globalY)));
    if (e > 0) {
        // Only the edited axis gets a new local value. With corner 1 of the found element at x =
        // 2, a global 2.25 gives local 0.250.
        if (x)
            lokalX = Z3(LeseZahl(globalX) - Ecke1(e).x);
        else
            lokalY = Z3(LeseZahl(globalY) - Ecke1(e).y);
        element = Z0(e);
        return;
    }
    Meldung(k_NichtImElement);
    // On a miss all four coordinates and the element go back to the click together, so that they
    // match each other again.
    Klickkoordinaten(*this);
    element = Z0(EinflussElement);
}

void SEinflussPunktwertDlg::GlobalXGeaendert() { GlobalGeaendert(true); }
void SEinflussPunktwertDlg::GlobalYGeaendert() { GlobalGeaendert(false); }

bool SEinflussPunktwertDlg::Ok()
{
    const int e = ElementAus(element);
    if (e == 0) {
        Meldung(k_KeinElement);
        return false;
    }
    const double x = LeseZahl(lokalX), y = LeseZahl(lokalY);
    // Written as a negated range so that NaN, for which every comparison is false, is refused as
    // well.
    if (!(x >= 0 && x <= ElementA)) {
        Meldung(k_XAusserhalb);
        return false;
    }
    if (!(y >= 0 && y <= ElementB)) {
        Meldung(k_YAusserhalb);
        return false;
    }
    // Declining the warning also returns true, but nothing is applied and the loads stay. False is
    // returned only for invalid input.
    if (!Bestaetigt())
        return true;
    WendePunktwertAn(e, x, y, komponente);
    return true;
}

// ---------------------------------------------------------------- 211

SEinflussKnotenpunktDlg FuelleKnotenpunktDlg()
{
    SEinflussKnotenpunktDlg d;
    d.knoten = Z0(EinflussKnoten);
    d.x = Z2(EinflussX);
    d.y = Z2(EinflussY);
    return d;
}

// Coordinates are looked up from the node and never the other way round. After an unknown number,
// node and coordinates return to the picked ones as a set.
void SEinflussKnotenpunktDlg::KnotenGeaendert()
{
    if (Leer(knoten))
        return;
    const int k = KnotenAus(knoten);
    if (k == 0) {
        Meldung(k_KeinKnoten);
        knoten = Z0(EinflussKnoten);
        x = Z2(EinflussX);
        y = Z2(EinflussY);
        return;
    }
    x = Z2(Knotentabelle[k].x);
    y = Z2(Knotentabelle[k].y);
}

bool SEinflussKnotenpunktDlg::Ok()
{
    const int k = KnotenAus(knoten);
    if (k == 0) {
        Meldung(k_KeinKnoten);
        return false;
    }
    // As in the point dialog, a declined warning counts as done and leaves the loads alone.
    if (!Bestaetigt())
        return true;
    WendeKnotenpunktAn(k, komponente);
    return true;
}

// ---------------------------------------------------------------- 208

SEinflussIntegralDlg FuelleIntegralDlg(int richtung)
{
    SEinflussIntegralDlg d;
    d.richtung = richtung;
    d.art = 0;
    // The preset component depends on the direction, 2 for a horizontal section and 0 for a
    // vertical one; RichtungGewaehlt applies the same rule.
    d.komponente = richtung == 0 ? 2 : 0;
    FuelleElementfelder(d);
    // Uses the section list as it stands, without a new search; the clamp keeps the count within
    // the array.
    const int n = std::clamp<int>(SchnittElemente[0], 0, MaxSchnittelemente);
    if (n > 0) {
        d.von = Z0(SchnittElemente[1]);
        d.bis = Z0(SchnittElemente[n]);
    }
    return d;
}

namespace {

// von and bis from the complete section through e (nothing when empty).
void KompletterSchnitt(SEinflussIntegralDlg& d, int e)
{
    // The search refills SchnittElemente, so entries 1 and n are the ends of the new section.
    const int n = SucheSchnittElemente(ElementA, ElementB, e, d.richtung);
    if (n > 0) {
        d.von = Z0(SchnittElemente[1]);
        d.bis = Z0(SchnittElemente[n]);
    }
}

} // namespace

// Goes back to the clicked place but keeps direction, kind and component as chosen.
void SEinflussIntegralDlg::Wiederherstellen()
{
    Klickkoordinaten(*this);
    KompletterSchnitt(*this, EinflussElement);
}

void SEinflussIntegralDlg::RichtungGewaehlt(int r)
{
    if (r != 0 && r != 1)
        return;
    // Must be set before Wiederherstellen, whose section search reads richtung.
    richtung = r;
    Wiederherstellen();
    komponente = r == 0 ? 2 : 0;
}

void SEinflussIntegralDlg::ArtGewaehlt(int k)
{
    if (k != 0 && k != 1)
        return;
    art = k;
    // A partial section starts from the current von and bis, which the user then narrows.
    if (k == 1)
        return;
    // Back to the complete section: a horizontal cut is fixed by its y, a vertical one by its x,
    // and the search starts from that coordinate. Without a hit von and bis stay.
    const float c = static_cast<float>(LeseZahl(richtung == 0 ? globalY : globalX));
    if (const int f = SucheErstesSchnittElement(ElementA, ElementB, c, richtung))
        KompletterSchnitt(*this, f);
}

void SEinflussIntegralDlg::VonBisGeaendert(std::string& feld)
{
    if (Leer(feld))
        return;
    const int e = ElementAus(feld);
    if (e == 0) {
        Meldung(k_KeinElement);
        const int n = SucheSchnittElemente(ElementA, ElementB, EinflussElement, richtung);
        // feld refers to von or bis itself, so its address tells which end to restore. For a
        // section of elements 4, 5, 6 von becomes 4 and bis becomes 6; without a section the field
        // is emptied.
        feld = n > 0 ? Z0(SchnittElemente[&feld == &von ? 1 : n]) : std::string();
        return;
    }
    // Only the coordinate across the cut follows the element, since the one along it does not
    // place the section.
    if (richtung == 0)
        globalY = Z3(LeseZahl(lokalY) + Ecke1(e).y);
    else
        globalX = Z3(LeseZahl(lokalX) + Ecke1(e).x);
}

void SEinflussIntegralDlg::VonGeaendert() { VonBisGeaendert(von); }
void SEinflussIntegralDlg::BisGeaendert() { VonBisGeaendert(bis); }

void SEinflussIntegralDlg::LokalGeaendert(bool x)
{
    const double w = LeseZahl(x ? lokalX : lokalY);
    if (w < 0 || w > (x ? ElementA : ElementB)) {
        Meldung(x ? k_XAusserhalb : k_YAusserhalb);
        // Unlike the point dialog, which resets just the one field, this restores all coordinates
        // and the section.
        Wiederherstellen();
        return;
    }
    if (const int e = ElementAus(von)) {
        if (x)
            globalX = Z3(w + Ecke1(e).x);
        else
            globalY = Z3(w + Ecke1(e).y);
    }
}

void SEinflussIntegralDlg::LokalXGeaendert() { LokalGeaendert(true); }
void SEinflussIntegralDlg::LokalYGeaendert() { LokalGeaendert(false); }

void SEinflussIntegralDlg::SetzeXHalbe()
{
    // Global minus old local is the element's origin, so no element number is needed. Global 2.25,
    // local 0.25 and ElementA = 1 give 2.25 - 0.25 + 0.5 = 2.5. The global field must be set
    // first, because it needs the old local value.
    globalX = Z3(LeseZahl(globalX) - LeseZahl(lokalX) + ElementA / 2);
    lokalX = Z3(ElementA / 2);
}

void SEinflussIntegralDlg::SetzeYHalbe()
{
    globalY = Z3(LeseZahl(globalY) - LeseZahl(lokalY) + ElementB / 2);
    lokalY = Z3(ElementB / 2);
}

void SEinflussIntegralDlg::GlobalGeaendert(bool x)
{
    const float g = static_cast<float>(LeseZahl(x ? globalX : globalY));
    // The negated form refuses NaN along with values outside 0 to xmax or ymax.
    if (!(g >= 0 && g <= (x ? xmax : ymax))) {
        Meldung("Der gewählte Schnitt liegt außerhalb der Scheibe!");
        Wiederherstellen();
        return;
    }
    const int f = SucheErstesSchnittElement(ElementA, ElementB, g, richtung);
    if (f == 0) {
        Meldung(k_NichtImElement);
        return;
    }
    KompletterSchnitt(*this, f);
    // The local value is measured from the first element of the section just found, or from f if
    // the list is empty. With its corner 1 at y = 1.5, a global 1.75 gives local 0.250.
    const int erstes = SchnittElemente[0] > 0 ? SchnittElemente[1] : f;
    if (x)
        lokalX = Z3(g - Ecke1(erstes).x);
    else
        lokalY = Z3(g - Ecke1(erstes).y);
}

void SEinflussIntegralDlg::GlobalXGeaendert() { GlobalGeaendert(true); }
void SEinflussIntegralDlg::GlobalYGeaendert() { GlobalGeaendert(false); }

bool SEinflussIntegralDlg::Ok()
{
    const double lx = LeseZahl(lokalX), ly = LeseZahl(lokalY);
    // Only the coordinate across the section has to lie within the element: x for a vertical
    // section, y for a horizontal one.
    if (richtung == 1 && !(lx >= 0 && lx <= ElementA)) {
        Meldung(k_XAusserhalb);
        return false;
    }
    if (richtung == 0 && !(ly >= 0 && ly <= ElementB)) {
        Meldung(k_YAusserhalb);
        return false;
    }
    // A complete section is taken from the list of the last search, without reading von and bis.
    // Only a partial one parses them, and both must lie in one section.
    const std::int16_t* liste = SchnittElemente;
    if (art == 1) {
        const int v = ElementAus(von), b_ = ElementAus(bis);
        if (v == 0 || b_ == 0 || SucheTeilschnitt(ElementA, ElementB, v, b_, richtung) == 0) {
            Meldung("Gewählte Elemente liegen nicht in einem Schnitt!");
            return false;
        }
        liste = TeilschnittElemente;
    }
    // An empty list is refused without a message and before the warning, so no loads are lost for
    // it.
    if (liste[0] <= 0)
        return false;
    if (!Bestaetigt())
        return true;
    WendeSchnittAn(liste, komponente, lx, ly, richtung, art, LeseZahl(globalX), LeseZahl(globalY));
    return true;
}

} // namespace last
