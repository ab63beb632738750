// The grid control, driven by keys with QTest: the end of an edit with its
// cleaning and its ending keys, typing into a cell, Enter and F5, the row
// operations, the clipboard, and a program's own rules.

#include "Aufzeichnung.h"
#include "GridCtrl.h"
#include "Tastencodes.h"
#include "Weltzustand.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Grid : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZeichnungZuruecksetzen();
        grid.SetRowCount(10);    // header and rows 1..9
        grid.SetColumnCount(3);  // header and columns 1..2
        grid.resize(400, 400);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        grid.activateWindow();
        grid.setFocus();
        QApplication::processEvents();
    }
    void TearDown() override { ZeichnungZuruecksetzen(); }

    // Types the text into a cell's editor and ends the edit with the key.
    void Tippe(int zeile, int spalte, const QString& text, Qt::Key ende,
               Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        grid.SetFocusCell(zeile, spalte);
        grid.EditCell(zeile, spalte, 0);
        CGridCellEditor* e = grid.Zelleneditor();
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, ende, mod);
    }

    void Fuelle()
    {
        for (int r = 1; r < grid.GetRowCount(); ++r)
            for (int c = 1; c < grid.GetColumnCount(); ++c)
                grid.SetItemText(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    }

    CPlattformFuerTest plattform;
    CGridCtrl grid;
};

TEST_F(Grid, NummerierungMitKopfzellen)
{
    EXPECT_EQ(grid.GetRowCount(), 10);
    EXPECT_EQ(grid.GetColumnCount(), 3);
    grid.SetItemText(0, 1, "Element");
    grid.SetItemText(4, 0, "4");
    grid.SetItemText(0, 0, "");
    grid.SetItemText(4, 2, "2.50");
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QString("Element"));
    EXPECT_EQ(grid.verticalHeaderItem(3)->text(), QString("4"));
    EXPECT_EQ(grid.item(3, 1)->text(), QString("2.50"));
    EXPECT_EQ(grid.GetItemText(4, 2), "2.50");
    EXPECT_EQ(grid.GetItemText(0, 1), "Element");
    EXPECT_EQ(grid.GetItemText(9, 2), "");
    EXPECT_EQ(grid.GetItemText(10, 2), "");  // outside
    // a grid that never had the focus has no focus cell: keys are left to
    // the default handling
    CGridCtrl leer;
    leer.SetRowCount(3);
    leer.SetColumnCount(3);
    EXPECT_FALSE(leer.FokusGueltig());
    EXPECT_FALSE(leer.OnKeyDown(VK_DOWN, 0));
}

