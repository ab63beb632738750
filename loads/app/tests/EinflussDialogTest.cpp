// The influence-definition dialogs on P, offscreen: a click in a pick mode
// opens the dialog filled from the click, typed fields update the others or
// are refused with their message, OK replaces the loads by the dual load
// (t times the coefficients of the bilinear rectangle, E/(1 - nu²) = 1066.67,
// t = 0.1) and writes EINFLUSSPARAMETER; "Abbrechen", Enter and a refused
// section change no load.
#include "Texpatest.h"

#include "Einflusstesthilfen.h"

#include "Einfluss.h"
#include "Einflussfenster.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>

using namespace lastfenster;

namespace {

// Plays the user on P's mesh: a command turns a pick mode on, a click opens the dialog, and a
// script set up beforehand works its fields. Afterwards the tests compare the node forces, the
// stored definition, the messages and the mode flags. The mode command and the script object must
// both come before the click. F is half of 0.1 x 1066.67, that is 53.33, because the slope of a
// shape function at the middle of a 1 x 1 element is 1/2; Q is a quarter of F.
constexpr double F = 53.333333333333336, Q = 13.333333333333334;

class EinflussDialogTest : public TexpaTest {
protected:
    void SetUp() override
    {
        // The editor reads the position at its start, so the files must be there first.
        SchreibePosition(PositionP());
        Starte();
    }
    // Types the text into the field as the user does (replacing its text).
    static void Tippe(QDialog& d, int id, const char* text)
    {
        auto* f = d.findChild<QLineEdit*>(QString::number(id));
        ASSERT_NE(f, nullptr) << id;
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, QString::fromUtf8(text));
    }
    static QString Text(QDialog& d, int id)
    {
        if (auto* f = d.findChild<QLineEdit*>(QString::number(id)))
            return f->text();
        if (auto* l = d.findChild<QLabel*>(QString::number(id)))
            return l->text();
        // A missing control yields a text that no comparison expects, so the check fails by
        // itself; ASSERT macros cannot be used in a function that returns a value.
        return QStringLiteral("?");
    }
    static void Waehle(QDialog& d, int id)
    {
        auto* r = d.findChild<QRadioButton*>(QString::number(id));
        ASSERT_NE(r, nullptr) << id;
        r->click();
    }
    static std::pair<double, double> Kraft(int n) { return Knotenkraft(n); }
    static void ErwarteKraefte(const std::map<int, std::pair<double, double>>& soll)
    {
        ErwarteKnotenkraefte(soll, 1e-9);
    }
    Einflussparameter Definition() { return GespeicherteDefinition(Pos()); }
    std::vector<std::string> Meldungen() const
    {
        std::vector<std::string> m;
        for (const auto& e : plattform.meldungen)
            m.push_back(e.text);
        return m;
    }
};

