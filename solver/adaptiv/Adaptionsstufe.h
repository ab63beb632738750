#pragma once
// One adaptation level: one mesh of an adaptive run.
//
// A level is the list of leaves of the element trees at one moment, in the
// order of the start mesh's trees (within a tree the leaves in pre-order,
// sons 0, 1, 2, 3), over the run's shared node objects 1..AnzKnoten. It links
// the trees with the files of the linear solver:
//   - SchreibeStufe writes the level's mesh and load case as the solver's
//     input files (PARAMETER, KNOTEN1, KNOTEN2LF<n>, ELEMENTE1, ELEMENTE2LF<n>,
//     FEDER1), all of them or none;
//   - LeseStufe reads the results of the solver's run of that mesh back into
//     the level's node and element objects and edge tables;
//   - SchreibeEcho writes a text echo of the mesh, SchreibeStufenInfo the
//     level's summary for the run report.
// Estimation (after LeseStufe) gives every element an indicator and the level
// its error figures:
//   - SchaetzeFehler dispatches by AdaptionsArt: 0, 1, 2 the residual
//     estimators (Babuska-Rheinboldt-Miller, Johnson-Hansbo, Kelly), 3 the
//     recovery estimator; then omega = sqrt(largest / smallest relative
//     element error) and the number of free degrees of freedom AnzFHG;
//   - SetzeKantenspruenge gives every element the traction jumps on its
//     sides: on an outer side the prescribed traction minus the finite-element
//     line force (free sides both components, roller sides the component along
//     the side, held sides none), on an inner side and on each half of a side
//     with a hanging node half the jump between the two elements (on the large
//     element's halves times sqrt(1/2), so that each half counts with half the
//     side length). The prescribed traction is the edge load times Lastfaktor,
//     or in a goal-oriented run the tractions of RANDKRAEFTE (read in the same
//     estimate), or 0 in the dual problem without that file.
// Marking and refinement work on the level's elements:
//   - MarkiereNachXsi marks the share VSchranke of the elements whose marking
//     value xi (error over permissible error per element) exceeds 1, largest
//     first; MarkiereNachEtaNeu marks every element whose squared indicator
//     exceeds the largest prediction eta_i^4 / eta_father^2 of the level. Both
//     then mark every coarser neighbour of a marked element until none is
//     left (closure), so that neighbouring leaves differ by at most one level
//     and every side carries at most one hanging node, at its midpoint;
//   - Verfeinere splits every marked element into four sons, BerechneDistanz
//     brings the neighbour lists up to the leaves of the next level,
//     ErzeugeKnoten creates the side midpoints and centres (reusing nodes that
//     exist at those points) and gives the sons their corners;
//   - AktualisiereIrrKnoten, on the new level, lists every hanging node with
//     the larger element and the side on which it hangs.

#include "Elementbaum.h"
#include "IrrKnoten.h"
#include "ZZSchaetzer.h"
#include "Tabellen.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Directory of the level whose results were read last.
extern std::string g_Stufenpfad;

// Puts g_Stufenpfad, the allowable relative error of the levels and the
// counts of the saved load case of the dual swap back to their start values.
void AdaptionszustandZuruecksetzen();

class Adaptionsstufe {
public:
    // kno: the run's node objects (not owned); reserve: room for that many
    // element pointers; adaptionsArt: estimator type 0..3.
    Adaptionsstufe(Knoten* kno, std::uint32_t anzKnoten, std::uint32_t reserve,
                   std::int32_t adaptionsArt);
    virtual ~Adaptionsstufe();
    Adaptionsstufe(const Adaptionsstufe&) = delete;
    Adaptionsstufe& operator=(const Adaptionsstufe&) = delete;

    bool HaengeElementAn(Element* element);

    // Reads Knoten3LF<n>, Knoten4LF<n>, ELEMENTE1, Elemente3LF<n>,
    // Elemente4LF<n>, INFO, the outer and inner edge files and, when the level
    // has hanging nodes, IrrKanten.bin of the directory (ending in "/").
    // False after a message when a file is missing, too short for the level,
    // belongs to another mesh, names an element or side outside the level,
    // holds a NaN or an infinity in a record the level takes, or gives an
    // element a material value the model check refuses; nothing may then be
    // estimated from the level.
    bool LeseStufe(const std::string& verzeichnis, std::int16_t lastfall, Knoten* kno);
    // Writes the solver's input files of the level; all or none. False after a
    // message when they could not be written.
    bool SchreibeStufe(const std::string& verzeichnis, std::int16_t lastfall, Knoten* kno);
    // Writes ECHO_G.<position> into the directory; false (no message) when it
    // cannot be written.
    bool SchreibeEcho(const std::string& verzeichnis) const;
    // Appends the level's summary lines to a report text (UTF-8; the writer of
    // the report converts it to the file's code page).
    void SchreibeStufenInfo(std::string& text, unsigned stufe) const;

