// A drawing collected in device pixels and painted at once: the same pixels
// as QPainter paints the same figures one by one (rectangles set directly,
// covered figures left out, lines painted in the runs the surface drew
// them in), a view's image painted only when its drawing changed, and fonts
// shared by the scales that come out as one pixel size.
//
// The reference paintings go through a painter clipped to the whole image:
// it paints the same pixels, but nothing is set directly or left out then.

#include "Bildvergleich.h"
#include "FrischeSchrift.h"
#include "QtAnzeigeliste.h"
#include "QtGlyphmuster.h"
#include "QtLinienmuster.h"
#include "QtSchriften.h"
#include "QtZeichenflaeche.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLine>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int k_Breite = 40, k_Hoehe = 30;

QImage Leinwand(int breite = k_Breite, int hoehe = k_Hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

// The list painted as a view paints it, and through the clipped painter.
CQtAnzeigeliste::SBericht Male(const CQtAnzeigeliste& liste, QImage& bild)
{
    QPainter maler(&bild);
    return liste.Male(maler);
}

void MaleOhneAbkuerzung(const CQtAnzeigeliste& liste, QImage& bild)
{
    QPainter maler(&bild);
    maler.setClipRect(bild.rect());
    liste.Male(maler);
}

SQtZustand Zustand(SQtStift stift, SPinsel pinsel, Fuellmodus modus = Fuellmodus::Alternierend)
{
    SQtZustand z;
    z.stift = stift;
    z.pinsel = pinsel;
    z.fuellmodus = modus;
    return z;
}

const SQtStift k_Schwarz{};
const SQtStift k_Rot{Linienstil::Durchgezogen, 0, Rgb(255, 0, 0)};
const SQtStift k_Unsichtbar{Linienstil::Unsichtbar, 0, Rgb(0, 0, 0)};
const SQtStift k_Gestrichelt{Linienstil::Strich, 0, Rgb(0, 0, 0)};
const SQtStift k_Breit{Linienstil::Durchgezogen, 3, Rgb(0, 0, 255)};
const SPinsel k_Grau{Pinselart::Voll, Rgb(142, 142, 142)};
const SPinsel k_Leer{Pinselart::Leer, Rgb(0, 0, 0)};

// The corners of the rectangle from (x, y), w x h pixels, starting at
// corner `start` and walking one way or the other; closed: the first
// corner repeated.
std::vector<SPunkt> Ecken(int x, int y, int w, int h, int start, bool umgekehrt, bool geschlossen)
{
    const SPunkt ecke[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    std::vector<SPunkt> p;
    for (int k = 0; k < 4; ++k)
        p.push_back(ecke[(start + (umgekehrt ? 4 - k : k)) % 4]);
    if (geschlossen)
        p.push_back(p.front());
    return p;
}

TEST(QtAnzeigeliste, RechteckeSoWieQPainterSieMalt)
{
    struct SGroesse {
        int w, h;
    };
    const SGroesse groessen[] = {{1, 1}, {1, 4}, {4, 1}, {2, 2}, {7, 5}, {13, 9}};
    struct SLage {
        int x, y;
        bool innen;  // wholly within the image: set directly
    };
    for (const SGroesse g : groessen) {
        const SLage lagen[] = {{3, 4, true},
                               {0, 0, true},
                               {k_Breite - 1 - g.w, k_Hoehe - 1 - g.h, true},
                               {k_Breite - g.w, k_Hoehe - g.h, false},
                               {-2, -1, false}};
        for (const SLage lage : lagen)
            for (int start = 0; start < 4; ++start)
                for (bool umgekehrt : {false, true})
                    for (bool geschlossen : {false, true})
                        for (const SQtStift& stift : {k_Schwarz, k_Rot, k_Unsichtbar, k_Gestrichelt, k_Breit})
                            for (const SPinsel& pinsel : {k_Grau, k_Leer})
                                for (Fuellmodus modus : {Fuellmodus::Alternierend, Fuellmodus::Umlauf}) {
                                    const auto p = Ecken(lage.x, lage.y, g.w, g.h, start, umgekehrt, geschlossen);
                                    CQtAnzeigeliste liste;
                                    liste.SetzeZustand(Zustand(stift, pinsel, modus), nullptr);
                                    liste.Polygon(p.data(), static_cast<int>(p.size()));
                                    QImage direkt = Leinwand(), gemalt = Leinwand();
                                    const auto bericht = Male(liste, direkt);
                                    MaleOhneAbkuerzung(liste, gemalt);
                                    const bool setzbar =
                                        lage.innen && (stift == k_Schwarz || stift == k_Rot || stift == k_Unsichtbar);
                                    ASSERT_TRUE(GleicheBytes(direkt, gemalt))
                                        << g.w << "x" << g.h << " at " << lage.x << "," << lage.y << " start "
                                        << start << " umgekehrt " << umgekehrt << " geschlossen " << geschlossen
                                        << " stift " << static_cast<int>(stift.stil) << "/" << stift.breite
                                        << " pinsel " << static_cast<int>(pinsel.art);
                                    EXPECT_EQ(bericht.gesetzt, setzbar ? 1 : 0);
                                }
    }
}

TEST(QtAnzeigeliste, KeinRechteckWirdDirektGesetzt)
{
    // a slanted quadrilateral, a rectangle of no height, a rectangle walked
    // twice (winding number 2 inside): painted by QPainter
    const std::vector<std::vector<SPunkt>> polygone = {
        {{5, 5}, {20, 6}, {20, 15}, {5, 15}},
        {{5, 5}, {20, 5}, {20, 5}, {5, 5}},
        {{5, 5}, {20, 5}, {20, 15}, {5, 15}, {5, 5}, {20, 5}, {20, 15}, {5, 15}},
    };
    for (const auto& p : polygone)
        for (Fuellmodus modus : {Fuellmodus::Alternierend, Fuellmodus::Umlauf}) {
            CQtAnzeigeliste liste;
            liste.SetzeZustand(Zustand(k_Schwarz, k_Grau, modus), nullptr);
            liste.Polygon(p.data(), static_cast<int>(p.size()));
            QImage direkt = Leinwand(), gemalt = Leinwand();
            EXPECT_EQ(Male(liste, direkt).gesetzt, 0);
            MaleOhneAbkuerzung(liste, gemalt);
            EXPECT_TRUE(GleicheBytes(direkt, gemalt)) << p.size();
        }
}

TEST(QtAnzeigeliste, VerdeckteFigurenBleibenAusDasBildNicht)
{
    const std::shared_ptr<SQtSchrift> schrift =
        RealisiereSchrift(SSchrift{-12, 0, 0, 0, 0, false, false, false, "ARIAL"}, 1.0, 1.0, Leinwand(), false);
    SQtZustand text;
    text.schrift = schrift.get();
    text.hintergrundmodus = Hintergrundmodus::Transparent;
    const SPunkt dreieck[] = {{40, 40}, {60, 45}, {45, 60}};
    const SPunkt decke[] = {{30, 30}, {110, 30}, {110, 80}, {30, 80}};

    CQtAnzeigeliste liste;
    liste.SetzeZustand(Zustand(k_Rot, k_Leer), nullptr);
    liste.Linie({35, 35}, {100, 70});  // a run wholly under the cover
    liste.Linie({100, 70}, {35, 70});
    liste.SetzeZustand(text, schrift);
    liste.Text({50, 45}, "ab");
    liste.SetzeZustand(Zustand(k_Schwarz, k_Grau), nullptr);
    liste.Polygon(dreieck, 3);
    liste.Ellipse({20, 20, 50, 50});   // reaches out of the cover
    liste.Text({5, 5}, "frei");        // (the state of the text is kept)
    liste.SetzeZustand(Zustand(k_Rot, k_Leer), nullptr);
    liste.Linie({10, 90}, {120, 20});  // a run partly under the cover
    liste.SetzeZustand(Zustand(k_Schwarz, SPinsel{Pinselart::Voll, Rgb(200, 220, 240)}), nullptr);
    liste.Polygon(decke, 4);
    liste.SetzeZustand(Zustand(k_Schwarz, k_Leer), nullptr);
    liste.Linie({0, 55}, {130, 55});   // over the cover
    // a fill without a pen leaves out its right and bottom edge: the line
    // along its bottom edge stays, the one above it goes
    const SPunkt ohneRand[] = {{0, 85}, {60, 85}, {60, 95}, {0, 95}};
    liste.BeendeLinien();
    liste.Linie({5, 95}, {50, 95});
    liste.BeendeLinien();
    liste.Linie({5, 94}, {50, 94});
    liste.SetzeZustand(Zustand(k_Unsichtbar, k_Grau), nullptr);
    liste.Polygon(ohneRand, 4);

    QImage direkt = Leinwand(140, 100), gemalt = Leinwand(140, 100);
    const auto bericht = Male(liste, direkt);
    MaleOhneAbkuerzung(liste, gemalt);
    EXPECT_TRUE(GleicheBytes(direkt, gemalt));
    EXPECT_EQ(bericht.ausgelassen, 5);  // three lines, a text, the triangle
    EXPECT_EQ(bericht.gesetzt, 2);
}

TEST(QtAnzeigeliste, LinienInDenLaeufenDerFlaeche)
{
    // QPainter joins the lines of one call: the second line starts far from
    // where the first ended and gets its first pixel, which it lacks when
    // painted alone. The surface paints lines drawn one after the other in
    // one call, and lines with a pen change between them in two.
    const QLine erste(60, 50, 90, 50), zweite(25, 47, 20, 50);
    QPen stift = Qstift(k_Schwarz);
    QImage einLauf = Leinwand(100, 100), zweiLaeufe = Leinwand(100, 100);
    {
        QPainter maler(&einLauf);
        maler.setPen(stift);
        maler.drawLines(QVector<QLine>{erste, zweite});
    }
    {
        QPainter maler(&zweiLaeufe);
        maler.setPen(stift);
        maler.drawLines(QVector<QLine>{erste});
        maler.drawLines(QVector<QLine>{zweite});
    }
    ASSERT_FALSE(GleicheBytes(einLauf, zweiLaeufe));

    for (bool stiftwechsel : {false, true}) {
        QImage bild = Leinwand(100, 100);
        {
            QPainter maler(&bild);
            CQtZeichenflaeche dc(bild, &maler);
            dc.GeheZu(erste.x1(), erste.y1());
            dc.LinieZu(erste.x2(), erste.y2());
            if (stiftwechsel) {
                dc.WaehleStift({Linienstil::Durchgezogen, 0, Rgb(255, 0, 0)});
                dc.WaehleStift(SchwarzerStift());
            }
            dc.GeheZu(zweite.x1(), zweite.y1());
            dc.LinieZu(zweite.x2(), zweite.y2());
        }
        EXPECT_TRUE(GleicheBytes(bild, stiftwechsel ? zweiLaeufe : einLauf)) << stiftwechsel;
    }
}

TEST(QtAnzeigeliste, LinienlaeufeSoWieQPainterSieMalt)
{
    // Runs of one-pixel lines set from the engine's patterns against
    // QPainter painting them: every extent up to 12 pixels each way after
    // each direction the line before may have had, then long runs of lines
    // joined end to end or scattered, short and long (beyond the patterns
    // kept), in both background modes, some reaching or leaving the image
    // (painted by QPainter), and lines of no length.
    constexpr int w = 400, h = 300;
    const QLine vorher[] = {QLine(), QLine(5, 5, 5, 9), QLine(5, 9, 5, 5), QLine(5, 5, 9, 5), QLine(9, 5, 5, 5)};
    CQtAnzeigeliste kurz;
    SQtZustand z;
    z.hintergrundmodus = Hintergrundmodus::Transparent;
    for (int dx = -12; dx <= 12; ++dx)
        for (int dy = -12; dy <= 12; ++dy)
            for (const QLine& v : vorher) {
                if (dx == 0 && dy == 0)
                    continue;
                z.stift.farbe = Rgb(dx & 0xFF, dy & 0xFF, 7);
                kurz.SetzeZustand(z, nullptr);
                kurz.BeendeLinien();  // a run for each
                // each run where the one before did not reach
                const int x = 20 + (dx + 12) * 15, y = 20 + (dy + 12) * 10;
                if (!v.isNull())
                    kurz.Linie({v.x1() + x - 15, v.y1() + y}, {v.x2() + x - 15, v.y2() + y});
                kurz.Linie({x, y}, {x + dx, y + dy});
            }
    QImage direkt = Leinwand(w, h), gemalt = Leinwand(w, h);
    const auto bericht = Male(kurz, direkt);
    MaleOhneAbkuerzung(kurz, gemalt);
    EXPECT_TRUE(GleicheBytes(direkt, gemalt));
    EXPECT_EQ(bericht.laeufe, (25 * 25 - 1) * 5);

    std::uint32_t zufall = 4711;
    auto Zahl = [&zufall](int n) {
        zufall = zufall * 1664525u + 1013904223u;
        return static_cast<int>((zufall >> 8) % static_cast<std::uint32_t>(n));
    };
    for (Hintergrundmodus modus : {Hintergrundmodus::Transparent, Hintergrundmodus::Deckend}) {
        CQtAnzeigeliste lang;
        for (int lauf = 0; lauf < 200; ++lauf) {
            z.hintergrundmodus = modus;
            z.stift.farbe = Rgb(Zahl(256), Zahl(256), Zahl(256));
            lang.SetzeZustand(z, nullptr);
            lang.BeendeLinien();
            SPunkt a{Zahl(w + 20) - 10, Zahl(h + 20) - 10};
            const int anzahl = 1 + Zahl(30);
            for (int i = 0; i < anzahl; ++i) {
                const int weite = Zahl(10) == 0 ? 200 : (Zahl(3) == 0 ? 30 : 4);
                const SPunkt b{a.x + Zahl(2 * weite + 1) - weite, a.y + Zahl(2 * weite + 1) - weite};
                lang.Linie(a, b);
                a = Zahl(4) == 0 ? SPunkt{Zahl(w), Zahl(h)} : b;
            }
        }
        QImage direkt2 = Leinwand(w, h), gemalt2 = Leinwand(w, h);
        const auto b2 = Male(lang, direkt2);
        MaleOhneAbkuerzung(lang, gemalt2);
        EXPECT_TRUE(GleicheBytes(direkt2, gemalt2)) << static_cast<int>(modus);
        EXPECT_GT(b2.laeufe, 20);
        EXPECT_LT(b2.laeufe, 200);
    }
}

// A run of one transparent one-pixel line after another, in one colour.
CQtAnzeigeliste Lauf(const std::vector<QLine>& linien, Hintergrundmodus modus = Hintergrundmodus::Transparent)
{
    CQtAnzeigeliste liste;
    SQtZustand z;
    z.hintergrundmodus = modus;
    z.stift.farbe = Rgb(30, 60, 200);
    liste.SetzeZustand(z, nullptr);
    for (const QLine& l : linien)
        liste.Linie({l.x1(), l.y1()}, {l.x2(), l.y2()});
    return liste;
}

TEST(QtAnzeigeliste, LinienJenseitsDesBildrandsEinzelnDerEngine)
{
    // One line of a run that the engine clips, or that is longer than the
    // patterns kept, no longer sends the whole run to QPainter: the lines
    // before it are set, it goes to QPainter with the lines after it up to
    // the next one the patterns give, which goes with them. In this run of
    // seven, a (set), b (set), c (over the left edge: QPainter), d (after c:
    // with it), e (set), f (200 pixels long: QPainter), g (after f: with
    // it): three set.
    const std::vector<QLine> lauf = {{10, 10, 30, 12}, {30, 12, 30, 40}, {30, 40, -15, 44}, {0, 44, 20, 60},
                                     {20, 60, 25, 58}, {25, 58, 225, 58}, {225, 58, 220, 40}};
    QImage direkt = Leinwand(260, 100), gemalt = Leinwand(260, 100);
    const auto bericht = Male(Lauf(lauf), direkt);
    MaleOhneAbkuerzung(Lauf(lauf), gemalt);
    EXPECT_TRUE(GleicheBytes(direkt, gemalt));
    EXPECT_EQ(bericht.linien, 3);
    EXPECT_EQ(bericht.laeufe, 0);

    // The engine clips a line only where it reaches more than a pixel
    // beyond the image: a line ending one pixel outside is set (its pixels
    // outside left out), one ending two pixels outside is not.
    struct SRandfall {
        QLine linie;
        bool gesetzt;
    };
    constexpr int w = 40, h = 30;
    const SRandfall faelle[] = {
        {{5, 5, -1, 9}, true},         {{5, 5, -2, 9}, false},        {{5, 5, w, 12}, true},
        {{5, 5, w + 1, 12}, true},     {{5, 5, w + 2, 12}, false},    {{9, 4, 12, -1}, true},
        {{9, 4, 12, -2}, false},       {{9, 4, 14, h + 1}, true},     {{9, 4, 14, h + 2}, false},
        {{-1, -1, w + 1, h + 1}, true}, {{-1, h + 1, w + 1, -1}, true}, {{-1, 20, -1, 3}, true},
    };
    for (const SRandfall& f : faelle)
        for (const QLine& vorher : {QLine(20, 20, 25, 20), QLine(20, 20, 15, 20), QLine(20, 20, 20, 25)}) {
            // after a line within the image, turning back or not
            const std::vector<QLine> zwei = {QLine(vorher.p1(), vorher.p2()), QLine(vorher.p2(), f.linie.p1()), f.linie};
            QImage d = Leinwand(w, h), g = Leinwand(w, h);
            const auto b = Male(Lauf(zwei), d);
            MaleOhneAbkuerzung(Lauf(zwei), g);
            EXPECT_TRUE(GleicheBytes(d, g)) << f.linie.x1() << "," << f.linie.y1() << " " << f.linie.x2() << ","
                                            << f.linie.y2();
            EXPECT_EQ(b.linien, f.gesetzt ? 3 : 2) << f.linie.x2() << "," << f.linie.y2();
        }
}

TEST(QtAnzeigeliste, LinienUeberDenGanzenZahlbereichDerEngine)
{
    // In a deeply zoomed view the ends of a line may lie anywhere in the int
    // range (the mapping holds device coordinates there), so that the line's
    // extent does not fit an int. Such a line is no pattern's: it goes to the
    // engine with the line after it, and the lines before and after those are
    // set. In the run a (set), far (engine), b (with it), c (set): two set.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const QLine weit[] = {{lo, 5, hi, 5},   {hi, 5, lo, 5},   {5, lo, 5, hi},   {5, hi, 5, lo},
                          {lo, lo, hi, hi}, {hi, lo, lo, hi}, {-hi, 3, hi, 7},  {3, hi, 7, -hi}};
    const QLine a(2, 2, 12, 4), b(20, 20, 25, 22), c(25, 22, 30, 8);
    for (const QLine& fern : weit) {
        QImage bild = Leinwand();
        const SBildpixel pixel{reinterpret_cast<std::uint32_t*>(bild.bits()), bild.bytesPerLine() / 4, bild.width(),
                               bild.height()};
        const QLine lauf[] = {a, fern, b, c};
        std::vector<QLine> engine;
        const auto male = [&engine](const QLine* l, int n) { engine.insert(engine.end(), l, l + n); };
        EXPECT_EQ(SetzeLinienlauf(pixel, lauf, 4, 0xFF1E3CC8u, false, CLinienmaler(male)), 2) << fern.x1();
        EXPECT_NE(std::find(engine.begin(), engine.end(), fern), engine.end()) << fern.x1();
        EXPECT_NE(std::find(engine.begin(), engine.end(), b), engine.end()) << fern.x1();
        EXPECT_EQ(std::find(engine.begin(), engine.end(), c), engine.end()) << fern.x1();
    }
}

TEST(QtAnzeigeliste, LinienlaeufeUeberDenBildrandSoWieQPainterSieMalt)
{
    // Runs of short, long and diagonal lines joined or scattered about
    // images of many sizes, many of them leaving the image, on its edges or
    // wholly outside: the lines set and those painted by the engine together
    // give the engine's one call.
    std::uint32_t zufall = 99;
    auto Zahl = [&zufall](int n) {
        zufall = zufall * 1664525u + 1013904223u;
        return static_cast<int>((zufall >> 8) % static_cast<std::uint32_t>(n));
    };
    int gesetzt = 0, alle = 0;
    for (int runde = 0; runde < 60; ++runde) {
        const int w = 5 + Zahl(200), h = 5 + Zahl(150);
        auto Aussen = [&](int n) {
            const int rand[] = {-3, -2, -1, 0, 1, n - 2, n - 1, n, n + 1, n + 2};
            return Zahl(3) == 0 ? rand[Zahl(10)] : Zahl(n + 80) - 40;
        };
        CQtAnzeigeliste liste;
        SQtZustand z;
        z.hintergrundmodus = Hintergrundmodus::Transparent;
        for (int lauf = 0; lauf < 30; ++lauf) {
            z.stift.farbe = Rgb(Zahl(256), Zahl(256), Zahl(256));
            liste.SetzeZustand(z, nullptr);
            liste.BeendeLinien();
            SPunkt a{Aussen(w), Aussen(h)};
            const int anzahl = 1 + Zahl(30);
            for (int i = 0; i < anzahl; ++i) {
                SPunkt b;
                do {
                    const int weite = Zahl(10) == 0 ? 200 : (Zahl(3) == 0 ? 30 : 4);
                    b = Zahl(4) == 0 ? SPunkt{Aussen(w), Aussen(h)}
                                     : SPunkt{a.x + Zahl(2 * weite + 1) - weite, a.y + Zahl(2 * weite + 1) - weite};
                    if (Zahl(6) == 0) {
                        const int d = Zahl(20) - 10;
                        b = SPunkt{a.x + d, a.y + (Zahl(2) != 0 ? d : -d)};
                    }
                } while (b == a);
                liste.Linie(a, b);
                ++alle;
                a = Zahl(4) == 0 ? SPunkt{Aussen(w), Aussen(h)} : b;
            }
        }
        QImage direkt = Leinwand(w, h), gemalt = Leinwand(w, h);
        gesetzt += Male(liste, direkt).linien;
        MaleOhneAbkuerzung(liste, gemalt);
        ASSERT_TRUE(GleicheBytes(direkt, gemalt)) << runde << ": " << w << " x " << h;
    }
    EXPECT_GT(gesetzt, alle / 20);
    EXPECT_LT(gesetzt, alle);
}

TEST(QtAnzeigeliste, LinienlaufAufDeckendemGrundNurGanz)
{
    // On an opaque background the engine paints this run's line from
    // (350, 7) without its first pixel, which it paints after the same lines
    // on a transparent one: there a run is set only as a whole, and this
    // one, which leaves the image, is painted by QPainter. On a transparent
    // one the ten lines before the four leaving the image are set, the line
    // after them goes with them, the next two are set, and the last one,
    // 184 pixels high, goes to QPainter: twelve set.
    const std::vector<QLine> lauf = {
        {346, 138, 342, 135}, {342, 135, 335, 148}, {335, 148, 332, 151}, {302, 197, 301, 196},
        {301, 196, 297, 192}, {297, 192, 295, 191}, {267, 75, 271, 78},   {271, 78, 272, 80},
        {272, 80, 272, 81},   {272, 81, 274, 83},   {274, 83, 351, -22},  {351, -22, 351, -20},
        {351, -20, 355, -17}, {355, -17, 329, 10},  {329, 10, 332, 9},    {332, 9, 350, 7},
        {350, 7, 346, 11},    {346, 11, 219, 195}};
    for (Hintergrundmodus modus : {Hintergrundmodus::Transparent, Hintergrundmodus::Deckend}) {
        QImage direkt = Leinwand(400, 300), gemalt = Leinwand(400, 300);
        const auto bericht = Male(Lauf(lauf, modus), direkt);
        MaleOhneAbkuerzung(Lauf(lauf, modus), gemalt);
        EXPECT_TRUE(GleicheBytes(direkt, gemalt)) << static_cast<int>(modus);
        EXPECT_EQ(bericht.linien, modus == Hintergrundmodus::Deckend ? 0 : 12);
        const bool ersterPunkt = gemalt.pixel(350, 7) != qRgb(255, 255, 255);
        EXPECT_EQ(ersterPunkt, modus == Hintergrundmodus::Transparent);
    }
}

TEST(QtAnzeigeliste, TexteGesetztWieQPainterSieSchreibt)
{
    // Texts set glyph by glyph against QPainter writing them, on pixels of
    // many colours: sizes, bold and italic, colours, glyphs reaching into
    // each other, umlauts and blanks, texts reaching out of the image. An
    // underlined font, an opaque background and a turned text are painted
    // by QPainter.
    constexpr int w = 260, h = 160;
    QImage direkt = Leinwand(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            direkt.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (x * 11 + y * 29) & 255, (x * 2 + y * 5 + 40) & 255));
    QImage gemalt = direkt.copy();
    const char* const texte[] = {"K1234  15 kN", "3.0/-2.0", "Fl\xC3\xA4" "chenlast 4.00/-2.00 kN/m2", "WAVA fi",
                                 "\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "49.00", "  "};
    const SPunkt stellen[] = {{3, 4}, {150, 60}, {-20, 100}, {230, 150}, {100, -6}};
    const Farbe farben[] = {Rgb(0, 0, 0), Rgb(200, 30, 0), Rgb(20, 90, 255)};
    CQtAnzeigeliste liste;
    std::vector<std::shared_ptr<SQtSchrift>> schriften;
    int gesetzt = 0, n = 0;
    for (int hoehe : {-8, -11, -12, -16, -23})
        for (int gewicht : {0, 700})
            for (bool kursiv : {false, true})
                for (bool unterstrichen : {false, true}) {
                    if (unterstrichen && (gewicht != 0 || kursiv))
                        continue;
                    const SSchrift s{hoehe, 0, 0, 0, gewicht, kursiv, unterstrichen, false, "ARIAL"};
                    schriften.push_back(RealisiereSchrift(s, 1.0, 1.0, direkt, false));
                    for (const char* t : texte) {
                        SQtZustand z;
                        z.schrift = schriften.back().get();
                        z.textfarbe = farben[n % 3];
                        z.hintergrundfarbe = Rgb(250, 250, 200);
                        z.hintergrundmodus = n % 11 == 5 ? Hintergrundmodus::Deckend : Hintergrundmodus::Transparent;
                        z.escapement = n % 13 == 7 ? 900 : 0;
                        liste.SetzeZustand(z, schriften.back());
                        liste.Text(stellen[n % 5], t);
                        if (!unterstrichen && z.hintergrundmodus == Hintergrundmodus::Transparent && z.escapement == 0)
                            ++gesetzt;
                        // a right-to-left text: painted by QPainter
                        if (n % 17 == 3) {
                            liste.Text(stellen[(n + 2) % 5], "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 12");
                            ++n;
                        }
                        ++n;
                    }
                }
    const auto bericht = Male(liste, direkt);
    MaleOhneAbkuerzung(liste, gemalt);
    EXPECT_TRUE(GleicheBytes(direkt, gemalt));
    EXPECT_EQ(bericht.texte, gesetzt);
    EXPECT_LT(gesetzt, n);
}

// An image of many colours.
QImage Bunt(int breite, int hoehe)
{
    QImage bild = Leinwand(breite, hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (x * 11 + y * 29) & 255, (x * 2 + y * 5 + 40) & 255));
    return bild;
}

