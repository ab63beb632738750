/*
 * Moves the mesh between the global tables and the texts of two editable tables. Oeffne writes the
 * model files, reads them back and copies the records into the table object; Text formats from
 * that copy. Uebernimm calls Text again to recognise untouched cells, builds complete new records
 * beside the global tables and copies them over only when no row was refused. Oeffne therefore has
 * to run before Text and Uebernimm. Records, lines and nodes count from 1 throughout, slot 0 being
 * a filler. The delete buttons and the font size reader work without that check of rows.
 */
#include "Tabelleneingabe.h"

#include "Editorzustand.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Gitterzellen.h"
#include "Lagerung.h"
#include "Modelldateien.h"
#include "Netzlinien.h"
#include "Zahltext.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace geo {

int Tabellenart = TabelleKeine;

namespace {

// The value of a cell: exact when its text is the one shown for the record.
double Wert(const std::string& text, const std::string& gezeigt, bool hatSatz, double genau)
{
    // A row without a record has no exact value behind it, so its text is read in any case.
    return hatSatz && text == gezeigt ? genau : LeseZahl(text);
}

// A whole number of a digits-only cell; false when it does not fit.
bool GanzeZahl(const std::string& text, long& wert)
{
    // Cleared first because strtol sets errno on overflow but does not reset it on success. An
    // empty text is caught by ende staying at the start.
    errno = 0;
    char* ende = nullptr;
    wert = std::strtol(text.c_str(), &ende, 10);
    return ende != text.c_str() && errno == 0;
}

bool Verweigere(STabellenfehler& fehler, std::string text, int zeile, int spalte)
{
    fehler = {std::move(text), zeile, spalte};
    return false;
}

std::string KeineZahl(int zeile, const std::string& text)
{
    return FormatiereC("Zeile %d: %s ist keine gültige Zahl.", zeile, text.c_str());
}

// Every line of the drawing an unsupported mesh line; with nurElastisch only
// the elastic ones. The element sides follow.
void LoescheLinienlager(bool nurElastisch)
{
    // With nurElastisch the rigid supports keep their code, letter and pen.
    for (int i = 1; i <= AnzLinien; ++i) {
        Liniensatz& l = Linientabelle[i];
        if (nurElastisch && l.Lagerart != CodeElastisch)
            continue;
        l.Lagerart = CodeKeins;
        SetzeBuchstabe(l, "");
        l.Stiftart = 0;
        l.LagerGesetzt = 0;
        if (nurElastisch)
            l.Wandwert1 = 0;
        // Only the line's number is passed, so the record has to be complete before this call.
        UebertrageLinienlager(static_cast<std::int16_t>(i));
    }
}

} // namespace

bool TabellenregelNachEnter(int art)
{
    return art == TabelleKeine || art == TabelleKnoten || art == TabelleElemente;
}

// ---------------------------------------------------------------- element table

std::string Elementkopf(int spalte)
{
    static const char* const k[Elementspalten] = {"",        "Knoten 1", "Knoten 2", "Knoten 3",
                                                  "Knoten 4", "E-Modul", "Poisson",  "Dicke"};
    return spalte >= 0 && spalte < Elementspalten ? k[spalte] : "";
}

std::string Elementmuster(int spalte)
{
    switch (spalte) {
    case 1:
    case 2:
    case 3:
    case 4: return BreitesteGanzzahl(MaxKnoten);
    case 5: return BreitesteExponentzahl(3);
    case 6: return BreitesteFestkommazahl(1.0, 3);
    case 7: return BreitesteFestkommazahl(Spaltenbetrag, 3);
    default: return {};
    }
}

void CElementtabelle::Oeffne()
{
    // the files first, so that what is read back is the mesh in memory; a
    // failed write must not bring an older file's elements back
    const bool geschrieben = SchreibeModelldateien() == 1;
    Tabellenart = TabelleElemente;
    if (geschrieben)
        LeseElemente1(AnzElemente);
    // One more than the count, because slot 0 is copied along: the index stays the record number
    // and Anzahl() is the size less 1.
    m_Saetze.assign(Elementtabelle, Elementtabelle + AnzElemente + 1);
}

std::string CElementtabelle::Text(int satz, int spalte) const
{
    // Uebernimm relies on this: for an inserted row it asks for the text of record 0 and gets an
    // empty one instead of reading outside the copy.
    if (satz < 1 || satz > Anzahl())
        return {};
    const Elementsatz& e = m_Saetze[static_cast<std::size_t>(satz)];
    // a table of thousands of rows: the numbers without a format string
    if (spalte >= 1 && spalte <= 4)
        return std::to_string(e.knoten[spalte]);
    std::string text;
    switch (spalte) {
    case 5: HaengeExponentAn(text, e.emodul, 3); break;
    case 6: HaengeFestkommaAn(text, e.nue, 3); break;
    case 7: HaengeFestkommaAn(text, e.t, 3); break;
    default: break;
    }
    return text;
}

