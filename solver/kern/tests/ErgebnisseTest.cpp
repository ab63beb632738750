// Result files, the text report and whole runs through the run driver.
#include "Auswertung.h"
#include "Berechnungsstart.h"
#include "Dateinamen.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Netze.h"
#include "Rechenlauf.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"
#include "Zerlegungsmeldung.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Runs whole linear analyses on small meshes and checks what they leave behind: binary result
// files, the text report, status texts, messages and the global run state. A typical test builds a
// position with CPositionsbau, writes it to the test folder, starts RechneLinear or
// StarteBerechnung and reads the files back by size or by byte offset. The report tests call
// SchreibeOutputFem directly instead, one of them on globals filled by hand. Input, results and
// flags live in globals and in one folder, so a position must be written before the run, and a
// result read after it.
class ErgebnisseTest : public SolverTest {
protected:
    // The run flags and vectors are globals and outlive the fixture object. Resetting them here
    // keeps values set by a test, such as Zielorientiert = 1 or Lastfaktor = 0.25, from reaching
    // the next one.
    ~ErgebnisseTest() override { LaufzustandZuruecksetzen(); }

    // Roller-tension fixture: one element 2 m x 1 m, node 1 held, node 4 held
    // in x, tx = 5 kN/m on side 2.
    CPositionsbau Zugprobe()
    {
        // Holding y at node 1 alone leaves the element free to contract, so the stress state stays
        // uniaxial. The expected results fit together by hand: thickness 0.1 gives Sxx = 5 / 0.1 =
        // 50, u = 0.1 over 2 m is a strain of 0.05 and so E = 1000, and v = -0.0125 over 1 m gives
        // nu = 0.0125 / 0.05 = 0.25.
        CPositionsbau p = EinzelelementF1();
        p.Lager(1, true, true);
        p.Lager(4, true, false);
        p.Kantenlast(1, 1, 2, 5.0, 0.0);
        return p;
    }

    // Returns the largest std::size_t when stat fails, so that a missing file differs from an
    // empty one with size 0. The tests rely on this: some edge files must exist with no content,
    // others must not exist.
    std::size_t Groesse(const std::string& name) const
    {
        struct stat st {};
        if (stat((Position() + name).c_str(), &st) != 0)
            return static_cast<std::size_t>(-1);
        return static_cast<std::size_t>(st.st_size);
    }

    // Loads the whole file and decodes the 8 bytes at the byte offset versatz. An unreadable file
    // is recorded as a failure, but the test goes on.
    double DoubleBei(const std::string& name, std::size_t versatz) const
    {
        Bytes b;
        EXPECT_TRUE(LeseDatei(Position() + name, b)) << name;
        // At offset 80 the file must hold at least 88 bytes. A shorter file yields -12345.0, which
        // is far from the values the tests expect, so the caller's check fails and nothing is read
        // past the end of the buffer.
        if (b.size() < versatz + 8)
            return -12345.0;
        CBinaerLeser l(b.data() + versatz, 8);
        return l.F64();
    }

    // Sets the folder and leaves the other options at their defaults; a test that needs another
    // load case or adaptive refinement changes the returned object. A name under which nothing was
    // written, such as "FEHLT", gives a path to a folder that does not exist.
    SBerechnungsoptionen Optionen(const std::string& name = "POS") const
    {
        SBerechnungsoptionen o;
        o.verzeichnis = Position(name);
        return o;
    }

    // Keeps the status texts in the order they arrive, so front() is the first one recorded and
    // back() the outcome of the latest run.
    CAufzeichnendeStatusanzeige status;
    CAufzeichnenderFortschritt fortschritt;
};

