// Whole adaptive runs through the start of a computation: the levels, the
// reports and marker files a run leaves, the node limit, and every way a run
// stops without estimating results it could not trust.
#include "AdaptiverLauf.h"
#include "Adaptionseinstellungen.h"
#include "Adaptionssteuerung.h"
#include "Adaptivumgebung.h"
#include "Berechnungsstart.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Lauftest.h"
#include "Testumgebung.h"
#include "Schaetzproben.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

namespace {

class AdaptiverLaufTest : public Lauftest {
protected:
    bool Starte(bool hAdaption = true)
    {
        SBerechnungsoptionen o;
        o.verzeichnis = Position();
        o.hAdaption = hAdaption;
        return StarteBerechnung(o, status, &fortschritt);
    }
    std::string Text(const std::string& name) const
    {
        const Bytes b = Datei(name);
        return {b.begin(), b.end()};
    }
    // The report lines of the table of levels.
    std::vector<std::string> Tabellenzeilen(const std::string& name) const
    {
        std::vector<std::string> zeilen;
        const std::string t = Text(name);
        std::size_t p = t.find(std::string(150, '-'));
        if (p == std::string::npos)
            return zeilen;
        p = t.find('\n', p) + 1;
        while (p < t.size() && t[p] != '\n') {
            const std::size_t e = t.find('\n', p);
            zeilen.push_back(t.substr(p, e - p));
            p = e + 1;
        }
        return zeilen;
    }
    int AnzahlAusgaben() const
    {
        int n = 0;
        while (Groesse("Ausgabe" + std::to_string(n) + ".txt") > 0)
            ++n;
        return n;
    }

    CStatusMitHaken status;
    CAufzeichnenderFortschritt fortschritt;
};

TEST_F(AdaptiverLaufTest, FlickenprobeIstExaktUndEndetNachStufe0)
{
    Schaetzproben::Flickenprobe().Schreibe(Position());
    ASSERT_TRUE(Starte());
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    EXPECT_EQ(status.status.back(), k_TextErfolgreich);
    EXPECT_EQ(status.Loesungen(), 1);
    EXPECT_EQ(AktuelleStufe, 0);

    EXPECT_EQ(AnzahlAusgaben(), 1);
    const auto zeilen = Tabellenzeilen("Ausgabe0.txt");
    ASSERT_EQ(zeilen.size(), 1u);
    // ||u||E² = t A sigma² / E; 15 nodes, 8 elements, 30 - 4 held degrees of freedom
    EXPECT_EQ(zeilen[0].substr(0, 24), "   0 |   4.0000000E-02 |");
    EXPECT_NE(zeilen[0].find("|      15   |      8      |     26 |"), std::string::npos) << zeilen[0];

    const Bytes p = Datei("ADAPTIONSPARAMETER");
    ASSERT_EQ(p.size(), 34u);
    EXPECT_EQ(Int(p, 0), 4);
    EXPECT_EQ(Int(p, 4), 1);
    const Bytes a = Datei("ASTUFEN");
    ASSERT_EQ(a.size(), 85u);
    EXPECT_NEAR(Stufenfeld(a, 0, 0), 0.04, 1e-12);
    EXPECT_LE(Stufenfeld(a, 0, 1), 1e-12 * 0.04);
    EXPECT_EQ(Stufenfeld(a, 0, 3), 15.0);
    EXPECT_EQ(Stufenfeld(a, 0, 4), 8.0);
    EXPECT_EQ(Stufenfeld(a, 0, 5), 26.0);
    for (int f = 7; f < 10; ++f)
        EXPECT_EQ(Stufenfeld(a, 0, f), 0.0) << f;
    EXPECT_EQ(a[80], 0);

    // The model files of the level were written again with the reactions of
    // its solve: the edge load 2 kN/m over 1 m taken by the left nodes.
    const Bytes k = Datei("KNOTEN2LF1");
    ASSERT_EQ(k.size(), 15u * 72u);
    const double erwartet[] = {-0.5, -1.0, -0.5};
    const int links[] = {1, 6, 11};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Double(k, 72 * (links[i] - 1) + 56), erwartet[i], 1e-12) << links[i];
    EXPECT_EQ(Groesse("PARAMETER"), 8);
    EXPECT_EQ(Int(Datei("IrrKno.bin"), 0), 0);
}

