/*
 * Checks the hanging nodes of a mesh from their binary file "IrrKno.bin" through to their effect
 * on the equation system. The file tests load a net first, because reading compares the file's
 * numbers with the model in the tables, then write the file through a local list or byte by byte
 * and read it back into the global g_IrrKno. The last two tests need BildeZwangsabbildung before
 * the transformation or the completion of the displacements. The fixture empties the tables before
 * each test, since the tests share those globals.
 */
#include "Dateinamen.h"
#include "IrrKnoten.h"
#include "Netze.h"
#include "Profilloeser.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"

namespace {

using IrrKnotenTest = SolverTest;

TEST_F(IrrKnotenTest, SchreibenUndLesen)
{
    LadeInTabellen(NetzMitHaengendenKnotenAufAllenSeiten());
    IrrKnotenliste liste;
    liste.FuegeIrrKnotenHinzu(17, 2, 3);
    liste.FuegeIrrKnotenHinzu(20, 4, 2);
    liste.FuegeIrrKnotenHinzu(18, 5, 4);
    EXPECT_EQ(liste.GibAnzKnoten(), 3u);
    ErzeugeVerzeichnis(Position());
    ASSERT_TRUE(liste.SchreibeIrrKno(Position()));

    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "IrrKno.bin", b));
    // 4 bytes for the count and 10 for each hanging node (4 node, 4 element, 2 side): 4 + 3 * 10 =
    // 34. The values lie column by column, all node numbers first, then all elements, then all
    // sides, so each skip of 8 passes the other two entries of a column.
    ASSERT_EQ(b.size(), 34u);
    CBinaerLeser l(b);
    EXPECT_EQ(l.I32(), 3);
    EXPECT_EQ(l.I32(), 17);
    l.Ueberspringe(8);
    EXPECT_EQ(l.I32(), 2);  // first element
    l.Ueberspringe(8);
    EXPECT_EQ(l.U16(), 3);  // first side

    EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 3u);
    EXPECT_FALSE(g_IrrKno.Fehlerhaft());
    EXPECT_EQ(g_IrrKno.GibKnotenNr(3), 18);
    EXPECT_EQ(g_IrrKno.GibElementNr(2), 4);
    EXPECT_EQ(g_IrrKno.GibElemKantenNr(3), 4);
    // Valid indices run from 1 to the count; 4 and 0 lie just outside and give 0.
    EXPECT_EQ(g_IrrKno.GibKnotenNr(4), 0);
    EXPECT_EQ(g_IrrKno.GibElementNr(0), 0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(IrrKnotenTest, OhneDateiOderMitNullKeineHaengendenKnoten)
{
    LadeInTabellen(CTestposition::Rechtecknetz(1, 1, 1.0, 1.0, 1000, 0.25, 0.1));
    // A stale count, so that the zeros expected below show that a missing file resets the list.
    g_IrrKno.AnzKnoten = 5;
    ErzeugeVerzeichnis(Position());
    EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 0u);
    EXPECT_EQ(g_IrrKno.GibAnzKnoten(), 0u);
    IrrKnotenliste leer;
    ASSERT_TRUE(leer.SchreibeIrrKno(Position()));
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "IrrKno.bin", b));
    // An empty list still writes its count, and nothing after it.
    EXPECT_EQ(b.size(), 4u);
    EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 0u);
    EXPECT_FALSE(g_IrrKno.Fehlerhaft());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(IrrKnotenTest, BeschaedigteDateiWirdAbgewiesen)
{
    LadeInTabellen(CTestposition::Rechtecknetz(2, 2, 2.0, 2.0, 1000, 0.25, 0.1));  // 9 nodes, 4 elements
    struct Fall {
        const char* name;
        std::int32_t n;
        std::int32_t knoten, element;
        std::uint16_t seite;
        std::size_t abschneiden;  // bytes to drop at the end
        const char* grund;
    } faelle[] = {
        {"negative Anzahl", -1, 5, 1, 2, 0, "sie nennt -1 hängende Knoten bei 9 Knoten des Modells."},
        {"zu viele", 10, 5, 1, 2, 0, "sie nennt 10 hängende Knoten bei 9 Knoten des Modells."},
        {"zu kurz", 1, 5, 1, 2, 1, "sie ist zu kurz für 1 hängende Knoten."},
        {"Knoten 0", 1, 0, 1, 2, 0, "der hängende Knoten 1 nennt Knoten 0, Element 1, Seite 2."},
        {"Knoten zu groß", 1, 10, 1, 2, 0, "der hängende Knoten 1 nennt Knoten 10, Element 1, Seite 2."},
        {"Element zu groß", 1, 5, 5, 2, 0, "der hängende Knoten 1 nennt Knoten 5, Element 5, Seite 2."},
        {"Seite 0", 1, 5, 1, 0, 0, "der hängende Knoten 1 nennt Knoten 5, Element 1, Seite 0."},
        {"Seite 5", 1, 5, 1, 5, 0, "der hängende Knoten 1 nennt Knoten 5, Element 1, Seite 5."},
    };
    ErzeugeVerzeichnis(Position());
    for (const auto& f : faelle) {
        // Each case expects exactly one message, so those of the case before must go.
        plattform.meldungen.clear();
        Bytes b;
        CBinaerSchreiber s(b);
        // The file holds a single record whatever count it names. The cases with -1 and 10 still
        // expect the message about the count, so the count has to be checked before the length.
        s.I32(f.n);
        s.I32(f.knoten);
        s.I32(f.element);
        s.U16(f.seite);
        // Only the case "zu kurz" drops a byte: 13 of the 14 bytes that one record needs remain.
        b.resize(b.size() - f.abschneiden);
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "IrrKno.bin", b));
        EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 0u) << f.name;
        EXPECT_TRUE(g_IrrKno.Fehlerhaft()) << f.name;
        EXPECT_EQ(g_IrrKno.GibAnzKnoten(), 0u);
        ASSERT_EQ(plattform.meldungen.size(), 1u) << f.name;
        EXPECT_EQ(plattform.meldungen[0].text,
                  std::string("Die Datei \"IrrKno.bin\" ist beschädigt und wird nicht verwendet:\n") + f.grund);
    }
    // Two bytes do not even hold the count.
    ASSERT_TRUE(SchreibeDateiAtomar(Position() + "IrrKno.bin", std::string("\x01\x00", 2)));
    EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 0u);
    EXPECT_TRUE(g_IrrKno.Fehlerhaft());
}

