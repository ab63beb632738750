// The Qt drawing surface on an image: pixels of lines, pens, fills and
// texts, texts upright under a y-up mapping and turned by the escapement,
// and an image of device pixel ratio 2 painted at its own resolution.

#include "Bildvergleich.h"
#include "Pixelverhaeltnis.h"
#include "Primitive.h"
#include "QtZeichenflaeche.h"
#include "Schrift.h"
#include "Welt.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

bool Weiss(QRgb p)
{
    return qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250;
}

// Bounding box of everything not white.
QRect Tinte(const QImage& bild)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (!Weiss(bild.pixel(x, y)))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

class QtFlaeche : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeichnungZuruecksetzen();
        bild.fill(Qt::white);
    }
    void TearDown() override { ZeichnungZuruecksetzen(); }
    QImage bild{200, 200, QImage::Format_RGB32};
};

TEST_F(QtFlaeche, LinieOhneLetztesPixelUndEinPixelBreit)
{
    {
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        dc.GeheZu(10, 10);
        dc.LinieZu(20, 10);
        dc.GeheZu(30, 30);
        dc.LinieZu(30, 30);  // a line to its own start draws nothing
        // one pixel wide at any scale: 0.1 pixel per unit
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        dc.SetzeFensterausdehnung(1000, 1000);
        dc.SetzeViewportausdehnung(100, 100);
        dc.SetzeViewportursprung(0, 100);
        dc.GeheZu(0, 0);
        dc.LinieZu(500, 0);
    }
    for (int x = 10; x < 20; ++x)
        EXPECT_EQ(bild.pixel(x, 10), qRgb(0, 0, 0)) << x;
    EXPECT_TRUE(Weiss(bild.pixel(20, 10)));
    EXPECT_TRUE(Weiss(bild.pixel(30, 30)));
    EXPECT_EQ(bild.pixel(0, 100), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(49, 100), qRgb(0, 0, 0));
    EXPECT_TRUE(Weiss(bild.pixel(50, 100)));
    EXPECT_TRUE(Weiss(bild.pixel(10, 101)));
    EXPECT_TRUE(Weiss(bild.pixel(10, 99)));
}

TEST_F(QtFlaeche, BreiterStiftInLogischenEinheitenUndFarbe)
{
    {
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        dc.SetzeFensterausdehnung(100, 100);
        dc.SetzeViewportausdehnung(200, 200);  // 2 pixels per unit
        dc.WaehleStift({Linienstil::Durchgezogen, 4, Rgb(150, 0, 0)});
        dc.GeheZu(10, 50);
        dc.LinieZu(90, 50);
    }
    const QRect t = Tinte(bild);
    // 8 pixels wide, round caps
    EXPECT_NEAR(t.height(), 8, 1);
    EXPECT_EQ(bild.pixel(100, 100), qRgb(150, 0, 0));
}

TEST_F(QtFlaeche, FuellmodusUndPinsel)
{
    {
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        // a square walked twice: winding number 2 inside
        SPunkt zweimal[] = {{10, 10}, {60, 10}, {60, 60}, {10, 60}, {10, 10},
                                  {60, 10}, {60, 60}, {10, 60}};
        dc.WaehlePinsel(SchwarzerPinsel());
        dc.SetzeFuellmodus(Fuellmodus::Alternierend);
        dc.Polygon(zweimal, 8);
        dc.Polygon(zweimal, 8);
        for (SPunkt& p : zweimal)
            p.x += 100;
        dc.SetzeFuellmodus(Fuellmodus::Umlauf);
        dc.Polygon(zweimal, 8);
        DrawEllipseFilled(dc, 20, 120, 80, 180, 1);
    }
    EXPECT_TRUE(Weiss(bild.pixel(35, 35)));
    EXPECT_EQ(bild.pixel(135, 35), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(50, 150), qRgb(192, 192, 192));
    EXPECT_EQ(bild.pixel(20, 150), qRgb(0, 0, 0));  // its outline
}

TEST_F(QtFlaeche, TextAufrechtUnterYNachObenUndGedreht)
{
    QPoint oben, gedreht;
    SGroesse ausdehnung;
    {
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        // y up, 1 pixel per unit, origin at the bottom
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        dc.SetzeFensterausdehnung(200, 200);
        dc.SetzeViewportausdehnung(200, -200);
        dc.SetzeViewportursprung(0, 200);
        dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", 120, 0, 0, 0, 1));  // 16 pixels
        const STextmetrik tm = dc.Textmetrik();
        EXPECT_NEAR(tm.hoehe, 18, 2);
        EXPECT_GT(tm.mittlereBreite, 4);
        ausdehnung = dc.Textausdehnung("HHHH");
        EXPECT_GT(ausdehnung.cx, 30);
        dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
        dc.Textausgabe(20, 180, "HHHH");  // device (20, 20)
        oben = {20, 20};
    }
    const QRect t = Tinte(bild);
    // below and right of its top left corner: not mirrored
    EXPECT_GE(t.top(), oben.y());
    EXPECT_LE(t.bottom(), oben.y() + 18);
    EXPECT_GE(t.left(), oben.x());
    EXPECT_NEAR(t.width(), ausdehnung.cx, 4);

    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", 120, 0, 0, 900, 1));
        dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
        dc.Textausgabe(100, 150, "HHHH");
        gedreht = {100, 150};
    }
    // a quarter turn counter-clockwise: upward from the point, to its right
    const QRect g = Tinte(bild);
    EXPECT_LE(g.bottom(), gedreht.y());
    EXPECT_NEAR(g.height(), ausdehnung.cx, 4);
    EXPECT_GE(g.left(), gedreht.x());
    EXPECT_LE(g.right(), gedreht.x() + 18);
}

