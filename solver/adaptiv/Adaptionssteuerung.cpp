/*
 * Drives the refinement loop of one adaptive run: it loads the start mesh, estimates each solved
 * level, refines the element trees and saves the next mesh for the solver. The node objects in Kno
 * and the trees under Startelemente are shared by the levels, which only point into them, so both
 * must outlive Stufen. A step needs the level that InitialisiereStartstufe or the step before it
 * appended, and it appends another one only when refinement created nodes. When the new level
 * cannot be saved, the level list and the node count go back by one level and the run is marked as
 * aborted.
 */
#include "Adaptionssteuerung.h"

#include "Auswertung.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "IrrKnoten.h"
#include "Lastfalltausch.h"
#include "Laufzustand.h"
#include "Modell.h"
#include "Netzaufbau.h"
#include "Plattform.h"
#include "Tabellen.h"
#include "Zielgroesse.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

// Room for the levels, which a run of 3000 nodes cannot exceed.
constexpr std::int32_t k_Stufenvorrat = 64;

std::string FehlendeEingabe(const std::string& name)
{
    return "Fehler: Fehlende Eingabedatei: \"" + name + "\"!\nEs sind keine Eingabedaten vorhanden!";
}

} // namespace

// The two limits arrive in different units: zulRelFehlerProzent is a percentage and is scaled here
// (5 becomes 0.05), while vSchranke is already a fraction. Kno gets its full size at once, because
// levels keep the address of its data and a later reallocation would leave them pointing at freed
// memory.
Adaptionssteuerung::Adaptionssteuerung(const std::string& pfad, std::int16_t lastfall,
                                       std::int32_t adaptionsArt, std::int32_t maxAstufe,
                                       double vSchranke, double zulRelFehlerProzent,
                                       std::int32_t verfeinerungskriterium)
    : MAX_ASTUFE(maxAstufe), zul_rel_Fehler(zulRelFehlerProzent * 0.01), VSchranke(vSchranke),
      Pfad(pfad), Lastfall(lastfall), AdaptionsArt(adaptionsArt),
      Verfeinerungskriterium(verfeinerungskriterium), Kno(MaxKnotenobjekte)
{
    // Only room is reserved, so the vector may still grow past it. The clamp turns 0 or a negative
    // count into 1, which would otherwise become a huge unsigned size, and 3000 into 64.
    Stufen.reserve(static_cast<std::size_t>(std::clamp(maxAstufe, 1, k_Stufenvorrat)));
}

Adaptionssteuerung::~Adaptionssteuerung()
{
    // The levels only point at elements and nodes; they go first.
    Stufen.clear();
    // The refined elements are reached through the roots, so this must run while the roots still
    // exist; the roots themselves were created with new in LeseStartnetz and are deleted one by
    // one afterwards.
    LoescheVerfeinerteElemente(Startelemente.data(), static_cast<std::uint32_t>(Startelemente.size()));
    for (Element* e : Startelemente)
        delete e;
    Startelemente.clear();
}

