// The save of a mesh: the solver's model files byte by byte, the echo, the
// listing D1.TXT, the load editor's files, and a failed save that keeps the
// previous set.
#include "Geometrietest.h"

#include "Geometrieecho.h"
#include "Lagerung.h"
#include "Modelldateien.h"
#include "Netzlinien.h"

#include <sstream>
#include <sys/stat.h>

using namespace geo;

namespace {

// std::getline drops the newline and yields no extra entry after a final one, while blank lines
// inside the text stay as entries: "a\n\nb\n" gives 3. The line counts and indexes of the listing
// checks below rest on this.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::istringstream s(text);
    std::string zeile;
    while (std::getline(s, zeile))
        z.push_back(zeile);
    return z;
}

} // namespace

TEST_F(GeometrieTest, ZweiMalEinsNetzGespeichert)
{
    ASSERT_EQ(Netz(2, 1), 1);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    EXPECT_TRUE(plattform.meldungen.empty());

    // Two 32-bit counts, low byte first: 6 nodes and 2 elements.
    EXPECT_EQ(Inhalt(Pfad(Datei::Parameter)), (Bytes{6, 0, 0, 0, 2, 0, 0, 0}));
    const Bytes knoten = Inhalt(Pfad(Datei::Knoten1));
    // One record of 32 bytes per node: 6 * 32 = 192. The loop below steps through the first
    // integer of each record.
    ASSERT_EQ(knoten.size(), 192u);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(I32(knoten, 32u * static_cast<std::size_t>(k)), 0) << "nknoten " << k + 1;
    // 2 elements of 704 bytes each.
    EXPECT_EQ(Inhalt(Pfad(Datei::Elemente1)).size(), 1408u);
    // 24 bytes per node, 6 * 24 = 144. A mesh without elastic supports still gets a record for
    // each node, filled with zeros.
    EXPECT_EQ(Inhalt(Pfad(Datei::Feder1)), Bytes(144, 0));

    const std::string echo = Text(Pfad(Datei::EchoG, ".WAND1"));
    EXPECT_EQ(echo.size(), 278u);
    EXPECT_NE(echo.find("\n1  1  2  3  4 3.000E+07  0.16 0.200\n"), std::string::npos);

    const std::vector<std::string> d1 = Zeilen(Text(Pfad(Datei::D1Txt)));
    // 15 fixed lines, which an empty mesh also gets (see LeeresNetz), plus 6 nodes and 2 elements.
    ASSERT_EQ(d1.size(), 23u);
    const std::string kopf = " Scheibenberechnung nach der Methode der Finiten Elemente Version 1.0 WINDOWS";
    EXPECT_EQ(d1[0], kopf);
    EXPECT_EQ(d1[1], " " + std::string(76, '-'));
    EXPECT_EQ(d1[2], " ");
    EXPECT_EQ(d1[3], d1[1]);
    const std::string verzeichnis = daten + "ZOZEVAVWAND1";
    EXPECT_EQ(d1[4], " Datum: Dienstag der 3. 7. 2007  " + verzeichnis);
    // The rule is as long as the line above it, so it changes with the date and the length of the
    // path.
    EXPECT_EQ(d1[5], " " + std::string(d1[4].size(), '-'));
    EXPECT_EQ(d1[6], " ");
    EXPECT_EQ(d1[7], " Knoten");
    // Node k stands at index 8 + k: node 1 at 9, node 6 at 14. The element lines follow the nodes,
    // so their indexes shift with the node count.
    EXPECT_EQ(d1[9], "   1  x =  0.000  y =  0.000  cx =  0.000  cy =  0.000");
    EXPECT_EQ(d1[14], "   6  x =  2.000  y =  1.000  cx =  0.000  cy =  0.000");
    EXPECT_EQ(d1[16], " Elemente");
    EXPECT_EQ(d1[18], " Knoten 1    2    3     4     E-Modul  nue   Dicke");
    EXPECT_EQ(d1[20], "   1    1    2    3    4 3.000E+07   0.16 0.200");
    // Element 2 shares nodes 2 and 3 with element 1. Both elements list their nodes
    // counter-clockwise from the lower left corner, which fixes the numbering of the sides too.
    EXPECT_EQ(d1[21], "   2    2    5    6    3 3.000E+07   0.16 0.200");
    EXPECT_EQ(d1[22], " ");

    const std::string dateien = Text(Pfad(Datei::Dateien));
    EXPECT_EQ(dateien.size(), 76u);
    // 14 blanks, "D1", 48 blanks and 12 characters with the newline make the 76 bytes checked
    // above.
    EXPECT_EQ(dateien, std::string(14, ' ') + "D1" + std::string(48, ' ') + "Abmessungen\n");
    EXPECT_EQ(Inhalt(Pfad(Datei::Lastd)), (Bytes{1, 0}));
}

