// Whole sessions of the load editor on P, offscreen: loads clicked onto the
// drawn mesh through the pick modes and their dialogs, stored with Ctrl+S,
// and computed by the solver from the stored files. The expected numbers
// are exact: the applied load sums and the reactions balance them.
#include "Texpatest.h"

#include "Loeserlauf.h"

#include "Beispiel.h"
#include "Beispiellastfall.h"
#include "Dialogfenster.h"
#include "Lastfaelle.h"
#include "Laufzustand.h"
#include "Speichern.h"
#include "Tabellen.h"

#include <QComboBox>
#include <QTest>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

using namespace lastfenster;

namespace {

// The question before the input of case 2 replaces the stored case 1.
const std::string k_FrageFallZweiAlsEins =
    "Die Eingabe des Lastfalls 2 wird als Lastfall 1 gespeichert, denn berechnet wird der Lastfall 1. Dabei "
    "ersetzt sie die gespeicherten Lasten des Lastfalls 1. Sollen sie überschrieben werden?";

class SitzungTest : public TexpaTest {
protected:
    SitzungTest()
    {
        TabellenZuruecksetzen();
        LaufzustandZuruecksetzen();
    }
    ~SitzungTest() override { TabellenZuruecksetzen(); }

    void Speichere()
    {
        rahmen->activateWindow();
        QTest::keyClick(&Ansicht(), Qt::Key_S, Qt::ControlModifier);
        Leere();
    }

    // Ctrl+O with the number n typed into the list's field, Return.
    void OeffneMitStrgO(const char* n)
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            auto* liste = d.findChild<QComboBox*>("1013");
            EXPECT_NE(liste, nullptr);
            if (liste)
                liste->setEditText(QString::fromUtf8(n));
            Druecke(d, 1);
            return d.result();
        });
        rahmen->activateWindow();
        QTest::keyClick(&Ansicht(), Qt::Key_O, Qt::ControlModifier);
        Leere();
        EXPECT_EQ(skript.Anzahl(), 1);
    }

    // The uniform load 0 / py kN/m² through its dialog.
    void Flaechenlast(const char* py)
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            EXPECT_NE(dynamic_cast<CFlaechenlastDlg*>(&d), nullptr);
            Fuelle(d, {{1000, "0"}, {1001, py}});
            Druecke(d, 1);
            return d.result();
        });
        Befehl(last::ID_FLAECHENLASTEN);
        EXPECT_EQ(skript.Anzahl(), 1);
    }

    // The sum of the area loads' vertical components (py of every record of
    // ELEMENTE2LF1, at offset 16).
    double SummePy() const
    {
        const Bytes e = Inhalt(Pos() + "ELEMENTE2LF1");
        double summe = 0.0;
        for (std::size_t r = 0; r + 216 <= e.size(); r += 216)
            summe += DoubleBei(e, r + 16);
        return summe;
    }

    // The solver on case 1: load sums and reaction sums.
    void Rechne(double lastX, double lastY, double lagerX, double lagerY)
    {
        TabellenZuruecksetzen();
        LaufzustandZuruecksetzen();
        const std::vector<std::string> status = RechneLastfall1(Pos());
        ASSERT_FALSE(status.empty());
        EXPECT_EQ(status.back(), k_Rechenerfolg);
        PruefeSummenLF1(Pos(), lastX, lastY, lagerX, lagerY);
    }
};

