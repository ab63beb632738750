// The settings dialog of the adaptive run: what it shows, how it checks the
// typed numbers, what "&OK" stores and "&Abbrechen" keeps, and its opening
// from the computation dialog.
#include "NetzverfeinerungDlg.h"

#include "Adaptionseinstellungen.h"
#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Dialogteile.h"
#include "Dialoghaken.h"
#include "FehlerschaetzerDlg.h"
#include "FemBerechnungDlg.h"
#include "Laufzustand.h"
#include "Modellsaetze.h"
#include "Testposition.h"
#include "Zielplatte.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace dravofenster;

namespace {

// Drives the settings dialog with simulated typing and clicks, then compares what its controls
// show with what the solver's global variables hold. Values pass from the globals into the
// controls when Oeffne builds a dialog, and back when button 1058 accepts it, so a test sets
// globals and writes files before it calls Oeffne. The fixture resets the globals around each test
// and points the position directory at a temporary one, which keeps one test's settings and files
// out of the next. Where one dialog opens another, a callback installed before the click plays the
// user.
class Netzverfeinerungsdialog : public ::testing::Test {
protected:
    // The members are built before this body runs, so temp already has its path when the position
    // directory is set.
    Netzverfeinerungsdialog()
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
        g_Positionsverzeichnis = temp.Pfad();
    }
    // The globals outlive the fixture, so they are reset here too, for whatever test runs next in
    // the same process.
    ~Netzverfeinerungsdialog() override
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }

    // Replaces the previous dialog, which is destroyed once the new one is built: references from
    // Teil taken before this call dangle and must be fetched again. The wait is checked with
    // EXPECT because gtest's ASSERT macros need a function that returns nothing.
    CNetzverfeinerungDlg& Oeffne()
    {
        dialog = std::make_unique<CNetzverfeinerungDlg>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    // The static form takes the dialog as an argument, so it also serves one that the fixture does
    // not own, such as the one handed to a script. The other form looks in dialog and needs Oeffne
    // first.
    template <typename T>
    static T& Teil(QWidget& d, int nummer)
    {
        return Dialogteil<T>(d, nummer);
    }
    template <typename T>
    T& Teil(int nummer)
    {
        return Teil<T>(*dialog, nummer);
    }
    QString Feld(int nummer) { return Teil<QLineEdit>(nummer).text(); }
    void Tippe(int nummer, const QString& text) { TippeInsFeld(Teil<QLineEdit>(nummer), text); }
    // A click toggles: a second Kreuze on a checked box clears it again.
    void Kreuze(QCheckBox& kasten) { KlickeAufIndikator(kasten); }
    void Kreuze(int nummer) { Kreuze(Teil<QCheckBox>(nummer)); }
    void Waehle(int nummer) { KlickeAufIndikator(Teil<QRadioButton>(nummer)); }
    // The order of the members matters, as Einstellungen and the expected values fill them by
    // position. The stages come before the bound, although their field 1069 has a higher number
    // than 1068.
    struct SEinstellungen {
        double energie, stufen, schranke, art, kriterium;
        bool operator==(const SEinstellungen&) const = default;
    };
    static SEinstellungen Einstellungen()
    {
        return {g_ZulRelEnergiefehler, g_MaxAdaptionsstufen, g_Verfeinerungsschranke, g_AdaptionsArt,
                g_Verfeinerungskriterium};
    }

    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
    std::unique_ptr<CNetzverfeinerungDlg> dialog;
};

