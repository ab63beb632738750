// The view's pick modes and load dialogs on P: which object a click picks,
// what the dialogs show and store, the zoom drag, Esc in each mode, and the
// refusals of input the tables cannot hold.
#include "Lastansichttest.h"

#include "Lastfangen.h"
#include "Tastencodes.h"

#include <cmath>

namespace {

using namespace last;

class PickTest : public AnsichtTest {
protected:
    // SetUp runs before each test. The expected numbers below rest on this position: node 15 at
    // (4, 2), elements 4 and 8 along the right side.
    void SetUp() override { StartePositionP(); }
};

TEST_F(PickTest, KnotenWirdVonZehnPixelnLinksBisFuenfRechtsGefunden)
{
    ansicht->Befehl(ID_MODUS_KNOTENLASTEN);
    const SPunkt k15 = Bei(4.0f, 2.0f);
    struct SFall {
        int dx, dy;
        bool gefunden;
    } const faelle[] = {
        {0, 0, true},  {-4, 0, true},  {-8, 0, false}, {8, 0, true},  {12, 0, false},
        {0, -8, true}, {0, 4, true},   {0, 8, false},  {0, -12, false},
    };
    // the click is dx right of the node: a node 8 pixels right of the click
    // (dx -8) is not found, one 8 pixels left of it is
    for (const auto& f : faelle) {
        fenster.dialoge.clear();
        int knoten = 0;
        // Notes the node and cancels, so no case changes a load for the next one. The number stays
        // 0 when no dialog opens.
        fenster.knotenlast = [&](SKnotenlastDlg& d) {
            knoten = d.knoten;
            return DialogAbbruch;
        };
        const SPunkt p{k15.x + f.dx, k15.y + f.dy};
        ansicht->OnLButtonDown(MK_LBUTTON, p);
        ansicht->OnLButtonUp(0, p);
        // A miss may mean no dialog or another node; both count as not found.
        EXPECT_EQ(knoten == 15, f.gefunden) << f.dx << ", " << f.dy;
    }
}

TEST_F(PickTest, KnotenlastdialogBehaeltUngeaenderteWerteExakt)
{
    // Written straight into the table, so the change flag is still 0 and the test can tell whether
    // OK sets it.
    Knotenlasten[15].verformung[2] = -0.004;
    ansicht->Befehl(ID_MODUS_KNOTENLASTEN);
    SKnotenlastDlg gezeigt;
    fenster.knotenlast = [&](SKnotenlastDlg& d) {
        gezeigt = d;
        return DialogOk;
    };
    Klick(4.0f, 2.0f);
    EXPECT_EQ(gezeigt.knoten, 15);
    EXPECT_EQ(gezeigt.v, "-0.0040");
    EXPECT_EQ(gezeigt.x, "4.00");
    EXPECT_EQ(Knotenlasten[15].verformung[2], -0.004);
    EXPECT_EQ(EingabeGeaendert, 0);
    // 1/3 mm, shown rounded, survives OK as well
    Knotenlasten[15].verformung[1] = 1.0 / 3000.0;
    // The dialog shows four decimals, so reading the text back would store 0.0003 instead of
    // 0.000333. The exact comparison fails if an unchanged field is parsed again.
    Klick(4.0f, 2.0f);
    EXPECT_EQ(Knotenlasten[15].verformung[1], 1.0 / 3000.0);
    EXPECT_EQ(EingabeGeaendert, 0);
}

TEST_F(PickTest, KnotenlastWirdGespeichertUndMarkiert)
{
    ansicht->Befehl(ID_MODUS_KNOTENLASTEN);
    // Index 1 holds the x force and index 2 the y force. Both numbers are exact as doubles, so
    // plain equality is enough.
    fenster.knotenlast = [&](SKnotenlastDlg& d) {
        d.Px = "10";
        d.Py = "-20";
        return DialogOk;
    };
    Klick(4.0f, 2.0f);
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 10.0);
    EXPECT_EQ(Knotenlasten[15].knotenlast[2], -20.0);
    EXPECT_EQ(EingabeGeaendert, 1);
}