TEST_F(IrrKnotenTest, SchreibfehlerWirdGemeldet)
{
    IrrKnotenliste liste;
    EXPECT_FALSE(liste.SchreibeIrrKno(temp.Pfad() + "gibtesnicht/"));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Fehler: Datei \"IrrKno.bin\" kann nicht erstellt werden!");
}

TEST_F(IrrKnotenTest, TransformationIstTTransponiertKT)
{
    // One hanging node h = 8 on side 2 of element 1 (end nodes 2 and 3).
    LadeInTabellen(NetzMitEinemHaengendenKnoten());
    // Two degrees of freedom for each of 8 nodes: node k has 2k - 1 and 2k, so node 8 has 15 and
    // 16, node 2 has 3 and 4, node 3 has 5 and 6.
    const int n = 16;
    // A symmetric test matrix with entries everywhere and a load vector.
    std::vector<std::vector<double>> k(n + 1, std::vector<double>(n + 1, 0.0));
    std::vector<double> F(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            k[i][j] = 1.0 / (i + j) + (i == j ? 10.0 : 0.0);
        F[i] = i;
    }
    // T: u_full = T u_reduced
    std::vector<std::vector<double>> T(n + 1, std::vector<double>(n + 1, 0.0));
    for (int i = 1; i <= n; ++i)
        T[i][i] = 1.0;
    // With no 1 on their diagonal, columns 15 and 16 of T are empty, which makes these rows and
    // columns of the reduced system zero.
    T[15][15] = T[16][16] = 0.0;
    T[15][3] = T[15][5] = 0.5;  // u8 = (u2 + u3)/2
    T[16][4] = T[16][6] = 0.5;
    std::vector<std::vector<double>> erwartet(n + 1, std::vector<double>(n + 1, 0.0));
    std::vector<double> Ferwartet(n + 1, 0.0);
    // The reference is multiplied out in full from the definition, and before the transformation,
    // which overwrites F in place.
    for (int p = 1; p <= n; ++p) {
        for (int i = 1; i <= n; ++i)
            Ferwartet[p] += T[i][p] * F[i];
        for (int q = 1; q <= n; ++q)
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    erwartet[p][q] += T[i][p] * k[i][j] * T[j][q];
    }

    // Every degree of freedom counts as free and keeps its own number as position; entry 0 is
    // unused.
    std::vector<std::int32_t> identitaet(n + 1);
    for (int d = 0; d <= n; ++d)
        identitaet[d] = d;
    g_IrrKno.BildeZwangsabbildung(identitaet.data(), n + 1);
    Zwangstransformation zt(n, g_IrrKno, g_Elemente);
    ASSERT_TRUE(zt.Gueltig());
    CDuenneMatrix K = CDuenneMatrix::AusDicht(k);
    zt.TransformiereSystem(K, F.data());
    for (int p = 1; p <= n; ++p) {
        EXPECT_NEAR(F[p], Ferwartet[p], 1e-12) << p;
        for (int q = 1; q <= n; ++q) {
            EXPECT_NEAR(K(p, q), erwartet[p][q], 1e-12) << p << "," << q;
            EXPECT_EQ(K(p, q), K(q, p));
        }
    }
    for (int q = 1; q <= n; ++q) {
        // Exact zeros, not small remainders: the hanging degrees of freedom must drop out of the
        // system entirely.
        EXPECT_EQ(K(15, q), 0.0);
        EXPECT_EQ(K(q, 16), 0.0);
    }
    EXPECT_EQ(F[15], 0.0);
    EXPECT_EQ(F[16], 0.0);

    // A load at h goes half to each end node.
    std::vector<double> v(n + 1, 0.0);
    v[15] = 10.0;
    v[16] = -4.0;
    // Applies the transpose of T to a single vector: 10 at 15 adds 5 each to 3 and 5, and the
    // hanging entries become 0.
    zt.TransformiereZurueck(v.data());
    EXPECT_EQ(v[3], 5.0);
    EXPECT_EQ(v[5], 5.0);
    EXPECT_EQ(v[4], -2.0);
    EXPECT_EQ(v[6], -2.0);
    EXPECT_EQ(v[15], 0.0);
    EXPECT_EQ(v[16], 0.0);
}