// Checks one run on three levels: the size of each file, single doubles at known offsets, and the
// report as a whole. A wrong record layout shows up in the first two, a wrong format in the last.
TEST_F(ErgebnisseTest, DateienDerZugprobe)
{
    Zugprobe().Schreibe(Position());
    RechneLinear(Optionen(), status, &fortschritt);
    ASSERT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");
    EXPECT_TRUE(plattform.meldungen.empty());

    // The sizes follow from the records: four nodes of 72 bytes give 288 for KNOTEN2LF1 and
    // Knoten3LF1, ten load vectors of 24 bytes give 240, and four outer edges of 48 bytes give
    // 192. A single element has no inner edges, yet those files must still be created, with 0
    // bytes.
    struct Datei {
        const char* name;
        std::size_t groesse;
    } dateien[] = {
        {"ELEMENTE1", 704},      {"SummeLF1.bin", 240},   {"Federn.bin", 96},
        {"KNOTEN2LF1", 288},     {"Knoten3LF1", 288},     {"Elemente3LF1", 528},
        {"INFO", 120056},        {"Innenkanten1", 0},     {"Innenkanten2LF1", 0},
        {"Innenkanten4LF1", 0},  {"IrrKanten", 0},        {"IrrKanten2", 0},
        {"Aussenkanten1", 272},  {"Aussenkanten2LF1", 192}, {"Aussenkanten4LF1", 288},
        {"Knoten4LF1", 32},      {"Elemente4LF1", 472},
    };
    for (const auto& d : dateien)
        EXPECT_EQ(Groesse(d.name), d.groesse) << d.name;
    // Unlike IrrKanten and IrrKanten2, which exist empty, this file must be absent when the mesh
    // has no hanging nodes.
    EXPECT_EQ(Groesse("IrrKanten.bin"), static_cast<std::size_t>(-1));

    // values at chosen offsets
    EXPECT_NEAR(DoubleBei("Knoten3LF1", 72 + 8), 0.1, 1e-12);        // u of node 2
    // The record of node n starts at (n - 1) * 72, with u at +8, v at +16 and Sxx at +24. For v of
    // node 3 that is 144 + 16 = 160.
    EXPECT_NEAR(DoubleBei("Knoten3LF1", 2 * 72 + 16), -0.0125, 1e-12);  // v of node 3
    EXPECT_NEAR(DoubleBei("Knoten3LF1", 24), 50.0, 1e-9);             // averaged Sxx at node 1
    EXPECT_NEAR(DoubleBei("Elemente3LF1", 0), 50.0, 1e-9);            // Sxx at the centre
    EXPECT_NEAR(DoubleBei("Elemente3LF1", 24), 50.0, 1e-9);           // S1 at the centre
    // The six centre values take 6 * 8 = 48 bytes. The corner values follow with the corner number
    // itself as index, so slot 0 is stepped over and corner 3 lies at 48 + 24 = 72.
    EXPECT_NEAR(DoubleBei("Elemente3LF1", 48 + 8 * 3), 50.0, 1e-9);   // Sxx at corner 3
    // The matrix begins 44 bytes into the record and is stored nine wide, with row and column 0
    // included, so [1][1] has index 1 * 9 + 1 = 10. By hand: E t / (1 - nu^2) = 100 / 0.9375 =
    // 106.67, times (1/6 + 0.375 * 2/3) = 0.41667, gives 44.44 = 400/9.
    EXPECT_NEAR(DoubleBei("ELEMENTE1", 44 + 8 * 10), 400.0 / 9.0, 1e-12);  // esm[1][1]
    // The load of 5 kN/m on the 1 m high side is 5 kN, shared equally by the two nodes held in x.
    EXPECT_NEAR(DoubleBei("KNOTEN2LF1", 56), -2.5, 1e-10);            // reaction Fx at node 1
    // Each load vector is three doubles with slot 0 unused, so x of vector v lies at v * 24 + 8.
    // Vector 0 holds the applied loads and vector 1 the reactions; the two must cancel.
    EXPECT_NEAR(DoubleBei("SummeLF1.bin", 8), 5.0, 1e-12);            // applied loads x
    EXPECT_NEAR(DoubleBei("SummeLF1.bin", 24 + 8), -5.0, 1e-10);      // reactions x
    EXPECT_NEAR(DoubleBei("SummeLF1.bin", 9 * 24 + 8), 0.0, 1e-10);   // vector 9
    // outer edge 2 (right side): line force x = 50 * 0.1 = 5 at both ends
    EXPECT_NEAR(DoubleBei("Aussenkanten4LF1", 72 + 8), 5.0, 1e-10);
    EXPECT_NEAR(DoubleBei("Aussenkanten4LF1", 72 + 16), 5.0, 1e-10);
    // Compared exactly, unlike the computed line forces above: 5.0 is an input value and has an
    // exact binary form.
    EXPECT_EQ(DoubleBei("Aussenkanten2LF1", 48 + 8), 5.0);            // applied load on that edge
    Bytes info;
    ASSERT_TRUE(LeseDatei(Position() + "INFO", info));
    CBinaerLeser l(info);
    EXPECT_EQ(l.I32(), 4);
    EXPECT_EQ(l.I32(), 1);
    EXPECT_EQ(l.I32(), 0);
    EXPECT_EQ(l.I32(), 4);
    Bytes k4;
    ASSERT_TRUE(LeseDatei(Position() + "Knoten4LF1", k4));
    // Testing bytes is stricter than testing for 0.0, because a -0.0 would have its sign bit set
    // and fail.
    for (auto b : k4)
        EXPECT_EQ(b, 0);

    // The report holds what theory gives: u = 0.1 at the loaded side,
    // v = -0.0125 at the top, Sxx = 50 everywhere and nothing else, the
    // reactions -2.5 at nodes 1 and 4. Values that are zero in theory may
    // come out as tiny negative numbers, printed "-0.00"; they count as zero,
    // and each adds one byte to the known size.
    const auto zeile = [](int nr, const std::string& rest) { return std::to_string(nr) + "\t" + rest + "\n"; };
    // The report is expected in Latin-1, hence escapes such as \xE4. The literals are split after
    // an escape wherever the next letter is a hexadecimal digit: in "\xE4" "fte" the f would
    // otherwise be read as part of the escape.
    std::string soll =
        "\n\n\n--- Grundinformation ---\n\n"
        "Anzahl der Knoten:\t\t4\nAnzahl der Elemente:\t\t1\nBerechneter Lastfall (Nr.):\t1\n"
        "\n\n\n--- Globale Lastkontrolle ---\n\n"
        "Summe der aufgebrachten Lasten (jeweils immer x- und y-Richtung):\t5.00\t0.00\n"
        "Summe der \xE4quiv. Knotenkr\xE4" "fte (FEM):\t-5.00\t0.00\n"
        "Summe der Scheibenkr\xE4" "fte (LF ph):\t0.00\t0.00\n"
        "\n\n\n--- Knotenkoordinaten und Randbedingungen ---\n\nNr.\t x\t y\t u\t v\n\n ";
    soll += zeile(1, "0.00\t0.00\t1\t1\t") + zeile(2, "2.00\t0.00\t0\t0\t") + zeile(3, "2.00\t1.00\t0\t0\t") +
            zeile(4, "0.00\t1.00\t1\t0\t");
    soll += "\n\n\n--- Elementkoinzidenzen ---\n\n" + zeile(1, "1\t2\t3\t4\t");
    soll += "\n\n\n--- Knotenverformungen ---\n\nNr.\t u\t v\n\n";
    // Displacements carry twelve decimals, forces and stresses two. Each row ends with a tab
    // before its line break, which a byte comparison notices.
    soll += zeile(1, "0.000000000000\t0.000000000000\t") + zeile(2, "0.100000000000\t0.000000000000\t") +
            zeile(3, "0.100000000000\t-0.012500000000\t") + zeile(4, "0.000000000000\t-0.012500000000\t");
    soll += "\n\n\n--- Lagerreaktionen (Kr\xE4" "fte) ---\n\nNr.\t Fx\t Fy\n\n";
    soll += zeile(1, "-2.50\t0.00\t") + zeile(2, "0.00\t0.00\t") + zeile(3, "0.00\t0.00\t") + zeile(4, "-2.50\t0.00\t");
    soll += "\n\n\n--- Federkr\xE4" "fte ---\n\nNr.\t Fx\t Fy\n\n";
    for (int i = 1; i <= 4; ++i)
        soll += zeile(i, "0.00\t0.00\t");
    const std::string kopf = "Nr.\t Sxx\t  Syy\t  Sxy\t  S1\t  S2\t phi\n\n";
    // One row serves the centre, the edge midpoints and the nodes, because the stress is the same
    // everywhere. In uniaxial tension along x, S1 equals Sxx, S2 is zero and the principal
    // direction has the angle 0.
    const std::string zug = "50.00\t0.00\t0.00\t50.00\t0.00\t0.00\t\n";
    soll += "\n\n\n--- Schnittgr\xF6\xDF" "en in den Elementmittelpunkten ---\n\n" + kopf + "1\t" + zug;
    // An element fills four rows here, one for each edge. The first starts with the element
    // number, the others with a tab and a blank, and an empty line closes the block.
    soll += "\n\n\n--- Schnittgr\xF6\xDF" "en in den Mittelpunkten der lokalen Elementkanten  ---\n\n" + kopf +
            "1\t" + zug + "\t " + zug + "\t " + zug + "\t " + zug + "\n";
    soll += "\n\n\n--- Gemittelte Knotenschnittgr\xF6\xDF" "en ---\n\n" + kopf;
    for (int i = 1; i <= 4; ++i)
        soll += std::to_string(i) + "\t" + zug;

    Bytes bericht;
    ASSERT_TRUE(LeseDatei(Position() + "OUTPUTFEM.txt", bericht));
    std::string ist(bericht.begin(), bericht.end());
    std::size_t negativeNullen = 0;
    // Each pattern takes in the tab before the number and the character after it, so it matches
    // whole fields and leaves -0.0125 alone. Erasing at p + 1 removes the minus and keeps the tab.
    // The search resumes at p + 1 because the closing tab of one field opens the next: in
    // "\t-0.00\t-0.00\t" both signs are found.
    for (const char* null : {"\t-0.000000000000\t", "\t-0.00\t", "\t-0.00\n"}) {
        for (std::size_t p = ist.find(null); p != std::string::npos; p = ist.find(null, p + 1)) {
            ist.erase(p + 1, 1);
            ++negativeNullen;
        }
    }
    EXPECT_EQ(ist, soll);
    EXPECT_EQ(bericht.size(), soll.size() + negativeNullen);
}