// Loads and measures all four record files before the counts or objects are changed, so a missing
// or short file leaves the controller without a half-read mesh.
bool Adaptionssteuerung::LeseStartnetz()
{
    Bytes b;
    if (!LeseDatei(Dateipfad(Pfad, Datei::Parameter), b)) {
        Meldung(FehlendeEingabe(Dateiname(Datei::Parameter)));
        return false;
    }
    CBinaerLeser l(b);
    // A file of fewer than 8 bytes leaves nk at 0, so the range check below rejects it and nothing
    // is read past the end.
    const std::int32_t nk = l.Reicht(8) ? l.I32() : 0;
    const std::int32_t ne = l.Reicht(4) ? l.I32() : 0;
    // A mesh of rectangles always has more nodes than elements.
    if (nk < 1 || nk > static_cast<std::int32_t>(MaxKnotenobjekte) || ne < 1 || ne >= nk) {
        Meldung("Fehler: Die Variablen in Datei \"PARAMETER\" liegen außerhalb des zul. Bereiches!");
        return false;
    }

    // Each file must hold a record for every node or element.
    auto lese = [&](Datei datei, std::size_t satzgroesse, std::int32_t anzahl, Bytes& inhalt) {
        const std::string name = Dateiname(datei, Lastfall);
        if (!LeseDatei(Pfad + name, inhalt)) {
            Meldung(FehlendeEingabe(name));
            return false;
        }
        // Only a file that is too short is refused; bytes after the last needed record are
        // ignored.
        if (inhalt.size() < satzgroesse * static_cast<std::size_t>(anzahl)) {
            Meldung("Fehler: Die Eingabedatei \"" + name +
                    "\" ist kürzer, als die Anzahl in \"PARAMETER\" verlangt!");
            return false;
        }
        return true;
    };
    Bytes knoten, knotenlast, elemente, elementlast;
    if (!lese(Datei::Knoten1, Knotensatz::Groesse, nk, knoten) ||
        !lese(Datei::Knoten2LF, Knotenlastsatz::Groesse, nk, knotenlast) ||
        !lese(Datei::Elemente1, Elementsatz::Groesse, ne, elemente) ||
        !lese(Datei::Elemente2LF, Elementlastsatz::Groesse, ne, elementlast))
        return false;

    AnzKnoten = static_cast<std::uint32_t>(nk);
    AnzElemente = static_cast<std::uint32_t>(ne);
    {
        CBinaerLeser k(knoten);
        CBinaerLeser lk(knotenlast);
        for (std::uint32_t j = 0; j < AnzKnoten; ++j) {
            LeseSatz(k, Kno[j].Geo);
            LeseSatz(lk, Kno[j].lc);
        }
    }
    CBinaerLeser e(elemente);
    CBinaerLeser le(elementlast);
    Startelemente.reserve(AnzElemente);
    for (std::uint32_t i = 0; i < AnzElemente; ++i) {
        auto* element = new Element(AdaptionsArt);
        // The element enters the list before its records are read, so the destructor already owns
        // it from here on.
        Startelemente.push_back(element);
        LeseSatz(e, element->Geo);
        LeseSatz(le, element->Last);
    }
    return true;
}

void Adaptionssteuerung::InitialisiereStartstufe()
{
    BildeNachbarschaften(Kno.data(), AnzKnoten, Startelemente.data(), AnzElemente);
    Stufen.push_back(SammleBlattelemente(Kno.data(), AnzKnoten, Startelemente.data(), AnzElemente,
                                         AdaptionsArt));
    AnzStufen = 1;
    // The limit is a static member shared by all levels, so it must be set before the first
    // estimate, and another controller initialised in the meantime would replace it.
    Adaptionsstufe::SetzeZulRelFehler(zul_rel_Fehler);
    // Reports of an earlier run describe another mesh.
    EntferneAlteAusgaben();
    if (m_Einflussfunktion) {
        g_Zielgroesse.SucheZielelemente(Kno.data(), Startelemente.data(), AnzElemente);
        if (!Stufen[0]->SchreibeStufe(Pfad, Lastfall, Kno.data()))
            Abbrechen();
    }
}

bool Adaptionssteuerung::StelleDualesProblemAuf()
{
    // The leading :: selects the free function; without it the call would resolve to this member
    // itself.
    return ::StelleDualesProblemAuf({Pfad, Lastfall, Kno.data()});
}

// Without a level k there is nothing to hold the dual estimate, yet the user's load case is still
// put back before false is returned.
bool Adaptionssteuerung::StelleLastfallWiederHer(std::uint32_t k)
{
    if (k >= AnzStufen) {
        StelleBenutzerlastfallWiederHer();
        return false;
    }
    return ::StelleLastfallWiederHer({Pfad, Lastfall, Kno.data()}, *Stufen[k]);
}

