// The position dialogs no command opens, constructed directly: the reset
// dialog, the set protocol, the reinforcement angles and the batch list
// with the shell's grid rules.

#include "Shelltest.h"

#include "GridCtrl.h"
#include "Positionsdialoge.h"
#include "Tastencodes.h"
#include "Weltzustand.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace zel;
using namespace zelfenster;

namespace {

// Builds the dialogs over small binary files written by the tests, edits their grids by row and
// column, and presses buttons by their control number. SchreibeDiary stores the directory of load
// cases and sets that most of the grid dialogs start from, and ZweiFaelle supplies its standard
// content. After OK the tests read STRBIB, BATCH or the listings back byte by byte, and they check
// messages and program starts in the recorders plattform and starter. The grid dialogs keep state
// beyond their own lifetime, so it is reset both before and after each test.
class PositionsdialogeTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        // Without this reset a directory read by an earlier test could still fill the grid here,
        // since the set protocol falls back on the last one it read.
        GitterdialogeZuruecksetzen();
        v = Position(CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25), "WAND");
    }
    void TearDown() override
    {
        GitterdialogeZuruecksetzen();
        CShellTest::TearDown();
    }
    // The ASSERT leaves only this helper, not the calling test; a failed write is reported, but
    // the test runs on.
    void SchreibeDiary(const Lastfallverzeichnis& d)
    {
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, d);
        ASSERT_TRUE(SchreibeDateiAtomar(v + "DIARY.WAND", b));
    }
    // Two load cases, 1 and 3, and two sets, 1 and 12. The arrays are filled from index 1. Only
    // the pair at index 1 and 1 is marked as computed: load case 1 with set 1.
    static Lastfallverzeichnis ZweiFaelle()
    {
        Lastfallverzeichnis d;
        d.AnzLF = 2;
        d.AnzSaetze = 2;
        d.SatzNr[1] = 1;
        d.SatzNr[2] = 12;  // from another program: no STRBIB record
        d.LFNr[1] = 1;
        d.LFNr[2] = 3;
        d.SatzBerechnet[1][1] = 1;
        return d;
    }
    // Looks for QAbstractButton rather than QPushButton, because the radio buttons of the batch
    // list are pressed through it too.
    static void Klicke(QDialog& d, int id)
    {
        auto* k = d.findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(k, nullptr) << id;
        QTest::mouseClick(k, Qt::LeftButton);
    }
    std::string v;
};

