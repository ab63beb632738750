// The platform hooks of the window layer: the dialog hook through which
// message boxes open, the key table, and the key wait of the key prompt.

#include "AufzeichnendeZeichenflaeche.h"
#include "Dialoghaken.h"
#include "QtPlattform.h"
#include "QtTastenwarter.h"
#include "Tastencodes.h"
#include "Tastentabelle.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A script stands in for the user: the hook hands it the dialog, and what it returns becomes the
// dialog's result, which Meldung turns into an Antwort.
TEST(Dialoghaken, MeldungenOeffnenSichUeberDasSkript)
{
    CQtPlattform plattform;
    QString titel, text;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        // Casting to a reference throws std::bad_cast if some other kind of dialog arrives, so the
        // test fails instead of reading a wrong object.
        auto& box = dynamic_cast<QMessageBox&>(d);
        titel = box.windowTitle();
        text = box.text();
        // Buttons are found by their label including the mnemonic ampersand. The click ends the
        // box through done(), which leaves the result read below.
        for (QAbstractButton* k : box.buttons())
            if (k->text() == "&Nein")
                k->click();
        return box.result();
    });
    EXPECT_EQ(plattform.Meldung("Speichern?", "Frage", Knoepfe::JaNeinAbbrechen, Symbol::Frage), Antwort::Nein);
    EXPECT_EQ(titel, QString("Frage"));
    EXPECT_EQ(text, QString("Speichern?"));
    EXPECT_EQ(skript.Anzahl(), 1);
}

// "Bildschirm löschen ?" names No as its default button: Return in the box
// answers No; without a named default Return takes the first button.
TEST(Dialoghaken, ReturnWaehltDenVorgabeknopf)
{
    CQtPlattform plattform;
    QString vorgabe;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        vorgabe = box.defaultButton() ? box.defaultButton()->text() : QString();
        // QDialog answers Return only by clicking a default button that is visible, so the box
        // must be shown before the key is sent.
        box.show();
        QTest::keyClick(&box, Qt::Key_Return);
        return box.result();
    });
    EXPECT_EQ(plattform.MeldungMitVorgabe("Bildschirm löschen ?", "ZELPAR", Knoepfe::JaNein,
                                          Symbol::Frage, Antwort::Nein),
              Antwort::Nein);
    EXPECT_EQ(vorgabe, QString("&Nein"));
    // The same script serves this second box and overwrites vorgabe, so the last check sees the
    // button of this call.
    EXPECT_EQ(plattform.Meldung("Speichern?", "Frage", Knoepfe::JaNeinAbbrechen, Symbol::Frage),
              Antwort::Ja);
    EXPECT_EQ(vorgabe, QString("&Ja"));
}

// Scripts nest: b replaces a while it lives, and its destructor puts a back. The final 1 also
// shows that a did not run for the inner dialog, or ++aussen would give 2 here.
TEST(Dialoghaken, SkriptWirdWiederhergestellt)
{
    int aussen = 0;
    CDialogskriptFuerTest a([&](QDialog&) { return ++aussen; });
    {
        CDialogskriptFuerTest b([](QDialog&) { return 42; });
        QDialog d;
        EXPECT_EQ(ZeigeModal(d), 42);
    }
    QDialog d;
    EXPECT_EQ(ZeigeModal(d), 1);
}

