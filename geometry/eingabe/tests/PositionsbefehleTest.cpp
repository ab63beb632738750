// The position commands of the view: new, save, save as, leaving, open and
// the mesh listing, with the question before unsaved input is dropped, the
// name check of a typed or chosen position, and failed saves.

#include "Eingabetest.h"

#include "Editorzustand.h"
#include "Geometrietabellen.h"

#include <cstring>
#include <filesystem>
#include <map>

using namespace geo;

namespace {

const std::string k_Frage = "Sollen die Änderungen gespeichert werden?";

std::string Ext(const std::string& endung)
{
    std::string b = endung;
    b.resize(81, '\0');
    return b;
}

bool Vorhanden(const std::string& pfad)
{
    return std::filesystem::exists(pfad);
}

class Positionsbefehle : public EingabeTest {
protected:
    // P1 with a saved 2 x 1 mesh, started anew.
    void GespeicherteP1()
    {
        Starte("P1");
        Netz(2, 1, 1.0, 1.0);
        ASSERT_TRUE(ansicht.OnFileSave());
        EditorUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Starte("P1");
        ASSERT_EQ(AnzElemente, 2);
        plattform.meldungen.clear();
    }
    std::string Pos(const std::string& name) const { return daten + "ZOZEVAV" + name + "/"; }
};

TEST_F(Positionsbefehle, NeuFragtMitNeinAlsVorgabe)
{
    GespeicherteP1();
    ansicht.OnFileNew();  // the recording platform answers with the default button
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    const SMeldung& m = plattform.meldungen[0];
    EXPECT_EQ(m.text, "Bildschirm löschen ?");
    EXPECT_EQ(m.titel, "ZELPAR");
    EXPECT_EQ(m.knoepfe, Knoepfe::JaNein);
    EXPECT_EQ(m.vorgabe, Antwort::Nein);
    EXPECT_EQ(Positionsname, "P1");
    EXPECT_EQ(AnzElemente, 2);

    plattform.antworten = {Antwort::Ja};
    ansicht.OnFileNew();
    EXPECT_EQ(Positionsname, "NEU");
    EXPECT_EQ(Positionsendung, ".NEU");
    EXPECT_EQ(Positionsverzeichnis, Pos("NEU"));
    EXPECT_EQ(AnzElemente, 0);
    EXPECT_EQ(fenster.titel, "Position NEU");
    EXPECT_EQ(Text(arbeit + "EXT"), Ext(".NEU"));
    EXPECT_TRUE(ansicht.Ungespeichert());
}

// Save on NEU opens Save As; its Abbruch saves nothing and writes no EXT.
TEST_F(Positionsbefehle, SpeichernVonNeuAbgebrochenAendertNichts)
{
    GespeicherteP1();
    plattform.antworten = {Antwort::Ja};
    ansicht.OnFileNew();
    std::remove((arbeit + "EXT").c_str());
    Netz(1, 1, 1.0, 1.0);
    EXPECT_FALSE(ansicht.OnFileSave());
    EXPECT_EQ(fenster.speichernfenster, 1);
    EXPECT_FALSE(Vorhanden(arbeit + "EXT"));
    EXPECT_FALSE(Vorhanden(Pos("NEU")));
    EXPECT_EQ(Positionsname, "NEU");
    EXPECT_TRUE(ansicht.Ungespeichert());
}

// Leaving with "Ja" on NEU and Abbruch in Save As keeps the editor running;
// "Nein" then ends it.
TEST_F(Positionsbefehle, VerlassenNachAbgebrochenemSpeichernUnter)
{
    Starte("P1");
    plattform.antworten = {Antwort::Ja};
    ansicht.OnFileNew();
    Netz(2, 1, 1.0, 1.0);
    plattform.meldungen.clear();
    plattform.antworten = {Antwort::Ja};
    ansicht.OnAppExit();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, k_Frage);
    EXPECT_EQ(plattform.meldungen[0].titel, "Speichern ?");
    EXPECT_EQ(plattform.meldungen[0].knoepfe, Knoepfe::JaNeinAbbrechen);
    EXPECT_EQ(fenster.speichernfenster, 1);
    EXPECT_EQ(fenster.beendet, 0);
    EXPECT_EQ(AnzElemente, 2);

