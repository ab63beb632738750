// The settings dialog of the nonlinear run: what it shows, what the checks
// refuse while the user edits, and what OK and Abbrechen store.
#include "NichtlinearDlg.h"

#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "Dialogteile.h"
#include "Laufzustand.h"
#include "Protokoll.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace dravofenster;

namespace {

// Every test starts with the solver and adaptive state reset and a fresh dialog on screen. The
// state is reset again at the end, so settings stored by OK in one test do not reach the next.
class Nichtlineardialog : public ::testing::Test {
protected:
    Nichtlineardialog()
    {
        // The resets have to come before the dialog is built, because it fills its fields from the
        // global settings at construction.
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
        dialog = std::make_unique<CNichtlinearDlg>();
        dialog->show();
    }
    ~Nichtlineardialog() override
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }

    // Controls are found by object name: 1095 load steps, 1096 iterations, 1097 tolerance, 1099
    // material law, 1 OK, 2 Abbrechen. The lookup goes through the current dialog, so a reference
    // obtained here dangles once dialog is replaced.
    template <typename T>
    T& Teil(const char* name)
    {
        return Dialogteil<T>(*dialog, name);
    }
    QLineEdit& Feld(const char* nummer) { return Teil<QLineEdit>(nummer); }

    // Replaces the field's text by typing it key by key.
    void Tippe(const char* nummer, const char* text)
    {
        QLineEdit& f = Feld(nummer);
        f.setFocus();
        f.selectAll();
        // With the old text selected, the first key replaces it. An empty text would send no key
        // at all, so Delete stands in for it and clearing the field still counts as a user edit.
        if (*text)
            QTest::keyClicks(&f, QString::fromUtf8(text));
        else
            QTest::keyClick(&f, Qt::Key_Delete);
    }
    // Pasting changes the field in a single edit, while typing makes one edit per key. A text such
    // as "0,5" therefore arrives whole, without "0" standing in the field first. The clipboard's
    // contents are overwritten.
    void Fuege(const char* nummer, const char* text)
    {
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        QLineEdit& f = Feld(nummer);
        f.selectAll();
        f.paste();
    }
    void Ok() { QTest::mouseClick(&Teil<QPushButton>("1"), Qt::LeftButton); }
    std::vector<std::string> Meldungen() const { return plattform.Texte(); }

    // Declared before dialog and so destroyed after it: the platform outlives the dialog.
    CPlattformFuerTest plattform;
    std::unique_ptr<CNichtlinearDlg> dialog;
};

TEST_F(Nichtlineardialog, Eroeffnung)
{
    EXPECT_EQ(dialog->windowTitle(), QString("Nichtlineare Berechnung"));
    EXPECT_EQ(Feld("1095").text(), QString("1"));
    EXPECT_EQ(Feld("1096").text(), QString("15"));
    // The tolerance comes up in scientific form with three decimals, whatever its size.
    EXPECT_EQ(Feld("1097").text(), QString("1.000E-04"));
    auto& material = Teil<QComboBox>("1099");
    EXPECT_EQ(material.currentIndex(), 0);
    ASSERT_EQ(material.count(), 2);
    EXPECT_EQ(material.itemText(0), QString("St. Venant - ebener Spannungszustand"));
    EXPECT_EQ(material.itemText(1), QString("St. Venant - ebener Verzerrungszustand"));
    EXPECT_TRUE(Teil<QPushButton>("1").isDefault());
    EXPECT_EQ(Teil<QPushButton>("2").text(), QString("Abbrechen"));

    // The stored settings, whatever they are, come up again.
    AnzLastschritte = 12;
    MaxIterationen = 3;
    Konvergenztoleranz = 2.5e-7;
    // The material law is stored as the zero-based index of the combo box, so 1 selects plane
    // strain.
    Materialgesetz = 1;
    // Built only after the assignments, since the fixture's own dialog still shows the old values.
    // Teil() searches that one, hence the direct findChild calls below.
    CNichtlinearDlg zweiter;
    EXPECT_EQ(zweiter.findChild<QLineEdit*>("1095")->text(), QString("12"));
    EXPECT_EQ(zweiter.findChild<QLineEdit*>("1096")->text(), QString("3"));
    EXPECT_EQ(zweiter.findChild<QLineEdit*>("1097")->text(), QString("2.500E-07"));
    EXPECT_EQ(zweiter.findChild<QComboBox*>("1099")->currentIndex(), 1);
    EXPECT_TRUE(Meldungen().empty());
}

