// Whole nonlinear runs through the start of a computation: the plain run of
// the bar with its evaluation in the deformed state, every way a run is
// refused or stops without writing results it could not trust, and the
// adaptive nonlinear run with its schedule of load steps and levels.
#include "Adaptionseinstellungen.h"
#include "Adaptivumgebung.h"
#include "Berechnungsstart.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Testumgebung.h"
#include "Zerlegungsmeldung.h"
#include "NichtlineareFormeln.h"
#include "NichtlinearerLauf.h"
#include "NlLauf.h"
#include "NlNetze.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

namespace {

const std::string k_NichtKonvergiert =
    "Die Berechnung wurde abgebrochen, da die Lösung nicht konvergiert!\n\nÜberprüfen Sie Folgendes:\n\n"
    "  - max. Anzahl Iterationen\n  - Anzahl Lastschritte\n  - Konvergenztoleranz\n\n";

const char* const k_Ergebnisdateien[] = {"Knoten3LF1", "Elemente3LF1", "SummeLF1.bin", "Federn.bin",
                                         "OUTPUTFEM.txt"};

class NichtlinearerLaufTest : public AdaptivTest {
protected:
    bool Starte(bool hAdaption = false)
    {
        status = CAufzeichnendeStatusanzeige{};
        SBerechnungsoptionen o;
        o.verzeichnis = Position();
        o.hAdaption = hAdaption;
        o.nichtlinear = true;
        return StarteBerechnung(o, status, &fortschritt);
    }
    std::string Protokoll() const { return NlProtokolltext(Position()); }
    bool Vorhanden(const std::string& name) const { return Groesse(name) >= 0; }
    // Lines of the log that are not iteration rows or table headings.
    std::vector<std::string> Gliederung() const
    {
        std::vector<std::string> zeilen;
        std::istringstream ein(Protokoll());
        std::string z;
        bool kopf = true;
        while (std::getline(ein, z)) {
            if (z.rfind("**************************************************************", 0) == 0 && kopf) {
                kopf = false;  // the end of the header
                continue;
            }
            if (kopf || z.empty() || z.rfind("  ", 0) == 0 || z.rfind("Nr.", 0) == 0 || z.rfind("||R-P||o", 0) == 0)
                continue;
            zeilen.push_back(z);
        }
        return zeilen;
    }

