/*
 * Writes small models to a position directory, loads them with LeseModell into the global tables
 * and compares single records, return values and messages with what was put in. Each test first
 * builds the input with Kleinnetz or byte by byte, then loads it and looks at g_Info, g_Knoten,
 * g_Elemente and the load tables. Several tests put marker values into the tables beforehand, to
 * show which records a refused or incomplete load leaves alone. PruefeModell is a separate step
 * after loading and judges the tables, not the files.
 */
#include "Dateinamen.h"
#include "Modell.h"
#include "Testumgebung.h"

#include <fstream>

namespace {

using LeseModellTest = SolverTest;

// Squares of side 1 numbered along x first, so corner coordinates are whole numbers and can be
// compared exactly. A 2 x 1 mesh has 3 * 2 = 6 nodes, with node 6 at (2, 1).
CPositionsbau Kleinnetz(int nx, int ny)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(nx, ny, nx, ny, 1000.0, 0.25, 0.1);
    p.Lastfall(1);
    return p;
}

TEST_F(LeseModellTest, LiestModellUndLastfall)
{
    CPositionsbau p = Kleinnetz(2, 1);
    p.Lager(1, true, true);
    p.Feder(3, 60.0f, 0.0f);
    p.Knotenlast(1, 3, 10.0, -2.0);
    p.Verschiebung(1, 1, 0.01, 0.0);
    p.Kantenlast(1, 2, 2, 5.0, 0.0);
    p.Schreibe(Position());

    EXPECT_EQ(LeseModell(Position(), 1), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(g_Info.AnzKnoten, 6);
    EXPECT_EQ(g_Info.AnzElemente, 2);
    EXPECT_EQ(g_Knoten[6].x, 2.0);
    EXPECT_EQ(g_Knoten[6].y, 1.0);
    EXPECT_EQ(g_Knoten[1].rb[1], 1);
    // Corners run counter-clockwise from the lower left: element 2 has the nodes 2, 3, 6, 5, so
    // its third is 6.
    EXPECT_EQ(g_Elemente[2].knoten[3], 6);
    EXPECT_EQ(g_Elemente[2].emodul, 1000.0);
    EXPECT_EQ(g_Federn[3].wert[1], 60.0f);
    EXPECT_EQ(g_Knotenlast[3].knotenlast[2], -2.0);
    EXPECT_EQ(g_Knotenlast[1].verformung[1], 0.01);
    EXPECT_EQ(g_Elementlast[2].kantenlast[2][1], 5.0);
    EXPECT_TRUE(PruefeModell());
}

TEST_F(LeseModellTest, FehlendesParameter)
{
    // A marker that no file supplies: nothing has been written to the position, so the 7 must
    // survive the refused load.
    g_Info.AnzKnoten = 7;
    EXPECT_EQ(LeseModell(Position(), 1), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Ihr angegebener Datenpfad existiert nicht!");
    EXPECT_EQ(plattform.meldungen[0].titel, "dravolinek");
    EXPECT_EQ(g_Info.AnzKnoten, 7);  // tables unchanged
}

TEST_F(LeseModellTest, FehlenderLastfall)
{
    CPositionsbau p = Kleinnetz(1, 1);
    // The element load file decides whether a load case exists; without it the load fails, though
    // only after part of the tables has been overwritten.
    p.Lastfall(1).schreibeElementlast = false;
    p.Schreibe(Position());
    EXPECT_EQ(LeseModell(Position(), 1), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Ihr angegebener Lastfall existiert nicht!");
    // counts, nodes and elements are already read
    EXPECT_EQ(g_Info.AnzKnoten, 4);
    EXPECT_EQ(g_Knoten[2].x, 1.0);
    EXPECT_EQ(g_Elemente[1].knoten[3], 4);
}

TEST_F(LeseModellTest, FehlendeWahlfreieDateien)
{
    CPositionsbau p = Kleinnetz(1, 1);
    // Springs and node loads are optional: without their files the load still succeeds, with no
    // message.
    p.schreibeFedern = false;
    p.Lastfall(1).schreibeKnotenlast = false;
    p.Schreibe(Position());
    EXPECT_EQ(LeseModell(Position(), 1), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(g_Knotenlast[2].knotenlast[1], 0.0);
    EXPECT_EQ(g_Federn[2].wert[1], 0.0f);
}

TEST_F(LeseModellTest, Lastfall3KommtAusDenDateienMit3)
{
    CPositionsbau p = Kleinnetz(1, 1);
    // Node 2 carries 1.0 in case 1 and 3.0 in case 3, so reading the wrong case's file would show.
    p.Knotenlast(1, 2, 1.0, 0.0);
    p.Knotenlast(3, 2, 3.0, 0.0);
    p.Flaechenlast(3, 1, 0.0, -33.0);
    p.Schreibe(Position());
    EXPECT_EQ(LeseModell(Position(), 3), 1);
    EXPECT_EQ(g_Knotenlast[2].knotenlast[1], 3.0);
    EXPECT_EQ(g_Elementlast[1].flaechenlast[2], -33.0);
    EXPECT_TRUE(DateiVorhanden(Position() + "KNOTEN2LF3"));
    EXPECT_TRUE(DateiVorhanden(Position() + "ELEMENTE2LF3"));
}

TEST_F(LeseModellTest, KleineresModellLaesstHintereSaetzeStehen)
{
    CPositionsbau gross = Kleinnetz(9, 9);  // 100 nodes
    // Node 80 exists only in the larger model, so its records reveal whether the second load
    // touches anything beyond node 50.
    gross.Knotenlast(1, 80, 8.0, 0.0);
    gross.Schreibe(Position("GROSS"));
    CPositionsbau klein = Kleinnetz(4, 9);  // 50 nodes
    klein.Schreibe(Position("KLEIN"));

    ASSERT_EQ(LeseModell(Position("GROSS"), 1), 1);
    ASSERT_EQ(g_Info.AnzKnoten, 100);
    const double x80 = g_Knoten[80].x;
    ASSERT_EQ(LeseModell(Position("KLEIN"), 1), 1);
    EXPECT_EQ(g_Info.AnzKnoten, 50);
    EXPECT_EQ(g_Knoten[50].x, 4.0);
    EXPECT_EQ(g_Knoten[80].x, x80);                    // records 51..100 unchanged
    // The old load of 8.0 is still there, so code that walks the tables must stop at
    // g_Info.AnzKnoten.
    EXPECT_EQ(g_Knotenlast[80].knotenlast[1], 8.0);
}

TEST_F(LeseModellTest, KeineKnotenUndElemente)
{
    CPositionsbau p;
    p.Lastfall(1);
    p.Schreibe(Position());
    // Zero nodes and elements is a valid model, the lower end of the range 0 to 3000.
    EXPECT_EQ(LeseModell(Position(), 1), 1);
    EXPECT_EQ(g_Info.AnzKnoten, 0);
    EXPECT_EQ(g_Info.AnzElemente, 0);
}

TEST_F(LeseModellTest, ZuGrosseOderNegativeAnzahlWirdAbgewiesen)
{
    // One past the upper limit and a negative value, for each count in turn while the other is
    // valid.
    struct Fall {
        std::int32_t knoten, elemente;
    } faelle[] = {{3001, 10}, {10, 3001}, {-1, 10}, {10, -5}};
    for (const auto& f : faelle) {
        plattform.meldungen.clear();
        g_Info.AnzKnoten = 7;
        g_Info.AnzElemente = 8;
        ErzeugeVerzeichnis(Position());
        // PARAMETER is written by hand as two 32-bit integers, nodes before elements, and no other
        // file is added.
        Bytes b;
        CBinaerSchreiber s(b);
        s.I32(f.knoten);
        s.I32(f.elemente);
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "PARAMETER", b));
        EXPECT_EQ(LeseModell(Position(), 1), 0);
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text,
                  "Das Modell kann nicht gelesen werden: PARAMETER nennt " + std::to_string(f.knoten) +
                      " Knoten und " + std::to_string(f.elemente) +
                      " Elemente.\nZulässig sind jeweils 0 bis 3000.");
        EXPECT_EQ(g_Info.AnzKnoten, 7);
        EXPECT_EQ(g_Info.AnzElemente, 8);
    }
}

TEST_F(LeseModellTest, KurzesParameterWirdAbgewiesen)
{
    ErzeugeVerzeichnis(Position());
    // The explicit length keeps the zero bytes, which would otherwise end the string after one
    // character. Three bytes are too few for even one 32-bit count.
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "PARAMETER", std::string("\x05\x00\x00", 3)));
    EXPECT_EQ(LeseModell(Position(), 1), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Die Datei PARAMETER ist beschädigt: sie enthält keine Knoten- und Elementanzahl.");
}