// What the user types, what the checks say, what OK stores.
TEST_F(Nichtlineardialog, EingabenUndPruefungen)
{
    // Each row makes one edit and lists all three numbers expected after OK; fields not edited
    // keep 1, 15 and 1e-4. "2,5" stays in the field as typed but is stored as 2. An empty
    // tolerance or a lone "-" counts as 0 and is accepted, while "-1" is refused and the field
    // returns to 1.000E-04.
    struct Fall {
        const char* name;
        const char* feld;
        const char* text;
        bool einfuegen;
        const char* meldung;  // nullptr: accepted
        const char* gezeigt;  // the field's text afterwards
        int lastschritte, iterationen;
        double toleranz;
    } faelle[] = {
        {"2,5 Lastschritte", "1095", "2,5", false, nullptr, "2,5", 2, 15, 1e-4},
        {"7 Iterationen", "1096", "7", false, nullptr, "7", 1, 7, 1e-4},
        {"0,5 eingefuegt", "1095", "0,5", true, "Anzahl Lastschritte muss > NULL sein!", "1", 1, 15, 1e-4},
        {"0,5 Iterationen eingefuegt", "1096", "0,5", true, "Max. Anzahl Iterationen muss > NULL sein!", "15", 1,
         15, 1e-4},
        {"Lastschritte geleert", "1095", "", false, "Anzahl Lastschritte muss > NULL sein!", "1", 1, 15, 1e-4},
        {"Iterationen geleert", "1096", "", false, "Max. Anzahl Iterationen muss > NULL sein!", "15", 1, 15, 1e-4},
        {"keine Zahl", "1096", "x", false, "Max. Anzahl Iterationen muss > NULL sein!", "15", 1, 15, 1e-4},
        {"jenseits von int", "1095", "3e9", true, "Anzahl Lastschritte muss > NULL sein!", "1", 1, 15, 1e-4},
        {"Toleranz geleert", "1097", "", false, nullptr, "", 1, 15, 0.0},
        {"Toleranz negativ", "1097", "-", false, nullptr, "-", 1, 15, 0.0},
        {"Toleranz -1", "1097", "-1", false, "Konvergenztoleranz muss >= NULL sein!", "1.000E-04", 1, 15, 1e-4},
        {"Toleranz 1,0E-6", "1097", "1,0E-6", false, nullptr, "1,0E-6", 1, 15, 1e-6},
        {"Toleranz 1e-6", "1097", "1e-6", false, nullptr, "1e-6", 1, 15, 1e-6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // OK in the previous row may have stored other values, so the state is reset before the
        // new dialog reads it.
        LaufzustandZuruecksetzen();
        plattform.meldungen.clear();
        dialog = std::make_unique<CNichtlinearDlg>();
        dialog->show();
        if (f.einfuegen)
            Fuege(f.feld, f.text);
        else
            Tippe(f.feld, f.text);
        if (f.meldung) {
            // The message has to come from the edit itself, before OK is pressed. Exactly one is
            // expected, so putting the old value back into the field must not raise another.
            ASSERT_EQ(Meldungen().size(), 1u);
            EXPECT_EQ(Meldungen()[0], f.meldung);
        } else {
            EXPECT_TRUE(Meldungen().empty());
        }
        EXPECT_EQ(Feld(f.feld).text(), QString::fromUtf8(f.gezeigt));
        // A refused edit has already been replaced by the stored value, so OK succeeds in every
        // row and adds no message.
        Ok();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(AnzLastschritte, f.lastschritte);
        EXPECT_EQ(MaxIterationen, f.iterationen);
        // Compared within a few units in the last place, because the value was read from text.
        EXPECT_DOUBLE_EQ(Konvergenztoleranz, f.toleranz);
        EXPECT_EQ(Meldungen().size(), f.meldung ? 1u : 0u);
    }
}

// A text put into a field by the program reaches no check: only the user's
// edits do. A text the user left invalid is refused by OK as well, and the
// dialog stays open.
TEST_F(Nichtlineardialog, OkPrueftWieGespeichert)
{
    // Here OK is the first to check "0,5", whereas in the table above a bad text is refused during
    // the edit.
    Feld("1095").setText("0,5");
    EXPECT_TRUE(Meldungen().empty());
    Ok();
    ASSERT_EQ(Meldungen().size(), 1u);
    EXPECT_EQ(Meldungen()[0], "Anzahl Lastschritte muss > NULL sein!");
    EXPECT_EQ(Feld("1095").text(), QString("1"));
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(AnzLastschritte, 1);
}

// The tolerance shown with three decimals keeps all its digits when its
// field is left alone.
TEST_F(Nichtlineardialog, UnbearbeiteteToleranzBleibtGenau)
{
    Konvergenztoleranz = 1.23456e-5;
    dialog = std::make_unique<CNichtlinearDlg>();
    dialog->show();
    EXPECT_EQ(Feld("1097").text(), QString("1.235E-05"));
    // Editing another field shows that OK really stores, while the tolerance field stays
    // untouched.
    Tippe("1095", "3");
    Ok();
    // Compared exactly: reading the displayed 1.235E-05 back would store 1.235e-5 and lose the
    // digits 456.
    EXPECT_EQ(Konvergenztoleranz, 1.23456e-5);
    EXPECT_EQ(AnzLastschritte, 3);
}

// Follows the chosen material law from the combo box through OK into the log header, then checks
// that leaving the dialog without OK changes nothing.
TEST_F(Nichtlineardialog, MaterialgesetzUndAbbrechen)
{
    Teil<QComboBox>("1099").setCurrentIndex(1);
    Ok();
    EXPECT_EQ(Materialgesetz, 1);
    // the log of the next run names plane strain
    CNlProtokoll protokoll("/nirgends/ZOZEVAVPOS/");
    // The log is the only argument, so the name of the law has to come from the stored setting.
    SchreibeNichtlinearKopf(protokoll);
    EXPECT_NE(protokoll.Inhalt().find("Materialgesetz:          St. Venant - ebener Verzerrungszustand\n\n\n"),
              std::string::npos);
    EXPECT_EQ(protokoll.Inhalt().find("Spannungszustand"), std::string::npos);

    // Abbrechen, Escape and the close box keep every setting.
    for (int weg = 0; weg < 3; ++weg) {
        SCOPED_TRACE(weg);
        dialog = std::make_unique<CNichtlinearDlg>();
        dialog->show();
        // All entries are valid and differ from the stored values. No check steps in, and anything
        // stored by mistake would show in the comparisons below.
        Tippe("1095", "4");
        Tippe("1096", "9");
        Tippe("1097", "0,5");
        // Plane strain is still stored from the first part, so index 0 is the differing choice
        // here.
        Teil<QComboBox>("1099").setCurrentIndex(0);
        if (weg == 0)
            QTest::mouseClick(&Teil<QPushButton>("2"), Qt::LeftButton);
        else if (weg == 1)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(AnzLastschritte, 1);
        EXPECT_EQ(MaxIterationen, 15);
        EXPECT_EQ(Konvergenztoleranz, 1e-4);
        EXPECT_EQ(Materialgesetz, 1);
    }
    EXPECT_TRUE(Meldungen().empty());
}

} // namespace