TEST_F(AdaptiverLaufTest, StabUeberAlleStufen)
{
    Schaetzproben::Stab().Schreibe(Position());
    // The load sums of each level's solve, read before the next level is
    // solved and after the run.
    std::vector<Bytes> summen;
    status.beiRechtemStatus = [&](const std::string& text) {
        if (text.rfind("Adaptionsstufe: \t", 0) == 0)
            summen.push_back(Datei("SummeLF1.bin"));
    };
    ASSERT_TRUE(Starte());
    summen.push_back(Datei("SummeLF1.bin"));
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();

    const Bytes parameter = Datei("ADAPTIONSPARAMETER");
    const int n = Int(parameter, 4);
    ASSERT_GE(n, 2);
    EXPECT_LE(n, 4);
    EXPECT_EQ(status.Loesungen(), n);
    EXPECT_EQ(summen.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(AnzahlAusgaben(), n);
    for (int k = 1; k < n; ++k)
        EXPECT_EQ(status.rechterStatus[static_cast<std::size_t>(k)], "Adaptionsstufe: \t" + std::to_string(k));

    EXPECT_EQ(Tabellenzeilen("Ausgabe0.txt"),
              std::vector<std::string>{"   0 |   2.1000000E-02 |   1.9375273E-03 |  29.064 |      10   |      4 "
                                       "     |     17 |   1.270 |   4.8438182E-04 |    8.8181631E-05 |   "
                                       "0.0000000E+00"});
    EXPECT_EQ(Tabellenzeilen("Ausgabe" + std::to_string(n - 1) + ".txt").size(), static_cast<std::size_t>(n));
    // Depth of the element trees: the start mesh, then one refinement.
    EXPECT_NE(Text("Ausgabe0.txt").find("Anzahl Stufen im Elementbaum:   1\n"), std::string::npos);
    EXPECT_NE(Text("Ausgabe1.txt").find("Anzahl Stufen im Elementbaum:   2\n"), std::string::npos);

    const Bytes a = Datei("ASTUFEN");
    ASSERT_EQ(a.size(), 85u * static_cast<std::size_t>(n));
    EXPECT_EQ(Stufenfeld(a, 1, 3), 23.0);
    EXPECT_EQ(Stufenfeld(a, 1, 4), 13.0);
    EXPECT_EQ(Stufenfeld(a, 1, 5), 43.0);
    EXPECT_NEAR(Stufenfeld(a, 1, 0), 0.0211875, 1e-12);
    // Nested conforming spaces: the energy of the solution grows towards the
    // exact 64/3000 and stays below it.
    for (int q = 1; q < n; ++q) {
        EXPECT_GE(Stufenfeld(a, q, 0), Stufenfeld(a, q - 1, 0) - 1e-15) << q;
        EXPECT_LT(Stufenfeld(a, q, 0), 64.0 / 3000.0) << q;
    }
    // The last record describes the mesh in the model files.
    const Bytes par = Datei("PARAMETER");
    EXPECT_EQ(Stufenfeld(a, n - 1, 3), Int(par, 0));
    EXPECT_EQ(Stufenfeld(a, n - 1, 4), Int(par, 4));
    // Equilibrium of every level: area load 4 and its reaction.
    for (std::size_t q = 0; q < summen.size(); ++q) {
        SCOPED_TRACE(q);
        EXPECT_NEAR(Double(summen[q], 8), 4.0, 1e-12);
        EXPECT_NEAR(Double(summen[q], 16), 0.0, 1e-12);
        EXPECT_NEAR(Double(summen[q], 32), -4.0, 1e-12);
        EXPECT_NEAR(Double(summen[q], 40), 0.0, 1e-12);
    }

    // The mesh is refined now: a second adaptive start is refused, a linear
    // run computes the last level.
    plattform.meldungen.clear();
    EXPECT_FALSE(Starte());
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{
                                     "Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!"});
    EXPECT_TRUE(Starte(false));
    EXPECT_EQ(Groesse("Ausgabe" + std::to_string(n) + ".txt"), -1);
}

