// The main window: menus in their order with their texts, the tool bars, the
// commands shown disabled, check marks, the hint bar's colours and texts
// (readable under any palette), the status panes, tool tips only with flat
// tool bars, the title, and the ways the program ends.

#include "Fenstertest.h"

#include "Editorzustand.h"
#include "Fensterpruefung.h"
#include "Geometrietabellen.h"
#include "LagerDlg.h"
#include "Nachrichten.h"
#include "Symbole.h"
#include "Symbolkontrast.h"
#include "Weltzustand.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

using namespace geo;
using namespace geofenster;

namespace {

QStringList Eintraege(QMenu* m)
{
    QStringList t;
    for (QAction* a : m->actions())
        if (!a->isSeparator())
            t << a->text();
    return t;
}

TEST_F(FensterTest, MenueleisteInIhrerOrdnung)
{
    Starte();
    QStringList leiste;
    std::vector<QMenu*> menues;
    for (QAction* a : rahmen->menuBar()->actions()) {
        leiste << a->text();
        menues.push_back(a->menu());
    }
    EXPECT_EQ(leiste, (QStringList{"&Position", "&Geometrie", "&Tools", "&Manuell", "&Ansicht", "&Drucken"}));
    ASSERT_EQ(menues.size(), 6u);
    EXPECT_EQ(menues[1], nullptr);  // "&Geometrie" is itself the command
    EXPECT_EQ(rahmen->menuBar()->actions()[1]->objectName(), "32890");
    EXPECT_EQ(Eintraege(menues[0]),
              (QStringList{"&Neu\tStrg+N", "Ö&ffnen...\tStrg+O", "S&peichern\tStrg+S", "Speichern &unter...",
                           "Datei D1 (Abmessungen)\tStrg+D", "&Beenden\t2 x ESC"}));
    EXPECT_EQ(Eintraege(menues[2]), (QStringList{"Lager setzen", "Öffnungen (einzeln)", "Öffnungen (mehrere)"}));
    EXPECT_EQ(Eintraege(menues[3]), (QStringList{"Knoten", "Elemente"}));
    EXPECT_EQ(Eintraege(menues[4]), (QStringList{"Numerierung der Knoten", "Numerierung der Elemente", "Font",
                                                 "Symboleiste", "Statusleiste"}));
    EXPECT_EQ(Eintraege(menues[5]),
              (QStringList{"&Drucken...\tStrg+P", "Sei&tenansicht", "Drucker&einrichtung...",
                           "Automatische Wahl von Hoch- und Querformat", "Rahmen um Zeichnung"}));
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_DATEI_D1, ID_APP_EXIT, ID_GEOMETRIE,
                   ID_LAGER_SETZEN, ID_NUMERIERUNG_KNOTEN, ID_FILE_PRINT, ID_ZOOM, ID_GRUNDRISS_ANPASSEN,
                   ID_OEFFNUNGEN_EINZELN, ID_OEFFNUNGEN_MEHRERE, ID_KNOTEN, ID_ELEMENTE, ID_FONT, ID_VERKLEINERN})
        EXPECT_TRUE(rahmen->Befehl(id)->isEnabled()) << id;
    EXPECT_EQ(rahmen->Befehl(ID_FILE_SAVE)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(rahmen->Befehl(ID_DATEI_D1)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
}

TEST_F(FensterTest, Werkzeugleisten)
{
    Starte();
    auto ids = [](QToolBar* t) {
        QStringList l;
        for (QAction* a : t->actions())
            l << a->objectName();
        return l;
    };
    EXPECT_EQ(ids(rahmen->Symbolleiste()), (QStringList{"57600", "57601", "57603", "57607", "32786", "32785", "32883"}));
    EXPECT_EQ(ids(rahmen->Werkzeugleiste()), (QStringList{"32906", "32800", "32801", "32907", "32872"}));
    EXPECT_EQ(rahmen->toolBarArea(rahmen->Werkzeugleiste()), Qt::LeftToolBarArea);
    for (QAction* a : rahmen->Symbolleiste()->actions())
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
    EXPECT_EQ(rahmen->Befehl(ID_GRUNDRISS_ANPASSEN)->toolTip(), QString("Grundriß anpassen"));
    // its string "\nGrundriß anpassen" has no prompt part
    EXPECT_EQ(rahmen->Befehl(ID_GRUNDRISS_ANPASSEN)->statusTip(), QString());
    EXPECT_EQ(rahmen->Befehl(ID_FILE_NEW)->statusTip(), QString("Neue Eingabe"));
}

// The icons of both tool bars stand out from the bar under the normal palette
// and under a desktop's dark one set while the window is open: they follow
// the palette (the outline of the plan, the handle of the magnifier, the
// support's base would vanish in black or dark red on a dark bar).
TEST_F(FensterTest, SymboleLesbarAufHellerUndDunklerLeiste)
{
    Starte();
    for (QToolBar* t : {rahmen->Symbolleiste(), rahmen->Werkzeugleiste()})
        EXPECT_EQ(BlasseSymbole(*t), std::vector<std::string>{}) << t->objectName().toStdString();
    const CAnwendungspalette dunkel(DunklePalette());
    Leere();
    for (QToolBar* t : {rahmen->Symbolleiste(), rahmen->Werkzeugleiste()}) {
        EXPECT_EQ(BlasseSymbole(*t), std::vector<std::string>{}) << t->objectName().toStdString();
        for (QAction* a : t->actions())
            EXPECT_GE(StarkePunkte(*t->widgetForAction(a), t->palette().color(QPalette::Window)), 20)
                << a->objectName().toStdString();
    }
    // the program icon too
    const QImage programm = Programmsymbol().pixmap(QSize(16, 16), 1.0).toImage();
    EXPECT_GE(Strichkontrast(programm, DunklePalette().color(QPalette::Window)), 4.5);
    // the support's base keeps its red (hue 0, fully saturated), made light
    // enough to stand out from the dark bar: the middle of its line, whose
    // row the 1.5 px pen covers whole
    const QColor basis = rahmen->Befehl(ID_LAGER_SETZEN)->icon().pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 14);
    EXPECT_EQ(basis.hslHue(), 0) << basis.name().toStdString();
    EXPECT_GT(basis.hslSaturationF(), 0.95f) << basis.name().toStdString();
    EXPECT_GE(Farbkontrast(basis, DunklePalette().color(QPalette::Window)), 4.5) << basis.name().toStdString();
}

