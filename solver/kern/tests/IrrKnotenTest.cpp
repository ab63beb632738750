/*
 * Checks how hanging nodes, which lie on the side of a larger element, are stored and how they are
 * eliminated from the equations. A list travels through IrrKno.bin into the global g_IrrKno, whose
 * reader checks it against the node and element counts, so a mesh has to be in the tables first.
 * The transformation then replaces each hanging displacement by the mean of the two end nodes of
 * its side, and the expected matrices are formed densely from a hand-made T. After solving, the
 * same rule fills the hanging values back in.
 */
#include "Dateinamen.h"
#include "Elementmatrizen.h"
#include "Gleichungssystem.h"
#include "IrrKnoten.h"
#include "Netze.h"
#include "Profilloeser.h"
#include "Tabellenlader.h"
#include "Testumgebung.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using IrrKnotenTest = SolverTest;

// A local list is written and the global one reads it, so the values checked at the end can only
// have come through the file.
TEST_F(IrrKnotenTest, SchreibenUndLesen)
{
    LadeInTabellen(NetzMitHaengendenKnotenAufAllenSeiten());
    IrrKnotenliste liste;
    // The arguments are node, element and side of that element.
    liste.FuegeIrrKnotenHinzu(17, 2, 3);
    liste.FuegeIrrKnotenHinzu(20, 4, 2);
    liste.FuegeIrrKnotenHinzu(18, 5, 4);
    EXPECT_EQ(liste.GibAnzKnoten(), 3u);
    ErzeugeVerzeichnis(Position());
    ASSERT_TRUE(liste.SchreibeIrrKno(Position()));

    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "IrrKno.bin", b));
    // A count of 4 bytes, then all nodes, all elements and all sides one after another: 4 + 3 * 4
    // + 3 * 4 + 3 * 2 = 34.
    ASSERT_EQ(b.size(), 34u);
    CBinaerLeser l(b);
    EXPECT_EQ(l.I32(), 3);
    EXPECT_EQ(l.I32(), 17);
    // Skips the two other node numbers; the next skip does the same for the elements.
    l.Ueberspringe(8);
    EXPECT_EQ(l.I32(), 2);  // first element
    l.Ueberspringe(8);
    EXPECT_EQ(l.U16(), 3);  // first side

    EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 3u);
    EXPECT_FALSE(g_IrrKno.Fehlerhaft());
    EXPECT_EQ(g_IrrKno.GibKnotenNr(3), 18);
    EXPECT_EQ(g_IrrKno.GibElementNr(2), 4);
    EXPECT_EQ(g_IrrKno.GibElemKantenNr(3), 4);
    // Positions count from 1 to the number of entries, and outside that range the getters return
    // 0.
    EXPECT_EQ(g_IrrKno.GibKnotenNr(4), 0);
    EXPECT_EQ(g_IrrKno.GibElementNr(0), 0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(IrrKnotenTest, OhneDateiOderMitNullKeineHaengendenKnoten)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(1, 1, 1.0, 1.0, 1000, 0.25, 0.1));
    // A leftover count, to show that reading without a file resets the list. A missing file counts
    // as a mesh without hanging nodes and raises no message.
    g_IrrKno.AnzKnoten = 5;
    ErzeugeVerzeichnis(Position());
    EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 0u);
    EXPECT_EQ(g_IrrKno.GibAnzKnoten(), 0u);
    IrrKnotenliste leer;
    ASSERT_TRUE(leer.SchreibeIrrKno(Position()));
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "IrrKno.bin", b));
    // An empty list still writes its count, and that file is read back as valid.
    EXPECT_EQ(b.size(), 4u);
    EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 0u);
    EXPECT_FALSE(g_IrrKno.Fehlerhaft());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(IrrKnotenTest, BeschaedigteDateiWirdAbgewiesen)
{
    LadeInTabellen(CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 1000, 0.25, 0.1));  // 9 nodes, 4 elements
    // Each case writes a count n and a single record, so one value can be wrong at a time. The
    // valid ranges here are nodes 1 to 9, elements 1 to 4 and sides 1 to 4.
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
        // Clearing first lets the check below demand exactly one message per case.
        plattform.meldungen.clear();
        Bytes b;
        CBinaerSchreiber s(b);
        s.I32(f.n);
        s.I32(f.knoten);
        s.I32(f.element);
        s.U16(f.seite);
        // The full file has 4 + 4 + 4 + 2 = 14 bytes, and one less is already too short. With a
        // count of 10 the file is too short as well, but the message names the count, so that
        // check comes first.
        b.resize(b.size() - f.abschneiden);
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "IrrKno.bin", b));
        EXPECT_EQ(g_IrrKno.LeseIrrKno(Position()), 0u) << f.name;
        EXPECT_TRUE(g_IrrKno.Fehlerhaft()) << f.name;
        // A rejected file leaves an empty list, so nothing of the damaged record can be used.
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
    // The writer does not create the missing directory but reports the failure and returns false.
    EXPECT_FALSE(liste.SchreibeIrrKno(temp.Pfad() + "gibtesnicht/"));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Fehler: Datei \"IrrKno.bin\" kann nicht erstellt werden!");
}

