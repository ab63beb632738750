// The load-case commands of the view on P: start, new, open, save, step,
// take over, delete, title, uniform load, clear all, scales, help and exit,
// with the questions before input is dropped.
#include "Lastansichttest.h"

#include "Lastfaelle.h"
#include "Speichern.h"
#include "Tastencodes.h"

#include <cstring>

namespace {

using namespace last;

float FloatBei(const Bytes& b, std::size_t stelle)
{
    float w = 0;
    if (stelle + 4 <= b.size())
        std::memcpy(&w, b.data() + stelle, 4);
    return w;
}

class BefehleTest : public AnsichtTest {
protected:
    // P with the cases listed in DIARY stored (each with node 15 loaded n kN).
    void PositionMitFaellen(std::initializer_list<int> faelle)
    {
        SchreibePosition(PositionP());
        Oeffne();
        for (int n : faelle) {
            LoescheLastfall();
            Knotenlasten[15].knotenlast[1] = n;
            SetzeNummer(n);
            ASSERT_EQ(SpeichereLastfall(), 1);
        }
    }
};

TEST_F(BefehleTest, OhneArgumenteEineMeldungUndKeinFenster)
{
    LastTest::AllesZuruecksetzen();
    Programmverzeichnis = arbeit;
    const auto ende = StarteLasteditor("");
    ASSERT_TRUE(ende.has_value());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehlende Eingabe");
}

TEST_F(BefehleTest, DritterTeilWaehltDenLastfall)
{
    PositionMitFaellen({3, 7});
    Oeffne(" @7");
    fenster.Male();
    EXPECT_EQ(fenster.titel.back(), "Position P  LF 7");
    Oeffne(" @2");  // not listed: the first listed case
    fenster.Male();
    EXPECT_EQ(fenster.titel.back(), "Position P  LF 3");
}

TEST_F(BefehleTest, WdevGibtDieBildschirmgroesse)
{
    SchreibeDateiAtomar(arbeit + "WDEV", std::string("1024\n768\n"));
    StartePositionP();
    EXPECT_EQ(ScreenWidth, 1024);
    EXPECT_EQ(ScreenHeight, 768);
    SchreibeDateiAtomar(arbeit + "WDEV", std::string("x\n"));
    Oeffne();
    EXPECT_EQ(ScreenWidth, 640);
    EXPECT_EQ(ScreenHeight, 480);
}

TEST_F(BefehleTest, OeffnenUndSpeichernLegtLastfallEinsAn)
{
    PositionMitFaellen({3});
    Oeffne();
    fenster.lfNummer = [](SLFNummerDlg& d) {
        EXPECT_EQ(d.nummern, std::vector<int>{3});
        d.text = "3";
        return DialogOk;
    };
    ansicht->OnOeffnen();
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 3.0);
    ASSERT_TRUE(ansicht->OnSpeichern());
    EXPECT_EQ(fenster.titel.back(), "Position P  LF 1");
    ASSERT_EQ(LFVerzeichnis.AnzLF, 2);
    EXPECT_EQ(LFVerzeichnis.LFNr[1], 3);
    EXPECT_EQ(LFVerzeichnis.LFNr[2], 1);
    EXPECT_EQ(Gespeichert, 1);
}

TEST_F(BefehleTest, LastfallnummerAusserhalbWirdAbgewiesen)
{
    PositionMitFaellen({3});
    Oeffne();
    fenster.lfNummer = [](SLFNummerDlg& d) {
        d.text = "100";
        return DialogOk;
    };
    ansicht->OnOeffnen();
    EXPECT_EQ(Lastfallkopf.LFNr, 3);
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 3.0);
    EXPECT_EQ(plattform.meldungen.back().titel, "Fehler");
}

TEST_F(BefehleTest, LoeschenDesEinzigenLastfallsGibtEinenNeuen)
{
    PositionMitFaellen({1});
    Oeffne();
    fenster.lastfaelle = [](SLastfaelleDlg& d) {
        EXPECT_EQ(d.eintraege, std::vector<std::string>{" 1"});
        d.gewaehlt = d.eintraege;
        return DialogOk;
    };
    ansicht->OnLoeschen();
    EXPECT_EQ(LFVerzeichnis.AnzLF, 0);
    EXPECT_EQ(fenster.titel.back(), "Position P  LF NEU");
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 0.0);
}