TEST_F(PositionsdialogeTest, ZuruecksetzenMitUndOhneHaken)
{
    Schreibe(v + "MATRIX.WAND", "x");
    Schreibe(v + "D3", "x");
    // The length 2 is given because a string built from the literal alone would end before the
    // zero byte; the two bytes are the number 3, low byte first.
    Schreibe(v + "LASTD", std::string("\x03\x00", 2));
    Schreibe(v + "DATEIEN", "  D3 x\n");
    {
        CPositionZuruecksetzenDlg d(nullptr);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Zurücksetzen der Position WAND"));
        auto* box = d.findChild<QCheckBox*>("1023");
        EXPECT_TRUE(box->isChecked());
        // With the box unchecked the computed MATRIX goes but the listing D3 stays; the last
        // dialog below leaves it checked and D3 goes as well.
        box->setChecked(false);
        Klicke(d, 1);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(DateiVorhanden(v + "MATRIX.WAND"));
    EXPECT_TRUE(DateiVorhanden(v + "D3"));
    // The reset leaves 92 bytes in TTABLE. The size is compared again after Cancel, which must add
    // nothing to the protocol.
    EXPECT_EQ(Text(v + "TTABLE").size(), 92U);
    {
        CPositionZuruecksetzenDlg d(nullptr);
        Klicke(d, 2);
    }
    EXPECT_EQ(Text(v + "TTABLE").size(), 92U);
    CPositionZuruecksetzenDlg d(nullptr);
    Klicke(d, 1);
    EXPECT_FALSE(DateiVorhanden(v + "D3"));
    EXPECT_EQ(Text(v + "DATEIEN"), "");
}

TEST_F(PositionsdialogeTest, SatzprotokollUndEnterRegeln)
{
    SchreibeDiary(ZweiFaelle());
    CSatzprotokollDlg d(nullptr);
    CGridCtrl* g = d.Gitter();
    // Row 0 is the heading and counts as a row, so the last one is row 99.
    EXPECT_EQ(g->GetRowCount(), 100);
    EXPECT_EQ(g->GetItemText(0, 2), "Eingegebene Sätze");
    EXPECT_EQ(g->GetItemText(1, 1), "1");
    EXPECT_EQ(g->GetItemText(1, 2), "1, 12");
    EXPECT_EQ(g->GetItemText(1, 3), "1");
    EXPECT_EQ(g->GetItemText(2, 3), "");
    EXPECT_EQ(ColumnCharClass[1], 3);
    // Enter in an empty cell of row 3 takes row 2's text; row 1 nothing
    g->SetFocusCell(3, 1);
    g->OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(g->GetItemText(3, 1), "3");
    g->SetItemText(1, 3, "");
    g->SetFocusCell(1, 3);
    g->OnKeyDown(VK_RETURN, 0);
    EXPECT_EQ(g->GetItemText(1, 3), "");
    // F5 on the last row does nothing
    g->SetItemText(99, 1, "7");
    g->SetFocusCell(99, 1);
    g->OnKeyDown(VK_F5, 0);
    EXPECT_EQ(g->GetFocusCell().row, 99);
    // the protocol keeps the directory it read last while DIARY is missing
    EntferneDatei(v + "DIARY.WAND");
    CSatzprotokollDlg n(nullptr);
    EXPECT_EQ(n.Gitter()->GetItemText(2, 1), "3");
}

TEST_F(PositionsdialogeTest, BewehrungswinkelNeunzigGradUndAbgelehnterSatz)
{
    SchreibeDiary(ZweiFaelle());
    // Ten records of 68 bytes, for the sets 0 to 9. The byte 0x55 at offset 10 of record 1 is a
    // marker outside the angles: it has to survive the rewrite.
    std::string strbib(680, '\0');
    strbib[68 * 1 + 10] = '\x55';
    Schreibe(v + "STRBIB.WAND", strbib);
    {
        CBewehrungswinkelDlg d(nullptr);
        CGridCtrl* g = d.Gitter();
        EXPECT_EQ(g->GetRowCount(), 10);
        EXPECT_EQ(g->GetItemText(1, 1), "1");
        // Both stored angles of set 1 are zero, yet the second is shown as 90.00: such a pair
        // appears as 0 and 90 degrees.
        EXPECT_EQ(g->GetItemText(1, 2), "0.00");
        EXPECT_EQ(g->GetItemText(1, 3), "90.00");
        EXPECT_EQ(g->GetItemText(2, 1), "");  // set 12 left out
        EXPECT_EQ(g->GetItemText(1, 0), "1");
        // the values centred, the set numbers to the right (as the header
        // paints them: a heading's own alignment, else the header's)
        for (int r : {1, 2, 9})
            for (int c = 1; c < g->GetColumnCount(); ++c)
                EXPECT_EQ(g->model()->index(r - 1, c - 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                          Qt::AlignCenter)
                    << r << " " << c;
        // Section 8 is grid row 9, counted without the heading row.
        const QVariant nummer = g->model()->headerData(8, Qt::Vertical, Qt::TextAlignmentRole);
        EXPECT_EQ(nummer.isValid() ? nummer.value<Qt::Alignment>() : g->verticalHeader()->defaultAlignment(),
                  Qt::AlignRight | Qt::AlignVCenter);
        Klicke(d, 1);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    std::string neu = Text(v + "STRBIB.WAND");
    ASSERT_EQ(neu.size(), 680U);
    float w;
    // Record 1 begins at byte 68 and its second angle at offset 40, so the float lies at byte 108.
    // 90 degrees are stored in radians: 2 * atan(1) = 1.5708.
    std::memcpy(&w, neu.data() + 68 + 40, 4);
    EXPECT_FLOAT_EQ(w, static_cast<float>(2.0 * std::atan(1.0)));
    EXPECT_EQ(neu[68 + 10], '\x55');

    CBewehrungswinkelDlg d(nullptr);
    // The file has records for 0 to 9 only, so 10 is the first set number that has to be refused.
    d.Gitter()->SetItemText(2, 1, "10");
    d.Gitter()->SetItemText(2, 2, "45");
    // Shown first, as isVisible() would otherwise be false whether or not OK had closed the
    // dialog.
    d.show();
    Klicke(d, 1);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Satznummer 10 liegt nicht zwischen 0 und 9.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    // The refusal must come before anything is written: the file is still the one the first dialog
    // saved.
    EXPECT_EQ(Text(v + "STRBIB.WAND"), neu);
}

// STRBIB of nothing but 0xFF bytes (every angle NaN): the dialog shows the
// angles of a set without a record, and OK writes those back with every
// other byte as read.
TEST_F(PositionsdialogeTest, BewehrungswinkelAusBeschaedigterStrbib)
{
    SchreibeDiary(ZweiFaelle());
    Schreibe(v + "STRBIB.WAND", std::string(680, '\xff'));
    {
        CBewehrungswinkelDlg d(nullptr);
        CGridCtrl* g = d.Gitter();
        EXPECT_EQ(g->GetItemText(1, 1), "1");
        EXPECT_EQ(g->GetItemText(1, 2), "0.00");
        EXPECT_EQ(g->GetItemText(1, 3), "90.00");
        Klicke(d, 1);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    const std::string neu = Text(v + "STRBIB.WAND");
    ASSERT_EQ(neu.size(), 680U);
    for (std::size_t i = 0; i < neu.size(); ++i) {
        const std::size_t satz = i / 68, o = i % 68;
        // The two angles take bytes 36 to 43 of each record; the rest has to come back as 0xFF.
        if (o < 36 || o >= 44) {
            EXPECT_EQ(neu[i], '\xff') << i;
            continue;
        }
        // The float is read once, at its first byte; offsets 37 to 39 and 41 to 43 belong to a
        // value already compared.
        if (o % 4 != 0)
            continue;
        float w;
        std::memcpy(&w, neu.data() + i, 4);
        // set 1's second angle as shown, 90 degrees; all else 0
        EXPECT_FLOAT_EQ(w, satz == 1 && o == 40 ? static_cast<float>(2.0 * std::atan(1.0)) : 0.0F) << i;
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(PositionsdialogeTest, BewehrungswinkelOhneStrbibBeendet)
{
    SchreibeDiary(ZweiFaelle());
    CBewehrungswinkelDlg d(nullptr);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File " + v + "STRBIB.WAND fehlt");
    // The end of the process is only recorded here, so the dialog lives on and OK can still be
    // pressed. It must not create STRBIB then.
    EXPECT_EQ(plattform.prozessenden.size(), 1U);
    Klicke(d, 1);
    EXPECT_FALSE(DateiVorhanden(v + "STRBIB.WAND"));
}

TEST_F(PositionsdialogeTest, EnterImGitterStartetDieBearbeitung)
{
    SchreibeDiary(ZweiFaelle());
    CListeLastfaelleSaetzeDlg d(nullptr);
    d.show();
    // Key events and focus need an active window, hence the wait before the grid takes the focus.
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.Gitter()->setFocus();
    d.Gitter()->SetFocusCell(1, 2);
    // Return must open the cell editor and not reach the default button, which would close the
    // dialog and start the computation.
    QTest::keyClick(d.Gitter(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    ASSERT_NE(d.Gitter()->Zelleneditor(), nullptr);
    EXPECT_EQ(d.Gitter()->Zelleneditor()->Spalte(), 2);
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(PositionsdialogeTest, BatchlisteAuswahlUndStart)
{
    SchreibeDiary(ZweiFaelle());
    CListeLastfaelleSaetzeDlg d(nullptr);
    // Choice 1 lists the sets not yet computed, choice 0 all sets. For load case 1 that is "12"
    // against "1, 12".
    EXPECT_EQ(d.Auswahl(), 1);
    EXPECT_TRUE(d.findChild<QRadioButton*>("1004")->isChecked());
    CGridCtrl* g = d.Gitter();
    // case 1 computed set 1, not set 12; case 3 nothing computed
    EXPECT_EQ(g->GetItemText(1, 1), "1");
    EXPECT_EQ(g->GetItemText(1, 2), "12");
    EXPECT_EQ(g->GetItemText(2, 1), "3");
    EXPECT_EQ(g->GetItemText(2, 2), "1, 12");
    Klicke(d, 1003);
    EXPECT_EQ(d.Auswahl(), 0);
    EXPECT_EQ(g->GetItemText(1, 2), "1, 12");
    g->SetItemText(1, 2, "1, 2");
    // Row 2 keeps its load case 3 but loses its sets; it is accepted and written with a set count
    // of 0.
    g->SetItemText(2, 2, "");
    Klicke(d, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::string b = Text(v + "BATCH.WAND");
    ASSERT_EQ(b.size(), 1112U);
    // Byte 0 counts the load cases, their numbers follow from byte 3. The set counts begin at byte
    // 103: 2 for "1, 2" and 0 for the empty cell. The sets 1 and 2 of the first load case stand at
    // bytes 123 and 124.
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[3], 1);
    EXPECT_EQ(b[4], 3);
    EXPECT_EQ(b[103], 2);
    EXPECT_EQ(b[104], 0);
    EXPECT_EQ(b[123], 1);
    EXPECT_EQ(b[124], 2);
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl.programm, "orben");
}

TEST_F(PositionsdialogeTest, BatchlisteAbgelehntBleibtOffen)
{
    CListeLastfaelleSaetzeDlg d(nullptr);
    // 257 would become 1 if it were cut to one byte, so the range has to be checked on the full
    // number.
    d.Gitter()->SetItemText(1, 1, "257");
    d.show();
    Klicke(d, 1);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Lastfallnummer 257 liegt nicht zwischen 1 und 99.");
    EXPECT_FALSE(DateiVorhanden(v + "BATCH.WAND"));
    EXPECT_TRUE(starter.starts.empty());
    // an empty grid: the message, the dialog ends
    d.Gitter()->SetItemText(1, 1, "");
    Klicke(d, 1);
    ASSERT_EQ(plattform.meldungen.size(), 2U);
    EXPECT_EQ(plattform.meldungen[1].text, "Keine Berechnung, da die Lastfälle fehlen.");
    EXPECT_FALSE(d.isVisible());
}

} // namespace