    plattform.antworten = {Antwort::Abbrechen};
    ansicht.OnAppExit();
    EXPECT_EQ(fenster.beendet, 0);

    plattform.antworten = {Antwort::Nein};
    ansicht.OnAppExit();
    EXPECT_EQ(fenster.beendet, 1);
    EXPECT_FALSE(Vorhanden(Pos("NEU")));
}

TEST_F(Positionsbefehle, VerlassenOhneAenderungFragtNicht)
{
    GespeicherteP1();
    ansicht.OnAppExit();
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(fenster.beendet, 1);
}

TEST_F(Positionsbefehle, SpeichernUnterPrueftDenNamen)
{
    GespeicherteP1();
    ErzeugeVerzeichnis(Pos("P2"));
    fenster.namen = {"A/B", "", "..", "P2", "P3"};
    plattform.antworten = {};  // the overwrite question: its default, No
    EXPECT_TRUE(ansicht.OnFileSaveAs());
    EXPECT_EQ(fenster.speichernfenster, 5);
    const auto texte = plattform.Texte();
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_EQ(texte[0], "Der Positionsname A/B enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen).");
    EXPECT_EQ(texte[1], "Der Positionsname darf nicht leer, \".\" oder \"..\" sein.");
    EXPECT_EQ(texte[2], "Der Positionsname darf nicht leer, \".\" oder \"..\" sein.");
    EXPECT_EQ(texte[3], "Die Position P2 gibt es schon. Soll sie überschrieben werden?");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(plattform.meldungen[3].vorgabe, Antwort::Nein);
    EXPECT_EQ(Positionsname, "P3");
    EXPECT_EQ(Positionsverzeichnis, Pos("P3"));
    EXPECT_TRUE(Vorhanden(Pos("P3") + "KNOTEN1"));
    EXPECT_FALSE(Vorhanden(Pos("P2") + "KNOTEN1"));
    EXPECT_EQ(Text(arbeit + "EXT"), Ext(".P3"));
    EXPECT_EQ(fenster.titel, "Position P3");

    // the same name again: no question; another existing one with Ja
    plattform.meldungen.clear();
    fenster.namen = {"P3"};
    EXPECT_TRUE(ansicht.OnFileSaveAs());
    EXPECT_TRUE(plattform.meldungen.empty());
    fenster.namen = {"P2"};
    plattform.antworten = {Antwort::Ja};
    EXPECT_TRUE(ansicht.OnFileSaveAs());
    EXPECT_TRUE(Vorhanden(Pos("P2") + "KNOTEN1"));
}

// A save the model writer reports failed keeps the input unsaved.
TEST_F(Positionsbefehle, FehlgeschlagenesSpeichernBleibtUngespeichert)
{
    GespeicherteP1();
    Netz(3, 1, 1.0, 1.0);
    std::remove((arbeit + "EXT").c_str());
    std::filesystem::remove(Pos("P1") + "FEDER1");
    ErzeugeVerzeichnis(Pos("P1") + "FEDER1");  // a folder where the file goes
    const std::int32_t summe = GespeichertePruefsumme;
    EXPECT_FALSE(ansicht.OnFileSave());
    ASSERT_FALSE(plattform.meldungen.empty());
    EXPECT_EQ(plattform.meldungen.back().text,
              "Die Datei " + Pos("P1") + "FEDER1 kann nicht angelegt werden.");
    EXPECT_EQ(GespeichertePruefsumme, summe);
    EXPECT_TRUE(ansicht.Ungespeichert());
    EXPECT_FALSE(Vorhanden(arbeit + "EXT"));

    // leaving: "Ja" saves, fails again, and the editor stays
    plattform.antworten = {Antwort::Ja};
    ansicht.OnAppExit();
    EXPECT_EQ(fenster.beendet, 0);
}