TEST_F(Grid, FuellenMeldetDenViewsDieTabelleEinmal)
{
    QSignalSpy daten(grid.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy koepfe(grid.model(), &QAbstractItemModel::headerDataChanged);
    {
        const CGridCtrl::CFuellen fuellen(grid);
        grid.SetItemText(0, 1, "px");
        grid.SetItemText(0, 2, "py");
        for (int r = 1; r < grid.GetRowCount(); ++r) {
            grid.SetItemText(r, 0, std::to_string(r));
            grid.SetItemText(r, 1, "1.00");
            grid.Zelle(r, 2)->setTextAlignment(Qt::AlignCenter);
        }
        EXPECT_EQ(daten.count(), 0);
        EXPECT_FALSE(grid.updatesEnabled());
    }
    EXPECT_TRUE(grid.updatesEnabled());
    ASSERT_EQ(daten.count(), 1);
    EXPECT_EQ(daten[0][0].toModelIndex(), grid.model()->index(0, 0));
    EXPECT_EQ(daten[0][1].toModelIndex(), grid.model()->index(8, 1));
    // the headings: read at once, announced once the event loop runs
    EXPECT_EQ(grid.GetItemText(7, 0), "7");
    EXPECT_EQ(grid.model()->headerData(6, Qt::Vertical).toString(), QString("7"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QString("py"));
    EXPECT_EQ(koepfe.count(), 0);
    QApplication::processEvents();
    ASSERT_EQ(koepfe.count(), 2);
    for (const auto& meldung : koepfe) {
        const bool zeilen = meldung[0].value<Qt::Orientation>() == Qt::Vertical;
        EXPECT_EQ(meldung[1].toInt(), 0);
        EXPECT_EQ(meldung[2].toInt(), zeilen ? 8 : 1);
    }
    // a heading changed on its own is announced the same way
    grid.SetItemText(3, 0, "drei");
    grid.SetItemText(5, 0, "fünf");
    EXPECT_EQ(grid.verticalHeaderItem(4)->text(), QString("fünf"));
    QApplication::processEvents();
    ASSERT_EQ(koepfe.count(), 3);
    EXPECT_EQ(koepfe[2][1].toInt(), 2);
    EXPECT_EQ(koepfe[2][2].toInt(), 4);
}

TEST_F(Grid, NeueZellenImZellformat)
{
    grid.SetItemText(1, 1, "vorher");
    grid.SetzeZellformat(QColor(255, 255, 224), Qt::AlignCenter);
    grid.SetItemText(2, 1, "nachher");
    QTableWidgetItem* neu = grid.Zelle(3, 2);  // made by asking for it
    for (QTableWidgetItem* z : {grid.Zelle(2, 1), neu}) {
        EXPECT_EQ(z->background().color(), QColor(255, 255, 224));
        EXPECT_EQ(z->textAlignment(), static_cast<int>(Qt::AlignCenter));
    }
    // a cell made before keeps its format, and no brush means none
    EXPECT_EQ(grid.Zelle(1, 1)->background().style(), Qt::NoBrush);
    grid.SetzeZellformat(Qt::NoBrush, Qt::AlignLeft);
    grid.SetItemText(4, 1, "ohne");
    EXPECT_EQ(grid.Zelle(4, 1)->background().style(), Qt::NoBrush);
    EXPECT_EQ(grid.Zelle(4, 1)->textAlignment(), static_cast<int>(Qt::AlignLeft));
}

TEST_F(Grid, ZelltextAufJedemWeg)
{
    // set through the grid, through the item, and back: the grid reads what
    // the cell shows, and setting the former text again takes effect
    grid.SetItemText(2, 1, "1.50");
    grid.Zelle(2, 1)->setText(QString::fromUtf8("2,5 ü"));
    EXPECT_EQ(grid.GetItemText(2, 1), "2,5 ü");
    grid.SetItemText(2, 1, "1.50");
    EXPECT_EQ(grid.Zelle(2, 1)->text(), QString("1.50"));
    EXPECT_EQ(grid.GetItemText(2, 1), "1.50");
    grid.Zelle(2, 1)->setData(Qt::EditRole, QString("7"));
    EXPECT_EQ(grid.GetItemText(2, 1), "7");
    // a heading given the text it holds is left alone, also after it was
    // replaced by a copy with a new text
    grid.SetItemText(3, 0, "drei");
    const QTableWidgetItem* kopf = grid.verticalHeaderItem(2);
    grid.SetItemText(3, 0, "drei");
    EXPECT_EQ(grid.verticalHeaderItem(2), kopf);
    EXPECT_EQ(grid.GetItemText(3, 0), "drei");
}

TEST_F(Grid, BereinigungBeimEndeDerBearbeitung)
{
    struct SFall {
        int klasse;
        QString getippt;
        std::string gespeichert;
    } faelle[] = {
        {1, "12,5", "12.5"}, {1, "1,2,3", "1.23"}, {1, "1e5", "15"},   {2, "1,5e-3", "1.5E-3"},
        {0, "a, b. c", "a. b c"}, {4, "ja", "J"}, {3, "1,5,2", "152"}, {3, "12a", "12"},
    };
    for (const auto& f : faelle) {
        ColumnCharClass[1] = f.klasse;
        grid.SetItemText(2, 1, "alt");
        grid.SetModified(false);
        Tippe(2, 1, f.getippt, Qt::Key_Tab);
        EXPECT_EQ(grid.GetItemText(2, 1), f.gespeichert) << f.getippt.toStdString();
        EXPECT_TRUE(grid.GetModified());
        // Tab ends the edit in its cell
        EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 1}));
        EXPECT_EQ(grid.Zelleneditor(), nullptr);
    }
    // an unchanged text does not mark the grid
    ColumnCharClass[1] = 1;
    grid.SetItemText(2, 1, "7.5");
    grid.SetModified(false);
    Tippe(2, 1, "7,5", Qt::Key_Tab);
    EXPECT_FALSE(grid.GetModified());
}

