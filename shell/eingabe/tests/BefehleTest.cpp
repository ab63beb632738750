// The frame and bar commands without windows: launches and what they read
// again, new position and data path, the recent list, and the one table of
// refused names and paths for every entry point.

#include "Shelltest.h"

#include "Kommandozeile.h"
#include "Namenspruefung.h"
#include "Ordnerkette.h"
#include "Starts.h"

using namespace zel;

namespace {

// Fixture for the frame and bar commands. Netz writes a small mesh into the directory "ZOZEVAV" +
// name under daten, so that a test can tell a position with a mesh from one without. The starter
// and the platform of the base class record starts and messages, and the tests read them from
// there.
class BefehleTest : public CShellTest {
protected:
    void Netz(const std::string& name)
    {
        CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25).Schreibe(daten + "ZOZEVAV" + name + "/");
    }
};

TEST_F(BefehleTest, StartsFuerP7)
{
    Aktuell("P7", "/d/statik/");
    // The first argument is "." plus the name, the second "@" plus the data path with its closing
    // slash. All four programs get the same pair, only the program name differs.
    const SStartbefehl erwartet{"moltu2", {".P7", "@/d/statik/"}};
    EXPECT_EQ(BefehlGeometrie(), erwartet);
    EXPECT_EQ(BefehlRechner(), (SStartbefehl{"dravolinek", {".P7", "@/d/statik/"}}));
    EXPECT_EQ(BefehlLasteditor(), (SStartbefehl{"texpa", {".P7", "@/d/statik/"}}));
    EXPECT_EQ(BefehlGrafik(), (SStartbefehl{"quenta", {".P7", "@/d/statik/"}}));
    OnAbmessungen();
    OnRechnen();
    // The four Befehl functions above only build a command. The two starts counted here come from
    // OnAbmessungen and OnRechnen alone.
    ASSERT_EQ(starter.starts.size(), 2U);
    EXPECT_EQ(starter.starts[0].befehl, erwartet);
    EXPECT_TRUE(starter.starts[0].warten);
    // The working folder is the program folder, not the data path. The called program learns the
    // data path from its "@" argument.
    EXPECT_EQ(starter.starts[0].ordner, prog.Pfad());
    EXPECT_EQ(starter.starts[1].befehl.programm, "dravolinek");
    EXPECT_TRUE(starter.starts[1].warten);
}

TEST_F(BefehleTest, DieArgumenteKommenUeberDieKommandozeileZurueck)
{
    // The second path contains a blank. It must survive the joining of the arguments and the
    // splitting into fields in one piece.
    for (const std::string pfad : {"/d/statik/", "/srv/mein Projekt/"}) {
        Aktuell("P7", pfad);
        const SStartbefehl b = BefehlGeometrie();
        // The pointers in argv point into the strings of b, so b has to live until the arguments
        // are joined.
        const char* argv[] = {"moltu2", b.argumente[0].c_str(), b.argumente[1].c_str()};
        Kommandozeilenfelder felder;
        EXPECT_FALSE(PruefeKommandozeile(VerbindeArgumente(3, argv), felder, Startart::Editor).has_value());
        // Field 1 still needs NameDerPosition to give the bare name, while field 2 already comes
        // without its "@".
        EXPECT_EQ(NameDerPosition(felder[1]), "P7");
        EXPECT_EQ(felder[2], pfad);
    }
}

TEST_F(BefehleTest, OhneNetzWirdNichtsGestartet)
{
    Aktuell("LEER", daten);
    OnBelastung();
    StarteGrafik();
    OnSpannungspunkteEingabe();
    EXPECT_TRUE(starter.starts.empty());
    // Each of the three commands reports for itself, and none of them gets as far as a start.
    ASSERT_EQ(plattform.meldungen.size(), 3U);
    for (const auto& m : plattform.meldungen) {
        EXPECT_EQ(m.text, "Erst die Abmessungen der Scheibe eingeben.");
        EXPECT_EQ(m.titel, "Achtung");
    }
    // A refused start must not leave the graphics marked as running.
    EXPECT_EQ(GrafikLaeuft, 0);
}

