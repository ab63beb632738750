// Reading the results of a level, writing its input files, echo and summary.
#include "AdaptivTestlauf.h"
#include "Adaptivumgebung.h"
#include "BinaerIO.h"

#include <cstring>
#include <functional>
#include <limits>
#include <map>

namespace {

// Checks how a level exchanges data with the files of a position: LeseStufe brings solver results
// into the node, element and edge objects, SchreibeStufe writes a level's input files, and the
// echo and the summary are text made from a level. Several tests let a CAdaptivTestlauf solve a
// small mesh, refine its centre and solve again, since level 1 needs results of its own before it
// can be read. What was read is held against the solver's global tables, which are used from index
// 1 while the level's arrays start at 0; other tests damage or block files on purpose.
class AdaptionsstufeTest : public AdaptivTest {
protected:
    // 3 x 3 unit squares under a uniform load, the centre refined: level 1
    // has four hanging nodes, inner and outer edges.
    void ZentrumVerfeinert(CAdaptivTestlauf& lauf)
    {
        // Solves level 0, refines it and solves level 1, but leaves reading the results with
        // LeseStufe(1) to the test.
        ASSERT_TRUE(lauf.Starte());
        lauf.Markiere(0, {5});
        // Element 5 is the centre. Splitting it adds four edge midpoints and one centre node: 16 +
        // 5 = 21 nodes, and 9 - 1 + 4 = 12 elements. The midpoints hang because the four
        // neighbours stay whole.
        ASSERT_EQ(lauf.Verfeinere(0), 5u);
        ASSERT_TRUE(lauf.Rechne());
    }
    static CPositionsbau Netz3x3()
    {
        CPositionsbau p = CPositionsbau::Rechtecknetz(3, 3, 3.0, 3.0, 1000.0, 0.25, 0.1);
        p.Lager(1, true, true);
        p.Lager(2, false, true);
        p.Lager(3, false, true);
        p.Lager(4, false, true);
        for (int e = 1; e <= 9; ++e)
            p.Flaechenlast(1, e, 0.5, 2.0);
        return p;
    }
    Bytes Datei(const std::string& name) const
    {
        Bytes b;
        LeseDatei(Position() + name, b);
        return b;
    }
    void Schreibe(const std::string& name, const Bytes& b) const
    {
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + name, b));
    }
};