TEST_F(IrrKnotenTest, ZwangsabbildungUndErgaenzung)
{
    LadeInTabellen(NetzMitEinemHaengendenKnoten());
    // Positions of the free degrees of freedom 3, 5, 6, 15, 16 (u2, u3, v3, u8, v8).
    std::int32_t folge[6] = {0, 3, 5, 6, 15, 16};
    g_IrrKno.BildeZwangsabbildung(folge, 6);
    // The mapping is the inverse of folge: folge[1] = 3 gives 1, folge[5] = 16 gives 5, and 4,
    // which is not in the list, gives 0.
    EXPECT_EQ(g_IrrKno.GibAbbildung(3), 1);
    EXPECT_EQ(g_IrrKno.GibAbbildung(4), 0);
    EXPECT_EQ(g_IrrKno.GibAbbildung(16), 5);
    // Zwang is indexed by position, not by degree of freedom: positions 4 and 5 belong to u8 and
    // v8.
    EXPECT_EQ(g_IrrKno.Zwang[4], 1);
    EXPECT_EQ(g_IrrKno.Zwang[5], 1);
    EXPECT_EQ(g_IrrKno.Zwang[1], 0);

    // v2 is supported with a prescribed value; u8 and v8 are the means.
    g_Knotenlast[2].verformung[2] = 0.02;
    // Ordered by position as in folge: u2, u3, v3, then u8 and v8, whose -1.0 must be overwritten.
    // v2 has no position, so its 0.02 has to come from the prescribed value: u[5] = (0.02 + 0.04)
    // / 2 = 0.03.
    double u[6] = {0.0, 0.01, 0.03, 0.04, -1.0, -1.0};
    g_IrrKno.ErgaenzeZwangsfreiheitsgrade(u, g_Elemente);
    EXPECT_DOUBLE_EQ(u[4], (0.01 + 0.03) / 2.0);
    EXPECT_DOUBLE_EQ(u[5], (0.02 + 0.04) / 2.0);
}

} // namespace