TEST_F(EinflussDialogTest, PunktwertInDerMitteVonElementEins)
{
    Befehl(last::ID_IM_ELEMENT);
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            EXPECT_NE(dynamic_cast<CEinflussPunktwertDlg*>(&d), nullptr);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Einflussfunktion für Punktwert"));
            EXPECT_EQ(Text(d, 1054), QStringLiteral("1.000"));
            EXPECT_EQ(Text(d, 1056), QStringLiteral("1"));
            // 1051 and 1052 move the point to the middle of the element in x and y; element 1
            // starts at the origin, so local and global values are both 0.500.
            Druecke(d, 1051);
            Druecke(d, 1052);
            EXPECT_EQ(Text(d, 1057), QStringLiteral("0.500"));
            EXPECT_EQ(Text(d, 1061), QStringLiteral("0.500"));
            EXPECT_EQ(Text(d, 1062), QStringLiteral("0.500"));
            Druecke(d, 1053);
            return d.result();
        });
        Klick(0.3f, 0.7f);
        EXPECT_EQ(skript.Anzahl(), 1);
    }
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Achtung!  Alle vorhandenen Lasten werden gelöscht!"});
    // The signs follow the side of the node: left nodes get -F, right ones +F, lower ones -Q,
    // upper ones +Q, so the sum is zero in both directions.
    ErwarteKraefte({{1, {-F, -Q}}, {2, {F, -Q}}, {7, {F, Q}}, {6, {-F, Q}}});
    const Einflussparameter p = Definition();
    EXPECT_EQ(p.Art, 0);
    EXPECT_EQ(p.Groesse, 0);
    EXPECT_EQ(p.x, 0.5);
    EXPECT_EQ(p.y, 0.5);
    EXPECT_EQ(p.xStart + p.xEnde + p.yStart + p.yEnde, 0.0);
    EXPECT_EQ(last::ModusImElement, 0);  // the mode ended
    EXPECT_EQ(last::EinflussPunktGesetzt, 1);
    const Bytes meml = Inhalt(arbeit + "MEML");
    ASSERT_EQ(meml.size(), 32u);
    float m2 = 0;
    std::memcpy(&m2, meml.data() + 8, 4);
    EXPECT_FLOAT_EQ(m2, 187.5f);

    // stored with Ctrl+S: KNOTEN2LF1 carries the four forces
    rahmen->activateWindow();
    QTest::keyClick(&Ansicht(), Qt::Key_S, Qt::ControlModifier);
    Leere();
    const Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
    ASSERT_EQ(k2.size(), 15u * 72u);
    for (int n = 1; n <= 15; ++n) {
        // A record has 72 bytes with the forces at offsets 32 and 40; for node 2 that is 104 and
        // 112.
        const double px = DoubleBei(k2, (n - 1) * 72 + 32), py = DoubleBei(k2, (n - 1) * 72 + 40);
        // A tolerance of 0 asks for the very same double in the file as in memory.
        EXPECT_NEAR(px, Kraft(n).first, 0) << n;
        EXPECT_NEAR(py, Kraft(n).second, 0) << n;
    }
    // Checked against the constant as well, since the loop would also pass if file and memory were
    // both wrong.
    EXPECT_NEAR(DoubleBei(k2, 32), -F, 1e-9);
}

TEST_F(EinflussDialogTest, VertikalerSchnittDurchElementZwei)
{
    Befehl(last::ID_VERTIKALER_SCHNITT);
    double klickY = 0;
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Einflussfunktion für integrale Größe"));
            EXPECT_EQ(Text(d, 1063), QStringLiteral("2"));
            EXPECT_EQ(Text(d, 1064), QStringLiteral("6"));
            EXPECT_FALSE(d.findChild<QLineEdit*>("1063")->isEnabled());
            EXPECT_FALSE(d.findChild<QLineEdit*>("1058")->isEnabled());
            EXPECT_TRUE(d.findChild<QLineEdit*>("1057")->isEnabled());
            EXPECT_TRUE(d.findChild<QRadioButton*>("1023")->isChecked());
            // The click falls on a whole pixel, so y is near 0.7 but not exactly; the shown value
            // is kept for the comparison with the stored one.
            klickY = Text(d, 1062).toDouble();
            // Only x has to be centred: 0.5 in element 2, which begins at x = 1, gives 1.5.
            Druecke(d, 1051);
            EXPECT_EQ(Text(d, 1057), QStringLiteral("0.500"));
            EXPECT_EQ(Text(d, 1061), QStringLiteral("1.500"));
            Druecke(d, 1053);
            return d.result();
        });
        Klick(1.3f, 0.7f);
        EXPECT_EQ(skript.Anzahl(), 1);
    }
    // Elements 2 and 6 each give F and Q at their four nodes. At the shared nodes 7 and 8 the F
    // parts add up to 2F, while +Q from the lower element and -Q from the upper one cancel.
    ErwarteKraefte({{2, {-F, -Q}}, {3, {F, -Q}}, {7, {-2 * F, 0}}, {8, {2 * F, 0}}, {12, {-F, Q}}, {13, {F, Q}}});
    const Einflussparameter p = Definition();
    EXPECT_EQ(p.Art, 1);
    EXPECT_EQ(p.Groesse, 0);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_NEAR(p.y, 0.7, 0.02);
    EXPECT_EQ(p.y, klickY);
    EXPECT_EQ(p.xStart, 1.5);
    EXPECT_EQ(p.xEnde, 1.5);
    EXPECT_EQ(p.yStart, 0.0);
    EXPECT_EQ(p.yEnde, 2.0);
    EXPECT_EQ(last::ModusVertikalerSchnitt, 0);
}