bool CElementtabelle::Uebernimm(const std::vector<STabellenzeile>& zeilen, STabellenfehler& fehler)
{
    // Starts with the filler for slot 0, so the first accepted row becomes element 1.
    std::vector<Elementsatz> neu(1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const STabellenzeile& z = zeilen[i];
        const int zeile = static_cast<int>(i) + 1;
        // Columns beyond the end of a short row count as empty. The static string gives the
        // returned reference something that outlives the call.
        auto text = [&](int c) -> const std::string& {
            static const std::string leer;
            return c < static_cast<int>(z.text.size()) ? z.text[static_cast<std::size_t>(c)] : leer;
        };
        bool vollstaendig = true;
        for (int c = 1; c < Elementspalten; ++c)
            vollstaendig = vollstaendig && !text(c).empty();
        // With row 3 of 5 incomplete, rows 4 and 5 become elements 3 and 4, while messages go on
        // using the row number of the table.
        if (!vollstaendig)
            continue;  // a row with an empty cell is left out
        const bool hatSatz = z.satz >= 1 && z.satz <= Anzahl();
        // Starting from the whole record carries along the fields that have no column; an inserted
        // row starts from a value-initialised one.
        Elementsatz e = hatSatz ? m_Saetze[static_cast<std::size_t>(z.satz)] : Elementsatz{};
        for (int c = 1; c <= 4; ++c) {
            long k = 0;
            // The range is checked on the long, before the narrowing to 32 bits, and against the
            // node count at the time of OK.
            if (!GanzeZahl(text(c), k) || k < 1 || k > AnzKnoten)
                return Verweigere(fehler,
                                  FormatiereC("Element in Zeile %d verweist auf Knoten %s, den es nicht gibt.",
                                              zeile, text(c).c_str()),
                                  zeile, c);
            e.knoten[c] = static_cast<std::int32_t>(k);
        }
        // Pointers into e, columns 5 to 7 at index 0 to 2: each gives the exact value for Wert and
        // then receives the result.
        double* felder[3] = {&e.emodul, &e.nue, &e.t};
        for (int c = 5; c <= 7; ++c) {
            const double w = Wert(text(c), Text(z.satz, c), hatSatz, *felder[c - 5]);
            if (!std::isfinite(w))
                return Verweigere(fehler, KeineZahl(zeile, text(c)), zeile, c);
            *felder[c - 5] = w;
        }
        // The filler makes size() one more than the elements taken so far, thus the count this row
        // would bring. Were the limit 10, the tenth element would pass and the eleventh be
        // refused.
        if (static_cast<int>(neu.size()) > MaxElemente)
            return Verweigere(fehler, FormatiereC("Zu viele Elemente: höchstens %d.", MaxElemente), zeile, 1);
        neu.push_back(e);
    }

    AnzElemente = static_cast<std::int32_t>(neu.size()) - 1;
    for (int i = 1; i <= AnzElemente; ++i)
        Elementtabelle[i] = neu[static_cast<std::size_t>(i)];
    // the lines know their elements by number: built anew from the mesh
    AnzLinien = 0;
    // The sides are marked only when the lines could be created.
    if (ErzeugeRandlinien())
        MarkiereRandseiten();
    // m_Saetze still holds the records of the opening, so Oeffne has to run again before Text
    // shows what was stored.
    EingabeGeaendert = 1;
    SchreibeModelldateien();
    return true;
}

// ---------------------------------------------------------------- node table

std::string Knotenkopf(int spalte)
{
    static const char* const k[Knotenspalten] = {"", "x [m]", "y [m]", "u", "v", "cx", "cy"};
    return spalte >= 0 && spalte < Knotenspalten ? k[spalte] : "";
}

std::string Knotenmuster(int spalte)
{
    switch (spalte) {
    case 1:
    case 2: return BreitesteFestkommazahl(Spaltenbetrag, 5);
    case 3:
    case 4: return BreitesteGanzzahl(1);
    case 5:
    case 6: return BreitesteFestkommazahl(Spaltenbetrag, 2);
    default: return {};
    }
}