// Save As whose model files cannot be written keeps the former position.
TEST_F(Positionsbefehle, FehlgeschlagenesSpeichernUnterBleibtBeimAltenNamen)
{
    GespeicherteP1();
    Netz(3, 1, 1.0, 1.0);
    ErzeugeVerzeichnis(Pos("P2") + "FEDER1");
    fenster.namen = {"P2"};
    plattform.antworten = {Antwort::Ja};  // overwrite P2
    std::remove((arbeit + "EXT").c_str());
    EXPECT_FALSE(ansicht.OnFileSaveAs());
    EXPECT_EQ(Positionsname, "P1");
    EXPECT_EQ(Positionsendung, ".P1");
    EXPECT_EQ(Positionsverzeichnis, Pos("P1"));
    EXPECT_FALSE(Vorhanden(arbeit + "EXT"));
    EXPECT_TRUE(ansicht.Ungespeichert());
}

// The view does not read KNOTEN1 and FEDER1 again after the start-up load:
// files of an earlier mesh cannot overwrite the mesh of the echo.
TEST_F(Positionsbefehle, AlteModelldateienUeberschreibenDasNetzNicht)
{
    GespeicherteP1();
    Bytes knoten = Inhalt(Pos("P1") + "KNOTEN1");
    ASSERT_EQ(knoten.size(), 192u);
    const double weit = 99.0;
    std::memcpy(knoten.data() + 32 + 4, &weit, sizeof weit);  // node 2 at x = 99
    ASSERT_TRUE(SchreibeDateiAtomar(Pos("P1") + "KNOTEN1", knoten));
    EditorUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    Starte("P1");
    EXPECT_EQ(Knotentabelle[2].x, 1.0);
}

// A mesh of the same size with another material leaves the checksum of the
// drawing equal; the change flag still makes leaving ask.
TEST_F(Positionsbefehle, NeuesMaterialGleicherNetzgroesseFragtBeimVerlassen)
{
    GespeicherteP1();
    const std::int32_t summe = PruefsummeZeichnung(AnzLinien);
    Netz(2, 1, 1.0, 1.0, 2.1e8, 0.3, 0.1);
    EXPECT_EQ(PruefsummeZeichnung(AnzLinien), summe);
    EXPECT_EQ(Elementtabelle[1].emodul, 2.1e8);
    plattform.antworten = {Antwort::Abbrechen};
    ansicht.OnAppExit();
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{k_Frage});
    EXPECT_EQ(fenster.beendet, 0);
    EXPECT_TRUE(ansicht.OnFileSave());
    EXPECT_FALSE(ansicht.Ungespeichert());
}

TEST_F(Positionsbefehle, OeffnenFragtVorDemVerwerfen)
{
    GespeicherteP1();
    Netz(3, 1, 1.0, 1.0);
    fenster.ordner_ = {Pos("P1")};
    plattform.antworten = {Antwort::Abbrechen};
    ansicht.OnFileOpen();
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{k_Frage});
    EXPECT_TRUE(fenster.startordner.empty());
    EXPECT_EQ(AnzElemente, 3);

    // Nein: the chosen position is loaded as saved
    plattform.antworten = {Antwort::Nein};
    ansicht.OnFileOpen();
    EXPECT_EQ(fenster.startordner, std::vector<std::string>{daten + "ZOZEVAVP1"});
    EXPECT_EQ(AnzElemente, 2);
    EXPECT_FALSE(ansicht.Ungespeichert());
    EXPECT_EQ(OeffnenKlick, 0);
}

