// The load-case commands of the view on P: start, new, open, save, step,
// take over, delete, title, uniform load, clear all, scales, help and exit,
// with the questions before input is dropped.
#include "Lastansichttest.h"

#include "Beispiel.h"
#include "Beispiellastfall.h"

#include "Lastfaelle.h"
#include "Speichern.h"
#include "Tastencodes.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <utility>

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

    // "Öffnen" with the number n.
    void OeffneFall(int n)
    {
        fenster.lfNummer = [n](SLFNummerDlg& d) {
            d.text = std::to_string(n);
            return DialogOk;
        };
        ansicht->OnOeffnen();
        ASSERT_EQ(Lastfallkopf.LFNr, n);
    }
};

// The question before the input of another case replaces the stored case 1.
const char* const k_FrageFallZwei = "Die Eingabe des Lastfalls 2 wird als Lastfall 1 gespeichert, denn berechnet wird "
                                    "der Lastfall 1. Dabei ersetzt sie die gespeicherten Lasten des Lastfalls 1. "
                                    "Sollen sie überschrieben werden?";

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
    // a negative size, which the shell's reader refuses too
    SchreibeDateiAtomar(arbeit + "WDEV", std::string("1024\n-768\n"));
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
    EXPECT_TRUE(plattform.meldungen.empty());  // no case 1 stored: nothing to ask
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

