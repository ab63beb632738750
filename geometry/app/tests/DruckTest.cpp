// Printing the drawing: through the print dialog onto a PDF printer (300
// dpi, A4), one page turned by the drawing's shape or by the zoom window in
// force, with or without the frame and header; the print preview; the
// printer set-up. Read back with pdfinfo and pdftotext.

#include "Fenstertest.h"

#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Pdfdruck.h"
#include "Weltzustand.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

using namespace geo;
using namespace geofenster;

namespace {

// What the PDF tools report about one print. The defaults are no pages and not landscape, so a
// print that cannot be read fails the page check.
struct SPdf {
    int seiten = 0;
    bool quer = false;
    QString text;
};

// Adds printing to the window fixture. Drucke needs the window, so Starte comes first, and it can
// be called several times in one test.
class Druck : public FensterTest {
protected:
    // "&Drucken..." with the print dialog answered by a PDF file.
    SPdf Drucke()
    {
        // Counted up before use, giving druck1.pdf, druck2.pdf and so on, so a failed print cannot
        // be mistaken for the file of an earlier one.
        const QString datei = QString::fromStdString(temp.Pfad() + "druck" + std::to_string(++m_Nummer) + ".pdf");
        // The dialog's own printer is turned to the file before the dialog is accepted, as the
        // printing that follows uses it.
        CDialogskriptFuerTest skript([&](QDialog& d) {
            auto& dialog = dynamic_cast<QPrintDialog&>(d);
            DruckeInPdf(*dialog.printer(), datei);
            return int(QDialog::Accepted);
        });
        Befehl(ID_FILE_PRINT);
        SPdf pdf;
        const QString info = Programmausgabe("pdfinfo", {datei});
        EXPECT_FALSE(info.isEmpty()) << "pdfinfo " << datei.toStdString();
        const auto seiten = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        pdf.seiten = seiten.hasMatch() ? seiten.captured(1).toInt() : 0;
        // A4 is 595 x 842 points, so the width first means landscape. Any other size, not just
        // portrait, gives false.
        pdf.quer = info.contains("842 x 595 pts (A4)");
        pdf.text = Programmausgabe("pdftotext", {datei, "-"});
        return pdf;
    }

private:
    int m_Nummer = 0;
};

TEST_F(Druck, EineSeiteNachDerFormDerZeichnung)
{
    Starte();
    // Elements of 1 m make the shape equal to the counts. The square 5 x 5 stays portrait:
    // landscape needs more width than height.
    struct SFall {
        const char* nx;
        const char* ny;
        bool quer;
    } faelle[] = {{"2", "1", true}, {"3", "10", false}, {"5", "5", false}};
    for (const auto& f : faelle) {
        Netz({"1", "1", f.nx, f.ny, "", "", ""});
        const SPdf pdf = Drucke();
        EXPECT_EQ(pdf.seiten, 1) << f.nx << " x " << f.ny;
        EXPECT_EQ(pdf.quer, f.quer) << f.nx << " x " << f.ny;
        EXPECT_TRUE(pdf.text.contains("Pos. P1")) << pdf.text.toStdString();
    }
}

TEST_F(Druck, ZoomfensterEntscheidetUndRahmenAbschaltbar)
{
    Starte();
    Netz({"1", "1", "3", "10", "", "", ""});
    auto& v = Ansicht().Ansicht();
    v.ZoomAktiv = 1;
    // The window is 3 m wide and 1 m high on a drawing of 3 x 10 m, so landscape can only come
    // from the zoom.
    v.ZoomFenster = {0, 0, 3, 1};
    EXPECT_TRUE(Drucke().quer);
    v.ZoomAktiv = 0;
    Befehl(ID_RAHMEN);
    const SPdf ohne = Drucke();
    EXPECT_FALSE(ohne.quer);
    EXPECT_FALSE(ohne.text.contains("Pos. P1")) << ohne.text.toStdString();
}

TEST_F(Druck, SeitenansichtEineSeite)
{
    Starte();
    Netz({"1", "1", "2", "1", "", "", ""});
    // Stays -1 if no preview widget is found, which tells that apart from a preview without pages.
    int seiten = -1;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<QPrintPreviewDialog&>(d);
        auto* vorschau = dialog.findChild<QPrintPreviewWidget*>();
        if (vorschau) {
            // Makes the preview paint its pages first; the count would otherwise depend on whether
            // that had already happened.
            vorschau->updatePreview();
            seiten = vorschau->pageCount();
        }
        return int(QDialog::Rejected);
    });
    Befehl(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(seiten, 1);
    EXPECT_EQ(LandscapePage, 1);
}

TEST_F(Druck, DruckereinrichtungUeberDenHaken)
{
    Starte();
    QString art;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        // Only the class name is kept, since the dialog may be gone after the script. If none
        // opens, the text stays empty and the check fails.
        art = d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    Befehl(ID_FILE_PAGE_SETUP);
    EXPECT_TRUE(art.contains("PageSetup")) << art.toStdString();
}

} // namespace