bool Adaptionssteuerung::StelleBenutzerlastfallWiederHer(bool dualBleibt)
{
    return ::StelleBenutzerlastfallWiederHer({Pfad, Lastfall, Kno.data()}, dualBleibt);
}

// AnzStufen is tested for 0 before it is used as an index, since AnzStufen - 1 would wrap around
// to a huge unsigned number.
bool Adaptionssteuerung::LeseModellNeu()
{
    if (!::LeseModellNeu({Pfad, Lastfall, Kno.data()}))
        return false;
    // The displacements belong to the node objects of the newest level; a
    // model of another mesh would pair them with the wrong nodes.
    if (AnzStufen == 0 || static_cast<std::uint32_t>(g_Info.AnzKnoten) != Stufen[AnzStufen - 1]->GibAnzKnoten()) {
        Meldung("Fehler: Die Modelldateien der Position gehören nicht zur neuen Adaptionsstufe!");
        return false;
    }
    return true;
}

// The order matters: the model is read back from the files just written, and the goal elements are
// updated last because they depend on both the model and the hanging nodes. The caller must
// already have written the hanging-node file of the new level, which is read here.
bool Adaptionssteuerung::LadeEinflussfunktion(Adaptionsstufe& neu)
{
    if (!neu.SchreibeStufe(Pfad, Lastfall, Kno.data()) || LeseGeprueftesModell(Pfad, Lastfall) != 1)
        return false;
    // The tables of the goal quantity need the new level's hanging nodes.
    g_IrrKno.LeseIrrKno(Pfad);
    if (g_IrrKno.Fehlerhaft())
        return false;
    return g_Zielgroesse.AktualisiereZielelemente(Kno.data());
}

