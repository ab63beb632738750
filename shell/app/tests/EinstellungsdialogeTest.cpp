// The settings dialogs reached from the "&Einstellungen" commands, driven
// through the dialog hook: what each writes on OK, what it shows, the
// refused sequence, Enter in dialogs 106 and 130.

#include "Shelltest.h"

#include "Dialoghaken.h"
#include "Einstellungsdialoge.h"
#include "Shelleinstellungen.h"
#include "Shellrahmen.h"
#include "Textdruckdialoge.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <limits>
#include <map>

using namespace zel;
using namespace zelfenster;

namespace {

class EinstellungsdialogeTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        // The settings are reset before and after each test, so that no test starts with values
        // another one left behind.
        EinstellungenZuruecksetzen();
        LesePosition();
        LesePositionsdaten();
        rahmen = std::make_unique<CMainFrame>();
    }
    void TearDown() override
    {
        // The frame goes first, while the settings and the base fixture it was built on are still
        // there.
        rahmen.reset();
        EinstellungenZuruecksetzen();
        CShellTest::TearDown();
    }
    // Controls are found by their number as object name. A function that returns a value cannot
    // use ASSERT, so a missing field is reported with EXPECT.
    static QLineEdit* Feld(QDialog& d, int id)
    {
        auto* f = d.findChild<QLineEdit*>(QString::number(id));
        EXPECT_NE(f, nullptr) << id;
        return f;
    }
    // Clears the field and types the text as key strokes. Unlike setText, these mark the line edit
    // as modified by the user.
    static void Tippe(QDialog& d, int id, const QString& text)
    {
        auto* f = Feld(d, id);
        f->selectAll();
        f->del();
        QTest::keyClicks(f, text);
    }
    // QAbstractButton covers push buttons and radio buttons alike, so one helper serves both.
    static void Klicke(QDialog& d, int id)
    {
        auto* k = d.findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(k, nullptr) << id;
        QTest::mouseClick(k, Qt::LeftButton);
    }
    // Runs the command; each dialog it opens is given to the next script.
    void Befehl(int id, std::vector<std::function<int(QDialog&)>> skripte)
    {
        // Counts the dialogs opened so far; the scripts must be used up exactly, neither too few
        // nor too many.
        std::size_t n = 0;
        CDialogskriptFuerTest s([&](QDialog& d) {
            EXPECT_LT(n, skripte.size()) << d.objectName().toStdString();
            // A dialog without a script is answered with 0, the value of a rejected dialog,
            // instead of reading beyond the end of the vector.
            if (n >= skripte.size())
                return 0;
            // n goes up before the script runs. A script may press a button that opens a second
            // dialog, and that nested call must already find the next entry.
            return skripte[n++](d);
        });
        rahmen->Befehl(id)->trigger();
        EXPECT_EQ(n, skripte.size());
    }
    Bytes Datei(const char* name) const
    {
        Bytes b;
        LeseDatei(prog.Pfad() + name, b);
        return b;
    }
    bool Vorhanden(const char* name) const { return DateiVorhanden(prog.Pfad() + name); }
    // Presses the dialog's OK and reports how it ended.
    static int Ok(QDialog& d, int knopf = 1)
    {
        // A dialog that refuses its input stays open after the click, and its result then differs
        // from Accepted.
        Klicke(d, knopf);
        return d.result();
    }
    std::unique_ptr<CMainFrame> rahmen;
};

TEST_F(EinstellungsdialogeTest, PloterzeugungOhnePscalaSchreibtDieVorgabe)
{
    Befehl(32772, {[&](QDialog& d) {
               EXPECT_EQ(d.objectName(), "131");
               EXPECT_EQ(Feld(d, 1000)->text(), "4");
               EXPECT_EQ(Feld(d, 1008)->text(), "1");
               EXPECT_EQ(Feld(d, 1005)->text(), "0.10");
               EXPECT_EQ(Feld(d, 1001)->text(), "1.00");
               // Typed with a comma, which must be read like a decimal point.
               Tippe(d, 1009, "0,5");
               return Ok(d);
           }});
    const Bytes b = Datei("PSCALA");
    ASSERT_EQ(b.size(), 100U);
    // The typed reduction is a float at byte 92. The other values were never touched, yet the
    // record is written whole with the defaults shown above, such as 0.1 as a double at byte 56.
    EXPECT_EQ(F32(b, 92), 0.5F);
    EXPECT_EQ(F64(b, 56), 0.1);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[88], 1);
    EXPECT_EQ(b[96], 0);
}

