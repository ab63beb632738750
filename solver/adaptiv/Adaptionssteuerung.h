#pragma once
// The controller of one adaptive run: the start mesh as node objects and
// element trees, the run's settings, and the sequence of adaptation levels.
//
// A run driver creates one controller per run and calls, in this order:
//   LeseStartnetz               the start mesh from the position's model files
//   InitialisiereStartstufe     neighbourhood of the start mesh, level 0
//                               (with the influence function: the goal's
//                               elements located, level 0's files written)
//   then for k = 0, 1, ...      (the driver solves level k's model files first)
//     FuehreAdaptionsschrittAus(k)
//                               read level k's results, estimate, mark, refine
//                               and write level k+1's model files; true while
//                               another level is to be computed
//   SchreibeAdaptionsergebnisse the marker files ADAPTIONSPARAMETER and ASTUFEN
//
// The run stops after the level MAX_ASTUFE-1 (estimated, not refined) or
// after the first step whose marking and refinement created no node. The
// allowed relative error acts only through the criterion "Zienkiewicz - Zhu
// (xsi)", which marks nothing when no element exceeds it.
//
// Each step writes the run report Ausgabe<k>.txt over the levels 0..k; the
// level's mean and standard deviation (divided by n) of the element
// indicators are computed for it. A step whose results cannot be read, or
// whose files cannot be written, sets Abgebrochen(): nothing further may be
// computed from it. The model files then hold the mesh of the newest level.
//
// After the run the position's model files hold the last level's mesh, and
// KNOTEN2LF<n> the support reactions of that level's solve.
//
// Goal-oriented estimate: before the primal solve of level k the driver calls
// StelleDualesProblemAuf (the dual load case of g_Zielgroesse in place of the
// user's), solves it, and calls StelleLastfallWiederHer(k) (the dual results
// estimated into DualeIndikatoren, the user's load case back); see
// Lastfalltausch.h. A goal value of 0 cannot measure a relative error: the
// step that meets it says so and ends the run at that level.
//
// Influence function ("Einflussfunktion"): the run computes the load case of
// the goal quantity of g_Zielgroesse, rebuilt on every refined level
// (Zielgroesse::AktualisiereZielelemente) before its files are written.