TEST_F(AdaptionsstufeTest, LeseStufeUebernimmtDieErgebnisseDesLaufs)
{
    CAdaptivTestlauf lauf(Netz3x3(), Position());
    ZentrumVerfeinert(lauf);
    Adaptionsstufe& s = lauf.Stufe(1);
    // Values the reading must reset; had they been 0 before, the checks below would prove nothing.
    s.AnzFHG = 7;
    s.omega = 1.0;
    ASSERT_TRUE(lauf.LeseStufe(1));
    EXPECT_EQ(g_Stufenpfad, Position());
    EXPECT_EQ(s.GibAnzFHG(), 0u);
    EXPECT_EQ(s.GibOmega(), 0.0);
    for (int j = 1; j <= 21; ++j) {
        EXPECT_EQ(lauf.KnotenNr(j).pp.verformung[1], g_Knotenergebnis[j].verformung[1]) << j;
        EXPECT_EQ(lauf.KnotenNr(j).pp.Sxy, g_Knotenergebnis[j].Sxy) << j;
        EXPECT_EQ(lauf.KnotenNr(j).Wert4LF, g_Knoten4[j]) << j;
    }
    for (int i = 1; i <= 12; ++i) {
        const Element& e = *s.Elem[i - 1];
        EXPECT_EQ(e.Geo.esm[3][5], g_Elemente[i].esm[3][5]) << i;
        EXPECT_EQ(e.Spannung.mitte[WSxx], g_Elementspannung[i].mitte[WSxx]) << i;
        EXPECT_EQ(e.Residuen.residuum[1], g_Elementresiduen[i].residuum[1]) << i;
    }
    ASSERT_EQ(s.AnzInnenkanten, static_cast<std::uint32_t>(g_Info.AnzInnenkanten));
    ASSERT_EQ(s.AnzAussenkanten, static_cast<std::uint32_t>(g_Info.AnzAussenkanten));
    // Three edges on each of four sides; refining the centre does not touch the outline.
    EXPECT_EQ(s.AnzAussenkanten, 12u);
    ASSERT_EQ(s.Innenkanten.size(), s.AnzInnenkanten);
    for (std::uint32_t q = 1; q <= s.AnzInnenkanten; ++q) {
        EXPECT_EQ(s.Innenkanten[q - 1].element[2], g_Innenkanten[q].element[2]) << q;
        EXPECT_EQ(s.Innenspruenge[q - 1].sprung_y[2], g_Innenkantensprung[q].sprung_y[2]) << q;
    }
    for (std::uint32_t q = 1; q <= s.AnzAussenkanten; ++q)
        EXPECT_EQ(s.Aussenspruenge[q - 1].sprung_x[1], g_Aussenkantensprung[q].sprung_x[1]) << q;
    // One block per hanging node. The divided edges are kept here and not among the inner edges,
    // of which there are 12 as before: 12 - 4 divided + 4 within the refined element.
    ASSERT_EQ(s.IrrKantenbloecke.size(), 4u);
    for (std::size_t m = 1; m <= 4; ++m)
        for (int h = 1; h <= 2; ++h)
            for (int n = 1; n <= 2; ++n)
                EXPECT_EQ(s.IrrKantenbloecke[m - 1].kante[h].element[n], g_IrrKanten2[m].element[h][n]);

    // a second reading leaves one set of arrays
    ASSERT_TRUE(lauf.LeseStufe(1));
    EXPECT_EQ(s.Innenkanten.size(), s.AnzInnenkanten);
    EXPECT_EQ(s.IrrKantenbloecke.size(), 4u);
}