// Settings files whose values are no numbers or lie outside their fields:
// every settings dialog shows the defaults, and no field shows "nan" or
// "inf".
TEST_F(EinstellungsdialogeTest, UnbrauchbareWerteZeigenDieVorgabe)
{
    const std::string p = prog.Pfad();
    // Writes a record through the same binary writer the settings use, so the file has the right
    // size and layout and just its values are unusable.
    auto satz = [&](const char* name, const auto& r) {
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, r);
        Schreibe(p + name, std::string(b.begin(), b.end()));
    };
    // Each value misses its field in its own way: paper size 6 lies above 5, scale -1 below 1, and
    // the lengths and the reduction are no finite numbers.
    satz("PSCALA", Plotskalierung{.Papierformat = 6,
                                  .Massstab = -1,
                                  .DxfHoehe = std::numeric_limits<double>::quiet_NaN(),
                                  .PltBreite = std::numeric_limits<double>::infinity(),
                                  .PltHoehe = -std::numeric_limits<double>::infinity(),
                                  .Schriftrichtung = 7,
                                  .Verkleinerung = std::numeric_limits<float>::quiet_NaN()});
    // The length of 2 keeps the zero byte, at which a plain C string would end. The file holds the
    // int16 value 9, low byte first.
    Schreibe(p + "PMEDIUM1", std::string("\x09\x00", 2));
    Plotumwandlung pg;
    SetzeUmwandlungDurchProgramm(pg, "");
    // Fills the text field to its last byte, leaving no room for a closing zero; such a text
    // counts as unusable, and dialog 157 shows its default options.
    std::fill(std::begin(pg.Optionen), std::end(pg.Optionen), 'x');
    satz("PGLINFO", pg);
    Druckersteuerung la;
    // Again a text without a closing zero; here the default is an empty sequence.
    std::fill(std::begin(la.Start), std::end(la.Start), 'S');
    satz("LASINFO", la);
    Plotterschnittstelle pl;
    // Five bytes: the four letters and their closing zero. The text is well formed, but the name
    // is no port the dialog offers.
    std::memcpy(pl.Port, "XYZ9", 5);
    satz("PLOTINFO", pl);
    Schreibe(p + "DRUCKER1.INI", "Courier New\nnan\ninf\n-inf\n");
    Schreibe(p + "WDEV", "nan\n-7\n");

    // Looks through all line edits of a dialog, whatever their numbers, and names the dialog and
    // the field on a failure.
    auto keinNan = [](QDialog& d) {
        for (const QLineEdit* f : d.findChildren<QLineEdit*>())
            EXPECT_FALSE(f->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                         f->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive))
                << d.objectName().toStdString() << " " << f->objectName().toStdString() << ": "
                << f->text().toStdString();
    };
    auto radio = [](QDialog& d, int id) { return d.findChild<QRadioButton*>(QString::number(id))->isChecked(); };
    {
        CPloterzeugungDlg d(rahmen.get());
        keinNan(d);
        EXPECT_EQ(Feld(d, 1000)->text(), "4");
        EXPECT_EQ(Feld(d, 1008)->text(), "1");
        EXPECT_EQ(Feld(d, 1005)->text(), "0.10");
        EXPECT_EQ(Feld(d, 1002)->text(), "1.00");
        EXPECT_EQ(Feld(d, 1001)->text(), "1.00");
        EXPECT_EQ(Feld(d, 1009)->text(), "1.00");
        EXPECT_TRUE(radio(d, 1006));
    }
    {
        // The stored 9 selects no medium, so the dialog falls back to radio 1003, and the button
        // that goes with it is enabled.
        CPlotausgabeDlg d(rahmen.get());
        EXPECT_TRUE(radio(d, 1003));
        EXPECT_TRUE(d.findChild<QPushButton*>("1010")->isEnabled());
    }
    {
        CDruckeransteuerungDlg d(rahmen.get());
        keinNan(d);
        EXPECT_EQ(Feld(d, 1000)->text(), "/FL /M0.9 /D+W");
        EXPECT_EQ(Feld(d, 1001)->text(), "");
    }
    {
        CPlotterSchnittstelleDlg d(rahmen.get());
        keinNan(d);
        EXPECT_TRUE(radio(d, 1004));
        EXPECT_TRUE(radio(d, 1025));
    }
    {
        CTextdruckDlg d(rahmen.get());
        keinNan(d);
        EXPECT_EQ(Feld(d, 1000)->text(), "10");
        EXPECT_EQ(Feld(d, 1002)->text(), "20");
        EXPECT_EQ(Feld(d, 1001)->text(), "10");
    }
    {
        CSeitennumerierungDlg d(rahmen.get());
        keinNan(d);
        EXPECT_EQ(Feld(d, 1002)->text(), "10");
        EXPECT_EQ(Feld(d, 1008)->text(), "20");
        EXPECT_EQ(Feld(d, 1009)->text(), "10");
    }
    {
        CKopfzeilenDlg d(rahmen.get());
        keinNan(d);
    }
    {
        CBildschirmgroesseDlg d(rahmen.get());
        keinNan(d);
        // Neither "nan" nor -7 is a usable size, so both lines of WDEV give way to 640 and 480.
        EXPECT_EQ(Feld(d, 1000)->text(), "640");
        EXPECT_EQ(Feld(d, 1001)->text(), "480");
    }
}