TEST_F(IrrKnotenTest, TransformationIstTTransponiertKT)
{
    // One hanging node h = 8 on side 2 of element 1 (end nodes 2 and 3).
    LadeInTabellen(NetzMitEinemHaengendenKnoten());
    // Eight nodes with two degrees of freedom each: node i has 2i - 1 in x and 2i in y. So 15 and
    // 16 hang, and 3 to 6 belong to the end nodes.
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
    // Without their diagonal, columns 15 and 16 of T are empty, which makes these rows and columns
    // of the product zero.
    T[15][15] = T[16][16] = 0.0;
    T[15][3] = T[15][5] = 0.5;  // u8 = (u2 + u3)/2
    T[16][4] = T[16][6] = 0.5;
    std::vector<std::vector<double>> erwartet(n + 1, std::vector<double>(n + 1, 0.0));
    std::vector<double> Ferwartet(n + 1, 0.0);
    // Forms T^T F and T^T K T by plain summation. For example, the load at 3 becomes 3 + 0.5 * 15
    // = 10.5 and the one at 5 becomes 5 + 7.5 = 12.5.
    for (int p = 1; p <= n; ++p) {
        for (int i = 1; i <= n; ++i)
            Ferwartet[p] += T[i][p] * F[i];
        for (int q = 1; q <= n; ++q)
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j)
                    erwartet[p][q] += T[i][p] * k[i][j] * T[j][q];
    }

    // Every degree of freedom is treated as free and keeps its own number, so the transformation
    // works on the full system. The mapping is entered into the list before the transformation is
    // built from it.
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
            // Symmetry is demanded exactly, not within a tolerance.
            EXPECT_EQ(K(p, q), K(q, p));
        }
    }
    for (int q = 1; q <= n; ++q) {
        EXPECT_EQ(K(15, q), 0.0);
        EXPECT_EQ(K(q, 16), 0.0);
    }
    EXPECT_EQ(F[15], 0.0);
    EXPECT_EQ(F[16], 0.0);

    // A load at h goes half to each end node.
    std::vector<double> v(n + 1, 0.0);
    v[15] = 10.0;
    v[16] = -4.0;
    // Applies T^T to a single vector, as was done to F above: each hanging load is split in halves
    // and its own place is set to 0.
    zt.TransformiereZurueck(v.data());
    EXPECT_EQ(v[3], 5.0);
    EXPECT_EQ(v[5], 5.0);
    EXPECT_EQ(v[4], -2.0);
    EXPECT_EQ(v[6], -2.0);
    EXPECT_EQ(v[15], 0.0);
    EXPECT_EQ(v[16], 0.0);
}