TEST_F(Grid, EscapeBehaeltTextUndGeaendertFlag)
{
    ColumnCharClass[1] = 1;
    grid.SetItemText(3, 1, "4,5");  // a text set by a dialog, cleaned when the edit ends
    grid.SetModified(false);
    Tippe(3, 1, "99", Qt::Key_Escape);
    EXPECT_EQ(grid.GetItemText(3, 1), "4.5");
    EXPECT_FALSE(grid.GetModified());
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));
    EXPECT_EQ(grid.Zelleneditor(), nullptr);
}

TEST_F(Grid, PfeilBewegtUndOeffnetWiederTabUndF5Bleiben)
{
    Tippe(2, 1, "7", Qt::Key_Down);
    EXPECT_EQ(grid.GetItemText(2, 1), "7");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));
    ASSERT_NE(grid.Zelleneditor(), nullptr);
    EXPECT_EQ(grid.Zelleneditor()->Zeile(), 3);
    EXPECT_EQ(grid.Zelleneditor()->Spalte(), 1);

    // the reopened editor leaves on arrows too: Right to column 2
    QTest::keyClicks(grid.Zelleneditor(), "8");
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Right);
    EXPECT_EQ(grid.GetItemText(3, 1), "8");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 2}));
    ASSERT_NE(grid.Zelleneditor(), nullptr);
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Tab);

    Tippe(5, 2, "x", Qt::Key_F5);
    EXPECT_EQ(grid.GetItemText(5, 2), "x");  // typed text taken (class 0), no move
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{5, 2}));
    EXPECT_EQ(grid.Zelleneditor(), nullptr);
    EXPECT_EQ(grid.GetItemText(6, 2), "");
    // a second F5, now on the grid, copies it down
    QTest::keyClick(&grid, Qt::Key_F5);
    EXPECT_EQ(grid.GetItemText(6, 2), "x");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{6, 2}));
}

TEST_F(Grid, MitDerMausBegonnenBewegenPfeileDieSchreibmarke)
{
    grid.SetItemText(2, 1, "123");
    grid.SetFocusCell(2, 1);
    grid.EditCell(2, 1, 1);
    CGridCellEditor* e = grid.Zelleneditor();
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Down);
    EXPECT_EQ(grid.Zelleneditor(), e);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(grid.Zelleneditor(), e);
    // with Ctrl held the arrow ends the edit
    QTest::keyClick(e, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));
}

TEST_F(Grid, GetipptesZeichenOeffnetInGrossbuchstaben)
{
    grid.SetItemText(1, 1, "alt");
    grid.SetFocusCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_A);
    ASSERT_NE(grid.Zelleneditor(), nullptr);
    EXPECT_EQ(grid.Zelleneditor()->text(), QString("A"));
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Tab);
    EXPECT_EQ(grid.GetItemText(1, 1), "A");

    // a digit replaces the text; F5 or an arrow only select it
    QTest::keyClick(&grid, Qt::Key_7);
    EXPECT_EQ(grid.Zelleneditor()->text(), QString("7"));
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);
    grid.EditCell(1, 1, VK_F5);
    EXPECT_EQ(grid.Zelleneditor()->text(), QString("A"));
    EXPECT_EQ(grid.Zelleneditor()->selectedText(), QString("A"));
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);

    // not editable: nothing opens
    grid.SetEditable(false);
    QTest::keyClick(&grid, Qt::Key_B);
    EXPECT_EQ(grid.Zelleneditor(), nullptr);
}

TEST_F(Grid, EnterFuelltVonObenUndGehtWeiter)
{
    grid.SetItemText(2, 2, "4.5");
    grid.SetModified(false);
    Tippe(3, 2, "", Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(3, 2), "4.5");
    EXPECT_TRUE(grid.GetModified());
    // from the last column to column 1 of the next row, editor open there
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{4, 1}));
    ASSERT_NE(grid.Zelleneditor(), nullptr);
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);

    // row 1: nothing above it
    Tippe(1, 1, "", Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{1, 2}));
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);

    // the last cell: Enter stays
    grid.SetItemText(9, 2, "z");
    Tippe(9, 2, "", Qt::Key_Return);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{9, 2}));
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);

    // Enter pressed on the grid itself belongs to the dialog
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&grid, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST_F(Grid, KopierzielUndSonderregelE)
{
    grid.SetColumnCount(7);
    ColumnCopyTarget[1] = 3;
    Tippe(2, 1, "17", Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(2, 3), "17");
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);
    grid.SetItemText(3, 3, "frei nicht");
    Tippe(3, 1, "18", Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(3, 3), "frei nicht");
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);

    ColumnCopyTarget[1] = 0;
    Tippe(4, 1, "e1", Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(4, 5), "");
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);
    SonderregelE = 1;
    Tippe(5, 1, "e1", Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(5, 5), "0.0");
    EXPECT_EQ(grid.GetItemText(5, 6), "0.0");
    QTest::keyClick(grid.Zelleneditor(), Qt::Key_Escape);

    // a column beyond the tables is class 0 without a copy target
    grid.SetColumnCount(25);
    Tippe(6, 22, "a,b", Qt::Key_Tab);
    EXPECT_EQ(grid.GetItemText(6, 22), "a.b");
}