// A value typed into dialog 131 outside its field's range is refused with
// the field's message: the dialog stays open with the focus on that field
// and writes nothing. A text that is no number, or gives no finite number
// (for the reduction: none in the float range), counts as 0: stored where 0
// lies within the range (the paper size A0), refused elsewhere. The edges
// of each range are stored.
TEST_F(EinstellungsdialogeTest, PloterzeugungPrueftGetippteWerte)
{
    const std::string format = "es muss zwischen 0 und 5 liegen.";
    const std::string massstab = "Die Maßstabszahl n von 1 : n muss zwischen 1 und 32767 liegen.";
    const std::string verkleinerung = "Die Verkleinerung muss größer als 0 und höchstens 1 sein.";
    const std::string buchstabe = "Die Buchstabengröße muss größer als 0 und höchstens 100 sein.";
    // The three ways a number is stored in PSCALA: int16, float and double. The map below gives
    // the byte position and the kind for each field.
    enum class Art { I16, F32, F64 };
    // where each field lies in PSCALA
    const std::map<int, std::pair<std::size_t, Art>> lage = {
        {1000, {0, Art::I16}},  {1008, {2, Art::I16}},  {1009, {92, Art::F32}},
        {1002, {64, Art::F64}}, {1001, {72, Art::F64}}, {1005, {56, Art::F64}}};
    // Some cases aim at the conversion. 65540 is 65536 + 4 and, cut to 16 bits, would pass as
    // paper size 4, so the range must be checked before narrowing. 1e39 fits a double but no
    // float; 1e400 fits neither.
    struct SFall {
        int feld;
        const char* text;
        std::string meldung;  // empty: stored
        double gespeichert = 0.0;
    } faelle[] = {
        // paper size DIN A0 to A5
        {1000, "-1", "Das Papierformat DIN A-1 gibt es nicht: " + format},
        {1000, "6", "Das Papierformat DIN A6 gibt es nicht: " + format},
        {1000, "65540", "Das Papierformat DIN A65540 gibt es nicht: " + format},
        {1000, "0", "", 0},
        {1000, "5", "", 5},
        {1000, "abc", "", 0},
        // scale 1:1 to 1:32767
        {1008, "0", massstab},
        {1008, "-1", massstab},
        {1008, "32768", massstab},
        {1008, "abc", massstab},
        {1008, "1", "", 1},
        {1008, "32767", "", 32767},
        // reduction above 0, at most 1
        {1009, "0", verkleinerung},
        {1009, "-0,5", verkleinerung},
        {1009, "1,5", verkleinerung},
        {1009, "1.01", verkleinerung},
        {1009, "nan", verkleinerung},
        {1009, "1e39", verkleinerung},
        {1009, "abc", verkleinerung},
        {1009, "0,01", "", 0.01F},
        {1009, "1", "", 1.0F},
        {1009, "0.5", "", 0.5F},
        // letter sizes above 0, at most 100
        {1002, "0", buchstabe},
        {1001, "-0.5", buchstabe},
        {1005, "nan", buchstabe},
        {1001, "-inf", buchstabe},
        {1002, "1e400", buchstabe},
        {1005, "100,01", buchstabe},
        {1001, "abc", buchstabe},
        {1005, "0.01", "", 0.01},
        {1002, "100", "", 100.0},
        {1001, "1,5", "", 1.5},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.feld) + " \"" + f.text + "\"");
        // A file left by the case before would fill the new dialog with its values and spoil the
        // check that a refusal writes nothing.
        std::filesystem::remove(prog.Pfad() + "PSCALA");
        plattform.meldungen.clear();
        CPloterzeugungDlg d(rahmen.get());
        // The dialog must be shown, because a refusal is recognised by its still being visible.
        d.show();
        Tippe(d, f.feld, QString::fromUtf8(f.text));
        // Moves the focus away from the typed field, so that finding it there after a refusal
        // proves that the dialog put it back.
        Feld(d, 1000)->setFocus();
        Klicke(d, 1);
        if (!f.meldung.empty()) {
            EXPECT_NE(d.result(), QDialog::Accepted);
            EXPECT_TRUE(d.isVisible());
            // Exactly one message: a refused value must not be reported twice, nor a second field
            // complained about.
            ASSERT_EQ(plattform.meldungen.size(), 1U);
            EXPECT_EQ(plattform.meldungen[0].text, f.meldung);
            EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
            EXPECT_EQ(d.focusWidget(), Feld(d, f.feld));
            EXPECT_FALSE(Vorhanden("PSCALA"));
            continue;
        }
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_TRUE(plattform.meldungen.empty());
        const Bytes b = Datei("PSCALA");
        ASSERT_EQ(b.size(), 100U);
        // A float is compared as float: 0.01F widened to double differs from 0.01, but cast back
        // it gives the same bits.
        const auto [stelle, art] = lage.at(f.feld);
        if (art == Art::I16)
            EXPECT_EQ(I16(b, stelle), f.gespeichert);
        else if (art == Art::F32)
            EXPECT_EQ(F32(b, stelle), static_cast<float>(f.gespeichert));
        else
            EXPECT_EQ(F64(b, stelle), f.gespeichert);
    }
}