TEST_F(SitzungTest, KlickLastenRechnet)
{
    SchreibePosition(PositionP());
    Starte();
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF NEU"));

    // edge loads: 5 kN/m on the right side of elements 4 and 8
    std::vector<std::string> kanten;
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            EXPECT_NE(dynamic_cast<CLinienlastDlg*>(&d), nullptr);
            kanten.push_back(d.findChild<QLineEdit*>("1000")->text().toStdString() + "/" +
                             d.findChild<QLineEdit*>("1001")->text().toStdString());
            Fuelle(d, {{1014, "5"}});
            EXPECT_EQ(d.findChild<QLineEdit*>("1015")->text(), QStringLiteral("5"));
            Druecke(d, 1);
            return d.result();
        });
        Befehl(last::ID_MODUS_LINIENLASTEN);
        Klick(4.0f, 0.5f);
        Klick(4.0f, 1.5f);
        EXPECT_EQ(skript.Anzahl(), 2);
    }
    EXPECT_EQ(kanten, (std::vector<std::string>{"4/2", "8/2"}));
    Speichere();
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 1"));
    const Bytes e2 = Inhalt(Pos() + "ELEMENTE2LF1");
    ASSERT_EQ(e2.size(), 8u * 216u);
    EXPECT_EQ(DoubleBei(e2, 728), 5.0);
    EXPECT_EQ(DoubleBei(e2, 1592), 5.0);
    Rechne(10.0, 0.0, -10.0, 0.0);
    Befehl(last::ID_MODUS_LINIENLASTEN);

    // a new case with the uniform load 0 / -2,5 over the plate
    Befehl(last::ID_FILE_NEW);
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            EXPECT_NE(dynamic_cast<CFlaechenlastDlg*>(&d), nullptr);
            Fuelle(d, {{1000, "0"}, {1001, "-2,5"}});
            Druecke(d, 1);
            return d.result();
        });
        Befehl(last::ID_FLAECHENLASTEN);
        EXPECT_EQ(skript.Anzahl(), 1);
    }
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(last::Elementlasten[e].flaechenlast[2], -2.5) << e;
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast").size(), 16u);
    const Bytes m = Inhalt(Pos() + "MMRYL.P");
    ASSERT_EQ(m.size(), 144u);
    float py = 0;
    std::memcpy(&py, m.data() + 52, 4);
    EXPECT_EQ(py, -2.5f);
    Speichere();
    Rechne(0.0, -20.0, 0.0, 20.0);

    // a new case with a force at node 15
    Befehl(last::ID_FILE_NEW);
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            EXPECT_NE(dynamic_cast<CKnotenlastDlg*>(&d), nullptr);
            EXPECT_EQ(d.findChild<QLineEdit*>("1000")->text(), QStringLiteral("15"));
            Fuelle(d, {{1016, "10"}, {1017, "-20"}});
            Druecke(d, 1);
            return d.result();
        });
        Befehl(last::ID_MODUS_KNOTENLASTEN);
        const QPoint k15 = Bildpunkt(4.0f, 2.0f);
        QTest::mouseClick(&Ansicht(), Qt::LeftButton, Qt::NoModifier, k15 + QPoint(3, -2));
        Leere();
        EXPECT_EQ(skript.Anzahl(), 1);
    }
    Speichere();
    const Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
    ASSERT_EQ(k2.size(), 15u * 72u);
    EXPECT_EQ(DoubleBei(k2, 1040), 10.0);
    EXPECT_EQ(DoubleBei(k2, 1048), -20.0);
    Rechne(10.0, -20.0, -10.0, 20.0);
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Leaving after a save and further input asks; "Nein" ends the program.
TEST_F(SitzungTest, BeendenNachWeitererEingabeFragt)
{
    SchreibePosition(PositionP());
    Starte();
    Speichere();
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            Fuelle(d, {{1016, "1"}});
            Druecke(d, 1);
            return d.result();
        });
        Befehl(last::ID_MODUS_KNOTENLASTEN);
        Klick(4.0f, 2.0f);
    }
    Befehl(last::ID_MODUS_KNOTENLASTEN);
    plattform.antworten.push_back(Antwort::Abbrechen);
    rahmen->close();
    Leere();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Sollen die Eingaben gespeichert werden?");
    EXPECT_EQ(beendet, 0);
    plattform.antworten.push_back(Antwort::Nein);
    rahmen->close();
    Leere();
    EXPECT_EQ(beendet, 1);
}

