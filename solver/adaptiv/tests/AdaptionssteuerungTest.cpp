// The controller of an adaptive run on its own: the start mesh it accepts,
// the run report and the marker files byte for byte, and the removal of the
// reports of an earlier run. Whole runs are tested with the run driver.
#include "Adaptionssaetze.h"
#include "Adaptionssteuerung.h"
#include "Zielgroesse.h"
#include "Adaptivumgebung.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Kodierung.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

namespace {

// Runs the controller on a position folder into which each test first writes a small bar model,
// and compares what it returns, reports and writes. The usual chain is to write the model, build a
// controller, call LeseStartnetz and then InitialisiereStartstufe, and enter figures on level 0 by
// hand, so no solver run is needed. Reports and marker files are read back as raw bytes through
// the helpers. The messages recorded in plattform, the goal settings and the permissible error are
// shared state, so the order of setting and writing matters.
class AdaptionssteuerungTest : public AdaptivTest {
protected:
    // 4 unit squares in a row, E 1000, nu 0, t 1, px 1.
    static CPositionsbau Stab()
    {
        // Nodes are numbered row by row from the bottom: 1 to 5 at y = 0 and 6 to 10 at y = 1, so
        // 1 and 6 are the left end.
        CPositionsbau p = CPositionsbau::Rechtecknetz(4, 1, 4.0, 1.0, 1000.0, 0.0, 1.0);
        for (int e = 1; e <= 4; ++e)
            p.Flaechenlast(1, e, 1.0, 0.0);
        // Three held components out of 2 x 10 leave 17 free ones, the figure the tests enter as
        // AnzFHG.
        p.Lager(1, true, true);
        p.Lager(6, true, false);
        return p;
    }
    std::unique_ptr<Adaptionssteuerung> Steuerung(std::int32_t art = 1, std::int32_t maxAstufe = 4,
                                                  std::int32_t kriterium = 0)
    {
        // The permissible error goes in as percent: 3.0 comes back as 0.03 from GibZulRelFehler
        // and in the report, whereas 0.3 is reported unchanged.
        return std::make_unique<Adaptionssteuerung>(Position(), 1, art, maxAstufe, 0.3, 3.0, kriterium);
    }
    std::string Text(const std::string& name) const
    {
        Bytes b;
        LeseDatei(Position() + name, b);
        return {b.begin(), b.end()};
    }
    // Two upper-case digits per byte. The range is cut at the end of b, so a file that is too
    // short gives a shorter string and a failed comparison, not a read past the data.
    static std::string Hex(const Bytes& b, std::size_t von, std::size_t anzahl)
    {
        std::string h;
        for (std::size_t i = von; i < von + anzahl && i < b.size(); ++i)
            h += FormatiereC("%02X", b[i]);
        return h;
    }
    static double Double(const Bytes& b, std::size_t stelle)
    {
        double w = 0.0;
        // Copied rather than cast, since the bytes carry no alignment guarantee for a double.
        // Nothing checks that stelle + 8 lies within b; the tests assert the size of 85 before
        // their first call.
        std::memcpy(&w, b.data() + stelle, sizeof w);
        return w;
    }
    // The figures of level 0 of the bar under the Johnson-Hansbo estimate.
    static void StabfigurenStufe0(Adaptionsstufe& s)
    {
        s.u_ENorm = 0.021;
        s.ee_ENorm = 0.0019375273;
        // 0.0019375273 / 0.0229375273 is about 0.08447; its root, 0.29064, is the 29.064 %
        // expected in the report and in ASTUFEN.
        s.rel_EFehler = s.ee_ENorm / (s.ee_ENorm + s.u_ENorm);
        s.AnzFHG = 17;
        s.omega = 1.27045156486;
        s.Mittelwert = 4.8438182e-4;
        s.Standardabweichung = 8.8181631e-5;
    }
};

TEST_F(AdaptionssteuerungTest, StartnetzWirdGelesen)
{
    CPositionsbau p = Stab();
    p.Knotenlast(1, 7, 2.5, -1.0);
    p.Kantenlast(1, 4, 2, 3.0, 0.0);
    p.Schreibe(Position());
    auto st = Steuerung();
    ASSERT_TRUE(st->LeseStartnetz());
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(st->GibAnzKnoten(), 10u);
    EXPECT_EQ(st->GibAnzElemente(), 4u);
    EXPECT_EQ(st->GibAnzStufen(), 0u);
    const Knoten* kno = st->GibKnoten();
    // The node array counts from 0 while the model counts from 1: kno[9] is node 10, the upper
    // right corner, and kno[6] is node 7 with its load. Components within a node count from 1.
    EXPECT_EQ(kno[9].Geo.x, 4.0);
    EXPECT_EQ(kno[9].Geo.y, 1.0);
    EXPECT_EQ(kno[0].Geo.rb[2], 1);
    EXPECT_EQ(kno[6].lc.knotenlast[1], 2.5);
    EXPECT_EQ(kno[6].lc.knotenlast[2], -1.0);
    Element* const* start = st->GibStartelemente();
    // start[3] is element 4 with the corners 4, 5, 10, 9 running anticlockwise, so its third
    // corner is node 10 and its edge 2 is the right end of the bar.
    EXPECT_EQ(start[3]->Geo.knoten[3], 10);
    EXPECT_EQ(start[3]->Last.kantenlast[2][1], 3.0);
    EXPECT_EQ(start[0]->Last.flaechenlast[1], 1.0);

    st->InitialisiereStartstufe();
    EXPECT_EQ(st->GibAnzStufen(), 1u);
    EXPECT_EQ(st->GibStufe(0).GibAnzElemente(), 4u);
    // Compares pointers: the level refers to the very element objects read from the files, and
    // GibElement counts from 0.
    EXPECT_EQ(st->GibStufe(0).GibElement(1), start[1]);
    // Sides count from 0 in this call, unlike the edge numbers of the loads: 3 is the fourth side.
    EXPECT_EQ(start[1]->GibNElem(3, 0), start[0]);  // left neighbour of element 2
    EXPECT_EQ(Adaptionsstufe::GibZulRelFehler(), 0.03);
}

// Each case writes a sound model, damages one thing and expects one exact message and no elements
// left in the controller.
TEST_F(AdaptionssteuerungTest, StartnetzWirdAbgewiesen)
{
    const std::string fehlt = "Es sind keine Eingabedaten vorhanden!";
    const std::string bereich = "Fehler: Die Variablen in Datei \"PARAMETER\" liegen außerhalb des zul. Bereiches!";
    auto parameter = [this](std::vector<std::int32_t> werte) {
        Bytes b;
        CBinaerSchreiber s(b);
        for (std::int32_t w : werte)
            s.I32(w);
        // {10} gives four bytes; two zero bytes are added, so the second count starts but is
        // incomplete.
        if (werte.size() == 1)
            b.resize(6);  // a count and a half
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "PARAMETER", b));
    };
    auto entferne = [this](const char* name) { std::filesystem::remove(Position() + name); };
    auto kuerze = [this](const char* name) {
        Bytes b;
        ASSERT_TRUE(LeseDatei(Position() + name, b));
        b.pop_back();
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + name, b));
    };
    const struct {
        const char* fall;
        std::function<void()> beschaedige;
        std::string meldung;
    } faelle[] = {
        {"ohne PARAMETER", [&] { entferne("PARAMETER"); },
         "Fehler: Fehlende Eingabedatei: \"PARAMETER\"!\n" + fehlt},
        {"0 Knoten", [&] { parameter({0, 4}); }, bereich},
        {"3001 Knoten", [&] { parameter({3001, 4}); }, bereich},
        {"-1 Knoten", [&] { parameter({-1, 4}); }, bereich},
        {"0 Elemente", [&] { parameter({10, 0}); }, bereich},
        {"so viele Elemente wie Knoten", [&] { parameter({10, 10}); }, bereich},
        {"PARAMETER zu kurz", [&] { parameter({10}); }, bereich},
        {"ohne KNOTEN1", [&] { entferne("KNOTEN1"); },
         "Fehler: Fehlende Eingabedatei: \"KNOTEN1\"!\n" + fehlt},
        {"ohne KNOTEN2LF1", [&] { entferne("KNOTEN2LF1"); },
         "Fehler: Fehlende Eingabedatei: \"KNOTEN2LF1\"!\n" + fehlt},
        {"ohne ELEMENTE1", [&] { entferne("ELEMENTE1"); },
         "Fehler: Fehlende Eingabedatei: \"ELEMENTE1\"!\n" + fehlt},
        {"ohne ELEMENTE2LF1", [&] { entferne("ELEMENTE2LF1"); },
         "Fehler: Fehlende Eingabedatei: \"ELEMENTE2LF1\"!\n" + fehlt},
        {"KNOTEN2LF1 zu kurz", [&] { kuerze("KNOTEN2LF1"); },
         "Fehler: Die Eingabedatei \"KNOTEN2LF1\" ist kürzer, als die Anzahl in \"PARAMETER\" verlangt!"},
        {"ELEMENTE1 zu kurz", [&] { kuerze("ELEMENTE1"); },
         "Fehler: Die Eingabedatei \"ELEMENTE1\" ist kürzer, als die Anzahl in \"PARAMETER\" verlangt!"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Puts back what the previous case removed or cut. The messages are cleared below for the
        // same reason, as plattform outlives the cases.
        Stab().Schreibe(Position());
        f.beschaedige();
        plattform.meldungen.clear();
        auto st = Steuerung();
        EXPECT_FALSE(st->LeseStartnetz());
        EXPECT_EQ(plattform.Texte(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(st->GibAnzElemente(), 0u);
    }
}

TEST_F(AdaptionssteuerungTest, BerichtUndMarkerdateienZeichengenau)
{
    Stab().Schreibe(Position());
    auto st = Steuerung();
    ASSERT_TRUE(st->LeseStartnetz());
    st->InitialisiereStartstufe();
    // The level must exist before figures can be entered, and they must be entered before the
    // report is written from them. MaxEta is left alone and comes out as 0.0000000E+00.
    StabfigurenStufe0(st->GibStufe(0));
    st->SchreibeAusgabe();

    // The report is compared in a one-byte encoding, hence the escapes for umlauts and the
    // superscript two. The literal is split after \xDC because a hex escape takes all hex digits
    // that follow, and the b of "bersicht" is one.
    const std::string erwartet =
        "MAX_ASTUFE:                     4\n"
        "AdaptionsArt:                   1\n"
        "Verfeinerungskriterium:         0\n"
        "VSchranke:                    0.300000\n"
        "zul_rel_Fehler:               0.030000\n"
        "Pfad:                         " + Position() + "\n"
        "Lastfall:                       1\n"
        "Anzahl Knoten:                 10\n"
        "Anzahl Elemente (Startnetz):    4\n"
        "Anzahl Adaptionsstufen:         1\n"
        "Anzahl Stufen im Elementbaum:   1\n"
        "\n"
        "Adapionsstufen - \xDC" "bersicht\n"
        "--------------------------\n"
        "\n"
        " Nr. |      ||u||E\xB2    |      ||e||E\xB2    |  e % E  | AnzKnoten | AnzElemente | AnzFHG |  omega  "
        "|  mittl. ||e||E\xB2 | Std-Abw. ||e||E\xB2 |      MaxEta\xB2  \n" +
        std::string(150, '-') + "\n"
        "   0 |   2.1000000E-02 |   1.9375273E-03 |  29.064 |      10   |      4      |     17 |   1.270 "
        "|   4.8438182E-04 |    8.8181631E-05 |   0.0000000E+00\n"
        "\n\n"
        "Adaptionsstufe:    0\n"
        "--------------------\n"
        "\n"
        "Anzahl Knoten:                10\n"
        "Anzahl Elemente:               4\n"
        "Anzahl irregul\xE4rer Knoten:     0\n"
        "\n";
    EXPECT_EQ(Text("Ausgabe0.txt"), erwartet);

    st->SchreibeAdaptionsergebnisse(Position());
    EXPECT_TRUE(plattform.meldungen.empty());
    Bytes p;
    ASSERT_TRUE(LeseDatei(Position() + "ADAPTIONSPARAMETER", p));
    ASSERT_EQ(p.size(), 34u);
    EXPECT_EQ(Hex(p, 0, 34), "04000000" "01000000" "01000000" "00000000" "333333333333D33F"
                             "B81E85EB51B89E3F" "0100");
    Bytes a;
    ASSERT_TRUE(LeseDatei(Position() + "ASTUFEN", a));
    // One level makes one record of ten doubles and five single bytes: 10 x 8 + 5 = 85. The size
    // must be checked before Double reads at fixed offsets.
    ASSERT_EQ(a.size(), 85u);
    const Adaptionsstufe& s = st->GibStufe(0);
    // The counts of nodes, elements and unknowns are stored as doubles as well. The last three
    // places belong to the goal quantity and stay 0 here.
    const double felder[] = {0.021, 0.0019375273, 100.0 * std::sqrt(s.GibRelEFehler()), 10, 4, 17,
                             1.27045156486, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Double(a, 8 * i), felder[i]) << i;
    EXPECT_NEAR(Double(a, 16), 29.064, 5e-4);
    EXPECT_EQ(Hex(a, 80, 5), "0000000000");
}

TEST_F(AdaptionssteuerungTest, BerichtDerTabellenNachSchaetzerart)
{
    Stab().Schreibe(Position());
    // The recovery estimator has the table with the L2 columns; an unknown
    // type none.
    auto st = Steuerung(3);
    ASSERT_TRUE(st->LeseStartnetz());
    st->InitialisiereStartstufe();
    Adaptionsstufe& s = st->GibStufe(0);
    // Figures that are easy to follow: the roots of 0.25 and 0.01 give 50.000 and 10.000 %, while
    // 1/3500 and 2/7 exercise the rounding to eight digits.
    s.u_ENorm = 0.021;
    s.u_L2Norm = 21.0;
    s.ee_ENorm = 1.0 / 3500.0;
    s.ee_L2Norm = 2.0 / 7.0;
    s.rel_EFehler = 0.25;
    s.rel_L2Fehler = 0.01;
    s.AnzFHG = 17;
    s.omega = 2.0;
    s.MaxEta = 0.5;
    st->SchreibeAusgabe();
    const std::string text = Text("Ausgabe0.txt");
    // The leading line break pins the header to the start of a line; the rule below it is 160
    // dashes wide instead of 150.
    EXPECT_NE(text.find("\n Nr. |      ||u||E\xB2    |      ||u||L2\xB2   |      ||e||E\xB2    |      "
                        "||e||L2\xB2   |  e % E  |  e % L2 | AnzKnoten | AnzElemente | AnzFHG | omega  |"
                        "      MaxEta\xB2  \n" +
                        std::string(160, '-') + "\n"
                        "   0 |   2.1000000E-02 |   2.1000000E+01 |   2.8571429E-04 |   2.8571429E-01 |  "
                        "50.000 |  10.000 |      10   |      4  |    17  |   2.000 |   5.0000000E-01\n\n\n"),
              std::string::npos)
        << text;

    auto unbekannt = Steuerung(7);
    ASSERT_TRUE(unbekannt->LeseStartnetz());
    unbekannt->InitialisiereStartstufe();
    unbekannt->SchreibeAusgabe();
    const std::string ohne = Text("Ausgabe0.txt");
    EXPECT_NE(ohne.find("--------------------------\n\n\n\nAdaptionsstufe:    0\n"), std::string::npos) << ohne;
    EXPECT_EQ(ohne.find("Nr."), std::string::npos);
}

TEST_F(AdaptionssteuerungTest, StufensaetzeZielorientiertUndMitDualerLoesung)
{
    Stab().Schreibe(Position());
    auto st = Steuerung();
    ASSERT_TRUE(st->LeseStartnetz());
    st->InitialisiereStartstufe();
    StabfigurenStufe0(st->GibStufe(0));
    const double rel = st->GibStufe(0).GibRelEFehler();

    // Outside a goal-oriented run the goal fields stay 0, even with a goal
    // defined and "Zeige Lösung" on; "mit Grundlösungen" is written as set.
    g_Groesse = 3;
    g_Zielx = 1.5;
    g_Ziely = 0.25;
    MitGrundloesungen = 1;
    g_ZeigeLoesung = 1;
    st->SchreibeAdaptionsergebnisse(Position());
    Bytes a;
    ASSERT_TRUE(LeseDatei(Position() + "ASTUFEN", a));
    ASSERT_EQ(a.size(), 85u);
    EXPECT_EQ(Double(a, 0), 0.021);
    EXPECT_EQ(Double(a, 16), 100.0 * std::sqrt(rel));
    EXPECT_EQ(Hex(a, 56, 24), std::string(48, '0'));
    // Of the five closing bytes, the first follows Zielorientiert and the second
    // MitGrundloesungen.
    EXPECT_EQ(Hex(a, 80, 5), "0001000000");

    // A goal-oriented run: e % without the root, the goal point and
    // component of the definition the run read (not the dialog's globals).
    Zielorientiert = 1;
    // The values differ from the globals set above, so a mix-up of the two sources would be seen.
    g_Zielgroesse.Art = 0;
    g_Zielgroesse.Groesse = 4;
    g_Zielgroesse.x = 1.25;
    g_Zielgroesse.y = 0.5;
    st->SchreibeAdaptionsergebnisse(Position());
    ASSERT_TRUE(LeseDatei(Position() + "ASTUFEN", a));
    EXPECT_EQ(Double(a, 16), 100.0 * rel);
    EXPECT_EQ(Double(a, 56), 4.0);
    EXPECT_EQ(Double(a, 64), 1.25);
    EXPECT_EQ(Double(a, 72), 0.5);
    EXPECT_EQ(Hex(a, 80, 5), "0101000000");
    // "mit Grundlösungen" holds for a point value only
    g_Zielgroesse.Art = 1;
    st->SchreibeAdaptionsergebnisse(Position());
    ASSERT_TRUE(LeseDatei(Position() + "ASTUFEN", a));
    EXPECT_EQ(Hex(a, 80, 5), "0100000000");
    g_Zielgroesse.Art = 0;

    // The last level holds the dual solution: its first seven figures are 0.
    st->SetzeLetzteStufeDual(true);
    st->SchreibeAdaptionsergebnisse(Position());
    ASSERT_TRUE(LeseDatei(Position() + "ASTUFEN", a));
    // 7 x 8 = 56 bytes, or 112 hex digits; the goal point behind them is still written.
    EXPECT_EQ(Hex(a, 0, 56), std::string(112, '0'));
    EXPECT_EQ(Double(a, 64), 1.25);
}

TEST_F(AdaptionssteuerungTest, NichtSchreibbareDateienWerdenGemeldet)
{
    Stab().Schreibe(Position());
    auto st = Steuerung();
    ASSERT_TRUE(st->LeseStartnetz());
    st->InitialisiereStartstufe();
    // Folders in the way of the files.
    for (const char* name : {"Ausgabe0.txt", "ADAPTIONSPARAMETER", "ASTUFEN"})
        ErzeugeVerzeichnis(Position() + name + "/");
    st->SchreibeAusgabe();
    st->SchreibeAdaptionsergebnisse(Position());
    EXPECT_EQ(plattform.Texte(),
              (std::vector<std::string>{"Fehler: Datei \"Ausgabe.txt\" kann nicht erstellt werden!",
                                        "Fehler: Datei: \"ADAPTIONSPARAMETER\" kann nicht gespeichert werden!",
                                        "Fehler: Datei: \"ASTUFEN\" kann nicht gespeichert werden!"}));
}

TEST_F(AdaptionssteuerungTest, BerichteEinesFrueherenLaufsWerdenEntfernt)
{
    Stab().Schreibe(Position());
    const char* entfernt[] = {"Ausgabe0.txt", "Ausgabe7.txt", "Ausgabe12.txt"};
    // Each name breaks the pattern of Ausgabe, digits and .txt in one way: no number, a letter, a
    // further ending, a lower-case first letter, a minus sign.
    const char* bleibt[] = {"Ausgabe.txt", "AusgabeX.txt", "Ausgabe1.txt.bak", "ausgabe2.txt", "Ausgabe-1.txt"};
    for (const char* name : entfernt)
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + name, std::string("alt")));
    for (const char* name : bleibt)
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + name, std::string("fremd")));
    // Fits the pattern but is a directory, so it must stay.
    ErzeugeVerzeichnis(Position() + "Ausgabe3.txt/");
    auto st = Steuerung();
    ASSERT_TRUE(st->LeseStartnetz());
    st->InitialisiereStartstufe();
    for (const char* name : entfernt)
        EXPECT_EQ(Groesse(name), -1) << name;
    for (const char* name : bleibt)
        EXPECT_EQ(Groesse(name), 5) << name;
    EXPECT_TRUE(std::filesystem::is_directory(Position() + "Ausgabe3.txt"));
}

