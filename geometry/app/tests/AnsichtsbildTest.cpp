// The drawing view's image: the pixels QPainter paints for the drawing
// afresh (the filled plate with numbers and supports), and a drawing made
// again unchanged leaves the image as it is.

#include "Fenstertest.h"

#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "QtZeichenflaeche.h"

#include <QPainter>

#include <cstring>

using namespace geo;

namespace {

// The drawing painted by QPainter alone: a painter clipped to the whole
// image paints the same pixels but sets none directly.
QImage FrischGemalt(CZeichenansicht& ansicht)
{
    QImage bild(ansicht.Bild().size(), ansicht.Bild().format());
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setClipRect(bild.rect());
    CQtZeichenflaeche dc(bild, &maler);
    ansicht.Ansicht().OnDraw(dc);
    dc.Abschliessen();
    return bild;
}

bool GleicheBytes(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.bytesPerLine())) != 0)
            return false;
    return true;
}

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
