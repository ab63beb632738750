// A position refined by an adaptive run of the solver, opened and saved by
// the geometry core without an edit, computes to the same results: the
// same nodes, the same held nodes, the hanging nodes of IrrKno.bin still
// those of the saved mesh. And a save of an edited refined mesh never leaves
// an IrrKno.bin that contradicts the model files. The example position
// holds what such a save writes.
#include "Geometrietest.h"

#include "Adaptionseinstellungen.h"
#include "Adaptionsstufe.h"
#include "Beispielecho.h"
#include "Berechnungsstart.h"
#include "Echo.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Modelldateien.h"
#include "Netzlinien.h"
#include "Regelnetz.h"
#include "Tabellen.h"
#include "Zeichnungsdateien.h"
#include "Zielgroesse.h"
#include "Zustand.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

namespace {

constexpr const char* k_Erfolg = "Berechnung wurde erfolgreich beendet.";

void SolverZuruecksetzen()
{
    TabellenZuruecksetzen();
    LaufzustandZuruecksetzen();
    g_IrrKno.Leere();
    AdaptionszustandZuruecksetzen();
    AdaptionseinstellungenZuruecksetzen();
    ZielgroesseZuruecksetzen();
}

struct SVerschiebung {
    double x, y, u, v;
};

} // namespace

class AdaptivePositionTest : public GeometrieTest {
protected:
    AdaptivePositionTest() { SolverZuruecksetzen(); }
    ~AdaptivePositionTest() override { SolverZuruecksetzen(); }

    // The example wall with its geometry, as beispielposition writes it.
    void SchreibeBeispiel()
    {
        Position("BEISPIEL");
        const std::string verzeichnis = geo::Positionsverzeichnis;
        const CTestposition p = Beispielwandscheibe();
        p.Schreibe(verzeichnis);
        ASSERT_TRUE(SchreibeBeispielgeometrie(p, daten, "BEISPIEL"));
        WaehleBeispiel();
    }

    // One computation of the position; the last status text.
    std::string Rechne(bool hAdaption)
    {
        SolverZuruecksetzen();
        SBerechnungsoptionen o;
        o.verzeichnis = geo::Positionsverzeichnis;
        o.lastfall = 1;
        o.hAdaption = hAdaption;
        status = CAufzeichnendeStatusanzeige{};
        StarteBerechnung(o, status, nullptr);
        return status.status.empty() ? std::string() : status.status.back();
    }

    // The displacements of the nodes the solver computed last.
    static std::vector<SVerschiebung> Verschiebungen()
    {
        std::vector<SVerschiebung> v;
        for (int k = 1; k <= g_Info.AnzKnoten; ++k)
            v.push_back({g_Knoten[k].x, g_Knoten[k].y, g_Knotenergebnis[k].verformung[1],
                         g_Knotenergebnis[k].verformung[2]});
        return v;
    }

    static int GehalteneKnoten()
    {
        int n = 0;
        for (int k = 1; k <= g_Info.AnzKnoten; ++k)
            n += g_Knoten[k].rb[1] != 0 || g_Knoten[k].rb[2] != 0;
        return n;
    }

    // Opens the position as the editor does at start-up and saves it
    // without an edit.
    void OeffneUndSpeichere()
    {
        OeffneBeispiel();
        ASSERT_EQ(geo::SpeichereZeichnung(geo::AnzLinien, 1), 1);
        WaehleBeispiel();
    }

    // The tables at their start, the example the current position.
    void WaehleBeispiel()
    {
        geo::GeometrieZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Position("BEISPIEL");
    }

    // The example position loaded as the editor does at start-up.
    void OeffneBeispiel()
    {
        WaehleBeispiel();
        geo::LadeZustand();
    }

    CAufzeichnendeStatusanzeige status;
};