// KNOTEN2LF1 is input and output at once: the run reads the node loads from it and writes the file
// again with the reactions added. The test checks that the first part survives and that the second
// is in equilibrium.
TEST_F(ErgebnisseTest, NeuerKnotenlastfallBehaeltLastenUndErhaeltReaktionen)
{
    // Nodes 2 and 3 pulled to u = 0.01 (prescribed, held in x), node 1 held,
    // node 4 held in x, and a node load Py = -1 kN at node 3.
    CPositionsbau p = EinzelelementF1();
    p.Lager(1, true, true);
    p.Lager(2, true, false);
    p.Lager(3, true, false);
    p.Lager(4, true, false);
    p.Verschiebung(1, 2, 0.01, 0.0);
    p.Verschiebung(1, 3, 0.01, 0.0);
    p.Knotenlast(1, 3, 0.0, -1.0);
    p.Schreibe(Position());
    Bytes vorher;
    // The copy has to be taken before the run, which replaces this same file.
    ASSERT_TRUE(LeseDatei(Position() + "KNOTEN2LF1", vorher));
    RechneLinear(Optionen(), status, &fortschritt);
    ASSERT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");

    Bytes nachher;
    ASSERT_TRUE(LeseDatei(Position() + "KNOTEN2LF1", nachher));
    ASSERT_EQ(nachher.size(), 4 * 72u);
    double summeFx = 0.0, summeFy = 0.0, moment = 0.0;
    for (int i = 0; i < 4; ++i) {
        // prescribed displacements and node loads byte for byte as read
        const std::size_t satz = 72u * static_cast<std::size_t>(i);
        // Of the 72 bytes per node the first 48 are input. The last three doubles belong to the
        // reaction, with Fx at 56 and Fy at 64.
        EXPECT_EQ(Bytes(vorher.begin() + satz, vorher.begin() + satz + 48),
                  Bytes(nachher.begin() + satz, nachher.begin() + satz + 48))
            << i + 1;
        CBinaerLeser l(nachher.data() + satz + 56, 16);
        const double fx = l.F64(), fy = l.F64();
        summeFx += fx;
        summeFy += fy;
        moment += p.knoten[i + 1].x * fy - p.knoten[i + 1].y * fx;
    }
    // The reactions balance the load: no force in x, +1 kN in y, and their
    // moment about the origin cancels that of Py at (2, 1).
    EXPECT_NEAR(summeFx, 0.0, 1e-12);
    EXPECT_NEAR(summeFy, 1.0, 1e-12);
    // Node 1 lies at the origin, so its Fy has no lever arm. The 2.0 must come from the x
    // reactions at y = 1: Fx at nodes 3 and 4 adds up to -2, and Fx at nodes 1 and 2 to +2.
    EXPECT_NEAR(moment, 2.0, 1e-12);
    // y is held at node 1 only: it takes the whole load, the free directions none
    EXPECT_NEAR(DoubleBei("KNOTEN2LF1", 64), 1.0, 1e-12);
    // Free directions are expected as exact zeros; a rounding residue of about 1e-16 would fail.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(DoubleBei("KNOTEN2LF1", 72u * i + 64), 0.0) << i + 1;
}