// The transformation of the full system of a mesh: T^T K T against the
// product formed densely, on the system's own pattern. The lower triangle is
// the sum, the upper one its mirror; stored are every diagonal place and every
// place (p, q) or (q, p), q <= p, that a product T[i][p] K[i][j] T[j][q] with a
// stored K[i][j] reaches, and nothing else.
TEST_F(IrrKnotenTest, TransformationAufNetzenMitHaengendenKnoten)
{
    struct SSeite {
        int h, a, b;  // node h hangs on the side from a to b
    };
    // The mesh is given as a function so that it is built only after the kernel has been reset for
    // the case.
    struct SFall {
        std::string name;
        std::function<CPositionsbau()> netz;
        std::vector<SSeite> seiten;
        bool unsymmetrisch;  // values unsymmetric, a stored -0.0, diagonals left out
    };
    // Both hanging nodes pass half their share to node 5, so even the coupling between nodes 10
    // and 11 contributes to its diagonal block. The support does not enter T, since the full
    // system is transformed before any degree of freedom is removed.
    const auto zweiMitLager = [] {
        // Node 5 ends both hanging sides and is held.
        CPositionsbau p = NetzMitZweiHaengendenKnoten();
        p.Lager(5, true, true);
        return p;
    };
    const std::vector<SFall> faelle = {
        {"eine Seite", [] { return NetzMitEinemHaengendenKnoten(); }, {{8, 2, 3}}, false},
        {"zwei Seiten an einem gelagerten Knoten", zweiMitLager, {{10, 5, 6}, {11, 5, 8}}, false},
        {"zwei Seiten, unsymmetrisch", zweiMitLager, {{10, 5, 6}, {11, 5, 8}}, true},
        {"vier Seiten", [] { return WandMitAllenEingaben(); }, {{17, 6, 7}, {18, 7, 11}, {19, 10, 11}, {20, 6, 10}},
         false},
        {"vier Seiten, unsymmetrisch", [] { return WandMitAllenEingaben(); },
         {{17, 6, 7}, {18, 7, 11}, {19, 10, 11}, {20, 6, 10}}, true},
    };
    for (const SFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        LadeInTabellen(fall.netz());
        // Ties the sides written by hand above to the hanging nodes the mesh really has.
        ASSERT_EQ(g_IrrKno.GibAnzKnoten(), fall.seiten.size());
        const int n = 2 * g_Info.AnzKnoten;

        // K: the stiffness on the system's pattern, or unsymmetric values on
        // that pattern without the diagonals of degree of freedom 1 (free of
        // constraints) and of the x of the first side's end node a, and -0.0
        // at (2, 1).
        CDuenneMatrix K;
        if (!fall.unsymmetrisch) {
            // The element matrices must be computed before they are summed into the pattern.
            for (int e = 1; e <= g_Info.AnzElemente; ++e)
                BerechneElementsteifigkeit(e, KonformesElement);
            K = BildeSteifigkeitsmuster();
            MontiereElementmatrizen(K);
        } else {
            const CDuenneMatrix muster = BildeSteifigkeitsmuster();
            // The x direction of end node a: for a = 5 this is 9. Contributions from the hanging
            // node must find a place here although none was stored.
            const int ohneDiagonale = 2 * fall.seiten[0].a - 1;
            // The values differ across the diagonal: (1, 2) gets 1/5 - 0.02 = 0.18 and (2, 1) gets
            // 1/4 - 0.01 = 0.24. A result built from the wrong triangle is therefore noticed.
            std::vector<CDuenneMatrix::Tripel> tripel;
            for (int i = 1; i <= n; ++i)
                for (int q = muster.Anfang(i); q < muster.Ende(i); ++q)
                    if (const int j = muster.Spalte(q); !(i == j && (i == 1 || i == ohneDiagonale)))
                        tripel.push_back({i, j, (i == j ? 5.0 : 0.0) + 1.0 / (i + 2.0 * j) - 0.01 * j});
            K = CDuenneMatrix::AusTripeln(n, tripel);
            // A sum that starts at 0.0 turns -0.0 into +0.0, whereas a plain copy would keep the
            // sign. Node 1 ends no hanging side, so no other term reaches this place.
            K.Wert(K.Platz(2, 1)) = -0.0;
            ASSERT_EQ(K.Platz(1, 1), -1);
            ASSERT_EQ(K.Platz(ohneDiagonale, ohneDiagonale), -1);
        }
        std::vector<std::vector<double>> k(n + 1, std::vector<double>(n + 1, 0.0));
        // Stored places are marked apart from their values, because a stored zero also belongs to
        // the pattern.
        std::vector<std::vector<char>> gespeichert(n + 1, std::vector<char>(n + 1, 0));
        double groesste = 0.0;
        for (int i = 1; i <= n; ++i)
            for (int q = K.Anfang(i); q < K.Ende(i); ++q) {
                k[i][K.Spalte(q)] = K.Wert(q);
                gespeichert[i][K.Spalte(q)] = 1;
                groesste = std::max(groesste, std::fabs(K.Wert(q)));
            }

        // T by hand: u_h = (u_a + u_b) / 2, v_h likewise.
        std::vector<std::vector<double>> T(n + 1, std::vector<double>(n + 1, 0.0));
        std::vector<char> haengt(n + 1, 0);
        for (int d = 1; d <= n; ++d)
            T[d][d] = 1.0;
        for (const SSeite& s : fall.seiten)
            for (int c = 0; c < 2; ++c) {
                // c = 0 is the x and c = 1 the y direction, so node 10 gives 19 and 20.
                const int h = 2 * s.h - 1 + c;
                T[h][h] = 0.0;
                T[h][2 * s.a - 1 + c] = 0.5;
                T[h][2 * s.b - 1 + c] = 0.5;
                haengt[h] = 1;
            }
        // The lower triangle of T^T K T and the places the products reach.
        std::vector<std::vector<double>> unten(n + 1, std::vector<double>(n + 1, 0.0));
        std::vector<std::vector<char>> erreicht(n + 1, std::vector<char>(n + 1, 0));
        std::vector<double> F(n + 1), Ferwartet(n + 1, 0.0);
        for (int i = 1; i <= n; ++i)
            F[i] = 0.5 * i - 3.0;
        for (int p = 1; p <= n; ++p) {
            // The diagonal place is expected even if no product reaches it.
            erreicht[p][p] = 1;
            for (int i = 1; i <= n; ++i) {
                Ferwartet[p] += T[i][p] * F[i];
                for (int j = 1; j <= n; ++j)
                    for (int q = 1; q <= p; ++q)
                        if (T[i][p] != 0.0 && gespeichert[i][j] && T[j][q] != 0.0) {
                            unten[p][q] += T[i][p] * k[i][j] * T[j][q];
                            erreicht[p][q] = 1;
                        }
            }
        }

        // Builds the transformation for all n degrees of freedom from the global list, without a
        // mapping set up by hand as in the test before.
        Zwangstransformation zt = VolleZwangstransformation(n);
        ASSERT_TRUE(zt.Gueltig());
        zt.TransformiereSystem(K, F.data());
        ASSERT_EQ(K.Ordnung(), n);
        for (int p = 1; p <= n; ++p) {
            EXPECT_NEAR(F[p], Ferwartet[p], 1e-12 * 40.0) << p;
            std::vector<int> spalten, erwartet;
            // The columns are collected in storage order, so the comparison also demands that they
            // ascend without duplicates.
            for (int q = K.Anfang(p); q < K.Ende(p); ++q)
                spalten.push_back(K.Spalte(q));
            // Above the diagonal, place (p, q) is expected exactly when its mirror (q, p) was
            // reached.
            for (int q = 1; q <= n; ++q)
                if (q <= p ? erreicht[p][q] : erreicht[q][p])
                    erwartet.push_back(q);
            EXPECT_EQ(spalten, erwartet) << "Zeile " << p;
            for (int q = 1; q <= n; ++q) {
                const double soll = q <= p ? unten[p][q] : unten[q][p];
                EXPECT_NEAR(K(p, q), soll, 1e-12 * groesste) << p << "," << q;
                EXPECT_EQ(K(p, q), K(q, p)) << p << "," << q;
                // The comparison with == treats both zeros as equal, so the sign bit has to be
                // tested separately.
                EXPECT_FALSE(K(p, q) == 0.0 && std::signbit(K(p, q))) << "-0.0 bei " << p << "," << q;
            }
            // A hanging degree of freedom keeps only its diagonal, 0.
            if (haengt[p]) {
                EXPECT_EQ(spalten, std::vector<int>{p});
                EXPECT_EQ(K(p, p), 0.0);
            }
        }
        if (fall.unsymmetrisch) {
            // The diagonal of degree of freedom 1 was missing on input and is now stored with the
            // value 0. Place (1, 2) is stored as the mirror of (2, 1).
            EXPECT_EQ(K(1, 1), 0.0);
            EXPECT_NE(K.Platz(1, 1), -1);
            EXPECT_NE(K.Platz(1, 2), -1);
        }
    }
}

