// The goal dialog: what it shows of EINFLUSSPARAMETER, the enabling of the
// point and cut controls, what "OK" writes and stores, and the refusal of a
// point or cut end outside the plate.
#include "FehlerschaetzerDlg.h"

#include "Adaptionseinstellungen.h"
#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Dialogteile.h"
#include "Laufzustand.h"
#include "Modellsaetze.h"
#include "Tabellen.h"
#include "Testposition.h"
#include "Zielplatte.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

using namespace dravofenster;

namespace {

// Fixture that gives each test its own directory with a small mesh and resets the solver and
// adaptive globals before and after, since the dialog stores its result in globals that would
// otherwise carry over to the next test. The control helpers look into the dialog opened last, so
// Oeffne has to come first.
class Zieldialog : public ::testing::Test {
protected:
    Zieldialog()
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
        // a plate 4 m x 4 m of 4 x 4 elements
        CPositionsbau p = CPositionsbau::Rechtecknetz(4, 4, 4.0, 4.0, 3e7, 0.2, 0.25);
        p.Lastfall(1);
        p.Schreibe(temp.Pfad());
        g_Positionsverzeichnis = temp.Pfad();
    }
    ~Zieldialog() override
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }

    // The new dialog is constructed before the assignment destroys the previous one. References
    // taken from the earlier dialog are invalid afterwards.
    CFehlerschaetzerDlg& Oeffne()
    {
        dialog = std::make_unique<CFehlerschaetzerDlg>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }
    template <typename T>
    T& Teil(int nummer)
    {
        return Dialogteil<T>(*dialog, nummer);
    }
    QString Feld(int nummer) { return Teil<QLineEdit>(nummer).text(); }
    // Looks the control up as a plain QWidget, so one call serves fields, check boxes and buttons
    // alike.
    bool Frei(int nummer) { return Teil<QWidget>(nummer).isEnabled(); }
    void Tippe(int nummer, const QString& text) { TippeInsFeld(Teil<QLineEdit>(nummer), text); }
    // A click toggles the box, so the result depends on its state before.
    void Kreuze(int nummer) { KlickeAufIndikator(Teil<QCheckBox>(nummer)); }
    void Waehle(int nummer) { KlickeAufIndikator(Teil<QRadioButton>(nummer)); }
    void Ok() { QTest::mouseClick(&Teil<QPushButton>(1), Qt::LeftButton); }
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on.
    void SchreibeDefinition(const Einflussparameter& p) { ASSERT_TRUE(SchreibeZiel(temp.Pfad(), p)); }
    // The definition in the file; Art -2 when there is none.
    Einflussparameter Definition() const
    {
        Einflussparameter p;
        // -2 is distinct from the kinds the tests write, 0 for a point and 1 for a cut. A file of
        // the wrong length counts as no definition too.
        p.Art = -2;
        Bytes b;
        if (LeseDatei(temp.Pfad() + "EINFLUSSPARAMETER", b) && b.size() == Einflussparameter::Laenge) {
            CBinaerLeser l(b);
            LeseSatz(l, p);
        }
        return p;
    }
    // Sets no direction: the dialog is expected to derive it from the coordinates. Equal y values
    // (0, 4, 2.5, 2.5) make a horizontal cut, equal x values a vertical one.
    static Einflussparameter Schnitt(double xs, double xe, double ys, double ye, std::int32_t groesse)
    {
        Einflussparameter p;
        p.Art = 1;
        p.Groesse = groesse;
        p.xStart = xs;
        p.xEnde = xe;
        p.yStart = ys;
        p.yEnde = ye;
        return p;
    }

    // Declared before the dialog so that they outlive it: members are destroyed in reverse order.
    // They also exist before the constructor body uses the directory.
    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
    std::unique_ptr<CFehlerschaetzerDlg> dialog;
};

// The component radio buttons are numbered in the order of Groesse, from 1073 for a point and from
// 1080 for a cut. Groesse 3 is therefore 1076 in one group and 1083 in the other.
const int k_Punktgruppe[] = {1078, 1079, 1092, 1073, 1074, 1075, 1076, 1077};
const int k_Schnittgruppe[] = {1084, 1085, 1086, 1087, 1088, 1089, 1102, 1103, 1080, 1081, 1082, 1083};

TEST_F(Zieldialog, OeffnetOhneDefinitionMitPunktwert)
{
    Oeffne();
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Zielorientierter Fehlerschätzer"));
    EXPECT_TRUE(Teil<QRadioButton>(1071).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1073).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1082).isChecked());  // component 2 at construction
    for (int n : {1078, 1079, 1084, 1085, 1086, 1087})
        EXPECT_EQ(Feld(n), QString()) << n;
    for (int n : k_Punktgruppe)
        EXPECT_TRUE(Frei(n)) << n;
    for (int n : k_Schnittgruppe)
        EXPECT_FALSE(Frei(n)) << n;
    // Belongs to neither group; the cut in OkSchreibtDieDefinition ticks it as well.
    EXPECT_TRUE(Frei(1093));
    EXPECT_EQ(Teil<QCheckBox>(1093).text(), QString::fromUtf8("Zeige Lösung"));
    EXPECT_EQ(Teil<QCheckBox>(1092).text(), QString::fromUtf8("mit Grundlösungen"));
    EXPECT_TRUE(Teil<QPushButton>(1).isDefault());
    EXPECT_EQ(Teil<QPushButton>(2).text(), QString("Abbrechen"));
}