// Comparing the whole list also catches a text that is missing, repeated or out of order, which a
// look at back() would miss.
TEST_F(ErgebnisseTest, LaufMeldetDieStatustexteDerReiheNach)
{
    Zugprobe().Schreibe(Position());
    RechneLinear(Optionen(), status, &fortschritt);
    const std::vector<std::string> erwartet = {
        "Aufstellen des Gleichungssystems ...", "Lösen des Gleichungssystems ...",
        "Berechne Schnittgrößen ...",           "Berechne FE-Lastfall ...",
        "Schreibe ASCII- und Binaerdateien ...", "Berechnung wurde erfolgreich beendet."};
    EXPECT_EQ(status.status, erwartet);
    ASSERT_FALSE(fortschritt.positionen.empty());
    EXPECT_EQ(fortschritt.positionen.front(), 0);
}

// The run must stop before its first step: the abort text is the only status recorded, with no
// "Aufstellen des Gleichungssystems ..." in front of it.
TEST_F(ErgebnisseTest, FehlendesParameterBrichtAb)
{
    RechneLinear(Optionen("FEHLT"), status, &fortschritt);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Ihr angegebener Datenpfad existiert nicht!");
    EXPECT_EQ(status.status, std::vector<std::string>{"Die Berechnung wurde abgebrochen!"});
}

TEST_F(ErgebnisseTest, SingulaeresSystemBrichtAbOhneDateien)
{
    CPositionsbau p = Zugprobe();
    // Taking both supports away leaves two translations and one rotation without any resistance.
    // The 8 x 8 stiffness then has rank 5, so the elimination meets a vanishing pivot whatever the
    // load is.
    p.Lager(1, false, false);
    p.Lager(4, false, false);
    p.Schreibe(Position());
    RechneLinear(Optionen(), status, &fortschritt);
    EXPECT_EQ(status.status.back(), "Die Berechnung wurde abgebrochen!");
    // a rotation about node 4 moves node 3 beside it in y only: v3 stops
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{NichtPositivDefinit(3, 'y', "liegt Element 1")});
    EXPECT_EQ(Groesse("Knoten3LF1"), static_cast<std::size_t>(-1));
    EXPECT_EQ(Groesse("OUTPUTFEM.txt"), static_cast<std::size_t>(-1));
}