TEST_F(EinflussDialogTest, KnotenAchtMitVierElementen)
{
    Befehl(last::ID_IM_KNOTEN);
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Einflussfunktion für Knotenpunkt"));
            EXPECT_EQ(Text(d, 1069), QStringLiteral("8"));
            EXPECT_EQ(Text(d, 1070), QStringLiteral("2.00"));
            EXPECT_EQ(Text(d, 1071), QStringLiteral("1.00"));
            // Neither the emptied field nor the "9" on the way to "99" gives a message; only the
            // 99 itself does, as P has 15 nodes, and the field returns to 8.
            Tippe(d, 1069, "99");
            EXPECT_EQ(Text(d, 1069), QStringLiteral("8"));
            Tippe(d, 1069, "13");
            EXPECT_EQ(Text(d, 1070), QStringLiteral("2.00"));
            EXPECT_EQ(Text(d, 1071), QStringLiteral("2.00"));
            Tippe(d, 1069, "8");
            Druecke(d, 1053);
            return d.result();
        });
        // The click is 3 pixels right of the node and 2 above it: a node need not be hit exactly.
        QTest::mouseClick(&Ansicht(), Qt::LeftButton, Qt::NoModifier, Bildpunkt(2.0f, 1.0f) + QPoint(3, -2));
        Leere();
        EXPECT_EQ(skript.Anzahl(), 1);
    }
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Der gewählte Knoten existiert nicht!",
                                                     "Achtung!  Alle vorhandenen Lasten werden gelöscht!"}));
    // Node 8 takes the mean of its elements: the slope in x is (u9 - u7) / 2, so its own share
    // drops out and nodes 7 and 9 get -F and F.
    ErwarteKraefte({{3, {0, -Q}}, {7, {-F, 0}}, {9, {F, 0}}, {13, {0, Q}}});
    EXPECT_EQ(Definition().x, 2.0);
    EXPECT_EQ(Definition().y, 1.0);
}