// The texts at the places in one font and one colour, transparent.
CQtAnzeigeliste Beschriftung(const std::shared_ptr<SQtSchrift>& schrift, const std::vector<const char*>& texte,
                             const std::vector<SPunkt>& stellen)
{
    CQtAnzeigeliste liste;
    SQtZustand z;
    z.schrift = schrift.get();
    z.hintergrundmodus = Hintergrundmodus::Transparent;
    z.textfarbe = Rgb(20, 90, 255);
    liste.SetzeZustand(z, schrift);
    for (std::size_t i = 0; i < texte.size(); ++i)
        liste.Text(stellen[i % stellen.size()], texte[i]);
    return liste;
}

TEST(QtAnzeigeliste, MaskenAusDemKastenDerGlyphe)
{
    // A font's first texts at 12, 48 and 120 pixels, some reaching out of
    // the image, against QPainter: each mask is read over its glyph's box
    // and a few pixels about it (before: a square of 4 x size + 64 pixels a
    // side), and gives the engine's pixels. At 120 pixels the engine fills
    // the glyphs as outlines and the texts are its own.
    const std::vector<const char*> texte = {"12.50", "-3.25 kN", "Fl\xC3\xA4" "chenlast", "WAVATo fi",
                                            "K1234  15 kN", "\xC3\x84\xC3\x96\xC3\x9C \xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F", "(7)"};
    struct SGroesse {
        int pixel;
        bool gesetzt;
    };
    for (const SGroesse g : {SGroesse{12, true}, SGroesse{48, true}, SGroesse{120, false}}) {
        const int w = 9 * g.pixel + 40, h = 4 * g.pixel + 30;
        QImage direkt = Bunt(w, h);
        QImage gemalt = direkt.copy();
        const std::vector<SPunkt> stellen = {{3, 2},
                                             {g.pixel + 1, g.pixel / 2},
                                             {-g.pixel, 2 * g.pixel},
                                             {w - 3 * g.pixel, h - g.pixel / 2},
                                             {2 * g.pixel + 5, -g.pixel / 3}};
        const std::shared_ptr<SQtSchrift> schrift = FrischeSchrift(g.pixel, direkt);
        const auto bericht = Male(Beschriftung(schrift, texte, stellen), direkt);
        MaleOhneAbkuerzung(Beschriftung(FrischeSchrift(g.pixel, gemalt), texte, stellen), gemalt);
        EXPECT_TRUE(GleicheBytes(direkt, gemalt)) << g.pixel;
        EXPECT_EQ(bericht.texte, g.gesetzt ? static_cast<int>(texte.size()) : 0) << g.pixel;
        const SMaskenlesung lesung = Maskenlesung(*schrift);
        if (g.gesetzt) {
            ASSERT_GT(lesung.masken, 20) << g.pixel;
            const long long quadrat = (4LL * g.pixel + 64) * (4LL * g.pixel + 64);
            EXPECT_LT(lesung.pixel, lesung.masken * quadrat / 8) << g.pixel;
            EXPECT_EQ(lesung.quadrate, 0) << g.pixel;
        } else {
            EXPECT_EQ(lesung.masken, 0);
        }
    }
}