    CAufzeichnendeStatusanzeige status;
    CAufzeichnenderFortschritt fortschritt;
};

// The plain run of the bar: the exact stretch, the status texts, the log and
// the result files, evaluated in the deformed state although neither the
// check box's flag nor the formulas were set before.
TEST_F(NichtlinearerLaufTest, StabEinfach)
{
    StabMitRollen().Schreibe(Position());
    g_NichtlineareFormeln = {};
    GeometrischNichtlinear = 0;
    AnzLastschritte = 4;
    Konvergenztoleranz = 1e-10;
    ASSERT_TRUE(Starte());
    EXPECT_TRUE(plattform.meldungen.empty());
    const std::vector<std::string> erwartet = {"FEM-Berechnung läuft ...", "Start Newton-Raphson-Verfahren ...",
                                               "Berechne Schnittgrößen ...", "Berechne FE-Lastfall ...",
                                               "Schreibe ASCII- und Binaerdateien ...", k_TextErfolgreich};
    EXPECT_EQ(status.status, erwartet);
    EXPECT_EQ(GeometrischNichtlinear, 1);
    EXPECT_NEAR(g_Knotenergebnis[5].verformung[1], 0.4, 1e-12);
    EXPECT_NEAR(g_Elementspannung[2].mitte[WSxx], 119.3197098961, 1e-8);
    EXPECT_NEAR(g_Knotenergebnis[10].Sxx, 119.3197098961, 1e-8);
    for (const char* name : k_Ergebnisdateien)
        EXPECT_TRUE(Vorhanden(name)) << name;
    EXPECT_EQ(NlTabellen(Protokoll()).size(), 4u);
    EXPECT_NE(Protokoll().find("Berechnung erfolgreich beendet."), std::string::npos);
    EXPECT_GT(fortschritt.bis, 0);
}

// A run that stops writes no result of the state it stopped in: one message,
// "Die Berechnung wurde abgebrochen!", the step named in the log.
TEST_F(NichtlinearerLaufTest, Fehlschlaege)
{
    struct Fall {
        const char* name;
        std::function<CPositionsbau()> bau;
        int itmax;
        std::string meldung;
    } faelle[] = {
        {"Iterationsgrenze 1", [] { return StabMitRollen(); }, 1, k_NichtKonvergiert},
        {"Feder am Lager",
         [] {
             CPositionsbau p = StabMitRollen();
             p.Feder(6, 10.0f, 0.0f);
             return p;
         },
         15, "Federauflager dürfen nicht gelagert werden!"},
        {"ungelagert",
         [] {
             CPositionsbau p = StabMitRollen();
             p.Lager(1, false, false);
             p.Lager(6, false, false);
             return p;
         },
         // a rotation about node 10 moves node 9 beside it in y only
         15, NichtPositivDefinit(9, 'y', "liegen Element 3, Element 4")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        LoescheBaum(Position());
        f.bau().Schreibe(Position());
        plattform.meldungen.clear();
        MaxIterationen = f.itmax;
        EXPECT_FALSE(Starte());
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text, f.meldung);
        EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
        EXPECT_NE(Protokoll().find("beim 1. Lastschritt"), std::string::npos);
        for (const char* name : k_Ergebnisdateien)
            EXPECT_FALSE(Vorhanden(name)) << name;
    }
}

// Settings a run cannot use, plane strain with nu = 0.5, a model the solver
// cannot compute and a hanging-node file of another mesh refuse the start:
// one message, nothing computed, no log, no result.
TEST_F(NichtlinearerLaufTest, VerweigerterStart)
{
    struct Fall {
        const char* name;
        std::function<void()> einstellen;
        std::function<CPositionsbau()> bau;
        std::string meldungBeginn;
    } faelle[] = {
        {"0 Lastschritte", [] { AnzLastschritte = 0; }, [] { return StabMitRollen(); },
         "Anzahl Lastschritte muss > NULL sein!"},
        {"0 Iterationen", [] { MaxIterationen = 0; }, [] { return StabMitRollen(); },
         "Max. Anzahl Iterationen muss > NULL sein!"},
        {"EVZ nu = 0.5", [] { Materialgesetz = 1; },
         [] {
             CPositionsbau p = StabMitRollen();
             p.elemente[3].nue = 0.5;
             return p;
         },
         "Ebener Verzerrungszustand: die Querdehnzahl muss kleiner als 0.5 sein!"},
        {"kein Rechteck", [] {},
         [] {
             CPositionsbau p = StabMitRollen();
             p.knoten[3].x += 0.2;
             return p;
         },
         ""},
        {"IrrKno.bin eines anderen Netzes", [] {},
         [] {
             CPositionsbau p = StabMitRollen();
             p.Haengend(3, 1, 2);
             return p;
         },
         "Die Datei \"IrrKno.bin\" ist beschädigt"},
    };
    for (bool adaptiv : {false, true}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.name) + (adaptiv ? " adaptiv" : ""));
            Zuruecksetzen();
            LoescheBaum(Position());
            f.bau().Schreibe(Position());
            f.einstellen();
            plattform.meldungen.clear();
            EXPECT_FALSE(Starte(adaptiv));
            ASSERT_EQ(plattform.meldungen.size(), 1u);
            EXPECT_EQ(plattform.meldungen[0].text.rfind(f.meldungBeginn, 0), 0u) << plattform.meldungen[0].text;
            EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
            EXPECT_FALSE(Vorhanden("OUTPUTNONLINEAR.txt"));
            EXPECT_FALSE(Vorhanden("ASTUFEN"));
            for (const char* name : k_Ergebnisdateien)
                EXPECT_FALSE(Vorhanden(name)) << name;
        }
    }
}

// A mesh refined before is computed nonlinearly, but not refined again.
TEST_F(NichtlinearerLaufTest, VerfeinertesNetz)
{
    StabMitRollen().Schreibe(Position());
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "ASTUFEN", std::string(85, '\0')));
    EXPECT_TRUE(Starte(false));
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_FALSE(Starte(true));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!");
}

