// The tables and the font dialog on the window: the element table (modal,
// through the dialog hook), the node table (a tool window that ends with its
// message), the editor's grid with its record numbers under Ctrl+I and
// Ctrl+L and its keys, and the font dialog with its setting kept on leaving.

#include "Fenstertest.h"

#include "Dateinamen.h"
#include "Editorgitter.h"
#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "KleineDialoge.h"
#include "TabellenDlg.h"
#include "Tabelleneingabe.h"
#include "Tastencodes.h"
#include "Weltzustand.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

using namespace geo;
using namespace geofenster;

namespace {

// Types into a cell's editor and ends the edit with the key.
void Tippe(CGridCtrl& g, int zeile, int spalte, const QString& text, Qt::Key ende)
{
    g.SetFocusCell(zeile, spalte);
    g.EditCell(zeile, spalte, 0);
    CGridCellEditor* e = g.Zelleneditor();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, ende);
}

class Tabellenfenster : public FensterTest {
protected:
    void Mesh(const std::string& nx, const std::string& ny)
    {
        Starte();
        Netz({"1", "1", nx, ny, "", "", ""});
    }
};

// 5 x 1 mesh, "Starr" on the bottom of element 4: the element table with
// Ctrl+L in row 3, a node number refused first, then OK.
TEST_F(Tabellenfenster, ElementtabelleStrgLUndVerweigerung)
{
    Mesh("5", "1");
    Elementtabelle[4].bcond[1] = CodeStarr;
    Elementtabelle[1].emodul = 3.14159e7;
    int laeufe = 0;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        ++laeufe;
        auto& dialog = dynamic_cast<CElementeDlg&>(d);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString("Elemente"));
        CEditorgitter& g = *dialog.Tabelle();
        EXPECT_EQ(Tabellenart, TabelleElemente);
        EXPECT_EQ(g.GetRowCount(), 6);
        EXPECT_EQ(g.GetColumnCount(), 8);
        EXPECT_EQ(g.GetItemText(0, 5), "E-Modul");
        EXPECT_EQ(g.GetItemText(3, 0), "3");
        EXPECT_EQ(g.GetItemText(2, 5), "3.000E+07");
        // E edited and confirmed, or edited and dropped: unchanged
        Tippe(g, 2, 5, "3.000E+07", Qt::Key_Return);
        Tippe(g, 3, 5, "4", Qt::Key_Escape);
        EXPECT_EQ(g.GetItemText(3, 5), "3.000E+07");
        Tippe(g, 2, 6, "0,25", Qt::Key_Tab);
        EXPECT_EQ(g.GetItemText(2, 6), "0.25");
        // Ctrl+L in row 3
        g.setFocus();
        g.SetFocusCell(3, 1);
        QTest::keyClick(&g, Qt::Key_L, Qt::ControlModifier);
        EXPECT_EQ(g.GetItemText(3, 1), "7");
        EXPECT_EQ(g.Satz(3), 4);
        EXPECT_EQ(g.Satz(5), 0);
        // a node that does not exist
        Tippe(g, 2, 3, "9999", Qt::Key_Tab);
        dialog.Knopf(1002)->click();
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_FALSE(dialog.isHidden());
        EXPECT_EQ(g.GetFocusCell(), (CCellID{2, 3}));
        EXPECT_EQ(AnzElemente, 5);
        Tippe(g, 2, 3, "6", Qt::Key_Tab);
        dialog.Knopf(1002)->click();
        return dialog.result();
    });
    Befehl(ID_ELEMENTE);
    EXPECT_EQ(laeufe, 1);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Element in Zeile 2 verweist auf Knoten 9999, den es nicht gibt.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    ASSERT_EQ(AnzElemente, 4);
    EXPECT_EQ(Elementtabelle[1].emodul, 3.14159e7);
    EXPECT_EQ(Elementtabelle[2].emodul, 3.0e7);
    EXPECT_EQ(Elementtabelle[2].nue, 0.25);
    EXPECT_EQ(Elementtabelle[3].bcond[1], CodeStarr);
    EXPECT_EQ(Knotentabelle[Elementtabelle[3].knoten[1]].x, 3.0);
    EXPECT_EQ(Elementtabelle[4].bcond[1], 0);
    Bytes p;
    LeseDatei(Dateipfad(Pos("P1"), Datei::Parameter), p);
    EXPECT_EQ(p, (Bytes{0x0c, 0, 0, 0, 4, 0, 0, 0}));
}