// The load editor's state of the position is never overwritten.
TEST_F(GeometrieTest, ZweitesSpeichernLaesstLastdUndDateien)
{
    ASSERT_EQ(Netz(2, 1), 1);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    ASSERT_TRUE(SchreibeDateiAtomar(Pfad(Datei::Lastd), Bytes{2, 0}));
    // A second entry behind the one for D1. Comparing the whole text afterwards shows that the
    // save neither cuts the file back to its first entry nor appends D1 again.
    const std::string laenger = Text(Pfad(Datei::Dateien)) + "              D2    Lasten\n";
    Schreibe(Pfad(Datei::Dateien), laenger);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    EXPECT_EQ(Inhalt(Pfad(Datei::Lastd)), (Bytes{2, 0}));
    EXPECT_EQ(Text(Pfad(Datei::Dateien)), laenger);
}

TEST_F(GeometrieTest, SpringsUndLagerInDenModelldateien)
{
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    // The left edge is held rigidly and the top side of element 1 elastically. They meet at node 4
    // (0, 2), where the rigid support wins; only node 3 (1.5, 2) keeps the spring.
    SetzeLager(LinieZwischen(0, 0, 0, 2), CodeStarr);
    SetzeLager(LinieZwischen(0, 2, 1.5, 2), CodeElastisch, 5000.0f);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    const Bytes knoten = Inhalt(Pfad(Datei::Knoten1));
    // Records count from 0 and nodes from 1, so node k begins at 32 * (k - 1). The two support
    // flags lie at offsets 24 and 28.
    EXPECT_EQ(I32(knoten, 32 * 0 + 24), 1);  // node 1 rb[1]
    EXPECT_EQ(I32(knoten, 32 * 0 + 28), 1);  // node 1 rb[2]
    EXPECT_EQ(I32(knoten, 32 * 2 + 24), 0);  // node 3
    const Bytes federn = Inhalt(Pfad(Datei::Feder1));
    // 0x459C4000 is the bit pattern of 5000.0f, compared as an integer.
    EXPECT_EQ(I32(federn, 24 * 2 + 8), 0x459C4000);  // node 3: cy = 5000
    EXPECT_EQ(I32(federn, 24 * 3 + 8), 0);           // node 4 held: no spring
    const std::vector<std::string> d1 = Zeilen(Text(Pfad(Datei::D1Txt)));
    EXPECT_EQ(d1[11], "   3  x =  1.500  y =  2.000  cx =  0.000  cy = 5000.000");
    const std::string echo = Text(Pfad(Datei::EchoG, ".WAND1"));
    // One row per element, one letter per side 1 to 4. Side 3 of element 1 is its top (e), side 4
    // its left edge (s); element 2 has no support.
    EXPECT_NE(echo.find("LAGER\nn  n  e  s\nn  n  n  n\n"), std::string::npos);
}

TEST_F(GeometrieTest, LeeresNetz)
{
    ASSERT_EQ(SchreibeModelldateien(), 1);
    EXPECT_EQ(Inhalt(Pfad(Datei::Parameter)), Bytes(8, 0));
    // Existence is checked separately because empty contents alone do not prove it: the last test
    // uses an empty Inhalt for a file that was not written.
    EXPECT_TRUE(DateiVorhanden(Pfad(Datei::Knoten1)));
    EXPECT_EQ(Inhalt(Pfad(Datei::Knoten1)).size(), 0u);
    EXPECT_EQ(Inhalt(Pfad(Datei::Elemente1)).size(), 0u);
    EXPECT_EQ(Inhalt(Pfad(Datei::Feder1)).size(), 0u);
    // The headings remain without nodes and elements: 23 lines of the 2 x 1 mesh less 6 and 2.
    EXPECT_EQ(Zeilen(Text(Pfad(Datei::D1Txt))).size(), 15u);
}

TEST_F(GeometrieTest, TitelInCodeseite850)
{
    Projekttitel = "Prüfung Ä";
    ASSERT_EQ(SchreibeModelldateien(), 1);
    const std::vector<std::string> d1 = Zeilen(Text(Pfad(Datei::D1Txt)));
    // In code page 850 ü is 0x81 and Ä is 0x8E. The literal is split after \x81 because the f of
    // "fung" is a hex digit and would be read as part of the escape.
    EXPECT_EQ(d1[2], " Pr\x81"
                     "fung \x8E");
}