// example -> h-Adaption -> open, save -> linear run: the last level's
// results again.
// The example holds everything the editor's save writes, the listing D1.TXT
// included: opened and saved again without an edit, the position keeps the
// same files, byte for byte. An echo lying in the caller's working folder,
// which the editor would read instead of the position's, is not taken.
TEST_F(AdaptivePositionTest, BeispielHaeltWasDasSpeichernSchreibt)
{
    auto dateien = [] {
        std::map<std::string, Bytes> d;
        for (const auto& e : std::filesystem::directory_iterator(geo::Positionsverzeichnis)) {
            Bytes b;
            LeseDatei(e.path().string(), b);
            d[e.path().filename().string()] = b;
        }
        return d;
    };
    const std::string fremdesEcho = arbeit + "ECHO_G.BEISPIEL";
    Schreibe(fremdesEcho, "KEIN ECHO\n");
    SchreibeBeispiel();
    EXPECT_TRUE(plattform.meldungen.empty());
    EntferneDatei(fremdesEcho);
    const std::map<std::string, Bytes> beispiel = dateien();
    for (const char* name : {"ECHO_G.BEISPIEL", "PARAMETER", "KNOTEN1", "ELEMENTE1", "FEDER1", "D1.TXT", "LASTD",
                             "DATEIEN", "CMAC.BEISPIEL", "PCAD.BEISPIEL", "KNOTEN2LF1", "ELEMENTE2LF1"})
        EXPECT_EQ(beispiel.count(name), 1u) << name;
    OeffneUndSpeichere();
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_TRUE(dateien() == beispiel);
}

TEST_F(AdaptivePositionTest, VerfeinertesNetzUeberstehtOeffnenUndSpeichern)
{
    SchreibeBeispiel();
    ASSERT_EQ(Rechne(true), k_Erfolg);
    EXPECT_TRUE(plattform.meldungen.empty());
    const std::vector<SVerschiebung> adaptiv = Verschiebungen();
    const int gehalten = GehalteneKnoten();
    ASSERT_GT(adaptiv.size(), 561u);
    const Bytes irrKno = Inhalt(Pfad(Datei::IrrKno));
    ASSERT_GT(irrKno.size(), 4u);
    const Bytes knoten1 = Inhalt(Pfad(Datei::Knoten1));
    const Bytes elemente1 = Inhalt(Pfad(Datei::Elemente1));
    const Bytes astufen = Inhalt(Pfad(Datei::Astufen));
    ASSERT_FALSE(astufen.empty());

    OeffneUndSpeichere();
    EXPECT_TRUE(plattform.meldungen.empty());
    // the solver's model files come back as they were, and the hanging
    // nodes and the marker of the refined mesh stay
    EXPECT_TRUE(Inhalt(Pfad(Datei::Knoten1)) == knoten1);
    EXPECT_TRUE(Inhalt(Pfad(Datei::Elemente1)) == elemente1);
    EXPECT_TRUE(Inhalt(Pfad(Datei::IrrKno)) == irrKno);
    EXPECT_TRUE(Inhalt(Pfad(Datei::Astufen)) == astufen);

    // the linear run on the saved position: the adaptive run's last level
    ASSERT_EQ(Rechne(false), k_Erfolg);
    EXPECT_TRUE(plattform.meldungen.empty());
    ASSERT_EQ(static_cast<std::size_t>(g_Info.AnzKnoten), adaptiv.size());
    EXPECT_EQ(g_IrrKno.AnzKnoten, static_cast<std::uint32_t>((irrKno.size() - 4) / 10));
    EXPECT_EQ(GehalteneKnoten(), gehalten);
    EXPECT_EQ(gehalten, 30);
    const std::vector<SVerschiebung> danach = Verschiebungen();
    for (std::size_t k = 0; k < adaptiv.size(); ++k) {
        EXPECT_EQ(danach[k].x, adaptiv[k].x) << k + 1;
        EXPECT_EQ(danach[k].y, adaptiv[k].y) << k + 1;
        EXPECT_NEAR(danach[k].u, adaptiv[k].u, 1e-9) << k + 1;
        EXPECT_NEAR(danach[k].v, adaptiv[k].v, 1e-9) << k + 1;
    }
}