TEST_F(Zieldialog, ZeigtDieDefinitionDerDatei)
{
    // a point value: its component and point, the cut group disabled
    SchreibeDefinition(Punktziel(3, 1.5, 2.25));
    Oeffne();
    EXPECT_TRUE(Teil<QRadioButton>(1071).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1076).isChecked());
    EXPECT_EQ(Feld(1078), QString("1.50"));
    EXPECT_EQ(Feld(1079), QString("2.25"));
    for (int n : k_Schnittgruppe)
        EXPECT_FALSE(Frei(n)) << n;

    // a horizontal cut: x-end on, y-end off, only syy and syx
    SchreibeDefinition(Schnitt(0.0, 4.0, 2.5, 2.5, 3));
    Oeffne();
    EXPECT_TRUE(Teil<QRadioButton>(1072).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1088).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1083).isChecked());  // the file's component stays
    EXPECT_EQ(Feld(1084), QString("0.00"));
    EXPECT_EQ(Feld(1085), QString("4.00"));
    // 1087 is y-start and 1086 is y-end, against the order of their numbers.
    EXPECT_EQ(Feld(1087), QString("2.50"));
    EXPECT_EQ(Feld(1086), QString("2.50"));
    EXPECT_TRUE(Frei(1085));
    EXPECT_FALSE(Frei(1086));
    EXPECT_FALSE(Frei(1080));
    EXPECT_FALSE(Frei(1081));
    EXPECT_TRUE(Frei(1082));
    EXPECT_TRUE(Frei(1083));
    for (int n : k_Punktgruppe)
        EXPECT_FALSE(Frei(n)) << n;

    // a vertical cut: only sxx and sxy
    SchreibeDefinition(Schnitt(1.5, 1.5, 0.0, 3.0, 1));
    Oeffne();
    EXPECT_TRUE(Teil<QRadioButton>(1089).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1081).isChecked());
    EXPECT_FALSE(Frei(1085));
    EXPECT_TRUE(Frei(1086));
    EXPECT_TRUE(Frei(1080));
    EXPECT_TRUE(Frei(1081));
    EXPECT_FALSE(Frei(1082));
    EXPECT_FALSE(Frei(1083));
}

TEST_F(Zieldialog, RichtungWaehltDieKomponente)
{
    Oeffne();
    Waehle(1072);
    EXPECT_TRUE(Teil<QRadioButton>(1088).isChecked());
    EXPECT_TRUE(Teil<QRadioButton>(1082).isChecked());
    for (int n : k_Punktgruppe)
        EXPECT_FALSE(Frei(n)) << n;
    EXPECT_TRUE(Frei(1084));
    EXPECT_TRUE(Frei(1087));
    Waehle(1089);
    EXPECT_TRUE(Teil<QRadioButton>(1080).isChecked());
    EXPECT_TRUE(Frei(1086));
    EXPECT_FALSE(Frei(1085));
    // Leaves the first component of the vertical cut, to show that changing the direction selects
    // the first one permitted there, 1082, and not the counterpart 1083.
    Waehle(1081);
    Waehle(1088);
    EXPECT_TRUE(Teil<QRadioButton>(1082).isChecked());
    Waehle(1071);
    for (int n : k_Punktgruppe)
        EXPECT_TRUE(Frei(n)) << n;
    for (int n : k_Schnittgruppe)
        EXPECT_FALSE(Frei(n)) << n;
}

