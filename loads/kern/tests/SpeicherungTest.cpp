// A load case entered in the load editor's tables, stored, and computed by
// the solver from the stored files. The expected numbers are exact: uniform
// tension of a plate held on its left side, equilibrium of the load sums,
// and a rigid translation; and the bundled example's load case.
#include "Lasttesthilfen.h"
#include "Loeserlauf.h"

#include <ostream>

#include "Beispiel.h"
#include "Beispiellastfall.h"
#include "Laufzustand.h"
#include "Speichern.h"
#include "Tabellen.h"

#include <cmath>
#include <functional>

namespace {

struct SFall {
    const char* name;
    std::function<void()> eingabe;
    double summeLastX, summeLastY;        // applied loads
    double summeLagerX, summeLagerY;      // reactions
    std::function<void(const Bytes& knoten2, const Bytes& elemente2)> dateien;
    std::function<void()> ergebnis;
};
void PrintTo(const SFall& f, std::ostream* os) { *os << f.name; }

class SpeicherungTest : public LastTest, public ::testing::WithParamInterface<SFall> {
protected:
    SpeicherungTest()
    {
        TabellenZuruecksetzen();
        LaufzustandZuruecksetzen();
    }
    ~SpeicherungTest() override { TabellenZuruecksetzen(); }
};

TEST_P(SpeicherungTest, RechnerRechnetDenGespeichertenLastfall)
{
    const SFall& f = GetParam();
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    f.eingabe();
    SetzeNummer(1);
    ASSERT_EQ(last::SpeichereLastfall(), 1);
    const Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
    const Bytes e2 = Inhalt(Pos() + "ELEMENTE2LF1");
    ASSERT_EQ(k2.size(), 15u * 72u);
    ASSERT_EQ(e2.size(), 8u * 216u);
    f.dateien(k2, e2);

    const std::vector<std::string> status = RechneLastfall1(Pos());
    ASSERT_FALSE(status.empty());
    ASSERT_EQ(status.back(), k_Rechenerfolg);

    PruefeSummenLF1(Pos(), f.summeLastX, f.summeLastY, f.summeLagerX, f.summeLagerY);
    f.ergebnis();

    // Start-up load and store again: the solver's reactions and work values
    // in the load records come back as they are.
    const Bytes k2Loeser = Inhalt(Pos() + "KNOTEN2LF1");
    const Bytes e2Loeser = Inhalt(Pos() + "ELEMENTE2LF1");
    if (f.summeLagerX != 0.0 || f.summeLagerY != 0.0) {
        EXPECT_NE(k2Loeser, k2);  // the reactions are in the file
    }
    ASSERT_TRUE(Starte());
    ASSERT_EQ(last::SpeichereLastfall(), 1);
    EXPECT_EQ(Inhalt(Pos() + "KNOTEN2LF1"), k2Loeser);
    EXPECT_EQ(Inhalt(Pos() + "ELEMENTE2LF1"), e2Loeser);
}

void AlleNull(const Bytes& b)
{
    for (std::size_t i = 0; i < b.size(); ++i)
        ASSERT_EQ(b[i], 0) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Lastarten, SpeicherungTest,
    ::testing::Values(
        // 5 kN/m on the right side: sigma = 5 / 0.1 = 50, strain 0.05, u = 0.05 x,
        // v = -0.25 * 0.05 y; the left side carries -2.5, -5, -2.5.
        SFall{"Kantenlast",
              [] {
                  last::Elementlasten[4].kantenlast[2][1] = 5.0;
                  last::Elementlasten[8].kantenlast[2][1] = 5.0;
              },
              10.0, 0.0, -10.0, 0.0,
              [](const Bytes& k2, const Bytes& e2) {
                  AlleNull(k2);
                  EXPECT_EQ(DoubleBei(e2, 728), 5.0);
                  EXPECT_EQ(DoubleBei(e2, 1592), 5.0);
              },
              [] {
                  for (int k : {5, 10, 15})
                      EXPECT_NEAR(g_Knotenergebnis[k].verformung[1], 0.2, 1e-12) << k;
                  for (int k = 11; k <= 15; ++k)
                      EXPECT_NEAR(g_Knotenergebnis[k].verformung[2], -0.025, 1e-12) << k;
                  EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -2.5, 1e-9);
                  EXPECT_NEAR(g_Knotenlast[6].lagerkraft[1], -5.0, 1e-9);
                  EXPECT_NEAR(g_Knotenlast[11].lagerkraft[1], -2.5, 1e-9);
              }},
        // py = -2.5 on 8 m²: 20 kN down, carried by the supports.
        SFall{"Flaechenlast",
              [] {
                  for (int e = 1; e <= 8; ++e)
                      last::Elementlasten[e].flaechenlast[2] = -2.5;
              },
              0.0, -20.0, 0.0, 20.0, [](const Bytes&, const Bytes&) {}, [] {}},
        // A node force at node 15.
        SFall{"Knotenlast",
              [] {
                  last::Knotenlasten[15].knotenlast[1] = 10.0;
                  last::Knotenlasten[15].knotenlast[2] = -20.0;
              },
              10.0, -20.0, -10.0, 20.0,
              [](const Bytes& k2, const Bytes&) {
                  EXPECT_EQ(DoubleBei(k2, 1040), 10.0);
                  EXPECT_EQ(DoubleBei(k2, 1048), -20.0);
              },
              [] {}},
        // The held side moved by 4 mm: the plate moves as a whole.
        SFall{"Verschiebung",
              [] {
                  for (int k : {1, 6, 11})
                      last::Knotenlasten[k].verformung[1] = 0.004;
              },
              0.0, 0.0, 0.0, 0.0, [](const Bytes&, const Bytes&) {},
              [] {
                  for (int k = 1; k <= 15; ++k) {
                      EXPECT_NEAR(g_Knotenergebnis[k].verformung[1], 0.004, 1e-12) << k;
                      EXPECT_NEAR(g_Knotenergebnis[k].verformung[2], 0.0, 1e-12) << k;
                      EXPECT_NEAR(g_Knotenlast[k].lagerkraft[1], 0.0, 1e-9) << k;
                      EXPECT_NEAR(g_Knotenlast[k].lagerkraft[2], 0.0, 1e-9) << k;
                  }
              }}),
    [](const ::testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

} // namespace

namespace {

class BeispielTest : public SpeicherungTest {};

// The bundled example with its load case as the example writer stores it:
// the editor reads case 1 whole and without a message, a store without an
// edit leaves the solver's load files byte for byte, and the solver
// computes the example's loads: self weight 25 kN/m³ x 0.25 m x 8 m x 4 m =
// 200 kN and 50 kN/m along the 8 m top edge = 400 kN, -600 kN in y, carried
// by the two pads with +600 kN.
TEST_F(BeispielTest, BeispielBehaeltSeinenLastfall)
{
    Beispielwandscheibe().Schreibe(Pos("BEISPIEL"));
    const CTempVerzeichnis editor;
    ASSERT_TRUE(SchreibeBeispiellastfall(daten, "BEISPIEL", editor.Pfad()));
    const Bytes k2 = Inhalt(Pos("BEISPIEL") + "KNOTEN2LF1");
    const Bytes e2 = Inhalt(Pos("BEISPIEL") + "ELEMENTE2LF1");
    const Bytes pl = Inhalt(Pos("BEISPIEL") + "PL01.BEISPIEL");
    ASSERT_EQ(k2.size(), 561u * 72u);
    ASSERT_EQ(e2.size(), 512u * 216u);

    ASSERT_TRUE(Starte("BEISPIEL"));
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(last::LFVerzeichnis.AnzLF, 1);
    EXPECT_EQ(last::Lastfallkopf.LFNr, 1);
    EXPECT_EQ(last::LFNeu, 0);
    EXPECT_EQ(last::Lastfallkopf.Titel, "Eigengewicht und Auflast 50 kN/m");
    EXPECT_EQ(last::Lastfallkopf.GleichlastVorhanden, 1);
    EXPECT_EQ(last::Lastfallkopf.gy, -6.25);
    // the top row, elements 481..512: 50 kN/m downwards on side 3
    for (int e = 481; e <= 512; ++e)
        EXPECT_EQ(last::Elementlasten[e].kantenlast[3][2], -50.0) << e;
    EXPECT_EQ(last::Elementlasten[480].kantenlast[3][2], 0.0);

    ASSERT_EQ(last::SpeichereLastfall(), 1);
    EXPECT_EQ(Inhalt(Pos("BEISPIEL") + "KNOTEN2LF1"), k2);
    EXPECT_EQ(Inhalt(Pos("BEISPIEL") + "ELEMENTE2LF1"), e2);
    EXPECT_EQ(Inhalt(Pos("BEISPIEL") + "PL01.BEISPIEL"), pl);
    EXPECT_TRUE(EnthaeltZeile(Text(Pos("BEISPIEL") + "D2.TXT"),
                              " Eigengewicht: g_x = 0.00 kN/m2 g_y = -6.25 kN/m2 H = 0.00 kN V = -200.00 kN"));

    const std::vector<std::string> status = RechneLastfall1(Pos("BEISPIEL"));
    ASSERT_FALSE(status.empty());
    ASSERT_EQ(status.back(), k_Rechenerfolg);
    PruefeSummenLF1(Pos("BEISPIEL"), 0.0, -600.0, 0.0, 600.0);
}

} // namespace