TEST_F(BefehleTest, UebernahmeOhneQuelleMeldetDieFehlendeDatei)
{
    StartePositionP();
    Knotenlasten[15].knotenlast[1] = 4.0;
    fenster.uebernahme = [](SUebernahmeDlg& d) {
        d.position = "Q";
        d.nummer = "2";
        return DialogOk;
    };
    ansicht->OnLFKopieren();
    ASSERT_FALSE(plattform.meldungen.empty());
    EXPECT_EQ(plattform.meldungen.back().text, "Der File " + daten + "ZOZEVAVQ/PL02.Q fehlt");
    EXPECT_EQ(plattform.meldungen.back().titel, "Lastfall nicht vorhanden!");
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 4.0);
    // the position typed is offered again
    std::string gezeigt;
    fenster.uebernahme = [&](SUebernahmeDlg& d) {
        gezeigt = d.position;
        return DialogAbbruch;
    };
    ansicht->OnLFKopieren();
    EXPECT_EQ(gezeigt, "Q");
    EXPECT_EQ(Inhalt(Pos() + "OLCPICK.P").size(), 81u);
}

TEST_F(BefehleTest, UebernahmePrueftPositionUndDatenpfad)
{
    StartePositionP();
    SUebernahmeDlg d;
    d.nummer = "1";
    d.position = "Q";
    d.pfad = "/" + std::string(39, 'd');  // 40 bytes: accepted
    EXPECT_FALSE(PruefeUebernahme(d).has_value());
    d.position = "A/B";
    EXPECT_TRUE(PruefeUebernahme(d).has_value());
    d.position = "Q";
    d.nummer = "x";
    EXPECT_TRUE(PruefeUebernahme(d).has_value());
}

TEST_F(BefehleTest, FlaechenlastSchreibtGleichlastUndMmryl)
{
    StartePositionP();
    fenster.flaechenlast = [](SFlaechenlastDlg& d) {
        EXPECT_EQ(d.px, "0.00");
        d.px = "0";
        d.py = "-2,5";
        return DialogOk;
    };
    ansicht->OnFlaechenlasten();
    for (int e = 1; e <= 8; ++e)
        EXPECT_EQ(Elementlasten[e].flaechenlast[2], -2.5) << e;
    const Bytes g = Inhalt(Pos() + "Gleichlast");
    ASSERT_EQ(g.size(), 16u);
    EXPECT_EQ(DoubleBei(g, 8), -2.5);
    const Bytes m = Inhalt(Pos() + "MMRYL.P");
    ASSERT_EQ(m.size(), 144u);
    EXPECT_EQ(FloatBei(m, 52), -2.5f);
    EXPECT_EQ(FloatBei(m, 48), 0.0f);
    EXPECT_EQ(EingabeGeaendert, 1);
}

TEST_F(BefehleTest, GleichlastDieNichtGeschriebenWerdenKannWirdGemeldet)
{
    StartePositionP();
    ErzeugeVerzeichnis(Pos() + "Gleichlast");
    fenster.flaechenlast = [](SFlaechenlastDlg& d) {
        d.py = "-1";
        return DialogOk;
    };
    ansicht->OnFlaechenlasten();
    ASSERT_FALSE(plattform.meldungen.empty());
    EXPECT_EQ(plattform.meldungen.back().text, "Die Datei " + Pos() + "Gleichlast kann nicht angelegt werden.");
}

TEST_F(BefehleTest, NachSpeichernUndWeitererEingabeFragtDasBeenden)
{
    StartePositionP();
    Knotenlasten[15].knotenlast[1] = 1.0;
    EingabeGeaendert = 1;
    ASSERT_TRUE(ansicht->OnSpeichern());
    ansicht->OnBeenden();
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(fenster.beendet, 1);
    Knotenlasten[15].knotenlast[1] = 2.0;
    plattform.antworten.push_back(Antwort::Abbrechen);
    ansicht->OnBeenden();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Speichern ?");
    EXPECT_EQ(plattform.meldungen[0].knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_EQ(fenster.beendet, 1);
}

TEST_F(BefehleTest, NeuMitAbbrechenBehaeltDieEingabe)
{
    StartePositionP();
    Knotenlasten[15].knotenlast[1] = 1.0;
    plattform.antworten.push_back(Antwort::Abbrechen);
    ansicht->OnNeu();
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 1.0);
    plattform.antworten.push_back(Antwort::Nein);
    ansicht->OnNeu();
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 0.0);
    fenster.Male();
    EXPECT_EQ(fenster.titel.back(), "Position P  LF NEU");
}

TEST_F(BefehleTest, FehlgeschlagenesSpeichernLaesstDieEingabeGeaendert)
{
    StartePositionP();
    Knotenlasten[15].knotenlast[1] = 1.0;
    EingabeGeaendert = 1;
    ErzeugeVerzeichnis(Pos() + "KNOTEN2LF1");
    EXPECT_FALSE(ansicht->OnSpeichern());
    EXPECT_EQ(EingabeGeaendert, 1);
    EXPECT_EQ(Gespeichert, 0);
}