// The example position (32 x 16 elements of 0.25 m, case 1 with the self
// weight of 6.25 kN/m² on each of its 512 elements: -3200 in all): Ctrl+O,
// 2, a uniform load of -1 kN/m², Ctrl+S. The input is stored as case 1, so
// the save asks first; Nein leaves every file of the position as it was
// and the input changed, Ja stores it as case 1 as before (-512 in all).
TEST_F(SitzungTest, AndererLastfallFragtVorDemSpeichernAlsLastfallEins)
{
    Beispielwandscheibe().Schreibe(Pos());
    const CTempVerzeichnis editor;
    ASSERT_TRUE(SchreibeBeispiellastfall(daten, "P", editor.Pfad()));
    Starte();
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 1"));
    EXPECT_DOUBLE_EQ(SummePy(), -3200.0);
    OeffneMitStrgO("2");
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 2"));
    Flaechenlast("-1");
    const Dateien vorher = LiesOrdner(Pos());

    plattform.antworten.push_back(Antwort::Nein);
    Speichere();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    const SMeldung& frage = plattform.meldungen[0];
    EXPECT_EQ(frage.titel, "Achtung");
    EXPECT_EQ(frage.text, k_FrageFallZweiAlsEins);
    EXPECT_EQ(frage.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(frage.vorgabe, Antwort::Nein);
    EXPECT_EQ(LiesOrdner(Pos()), vorher);
    EXPECT_EQ(last::EingabeGeaendert, 1);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 2"));

    plattform.antworten.push_back(Antwort::Ja);
    Speichere();
    EXPECT_EQ(plattform.meldungen.size(), 2u);
    EXPECT_EQ(last::EingabeGeaendert, 0);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 1"));
    EXPECT_DOUBLE_EQ(SummePy(), -512.0);
    const Bytes g = Inhalt(Pos() + "Gleichlast");
    ASSERT_EQ(g.size(), 16u);
    EXPECT_EQ(DoubleBei(g, 8), -1.0);
    EXPECT_EQ(I16Bei(Inhalt(Pos() + "DIARY.P"), 0), 1);
}

// The ways to the store as case 1 that go through the window: the close box
// (the save question answered Ja) and the up arrow (the question "LF
// speichern?" answered Ja) with the input of case 2 while case 1 is stored.
// Nein to the question before the store writes nothing, keeps the input
// changed and the window open; Ja stores the input as case 1. The same
// checks for the view's commands and keys: SpeicherwegTest.
struct SFensterweg {
    const char* name;
    const char* frage;  // the question before the store's
    std::function<void(CMainFrame&)> weg;
};
void PrintTo(const SFensterweg& w, std::ostream* os) { *os << w.name; }

class SpeicherwegFensterTest : public SitzungTest, public ::testing::WithParamInterface<SFensterweg> {
protected:
    // Every file of the position and of the working folder (LAST).
    std::pair<Dateien, Dateien> Dateistand() const { return {LiesOrdner(Pos()), LiesOrdner(arbeit)}; }

    void Gehe(Antwort vorDemSpeichern)
    {
        plattform.meldungen.clear();
        plattform.antworten.push_back(Antwort::Ja);
        plattform.antworten.push_back(vorDemSpeichern);
        rahmen->activateWindow();
        GetParam().weg(*rahmen);
        Leere();
        ASSERT_EQ(plattform.meldungen.size(), 2u);
        EXPECT_EQ(plattform.meldungen[0].text, GetParam().frage);
        const SMeldung& frage = plattform.meldungen[1];
        EXPECT_EQ(frage.titel, "Achtung");
        EXPECT_EQ(frage.text, k_FrageFallZweiAlsEins);
        EXPECT_EQ(frage.knoepfe, Knoepfe::JaNein);
        EXPECT_EQ(frage.vorgabe, Antwort::Nein);
    }
};

TEST_P(SpeicherwegFensterTest, FragtBevorLastfallEinsErsetztWird)
{
    // P with cases 1 and 2 stored, each with node 15 loaded n kN in x
    SchreibePosition(PositionP());
    ASSERT_TRUE(LastTest::Starte());
    for (int n : {1, 2}) {
        last::LoescheLastfall();
        last::Knotenlasten[15].knotenlast[1] = n;
        SetzeNummer(n);
        ASSERT_EQ(last::SpeichereLastfall(), 1);
    }
    Starte();
    OeffneMitStrgO("2");
    Flaechenlast("-1");
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 2"));
    const auto vorher = Dateistand();

    Gehe(Antwort::Nein);
    EXPECT_EQ(Dateistand(), vorher);
    EXPECT_EQ(last::EingabeGeaendert, 1);
    EXPECT_EQ(last::Lastfallkopf.LFNr, 2);
    EXPECT_EQ(beendet, 0);
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 2"));

    Gehe(Antwort::Ja);
    EXPECT_EQ(last::Gespeichert, 1);
    EXPECT_DOUBLE_EQ(SummePy(), -8.0);  // -1 kN/m² on each of the 8 elements
    EXPECT_EQ(DoubleBei(Inhalt(Pos() + "KNOTEN2LF1"), 14 * 72 + 32), 2.0);  // case 2's node 15
    EXPECT_EQ(DoubleBei(Inhalt(Pos() + "Gleichlast"), 8), -1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, SpeicherwegFensterTest,
    ::testing::Values(SFensterweg{"Schliessfeld", "Sollen die Eingaben gespeichert werden?",
                                  [](CMainFrame& r) { r.close(); }},
                      SFensterweg{"PfeilHoch", "LF speichern?",
                                  [](CMainFrame& r) { QTest::keyClick(r.Ansicht(), Qt::Key_Up); }}),
    [](const ::testing::TestParamInfo<SFensterweg>& info) { return std::string(info.param.name); });

// A position without a stored case 1: the same keys store without a
// question.
TEST_F(SitzungTest, OhneGespeichertenLastfallEinsOhneFrage)
{
    SchreibePosition(PositionP());
    Starte();
    OeffneMitStrgO("2");
    Flaechenlast("-1");
    Speichere();
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(rahmen->windowTitle(), QStringLiteral("Position P  LF 1"));
    EXPECT_DOUBLE_EQ(SummePy(), -8.0);
    EXPECT_EQ(last::EingabeGeaendert, 0);
}

} // namespace