TEST(QtAnzeigeliste, TexteMitKombinierendenZeichenSchreibtDieEngine)
{
    // An accent typed after its letter (a combining mark, decomposed) is
    // placed by the engine, and what it paints for such texts depends on
    // what it painted before: texts with marks are painted by QPainter.
    // Their precomposed forms, and umlauts, are set. In the program's font
    // (Liberation Sans, which takes its marks from another font) and in one
    // that holds the marks itself (DejaVu Sans), whose texts with marks
    // were set glyph by glyph.
    struct SFall {
        const char* text;
        bool gesetzt;
    };
    const SFall faelle[] = {
        {"Caf\xC3\xA9", true},            // é precomposed
        {"Cafe\xCC\x81", false},          // e + U+0301 acute
        {"H\xC3\xA4user", true},          // ä precomposed
        {"Ha\xCC\x88user", false},        // a + U+0308 diaeresis
        {"Sen\xCC\x83or 12", false},      // n + U+0303 tilde
        {"x\xCC\xB2 = 3.5", false},       // x + U+0332 low line
        {"\xD0\x98\xCC\x86 4", false},  // Cyrillic I + U+0306 breve
        {"\xD0\x98\xD2\x88", false},    // Cyrillic I + U+0488 enclosing
        {"Ma\xC3\x9F 1.5 kN", true},
    };
    const QImage probe = Leinwand();
    ASSERT_EQ(QFontInfo(FrischeSchrift(12, probe, "DejaVu Sans")->font).family(), "DejaVu Sans")
        << "Debian-Paket fonts-dejavu-core";
    for (const QString& familie : {QString(), QString("DejaVu Sans")})
        for (const int pixel : {12, 16, 23}) {
            QImage direkt = Bunt(300, 200);
            QImage gemalt = direkt.copy();
            std::vector<const char*> texte;
            int gesetzt = 0;
            for (const SFall& f : faelle) {
                texte.push_back(f.text);
                gesetzt += f.gesetzt ? 1 : 0;
            }
            const std::vector<SPunkt> stellen = {{4, 5}, {120, 30}, {20, 70}, {150, 110}, {60, 150}, {200, 170}};
            const auto bericht = Male(Beschriftung(FrischeSchrift(pixel, direkt, familie), texte, stellen), direkt);
            MaleOhneAbkuerzung(Beschriftung(FrischeSchrift(pixel, gemalt, familie), texte, stellen), gemalt);
            EXPECT_TRUE(GleicheBytes(direkt, gemalt)) << familie.toStdString() << " " << pixel;
            EXPECT_EQ(bericht.texte, gesetzt) << familie.toStdString() << " " << pixel;
            // each text alone: set only without a mark
            for (const SFall& f : faelle) {
                QImage d = Bunt(300, 60), g = d.copy();
                const auto b = Male(Beschriftung(FrischeSchrift(pixel, d, familie), {f.text}, {{10, 10}}), d);
                MaleOhneAbkuerzung(Beschriftung(FrischeSchrift(pixel, g, familie), {f.text}, {{10, 10}}), g);
                EXPECT_TRUE(GleicheBytes(d, g)) << f.text << " " << familie.toStdString() << " " << pixel;
                EXPECT_EQ(b.texte, f.gesetzt ? 1 : 0) << f.text << " " << familie.toStdString() << " " << pixel;
            }
        }
}