TEST_F(AdaptiverLaufTest, HoechstensEineStufeMehrAlsEingestellt)
{
    // A strict allowed error keeps the bar refining.
    g_ZulRelEnergiefehler = 0.01;
    g_Verfeinerungsschranke = 100.0;
    const struct {
        double einstellung;
        int maxAstufe;
    } faelle[] = {{3.0, 4}, {1.0, 2}, {0.5, 1}, {2.5, 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.einstellung);
        LoescheBaum(Position());
        Schaetzproben::Stab().Schreibe(Position());
        g_MaxAdaptionsstufen = f.einstellung;
        status = CStatusMitHaken{};
        ASSERT_TRUE(Starte());
        EXPECT_EQ(status.Loesungen(), f.maxAstufe);
        const Bytes p = Datei("ADAPTIONSPARAMETER");
        EXPECT_EQ(Int(p, 0), f.maxAstufe);
        EXPECT_EQ(Int(p, 4), f.maxAstufe);
        EXPECT_EQ(AnzahlAusgaben(), f.maxAstufe);
    }
}

TEST_F(AdaptiverLaufTest, UebergrosseStufenzahlWirdBegrenzt)
{
    EXPECT_EQ(MaxAstufeAusEinstellungen(3.0), 4);
    EXPECT_EQ(MaxAstufeAusEinstellungen(0.5), 1);
    EXPECT_EQ(MaxAstufeAusEinstellungen(-7.0), 1);
    EXPECT_EQ(MaxAstufeAusEinstellungen(std::numeric_limits<double>::quiet_NaN()), 1);
    EXPECT_EQ(MaxAstufeAusEinstellungen(1e300), MaxAnzStufen);
    EXPECT_EQ(MaxAstufeAusEinstellungen(std::numeric_limits<double>::infinity()), MaxAnzStufen);

    Schaetzproben::Flickenprobe().Schreibe(Position());
    g_MaxAdaptionsstufen = std::numeric_limits<double>::infinity();
    ASSERT_TRUE(Starte());
    const Bytes p = Datei("ADAPTIONSPARAMETER");
    EXPECT_EQ(Int(p, 0), MaxAnzStufen);
    EXPECT_EQ(Int(p, 4), 1);
}

TEST_F(AdaptiverLaufTest, KriteriumAusserhalbEndetNachStufe0)
{
    Schaetzproben::Stab().Schreibe(Position());
    Adaptionssteuerung steuerung(Position(), 1, 1, 4, 0.3, 3.0, 2);
    ASSERT_TRUE(steuerung.LeseStartnetz());
    steuerung.InitialisiereStartstufe();
    SBerechnungsoptionen o;
    o.verzeichnis = Position();
    ASSERT_TRUE(RechneLinear(o, status, nullptr));
    EXPECT_FALSE(steuerung.FuehreAdaptionsschrittAus(0));
    EXPECT_FALSE(steuerung.Abgebrochen());
    EXPECT_EQ(steuerung.GibAnzStufen(), 1u);
    EXPECT_GT(steuerung.GibStufe(0).GibEeENorm(), 0.0);  // estimated all the same
    EXPECT_EQ(AnzahlAusgaben(), 1);
    EXPECT_EQ(Int(Datei("PARAMETER"), 0), 10);
}

