// The load tables without windows: the texts of each table, their
// conversion back on OK (unchanged texts keep their exact values, empty
// cells count 0 and the rows below are still read), the file of the case
// written at once, the uniform load kept or dropped, the change flag.
#include "Lasttesthilfen.h"

#include "Lasttabellendialoge.h"

#include <filesystem>
#include <functional>
#include <ostream>

namespace {

using last::Lasttabelle;

// Starts every test from position P on disk, a started editor, case number 1 and a cleared change
// flag. Bearbeite stands for opening a table, typing and pressing OK, with no window involved.
class LasttabellenTest : public LastTest {
protected:
    void SetUp() override
    {
        // The position must be on disk before Starte. The number is set only once the start has
        // succeeded, and the flag is cleared last so that whatever a test finds in it comes from
        // its own edits.
        SchreibePosition(PositionP());
        ASSERT_TRUE(Starte());
        SetzeNummer(1);
        last::EingabeGeaendert = 0;
    }
    // Shows the table, lets the edit change its texts, takes it back.
    bool Bearbeite(Lasttabelle art, const std::function<void(last::STabellentexte&)>& edit)
    {
        // The texts as shown are kept beside the edited copy, because UebernimmLasttabelle takes
        // both: a cell whose text did not change keeps its exact number instead of the rounded one
        // on display.
        const last::STabellentexte gezeigt = last::BildeLasttabelle(art);
        last::STabellentexte neu = gezeigt;
        edit(neu);
        return last::UebernimmLasttabelle(art, gezeigt, neu);
    }
    // Index 1 of flaechenlast is px and index 2 is py; elements count from 1.
    double Px(int e) const { return last::Elementlasten[e].flaechenlast[1]; }
};

TEST_F(LasttabellenTest, TexteDerDreiTabellen)
{
    // One value per table, each with its own index, so that a swapped row or column would show in
    // the texts below.
    last::Elementlasten[3].flaechenlast[2] = -1.5;
    last::Knotenlasten[4].verformung[2] = 0.00125;
    last::Elementlasten[2].kantenlast[3][2] = 7;
    const auto e = last::BildeLasttabelle(Lasttabelle::Elementlasten);
    // Row 0 holds the headings and rows 1 to 8 the elements of P, so the row index is the element
    // number. The node table has 16 rows in the same way, for 15 nodes.
    ASSERT_EQ(e.Zeilen(), 9);
    ASSERT_EQ(e.Spalten(), 4);
    EXPECT_EQ(e.zellen[0][2], "px [kN/m²]");
    EXPECT_EQ(e.zellen[3][1], "3");
    EXPECT_EQ(e.zellen[3][3], "-1.50");
    const auto k = last::BildeLasttabelle(Lasttabelle::Knotenlasten);
    ASSERT_EQ(k.Zeilen(), 16);
    ASSERT_EQ(k.Spalten(), 5);
    EXPECT_EQ(k.zellen[0][1], "u [m]");
    // Displacements show four decimals, so 0.00125 appears as 0.0013. Taking the text back would
    // alter the value, which is why unchanged cells must not be converted.
    EXPECT_EQ(k.zellen[4][2], "0.0013");
    const auto l = last::BildeLasttabelle(Lasttabelle::Linienlasten);
    ASSERT_EQ(l.Spalten(), 10);
    // The columns run through tx of edges 1 to 4 (2 to 5) and then ty of edges 1 to 4 (6 to 9).
    // Edge k with component d is column 4 * (d - 1) + k + 1, for kantenlast[3][2] thus 4 + 3 + 1 =
    // 8.
    EXPECT_EQ(l.zellen[0][8], "Kante 3 (ty)");
    EXPECT_EQ(l.zellen[2][8], "7.00");
}

std::string Loeserpfad1() { return last::Loeserpfad(Datei::Elemente2LF, 1); }
std::string Gleichlastdatei() { return last::Positionspfad(Datei::Gleichlast); }

// One run of OK: vorher prepares the tables and may be empty, edit types into the texts, pruefe
// looks at the result in memory or on disk.
struct SFall {
    const char* name;
    Lasttabelle art;
    std::function<void()> vorher;
    std::function<void(last::STabellentexte&)> edit;
    std::function<void()> pruefe;
    int geaendert;  // EingabeGeaendert afterwards
};
// GoogleTest finds this function by the argument's type and prints the name of a failing case;
// without it the bytes of the structure would appear.
void PrintTo(const SFall& f, std::ostream* os) { *os << f.name; }

class LasttabellenFaelle : public LasttabellenTest, public ::testing::WithParamInterface<SFall> {};

TEST_P(LasttabellenFaelle, OkUebernimmt)
{
    const SFall& f = GetParam();
    // Calling an empty std::function throws std::bad_function_call, and KantenSpalten passes none.
    if (f.vorher)
        f.vorher();
    // Cleared after the preparation, so that the flag compared below is the work of OK alone.
    last::EingabeGeaendert = 0;
    ASSERT_TRUE(Bearbeite(f.art, f.edit));
    f.pruefe();
    EXPECT_EQ(last::EingabeGeaendert, f.geaendert);
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Sets the state of a uniform load: the same px and py on all 8 elements and the flag in the
// header. The cases then disturb one element, or none.
void Gleichlast(double px, double py)
{
    for (int e = 1; e <= 8; ++e) {
        last::Elementlasten[e].flaechenlast[1] = px;
        last::Elementlasten[e].flaechenlast[2] = py;
    }
    last::Lastfallkopf.GleichlastVorhanden = 1;
}

// The last four cases concern the uniform load. Typing 2.5 over the shown 2.50 changes the text
// but not the value, so the load stays and the flag remains 0. A difference of 0.02 in a single
// row ends it, and so does a load of 0/0, even without any edit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LasttabellenFaelle,
    ::testing::Values(
        SFall{"UnveraendertBleibtExakt", Lasttabelle::Elementlasten,
              [] { last::Elementlasten[4].flaechenlast[1] = 1.234; },
              [](last::STabellentexte&) {},
              [] { EXPECT_EQ(last::Elementlasten[4].flaechenlast[1], 1.234); }, 0},
        SFall{"KnotenVierStellenBleibenExakt", Lasttabelle::Knotenlasten,
              [] { last::Knotenlasten[9].verformung[1] = 0.000123456; },
              [](last::STabellentexte& t) { t.zellen[2][3] = "4,5"; },
              [] {
                  // Four decimals show this value as 0.0001. The edit touches only row 2, so row 9
                  // must return the full number.
                  EXPECT_EQ(last::Knotenlasten[9].verformung[1], 0.000123456);
                  // The cell was typed as "4,5": a decimal comma counts like a point.
                  EXPECT_EQ(last::Knotenlasten[2].knotenlast[1], 4.5);
              },
              1},
        SFall{"LeereZelleIstNullUndDieZeilenDarunterZaehlen", Lasttabelle::Elementlasten,
              [] { last::Elementlasten[5].flaechenlast[1] = 3; },
              [](last::STabellentexte& t) {
                  // Emptying px of element 5 turns 3 into 0. The entry in row 7 proves that
                  // reading does not stop at the gap.
                  t.zellen[5][2] = "";
                  t.zellen[5][1] = "";  // the element column is only shown
                  t.zellen[7][3] = "-2";
              },
              [] {
                  EXPECT_EQ(last::Elementlasten[5].flaechenlast[1], 0.0);
                  EXPECT_EQ(last::Elementlasten[7].flaechenlast[2], -2.0);
              },
              1},
        // beyond the float range (the change sum's): no value, 0
        SFall{"RiesigerWertIstNull", Lasttabelle::Knotenlasten, [] { last::Knotenlasten[3].knotenlast[1] = 2; },
              [](last::STabellentexte& t) { t.zellen[3][3] = "1e300"; },
              [] { EXPECT_EQ(last::Knotenlasten[3].knotenlast[1], 0.0); }, 1},
        SFall{"KantenSpalten", Lasttabelle::Linienlasten, {},
              [](last::STabellentexte& t) {
                  // Column 3 is tx of edge 2 and column 9 is ty of edge 4. Row 8 is the last
                  // element, so the end of the table is covered too.
                  t.zellen[4][3] = "5";
                  t.zellen[8][3] = "5";
                  t.zellen[6][9] = "-1.5";
              },
              [] {
                  EXPECT_EQ(last::Elementlasten[4].kantenlast[2][1], 5.0);
                  EXPECT_EQ(last::Elementlasten[8].kantenlast[2][1], 5.0);
                  EXPECT_EQ(last::Elementlasten[6].kantenlast[4][2], -1.5);
                  const Bytes e2 = Inhalt(Loeserpfad1());
                  // The file holds one record of 216 bytes per element without a heading: 3 * 216
                  // = 648 skips elements 1 to 3, and byte 80 lies in the record of element 4.
                  EXPECT_EQ(DoubleBei(e2, 3 * 216 + 80), 5.0);  // kantenlast[2][1]
              },
              1},
        // the uniform load
        SFall{"GleichlastBleibtBeiGleichenZeilen", Lasttabelle::Elementlasten, [] { Gleichlast(2.5, 0); },
              [](last::STabellentexte& t) { t.zellen[3][2] = "2.5"; },
              [] { EXPECT_EQ(last::Lastfallkopf.GleichlastVorhanden, 1); }, 0},
        SFall{"GleichlastGehtBeiPxDifferenz", Lasttabelle::Elementlasten, [] { Gleichlast(2.5, 0); },
              [](last::STabellentexte& t) { t.zellen[6][2] = "2.52"; },
              [] {
                  // Element 6 now has 2.52 and the others 2.5, so the load is no longer uniform:
                  // the header flag is cleared and no file of it may be present.
                  EXPECT_EQ(last::Lastfallkopf.GleichlastVorhanden, 0);
                  EXPECT_FALSE(std::filesystem::exists(Gleichlastdatei()));
              },
              1},
        SFall{"GleichlastGehtBeiPyDifferenz", Lasttabelle::Elementlasten, [] { Gleichlast(2.5, 0); },
              [](last::STabellentexte& t) { t.zellen[2][3] = "0.02"; },
              [] { EXPECT_EQ(last::Lastfallkopf.GleichlastVorhanden, 0); }, 1},
        SFall{"GleichlastGehtBeiNullInZeileEins", Lasttabelle::Elementlasten, [] { Gleichlast(0, 0); },
              [](last::STabellentexte&) {},
              [] { EXPECT_EQ(last::Lastfallkopf.GleichlastVorhanden, 0); }, 1}),
    [](const ::testing::TestParamInfo<SFall>& info) { return std::string(info.param.name); });

TEST_F(LasttabellenTest, OkSchreibtDieDateiDesLastfalls)
{
    // Row 15, column 4 is the second force component of the last node. Its record starts at 14 *
    // 72 = 1008 and the value lies 40 bytes further on.
    ASSERT_TRUE(Bearbeite(Lasttabelle::Knotenlasten, [](auto& t) { t.zellen[15][4] = "-20"; }));
    const Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
    ASSERT_EQ(k2.size(), 15u * 72u);
    EXPECT_EQ(DoubleBei(k2, 14 * 72 + 40), -20.0);
    ASSERT_TRUE(Bearbeite(Lasttabelle::Elementlasten, [](auto& t) { t.zellen[2][2] = "1"; }));
    EXPECT_EQ(Inhalt(Pos() + "ELEMENTE2LF1").size(), 8u * 216u);
}

TEST_F(LasttabellenTest, NeuerLastfallOhneNummerSchreibtNichts)
{
    // Number 0 stands for a case not stored yet. OK still succeeds and fills the tables in memory,
    // but no solver file may appear, neither under 0 nor under the earlier number 1.
    SetzeNummer(0);
    ASSERT_TRUE(Bearbeite(Lasttabelle::Elementlasten, [](auto& t) { t.zellen[2][2] = "1"; }));
    ASSERT_TRUE(Bearbeite(Lasttabelle::Knotenlasten, [](auto& t) { t.zellen[2][2] = "1"; }));
    EXPECT_EQ(Px(2), 1.0);
    EXPECT_FALSE(std::filesystem::exists(Pos() + "ELEMENTE2LF0"));
    EXPECT_FALSE(std::filesystem::exists(Pos() + "KNOTEN2LF0"));
    EXPECT_FALSE(std::filesystem::exists(Pos() + "ELEMENTE2LF1"));
}

TEST_F(LasttabellenTest, NichtSchreibbareDateiMeldetUndBleibtGeaendert)
{
    // A directory in the place of the file makes opening it for writing fail. The edit changes
    // nothing, which also shows that OK writes the file even for untouched texts.
    ErzeugeVerzeichnis(Pos() + "ELEMENTE2LF1");
    EXPECT_FALSE(Bearbeite(Lasttabelle::Linienlasten, [](auto&) {}));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pos() + "ELEMENTE2LF1 kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    // The input has not reached the disk, so it must still count as changed.
    EXPECT_EQ(last::EingabeGeaendert, 1);
}

TEST_F(LasttabellenTest, AlleLoeschenSetztNurDieTexte)
{
    last::Elementlasten[1].flaechenlast[1] = 4;
    auto t = last::BildeLasttabelle(Lasttabelle::Elementlasten);
    // The emptied element number shows that the deletion fills in the number column again and puts
    // zeros into the value columns.
    t.zellen[2][1] = "";
    last::LoescheTabellenwerte(Lasttabelle::Elementlasten, t);
    EXPECT_EQ(t.zellen[1][2], "0.00");
    EXPECT_EQ(t.zellen[2][1], "2");
    // The table in memory keeps its 4 until OK takes the texts over; deleting alone can still be
    // abandoned.
    EXPECT_EQ(Px(1), 4.0);
    auto k = last::BildeLasttabelle(Lasttabelle::Knotenlasten);
    last::LoescheTabellenwerte(Lasttabelle::Knotenlasten, k);
    EXPECT_EQ(k.zellen[3][1], "0.0000");
}

// The table writes the case's file at once: over solver files the editor has
// not read (the directory does not list the case) only after Ja; Nein, the
// default, keeps the file and leaves the input changed in memory.
TEST_F(LasttabellenTest, UngeleseneLastdateiNurNachJa)
{
    // Gives element 2 a px of 3.0 in the solver file of case 1, a value the editor does not have
    // in memory.
    CPositionsbau p = PositionP();
    p.Flaechenlast(1, 2, 3.0, 0.0);
    SchreibePosition(p);
    // Started again because SetUp had started on the position without this file.
    ASSERT_TRUE(Starte());
    SetzeNummer(1);  // a new case 1, as "Neu" makes it
    const Bytes e2 = Inhalt(Pos() + "ELEMENTE2LF1");
    EXPECT_FALSE(Bearbeite(Lasttabelle::Elementlasten, [](auto& t) { t.zellen[4][2] = "1"; }));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Achtung");
    EXPECT_EQ(plattform.meldungen[0].vorgabe, Antwort::Nein);
    EXPECT_EQ(Inhalt(Pos() + "ELEMENTE2LF1"), e2);
    // The refusal concerns only the file: the typed value is already in the table, and the flag
    // reports it as not written.
    EXPECT_EQ(Px(4), 1.0);
    EXPECT_EQ(last::EingabeGeaendert, 1);

    plattform.antworten.push_back(Antwort::Ja);
    EXPECT_TRUE(Bearbeite(Lasttabelle::Elementlasten, [](auto& t) { t.zellen[5][2] = "2"; }));
    const Bytes neu = Inhalt(Pos() + "ELEMENTE2LF1");
    // The 1 from the refused OK was still in memory and is written along with the new 2: px lies
    // at byte 8 of a record, so element 4 is found at 656 and element 5 at 872.
    EXPECT_EQ(DoubleBei(neu, 3 * 216 + 8), 1.0);
    EXPECT_EQ(DoubleBei(neu, 4 * 216 + 8), 2.0);
    EXPECT_EQ(DoubleBei(neu, 1 * 216 + 8), 0.0);  // the case read nothing of the file
    // The earlier questions are removed so that the check below sees only what the node table
    // asks.
    plattform.meldungen.clear();
    EXPECT_TRUE(Bearbeite(Lasttabelle::Knotenlasten, [](auto&) {}));
    EXPECT_TRUE(plattform.meldungen.empty());
}

} // namespace