TEST(QtAnzeigeliste, TexteSoWieQPainterSieSchreibt)
{
    // Texts between lines of their own colour and of others, upright and
    // turned, on a transparent and an opaque background, as the view paints
    // them, against QPainter writing each text with a plain pen of its
    // colour at its baseline.
    struct STextfall {
        SPunkt p;
        const char* text;
        Farbe farbe;
        bool deckend;
        int escapement;
    };
    const STextfall texte[] = {{{4, 6}, "K17  12 kN", Rgb(0, 0, 0), false, 0},
                               {{30, 20}, "3.0/-2.0", Rgb(0, 0, 0), false, 0},
                               {{12, 40}, "rot", Rgb(200, 0, 0), false, 0},
                               {{60, 30}, "Zahl", Rgb(0, 0, 0), true, 0},
                               {{90, 70}, "49.00", Rgb(0, 0, 0), false, 900}};
    const SStift schwarz = SchwarzerStift(), rot{Linienstil::Durchgezogen, 0, Rgb(200, 0, 0)};
    SSchrift schrift;
    schrift.hoehe = -12;
    schrift.name = "ARIAL";

    QImage bild = Leinwand(140, 100), erwartet = Leinwand(140, 100);
    CQtZeichenflaeche dc(bild, nullptr);
    QPainter maler(&erwartet);
    for (const STextfall& t : texte) {
        // a run of lines of the pen before each text, of either colour
        const SStift& stift = t.p.x % 2 == 0 ? schwarz : rot;
        const SPunkt von{t.p.x - 3, t.p.y + 15}, bis{t.p.x + 25, t.p.y - 2};
        dc.WaehleStift(stift);
        dc.GeheZu(von.x, von.y);
        dc.LinieZu(bis.x, bis.y);
        maler.setPen(Qstift({stift.stil, 0, stift.farbe}));
        maler.drawLine(von.x, von.y, bis.x, bis.y);

        SSchrift s = schrift;
        s.escapement = s.orientierung = t.escapement;
        dc.WaehleSchrift(s);
        dc.SetzeTextfarbe(t.farbe);
        dc.SetzeHintergrundfarbe(Rgb(180, 200, 255));
        dc.SetzeHintergrundmodus(t.deckend ? Hintergrundmodus::Deckend : Hintergrundmodus::Transparent);
        dc.Textausgabe(t.p.x, t.p.y, t.text);

        const std::shared_ptr<SQtSchrift> q = RealisiereSchrift(s, 1.0, 1.0, erwartet, false);
        const QFontMetricsF m(q->font, &erwartet);
        maler.save();
        maler.setFont(q->font);
        maler.setPen(Qfarbe(t.farbe));
        maler.translate(t.p.x, t.p.y);
        maler.rotate(-t.escapement / 10.0);
        if (t.deckend)
            maler.fillRect(QRectF(0, 0, m.horizontalAdvance(t.text), m.ascent() + m.descent()),
                           Qfarbe(Rgb(180, 200, 255)));
        maler.drawText(QPointF(0, m.ascent()), t.text);
        maler.restore();
    }
    maler.end();
    EXPECT_TRUE(dc.MaleInBild(bild, Qt::white));
    EXPECT_TRUE(GleicheBytes(bild, erwartet));
}