TEST_F(IrrKnotenTest, ZwangsabbildungUndErgaenzung)
{
    LadeInTabellen(NetzMitEinemHaengendenKnoten());
    // Positions of the free degrees of freedom 3, 5, 6, 15, 16 (u2, u3, v3, u8, v8).
    std::int32_t folge[6] = {0, 3, 5, 6, 15, 16};
    g_IrrKno.BildeZwangsabbildung(folge, 6);
    EXPECT_EQ(g_IrrKno.GibAbbildung(3), 1);
    EXPECT_EQ(g_IrrKno.GibAbbildung(4), 0);
    EXPECT_EQ(g_IrrKno.GibAbbildung(16), 5);
    // Zwang is indexed by position in the reduced system, not by degree of freedom: positions 4
    // and 5 are u8 and v8.
    EXPECT_EQ(g_IrrKno.Zwang[4], 1);
    EXPECT_EQ(g_IrrKno.Zwang[5], 1);
    EXPECT_EQ(g_IrrKno.Zwang[1], 0);

    // v2 is supported with a prescribed value; u8 and v8 are the means.
    g_Knotenlast[2].verformung[2] = 0.02;
    // The two -1.0 stand at the hanging positions and must be overwritten.
    double u[6] = {0.0, 0.01, 0.03, 0.04, -1.0, -1.0};
    // v2 has no position in u, so its prescribed value is taken from g_Knotenlast. This gives u8 =
    // (0.01 + 0.03) / 2 = 0.02 and v8 = (0.02 + 0.04) / 2 = 0.03.
    g_IrrKno.ErgaenzeZwangsfreiheitsgrade(u, g_Elemente);
    EXPECT_DOUBLE_EQ(u[4], (0.01 + 0.03) / 2.0);
    EXPECT_DOUBLE_EQ(u[5], (0.02 + 0.04) / 2.0);
}

} // namespace