// The adaptive run of the bar in three load steps: its exact states are
// never refined, so the controller stops after level 0 and the remaining
// steps are computed on that mesh; every step is iterated and the run ends
// at the full stretch.
TEST_F(NichtlinearerLaufTest, AdaptivOhneVerfeinerung)
{
    StabMitRollen().Schreibe(Position());
    AnzLastschritte = 3;
    ASSERT_TRUE(Starte(true));
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(status.status.back(), k_TextErfolgreich);
    EXPECT_EQ(AktuelleStufe, 0);
    EXPECT_NEAR(g_Knotenergebnis[5].verformung[1], 0.4, 1e-5 * 0.4);
    EXPECT_EQ(g_Info.AnzKnoten, 10);
    const auto tabellen = NlTabellen(Protokoll());
    ASSERT_EQ(tabellen.size(), 3u);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(tabellen[s].schritt, s + 1);
        EXPECT_LE(tabellen[s].zeilen.back().r, 1e-4);
    }
    const std::vector<std::string> gliederung = {
        "Lastschritt: 1",
        "*** Adaptionsstufe 0 ***",
        "Gleichgewichtsiteration neue Laststufe:",
        "Lastschritt: 2",
        "Gleichgewichtsiteration neue Laststufe:",
        "Lastschritt: 3",
        "Gleichgewichtsiteration neue Laststufe:",
        "Berechnung erfolgreich beendet.",
    };
    std::vector<std::string> ohneSterne;
    for (const auto& z : Gliederung())
        if (z != std::string(62, '*'))
            ohneSterne.push_back(z);
    EXPECT_EQ(ohneSterne, gliederung);
    EXPECT_TRUE(Vorhanden("ASTUFEN"));
    EXPECT_TRUE(Vorhanden("Ausgabe0.txt"));
    EXPECT_FALSE(Vorhanden("Ausgabe1.txt"));
}

// A plate that is refined on every level, in two load steps of two levels:
// five levels, the equilibrium of a new load step on levels 0 and 2, a
// refinement and an equilibrium on the new mesh after levels 0 to 3, and
// level 4 only estimated.
TEST_F(NichtlinearerLaufTest, AdaptiverFahrplan)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 1000.0, 0.25, 0.1);
    p.Lastfall(1);
    for (int k = 1; k <= 3; ++k)
        p.Lager(k, true, true);
    for (int e : {1, 2})
        p.elemente[e].bcond[1] = LagerStarr;
    p.Knotenlast(1, 9, 3.0, -2.0);
    p.Schreibe(Position());
    AnzLastschritte = 2;
    g_MaxAdaptionsstufen = 2.0;
    ASSERT_TRUE(Starte(true));
    EXPECT_TRUE(plattform.meldungen.empty());
    std::vector<std::string> soll = {"Lastschritt: 1", std::string(62, '*')};
    for (int k = 0; k < 4; ++k) {
        if (k == 2) {
            soll.push_back("Lastschritt: 2");
            soll.push_back(std::string(62, '*'));
        }
        soll.push_back("*** Adaptionsstufe " + std::to_string(k) + " ***");
        if (k % 2 == 0)
            soll.push_back("Gleichgewichtsiteration neue Laststufe:");
        soll.push_back("Netzverfeinerung " + std::to_string(k + 1));
        soll.push_back("Gleichgewichtsiteration neues Netz:");
    }
    soll.push_back("Berechnung erfolgreich beendet.");
    EXPECT_EQ(Gliederung(), soll);
    for (int k = 0; k <= 4; ++k)
        EXPECT_TRUE(Vorhanden("Ausgabe" + std::to_string(k) + ".txt")) << k;
    EXPECT_FALSE(Vorhanden("Ausgabe5.txt"));
    // every table ends converged; the last one at the full load
    const auto tabellen = NlTabellen(Protokoll());
    ASSERT_EQ(tabellen.size(), 2u);
    // The state carried to each new mesh is near its equilibrium: the first
    // residual there is well below that of the unloaded state (the load
    // 0.5 sqrt(3² + 2²) of step 1, twice that in step 2).
    const std::string text = Protokoll();
    int netze = 0;
    for (std::size_t p = text.find("Gleichgewichtsiteration neues Netz:"); p != std::string::npos;
         p = text.find("Gleichgewichtsiteration neues Netz:", p + 1), ++netze) {
        const std::size_t zeile = text.find("\n  0\t", p);
        ASSERT_NE(zeile, std::string::npos);
        double r = -1.0;
        ASSERT_EQ(std::sscanf(text.c_str() + zeile, "\n  0\t  %lf", &r), 1);
        const double last = (netze < 2 ? 0.5 : 1.0) * std::sqrt(13.0);
        EXPECT_LT(r, 0.4 * last) << netze;
    }
    EXPECT_EQ(netze, 4);
    EXPECT_GT(g_Info.AnzKnoten, 9);
    EXPECT_NEAR(g_Lastsummen.vektor[0][1], 3.0, 1e-12);
    EXPECT_NEAR(g_Lastsummen.vektor[1][1], -3.0, 1e-3);
    EXPECT_NEAR(g_Lastsummen.vektor[1][2], 2.0, 1e-3);
}