TEST_F(ErgebnisseTest, BeschaedigteHaengendeKnotenBrechenAb)
{
    CPositionsbau p = NetzMitEinemHaengendenKnoten();
    p.Lager(1, true, true);
    p.Lager(4, true, true);
    p.Lastfall(1);
    // The mesh has no element 99. Supports and load case are in order, so the one message must
    // come from the hanging nodes; just the file name in it is checked, not the wording.
    p.irrKnoten[0].element = 99;
    p.Schreibe(Position());
    RechneLinear(Optionen(), status, &fortschritt);
    EXPECT_EQ(status.status.back(), "Die Berechnung wurde abgebrochen!");
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_NE(plattform.meldungen[0].text.find("IrrKno.bin"), std::string::npos);
}

TEST_F(ErgebnisseTest, ZuLangerPfadWirdAbgewiesen)
{
    SBerechnungsoptionen o;
    // 1 + 119 + 1 = 121, one more than the limit. The single message is about the length and not
    // about a missing folder, so the length is checked first.
    o.verzeichnis = "/" + std::string(119, 'x') + "/";  // 121 characters
    RechneLinear(o, status, &fortschritt);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + o.verzeichnis);
    EXPECT_EQ(status.status.back(), "Die Berechnung wurde abgebrochen!");
}

TEST_F(ErgebnisseTest, NichtSchreibbareDateiWirdGemeldetUndAltesBleibt)
{
    Zugprobe().Schreibe(Position());
    // a folder in the place of a result file: that file cannot be replaced
    ErzeugeVerzeichnis(Position() + "Knoten3LF1/");
    // This folder occupies the name under which the new ELEMENTE1 is written before it takes the
    // place of the old file. The write fails at that stage, while ELEMENTE1 itself is untouched.
    ErzeugeVerzeichnis(Position() + "ELEMENTE1.neu~/");
    RechneLinear(Optionen(), status, &fortschritt);
    // Two messages are expected, so the first failure does not end the writing: the remaining
    // files are still tried, and the run as a whole counts as aborted afterwards.
    EXPECT_EQ(plattform.Texte(), (std::vector<std::string>{
                                     "Fehler: Datei \"ELEMENTE1\" kann nicht erstellt werden!",
                                     "Fehler: Datei \"Knoten3LF1\" kann nicht erstellt werden!"}));
    EXPECT_EQ(status.status.back(), "Die Berechnung wurde abgebrochen!");
    // the old ELEMENTE1 (stiffness still zero) is intact; the others were written
    EXPECT_EQ(DoubleBei("ELEMENTE1", 124), 0.0);
    EXPECT_EQ(Groesse("Elemente3LF1"), 528u);
}

TEST_F(ErgebnisseTest, Lastfall12)
{
    CPositionsbau p = Zugprobe();
    // The load case moves from number 1 to 12: copied first, then erased under its old key. With
    // no case 1 left in the input, a run that ignored o.lastfall could not find its loads.
    p.lastfaelle[12] = p.lastfaelle[1];
    p.lastfaelle.erase(1);
    p.Schreibe(Position());
    SBerechnungsoptionen o = Optionen();
    o.lastfall = 12;
    RechneLinear(o, status, &fortschritt);
    ASSERT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");
    for (const char* name : {"SummeLF12.bin", "KNOTEN2LF12", "Knoten3LF12", "Elemente3LF12", "Innenkanten2LF12",
                             "Innenkanten4LF12", "Aussenkanten2LF12", "Aussenkanten4LF12", "Knoten4LF12",
                             "Elemente4LF12", "ELEMENTE1", "Federn.bin", "INFO", "Innenkanten1", "IrrKanten",
                             "IrrKanten2", "Aussenkanten1"})
        EXPECT_NE(Groesse(name), static_cast<std::size_t>(-1)) << name;
    EXPECT_EQ(Groesse("Knoten3LF1"), static_cast<std::size_t>(-1));
    EXPECT_EQ(DoubleBei("Knoten3LF12", 72 + 8) > 0.09, true);
}