TEST_F(BefehleTest, MitNetzStartenLasteditorUndGrafikOhneWarten)
{
    Netz("W");
    Aktuell("W", daten);
    OnBelastung();
    StarteGrafik();
    ASSERT_EQ(starter.starts.size(), 2U);
    // The load editor is started without waiting, unlike the geometry editor and the solver, which
    // hold the shell until they end.
    EXPECT_FALSE(starter.starts[0].warten);
    EXPECT_EQ(starter.starts[1].befehl.programm, "quenta");
}

TEST_F(BefehleTest, EinFehlendesProgrammIstStummUndDiePositionWirdNeuGelesen)
{
    Aktuell("P", daten);
    // With gefunden false the start fails. EXT is still read again afterwards, so the name written
    // below becomes the current one without its leading dot.
    starter.gefunden = false;
    // the program would have changed EXT: the shell reads it again
    Schreibe(prog.Pfad() + "EXT", Zustandsbild(".ANDERS"));
    OnRechnen();
    EXPECT_EQ(PositionName, "ANDERS");
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(BefehleTest, NachDemGeometrieeditorEntscheidetIo)
{
    Aktuell("P", daten);
    GrundrissAn = 1;
    OnAbmessungen();
    EXPECT_EQ(GrundrissAn, 0);
    // The action runs during the start and writes IO in place of the editor. With "OKAY" in IO the
    // flag GrundrissAn stays 1; in the run above, without that file, it fell back to 0.
    starter.aktion = [&](const SStartbefehl&) { Schreibe(prog.Pfad() + "IO", "OKAY"); };
    GrundrissAn = 1;
    OnAbmessungen();
    EXPECT_EQ(GrundrissAn, 1);
}

TEST_F(BefehleTest, NeuePositionMitLeerzeichen)
{
    LesePosition();
    std::string name = "Neu A";
    // The path is given without its closing slash. DPFAD stores it with the slash, LISTEP without
    // it, and both forms are checked below.
    const std::string pfad = daten.substr(0, daten.size() - 1);
    ASSERT_TRUE(NeuePositionOk(name, pfad));
    // The name is passed by reference and corrected in place, so the later start has to use this
    // changed string.
    EXPECT_EQ(name, "Neu_A");
    EXPECT_EQ(Dpfad(), Zustandsbild(daten));
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP"), "Neu_A\n" + pfad + "\n");
    // the view is drawn again after the editor's end, with the new position
    struct : CRahmendienste {
        int neu = 0;
        void ZeichneNeu() override { ++neu; }
        void LeisteSetzen() override {}
    } dienste;
    SetzeRahmendienste(&dienste);
    // The value -1 would mean that the action never ran. The 0 expected below shows that it ran
    // and that nothing had been redrawn by then.
    int waehrend = -1;
    starter.aktion = [&](const SStartbefehl&) { waehrend = dienste.neu; };
    NeuePositionStarten(name);
    // The services object is local to this test, so the global pointer must be cleared before the
    // object goes out of scope.
    SetzeRahmendienste(nullptr);
    EXPECT_EQ(Ext(), Zustandsbild(".Neu_A"));
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl, (SStartbefehl{"moltu2", {".Neu_A", "@" + daten}}));
    EXPECT_TRUE(starter.starts[0].warten);
    EXPECT_EQ(waehrend, 0);
    EXPECT_EQ(dienste.neu, 1);
}

TEST_F(BefehleTest, NeuePositionLegtDieOrdnerEbeneFuerEbeneAn)
{
    LesePosition();
    std::string name = "X";
    // Neither "Neu" nor "Neu/Test" exists yet, so both levels have to be made in turn.
    ASSERT_TRUE(NeuePositionOk(name, daten + "Neu/Test"));
    EXPECT_EQ(Baum(daten), (std::set<std::string>{"Neu/", "Neu/Test/"}));
    EXPECT_EQ(Datenpfad, daten + "Neu/Test/");
}