// The modifier decides between keys sharing one Qt code: Key_7 gives '7', but with KeypadModifier
// VK_NUMPAD0 + 7. Qt reports Shift+Tab as Key_Backtab, which gives VK_TAB too. A key without a
// code gives 0.
TEST(Tastentabelle, QtTastenAufDieCodes)
{
    struct SFall {
        int qt;
        Qt::KeyboardModifiers mod;
        int code;
    } faelle[] = {
        {Qt::Key_Return, Qt::NoModifier, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        {Qt::Key_Tab, Qt::NoModifier, VK_TAB},
        {Qt::Key_Backtab, Qt::ShiftModifier, VK_TAB},
        {Qt::Key_PageUp, Qt::NoModifier, VK_PRIOR},
        {Qt::Key_PageDown, Qt::NoModifier, VK_NEXT},
        {Qt::Key_End, Qt::NoModifier, VK_END},
        {Qt::Key_Home, Qt::KeypadModifier, VK_HOME},
        {Qt::Key_Left, Qt::NoModifier, VK_LEFT},
        {Qt::Key_Up, Qt::NoModifier, VK_UP},
        {Qt::Key_Right, Qt::NoModifier, VK_RIGHT},
        {Qt::Key_Down, Qt::NoModifier, VK_DOWN},
        {Qt::Key_Delete, Qt::NoModifier, VK_DELETE},
        {Qt::Key_F5, Qt::NoModifier, VK_F5},
        {Qt::Key_F1, Qt::NoModifier, VK_F1},
        {Qt::Key_F12, Qt::NoModifier, VK_F1 + 11},
        {Qt::Key_A, Qt::ControlModifier, 'A'},
        {Qt::Key_X, Qt::NoModifier, 'X'},
        {Qt::Key_7, Qt::NoModifier, '7'},
        {Qt::Key_7, Qt::KeypadModifier, VK_NUMPAD0 + 7},
        {Qt::Key_Plus, Qt::KeypadModifier, VK_ADD},
        {Qt::Key_Minus, Qt::NoModifier, VK_OEM_MINUS},
        {Qt::Key_Comma, Qt::NoModifier, VK_OEM_COMMA},
        {Qt::Key_Comma, Qt::KeypadModifier, VK_DECIMAL},
        {Qt::Key_Shift, Qt::ShiftModifier, VK_SHIFT},
        {Qt::Key_Space, Qt::NoModifier, VK_SPACE},
        {Qt::Key_Backspace, Qt::NoModifier, VK_BACK},
        {Qt::Key_Adiaeresis, Qt::NoModifier, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Tastencode(f.qt, f.mod), f.code) << f.qt;
    EXPECT_EQ(Umschaltzustand(Qt::ShiftModifier | Qt::ControlModifier), TASTE_SHIFT | TASTE_CTRL);
    // The keypad modifier adds no bit to the shift state; it matters only to Tastencode.
    EXPECT_EQ(Umschaltzustand(Qt::AltModifier | Qt::KeypadModifier), TASTE_ALT);
}

class Tastenwarten : public ::testing::Test {
protected:
    void SetUp() override
    {
        fenster.resize(200, 100);
        knopf = new QPushButton("Knopf", &fenster);
        knopf->resize(200, 100);
        QObject::connect(knopf, &QPushButton::clicked, [this] { ++klicks; });
        fenster.show();
        // A failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        SetzeTastenwarter(&warter);
    }
    // The registered pointer refers to a member of this fixture, so it must be withdrawn before
    // the fixture is destroyed.
    void TearDown() override { SetzeTastenwarter(nullptr); }

    QWidget fenster;
    // Owned by fenster, its parent, which deletes it.
    QPushButton* knopf = nullptr;
    int klicks = 0;
    CQtTastenwarter warter;
};

TEST_F(Tastenwarten, EscapeIst27AndereTasteNullKlickVerschluckt)
{
    CAufzeichnendeZeichenflaeche dc;
    // PromptForKey blocks, so the input is queued first and delivered by the event loop that runs
    // during the wait.
    QTimer::singleShot(0, [this] {
        QTest::mouseClick(knopf, Qt::LeftButton);
        QTest::keyClick(knopf, Qt::Key_Escape);
    });
    std::string text(57, 'T');
    EXPECT_EQ(PromptForKey(dc, text), 27);
    // The prompt changes the caller's string: 57 characters come back as 61.
    EXPECT_EQ(text.size(), 61u);
    EXPECT_EQ(klicks, 0);  // the click before the key is lost

    // A push button clicks when Space is released after being pressed on it, so a key let through
    // would raise klicks to 1.
    QTimer::singleShot(0, [this] { QTest::keyClick(knopf, Qt::Key_Space); });
    std::string zweiter = "Weiter mit einer Taste";
    EXPECT_EQ(PromptForKey(dc, zweiter), 0);
    EXPECT_EQ(klicks, 0);  // the space did not press the button

    // after the wait the button works again
    QTest::mouseClick(knopf, Qt::LeftButton);
    // Also proves that the zeros above came from the wait and not from a dead button or counter.
    EXPECT_EQ(klicks, 1);
}

TEST_F(Tastenwarten, BeendenDesProgrammsEndetDasWarten)
{
    QTimer::singleShot(0, [this] { QTest::keyClick(knopf, Qt::Key_F5); });
    // The waiter itself returns the key's code; the reduction to 27 or 0 belongs to PromptForKey.
    EXPECT_EQ(warter.WarteAufTaste(), VK_F5);

    bool vorher = false;
    warter.vorDemWarten = [&vorher] { vorher = true; };
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    EXPECT_EQ(warter.WarteAufTaste(), -1);
    EXPECT_TRUE(vorher);
    // The callback holds a reference to the local vorher, while warter outlives this test body.
    warter.vorDemWarten = nullptr;

    // The test goes on after the program was told to quit; a main loop that
    // starts and ends again takes the quit back.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // exec() clears the thread's quit flag when it starts; until then a local QEventLoop would
    // return -1 at once. The timer queued before it makes it end again.
    QCoreApplication::exec();
    QTimer::singleShot(0, [this] { QTest::keyClick(knopf, Qt::Key_Escape); });
    EXPECT_EQ(warter.WarteAufTaste(), VK_ESCAPE);
}

} // namespace