TEST_F(PickTest, NichtEndlicheZahlWirdAbgewiesen)
{
    ansicht->Befehl(ID_MODUS_KNOTENLASTEN);
    fenster.knotenlast = [&](SKnotenlastDlg& d) {
        // 1e999 is beyond the range of a double. The refusal must leave both the stored load and
        // the change flag as they were and report the error.
        d.Px = "1e999";
        return DialogOk;
    };
    Klick(4.0f, 2.0f);
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 0.0);
    EXPECT_EQ(EingabeGeaendert, 0);
    ASSERT_FALSE(plattform.meldungen.empty());
    EXPECT_EQ(plattform.meldungen.back().titel, "Fehler");
    // A value in the result means the text was refused. 400 digits exceed a double, whose limit is
    // near 1.8e308, while a decimal comma is accepted.
    EXPECT_TRUE(PruefeZahlentext(std::string(400, '9')).has_value());
    EXPECT_FALSE(PruefeZahlentext("-2,5").has_value());
    // beyond the float range of the lists' fields (3.4e38)
    EXPECT_TRUE(PruefeZahlentext("1e39").has_value());
    EXPECT_FALSE(PruefeZahlentext("-3e38").has_value());
}

TEST_F(PickTest, ElementlastdialogZeigtDieZuletztEingegebenenWerte)
{
    ansicht->Befehl(ID_MODUS_ELEMENTLASTEN);
    std::vector<SElementlastDlg> gezeigt;
    fenster.elementlast = [&](SElementlastDlg& d) {
        // The copy is taken before the stub types its value, so the list holds what the dialog
        // offered.
        gezeigt.push_back(d);
        d.px = "1";
        return DialogOk;
    };
    Klick(0.5f, 0.5f);
    Klick(1.5f, 0.5f);
    Klick(0.5f, 0.5f);
    ASSERT_EQ(gezeigt.size(), 3u);
    EXPECT_EQ(gezeigt[0].px, "0.00");
    // Element 2 has no load of its own yet, so the dialog offers what was entered for element 1.
    EXPECT_EQ(gezeigt[1].px, "1.00");  // the values entered last
    EXPECT_EQ(gezeigt[2].px, "1.00");  // the element's own
    EXPECT_EQ(Elementlasten[2].flaechenlast[1], 1.0);
}

TEST_F(PickTest, VerschobeneFlaechenlastIstEineAenderung)
{
    // px 1 in element 1, stored; then moved to element 2: the change sum
    // stays, the change flag sees it
    Elementlasten[1].flaechenlast[1] = 1.0;
    // Storing first makes the state on disk the reference for the question asked later.
    ASSERT_TRUE(ansicht->OnSpeichern());
    ansicht->Befehl(ID_MODUS_ELEMENTLASTEN);
    // The first handler deletes the load of element 1, the second enters it in element 2. A
    // comparison of sums would find 1 before and 1 after.
    fenster.elementlast = [&](SElementlastDlg& d) {
        d.LoeschenAngefordert = 1;
        return DialogOk;
    };
    Klick(0.5f, 0.5f);
    fenster.elementlast = [&](SElementlastDlg& d) {
        d.px = "1";
        d.py = "0";
        return DialogOk;
    };
    Klick(1.5f, 0.5f);
    EXPECT_EQ(Elementlasten[2].flaechenlast[1], 1.0);
    EXPECT_TRUE(ansicht->Ungespeichert());
    // Queued before the keys are pressed, since the second Esc asks at once. Cancelling keeps the
    // program open, which the last check confirms.
    plattform.antworten.push_back(Antwort::Abbrechen);
    ansicht->OnKeyDown(VK_ESCAPE);  // ends the mode
    ansicht->OnKeyDown(VK_ESCAPE);  // leaving: asks
    ASSERT_FALSE(plattform.meldungen.empty());
    EXPECT_EQ(plattform.meldungen.back().text, "Sollen die Eingaben gespeichert werden?");
    EXPECT_EQ(fenster.beendet, 0);
}

TEST_F(PickTest, KantenlastAufDerRechtenSeite)
{
    ansicht->Befehl(ID_MODUS_LINIENLASTEN);
    std::vector<SLinienlastDlg> gezeigt;
    fenster.linienlast = [&](SLinienlastDlg& d) {
        gezeigt.push_back(d);
        d.txAnfang = "5";
        return DialogOk;
    };
    // Both clicks lie on the line x = 4, and the height picks the element: y 0.5 belongs to
    // element 4, y 1.5 to element 8. Edge 2 runs from corner 2 to corner 3.
    Klick(4.0f, 0.5f);
    Klick(4.0f, 1.5f);
    ASSERT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(gezeigt[0].element, "4");
    EXPECT_EQ(gezeigt[0].kante, "2");
    EXPECT_EQ(gezeigt[0].txAnfang, "0.00");
    EXPECT_EQ(gezeigt[1].element, "8");
    // The first index is the edge, the second the component, 1 for tx.
    EXPECT_EQ(Elementlasten[4].kantenlast[2][1], 5.0);
    EXPECT_EQ(Elementlasten[8].kantenlast[2][1], 5.0);
}