TEST_F(QtFlaeche, DeckenderHintergrundUndTextfarbe)
{
    {
        QPainter maler(&bild);
        CQtZeichenflaeche dc(bild, &maler);
        dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", 120, 0, 0, 0, 1));
        dc.SetzeHintergrundfarbe(Rgb(0, 0, 255));
        dc.SetzeTextfarbe(Rgb(255, 0, 0));
        dc.Textausgabe(10, 10, "HHHH");
    }
    EXPECT_EQ(bild.pixel(10, 10), qRgb(0, 0, 255));
    bool rot = false;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 50; ++x)
            rot = rot || (qRed(bild.pixel(x, y)) > 200 && qBlue(bild.pixel(x, y)) < 60);
    EXPECT_TRUE(rot);
}

TEST_F(QtFlaeche, GeraetewerteUndWeltabbildung)
{
    QImage gross(600, 600, QImage::Format_RGB32);
    gross.fill(Qt::white);
    QPainter maler(&gross);
    CQtZeichenflaeche dc(gross, &maler);
    EXPECT_EQ(dc.Geraetewert(Geraetekennung::Horzres), 600);
    EXPECT_EQ(dc.Geraetewert(Geraetekennung::LogpixelsY), 96);
    EXPECT_FALSE(dc.Druckt());
    dc.SetzeFlaechengroesse(QSize(300, 200));
    EXPECT_EQ(dc.Geraetewert(Geraetekennung::Vertres), 200);

    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    DefineWorld(2, 0, 0, 10, 5);
    SelectWorld(2, dc, 0, {0, 0, 600, 600}, 600, 600, 80);
    EXPECT_EQ(dc.LogischZuGeraet({Logisch(10), Logisch(5)}), (SPunkt{600, 150}));
    EXPECT_EQ(dc.Schrift().hoehe, -18);
    DrawWorldLine(dc, 0, 0, 10, 0);
    dc.Abschliessen();
    EXPECT_EQ(gross.pixel(300, 450), qRgb(0, 0, 0));
    EXPECT_EQ(gross.pixel(599, 450), qRgb(0, 0, 0));
    maler.end();
}

TEST_F(QtFlaeche, BildMitPixelverhaeltnisZweiInSeinenEigenenPixeln)
{
    // 200 x 150 device pixels of the drawing at 96 dpi, 400 x 300 of the
    // image's own
    auto Bild = [] {
        QImage b(400, 300, QImage::Format_RGB32);
        b.setDevicePixelRatio(2);
        b.setDotsPerMeterX(3780);
        b.setDotsPerMeterY(3780);
        b.fill(Qt::white);
        return b;
    };
    auto Zeichne = [](CQtZeichenflaeche& dc) {
        dc.GeheZu(10, 10);
        dc.LinieZu(60, 10);
        dc.WaehlePinsel({Pinselart::Voll, Rgb(142, 142, 142)});
        const SPunkt ecken[] = {{20, 80}, {60, 80}, {60, 120}, {20, 120}};
        dc.Polygon(ecken, 4);
        dc.WaehleSchrift(CreateScaledFont(dc, "ARIAL", 120, 0, 0, 0, 1));  // 16 pixels
        dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
        dc.Textausgabe(100, 60, "1");
    };
    QImage b = Bild(), frisch = Bild();
    {
        QPainter maler(&b);
        CQtZeichenflaeche dc(b, &maler);
        EXPECT_EQ(dc.Geraetewert(Geraetekennung::Horzres), 200);
        EXPECT_EQ(dc.Geraetewert(Geraetekennung::Vertres), 150);
        EXPECT_EQ(dc.Geraetewert(Geraetekennung::LogpixelsX), 96);
        EXPECT_EQ(dc.Geraetewert(Geraetekennung::LogpixelsY), 96);
        EXPECT_EQ(dc.Geraetewert(Geraetekennung::Horzsize), 53);  // 200 / 96 inch
        EXPECT_EQ(dc.Geraetewert(Geraetekennung::Vertsize), 40);
        Zeichne(dc);
    }
    // the one-pixel line: one pixel of the image high, twice as long, its
    // last pixel (60) left out
    for (int x = 20; x < 120; ++x) {
        EXPECT_EQ(b.pixel(x, 20), qRgb(0, 0, 0)) << x;
        EXPECT_TRUE(Weiss(b.pixel(x, 19)) && Weiss(b.pixel(x, 21))) << x;
    }
    EXPECT_TRUE(Weiss(b.pixel(120, 20)));
    // the text at the image's resolution, as QPainter writes it there
    EXPECT_EQ(WieQPainterGeschrieben(b, QRect(95, 55, 30, 30), QStringLiteral("1")), 16);
    // nothing set into the pixels directly: as a painter clipped to the
    // image paints it
    {
        QPainter maler(&frisch);
        maler.setClipRect(QRect(0, 0, 200, 150));
        CQtZeichenflaeche dc(frisch, &maler);
        Zeichne(dc);
    }
    EXPECT_TRUE(GleicheBytes(b, frisch));
}

} // namespace