// Ctrl+I in row 2: one row more at the end, the empty row dropped at OK.
TEST_F(Tabellenfenster, ElementtabelleStrgI)
{
    Mesh("5", "1");
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<CElementeDlg&>(d);
        dialog.show();
        CEditorgitter& g = *dialog.Tabelle();
        g.setFocus();
        g.SetFocusCell(2, 1);
        QTest::keyClick(&g, Qt::Key_I, Qt::ControlModifier);
        EXPECT_EQ(g.GetRowCount(), 7);
        EXPECT_EQ(g.GetItemText(6, 0), "6");
        EXPECT_EQ(g.GetItemText(6, 1), "9");  // element 5 moved, not lost
        EXPECT_EQ(g.Satz(2), 0);
        EXPECT_EQ(g.Satz(6), 5);
        dialog.Knopf(1002)->click();
        return dialog.result();
    });
    Befehl(ID_ELEMENTE);
    EXPECT_EQ(AnzElemente, 5);
    EXPECT_EQ(Elementtabelle[5].knoten[1], 9);
}

TEST_F(Tabellenfenster, KnotentabelleEinFensterLagerLoeschenUndOK)
{
    Mesh("2", "1");
    Knotentabelle[2].x = 1.23456;
    Knotentabelle[1].rb[1] = 1;
    std::filesystem::remove(Dateipfad(Pos("P1"), Datei::Parameter));
    Befehl(ID_KNOTEN);
    CKnotenDlg* k = Ansicht().Knotenfenster();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->windowTitle(), QString("Knoten"));
    EXPECT_TRUE(k->windowFlags() & Qt::Tool);
    EXPECT_EQ(k->Geoeffnet(), 1);
    EXPECT_TRUE(std::filesystem::exists(Dateipfad(Pos("P1"), Datei::Parameter)));
    CEditorgitter& g = *k->Tabelle();
    EXPECT_EQ(g.GetRowCount(), 7);
    EXPECT_EQ(g.GetItemText(2, 1), "1.23456");
    // a second open: the same window
    g.SetItemText(1, 5, "12.00");
    Befehl(ID_KNOTEN);
    EXPECT_EQ(Ansicht().Knotenfenster(), k);
    int knotenfenster = 0;
    for (QDialog* d : rahmen->findChildren<QDialog*>())
        knotenfenster += dynamic_cast<CKnotenDlg*>(d) != nullptr;
    EXPECT_EQ(knotenfenster, 1);
    EXPECT_EQ(g.GetItemText(1, 5), "12.00");
    // selecting a row only clears the marked point
    PunktMarkiert = 1;
    g.verticalHeader()->sectionClicked(1);
    EXPECT_EQ(PunktMarkiert, 0);

    // a row with its y deleted is refused, the window stays
    const std::string y = g.GetItemText(3, 2);
    g.SetItemText(3, 2, "");
    k->Knopf(1002)->click();
    Leere();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Zeile 3 ist unvollständig. Knoten lassen sich hier nicht löschen.");
    EXPECT_TRUE(k->isVisible());
    EXPECT_EQ(k->Geoeffnet(), 1);
    g.SetItemText(3, 2, y);

    k->Knopf(1075)->click();
    EXPECT_EQ(g.GetItemText(1, 3), "0");
    EXPECT_EQ(g.GetItemText(2, 1), "1.23456");
    k->Knopf(1002)->click();
    Leere();
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(k->Geoeffnet(), 0);
    EXPECT_EQ(Knotentabelle[2].x, 1.23456);
    EXPECT_EQ(Knotentabelle[1].rb[1], 0);
    EXPECT_EQ(Federtabelle[1].wert[1], 12.0f);
    EXPECT_EQ(EingabeGeaendert, 1);
    // opened again after its end
    Befehl(ID_KNOTEN);
    EXPECT_TRUE(k->isVisible());
    QTest::keyClick(k, Qt::Key_Escape);
    Leere();
    EXPECT_FALSE(k->isVisible());
}