TEST_F(PickTest, KantenlastAufEinemElementDasEsNichtGibt)
{
    ansicht->Befehl(ID_MODUS_LINIENLASTEN);
    fenster.linienlast = [&](SLinienlastDlg& d) {
        // Overwrites the element found by the click, as a user may do in the dialog. The table has
        // room for number 9 but the mesh has no such element.
        d.element = "9";
        d.txAnfang = "5";
        return DialogOk;
    };
    Klick(4.0f, 0.5f);
    // Runs to the table's limit, not the mesh's, so a load written to the unused record 9 would be
    // noticed.
    for (int e = 1; e <= MaxElemente; ++e)
        ASSERT_EQ(Elementlasten[e].kantenlast[2][1], 0.0) << e;
    ASSERT_FALSE(plattform.meldungen.empty());
    EXPECT_EQ(plattform.meldungen.back().text, "Das gewählte Element existiert nicht!");
    EXPECT_EQ(EingabeGeaendert, 0);
}

TEST_F(PickTest, AbgebrocheneKantenlastBleibtNull)
{
    // 0.0004 is under the 0.001 from which an edge load is drawn. After the dialog the value must
    // be exactly 0, so that no invisible remainder stays in the record.
    Elementlasten[4].kantenlast[2][2] = 0.0004;
    ansicht->Befehl(ID_MODUS_LINIENLASTEN);
    Klick(4.0f, 0.5f);
    EXPECT_EQ(Elementlasten[4].kantenlast[2][2], 0.0);
}

TEST_F(PickTest, ZiehenUnterZehnPixelnZoomtNicht)
{
    struct SFall {
        int dx, dy;
        // The distances count per axis: 9 and 9 are nearly 13 pixels apart diagonally and still do
        // not zoom, while 12 along one axis is enough. The last case drags to the left.
        bool zoom;
    } const faelle[] = {{9, 9, false}, {12, 0, true}, {0, 12, true}, {-12, 3, true}};
    for (const auto& f : faelle) {
        // Reset before the points are computed, so that one case's zoom does not carry over into
        // the next.
        ansicht->ZoomAn = 0;
        const SPunkt a = Bei(1.0f, 1.0f);
        const SPunkt b{a.x + f.dx, a.y + f.dy};
        ansicht->OnLButtonDown(MK_LBUTTON, a);
        ansicht->OnMouseMove(MK_LBUTTON, b);
        ansicht->OnLButtonUp(0, b);
        EXPECT_EQ(ansicht->ZoomAn == 1, f.zoom) << f.dx << ", " << f.dy;
        EXPECT_TRUE(fenster.dialoge.empty());
    }
    // the rubber window was drawn and removed: an even number of each
    std::map<std::pair<int, int>, int> anzahl;
    // A rectangle drawn twice with XOR restores the pixels; an odd count would leave one on the
    // screen.
    EXPECT_EQ(fenster.xorRechtecke.size() % 2, 0u);
}