TEST_F(Positionsbefehle, OeffnenNimmtNurPositionenImDatenpfad)
{
    GespeicherteP1();
    const std::string fremd = temp.Pfad() + "fremd/";
    ErzeugeVerzeichnis(fremd + "ZOZEVAVP1");
    ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "DPFAD", Ext(daten)));
    fenster.ordner_ = {fremd + "ZOZEVAVP1", daten + "zozevavp1", Pos("P1") + "SUB"};
    ansicht.OnFileOpen();
    const auto texte = plattform.Texte();
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(texte[0], "Die Position liegt nicht im Datenpfad " + daten + ".");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(texte[1], Pos("P1"));
    EXPECT_EQ(plattform.meldungen[1].titel, "Kein Verzeichnis mit einer Position!");
    EXPECT_EQ(texte[2], "Der Positionsname P1/SUB enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen).");
    EXPECT_EQ(fenster.startordner.size(), 4u);  // the chooser again each time, then cancelled
    EXPECT_EQ(Positionsname, "P1");

    // DPFAD names the data path: the last "/ZOZEVAV" counts
    ErzeugeVerzeichnis(daten + "ZOZEVAVA/ZOZEVAVB");
    ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "DPFAD", Ext(daten + "ZOZEVAVA/")));
    plattform.meldungen.clear();
    fenster.ordner_ = {daten + "ZOZEVAVA/ZOZEVAVB/"};
    ansicht.OnFileOpen();
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(Positionsname, "B");
    EXPECT_EQ(Datenpfad, daten + "ZOZEVAVA/");
    EXPECT_EQ(AnzElemente, 0);
}

TEST_F(Positionsbefehle, DateiD1)
{
    Starte("P1");
    ansicht.OnDateiD1();
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{
                                     "Es wurde noch keine Diskretisierung vorgenommen. Die Datei " +
                                     Pos("P1") + "D1 fehlt."});
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehlende Eingabe");
    EXPECT_EQ(fenster.d1fenster, 0);
    Netz(2, 1, 1.0, 1.0);
    ASSERT_TRUE(ansicht.OnFileSave());
    ansicht.OnDateiD1();
    EXPECT_EQ(fenster.d1fenster, 1);
}


// A damaged echo: the editor starts with an empty drawing after one "Fehler"
// message; Ctrl+S and x change no file of the position; a new mesh drawn
// then is saved.
TEST_F(Positionsbefehle, FehlerhaftesEchoWirdNichtUeberschrieben)
{
    GespeicherteP1();
    const std::string echo = Pos("P1") + "ECHO_G.P1";
    std::string text = Text(echo);
    // the keyword lines PARAMETER and MASTERELEMENT exchanged
    text.replace(text.find("PARAMETER\n"), 10, "MASTERELEMENT\n");
    text.replace(text.rfind("MASTERELEMENT\n"), 14, "PARAMETER\n");
    ASSERT_TRUE(SchreibeDateiAtomar(echo, text));
    std::map<std::string, Bytes> vorher;
    for (const auto& e : std::filesystem::directory_iterator(Pos("P1")))
        vorher[e.path().filename().string()] = Inhalt(e.path().string());

    EditorUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    Starte("P1");
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(plattform.meldungen[0].text.rfind("Die Echodatei ECHO_G.P1 ist in Zeile ", 0), 0u);
    EXPECT_EQ(AnzKnoten, 0);
    EXPECT_TRUE(ansicht.OnFileSave());
    ansicht.OnAppExit();
    EXPECT_EQ(fenster.beendet, 1);
    EXPECT_EQ(plattform.meldungen.size(), 1u);
    std::map<std::string, Bytes> nachher;
    for (const auto& e : std::filesystem::directory_iterator(Pos("P1")))
        nachher[e.path().filename().string()] = Inhalt(e.path().string());
    EXPECT_TRUE(nachher == vorher);

    Netz(1, 1, 1.0, 1.0);
    EXPECT_TRUE(ansicht.OnFileSave());
    EXPECT_EQ(Text(echo).substr(0, 14), "PARAMETER\n4 1\n");
}

} // namespace
