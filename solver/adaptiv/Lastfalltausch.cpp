/*
 * Swaps the user's load case for the dual one and back by way of the global load tables, the files
 * in the position directory and the node objects of the adaptive run. Setting up the dual problem
 * saves, zeroes, reads the model, writes the goal's load and reads the model again; a failure
 * after the save leads into the restore. Once the dual run is computed, its results are estimated
 * first and the user's files come back afterwards. The flag DualerLauf and the two saved record
 * counts carry state between these calls.
 */
#include "Lastfalltausch.h"

#include "Auswertung.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Grundloesungslast.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Modell.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Zieleinstellungen.h"
#include "Zielgroesse.h"

#include <vector>

namespace {

std::string Name(const std::string& pfad)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // returned; "a/b" gives "b".
    return pfad.substr(pfad.find_last_of('/') + 1);
}

// Node numbers are 1-based and also index the node objects as n - 1, so both the mesh count and
// the size limit of the object array must hold.
bool KnotenImNetz(int n)
{
    return n >= 1 && n <= g_Info.AnzKnoten && static_cast<std::uint32_t>(n) <= MaxKnotenobjekte;
}

// Applies f to the node object of every corner of every element of the
// tables.
template <typename F>
void FuerKnotenDerElemente(Knoten* kno, F f)
{
    // A node shared by several elements is visited once for each of them, so f must give the same
    // result when repeated: assign, don't accumulate.
    for (int e = 1; e <= g_Info.AnzElemente; ++e)
        for (int m = 1; m <= 4; ++m)
            if (const int n = g_Elemente[e].knoten[m]; KnotenImNetz(n))
                f(n, kno[n - 1]);
}

bool SchreibeZusammen(const std::vector<SDateiinhalt>& dateien)
{
    // A negative result means success; otherwise it is the index of the file that failed, which
    // the message names.
    const int fehler = SchreibeDateienAtomar(dateien);
    if (fehler < 0)
        return true;
    Meldung(FormatiereC("Fehler: Datei: \"%s\" kann nicht gespeichert werden!",
                        Name(dateien[static_cast<std::size_t>(fehler)].pfad).c_str()));
    return false;
}

// The node and element counts of the load case saved last: the backup is
// whole when it holds that many records, whatever model a failed read has
// left in the tables since.
int s_GesicherteKnoten = -1;
// -1 means that nothing has been saved yet; the restore then takes the counts of the current
// model.
int s_GesicherteElemente = -1;

} // namespace

void LastfalltauschZuruecksetzen()
{
    s_GesicherteKnoten = -1;
    s_GesicherteElemente = -1;
}

bool SichereLastfall(const SLastfalltausch& t)
{
    s_GesicherteKnoten = g_Info.AnzKnoten;
    s_GesicherteElemente = g_Info.AnzElemente;
    const std::string gleichlast = Dateipfad(t.Pfad, Datei::Gleichlast);
    Bytes gl;
    std::string fehlt;
    // A Gleichlast that exists but can't be read must stop the save: its empty buffer would look
    // like "there was none", and the restore would delete the user's file.
    if (DateiVorhanden(gleichlast) && !LeseDatei(gleichlast, gl))
        fehlt = Name(gleichlast);
    if (fehlt.empty()) {
        const std::vector<SDateiinhalt> kopien = {
            {Dateipfad(t.Pfad, Datei::OrgKnoten2LF, t.Lastfall), SaetzeAlsBytes(g_Knotenlast, g_Info.AnzKnoten)},
            {Dateipfad(t.Pfad, Datei::OrgElemente2LF, t.Lastfall), SaetzeAlsBytes(g_Elementlast, g_Info.AnzElemente)},
            {Dateipfad(t.Pfad, Datei::OrgGleichlast), gl}};
        if (const int i = SchreibeDateienAtomar(kopien); i >= 0)
            fehlt = Name(kopien[static_cast<std::size_t>(i)].pfad);
        // Read back: only a copy that is there whole may stand for the
        // user's load case.
        for (const SDateiinhalt& k : kopien) {
            Bytes zurueck;
            // After the first failure the remaining copies are not read, so the message names the
            // file that failed first.
            if (fehlt.empty() && (!LeseDatei(k.pfad, zurueck) || zurueck != k.inhalt))
                fehlt = Name(k.pfad);
        }
    }
    if (!fehlt.empty())
        Meldung(FormatiereC("Fehler: Die Sicherung des Lastfalls (Datei: \"%s\") kann nicht gespeichert "
                            "werden!\nDer Lastfall bleibt unverändert; die Berechnung wird abgebrochen.",
                            fehlt.c_str()));
    return fehlt.empty();
}