// Solver load files of case 1 that the directory does not list (a copied
// position, or one whose directory was lost): Ctrl+S asks before it replaces
// loads nobody has seen; Nein, the default, keeps every file and the input.
TEST_F(BefehleTest, SpeichernFragtVorUngelesenenLastdateien)
{
    CPositionsbau p = PositionP();
    p.Knotenlast(1, 15, 0.0, -20.0);
    SchreibePosition(p);
    const Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
    const Bytes e2 = Inhalt(Pos() + "ELEMENTE2LF1");
    Oeffne();
    EXPECT_EQ(Lastfallkopf.LFNr, 0);
    Knotenlasten[5].knotenlast[1] = 1.0;
    EingabeGeaendert = 1;

    EXPECT_TRUE(ansicht->Befehl(ID_FILE_SAVE));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    const SMeldung& frage = plattform.meldungen[0];
    EXPECT_EQ(frage.titel, "Achtung");
    EXPECT_EQ(frage.text, "Die Lastdateien KNOTEN2LF1 und ELEMENTE2LF1 des Lastfalls 1 gibt es schon, aber das "
                          "Lastfallverzeichnis nennt den Lastfall nicht: ihre Lasten sind nicht eingelesen. Sollen "
                          "sie überschrieben werden?");
    EXPECT_EQ(frage.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(frage.vorgabe, Antwort::Nein);
    EXPECT_EQ(Inhalt(Pos() + "KNOTEN2LF1"), k2);
    EXPECT_EQ(Inhalt(Pos() + "ELEMENTE2LF1"), e2);
    EXPECT_FALSE(DateiVorhanden(Pos() + "DIARY.P"));
    EXPECT_FALSE(DateiVorhanden(Pos() + "PL01.P"));
    EXPECT_EQ(EingabeGeaendert, 1);
    EXPECT_EQ(Gespeichert, 0);

    // Ja: the input is stored; the next store asks nothing
    plattform.antworten.push_back(Antwort::Ja);
    ASSERT_TRUE(ansicht->OnSpeichern());
    EXPECT_EQ(DoubleBei(Inhalt(Pos() + "KNOTEN2LF1"), 4 * 72 + 32), 1.0);
    EXPECT_EQ(DoubleBei(Inhalt(Pos() + "KNOTEN2LF1"), 14 * 72 + 40), 0.0);
    EXPECT_EQ(LFVerzeichnis.AnzLF, 1);
    plattform.meldungen.clear();
    ASSERT_TRUE(ansicht->OnSpeichern());
    EXPECT_TRUE(plattform.meldungen.empty());
}

// A listed case that was read, or a case whose solver files do not exist,
// is stored without the question.
TEST_F(BefehleTest, GelesenerOderNeuerLastfallOhneFrage)
{
    PositionMitFaellen({1});
    Oeffne();
    ASSERT_TRUE(ansicht->OnSpeichern());
    for (const char* n : {"DIARY.P", "PL01.P", "KNOTEN2LF1", "ELEMENTE2LF1"})
        EntferneDatei(Pos() + n);
    Oeffne();
    ASSERT_TRUE(ansicht->OnSpeichern());
    EXPECT_TRUE(plattform.meldungen.empty());
}

// The bundled example: the editor opens its load case 1 and draws its loads,
// the uniform load's text and the edge loads of the top edge (50 kN/m at
// 0.025 m per kN/m, 1.25 m deep under the edge, 100 logical units per
// metre); Ctrl+S without an edit asks nothing and leaves the solver's load
// files as they were.
TEST_F(BefehleTest, BeispielZeigtSeineLastenUndSpeichertSieUnveraendert)
{
    Beispielwandscheibe().Schreibe(Pos());
    const CTempVerzeichnis editor;
    ASSERT_TRUE(SchreibeBeispiellastfall(daten, "P", editor.Pfad()));
    const Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
    const Bytes e2 = Inhalt(Pos() + "ELEMENTE2LF1");
    Oeffne();
    fenster.Male();
    EXPECT_EQ(fenster.titel.back(), "Position P  LF 1");
    int texte = 0;
    for (const auto& t : fenster.bild.Befehle(Befehlsart::Text))
        texte += t.text == "Flächenlast 0.00/-6.25 kN/m2" ? 1 : 0;
    EXPECT_EQ(texte, 1);
    // the diagram of the edge load on side 3 of element 481 (x 0..0.25)
    std::vector<SPunkt> zug;
    for (const auto& b : fenster.bild.Befehle(Befehlsart::Linie)) {
        if (zug.empty() || !(zug.back() == b.logisch[0]))
            zug.push_back(b.logisch[0]);
        zug.push_back(b.logisch[1]);
    }
    const std::vector<SPunkt> rechteck = {{0, 400}, {0, 275}, {25, 275}, {25, 400}};
    EXPECT_NE(std::search(zug.begin(), zug.end(), rechteck.begin(), rechteck.end()), zug.end());

    EXPECT_TRUE(ansicht->Befehl(ID_FILE_SAVE));
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(Gespeichert, 1);
    EXPECT_EQ(Inhalt(Pos() + "KNOTEN2LF1"), k2);
    EXPECT_EQ(Inhalt(Pos() + "ELEMENTE2LF1"), e2);
}

// Every way the input of case 2 reaches the store as case 1 asks first
// when case 1 is stored: Ctrl+S, and the commands and keys that offer to
// store before they drop the input (the save question answered Ja); the
// window's close box, which only the window layer has, is in the window
// tests (SpeicherwegFensterTest). Nein, the
// default, writes nothing (no file of the position or the working folder
// changes), keeps the input marked changed and cancels the
// command; Ja stores the input as case 1, as the store always did.
struct SSpeicherweg {
    const char* name;
    std::vector<Antwort> vorher;  // answers to the questions before it
    std::function<void(CTEXPA2View&)> befehl;
};
void PrintTo(const SSpeicherweg& w, std::ostream* os) { *os << w.name; }

class SpeicherwegTest : public BefehleTest, public ::testing::WithParamInterface<SSpeicherweg> {
protected:
    // Every file of the position and of the working folder (LAST).
    std::pair<Dateien, Dateien> Dateistand() const { return {LiesOrdner(Pos()), LiesOrdner(arbeit)}; }

    void Gib(Antwort letzte)
    {
        for (Antwort a : GetParam().vorher)
            plattform.antworten.push_back(a);
        plattform.antworten.push_back(letzte);
    }
};

TEST_P(SpeicherwegTest, FragtBevorLastfallEinsErsetztWird)
{
    PositionMitFaellen({1, 2});
    Oeffne();
    OeffneFall(2);
    Knotenlasten[5].knotenlast[1] = 7.0;
    EingabeGeaendert = 1;
    const auto vorher = Dateistand();
    const std::size_t dialoge = fenster.dialoge.size();
    fenster.lfNummer = [](SLFNummerDlg&) { return DialogAbbruch; };

    Gib(Antwort::Nein);
    GetParam().befehl(*ansicht);
    ASSERT_EQ(plattform.meldungen.size(), GetParam().vorher.size() + 1);
    const SMeldung& frage = plattform.meldungen.back();
    EXPECT_EQ(frage.titel, "Achtung");
    EXPECT_EQ(frage.text, k_FrageFallZwei);
    EXPECT_EQ(frage.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(frage.vorgabe, Antwort::Nein);
    EXPECT_EQ(Dateistand(), vorher);
    EXPECT_EQ(EingabeGeaendert, 1);
    EXPECT_EQ(Lastfallkopf.LFNr, 2);
    EXPECT_EQ(Knotenlasten[5].knotenlast[1], 7.0);
    EXPECT_EQ(Gespeichert, 0);
    EXPECT_EQ(fenster.beendet, 0);
    EXPECT_EQ(fenster.dialoge.size(), dialoge);

    plattform.meldungen.clear();
    Gib(Antwort::Ja);
    GetParam().befehl(*ansicht);
    EXPECT_EQ(plattform.meldungen.size(), GetParam().vorher.size() + 1);
    EXPECT_EQ(Gespeichert, 1);
    const Bytes k2 = Inhalt(Pos() + "KNOTEN2LF1");
    EXPECT_EQ(DoubleBei(k2, 4 * 72 + 32), 7.0);
    EXPECT_EQ(DoubleBei(k2, 14 * 72 + 32), 2.0);  // case 2's node 15
    EXPECT_EQ(I16Bei(Inhalt(Pos() + "DIARY.P"), 0), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Wege, SpeicherwegTest,
    ::testing::Values(SSpeicherweg{"StrgS", {}, [](CTEXPA2View& a) { a.Befehl(ID_FILE_SAVE); }},
                      SSpeicherweg{"Neu", {Antwort::Ja}, [](CTEXPA2View& a) { a.Befehl(ID_FILE_NEW); }},
                      SSpeicherweg{"Oeffnen", {Antwort::Ja}, [](CTEXPA2View& a) { a.Befehl(ID_FILE_OPEN); }},
                      SSpeicherweg{"Beenden", {Antwort::Ja}, [](CTEXPA2View& a) { a.Befehl(ID_APP_EXIT); }},
                      SSpeicherweg{"Escape", {Antwort::Ja}, [](CTEXPA2View& a) { a.OnKeyDown(VK_ESCAPE); }},
                      SSpeicherweg{"PfeilRunter", {Antwort::Ja}, [](CTEXPA2View& a) { a.OnKeyDown(VK_DOWN); }},
                      SSpeicherweg{"PfeilHoch", {Antwort::Ja}, [](CTEXPA2View& a) { a.OnKeyDown(VK_UP); }}),
    [](const ::testing::TestParamInfo<SSpeicherweg>& info) { return std::string(info.param.name); });

// Ja, and the store as case 1 fails (a folder where KNOTEN2LF1 goes): the
// input stays case 2's, changed, and the next store asks again.
TEST_F(BefehleTest, MisslungenesSpeichernAlsLastfallEinsFragtWieder)
{
    PositionMitFaellen({1, 2});
    Oeffne();
    OeffneFall(2);
    Knotenlasten[5].knotenlast[1] = 7.0;
    EingabeGeaendert = 1;
    const std::string titel = fenster.titel.empty() ? std::string() : fenster.titel.back();
    const Dateien vorher = LiesOrdner(Pos());
    std::filesystem::remove(Pos() + "KNOTEN2LF1");
    ErzeugeVerzeichnis(Pos() + "KNOTEN2LF1");

    plattform.antworten.push_back(Antwort::Ja);
    EXPECT_FALSE(ansicht->OnSpeichern());
    ASSERT_EQ(plattform.meldungen.size(), 2u);
    EXPECT_EQ(plattform.meldungen[0].text, k_FrageFallZwei);
    EXPECT_EQ(plattform.meldungen[1].text, "Die Datei " + Pos() + "KNOTEN2LF1 kann nicht angelegt werden.");
    EXPECT_EQ(Lastfallkopf.LFNr, 2);
    EXPECT_EQ(Lastfallkopf.LFKennung, "02");
    EXPECT_EQ(EingabeGeaendert, 1);
    EXPECT_EQ(Gespeichert, 0);
    EXPECT_EQ(fenster.titel.empty() ? std::string() : fenster.titel.back(), titel);

    std::filesystem::remove(Pos() + "KNOTEN2LF1");
    SchreibeDateiAtomar(Pos() + "KNOTEN2LF1", vorher.at("KNOTEN2LF1"));
    plattform.meldungen.clear();
    plattform.antworten.push_back(Antwort::Nein);
    EXPECT_FALSE(ansicht->OnSpeichern());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, k_FrageFallZwei);
    EXPECT_EQ(LiesOrdner(Pos()), vorher);
}

// "Neu" makes a new case 1: its store replaces case 1 without the question.
TEST_F(BefehleTest, NeuerLastfallWirdOhneFrageLastfallEins)
{
    PositionMitFaellen({1, 2});
    Oeffne();
    ansicht->OnNeu();
    Knotenlasten[5].knotenlast[1] = 7.0;
    EingabeGeaendert = 1;
    ASSERT_TRUE(ansicht->OnSpeichern());
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(DoubleBei(Inhalt(Pos() + "KNOTEN2LF1"), 4 * 72 + 32), 7.0);
}

// Gleichlast holds the uniform load of the stored case 1: the input of
// case 2 neither writes nor removes it (opening case 2, the uniform load set
// and taken away, the element table, clearing all loads) until it is stored
// as case 1 after the question. The element table writes case 2's solver file.
TEST_F(BefehleTest, GleichlastBleibtDieDesGespeichertenLastfallsEins)
{
    StartePositionP();
    auto flaechenlast = [](const char* py) {
        return [py](SFlaechenlastDlg& d) {
            d.px = "0";
            d.py = py;
            return DialogOk;
        };
    };
    fenster.flaechenlast = flaechenlast("-1");
    ansicht->OnFlaechenlasten();
    ASSERT_TRUE(ansicht->OnSpeichern());
    const Bytes g = Inhalt(Pos() + "Gleichlast");
    ASSERT_EQ(g.size(), 16u);
    EXPECT_EQ(DoubleBei(g, 8), -1.0);

    const Bytes e1 = Inhalt(Pos() + "ELEMENTE2LF1");
    OeffneFall(2);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);
    fenster.flaechenlast = flaechenlast("-3");
    ansicht->OnFlaechenlasten();
    EXPECT_EQ(Elementlasten[8].flaechenlast[2], -3.0);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);
    const STabellentexte t = BildeLasttabelle(Lasttabelle::Elementlasten);
    STabellentexte neu = t;
    neu.zellen[1][3] = "-2.00";
    EXPECT_TRUE(UebernimmLasttabelle(Lasttabelle::Elementlasten, t, neu));
    EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 0);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);
    // the table writes the current case's file, never case 1's
    EXPECT_EQ(DoubleBei(Inhalt(Pos() + "ELEMENTE2LF2"), 16), -2.0);
    EXPECT_EQ(Inhalt(Pos() + "ELEMENTE2LF1"), e1);
    EXPECT_TRUE(plattform.meldungen.empty());
    ansicht->OnAllesLoeschen();
    EXPECT_EQ(Elementlasten[8].flaechenlast[2], 0.0);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);
    fenster.flaechenlast = [](SFlaechenlastDlg& d) {
        d.LoeschenAngefordert = 1;
        return DialogOk;
    };
    ansicht->OnFlaechenlasten();
    EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 0);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);

    fenster.flaechenlast = flaechenlast("-3");
    ansicht->OnFlaechenlasten();
    plattform.meldungen.clear();
    plattform.antworten.push_back(Antwort::Nein);
    EXPECT_FALSE(ansicht->OnSpeichern());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, k_FrageFallZwei);
    EXPECT_EQ(Inhalt(Pos() + "Gleichlast"), g);
    plattform.antworten.push_back(Antwort::Ja);
    ASSERT_TRUE(ansicht->OnSpeichern());
    EXPECT_EQ(DoubleBei(Inhalt(Pos() + "Gleichlast"), 8), -3.0);
}