// A stored value shown with fewer decimals than it holds is stored back
// unchanged while its text is unedited, also where its shown text would be
// refused (0.004 shown as "0.00").
TEST_F(EinstellungsdialogeTest, PloterzeugungBehaeltUnbearbeiteteWerte)
{
    // Each value loses digits at two decimals: 0.126 shows as 0.13, 99.999 as 100.00 and 0.004 as
    // 0.00, which would be refused if it were read back from the field.
    ASSERT_TRUE(SchreibePscala({.DxfHoehe = 0.004, .PltBreite = 0.126, .PltHoehe = 99.999, .Verkleinerung = 0.004F}));
    {
        CPloterzeugungDlg d(rahmen.get());
        EXPECT_EQ(Feld(d, 1005)->text(), "0.00");
        EXPECT_EQ(Feld(d, 1002)->text(), "0.13");
        EXPECT_EQ(Feld(d, 1001)->text(), "100.00");
        EXPECT_EQ(Feld(d, 1009)->text(), "0.00");
        // OK without a key stroke: the stored numbers must be written again, not the rounded
        // texts.
        Klicke(d, 1);
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
    Bytes b = Datei("PSCALA");
    ASSERT_EQ(b.size(), 100U);
    EXPECT_EQ(F64(b, 56), 0.004);
    EXPECT_EQ(F64(b, 64), 0.126);
    EXPECT_EQ(F64(b, 72), 99.999);
    EXPECT_EQ(F32(b, 92), 0.004F);
    // an edited text is read as typed
    CPloterzeugungDlg d(rahmen.get());
    // The same value the field already shows, but typed: now the text counts and 0.13 replaces
    // 0.126.
    Tippe(d, 1002, "0,13");
    Tippe(d, 1009, "0,004");
    Klicke(d, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    b = Datei("PSCALA");
    ASSERT_EQ(b.size(), 100U);
    EXPECT_EQ(F64(b, 64), 0.13);
    EXPECT_EQ(F32(b, 92), 0.004F);
}

// The parity letter is a byte of code page 1252 both ways.
TEST_F(EinstellungsdialogeTest, ParitaetInCp1252)
{
    Plotterschnittstelle pl;
    // 0x80 is the euro sign in code page 1252, a byte that Latin-1 would turn into a control
    // character.
    pl.Paritaet = 0x80;
    ASSERT_TRUE(SchreibePlotinfo(pl));
    {
        CPlotterSchnittstelleDlg d(rahmen.get());
        EXPECT_EQ(Feld(d, 1002)->text(), QString::fromUtf8("€"));
        Tippe(d, 1002, QString::fromUtf8("Ö"));
        Klicke(d, 1);
    }
    // The letter has a single byte at position 6. In UTF-8 the typed character would take two, so
    // it must be converted before it is stored.
    EXPECT_EQ(Datei("PLOTINFO")[6], 0xD6);
    CPlotterSchnittstelleDlg d(rahmen.get());
    EXPECT_EQ(Feld(d, 1002)->text(), QString::fromUtf8("Ö"));
}

TEST_F(EinstellungsdialogeTest, AbbrechenSchreibtNichts)
{
    Befehl(32772, {[&](QDialog& d) {
               // Button 2 cancels. No PSCALA existed before, so its absence afterwards shows that
               // nothing was written.
               Klicke(d, 2);
               return d.result();
           }});
    EXPECT_FALSE(Vorhanden("PSCALA"));
}

TEST_F(EinstellungsdialogeTest, PmediumNullWaehltPlotter)
{
    // The choice is read from PMEDIUM but written to PMEDIUM1: the stored 0 shows as radio 1004
    // and leaves as 2.
    Schreibe(prog.Pfad() + "PMEDIUM", std::string(2, '\0'));
    Befehl(32773, {[&](QDialog& d) {
               EXPECT_EQ(d.objectName(), "156");
               EXPECT_TRUE(d.findChild<QRadioButton*>("1004")->isChecked());
               // Just the button of the chosen medium is enabled: 1010 goes with radio 1003, 1011
               // with radio 1004.
               EXPECT_FALSE(d.findChild<QPushButton*>("1010")->isEnabled());
               EXPECT_TRUE(d.findChild<QPushButton*>("1011")->isEnabled());
               return Ok(d);
           }});
    EXPECT_EQ(Text(prog.Pfad() + "PMEDIUM1"), std::string("\x02\x00", 2));
}

TEST_F(EinstellungsdialogeTest, HpLaserJetHardwaremaessig)
{
    Befehl(32773, {[&](QDialog& d) {
                       Klicke(d, 1003);
                       // Opens dialog 157 from within this script. The second script runs before
                       // this click returns, so the result read next already reflects what
                       // happened there.
                       Klicke(d, 1010);
                       return d.result();
                   },
                   [&](QDialog& d) {
                       EXPECT_EQ(d.objectName(), "157");
                       Klicke(d, 1004);
                       // Loads the preset sequences into the fields; radio 1004 before it switches
                       // from the program to the sequences.
                       Klicke(d, 1006);
                       return Ok(d);
                   }});
    const Bytes l = Datei("LASINFO");
    ASSERT_EQ(l.size(), 328U);
    EXPECT_EQ(l[0], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.data() + 4)), "\x1b%0B;");
    // The second sequence starts at 85, which is 4 + 81: each field holds 80 characters and a
    // closing zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.data() + 85)), "\x1b%0A;\x1b%E\x0c");
    EXPECT_EQ(Datei("PGLINFO").size(), 250U);
    // The first bytes of the two files mirror each other: LASINFO has 1 and PGLINFO 0 when the
    // sequences are used, the other way round when the program is.
    EXPECT_EQ(Datei("PGLINFO")[0], 0);
    // OK there confirmed the output dialog as well
    EXPECT_EQ(Text(prog.Pfad() + "PMEDIUM1"), std::string("\x01\x00", 2));

    // opened again, the stored sequences show as the presets
    CDruckeransteuerungDlg d(rahmen.get());
    // Sequences are shown character by character, joined by " + ", with control characters as #
    // and their decimal code: 0x1b becomes #27, 0x0c becomes #12.
    EXPECT_EQ(Feld(d, 1001)->text(), "#27 + % + 0 + B + ;");
    EXPECT_EQ(Feld(d, 1002)->text(), "#27 + % + 0 + A + ; + #27 + % + E + #12");
    EXPECT_TRUE(d.findChild<QRadioButton*>("1004")->isChecked());
}