TEST_F(FensterTest, HakenFolgenDemZustand)
{
    Starte();
    QAction* lager = rahmen->Befehl(ID_LAGER_SETZEN);
    EXPECT_FALSE(lager->isChecked());
    Befehl(ID_LAGER_SETZEN);
    EXPECT_TRUE(lager->isChecked());
    EXPECT_TRUE(rahmen->Befehl(ID_RAHMEN)->isChecked());
    Befehl(ID_RAHMEN);
    EXPECT_EQ(PrintFrame, 0);
    EXPECT_FALSE(rahmen->Befehl(ID_RAHMEN)->isChecked());
    Befehl(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(rahmen->Symbolleiste()->isHidden());
    EXPECT_FALSE(rahmen->Befehl(ID_VIEW_TOOLBAR)->isChecked());
    // state changed elsewhere shows when the menu is about to open
    ElementNumerierung = 1;
    emit rahmen->menuBar()->actions()[4]->menu()->aboutToShow();
    EXPECT_TRUE(rahmen->Befehl(ID_NUMERIERUNG_ELEMENTE)->isChecked());
}

// Amber with the save reminder while no mesh is marked, white while a mode is
// on, grey after a position with a mesh marker.
TEST_F(FensterTest, HinweisleisteFarbenUndTexte)
{
    Starte();
    CHinweisBar* leiste = rahmen->Hinweisleiste();
    rahmen->Leerlauf();
    EXPECT_EQ(leiste->Feld()->text(),
              QString::fromUtf8("Am Ende der Eingabe sollten Sie die Scheibe speichern!") + QString(118, ' '));
    EXPECT_EQ(leiste->Feld()->palette().color(QPalette::Base), QColor(255, 214, 85));
    Befehl(ID_LAGER_SETZEN);
    rahmen->Leerlauf();
    EXPECT_EQ(leiste->Feld()->text(),
              QString::fromUtf8(" Wählen Sie eine Lagerart und klicken Sie auf die ensprechenden Abschnitte!"));
    EXPECT_EQ(leiste->Feld()->palette().color(QPalette::Base), QColor(255, 255, 255));
    Befehl(ID_LAGER_SETZEN);
    NetzVorhanden = 1;
    rahmen->Leerlauf();
    EXPECT_EQ(leiste->Feld()->palette().color(QPalette::Base), QColor(199, 199, 199));
    // typed text is replaced at the next idle time
    leiste->Feld()->setText("getippt");
    rahmen->Leerlauf();
    EXPECT_EQ(leiste->Feld()->text().toStdString(), Hinweistext);
}

// The hint's text reads on each of the bar's three colours, under the
// application's palette and under a dark one: the text colour comes with the
// background, not from the palette.
TEST_F(FensterTest, HinweisleisteLesbarUnterJederPalette)
{
    Starte();
    CHinweisBar* leiste = rahmen->Hinweisleiste();
    const auto pruefe = [&](const QColor& grund) {
        rahmen->Leerlauf();
        Leere();
        ASSERT_FALSE(leiste->Feld()->text().trimmed().isEmpty());
        ASSERT_EQ(leiste->Feld()->palette().color(QPalette::Base), grund);
        EXPECT_EQ(UnlesbareTexte(*leiste), std::vector<std::string>{});
    };
    {
        SCOPED_TRACE("Bernstein: kein Netz");
        pruefe(QColor(255, 214, 85));
    }
    {
        SCOPED_TRACE("weiss: ein Modus");
        Befehl(ID_LAGER_SETZEN);
        pruefe(QColor(255, 255, 255));
        Befehl(ID_LAGER_SETZEN);
    }
    {
        SCOPED_TRACE("grau: ein Netz");
        NetzVorhanden = 1;
        Hinweistext = "Am Ende der Eingabe sollten Sie die Scheibe speichern!";
        pruefe(QColor(199, 199, 199));
    }
}

TEST_F(FensterTest, StatusfelderZeigenMeter)
{
    Starte();
    ZoomFactor = 100;
    Cursorposition = {1234, -50};
    FangenEin = 0;
    PosteNachricht(rahmen.get(), WM_CURSORPOSITION, 1);
    Leere();
    EXPECT_EQ(rahmen->Statusfeld(1)->text(), QString("12.34  -0.50"));
    EXPECT_EQ(rahmen->Statusfeld(2)->text(), QString("12.34  -0.50"));
    FangenEin = 1;
    PosteNachricht(rahmen.get(), WM_CURSORPOSITION, 1);
    Leere();
    EXPECT_EQ(rahmen->Statusfeld(1)->text(), QString("12.34  -0.50"));
    EXPECT_EQ(rahmen->Statusfeld(2)->text(), QString(""));
}

TEST_F(FensterTest, KurzinfosNurMitFlachenSymbolleisten)
{
    Starte();
    QWidget* knopf = rahmen->Symbolleiste()->widgetForAction(rahmen->Befehl(ID_FILE_NEW));
    ASSERT_NE(knopf, nullptr);
    for (int flach : {0, 1}) {
        FlacheSymbolleisten = flach;
        QToolTip::hideText();
        Leere();
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(4, 4), knopf->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(knopf, &hilfe);
        EXPECT_EQ(QToolTip::isVisible(), flach == 1) << flach;
    }
    QToolTip::hideText();
}

TEST_F(FensterTest, TitelBeimMalen)
{
    Starte();
    EXPECT_EQ(rahmen->windowTitle(), QString("Position P1  Wandscheibe"));
}

// The close box asks the view; with nothing unsaved it ends at once.
TEST_F(FensterTest, SchliessenGehtUeberDieAnsicht)
{
    Starte();
    EXPECT_FALSE(rahmen->close());
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(rahmen->isVisible());
}

// The letter x ends the program from the view, not while typing elsewhere.
TEST_F(FensterTest, BuchstabeXNurAusDerAnsicht)
{
    Starte();
    Befehl(ID_LAGER_SETZEN);
    CLagerDlg* lager = Ansicht().Lagerfenster();
    ASSERT_NE(lager, nullptr);
    lager->Knopf(1011)->click();
    QTest::keyClick(lager->Steifigkeitsfeld(), Qt::Key_X);
    QTest::keyClick(rahmen->Hinweisleiste()->Feld(), Qt::Key_X);
    Leere();
    EXPECT_EQ(beendet, 0);
    // from the view: Lagertext changed nothing of the drawing, no question
    QTest::keyClick(&Ansicht(), Qt::Key_X);
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(FensterTest, DoppeltesEscImFenster)
{
    Starte();
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    stelluhr.Weiter(1000);
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    EXPECT_EQ(beendet, 0);
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    stelluhr.Weiter(999);
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    EXPECT_EQ(beendet, 1);
}

} // namespace