TEST_F(Grid, F5KopiertNachUnten)
{
    grid.SetItemText(2, 1, "x");
    grid.SetFocusCell(2, 1);
    grid.SetModified(false);
    QTest::keyClick(&grid, Qt::Key_F5);
    EXPECT_EQ(grid.GetItemText(3, 1), "x");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));
    EXPECT_TRUE(grid.GetModified());
    // an empty cell, the last row: nothing
    grid.SetFocusCell(5, 1);
    QTest::keyClick(&grid, Qt::Key_F5);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{5, 1}));
    grid.SetItemText(9, 1, "y");
    grid.SetFocusCell(9, 1);
    QTest::keyClick(&grid, Qt::Key_F5);
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{9, 1}));
}

TEST_F(Grid, ZeileEinfuegenUndLoeschen)
{
    Fuelle();
    grid.SetFocusCell(3, 2);
    grid.SetModified(false);
    QTest::keyClick(&grid, Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(grid.GetModified());
    EXPECT_EQ(grid.GetItemText(3, 1), "");
    EXPECT_EQ(grid.GetItemText(3, 2), "");
    for (int r = 4; r <= 9; ++r)
        EXPECT_EQ(grid.GetItemText(r, 2), "r" + std::to_string(r - 1) + "c2");
    EXPECT_EQ(grid.GetItemText(2, 1), "r2c1");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{4, 1}));

    Fuelle();
    grid.SetFocusCell(3, 2);
    QTest::keyClick(&grid, Qt::Key_L, Qt::ControlModifier);
    for (int r = 3; r <= 8; ++r)
        EXPECT_EQ(grid.GetItemText(r, 1), "r" + std::to_string(r + 1) + "c1");
    EXPECT_EQ(grid.GetItemText(9, 1), "");
    EXPECT_EQ(grid.GetItemText(9, 2), "");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{3, 1}));

    // in the last row both operations empty it
    for (Qt::Key k : {Qt::Key_I, Qt::Key_L}) {
        Fuelle();
        grid.SetFocusCell(9, 2);
        QTest::keyClick(&grid, k, Qt::ControlModifier);
        EXPECT_EQ(grid.GetItemText(9, 1), "");
        EXPECT_EQ(grid.GetItemText(8, 1), "r8c1");
        EXPECT_EQ(grid.GetFocusCell(), (CCellID{9, 1}));
    }

    // not editable: nothing moves
    Fuelle();
    grid.SetEditable(false);
    grid.SetFocusCell(3, 1);
    QTest::keyClick(&grid, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(3, 1), "r3c1");
}

TEST_F(Grid, ZwischenablageUndEntfernen)
{
    Fuelle();
    grid.SetFocusCell(2, 1);
    grid.SetSelectedRange(2, 1, 3, 2);
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString("r2c1\tr2c2\r\nr3c1\tr3c2\r\n"));

    grid.SetFocusCell(7, 1);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(7, 1), "r2c1");
    EXPECT_EQ(grid.GetItemText(8, 2), "r3c2");
    EXPECT_EQ(grid.GetItemText(9, 1), "r9c1");

    grid.SetFocusCell(9, 2);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);  // clipped at the grid's end
    EXPECT_EQ(grid.GetItemText(9, 2), "r2c1");

    grid.SetSelectedRange(1, 1, 1, 2);
    grid.SetFocusCell(1, 1);
    QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(grid.GetItemText(1, 1), "");
    EXPECT_EQ(grid.GetItemText(1, 2), "");
    EXPECT_EQ(QApplication::clipboard()->text(), QString("r1c1\tr1c2\r\n"));

    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 18);

    grid.SetFocusCell(4, 2);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(4, 2), "");
    grid.SetItemReadOnly(4, 1, true);
    grid.SetFocusCell(4, 1);
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(4, 1), "r4c1");
    grid.EditCell(4, 1, 0);
    EXPECT_EQ(grid.Zelleneditor(), nullptr);
}

