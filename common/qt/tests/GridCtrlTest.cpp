// The grid control, driven by keys with QTest: the end of an edit with its
// cleaning and its ending keys, typing into a cell, Enter and F5, the row
// operations, the clipboard, and a program's own rules.

#include "Aufzeichnung.h"
#include "Fensterpruefung.h"
#include "GridCtrl.h"
#include "Kontrast.h"
#include "Tastencodes.h"
#include "Weltzustand.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

TEST_F(Grid, ZellformatBisDieZelleSelbstEinesBekommt)
{
    // the format a cell was made in is its data, for the views and for a
    // copy, until the cell is given a background or alignment of its own
    grid.SetzeZellformat(QColor(255, 255, 224), Qt::AlignCenter);
    grid.SetItemText(2, 1, "1.50");
    QTableWidgetItem* z = grid.Zelle(2, 1);
    const QModelIndex index = grid.model()->index(1, 0);
    EXPECT_EQ(grid.model()->data(index, Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 224));
    EXPECT_EQ(grid.model()->data(index, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
    const std::unique_ptr<QTableWidgetItem> kopie(z->clone());
    EXPECT_EQ(kopie->background().color(), QColor(255, 255, 224));
    EXPECT_EQ(kopie->textAlignment(), static_cast<int>(Qt::AlignCenter));
    z->setBackground(QColor(200, 0, 0));
    z->setTextAlignment(Qt::AlignRight);
    EXPECT_EQ(z->background().color(), QColor(200, 0, 0));
    EXPECT_EQ(grid.model()->data(index, Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight);
    z->setBackground(Qt::NoBrush);  // none of its own: none, not the format's
    EXPECT_EQ(z->background().style(), Qt::NoBrush);
    EXPECT_FALSE(grid.model()->data(index, Qt::BackgroundRole).isValid());
    // the other cells keep the format, the text stays
    EXPECT_EQ(grid.Zelle(3, 1)->background().color(), QColor(255, 255, 224));
    EXPECT_EQ(grid.GetItemText(2, 1), "1.50");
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

// ---------------------------------------------------------------- widths

// What the painting needs: a cell's text between the focus frame's margins
// and a pixel each side, beside its grid line; a heading between the header
// margins, bold when its column is selected.
// (a text's advance rounded up: a view elides a text wider than its room)
int Textbreite(const QFont& f, const QString& text)
{
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
}

int Zellbedarf(const CGridCtrl& g, const QString& text)
{
    return Textbreite(g.font(), text) + 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 1;
}

int Kopfbedarf(const CGridCtrl& g, const QString& text)
{
    QFont fett = g.horizontalHeader()->font();
    fett.setBold(true);
    return Textbreite(fett, text) + 2 * g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g.horizontalHeader());
}

// The text with every digit the font's widest.
QString MitBreitesterZiffer(const CGridCtrl& g, QString text)
{
    const QChar breit = BreitestesZeichen(g.font(), QStringLiteral("0123456789"));
    for (QChar& z : text)
        if (z.isDigit())
            z = breit;
    return text;
}

TEST_F(Grid, SpaltenSoBreitWieKopfFormatUndTexte)
{
    ColumnCharClass[1] = ColumnCharClass[2] = 1;
    // a heading and a format wider than the default width
    const QString kopf = QStringLiteral("Verschiebung in x-Richtung [m]");
    grid.SetItemText(0, 1, kopf.toStdString());
    grid.SetzeBreitestenText(2, "-1000000000.0000");
    EXPECT_GE(grid.columnWidth(0), Kopfbedarf(grid, kopf));
    EXPECT_GE(grid.columnWidth(1), Zellbedarf(grid, MitBreitesterZiffer(grid, QStringLiteral("-1000000000.0000"))));
    // set narrower by the program, or by the user: back to what it needs
    const int breite = grid.columnWidth(1);
    grid.setColumnWidth(1, 30);
    EXPECT_EQ(grid.columnWidth(1), breite);
    grid.horizontalHeader()->resizeSection(0, 20);
    EXPECT_GE(grid.columnWidth(0), Kopfbedarf(grid, kopf));

    // a wider text set, filled or pasted widens its column
    const QString lang = QStringLiteral("-123456789012345678.5");
    grid.SetItemText(3, 2, lang.toStdString());
    EXPECT_GE(grid.columnWidth(1), Zellbedarf(grid, lang));
    {
        const CGridCtrl::CFuellen fuellen(grid);
        grid.SetItemText(9, 1, "-12345678901234567890123456789012345678.5");
    }
    EXPECT_GE(grid.columnWidth(0), Zellbedarf(grid, QStringLiteral("-12345678901234567890123456789012345678.5")));
    const QString eingefuegt = QStringLiteral("-1234567890123456789012345678.5");
    QApplication::clipboard()->setText(eingefuegt + "\t" + eingefuegt + "x\r\n");
    grid.SetFocusCell(5, 1);
    grid.OnEditPaste();
    EXPECT_GE(grid.columnWidth(1), Zellbedarf(grid, eingefuegt + "x"));

    // typed: the column widens while the text grows, the editor with it;
    // the width stays for the text stored
    grid.SetFocusCell(2, 2);
    grid.EditCell(2, 2, 0);
    CGridCellEditor* e = grid.Zelleneditor();
    ASSERT_NE(e, nullptr);
    const QString getippt = QStringLiteral("-98765432109876543210987654321098765432109876.25");
    QTest::keyClicks(e, getippt);
    EXPECT_GE(grid.columnWidth(1), Zellbedarf(grid, getippt));
    EXPECT_EQ(e->geometry(), grid.visualRect(grid.model()->index(1, 1)));
    for (const std::string& a : AbgeschnitteneTexte(grid))  // the editor's text whole; the grid is narrow
        EXPECT_NE(a.find("(alle Spalten)"), std::string::npos) << a;
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(grid.GetItemText(2, 2), getippt.toStdString());
    EXPECT_GE(grid.columnWidth(1), Zellbedarf(grid, getippt));

    // row numbers, also in a header the program fixed narrower
    grid.verticalHeader()->setFixedWidth(12);
    grid.SetItemText(9, 0, "12345");
    QApplication::processEvents();
    QFont fett = grid.verticalHeader()->font();
    fett.setBold(true);
    EXPECT_GE(grid.verticalHeader()->width(),
              Textbreite(fett, QStringLiteral("12345")) +
                  2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.verticalHeader()));
    const std::vector<std::string> abgeschnitten = AbgeschnitteneTexte(grid);
    for (const std::string& a : abgeschnitten)
        EXPECT_NE(a.find("(alle Spalten)"), std::string::npos) << a;  // only the grid itself is narrow
}

TEST(GitterFuellung, JederWegEinesTextesVerbreitertSeineSpalte)
{
    // a fill measures the texts it sets as they come; a text that reached a
    // cell another way meanwhile widens its column all the same
    const QString breit = QStringLiteral("-12345678901234567890123456789.5");
    const std::vector<std::pair<const char*, std::function<void(CGridCtrl&)>>> wege = {
        {"neue Zelle", [&](CGridCtrl& g) { g.SetItemText(4, 2, breit.toStdString()); }},
        {"Zelle mit Text", [&](CGridCtrl& g) { g.SetItemText(2, 2, breit.toStdString()); }},
        {"setText der Zelle", [&](CGridCtrl& g) { g.Zelle(2, 2)->setText(breit); }},
        {"setData des Modells", [&](CGridCtrl& g) { g.model()->setData(g.model()->index(3, 1), breit); }},
        {"setData einer leeren Zelle", [&](CGridCtrl& g) { g.model()->setData(g.model()->index(4, 1), breit); }},
    };
    for (const auto& [weg, setze] : wege) {
        SCOPED_TRACE(weg);
        CGridCtrl g;
        g.SetRowCount(6);
        g.SetColumnCount(3);
        for (int r = 1; r < 5; ++r)
            for (int c = 1; c < 3; ++c)
                g.SetItemText(r, c, "1.0");
        const int vorher = g.columnWidth(1);
        {
            const CGridCtrl::CFuellen fuellen(g);
            for (int r = 1; r < 6; ++r)
                g.SetItemText(r, 1, "2.0");
            setze(g);
        }
        EXPECT_GE(g.columnWidth(1), Zellbedarf(g, breit));
        EXPECT_GT(g.columnWidth(1), vorher);
        EXPECT_LT(g.columnWidth(0), Zellbedarf(g, breit));  // the other column as it was
    }
}

// A window with a grid and a button beside it.
struct SGitterfenster {
    explicit SGitterfenster(bool layout)
    {
        grid = new CGridCtrl(&fenster);
        auto* knopf = new QPushButton(QStringLiteral("OK"), &fenster);
        if (layout) {
            auto* zeile = new QHBoxLayout(&fenster);
            zeile->addWidget(grid, 1);
            zeile->addWidget(knopf);
        } else {
            grid->setGeometry(7, 7, 200, 150);
            knopf->setGeometry(215, 7, 75, 23);
        }
        fenster.resize(300, 200);
        grid->SetRowCount(4);
        grid->SetColumnCount(4);
    }
    // Every column inside the grid's visible area.
    bool AlleSpaltenSichtbar() const { return grid->horizontalHeader()->length() <= grid->viewport()->width(); }
    QDialog fenster;
    CGridCtrl* grid;
};

TEST(GitterImFenster, FensterWaechstMitDenSpaltenBisZumSchirmrand)
{
    ZeichnungZuruecksetzen();
    const int schirm = QGuiApplication::primaryScreen()->availableGeometry().width();
    {
        SGitterfenster f(true);
        for (int c = 1; c <= 3; ++c)
            f.grid->SetzeBreitestenText(c, "-1000000000000.0000");
        f.fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.fenster));
        QApplication::processEvents();
        EXPECT_GT(f.fenster.width(), 300);
        EXPECT_TRUE(f.AlleSpaltenSichtbar()) << f.grid->horizontalHeader()->length() << " " << f.grid->viewport()->width();
        // a wider value: wider still, up to the screen's width, then the
        // table scrolls; a window at the screen's right edge moves back
        const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
        f.fenster.move(flaeche.right() + 1 - f.fenster.frameGeometry().width(), flaeche.top());
        QApplication::processEvents();
        f.grid->SetItemText(1, 1, std::string(60, '8') + ".5");
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_LE(f.fenster.frameGeometry().width(), schirm);
        EXPECT_LE(f.fenster.frameGeometry().right(), flaeche.right());
        EXPECT_GE(f.fenster.frameGeometry().left(), flaeche.left());
        if (f.grid->horizontalHeader()->length() + 150 < schirm) {
            EXPECT_TRUE(f.AlleSpaltenSichtbar());
        } else {
            EXPECT_EQ(f.fenster.frameGeometry().width(), schirm);
            EXPECT_TRUE(f.grid->horizontalScrollBar()->isVisible());
        }
        EXPECT_EQ(AbgeschnitteneTexte(f.fenster), std::vector<std::string>{});
    }
    {
        // placed by hand: the window hears how much room the grid lacks
        SGitterfenster f(false);
        std::vector<int> fehlt;
        f.grid->mehrPlatz = [&](int dx) { fehlt.push_back(dx); };
        f.grid->SetzeBreitestenText(1, "-1000000.0000");
        f.fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.fenster));
        QApplication::processEvents();
        ASSERT_EQ(fehlt.size(), 1u);
        EXPECT_EQ(fehlt[0], f.grid->Tabellenbreite() - f.grid->width());
        // without a handler the window widens, and the window's resizing
        // places its controls
        f.grid->mehrPlatz = nullptr;
        const int vorher = f.fenster.width();
        f.grid->SetItemText(1, 2, "-1234567890123456789012345678901234567890.5");
        ASSERT_GT(f.grid->columnWidth(1), 100);  // wider than the default
        QApplication::processEvents();
        EXPECT_EQ(f.fenster.width(), vorher + f.grid->Tabellenbreite() - f.grid->width());
    }
}