TEST_F(LeseModellTest, KurzeKnotendateiLaesstFehlendeSaetzeStehen)
{
    CPositionsbau p = Kleinnetz(1, 1);
    p.Schreibe(Position());
    // Node 4 really lies at x = 1, so 42 can remain only if its record is not read.
    g_Knoten[4].x = 42.0;
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "KNOTEN1", b));
    // Node records take 32 bytes: 106 bytes hold nodes 1 to 3 whole and 10 bytes of node 4, and
    // that fragment is ignored.
    b.resize(3 * 32 + 10);
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "KNOTEN1", b));
    EXPECT_EQ(LeseModell(Position(), 1), 1);
    EXPECT_EQ(g_Knoten[2].x, 1.0);
    EXPECT_EQ(g_Knoten[4].x, 42.0);
}

TEST_F(LeseModellTest, PruefeModellFindetFalscheKnotenUndFormen)
{
    CPositionsbau p = Kleinnetz(1, 1);
    // The mesh has only 4 nodes. LeseModell still accepts the element; the bad reference is found
    // by PruefeModell.
    p.elemente[1].knoten[3] = 9;
    p.Schreibe(Position());
    ASSERT_EQ(LeseModell(Position(), 1), 1);
    EXPECT_FALSE(PruefeModell());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Das Modell ist fehlerhaft: Element 1 verweist auf den Knoten 9, den es nicht gibt.");

    // clockwise numbering gives a negative width
    g_Elemente[1].knoten[1] = 2;
    g_Elemente[1].knoten[2] = 1;
    g_Elemente[1].knoten[3] = 4;
    g_Elemente[1].knoten[4] = 3;
    plattform.meldungen.clear();
    EXPECT_FALSE(PruefeModell());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_NE(plattform.meldungen[0].text.find("kein Rechteck"), std::string::npos);
}

} // namespace