TEST_F(ErgebnisseTest, HaengendeKnotenSchreibenIhreKantendateien)
{
    CPositionsbau p = NetzMitZweiHaengendenKnoten();
    // Holds the left side by coordinate, whatever numbers its nodes have. Comparing with == works
    // because 0.0 has an exact binary form. Node and element numbers start at 1.
    for (int k = 1; k <= p.AnzKnoten(); ++k)
        if (p.knoten[k].x == 0.0)
            p.Lager(k, true, true);
    for (int e = 1; e <= p.AnzElemente(); ++e)
        p.Flaechenlast(1, e, 0.0, -10.0);
    p.Schreibe(Position());
    RechneLinear(Optionen(), status, &fortschritt);
    ASSERT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");
    // One record for each of the two hanging nodes. The 414 bytes are 3 x 3 entries of 46 bytes,
    // with index 0 included in both directions.
    EXPECT_EQ(Groesse("IrrKanten.bin"), 2 * 414u);
    EXPECT_EQ(Groesse("IrrKanten"), 2 * 256u);
    EXPECT_EQ(Groesse("IrrKanten2"), 2 * 72u);
    EXPECT_TRUE(g_IrrKantenblock.empty());  // released after writing

    // IrrKanten.bin: hanging node 1, edge 1 (a to h), entry 1 = start point
    // x, y, element, side, node: (2, 2), small element 4, side 1, node 5
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "IrrKanten.bin", b));
    // Entry [edge][entry] lies at (edge * 3 + entry) * 46, so [1][1] starts at byte 184 of the
    // first record.
    CBinaerLeser l(b.data() + 3 * 46 + 46, 46);
    EXPECT_EQ(l.F64(), 2.0);
    EXPECT_EQ(l.F64(), 2.0);
    EXPECT_EQ(l.I16(), 4);
    EXPECT_EQ(l.I16(), 1);
    EXPECT_EQ(l.I16(), 5);

    // IrrKanten: count in every record, the nodes a, h, h, b
    Bytes ik;
    ASSERT_TRUE(LeseDatei(Position() + "IrrKanten", ik));
    // Reads the second record on purpose: a count written to the first one alone would be missed
    // here.
    CBinaerLeser r(ik.data() + 256, 256);
    EXPECT_EQ(r.I32(), 2);
    r.Ueberspringe(12);
    // Steps over column 0 of the row, because the nodes are counted from 1.
    r.Ueberspringe(4);
    EXPECT_EQ(r.I32(), 5);   // knoten[1][1] = a of node 11
    EXPECT_EQ(r.I32(), 11);  // knoten[1][2] = h
}