// A take-over into a case that is not stored writes its point-load names
// under that case's code, never into case 1's name file: case 2 opened, or
// case 5 (listed, not stored) current after case 1 was deleted (whose name
// file stays on disk).
TEST_F(BefehleTest, UebernahmeInEinenAnderenLastfallLaesstDieNamenVonLastfallEins)
{
    for (bool loeschen : {false, true}) {
        SCOPED_TRACE(loeschen);
        for (const char* name : {"Q", "P"}) {
            SchreibePosition(PositionP(), name);
            ASSERT_TRUE(Starte(name));
            SetzeNummer(1);
            Lastfallkopf.AnzPunktlasten = 1;
            Punktlasten[1] = {1.0f, 1.0f, 0.0f, -3.0f};
            Punktlastnamen[1] = std::string("Stütze ") + name;
            ASSERT_EQ(SpeichereLastfall(), 1);
        }
        const Bytes namen = Inhalt(Pos() + "SOUTXT01.P");
        int ziel = 2;
        if (loeschen) {
            Bytes diary = Inhalt(Pos() + "DIARY.P");
            diary[0] = 2;
            diary[24] = 5;  // entry 1
            diary[26] = 1;  // entry 2
            SchreibeDateiAtomar(Pos() + "DIARY.P", diary);
            Oeffne();
            OeffneFall(1);
            fenster.lastfaelle = [](SLastfaelleDlg& d) {
                d.gewaehlt = {" 1"};
                return DialogOk;
            };
            ansicht->OnLoeschen();
            ziel = 5;
        } else {
            Oeffne();
            OeffneFall(2);
        }
        ASSERT_EQ(Lastfallkopf.LFNr, ziel);
        fenster.uebernahme = [](SUebernahmeDlg& d) {
            d.position = "Q";
            d.nummer = "1";
            return DialogOk;
        };
        ansicht->OnLFKopieren();
        ASSERT_EQ(Lastfallkopf.AnzPunktlasten, 1);
        EXPECT_EQ(Punktlastnamen[1], "Stütze Q");
        EXPECT_EQ(Inhalt(Pos() + "SOUTXT01.P"), namen);
        EXPECT_EQ(NamensfeldText(Inhalt(Pos() + "SOUTXT0" + std::to_string(ziel) + ".P"), 0), "Stütze Q");
        EXPECT_TRUE(plattform.meldungen.empty());
    }
}

} // namespace
