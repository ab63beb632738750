#pragma once
// A test run of the adaptive refinement that does the controller's part by
// hand: it computes a test position with the linear run, builds the node
// objects and element trees from the global tables, the neighbourhood and
// level 0, and then, level by level, reads the results, takes indicators
// from the test, marks, refines and writes the next level's files, which the
// linear run computes again.

#include "Adaptionsstufe.h"
#include "Elementbaum.h"
#include "Testposition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAdaptivTestlauf {
public:
    // Writes the position into verzeichnis (ending in "/").
    CAdaptivTestlauf(const CPositionsbau& position, const std::string& verzeichnis,
                     std::int32_t adaptionsArt = 1, std::int16_t lastfall = 1);
    ~CAdaptivTestlauf();
    CAdaptivTestlauf(const CAdaptivTestlauf&) = delete;
    CAdaptivTestlauf& operator=(const CAdaptivTestlauf&) = delete;

    // Linear run of the files in the directory; true when it ended with
    // success. AktuelleStufe is the number of the newest level.
    bool Rechne();
    // Node objects and element trees from the global tables, the
    // neighbourhood of the start mesh and level 0.
    void BaueStartnetz();
    // Rechne, BaueStartnetz and level 0 reads its results; true when all
    // succeeded.
    bool Starte();
    // Level k reads the results of the last run.
    bool LeseStufe(std::size_t k);
    // Gives the elements of level k the indicators ee (in level order) and
    // sets the level's sums: the indicators, and the energy norms of the
    // elements from the displacements of the node objects.
    void SetzeIndikatoren(std::size_t k, const std::vector<double>& ee);
    // Marks exactly the given elements (1-based numbers of level k) by the
    // criterion "xi" with the closure; returns its count.
    std::int32_t Markiere(std::size_t k, const std::vector<int>& elemente);
    // Refines level k; when nodes were created, builds level k+1, its hanging
    // nodes, IrrKno.bin, its model files and its echo. Returns the number of
    // nodes created.
    std::uint32_t Verfeinere(std::size_t k);

    Adaptionsstufe& Stufe(std::size_t k) { return *m_Stufen.at(k); }
    std::size_t AnzStufen() const { return m_Stufen.size(); }
    // Node object of node n (1-based).
    Knoten& KnotenNr(std::uint32_t n) { return m_Kno.at(n - 1); }
    Knoten* Kno() { return m_Kno.data(); }
    std::uint32_t AnzKnoten() const { return m_AnzKnoten; }
    const std::vector<Element*>& Startelemente() const { return m_Start; }
    const std::string& Verzeichnis() const { return m_Verzeichnis; }
    std::int16_t Lastfall() const { return m_Lastfall; }
    const std::vector<std::string>& LetzterStatus() const { return m_Status; }

private:
    std::string m_Verzeichnis;
    std::int32_t m_AdaptionsArt;
    std::int16_t m_Lastfall;
    std::vector<Knoten> m_Kno;
    std::uint32_t m_AnzKnoten = 0;
    std::vector<Element*> m_Start;
    std::vector<std::unique_ptr<Adaptionsstufe>> m_Stufen;
    std::vector<std::string> m_Status;
};