TEST_F(ErgebnisseTest, BerichtZeichenGenau)
{
    // A hand-filled one-element model, so that every printed number is known.
    g_Info.AnzKnoten = 4;
    g_Info.AnzElemente = 1;
    // Row 0 is a filler, so that xy[i] belongs to node i.
    const double xy[5][2] = {{0, 0}, {0, 0}, {2, 0}, {2, 1}, {0, 1}};
    for (int i = 1; i <= 4; ++i) {
        g_Knoten[i].x = xy[i][0];
        g_Knoten[i].y = xy[i][1];
        g_Elemente[1].knoten[i] = i;
    }
    g_Knoten[1].rb[1] = g_Knoten[1].rb[2] = 1;
    g_Knoten[4].rb[1] = 1;
    g_Lastsummen.vektor[0][1] = 5.0;
    g_Lastsummen.vektor[1][1] = -5.0;
    // 0.004 rounds to 0.00 at two decimals and leaves no trace in the expected text.
    g_Lastsummen.vektor[9][2] = 0.004;
    g_Knotenergebnis[2].verformung[1] = 0.1;
    // Uses all twelve decimals, so a shorter or rounded output of the displacements would show.
    g_Knotenergebnis[3].verformung[1] = 0.000123456789;
    g_Knotenergebnis[3].verformung[2] = -0.0125;
    g_Knotenlast[1].lagerkraft[1] = -2.5;
    // Slot 4 is the one the report prints as Fx. -1.25 is exact even as a float, so no rounding
    // from the narrower type reaches the text.
    g_Federn[2].wert[4] = -1.25f;
    // Numbers ending in .125 are exact in binary and therefore true ties at two decimals, which go
    // to the even digit: 20.125 is expected as 20.12 and 60.125 as 60.12.
    for (int w = 0; w < AnzSpannungswerte; ++w) {
        g_Elementspannung[1].mitte[w] = 10.0 * (w + 1) + 0.125;  // 10.125 prints 10.12 or 10.13
        // The value tells its place: edge 2 with w = 3 gives 2 + 1.5 = 3.50, the fourth number of
        // the second row. Swapped indices would change the table.
        for (int k = 1; k <= 4; ++k)
            g_Kantenmittenspannung[1].wert[w][k] = k + 0.5 * w;
    }
    // Must follow the loop, which has just set this entry to 10.125. The new value rounds up to
    // 1234.57.
    g_Elementspannung[1].mitte[WSxx] = 1234.567;
    // Keeps its sign when rounded, so the last table expects a literal "-0.00" for node 4.
    g_Knotenergebnis[4].Sxx = -0.004;
    g_Knotenergebnis[4].phi = 45.0;

    ErzeugeVerzeichnis(Position());
    // No position is written in this test, so the folder had to be created first. The return value
    // is 1 for a written report and 0 for a failed one.
    ASSERT_EQ(SchreibeOutputFem(Position(), 1), 1);
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "OUTPUTFEM.txt", b));
    const std::string ist(b.begin(), b.end());

    const std::string soll =
        "\n\n\n--- Grundinformation ---\n\n"
        "Anzahl der Knoten:\t\t4\n"
        "Anzahl der Elemente:\t\t1\n"
        "Berechneter Lastfall (Nr.):\t1\n"
        "\n\n\n--- Globale Lastkontrolle ---\n\n"
        "Summe der aufgebrachten Lasten (jeweils immer x- und y-Richtung):\t5.00\t0.00\n"
        "Summe der \xE4quiv. Knotenkr\xE4" "fte (FEM):\t-5.00\t0.00\n"
        "Summe der Scheibenkr\xE4" "fte (LF ph):\t0.00\t0.00\n"
        "\n\n\n--- Knotenkoordinaten und Randbedingungen ---\n\n"
        "Nr.\t x\t y\t u\t v\n\n "
        "1\t0.00\t0.00\t1\t1\t\n"
        "2\t2.00\t0.00\t0\t0\t\n"
        "3\t2.00\t1.00\t0\t0\t\n"
        "4\t0.00\t1.00\t1\t0\t\n"
        "\n\n\n--- Elementkoinzidenzen ---\n\n"
        "1\t1\t2\t3\t4\t\n"
        "\n\n\n--- Knotenverformungen ---\n\n"
        "Nr.\t u\t v\n\n"
        "1\t0.000000000000\t0.000000000000\t\n"
        "2\t0.100000000000\t0.000000000000\t\n"
        "3\t0.000123456789\t-0.012500000000\t\n"
        "4\t0.000000000000\t0.000000000000\t\n"
        "\n\n\n--- Lagerreaktionen (Kr\xE4" "fte) ---\n\n"
        "Nr.\t Fx\t Fy\n\n"
        "1\t-2.50\t0.00\t\n"
        "2\t0.00\t0.00\t\n"
        "3\t0.00\t0.00\t\n"
        "4\t0.00\t0.00\t\n"
        "\n\n\n--- Federkr\xE4" "fte ---\n\n"
        "Nr.\t Fx\t Fy\n\n"
        "1\t0.00\t0.00\t\n"
        "2\t-1.25\t0.00\t\n"
        "3\t0.00\t0.00\t\n"
        "4\t0.00\t0.00\t\n"
        "\n\n\n--- Schnittgr\xF6\xDF" "en in den Elementmittelpunkten ---\n\n"
        "Nr.\t Sxx\t  Syy\t  Sxy\t  S1\t  S2\t phi\n\n"
        "1\t1234.57\t20.12\t30.12\t40.12\t50.12\t60.12\t\n"
        "\n\n\n--- Schnittgr\xF6\xDF" "en in den Mittelpunkten der lokalen Elementkanten  ---\n\n"
        "Nr.\t Sxx\t  Syy\t  Sxy\t  S1\t  S2\t phi\n\n"
        "1\t1.00\t1.50\t2.00\t2.50\t3.00\t3.50\t\n"
        "\t 2.00\t2.50\t3.00\t3.50\t4.00\t4.50\t\n"
        "\t 3.00\t3.50\t4.00\t4.50\t5.00\t5.50\t\n"
        "\t 4.00\t4.50\t5.00\t5.50\t6.00\t6.50\t\n"
        "\n"
        "\n\n\n--- Gemittelte Knotenschnittgr\xF6\xDF" "en ---\n\n"
        "Nr.\t Sxx\t  Syy\t  Sxy\t  S1\t  S2\t phi\n\n"
        "1\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t\n"
        "2\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t\n"
        "3\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t\n"
        "4\t-0.00\t0.00\t0.00\t0.00\t0.00\t45.00\t\n";
    EXPECT_EQ(ist, soll);
}

TEST_F(ErgebnisseTest, BerichtNichtSchreibbar)
{
    // A folder under the report's name makes the file impossible to create.
    ErzeugeVerzeichnis(Position() + "OUTPUTFEM.txt/");
    EXPECT_EQ(SchreibeOutputFem(Position(), 1), 0);
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Fehler: Datei \"OUTPUTFEM.txt\" kann nicht erstellt werden!"});
}

TEST(Laufzeit, Texte)
{
    // Ties go down, not to the even number: 1.5 gives 1 second. A rounded value of 0 has its own
    // sentence, and the singular is used for exactly 1.
    struct Fall {
        double sekunden;
        const char* text;
    } faelle[] = {
        {0.0, "Die Berechnung dauerte weniger als 1 Sekunde."},
        {0.4, "Die Berechnung dauerte weniger als 1 Sekunde."},
        {0.5, "Die Berechnung dauerte weniger als 1 Sekunde."},  // 0.5 rounds down
        {0.6, "Die Berechnung dauerte\t1 Sekunde."},
        {1.5, "Die Berechnung dauerte\t1 Sekunde."},
        {1.6, "Die Berechnung dauerte\t2 Sekunden."},
        {61.2, "Die Berechnung dauerte\t61 Sekunden."},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Laufzeittext(f.sekunden), f.text) << f.sekunden;
}

