// The dialogs of the load editor, built directly: what they show, their
// checks on OK, and the refusals that keep them open.
#include "Texpatest.h"

#include "Dialogfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {

using namespace last;
using namespace lastfenster;

// Drives the load dialogs through their data structs: a test fills a struct, builds the dialog on
// it, types into fields and presses buttons, then looks at the dialog's result, the struct and the
// messages collected in plattform. The controls are found by their numbers, which serve as object
// names. A refusal leaves a result other than Accepted, while an accepted input shows as new
// values in the struct. The struct is declared before its dialog and so outlives it.
class DialogTest : public TexpaTest {};

TEST_F(DialogTest, FlaechenlastMitLeeremFeld)
{
    SFlaechenlastDlg d;
    CFlaechenlastDlg dialog(d);
    Fuelle(dialog, {{1000, ""}, {1001, ""}});
    Druecke(dialog, 1);
    // Both fields are empty but just one message comes: the check stops at the first missing
    // field.
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Größe der Belastung ?");
    EXPECT_EQ(plattform.meldungen[0].titel, "Eingabe fehlt in Feld 1");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogTest, UnendlicheZahlHaeltDenDialogOffen)
{
    SFlaechenlastDlg d;
    CFlaechenlastDlg dialog(d);
    Fuelle(dialog, {{1000, "1e999"}, {1001, "0"}});
    Druecke(dialog, 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    // 1e999 lies beyond the range of a double (about 1.8e308); the refused OK must not hand its
    // text over to the struct.
    EXPECT_TRUE(d.px.empty());
}

TEST_F(DialogTest, ZeichenfilterUndEnterkette)
{
    SFlaechenlastDlg d{0, "", ""};
    CFlaechenlastDlg dialog(d);
    // Shown so that isVisible() at the end can tell that Enter moved the focus and did not close
    // the dialog.
    dialog.show();
    auto* f1 = dialog.findChild<QLineEdit*>("1000");
    auto* f2 = dialog.findChild<QLineEdit*>("1001");
    f1->setFocus();
    QTest::keyClicks(f1, QStringLiteral("2a,5"));
    // The filter drops the "a" and keeps the decimal comma.
    EXPECT_EQ(f1->text(), QStringLiteral("2,5"));
    QTest::keyClick(f1, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), f2);
    QTest::keyClick(f2, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QPushButton*>("1"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogTest, ElementlastLoeschenZeigtNullen)
{
    SElementlastDlg d{"1.00", "2.00", 0};
    CElementlastDlg dialog(d);
    // Button 1006 here only marks the deletion and shows zeros; the dialog stays open until 1027
    // ends it.
    Druecke(dialog, 1006);
    EXPECT_EQ(d.LoeschenAngefordert, 1);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("1000")->text(), QStringLiteral("0.00"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    Druecke(dialog, 1027);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// "Löschen" of the point and free line load dialogs asks for the deletion
// with the fields as typed and ends the dialog as OK does, without the checks
// of OK.
TEST_F(DialogTest, PunktUndFreieLinienlastLoeschenEndetMitDenFeldern)
{
    SPunktlastDlg p;
    CPunktlastenDlg punkt(p);
    Fuelle(punkt, {{1000, "x?"}, {1016, "weg"}});
    Druecke(punkt, 1006);
    EXPECT_EQ(p.LoeschenAngefordert, 1);
    EXPECT_EQ(p.x, "x?");
    EXPECT_EQ(p.kommentar, "weg");
    EXPECT_EQ(punkt.result(), QDialog::Accepted);

    SFreieLinienlastDlg l;
    CFreieLinienlastDlg linie(l);
    // An empty 1016 is what OK refuses in this dialog, so the accepted end shows that deletion
    // skips that check.
    Fuelle(linie, {{1016, ""}, {1030, "weg"}});
    Druecke(linie, 1006);
    EXPECT_EQ(l.LoeschenAngefordert, 1);
    EXPECT_EQ(l.kommentar, "weg");
    EXPECT_EQ(linie.result(), QDialog::Accepted);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(DialogTest, LinienlastKonstant)
{
    SLinienlastDlg d;
    d.element = "4";
    d.kante = "2";
    d.txAnfang = d.txEnde = d.tyAnfang = d.tyEnde = "0.00";
    CLinienlastDlg dialog(d);
    auto* konstant = dialog.findChild<QCheckBox*>("1025");
    EXPECT_TRUE(konstant->isChecked());
    // While the load is constant, the end value in 1015 follows the start value in 1014.
    dialog.findChild<QLineEdit*>("1014")->setText(QStringLiteral("2,5"));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("1015")->text(), QStringLiteral("2,5"));
    konstant->click();
    EXPECT_TRUE(konstant->isChecked());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Linienlasten können in dieser Version\nnur konstant eingegeben werden!");
    // Cancelling drops the typed "2,5": the struct keeps its "0.00".
    dialog.reject();
    EXPECT_EQ(d.txAnfang, "0.00");
    EXPECT_EQ(d.tyEnde, "0.00");
}

TEST_F(DialogTest, LastfallnummerNur1Bis99)
{
    SLFNummerDlg d;
    d.nummern = {1, 3};
    d.text = "3";
    CLFNummerDlg dialog(d);
    auto* liste = dialog.findChild<QComboBox*>("1013");
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->currentText(), QStringLiteral("3"));
    // 100 is just above the range, 99 its upper end; the same dialog takes the second try.
    liste->setEditText(QStringLiteral("100"));
    Druecke(dialog, 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(plattform.meldungen.size(), 1u);
    liste->setEditText(QStringLiteral("99"));
    Druecke(dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.nummer, 99);
}

TEST_F(DialogTest, UebernahmeMitLangemDatenpfad)
{
    SUebernahmeDlg d;
    d.nummer = "1";
    d.pfad = "/" + std::string(39, 'p');  // 40 bytes
    d.position = "Q";
    CLastfallUebernahmeDlg dialog(d);
    Druecke(dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(plattform.meldungen.empty());
    SUebernahmeDlg falsch;
    falsch.nummer = "1";
    falsch.pfad = "/daten";
    falsch.position = "A@B";
    CLastfallUebernahmeDlg zweiter(falsch);
    Druecke(zweiter, 1);
    EXPECT_NE(zweiter.result(), QDialog::Accepted);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
}

TEST_F(DialogTest, SkalierungEndetMitVorzeichen)
{
    SSkalierungDlg d{"1.00", "1.00", "1.50"};
    CSkalierungDlg dialog(d);
    dialog.show();
    auto* c = dialog.findChild<QLineEdit*>("1014");
    c->setFocus();
    // Puts the cursor behind the text without selecting it, so that the minus is appended and does
    // not replace 1.50.
    c->end(false);
    QTest::keyClick(c, Qt::Key_Minus);
    // The minus key alone ends the dialog as OK does, with the sign kept in the text.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(d.c, "1.50-");
    EXPECT_EQ(d.b, "1.00");
}

TEST_F(DialogTest, TitelUeber82ZeichenBleibtOffen)
{
    STitelDlg d;
    CTitelDlg dialog(d);
    // 82 digits and the X make 83 characters, one too many.
    Fuelle(dialog, {{1000, "0123456789012345678901234567890123456789012345678901234567890123456789012345678901X"}});
    Druecke(dialog, 1);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(d.titel.empty());
}

TEST_F(DialogTest, FreieLinienlastUndLfSpeichern)
{
    SFreieLinienlastDlg f;
    f.px_links = f.px_rechts = "1.00";
    CFreieLinienlastDlg frei(f);
    Fuelle(frei, {{1016, ""}});
    Druecke(frei, 1);
    EXPECT_NE(frei.result(), QDialog::Accepted);
    EXPECT_EQ(plattform.meldungen.back().titel, "Eingabe fehlt");
    SLFSpeichernDlg s;
    s.nummer = 3;
    CLFSpeichernDlg speichern(s);
    // The struct carries no title, so the dialog proposes one from the number 3.
    EXPECT_EQ(speichern.findChild<QLineEdit*>("1001")->text(), QStringLiteral("Lastfall 3"));
    Druecke(speichern, 1006);
    EXPECT_EQ(speichern.result(), DialogOkUndEnde);
    // the view shows no window for a free line load
    Starte();
    EXPECT_EQ(Ansicht().Zeige(f), DialogFehlt);
}

} // namespace