bool NulleLastfall(const SLastfalltausch& t)
{
    for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
        Knotenlastsatz& l = g_Knotenlast[n];
        l.verformung[1] = l.verformung[2] = 0.0;
        l.knotenlast[1] = l.knotenlast[2] = 0.0;
    }
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        Elementlastsatz& l = g_Elementlast[e];
        l.flaechenlast[1] = l.flaechenlast[2] = 0.0;
        for (int s = 1; s <= 4; ++s)
            l.kantenlast[s][1] = l.kantenlast[s][2] = 0.0;
    }
    // SchreibeDualeKnotenlast writes its file from these objects, so a user load left in them
    // could end up in the dual load case.
    if (t.Kno)
        FuerKnotenDerElemente(t.Kno, [](int, Knoten& k) { k.lc.knotenlast[1] = k.lc.knotenlast[2] = 0.0; });
    std::vector<SDateiinhalt> dateien = {
        {Dateipfad(t.Pfad, Datei::Knoten2LF, t.Lastfall), SaetzeAlsBytes(g_Knotenlast, g_Info.AnzKnoten)},
        {Dateipfad(t.Pfad, Datei::Elemente2LF, t.Lastfall), SaetzeAlsBytes(g_Elementlast, g_Info.AnzElemente)}};
    const std::string gleichlast = Dateipfad(t.Pfad, Datei::Gleichlast);
    if (DateiVorhanden(gleichlast))
        dateien.push_back({gleichlast, Bytes(Gleichlastsatz::Groesse, 0)});
    return SchreibeZusammen(dateien);
}

bool SchreibeDualeKnotenlast(const SLastfalltausch& t)
{
    Bytes b;
    CBinaerSchreiber s(b);
    for (int n = 1; n <= g_Info.AnzKnoten && static_cast<std::uint32_t>(n) <= MaxKnotenobjekte; ++n) {
        // Works on a copy of the record, so the node object keeps its own prescribed
        // displacements. t.Kno must not be null here, unlike in NulleLastfall.
        Knotenlastsatz l = t.Kno[n - 1].lc;
        l.verformung[1] = l.verformung[2] = 0.0;
        SchreibeSatz(s, l);
    }
    return SchreibeZusammen({{Dateipfad(t.Pfad, Datei::Knoten2LF, t.Lastfall), b}});
}

bool StelleSicherungWiederHer(const SLastfalltausch& t)
{
    const std::string orgKnoten = Dateipfad(t.Pfad, Datei::OrgKnoten2LF, t.Lastfall);
    const std::string orgElemente = Dateipfad(t.Pfad, Datei::OrgElemente2LF, t.Lastfall);
    const std::string orgGleichlast = Dateipfad(t.Pfad, Datei::OrgGleichlast);
    Bytes knoten, elemente, gleichlast;
    std::string fehlt;
    // All three copies are checked before tables or files are touched. With 3 saved nodes of 72
    // bytes each, the node copy needs at least 216 bytes; a longer one is accepted and only the
    // first 3 records are used.
    const int nk = s_GesicherteKnoten >= 0 ? s_GesicherteKnoten : g_Info.AnzKnoten;
    const int ne = s_GesicherteElemente >= 0 ? s_GesicherteElemente : g_Info.AnzElemente;
    if (!LeseDatei(orgKnoten, knoten) || knoten.size() < static_cast<std::size_t>(nk) * Knotenlastsatz::Groesse)
        fehlt = Name(orgKnoten);
    else if (!LeseDatei(orgElemente, elemente) ||
             elemente.size() < static_cast<std::size_t>(ne) * Elementlastsatz::Groesse)
        fehlt = Name(orgElemente);
    else if (!LeseDatei(orgGleichlast, gleichlast))
        fehlt = Name(orgGleichlast);
    if (!fehlt.empty()) {
        Meldung(FormatiereC("Fehler: Die Sicherung des Lastfalls (Datei: \"%s\") fehlt oder ist unvollständig!\n"
                            "Der Lastfall kann nicht wiederhergestellt werden; die Berechnung wird abgebrochen.",
                            fehlt.c_str()));
        return false;
    }
    LeseSaetze(knoten, g_Knotenlast, nk);
    LeseSaetze(elemente, g_Elementlast, ne);
    std::vector<SDateiinhalt> dateien = {
        {Dateipfad(t.Pfad, Datei::Knoten2LF, t.Lastfall), SaetzeAlsBytes(g_Knotenlast, nk)},
        {Dateipfad(t.Pfad, Datei::Elemente2LF, t.Lastfall), SaetzeAlsBytes(g_Elementlast, ne)}};
    const std::string gl = Dateipfad(t.Pfad, Datei::Gleichlast);
    // An empty copy records that no Gleichlast existed at the save, so the file is removed below
    // instead of being written empty.
    if (!gleichlast.empty())
        dateien.push_back({gl, gleichlast});
    if (!SchreibeZusammen(dateien))
        return false;
    if (gleichlast.empty() && !EntferneDatei(gl)) {
        Meldung(FormatiereC("Fehler: Datei: \"%s\" kann nicht gelöscht werden!", Name(gl).c_str()));
        return false;
    }
    if (t.Kno)
        FuerKnotenDerElemente(t.Kno, [](int n, Knoten& k) {
            k.lc.knotenlast[1] = g_Knotenlast[n].knotenlast[1];
            k.lc.knotenlast[2] = g_Knotenlast[n].knotenlast[2];
        });
    return true;
}

