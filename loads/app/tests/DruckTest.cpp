// Printing P into a PDF file: one landscape page with the page header.
#include "Texpatest.h"

#include "Pdfdruck.h"
#include "Weltzustand.h"

#include <QPrinter>
#include <QRegularExpression>

using namespace lastfenster;

namespace {

// Prints the view of P to a PDF and judges the file from outside, through the output of pdfinfo
// and pdftotext. One test expects a landscape page with the header; the other runs the print setup
// command first, finds AutoOrientation at 0 and expects the portrait page set on the printer to
// stay.
class DruckTest : public TexpaTest {};

TEST_F(DruckTest, EineQuerformatseiteMitKopf)
{
    SchreibePosition(PositionP());
    Starte();
    Ansicht().Ansicht().OnSpeichern();
    const QString datei = QString::fromStdString(temp.Pfad() + "p.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    DruckeInPdf(drucker, datei);
    ASSERT_TRUE(Drucke(drucker, Ansicht()));
    const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {datei});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo fehlt (Debian-Paket poppler-utils)";
    // The line end after the 1 keeps "10" or "12" pages from matching.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // A4 landscape in points; portrait swaps the numbers.
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595"))) << info.toStdString();
    const QString text = Programmausgabe(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")});
    // the text tool shows the two blanks between the parts as one
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pos\\. P\\s+Position P\\s+LF 1"))))
        << text.toStdString();
}

TEST_F(DruckTest, NachDruckereinrichtungBleibtDieAusrichtung)
{
    SchreibePosition(PositionP());
    Starte();
    {
        CDialogskriptFuerTest skript([](QDialog& d) { return d.result(); });
        Befehl(last::ID_FILE_PRINT_SETUP);
    }
    EXPECT_EQ(AutoOrientation, 0);
    const QString datei = QString::fromStdString(temp.Pfad() + "p.pdf");
    QPrinter drucker(QPrinter::HighResolution);
    DruckeInPdf(drucker, datei);
    // Set after DruckeInPdf, so that a page turned to landscape by Drucke would show as 842 x 595
    // below.
    drucker.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(Drucke(drucker, Ansicht()));
    const QString info = Programmausgabe(QStringLiteral("pdfinfo"), {datei});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo fehlt (Debian-Paket poppler-utils)";
    EXPECT_TRUE(info.contains(QStringLiteral("595 x 842"))) << info.toStdString();
}

} // namespace