TEST_F(BefehleTest, EineDateiImWegHaeltDieNeuePositionAuf)
{
    LesePosition();
    const std::string vorher = Datenpfad;
    // A plain file takes the name of the first level, so no folder can be made there. The message
    // names just that level, "Neu", and not the whole path.
    Schreibe(daten + "Neu", "x");
    std::string name = "X";
    EXPECT_FALSE(NeuePositionOk(name, daten + "Neu/Test"));
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Pfad Neu kann nicht angelegt werden!");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    // The data path is held twice, with and without the closing slash. After a failure both must
    // still show the old folder, and the recent list must have no new entry.
    EXPECT_EQ(Datenpfad, vorher);
    EXPECT_EQ(DatenpfadOhne, vorher.substr(0, vorher.size() - 1));
    EXPECT_FALSE(DateiVorhanden(prog.Pfad() + "LISTEP"));
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(BefehleTest, OrdnerketteMitSchliessendemSchraegstrich)
{
    LesePosition();
    EXPECT_FALSE(LegeOrdnerketteAn(daten + "A/B/").erfolg);
    EXPECT_EQ(Baum(daten), (std::set<std::string>{"A/", "A/B/"}));
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Pfad  kann nicht angelegt werden!");
    // an existing path with its "/" is taken as it is
    EXPECT_TRUE(LegeOrdnerketteAn(daten + "A/B/").erfolg);
    // a relative path starts at its drive, a folder of the program folder
    EXPECT_FALSE(LegeOrdnerketteAn("KEINLAUFWERK/X").erfolg);
    // Messages pile up over the whole test, so the newest one is at the back.
    EXPECT_EQ(plattform.meldungen.back().text, "Laufwerk KEINLAUFWERK/ existiert nicht!");
    // A single relative name without a slash succeeds and creates no folder of that name in the
    // program folder.
    EXPECT_TRUE(LegeOrdnerketteAn("Daten").erfolg);
    EXPECT_FALSE(std::filesystem::exists(prog.Pfad() + "Daten"));
}

TEST_F(BefehleTest, BalkenPfadEingabe)
{
    Aktuell("W", daten);
    ASSERT_TRUE(BalkenPfadEingabe(daten + "NEU/PROJEKT"));
    EXPECT_EQ(Dpfad(), Zustandsbild(daten + "NEU/PROJEKT/"));
    // Position W does not exist under the new path, so the name is cleared with the change of
    // path.
    EXPECT_EQ(PositionName, "");
    PositionName = "W";
    // The same path is entered a second time. As it is already the current one, the name set just
    // before is kept.
    ASSERT_TRUE(BalkenPfadEingabe(daten + "NEU/PROJEKT"));
    EXPECT_EQ(PositionName, "W");
}

TEST_F(BefehleTest, BalkenNameUndListe)
{
    Aktuell("A", daten);
    ASSERT_TRUE(BalkenNameEingabe("WAND2"));
    EXPECT_EQ(Ext(), Zustandsbild(".WAND2"));
    // A typed name goes to the head of the recent list; its five letters and the line end make the
    // six characters compared.
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP").substr(0, 6), "WAND2\n");
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl.argumente[0], ".WAND2");

    Schreibe(prog.Pfad() + "LISTEP", "A\n/a\nB\n/b\nC\n/c\n");
    LesePositionsdaten();
    // Entries count from 0 and take two lines each, name and path, so index 2 removes "C" with
    // "/c".
    BalkenEintragLoeschen(2);
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP"), "A\n/a\nB\n/b\n");
    // An index outside the list is ignored and both entries stay.
    BalkenEintragLoeschen(-1);
    EXPECT_EQ(ListeAnzahl, 2);
    BalkenEintragLoeschen(0);
    // The first call removes A and leaves only B. The second call changes nothing, because the
    // last entry is kept.
    BalkenEintragLoeschen(0);
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP"), "B\n/b\n");

    Schreibe(prog.Pfad() + "LISTEP", "A\n" + daten.substr(0, daten.size() - 1) + "\nB\n/b\n");
    LesePositionsdaten();
    BalkenEintragGewaehlt(0);
    EXPECT_EQ(PositionName, "A");
    EXPECT_EQ(Ext(), Zustandsbild(".A"));
}