    // Estimates the level by its AdaptionsArt; returns rel_EFehler. A level
    // whose results could not be read (LeseStufe false) is not estimated: its
    // figures stay 0. An AdaptionsArt outside 0..3 estimates nothing.
    double SchaetzeFehler();
    void SchaetzeBRM();
    void SchaetzeJH();
    void SchaetzeKelly();
    // The traction jumps of the residual estimator of the level's type.
    void SetzeKantenspruenge();
    void BerechneOmega();
    void ZaehleFreiheitsgrade();

    // True when every figure of the estimate that the run report and ASTUFEN
    // hold is a finite number: the norms, the relative errors and their
    // percentages, omega, the mean and deviation of the element errors and
    // the largest indicator.
    bool SchaetzungEndlich() const;
    // The file that a message about a figure that is not finite names:
    // UngueltigeDatei, else the run report of level k.
    std::string DateiDerUngueltigenZahl(unsigned k) const;
    // Puts the figures of the estimate back to 0, as for a level that was
    // not estimated.
    void VerwirfSchaetzung();

    // Marking; both return the count described with the criteria.
    std::int32_t MarkiereNachXsi(double VSchranke);
    std::int32_t MarkiereNachEtaNeu(double VSchranke);

    // Refinement.
    void Verfeinere();
    void BerechneDistanz();
    // Number of nodes created; 0 after the node-limit message.
    std::uint32_t ErzeugeKnoten();
    void AktualisiereIrrKnoten();

    std::uint32_t GibAnzKnoten() const { return AnzKnoten; }
    std::uint32_t GibAnzElemente() const { return AnzElemente; }
    std::uint32_t GibAnzFHG() const { return AnzFHG; }
    double GibEeENorm() const { return ee_ENorm; }
    double GibEeL2Norm() const { return ee_L2Norm; }
    double GibUENorm() const { return u_ENorm; }
    double GibUL2Norm() const { return u_L2Norm; }
    double GibRelEFehler() const { return rel_EFehler; }
    double GibRelL2Fehler() const { return rel_L2Fehler; }
    double GibOmega() const { return omega; }
    double GibMaxEta() const { return MaxEta; }
    double GibMittelwert() const { return Mittelwert; }
    double GibStandardabweichung() const { return Standardabweichung; }
    IrrKnotenliste& GibIrrKno() { return irrKno; }
    const IrrKnotenliste& GibIrrKno() const { return irrKno; }
    Element* GibElement(std::uint32_t i) const { return i < Elem.size() ? Elem[i] : nullptr; }

    static void SetzeZulRelFehler(double wert) { zul_rel_Fehler = wert; }
    static double GibZulRelFehler() { return zul_rel_Fehler; }

    std::uint32_t AnzKnoten = 0;
    std::uint32_t AnzElemente = 0;
    std::uint32_t AnzAussenkanten = 0;
    std::uint32_t AnzInnenkanten = 0;
    std::uint32_t AnzFHG = 0;
    std::vector<Element*> Elem;  // element i (1-based in the files) is Elem[i-1]
    Knoten* Kno = nullptr;
    // Edge tables of the level's run, 0-based: edge q (1-based) is entry q-1.
    std::vector<Kantensatz> Innenkanten;
    std::vector<Kantensatz> Aussenkanten;
    std::vector<Kantensprungsatz> Innenspruenge;
    std::vector<Kantensprungsatz> Aussenspruenge;
    // One block per hanging node of irrKno, in its order.
    std::vector<IrrKantenblock> IrrKantenbloecke;
    IrrKnotenliste irrKno{IrrKnotenliste::MaxAnzKnoten};
    // Recovery estimator of the last estimate (type 3); owned.
    std::unique_ptr<ZZSchaetzer> ZZ;
    double ee_ENorm = 0.0;
    double ee_L2Norm = 0.0;
    double u_ENorm = 0.0;
    double u_L2Norm = 0.0;
    double rel_EFehler = 0.0;
    double rel_L2Fehler = 0.0;
    double omega = 0.0;
    double MaxEta = 0.0;
    std::int32_t AdaptionsArt = 0;
    double Mittelwert = 0.0;
    double Standardabweichung = 0.0;

    // Set by a LeseStufe that read every file of the level.
    bool ErgebnisseGelesen = false;
    // A file that the last estimate read and found to hold a NaN or an
    // infinity (RANDKRAEFTE); empty when there was none. The estimate is
    // then not finite (SchaetzungEndlich).
    std::string UngueltigeDatei;

private:
    // The residual estimator with the data of type art (0..2).
    void SchaetzeResiduen(std::int32_t art);
    void SetzeKantenspruenge(std::int32_t art);
    // Marks every unmarked coarser neighbour of a marked element until none
    // is left; returns the number marked.
    std::int32_t Schliesse();

    static double zul_rel_Fehler;
};
