// The drawing view at the screen's device pixel ratio (this program runs
// once more with QT_SCALE_FACTOR=2): the image has the screen's pixels, a
// mesh line is one of them wide, an element number is written at the
// screen's resolution as QPainter writes it, and a click near the side
// between two elements deletes the element it lands in.

#include "Fenstertest.h"

#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Pixelverhaeltnis.h"

#include <QImage>

#include <algorithm>

using namespace geo;
using namespace geofenster;

namespace {

TEST_F(FensterTest, ZeichnungScharfBeimPixelverhaeltnisDesBildschirms)
{
    Starte();
    Netz({"1", "1", "4", "2", "", "", ""});
    ScheibeFarbig = 0;
    ElementNumerierung = 1;
    Ansicht().Invalidiere();
    Leere();
    // the lower side of element 1, the left side of element 2 and the line
    // between the rows; element 1's number
    PruefeSchaerfe(Ansicht(), {{Geraet(0.5f, 0.0f), true}, {Geraet(1.0f, 0.5f), false}, {Geraet(2.5f, 1.0f), true}},
                   Geraet(0.5f, 0.5f), QStringLiteral("1"));
}

// Whether an element of the mesh covers the world point.
bool ElementUeber(float x, float y)
{
    for (int e = 1; e <= AnzElemente; ++e) {
        float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
        for (int k = 1; k <= 4; ++k) {
            const Knotensatz& n = Knotentabelle[Elementtabelle[e].knoten[k]];
            xmin = std::min(xmin, static_cast<float>(n.x));
            xmax = std::max(xmax, static_cast<float>(n.x));
            ymin = std::min(ymin, static_cast<float>(n.y));
            ymax = std::max(ymax, static_cast<float>(n.y));
        }
        if (x > xmin && x < xmax && y > ymin && y < ymax)
            return true;
    }
    return false;
}

TEST_F(FensterTest, KlickBeimPixelverhaeltnisTrifftDasElementUnterDemZeiger)
{
    Starte();
    Netz({"1", "1", "4", "2", "", "", ""});
    ASSERT_EQ(AnzElemente, 8);
    Befehl(ID_OEFFNUNGEN_EINZELN);
    // clicks 0.06 m (about 12 of the view's pixels) beside the sides
    // between elements of 1 x 1 m; the element across the side stays
    struct SFall {
        float x, y;      // the click
        float xn, yn;    // across the side
    };
    const SFall faelle[] = {
        {0.94f, 0.5f, 1.06f, 0.5f},
        {2.06f, 0.5f, 1.94f, 0.5f},
        {3.5f, 0.94f, 3.5f, 1.06f},
        {1.5f, 1.06f, 1.5f, 0.94f},
    };
    int anzahl = AnzElemente;
    for (const SFall& f : faelle) {
        ASSERT_TRUE(ElementUeber(f.x, f.y)) << f.x << ", " << f.y;
        Klick(f.x, f.y);
        EXPECT_EQ(AnzElemente, --anzahl) << f.x << ", " << f.y;
        EXPECT_FALSE(ElementUeber(f.x, f.y)) << f.x << ", " << f.y;
        EXPECT_TRUE(ElementUeber(f.xn, f.yn)) << f.x << ", " << f.y;
    }
}

} // namespace