TEST_F(EinstellungsdialogeTest, SonderzeichenWerdenAlsCodeGezeigt)
{
    Druckersteuerung r;
    // Blank, plus and hash are part of the notation itself, so as characters of a sequence they
    // must appear as codes to stay unambiguous.
    SetzeFeldtext(r.Start, "A +#");
    ASSERT_TRUE(SchreibeLasinfo(r));
    CDruckeransteuerungDlg d(rahmen.get());
    EXPECT_EQ(Feld(d, 1001)->text(), "A + #32 + #43 + #35");
}

TEST_F(EinstellungsdialogeTest, SequenzUeber80ZeichenWirdAbgelehnt)
{
    Druckersteuerung r;
    SetzeFeldtext(r.Start, "ALT");
    ASSERT_TRUE(SchreibeLasinfo(r));
    const Bytes vorher = Datei("LASINFO");
    {
        CDruckeransteuerungDlg d(rahmen.get());
        Klicke(d, 1004);
        // One character more than the field of 81 bytes can hold beside its closing zero.
        Feld(d, 1001)->setText(QString(81, 'B'));
        Klicke(d, 1);
        EXPECT_NE(d.result(), QDialog::Accepted);
        ASSERT_EQ(plattform.meldungen.size(), 1U);
        EXPECT_EQ(plattform.meldungen[0].text, "Die Steuersequenz ist zu lang (höchstens 80 Zeichen).");
        EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
        EXPECT_EQ(Datei("LASINFO"), vorher);
        // Neither file is touched: the length is checked before the first of the two is written.
        EXPECT_FALSE(Vorhanden("PGLINFO"));
    }
    CDruckeransteuerungDlg d(rahmen.get());
    Klicke(d, 1004);
    // The longest sequence that is accepted; together with its closing zero it fills the field
    // exactly.
    Feld(d, 1001)->setText(QString(80, 'B'));
    Klicke(d, 1);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const Bytes l = Datei("LASINFO");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.data() + 4)), std::string(80, 'B'));
}