void CKnotentabelle::Oeffne()
{
    const bool geschrieben = SchreibeModelldateien() == 1;
    Tabellenart = TabelleKnoten;
    if (geschrieben) {
        LeseKnoten1(AnzKnoten);
        LeseFeder1(AnzKnoten);
    }
    m_Knoten.assign(Knotentabelle, Knotentabelle + AnzKnoten + 1);
    // Same length as m_Knoten: Text checks the record number against the nodes only and then uses
    // it for both.
    m_Federn.assign(Federtabelle, Federtabelle + AnzKnoten + 1);
}

std::string CKnotentabelle::Text(int satz, int spalte) const
{
    if (satz < 1 || satz > Anzahl())
        return {};
    const Knotensatz& k = m_Knoten[static_cast<std::size_t>(satz)];
    const Federsatz& f = m_Federn[static_cast<std::size_t>(satz)];
    switch (spalte) {
    case 1: return Festkommatext(k.x, 5);
    case 2: return Festkommatext(k.y, 5);
    case 3: return std::to_string(k.rb[1]);
    case 4: return std::to_string(k.rb[2]);
    case 5: return Festkommatext(f.wert[1], 2);
    case 6: return Festkommatext(f.wert[2], 2);
    default: return {};
    }
}

bool CKnotentabelle::NetzUnveraendert() const
{
    // Has to come first, since the loop below indexes the copy with the current count of nodes.
    if (AnzKnoten != Anzahl())
        return false;
    for (int k = 1; k <= AnzKnoten; ++k) {
        const Knotensatz& a = m_Knoten[static_cast<std::size_t>(k)];
        // Exact comparison is meant: the copy came from these same doubles, so a node that was not
        // moved matches without a tolerance. Supports and springs are not compared.
        if (a.x != Knotentabelle[k].x || a.y != Knotentabelle[k].y)
            return false;
    }
    return true;
}

bool CKnotentabelle::Uebernimm(const std::vector<STabellenzeile>& zeilen, STabellenfehler& fehler)
{
    // Done before the checks, so a refused OK drops the mark as well.
    PunktMarkiert = 0;
    if (!NetzUnveraendert())
        return Verweigere(fehler,
                          "Das Netz wurde in der Zeichnung geändert, während die Knotentabelle offen war. "
                          "Schließen Sie die Tabelle mit Abbrechen und öffnen Sie sie neu.",
                          1, 1);
    // Each row gives exactly one node, so the limit can be checked before reading; the cell named
    // is in the first row too many.
    if (static_cast<int>(zeilen.size()) > MaxKnoten)
        return Verweigere(fehler, FormatiereC("Zu viele Knoten: höchstens %d.", MaxKnoten), MaxKnoten + 1, 1);
    std::vector<Knotensatz> knoten(1);
    std::vector<Federsatz> federn(1);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const STabellenzeile& z = zeilen[i];
        const int zeile = static_cast<int>(i) + 1;
        auto text = [&](int c) -> const std::string& {
            static const std::string leer;
            return c < static_cast<int>(z.text.size()) ? z.text[static_cast<std::size_t>(c)] : leer;
        };
        for (int c = 1; c < Knotenspalten; ++c)
            if (text(c).empty())
                return Verweigere(
                    fehler, FormatiereC("Zeile %d ist unvollständig. Knoten lassen sich hier nicht löschen.", zeile),
                    zeile, c);
        const bool hatSatz = z.satz >= 1 && z.satz <= Anzahl();
        // the elements know the nodes by number: an existing node stays in
        // its row, new ones only follow
        if ((hatSatz && z.satz != zeile) || (!hatSatz && zeile <= Anzahl()))
            return Verweigere(fehler,
                              FormatiereC("Zeile %d: Neue Knoten lassen sich nur am Ende der Tabelle anfügen.", zeile),
                              zeile, 1);
        Knotensatz k = hatSatz ? m_Knoten[static_cast<std::size_t>(z.satz)] : Knotensatz{};
        Federsatz f = hatSatz ? m_Federn[static_cast<std::size_t>(z.satz)] : Federsatz{};
        for (int c : {1, 2}) {
            const double w = Wert(text(c), Text(z.satz, c), hatSatz, c == 1 ? k.x : k.y);
            if (!std::isfinite(w))
                return Verweigere(fehler, KeineZahl(zeile, text(c)), zeile, c);
            (c == 1 ? k.x : k.y) = w;
        }
        // Columns 3 and 4 go to rb[1] and rb[2]. They are read from the text in every case, a
        // whole number having no hidden digits.
        for (int c : {3, 4}) {
            long w = 0;
            if (!GanzeZahl(text(c), w) || (w != 0 && w != 1))
                return Verweigere(fehler, FormatiereC("Zeile %d: u und v sind 0 oder 1.", zeile), zeile, c);
            k.rb[c - 2] = static_cast<std::int32_t>(w);
        }
        // Springs are floats, so the check comes after narrowing: 1e39 is finite as a double but
        // not as a float and is refused. An untouched spring goes through double and back
        // unchanged.
        for (int c : {5, 6}) {
            float& feder = f.wert[c - 4];
            const double w = Wert(text(c), Text(z.satz, c), hatSatz, feder);
            if (!std::isfinite(static_cast<float>(w)))
                return Verweigere(fehler, KeineZahl(zeile, text(c)), zeile, c);
            feder = static_cast<float>(w);
        }
        knoten.push_back(k);
        federn.push_back(f);
    }

    AnzKnoten = static_cast<std::int32_t>(knoten.size()) - 1;
    for (int k = 1; k <= AnzKnoten; ++k) {
        Knotentabelle[k] = knoten[static_cast<std::size_t>(k)];
        Federtabelle[k] = federn[static_cast<std::size_t>(k)];
    }
    // the mesh lines follow their end nodes
    for (int i = 1; i <= AnzLinien; ++i) {
        Liniensatz& l = Linientabelle[i];
        // A line with an end that is not a valid node number keeps its coordinates; the test also
        // keeps the table access within range.
        if (l.Knoten1 >= 1 && l.Knoten1 <= AnzKnoten && l.Knoten2 >= 1 && l.Knoten2 <= AnzKnoten) {
            l.x1 = Knotentabelle[l.Knoten1].x;
            l.y1 = Knotentabelle[l.Knoten1].y;
            l.x2 = Knotentabelle[l.Knoten2].x;
            l.y2 = Knotentabelle[l.Knoten2].y;
        }
    }
    // The stored state becomes the new reference for untouched cells and for NetzUnveraendert, so
    // a further OK is not taken for a change in the drawing. The move must follow the copying
    // above, as it empties the vectors.
    m_Knoten = std::move(knoten);
    m_Federn = std::move(federn);
    EingabeGeaendert = 1;
    SchreibeKnoten1(AnzKnoten);
    SchreibeFeder1(AnzKnoten);
    return true;
}