TEST_F(Tabellenfenster, SchriftgroesseUndMOLTUMEM1)
{
    Starte();
    ::Textfaktor = 1.0f;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<CFontDlg&>(d);
        dialog.show();
        dialog.activateWindow();
        EXPECT_EQ(dialog.windowTitle(), QString("Font"));
        EXPECT_EQ(dialog.Feld()->text(), QString("1.00"));
        EXPECT_EQ(dialog.Feld()->selectedText(), QString("1.00"));
        QTest::keyClicks(dialog.Feld(), "0");
        dialog.findChild<QPushButton*>("1")->click();
        EXPECT_EQ(dialog.result(), 0);  // refused, the dialog stays
        dialog.Feld()->selectAll();
        QTest::keyClicks(dialog.Feld(), "1,5");
        dialog.findChild<QPushButton*>("1")->click();
        return dialog.result();
    });
    Befehl(ID_FONT);
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Die Größe muss eine Zahl größer als 0 sein."});
    EXPECT_EQ(::Textfaktor, 1.5f);
    rahmen.reset();
    Leere();
    Bytes m;
    ASSERT_TRUE(LeseDatei(arbeit + "MOLTUMEM1", m));
    ASSERT_GE(m.size(), 20u);
    EXPECT_EQ(Bytes(m.begin() + 16, m.begin() + 20), (Bytes{0x00, 0x00, 0xc0, 0x3f}));
}

// The two deletion modes from the menu, their check marks, a click and Z
// pressed in the view.
TEST_F(Tabellenfenster, OeffnungenMitHaekchenUndZ)
{
    Mesh("3", "1");
    Befehl(ID_OEFFNUNGEN_EINZELN);
    EXPECT_TRUE(rahmen->Befehl(ID_OEFFNUNGEN_EINZELN)->isChecked());
    EXPECT_FALSE(rahmen->Befehl(ID_OEFFNUNGEN_MEHRERE)->isChecked());
    Klick(1.5f, 0.5f);
    EXPECT_EQ(AnzElemente, 2);
    QTest::keyClick(&Ansicht(), Qt::Key_Z);
    Leere();
    rahmen->AktualisiereBefehle();
    EXPECT_EQ(AnzElemente, 3);
    EXPECT_FALSE(rahmen->Befehl(ID_OEFFNUNGEN_EINZELN)->isChecked());
    Befehl(ID_OEFFNUNGEN_MEHRERE);
    EXPECT_TRUE(rahmen->Befehl(ID_OEFFNUNGEN_MEHRERE)->isChecked());
    // a dragged window over the middle element
    const QPoint a = Geraet(0.9f, 1.1f), b = Geraet(2.1f, -0.1f);
    QTest::mousePress(&Ansicht(), Qt::LeftButton, Qt::NoModifier, a);
    QMouseEvent zug(QEvent::MouseMove, b, Ansicht().mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Ansicht(), &zug);
    QTest::mouseRelease(&Ansicht(), Qt::LeftButton, Qt::NoModifier, b);
    Leere();
    EXPECT_EQ(AnzElemente, 2);
    EXPECT_EQ(Hinweistext, " Z = Zurück");
    Befehl(ID_OEFFNUNGEN_MEHRERE);
    EXPECT_FALSE(rahmen->Befehl(ID_OEFFNUNGEN_MEHRERE)->isChecked());
}

// ---------------------------------------------------------------- the editor's grid

class Editorgitter : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeichnungZuruecksetzen();
        WaehleVariante(Bibliotheksvariante::Geometrieeditor);
        Tabellenart = TabelleElemente;
        g.SetRowCount(11);  // rows 1..10
        g.SetColumnCount(4);
        for (int r = 1; r <= 10; ++r)
            g.SetItemText(r, 0, std::to_string(r));
        g.SetzeSaetze(10);
        g.resize(500, 500);
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
        g.activateWindow();
        g.setFocus();
    }
    void TearDown() override
    {
        ZeichnungZuruecksetzen();
        Tabellenart = 0;
    }
    CPlattformFuerTest plattform;
    CEditorgitter g;
};