TEST_F(AdaptiverLaufTest, StartnetzAusEinemElement)
{
    // One square under an area load, held at its left side.
    CPositionsbau p;
    p.NeuerKnoten(0, 0);
    p.NeuerKnoten(1, 0);
    p.NeuerKnoten(1, 1);
    p.NeuerKnoten(0, 1);
    p.NeuesElement(1, 2, 3, 4, 1000.0, 0.0, 1.0);
    p.Lager(1, true, true);
    p.Lager(4, true, false);
    p.elemente[1].bcond[4] = LagerRolle;
    for (int s : {1, 2, 3})
        p.elemente[1].bcond[s] = LagerFrei;
    p.Flaechenlast(1, 1, 1.0, 0.0);
    p.Schreibe(Position());
    ASSERT_TRUE(Starte());
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    const Bytes a = Datei("ASTUFEN");
    ASSERT_GE(a.size(), 2u * 85u);
    EXPECT_EQ(Stufenfeld(a, 0, 4), 1.0);
    EXPECT_EQ(Stufenfeld(a, 1, 4), 4.0);
}

TEST_F(AdaptiverLaufTest, KnotengrenzeBeendetNachStufe0)
{
    // 60 x 50 nodes on a 0.1 m grid: the start mesh fills the 3000 node
    // objects, so no element can be refined.
    CPositionsbau p = CPositionsbau::Rechtecknetz(59, 49, 5.9, 4.9, 3.0e7, 0.2, 0.2);
    for (int i = 1; i <= 60; ++i)
        p.Lager(i, true, true);
    for (int e = 1; e <= 59; ++e) {
        p.elemente[e].bcond[1] = LagerStarr;
        p.Kantenlast(1, 48 * 59 + e, 3, 0.0, -50.0);
    }
    p.Schreibe(Position());
    ASSERT_TRUE(Starte());
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Es können nicht mehr als 3000 Knoten angelegt werden!"});
    EXPECT_EQ(status.Loesungen(), 1);
    EXPECT_EQ(status.status.back(), k_TextErfolgreich);
    const Bytes par = Datei("PARAMETER");
    EXPECT_EQ(Int(par, 0), 3000);
    EXPECT_EQ(Int(par, 4), 2891);
    EXPECT_EQ(Groesse("ASTUFEN"), 85);
    EXPECT_EQ(AnzahlAusgaben(), 1);
}

TEST_F(AdaptiverLaufTest, FehlerhafteLoesungBrichtOhneSchaetzungAb)
{
    // Results of an earlier run lie in the directory; the adaptive run must
    // not estimate them after its own solve failed.
    CPositionsbau p = Schaetzproben::Stab();
    p.Schreibe(Position());
    ASSERT_TRUE(Starte(false));
    p.Feder(1, 100.0f, 0.0f);  // a spring on a held node
    p.Schreibe(Position());
    plattform.meldungen.clear();
    status = CStatusMitHaken{};
    EXPECT_FALSE(Starte());
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Federauflager dürfen nicht gelagert werden!"});
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
    EXPECT_EQ(Groesse("Ausgabe0.txt"), -1);
    EXPECT_EQ(Groesse("ASTUFEN"), -1);
    EXPECT_EQ(Groesse("ADAPTIONSPARAMETER"), -1);
    EXPECT_EQ(AktuelleStufe, 0);
}

TEST_F(AdaptiverLaufTest, UnvollstaendigesStartnetzBrichtAb)
{
    // The linear run would take a missing KNOTEN2LF1 as a load case without
    // node loads; the start mesh of a refinement needs it.
    CPositionsbau p = Schaetzproben::Stab();
    p.Lastfall(1).schreibeKnotenlast = false;
    p.Schreibe(Position());
    EXPECT_FALSE(Starte());
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Fehler: Fehlende Eingabedatei: \"KNOTEN2LF1\"!\nEs "
                                                          "sind keine Eingabedaten vorhanden!"});
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
    EXPECT_EQ(status.Loesungen(), 0);
    EXPECT_EQ(Groesse("ASTUFEN"), -1);
    EXPECT_EQ(Groesse("Ausgabe0.txt"), -1);
}

