// The load editor's main window: start, menus, tool bar, accelerators,
// status panes, scales by keys and wheel, closing.
#include "Texpatest.h"

#include "Bildvergleich.h"
#include "Fenstertesthilfen.h"
#include "Symbolkontrast.h"
#include "Texpaprogramm.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <cstring>

namespace {

using namespace last;
using namespace lastfenster;

class RahmenTest : public TexpaTest {
protected:
    void SetUp() override { SchreibePosition(PositionP()); }
};

TEST_F(RahmenTest, OhneArgumenteKeinFenster)
{
    int ende = -1;
    auto r = ErzeugeTexpa("", ende);
    EXPECT_FALSE(r.has_value());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehlende Eingabe");
}

TEST_F(RahmenTest, SymbolleisteHatNeunKnoepfeMitTipps)
{
    Starte();
    const QList<QAction*> knoepfe = rahmen->Symbolleiste()->actions();
    std::vector<int> ids;
    for (QAction* a : knoepfe)
        ids.push_back(a->objectName().toInt());
    EXPECT_EQ(ids, (std::vector<int>{57600, 57601, 57603, 57634, 57609, 57607, 32815, 32794, 32816}));
    EXPECT_EQ(rahmen->Befehl(57603)->toolTip(), QStringLiteral("Speichern"));
    EXPECT_EQ(rahmen->Befehl(32816)->toolTip(), QStringLiteral("Knotenlasten"));
    // the element-load mode is carried by the tool bar only
    int menueeintraege = 0;
    for (QAction* m : rahmen->menuBar()->actions())
        if (m->menu())
            menueeintraege += m->menu()->actions().contains(rahmen->Befehl(32815)) ? 1 : 0;
    EXPECT_EQ(menueeintraege, 0);
    // the load tables and the influence modes are open
    for (int id : {ID_ELEMENTLASTEN, ID_LINIENLASTEN, ID_KNOTENLASTEN, ID_IM_ELEMENT, ID_IM_KNOTEN,
                   ID_HORIZONTALER_SCHNITT, ID_VERTIKALER_SCHNITT})
        EXPECT_TRUE(rahmen->Befehl(id)->isEnabled()) << id;
    EXPECT_TRUE(rahmen->Befehl(ID_ALLES_LOESCHEN)->isEnabled());
}

// The letter icons stand out from the bar under the normal palette and under
// a desktop's dark one set while the window is open: they follow the palette,
// and the buttons show them so; the pick modes' letters stay blue.
TEST_F(RahmenTest, SymboleLesbarAufHellerUndDunklerLeiste)
{
    Starte();
    QToolBar& leiste = *rahmen->Symbolleiste();
    EXPECT_EQ(BlasseSymbole(leiste), std::vector<std::string>{});
    // the command letters keep their blue where it stands out
    const QImage blau = rahmen->Befehl(ID_MODUS_KNOTENLASTEN)->icon().pixmap(QSize(16, 15), 1.0).toImage();
    EXPECT_EQ(QColor::fromRgb(blau.pixel(0, 0)), QColor(0, 0, 160));
    const CAnwendungspalette dunkel(DunklePalette());
    Leere();
    EXPECT_EQ(BlasseSymbole(leiste), std::vector<std::string>{});
    // the pick modes' letters keep their blue marking on the dark bar: the
    // hue of (0, 0, 160), fully saturated, light enough to stand out (the
    // frame's corner, a whole pixel of the 1 px pen)
    for (int id : {ID_MODUS_ELEMENTLASTEN, ID_MODUS_LINIENLASTEN, ID_MODUS_KNOTENLASTEN}) {
        const QColor c = rahmen->Befehl(id)->icon().pixmap(QSize(16, 15), 1.0).toImage().pixelColor(0, 0);
        EXPECT_EQ(c.hslHue(), 240) << id << " " << c.name().toStdString();
        EXPECT_GT(c.hslSaturationF(), 0.95f) << id << " " << c.name().toStdString();
        EXPECT_GE(Farbkontrast(c, leiste.palette().color(QPalette::Window)), 4.5) << id;
        EXPECT_GE(Farbkontrast(c, leiste.palette().color(QPalette::Button)), 4.5) << id;
    }
    // the other letters take the button-text colour
    EXPECT_EQ(rahmen->Befehl(ID_FILE_NEW)->icon().pixmap(QSize(16, 15), 1.0).toImage().pixelColor(0, 0),
              DunklePalette().color(QPalette::ButtonText));
    for (QAction* a : leiste.actions()) {
        QWidget* knopf = leiste.widgetForAction(a);
        ASSERT_NE(knopf, nullptr);
        // at least the frame round the letter (2 x 16 + 2 x 13 pixels)
        EXPECT_GE(StarkePunkte(*knopf, leiste.palette().color(QPalette::Window)), 58) << a->objectName().toStdString();
    }
}

TEST_F(RahmenTest, StrgCUndStrgEinfgSindDieUebernahme)
{
    Starte();
    const QList<QKeySequence> tasten = rahmen->Befehl(ID_EDIT_COPY)->shortcuts();
    EXPECT_TRUE(tasten.contains(QKeySequence(Qt::CTRL | Qt::Key_C)));
    EXPECT_TRUE(tasten.contains(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
    CDialogskriptFuerTest skript([](QDialog& d) { return d.result(); });
    rahmen->activateWindow();
    QTest::keyClick(&Ansicht(), Qt::Key_C, Qt::ControlModifier);
    Leere();
    EXPECT_EQ(skript.Anzahl(), 1);
}

TEST_F(RahmenTest, ModusZeigtHakenUndStatustext)
{
    Starte();
    Befehl(ID_MODUS_ELEMENTLASTEN);
    rahmen->AktualisiereBefehle();
    EXPECT_TRUE(rahmen->Befehl(ID_MODUS_ELEMENTLASTEN)->isChecked());
    EXPECT_EQ(rahmen->Statusfeld(0)->text(), QStringLiteral("Elementlasten: Auf Element klicken"));
    rahmen->activateWindow();
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    Leere();
    rahmen->AktualisiereBefehle();  // as when the event loop goes idle
    EXPECT_FALSE(rahmen->Befehl(ID_MODUS_ELEMENTLASTEN)->isChecked());
    EXPECT_TRUE(rahmen->Statusfeld(0)->text().isEmpty());
}

TEST_F(RahmenTest, CursorkoordinatenInMetern)
{
    Starte();
    const QPoint p = Bildpunkt(1.5f, 0.5f);
    BewegeZeiger(Ansicht(), p);
    Leere();
    const QStringList werte = rahmen->Statusfeld(1)->text().split(QStringLiteral("  "));
    ASSERT_EQ(werte.size(), 2);
    EXPECT_NEAR(werte[0].toDouble(), 1.5, 0.02);
    EXPECT_NEAR(werte[1].toDouble(), 0.5, 0.02);
}

TEST_F(RahmenTest, PlusTasteUndRadAendernDieMassstaebe)
{
    Starte();
    rahmen->activateWindow();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&Ansicht(), Qt::Key_Plus, Qt::KeypadModifier);
    Leere();
    const Bytes m = Inhalt(arbeit + "MEML");
    ASSERT_EQ(m.size(), 32u);
    float w[3];
    std::memcpy(w, m.data(), 12);
    for (float s : w)
        EXPECT_EQ(s, 1.3310001f);
    Massstaebe[2] = 1.0f;
    QWheelEvent rad(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Ansicht(), &rad);
    EXPECT_EQ(Massstaebe[2], 0.90909088f);
    EXPECT_EQ(Inhalt(arbeit + "MEML"), m);
}

TEST_F(RahmenTest, HilfeWirdAngefordert)
{
    Starte();
    Befehl(ID_HELP_INDEX);
    EXPECT_EQ(plattform.hilfen, std::vector<std::string>{"SMPLHLP.HLP"});
}

TEST_F(RahmenTest, BildZeigtBelastetesElementDunkler)
{
    Starte();
    Elementlasten[6].flaechenlast[1] = 1.0;
    Ansicht().Invalidiere();
    Ansicht().Rendere();
    const QPoint belastet = Bildpunkt(1.5f, 1.3f);
    const QPoint frei = Bildpunkt(0.5f, 1.3f);
    EXPECT_EQ(FarbeBei(Ansicht().Bild(), belastet), QColor(142, 142, 142));
    EXPECT_EQ(FarbeBei(Ansicht().Bild(), frei), QColor(192, 192, 192));
}

TEST_F(RahmenTest, BildFolgtDerZeichnungUndBleibtWennSieGleichBleibt)
{
    Starte();
    ZeigeKnotennummern = ZeigeElementnummern = 1;
    Knotenlasten[7].knotenlast[2] = -10.0;
    Elementlasten[6].flaechenlast[1] = 1.0;
    Elementlasten[2].kantenlast[1][2] = 4.0;
    Ansicht().Invalidiere();
    Ansicht().Rendere();
    EXPECT_TRUE(GleicheBytes(Ansicht().Bild(), FrischGemalt(Ansicht())));
    const QImage vorher = Ansicht().Bild();
    const qint64 schluessel = Ansicht().Bild().cacheKey();

    // drawn again unchanged: the image is not painted
    Ansicht().Invalidiere();
    Ansicht().Rendere();
    EXPECT_EQ(Ansicht().Bild().cacheKey(), schluessel);

    // a changed load: painted, as afresh
    Knotenlasten[7].knotenlast[2] = -20.0;
    Ansicht().Invalidiere();
    Ansicht().Rendere();
    EXPECT_NE(Ansicht().Bild().cacheKey(), schluessel);
    EXPECT_FALSE(GleicheBytes(Ansicht().Bild(), vorher));
    EXPECT_TRUE(GleicheBytes(Ansicht().Bild(), FrischGemalt(Ansicht())));
}

} // namespace