TEST_F(BefehleTest, FreierPlatz)
{
    // 5000000000 / 1024 is 4882812 and / 1000 gives 4882, cut off and not rounded. Dividing by
    // 1024 twice would give 4768.
    EXPECT_EQ(FreierPlatzText(5000000000ULL), "4882 MB FREI");
    EXPECT_EQ(FreierPlatzText(std::nullopt), "");
}

TEST_F(BefehleTest, GewaehlterPfadAuchInnerhalbEinerPosition)
{
    LesePosition();
    // The position is found from the "ZOZEVAV" part inside the path: what follows it up to the
    // slash is the name, what precedes it the data path. The deeper folder is dropped.
    UebernimmGewaehltenPfad(daten + "ZOZEVAVWAND1/Unterordner/", false);
    EXPECT_EQ(PositionName, "WAND1");
    EXPECT_EQ(Datenpfad, daten);
    // a click on the current position changes nothing
    std::filesystem::remove(prog.Pfad() + "EXT");
    UebernimmGewaehltenPfad(daten + "ZOZEVAVWAND1/", true);
    EXPECT_FALSE(DateiVorhanden(prog.Pfad() + "EXT"));
}

TEST_F(BefehleTest, EinKlickAufDenGleichenNamenUnterEinemAnderenPfadWechselt)
{
    // the same name under another data path is another position
    Aktuell("W", daten);
    const std::string anderer = daten + "ANDERER/";
    ErzeugeVerzeichnis(anderer + "ZOZEVAVW");
    UebernimmGewaehltenPfad(anderer + "ZOZEVAVW/", true);
    EXPECT_EQ(Datenpfad, anderer);
    EXPECT_EQ(Dpfad(), Zustandsbild(anderer));
}

TEST_F(BefehleTest, ListeLeeren)
{
    Schreibe(prog.Pfad() + "LISTEP", "A\n/a\nB\n/b\n");
    Aktuell("W", daten);
    OnListeLeeren();
    // Clearing drops the old entries but puts the current position back as the only one.
    EXPECT_EQ(Text(prog.Pfad() + "LISTEP"), "W\n" + daten.substr(0, daten.size() - 1) + "\n");
    EXPECT_EQ(ListeAnzahl, 1);
}

TEST_F(BefehleTest, EinPositionsverzeichnisVon121BytesWirdAbgewiesen)
{
    // The filler brings the path to exactly 72 bytes. daten must not be longer than that, since
    // the unsigned subtraction would wrap around.
    const std::string pfad = daten + std::string(73 - daten.size() - 1, 'p');  // 72 bytes, 73 with "/"
    ErzeugeVerzeichnis(pfad);
    Aktuell("W", pfad + "/");
    const std::string name(40, 'N');  // 73 + 7 + 40 + 1 = 121
    std::string n = name;
    EXPECT_FALSE(NeuePositionOk(n, pfad));
    EXPECT_FALSE(BalkenNameEingabe(name));
    EXPECT_FALSE(Dupliziere(Positionsverzeichnis, "W", name));
    ASSERT_EQ(plattform.meldungen.size(), 3U);
    // The message speaks of the position's path: the sum of data path, prefix, name and slash is
    // what gets refused.
    EXPECT_EQ(plattform.meldungen[0].text.substr(0, 30), "Der Pfad der Position ist zu l");
    EXPECT_TRUE(starter.starts.empty());
}

// --- refused names and paths, every entry point

const std::vector<std::string>& SchlechteNamen()
{
    // The last two entries both have 80 bytes: 80 plain letters, and 40 umlauts of two bytes each
    // in UTF-8. The limit counts bytes, not characters. "@" is also the mark before the data path
    // in a start command.
    static const std::vector<std::string> namen = {
        "", ".", "..", "../BOESE", "A/B", "X@Y", "A\\B", std::string(80, 'N'), [] {
            std::string s;
            for (int i = 0; i < 40; ++i)
                s += "Ä";
            return s;
        }()};
    return namen;
}

const std::vector<std::string>& SchlechtePfade()
{
    // The literal is split after \x01 because a following "b" would be read as another hex digit.
    // The last path has 80 bytes with its slash.
    static const std::vector<std::string> pfade = {"/tmp/a@b", std::string("/tmp/a\x01" "b"),
                                                   "/" + std::string(79, 'p')};
    return pfade;
}

