// The look of the solver's windows: every dialog shows each text whole, in
// the one application font, tabs through its controls in their order and
// starts on its first control; the status line shows the end of a run whole;
// every text reads under the application's palette and under a dark one.

#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "Dateinamen.h"
#include "FehlerschaetzerDlg.h"
#include "FemBerechnungDlg.h"
#include "Fensterpruefung.h"
#include "Laufzustand.h"
#include "NetzverfeinerungDlg.h"
#include "NichtlinearDlg.h"
#include "Rechenlauf.h"
#include "Tabellen.h"
#include "Testposition.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace dravofenster;

namespace {

class FensterbildTest : public ::testing::Test {
protected:
    FensterbildTest()
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
        // a wall of 2 x 1 elements held along its foot, loaded at the top
        CPositionsbau p = CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25);
        for (int k = 1; k <= 3; ++k)
            p.Lager(p.KnotenBei(k - 1.0, 0.0), true, true);
        p.Knotenlast(1, p.KnotenBei(1.0, 1.0), 0.0, -100.0);
        p.Schreibe(BildePositionsverzeichnis(temp.Pfad(), "POS"));
        g_Position = ".POS";
        g_Datenpfad = temp.Pfad();
    }
    ~FensterbildTest() override
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }
    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
};

TEST_F(FensterbildTest, JederDialogZeigtAllesInEinerSchriftUndTabbtDerReiheNach)
{
    CFemBerechnungDlg berechnung;
    PruefeDialog(berechnung);
    g_Positionsverzeichnis = BildePositionsverzeichnis(temp.Pfad(), "POS");
    CNetzverfeinerungDlg verfeinerung;
    PruefeDialog(verfeinerung);
    CNichtlinearDlg nichtlinear;
    PruefeDialog(nichtlinear);
    // the goal dialog lists its controls group by group, each group's
    // fields before its choices
    std::vector<QString> reihe;
    for (int id : {1071, 1093, 1078, 1079, 1092, 1073, 1074, 1075, 1076, 1077, 1084, 1085, 1087, 1086, 1088, 1089, 1080,
                   1081, 1082, 1083, 1, 2})
        reihe.push_back(QString::number(id));
    CFehlerschaetzerDlg ziel;
    PruefeDialog(ziel, {}, reihe);
}

// The solver's window shown, after a run that ended well.
void NachErfolgreichemLauf(CFemBerechnungDlg& d)
{
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.findChild<QPushButton*>(QStringLiteral("start"))->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(d.findChild<QLabel*>(QStringLiteral("status"))->text(), QString::fromUtf8(k_Erfolgreich));
}

TEST_F(FensterbildTest, StatuszeileZeigtJedesEndeEinesLaufsGanz)
{
    CFemBerechnungDlg d;
    ASSERT_NO_FATAL_FAILURE(NachErfolgreichemLauf(d));
    auto* status = d.findChild<QLabel*>(QStringLiteral("status"));
    EXPECT_EQ(AbgeschnitteneTexte(d), std::vector<std::string>{});
    EXPECT_EQ(status->toolTip().toStdString(), "");  // not shortened
    for (const char* text : {k_Abgebrochen, "Schreibe ASCII- und Binaerdateien ...",
                             "Aufstellen des Gleichungssystems ...", "Start Newton-Raphson-Verfahren ..."}) {
        SCOPED_TRACE(text);
        status->setText(QString::fromUtf8(text));
        QCoreApplication::processEvents();
        EXPECT_EQ(AbgeschnitteneTexte(d), std::vector<std::string>{});
    }
}

// After a run the status fields with their texts, the data path and the
// buttons read under the application's palette and under a dark one.
TEST_F(FensterbildTest, StatusfelderUnterJederPaletteLesbar)
{
    CFemBerechnungDlg d;
    ASSERT_NO_FATAL_FAILURE(NachErfolgreichemLauf(d));
    EXPECT_EQ(UnlesbareTexte(d), std::vector<std::string>{});
}

} // namespace