TEST_F(EinstellungsdialogeTest, DurchProgrammSchreibtOptionenUndVerzeichnis)
{
    CDruckeransteuerungDlg d(rahmen.get());
    EXPECT_TRUE(d.findChild<QRadioButton*>("1003")->isChecked());
    EXPECT_EQ(Feld(d, 1000)->text(), "/FL /M0.9 /D+W");
    // While the program does the conversion, the sequence fields are locked.
    EXPECT_FALSE(Feld(d, 1001)->isEnabled());
    Tippe(d, 1000, "/FA /M0.9 /D+W");
    Klicke(d, 1);
    const Bytes b = Datei("PGLINFO");
    ASSERT_EQ(b.size(), 250U);
    EXPECT_EQ(b[0], 1);
    // The folder of the program starts at byte 6 and the options at 87, again 81 bytes apart.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 6)), prog.Pfad());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 87)), "/FA /M0.9 /D+W");
    // LASINFO is written as well, so that a choice of sequences made earlier cannot stay in force.
    EXPECT_EQ(Datei("LASINFO")[0], 0);
}

TEST_F(EinstellungsdialogeTest, ParallelOhneLptRadioGibtLpt2)
{
    Befehl(32773, {[&](QDialog& d) {
                       Klicke(d, 1004);
                       Klicke(d, 1011);
                       return d.result();
                   },
                   [&](QDialog& d) {
                       EXPECT_EQ(d.objectName(), "111");
                       EXPECT_TRUE(d.findChild<QRadioButton*>("1004")->isChecked());
                       EXPECT_FALSE(d.findChild<QRadioButton*>("1006")->isChecked());
                       EXPECT_FALSE(d.findChild<QRadioButton*>("1007")->isChecked());
                       // Changes to radio 1003 without choosing either of 1006 and 1007, so the
                       // dialog has to settle the port itself.
                       Klicke(d, 1003);
                       EXPECT_FALSE(Feld(d, 1000)->isEnabled());
                       return Ok(d);
                   }});
    const Bytes p = Datei("PLOTINFO");
    ASSERT_EQ(p.size(), 14U);
    // The port name takes bytes 7 to 11 with its closing zero, and LPT2 is the choice made when no
    // radio was pressed.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data() + 7)), "LPT2");
    EXPECT_EQ(p[12], 1);
    // OK in the inner dialog confirmed the outer one too, which stored its medium 2.
    EXPECT_EQ(Text(prog.Pfad() + "PMEDIUM1"), std::string("\x02\x00", 2));
}

