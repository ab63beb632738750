/*
 * Carries one adaptive calculation through its levels on top of the linear run and its global
 * tables. Starte must come first, since it fills the node objects, the start elements and level 0;
 * then each round goes from indicators or marks through Verfeinere and Rechne to LeseStufe of the
 * next level. The levels share one node array and the element trees hanging from the start
 * elements, so a refinement adds to both instead of copying them.
 */
#include "AdaptivTestlauf.h"

#include "Aufzeichnung.h"
#include "Laufzustand.h"
#include "Netzaufbau.h"
#include "Rechenlauf.h"
#include "Tabellen.h"

CAdaptivTestlauf::CAdaptivTestlauf(const CPositionsbau& position, const std::string& verzeichnis,
                                   std::int32_t adaptionsArt, std::int16_t lastfall)
    : m_Verzeichnis(verzeichnis), m_AdaptionsArt(adaptionsArt), m_Lastfall(lastfall),
      m_Kno(MaxKnotenobjekte)
{
    position.Schreibe(verzeichnis);
}

// The levels hold pointers to elements, so they go first; the refined elements are then reached
// through the start elements, which are deleted last.
CAdaptivTestlauf::~CAdaptivTestlauf()
{
    m_Stufen.clear();
    LoescheVerfeinerteElemente(m_Start.data(), static_cast<std::uint32_t>(m_Start.size()));
    for (Element* e : m_Start)
        delete e;
}

bool CAdaptivTestlauf::Rechne()
{
    SBerechnungsoptionen o;
    o.verzeichnis = m_Verzeichnis;
    o.lastfall = m_Lastfall;
    // Zero before level 0 exists; with three levels stored it becomes 2, the index of the newest.
    AktuelleStufe = m_Stufen.empty() ? 0 : static_cast<int>(m_Stufen.size()) - 1;
    CAufzeichnendeStatusanzeige status;
    RechneLinear(o, status, nullptr);
    m_Status = status.status;
    // Success depends on the last recorded message matching this text exactly; the empty check
    // keeps back() from an empty list.
    return !m_Status.empty() && m_Status.back() == "Berechnung wurde erfolgreich beendet.";
}

void CAdaptivTestlauf::BaueStartnetz()
{
    m_AnzKnoten = static_cast<std::uint32_t>(g_Info.AnzKnoten);
    // The tables count from 1 and the node objects from 0, so table node 1 lands in slot 0.
    for (std::uint32_t j = 1; j <= m_AnzKnoten; ++j) {
        m_Kno[j - 1].Geo = g_Knoten[j];
        m_Kno[j - 1].lc = g_Knotenlast[j];
    }
    for (int i = 1; i <= g_Info.AnzElemente; ++i) {
        auto* e = new Element(m_AdaptionsArt);
        e->Geo = g_Elemente[i];
        e->Last = g_Elementlast[i];
        m_Start.push_back(e);
    }
    const auto n = static_cast<std::uint32_t>(m_Start.size());
    BildeNachbarschaften(m_Kno.data(), m_AnzKnoten, m_Start.data(), n);
    m_Stufen.push_back(SammleBlattelemente(m_Kno.data(), m_AnzKnoten, m_Start.data(), n, m_AdaptionsArt));
}

bool CAdaptivTestlauf::Starte()
{
    if (!Rechne())
        return false;
    BaueStartnetz();
    return LeseStufe(0);
}

bool CAdaptivTestlauf::LeseStufe(std::size_t k)
{
    return Stufe(k).LeseStufe(m_Verzeichnis, m_Lastfall, m_Kno.data());
}

void CAdaptivTestlauf::SetzeIndikatoren(std::size_t k, const std::vector<double>& ee)
{
    Adaptionsstufe& s = Stufe(k);
    // Starting from zero lets a repeated call replace the level's sums instead of adding to them.
    s.ee_ENorm = 0.0;
    s.u_ENorm = 0.0;
    for (std::uint32_t i = 0; i < s.AnzElemente; ++i) {
        Element* e = s.Elem[i];
        Schaetzerdaten* d = e->GibSchaetzerdaten(m_AdaptionsArt);
        const Elementsatz& g = e->Geo;
        auto knoten = [&](int c) -> const Knoten& { return m_Kno[g.knoten[c] - 1]; };
        double u[4], v[4];
        for (int c = 0; c < 4; ++c) {
            u[c] = knoten(c + 1).pp.verformung[1];
            v[c] = knoten(c + 1).pp.verformung[2];
        }
        // Takes the width from corners 1 and 2 and the height from corners 2 and 3, so the element
        // must be an axis-parallel rectangle.
        d->SetzeAbmessungen(knoten(1).Geo.x, knoten(2).Geo.y, knoten(2).Geo.x, knoten(3).Geo.y);
        // Zero-based; in a geometrically nonlinear run the energy norm reads table element
        // AktuellesElement + 1, so this must be set before the call.
        AktuellesElement = static_cast<int>(i);
        s.u_ENorm += d->BerechneEnergienorm(g.emodul, g.nue, g.t, u, v);
        // A list shorter than the level is allowed: the remaining elements get indicator 0.
        d->SetzeEeENorm(i < ee.size() ? ee[i] : 0.0);
        s.ee_ENorm += d->GibEeENorm();
    }
}

std::int32_t CAdaptivTestlauf::Markiere(std::size_t k, const std::vector<int>& elemente)
{
    Adaptionsstufe& s = Stufe(k);
    std::vector<double> ee(s.AnzElemente, 0.0);
    for (int nr : elemente)
        ee.at(static_cast<std::size_t>(nr) - 1) = 1.0;
    SetzeIndikatoren(k, ee);
    // With a tiny permissible error every element with an indicator has a
    // marking value far above 1, every other one 0; a bound of 100 % marks
    // them all.
    Adaptionsstufe::SetzeZulRelFehler(1e-6);
    return s.MarkiereNachXsi(1.0);
}

std::uint32_t CAdaptivTestlauf::Verfeinere(std::size_t k)
{
    Adaptionsstufe& s = Stufe(k);
    s.Verfeinere();
    s.BerechneDistanz();
    const std::uint32_t m = s.ErzeugeKnoten();
    if (m == 0)
        return 0;
    // The count must grow before the leaves are collected, because the new level is built with it.
    m_AnzKnoten += m;
    m_Stufen.push_back(SammleBlattelemente(m_Kno.data(), m_AnzKnoten, m_Start.data(),
                                           static_cast<std::uint32_t>(m_Start.size()), m_AdaptionsArt));
    Adaptionsstufe& neu = *m_Stufen.back();
    neu.AktualisiereIrrKnoten();
    neu.GibIrrKno().SchreibeIrrKno(m_Verzeichnis);
    neu.SchreibeStufe(m_Verzeichnis, m_Lastfall, m_Kno.data());
    neu.SchreibeEcho(m_Verzeichnis);
    return m;
}
