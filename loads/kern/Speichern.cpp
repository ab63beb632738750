/*
 * Stores the current load case from the global tables and asks the user before existing loads are
 * overwritten. SpeichereLastfall checks number and loads, tidies the boundary segments and calls
 * SchreibeLastfall, then writes the echo and passes on the drawing values. SchreibeLastfall
 * divides the line loads before SchreibeLastfalldateien turns the tables into bytes, because the
 * division is stored with them. The files of a case are gathered in one group, and the directory
 * in memory changes only after that group was written. The Darf functions ask their questions
 * separately; SpeichereLastfall does not call them.
 */
#include "Speichern.h"

#include "Dateigruppe.h"
#include "Eingabehilfen.h"
#include "Falldateien.h"
#include "Kodierung.h"
#include "Laden.h"
#include "Lastecho.h"
#include "Liste.h"
#include "Plattform.h"

#include <algorithm>
#include <cmath>

namespace last {

namespace {

// The name tables count from 1, so entry 0 is skipped. The callers here pass a count above 0.
Bytes Namen(const std::string* namen, int anzahl)
{
    Bytes b;
    b.reserve(static_cast<std::size_t>(anzahl) * Namensfeld);
    for (int i = 1; i <= anzahl; ++i)
        SchreibeNamensfeld(b, namen[i]);
    return b;
}

// A raw text (file-system bytes) as an 81-byte field.
void Rohfeld(Bytes& b, const std::string& text)
{
    // Cutting to one byte less than the field leaves room for at least one closing zero: 80
    // characters and a zero in a field of 81. "00" becomes two characters and 79 zeros.
    std::string t = text.substr(0, Namensfeld - 1);
    b.insert(b.end(), t.begin(), t.end());
    b.insert(b.end(), Namensfeld - t.size(), 0);
}

// LAST in the working folder: code of the case, position suffix, listing
// name of the previous store, "00". Written silently.
void SchreibeLast()
{
    Bytes b;
    Rohfeld(b, Lastfallkopf.LFKennung);
    Rohfeld(b, Positionsendung);
    Rohfeld(b, Listenname);
    Rohfeld(b, "00");
    SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Last), b);
}

// The directory as it is after storing case n: the entry of n marked as
// stored again, or n appended.
Lastfallverzeichnis VerzeichnisNach(std::int16_t n)
{
    // Works on a copy. SchreibeLastfalldateien writes this copy and makes it the valid directory
    // only once the files are on disk.
    Lastfallverzeichnis v = LFVerzeichnis;
    for (int p = 1; p <= MaxLastfaelle; ++p) {
        if (v.LFNr[p] == n) {
            v.LFGeaendert[p] = 1;
            return v;
        }
    }
    // With three cases stored and n = 7, AnzLF becomes 4 and LFNr[4] becomes 7. There is no bounds
    // check here; SpeichereLastfall refuses a new case when the table is full.
    ++v.AnzLF;
    v.LFNr[v.AnzLF] = n;
    return v;
}

bool IstGelistet(std::int16_t n)
{
    for (int p = 1; p <= MaxLastfaelle; ++p)
        if (LFVerzeichnis.LFNr[p] == n)
            return true;
    return false;
}

} // namespace

// Returns 1 after a store and 0 when a check or the writing of the case files failed. All checks
// run before anything is written, so a refused case leaves the files as they were.
int SpeichereLastfall()
{
    const std::int16_t n = Lastfallkopf.LFNr;
    // The limit applies to new numbers only: with 99 cases stored, a listed one can still be
    // stored again.
    if (!IstGelistet(n) && LFVerzeichnis.AnzLF >= MaxLastfaelle) {
        Meldung("Es können höchstens 99 Lastfälle gespeichert werden.", "Fehler");
        return 0;
    }
    // The directory holds the numbers 1..99 only (a larger one would make
    // it unreadable).
    if (n < 1 || n > MaxLastfaelle) {
        Meldung(FormatiereC("Die Nummer des Lastfalls muss zwischen 1 und %d liegen.", MaxLastfaelle), "Fehler");
        return 0;
    }
    if (!LastenBrauchbar()) {
        Meldung("Der Lastfall kann nicht gespeichert werden: seine Lasten passen nicht in die Tabellen.", "Fehler");
        return 0;
    }
    // Has to come before writing, because it can reset boundary segments whose states go into the
    // files and the listing.
    InitLastpruefung();
    if (!SchreibeLastfall())
        return 0;
    SchreibeEcho(n);
    UebertrageZeichnungswerte();
    return 1;
}