TEST_F(GeometrieTest, Datumstext)
{
    struct SFall {
        int jahr, monat, tag, wochentag;
        const char* text;
    };
    // Weekdays run from 0 for Sunday to 6 for Saturday, and all seven occur here. Day and month
    // are printed without padding, the year with four digits, so 987 becomes 0987.
    const SFall faelle[] = {
        {2007, 7, 3, 2, "Dienstag der 3. 7. 2007"},
        {2010, 12, 25, 6, "Samstag der 25. 12. 2010"},
        {2024, 3, 10, 0, "Sonntag der 10. 3. 2024"},
        {2024, 3, 11, 1, "Montag der 11. 3. 2024"},
        {2024, 3, 13, 3, "Mittwoch der 13. 3. 2024"},
        {2024, 3, 14, 4, "Donnerstag der 14. 3. 2024"},
        {2024, 3, 15, 5, "Freitag der 15. 3. 2024"},
        {987, 1, 1, 4, "Donnerstag der 1. 1. 0987"},
    };
    for (const auto& f : faelle) {
        SOrtszeit z;
        z.jahr = f.jahr;
        z.monat = f.monat;
        z.tag = f.tag;
        z.wochentag = f.wochentag;
        // DatumText takes no argument, so the date reaches it through the clock set here.
        uhr.Stelle(z);
        EXPECT_EQ(DatumText(), f.text);
    }
}

