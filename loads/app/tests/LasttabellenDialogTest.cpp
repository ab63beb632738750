// The load tables on P, offscreen: the grid's keys in the tables (Enter,
// F5, a typed digit, Ctrl+I), Enter outside the editor, "Alle Löschen" with
// "Abbrechen", the resize rule, and OK writing the case's file at once.
#include "Texpatest.h"

#include "Lasttabellenfenster.h"

#include <QPushButton>
#include <QTest>

using namespace lastfenster;

namespace {

class LasttabellenDialogTest : public TexpaTest {
protected:
    void SetUp() override
    {
        SchreibePosition(PositionP());
        Starte();
    }
    void Speichere()
    {
        rahmen->activateWindow();
        QTest::keyClick(&Ansicht(), Qt::Key_S, Qt::ControlModifier);
        Leere();
    }
    // Opens the table of the command and runs the script on it (shown).
    int Tabelle(int befehl, const std::function<void(CLasttabelleDlg&)>& skript)
    {
        int ergebnis = -5;
        CDialogskriptFuerTest s([&](QDialog& d) {
            auto* t = dynamic_cast<CLasttabelleDlg*>(&d);
            EXPECT_NE(t, nullptr);
            if (t) {
                t->show();
                Leere();
                skript(*t);
            }
            ergebnis = d.result();
            d.hide();
            return d.result();
        });
        Befehl(befehl);
        EXPECT_EQ(s.Anzahl(), 1);
        return ergebnis;
    }
    static void SchliesseEditor(CGridCtrl& g)
    {
        if (CGridCellEditor* e = g.Zelleneditor())
            QTest::keyClick(e, Qt::Key_Escape);
        Leere();
    }
};

TEST_F(LasttabellenDialogTest, TastenDerTabellen)
{
    last::Elementlasten[2].flaechenlast[1] = 4.5;
    Tabelle(last::ID_ELEMENTLASTEN, [&](CLasttabelleDlg& d) {
        CGridCtrl& g = d.Gitter();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Elementlasten"));
        EXPECT_EQ(g.GetRowCount(), 9);
        EXPECT_EQ(g.GetItemText(0, 2), "px [kN/m²]");
        // 201 opens the editor on (1, 1) when shown
        ASSERT_NE(g.Zelleneditor(), nullptr);
        EXPECT_EQ(g.Zelleneditor()->Zeile(), 1);
        SchliesseEditor(g);

        // Enter in an empty cell copies the cell above and moves right
        g.SetItemText(3, 2, "");
        g.SetFocusCell(3, 2);
        g.OnKeyDown(13, 0);
        EXPECT_EQ(g.GetItemText(3, 2), "4.50");
        EXPECT_EQ(g.GetFocusCell(), (CCellID{3, 3}));
        // in row 1 nothing is copied
        g.SetItemText(1, 3, "");
        g.SetFocusCell(1, 3);
        g.OnKeyDown(13, 0);
        EXPECT_EQ(g.GetItemText(1, 3), "");
        // F5 copies a cell down and moves there; in the last row nothing
        g.SetFocusCell(2, 2);
        g.OnKeyDown(116, 0);
        EXPECT_EQ(g.GetItemText(3, 2), "4.50");
        EXPECT_EQ(g.GetFocusCell(), (CCellID{3, 2}));
        g.SetItemText(8, 3, "1.00");
        g.SetFocusCell(8, 3);
        g.OnKeyDown(116, 0);
        EXPECT_EQ(g.GetFocusCell(), (CCellID{8, 3}));

        // Ctrl+I and Ctrl+L move no row
        g.setFocus();
        g.SetFocusCell(2, 2);
        QTest::keyClick(&g, Qt::Key_I, Qt::ControlModifier);
        QTest::keyClick(&g, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(g.GetItemText(2, 2), "4.50");
        EXPECT_EQ(g.GetItemText(3, 2), "4.50");
        EXPECT_EQ(g.GetItemText(8, 3), "1.00");

        // typing 7 starts an edit that replaces the text
        SchliesseEditor(g);
        g.SetFocusCell(5, 2);
        QTest::keyClick(&g, Qt::Key_7);
        ASSERT_NE(g.Zelleneditor(), nullptr);
        EXPECT_EQ(g.Zelleneditor()->text(), QStringLiteral("7"));
        SchliesseEditor(g);

        // Enter outside the editor presses OK
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Return);
        Leere();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(last::Elementlasten[3].flaechenlast[1], 4.5);
    EXPECT_EQ(last::Elementlasten[8].flaechenlast[2], 1.0);
}

TEST_F(LasttabellenDialogTest, AlleLoeschenUndAbbrechenAendertNichts)
{
    last::Knotenlasten[15].knotenlast[2] = -20;
    const int r = Tabelle(last::ID_KNOTENLASTEN, [&](CLasttabelleDlg& d) {
        EXPECT_EQ(d.Gitter().Zelleneditor(), nullptr);  // 203 opens none
        Druecke(d, 1049);
        EXPECT_EQ(d.Gitter().GetItemText(15, 4), "0.0000");
        Druecke(d, 2);
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(last::Knotenlasten[15].knotenlast[2], -20.0);
    EXPECT_EQ(last::EingabeGeaendert, 0);
}

TEST_F(LasttabellenDialogTest, LinienlastenEnterOeffnetDenEditorUndOkSchreibtSofort)
{
    Speichere();  // the case gets number 1
    ASSERT_EQ(last::Lastfallkopf.LFNr, 1);
    const Bytes vorher = Inhalt(Pos() + "ELEMENTE2LF1");
    ASSERT_EQ(vorher.size(), 8u * 216u);
    Tabelle(last::ID_LINIENLASTEN, [&](CLasttabelleDlg& d) {
        CGridCtrl& g = d.Gitter();
        EXPECT_EQ(g.GetItemText(0, 3), "Kante 2 (tx)");
        SchliesseEditor(g);
        g.setFocus();
        g.SetFocusCell(4, 3);
        QTest::keyClick(&g, Qt::Key_Return);
        Leere();
        ASSERT_NE(g.Zelleneditor(), nullptr);  // no default button: the editor opens
        EXPECT_EQ(g.Zelleneditor()->Zeile(), 4);
        QTest::keyClicks(g.Zelleneditor(), QStringLiteral("5"));
        SchliesseEditor(g);  // Esc keeps the old text
        EXPECT_EQ(g.GetItemText(4, 3), "0.00");
        g.SetItemText(4, 3, "5");
        g.SetItemText(8, 3, "5");
        Druecke(d, 1027);
    });
    const Bytes e2 = Inhalt(Pos() + "ELEMENTE2LF1");
    EXPECT_EQ(DoubleBei(e2, 3 * 216 + 80), 5.0);
    EXPECT_EQ(DoubleBei(e2, 7 * 216 + 80), 5.0);
    EXPECT_EQ(last::EingabeGeaendert, 1);
}

TEST_F(LasttabellenDialogTest, LinienlastenMitFreienLinienlastenOhneEditor)
{
    last::Lastfallkopf.AnzLinienlasten = 1;
    Tabelle(last::ID_LINIENLASTEN, [&](CLasttabelleDlg& d) {
        EXPECT_EQ(d.Gitter().Zelleneditor(), nullptr);
        EXPECT_EQ(d.Gitter().GetFocusCell(), (CCellID{1, 1}));
        Druecke(d, 2);
    });
}

TEST_F(LasttabellenDialogTest, GroessenaenderungDehntDasGitter)
{
    for (int befehl : {last::ID_ELEMENTLASTEN, last::ID_LINIENLASTEN, last::ID_KNOTENLASTEN}) {
        Tabelle(befehl, [&](CLasttabelleDlg& d) {
            SchliesseEditor(d.Gitter());
            const QRect gitter = d.Gitter().geometry();
            auto* ok = d.findChild<QPushButton*>("1027");
            const QRect knopf = ok->geometry();
            d.resize(d.size() + QSize(50, 30));
            Leere();
            if (befehl == last::ID_KNOTENLASTEN) {  // 203 keeps its children
                EXPECT_EQ(d.Gitter().geometry(), gitter);
                EXPECT_EQ(ok->geometry(), knopf);
            } else {
                EXPECT_EQ(d.Gitter().geometry(), gitter.adjusted(0, 0, 50, 30)) << befehl;
                EXPECT_EQ(ok->geometry(), knopf.translated(50, 30)) << befehl;
                EXPECT_EQ(d.LetzteGroesse(), d.size());
            }
            Druecke(d, 2);
        });
    }
}

} // namespace