void InitLastpruefung()
{
    // Eps is set before PruefeLinienlastlaengen, which compares lengths with it.
    Eps = 1e-6;
    Pi = 4.0 * std::atan(1.0);
    PruefeLinienlastlaengen();
    if (Lastfallkopf.RandlastenVorhanden)
        BereinigeRandabschnitte();
}

// Gives a notice and changes nothing: the case is stored with such a load, which TeileLinienlasten
// leaves undivided when its length is 0.
void PruefeLinienlastlaengen()
{
    for (int i = 1; i <= Lastfallkopf.AnzLinienlasten; ++i) {
        const Linienlastsatz& l = Linienlasten[i];
        const double dx = static_cast<double>(l.x_nach) - l.x_von;
        const double dy = static_cast<double>(l.y_nach) - l.y_von;
        if (std::sqrt(dx * dx + dy * dy) < Eps)
            Meldung(FormatiereC("Die Linienlast %i hat die Länge 0.", i), "Hinweis");
    }
}

// Resets the state of a segment of Abschnittsart 2 when SucheRandlast returns 0 for it, so that
// values left in the table are not stored as a load. Segments of other kinds keep their state.
void BereinigeRandabschnitte()
{
    for (int i = 1; i <= AnzRaender; ++i) {
        for (int j = 1; j <= AnzAbschnitte[i]; ++j) {
            if (Randabschnitte[i][j].Abschnittsart != 2)
                continue;
            if (SucheRandlast(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j)) == 0)
                Randabschnittszustaende[i][j] = Randabschnittszustand{};
        }
    }
}

// Divides the total length by the total number of divisions: 4 m in 8 parts and 6 m in 12 parts
// give 10 / 20 = 0.5 m and 2 parts per metre. On false proMeter is not set, so the caller must
// look at the result first.
bool MittlereRandteilung(double& mittel, double& proMeter)
{
    double laenge = 0.0;
    int teilung = 0;
    for (int i = 1; i <= AnzRaender; ++i) {
        for (int j = 1; j <= AnzAbschnitte[i]; ++j) {
            laenge += Randabschnitte[i][j].Laenge;
            teilung += Randabschnitte[i][j].Teilung;
        }
    }
    if (teilung == 0)
        return false;
    mittel = laenge / teilung;
    if (mittel <= 0.0)
        return false;
    proMeter = 1.0 / mittel;
    return true;
}