// Refusals and the ways out that change no load.
TEST_F(EinflussDialogTest, MeldungenUndAuswegeOhneAenderung)
{
    // A load that the dual load would delete; if it still stands at 7.0 after a case, nothing was
    // replaced.
    last::Knotenlasten[15].knotenlast[1] = 7.0;
    // One case: the mode command, the point to click in plate coordinates, what the user does in
    // the dialog, and the messages expected in order.
    struct SFall {
        int modus;
        float x, y;
        std::function<void(QDialog&)> skript;
        std::vector<std::string> meldungen;
    };
    const SFall faelle[] = {
        // a partial section whose "bis" is not on the section: stays open
        {last::ID_VERTIKALER_SCHNITT, 1.5f, 0.5f,
         [&](QDialog& d) {
             Waehle(d, 1022);
             EXPECT_TRUE(d.findChild<QLineEdit*>("1064")->isEnabled());
             // Element 3 lies beside the clicked element 2, not above it, so both cannot be in one
             // vertical section.
             Tippe(d, 1064, "3");
             Druecke(d, 1053);
             EXPECT_TRUE(d.isVisible() || d.result() == 0);
             Druecke(d, 1007);
         },
         {"Gewählte Elemente liegen nicht in einem Schnitt!"}},
        // 3 for a = 1: refused, restored
        {last::ID_IM_ELEMENT, 0.5f, 0.5f,
         [&](QDialog& d) {
             const QString vorher = Text(d, 1057);
             Tippe(d, 1057, "3");
             EXPECT_EQ(Text(d, 1057), vorher);
             Druecke(d, 1007);
         },
         {"Schnittkoordinate muss >= Null und <= Elementlänge sein!"}},
        {last::ID_VERTIKALER_SCHNITT, 2.5f, 1.5f,
         [&](QDialog& d) {
             Tippe(d, 1057, "3");
             EXPECT_EQ(Text(d, 1063), QStringLiteral("3"));
             Druecke(d, 1007);
         },
         {"Schnittkoordinate muss >= Null und <= Elementlänge sein!"}},
        // a point outside the plate
        {last::ID_IM_ELEMENT, 0.5f, 0.5f,
         [&](QDialog& d) {
             Tippe(d, 1061, "7");
             EXPECT_EQ(Text(d, 1056), QStringLiteral("1"));
             Druecke(d, 1007);
         },
         {"An der gewählten Stelle ist kein Element vorhanden!"}},
        // an element number outside the model: refused, restored
        {last::ID_IM_ELEMENT, 0.5f, 0.5f,
         [&](QDialog& d) {
             Tippe(d, 1056, "12");
             EXPECT_EQ(Text(d, 1056), QStringLiteral("1"));
             Druecke(d, 1007);
         },
         {"Das gewählte Element existiert nicht!"}},
        // Enter in a field ends like "Abbrechen"
        {last::ID_IM_ELEMENT, 0.5f, 0.5f,
         [&](QDialog& d) {
             auto* f = d.findChild<QLineEdit*>("1057");
             f->setFocus();
             QTest::keyClick(f, Qt::Key_Return);
         },
         {}},
        // "Abbrechen" on the warning
        {last::ID_IM_KNOTEN, 2.0f, 1.0f, [&](QDialog& d) { plattform.antworten.push_back(Antwort::Abbrechen); Druecke(d, 1053); },
         {"Achtung!  Alle vorhandenen Lasten werden gelöscht!"}},
    };
    int i = 0;
    for (const SFall& f : faelle) {
        plattform.meldungen.clear();
        Befehl(f.modus);
        // Neither Accepted nor Rejected, so a script that never runs fails the check below.
        int ergebnis = -5;
        {
            CDialogskriptFuerTest skript([&](QDialog& d) {
                f.skript(d);
                ergebnis = d.result();
                return d.result();
            });
            if (f.modus == last::ID_IM_KNOTEN)
                QTest::mouseClick(&Ansicht(), Qt::LeftButton, Qt::NoModifier, Bildpunkt(f.x, f.y) + QPoint(3, -2));
            else
                QTest::mouseClick(&Ansicht(), Qt::LeftButton, Qt::NoModifier, Bildpunkt(f.x, f.y));
            Leere();
            EXPECT_EQ(skript.Anzahl(), 1) << i;
        }
        // Even "Abbrechen" ends with Accepted here, so the result cannot tell whether loads
        // changed; node 15 does.
        EXPECT_EQ(ergebnis, QDialog::Accepted) << i;
        EXPECT_EQ(Meldungen(), f.meldungen) << i;
        EXPECT_EQ(last::Knotenlasten[15].knotenlast[1], 7.0) << i;
        EXPECT_EQ(last::ModusImElement + last::ModusImKnoten + last::ModusVertikalerSchnitt, 0) << i;
        ++i;
    }
}

TEST_F(EinflussDialogTest, DefinitionsdateiNichtSchreibbar)
{
    // A directory under the file's name makes the writing fail.
    ErzeugeVerzeichnis(Pos() + "EINFLUSSPARAMETER");
    Befehl(last::ID_IM_ELEMENT);
    CDialogskriptFuerTest skript([&](QDialog& d) {
        Druecke(d, 1053);
        return d.result();
    });
    Klick(0.5f, 0.5f);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Achtung!  Alle vorhandenen Lasten werden gelöscht!",
                                                     "Fehler: Datei: \"EINFLUSSPARAMETER\" kann nicht gespeichert werden!"}));
    // The loads are replaced although the definition could not be stored.
    EXPECT_NE(Kraft(1).first, 0.0);
}

} // namespace