#include "Adaptionsstufe.h"
#include "Elementbaum.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Adaptionssteuerung {
public:
    // pfad: the position directory (ending in "/"); maxAstufe: number of levels
    // of the run; vSchranke: refinement bound as a fraction; zulRelFehlerProzent:
    // allowed relative error in percent; verfeinerungskriterium: 0 xsi,
    // 1 eta_neu, any other value marks nothing.
    Adaptionssteuerung(const std::string& pfad, std::int16_t lastfall, std::int32_t adaptionsArt,
                       std::int32_t maxAstufe, double vSchranke, double zulRelFehlerProzent,
                       std::int32_t verfeinerungskriterium);
    virtual ~Adaptionssteuerung();
    Adaptionssteuerung(const Adaptionssteuerung&) = delete;
    Adaptionssteuerung& operator=(const Adaptionssteuerung&) = delete;

    // Reads PARAMETER, KNOTEN1, KNOTEN2LF<n>, ELEMENTE1 and ELEMENTE2LF<n>.
    // False after a message when a file is missing or too short, or the
    // counts lie outside 1..3000 (elements also below the node count).
    bool LeseStartnetz();
    // Neighbourhood of the start mesh and level 0; removes the run reports
    // Ausgabe<k>.txt of an earlier run.
    // A failure to write level 0's files with the influence function sets
    // Abgebrochen().
    void InitialisiereStartstufe();
    // One adaptive step on level k (see above).
    bool FuehreAdaptionsschrittAus(std::uint32_t k);

    // The run report Ausgabe<AnzStufen-1>.txt over all levels so far.
    void SchreibeAusgabe();
    // ADAPTIONSPARAMETER and ASTUFEN in the directory.
    void SchreibeAdaptionsergebnisse(const std::string& verzeichnis);

    // A step failed; the run must stop.
    bool Abgebrochen() const { return m_Abgebrochen; }
    // The model files hold a mesh refined by this run.
    bool NetzVerfeinert() const { return AnzStufen > 1; }
    // The last level's results are those of the dual problem: its ASTUFEN
    // record is written with zero figures.
    void SetzeLetzteStufeDual(bool dual) { m_LetzteStufeDual = dual; }
    // The run computes the influence function of g_Zielgroesse (set before
    // InitialisiereStartstufe).
    void SetzeEinflussfunktion(bool an) { m_Einflussfunktion = an; }

    // The load-case swap of the dual problem of level k (Lastfalltausch.h),
    // on the controller's directory, load case and node objects.
    bool StelleDualesProblemAuf();
    bool StelleLastfallWiederHer(std::uint32_t k);
    // The user's load case back without estimating the dual results;
    // DualerLauf stays set with dualBleibt.
    bool StelleBenutzerlastfallWiederHer(bool dualBleibt = false);
    // After a refinement in a nonlinear run: the model of the position (the
    // newest level's files) read, and the displacements the refinement gave
    // the node objects carried into the node results, from which the
    // iteration on the new mesh starts. False after a message when the model
    // cannot be read or is not the newest level's.
    bool LeseModellNeu();

    std::uint32_t GibAnzStufen() const { return AnzStufen; }
    Adaptionsstufe& GibStufe(std::uint32_t k) { return *Stufen.at(k); }
    const Adaptionsstufe& GibStufe(std::uint32_t k) const { return *Stufen.at(k); }
    std::uint32_t GibAnzKnoten() const { return AnzKnoten; }
    std::uint32_t GibAnzElemente() const { return AnzElemente; }
    std::uint32_t GibAnzBaumstufen() const { return AnzBaumstufen; }
    std::int32_t GibMaxAstufe() const { return MAX_ASTUFE; }
    Knoten* GibKnoten() { return Kno.data(); }
    Element* const* GibStartelemente() const { return Startelemente.data(); }

    // Called, when set, with the directory and the level's number right
    // before the adaptive step reads a level's results back, so that a test
    // can stand in for a disk fault or another program writing there.
    static inline std::function<void(const std::string&, std::uint32_t)> VorDemLesenDerStufe;

private:
    // The reactions of the level's solve (KNOTEN2LF<n>) into the node objects.
    bool UebernehmeLagerkraefte(const Adaptionsstufe& stufe);
    // Mittelwert and Standardabweichung of the level's element indicators.
    static void BerechneStreuung(Adaptionsstufe& stufe);
    // AnzBaumstufen: deepest refinement of the newest level + 1.
    void ZaehleBaumstufen();
    void EntferneAlteAusgaben() const;
    // The influence function's load on the new level: its files, the model
    // and hanging nodes read, the goal elements moved to the sons, the load
    // into the node objects. False after a message.
    bool LadeEinflussfunktion(Adaptionsstufe& neu);
    void Abbrechen() { m_Abgebrochen = true; }

    std::int32_t MAX_ASTUFE;
    double zul_rel_Fehler;
    double VSchranke;
    std::string Pfad;
    std::int16_t Lastfall;
    std::int32_t AdaptionsArt;
    std::int32_t Verfeinerungskriterium;
    std::uint32_t AnzKnoten = 0;
    std::uint32_t AnzElemente = 0;
    std::uint32_t AnzStufen = 0;
    std::uint32_t AnzBaumstufen = 0;
    std::vector<Knoten> Kno;               // MaxKnotenobjekte node objects; node j is Kno[j-1]
    std::vector<Element*> Startelemente;   // roots of the trees, owned with their trees
    std::vector<std::unique_ptr<Adaptionsstufe>> Stufen;

    bool m_Abgebrochen = false;
    bool m_LetzteStufeDual = false;
    bool m_Einflussfunktion = false;
};