// The refined mesh shows its supports, and the sides along a hanging node
// are inner sides.
TEST_F(AdaptivePositionTest, VerfeinertesNetzZeigtLagerUndInnenseiten)
{
    SchreibeBeispiel();
    ASSERT_EQ(Rechne(true), k_Erfolg);
    OeffneBeispiel();
    int gehalten = 0, gestuetzteLinien = 0;
    for (int k = 1; k <= geo::AnzKnoten; ++k)
        gehalten += geo::Knotentabelle[k].rb[1] != 0 || geo::Knotentabelle[k].rb[2] != 0;
    for (int l = 1; l <= geo::AnzLinien; ++l)
        gestuetzteLinien += geo::Linientabelle[l].LagerGesetzt != 0;
    EXPECT_EQ(gehalten, 30);
    EXPECT_GT(gestuetzteLinien, 0);
    // the outline of the 8 m x 4 m wall is 24 m long; inner sides add nothing
    double umfang = 0.0;
    for (int e = 1; e <= geo::AnzElemente; ++e)
        for (int j = 1; j <= 4; ++j)
            if (geo::Elementtabelle[e].lage[j]) {
                const auto& a = geo::Knotentabelle[geo::Elementtabelle[e].knoten[j]];
                const auto& b = geo::Knotentabelle[geo::Elementtabelle[e].knoten[j == 4 ? 1 : j + 1]];
                umfang += std::hypot(b.x - a.x, b.y - a.y);
            }
    EXPECT_NEAR(umfang, 24.0, 1e-9);
    EXPECT_EQ(geo::HaengendeKnoten().size(), (Inhalt(Pfad(Datei::IrrKno)).size() - 4) / 10);
}

// An element of the refined mesh deleted (the nodes are renumbered): the
// save writes the hanging nodes of the new mesh, drops the old mesh's
// hanging-node edges, and the solver computes the new mesh.
TEST_F(AdaptivePositionTest, GeaendertesVerfeinertesNetz)
{
    SchreibeBeispiel();
    ASSERT_EQ(Rechne(true), k_Erfolg);
    ASSERT_FALSE(Inhalt(Pfad(Datei::IrrKantenBin)).empty());
    OeffneBeispiel();
    const int n = geo::AnzElemente;
    geo::LoescheElement(n / 2);
    ASSERT_EQ(geo::AnzElemente, n - 1);
    ASSERT_EQ(geo::SpeichereZeichnung(geo::AnzLinien, 1), 1);
    const auto haengend = geo::HaengendeKnoten();
    ASSERT_FALSE(haengend.empty());
    EXPECT_EQ(Inhalt(Pfad(Datei::IrrKno)).size(), 4 + 10 * haengend.size());
    EXPECT_TRUE(Inhalt(Pfad(Datei::IrrKantenBin)).empty());
    // still a refined mesh: the marker stays
    EXPECT_FALSE(Inhalt(Pfad(Datei::Astufen)).empty());
    ASSERT_EQ(Rechne(false), k_Erfolg);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(g_IrrKno.AnzKnoten, haengend.size());
}

// A new regular mesh over a refined position: no hanging node is left, so
// IrrKno.bin holds none and the marker files of the run are gone; the
// solver may refine the new mesh.
TEST_F(AdaptivePositionTest, NeuesRegelnetzUeberVerfeinertemNetz)
{
    SchreibeBeispiel();
    ASSERT_EQ(Rechne(true), k_Erfolg);
    OeffneBeispiel();
    ASSERT_EQ(Netz(8, 4), 1);
    SetzeLager(LinieZwischen(0, 0, 1, 0), geo::CodeStarr);
    SetzeLager(LinieZwischen(7, 0, 8, 0), geo::CodeRolle);
    ASSERT_EQ(geo::SpeichereZeichnung(geo::AnzLinien, 1), 1);
    const Bytes irrKno = Inhalt(Pfad(Datei::IrrKno));
    ASSERT_EQ(irrKno.size(), 4u);
    EXPECT_EQ(I32(irrKno, 0), 0);
    EXPECT_TRUE(Inhalt(Pfad(Datei::Astufen)).empty());
    EXPECT_TRUE(Inhalt(Pfad(Datei::Adaptionsparameter)).empty());
    EXPECT_TRUE(Inhalt(Pfad(Datei::IrrKantenBin)).empty());
    ASSERT_EQ(Rechne(false), k_Erfolg);
    EXPECT_EQ(g_Info.AnzKnoten, 45);
    EXPECT_EQ(g_IrrKno.AnzKnoten, 0u);
}