TEST_F(Grid, NavigationstastenUndTab)
{
    grid.SetFocusCell(2, 2);
    struct SFall {
        Qt::Key taste;
        Qt::KeyboardModifiers mod;
        CCellID ziel;
    } faelle[] = {
        {Qt::Key_Tab, Qt::NoModifier, {3, 1}},     // last column: next row
        {Qt::Key_Backtab, Qt::ShiftModifier, {2, 2}},
        {Qt::Key_Up, Qt::NoModifier, {1, 2}},
        {Qt::Key_Up, Qt::NoModifier, {1, 2}},      // not into the header
        {Qt::Key_Left, Qt::NoModifier, {1, 1}},
        {Qt::Key_Left, Qt::NoModifier, {1, 1}},
        {Qt::Key_End, Qt::NoModifier, {9, 1}},
        {Qt::Key_Down, Qt::NoModifier, {9, 1}},
        {Qt::Key_Home, Qt::NoModifier, {1, 1}},
        {Qt::Key_PageDown, Qt::NoModifier, {9, 1}},  // nothing scrolls: the last row
        {Qt::Key_PageUp, Qt::NoModifier, {1, 1}},
    };
    for (const auto& f : faelle) {
        QTest::keyClick(&grid, f.taste, f.mod);
        EXPECT_EQ(grid.GetFocusCell(), f.ziel) << f.taste;
    }
    // Shift extends the selection from its start
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(grid.selectionModel()->selectedIndexes().size(), 4);
}

TEST_F(Grid, ZuLangerTextWirdAbgelehnt)
{
    grid.SetItemText(2, 1, "alt");
    grid.SetModified(false);
    Tippe(2, 1, QString(141, 'w'), Qt::Key_Down);
    EXPECT_EQ(grid.GetItemText(2, 1), "alt");
    EXPECT_FALSE(grid.GetModified());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(grid.GetFocusCell(), (CCellID{2, 1}));
    Tippe(2, 1, QString(140, 'w'), Qt::Key_Tab);
    EXPECT_EQ(grid.GetItemText(2, 1).size(), 140u);
}

// A program's own rules after Enter and on row selection.
class CTabellengrid : public CGridCtrl {
public:
    std::vector<std::string> texte;
    int gewaehlt = 0;

protected:
    void TabellenregelnNachEnter(CCellID fokus, const std::string& text, CCellID& ziel) override
    {
        texte.push_back(text);
        if (fokus.col == 1 && text == "S")
            ziel = {fokus.row + 1, 1};  // next row
    }
    void ZeilenGewaehlt(int zeile) override { gewaehlt = zeile; }
};

TEST(Gitterregeln, HakenNachEnterUndZeilenwahl)
{
    ZeichnungZuruecksetzen();
    CTabellengrid g;
    g.SetRowCount(5);
    g.SetColumnCount(4);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.SetItemText(1, 1, "S");
    g.SetFocusCell(1, 1);
    EXPECT_TRUE(g.OnKeyDown(VK_RETURN, 0));
    EXPECT_EQ(g.texte, std::vector<std::string>{"S"});
    EXPECT_EQ(g.GetFocusCell(), (CCellID{2, 1}));
    g.SetFocusCell(1, 2);
    g.OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(g.GetFocusCell(), (CCellID{1, 3}));

    for (int r = 1; r < g.GetRowCount(); ++r)
        g.SetItemText(r, 0, std::to_string(r));
    QApplication::processEvents();
    QHeaderView* kopf = g.verticalHeader();
    const QPoint mitte(kopf->width() / 2, kopf->sectionViewportPosition(2) + kopf->sectionSize(2) / 2);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, mitte);
    EXPECT_EQ(g.gewaehlt, 3);
}

TEST(Gitterregeln, EndeDerBearbeitungWirdGemeldet)
{
    ZeichnungZuruecksetzen();
    CGridCtrl g;
    g.SetRowCount(3);
    g.SetColumnCount(3);
    std::vector<std::pair<int, int>> gemeldet;
    g.endeDerBearbeitung = [&](int r, int c) { gemeldet.emplace_back(r, c); };
    g.OnEndInPlaceEdit(2, 1, "x", VK_TAB);
    EXPECT_EQ(gemeldet, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(g.GetItemText(2, 1), "x");
}

} // namespace