// Splits each line load in proportion to its length and to the mean division of the boundary. The
// parts are numbered through all loads: with 4 and 2 parts, ErsterPunkt is 1 and 5 and
// AnzTeilpunkte is 6.
void TeileLinienlasten()
{
    if (Lastfallkopf.AnzLinienlasten < 1)
        return;
    double mittel = 0.0;
    double proMeter = 0.0;
    const bool mitMittel = MittlereRandteilung(mittel, proMeter);
    int k = 0;
    for (int i = 1; i <= Lastfallkopf.AnzLinienlasten; ++i) {
        Linienlastsatz& l = Linienlasten[i];
        l.ErsterPunkt = static_cast<std::int16_t>(k + 1);
        const double dx = static_cast<double>(l.x_nach) - l.x_von;
        const double dy = static_cast<double>(l.y_nach) - l.y_von;
        const double laenge = std::sqrt(dx * dx + dy * dy);
        // With 2 parts per metre and a length of 3 m, 0.6 * 2 * 3 = 3.6 is rounded up to 4 parts.
        // Without a usable mean there are none.
        int teile = mitMittel ? static_cast<int>(std::ceil(0.6 * proMeter * laenge)) : 0;
        if (teile > MaxTeile)
            teile = MaxTeile;
        if (teile < 0)
            teile = 0;
        l.AnzTeile = static_cast<std::int16_t>(teile);
        // A length of 0 gives 0 parts, so this test also keeps the divisions by laenge and teile
        // from dividing by zero.
        if (teile > 0) {
            const double schritt = laenge / teile;
            const double dpx = (static_cast<double>(l.px_rechts) - l.px_links) / laenge;
            const double dpy = (static_cast<double>(l.py_rechts) - l.py_links) / laenge;
            for (int m = 1; m <= teile; ++m) {
                ++k;
                // Value at the start of part m, interpolated linearly. From 2 to 6 kN/m in 4 parts
                // the entries are 2, 3, 4 and 5; the end value 6 follows after the loop.
                l.px[m] = l.px_links + (m - 1) * dpx * schritt;
                l.py[m] = l.py_links + (m - 1) * dpy * schritt;
            }
        }
        // The end value is taken directly rather than computed, so it carries no rounding error.
        // The index reaches MaxTeile + 1, for which px and py need room; with 0 parts it lands in
        // entry 1.
        l.px[teile + 1] = l.px_rechts;
        l.py[teile + 1] = l.py_rechts;
    }
    Lastfallkopf.AnzTeilpunkte = static_cast<std::int16_t>(k);
}

// Collects the files of the case as bytes and writes them together at the end. The number must
// already lie in 1 to 99, since it is used as an index into LoeserdateienGelesen.
bool SchreibeLastfalldateien()
{
    Lastfallkopfsatz& k = Lastfallkopf;
    const int n = k.LFNr;
    const Lastfallverzeichnis verzeichnis = VerzeichnisNach(k.LFNr);
    // Runs before the header and the segment states are turned into bytes, so that both agree that
    // there are no boundary loads.
    if (k.RandlastenVorhanden == 0) {
        k.AnzRandlasten = 0;
        for (int i = 1; i <= AnzRaender; ++i)
            for (int j = 1; j <= AnzAbschnitte[i]; ++j)
                Randabschnittszustaende[i][j].Typ = 0;
    }

    CDateigruppe gruppe;
    {
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, verzeichnis);
        gruppe.Hinzufuegen(PositionspfadMitEndung(Datei::Diary), std::move(b));
    }
    gruppe.Hinzufuegen(Fallpfad(Datei::Pl, n), KopfAlsBytes(k));
    {
        Bytes b;
        CBinaerSchreiber s(b);
        // The records follow one another by boundary and segment without a count, so their meaning
        // depends on the number of boundaries and segments of the plate.
        for (int i = 1; i <= AnzRaender; ++i)
            for (int j = 1; j <= AnzAbschnitte[i]; ++j)
                SchreibeSatz(s, Randabschnittszustaende[i][j]);
        gruppe.Hinzufuegen(Fallpfad(Datei::Macro, n), std::move(b));
    }
    if (k.AnzPunktlasten > 0) {
        gruppe.Hinzufuegen(Fallpfad(Datei::Source, n), SaetzeAlsBytes(Punktlasten, k.AnzPunktlasten));
        gruppe.Hinzufuegen(Fallpfad(Datei::Soutxt, n), Namen(Punktlastnamen, k.AnzPunktlasten));
    }
    if (k.AnzLinienlasten > 0) {
        gruppe.Hinzufuegen(Fallpfad(Datei::Lload, n), SaetzeAlsBytes(Linienlasten, k.AnzLinienlasten));
        gruppe.Hinzufuegen(Fallpfad(Datei::Lltxt, n), Namen(Linienlastnamen, k.AnzLinienlasten));
    }
    if (k.RandlastenVorhanden == 1) {
        gruppe.Hinzufuegen(Fallpfad(Datei::Eload, n), SaetzeAlsBytes(Randlasten, k.AnzRandlasten));
        Bytes b;
        // Boundary load names are kept by boundary and segment, not by load number. They are
        // looked up through each load, so the names stand in the same order as the records in
        // Eload.
        for (int i = 1; i <= k.AnzRandlasten; ++i)
            SchreibeNamensfeld(b, Randlastnamen[Randlasten[i].Rand][Randlasten[i].Abschnitt]);
        gruppe.Hinzufuegen(Fallpfad(Datei::Eltxt, n), std::move(b));
    }
    if (AnzPunktlager > 0)
        gruppe.Hinzufuegen(Fallpfad(Datei::Fixptl, n), SaetzeAlsBytes(Punktlagerbewegungen, AnzPunktlager));
    // The uniform load of case 1, which the start reads with it: written
    // from the header, or removed when the case has none.
    if (n == 1) {
        if (k.GleichlastVorhanden == 1) {
            Bytes b;
            CBinaerSchreiber s(b);
            SchreibeSatz(s, Gleichlastsatz{{k.gx, k.gy}});
            gruppe.Hinzufuegen(Positionspfad(Datei::Gleichlast), std::move(b));
        } else {
            gruppe.Entferne(Positionspfad(Datei::Gleichlast));
        }
    }
    gruppe.Hinzufuegen(Loeserpfad(Datei::Elemente2LF, n), SaetzeAlsBytes(Elementlasten, AnzElemente));
    gruppe.Hinzufuegen(Loeserpfad(Datei::Knoten2LF, n), SaetzeAlsBytes(Knotenlasten, AnzKnoten));

    std::string fehlpfad;
    if (!gruppe.Schreibe(&fehlpfad)) {
        MeldeAnlegefehler(fehlpfad);
        return false;
    }
    // Reached only after the group was written; after a failure the directory in memory still
    // shows the state before the store.
    LFVerzeichnis = verzeichnis;
    // The solver files now hold the loads in memory, so UngeleseneLoeserdateien no longer reports
    // this case.
    LoeserdateienGelesen[n] = true;
    return true;
}