TEST_F(PickTest, EscInJedemModus)
{
    struct SFall {
        int modus;
        // True for the modes that Esc does not end; these are switched off by repeating their
        // command.
        bool bleibt;
    } const faelle[] = {
        {ID_MODUS_ELEMENTLASTEN, false},
        {ID_MODUS_LINIENLASTEN, false},
        {ID_MODUS_KNOTENLASTEN, true},
        {ID_IM_ELEMENT, true},
    };
    for (const auto& f : faelle) {
        ansicht->Befehl(f.modus);
        ASSERT_EQ(ansicht->Haken(f.modus), 1);
        ansicht->OnKeyDown(VK_ESCAPE);
        EXPECT_EQ(ansicht->Haken(f.modus) == 1, f.bleibt) << f.modus;
        EXPECT_EQ(fenster.beendet, 0);
        if (f.bleibt)
            ansicht->Befehl(f.modus);
        // Each case must end without an active mode, or the next one and the final Esc would start
        // from a wrong state.
        EXPECT_EQ(ModusAktiv, 0);
    }
    // no mode and nothing entered: Esc ends the program without a question
    ansicht->OnKeyDown(VK_ESCAPE);
    // One Esc is enough here, and the empty message list shows that nothing was asked.
    EXPECT_EQ(fenster.beendet, 1);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(PickTest, EscImZoomZeigtAllesUndBehaeltDenModus)
{
    ansicht->Befehl(ID_MODUS_ELEMENTLASTEN);
    // With zoom and mode both active, one Esc takes back the zoom alone; the mode needs another
    // one.
    ansicht->ZoomAn = 1;
    ansicht->OnKeyDown(VK_ESCAPE);
    EXPECT_EQ(ansicht->ZoomAn, 0);
    EXPECT_EQ(ModusElementlasten, 1);
}

TEST_F(PickTest, LeertasteWiederholtDenLetztenModus)
{
    ansicht->Befehl(ID_MODUS_LINIENLASTEN);
    // The same command a second time switches the mode off, which leaves it as the last mode for
    // the space key to bring back.
    ansicht->Befehl(ID_MODUS_LINIENLASTEN);
    EXPECT_EQ(ModusLinienlasten, 0);
    EXPECT_EQ(fenster.cursor.back(), Cursorart::Pfeil);
    ansicht->OnKeyDown(VK_SPACE);
    EXPECT_EQ(ModusLinienlasten, 1);
    EXPECT_EQ(fenster.cursor.back(), Cursorart::Modus);
}

TEST_F(PickTest, FadenkreuzImModusFolgtDerMaus)
{
    ansicht->Befehl(ID_MODUS_KNOTENLASTEN);
    // Drops what was drawn when the mode started, so the count below covers the two moves alone.
    fenster.xorKreuze.clear();
    ansicht->OnMouseMove(0, {100, 100});
    ansicht->OnMouseMove(0, {120, 110});
    // from (-1,-1) to the first point, then away from it to the second
    ASSERT_EQ(fenster.xorKreuze.size(), 4u);
    // Entries 1 and 2 are the same point: the cross is drawn there and then removed by a second
    // XOR before it appears at the new point.
    EXPECT_EQ(fenster.xorKreuze[1], (SPunkt{100, 100}));
    EXPECT_EQ(fenster.xorKreuze[2], (SPunkt{100, 100}));
    EXPECT_EQ(fenster.xorKreuze[3], (SPunkt{120, 110}));
    EXPECT_EQ(fenster.cursormeldungen, 2);
}

TEST_F(PickTest, KlickOhneModusAufFreieLinienlastOeffnetNichts)
{
    ansicht->NeueLinienlast(1.0f, 1.0f, 3.0f, 1.0f);
    // Cleared after creating the load, so that a change flag at the end could come from the click
    // alone.
    EingabeGeaendert = 0;
    Klick(2.0f, 1.0f);
    // Counts over the whole test, creation of the load included, so a further dialog from the
    // click would make it two.
    ASSERT_EQ(fenster.dialoge.size(), 1u);
    EXPECT_EQ(fenster.dialoge[0], "156");
    EXPECT_EQ(Lastfallkopf.AnzLinienlasten, 1);
    EXPECT_EQ(EingabeGeaendert, 0);
}

TEST_F(PickTest, PunktlastOhneModusLoeschen)
{
    Lastfallkopf.AnzPunktlasten = 1;
    // Place (2, 1) with the force 3 in x. The arrays are 1-based, so the single load is in slot 1.
    Punktlasten[1] = {2.0f, 1.0f, 3.0f, 0.0f};
    fenster.punktlast = [&](SPunktlastDlg& d) {
        EXPECT_EQ(d.Px, "3.00");
        d.LoeschenAngefordert = 1;
        return DialogOk;
    };
    // No mode is set, yet the click on the load opens its dialog; deleting lowers the count and
    // marks the input changed.
    Klick(2.0f, 1.0f);
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, 0);
    EXPECT_EQ(EingabeGeaendert, 1);
}

