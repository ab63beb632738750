/*
 * Runs a print job page by page, with one surface and one painter for the whole job. The view
 * prepares a page before that page begins, since an orientation it sets there reaches the printer
 * only through SetzeGeraetZurueck and counts from the next page on. The print dialog and the
 * preview both end in Drucke, so they share the same drawing code.
 */
#include "Druckertreiber.h"

#include "Dialoghaken.h"
#include "QtZeichenflaeche.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// The job's printer settings: the orientation they hold, applied to the
// printer when the drawing code resets it. A changed page layout takes
// effect with the next page that begins.
class CQtDruckinfo final : public CDruckinfo {
public:
    explicit CQtDruckinfo(QPrinter& drucker)
        : m_Drucker(drucker),
          m_Ausrichtung(drucker.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1)
    {
    }
    int Ausrichtung() const override { return m_Ausrichtung; }
    void SetzeAusrichtung(int ausrichtung) override { m_Ausrichtung = ausrichtung; }
    void SetzeGeraetZurueck() override
    {
        m_Drucker.setPageOrientation(m_Ausrichtung == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

private:
    QPrinter& m_Drucker;
    int m_Ausrichtung;
};

} // namespace

bool Drucke(QPrinter& drucker, CDruckbareAnsicht& ansicht)
{
    CQtZeichenflaeche dc(drucker, nullptr);
    CQtDruckinfo info(drucker);
    QPainter maler;
    dc.SetzeDrucken(true);
    const int seiten = ansicht.Seitenzahl();
    for (int seite = 1; seite <= seiten; ++seite) {
        dc.Zuruecksetzen();
        ansicht.BereiteSeiteVor(dc, info, seite);
        dc.Abschliessen();
        // begin() opens the first page itself, so three pages take one begin() and two newPage()
        // calls; an extra newPage() would leave a blank sheet.
        if (seite == 1) {
            if (!maler.begin(&drucker))
                return false;
            dc.SetzeMaler(&maler);
        } else {
            drucker.newPage();
        }
        ansicht.ZeichneSeite(dc, seite);
        dc.Abschliessen();
    }
    dc.SetzeMaler(nullptr);
    dc.SetzeDrucken(false);
    // With no pages the painter was never begun, and the job still counts as successful.
    if (maler.isActive())
        maler.end();
    return true;
}

void DruckeNachDialog(QPrinter& drucker, CDruckbareAnsicht& ansicht, QWidget* fenster)
{
    QPrintDialog dialog(&drucker, fenster);
    if (ZeigeModal(dialog) == QDialog::Accepted)
        Drucke(drucker, ansicht);
}

void ZeigeDruckvorschau(QPrinter& drucker, CDruckbareAnsicht& ansicht, QWidget* fenster)
{
    QPrintPreviewDialog dialog(&drucker, fenster);
    // The signal can come repeatedly, for instance after a changed page layout, and the whole job
    // is then drawn again.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&ansicht](QPrinter* vorschau) { Drucke(*vorschau, ansicht); });
    ZeigeModal(dialog);
}

void ZeigeSeiteneinrichtung(QPrinter& drucker, QWidget* fenster)
{
    QPageSetupDialog dialog(&drucker, fenster);
    ZeigeModal(dialog);
}
