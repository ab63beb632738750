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
#include "Geometrieecho.h"
#include "Geometriezustand.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Modelldateien.h"
#include "Netzlinien.h"
#include "Regelnetz.h"
#include "Tabellen.h"
#include "Zeichnungsdateien.h"
#include "Zielgroesse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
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
        const CPositionsbau p = Beispielwandscheibe();
        p.Schreibe(verzeichnis);
        const CTempVerzeichnis editor;
        ASSERT_TRUE(SchreibeBeispielgeometrie(p, daten, "BEISPIEL", editor.Pfad()));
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

// Load case 1 of the current position: -10 kN/m² downwards on every element
// of the editor's mesh.
void Flaechenlast()
{
    CPositionsbau p;
    p.knoten.resize(static_cast<std::size_t>(geo::AnzKnoten) + 1);
    p.federn.resize(p.knoten.size());
    p.elemente.resize(static_cast<std::size_t>(geo::AnzElemente) + 1);
    p.schreibeParameter = p.schreibeKnoten = p.schreibeElemente = p.schreibeFedern = false;
    for (int e = 1; e <= geo::AnzElemente; ++e)
        p.Flaechenlast(1, e, 0.0, -10.0);
    p.Schreibe(geo::Positionsverzeichnis);
}

// The node coordinates of an echo text, 1-based.
std::vector<std::pair<double, double>> Echoknoten(const std::string& echo)
{
    std::vector<std::pair<double, double>> k(1);
    const std::size_t a = echo.find("KNOTEN\n");
    std::size_t z = echo.find('\n', a) + 1;
    for (;;) {
        int nr = 0;
        double x = 0.0, y = 0.0;
        if (std::sscanf(echo.c_str() + z, "%d %lf %lf", &nr, &x, &y) != 3 || nr != static_cast<int>(k.size()))
            break;
        k.emplace_back(x, y);
        z = echo.find('\n', z) + 1;
    }
    return k;
}

// An adaptively refined wall whose echo alone is copied into a new position
// (an archive taken over without the model files) opens to a mesh the
// solver computes to the refined run's results: every element an
// axis-parallel rectangle, every hanging node at the middle of its side,
// every node within the echo's rounding (0.0005 m) of the echo.
TEST_F(AdaptivePositionTest, VerfeinertesEchoOhneModelldateien)
{
    // 6 m x 3 m in 12 x 6 elements of 0.5 m, an opening of 1 m x 1 m, the
    // bottom held
    Position("WAND");
    ASSERT_EQ(Netz(12, 6, 0.5, 0.5), 1);
    std::vector<int> oeffnung;
    for (int e = 1; e <= geo::AnzElemente; ++e) {
        const Elementsatz& el = geo::Elementtabelle[e];
        double x = 0.0, y = 0.0;
        for (int j = 1; j <= 4; ++j) {
            x += geo::Knotentabelle[el.knoten[j]].x / 4;
            y += geo::Knotentabelle[el.knoten[j]].y / 4;
        }
        if (x > 3.0 && x < 4.0 && y > 1.0 && y < 2.0)
            oeffnung.push_back(e);
    }
    ASSERT_EQ(oeffnung.size(), 4u);
    geo::LoescheElemente(oeffnung);
    for (int i = 0; i < 12; ++i)
        SetzeLager(LinieZwischen(0.5 * i, 0, 0.5 * (i + 1), 0), geo::CodeStarr);
    ASSERT_EQ(geo::SpeichereZeichnung(geo::AnzLinien, 1), 1);
    Flaechenlast();
    ASSERT_EQ(Rechne(true), k_Erfolg);
    const std::vector<SVerschiebung> vorher = Verschiebungen();
    const int elemente = g_Info.AnzElemente;
    const std::string echo = Text(Pfad(Datei::EchoG, ".WAND"));
    const auto echoknoten = Echoknoten(echo);
    ASSERT_EQ(echoknoten.size(), vorher.size() + 1);
    ASSERT_GT(Inhalt(Pfad(Datei::IrrKno)).size(), 4u);

    // the echo alone, opened and saved by the editor
    geo::GeometrieZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    Position("NEU");
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    Schreibe(Pfad(Datei::EchoG, ".NEU"), echo);
    geo::LadeZustand();
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    ASSERT_EQ(static_cast<std::size_t>(geo::AnzKnoten), vorher.size());
    ASSERT_EQ(geo::AnzElemente, elemente);
    for (int e = 1; e <= geo::AnzElemente; ++e) {
        const Elementsatz& el = geo::Elementtabelle[e];
        for (int j = 1; j <= 4; ++j) {
            const Knotensatz& a = geo::Knotentabelle[el.knoten[j]];
            const Knotensatz& b = geo::Knotentabelle[el.knoten[j % 4 + 1]];
            const Knotensatz& c = geo::Knotentabelle[el.knoten[(j + 1) % 4 + 1]];
            // each side parallel to one axis, the next one to the other
            EXPECT_TRUE((a.x == b.x) != (a.y == b.y) && (a.x == b.x) == (b.y == c.y)) << e << " " << j;
        }
    }
    const auto haengend = geo::HaengendeKnoten(1.5e-3);
    EXPECT_FALSE(haengend.empty());
    for (const auto& h : haengend) {
        const Elementsatz& el = geo::Elementtabelle[h.element];
        const Knotensatz& a = geo::Knotentabelle[el.knoten[h.seite]];
        const Knotensatz& b = geo::Knotentabelle[el.knoten[h.seite % 4 + 1]];
        EXPECT_EQ(geo::Knotentabelle[h.knoten].x, 0.5 * (a.x + b.x)) << h.knoten;
        EXPECT_EQ(geo::Knotentabelle[h.knoten].y, 0.5 * (a.y + b.y)) << h.knoten;
    }
    for (int k = 1; k <= geo::AnzKnoten; ++k) {
        EXPECT_LE(std::fabs(geo::Knotentabelle[k].x - echoknoten[static_cast<std::size_t>(k)].first), 5e-4 + 1e-12)
            << k;
        EXPECT_LE(std::fabs(geo::Knotentabelle[k].y - echoknoten[static_cast<std::size_t>(k)].second), 5e-4 + 1e-12)
            << k;
    }
    ASSERT_EQ(geo::SpeichereZeichnung(geo::AnzLinien, 1), 1);
    Flaechenlast();
    ASSERT_EQ(Rechne(false), k_Erfolg) << (plattform.meldungen.empty() ? "" : plattform.Texte().back());
    ASSERT_EQ(static_cast<std::size_t>(g_Info.AnzKnoten), vorher.size());
    EXPECT_EQ(g_Info.AnzElemente, elemente);
    double groesste = 0.0;
    for (const SVerschiebung& v : vorher)
        groesste = std::max({groesste, std::fabs(v.u), std::fabs(v.v)});
    ASSERT_GT(groesste, 0.0);
    const std::vector<SVerschiebung> danach = Verschiebungen();
    for (std::size_t k = 0; k < vorher.size(); ++k) {
        EXPECT_NEAR(danach[k].u, vorher[k].u, 1e-3 * groesste) << k + 1;
        EXPECT_NEAR(danach[k].v, vorher[k].v, 1e-3 * groesste) << k + 1;
    }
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