TEST_F(Zieldialog, OkSchreibtDieDefinition)
{
    // a horizontal cut: yStart = yEnde = y-start, whatever y-end holds
    g_Groesse = 4;
    Oeffne();
    Tippe(1078, "9");  // the point fields of a cut are not tested
    Waehle(1072);
    Tippe(1084, "0");
    Tippe(1085, "4");
    Tippe(1087, "2,5");
    // y-end is disabled for a horizontal cut, so it is set directly instead of typed. 7 lies
    // outside the 4 m plate: OK succeeds only if the field is ignored.
    Teil<QLineEdit>(1086).setText("7");
    Kreuze(1093);
    // Preset to 1 so that the 0 expected below proves that OK resets it for a cut.
    MitGrundloesungen = 1;
    Ok();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(plattform.meldungen.empty());
    Einflussparameter p = Definition();
    EXPECT_EQ(p.Art, 1);
    EXPECT_EQ(p.Groesse, 2);
    EXPECT_EQ(p.xStart, 0.0);
    EXPECT_EQ(p.xEnde, 4.0);
    EXPECT_EQ(p.yStart, 2.5);
    EXPECT_EQ(p.yEnde, 2.5);
    EXPECT_EQ(p.x, 9.0);
    EXPECT_EQ(g_Zielart, 1);
    EXPECT_EQ(g_Groesse, 4);  // a cut leaves it
    EXPECT_EQ(MitGrundloesungen, 0);
    EXPECT_EQ(g_ZeigeLoesung, 1);

    // a point value at a node of the mesh, with fundamental solutions
    Oeffne();
    // The file now holds the cut just stored and the dialog opens on it, so the point goal has to
    // be chosen explicitly.
    Waehle(1071);
    Waehle(1075);
    Tippe(1078, "2");
    Tippe(1079, "3");
    Kreuze(1092);
    Ok();
    EXPECT_FALSE(dialog->isVisible());
    p = Definition();
    EXPECT_EQ(p.Art, 0);
    EXPECT_EQ(p.Groesse, 2);
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, 3.0);
    EXPECT_EQ(g_Groesse, 2);
    EXPECT_EQ(g_Zielx, 2.0);
    EXPECT_EQ(g_Ziely, 3.0);
    EXPECT_EQ(MitGrundloesungen, 1);

    // a vertical cut: xStart = xEnde = x-start
    Oeffne();
    Waehle(1072);
    Waehle(1089);
    Tippe(1084, "1.5");
    // 3 would be a valid end inside the plate, yet xEnde must come out as x-start, 1.5.
    Teil<QLineEdit>(1085).setText("3");
    Tippe(1087, "0");
    Tippe(1086, "4");
    Ok();
    p = Definition();
    EXPECT_EQ(p.xStart, 1.5);
    EXPECT_EQ(p.xEnde, 1.5);
    EXPECT_EQ(p.yStart, 0.0);
    EXPECT_EQ(p.yEnde, 4.0);
    // Choosing the vertical direction has selected component 0 without a click on it.
    EXPECT_EQ(p.Groesse, 0);
}

TEST_F(Zieldialog, PunktAusserhalbWirdAbgewiesen)
{
    Einflussparameter alt;
    alt.Art = 0;
    alt.Groesse = 1;
    alt.x = 1.0;
    alt.y = 1.0;
    SchreibeDefinition(alt);
    g_Zielx = 1.0;
    const std::vector<std::string> ausserhalb{"Koordinaten liegen außerhalb der Scheibe"};
    Oeffne();
    // The plate ends at x = 4, so 4.5 is outside while y = 1 is inside.
    Tippe(1078, "4,5");
    Tippe(1079, "1");
    // Ticked so that g_ZeigeLoesung, still 0 after the refusal, shows that the options are not
    // stored either.
    Kreuze(1093);
    Ok();
    EXPECT_EQ(plattform.Texte(), ausserhalb);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Definition().x, 1.0);  // nothing written
    EXPECT_EQ(g_Zielx, 1.0);         // nothing stored
    EXPECT_EQ(g_ZeigeLoesung, 0);
    // on the outline it is in the plate
    Tippe(1078, "4");
    Ok();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Definition().x, 4.0);

    // a cut end outside
    plattform.meldungen.clear();
    Oeffne();
    Waehle(1072);
    Tippe(1084, "1");
    Tippe(1085, "5");
    Tippe(1087, "2");
    Ok();
    EXPECT_EQ(plattform.Texte(), ausserhalb);
    EXPECT_TRUE(dialog->isVisible());
    // Still the point stored a moment ago; the refused cut has not replaced it.
    EXPECT_EQ(Definition().Art, 0);
    // The same dialog is still open with its other entries kept, so correcting the one field is
    // enough.
    Tippe(1085, "3");
    Ok();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Definition().Art, 1);

    // a position without a mesh: every point is outside
    plattform.meldungen.clear();
    ASSERT_EQ(std::remove((temp.Pfad() + "PARAMETER").c_str()), 0);
    Oeffne();
    // The point (1, 1) lies within the plate used so far, so its refusal comes from the removed
    // file alone.
    Waehle(1071);
    Tippe(1078, "1");
    Tippe(1079, "1");
    Ok();
    EXPECT_EQ(plattform.Texte(), ausserhalb);
}

TEST_F(Zieldialog, AbbrechenUndNichtSchreibbar)
{
    Oeffne();
    Tippe(1078, "1");
    Tippe(1079, "1");
    QTest::mouseClick(&Teil<QPushButton>(2), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(Definition().Art, -2);
    EXPECT_EQ(g_Zielx, 0.0);

    // A directory under the file's name makes the write fail for every user, including root, whom
    // permission bits would not stop.
    ASSERT_EQ(mkdir((temp.Pfad() + "EINFLUSSPARAMETER").c_str(), 0755), 0);
    Oeffne();
    Tippe(1078, "1");
    Tippe(1079, "2");
    Ok();
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{"Fehler: Datei: \"EINFLUSSPARAMETER\" kann nicht gespeichert werden!"});
    // Unlike a point outside the plate, a failed write does not keep the dialog open: after the
    // message it closes and the goal is stored in the globals.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(g_Ziely, 2.0);
}

} // namespace