// ---------------------------------------------------------------- colours

TEST(GitterfarbenUnterDunklerPalette, ZelltextUndHintergrundAusEinerQuelle)
{
    ZeichnungZuruecksetzen();
    const CAnwendungspalette dunkel(DunklePalette());
    // light yellow cells with their own text colour, and the palette's pair
    for (const bool gelb : {true, false}) {
        SCOPED_TRACE(gelb);
        QDialog fenster;
        auto* grid = new CGridCtrl(&fenster);
        auto* zeile = new QHBoxLayout(&fenster);
        zeile->addWidget(grid);
        grid->SetRowCount(5);
        grid->SetColumnCount(3);
        grid->SetzeZellformat(gelb ? QBrush(k_Gitterzellfarbe) : QBrush(Qt::NoBrush), Qt::AlignCenter);
        for (int r = 1; r < 5; ++r)
            for (int c = 1; c < 3; ++c)
                grid->SetItemText(r, c, "-1250.5" + std::to_string(r));
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        grid->setFocus();
        grid->SetFocusCell(3, 2);
        grid->EditCell(3, 2, 1);  // the editor takes the cells' colours
        QApplication::processEvents();
        EXPECT_EQ(SchwacheKontraste(fenster), std::vector<std::string>{});
        if (gelb) {
            EXPECT_EQ(grid->palette().color(QPalette::Base), k_Gitterzellfarbe);
            EXPECT_EQ(grid->palette().color(QPalette::Text), QColor(Qt::black));
            EXPECT_EQ(grid->Zelleneditor()->palette().color(QPalette::Text), QColor(Qt::black));
        } else {
            EXPECT_EQ(grid->palette().color(QPalette::Base), DunklePalette().color(QPalette::Base));
        }
    }
}

} // namespace