TEST_F(PickTest, UnerreichteRoutinen)
{
    // the last free line load edited and the point-load path of a release
    ansicht->NeueLinienlast(0.0f, 0.0f, 1.0f, 0.0f);
    fenster.freieLinienlast = [](SFreieLinienlastDlg& d) {
        // Entered with a decimal comma, which must be read as 2.5.
        d.px_links = d.px_rechts = "2,5";
        return DialogOk;
    };
    ansicht->BearbeiteLetzteLinienlast();
    EXPECT_FLOAT_EQ(Linienlasten[1].px_links, 2.5f);
    // Both flags are set by hand because no command is issued for this mode here.
    ModusPunktlasten = ModusAktiv = 1;
    fenster.punktlast = [](SPunktlastDlg& d) {
        EXPECT_EQ(d.Px, "0.0");
        d.Px = "7";
        return DialogOk;
    };
    const SPunkt p = Bei(1.0f, 1.0f);
    ansicht->OnLButtonDown(MK_LBUTTON, p);
    ansicht->OnLButtonUp(0, p);
    ASSERT_EQ(Lastfallkopf.AnzPunktlasten, 1);
    EXPECT_EQ(Punktlasten[1].Px, 7.0f);
    // The click falls on whole pixels, so the point found may miss 1.0 by a little; the force
    // comes from the text and is compared exactly.
    EXPECT_NEAR(Punktlasten[1].x, 1.0f, 0.02f);
    // a second point load takes the forces of the one before, no dialog
    ansicht->OnLButtonDown(MK_LBUTTON, Bei(2.0f, 1.0f));
    ansicht->OnLButtonUp(0, Bei(2.0f, 1.0f));
    ASSERT_EQ(Lastfallkopf.AnzPunktlasten, 2);
    EXPECT_EQ(Punktlasten[2].Px, 7.0f);
    // boundary load: boundaries above 42 are refused
    ansicht->NeueRandlast();
    // Starts from a valid boundary, so the check below can see that the refused 43 did not replace
    // it.
    Randlasten[1].Rand = 1;
    Randlasten[1].Abschnitt = 1;
    fenster.linienlast = [](SLinienlastDlg& d) {
        d.element = "43";
        return DialogOk;
    };
    ansicht->BearbeiteRandlast(1);
    EXPECT_EQ(Randlasten[1].Rand, 1);
    EXPECT_EQ(plattform.meldungen.back().titel, "Fehler");
    // conversions: the window's and the whole mesh's agree without zoom
    EXPECT_EQ(ansicht->WeltZuBildschirmImFenster(1.0f, 1.0f), ansicht->WeltZuBildschirm(1.0f, 1.0f));
    // No expectation follows: the call merely has to run through.
    ansicht->ZeichneKnotenlastenDirekt();
}

} // namespace

namespace {

using namespace last;

class VerborgeneBefehleTest : public AnsichtTest {
protected:
    void SetUp() override { StartePositionP(); }
};

// Commands no menu, button or key issues: each inverts its flag.
TEST_F(VerborgeneBefehleTest, JederBefehlSchaltetSeinenHaken)
{
    // Commands that invert a flag of their own, tested in one loop.
    const int befehle[] = {ID_MODUS_CURSOR, ID_NUR_HORIZONTAL, ID_NUR_VERTIKAL,
                           ID_AUTOMATISCHE_AUSRICHTUNG, ID_EIN_BYTE, ID_SEITENKOPF};
    for (int id : befehle) {
        const int vorher = ansicht->Haken(id);
        // A negative value would mean that the view has no check mark for this command, and the
        // comparison below would say nothing.
        ASSERT_GE(vorher, 0) << id;
        EXPECT_TRUE(ansicht->Befehl(id));
        EXPECT_EQ(ansicht->Haken(id), vorher ? 0 : 1) << id;
        // The second call restores the flag before the next command. This matters for the
        // horizontal and vertical commands, as one switches the other off.
        ansicht->Befehl(id);
        EXPECT_EQ(ansicht->Haken(id), vorher) << id;
    }
}

TEST_F(VerborgeneBefehleTest, NurHorizontalUndNurVertikalSchliessenSichAus)
{
    ansicht->Befehl(ID_NUR_HORIZONTAL);
    // The first flag is on at this point, so the checks show that the second command clears it and
    // does not merely add its own.
    ansicht->Befehl(ID_NUR_VERTIKAL);
    EXPECT_EQ(NurHorizontal, 0);
    EXPECT_EQ(NurVertikal, 1);
    // Gives the case a number and marks it as not new, so the title has a case to name.
    Lastfallkopf.LFNr = 2;
    LFNeu = 0;
    EXPECT_EQ(ansicht->Titeltext(), "Position P  LF 2 Nur die vertikale Belastung ist dargestellt.");
}

TEST_F(VerborgeneBefehleTest, RandabschnittWirdRotGezeigt)
{
    // Segment 2 of boundary 1 from (0, 0) to (4, 0).
    Randabschnitte[1][2] = {0.0f, 0.0f, 4.0f, 0.0f, 4.0f, 4, 0};
    ansicht->ZeigeRandabschnitt(1, 2);
    ansicht->ZeigeRandabschnitt(43, 1);  // no such boundary: nothing
    // drawn through the whole-mesh conversion: the mesh's lower side
    ASSERT_EQ(fenster.roteLinien.size(), 1u);
    // The single line must be the valid segment: the count of 1 shows that boundary 43 drew
    // nothing, and both ends are compared as whole screen points.
    EXPECT_EQ(fenster.roteLinien[0].first, ansicht->WeltZuBildschirm(0.0f, 0.0f));
    EXPECT_EQ(fenster.roteLinien[0].second, ansicht->WeltZuBildschirm(4.0f, 0.0f));
}

} // namespace