TEST_F(EinstellungsdialogeTest, TextdruckNurMitKnopf1010)
{
    Befehl(32775, {[&](QDialog& d) {
               EXPECT_EQ(d.objectName(), "106");
               d.show();
               Feld(d, 1000)->setFocus();
               // Enter must neither close this dialog nor save anything; button 1010 does both.
               QTest::keyClick(Feld(d, 1000), Qt::Key_Return);
               EXPECT_TRUE(d.isVisible());
               EXPECT_FALSE(Vorhanden("DRUCKER1.INI"));
               return Ok(d, 1010);
           }});
    EXPECT_EQ(Text(prog.Pfad() + "DRUCKER1.INI"), "Courier New\n10\n20\n10\n");
}

TEST_F(EinstellungsdialogeTest, KopfzeilenGanz)
{
    // 207 characters, among them one outside ASCII, to show that long lines are neither cut nor
    // altered.
    const QString lang = QString::fromUtf8("Kopf ä ") + QString(200, 'k');
    Befehl(32774, {[&](QDialog& d) {
               EXPECT_EQ(d.objectName(), "105");
               EXPECT_EQ(Feld(d, 1002)->text(), "0");
               Tippe(d, 1002, "3");
               Feld(d, 1000)->setText(lang);
               return Ok(d);
           }});
    EXPECT_EQ(Text(prog.Pfad() + "IDZ"), std::string("\x03\x00", 2));
    // The umlaut is the single byte E4 of code page 1252, and the text is stored without a line
    // end.
    EXPECT_EQ(Text(prog.Pfad() + "INC1"), "Kopf \xe4 " + std::string(200, 'k'));
    CKopfzeilenDlg d(rahmen.get());
    EXPECT_EQ(Feld(d, 1000)->text(), lang);
}

TEST_F(EinstellungsdialogeTest, BildschirmgroesseEnterWandert)
{
    Befehl(32771, {[&](QDialog& d) {
               EXPECT_EQ(d.objectName(), "130");
               EXPECT_EQ(Feld(d, 1000)->text(), "640");
               EXPECT_EQ(Feld(d, 1001)->text(), "480");
               d.show();
               QApplication::setActiveWindow(&d);
               // Focus moves take effect in an active window, so the test waits for the activation
               // before it sends keys.
               EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
               Feld(d, 1000)->setFocus();
               QTest::keyClick(Feld(d, 1000), Qt::Key_Return);
               EXPECT_EQ(d.focusWidget(), Feld(d, 1001));
               EXPECT_TRUE(d.isVisible());
               QTest::keyClick(Feld(d, 1001), Qt::Key_Return);
               // The second Enter lands on the OK button, whose object name is "1"; nothing is
               // stored until a third one presses it.
               EXPECT_EQ(d.focusWidget()->objectName(), "1");
               EXPECT_TRUE(d.isVisible());
               EXPECT_FALSE(Vorhanden("WDEV"));
               QTest::keyClick(d.focusWidget(), Qt::Key_Return);
               EXPECT_FALSE(d.isVisible());
               return d.result();
           }});
    EXPECT_EQ(Text(prog.Pfad() + "WDEV"), "640\n480\n");
}

} // namespace