TEST_F(ErgebnisseTest, StartVerweigertAdaptionBeiVerfeinertemNetz)
{
    Zugprobe().Schreibe(Position());
    // The file ASTUFEN with the content "1" marks the mesh as already refined; g_NetzVerfeinert is
    // expected to be 1 afterwards.
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "ASTUFEN", std::string("1")));
    SBerechnungsoptionen o = Optionen();
    o.hAdaption = true;
    StarteBerechnung(o, status, &fortschritt);
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{"Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!"});
    EXPECT_EQ(plattform.signaltoene, 1);
    // the end of the run as after every other refusal
    EXPECT_EQ(status.status.back(), "Die Berechnung wurde abgebrochen!");
    EXPECT_EQ(status.rechterStatus.back(), "Die Berechnung dauerte weniger als 1 Sekunde.");
    EXPECT_EQ(g_NetzVerfeinert, 1);
    EXPECT_EQ(Groesse("Knoten3LF1"), static_cast<std::size_t>(-1));

    // a linear run on the same position computes normally
    plattform.meldungen.clear();
    // ASTUFEN stays in the folder. A refined mesh thus rules out another refinement, not a plain
    // linear run. The tone count of 2 below means one tone per run, refused or completed.
    o.hAdaption = false;
    StarteBerechnung(o, status, &fortschritt);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(status.status.front(), "FEM-Berechnung läuft ...");
    EXPECT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");
    EXPECT_EQ(status.rechterStatus.back(), "Die Berechnung dauerte weniger als 1 Sekunde.");
    EXPECT_EQ(plattform.signaltoene, 2);
}

TEST_F(ErgebnisseTest, JederLaufBeginntMitFrischemSchaetzzustand)
{
    // A first run finds RECOVERY on level 0; the next run on a position
    // without it must not carry the flag (or any other estimation state) over.
    Zugprobe().Schreibe(Position());
    g_Positionsverzeichnis = Position();
    Bytes b;
    CBinaerSchreiber s(b);
    s.F64(1.0);
    s.F64(0.5);
    s.I32(3);
    s.I32(0);
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "RECOVERY", b));
    StarteBerechnung(Optionen(), status, &fortschritt);
    ASSERT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");
    EXPECT_EQ(MitRecovery, 1);

    // With the file gone, MitRecovery could stay 1 only by being carried over from the first run.
    ASSERT_EQ(std::remove((Position() + "RECOVERY").c_str()), 0);
    // Each variable gets a value other than the one expected after the run; otherwise the checks
    // would pass even if nothing were reset.
    Zielorientiert = 1;
    DualerLauf = 1;
    RandkraefteGelesen = 1;
    Lastfaktor = 0.25;
    AktuellesElement = 7;
    DualeIndikatoren.assign(3, 2.0);
    Zielwert = 4.0;
    StarteBerechnung(Optionen(), status, &fortschritt);
    ASSERT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");
    EXPECT_EQ(MitRecovery, 0);
    EXPECT_EQ(Zielorientiert, 0);
    EXPECT_EQ(DualerLauf, 0);
    EXPECT_EQ(RandkraefteGelesen, 0);
    // A load factor starts at 1.0, not at 0 like the flags: zero would remove the load.
    EXPECT_EQ(Lastfaktor, 1.0);
    EXPECT_EQ(AktuellesElement, 0);
    EXPECT_TRUE(DualeIndikatoren.empty());
    EXPECT_EQ(Zielwert, 0.0);
}

TEST_F(ErgebnisseTest, JederLaufBeginntOhneNichtlinearenZustand)
{
    // Flags and vectors of a nonlinear run do not reach the next run; the
    // settings of the nonlinear run (set by its dialog) stay.
    Zugprobe().Schreibe(Position());
    DualesProblem = 1;
    NeuesNetz = 1;
    NichtKonvergiert = 1;
    // The length 9 and the value 1.0 do not matter, since the checks ask just whether the vectors
    // are empty after the run.
    PrimaleVerschiebungen.assign(9, 1.0);
    du.assign(9, 1.0);
    InnereKraefte.assign(9, 1.0);
    AeussereLasten.assign(9, 1.0);
    // These four must come through unchanged. Clearing them together with the flags above would
    // lose what the user had set before the start.
    AnzLastschritte = 4;
    MaxIterationen = 7;
    Konvergenztoleranz = 1e-6;
    Materialgesetz = 1;
    StarteBerechnung(Optionen(), status, &fortschritt);
    ASSERT_EQ(status.status.back(), "Berechnung wurde erfolgreich beendet.");
    EXPECT_EQ(DualesProblem, 0);
    EXPECT_EQ(NeuesNetz, 0);
    EXPECT_EQ(NichtKonvergiert, 0);
    EXPECT_TRUE(PrimaleVerschiebungen.empty());
    EXPECT_TRUE(du.empty());
    EXPECT_TRUE(InnereKraefte.empty());
    EXPECT_TRUE(AeussereLasten.empty());
    EXPECT_EQ(AnzLastschritte, 4);
    EXPECT_EQ(MaxIterationen, 7);
    EXPECT_EQ(Konvergenztoleranz, 1e-6);
    EXPECT_EQ(Materialgesetz, 1);
}

} // namespace