TEST_F(Netzverfeinerungsdialog, ErsteOeffnung)
{
    Oeffne();
    EXPECT_EQ(dialog->windowTitle(), QString("Adaptive Netzverfeinerung"));
    // 1061 and 1065 are both checked, so the radio buttons form separate groups: choosing an
    // estimator leaves the refinement criterion alone. 1063 is listed but cannot be chosen.
    const struct {
        int nummer;
        const char* text;
        bool an, frei;
    } knoepfe[] = {
        {1060, "Babuska - Rheinbold - Miller", false, true},
        {1061, "Johnson - Hansbo", true, true},
        {1062, "Kelly et al.", false, true},
        {1063, "Zienkiewicz - Zhu", false, false},
        {1065, "Zienkiewicz - Zhu (xsi)", true, true},
        {1066, "Babuska (eta_neu)", false, true},
    };
    for (const auto& k : knoepfe) {
        SCOPED_TRACE(k.text);
        auto& knopf = Teil<QRadioButton>(k.nummer);
        EXPECT_EQ(knopf.text(), QString::fromUtf8(k.text));
        EXPECT_EQ(knopf.isChecked(), k.an);
        EXPECT_EQ(knopf.isEnabled(), k.frei);
    }
    EXPECT_EQ(Feld(1067), QString("3.00"));
    EXPECT_EQ(Feld(1068), QString("30"));
    EXPECT_EQ(Feld(1069), QString("3"));
    // Both goal-oriented boxes unchecked and offered; the goal definition
    // only with "mit Fehlerschätzung".
    EXPECT_FALSE(Teil<QPushButton>(1090).isEnabled());
    EXPECT_EQ(Teil<QPushButton>(1090).text(), QString::fromUtf8("Zielgröße definieren..."));
    for (int nummer : {1070, 1091}) {
        EXPECT_FALSE(Teil<QCheckBox>(nummer).isChecked()) << nummer;
        EXPECT_TRUE(Teil<QCheckBox>(nummer).isEnabled()) << nummer;
    }
    EXPECT_TRUE(Teil<QPushButton>(1058).isDefault());
    EXPECT_EQ(Teil<QPushButton>(1059).text(), QString("&Abbrechen"));
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(Netzverfeinerungsdialog, FalscheZahlWirdBeimTippenAbgewiesen)
{
    const std::string energie = "Zul. rel. Energiefehler muss >= Null und <= 100 % sein";
    const std::string schranke = "Verfeinerungsschranke muss >= Null und <= 100 % sein";
    const std::string stufen = "Anzahl Adaptionsstufen muss > Null sein";
    // The two percentages include their limits, so 100 and 0 pass while 101 fails, but zero stages
    // are refused. A refused entry gives one message and puts the old value back in short form,
    // "3" rather than the "3.00" shown on opening. An accepted one stays as typed, decimal comma
    // included.
    const struct {
        int feld;
        const char* getippt;
        std::vector<std::string> meldungen;
        const char* danach;
    } faelle[] = {
        {1067, "150", {energie}, "3"},
        {1067, "100", {}, "100"},
        {1067, "0,5", {}, "0,5"},
        {1067, "nan", {energie}, "3"},
        {1068, "-5", {schranke}, "30"},
        {1068, "101", {schranke}, "30"},
        {1068, "0", {}, "0"},
        {1069, "", {stufen}, "3"},  // emptied: refused at once
        {1069, "0", {stufen}, "3"},
        {1069, "5", {}, "5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.feld) + " " + f.getippt);
        // A new dialog for each case makes the old value the default again. Messages are cleared
        // after opening so that only those caused by typing count.
        Oeffne();
        plattform.meldungen.clear();
        Tippe(f.feld, QString::fromUtf8(f.getippt));
        EXPECT_EQ(plattform.Texte(), f.meldungen);
        EXPECT_EQ(Feld(f.feld), QString::fromUtf8(f.danach));
    }
    // Typing stores nothing.
    EXPECT_EQ(g_ZulRelEnergiefehler, 3.0);
    EXPECT_EQ(g_MaxAdaptionsstufen, 3.0);
}

TEST_F(Netzverfeinerungsdialog, AbbrechenBehaeltJedeEinstellung)
{
    // Covers the five numeric settings; the goal switch is not among them and is compared on its
    // own below.
    const auto vorher = Einstellungen();
    for (const char* weg : {"&Abbrechen", "Escape", "Schliessfeld"}) {
        SCOPED_TRACE(weg);
        Oeffne();
        Tippe(1067, "5");
        Tippe(1068, "50");
        Tippe(1069, "2");
        Waehle(1062);
        Waehle(1066);
        // Proves that the clicks took effect. Without it the test would also pass if nothing had
        // been changed before cancelling.
        ASSERT_TRUE(Teil<QRadioButton>(1062).isChecked());
        if (std::string(weg) == "&Abbrechen")
            QTest::mouseClick(&Teil<QPushButton>(1059), Qt::LeftButton);
        else if (std::string(weg) == "Escape")
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(Einstellungen() == vorher);
        EXPECT_EQ(g_MitFehlerschaetzung, 0);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(Netzverfeinerungsdialog, OkSpeichertUndZeigtBeimNaechstenMal)
{
    Oeffne();
    Tippe(1067, "5");
    Tippe(1068, "45,5");
    Tippe(1069, "2");
    Waehle(1062);
    Waehle(1066);
    QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // By position: 5 from field 1067, 2 stages from 1069, 45.5 from "45,5" in 1068, then 2 for
    // button 1062 and 1 for button 1066.
    EXPECT_TRUE(Einstellungen() == (SEinstellungen{5.0, 2.0, 45.5, 2.0, 1.0}));

    Oeffne();
    EXPECT_EQ(Feld(1067), QString("5.00"));
    EXPECT_EQ(Feld(1068), QString("46"));  // 0 decimals, rounded
    EXPECT_EQ(Feld(1069), QString("2"));
    EXPECT_TRUE(Teil<QRadioButton>(1062).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1066).isChecked());
    // A value shown with fewer decimals keeps what it held while its text
    // is unedited, also after a refused input put it back.
    g_ZulRelEnergiefehler = 2.555;
    Oeffne();
    EXPECT_EQ(Feld(1067), QString("2.56"));
    // No field was touched, so OK must not read the rounded texts back: the bound stays 45.5
    // although its field shows "46", and the energy error stays 2.555 rather than 2.56.
    QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
    EXPECT_EQ(g_Verfeinerungsschranke, 45.5);
    EXPECT_EQ(g_ZulRelEnergiefehler, 2.555);
    Oeffne();
    Tippe(1067, "150");
    // The refused 150 brings back 2.555 in short form as "3". OK then stores the held 2.555, not
    // the 3 on display.
    EXPECT_EQ(Feld(1067), QString("3"));
    QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
    EXPECT_EQ(g_ZulRelEnergiefehler, 2.555);
    // an edited field stores what it shows
    Oeffne();
    // The typed text equals the one already shown for 45.5. It still counts as an edit, so 46 is
    // stored this time.
    Tippe(1068, "46");
    QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
    EXPECT_EQ(g_Verfeinerungsschranke, 46.0);
}

TEST_F(Netzverfeinerungsdialog, AusDemBerechnungsdialogModal)
{
    g_Position = ".POS";
    g_Datenpfad = temp.Pfad();
    CFemBerechnungDlg berechnung;
    berechnung.show();
    auto& hAdaption = *berechnung.findChild<QCheckBox*>("hAdaption");
    auto& einstellungen = *berechnung.findChild<QPushButton*>("einstellungenAdaption");
    EXPECT_TRUE(hAdaption.isEnabled());
    EXPECT_FALSE(einstellungen.isEnabled());
    QTest::mouseClick(&hAdaption, Qt::LeftButton);
    ASSERT_TRUE(einstellungen.isEnabled());

    // Stays null unless the script meets the settings dialog, so the parent check below fails if
    // another dialog appears.
    QWidget* eltern = nullptr;
    // Must exist before the button is clicked, since it acts within that click. A dialog of
    // another type is answered with 0, the value of QDialog::Rejected.
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto* netz = dynamic_cast<CNetzverfeinerungDlg*>(&d);
        if (!netz)
            return 0;
        eltern = d.parentWidget();
        d.show();
        QLineEdit& feld = Teil<QLineEdit>(d, 1069);
        // With the old text selected, the 6 replaces the 3 instead of joining it. Emptying the
        // field first would bring up the message for a missing number of stages.
        feld.selectAll();
        QTest::keyClicks(&feld, "6");
        QTest::mouseClick(&Teil<QPushButton>(d, 1058), Qt::LeftButton);
        return d.result();
    });
    QTest::mouseClick(&einstellungen, Qt::LeftButton);
    EXPECT_EQ(skript.Anzahl(), 1);
    EXPECT_EQ(eltern, &berechnung);
    EXPECT_EQ(g_MaxAdaptionsstufen, 6.0);
}

// Each of the boxes 1070 and 1091 disables the other while it is checked, and button 1090 is
// enabled only while 1091 is checked. Clearing a box has to undo its lock, so each is clicked
// twice.
TEST_F(Netzverfeinerungsdialog, ZielschalterSchliessenSichAus)
{
    Oeffne();
    auto& einfluss = Teil<QCheckBox>(1070);
    auto& fehler = Teil<QCheckBox>(1091);
    auto& ziel = Teil<QPushButton>(1090);
    Kreuze(fehler);
    EXPECT_TRUE(fehler.isChecked());
    EXPECT_TRUE(ziel.isEnabled());
    EXPECT_FALSE(einfluss.isEnabled());
    Kreuze(fehler);
    EXPECT_FALSE(ziel.isEnabled());
    EXPECT_TRUE(einfluss.isEnabled());
    Kreuze(einfluss);
    EXPECT_TRUE(einfluss.isChecked());
    EXPECT_FALSE(fehler.isEnabled());
    EXPECT_FALSE(ziel.isEnabled());
    Kreuze(einfluss);
    EXPECT_TRUE(fehler.isEnabled());

    // the stored boxes open as stored, with their rules
    g_MitFehlerschaetzung = 1;
    // The controls are fetched anew from here on, because the references above belong to the
    // dialog that this call destroys.
    Oeffne();
    EXPECT_TRUE(Teil<QCheckBox>(1091).isChecked());
    EXPECT_TRUE(Teil<QPushButton>(1090).isEnabled());
    EXPECT_FALSE(Teil<QCheckBox>(1070).isEnabled());
    g_MitFehlerschaetzung = 0;
    g_Einflussfunktion = 1;
    Oeffne();
    EXPECT_TRUE(Teil<QCheckBox>(1070).isChecked());
    EXPECT_FALSE(Teil<QCheckBox>(1091).isEnabled());
    EXPECT_FALSE(Teil<QPushButton>(1090).isEnabled());

    // RECOVERY in the position directory: neither is offered
    ASSERT_TRUE(SchreibeDateiAtomar(temp.Pfad() + "RECOVERY", Bytes(24, 0)));
    // g_Einflussfunktion is still 1 here, so the file's presence outweighs even a stored choice,
    // whose box could otherwise be clicked.
    Oeffne();
    for (int nummer : {1070, 1091})
        EXPECT_FALSE(Teil<QCheckBox>(nummer).isEnabled()) << nummer;
    EXPECT_FALSE(Teil<QPushButton>(1090).isEnabled());
}

TEST_F(Netzverfeinerungsdialog, OkVerlangtEineZieldefinition)
{
    const std::string keine = "Es wurde keine Einflussfunktion definiert oder die Datei 'EINFLUSSPARAMETER' kann "
                              "nicht geöffnet werden!";
    // Writes a point goal whose Art is replaced by the given value: -1 makes OK refuse just as if
    // the file were missing, 0 is accepted.
    auto definition = [&](std::int32_t art) {
        Einflussparameter p = Punktziel(1, 1.0, 1.0);
        p.Art = art;
        ASSERT_TRUE(SchreibeZiel(temp.Pfad(), p));
    };
    for (int box : {1091, 1070}) {
        for (std::int32_t art : {-2, -1}) {  // -2: no file at all
            SCOPED_TRACE(box);
            // The pass with -1 leaves its file behind. Without this removal the second box would
            // find it in the pass that needs none.
            std::remove((temp.Pfad() + "EINFLUSSPARAMETER").c_str());
            if (art == -1)
                definition(-1);
            Oeffne();
            // Changes an unrelated setting as a probe: if OK stored anything before checking the
            // goal, the stages would read 5 instead of 3.
            Tippe(1069, "5");
            Kreuze(box);
            plattform.meldungen.clear();
            QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
            EXPECT_EQ(plattform.Texte(), std::vector<std::string>{keine});
            EXPECT_TRUE(dialog->isVisible());
            // nothing stored
            EXPECT_EQ(g_MaxAdaptionsstufen, 3.0);
            EXPECT_EQ(g_MitFehlerschaetzung, 0);
            EXPECT_EQ(g_Einflussfunktion, 0);
            // The refused OK left the dialog open; this closes it without storing.
            dialog->reject();
        }
    }
    // with a definition both boxes store as shown, also unchecked again
    definition(0);
    Oeffne();
    Kreuze(1091);
    QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(g_MitFehlerschaetzung, 1);
    Oeffne();
    // 1091 opens checked from the last OK, so this click clears it. It has to come first, since
    // 1070 cannot be clicked while 1091 is checked.
    Kreuze(1091);
    Kreuze(1070);
    QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
    EXPECT_EQ(g_MitFehlerschaetzung, 0);
    EXPECT_EQ(g_Einflussfunktion, 1);
    // neither box checked: no definition needed
    std::remove((temp.Pfad() + "EINFLUSSPARAMETER").c_str());
    Oeffne();
    // The box opens checked from the stored 1 and is cleared here, so OK passes although the file
    // is gone.
    Kreuze(1070);
    QTest::mouseClick(&Teil<QPushButton>(1058), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(g_Einflussfunktion, 0);
}

TEST_F(Netzverfeinerungsdialog, ZielgroesseDefinierenOeffnetDenZieldialog)
{
    // Counts the goal dialog alone, as Oeffne uses show() for the settings dialog. Unlike that one
    // when opened from the computation dialog, the goal dialog has no parent.
    CDialogskriptFuerTest skript([&](QDialog& d) {
        EXPECT_NE(dynamic_cast<CFehlerschaetzerDlg*>(&d), nullptr);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Zielorientierter Fehlerschätzer"));
        EXPECT_EQ(d.parentWidget(), nullptr);
        return static_cast<int>(QDialog::Rejected);
    });
    Oeffne();
    // Needed first, because button 1090 ignores clicks until this box is checked. No goal file
    // exists yet: defining one must be possible without it.
    Kreuze(1091);
    QTest::mouseClick(&Teil<QPushButton>(1090), Qt::LeftButton);
    EXPECT_EQ(skript.Anzahl(), 1);
}

} // namespace