// A small drawing on the surface: lines, a filled rectangle, a text.
void Zeichne(CZeichenflaeche& dc, int versatz)
{
    dc.WaehlePinsel(HellgrauerPinsel());
    const SPunkt rechteck[] = {{10 + versatz, 10}, {60 + versatz, 10}, {60 + versatz, 40}, {10 + versatz, 40}};
    dc.Polygon(rechteck, 4);
    dc.GeheZu(0, 0);
    dc.LinieZu(80, 50 + versatz);
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    dc.Textausgabe(5, 45, "Text");
}

TEST(QtAnzeigeliste, BildWirdNurGemaltWennSichDieZeichnungAendert)
{
    QImage bild = Leinwand(90, 70);
    CQtZeichenflaeche dc(bild, nullptr);
    auto Erwartet = [](int versatz) {
        QImage b = Leinwand(90, 70);
        QPainter maler(&b);
        CQtZeichenflaeche frisch(b, &maler);
        Zeichne(frisch, versatz);
        frisch.Abschliessen();
        return b;
    };

    Zeichne(dc, 0);
    EXPECT_TRUE(dc.MaleInBild(bild, Qt::white));
    EXPECT_TRUE(GleicheBytes(bild, Erwartet(0)));
    const qint64 schluessel = bild.cacheKey();

    // the same drawing again: the image is left as it is
    dc.Zuruecksetzen();
    Zeichne(dc, 0);
    EXPECT_FALSE(dc.MaleInBild(bild, Qt::white));
    EXPECT_EQ(bild.cacheKey(), schluessel);

    // another drawing: painted anew on the ground colour
    dc.Zuruecksetzen();
    Zeichne(dc, 7);
    EXPECT_TRUE(dc.MaleInBild(bild, Qt::white));
    EXPECT_TRUE(GleicheBytes(bild, Erwartet(7)));

    // the image painted by someone else meanwhile: painted again
    {
        QPainter fremd(&bild);
        fremd.fillRect(0, 0, 5, 5, Qt::red);
    }
    dc.Zuruecksetzen();
    Zeichne(dc, 7);
    EXPECT_TRUE(dc.MaleInBild(bild, Qt::white));
    EXPECT_TRUE(GleicheBytes(bild, Erwartet(7)));
}