// The header is tested first, and && stops there if it fails, so its counts are not used to walk
// the tables before they have passed. The counts of nodes and elements do not come from that
// header and are therefore clamped to the table sizes.
bool LastenBrauchbar()
{
    const Lastfallkopfsatz& k = Lastfallkopf;
    auto alle = [](const auto* tabelle, int anzahl) {
        return std::all_of(tabelle + 1, tabelle + 1 + anzahl, [](const auto& s) { return SatzBrauchbar(s); });
    };
    return KopfBrauchbar(k) && alle(Punktlasten, k.AnzPunktlasten) && alle(Linienlasten, k.AnzLinienlasten) &&
           (k.RandlastenVorhanden == 0 || alle(Randlasten, k.AnzRandlasten)) &&
           SaetzeInnerhalb(Knotenlasten + 1, std::clamp(AnzKnoten, 0, MaxKnoten), MaxLastwert) &&
           SaetzeInnerhalb(Elementlasten + 1, std::clamp(AnzElemente, 0, MaxElemente), MaxLastwert);
}

// The range test comes first because n is then used as an index. One of the two files is enough
// for true.
bool UngeleseneLoeserdateien(std::int16_t n)
{
    if (n < 1 || n > MaxLastfaelle || LoeserdateienGelesen[n] || IstGelistet(n))
        return false;
    return DateiVorhanden(Loeserpfad(Datei::Knoten2LF, n)) || DateiVorhanden(Loeserpfad(Datei::Elemente2LF, n));
}