void CKnotentabelle::LoescheLager()
{
    for (int i = 1; i <= AnzKnoten; ++i) {
        Knotentabelle[i].rb[1] = 0;
        Knotentabelle[i].rb[2] = 0;
    }
    // The table's copy is cleared as well, so Text agrees with the zeros shown. Its own size is
    // the bound because the drawing may have changed AnzKnoten meanwhile.
    for (std::size_t i = 1; i < m_Knoten.size(); ++i) {
        m_Knoten[i].rb[1] = 0;
        m_Knoten[i].rb[2] = 0;
    }
    // Cleared directly, so that sides without a line in Linientabelle lose their code too.
    for (int e = 1; e <= AnzElemente; ++e)
        for (int s = 1; s <= 4; ++s)
            Elementtabelle[e].bcond[s] = 0;
    LoescheLinienlager(false);
    EingabeGeaendert = 1;
    SchreibeModelldateien();
}

void CKnotentabelle::LoescheFedern()
{
    for (int i = 1; i <= AnzKnoten; ++i) {
        Federtabelle[i].wert[1] = 0.0f;
        Federtabelle[i].wert[2] = 0.0f;
    }
    // Without this a small spring could return: 0.004 is shown as "0.00", the same text the button
    // leaves, and the next OK would take the old 0.004 as the exact value.
    for (std::size_t i = 1; i < m_Federn.size(); ++i) {
        m_Federn[i].wert[1] = 0.0f;
        m_Federn[i].wert[2] = 0.0f;
    }
    // Elastic lines only, so that rigid supports survive the clearing of the springs.
    LoescheLinienlager(true);
    EingabeGeaendert = 1;
    SchreibeModelldateien();
}

// ---------------------------------------------------------------- font dialog

bool LeseSchriftgroesse(const std::string& text, float& groesse, std::string& fehler)
{
    std::string t = text;
    const auto komma = t.find(',');
    // Only the first comma is replaced: "1,5" gives 1.5, and "1,2,3" is read up to the second
    // comma as 1.2.
    if (komma != std::string::npos)
        t[komma] = '.';
    const float wert = static_cast<float>(std::atof(t.c_str()));
    // atof gives 0 for a text without a number, so "abc" fails the same test as "0". The negated
    // comparison refuses NaN too, and groesse keeps its old value.
    if (!std::isfinite(wert) || !(wert > 0.0f)) {
        fehler = "Die Größe muss eine Zahl größer als 0 sein.";
        return false;
    }
    groesse = wert;
    return true;
}

} // namespace geo