// Returns true only after level k+1 has been appended and its files written. False has two
// meanings that the caller separates through Abgebrochen(): the run ended normally on this level,
// or the step failed.
bool Adaptionssteuerung::FuehreAdaptionsschrittAus(std::uint32_t k)
{
    if (m_Abgebrochen || k >= AnzStufen) {
        Abbrechen();
        return false;
    }
    // This reference stays valid when Stufen grows below, because the vector holds unique_ptr and
    // only the pointers move, not the levels.
    Adaptionsstufe& stufe = *Stufen[k];
    if (VorDemLesenDerStufe)
        VorDemLesenDerStufe(Pfad, k);
    // Nothing may be estimated from results that could not be read.
    if (!stufe.LeseStufe(Pfad, Lastfall, Kno.data()) || !UebernehmeLagerkraefte(stufe)) {
        Abbrechen();
        return false;
    }
    stufe.SchaetzeFehler();
    // Must come before the finiteness check, which also tests the mean and the standard deviation
    // computed here.
    BerechneStreuung(stufe);
    // A figure that is not a finite number (numbers of the results that
    // overflow in the estimate) reaches neither the report nor ASTUFEN, and
    // nothing is refined from it.
    if (!stufe.SchaetzungEndlich()) {
        MeldeKeineGueltigenZahlen(stufe.DateiDerUngueltigenZahl(k));
        stufe.VerwirfSchaetzung();
        Abbrechen();
        return false;
    }

    // The goal-oriented error is relative to the goal value: without one the
    // run cannot go on (the estimate has left no infinite figure).
    bool weiter = true;
    // The negated form also catches a NaN: it compares unequal to 0 but fails isfinite. Dual runs
    // and runs without a goal skip the test.
    if (Zielorientiert && !DualerLauf && !(Zielwert != 0.0 && std::isfinite(Zielwert))) {
        Meldung("Der Wert der Zielgröße ist 0: der relative Fehler der Zielgröße kann nicht bestimmt werden.\n"
                "Die adaptive Verfeinerung endet auf dieser Stufe.");
        weiter = false;
    }

    // With MAX_ASTUFE = 4 the levels 0, 1 and 2 are refined and level 3 is only estimated. The
    // signed 64-bit comparison keeps MAX_ASTUFE - 1 from wrapping around, so 0 gives -1 and
    // nothing is refined.
    if (weiter && static_cast<std::int64_t>(k) < static_cast<std::int64_t>(MAX_ASTUFE) - 1) {
        if (Verfeinerungskriterium == 0)
            stufe.MarkiereNachXsi(VSchranke);
        else if (Verfeinerungskriterium == 1)
            stufe.MarkiereNachEtaNeu(VSchranke);
        stufe.Verfeinere();
        stufe.BerechneDistanz();
        const std::uint32_t m = stufe.ErzeugeKnoten();
        if (m > 0) {
            // Written before the new level is appended: the report takes its number from AnzStufen
            // - 1, which is still k here, and the new level has no estimate yet.
            SchreibeAusgabe();
            // Raised before the leaves are collected, so that the new level covers the new nodes
            // too: 9 nodes and m = 5 give a level of 14.
            AnzKnoten += m;
            Stufen.push_back(SammleBlattelemente(Kno.data(), AnzKnoten, Startelemente.data(),
                                                 AnzElemente, AdaptionsArt));
            ++AnzStufen;
            Adaptionsstufe& neu = *Stufen.back();
            neu.AktualisiereIrrKnoten();
            // The next level's hanging nodes and model files; when either
            // cannot be written the position keeps level k, and so does the
            // run. With the influence function the new level's node loads are
            // its load, computed on its mesh before its files are written.
            std::vector<double> lasten;
            // Node j keeps its two load components at 2j and 2j + 1, so j = 3 uses entries 6 and
            // 7. They are needed because a failing LadeEinflussfunktion may already have changed
            // the loads.
            if (m_Einflussfunktion)
                for (std::uint32_t j = 0; j < AnzKnoten; ++j) {
                    lasten.push_back(Kno[j].lc.knotenlast[1]);
                    lasten.push_back(Kno[j].lc.knotenlast[2]);
                }
            bool geschrieben = neu.GibIrrKno().SchreibeIrrKno(Pfad);
            // When LadeEinflussfunktion succeeds, the else branch still writes the level a second
            // time, because that function saved the files before the goal elements were updated.
            if (geschrieben && m_Einflussfunktion && !LadeEinflussfunktion(neu)) {
                // The loads must be back in the node objects before level k is written again,
                // since SchreibeStufe takes them from there.
                for (std::uint32_t j = 0; j < AnzKnoten; ++j) {
                    Kno[j].lc.knotenlast[1] = lasten[2 * j];
                    Kno[j].lc.knotenlast[2] = lasten[2 * j + 1];
                }
                stufe.GibIrrKno().SchreibeIrrKno(Pfad);
                stufe.SchreibeStufe(Pfad, Lastfall, Kno.data());
                geschrieben = false;
            } else if (geschrieben && !neu.SchreibeStufe(Pfad, Lastfall, Kno.data())) {
                stufe.GibIrrKno().SchreibeIrrKno(Pfad);
                geschrieben = false;
            }
            if (!geschrieben) {
                // Destroys the level behind neu, so that reference must not be used any more. The
                // sons created by the refinement stay in the trees and are freed with them.
                Stufen.pop_back();
                --AnzStufen;
                AnzKnoten -= m;
                Abbrechen();
                return false;
            }
            neu.SchreibeEcho(Pfad);
            return true;
        }
    }

    // The last level, or nothing was refined: the report, and the level's
    // files once more, now with the reactions of its solve.
    SchreibeAusgabe();
    if (!stufe.GibIrrKno().SchreibeIrrKno(Pfad) || !stufe.SchreibeStufe(Pfad, Lastfall, Kno.data()))
        Abbrechen();
    return false;
}

