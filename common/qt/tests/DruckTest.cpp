// The print driver on a PDF printer (300 dpi, A4): two pages with the page
// header, the second turned to landscape by SetPrinterOrientation in the
// view's preparation; read back with pdfinfo and pdftotext.

#include "Druckertreiber.h"
#include "Pdfdruck.h"
#include "Primitive.h"
#include "Schrift.h"
#include "Testposition.h"
#include "Welt.h"

#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Records what the drawing surface reports during each callback, so that the tests can check it
// once Drucke has returned. groessen and zoll hold page n at index n - 1, as each drawn page
// appends one entry.
class CZweiSeiten : public CDruckbareAnsicht {
public:
    int Seitenzahl() const override { return 2; }
    void BereiteSeiteVor(CZeichenflaeche& dc, CDruckinfo& info, int seite) override
    {
        druckt.push_back(dc.Druckt());
        // Set anew for each page, so page one gives 0 and asks for orientation 1, page two gives 1
        // and asks for 2.
        LandscapePage = seite == 2 ? 1 : 0;
        SetPrinterOrientation(dc, &info, static_cast<std::int16_t>(LandscapePage ? 2 : 1));
    }
    void ZeichneSeite(CZeichenflaeche& dc, int seite) override
    {
        // Measured while drawing, not in BereiteSeiteVor, because the size has to show the
        // orientation requested there.
        groessen.push_back({dc.Geraetewert(Geraetekennung::Horzres), dc.Geraetewert(Geraetekennung::Vertres)});
        zoll.push_back(dc.Geraetewert(Geraetekennung::LogpixelsY));
        DrawPageHeader(dc, "", 80);
        dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
        DefineWorld(2, 0, 0, 10, 5);
        // Takes the size just pushed, so the world of 10 by 5 is fitted to this page in its own
        // orientation; the line then runs from corner to corner and the text starts from the
        // middle (5, 2.5).
        SelectWorld(2, dc, 0, {0, 0, 100, 100}, groessen.back().cx, groessen.back().cy, 80);
        DrawWorldLine(dc, 0, 0, 10, 5);
        DrawWorldText(dc, 5, 2.5, "Seite " + std::to_string(seite), 0);
    }
    std::vector<bool> druckt;
    std::vector<SGroesse> groessen;
    std::vector<int> zoll;
};

TEST(Druck, ZweiSeitenDieZweiteImQuerformat)
{
    ZeichnungZuruecksetzen();
    Positionstexte.name = "HALLE1";
    CTempVerzeichnis tmp;
    const QString datei = QString::fromStdString(tmp.Pfad() + "druck.pdf");

    QPrinter drucker(QPrinter::HighResolution);
    DruckeInPdf(drucker, datei);
    drucker.setPageOrientation(QPageLayout::Portrait);

    CZweiSeiten ansicht;
    ASSERT_TRUE(Drucke(drucker, ansicht));

    // Exactly two entries: one preparation for each page, with the surface already reporting that
    // it prints.
    EXPECT_EQ(ansicht.druckt, (std::vector<bool>{true, true}));
    ASSERT_EQ(ansicht.groessen.size(), 2u);
    EXPECT_LT(ansicht.groessen[0].cx, ansicht.groessen[0].cy);
    EXPECT_GT(ansicht.groessen[1].cx, ansicht.groessen[1].cy);
    // 210 mm / 25.4 * 300 = 2480 dots; the tolerance of 200 dots leaves about 17 mm for both side
    // margins together.
    EXPECT_NEAR(ansicht.groessen[0].cx, 2480, 200);  // A4 at 300 dpi, less the margins
    EXPECT_EQ(ansicht.zoll[0], 300);

    // Given a page range, pdfinfo prints a size line for each page, which the patterns below need.
    const QString info = Programmausgabe("pdfinfo", {"-f", "1", "-l", "2", datei});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo";
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\b"))) << info.toStdString();
    // A4 is 595.28 x 841.89 points, so 841 and 842 both pass, with or without decimals; page two
    // must have the sides swapped.
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts")))
        << info.toStdString();

    // First and last page are the same, so a text found belongs to that very page; "-" sends it to
    // standard output.
    for (int seite : {1, 2}) {
        const QString text =
            Programmausgabe("pdftotext", {"-f", QString::number(seite), "-l", QString::number(seite), datei, "-"});
        EXPECT_TRUE(text.contains("Pos. HALLE1")) << seite << text.toStdString();
        EXPECT_TRUE(text.contains(QString("Seite %1").arg(seite))) << seite << text.toStdString();
    }
    ZeichnungZuruecksetzen();
}

// The view still asks for landscape on page two, but with AutoOrientation at 0 both the size seen
// while drawing and the page in the PDF must stay upright.
TEST(Druck, OhneAutomatischeAusrichtungBleibtDieSeite)
{
    ZeichnungZuruecksetzen();
    AutoOrientation = 0;
    CTempVerzeichnis tmp;
    const QString datei = QString::fromStdString(tmp.Pfad() + "hoch.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    DruckeInPdf(drucker, datei);
    CZweiSeiten ansicht;
    ASSERT_TRUE(Drucke(drucker, ansicht));
    EXPECT_LT(ansicht.groessen[1].cx, ansicht.groessen[1].cy);
    const QString info = Programmausgabe("pdfinfo", {"-f", "1", "-l", "2", datei});
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")))
        << info.toStdString();
    ZeichnungZuruecksetzen();
}

} // namespace