// A file that cannot be replaced fails the whole save: a message, result 0,
// the previous files of the set unchanged and no temporaries left.
TEST_F(GeometrieTest, FehlgeschlagenesSpeichernBehaeltDenAltenStand)
{
    ASSERT_EQ(Netz(2, 1), 1);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    const std::string echo = Text(Pfad(Datei::EchoG, ".WAND1"));
    const Bytes knoten = Inhalt(Pfad(Datei::Knoten1));
    const std::string d1 = Text(Pfad(Datei::D1Txt));
    ASSERT_EQ(::unlink(Pfad(Datei::Feder1).c_str()), 0);
    // A directory under the name of the file can be neither opened for writing nor replaced by
    // renaming a file over it, so this one member of the set is sure to fail.
    ASSERT_EQ(::mkdir(Pfad(Datei::Feder1).c_str(), 0777), 0);

    // The second mesh must differ from the first, with 8 nodes and 3 elements. Saving the same
    // mesh again would write equal bytes and hide a file that was replaced too early.
    ASSERT_EQ(Netz(3, 1), 1);
    EXPECT_EQ(SchreibeModelldateien(), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Die Datei " + Pfad(Datei::Feder1) + " kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(Text(Pfad(Datei::EchoG, ".WAND1")), echo);
    EXPECT_EQ(Inhalt(Pfad(Datei::Knoten1)), knoten);
    EXPECT_EQ(Text(Pfad(Datei::D1Txt)), d1);
    EXPECT_EQ(Inhalt(Pfad(Datei::Parameter)), (Bytes{6, 0, 0, 0, 2, 0, 0, 0}));
    for (Datei d : {Datei::Parameter, Datei::Knoten1, Datei::Elemente1, Datei::D1Txt})
        EXPECT_FALSE(DateiVorhanden(Pfad(d) + ".neu~"));
    EXPECT_FALSE(DateiVorhanden(Pfad(Datei::EchoG, ".WAND1") + ".neu~"));
}

TEST_F(GeometrieTest, FehlenderDatenpfad)
{
    ASSERT_EQ(Netz(1, 1), 1);
    Position("WAND1");
    // Two levels are missing, "fehlt" and the position folder below it. The path is set after
    // Position so that this value is the one in force.
    geo::Positionsverzeichnis = temp.Pfad() + "fehlt/ZOZEVAVWAND1/";
    EXPECT_EQ(SchreibeModelldateien(), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
}

TEST_F(GeometrieTest, EinzelneSchreiberUndLeser)
{
    ASSERT_EQ(Netz(2, 1), 1);
    // The single writers are called here without a full save before them, so the test makes the
    // folder itself.
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    // Marker values that the mesh does not produce. They are cleared after writing, so finding
    // them again proves that they came from the files.
    Knotentabelle[2].rb[0] = 9;
    Federtabelle[3].wert[1] = 12.5f;
    EXPECT_EQ(SchreibeKnoten1(AnzKnoten), 6);
    EXPECT_EQ(SchreibeElemente1(AnzElemente), 2);
    EXPECT_EQ(SchreibeFeder1(AnzKnoten), 6);
    // The other writers return their record count; this one returns the 2 numbers it wrote.
    EXPECT_EQ(SchreibeParameter(AnzKnoten, AnzElemente), 2);
    Knotentabelle[2].rb[0] = 0;
    Federtabelle[3].wert[1] = 0.0f;
    Elementtabelle[2].knoten[3] = 0;
    EXPECT_EQ(LeseKnoten1(6), 6);
    EXPECT_EQ(LeseFeder1(6), 6);
    EXPECT_EQ(LeseElemente1(2), 2);
    EXPECT_EQ(Knotentabelle[2].rb[0], 9);
    EXPECT_EQ(Federtabelle[3].wert[1], 12.5f);
    EXPECT_EQ(Elementtabelle[2].knoten[3], 6);
    // a short file fills what it holds; a missing one reads nothing
    EXPECT_EQ(LeseKnoten1(8), 6);
    ::unlink(Pfad(Datei::Feder1).c_str());
    // Changed from the 12.5 read before, so that a failed read that touched the table would show.
    Federtabelle[3].wert[1] = 4.0f;
    EXPECT_EQ(LeseFeder1(6), 0);
    EXPECT_EQ(Federtabelle[3].wert[1], 4.0f);
    // A count this large is refused outright: the file still holds the 6 records that the request
    // for 8 returned.
    EXPECT_EQ(LeseKnoten1(3001), 0);
    // a writer that cannot create its file says so
    ASSERT_EQ(::unlink(Pfad(Datei::Knoten1).c_str()), 0);
    ASSERT_EQ(::mkdir(Pfad(Datei::Knoten1).c_str(), 0777), 0);
    EXPECT_EQ(SchreibeKnoten1(AnzKnoten), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Die Datei " + Pfad(Datei::Knoten1) + " kann nicht angelegt werden.");
}

// A refined mesh by hand: one element of 2 m beside four of 1 m, node 7
// hanging on side 2 of element 1. The writers keep IrrKno.bin to the mesh
// they write.
TEST_F(GeometrieTest, IrrKnoFolgtDemNetz)
{
    const double k[][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}, {3, 2}, {4, 2}};
    // Nodes run counter-clockwise from the lower left. Side 2 of element 1 goes from node 2 (2, 0)
    // to node 3 (2, 2), and its middle (2, 1) is node 7.
    const int e[][4] = {{1, 2, 3, 4}, {2, 5, 8, 7}, {5, 6, 9, 8}, {7, 8, 10, 3}, {8, 9, 11, 10}};
    AnzKnoten = 11;
    AnzElemente = 5;
    for (int i = 1; i <= 11; ++i) {
        Knotentabelle[i].x = k[i - 1][0];
        Knotentabelle[i].y = k[i - 1][1];
    }
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 4; ++j)
            Elementtabelle[i].knoten[j] = e[i - 1][j - 1];
        Elementtabelle[i].emodul = 3e7;
        Elementtabelle[i].nue = 0.2;
        Elementtabelle[i].t = 0.25;
    }
    ASSERT_EQ(HaengendeKnoten(), (std::vector<geo::SHaengenderKnoten>{{7, 1, 2}}));
    // the side with the hanging node and its halves are inner sides
    MarkiereRandseiten();
    // Side 2 of element 1 faces side 4 of elements 2 and 4, its lower and upper half. No two of
    // these sides share both end nodes, so matching node pairs alone would take them for boundary.
    EXPECT_EQ(Elementtabelle[1].lage[2], 0);
    EXPECT_EQ(Elementtabelle[2].lage[4], 0);
    EXPECT_EQ(Elementtabelle[4].lage[4], 0);
    EXPECT_EQ(Elementtabelle[1].lage[1], 1);

    // A 32-bit count of 1, then node 7 and element 1 with 32 bits each and side 2 with 16 bits: 14
    // bytes.
    const Bytes mitKnoten7 = {1, 0, 0, 0, 7, 0, 0, 0, 1, 0, 0, 0, 2, 0};
    ASSERT_EQ(SchreibeModelldateien(), 1);
    EXPECT_EQ(Inhalt(Pfad(Datei::IrrKno)), mitKnoten7);
    // node 7 moved off the middle in the node table: it hangs no more
    Knotentabelle[7].y = 1.2;
    ASSERT_EQ(SchreibeKnoten1(AnzKnoten), 11);
    // An existing file is kept with a count of 0, not removed.
    EXPECT_EQ(Inhalt(Pfad(Datei::IrrKno)), (Bytes{0, 0, 0, 0}));
    Knotentabelle[7].y = 1.0;
    // Hanging nodes depend on both coordinates and element nodes, so the element writer refreshes
    // the file as well as the node writer.
    ASSERT_EQ(SchreibeElemente1(AnzElemente), 5);
    EXPECT_EQ(Inhalt(Pfad(Datei::IrrKno)), mitKnoten7);
    // a regular mesh never gets an IrrKno.bin of its own
    Position("REGEL");
    ASSERT_EQ(Netz(2, 2), 1);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    EXPECT_TRUE(Inhalt(Pfad(Datei::IrrKno)).empty());
}