// After a refinement the nonlinear run reads the newest level's model and
// starts from the node objects' displacements; a model of another mesh is
// refused, since its nodes are not the node objects'.
TEST_F(AdaptionssteuerungTest, ModellNeuNurDerNeuestenStufe)
{
    Stab().Schreibe(Position());
    auto st = Steuerung();
    ASSERT_TRUE(st->LeseStartnetz());
    st->InitialisiereStartstufe();
    Knoten* kno = st->GibKnoten();
    for (int j = 0; j < 10; ++j) {
        kno[j].pp.verformung[1] = 0.001 * (j + 1);
        kno[j].pp.verformung[2] = -0.002 * (j + 1);
    }
    ASSERT_TRUE(st->LeseModellNeu());
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(g_Info.AnzKnoten, 10);
    // The result table counts from 1 and the node objects from 0: entry 4 comes from j = 3, 0.001
    // x 4.
    EXPECT_EQ(g_Knotenergebnis[4].verformung[1], 0.004);
    EXPECT_EQ(g_Knotenergebnis[10].verformung[2], -0.02);
    // the files of a mesh of 15 nodes
    CPositionsbau::Rechtecknetz(4, 2, 4.0, 2.0, 1000.0, 0.0, 1.0).Schreibe(Position());
    // 5 x 3 nodes in the files against the 10 node objects held by the controller.
    EXPECT_FALSE(st->LeseModellNeu());
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{"Fehler: Die Modelldateien der Position gehören nicht zur neuen Adaptionsstufe!"});
}

} // namespace
