// The drawing view's image: the pixels QPainter paints for the drawing
// afresh (the filled plate with numbers and supports), and a drawing made
// again unchanged leaves the image as it is.

#include "Fenstertest.h"

#include "Bildvergleich.h"
#include "Editorzustand.h"
#include "Geometrietabellen.h"

using namespace geo;
using namespace geofenster;

namespace {

TEST_F(FensterTest, GefuellteScheibeMitNummernWieFrischGemalt)
{
    Starte();
    Netz({"1", "1", "4", "2", "", "", ""});
    GewaehlteLagerart = CodeStarr;
    GanzerRandAngefordert = 1;
    Ansicht().Ansicht().OnGanzerRand();
    for (int farbig : {0, 1}) {
        ScheibeFarbig = farbig;
        ElementNumerierung = KnotenNumerierung = 1;
        Ansicht().Invalidiere();
        Leere();
        EXPECT_TRUE(GleicheBytes(Ansicht().Bild(), FrischGemalt(Ansicht()))) << farbig;
        const qint64 schluessel = Ansicht().Bild().cacheKey();
        Ansicht().Invalidiere();
        Leere();
        EXPECT_EQ(Ansicht().Bild().cacheKey(), schluessel) << farbig;
    }
}

} // namespace
