// The load editor's view at the screen's device pixel ratio (this program
// runs once more with QT_SCALE_FACTOR=2): the image has the screen's
// pixels, a mesh line is one of them wide, an element number is written at
// the screen's resolution as QPainter writes it, and clicks near the sides
// between elements and near nodes pick the element or node they land at.

#include "Texpatest.h"

#include "Pixelverhaeltnis.h"

#include <QImage>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

using namespace last;
using namespace lastfenster;

// The position P: a mesh of 4 x 2 elements of 1 x 1 m; node n at
// ((n - 1) mod 5, (n - 1) div 5), element e over the square whose lower
// left corner is ((e - 1) mod 4, (e - 1) div 4).
class PixelverhaeltnisTest : public TexpaTest {
protected:
    void SetUp() override { SchreibePosition(PositionP()); }
};

TEST_F(PixelverhaeltnisTest, ZeichnungScharfBeimPixelverhaeltnisDesBildschirms)
{
    Starte();
    ZeigeElementnummern = 1;
    Ansicht().Invalidiere();
    Leere();
    // the line between the rows, the side between elements 2 and 3, the
    // left side of 5; element 6's number
    PruefeSchaerfe(Ansicht(),
                   {{Bildpunkt(1.5f, 1.0f), true}, {Bildpunkt(2.0f, 0.5f), false}, {Bildpunkt(0.0f, 1.5f), false}},
                   Bildpunkt(1.5f, 1.5f), QStringLiteral("6"));
}

TEST_F(PixelverhaeltnisTest, KlicksBeimPixelverhaeltnisTreffenElementUndKnoten)
{
    Starte();
    // clicks 0.06 m (about 12 of the view's pixels) beside the sides
    // between elements; the element takes the surface load typed in
    struct SFall {
        float x, y;
        int nummer;  // of the element or node
    };
    const SFall elementfaelle[] = {
        {0.94f, 0.5f, 1}, {1.06f, 0.5f, 2}, {3.5f, 0.94f, 4}, {3.5f, 1.06f, 8}, {2.06f, 1.94f, 7},
    };
    Befehl(ID_MODUS_ELEMENTLASTEN);
    for (const SFall& f : elementfaelle) {
        const std::string last = std::to_string(f.nummer) + ".0";
        {
            CDialogskriptFuerTest skript([&](QDialog& d) {
                Fuelle(d, {{1000, last.c_str()}});
                Druecke(d, 1027);
                return d.result();
            });
            Klick(f.x, f.y);
            EXPECT_EQ(skript.Anzahl(), 1) << f.nummer;
        }
        for (int e = 1; e <= AnzElemente; ++e) {
            if (Elementlasten[e].flaechenlast[1] == f.nummer) {
                EXPECT_EQ(e, f.nummer);
            }
        }
        EXPECT_EQ(Elementlasten[f.nummer].flaechenlast[1], f.nummer);
    }
    Befehl(ID_MODUS_ELEMENTLASTEN);

    // clicks beside nodes, within the pick field of the view's pixels (10
    // left of and below the click, 5 right of and above it): 0.03 m is
    // about 7 of them, 0.015 m about 3
    const SFall knotenfaelle[] = {
        {0.03f, 0.03f, 1}, {1.03f, 0.985f, 7}, {2.985f, 1.03f, 9}, {3.985f, 1.985f, 15}, {1.985f, 0.03f, 3},
    };
    Befehl(ID_MODUS_KNOTENLASTEN);
    std::vector<int> gewaehlt;
    for (const SFall& f : knotenfaelle) {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            gewaehlt.push_back(d.findChild<QLineEdit*>(QStringLiteral("1000"))->text().toInt());
            return static_cast<int>(QDialog::Rejected);
        });
        Klick(f.x, f.y);
    }
    std::vector<int> erwartet;
    for (const SFall& f : knotenfaelle)
        erwartet.push_back(f.nummer);
    EXPECT_EQ(gewaehlt, erwartet);
}

} // namespace
