// A run whose factorisation stops says where: after "Stiffness matrix is not
// positiv definit!" the node and direction of the equation whose pivot
// failed and the elements at that node, numbered as the files the run
// computed number them, in every kind of run the dialog starts (the linear
// run, the adaptive run and its levels, the goal-oriented runs, which solve
// the dual problem first, and the nonlinear runs with their tangent systems),
// in the message box and in the output of a run without a window.
#include "Berechnungsstart.h"
#include "BinaerIO.h"
#include "Laufarten.h"
#include "Lauftest.h"
#include "Modellsaetze.h"
#include "Testumgebung.h"
#include "Zerlegungsmeldung.h"
#include "Zielplatte.h"

#include <functional>
#include <vector>

namespace {

// A wall 3 x 2 m of 3 x 2 elements (E 3e7, nu 0.2, t 0.25) standing on its
// held bottom edge (nodes 1 to 4), its top (elements 4 to 6) loaded down and
// sideways:
//   9----10----11----12
//   | e4  | e5  | e6  |
//   5-----6-----7-----8
//   | e1  | e2  | e3  |
//   1-----2-----3-----4
CPositionsbau Wand()
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(3, 2, 3.0, 2.0, 3e7, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= 4; ++k)
        p.Lager(k, true, true);
    for (int e = 4; e <= 6; ++e)
        p.Kantenlast(1, e, 3, 5.0, -20.0);
    return p;
}

// An element at the bounds of the material check, E = 1e12 kN/m² and
// t = 1e6 m: some 1e11 times as stiff as the wall.
void MacheSteif(Elementsatz& e)
{
    e.emodul = 1e12;
    e.t = 1e6;
}

class ZerlegungsabbruchTest : public Lauftest {
protected:
    // The run of the kind on the position, with a goal inside the wall for
    // the goal-oriented runs.
    bool Rechne(Laufart art, CStatusanzeige& status)
    {
        EXPECT_TRUE(SchreibeZiel(Position(), Punktziel(4, 1.3, 1.1)));
        AdaptionseinstellungenZuruecksetzen();
        return StarteBerechnung(StelleEin(art, Position()), status, nullptr);
    }
};

// The equations run node by node, x before y, in the order of the files
// (these meshes keep it). A stiff element whose nodes are free stops at the
// first equation at which one of its rigid motions ends, every later
// equation of its nodes still: turning about its last node (upper right)
// moves its upper left node in y only, so v of that node stops, its pivot
// only the wall's stiffness, some 1e-11 of its diagonal. An element at the
// wall's corner with E t of 3e-13 kN/m or less gives node 12 entries below
// 2^-23 only, which the profile drops: its first equation, u12, has the
// pivot 0.
TEST_F(ZerlegungsabbruchTest, JedeLaufartNenntDenKnotenUndSeineElemente)
{
    struct SFall {
        const char* name;
        std::function<void(CPositionsbau&)> schaden;
        std::string meldung;
    } faelle[] = {
        {"sehr steifes Element 5", [](CPositionsbau& p) { MacheSteif(p.elemente[5]); },
         NichtPositivDefinit(10, 'y', "liegen Element 4, Element 5")},
        {"Eckelement 6 mit t = 1e-20 m", [](CPositionsbau& p) { p.elemente[6].t = 1e-20; },
         NichtPositivDefinit(12, 'x', "liegt Element 6")},
        {"Eckelement 6 mit E = 1e-20 kN/m²", [](CPositionsbau& p) { p.elemente[6].emodul = 1e-20; },
         NichtPositivDefinit(12, 'x', "liegt Element 6")},
    };
    for (const SFall& f : faelle) {
        for (const Laufart art : k_Laufarten) {
            SCOPED_TRACE(std::string(f.name) + ", " + Name(art));
            LoescheBaum(Position());
            CPositionsbau p = Wand();
            f.schaden(p);
            p.Schreibe(Position());
            plattform.meldungen.clear();
            CAufzeichnendeStatusanzeige status;
            EXPECT_FALSE(Rechne(art, status));
            EXPECT_EQ(plattform.Texte(), std::vector<std::string>{f.meldung});
        }
    }
}

// Level 1 of the adaptive run refines element 3 of the wall into four; its
// files number the new nodes 13 to 17 and the elements anew:
//   7-----15-----8        e3 = 3 13 17 16, e4 = 13 4 14 17,
//   |  e6  |  e5 |        e5 = 17 14 8 15, e6 = 16 17 15 7;
//  16-----17-----14       16 and 15 hang on the sides of the unrefined
//   |  e3  |  e4 |        elements 2 and 9
//   3-----13-----4
// With e4 made stiff its rigid motions that keep the held node 4 still turn
// about it and move v13, u14, u17 and v17; the last of these in the level's
// order is v17, the centre, which the wall's first mesh does not have.
TEST_F(ZerlegungsabbruchTest, AdaptionsstufeNenntIhreEigeneNummerierung)
{
    Wand().Schreibe(Position());
    CStatusMitHaken status;
    bool stufe1 = false;
    status.beiRechtemStatus = [&](const std::string& text) {
        if (text != "Adaptionsstufe: \t1")
            return;
        stufe1 = true;
        const Bytes parameter = Datei("PARAMETER");
        ASSERT_EQ(Int(parameter, 0), 17);
        ASSERT_EQ(Int(parameter, 4), 9);
        std::vector<Knotensatz> knoten(18);
        std::vector<Elementsatz> elemente(10);
        ASSERT_EQ(LeseSaetze(Datei("KNOTEN1"), knoten.data(), 17), 17);
        ASSERT_EQ(LeseSaetze(Datei("ELEMENTE1"), elemente.data(), 9), 9);
        const int erwartet[5] = {0, 13, 4, 14, 17};
        for (int k = 1; k <= 4; ++k)
            ASSERT_EQ(elemente[4].knoten[k], erwartet[k]) << k;
        EXPECT_EQ(knoten[17].x, 2.5);
        EXPECT_EQ(knoten[17].y, 0.5);
        MacheSteif(elemente[4]);
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "ELEMENTE1", SaetzeAlsBytes(elemente.data(), 9)));
    };
    EXPECT_FALSE(Rechne(Laufart::Adaptiv, status));
    EXPECT_TRUE(stufe1);
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{NichtPositivDefinit(
                                     17, 'y', "liegen Element 3, Element 4, Element 5, Element 6")});
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
}

// Without a window the run writes its messages to standard error, the
// place included.
TEST_F(ZerlegungsabbruchTest, LaufOhneFensterGibtDenOrtAus)
{
    CPositionsbau p = Wand();
    MacheSteif(p.elemente[5]);
    p.Schreibe(Position());
    CAufzeichnendeStatusanzeige status;
    SetzePlattform(nullptr);
    testing::internal::CaptureStderr();
    const bool erfolgreich = Rechne(Laufart::Linear, status);
    const std::string ausgabe = testing::internal::GetCapturedStderr();
    SetzePlattform(&plattform);
    EXPECT_FALSE(erfolgreich);
    EXPECT_EQ(ausgabe, "[dravolinek] " + NichtPositivDefinit(10, 'y', "liegen Element 4, Element 5") + "\n");
}

} // namespace