TEST(QtAnzeigeliste, EineSchriftJePixelgroesse)
{
    const QImage bild = Leinwand();
    SSchrift zwanzig;
    zwanzig.hoehe = -20;
    zwanzig.name = "ARIAL";
    SSchrift zehn = zwanzig;
    zehn.hoehe = -10;
    // 20 units at half a pixel each and 10 at one pixel are both 10 pixels
    const auto a = RealisiereSchrift(zwanzig, 0.5, -0.5, bild, false);
    const auto b = RealisiereSchrift(zehn, 1.0, -1.0, bild, false);
    const auto c = RealisiereSchrift(zwanzig, 0.6, -0.6, bild, false);
    EXPECT_EQ(a.get(), b.get());
    EXPECT_NE(a.get(), c.get());
    EXPECT_EQ(a->font.pixelSize(), 10);
    EXPECT_EQ(c->font.pixelSize(), 12);

    // the surface measures a text in logical units of its own scale
    QImage gross = Leinwand(400, 400);
    CQtZeichenflaeche dc(gross, nullptr);
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    dc.SetzeFensterausdehnung(200, 200);
    dc.SetzeViewportausdehnung(100, 100);  // half a pixel per unit
    dc.WaehleSchrift(zwanzig);
    const SGroesse halb = dc.Textausdehnung("HHHH");
    dc.SetzeFensterausdehnung(100, 100);  // one pixel per unit
    dc.WaehleSchrift(zehn);
    const SGroesse ganz = dc.Textausdehnung("HHHH");
    EXPECT_NEAR(halb.cx, 2 * ganz.cx, 1);
    EXPECT_NEAR(halb.cy, 2 * ganz.cy, 1);
}

} // namespace