TEST_F(Editorgitter, EnterF5StrgIUndZeichenklasse)
{
    // Enter on an empty cell in row 1: nothing above it to copy
    Tippe(g, 1, 1, "", Qt::Key_Return);
    EXPECT_EQ(g.GetItemText(1, 1), "");
    EXPECT_EQ(g.GetFocusCell(), (CCellID{1, 2}));
    ASSERT_NE(g.Zelleneditor(), nullptr);  // open on the next cell
    QTest::keyClick(g.Zelleneditor(), Qt::Key_Escape);
    // fill from above, and an empty upper neighbour leaves it empty
    g.SetItemText(1, 2, "4.5");
    Tippe(g, 2, 2, "", Qt::Key_Return);
    EXPECT_EQ(g.GetItemText(2, 2), "4.5");
    Tippe(g, 3, 1, "", Qt::Key_Return);
    EXPECT_EQ(g.GetItemText(3, 1), "");
    EXPECT_EQ(g.GetFocusCell(), (CCellID{3, 2}));
    QTest::keyClick(g.Zelleneditor(), Qt::Key_Escape);
    // from the last column to column 1 of the next row; the last cell stays
    Tippe(g, 4, 3, "1", Qt::Key_Return);
    EXPECT_EQ(g.GetFocusCell(), (CCellID{5, 1}));
    QTest::keyClick(g.Zelleneditor(), Qt::Key_Escape);
    Tippe(g, 10, 3, "2", Qt::Key_Return);
    EXPECT_EQ(g.GetFocusCell(), (CCellID{10, 3}));
    if (g.Zelleneditor())
        QTest::keyClick(g.Zelleneditor(), Qt::Key_Escape);

    // F5: the last row, an empty cell do nothing; row 3 copies into row 4
    g.setFocus();
    g.SetFocusCell(10, 3);
    QTest::keyClick(&g, Qt::Key_F5);
    EXPECT_EQ(g.GetFocusCell(), (CCellID{10, 3}));
    g.SetFocusCell(6, 3);
    QTest::keyClick(&g, Qt::Key_F5);
    EXPECT_EQ(g.GetFocusCell(), (CCellID{6, 3}));
    g.SetItemText(3, 3, "7");
    g.SetItemText(4, 3, "8");
    g.SetFocusCell(3, 3);
    QTest::keyClick(&g, Qt::Key_F5);
    EXPECT_EQ(g.GetItemText(4, 3), "7");
    EXPECT_EQ(g.GetFocusCell(), (CCellID{4, 3}));
    // F5 while editing only ends the edit; a second F5 copies
    Tippe(g, 7, 1, "9", Qt::Key_F5);
    EXPECT_EQ(g.GetItemText(7, 1), "9");
    EXPECT_EQ(g.GetItemText(8, 1), "");
    QTest::keyClick(&g, Qt::Key_F5);
    EXPECT_EQ(g.GetItemText(8, 1), "9");

    // Ctrl+I in row 5: an empty row 5, the rows below move down, none lost
    g.SetItemText(10, 1, "zehn");
    g.SetItemText(5, 1, "fuenf");
    g.SetFocusCell(5, 1);
    QTest::keyClick(&g, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(g.GetRowCount(), 12);
    EXPECT_EQ(g.GetItemText(5, 1), "");
    EXPECT_EQ(g.GetItemText(6, 1), "fuenf");
    EXPECT_EQ(g.GetItemText(11, 1), "zehn");
    EXPECT_EQ(g.Satz(5), 0);
    EXPECT_EQ(g.Satz(6), 5);
    EXPECT_EQ(g.Satz(11), 10);

    // class 3 keeps 12 of 12a
    ColumnCharClass[1] = 3;
    Tippe(g, 2, 1, "12a", Qt::Key_Tab);
    EXPECT_EQ(g.GetItemText(2, 1), "12");
}

} // namespace