bool StelleBenutzerlastfallWiederHer(const SLastfalltausch& t, bool dualBleibt)
{
    // The model is read only if the files are back, since it would otherwise load the dual case; 1
    // is the only result that counts as success.
    const bool gut = StelleSicherungWiederHer(t) && LeseGeprueftesModell(t.Pfad, t.Lastfall) == 1;
    // Cleared after a failed restore too, and only once the model has been read. Zielorientiert
    // stays set.
    if (!dualBleibt)
        DualerLauf = 0;
    return gut;
}

bool StelleDualesProblemAuf(const SLastfalltausch& t)
{
    DualerLauf = 1;
    Zielorientiert = 1;
    if (!SichereLastfall(t)) {
        // No restore here: the load-case files are still untouched, and the copies may be
        // incomplete.
        DualerLauf = 0;
        return false;
    }
    // This read brings the zeroed load case into the model before the goal's load is determined;
    // the read further down picks up the load then written.
    bool gut = NulleLastfall(t) && LeseGeprueftesModell(t.Pfad, t.Lastfall) == 1;
    if (gut) {
        if (ZielMitGrundloesungen()) {
            g_IrrKno.LeseIrrKno(t.Pfad);
            gut = !g_IrrKno.Fehlerhaft() && SchreibeGrundloesungslast(t.Pfad, g_Zielgroesse.Groesse, g_Zielgroesse.x,
                                                                    g_Zielgroesse.y, t.Lastfall);
        } else {
            g_IrrKno.LeseIrrKno(t.Pfad);
            gut = !g_IrrKno.Fehlerhaft() && g_Zielgroesse.BerechneDualeLast(t.Kno) && SchreibeDualeKnotenlast(t);
        }
    }
    gut = gut && LeseGeprueftesModell(t.Pfad, t.Lastfall) == 1;
    if (!gut) {
        // The result is not needed, as the set-up has failed either way; the call also clears
        // DualerLauf by its default argument.
        StelleBenutzerlastfallWiederHer(t);
        return false;
    }
    return true;
}

bool StelleLastfallWiederHer(const SLastfalltausch& t, Adaptionsstufe& stufe)
{
    // Must come before the restore: with DualerLauf still set, the estimate leaves the user's edge
    // loads out of the jumps and doesn't determine a new goal value.
    bool gelesen = stufe.LeseStufe(t.Pfad, t.Lastfall, t.Kno);
    if (gelesen) {
        stufe.SchaetzeFehler();
        // The dual estimate weighs the primal one: a figure that is not
        // finite stops the run here.
        if (!stufe.SchaetzungEndlich()) {
            MeldeKeineGueltigenZahlen(stufe.DateiDerUngueltigenZahl(static_cast<unsigned>(AktuelleStufe)));
            stufe.VerwirfSchaetzung();
            gelesen = false;
        }
    }
    // Kept in its own variable so that the restore runs even when reading or estimating failed;
    // placed behind gelesen && it would be skipped.
    const bool zurueck = StelleBenutzerlastfallWiederHer(t);
    return gelesen && zurueck;
}

bool LeseModellNeu(const SLastfalltausch& t)
{
    if (LeseGeprueftesModell(t.Pfad, t.Lastfall) != 1)
        return false;
    // The table is 1-based and the node objects 0-based, hence j and j - 1. t.Kno must be set if
    // the model has nodes.
    for (int j = 1; j <= g_Info.AnzKnoten && static_cast<std::uint32_t>(j) <= MaxKnotenobjekte; ++j) {
        g_Knotenergebnis[j].verformung[1] = t.Kno[j - 1].pp.verformung[1];
        g_Knotenergebnis[j].verformung[2] = t.Kno[j - 1].pp.verformung[2];
    }
    return true;
}