// Copies only the two reaction components; the loads and other values of the same records stay as
// the node objects have them. The length is checked first, so a short file changes no node.
bool Adaptionssteuerung::UebernehmeLagerkraefte(const Adaptionsstufe& stufe)
{
    const std::string name = Dateiname(Datei::Knoten2LF, Lastfall);
    Bytes b;
    const std::uint32_t nk = stufe.GibAnzKnoten();
    if (!LeseDatei(Pfad + name, b) || b.size() < nk * Knotenlastsatz::Groesse) {
        Meldung("Fehler: Die Rechenergebnisse der Adaptionsstufe können nicht verwendet werden!\n"
                "Datei: \"" + name + "\" enthält nicht die Lagerkräfte der Adaptionsstufe!");
        return false;
    }
    CBinaerLeser l(b);
    for (std::uint32_t j = 0; j < nk; ++j) {
        Knotenlastsatz satz;
        LeseSatz(l, satz);
        Kno[j].lc.lagerkraft[1] = satz.lagerkraft[1];
        Kno[j].lc.lagerkraft[2] = satz.lagerkraft[2];
    }
    return true;
}

// Works in two passes, as the mean must be known before the squared deviations. Elements without
// estimator data are left out of the sum and of n. Indicators 1, 2 and 3 give the mean 2 and the
// deviation sqrt(2/3), about 0.816.
void Adaptionssteuerung::BerechneStreuung(Adaptionsstufe& stufe)
{
    double summe = 0.0;
    double quadrate = 0.0;
    std::uint32_t n = 0;
    for (std::uint32_t i = 0; i < stufe.GibAnzElemente(); ++i) {
        if (const Schaetzerdaten* d = stufe.GibElement(i)->GibSchaetzerdaten(stufe.AdaptionsArt)) {
            summe += d->GibEeENorm();
            ++n;
        }
    }
    if (n == 0) {
        stufe.Mittelwert = 0.0;
        stufe.Standardabweichung = 0.0;
        return;
    }
    const double mittel = summe / n;
    for (std::uint32_t i = 0; i < stufe.GibAnzElemente(); ++i)
        if (const Schaetzerdaten* d = stufe.GibElement(i)->GibSchaetzerdaten(stufe.AdaptionsArt))
            quadrate += (d->GibEeENorm() - mittel) * (d->GibEeENorm() - mittel);
    stufe.Mittelwert = mittel;
    stufe.Standardabweichung = std::sqrt(quadrate / n);
}

// Looks only at the newest level's elements. A deepest refinement number of 2 gives 3 tree levels;
// without any level the result is 1.
void Adaptionssteuerung::ZaehleBaumstufen()
{
    std::int32_t tiefste = 0;
    if (!Stufen.empty()) {
        const Adaptionsstufe& neueste = *Stufen.back();
        for (std::uint32_t i = 0; i < neueste.GibAnzElemente(); ++i)
            tiefste = std::max(tiefste, neueste.GibElement(i)->GibVStufeNr());
    }
    AnzBaumstufen = static_cast<std::uint32_t>(tiefste) + 1;
}

void Adaptionssteuerung::EntferneAlteAusgaben() const
{
    namespace fs = std::filesystem;
    const std::string stamm = Dateiname(Datei::Ausgabe, 0);  // "Ausgabe0.txt"
    const std::string vorne = stamm.substr(0, stamm.find('0'));
    const std::string hinten = stamm.substr(stamm.find('0') + 1);
    std::error_code fehler;
    // The error-code forms do not throw: a directory that cannot be read simply ends the loop.
    for (fs::directory_iterator it(Pfad, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= vorne.size() + hinten.size() || name.compare(0, vorne.size(), vorne) != 0 ||
            name.compare(name.size() - hinten.size(), hinten.size(), hinten) != 0)
            continue;
        // What lies between the two name parts must be digits only: "Ausgabe12.txt" gives "12" and
        // is removed, "Ausgabe1a.txt" stays. The length test above has already skipped
        // "Ausgabe.txt", which would leave an empty number.
        const std::string nummer = name.substr(vorne.size(), name.size() - vorne.size() - hinten.size());
        if (!std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        // Files only, never a folder of that name.
        std::error_code art;
        if (it->is_regular_file(art) || it->is_symlink(art))
            fs::remove(it->path(), art);
    }
}