TEST_F(AdaptionsstufeTest, OhneHaengendeKnotenWirdIrrKantenNichtGelesen)
{
    CAdaptivTestlauf lauf(Netz3x3(), Position());
    ASSERT_TRUE(lauf.Starte());
    // Ten bytes cannot hold one block of 414, so an attempt to read the file would show as a
    // failure.
    Schreibe("IrrKanten.bin", Bytes(10, 0xFF));
    EXPECT_TRUE(lauf.LeseStufe(0));
    EXPECT_TRUE(lauf.Stufe(0).IrrKantenbloecke.empty());
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Writes a 16-bit value into a file's bytes.
void Setze16(Bytes& b, std::size_t versatz, std::int16_t w)
{
    // Low byte first: 13 becomes 0D 00. at() throws if the place lies outside the data, so an
    // offset beyond the file cannot pass unnoticed.
    b.at(versatz) = static_cast<std::uint8_t>(w & 0xFF);
    b.at(versatz + 1) = static_cast<std::uint8_t>((w >> 8) & 0xFF);
}

void Setze32(Bytes& b, std::size_t versatz, std::int32_t w)
{
    for (int i = 0; i < 4; ++i)
        b.at(versatz + i) = static_cast<std::uint8_t>((w >> (8 * i)) & 0xFF);
}

// Writes a double (little-endian) into a file's bytes.
void Setze64(Bytes& b, std::size_t versatz, double w)
{
    std::uint64_t bits;
    std::memcpy(&bits, &w, sizeof bits);
    for (int i = 0; i < 8; ++i)
        b.at(versatz + i) = static_cast<std::uint8_t>((bits >> (8 * i)) & 0xFF);
}

TEST_F(AdaptionsstufeTest, UnbrauchbareErgebnisseWerdenAbgewiesen)
{
    CAdaptivTestlauf lauf(Netz3x3(), Position());
    ZentrumVerfeinert(lauf);
    const char* dateien[] = {"Knoten3LF1", "Knoten4LF1", "ELEMENTE1", "Elemente3LF1", "Elemente4LF1",
                             "INFO", "Aussenkanten1", "Aussenkanten4LF1", "Innenkanten1",
                             "Innenkanten4LF1", "IrrKanten.bin"};
    std::map<std::string, Bytes> gut;
    for (const char* d : dateien)
        gut[d] = Datei(d);

    const std::string kopf = "Fehler: Die Rechenergebnisse der Adaptionsstufe können nicht verwendet werden!\n";
    const std::string zuKurz = "\" ist zu kurz für das Netz der Adaptionsstufe!";
    const std::string ausserhalb = "\" nennt ein Element oder eine Seite außerhalb des Netzes der Adaptionsstufe!";
    // Limits tried by the table: the largest double is finite, so it takes the bound of 1e+12 to
    // stop it; a thickness of 2e6 exceeds 1e+06 and a Poisson's ratio of 0.6 exceeds 0.5.
    const std::string material = kopf + "Datei: \"ELEMENTE1\" enthält einen unzulässigen Materialwert (E-Modul "
                                 "und Dicke müssen größer als 0 und höchstens 1e+12 kN/m² und 1e+06 m sein, die "
                                 "Querdehnzahl zwischen 0 und 0.5 liegen)!";
    // Kantensatz: element[1] at 50, element[2] at 52, kante[1] at 56, kante[2] at 58.
    const struct {
        // Offsets count whole records first: 2 * 704 + 8 lies in the record of element 3, 68 + 50
        // in that of the second outer edge, and 8 * 46 + 16 = 384 still in the first block of 414.
        // The values are just out of range: node 22 of 21, element 13 of 12, side 5 of 4, 6001
        // edges of 6000. An INFO cut to 12 bytes ends right before the number of outer edges.
        const char* datei;
        std::function<void(Bytes&)> schaden;  // null: the file is removed
        std::string meldung;
    } faelle[] = {
        {"Knoten3LF1", nullptr,
         "Fehler: Es liegen keine Rechenergebnisse vor!\nDatei: \"Knoten3LF*\" kann nicht geöffnet werden!"},
        {"Knoten3LF1", [](Bytes& b) { b.pop_back(); }, kopf + "Datei: \"Knoten3LF1" + zuKurz},
        {"Knoten4LF1", nullptr, kopf + "Datei: \"Knoten4LF1\" kann nicht geöffnet werden!"},
        {"ELEMENTE1", [](Bytes& b) { b.resize(b.size() - 704); }, kopf + "Datei: \"ELEMENTE1" + zuKurz},
        {"ELEMENTE1", [](Bytes& b) { Setze32(b, 2 * 704 + 8, 22); },
         kopf + "Datei: \"ELEMENTE1\" nennt einen Knoten außerhalb des Netzes der Adaptionsstufe!"},
        // Elementsatz: emodul at 20, nue at 28, t at 36; a stiffness beyond
        // any plate, which no system could be solved with
        {"ELEMENTE1", [](Bytes& b) { Setze64(b, 704 + 20, std::numeric_limits<double>::max()); }, material},
        {"ELEMENTE1", [](Bytes& b) { Setze64(b, 2 * 704 + 36, 2.0e6); }, material},
        {"ELEMENTE1", [](Bytes& b) { Setze64(b, 28, 0.6); }, material},
        {"Elemente3LF1", [](Bytes& b) { b.resize(100); }, kopf + "Datei: \"Elemente3LF1" + zuKurz},
        {"Elemente4LF1", nullptr, kopf + "Datei: \"Elemente4LF1\" kann nicht geöffnet werden!"},
        {"INFO", [](Bytes& b) { b.resize(12); }, kopf + "Datei: \"INFO" + zuKurz},
        {"INFO", [](Bytes& b) { Setze32(b, 0, 16); },
         kopf + "Datei: \"INFO\" gehört zu einem anderen Netz als dem der Adaptionsstufe!"},
        {"INFO", [](Bytes& b) { Setze32(b, 8, 6001); },
         kopf + "Datei: \"INFO\" nennt 6001 innere und 12 äußere Kanten (höchstens 6000)."},
        {"INFO", [](Bytes& b) { Setze32(b, 12, -1); },
         kopf + "Datei: \"INFO\" nennt 12 innere und -1 äußere Kanten (höchstens 6000)."},
        {"Aussenkanten1", [](Bytes& b) { Setze16(b, 68 + 50, 0); }, kopf + "Datei: \"Aussenkanten1" + ausserhalb},
        {"Aussenkanten1", [](Bytes& b) { Setze16(b, 56, 5); }, kopf + "Datei: \"Aussenkanten1" + ausserhalb},
        {"Aussenkanten4LF1", [](Bytes& b) { b.resize(72); }, kopf + "Datei: \"Aussenkanten4LF1" + zuKurz},
        {"Innenkanten1", [](Bytes& b) { Setze16(b, 52, 13); }, kopf + "Datei: \"Innenkanten1" + ausserhalb},
        {"Innenkanten1", [](Bytes& b) { Setze16(b, 58, 0); }, kopf + "Datei: \"Innenkanten1" + ausserhalb},
        {"Innenkanten4LF1", nullptr, kopf + "Datei: \"Innenkanten4LF1\" kann nicht geöffnet werden!"},
        {"IrrKanten.bin", [](Bytes& b) { b.resize(3 * 414); }, kopf + "Datei: \"IrrKanten.bin" + zuKurz},
        // element of position 2 on half edge 2 of the first block
        {"IrrKanten.bin", [](Bytes& b) { Setze16(b, 8 * 46 + 16, 13); },
         kopf + "Datei: \"IrrKanten.bin" + ausserhalb},
    };
    // The table relies on these counts: with others, element 13 or three blocks of divided edges
    // could be valid.
    ASSERT_EQ(lauf.Stufe(1).GibIrrKno().GibAnzKnoten(), 4u);
    ASSERT_EQ(lauf.Stufe(1).GibAnzElemente(), 12u);
    for (const auto& f : faelle) {
        // All files are put back first, so the damage of the previous case can neither cause nor
        // hide a message.
        for (const auto& [name, inhalt] : gut)
            Schreibe(name, inhalt);
        if (f.schaden) {
            Bytes b = gut[f.datei];
            f.schaden(b);
            Schreibe(f.datei, b);
        } else {
            std::remove((Position() + f.datei).c_str());
        }
        plattform.meldungen.clear();
        EXPECT_FALSE(lauf.LeseStufe(1)) << f.meldung;
        EXPECT_EQ(plattform.Texte(), std::vector<std::string>{f.meldung});
    }
    // the undamaged files read again
    for (const auto& [name, inhalt] : gut)
        Schreibe(name, inhalt);
    plattform.meldungen.clear();
    EXPECT_TRUE(lauf.LeseStufe(1));
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(AdaptionsstufeTest, SchreibeStufeSchreibtAllesOderNichts)
{
    CAdaptivTestlauf lauf(Netz3x3(), Position());
    ZentrumVerfeinert(lauf);
    // The position holds level 1; level 0 cannot replace it while one of
    // its files is blocked by a folder.
    const char* namen[] = {"PARAMETER", "KNOTEN1", "KNOTEN2LF1", "ELEMENTE1", "ELEMENTE2LF1", "FEDER1"};
    // Takes a file from the middle, the beginning and the end of the list above, so that the
    // outcome does not hinge on one place of failure.
    for (const char* blockiert : {"KNOTEN2LF1", "PARAMETER", "FEDER1"}) {
        std::map<std::string, Bytes> vorher;
        for (const char* n : namen)
            vorher[n] = Datei(n);
        ASSERT_EQ(std::remove((Position() + blockiert).c_str()), 0);
        ASSERT_EQ(mkdir((Position() + blockiert).c_str(), 0755), 0);
        plattform.meldungen.clear();
        // Level 0 has 16 nodes and 9 elements against 21 and 12, so a file replaced in spite of
        // the failure would differ from the bytes saved in vorher.
        EXPECT_FALSE(lauf.Stufe(0).SchreibeStufe(Position(), 1, lauf.Kno()));
        EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Fehler: Datei: \"" + std::string(blockiert) +
                                                              "\" kann nicht gespeichert werden!"});
        for (const char* n : namen) {
            if (std::string(n) != blockiert) {
                EXPECT_EQ(Datei(n), vorher[n]) << blockiert << " " << n;
            }
        }
        // rmdir removes only an empty directory, so this also shows that nothing was left inside
        // it.
        ASSERT_EQ(rmdir((Position() + blockiert).c_str()), 0);
        // Level 1 must be complete again for the next pass and for the checks after the loop.
        Schreibe(blockiert, vorher[blockiert]);
    }
    // Two 32-bit counts; the first byte is the low byte of the number of nodes, 21 for level 1 and
    // 16 once level 0 has been written.
    EXPECT_EQ(Groesse("PARAMETER"), 8);
    EXPECT_EQ(Datei("PARAMETER")[0], 21);

    plattform.meldungen.clear();
    EXPECT_TRUE(lauf.Stufe(0).SchreibeStufe(Position(), 1, lauf.Kno()));
    EXPECT_EQ(Datei("PARAMETER")[0], 16);
    EXPECT_EQ(Groesse("ELEMENTE2LF1"), 9 * 216);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(AdaptionsstufeTest, FedernBleibenAufIhrenKnoten)
{
    CPositionsbau p = Netz3x3();
    // Node 16 is the upper right corner and the last node of the start mesh, so the new nodes 17
    // to 21 follow it directly in the file.
    p.Feder(16, 5.0f, 7.0f);
    CAdaptivTestlauf lauf(p, Position());
    ASSERT_TRUE(lauf.Starte());
    // Makes sure there is a force to be dropped: wert[4] must be 0 in the file written by the
    // refinement.
    ASSERT_NE(g_Federn[16].wert[4], 0.0f);  // the run's spring force
    lauf.Markiere(0, {5});
    ASSERT_EQ(lauf.Verfeinere(0), 5u);

    const Bytes feder = Datei("FEDER1");
    // One record for each of the 21 nodes, with or without a spring; a file for 16 nodes would
    // leave the new ones without values.
    ASSERT_EQ(feder.size(), 21u * 24u);
    CBinaerLeser l(feder);
    for (int j = 1; j <= 21; ++j) {
        Federsatz f;
        LeseSatz(l, f);
        EXPECT_EQ(f.wert[1], j == 16 ? 5.0f : 0.0f) << j;
        EXPECT_EQ(f.wert[2], j == 16 ? 7.0f : 0.0f) << j;
        EXPECT_EQ(f.wert[4], 0.0f) << j;
        EXPECT_EQ(f.wert[5], 0.0f) << j;
    }

    // Springs left in the tables by an earlier model do not reach the new
    // nodes: FEDER1 has a record for each of them.
    for (int j = 17; j <= 21; ++j)
        g_Federn[j].wert[1] = 1e6f;
    ASSERT_TRUE(lauf.Rechne());
    for (int j = 17; j <= 21; ++j)
        EXPECT_EQ(g_Federn[j].wert[1], 0.0f) << j;
    EXPECT_EQ(g_Federn[16].wert[2], 7.0f);
}

TEST_F(AdaptionsstufeTest, EchoZeichengenau)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(1, 1, 2.0, 1.0, 2.1e8, 0.3, 0.25);
    p.elemente[1].bcond[1] = 3;
    p.elemente[1].bcond[2] = 0;
    p.elemente[1].bcond[3] = 5;
    p.elemente[1].bcond[4] = 1;
    p.Lager(1, true, true);
    p.Lager(2, false, true);
    p.Lastfall(1);
    CAdaptivTestlauf lauf(p, Position("WAND1"));
    ASSERT_TRUE(lauf.Rechne());
    // Builds level 0, from which the echo is written; this test calls Rechne directly and not
    // Starte.
    lauf.BaueStartnetz();
    ASSERT_TRUE(lauf.Stufe(0).SchreibeEcho(Position("WAND1")));
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position("WAND1") + "ECHO_G.WAND1", b));
    // Nodes run row by row but the corners of an element anticlockwise, hence 1 2 4 3. The text
    // ends without a line break.
    EXPECT_EQ(std::string(b.begin(), b.end()),
              "PARAMETER\n"
              "    4      1\n"
              "KNOTEN\n"
              "    1       0.000       0.000\n"
              "    2       2.000       0.000\n"
              "    3       0.000       1.000\n"
              "    4       2.000       1.000\n"
              "ELEMENTE\n"
              "    1      1      2      4      3        2.100E+08   0.30       0.250\n"
              "LAGERE\n"
              "s  n  r  n  \n"
              "MASTER\n"
              "     0.000       0.000      0     0       0.000E+00   0.00   0.00");

    // a directory without ZOZEVAV names the echo after its last part
    const std::string ohne = temp.Pfad() + "ABLAGE/";
    ErzeugeVerzeichnis(ohne);
    ASSERT_TRUE(lauf.Stufe(0).SchreibeEcho(ohne));
    EXPECT_TRUE(DateiVorhanden(ohne + "ECHO_G.ABLAGE"));

    // an echo that cannot be written fails without a message
    const std::string blockiert = temp.Pfad() + "BLOCK/";
    ErzeugeVerzeichnis(blockiert + "ECHO_G.BLOCK/");
    EXPECT_FALSE(lauf.Stufe(0).SchreibeEcho(blockiert));
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(AdaptionsstufeTest, StufenInfo)
{
    CAdaptivTestlauf lauf(Netz3x3(), Position());
    ZentrumVerfeinert(lauf);
    std::string text = "davor\n";
    // The text is appended to what is there, and the level number is the one passed in. The umlaut
    // is expected as written in this source, while the report file is tested for the byte E4.
    lauf.Stufe(1).SchreibeStufenInfo(text, 1);
    EXPECT_EQ(text, "davor\n"
                    "Adaptionsstufe:    1\n"
                    "--------------------\n\n"
                    "Anzahl Knoten:                21\n"
                    "Anzahl Elemente:              12\n"
                    "Anzahl irregulärer Knoten:     4\n\n");
}