TEST_F(AdaptiverLaufTest, AbbruchAufStufe1BehaeltBerichtUndMarkiertDasNetz)
{
    // Each case damages the position at level 1; the run stops there.
    const struct {
        const char* fall;
        bool nachLoesung;  // after the level's solve, else before it
        const char* datei;
        std::string meldung;
    } faelle[] = {
        {"Modell", false, "KNOTEN1", "Die Datei KNOTEN1 ist beschädigt: Satz 1 enthält im Feld \"x\" keine gültige Zahl."},
        {"Ergebnisse", true, "Elemente4LF1",
         "Fehler: Die Rechenergebnisse der Adaptionsstufe können nicht verwendet werden!\nDatei: \"Elemente4LF1\" "
         "kann nicht geöffnet werden!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        LoescheBaum(Position());
        Schaetzproben::Stab().Schreibe(Position());
        plattform.meldungen.clear();
        status = CStatusMitHaken{};
        bool stufe1 = false;
        status.beiRechtemStatus = [&](const std::string& text) {
            if (text == "Adaptionsstufe: \t1")
                stufe1 = true;
            if (stufe1 && !f.nachLoesung) {
                Bytes b = Datei(f.datei);
                const double nan = std::numeric_limits<double>::quiet_NaN();
                std::memcpy(b.data() + 4, &nan, sizeof nan);
                ASSERT_TRUE(SchreibeDateiAtomar(Position() + f.datei, b));
                stufe1 = false;
            }
        };
        status.beiStatus = [&](const std::string& text) {
            if (stufe1 && f.nachLoesung && text == k_TextErfolgreich) {
                std::filesystem::remove(Position() + f.datei);
                stufe1 = false;
            }
        };
        EXPECT_FALSE(Starte());
        EXPECT_EQ(plattform.Texte(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
        EXPECT_EQ(AktuelleStufe, 0);
        // The report of level 0 stays; the model files hold level 1, a
        // refined mesh, so the marker files are written.
        EXPECT_EQ(AnzahlAusgaben(), 1);
        EXPECT_EQ(Int(Datei("PARAMETER"), 0), 23);
        EXPECT_EQ(Groesse("ASTUFEN"), 2 * 85);
        EXPECT_EQ(Int(Datei("ADAPTIONSPARAMETER"), 4), 2);
    }
}

TEST_F(AdaptiverLaufTest, NichtSchreibbareStufeBehaeltDasStartnetz)
{
    CPositionsbau p = Schaetzproben::Stab();
    p.schreibeFedern = false;
    p.Schreibe(Position());
    // A folder in the way of the next level's FEDER1.
    ErzeugeVerzeichnis(Position() + "FEDER1/");
    const Bytes knoten = Datei("KNOTEN1");
    EXPECT_FALSE(Starte());
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Fehler: Datei: \"FEDER1\" kann nicht gespeichert werden!"});
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
    EXPECT_EQ(Int(Datei("PARAMETER"), 0), 10);
    EXPECT_TRUE(Datei("KNOTEN1") == knoten);
    EXPECT_EQ(Int(Datei("IrrKno.bin"), 0), 0);
    EXPECT_EQ(AnzahlAusgaben(), 1);
    EXPECT_EQ(Groesse("ASTUFEN"), -1);
    EXPECT_EQ(Groesse("ADAPTIONSPARAMETER"), -1);
    // The start mesh computes as it was.
    plattform.meldungen.clear();
    std::filesystem::remove(Position() + "FEDER1");
    EXPECT_TRUE(Starte(false));
    EXPECT_TRUE(plattform.meldungen.empty());
}

} // namespace
