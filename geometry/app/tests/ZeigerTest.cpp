// The pointer over the drawing view: moves that never paint the drawing
// anew, the rubber rectangle of a drag with 10 pixels as the threshold of a
// zoom window, Esc dropping the zoom window, no crosshair before the pointer
// was over the drawing and none after it leaves, and a degenerate drawing
// window reported once.

#include "Fenstertest.h"

#include "Bildvergleich.h"
#include "Editorzustand.h"
#include "Fenstertesthilfen.h"
#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <QLabel>
#include <QTest>

using namespace geo;
using namespace geofenster;

namespace {

void Ziehe(QWidget* w, QPoint von, QPoint bis)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, von);
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(bis), w->mapToGlobal(QPointF(bis)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &bewegung);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, bis);
}

TEST_F(FensterTest, ZeigerbewegungMaltDieZeichnungNichtNeu)
{
    Starte();
    Netz({"1", "1", "4", "2", "", "", ""});
    Leere();
    // before the pointer was over the drawing no crosshair stands in the
    // view's corner (lines along its top and left edges)
    const QImage anfang = Ansicht().grab().toImage();
    for (const QPoint p : {QPoint(200, 0), QPoint(0, 200), QPoint(5, 5)})
        EXPECT_EQ(FarbeBei(anfang, p), FarbeBei(Ansicht().Bild(), p)) << p.x() << ", " << p.y();
    const qint64 bild = Ansicht().Bild().cacheKey();
    for (int i = 0; i < 20; ++i) {
        BewegeZeiger(Ansicht(), QPoint(200 + 7 * i, 150 + 3 * i));
        Leere();
    }
    EXPECT_EQ(Ansicht().Bild().cacheKey(), bild);
    EXPECT_EQ(Kreuzposition, (SPunkt{333, 207}));
    EXPECT_FALSE(rahmen->Statusfeld(1)->text().isEmpty());
    // the crosshair is drawn inverted over the image: the pixel under its
    // horizontal line differs from the image, the pixel above it does not
    const QImage schirm = Ansicht().grab().toImage();
    EXPECT_NE(FarbeBei(schirm, {20, 207}), FarbeBei(Ansicht().Bild(), {20, 207}));
    EXPECT_EQ(FarbeBei(schirm, {20, 200}), FarbeBei(Ansicht().Bild(), {20, 200}));
    // leaving the view takes it off
    QEvent verlassen(QEvent::Leave);
    QCoreApplication::sendEvent(&Ansicht(), &verlassen);
    Leere();
    EXPECT_EQ(Kreuzposition, (SPunkt{-1, -1}));
    const QImage danach = Ansicht().grab().toImage();
    EXPECT_EQ(FarbeBei(danach, {20, 207}), FarbeBei(Ansicht().Bild(), {20, 207}));
}

TEST_F(FensterTest, ZiehenZoomtAbZehnPixelnEscNimmtEsZurueck)
{
    Starte();
    Netz({"1", "1", "4", "2", "", "", ""});
    Ziehe(&Ansicht(), {300, 200}, {309, 209});
    Leere();
    EXPECT_EQ(Ansicht().Ansicht().ZoomAktiv, 0);
    Ziehe(&Ansicht(), {300, 200}, {310, 200});
    Leere();
    EXPECT_EQ(Ansicht().Ansicht().ZoomAktiv, 1);
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    EXPECT_EQ(Ansicht().Ansicht().ZoomAktiv, 0);
    EXPECT_EQ(EscGedrueckt, 0);
    EXPECT_EQ(beendet, 0);
}

TEST_F(FensterTest, EntartetesFensterWirdEinmalGemeldet)
{
    Starte();
    ModelExtents = {0, 1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        Ansicht().Invalidiere();
        Leere();
    }
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"x1 = 0.00 y1 = 1.00 x2 = 2.00 y2 = 1.00"});
    EXPECT_EQ(beendet, 0);
}

} // namespace