TEST_F(AdaptionsstufeTest, HaengendeKnotenUeberDieAnfangskapazitaetHinaus)
{
    IrrKnotenliste l(IrrKnotenliste::MaxAnzKnoten);
    // Entry m has node 1000 + m, element m and side m % 4 + 1, so the columns can be told apart:
    // for 301 that is 1301, 301 and 2.
    for (std::uint32_t m = 1; m <= 301; ++m)
        l.FuegeIrrKnotenHinzu(1000 + m, m, static_cast<std::uint16_t>(m % 4 + 1));
    ASSERT_TRUE(l.SchreibeIrrKno(temp.Pfad()));
    Bytes b;
    ASSERT_TRUE(LeseDatei(temp.Pfad() + "IrrKno.bin", b));
    // A count of 4 bytes, then one column after another: 301 nodes of 4 bytes, 301 elements of 4
    // and 301 sides of 2, so 4 + 10 x 301 = 3014 in all.
    ASSERT_EQ(b.size(), 4u + 10u * 301u);
    CBinaerLeser r(b);
    EXPECT_EQ(r.I32(), 301);
    // Skips 300 of the 301 values and so lands on the last one of the column; reading it leaves
    // the reader at the start of the next column.
    r.Ueberspringe(4 * 300);
    EXPECT_EQ(r.I32(), 1301);  // node of the last entry
    r.Ueberspringe(4 * 300);
    EXPECT_EQ(r.I32(), 301);   // its element
    r.Ueberspringe(2 * 300);
    EXPECT_EQ(r.U16(), 2);     // its side
}

} // namespace