// An adaptive run whose step does not converge stops after one message with
// the error block, "Berechnung wurde abgebrochen." and the level back at 0.
// The load factor of its first step does not reach the estimators of the
// next adaptive run.
TEST_F(NichtlinearerLaufTest, AdaptivNichtKonvergiert)
{
    StabMitRollen().Schreibe(Position());
    MaxIterationen = 1;
    AnzLastschritte = 3;
    EXPECT_FALSE(Starte(true));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, k_NichtKonvergiert);
    EXPECT_EQ(status.status.back(), "Berechnung wurde abgebrochen.");
    EXPECT_NE(Protokoll().find("\n\n*** ERROR ***\n\nDie Berechnung wurde beim 1. Lastschritt abgebrochen, da die "
                               "Lösung nicht konvergiert!\n\n\n"),
              std::string::npos);
    EXPECT_EQ(AktuelleStufe, 0);
    EXPECT_DOUBLE_EQ(Lastfaktor, 1.0 / 3.0);
    for (const char* name : k_Ergebnisdateien)
        EXPECT_FALSE(Vorhanden(name)) << name;
    EXPECT_FALSE(Vorhanden("ASTUFEN"));

    status = CAufzeichnendeStatusanzeige{};
    SBerechnungsoptionen o;
    o.verzeichnis = Position();
    o.hAdaption = true;
    EXPECT_TRUE(StarteBerechnung(o, status, &fortschritt));
    EXPECT_EQ(Lastfaktor, 1.0);
    EXPECT_EQ(GeometrischNichtlinear, 0);
}

// The bar pressed by 20 kN in two adaptive steps: 10 kN lie below its
// buckling load pi^2 E I / (4 l^2) = 12.85 kN, 20 kN above it. The first step
// converges and is evaluated (its state is exact, so nothing is refined); at
// the second the tangent is no longer positive definite, which only its last
// equation, v10, finds (held there too, the bar would buckle only at about
// 2 pi^2 E I / l^2 = 105 kN). One message, the
// error block with the remark that the results of the last step are kept,
// and no marker files for the unrefined mesh.
TEST_F(NichtlinearerLaufTest, AdaptivNichtGeloestNachAuswertung)
{
    StabMitRollen(-20.0).Schreibe(Position());
    AnzLastschritte = 2;
    EXPECT_FALSE(Starte(true));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, NichtPositivDefinit(10, 'y', "liegt Element 4"));
    EXPECT_EQ(status.status.back(), "Berechnung wurde abgebrochen.");
    const std::string text = Protokoll();
    EXPECT_NE(text.find("\n\n*** ERROR ***\n\nDie Berechnung wurde beim 2. Lastschritt abgebrochen, da das "
                        "Gleichungssystem nicht gelöst werden konnte!\n\n\nDie Ergebnisse des letzten "
                        "Lastschrittes werden gespeichert. Diese sollten jedoch\nnicht weiterverwendet werden!"
                        "\n\n\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(NlTabellen(text).size(), 2u);
    for (const char* name : k_Ergebnisdateien)
        EXPECT_TRUE(Vorhanden(name)) << name;  // of step 1
    EXPECT_FALSE(Vorhanden("ASTUFEN"));
    EXPECT_FALSE(Vorhanden("ADAPTIONSPARAMETER"));
}

} // namespace