TEST_F(BefehleTest, GetippteNamenWerdenAbgewiesen)
{
    Aktuell("W", daten);
    // Both folder trees are recorded first, so that any file or folder left behind by a refused
    // name shows up at the end.
    const auto vorher = Baum(prog.Pfad());
    const auto datenVorher = Baum(daten);
    for (const std::string& name : SchlechteNamen()) {
        plattform.meldungen.clear();
        // A fresh copy for each round, since NeuePositionOk may change the string it is given.
        std::string n = name;
        EXPECT_FALSE(NeuePositionOk(n, daten.substr(0, daten.size() - 1))) << name;
        EXPECT_FALSE(BalkenNameEingabe(name)) << name;
        EXPECT_FALSE(PruefeNeuenNamen(name)) << name;
        EXPECT_FALSE(Dupliziere(Positionsverzeichnis, "W", name)) << name;
        EXPECT_FALSE(LadeArchiv({daten, "W"}, name).has_value()) << name;
        // Five entry points, one message each: none refuses silently and none reports twice.
        EXPECT_EQ(plattform.meldungen.size(), 5U) << name;
        for (const auto& m : plattform.meldungen)
            EXPECT_EQ(m.titel, "Fehler");
    }
    EXPECT_EQ(Baum(prog.Pfad()), vorher);
    EXPECT_EQ(Baum(daten), datenVorher);
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_EQ(PositionName, "W");
}

TEST_F(BefehleTest, GetipptePfadeWerdenAbgewiesen)
{
    Aktuell("W", daten);
    const auto vorher = Baum(prog.Pfad());
    for (const std::string& pfad : SchlechtePfade()) {
        plattform.meldungen.clear();
        std::string n = "NEU";
        EXPECT_FALSE(NeuePositionOk(n, pfad));
        // The result is not checked here; the message count and the unchanged Datenpfad below show
        // the refusal.
        BalkenPfadEingabe(pfad);
        EXPECT_FALSE(UebernimmDatenpfad(pfad));
        EXPECT_FALSE(DatenpfadGewaehlt(pfad));
        EXPECT_EQ(plattform.meldungen.size(), 4U) << pfad;
        EXPECT_EQ(Datenpfad, daten);
    }
    EXPECT_EQ(Baum(prog.Pfad()), vorher);
    EXPECT_FALSE(std::filesystem::exists("/tmp/a@b"));
}

TEST_F(BefehleTest, GeleseneNamenWerdenStillUebergangen)
{
    Aktuell("W", daten);
    for (const std::string& name : SchlechteNamen()) {
        // the file holds the whole text; a name too long for EXT has no NUL
        Schreibe(prog.Pfad() + "EXT", name.size() >= 80 ? "." + name : Zustandsbild("." + name));
        Schreibe(prog.Pfad() + "LISTEP", name + "\n/d\n");
        LesePosition();
        LesePositionsdaten();
        // Names read from files are treated differently from typed ones: a bad one falls back to
        // "1" and its list entry is dropped.
        EXPECT_EQ(PositionName, "1") << name;
        EXPECT_EQ(ListeAnzahl, 0) << name;
        EXPECT_FALSE(ArchivAusPfad(daten + "ACADGEO." + name).has_value()) << name;
    }
    for (const std::string& pfad : SchlechtePfade()) {
        Schreibe(prog.Pfad() + "DPFAD", pfad.size() >= 80 ? pfad + "/" : Zustandsbild(pfad + "/"));
        Schreibe(prog.Pfad() + "LISTEP", "A\n" + pfad + "\n");
        LesePosition();
        LesePositionsdaten();
        // A bad path falls back to the program folder. Its list entry is dropped too, although the
        // name "A" is valid.
        EXPECT_EQ(Datenpfad, prog.Pfad()) << pfad;
        EXPECT_EQ(ListeAnzahl, 0) << pfad;
    }
    // The messages are not cleared anywhere in this test, so this covers every round of both
    // loops.
    EXPECT_TRUE(plattform.meldungen.empty());
}

} // namespace