// After a Yes the case is marked as read, so the same question does not come up again. No is the
// preset answer.
bool DarfLoeserdateienSchreiben(std::int16_t n)
{
    if (!UngeleseneLoeserdateien(n))
        return true;
    const std::string frage =
        FormatiereC("Die Lastdateien %s und %s des Lastfalls %d gibt es schon, aber das Lastfallverzeichnis "
                    "nennt den Lastfall nicht: ihre Lasten sind nicht eingelesen. Sollen sie überschrieben werden?",
                    Dateiname(Datei::Knoten2LF, n).c_str(), Dateiname(Datei::Elemente2LF, n).c_str(), n);
    if (Meldung(frage, "Achtung", Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja)
        return false;
    LoeserdateienGelesen[n] = true;
    return true;
}

// The file is checked as well, so loads of case 1 that the directory does not list are still
// noticed.
bool LastfallEinsGespeichert()
{
    return IstGelistet(1) || DateiVorhanden(Fallpfad(Datei::Pl, 1));
}

bool ErsetztLastfallEins()
{
    return Lastfallkopf.LFNr != 1 && LastfallEinsGespeichert();
}

// Asks only when another case would replace stored loads of case 1. It does not change the number
// of the current case; that is left to the caller.
bool DarfAlsLastfallEinsSpeichern()
{
    if (!ErsetztLastfallEins())
        return true;
    const std::string eingabe = Lastfallkopf.LFNr >= 1 && !LFNeu
                                    ? FormatiereC("Die Eingabe des Lastfalls %d", Lastfallkopf.LFNr)
                                    : std::string("Die Eingabe des neuen Lastfalls");
    const std::string frage = eingabe + " wird als Lastfall 1 gespeichert, denn berechnet wird der Lastfall 1. "
                                        "Dabei ersetzt sie die gespeicherten Lasten des Lastfalls 1. Sollen sie "
                                        "überschrieben werden?";
    if (Meldung(frage, "Achtung", Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja)
        return false;
    // The consent covers the solver files of case 1 too, so DarfLoeserdateienSchreiben(1) does not
    // ask a second time.
    LoeserdateienGelesen[1] = true;
    return true;
}

// If the case files cannot be written, it returns before LAST, the listing and Lastd are touched.
// Later steps do not change the result, because the case itself is stored by then.
int SchreibeLastfall()
{
    TeileLinienlasten();
    if (!SchreibeLastfalldateien())
        return 0;
    EntferneDatei(Fallpfad(Datei::Sbd, Lastfallkopf.LFNr));
    // Must run before Listenname is set below, since LAST records the name from the store before.
    SchreibeLast();

    // The listing: DATEIEN learns of D2 with the first block.
    Listenname = Dateiname(Datei::D2Txt);
    const std::string d2 = Positionspfad(Datei::D2Txt);
    // Tested before ErsetzeD2Block, which creates the file. Afterwards D2.TXT exists, so the line
    // in DATEIEN is not added again at the next store.
    if (!DateiVorhanden(d2)) {
        Listenname = Dateiname(Datei::D2);
        const std::string zeile = FormatiereC("%s%s%s%s\n", "         ", "     ", "D2",
                                              "                                                Lastfälle       ");
        const std::string dateien = Positionspfad(Datei::Dateien);
        if (!HaengeAn(dateien, Utf8ZuCp1252(zeile)))
            MeldeAnlegefehler(dateien);
    }
    ErsetzeD2Block(Lastfallkopf.LFNr, false);

    const std::string lastd = Positionspfad(Datei::Lastd);
    Bytes b;
    // Acts when the file begins with the int16 value 1 and then replaces the whole content by the
    // single value 2. A missing file, one shorter than two bytes or one with another value stays
    // as it is.
    if (LeseDatei(lastd, b) && b.size() >= 2) {
        CBinaerLeser l(b);
        if (l.I16() == 1) {
            Bytes neu;
            CBinaerSchreiber s(neu);
            s.I16(2);
            SchreibeOderMelde(lastd, neu);
        }
    }
    return 1;
}

} // namespace last