TEST_F(BefehleTest, PfeiltastenFragenUndKoennenAbbrechen)
{
    PositionMitFaellen({1, 2});
    Oeffne();
    Knotenlasten[15].knotenlast[2] = 5.0;
    plattform.antworten.push_back(Antwort::Abbrechen);
    ansicht->OnKeyDown(VK_UP);
    EXPECT_EQ(plattform.meldungen.back().text, "LF speichern?");
    EXPECT_EQ(Lastfallkopf.LFNr, 1);
    EXPECT_EQ(Knotenlasten[15].knotenlast[2], 5.0);
    plattform.antworten.push_back(Antwort::Nein);
    ansicht->OnKeyDown(VK_UP);
    EXPECT_EQ(Lastfallkopf.LFNr, 2);
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 2.0);
}

TEST_F(BefehleTest, TitelUeber82ZeichenWirdAbgewiesen)
{
    StartePositionP();
    fenster.titelDlg = [](STitelDlg& d) {
        d.titel = std::string(83, 'T');
        return DialogOk;
    };
    ansicht->OnTitel();
    EXPECT_TRUE(Lastfallkopf.Titel.empty());
    EXPECT_EQ(EingabeGeaendert, 0);
    fenster.titelDlg = [](STitelDlg& d) {
        d.titel = std::string(82, 'T');
        return DialogOk;
    };
    ansicht->OnTitel();
    EXPECT_EQ(Lastfallkopf.Titel.size(), 82u);
    EXPECT_EQ(EingabeGeaendert, 1);
    // 82 characters with umlauts are more bytes, and still fit
    EXPECT_FALSE(PruefeTitel(std::string(40, 'a') + std::string(21, 'x') + [] {
        std::string u;
        for (int i = 0; i < 21; ++i)
            u += "ä";
        return u;
    }()));
    EXPECT_TRUE(PruefeTitel(std::string(83, 'a')));
}

TEST_F(BefehleTest, AllesLoeschenSchreibtKeinenEinfluss)
{
    StartePositionP();
    Knotenlasten[15].knotenlast[1] = 1.0;
    Elementlasten[3].kantenlast[1][2] = 2.0;
    ansicht->OnAllesLoeschen();
    EXPECT_EQ(Knotenlasten[15].knotenlast[1], 0.0);
    EXPECT_EQ(Elementlasten[3].kantenlast[1][2], 0.0);
    EXPECT_EQ(EingabeGeaendert, 1);
    const Bytes b = Inhalt(Pos() + "EINFLUSSPARAMETER");
    ASSERT_EQ(b.size(), 56u);
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(I16Bei(b, 20), -1);
}

TEST_F(BefehleTest, TastenUndRadAendernDieMassstaebe)
{
    StartePositionP();
    for (int i = 0; i < 3; ++i)
        ansicht->OnKeyDown(VK_ADD);
    const Bytes m = Inhalt(arbeit + "MEML");
    ASSERT_EQ(m.size(), 32u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FloatBei(m, 4 * i), 1.3310001f) << i;
    Massstaebe[2] = 1.0f;
    ansicht->OnMouseWheel(-120);
    EXPECT_EQ(Massstaebe[2], 0.90909088f);
    EXPECT_EQ(FloatBei(Inhalt(arbeit + "MEML"), 8), 1.3310001f);
}

TEST_F(BefehleTest, SkalierungsdialogSchreibtMeml)
{
    StartePositionP();
    fenster.skalierung = [](SSkalierungDlg& d) {
        EXPECT_EQ(d.a, "1.00");
        d.c = "2-";
        return DialogOk;
    };
    ansicht->Befehl(ID_SKALIERUNG);
    EXPECT_EQ(Massstaebe[2], 2.0f);
    EXPECT_EQ(FloatBei(Inhalt(arbeit + "MEML"), 8), 2.0f);
}

TEST_F(BefehleTest, HilfeOeffnetDieHilfedatei)
{
    StartePositionP();
    ansicht->Befehl(ID_HELP_INDEX);
    EXPECT_EQ(plattform.hilfen, std::vector<std::string>{"SMPLHLP.HLP"});
}

TEST_F(BefehleTest, DruckereinrichtungBeendetDieAutomatischeAusrichtung)
{
    StartePositionP();
    EXPECT_EQ(AutoOrientation, 1);
    ansicht->Befehl(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(AutoOrientation, 0);
    EXPECT_EQ(fenster.einrichtung, 1);
}

} // namespace
